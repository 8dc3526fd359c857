// The bonds' and the mortgage deeds' cards through the accounting module's own start-up on a real customer
// file: opened from the menu bar, a paper typed with keys and read back from the file; a bond taken over from
// the securities program, with the customer's link on, grey and without "&Slet" and "&Handler...".

#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "customer_data/skat_kunde.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::windows::TfKort;

// Fixture whose helpers drive the cards by real clicks and key strokes and whose checks read the
// customer file back. The file is written in SetUp, but each test calls StartPR itself, so a test
// can put blocks into the file before the module opens it.
class VPapirKort : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(2);
  }
  // Triggers the menu item, then polls until the active subwindow is a card with exactly this
  // title and has the activation, since keys typed earlier would go elsewhere. The expectations
  // here do not end the test, so callers assert on the returned pointer before using it.
  TfKort* Aabn(const std::string& punkt, const std::string& titel) {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Værdipapirer", punkt});
    EXPECT_TRUE(a != nullptr && a->isEnabled()) << punkt;
    if (a != nullptr) Udloes(*a);
    TfKort* v = nullptr;
    EXPECT_TRUE(VentTil("the card " + titel + " in front", [&] {
      v = dynamic_cast<TfKort*>(h.Area()->activeSubWindow());
      return v != nullptr && v->windowTitle().toStdString() == titel && v->isActiveWindow();
    }));
    return v;
  }
  // A locked cell does not become the current one: the focus in the grid is what the click brings.
  static void Klik(ui::GridView& g, int r, int c) {
    const bool aaben = g.Grid().Editable(r, c);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(r, c)).center());
    const std::string celle = std::to_string(r) + "," + std::to_string(c);
    // For an open cell the focus alone is not enough: after an earlier entry the grid may already
    // have it, and keys sent before the current cell has moved would land in the old cell.
    EXPECT_TRUE(VentTil("the focus on the clicked cell " + celle, [&g, r, c, aaben] {
      return g.hasFocus() && (!aaben || (g.Grid().CurrentRow() == r && g.Grid().CurrentCol() == c));
    }));
  }
  // Typed into the cell of the amounts, kept with Enter.
  void Indtast(TfKort& v, int r, int c, const std::string& tekst) {
    Klik(v.InputView(), r, c);
    // An assertion in a helper leaves only the helper; the calling test goes on, and its own
    // checks then fail as well.
    ASSERT_TRUE(v.InputView().hasFocus());
    Tast(tekst);
    Tryk(Qt::Key_Return);
  }
  // The text, the type and the principle 1 (the value computed), each kept with Enter; the share column is
  // hidden for this single customer.
  void Navngiv(TfKort& v, const std::string& tekst, const std::string& type) {
    ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
    Tast(tekst);
    Tryk(Qt::Key_Return);
    // Enter moves from column 0 past the hidden share column to 2, then to 3. Checking each stop
    // keeps the type and the principle from being typed into the wrong field.
    ASSERT_EQ(v.Model().Header().CurrentCol(), 2);
    Tast(type);
    Tryk(Qt::Key_Return);
    ASSERT_EQ(v.Model().Header().CurrentCol(), 3);
    Tast("1");
    Tryk(Qt::Key_Return);
  }
  // Reads the file anew at each call, so a value found here has been saved and is not just held by
  // the window. The caller owns the block and must keep it as long as it uses references into its
  // lists.
  std::unique_ptr<accounting::TPrvdPRKundeObj> Gemt() const { return accounting::LaesPRKundeBlok(Fil()); }
};

