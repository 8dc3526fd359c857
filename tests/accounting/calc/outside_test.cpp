// A customer file written by another program: loaded, recalculated and saved again by the accounting module, and read
// back.

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/calc/business.h"
#include "accounting/calc/business_data.h"
#include "accounting/calc/income.h"
#include "accounting/calc/outside_customer.h"
#include "accounting/calc/reserves.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "business/virk_blok.h"
#include "customer_data/prvd_test_util.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// The file name is global, so the destructor puts the old one back for later tests. It runs before
// the members are destroyed, and dir_ is declared before file_, which is built from it.
class Udefra : public ::testing::Test {
 protected:
  ~Udefra() override { AcctGlobals().KundeFilNavn = gammel_; }
  TempDir dir_;
  std::string file_ = dir_.file("12345.4D1");
  std::string gammel_ = AcctGlobals().KundeFilNavn;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

// The saved file is checked in two ways: block by block as raw bytes, to show that only the
// accounting block has changed, and by loading it again, to show that the new figures are in it.
TEST_F(Udefra, TheRecalculatedFiguresAreSavedAndEveryOtherBlockStaysAsItWas) {
  const std::string before = testbytes::OutsideCustomerFile();
  writeFileBytes(file_, before);
  // The name must be set before LaesKundefil, which takes no path of its own.
  AcctGlobals().KundeFilNavn = file_;
  {
    auto block = LaesPRKundeBlok(file_);
    ASSERT_NE(block, nullptr);
    // The context works on the customer inside the block, so the block must live as long as k, and
    // saving the block saves what was calculated through k.
    TAcctContext k(block->GetRKunde());
    ASSERT_TRUE(k.LaesKundefil());
    EXPECT_EQ(k.Stamdata.Navn(1), "Jens Ærø");
    testutil::Genberegn(k);
    // The sums the windows show: the bond's market value and the share's dividend.
    EXPECT_EQ(k.Sum.SumObligation.GetBeloeb2(0, 0), 12240);
    // The 120 is this year's figure in the last pair of the bond's own amounts.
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
  // The accounting block must differ, or the recalculated figures were never saved.
  EXPECT_NE(now.at("PRKUNDE"), old.at("PRKUNDE"));

  auto reread = LaesPRKundeBlok(file_);
  ASSERT_NE(reread, nullptr);
  const TRKundeObj& kunde = reread->GetRKunde();
  const auto& bond = kunde.ObligationsListe->ItemAs<TObligationObj>(1);
  EXPECT_EQ(bond.GetNominel(1), 12000);
  // The cost is averaged: 9500 + 5200 = 14700 for 15000 nominal, or 98 per 100, so the remaining
  // 12000 cost 11760. The 3000 sold cost 2940 and brought 3100, a gain of 160.
  EXPECT_DOUBLE_EQ(bond.GetAnskafSum(1), 11760);
  EXPECT_DOUBLE_EQ(bond.GetRealiseret(1), 160);
  EXPECT_DOUBLE_EQ(bond.GetKurs(3), 102);
  EXPECT_DOUBLE_EQ(bond.GetKursValue(1), 12240);
  // Measured against market value the average is (10100 + 5200) / 15000 = 102 per 100. The sale of
  // 3100 is 40 above 3060, and the remaining 12240 equals its average, so nothing is left to
  // adjust.
  EXPECT_DOUBLE_EQ(bond.GetKursRegAfgang(1), 40);
  EXPECT_DOUBLE_EQ(bond.GetKursRegBehold(1), 0);

  const auto& share = kunde.AktieListe->ItemAs<TAktieObj>(1);
  // The file listed the sale first. The recalculation has sorted the trades by date and saved them
  // in that order.
  EXPECT_EQ(share.TilAfgListe->ItemAs<TVPapirTilAfgObj>(1).Tekst, "Koeb");
  EXPECT_EQ(share.TilAfgListe->ItemAs<TVPapirTilAfgObj>(2).KursValue, -10000);
  EXPECT_EQ(share.GetNominel(1), 60);
  EXPECT_EQ(share.GetNominel(2), 0);
  // A share price counts per unit and not per 100: 100 at 200 cost 20000. The 60 left cost 12000,
  // and the 40 sold for 10000 had cost 8000, a gain of 2000.
  EXPECT_DOUBLE_EQ(share.GetAnskafSum(1), 12000);
  EXPECT_DOUBLE_EQ(share.GetRealiseret(1), 2000);
  EXPECT_EQ(share.GetTilKursValue(1), 20000);
  EXPECT_EQ(share.GetAfgKursValue(1), 10000);
  // 60 at the year-end price of 300 is 18000, which is 6000 above their cost of 12000.
  EXPECT_DOUBLE_EQ(share.GetKursValue(1), 18000);
  EXPECT_DOUBLE_EQ(share.GetKursRegAfgang(1), 2000);
  EXPECT_DOUBLE_EQ(share.GetKursRegBehold(1), 6000);
  EXPECT_EQ(share.GetKapIndGev(1), 0);

  const auto& loen = kunde.GetPerson(1).LonIndkList->ItemAs<TLonIndkObj>(1);
  // The blank entry and the one salary: writing the slip back has not doubled the line.
  EXPECT_EQ(kunde.GetPerson(1).LonIndkList->Count(), 2);
  EXPECT_EQ(loen.SkNr, 202);
  EXPECT_EQ(loen.OplSedNr, 1);
  EXPECT_EQ(loen.SENr, 12345678);
  EXPECT_EQ(loen.GetASkat(1), 100000);
  EXPECT_EQ(loen.GetAMBidrag(1), 24000);
}

// What the opening of a customer linked to the business module runs: the business data read, the linked lines,
// the current accounts and the mirrored reserves, each area recalculated.
void KoblTilVirk(TAcctContext& k, const std::string& file) {
  // The order is fixed: the storage is allocated before it is read into, and the transfers copy
  // from what was read, so they come after LaesVirkData.
  k.KundeHarVirk = true;
  AllokerVirkData(k);
  LaesVirkData(k, file);
  OverfoerVirksomhederFraVirk(k);
  OverfoerMellemregningskonto(k);
  BeregnVirksomheder(k);
  OverfoerHenlaeggelserFraVirk(k);
  BeregnHenlaeggelser(k);
}

TEST_F(Udefra, TheBusinessModulesBlockGivesTheLinkedLinesAndReservesThatASaveKeeps) {
  using business::VirkRecType;
  using PersonFelt = business::Persontype;
  writeFileBytes(file_, testbytes::OutsideCustomerFile());
  {
    // The business block is written with the business module's own types and then added to the
    // finished customer file, so the accounting code meets it just as that module saves it.
    business::VirkData data;
    VirkRecType& v = data.TilfoejVirk();
    v[VirkRecType::UnikNr] = 1;
    v[VirkRecType::VirkNavn] = "Snedkeren";
    v[VirkRecType::Driftleder] = 1;
    v[VirkRecType::SENr] = "87654321";
    auto person = data.KundeRec.Person(1);
    person[PersonFelt::UseVOiAar] = 1;
    person[PersonFelt::AntalVirk] = 1;
    person[PersonFelt::Input][business::InputType::VSOOpl][business::VSOOplType::VAfkast2] = 30000.0;
    person[PersonFelt::Input][business::InputType::VSOOpl][business::VSOOplType::IndsKtoP2] = 20000.0;
    person[PersonFelt::Input][business::InputType::VSOOpl][business::VSOOplType::VHaevn] = 45000.0;
    // The saving is entered after tax. With 25 % tax already paid, 75000 stands for 75000 / 0.75 =
    // 100000 before tax, and the tax is 25000; both are expected on the reserve at the end.
    person[PersonFelt::OverDisp][business::OverDispType::OPOvUltFor][business::OpOvType::OpOv25] = 75000.0;
    business::TPrvdVirkKundeObj blok;
    blok.GemVirkData(data);
    ASSERT_TRUE(business::GemVirkKunde(file_, blok));
  }
  // Read again after the business block was added, so that the comparison below includes it.
  const std::string before = readFileBytes(file_);
  AcctGlobals().KundeFilNavn = file_;
  {
    auto block = LaesPRKundeBlok(file_);
    ASSERT_NE(block, nullptr);
    TAcctContext k(block->GetRKunde());
    ASSERT_TRUE(k.LaesKundefil());
    KoblTilVirk(k, file_);
    EXPECT_EQ(k.VirkKodeData.Virk[0].SENr, "87654321");
    ASSERT_TRUE(GemPRKundeBlok(file_, *block));
  }
  EXPECT_TRUE(ui_.shown.empty());
  const auto old = testbytes::BlockRecords(before);
  const auto now = testbytes::BlockRecords(readFileBytes(file_));
  EXPECT_EQ(now.at("VIRKKUNDE"), old.at("VIRKKUNDE"));  // never written back
  EXPECT_EQ(now.at("STAMDATA"), old.at("STAMDATA"));

  auto reread = LaesPRKundeBlok(file_);
  ASSERT_NE(reread, nullptr);
  const TRKundeObj& kunde = reread->GetRKunde();
  ASSERT_EQ(kunde.VirkTalListe->Count(), 1);
  const auto& linje = kunde.VirkTalListe->ItemAs<TVirkTalObj>(0);
  EXPECT_EQ(linje.Tekst, "Snedkeren");
  EXPECT_EQ(linje.UnikNr, 1);
  // The number is text in the business data but is stored as an integer on the line.
  EXPECT_EQ(linje.SENr, 87654321);
  EXPECT_EQ(linje.GetTal(1, 3), 45000);
  ASSERT_EQ(kunde.TilgodeListe->Count(), 2);
  const auto& konto = kunde.TilgodeListe->ItemAs<TDivKapObj>(1);
  // The text is put together from the account's name and person 1's name in the master data.
  EXPECT_EQ(konto.Tekst, "Mellemregningskonto, Jens Ærø");
  EXPECT_EQ(konto.GetTal(1), 30000);
  EXPECT_EQ(konto.GetTal(2), 20000);
  ASSERT_EQ(kunde.HenlagtListe->Count(), 1);
  const auto& henlag = kunde.HenlagtListe->ItemAs<THenlaeggelseObj>(0);
  EXPECT_EQ(henlag.UnikNr, 21);
  EXPECT_EQ(henlag.Tekst, "Opsparet overskud 25,00 %");  // a single person's reserve carries no name
  EXPECT_DOUBLE_EQ(henlag.GetTal(1, 0), 100000);
  EXPECT_DOUBLE_EQ(henlag.GetTal(1, 3), 25000);
}

// A block that cannot be accepted must leave nothing half read: no business lines, no reserves and
// an empty number, just as if the file had no block. Only the message tells the two cases apart.
TEST_F(Udefra, ABlockOfTwentyOneBusinessesWarnsAndABlocklessFileSaysNothing) {
  using customer_data::testutil::LE16;
  const std::string kunde(business::kVKundeBytes, '\0');
  // The payload is put together by hand: a customer part of zero bytes, the count of 21, and then
  // that many business records.
  std::string payload = LE16(10020) + kunde + LE16(105) + LE16(21);
  for (int i = 1; i <= 21; ++i) {
    business::VirkRecType v;
    // Each business has its own number, so what sets this block apart is how many there are and
    // not a duplicate.
    v[business::VirkRecType::UnikNr] = static_cast<std::uint16_t>(i);
    v[business::VirkRecType::VirkNavn] = "Virk";
    payload += LE16(10010) + std::string(v.Bytes().begin(), v.Bytes().end());
  }
  writeFileBytes(
      file_, testbytes::OutsideCustomerFile(customer_data::testutil::DataBlockRecord(10030, "VIRKKUNDE", 0, payload)));
  AcctGlobals().KundeFilNavn = file_;
  // The first round uses the file written above. The second replaces it with one that has no
  // business block, and both go through the same calls.
  for (bool damaged : {true, false}) {
    if (!damaged) writeFileBytes(file_, testbytes::OutsideCustomerFile());
    // Cleared in each round, otherwise the first round's message would still be there when the
    // second expects none.
    ui_.shown.clear();
    auto block = LaesPRKundeBlok(file_);
    ASSERT_NE(block, nullptr);
    TAcctContext k(block->GetRKunde());
    ASSERT_TRUE(k.LaesKundefil());
    KoblTilVirk(k, file_);
    EXPECT_EQ(block->GetRKunde().VirkTalListe->Count(), 0) << damaged;
    EXPECT_EQ(block->GetRKunde().HenlagtListe->Count(), 0);
    EXPECT_EQ(k.VirkKodeData.Virk[0].SENr, "");
    if (damaged) {
      ASSERT_EQ(ui_.shown.size(), 1u);
      EXPECT_EQ(ui_.shown[0].text, "Der er opstået en fejl ved læsning af virksomhedsdata.");
    } else {
      EXPECT_TRUE(ui_.shown.empty());
    }
  }
}

}  // namespace
}  // namespace quarel::accounting
