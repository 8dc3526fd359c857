/*
 * Checks how foreign income moves between the customer's record, the tax record fields and the
 * group sums. The fixture owns a customer whose foreign-income object is reached through functions
 * hung on the calculation, so it must be connected before a test runs anything. One path fills
 * that record, runs BeregnUdland on a copy, stores the copy back and reads the results with Felt
 * and Sum. The other sets tax record fields and lets OpdaterUdlandFelter create or remove the
 * object.
 */
#include "tax_calc/foreign/udland_resultat.h"

#include <gtest/gtest.h>

#include <memory>

#include "omraade_fixture.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/rate_rows.h"
#include "udland_test_kunde.h"

namespace quarel::tax_calc {
namespace {

namespace land = customer_data::land;
using customer_data::FeltKode;
using fixture::D;

class UdlandResultatTest : public fixture::MedOmraader {
 protected:
  UdlandResultatTest() {
    kunde.Forbind(b);
    SaetAMSatsRaekker(b);
    b.SkatRec.SetToggle("0184", 1, 3);
    b.SkatRec.SetToggle("0184", 2, 3);
  }

  // The customer's record with a Norwegian wage of person 1: part-year and whole-year amounts.
  void NorskLoen(double delaar, double helaar) {
    // A new object on each call: a second run in the same test does not start from cells that the
    // first run stored.
    kunde.obj = std::make_unique<customer_data::TSUdlandObj>();
    UdlandRecType& rec = kunde.obj->Record();
    // The reset comes before the mark and the amounts, which are written on top of the reset
    // state.
    NulstilUdlandRecord(rec);
    rec.SetMarkering(5, 1, 1);
    const auto x = rec.Blok(5);
    x.SetHeltal(land::kLandId, 23);
    // The last index is the column: 1 takes the part-year amount, 2 the whole-year amount. The tax
    // paid below is the same in both.
    x.SetBeloeb(land::kLnBdrPlFr, 1, 1, delaar);
    x.SetBeloeb(land::kLnBdrPlFr, 1, 2, helaar);
    x.SetBeloeb(land::kSKBtltIndkSkt, 1, 1, 20000);
    x.SetBeloeb(land::kSKBtltIndkSkt, 1, 2, 20000);
    SaetUdlandMarkering(b, 1);
  }
  // BeregnUdland on a copy of the customer's record, stored back as every caller does.
  void Beregn() {
    auto kopi = std::make_unique<UdlandRecType>();
    // On failure ASSERT_TRUE leaves this function, not the test that called it; the calling test
    // goes on to its own checks.
    ASSERT_TRUE(HentUdlandRecordFraKunde(b, *kopi));
    // Fills both the results in b and derived cells in the copy. Without the store that follows,
    // the customer's record would lack those cells.
    BeregnUdland(b, *kopi);
    GemUdlandRecordIKunde(b, *kopi);
  }
  double Felt(FeltKode kode, int p = 1, int k = 1) const { return b.SkatRec.Beloeb(kode, p, k); }
  double Sum(int gruppe, int p = 1, int k = 1) const { return b.Summer(gruppe, p, k); }