TEST_F(VPapirKort, ABondTypedFromTheMenuBarIsInTheFileWithItsValue) {
  StartPR();
  TfKort* kort = Aabn("Obligationer", "Obligationer");
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_NE(v.HandelKnap(), nullptr);
  EXPECT_EQ(v.HandelKnap()->text().toStdString(), "&Handler...");
  QWidget& panel = *v.HandelKnap()->parentWidget();
  // QRect's right() is the last pixel inside the button, hence the extra 1: in a panel 100 wide
  // with right() at 91, 100 - 91 - 1 leaves a margin of 8.
  EXPECT_EQ(panel.width() - v.HandelKnap()->geometry().right() - 1, 8);
  Navngiv(v, "Realkredit Danmark 4 %", "2");
  // Last year's nominal, then this year's price.
  Indtast(v, 1, 5, "10000");
  Indtast(v, 2, 1, "98,5");
  // The price is per 100 of nominal: 10,000 x 98.5 / 100 = 9,850.
  EXPECT_EQ(v.Model().Input().Amount(2, 4), 9'850);
  Foto("obligationer");
  {
    // The card is still open and no save has been asked for: keeping a cell with Enter must be
    // enough to bring it into the file.
    const auto blok = Gemt();
    ASSERT_NE(blok, nullptr);
    const base::TObjList& liste = *blok->GetRKunde().ObligationsListe;
    // The typed bond is entry 1; entry 0 is not a holding on a tab.
    ASSERT_EQ(liste.Count(), 2);
    const auto& o = liste.ItemAs<accounting::TObligationObj>(1);
    EXPECT_EQ(o.Tekst, "Realkredit Danmark 4 %");
    EXPECT_EQ(o.FType, 2);
    EXPECT_EQ(o.Andel1, 100);
    EXPECT_EQ(o.GetNominel(2), 10'000);
    // Only one nominal was typed, yet both indexes must give it; likewise the single price typed
    // must come back from GetKurs(1) and GetKurs(3).
    EXPECT_EQ(o.GetNominel(1), 10'000);
    EXPECT_EQ(o.GetKurs(1), 98.5);
    EXPECT_EQ(o.GetKurs(3), 98.5);
    EXPECT_EQ(o.GetKursValue(1), 9'850);
  }
  // "&Handler..." and back with OK and no lines: the window's own again, the amounts focused, the typed
  // holding kept.
  ASSERT_TRUE(v.HandelKnap()->isEnabled());
  bool handler = false;
  // The answer is registered before the click that opens the window, and the flag, checked below,
  // shows that it really ran.
  haand.Goer("Obligationer handler Realkredit Danmark 4 %", [&handler](QWidget& d) {
    handler = true;
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  QTest::mouseClick(v.HandelKnap(), Qt::LeftButton);
  ASSERT_TRUE(VentPaaSvar("Obligationer handler Realkredit Danmark 4 %"));
  ASSERT_TRUE(VentTil("the focus back in the card's amounts", [&v] { return v.InputView().hasFocus(); }));
  EXPECT_TRUE(handler);
  EXPECT_EQ(v.windowTitle().toStdString(), "Obligationer");
  EXPECT_EQ(v.Model().Input().Amount(2, 4), 9'850);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(VPapirKort, APriceDroppedOnTheBondsPriceRowGivesItsValueAndOffItsRowNothing) {
  StartPR();
  TfKort* kort = Aabn("Obligationer", "Obligationer");
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  Navngiv(v, "Realkredit Danmark 4 %", "2");
  Indtast(v, 1, 5, "10000");
  ui::GridView& g = v.InputView();
  // Sends the enter event and then the drop, the order of a real drag, straight to the viewport.
  // sendEvent delivers before it returns, so the mime data and the events can live on the stack.
  const auto slip = [&g](int r, int c, const char* tekst) {
    QMimeData data;
    data.setText(QString::fromUtf8(tekst));
    const QPoint paa = g.visualRect(g.model()->index(r, c)).center();
    QDragEnterEvent ind(paa, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &ind);
    QDropEvent drop(paa, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &drop);
  };
  // The calculator's display as it is dragged: thousands points and a decimal comma.
  slip(2, 1, "98,5");
  EXPECT_TRUE(
      VentTil("the bond's value from the price dropped", [&v] { return v.Model().Input().Amount(2, 4) == 9'850; }));
  EXPECT_EQ(v.Model().Input().Amount(2, 4), 9'850);
  slip(3, 1, "1.000");
  // Off the price row the drop comes to nothing.
  ASSERT_TRUE(VentTilBehandlet("the drop off the price row"));
  {
    const auto blok = Gemt();
    ASSERT_NE(blok, nullptr);
    const auto& o = blok->GetRKunde().ObligationsListe->ItemAs<accounting::TObligationObj>(1);
    EXPECT_EQ(o.GetKurs(1), 98.5);
    EXPECT_EQ(o.GetKursValue(1), 9'850);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(VPapirKort, ADeedTypedFromTheMenuBarIsInTheFileWithItsValue) {
  StartPR();
  TfKort* kort = Aabn("Pantebreve og finansielle kontrakter", "Pantebreve og finansielle kontrakter");
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  EXPECT_EQ(v.size(), QSize(730, 480));
  Navngiv(v, "Pantebrev Vesterbrogade", "1");
  Indtast(v, 1, 3, "200000");
  Indtast(v, 2, 1, "97,25");
  Indtast(v, 4, 2, "8000");
  // 200,000 x 97.25 / 100 = 194,500. The interest of 8,000 typed in row 4 is kept beside the value
  // and does not enter into it.
  EXPECT_EQ(v.Model().Input().Amount(2, 2), 194'500);
  Foto("pantebreve");
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto& p = blok->GetRKunde().PantebrevListe->ItemAs<accounting::TPanteBrevObj>(1);
  EXPECT_EQ(p.Tekst, "Pantebrev Vesterbrogade");
  EXPECT_EQ(p.GetNominel(1), 200'000);
  EXPECT_EQ(p.GetKurs(1), 97.25);
  EXPECT_EQ(p.GetKursValue(1), 194'500);
  EXPECT_EQ(p.GetRenteInd(1), 8'000);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(VPapirKort, WithTheLinkOnATakenOverBondIsGreyWithoutDeleteOrTrades) {
  {
    // Both blocks must be in the file before StartPR, so that the card opens with the link already
    // on.
    auto skatBlok = customer_data::LaesSkatKundeBlok(Fil());
    ASSERT_NE(skatBlok, nullptr);
    skatBlok->AnlaegActive = 1;
    ASSERT_TRUE(customer_data::GemSkatKundeBlok(Fil(), *skatBlok));
    // The customer's first accounting block.
    auto blok = std::make_unique<accounting::TPrvdPRKundeObj>();
    auto liste = std::make_unique<base::TObjList>();
    // Four entries give three tabs: the empty one at index 0 has none, so the tab at index i shows
    // entry i + 1.
    for (const char* tekst : {"", "Egen obligation", "Fra depot", "Anden obligation"}) {
      auto o = std::make_unique<accounting::TObligationObj>();
      o->Tekst = tekst;
      o->FType = 2;
      o->Andel1 = 100;
      // Only this one bond is marked as taken over, so its neighbours show that the lock follows
      // the bond and not the link alone. The std::string makes == compare the text and not the
      // pointers.
      o->FraQVAnl = std::string(tekst) == "Fra depot" ? 1 : 0;
      liste->Add(std::move(o));
    }
    blok->GetRKunde().ObligationsListe = std::move(liste);
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), *blok));
  }
  StartPR();
  TfKort* kort = Aabn("Obligationer", "Obligationer");
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  auto* slet = v.findChild<QPushButton*>(QStringLiteral("DelBtn"));
  auto* naeste = v.findChild<QPushButton*>(QStringLiteral("NextBtn"));
  ASSERT_TRUE(slet && naeste && v.HandelKnap());
  ASSERT_EQ(v.Faner().count(), 3);
  // The first tab is the customer's own bond: with the link on, it can still be deleted and
  // traded.
  EXPECT_TRUE(slet->isEnabled());
  EXPECT_TRUE(v.HandelKnap()->isEnabled());
  QTest::mouseClick(naeste, Qt::LeftButton);
  ASSERT_TRUE(VentTil("the second bond's tab", [&v] { return v.Faner().currentIndex() == 1; }));
  EXPECT_EQ(v.Model().Header().Text(1, 0), "Fra depot");
  EXPECT_FALSE(slet->isEnabled());
  EXPECT_FALSE(v.HandelKnap()->isEnabled());
  EXPECT_EQ(v.Model().Header().Color(1, 0), ui::clSilver);
  EXPECT_FALSE(v.Model().Input().Editable(1, 5));
  // A key typed on its amounts changes nothing.
  Klik(v.InputView(), 1, 5);
  Tast("5000");
  Tryk(Qt::Key_Return);
  Foto("obligationer_laast");
  // Tab 1 is entry 2 in the list. Its nominal was never set, so a 5,000 that slipped through the
  // lock would show in place of 0.
  EXPECT_EQ(Gemt()->GetRKunde().ObligationsListe->ItemAs<accounting::TObligationObj>(2).GetNominel(2), 0);
  QTest::mouseClick(naeste, Qt::LeftButton);
  ASSERT_TRUE(VentTil("the third bond's tab", [&v] { return v.Faner().currentIndex() == 2; }));
  // Moving on from the locked bond must open the buttons and the cell again, not leave them as the
  // last tab had them.
  EXPECT_TRUE(slet->isEnabled());
  EXPECT_TRUE(v.HandelKnap()->isEnabled());
  EXPECT_TRUE(v.Model().Input().Editable(1, 5));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
