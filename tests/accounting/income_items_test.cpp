/*
 * Checks the income and deduction lines: which fields each file version holds, what stands in for
 * those it lacks, when a line counts as empty, and that a clone is independent. ReadAs builds a
 * line from the bytes of a given version, and Saved writes it back in the newest layout.
 */
#include "accounting/income_items.h"

#include <gtest/gtest.h>

#include "accounting/item_bytes.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::ReadAs;
using testutil::Saved;

TEST(LonIndk, SPBidragAbsentOnlyInVersion100) {
  auto l100 = ReadAs<TLonIndkObj>(tb::LonIndkRecord(100), 100);
  ASSERT_NE(l100, nullptr);
  EXPECT_EQ(l100->GetSPBidrag(1), 0);
  EXPECT_EQ(l100->GetASkat(2), 25);  // the 16 bytes after AMBidrag
  EXPECT_TRUE(l100->DelAar[1]->IsStandard());

  auto l110 = ReadAs<TLonIndkObj>(tb::LonIndkRecord(110), 110);
  ASSERT_NE(l110, nullptr);
  EXPECT_EQ(l110->GetSPBidrag(2), 2);
  EXPECT_EQ(l110->OplSedPkt, 4);

  // Saved in the newest layout, with the part-year records.
  tb::LonIndk expected;
  // The saved record has the two SPBidrag amounts that version 100 lacked, both as 0.
  expected.spBidrag = {0, 0};
  EXPECT_EQ(Saved(*l100), tb::LonIndkRecord(220, expected));
}

TEST(SoIndk, DeductibleIncomeFrom150) {
  // The days and the income must read the same at all three versions, which shows that the added
  // amount does not displace them.
  for (const int v : {140, 145, 150}) {
    auto s = ReadAs<TSoIndkObj>(tb::SoIndkRecord(v), v);
    ASSERT_NE(s, nullptr) << v;
    EXPECT_EQ(s->Dage, 180) << v;
    EXPECT_EQ(s->GetIndkomstTilFradrag(1), v >= 150 ? 50 : 0) << v;
    EXPECT_EQ(s->GetIndkomst(1), 100);
  }
}

TEST(JubiIndk, OldRuleFrom130AndKindFrom210) {
  struct Case {
    int version, gammelRegel, fType;
  };
  // The stored kind counts from 210; before that the line gets kind 2. The old-rule mark reads as
  // 0 before 130.
  for (const Case c : {Case{125, 0, 2}, Case{130, 1, 2}, Case{210, 1, 3}}) {
    auto j = ReadAs<TJubiIndkObj>(tb::JubiIndkRecord(c.version), c.version);
    ASSERT_NE(j, nullptr) << c.version;
    EXPECT_EQ(j->GammelRegel, c.gammelRegel) << c.version;
    EXPECT_EQ(j->FType, c.fType) << c.version;
    EXPECT_EQ(j->GetTing(2), 1);
  }
}

TEST(Fradr, PrincipleFollowsKapRegNotPrivBefore215) {
  struct Case {
    int version, kapRegNotPriv, vurdPrin;  // read as
  };
  // The record is given principle 3 each time, but before 215 the result comes from KapRegNotPriv:
  // 1 gives principle 2 and 0 gives 1. At 145 that mark itself reads as 0, hence principle 1.
  for (const Case c : {Case{145, 0, 1}, Case{210, 1, 2}, Case{215, 1, 3}}) {
    auto f = ReadAs<TFradrObj>(tb::FradrRecord(c.version, {.kapRegNotPriv = 1, .vurdPrin = 3}), c.version);
    ASSERT_NE(f, nullptr) << c.version;
    EXPECT_EQ(f->KapRegNotPriv, c.kapRegNotPriv) << c.version;
    EXPECT_EQ(f->VurdPrin, c.vurdPrin) << c.version;
  }
  auto f = ReadAs<TFradrObj>(tb::FradrRecord(210, {.kapRegNotPriv = 0}), 210);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->VurdPrin, 1);
  EXPECT_EQ(f->GetKontoNr(), "K1");
}

TEST(IncomeLines, EmptyTestsLeaveCodesAside) {
  TLonIndkObj wage;
  wage.SkNr = 11;
  wage.OplSedNr = 2;
  EXPECT_TRUE(wage.IsEmpty());
  // A changed part-year setting is enough to make the wage line count, unlike the two codes above.
  wage.DelAar[1]->InputPrincip = 2;
  EXPECT_FALSE(wage.IsEmpty());

  TSoIndkObj sea;
  sea.Dage = 1;
  EXPECT_FALSE(sea.IsEmpty());

  TJubiIndkObj jubi;
  jubi.GammelRegel = 1;
  jubi.FType = 1;
  EXPECT_TRUE(jubi.IsEmpty());

  TFradrObj deduction;
  deduction.VurdPrin = 2;
  deduction.KapRegNotPriv = 1;
  EXPECT_TRUE(deduction.IsEmpty());
  // An account number counts as content, while the principle and KapRegNotPriv do not.
  deduction.SetKontoNr("1");
  EXPECT_FALSE(deduction.IsEmpty());

  TPersGoderObj benefit;
  benefit.SEnr = 1;
  EXPECT_FALSE(benefit.IsEmpty());
}

TEST(IncomeLines, CloneIsEqualAndOwnsItsPartYearObjects) {
  auto wage = ReadAs<TSoIndkObj>(tb::SoIndkRecord(220), 220);
  ASSERT_NE(wage, nullptr);
  auto clone = base::CloneAs(*wage);
  EXPECT_TRUE(clone->IsEqual(wage.get()));
  EXPECT_EQ(clone->Dage, 180);
  // The change must reach only the clone; a shared part-year object would leave the two equal and
  // alter the original.
  clone->DelAar[0]->AntalDage = 3;
  EXPECT_FALSE(clone->IsEqual(wage.get()));
  EXPECT_EQ(wage->DelAar[0]->AntalDage, 0);
}

}  // namespace
}  // namespace quarel::accounting
