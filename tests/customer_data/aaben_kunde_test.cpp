/*
 * Checks the functions that reach into the open customer by field, component or item number, and
 * the helpers that sum, clean and scale lists of specification lines. The fixture creates the work
 * areas before each test and releases them afterwards. Tests fill the customer directly through
 * AabenKunde() and then expect the functions to find the same objects, often compared by address.
 * The last two tests do without the fixture: one releases the work areas first to show what
 * happens with no customer, the other is pure arithmetic.
 */
#include "customer_data/aaben_kunde.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/dates.h"

#include "customer_data/skat_kunde.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/work_areas.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

// Amounts left out are zero, so {0, 0, 1} sets only Beloeb[2].
std::unique_ptr<TSSpcLineObj> Linje(const std::string& tekst, std::array<double, 9> beloeb = {}) {
  auto l = std::make_unique<TSSpcLineObj>();
  l->SetTekst(tekst);
  l->Beloeb = beloeb;
  return l;
}

// A maintenance line with nothing entered (a new one has a support type and periods).
std::unique_ptr<TSSpcUnderholdLinjeObj> TomUnderholdLinje() {
  // All of these have to be reset: a maintenance line straight from its constructor does not count
  // as empty, and the cleaning test below expects it to stay.
  auto l = std::make_unique<TSSpcUnderholdLinjeObj>();
  l->BidragType = 0;
  l->BidragHeleAaret = 0;
  l->BelobPrivatAftale = 0;
  l->DaekningPeriodeStart = l->DaekningPeriodeSlut = 0;
  l->Periode2 = l->Periode3 = {0, 0};
  return l;
}

class AabenKundeTest : public ::testing::Test {
 protected:
  void SetUp() override { OpretBeregningsomraader(); }
  void TearDown() override { FrigivBeregningsomraader(); }

  static TSIndObj& Ind() { return AabenKunde().KundeObj().IndObj(); }
};

TEST_F(AabenKundeTest, TheLinesOfAnAmountFieldByNumber) {
  // Field number 200 stands for code "0200". The last argument selects the list: 1 holds the
  // part-year lines and 2 the whole-year lines.
  TSSpcFeltObj& liste = Ind().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 1);
  liste.SetTotal(HeldBeloeb(300.0));
  liste.AddLine(Linje("Løn A"));
  liste.AddLine(Linje("Løn B"));
  Ind().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 2).AddLine(Linje("Helår"));

  // Compares addresses: the function hands out the customer's own list, so changes made through it
  // reach the customer.
  EXPECT_EQ(&HentFeltSpcListe(200, 1, 1), &liste);
  EXPECT_EQ(HentFeltLinjeAntalPerson(200, 1, 1), 2);
  EXPECT_EQ(HentFeltLinjeAntalPerson(200, 2, 1), 0);
  EXPECT_THROW(HentFeltLinjeAntalPerson(20, 1, 1), base::Exception);     // "0020" is no field
  EXPECT_THROW(HentFeltLinjeAntalPerson(142, 1, 1), base::Exception);    // a yes/no field

  // Takes the person first and the field second, the reverse of the counting functions above.
  RydFeltDelaarsLinjer(1, 200);
  EXPECT_EQ(liste.Count(), 0);
  // Compared bit by bit, since == on doubles is false for a NaN pattern and does not tell 0.0 from
  // -0.0.
  EXPECT_EQ(BitsAf(liste.GetTotal()), BitsAf(HeldBeloeb(300.0)));  // the total stays
  EXPECT_EQ(HentFeltLinjeAntalPerson(200, 1, 2), 1);               // the whole-year lines stay

  liste.AddLine(Linje("Igen"));
  RydFeltLinjerHvisFindes(142, 1);   // a yes/no field: nothing
  RydFeltLinjerHvisFindes(9999, 1);  // no such field: nothing
  EXPECT_EQ(liste.Count(), 1);
  RydFeltLinjerHvisFindes(200, 1);
  EXPECT_EQ(liste.Count(), 0);
}

