// A customer file written by another program: loaded, recalculated and saved again by the accounting module, and read
// back.

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/calc/income.h"
#include "accounting/calc/outside_customer.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

class Udefra : public ::testing::Test {
 protected:
  ~Udefra() override { AcctGlobals().KundeFilNavn = gammel_; }
  TempDir dir_;
  std::string file_ = dir_.file("12345.4D1");
  std::string gammel_ = AcctGlobals().KundeFilNavn;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Udefra, TheRecalculatedFiguresAreSavedAndEveryOtherBlockStaysAsItWas) {
  const std::string before = testbytes::OutsideCustomerFile();
  writeFileBytes(file_, before);
  AcctGlobals().KundeFilNavn = file_;
  {
    auto block = LaesPRKundeBlok(file_);
    ASSERT_NE(block, nullptr);
    TAcctContext k(block->GetRKunde());
    ASSERT_TRUE(k.LaesKundefil());
    EXPECT_EQ(k.Stamdata.Navn(1), "Jens Ærø");
    testutil::Genberegn(k);
    // The sums the windows show: the bond's market value and the share's dividend.
    EXPECT_EQ(k.Sum.SumObligation.GetBeloeb2(0, 0), 12240);
    EXPECT_EQ(k.Sum.SumObligation.GetBeloeb9(0, 1), 120);
    EXPECT_EQ(k.Sum.SumAktie.GetBeloeb16(0, 0), 1200);
    // The salary sums are per person; the last summation was person 2's.
    EXPECT_EQ(k.Sum.SumLonIndk.Count(), 1);
    BeregnSumLonIndk(k, 1);
    EXPECT_EQ(k.Sum.SumLonIndk.GetBeloeb1(1), 300000);
    ASSERT_TRUE(GemPRKundeBlok(file_, *block));
  }
  EXPECT_TRUE(ui_.shown.empty());

  const std::string after = readFileBytes(file_);
  const auto old = testbytes::BlockRecords(before);
  const auto now = testbytes::BlockRecords(after);
  ASSERT_EQ(old.size(), 3u);
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(now.at("STAMDATA"), old.at("STAMDATA"));
  EXPECT_EQ(now.at("ANLAEG2PR"), old.at("ANLAEG2PR"));
  EXPECT_NE(now.at("PRKUNDE"), old.at("PRKUNDE"));

  auto reread = LaesPRKundeBlok(file_);
  ASSERT_NE(reread, nullptr);
  const TRKundeObj& kunde = reread->GetRKunde();
  const auto& bond = kunde.ObligationsListe->ItemAs<TObligationObj>(1);
  EXPECT_EQ(bond.GetNominel(1), 12000);
  EXPECT_DOUBLE_EQ(bond.GetAnskafSum(1), 11760);
  EXPECT_DOUBLE_EQ(bond.GetRealiseret(1), 160);
  EXPECT_DOUBLE_EQ(bond.GetKurs(3), 102);
  EXPECT_DOUBLE_EQ(bond.GetKursValue(1), 12240);
  EXPECT_DOUBLE_EQ(bond.GetKursRegAfgang(1), 40);
  EXPECT_DOUBLE_EQ(bond.GetKursRegBehold(1), 0);

  const auto& share = kunde.AktieListe->ItemAs<TAktieObj>(1);
  EXPECT_EQ(share.TilAfgListe->ItemAs<TVPapirTilAfgObj>(1).Tekst, "Koeb");
  EXPECT_EQ(share.TilAfgListe->ItemAs<TVPapirTilAfgObj>(2).KursValue, -10000);
  EXPECT_EQ(share.GetNominel(1), 60);
  EXPECT_EQ(share.GetNominel(2), 0);
  EXPECT_DOUBLE_EQ(share.GetAnskafSum(1), 12000);
  EXPECT_DOUBLE_EQ(share.GetRealiseret(1), 2000);
  EXPECT_EQ(share.GetTilKursValue(1), 20000);
  EXPECT_EQ(share.GetAfgKursValue(1), 10000);
  EXPECT_DOUBLE_EQ(share.GetKursValue(1), 18000);
  EXPECT_DOUBLE_EQ(share.GetKursRegAfgang(1), 2000);
  EXPECT_DOUBLE_EQ(share.GetKursRegBehold(1), 6000);
  EXPECT_EQ(share.GetKapIndGev(1), 0);

  const auto& loen = kunde.GetPerson(1).LonIndkList->ItemAs<TLonIndkObj>(1);
  EXPECT_EQ(kunde.GetPerson(1).LonIndkList->Count(), 2);
  EXPECT_EQ(loen.SkNr, 202);
  EXPECT_EQ(loen.OplSedNr, 1);
  EXPECT_EQ(loen.SENr, 12345678);
  EXPECT_EQ(loen.GetASkat(1), 100000);
  EXPECT_EQ(loen.GetAMBidrag(1), 24000);
}

}  // namespace
}  // namespace quarel::accounting
