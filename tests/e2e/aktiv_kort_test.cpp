// The assets' card through the accounting module's own start-up on a real customer file: "Aktive&r" from the menu
// bar, an asset typed with keys and read back from the file, the running costs' breakdown window opened from its
// box and typed in, and the sale's box marked by its key, each in the file at once.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include "accounting/asset_items.h"
#include "accounting/forms/balance_aktiver.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace R = accounting::forms::aktiv_raekke;
constexpr int kIAar = accounting::forms::kAktivDetteAar, kSidsteAar = accounting::forms::kAktivSidsteAar,
              kBoks = accounting::forms::kAktivBoks;

class AktivKort : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);
  }
  // The asset as the file holds it: the placeholder and one asset.
  std::unique_ptr<accounting::TAktivObj> GemtAktiv() {
    const auto blok = accounting::LaesPRKundeBlok(Fil());
    if (blok == nullptr || blok->GetRKunde().AktivListe == nullptr || blok->GetRKunde().AktivListe->Count() != 2)
      return std::make_unique<accounting::TAktivObj>();
    return std::unique_ptr<accounting::TAktivObj>(static_cast<accounting::TAktivObj*>(
        blok->GetRKunde().AktivListe->ItemAs<accounting::TAktivObj>(1).Clone().release()));
  }
};

TEST_F(AktivKort, AnAssetTypedFromTheMenuBarAndItsRunningCostsBreakdownAreInTheFile) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* aktiver = MenupunktI(*h.menuBar(), {"Rediger", "Aktiver"});
  ASSERT_NE(aktiver, nullptr);
  ASSERT_TRUE(aktiver->isEnabled());
  Udloes(*aktiver);
  accounting::windows::TfKort* kort = nullptr;
  ASSERT_TRUE(VentTil("the assets' card in front with the focus in its heading", [&] {
    kort = dynamic_cast<accounting::windows::TfKort*>(h.Area()->activeSubWindow());
    return kort != nullptr && kort->HeaderView().hasFocus();
  }));
  accounting::windows::TfKort& v = *kort;
  EXPECT_EQ(v.windowTitle().toStdString(), "Aktiver, privat og blandet benyttelse");
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_EQ(v.Faner().count(), 1);

  Tast("Bil");
  Tryk(Qt::Key_Return);
  Klik(v.InputView(), R::Formue, kSidsteAar);
  ASSERT_TRUE(v.InputView().hasFocus());
  Tast("100000");
  Tryk(Qt::Key_Return);
  Klik(v.InputView(), R::Afskrivning, kIAar);
  Tast("15000");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(v.Model().Input().CurrentRow(), R::TilAfgang);
  Tast("20000");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(v.Model().Input().Amount(R::Formue, kIAar), 105'000);
  Foto("aktiver");
  {
    const auto a = GemtAktiv();
    EXPECT_EQ(a->Tekst, "Bil");
    EXPECT_EQ(a->Formue[2], 100'000);
    EXPECT_EQ(a->TilAfgang[1], 20'000);
    EXPECT_EQ(a->Formue[1], 105'000);
  }

  // The running costs' box opens their breakdown lines; a line typed there makes up the amount.
  haand.Goer("Aktiver, driftsudgifter Bil", [](QWidget& dlg) {
    auto* modal = dynamic_cast<accounting::windows::TfIndModal*>(&dlg);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(VentTil("the focus in the breakdown's lines", [modal] { return modal->InputView().hasFocus(); }));
    Tast("Forsikring");
    Tryk(Qt::Key_Return);
    Tast("6000");
    Tryk(Qt::Key_Return);
    Foto("aktiver_driftsudgifter");
    QAbstractButton* ok = Knap(dlg, "OK");
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  // The click on the box opens the breakdown.
  ui::GridView& input = v.InputView();
  QTest::mouseClick(input.viewport(), Qt::LeftButton, {},
                    input.visualRect(input.model()->index(R::DriftUdg, kBoks)).center());
  ASSERT_TRUE(VentPaaSvar("Aktiver, driftsudgifter Bil"));
  ASSERT_TRUE(VentTil("the running costs' box showing its lines",
                      [&v] { return v.Model().Input().BoxState(R::DriftUdg, kBoks) == ui::kBoxLines; }));
  EXPECT_EQ(v.Model().Input().Amount(R::DriftUdg, kIAar), 6'000);
  EXPECT_EQ(v.Model().Input().Amount(R::PrivatDel, kIAar), 21'000);
  Foto("aktiver_specificeret");
  {
    const auto a = GemtAktiv();
    EXPECT_EQ(a->DriftUdgSpecBool, 1);
    EXPECT_EQ(a->DriftUdg[1], 6'000);
    ASSERT_NE(a->DriftUdgListe, nullptr);
    ASSERT_EQ(a->DriftUdgListe->Count(), 2);
    EXPECT_EQ(a->DriftUdgListe->ItemAs<accounting::TTilAfgObj>(1).Tekst, "Forsikring");
  }

  // Space on the sale's box marks the sale in full, in the file at once.
  Klik(v.InputView(), R::TotalSalg, kIAar);
  Tryk(Qt::Key_Left);
  ASSERT_EQ(v.Model().Input().CurrentCol(), kBoks);
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentTil("the sale's box marked",
                      [&v] { return v.Model().Input().BoxState(R::TotalSalg, kBoks) == ui::kBoxLines; }));
  {
    const auto a = GemtAktiv();
    EXPECT_EQ(a->TotalSalgBool[1], 1);
    EXPECT_EQ(a->Formue[1], 0);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