TEST_F(AabenKundeTest, SumsAndCleaningOfLineLists) {
  TSSpcFeltObj liste;
  liste.AddLine(Linje("Renter", {1, 2, 100, 200, 0, 0, 0, 0, 9}));
  liste.AddLine(Linje("   ", {}));
  liste.AddLine(TomUnderholdLinje());
  liste.AddLine(std::make_unique<TSSpcUnderholdLinjeObj>());
  liste.AddLine(Linje("\t"));
  liste.AddLine(Linje("Gebyr", {0, 0, 50.5, 60, 0, 0, 0, 0, 0}));
  liste.AddLine(Linje("", {0, 0, 0, 0, 0, 0, 0, 0, -1}));
  liste.AddLine(std::make_unique<TSSpcServicefradragLinjeObj>());

  const auto sum = SummerSpcLinjer(liste);
  // Only plain lines add to the sums: column 2 is 100 + 50.5 = 150.5, and column 8 is 9 + 0 - 1 =
  // 8. Maintenance and service deduction lines count as nothing.
  EXPECT_EQ(sum, (std::array<double, 9>{1, 2, 150.5, 260, 0, 0, 0, 0, 8}));
  // Column 0 here means Beloeb[2] and column 1 means Beloeb[3]; other numbers are refused, as 2
  // shows.
  EXPECT_EQ(SumSpcLinjerKolonne(liste, 0), 150.5);
  EXPECT_EQ(SumSpcLinjerKolonne(liste, 1), 260.0);
  EXPECT_THROW(SumSpcLinjerKolonne(liste, 2), base::Exception);

  // Empty plain lines and an empty maintenance line go; the rest stay in order.
  FjernTommeSpcLinjer(liste);
  // Three of the eight lines go: the one with spaces, the one with a tab and the emptied
  // maintenance line. The line without text stays because its last amount is -1.
  ASSERT_EQ(liste.Count(), 5);
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(0)->GetTekst(), "Renter");
  EXPECT_NE(liste.GetLineAs<TSSpcUnderholdLinjeObj>(1), nullptr);
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(2)->GetTekst(), "Gebyr");
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(3)->Beloeb[8], -1.0);
  EXPECT_NE(liste.GetLineAs<TSSpcServicefradragLinjeObj>(4), nullptr);

  TSSpcFelt0Obj specificeret;
  specificeret.AddLine(std::make_unique<TSSpcServicefradragLinjeObj>());
  EXPECT_EQ(SumSpcLinjerKolonne(specificeret, 1), 0.0);
  EXPECT_EQ(SummerSpcLinjer(specificeret), (std::array<double, 9>{}));

  liste.SetTotal(5.0);
  // Removes the lines but leaves the total of 5 standing, so a caller who wants that gone must
  // reset it separately.
  RydSpcListe(liste);
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.GetTotal(), 5.0);
}

// The first line has no text but an amount, so it stays. Removing the middle line moves the last
// one down to its place, where the cleaning must neither skip nor drop it.
TEST_F(AabenKundeTest, ThreeBlankLinesOfWhichOnlyTheMiddleIsEmpty) {
  TSSpcFelt0Obj liste;
  liste.AddLine(Linje("", {0, 0, 1}));
  liste.AddLine(Linje("   "));
  liste.AddLine(Linje("Tekst"));
  FjernTommeSpcLinjer(liste);
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(1)->GetTekst(), "Tekst");
}

