// The SK value table: its slot layout, and the amounts of the salary, asset and share steps and of limited liability.

#include "accounting/shell/sk_vaerdier.h"

#include <gtest/gtest.h>

#include "accounting/asset_items.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/securities.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

using G = SKGrp;

class SKTabel : public ::testing::Test {
 protected:
  SKTabel() { Stamdata(1, false); }
  void Stamdata(int civilSt, bool begr) {
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(static_cast<std::uint8_t>(civilSt));
    sd.SetFBegrSkpl(begr);
    k_.SaetStamdata(sd);
  }
  void Loen(int person, int skNr, double indkomst, double aSkat, double am) {
    auto l = std::make_unique<TLonIndkObj>();
    l->SkNr = static_cast<std::uint16_t>(skNr);
    l->SetIndkomst(1, indkomst);
    l->SetASkat(1, aSkat);
    l->SetAMBidrag(1, am);
    TilfoejPost(*kunde_.GetPerson(person).LonIndkList, std::move(l));
  }
  void Aktie(int type, double med, double uden) {
    auto a = std::make_unique<TAktieObj>();
    a->FType = static_cast<std::uint8_t>(type);
    a->Andel1 = 100;
    a->SetUdbytteMed(1, med);
    a->SetUdbytteUden(1, uden);
    TilfoejPost(*kunde_.AktieListe, std::move(a));
  }
  void Beregn() {
    rec_ = {};
    BeregnSKVaerdier(k_, rec_, begr_);
  }
  double B(int p, G g, int sk) const { return SKBeloeb(rec_, p, g, sk); }
  double Sum(int p) const {
    double s = 0;
    for (int n = 1; n <= kSKSlots; ++n) s += rec_.Slot(p, n).Beloeb;
    return s;
  }

  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  SKVaerdiRec rec_{};
  std::array<double, 2> begr_{-1, -1};
};

TEST_F(SKTabel, SlotsFollowTheFixedOrderAndTheSchemaPositions) {
  SKVaerdiRec rec{};
  InitSKNumre(rec);
  const std::pair<int, int> slots[] = {{1, 202},   {25, 363},  {26, 260},  {34, 272},  {40, 717},  {43, 416},
                                       {59, 347},  {60, 458},  {68, 9419}, {77, 3490}, {78, 218},  {79, 217},
                                       {81, 233},  {90, 483},  {95, 1358}, {97, 7358}, {98, 1131}, {104, 1136},
                                       {105, 501}, {111, 624}, {112, 532}, {113, 424}, {120, 203}};
  for (const auto& [n, sk] : slots) {
    EXPECT_EQ(rec.Slot(1, n).SkNr, sk) << n;
    EXPECT_EQ(rec.Slot(2, n).SkNr, sk) << n;
  }
  // The groups that are schema lists hold their numbers where the schema puts them.
  const std::pair<G, int> schemaGrupper[] = {{G::PersInd, 1},  {G::IndSomand, 10}, {G::FraPers, 11}, {G::FraLign, 12},
                                             {G::KapInd, 204}, {G::KapUd, 205},    {G::Udlign, 210}};
  for (const auto& [g, kode] : schemaGrupper) {
    const SKGruppeDef& d = SKGruppeAf(g);
    for (std::size_t i = 0; i < d.SkNumre.size(); ++i)
      EXPECT_EQ(FindSKNrIndex(kode, d.SkNumre[i]), static_cast<int>(i) + 1) << d.Navn << " " << d.SkNumre[i];
  }
  EXPECT_THROW(SKBeloeb(rec, 1, G::PersInd, 999), base::Exception);
}

