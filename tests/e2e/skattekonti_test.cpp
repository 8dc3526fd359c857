// A person's tax accounts through the accounting module's own start-up on a real customer file: the window
// from the menu bar after "Vælg person", an amount and a voucher number typed with keys are in the file.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "accounting/pr_block.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/tax_accounts.h"
#include "accounting/windows/ind_fast_vindue.h"
#include "accounting/windows/ind_fors_vindue.h"
#include "accounting/windows/ind_lon_undervinduer.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::windows::TfIndFast;

// Drives the account windows with keys and clicks, then reads the customer file afresh to see what
// was stored. Each test relies on the customer written in SetUp, so StartPR comes after it. Aabn
// goes through the menu and the person box and hands back the active account window, which the
// first two tests work on; the last calls the dialog's function directly. Answers to dialogs are
// registered with haand before the step that brings them up, and each test ends by checking that
// no unexpected dialog came.
class SkatteKonti : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);
  }
  // Null both when no subwindow is active and when the active one is of another type, so it can be
  // polled while a window opens.
  TfIndFast* Aktiv() { return dynamic_cast<TfIndFast*>(pr->Hovedvindue().Area()->activeSubWindow()); }
  // The menu item of the taxes, person p picked in "Vælg person".
  TfIndFast* Aabn(const std::string& punkt, int p) {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Skatter", punkt});
    // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that returns a
    // value. The callers therefore test the returned pointer with ASSERT_NE themselves.
    EXPECT_NE(a, nullptr) << punkt;
    EXPECT_TRUE(a != nullptr && a->isEnabled()) << punkt;
    // Registered before the item is triggered, so that the answer is ready when the box appears.
    // Any p other than 1 picks the second person.
    haand.Goer("Vælg person", [p](QWidget& d) {
      auto* knap = d.findChild<QRadioButton*>(p == 1 ? QStringLiteral("radPers1") : QStringLiteral("radPers2"));
      ASSERT_NE(knap, nullptr);
      knap->setChecked(true);
      Knap(d, "OK")->click();
    });
    if (a != nullptr) Udloes(*a);
    EXPECT_TRUE(VentPaaSvar("Vælg person")) << punkt;
    EXPECT_TRUE(VentTil("the account's window in front, no box over it",
                        [this] { return Aktiv() != nullptr && QApplication::activeModalWidget() == nullptr; }))
        << punkt;
    EXPECT_TRUE(haand.HarSet("Vælg person"));
    return Aktiv();
  }
};