TEST_F(AabenKundeTest, LinesScaledToTheWholeYear) {
  // Person 1 liable from 1 July 2014, 184 days: a scaled amount a becomes a x 365 / 184.
  StamdataRecType& sd = Omraader().stamdata;
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, base::DMYToDayNo(1, p == 1 ? 7 : 1, 2014));
    sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
  }
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
  sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
  sd.SetDodPerson(1);
  sd.SetDodSkifte(1);

  TSSpcFelt0Obj liste;
  liste.AddLine(Linje("A", {0, 0, 184.0, 7}));
  liste.AddLine(std::make_unique<TSSpcUnderholdLinjeObj>());
  liste.AddLine(Linje("B", {0, 0, 92.0, 7}));
  liste.AddLine(Linje("C", {0, 0, 10.0, 7}));
  // The count of 3 includes the maintenance line, which takes up a place but is not scaled.
  // Results go into Beloeb[3] and Beloeb[2] stays as entered: 184 x 365 / 184 = 365 and 92 x 365 /
  // 184 = 182.5.
  OmregnSpcLinjer(liste, 200, sd, 3, 1);
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(0)->Beloeb[3], 365.0);
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(2)->Beloeb[3], 182.5);
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(3)->Beloeb[3], 7.0);  // beyond the count
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(0)->Beloeb[2], 184.0);

  // Person 2 is liable the whole year; field 203 is never scaled.
  OmregnSpcLinjer(liste, 200, sd, 4, 2);
  // With a whole year the factor is 1, so the 182.5 from the first call is replaced by the
  // unscaled 92.
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(2)->Beloeb[3], 92.0);
  OmregnSpcLinjer(liste, 203, sd, 4, 1);
  // Scaled for person 1, this would have been about 19.84; field 203 takes the 10 over as it is.
  EXPECT_EQ(liste.GetLineAs<TSSpcLineObj>(3)->Beloeb[3], 10.0);
}

TEST_F(AabenKundeTest, ForeignIncomeLinesByFieldComponentAndPerson) {
  // Without foreign income the answers are 0 and nullptr, not an exception.
  EXPECT_EQ(HentUdlandLinjeAntal(16043, 2, 4), 0);  // no foreign income yet
  EXPECT_EQ(HentUdlandSpcListe(16043, 2, 4), nullptr);

  AabenKunde().SetUdlandActive(1);
  TSUdlandObj& udland = *AabenKunde().GetUdlandObj();
  // Liste takes component, person and list index, while the functions under test take field,
  // person and component. Field 16043 in component 4 is list 0, and 16081 in component 1 is list
  // 4.
  udland.Liste(4, 2, 0)->AddLine(Linje("Løn Sverige"));
  udland.Liste(4, 2, 0)->AddLine(Linje("Løn Norge"));
  udland.Liste(1, 1, 4)->AddLine(Linje("Befordring"));

  EXPECT_EQ(HentUdlandLinjeAntal(16043, 2, 4), 2);
  EXPECT_EQ(HentUdlandSpcListe(16043, 2, 4), udland.Liste(4, 2, 0));
  EXPECT_EQ(HentUdlandLinjeAntal(16043, 1, 4), 0);
  EXPECT_EQ(HentUdlandLinjeAntal(16044, 1, 4), 0);  // a field without lines
  EXPECT_EQ(HentUdlandLinjeAntal(16081, 1, 1), 1);
  EXPECT_EQ(HentUdlandLinjeAntal(16081, 1, 4), 0);  // a wage field in a country component
  EXPECT_EQ(HentUdlandLinjeAntal(16043, 2, 3), 0);  // component 3 has no lines
  // The same field has a list in component 19 but none in component 20.
  EXPECT_EQ(HentUdlandSpcListe(16071, 1, 20), nullptr);
  EXPECT_EQ(HentUdlandSpcListe(16071, 2, 19), udland.Liste(19, 2, 4));
}