  testdata::UdlandTestKunde kunde;
};

// Everything is set for person 2 in column 1, so a mix-up of persons or columns shows.
TEST_F(UdlandResultatTest, DomesticResultsForTheForeignCalculation) {
  ResultatPerson& r = b.R3[2];
  r.PersIndk = 400000;
  r.KapIndkNetto = -5000;
  r.KapReduktion = 1000;
  r.KapitalIndkomstFlyttetRes = 500;
  r.SkplIndkBeregnet = 300000;
  r.SkplIndkReduktion = 2000;
  r.TopskatGrundlagPersonRes = 10000;
  r.VirkNettoEfterSkat = 700;
  r.VirkSkat1 = 20;
  r.VirkSkat2 = 3;
  r.BundSkat = 27000;
  r.UdlignSkatEfterOverfoersel = 11;
  r.AktieskatH = 45;
  b.PersonGrundlag.Sum45[2] = 4500;
  b.PersonAfledt[2].AfledtD = 2400;
  b.PersonAfledt[2].AMBidragIAlt = 32000;
  b.Summer.Saet(sum::Sum028, 2, 1, 280);
  b.Summer.Saet(sum::Sum214, 2, 1, 214);
  // The column 2 value must stay out of the result: entry 51 expects 214, not 999.
  b.Summer.Saet(sum::Sum214, 2, 2, 999);

  UdlandGrundlagRec g;
  // None of the expected amounts is -1, so even a zero written into column 2 would be noticed.
  for (int n = 0; n < UdlandGrundlagRec::Antal; ++n) g[n](2, 2) = -1;  // column 2 is not touched
  FyldUdlandGrundlag(b, 1, g, b.R3);
  // Pairs of entry number and amount. Some are derived: entry 11 is -5000 - 1000 = -6000, 14 is
  // 300000 - 2000 = 298000, 36 is 20 + 3 = 23 and 23 is 700 + 20 + 3 = 723. Entries 10 and 20 both
  // take the 10000.
  const std::pair<int, double> forventet[] = {
      {0, 400000}, {11, -6000}, {12, 500},   {13, 0},     {14, 298000}, {10, 10000}, {20, 10000}, {23, 723},
      {36, 23},    {26, 27000}, {42, 11},    {45, 45},    {4, 4500},    {24, 2400},  {25, 32000}, {6, 280},
      {51, 214},   {32, 0},     {34, 0},     {46, 0},     {47, 0},      {48, 0},
  };
  for (auto [n, v] : forventet) {
    EXPECT_EQ(g[n](2, 1), v) << "Grundlag" << n;
    EXPECT_EQ(g[n](2, 2), -1) << "Grundlag" << n;
  }
  EXPECT_EQ(g[0](1, 1), 0);  // person 1's block of the result record is empty
}

TEST_F(UdlandResultatTest, ANorwegianWageReachesTheTaxRecordFields) {
  NorskLoen(100000, 100000);
  Beregn();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Felt("0282", 1, k), 100000);   // wage with a foreign employer
    EXPECT_EQ(Felt("0287", 1, k), 0);
    // 100,000 less the 8 % contribution of 8,000. The wage field above keeps the amount before the
    // contribution.
    EXPECT_EQ(Felt("2085", 1, k), 92000);    // positive foreign income
    EXPECT_EQ(Sum(sum::Sum020, 1, k), 92000);  // foreign personal income
    EXPECT_EQ(Sum(sum::Sum029, 1, k), 92000);  // gross income for the proportional deduction
    EXPECT_EQ(Sum(sum::Sum113, 1, k), 20000);  // foreign income tax paid
    EXPECT_EQ(Sum(sum::Sum097, 1, k), 0);
  }
  EXPECT_EQ(b.SkatRec.JaNej("2102", 1), 0);
  // The derived contribution reached the customer's record.
  EXPECT_EQ(kunde.obj->Record().Blok(5).Beloeb(land::kLnArbmBdr, 1, 1), 8000);
  // NorskLoen sets just the country number, so the text is filled in by the run.
  EXPECT_EQ(kunde.obj->Record().Blok(5).Tekst(land::kLand, land::kLandTegn), "Norge (Credit)");
}

TEST_F(UdlandResultatTest, APartYearPersonWithoutConversionGetsThePartYearTotalsInBothColumns) {
  Periode(1, D(1, 7, 2014), D(31, 12, 2014));
  // With this switch at 1 the whole-year cell of 100,000 is left out of use, and column 2 repeats
  // the 50,000 of column 1.
  b.Stamdata.SetOmregningP14(1, 1);
  NorskLoen(50000, 100000);
  Beregn();
  EXPECT_EQ(Felt("0282", 1, 1), 50000);
  EXPECT_EQ(Felt("0282", 1, 2), 50000);
  // 50,000 less 8 % (4,000): the sums follow the part-year cell too, not just the field.
  EXPECT_EQ(Sum(sum::Sum020, 1, 2), 46000);

  // Converted to a whole year, the whole-year column comes from the whole-year cells.
  b.Stamdata.SetOmregningP14(1, 0);
  // The calculation b still holds the first run's results, so column 2 of 0282 has to be
  // overwritten from 50,000 to 100,000.
  NorskLoen(50000, 100000);
  Beregn();
  EXPECT_EQ(Felt("0282", 1, 1), 50000);
  EXPECT_EQ(Felt("0282", 1, 2), 100000);
  // The contribution of both cells is that of the part-year wage: 100,000 less 4,000.
  EXPECT_EQ(Sum(sum::Sum020, 1, 2), 96000);
}

// Person 1 has amounts but no mark, person 2 a mark but no presence. Neither is enough, and the
// 123 stored beforehand must survive: it is neither cleared nor replaced by the wage.
TEST_F(UdlandResultatTest, NothingIsWrittenWithoutAMarkedComponentOfAPresentPerson) {
  NorskLoen(100000, 100000);
  kunde.obj->Record().SetMarkering(5, 1, 0);
  kunde.obj->Record().SetMarkering(6, 2, 1);  // person 2 is not there: single
  b.SkatRec.SetBeloeb("0282", 1, 1, 123);
  Beregn();
  EXPECT_EQ(Felt("0282", 1, 1), 123);
}

