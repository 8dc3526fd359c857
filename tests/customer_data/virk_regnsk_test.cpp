/*
 * Checks the business accounts data in its two forms: TSSpcVirkRegnskOplObj, a list of field
 * objects found by code, and VirkRegnskRecType, a flat record of 2284 bytes. HentFraRecord and
 * GemIRecord move values between them, and the tests compare the record byte by byte to fix its
 * offsets. The object's own stored form is checked separately. HarPersonBeloeb works on the record
 * alone and decides whether a person has anything in the accounts.
 */
#include "customer_data/virk_regnsk.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

std::string Bytes(const VirkRegnskRecType& rec) {
  const auto b = rec.Bytes();
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

TEST(VirkRegnsk, ANewObjectHoldsTheFieldSetInItsOrderWithNaturalCodes) {
  const TSSpcVirkRegnskOplObj obj;
  EXPECT_EQ(obj.GetBookMarkStr(), "VIRKREGNSKOPL");
  EXPECT_EQ(obj.GetNummer(1).GetValue(), "00000000");
  EXPECT_EQ(obj.GetNummer(2).GetValue(), "00000000");
  // The order is part of the stored form. The five B fields at the end come after the amounts
  // here, although the record keeps them together with the other answers.
  const std::vector<std::string> forventet = {
      "0603 B", "1604 B", "2604 B", "3604 B", "0607 Y", "1608 B", "2608 B", "3608 B", "4608 B", "0609 Y", "0612 Y",
      "1676 B", "2676 B", "3676 B", "4676 B", "0697 Y", "0641 A", "0643 A", "0645 A", "0647 A", "0648 A", "0652 A",
      "0654 A", "0660 A", "0662 A", "0631 A", "0633 A", "0634 A", "0635 A", "0666 A", "0667 A", "0676 A", "0680 A",
      "0681 A", "0683 A", "0688 A", "0689 A", "0669 A", "0690 A", "0684 A", "0685 A", "0686 A", "1609 B", "2609 B",
      "1612 B", "2612 B", "3612 B"};
  std::vector<std::string> felter;
  for (std::int32_t i = 0; i < obj.Felter().Count(); ++i) {
    const auto* f = obj.Felter().GetItem(i);
    // The letter records which class each code has, so a field created with the wrong type fails
    // here; a question mark stands for any other class.
    const char art = dynamic_cast<const TSBoolFeltObj*>(f)   ? 'B'
                     : dynamic_cast<const TSByteFeltObj*>(f) ? 'Y'
                     : dynamic_cast<const TSDoubFeltObj*>(f) ? 'A'
                                                              : '?';
    felter.push_back(dynamic_cast<const TSFeltObj*>(f)->GetKode() + " " + art);
  }
  EXPECT_EQ(felter, forventet);
  EXPECT_EQ(obj.FindFelt("0603"), obj.Felter().GetItem(0));
  // An unknown code gives null, so the casts on FindFelt in these tests rely on the code being
  // present.
  EXPECT_EQ(obj.FindFelt("3060"), nullptr);
  // New amounts are plain zeros, not the tax data's scrambled zero.
  EXPECT_EQ(dynamic_cast<TSDoubFeltObj*>(obj.FindFelt("0686"))->GetSpcFelt(2, 2).GetTotal(), 0.0);
}

TEST(VirkRegnsk, ObjectAndRecordExchangeEveryValueAtItsOffset) {
  TSSpcVirkRegnskOplObj obj;
  // The record has room for 11 characters behind a length byte, so the last three are cut off. The
  // object keeps the full text until it is read back from a record.
  obj.GetNummer(1).SetValue("12345678901234");  // 14 characters
  obj.GetNummer(2).SetValue("DK87654321");
  dynamic_cast<TSBoolFeltObj*>(obj.FindFelt("0603"))->SetValue(2, 1);
  dynamic_cast<TSByteFeltObj*>(obj.FindFelt("0697"))->SetValue(1, 3);
  dynamic_cast<TSBoolFeltObj*>(obj.FindFelt("3612"))->SetValue(2, 1);
  auto& a0641 = *dynamic_cast<TSDoubFeltObj*>(obj.FindFelt("0641"));
  auto& a0686 = *dynamic_cast<TSDoubFeltObj*>(obj.FindFelt("0686"));
  a0641.GetSpcFelt(1, 1).SetTotal(100.5);
  a0641.GetSpcFelt(2, 2).SetTotal(-3.0);
  a0686.GetSpcFelt(1, 2).SetTotal(7.0);

  auto rec = std::make_unique<VirkRegnskRecType>();
  // Each amount cell takes 12 bytes: a double and a 4-byte word. The object does not carry the
  // word, so GemIRecord must write around it and not clear the record first.
  rec->Set<std::uint32_t>(76 + 8, 0xCAFEu);  // a word behind an amount
  obj.GemIRecord(*rec);

  std::string forventet(2284, '\0');
  forventet.replace(0, 12, Short("12345678901"));
  forventet.replace(12, 11, Short("DK87654321"));
  // Answers start at 24 with one byte per person, so the first field, 0603, has person 2 at 25.
  // Field 3612 is the 21st: 24 + 20 * 2 = 64 for person 1 and 65 for person 2.
  forventet[25] = 1;   // 0603 person 2
  forventet[54] = 3;   // 0697 person 1
  forventet[65] = 1;   // 3612 person 2
  forventet.replace(76, 8, Dbl(100.5));
  forventet.replace(84, 4, LE32(0xCAFE));
  // The four cells run person 1 part-year and whole-year, then person 2 likewise. Person 2's
  // whole-year cell is the fourth, 3 * 12 = 36 bytes in.
  forventet.replace(76 + 36, 8, Dbl(-3.0));
  // Field 0686 is the 26th amount, and each takes 48 bytes: 76 + 25 * 48 = 1276. Adding 12 gives
  // person 1's whole-year cell.
  forventet.replace(1276 + 12, 8, Dbl(7.0));
  EXPECT_EQ(Bytes(*rec), forventet);

  // Back into a new object: the number as the record holds it, every value in place.
  TSSpcVirkRegnskOplObj tilbage;
  tilbage.HentFraRecord(*rec);
  EXPECT_EQ(tilbage.GetNummer(1).GetValue(), "12345678901");
  EXPECT_EQ(tilbage.GetNummer(2).GetValue(), "DK87654321");
  auto igen = std::make_unique<VirkRegnskRecType>();
  // The word has to be set again by hand, because it does not pass through the object.
  igen->Set<std::uint32_t>(76 + 8, 0xCAFEu);
  tilbage.GemIRecord(*igen);
  EXPECT_EQ(Bytes(*igen), forventet);
}

TEST(VirkRegnsk, FieldsTheObjectLacksAreSkippedOrGiveZeros) {
  TSSpcVirkRegnskOplObj obj;
  // Removing one amount and one answer covers both kinds of missing field.
  obj.Felter().Delete(obj.Felter().IndexOf(obj.FindFelt("0643")));
  obj.Felter().Delete(obj.Felter().IndexOf(obj.FindFelt("1604")));

  auto rec = std::make_unique<VirkRegnskRecType>();
  rec->Set<double>(76 + 48, 55.0);  // 0643 person 1 part 1
  rec->Set<std::uint8_t>(26, 1);    // 1604 person 1
  rec->Set<std::uint8_t>(24, 1);    // 0603 person 1
  // Reading must neither fail on the missing fields nor create them, and the fields around them
  // must still get their values.
  obj.HentFraRecord(*rec);
  EXPECT_EQ(obj.FindFelt("0643"), nullptr);
  EXPECT_EQ(dynamic_cast<TSBoolFeltObj*>(obj.FindFelt("0603"))->GetValue(1), 1);

  // Saving writes zeros for the missing fields, so the 55 and the 1 that stood in the record are
  // lost. Field 0603 keeps its value because the object has it.
  obj.GemIRecord(*rec);
  EXPECT_EQ(rec->Get<double>(76 + 48), 0.0);
  EXPECT_EQ(rec->Get<std::uint8_t>(26), 0);
  EXPECT_EQ(rec->Get<std::uint8_t>(24), 1);
}

TEST(VirkRegnsk, CopiesAreIndependentAndTheStoredFormReadsBack) {
  auto kilde = std::make_unique<TSSpcVirkRegnskOplObj>();
  kilde->GetNummer(1).SetValue("29876543");
  dynamic_cast<TSDoubFeltObj*>(kilde->FindFelt("0660"))->GetSpcFelt(1, 1).SetTotal(9.0);
  auto kopi = base::CloneAs(*kilde);
  const std::string gemt = GemPost(*kilde);
  // The source is destroyed before the copy is used, so a copy that still pointed into it could
  // not pass unnoticed as independent.
  kilde.reset();
  EXPECT_EQ(kopi->GetNummer(1).GetValue(), "29876543");
  EXPECT_EQ(GemPost(*kopi), gemt);

  // Data-block header, the two numbers as text records, then the field list in its order.
  EXPECT_EQ(gemt.substr(0, 2 + 1 + 14 + 4), LE16(9047) + Short("") + Short("VIRKREGNSKOPL") + LE32(0));
  // The header takes 2 + 1 + 14 + 4 = 21 bytes. Each number is then a text record of 11 bytes: a
  // 2-byte id, a length byte and 8 characters.
  EXPECT_EQ(gemt.substr(21, 22), TekstPost("29876543") + TekstPost("00000000"));
  // The list opens with 105 and its number of fields, here the 47 that a new object holds.
  EXPECT_EQ(gemt.substr(43, 4), LE16(105) + LE16(47));
  const auto laest = Rundtur(*kopi);
  EXPECT_EQ(GemPost(*laest), gemt);
  EXPECT_EQ(dynamic_cast<TSDoubFeltObj*>(laest->FindFelt("0660"))->GetSpcFelt(1, 1).GetTotal(), 9.0);
}

TEST(VirkRegnsk, APersonHasSomethingInTheAccountsByTheAnswersAndTheFirstTwentyOneAmounts) {
  // Finds the start of an amount's 48 bytes from its place in the table. An unknown code throws,
  // so a mistyped row stops the test instead of checking the wrong bytes.
  const auto blokSted = [](std::string_view kode) {
    for (std::size_t i = 0; i < std::size(kVirkRegnskBeloebFelter); ++i)
      if (kVirkRegnskBeloebFelter[i] == kode) return VirkRegnskRecType::kFoersteBeloeb + 48 * i;
    throw std::logic_error("no amount field");
  };
  const auto parSted = [](std::string_view kode) {
    for (const VirkRegnskParFelt& f : kVirkRegnskParFelter)
      if (f.kode == kode) return std::size_t{f.offset};
    throw std::logic_error("no answer field");
  };
  // What person 1 has, and whether it counts.
  const struct {
    const char* kode;
    bool beloeb;
    int kolonne;  // of an amount: 1 part-year, 2 whole-year
    bool taeller;
  } tilfaelde[] = {
      {"0603", false, 0, true},  {"3604", false, 0, true},  {"0607", false, 0, true},  {"4608", false, 0, true},
      {"0609", false, 0, true},  {"0612", false, 0, true},  {"0697", false, 0, true},  {"1676", false, 0, false},
      {"4676", false, 0, false}, {"1609", false, 0, false}, {"3612", false, 0, false}, {"0641", true, 1, true},
      {"0689", true, 1, true},   {"0689", true, 2, false},  {"0669", true, 1, false}, {"0686", true, 1, false},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(std::string(t.kode) + (t.beloeb ? " column " + std::to_string(t.kolonne) : ""));
    VirkRegnskRecType rec;
    if (t.beloeb)
      rec.Set<double>(blokSted(t.kode) + 12 * static_cast<std::size_t>(t.kolonne - 1), -0.01);
    else
      rec.Set<std::uint8_t>(parSted(t.kode), 2);
    EXPECT_EQ(HarPersonBeloeb(1, rec), t.taeller);
    // Whatever person 1 has must not count for person 2.
    EXPECT_FALSE(HarPersonBeloeb(2, rec));
  }
  VirkRegnskRecType tom;
  tom.SetNummer(1, "12345678");
  EXPECT_FALSE(HarPersonBeloeb(1, tom)) << "a number alone is nothing";
  // Adding 24 bytes skips person 1's two cells and reaches person 2's part-year cell.
  tom.Set<double>(blokSted("0641") + 24, 7);
  EXPECT_TRUE(HarPersonBeloeb(2, tom));
}

}  // namespace
}  // namespace quarel::customer_data
