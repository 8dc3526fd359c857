/*
 * Checks loans and their four parts by reading hand-written bytes of chosen versions, then looking
 * at the getters or at the bytes saved again. Further tests build objects directly to pin down
 * when a loan counts as empty, how bad indexes fail, that a clone is independent, and the order of
 * exported parts. DefaultsScope supplies the start values where a test depends on them.
 */
#include "accounting/loan_items.h"

#include <gtest/gtest.h>

#include "accounting/item_bytes.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::DefaultsScope;
using testutil::ReadAs;
using testutil::Saved;

TEST(Prioritet, ColumnsAndPartsByVersion) {
  struct Case {
    int version;
    double formue3, andenKap1;
    bool partYearStored;
  };
  // The versions lie on either side of two limits: the third Formue column comes above 155 and
  // AndenKap from 210, so 205 has the first without the second.
  for (const Case c : {Case{150, 0, 0, false}, Case{205, 800, 0, true}, Case{210, 800, 3, true}}) {
    auto loan = ReadAs<TPrioritetObj>(tb::PrioritetRecord(c.version), c.version);
    ASSERT_NE(loan, nullptr) << c.version;
    EXPECT_EQ(loan->GetFormue(2), 900) << c.version;
    EXPECT_EQ(loan->GetFormue(3), c.formue3) << c.version;
    EXPECT_EQ(loan->GetAndenKap(1), c.andenKap1) << c.version;
    EXPECT_EQ(loan->GetKontoNr(), "9876");
    EXPECT_EQ(loan->KursObj->GetRestGaeld(3), c.partYearStored ? 12 : 0) << c.version;
    EXPECT_EQ(loan->KursObj->GetKursValue(2), 14);
    EXPECT_EQ(loan->KreditObj->GetSkattepligt(2), 10);
    EXPECT_EQ(loan->IndfriObj->GetTal(2, 1), 4);
    // Must hold for 150 too, where no part-year records are stored and the objects keep their
    // start values.
    EXPECT_TRUE(loan->DelAar[0]->IsStandard() && loan->KreditObj->DelAar[1]->IsStandard());
  }
}

TEST(Prioritet, OldLoanSavesTheNewestLayout) {
  auto loan = ReadAs<TPrioritetObj>(tb::PrioritetRecord(150), 150);
  ASSERT_NE(loan, nullptr);
  tb::Prioritet expected;
  // Values that version 150 does not hold are saved as zero: the third columns and AndenKap. The
  // other parts can stay at the defaults, as 150 already stores their full pairs.
  expected.formue[2] = 0;
  expected.andenKap = {0, 0};
  expected.kurs = tb::KursRecord(220, {.restGaeld = {10, 11, 0}, .kursValue = {13, 14, 0}});
  EXPECT_EQ(Saved(*loan), tb::PrioritetRecord(220, expected));
}

// Up to version 115 each amount of a loan raising or redemption is one double of this year.
TEST(PriOptag, OldestVersionsHoldThisYearAlone) {
  auto optag = ReadAs<TPriOptagObj>(tb::PriPartRecord(110, 11082), 110);
  ASSERT_NE(optag, nullptr);
  // The sum 1 + 3 + 5 shows that each double went to this year's column of its own kind.
  EXPECT_EQ(optag->GetTal(1, 0) + optag->GetTal(1, 1) + optag->GetTal(1, 2), 1 + 3 + 5);
  EXPECT_EQ(optag->GetTal(2, 0) + optag->GetTal(2, 1) + optag->GetTal(2, 2), 0);

  auto indfri = ReadAs<TPriIndfriObj>(tb::PriPartRecord(120, 11084), 120);
  ASSERT_NE(indfri, nullptr);
  EXPECT_EQ(indfri->GetTal(2, 2), 6);
}

TEST(Prioritet, EmptyTests) {
  // Whatever the share and the principles a new loan starts with.
  TAcctDefaults d = SettingsStartDefaults();
  d.DefaultAndel = 0;
  DefaultsScope defaults(d);
  TPrioritetObj loan;
  EXPECT_EQ(loan.KursObj->Princip, 2);
  EXPECT_TRUE(loan.IsEmpty());

  // Last year's column of a redemption does not count, even for the loan.
  loan.IndfriObj->SetTal(2, 1, 500);
  EXPECT_TRUE(loan.IndfriObj->IsEmpty());
  EXPECT_TRUE(loan.IsEmpty());
  // The flag alone is enough to make the loan non-empty, though the redemption amounts still do
  // not count.
  loan.IndfriSpecBool = 1;
  EXPECT_FALSE(loan.IsEmpty());

  TKursObj kurs;
  EXPECT_TRUE(kurs.IsEmpty());
  // Setting a rate to zero counts as content, so emptiness is not a test for all zeros.
  kurs.SetKurs(2, 0);
  EXPECT_FALSE(kurs.IsEmpty());
}

TEST(Prioritet, KindOutOfRangeRaisesAndStoresNothing) {
  TPriIndfriObj indfri;
  try {
    // Kinds run from 0 to 2, so 3 is the first one out of range.
    indfri.SetTal(1, 3, 1);
    ADD_FAILURE();
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "TPriIndfriObj: Index out of Bounds");
  }
  EXPECT_TRUE(indfri.IsEmpty());
  TPriOptagObj optag;
  EXPECT_THROW(optag.GetTal(3, 0), base::Exception);
  TPrioritetObj loan;
  EXPECT_THROW(loan.SetFormue(4, 1), base::Exception);
}

TEST(Prioritet, CloneOwnsItsParts) {
  auto loan = ReadAs<TPrioritetObj>(tb::PrioritetRecord(220), 220);
  ASSERT_NE(loan, nullptr);
  auto clone = base::CloneAs(*loan);
  EXPECT_TRUE(clone->IsEqual(loan.get()));
  // Changes a part through the clone; the original must keep its 7, which a shared part would
  // lose.
  clone->KreditObj->ClearAmounts();
  EXPECT_FALSE(clone->IsEqual(loan.get()));
  EXPECT_EQ(loan->KreditObj->GetFradrag(1), 7);
}

TEST(Prioritet, ExportsItsPartsAsChildElements) {
  testutil::KeyRecorder keys;
  TPrioritetObj().VisitFields(keys);
  // Picks four keys that have five others behind them, so adding a field at the end of the export
  // means moving these offsets. The export order differs from the stored order, which starts with
  // OptagObj.
  const std::vector<std::string> tail(keys.keys.end() - 9, keys.keys.end() - 5);
  EXPECT_EQ(tail, (std::vector<std::string>{"KreditObj", "KursObj", "OptagObj", "IndfriObj"}));
}

}  // namespace
}  // namespace quarel::accounting
