/*
 * Pins the byte layout of UdlandRecType and the questions asked of it. Values are written through
 * the record and its UdlandBlok views, then checked either at raw byte offsets or through the
 * query functions. A block view writes straight into its record, so a test can keep one and go on
 * changing cells between questions. Markers and amounts are separate: some questions require the
 * component to be marked for the person, while the block tests look at amounts alone.
 */
#include "customer_data/udland_rec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "customer_data/ja_nej_felt.h"

namespace quarel::customer_data {
namespace {

// Copies the bytes because the doubles are not aligned in the record; offset 2710, used below, is
// not a multiple of 8.
double DoubleVed(const UdlandRecType& rec, std::size_t offset) {
  double v;
  std::memcpy(&v, rec.Bytes().data() + offset, 8);
  return v;
}

// Fields land at their record offsets: the record is stored as it is, so these offsets are the file
// format.
TEST(UdlandRec, FieldsLandAtTheirRecordOffsets) {
  auto rec = std::make_unique<UdlandRecType>();
  rec->SetMarkering(7, 2, 1);
  rec->SetMarkering(20, 2, 1);
  rec->Blok(2).SetBeloeb(loen::kStdFrdr, 2, 2, 11.5);
  rec->Blok(19).SetHeltal(land::kLandId, 44);
  rec->Blok(4).SetTekst(land::kLand, land::kLandTegn, "Norge");
  rec->Blok(3).SetBeloeb(dis::kDISDage, 1, 1, 200);
  rec->Blok(20).SetBeloeb(komp20::kKomp20Felt1026, 2, 1, 7);
  rec->Blok(1).SetDato(loen::kPerioTil, 2, 42002);

  const auto& b = rec->Bytes();
  // Markers for components 1 to 19 lie person by person: (2 - 1) * 19 + (7 - 1) = 25. Component 20
  // falls outside that table and has its markers elsewhere.
  EXPECT_EQ(b[25], 1);   // component 7, person 2
  EXPECT_EQ(b[459], 1);  // component 20, person 2
  // Wage entries start at 560 and take 1915 bytes each, so component 2 starts at 2475. The
  // amount's four doubles run person 1 part-year, person 1 whole-year, then person 2 likewise,
  // which puts person 2's whole-year value 24 bytes in.
  EXPECT_EQ(DoubleVed(*rec, 560 + 1915 + 211 + 24), 11.5);
  // Country entries start at 560 + 2 * 1915 = 4390 and take 3720 bytes each. Component 4 is the
  // first, so component 19 has index 15.
  EXPECT_EQ(b[4390 + 15 * 3720 + 49], 44);
  // Text is stored as a length byte followed by its characters.
  EXPECT_EQ(b[4390 + 8], 5);
  EXPECT_EQ(std::memcmp(b.data() + 4390 + 9, "Norge", 5), 0);
  // Component 3 comes after the sixteen country entries: 4390 + 16 * 3720 = 63910. In the stored
  // order it therefore lies behind component 19, not between 2 and 4.
  EXPECT_EQ(DoubleVed(*rec, 63910 + 64), 200.0);
  EXPECT_EQ(DoubleVed(*rec, 64358 + 32 + 16), 7.0);
  // Dates take two bytes, low byte first. 42002 is above 32767, so reading the field as a signed
  // 16-bit number would give a negative day.
  EXPECT_EQ(b[560 + 47] | (b[560 + 48] << 8), 42002);
}

// The travel deduction (four doubles from 403) and the five specification values after it each keep
// their own bytes.
TEST(UdlandRec, TravelDeductionAndSpecificationValuesDoNotOverlap) {
  auto rec = std::make_unique<UdlandRecType>();
  const UdlandBlok b = rec->Blok(1);
  const std::size_t pos[] = {loen::kStdFrdrPos, loen::kAndrFrdPos, loen::kKostPos, loen::kLogiPos,
                             loen::kBefordrPos};
  // Everything is written before anything is read back, so a field that overlaps an earlier one
  // has already damaged it when the checks run.
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) b.SetBeloeb(loen::kBefordr, p, k, -1234.5 * p * k);
  // The values reach 402, which does not fit in one byte, so a field stored too narrowly would
  // also be noticed.
  for (int i = 0; i < 5; ++i)
    for (int p = 1; p <= 2; ++p) b.SetPersonHeltal(pos[i], p, 100 * i + p);
  b.SetPersonByte(loen::kTastetBdrPlLnFr, 1, 1);

  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(b.Beloeb(loen::kBefordr, p, k), -1234.5 * p * k);
  for (int i = 0; i < 5; ++i)
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(b.PersonHeltal(pos[i], p), 100 * i + p);
  EXPECT_EQ(b.PersonByte(loen::kTastetBdrPlLnFr, 1), 1);
  // The four doubles end at 403 + 4 * 8 = 435, where the first specification value begins. Its low
  // byte is 100 * 0 + 1 = 1.
  EXPECT_EQ(rec->Bytes()[560 + 435], 1);  // StdFrdrPos of person 1 follows the travel deduction
}

TEST(UdlandRec, ComponentsAndPersonsOutsideTheRecordReadAsUnmarked) {
  auto rec = std::make_unique<UdlandRecType>();
  // Every valid marker is set first, so a zero answer below comes from the range check and not
  // from an empty record.
  for (int c = 1; c <= 20; ++c) {
    rec->SetMarkering(c, 1, 1);
    rec->SetMarkering(c, 2, 1);
  }
  rec->SetMarkering(21, 1, 1);
  EXPECT_EQ(UdlandKomponentMarkering(*rec, 0, 1), 0);
  EXPECT_EQ(UdlandKomponentMarkering(*rec, 21, 1), 0);
  EXPECT_EQ(UdlandKomponentMarkering(*rec, 5, 3), 0);
  EXPECT_EQ(UdlandKomponentMarkering(*rec, 19, 2), 1);
  // By the marker formula, component 21 for person 1 would land on a person 2 marker, and the last
  // of those is byte 37.
  EXPECT_EQ(rec->Bytes()[38], 0);  // nothing written past the person-2 markers
}

TEST(UdlandRec, DataQuestionAsksComponents3And20OnlyWhenTold) {
  auto rec = std::make_unique<UdlandRecType>();
  rec->SetMarkering(3, 1, 1);
  rec->SetMarkering(20, 2, 1);
  // The first two flags choose the persons, the third includes component 3 and the fourth
  // component 20. Here both persons are asked about, but the two marked components are left out,
  // so the answer is no.
  EXPECT_FALSE(UdlandHarData(*rec, true, true, false, false));
  EXPECT_TRUE(UdlandHarData(*rec, true, false, true, false));
  // Component 20 is included, but it is marked for person 2 and only person 1 is asked about.
  EXPECT_FALSE(UdlandHarData(*rec, true, false, false, true));
  EXPECT_TRUE(UdlandHarData(*rec, false, true, false, true));

  // Component 0 means any component, and here 3 and 20 count without being asked for: person 1 has
  // nothing but component 3, and person 2 nothing but 20.
  EXPECT_TRUE(UdlandKomponentValgt(*rec, 0, 1));
  EXPECT_TRUE(UdlandKomponentValgt(*rec, 0, 2));
  EXPECT_TRUE(UdlandKomponentValgt(*rec, 20, 2));
  EXPECT_FALSE(UdlandKomponentValgt(*rec, 20, 1));
}

TEST(UdlandRec, IncomeQuestionsLookAtTheirCells) {
  auto rec = std::make_unique<UdlandRecType>();
  rec->SetMarkering(6, 1, 1);
  const UdlandBlok b = rec->Blok(6);

  b.SetBeloeb(land::kAKUdbytteDKDepot, 1, 1, 500);
  // The last argument decides whether dividends in a Danish depot count as income.
  EXPECT_FALSE(UdlandHarIndkomst(*rec, 6, 1, false));
  EXPECT_TRUE(UdlandHarIndkomst(*rec, 6, 1, true));
  EXPECT_TRUE(UdlandHarIndkomst(*rec, 0, 1, true));
  // Each amount is set back to zero before the next question, so every answer rests on a single
  // cell.
  b.SetBeloeb(land::kAKUdbytteDKDepot, 1, 1, 0);

  // A business profit in the whole-year cell alone.
  b.SetBeloeb(land::kPIVrkOv, 1, 2, 1000);
  // Business profit is found in the whole-year cell, while the general income question does not
  // see it there. The two questions cannot stand in for each other.
  EXPECT_TRUE(UdlandHarVirksomhedsindkomst(*rec, 6, 1));
  EXPECT_FALSE(UdlandHarIndkomst(*rec, 6, 1, true));
  b.SetBeloeb(land::kPIVrkOv, 1, 2, 0);

  b.SetBeloeb(land::kPIPensionSoCredit, 1, 2, 1000);
  // The pension question reads the part-year cell: the same amount counts once it is moved from
  // column 2 to column 1.
  EXPECT_FALSE(UdlandHarPension(*rec, 6, 1));
  b.SetBeloeb(land::kPIPensionSoCredit, 1, 1, 1000);
  EXPECT_TRUE(UdlandHarPension(*rec, 0, 1));
  EXPECT_FALSE(UdlandHarPension(*rec, 6, 2));  // not marked for person 2

  // Amounts below a tenth of an øre do not count.
  auto tom = std::make_unique<UdlandRecType>();
  tom->SetMarkering(1, 2, 1);
  tom->Blok(1).SetBeloeb(loen::kBruttLn, 2, 1, 0.0005);
  EXPECT_FALSE(UdlandHarIndkomst(*tom, 1, 2, false));
  tom->Blok(1).SetBeloeb(loen::kBruttLn, 2, 1, 0.002);
  EXPECT_TRUE(UdlandHarIndkomst(*tom, 1, 2, false));
  EXPECT_FALSE(UdlandHarVirksomhedsindkomst(*tom, 1, 2));  // wage components never count as business
}

// No markers are set here. These two functions take a block, not a record, and judge by the
// amounts alone.
TEST(UdlandRec, WageAndOtherIncomeTestsReadThePartYearCell) {
  auto rec = std::make_unique<UdlandRecType>();
  rec->Blok(2).SetBeloeb(loen::kBdrPlLnFr, 2, 2, 100);
  EXPECT_FALSE(UdlandPersonBlokHarBeloeb(rec->Blok(2), 2));
  // A negative amount counts too, so the test is for a value different from zero, not for a
  // positive one.
  rec->Blok(2).SetBeloeb(loen::kBdrPlLnFr, 2, 1, -1);
  EXPECT_TRUE(UdlandPersonBlokHarBeloeb(rec->Blok(2), 2));
  EXPECT_FALSE(UdlandLandHarBeloeb(rec->Blok(9), 1));
  rec->Blok(9).SetBeloeb(land::kAndnBdrPlFr, 1, 1, 5);
  EXPECT_TRUE(UdlandLandHarBeloeb(rec->Blok(9), 1));
}

// Yes/no values of a comma-file import go into the wage or the country entry of the record.
TEST(UdlandRec, ImportedYesNoValuesReachTheirEntry) {
  auto rec = std::make_unique<UdlandRecType>();
  auto skat = std::make_unique<SkatRecType>();
  StamdataRecType stamdata;
  // Each row pairs an import code with the entry it is sent to and the field it should reach.
  // Entries 1 and 2 use the wage offsets, and 4 to 19 the country offsets.
  struct Tilfaelde {
    const char* kode;
    int indgang;
    std::size_t felt;
  };
  const Tilfaelde tilfaelde[] = {
      {"16106", 2, loen::kSocBidrag},          {"16107", 7, land::kSocBidrag},
      {"14001", 1, loen::kPrivatArbejdsgiver}, {"14002", 19, land::kOffentligArbejdsgiver},
      {"14003", 4, land::kDKArbejdsgiver},     {"14004", 2, loen::kUdlArbejdsgiver},
      {"14005", 5, land::kHjemmeHoerende},     {"14006", 1, loen::kFastDriftssted},
      {"14007", 6, land::kDKSocSikret},        {"14008", 2, loen::kArbejdsudlejet},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SaetJaNejFelt(t.kode, 2, static_cast<std::uint8_t>(t.indgang), "JA", *skat, rec.get(), stamdata);
    EXPECT_EQ(rec->Blok(t.indgang).PersonByte(t.felt, 2), 1) << t.kode;
    // The value is for person 2, so person 1's byte must stay untouched.
    EXPECT_EQ(rec->Blok(t.indgang).PersonByte(t.felt, 1), 0) << t.kode;
    SaetJaNejFelt(t.kode, 2, static_cast<std::uint8_t>(t.indgang), "NEJ", *skat, rec.get(), stamdata);
    // NEJ has to write a zero over the earlier JA; ignoring it would leave the flag set.
    EXPECT_EQ(rec->Blok(t.indgang).PersonByte(t.felt, 2), 0) << t.kode;
  }
  // 16106 belongs to the wage entries and 16107 to the country entries only; entry 3 has no flags.
  auto foer = std::make_unique<UdlandRecType>(*rec);
  SaetJaNejFelt("16106", 1, 4, "JA", *skat, rec.get(), stamdata);
  SaetJaNejFelt("16107", 1, 1, "JA", *skat, rec.get(), stamdata);
  SaetJaNejFelt("14001", 1, 3, "JA", *skat, rec.get(), stamdata);
  EXPECT_TRUE(*rec == *foer);
}

}  // namespace
}  // namespace quarel::customer_data