TEST_F(AabenKundeTest, PropertiesByNumber) {
  std::int32_t antal = -1;
  EXPECT_FALSE(HarEjendomme(antal));
  // The count is written even when the answer is false; the -1 it starts with would show if it
  // were not.
  EXPECT_EQ(antal, 0);

  auto ny = std::make_unique<TSSpcEjdObj>();
  ny->Record().SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), "12345");
  // Kept before the move below empties ny, so that later calls can be checked for returning this
  // very object.
  TSSpcEjdObj* nyPtr = ny.get();
  // Returns the index counted from 0, whereas HentEjendom and GemEjendom number properties from 1;
  // HentEjendomIdx takes the index.
  EXPECT_EQ(TilfoejEjendom(std::move(ny)), 0);
  EXPECT_TRUE(HarEjendomme(antal));
  EXPECT_EQ(antal, 1);

  auto rec = std::make_unique<EjdRecType>();
  // Filled with 0xFF so that any byte the read leaves untouched would make the comparison of whole
  // records fail.
  std::fill(rec->Bytes().begin(), rec->Bytes().end(), 0xFF);
  EXPECT_EQ(&HentEjendom(1, *rec), nyPtr);
  EXPECT_TRUE(*rec == nyPtr->Record());

  rec->Set<std::uint8_t>(ejd::Dansk.offset, 1);
  EXPECT_EQ(&GemEjendom(1, *rec), nyPtr);
  EXPECT_EQ(nyPtr->Record().Get<std::uint8_t>(ejd::Dansk.offset), 1);
  EXPECT_EQ(&HentEjendomIdx(0, *rec), nyPtr);
  EXPECT_THROW(HentEjendom(2, *rec), base::EListError);
}

// The mark is the answer that the entered data agree with the tax authority's registration; the
// acquisition before 1998 is no part of it.
TEST_F(AabenKundeTest, APersonOwnsAPropertyByKindShareAndMark) {
  const auto ejendom = [](std::uint8_t type, double andel1, double andel2, bool maerket) {
    auto e = std::make_unique<TSSpcEjdObj>();
    e->Record().Set<std::uint8_t>(ejd::EjdType.offset, type);
    e->Record().Set<double>(ejd::Andel.Nr(1), andel1);
    e->Record().Set<double>(ejd::Andel.Nr(2), andel2);
    e->Record().Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, maerket ? 1 : 0);
    // Set opposite to the mark, so a function that looked at the acquisition answer by mistake
    // would give the wrong result.
    e->Record().Set<std::uint8_t>(ejd::AnskF.offset, maerket ? 0 : 1);
    return e;
  };
  // With no properties even category 3, which asks that all owned ones have the mark, is false.
  for (int kategori : {0, 2, 3}) EXPECT_FALSE(HarPersonEjendom(1, kategori)) << "no properties";

  TilfoejEjendom(ejendom(1, 100, 100, true));  // kind "Ingen": holds no property
  TilfoejEjendom(ejendom(2, 0, 100, true));    // person 1 owns 0 %
  EXPECT_FALSE(HarPersonEjendom(1, 0));
  EXPECT_TRUE(HarPersonEjendom(2, 0));
  EXPECT_TRUE(HarPersonEjendom(2, 3)) << "every property person 2 owns has the mark";
  EXPECT_FALSE(HarPersonEjendom(2, 2));

  TilfoejEjendom(ejendom(5, 0, 50, false));
  EXPECT_FALSE(HarPersonEjendom(2, 3)) << "one owned property without the mark";
  // Category 0 asks for any owned property and category 2 for one without the mark. Category 1
  // holds here as well, where person 2 owns one property with the mark and one without.
  EXPECT_TRUE(HarPersonEjendom(2, 2));
  EXPECT_TRUE(HarPersonEjendom(2, 1));
  EXPECT_FALSE(HarPersonEjendom(1, 2));
}

