/*
 * Reads single property records in the layouts of several versions and checks which values come
 * from the record and which are filled in. Other tests change one field at a time to find out what
 * makes an item count as empty. The answer can depend on the current item defaults and not only on
 * the item, so the tests that rely on them set them through DefaultsScope.
 */
#include "accounting/property_items.h"

#include <gtest/gtest.h>

#include "accounting/item_bytes.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::DefaultsScope;
using testutil::ReadAs;
using testutil::Saved;

// Below 140 a property holds 16 bytes and an owner-occupied record that are dropped; the deduction from 145.
TEST(Ejendom, OldRecordsByVersion) {
  struct Case {
    int version;
    double vurdering3, fradrag2;
  };
  // The versions lie around the limits: 140 ends the dropped parts, 145 brings the deduction and
  // 160 also has the third valuation. What a record doesn't store reads as 0.
  for (const Case c : {Case{135, 0, 0}, Case{140, 0, 0}, Case{145, 0, 5}, Case{160, 400, 5}}) {
    auto e = ReadAs<TEjendomObj>(tb::EjendomRecord(c.version), c.version);
    ASSERT_NE(e, nullptr) << c.version;
    EXPECT_EQ(e->GetVurdering(2), 450);
    EXPECT_EQ(e->GetVurdering(3), c.vurdering3) << c.version;
    EXPECT_EQ(e->GetSKEjdFradrag(2), c.fradrag2) << c.version;
    EXPECT_EQ(e->GetEjdNr(), "E42");
    EXPECT_EQ(e->AnskSalgObj->Profit, 10);
    EXPECT_EQ(e->UdlejObj->GetUdgiftEjSKSum(2), 10);
  }
  // A record of another class where the owner-occupied record belongs is refused.
  EXPECT_THROW(ReadAs<TEjendomObj>(tb::EjendomRecord(135, {.egenlej = tb::TilAfgRecord(135)}), 135), base::ESDIdWrong);

  auto old = ReadAs<TEjendomObj>(tb::EjendomRecord(135), 135);
  ASSERT_NE(old, nullptr);
  // The builder fills in what 220 can hold, so the values that 135 never stored are set back to
  // zero. Index 2 here is what GetVurdering(3) reads.
  tb::Ejendom expected;
  expected.vurdering[2] = 0;
  expected.skEjdFradrag = {0, 0};
  expected.anskSalg = tb::AnskSalgRecord(220, {.anskafSum = {1, 2, 0}});
  EXPECT_EQ(Saved(*old), tb::EjendomRecord(220, expected));
}

TEST(Ejendom, EmptyWhileThePrincipleIsTheDefault) {
  TAcctDefaults d;
  d.EjdVurd = 1;
  DefaultsScope defaults(d);
  TEjendomObj e;
  EXPECT_TRUE(e.IsEmpty());
  // The item keeps the principle 1 it was made with, so changing the default alone makes it
  // non-empty, and changing it back makes it empty again.
  ItemDefaults().EjdVurd = 2;
  EXPECT_FALSE(e.IsEmpty());
  EXPECT_EQ(TEjendomObj().Princip, 2);
  ItemDefaults().EjdVurd = 1;
  EXPECT_TRUE(e.IsEmpty());
  // The type and the deduction choice below don't count as contents; a sale sum does.
  e.FType = 3;
  EXPECT_TRUE(e.IsEmpty());
  e.UdlejObj->SetBundFraBool(2, 0);
  EXPECT_TRUE(e.IsEmpty());
  e.AnskSalgObj->SetSalgSum(2, 1);
  EXPECT_FALSE(e.IsEmpty());
}

TEST(Udlej, DeductionChoiceOfTheOldestVersions) {
  // Both choices are written as 0, so the 1 read for the second can't come from the record:
  // version 115 stores only the first, and 120 stores both.
  auto u115 = ReadAs<TUdlejObj>(tb::UdlejRecord(115, {.bundFraBool1 = 0, .bundFraBool2 = 0}), 115);
  ASSERT_NE(u115, nullptr);
  EXPECT_EQ(u115->GetBundFraBool(1), 0);
  EXPECT_EQ(u115->GetBundFraBool(2), 1);
  EXPECT_EQ(u115->GetIndtaegtSum(1), 5);
  auto u120 = ReadAs<TUdlejObj>(tb::UdlejRecord(120, {.bundFraBool1 = 0, .bundFraBool2 = 0}), 120);
  ASSERT_NE(u120, nullptr);
  EXPECT_EQ(u120->GetBundFraBool(2), 0);
  EXPECT_EQ(u120->UdgiftList->ItemAs<TUdlejUdgiftObj>(0).EjFradragBool, 1);
}

TEST(Udlej, EmptyTests) {
  TUdlejObj u;
  u.SetBundFraBool(1, 0);
  EXPECT_TRUE(u.IsEmpty());
  u.IndtaegtList->Add(std::make_unique<TUdlejIndtaegtObj>());
  EXPECT_FALSE(u.IsEmpty());
  u.IndtaegtList->Add(std::make_unique<TUdlejIndtaegtObj>());
  EXPECT_TRUE(u.IsEmpty());

  TUdlejUdgiftObj expense;
  EXPECT_TRUE(expense.IsEmpty());
  expense.EjFradragBool = 1;
  EXPECT_FALSE(expense.IsEmpty());
}

TEST(AnskSalg, SaleSumsOfOneDoubleInTheOldestVersions) {
  struct Case {
    int version;
    double salg2, profit2, anskaf3;
  };
  // At 110 there is one sale sum, at 120 the second sum and profit are added, and at 160 the third
  // acquisition sum.
  for (const Case c : {Case{110, 0, 0, 0}, Case{120, 7, 9, 0}, Case{160, 7, 9, 3}}) {
    auto a = ReadAs<TAnskSalgObj>(tb::AnskSalgRecord(c.version), c.version);
    ASSERT_NE(a, nullptr) << c.version;
    EXPECT_EQ(a->GetSalgSum(1), 6);
    EXPECT_EQ(a->GetSalgSum(2), c.salg2) << c.version;
    EXPECT_EQ(a->GetProfitTilSK(2), c.profit2) << c.version;
    EXPECT_EQ(a->GetAnskafSum(3), c.anskaf3) << c.version;
    EXPECT_EQ(a->Profit, 10);
  }
}

TEST(AnskSalg, EmptyTestsAndClone) {
  TAnskSalgObj a;
  a.SpecBool = 1;
  EXPECT_TRUE(a.IsEmpty());
  a.TilAfgListe->Add(std::make_unique<TTilAfgObj>());
  a.TilAfgListe->Add(std::make_unique<TTilAfgObj>());
  EXPECT_TRUE(a.IsEmpty());
  a.TilAfgSpecBool = 1;
  EXPECT_FALSE(a.IsEmpty());

  auto clone = base::CloneAs(a);
  EXPECT_TRUE(clone->IsEqual(&a));
  // The clone must own its list items. If they were shared, this text would show up in the
  // original too.
  clone->TilAfgListe->ItemAs<TTilAfgObj>(0).SetTekst("ændret");
  EXPECT_FALSE(clone->IsEqual(&a));
  EXPECT_EQ(a.TilAfgListe->ItemAs<TTilAfgObj>(0).GetTekst(), "");
}

}  // namespace
}  // namespace quarel::accounting
