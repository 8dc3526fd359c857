// The assets' card on the item-card model: the value, the sale in full and the private share computed by the
// area's recalculation, the locks they bring, every change in the file at once, and the boxes of the rows that
// open the breakdown lines or mark the sale, from the mouse and the keyboard alike.

#include <gtest/gtest.h>

#include "accounting/asset_items.h"
#include "accounting/forms/balance_aktiver.h"
#include "accounting/forms/kort_form.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/property_items.h"

namespace quarel::accounting::forms {
namespace {

namespace R = aktiv_raekke;
constexpr int kIAar = kAktivDetteAar, kSidsteAar = kAktivSidsteAar, kBoks = kAktivBoks;

class AktivKort : public PRKundeTest<KortFormModel> {
 protected:
  KortFormModel& Kort() {
    model_ = std::make_unique<KortFormModel>(*hoved_, AktivTabel());
    return *model_;
  }
  TAktivObj& Aktiv(int i = 1) { return hoved_->Kunde().AktivListe->ItemAs<TAktivObj>(i); }
  // The asset as the file holds it.
  std::unique_ptr<TAktivObj> GemtAktiv(int i = 1) {
    const auto blok = Gemt();
    return std::unique_ptr<TAktivObj>(
        static_cast<TAktivObj*>(blok->GetRKunde().AktivListe->ItemAs<TAktivObj>(i).Clone().release()));
  }
  static void Skriv(ui::GridModel& g, int r, int c, const std::string& tekst) { SkrivI(g, r, c, tekst); }
  // The car typed in: last year's value, this year's additions and depreciation.
  KortFormModel& Bil() {
    KortFormModel& v = Kort();
    Skriv(v.Header(), 1, 0, "Bil");
    Skriv(v.Input(), R::Formue, kSidsteAar, "100000");
    Skriv(v.Input(), R::TilAfgang, kIAar, "20000");
    Skriv(v.Input(), R::Afskrivning, kIAar, "15000");
    return v;
  }
  std::vector<double> Sum(int r) {
    std::vector<double> v;
    for (int c = 1; c <= 4; ++c) v.push_back(model_->Sum().Amount(r, c));
    return v;
  }
};

TEST_F(AktivKort, TheValueAtTheEndOfTheYearFollowsAdditionsAndDepreciation) {
  Aabn();
  KortFormModel& v = Bil();
  EXPECT_EQ(v.Titel(), "Aktiver, privat og blandet benyttelse");
  EXPECT_EQ(v.Input().Text(R::Formue, 0), "Formue ultimo");
  EXPECT_EQ(v.Input().Amount(R::Formue, kIAar), 105'000);
  EXPECT_FALSE(v.Input().Editable(R::Formue, kIAar));
  EXPECT_EQ(v.Input().Color(R::Formue, kIAar), ui::clSilver);
  EXPECT_EQ(v.Sum().Text(0, 0), "Samlet");
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(Sum(1), (std::vector<double>{100'000, 5'000, 105'000, 0}));
  EXPECT_EQ(v.Sum().Text(2, 0), "Bil");
  EXPECT_EQ(GemtAktiv()->Formue[1], 105'000);
  // The placeholder stays before the asset.
  EXPECT_EQ(hoved_->Kunde().AktivListe->Count(), 2);
}

TEST_F(AktivKort, ASaleInFullZeroesTheValueAndDepreciationAndGivesTheTaxFreeGain) {
  Aabn();
  KortFormModel& v = Bil();
  EXPECT_FALSE(v.Input().Editable(R::SKGevTab, kIAar));
  Skriv(v.Input(), R::TotalSalg, kIAar, "90000");
  Skriv(v.Input(), R::SKGevTab, kIAar, "5000");
  EXPECT_EQ(v.Input().Amount(R::Formue, kIAar), 0);
  EXPECT_EQ(v.Input().Amount(R::Afskrivning, kIAar), 0);
  EXPECT_EQ(v.Input().Amount(R::EjSKGevTab, kIAar), -35'000);
  std::vector<bool> aabne;
  for (int r : {R::Afskrivning, R::KapBevaeg, R::SKGevTab, R::EjSKGevTab})
    aabne.push_back(v.Input().Editable(r, kIAar));
  EXPECT_EQ(aabne, (std::vector<bool>{false, false, true, false}));
  // Last year is not sold: its depreciation stays open and its gain closed.
  EXPECT_TRUE(v.Input().Editable(R::Afskrivning, kSidsteAar));
  EXPECT_FALSE(v.Input().Editable(R::SKGevTab, kSidsteAar));
  EXPECT_EQ(Sum(1), (std::vector<double>{100'000, -100'000, 0, 5'000}));
  const auto gemt = GemtAktiv();
  EXPECT_EQ(gemt->EjSKGevTab[1], -35'000);
  EXPECT_EQ(gemt->Afskrivning[1], 0);
}

TEST_F(AktivKort, ThePrivateShareOfTheRunningCostsIsComputedAndGreyInBothYears) {
  Aabn();
  KortFormModel& v = Kort();
  Skriv(v.Header(), 1, 0, "Bil");
  for (int aar : {kIAar, kSidsteAar}) {
    Skriv(v.Input(), R::DriftUdg, aar, "8000");
    Skriv(v.Input(), R::Afskrivning, aar, "15000");
    Skriv(v.Input(), 6, aar, "2000");
    Skriv(v.Input(), 7, aar, "3000");
    EXPECT_EQ(v.Input().Amount(R::PrivatDel, aar), 18'000);
    EXPECT_FALSE(v.Input().Editable(R::PrivatDel, aar));
    EXPECT_EQ(v.Input().Color(R::PrivatDel, aar), ui::clSilver);
  }
  EXPECT_EQ(GemtAktiv()->PrivatDel[2], 18'000);
}

TEST_F(AktivKort, DropsAreInTheFileAtOnceAndTheRowsRangesDecide) {
  Aabn();
  KortFormModel& v = Bil();
  v.Drop(6, kIAar, "1.500");
  EXPECT_EQ(GemtAktiv()->KorGodtGor[1], 1'500);
  v.Drop(R::DriftUdg, kIAar, "-400");
  v.Drop(R::TilAfgang, kIAar, "-400");
  EXPECT_EQ(Aktiv().DriftUdg[1], 0);
  EXPECT_EQ(Aktiv().TilAfgang[1], -400);
  EXPECT_EQ(GemtAktiv()->Formue[1], 100'000 - 400 - 15'000);
  v.Drop(3, 0, "5");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb"}));
}

TEST_F(AktivKort, TheSaleBoxTogglesFromTheMouseAndTheKeyAndIsInTheFileAtOnce) {
  Aabn();
  KortFormModel& v = Bil();
  EXPECT_EQ(v.Input().Kind(R::TotalSalg, kBoks), ui::CellKind::SubSpecBox);
  EXPECT_EQ(v.Input().Kind(6, kBoks), ui::CellKind::Empty);
  v.Input().ClickBox(R::TotalSalg, kBoks);
  EXPECT_EQ(v.Input().BoxState(R::TotalSalg, kBoks), ui::kBoxLines);
  EXPECT_EQ(v.Input().Amount(R::Formue, kIAar), 0);
  const auto solgt = GemtAktiv();
  EXPECT_EQ(solgt->TotalSalgBool[1], 1);
  EXPECT_EQ(solgt->Formue[1], 0);
  // Space on it marks it off again; on a row without a box it only ends the edit.
  ASSERT_TRUE(v.Input().SetCurrent(R::TotalSalg, kBoks));
  EXPECT_TRUE(v.Tast(KortFormModel::Gitter::Input, ui::GridKey::Space, ui::NoMods));
  EXPECT_EQ(GemtAktiv()->TotalSalgBool[1], 0);
  // The sale had cleared the depreciation.
  EXPECT_EQ(GemtAktiv()->Formue[1], 120'000);
  ASSERT_TRUE(v.Input().SetCurrent(6, kBoks));
  EXPECT_TRUE(v.Tast(KortFormModel::Gitter::Input, ui::GridKey::Space, ui::NoMods));
  EXPECT_EQ(Aktiv().TotalSalgBool[1], 0);
}

TEST_F(AktivKort, ABreakdownLeftWithoutLinesGivesTheAmountBackAndOneWithLinesMakesItUp) {
  Aabn();
  KortFormModel& v = Kort();
  Skriv(v.Header(), 1, 0, "Bil");
  Skriv(v.Input(), R::DriftUdg, kIAar, "8000");
  int lommeregner = 0;
  v.LukLommeregner = [&] { ++lommeregner; };
  std::vector<std::pair<int, int>> aabnet;
  bool specificeretImens = false;
  std::function<void()> linjer;
  v.AabnRaekkeVindue = [&](int raekke, int element) {
    aabnet.emplace_back(raekke, element);
    specificeretImens = Aktiv(element).DriftUdgSpecBool != 0;
    if (linjer) linjer();
  };
  // The lines' window empties the amount while it is open, as its own cycle sums no lines.
  linjer = [&] { Aktiv().DriftUdg[1] = 0; };
  v.Input().ClickBox(R::DriftUdg, kBoks);
  EXPECT_EQ(aabnet, (std::vector<std::pair<int, int>>{{R::DriftUdg, 1}}));
  EXPECT_TRUE(specificeretImens);
  EXPECT_EQ(lommeregner, 1);
  EXPECT_EQ(Aktiv().DriftUdgSpecBool, 0);
  EXPECT_EQ(v.Input().Amount(R::DriftUdg, kIAar), 8'000);
  EXPECT_TRUE(v.Input().Editable(R::DriftUdg, kIAar));
  EXPECT_EQ(v.Input().BoxState(R::DriftUdg, kBoks), ui::kBoxNoLines);

  // From the keyboard, with a line: the sum of the lines, locked, and the cycle has saved it.
  linjer = [&] {
    auto& l = Aktiv().DriftUdgListe;
    l = std::make_unique<base::TObjList>();
    l->Add(std::make_unique<TTilAfgObj>());
    auto linje = std::make_unique<TTilAfgObj>();
    linje->Tekst = "Forsikring";
    linje->Tal[1] = 6'000;
    linje->Tal[2] = 5'000;
    l->Add(std::move(linje));
  };
  ASSERT_TRUE(v.Input().SetCurrent(R::DriftUdg, kBoks));
  EXPECT_TRUE(v.Tast(KortFormModel::Gitter::Input, ui::GridKey::Down, ui::AltMod));
  EXPECT_EQ(aabnet.size(), 2u);
  EXPECT_EQ(v.Input().Amount(R::DriftUdg, kIAar), 6'000);
  EXPECT_FALSE(v.Input().Editable(R::DriftUdg, kIAar));
  EXPECT_EQ(v.Input().BoxState(R::DriftUdg, kBoks), ui::kBoxLines);
  EXPECT_EQ(v.Input().Amount(R::PrivatDel, kSidsteAar), 5'000);
  const auto gemt = GemtAktiv();
  EXPECT_EQ(gemt->DriftUdgSpecBool, 1);
  EXPECT_EQ(gemt->DriftUdg[1], 6'000);
  EXPECT_EQ(gemt->PrivatDel[1], 6'000);
}

}  // namespace
}  // namespace quarel::accounting::forms