TEST_F(AabenKundeTest, BusinessAccountsThroughTheWorkArea) {
  std::int32_t antal = -1;
  EXPECT_FALSE(HarVirkRegnskObj(antal));
  TilfoejVirkRegnskObj();
  TilfoejVirkRegnskObj();
  EXPECT_TRUE(HarVirkRegnskObj(antal));
  EXPECT_EQ(antal, 2);

  VirkRegnskRecType& rec = Omraader().virkRegnsk;
  // Filled with a pattern first, so the zeros checked below can only come from the read.
  std::fill(rec.Bytes().begin(), rec.Bytes().end(), 0xAB);
  HentVirkRegnskRecord(2, rec);
  EXPECT_EQ(rec.Nummer(1), "00000000");
  EXPECT_EQ(rec.Get<std::uint8_t>(66), 0);     // cleared before it is filled
  EXPECT_EQ(rec.Get<std::uint32_t>(84), 0u);   // the words too

  rec.SetNummer(2, "35792468");
  // Block 25 starts at 76 + 48 x 25 = 1276. Each cell takes 12 bytes, an amount of 8 and a word of
  // 4, so 24 bytes further on is the third cell, at byte 1300.
  rec.Set<double>(76 + 48 * 25 + 24, 1500.0);  // 0686 person 2 part-year
  GemVirkRegnskRecord(2, rec);
  // The list counts from 0 and the record functions from 1, so account 2 is item 1. Item 0 is
  // checked too, to show that the first account was left alone.
  const auto& obj = AabenKunde().GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(1);
  EXPECT_EQ(obj.GetNummer(2).GetValue(), "35792468");
  EXPECT_EQ(dynamic_cast<TSDoubFeltObj*>(obj.FindFelt("0686"))->GetSpcFelt(2, 1).GetTotal(), 1500.0);
  EXPECT_EQ(AabenKunde().GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(0).GetNummer(2).GetValue(), "00000000");
  EXPECT_THROW(HentVirkRegnskRecord(3, rec), base::EListError);
}

TEST(AabenKundeUden, EveryServiceNeedsAnOpenCustomer) {
  // Releases the areas itself, as this test has no fixture. KundeDataObj answers nullptr without a
  // customer, while the other two calls throw.
  FrigivBeregningsomraader();
  std::int32_t antal = 0;
  EXPECT_EQ(KundeDataObj(), nullptr);
  EXPECT_THROW(HarEjendomme(antal), base::Exception);
  EXPECT_THROW(HentFeltLinjeAntalPerson(200, 1, 1), base::Exception);
}

TEST(Arealberegning, ProductsPercentagesAndRest) {
  double resultat = 0;
  MultiplicerBeloeb(resultat, 1250.5, 4);
  EXPECT_EQ(resultat, 5002.0);

  double P1, P2, S, Pct, Rest;
  // 1000 x 2 and 500 x 3 give 2000 and 1500, in total 3500; 10 percent of that is 350, and less
  // the 150 the rest is 200.
  BeregnProcentBeloeb2(P1, P2, S, 1000, 500, 2, 3, 10, 150, Pct, Rest);
  EXPECT_EQ(P1, 2000.0);
  EXPECT_EQ(P2, 1500.0);
  EXPECT_EQ(S, 3500.0);
  EXPECT_EQ(Pct, 350.0);
  EXPECT_EQ(Rest, 200.0);

  double P3, P4;
  // The inputs come in pairs, two amounts and then their two factors, so 100 x 4 = 400 and 10 x
  // 0.5 = 5. P4 is a result although it stands after the inputs. 25 percent of 3905 is 976.25, and
  // less 1000 the rest is -23.75: it may be negative and is not cut off at zero.
  BeregnProcentBeloeb4(P1, P2, P3, 1000, 500, 2, 3, 100, 10, 4, 0.5, 25, 1000, P4, S, Pct, Rest);
  EXPECT_EQ(P3, 400.0);
  EXPECT_EQ(P4, 5.0);
  EXPECT_EQ(S, 3905.0);
  EXPECT_EQ(Pct, 976.25);
  EXPECT_EQ(Rest, -23.75);
}

}  // namespace
}  // namespace quarel::customer_data
