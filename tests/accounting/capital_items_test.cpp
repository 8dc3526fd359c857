#include "accounting/capital_items.h"

#include <gtest/gtest.h>

#include "accounting/item_bytes.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using testutil::DefaultsScope;
using testutil::ReadAs;
using testutil::Saved;

// The account's own part-year settings are never stored; those of its interest part are, from 156.
TEST(BankMlm, Version150SavesInterestPartYearOnly) {
  auto bank = ReadAs<TBankMlmObj>(tb::BankMlmRecord(150), 150);
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->GetFormue(2), 200);
  EXPECT_EQ(bank->GetFormue(3), 0);
  EXPECT_EQ(bank->RegNr, 1551);
  EXPECT_EQ(bank->BankRntObj->GetUdgift(2), 4);

  tb::BankMlm expected;
  expected.formue[2] = 0;
  EXPECT_EQ(Saved(*bank), tb::BankMlmRecord(220, expected));
}

TEST(BankMlm, OwnPartYearSettingsLastUntilReloaded) {
  auto bank = ReadAs<TBankMlmObj>(tb::BankMlmRecord(220), 220);
  ASSERT_NE(bank, nullptr);
  bank->GetDelAar(1).OmregnMetode = 3;
  EXPECT_THROW(bank->GetDelAar(3), base::Exception);

  auto clone = base::CloneAs(*bank);
  EXPECT_TRUE(clone->IsEqual(bank.get()));
  EXPECT_TRUE(clone->GetDelAar(1).IsStandard());
  auto reloaded = ReadAs<TBankMlmObj>(Saved(*bank), 220);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(reloaded->GetDelAar(1).IsStandard());
  EXPECT_TRUE(reloaded->IsEqual(bank.get()));

  TBankMlmObj fresh;
  fresh.GetDelAar(2).InputPrincip = 2;
  EXPECT_TRUE(fresh.IsEmpty());
  fresh.BankRntObj->DelAar2[0]->InputPrincip = 2;
  EXPECT_FALSE(fresh.IsEmpty());
}

TEST(Ubeskattet, PlacementStoredAbove174) {
  TAcctDefaults d;
  d.PlacUbeskatIndk = 4;
  DefaultsScope defaults(d);
  auto old = ReadAs<TUbeskattetObj>(tb::UbeskattetRecord(170), 170);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->VurdPrin, 4);
  EXPECT_EQ(old->GetTal(2), 6);
  EXPECT_EQ(old->OplSedPkt, 1);
  auto current = ReadAs<TUbeskattetObj>(tb::UbeskattetRecord(175), 175);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->VurdPrin, 2);
  EXPECT_EQ(TUbeskattetObj().VurdPrin, 4);
}

TEST(DivKap, FieldsByVersion) {
  struct Case {
    int version;
    int princip, id, fType;
  };
  for (const Case c : {Case{145, 2, 0, 1}, Case{150, 1, 5, 1}, Case{215, 1, 5, 1}, Case{220, 1, 5, 3}}) {
    auto d = ReadAs<TDivKapObj>(tb::DivKapRecord(c.version), c.version);
    ASSERT_NE(d, nullptr) << c.version;
    EXPECT_EQ(d->Princip, c.princip) << c.version;
    EXPECT_EQ(d->Id, c.id) << c.version;
    EXPECT_EQ(d->FType, c.fType) << c.version;
    EXPECT_EQ(d->GetKontoNr(), "G1");
  }
}

TEST(DivKap, CloneAndEmptyTest) {
  auto d = ReadAs<TDivKapObj>(tb::DivKapRecord(220), 220);
  ASSERT_NE(d, nullptr);
  auto clone = base::CloneAs(*d);
  EXPECT_TRUE(clone->IsEqual(d.get()));
  EXPECT_EQ(clone->GetTekst(), "Kontant");
  EXPECT_EQ(clone->Andel1, 90);
  EXPECT_EQ(clone->GetTal(3), 5);

  TDivKapObj fresh;
  fresh.Princip = 1;
  fresh.FType = 4;
  EXPECT_TRUE(fresh.IsEmpty());
  fresh.Id = 1;
  EXPECT_FALSE(fresh.IsEmpty());
}

}  // namespace
}  // namespace quarel::accounting
