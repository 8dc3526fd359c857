// The take-over of the securities program's holdings into the accounting customer's securities.

#include "accounting/shell/overtag_vaerdipapirer.h"

#include <gtest/gtest.h>

#include "accounting/calc/shared.h"
#include "customer_data/prvd_stamdata.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

// Because each amount equals its own number, an expected value tells where it came from: a 5 in a
// test was taken from Tal[4].
std::unique_ptr<TAPAktieObj> Aktie(const std::string& kode, double andel, const std::string& konto, int art, int flag) {
  auto h = std::make_unique<TAPAktieObj>();
  h->Tekst = "Aktie " + kode;
  h->FondsKode = kode;
  h->Andel = andel;
  h->RegNr = "1234";
  h->KontoNr = konto;
  h->FType = static_cast<std::uint8_t>(art);
  h->EkstraFlag = static_cast<std::int16_t>(flag);
  for (std::size_t i = 0; i < h->Tal.size(); ++i) h->Tal[i] = static_cast<double>(i + 1);  // A<n> = n
  return h;
}

class Overtag : public ::testing::Test {
 protected:
  // The 70 is the ownership share used when a holding's own is out of range. Calling this twice on
  // the same customer repeats the take-over.
  void Koer() { OvertagVaerdipapirer(kunde_, blok_, 70); }
  // Numbers count from 1, as ItemAt does, while GetAktieObj on the holdings counts from 0.
  const TAktieObj& AktieNr(int i) const { return *ItemAt<TAktieObj>(kunde_.AktieListe.get(), i); }

  TRKundeObj kunde_;
  TAPData2PrObj blok_;
};

TEST_F(Overtag, ASharesKindShareAndAmountsAndItIsFoundAgain) {
  blok_.AktieList->Add(Aktie("DK0010244508", 50.5, "111", 2, 1));
  Koer();
  ASSERT_EQ(AntalPoster(kunde_.AktieListe.get()), 1);
  const TAktieObj& a = AktieNr(1);
  // Kind 2 with the extra flag set becomes 4. In the next test the same kind without the flag
  // stays 2.
  EXPECT_EQ(a.FType, 4);
  // The share is stored as a whole number, so 50.5 becomes 50.
  EXPECT_EQ(a.Andel1, 50);
  EXPECT_EQ(a.FraQVAnl, 1);
  EXPECT_EQ(a.RegNr, 1234);
  // Column 1 is this year and takes the second amount, and column 2 takes the first. The rates
  // below are crossed in the same way, 5 and then 4.
  EXPECT_EQ(a.GetNominel(1), 2);
  EXPECT_EQ(a.GetNominel(2), 1);
  EXPECT_EQ(a.GetKursValue(1), 5);
  EXPECT_EQ(a.GetKursValue(2), 4);
  EXPECT_EQ(a.GetKurs(1), 3);
  EXPECT_EQ(a.GetKursRegBehold(1), 33);

  // The second run must find the share it created and update it: still one item, now with 99 in
  // place of 2.
  blok_.GetAktieObj(0).Tal[1] = 99;  // this year's holding changed
  Koer();
  ASSERT_EQ(AntalPoster(kunde_.AktieListe.get()), 1);
  EXPECT_EQ(AktieNr(1).GetNominel(1), 99);
}

TEST_F(Overtag, OneSecurityInTwoAccountsStaysTwoItemsAndAShareOutsideTheRangeTakesTheDefault) {
  blok_.AktieList->Add(Aktie("DK0010244508", 100, "111", 2, 0));
  // Same security code but another account. The account is part of what identifies a holding,
  // otherwise the second would overwrite the first.
  blok_.AktieList->Add(Aktie("DK0010244508", 100, "222", 2, 0));
  blok_.AktieList->Add(Aktie("DK0060534915", -1.0, "111", 1, 0));
  Koer();
  ASSERT_EQ(AntalPoster(kunde_.AktieListe.get()), 3);
  EXPECT_EQ(AktieNr(1).KontoNr, "111");  // in the holdings' order
  EXPECT_EQ(AktieNr(2).KontoNr, "222");
  EXPECT_EQ(AktieNr(1).FType, 2);
  // A share of -1 is out of range, so the 70 passed by Koer is used.
  EXPECT_EQ(AktieNr(3).Andel1, 70);
  Koer();
  EXPECT_EQ(AntalPoster(kunde_.AktieListe.get()), 3);
}