TEST_F(SKTabel, SalaryLinesFeedTheirSlotsAndContributionAndTaxSlots) {
  Loen(1, 334, 100, 30, 8);
  Loen(1, 335, 200, 40, 16);
  Loen(1, 1025, 300, 50, 24);
  Loen(1, 202, 1000, 380, 80);
  Loen(1, 999, 5000, 1000, 400);  // a number the schema no longer has
  Loen(2, 202, -1234.5, 0, 0);
  Beregn();
  EXPECT_EQ(B(1, G::PersInd, 334), 100);
  EXPECT_EQ(B(1, G::PersInd, 335), 200);
  EXPECT_EQ(B(1, G::PersInd, 1025), 300);
  EXPECT_EQ(B(1, G::PersInd, 202), 1000);
  EXPECT_EQ(B(1, G::Ambi, 7358), 8 + 16);
  EXPECT_EQ(B(1, G::Ambi, 1358), 24 + 80);
  EXPECT_EQ(B(1, G::Skat, 1136), 30 + 40);
  EXPECT_EQ(B(1, G::Skat, 1026), 50);
  EXPECT_EQ(B(1, G::Skat, 1131), 380);
  // The line of 999 reached no slot at all.
  EXPECT_EQ(Sum(1), 100 + 200 + 300 + 1000 + 24 + 104 + 70 + 50 + 380);
  EXPECT_EQ(B(2, G::PersInd, 202), -1234.5);  // unrounded
  EXPECT_EQ(begr_, (std::array<double, 2>{0, 0}));

  // The capital explanation's table of one person and year column.
  SKVaerdiRec enPerson{};
  BeregnSKVaerdierPerson(k_, 1, 1, enPerson);
  EXPECT_EQ(SKBeloeb(enPerson, 1, G::Ambi, 7358), 24);
  EXPECT_EQ(SKBeloeb(enPerson, 2, G::PersInd, 202), 0);
  EXPECT_EQ(enPerson.Slot(2, 1).SkNr, 202);
}

TEST_F(SKTabel, AnAssetsGainGoesTo253AndItsLossRaises425) {
  auto gevinst = std::make_unique<TAktivObj>();
  gevinst->Andel1 = 60;
  gevinst->SetSKGevTab(1, 1000);
  TilfoejPost(*kunde_.AktivListe, std::move(gevinst));
  auto tab = std::make_unique<TAktivObj>();
  tab->Andel1 = 100;
  tab->SetSKGevTab(1, -1000);
  TilfoejPost(*kunde_.AktivListe, std::move(tab));
  Beregn();
  EXPECT_EQ(B(1, G::PersInd, 253), 600);
  EXPECT_EQ(B(2, G::PersInd, 253), 400);
  EXPECT_EQ(B(1, G::FraPers, 425), 1000);
  EXPECT_EQ(B(2, G::FraPers, 425), 0);
}

TEST_F(SKTabel, LimitedLiabilityMovesDividendsOutOfTheShareAndCapitalSlots) {
  Stamdata(2, false);  // one person
  Aktie(2, 0, 1000);   // unlisted: 312
  Aktie(1, 200, 500);  // listed: 501 and 624
  auto bank = std::make_unique<TBankMlmObj>();
  bank->Andel1 = 100;
  bank->FType = 1;
  bank->SetNettoRente(1, 300);
  TilfoejPost(*kunde_.BankMlmListe, std::move(bank));
  Beregn();
  EXPECT_EQ(B(1, G::AktieInd, 312), 1000);
  EXPECT_EQ(B(1, G::AktieInd, 624), 500);
  EXPECT_EQ(B(1, G::AktieInd, 501), 200);
  EXPECT_EQ(B(1, G::KapInd, 233), 300);
  EXPECT_EQ(begr_, (std::array<double, 2>{0, 0}));
  // The other person's block carries its numbers and nothing else.
  for (int n = 1; n <= kSKSlots; ++n) {
    EXPECT_EQ(rec_.Slot(2, n).SkNr, rec_.Slot(1, n).SkNr);
    EXPECT_EQ(rec_.Slot(2, n).Beloeb, 0) << rec_.Slot(2, n).SkNr;
  }

  Stamdata(2, true);
  Beregn();
  EXPECT_EQ(begr_, (std::array<double, 2>{1500, 0}));
  for (const std::uint16_t sk : SKGruppeAf(G::AktieInd).SkNumre) EXPECT_EQ(B(1, G::AktieInd, sk), 0) << sk;
  EXPECT_EQ(B(1, G::KapInd, 233), 0);
  EXPECT_EQ(B(1, G::KapInd, 239), 0);
}

}  // namespace
}  // namespace quarel::accounting
