// The accounting module's input windows through its own start-up on a real customer file, as the tax module
// starts it: the seafarer's window from the menu bar, a line typed there with keys and the SK chooser.

#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/ind_fast_vindue.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

class IndVinduer : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(2);
  }
};

TEST_F(IndVinduer, ALineTypedInTheSeafarersWindowFromTheMenuBarIsInTheFile) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* so = MenupunktI(*h.menuBar(), {"Rediger", "Sømandsindkomst"});
  ASSERT_NE(so, nullptr);
  ASSERT_TRUE(so->isEnabled());
  Udloes(*so);
  ASSERT_TRUE(VentTil("the seafarer's window open", [this] { return Aaben() != nullptr; }));
  accounting::windows::TfIndListe& v = *Aaben();
  EXPECT_EQ(v.mdiArea(), h.Area());
  EXPECT_EQ(v.size(), QSize(730, 480));
  EXPECT_EQ(v.windowTitle().toStdString(), "Sømandsindkomst Jens Ærø");
  ASSERT_TRUE(VentTil("the seafarer's lines have the keyboard", [&v] { return v.InputView().hasFocus(); }));
  Foto("soemandsindkomst");

  // Text, then Space in the SK column: the chooser, answered on its second row (267).
  Tast("Hyre");
  Tryk(Qt::Key_Return);
  ASSERT_EQ(v.Model().Input().CurrentCol(), 1);
  haand.Goer("Vælg SK-nummer", [](QWidget& d) {
    Foto("vaelg_sknr");
    auto* tabel = d.findChild<QTableWidget*>(QStringLiteral("SKNumbers"));
    ASSERT_NE(tabel, nullptr);
    tabel->selectRow(1);
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Vælg SK-nummer"));
  EXPECT_TRUE(haand.HarSet("Vælg SK-nummer"));
  EXPECT_EQ(v.Model().Input().DisplayText(1, 1), "267");
  // On to this year's income (the days cell, then the hidden column passed over).
  Tryk(Qt::Key_Return);
  // The days cell is masked: the second digit follows the first.
  Tast("40");
  Tryk(Qt::Key_Return);
  Tast("250000");
  Tryk(Qt::Key_Return);
  Foto("soemandsindkomst_linie");

  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const base::TObjList& linjer = *blok->GetRKunde().GetPerson(1).SoIndkList;
  ASSERT_EQ(linjer.Count(), 2);
  const auto& l = linjer.ItemAs<accounting::TSoIndkObj>(1);
  EXPECT_EQ(l.Tekst, "Hyre");
  EXPECT_EQ(l.SkNr, 267);
  EXPECT_EQ(l.Dage, 40);
  EXPECT_EQ(l.Indkomst[1], 250000);
  EXPECT_EQ(v.Model().Sum().DisplayText(1, 0), "267");

  // The three dots of the SK cell: the first click moves there, the second opens the chooser (272 chosen).
  ui::GridView& gitter = v.InputView();
  const QRect celle = gitter.visualRect(gitter.model()->index(1, 1));
  const QPoint prikker(celle.right() - 6, celle.center().y());
  QTest::mouseClick(gitter.viewport(), Qt::LeftButton, {}, prikker);
  ASSERT_TRUE(VentTil("the SK cell current", [&v] {
    return v.Model().Input().CurrentRow() == 1 && v.Model().Input().CurrentCol() == 1;
  }));
  ASSERT_EQ(std::pair(v.Model().Input().CurrentRow(), v.Model().Input().CurrentCol()), std::pair(1, 1));
  const auto valgt = [this] {
    return std::count_if(haand.Set().begin(), haand.Set().end(),
                         [](const Dialogspor& d) { return d.titel == "Vælg SK-nummer"; });
  };
  EXPECT_EQ(valgt(), 1);
  haand.Goer("Vælg SK-nummer", [](QWidget& d) {
    auto* tabel = d.findChild<QTableWidget*>(QStringLiteral("SKNumbers"));
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->currentRow(), 1);  // the line's 267
    tabel->selectRow(0);
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  QTest::mouseClick(gitter.viewport(), Qt::LeftButton, {}, prikker);
  ASSERT_TRUE(VentPaaSvar("Vælg SK-nummer"));
  EXPECT_EQ(valgt(), 2);
  ASSERT_TRUE(VentTil("272 in the SK cell", [&] { return v.Model().Input().DisplayText(1, 1) == "272"; }));
  EXPECT_FALSE(v.Model().Input().IsEditing());
  EXPECT_EQ(
      accounting::LaesPRKundeBlok(Fil())->GetRKunde().GetPerson(1).SoIndkList->ItemAs<accounting::TSoIndkObj>(1).SkNr,
      272);

  // F1 on the window asks for the window's own help (none is installed here).
  haand.Svar("emne 2000", "OK");
  gitter.setFocus();
  Tryk(Qt::Key_F1);
  EXPECT_TRUE(VentPaaSvar("emne 2000"));
  EXPECT_TRUE(haand.HarSet("Der findes ingen hjælp til emne 2000."));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// Every window of the menu bar opens in the area at its size; a comparison figure typed is in the file.
TEST_F(IndVinduer, TheOtherWindowsOpenFromTheMenuBarAndAComparisonFigureIsSavedAtOnce) {
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  struct Vindue {
    std::vector<std::string> menu;
    std::string titel;
    std::string sum;  // the caption of the sums' box; empty: a window without one
  };
  const std::vector<Vindue> vinduer = {
      {{"Rediger", "Fradrag personlig indkomst"}, "Fradrag i personlig Indkomst Jens Ærø", " Sum SK-numre "},
      {{"Rediger", "Ligningsmæssige fradrag"}, "Ligningsmæssige fradrag Jens Ærø", " Sum SK-numre "},
      {{"Rediger", "Ubeskattet indkomst"}, "Ubeskattet indkomst", ""},
      {{"Rediger", "Privatforbrug"}, "Privatforbrug (større privatforbrugsposter)", ""},
      {{"Rediger", "Sammenligningstal"}, "Sammenligningstal", ""}};
  for (const auto& [menu, titel, sum] : vinduer) {
    QAction* a = MenupunktI(*h.menuBar(), menu);
    ASSERT_NE(a, nullptr) << menu.back();
    ASSERT_TRUE(a->isEnabled()) << menu.back();
    Udloes(*a);
    ASSERT_TRUE(VentTil(titel + " in front", [&] {
      QMdiSubWindow* w = h.Area()->activeSubWindow();
      return w != nullptr && w->windowTitle().toStdString() == titel;
    }));
    QMdiSubWindow* w = h.Area()->activeSubWindow();
    EXPECT_EQ(w->size(), QSize(730, 480)) << titel;
    if (!sum.empty()) {
      const QList<QGroupBox*> bokse = w->findChildren<QGroupBox*>();
      ASSERT_EQ(bokse.size(), 1) << titel;
      EXPECT_EQ(bokse.front()->title().toStdString(), sum);
    }
    Foto(menu.back());
  }
  auto* ex = dynamic_cast<accounting::windows::TfIndFast*>(h.Area()->activeSubWindow());
  ASSERT_NE(ex, nullptr);
  ASSERT_TRUE(VentTil("the comparison figures' window active", [ex] { return ex->isActiveWindow(); }));
  ex->Model().Input().SetCurrent(3, 1);
  Koer(0);
  Tast("2500");
  Tryk(Qt::Key_Return);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(blok->GetRKunde().GetExAarTal().GetTal(1, 2), 2500);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