TEST_F(UdlandResultatTest, ResetOfTheForeignFieldsLeavesUnionDuesAndTheSchemeSplit) {
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      for (const char* kode : {"0281", "0293", "2439", "0540", "0320"}) b.SkatRec.SetBeloeb(kode, p, k, 5);
      for (int g : {sum::Sum019, sum::Sum023, sum::Sum029, sum::Sum049, sum::Sum060, sum::Sum098, sum::Sum103,
                    sum::Sum128, sum::Sum237})
        b.Summer.Saet(g, p, k, 5);
    }
  // Set for person 2, so a reset that stopped at person 1 would fail.
  b.SkatRec.SetJaNej("2102", 2, 1);
  NulstilUdlandFelter(b);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      for (const char* kode : {"0281", "0293", "2439", "0540", "0320"}) EXPECT_EQ(Felt(kode, p, k), 0) << kode;
      for (int g : {sum::Sum019, sum::Sum029, sum::Sum098, sum::Sum103, sum::Sum128, sum::Sum237})
        EXPECT_EQ(Sum(g, p, k), 0) << g;
      for (int g : {sum::Sum023, sum::Sum049, sum::Sum060}) EXPECT_EQ(Sum(g, p, k), 5) << g;
    }
  EXPECT_EQ(b.SkatRec.JaNej("2102", 2), 0);
}

// No foreign-income object exists at the start; the update has to create it. The deduction is 300
// + 200 = 500 and appears both in component 3 and in Sum022.
TEST_F(UdlandResultatTest, SeafarersIncomeAloneSwitchesForeignIncomeOn) {
  b.SkatRec.SetBeloeb("0274", 1, 1, 80000);
  b.SkatRec.SetBeloeb("0453", 1, 1, 300);
  b.SkatRec.SetBeloeb("0595", 1, 1, 200);
  OpdaterUdlandFelter(b);
  // Must stop the test on null, since the next line dereferences the object.
  ASSERT_NE(kunde.obj, nullptr);
  const UdlandRecType& rec = kunde.obj->Record();
  EXPECT_EQ(rec.Markering(3, 1), 1);
  EXPECT_EQ(rec.Markering(3, 2), 0);
  EXPECT_EQ(rec.Blok(3).Beloeb(customer_data::dis::kDISFradrag, 1, 1), 500);
  EXPECT_EQ(UdlandMarkering(b), 1u);
  EXPECT_EQ(Sum(sum::Sum020), 80000);
  EXPECT_EQ(Sum(sum::Sum022), 500);
  EXPECT_EQ(rec.Blok(4).Byte(land::kIndkLempelse), 1);  // a new record starts from the reset state
}

TEST_F(UdlandResultatTest, NegativeSeafarersIncomeAloneSwitchesForeignIncomeOff) {
  kunde.obj = std::make_unique<customer_data::TSUdlandObj>();
  kunde.obj->Record().SetMarkering(3, 1, 1);  // marked earlier by hand
  SaetUdlandMarkering(b, 1);
  b.SkatRec.SetBeloeb("0274", 1, 1, -1000);
  // Leftovers of an earlier calculation. Switching off has to clear them as well as remove the
  // object.
  b.SkatRec.SetBeloeb("0281", 1, 2, 5);
  b.Summer.Saet(sum::Sum020, 1, 1, 5);
  // Deletes the object, so no reference to its record may be kept across this call.
  OpdaterUdlandFelter(b);
  EXPECT_EQ(kunde.obj, nullptr);
  EXPECT_EQ(UdlandMarkering(b), 0u);
  EXPECT_EQ(Felt("0281", 1, 2), 0);
  EXPECT_EQ(Sum(sum::Sum020), 0);
}

TEST_F(UdlandResultatTest, Fields1025And1026MarkComponent20) {
  // Set in column 2 alone: the amount must land in the same column of the component, and a single
  // column is enough for the mark.
  b.SkatRec.SetBeloeb("1026", 1, 2, 300);
  OpdaterUdlandFelter(b);
  ASSERT_NE(kunde.obj, nullptr);
  EXPECT_EQ(kunde.obj->Record().Markering(20, 1), 1);
  EXPECT_EQ(kunde.obj->Record().Blok(20).Beloeb(customer_data::komp20::kKomp20Felt1026, 1, 2), 300);
}

}  // namespace
}  // namespace quarel::tax_calc