TEST_F(Overtag, ACertificateWithoutTypeAndEmptyListsKeepOnlyTypedItems) {
  auto inv = std::make_unique<TAPInvBevisObj>();
  inv->FondsKode = "DK0016023229";
  inv->Andel = 100;
  // A certificate without a type gets type 2, while its PapirType of 3 is taken over as it is.
  inv->FType = 0;
  inv->PapirType = 3;
  blok_.InvBevisList->Add(std::move(inv));
  auto obl = std::make_unique<TAPObligationObj>();
  obl->FondsKode = "DK0009922320";
  obl->Andel = 100;
  obl->Tal[2] = 98.5;
  obl->Tal[3] = 97;
  obl->Tal[4] = 96;
  blok_.ObligationList->Add(std::move(obl));
  // A share typed by the user has FraQVAnl 0. It must not be matched with the holding of the same
  // code below, and it ends up after the one taken over.
  auto egen = std::make_unique<TAktieObj>();
  egen->FondsKode = "DK0010244508";
  egen->Andel1 = 100;
  TilfoejPost(*kunde_.AktieListe, std::move(egen));
  blok_.AktieList->Add(Aktie("DK0010244508", 100, "111", 1, 0));
  Koer();
  const auto* i = ItemAt<TInvesteringObj>(kunde_.InvesteringsListe.get(), 1);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->FType, 2);
  EXPECT_EQ(i->PapirType, 3);
  const auto* o = ItemAt<TObligationObj>(kunde_.ObligationsListe.get(), 1);
  EXPECT_EQ((std::array<double, 3>{o->GetKurs(1), o->GetKurs(2), o->GetKurs(3)}),
            (std::array<double, 3>{98.5, 97, 96}));
  ASSERT_EQ(AntalPoster(kunde_.AktieListe.get()), 2);  // the typed one kept its own
  EXPECT_EQ(AktieNr(2).FraQVAnl, 0);

  // Empty lists remove the items that came from an earlier take-over and keep the typed share,
  // which FraQVAnl tells apart.
  blok_.AktieList->Clear();
  blok_.ObligationList->Clear();
  blok_.InvBevisList->Clear();
  Koer();
  ASSERT_EQ(AntalPoster(kunde_.AktieListe.get()), 1);
  EXPECT_EQ(AktieNr(1).FraQVAnl, 0);
  EXPECT_EQ(AntalPoster(kunde_.ObligationsListe.get()), 0);
  EXPECT_EQ(AntalPoster(kunde_.InvesteringsListe.get()), 0);
  EXPECT_THROW(FindAnlaegVaerdipapirPos({}, 3, blok_, 100), base::Exception);
}

TEST_F(Overtag, AFileWithoutHoldingsChangesNothing) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("12345.4D1");
  ASSERT_TRUE(customer_data::GemStamdata(fil, customer_data::TPrvdStamdataObj()));
  auto taget = std::make_unique<TAktieObj>();
  // Marked as taken over, this item would be removed by a run with empty lists. The file has
  // master data but no holdings at all, and then the customer's items must stay as they are.
  taget->FraQVAnl = 1;
  TilfoejPost(*kunde_.AktieListe, std::move(taget));
  TAcctContext k(kunde_);
  k.Globals.KundeFilNavn = fil;
  OvertagVaerdipapirData(k);
  k.Globals.KundeFilNavn.clear();
  EXPECT_EQ(AntalPoster(kunde_.AktieListe.get()), 1);
}

}  // namespace
}  // namespace quarel::accounting