TEST_F(SkatteKonti, AnAmountAndAVoucherNumberTypedInTheBTaxAccountAreInTheFile) {
  StartPR();
  TfIndFast* w = Aabn("B-skat", 1);
  ASSERT_NE(w, nullptr);
  TfIndFast& v = *w;
  EXPECT_EQ(v.windowTitle().toStdString(), "B-skat Jens Ærø");
  EXPECT_EQ(v.size(), QSize(730, 480));
  // Keys go to the widget that has the focus, so typing must wait for the grid.
  ASSERT_TRUE(VentTil("the focus in the account's amounts", [&v] { return v.Panel().InputView().hasFocus(); }));
  Foto("b_skat");

  // Row 2 ("Pålignet"), this year: down from the primo, typed and kept with Enter.
  Tryk(Qt::Key_Down);
  Tast("12500");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(std::pair(v.Model().Input().CurrentRow(), v.Model().Input().CurrentCol()), std::pair(2, 2));
  // The voucher number, kept when Enter moves on to the note box.
  QLineEdit* bilag = v.Panel().BilagNrField();
  ASSERT_NE(bilag, nullptr);
  QTest::mouseClick(bilag, Qt::LeftButton);
  ASSERT_TRUE(VentTil("the focus in the voucher number", [bilag] { return bilag->hasFocus(); }));
  Tast("42");
  Tryk(Qt::Key_Return);
  // The Space further down acts on the note box only if Enter has brought the focus here.
  EXPECT_TRUE(VentTil("the focus on the note box", [&v] { return v.Panel().NoteCheckbox()->hasFocus(); }));
  Foto("b_skat_bilag");
  // Space on the note box opens the note; Enter goes on to the grid.
  haand.Goer("Noteblok", [](QWidget& d) {
    auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("NoteMemo"));
    ASSERT_NE(memo, nullptr);
    memo->setPlainText(QStringLiteral("Rate 1 betalt"));
    Knap(d, "OK")->click();
  });
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Noteblok"));
  EXPECT_TRUE(v.Panel().NoteCheckbox()->isChecked());
  Tryk(Qt::Key_Return);
  EXPECT_TRUE(VentTil("the focus back in the account's amounts", [&v] { return v.Panel().InputView().hasFocus(); }));

  // Read while the account window is still open and without any save command, so the amount,
  // number and note must have been written as they were entered.
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  // A reference into what blok holds: blok must outlive it.
  const accounting::TBSkatObj& b = *blok->GetRKunde().GetPerson(1).BSkatObj;
  // The grid and the record count differently: the cursor stood at row 2, column 2 of the grid,
  // and the amount is GetTal(1, 1).
  EXPECT_EQ(b.GetTal(1, 1), 12'500);
  EXPECT_EQ(b.BilagNr, 42);
  EXPECT_EQ(b.NoteBool, 1);
  ASSERT_NE(b.NoteObj, nullptr);
  EXPECT_EQ(b.NoteObj->GetString(0), "Rate 1 betalt");
  // The sum row: primo 0, ultimo -12,500.
  EXPECT_EQ(v.Panel().SumView()->Grid().Amount(1, 3), -12'500);
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(SkatteKonti, TheTaxOfEarlierYearsOpensForTheSecondPersonAndSwitchesBack) {
  StartPR();
  TfIndFast* w = Aabn("Skat tidligere år", 2);
  ASSERT_NE(w, nullptr);
  TfIndFast& v = *w;
  EXPECT_EQ(v.windowTitle().toStdString(), "Skat tidligere år Hanne Ærø");
  EXPECT_EQ(v.Model().Input().RowCount(), 10);
  Foto("skat_tidligere_aar");
  QPushButton* person = v.Panel().PersonBtn();
  ASSERT_NE(person, nullptr);
  EXPECT_TRUE(person->isVisible());
  // The button names the person it switches to, not the one shown: with person 2 in the window it
  // offers person 1. The ampersand marks the shortcut letter.
  EXPECT_EQ(person->text().toStdString(), "&Person 1");
  // The same window changes person, so v stays in use and only its title and contents differ.
  person->click();
  EXPECT_EQ(v.windowTitle().toStdString(), "Skat tidligere år Jens Ærø");
  EXPECT_TRUE(v.Panel().InputView().hasFocus());
  // The other accounts open from their items too.
  for (const auto& [punkt, titel] : std::vector<std::pair<std::string, std::string>>{
           {"AM-bidrag tidligere år", "AM-bidrag tidligere år Jens Ærø"},
           {"AM-bidrag (B-indkomst)", "AM-bidrag af B-indkomst Jens Ærø"}}) {
    TfIndFast* konto = Aabn(punkt, 1);
    ASSERT_NE(konto, nullptr) << punkt;
    // The title tells which account came up, as Aabn accepts any active window of this type. It
    // need not repeat the menu text: "AM-bidrag (B-indkomst)" gives "AM-bidrag af B-indkomst".
    EXPECT_EQ(konto->windowTitle().toStdString(), titel);
    Foto(punkt);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// The wage window's hidden button runs this dialog; here its function does.
TEST_F(SkatteKonti, TheBackShiftedYearsDialogSavesAVoucherNumberAtOnceAndAnnullerWithNoPutsItBack) {
  StartPR();
  // Neither 7 nor 0, so a handler that stops before reading the file cannot pass for a saved or a
  // restored number.
  int iFilen = -1;
  haand.Goer("Bagudforskudt indkomstår", [&](QWidget& d) {
    auto* dlg = dynamic_cast<accounting::windows::TfIndFors*>(&d);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Bagudforskudt indkomstår Jens Ærø");
    EXPECT_EQ(dlg->Panel().SumView()->Grid().Text(3, 0), "7266");
    Foto("bagudforskudt");
    QLineEdit* bilag = dlg->Panel().BilagNrField();
    ASSERT_NE(bilag, nullptr);
    QTest::mouseClick(bilag, Qt::LeftButton);
    Tast("7");
    Tryk(Qt::Key_Return);
    // Read before the dialog is closed: the 7 is in the file already after Enter, without OK.
    iFilen = accounting::LaesPRKundeBlok(Fil())->GetRKunde().GetPerson(1).ForskudtIndkObj->BilagNr;
    Knap(d, "Annuller")->click();
  });
  // The question that follows Annuller; "Nej" is what must bring the old number back.
  haand.Svar("Data er ændret. Ønskes ændringerne gemt?", "Nej");
  // Both answers have to be registered by now, since the checks below follow the call without
  // waiting.
  accounting::windows::KoerBagudforskudtAar(pr->Hovedvindue(), 1);
  // No rule left over means that both the dialog and the question about saving did appear.
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_EQ(iFilen, 7);
  // A fresh read of the same field that held 7 while the dialog was open.
  EXPECT_EQ(accounting::LaesPRKundeBlok(Fil())->GetRKunde().GetPerson(1).ForskudtIndkObj->BilagNr, 0);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
