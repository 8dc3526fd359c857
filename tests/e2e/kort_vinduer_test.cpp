// The accounting module's item cards through its own start-up on a real customer file, as the tax module
// starts it: reserves, businesses and income equalisation from the menu bar, items made and amounts typed
// with keys, read back from the file; a figure a cell refuses held in its editor until it is mended.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/year_figures.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

class KortVinduer : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(2);
  }
  // Opens the card of the menu item and waits until it is the active window; none when it did not open.
  accounting::windows::TfKort* Aabn(const std::string& punkt, const std::string& titel) {
    return Aabn(std::vector<std::string>{"Rediger", punkt}, titel);
  }
  accounting::windows::TfKort* Aabn(const std::vector<std::string>& sti, const std::string& titel) {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), sti);
    const std::string& punkt = sti.back();
    EXPECT_NE(a, nullptr) << punkt;
    EXPECT_TRUE(a != nullptr && a->isEnabled()) << punkt;
    if (a != nullptr) Udloes(*a);
    accounting::windows::TfKort* v = nullptr;
    EXPECT_TRUE(VentTil("the card " + titel + " in front", [&] {
      v = dynamic_cast<accounting::windows::TfKort*>(h.Area()->activeSubWindow());
      return v != nullptr && v->windowTitle().toStdString() == titel && v->isActiveWindow();
    }));
    return v;
  }
  std::unique_ptr<accounting::TPrvdPRKundeObj> Gemt() const { return accounting::LaesPRKundeBlok(Fil()); }
  // The boxes seen so far whose text holds the message.
  int Sete(const std::string& besked) const {
    int n = 0;
    for (const Dialogspor& d : haand.Set()) n += d.tekst.find(besked) != std::string::npos ? 1 : 0;
    return n;
  }
  // A figure typed into the card's cell with Enter, which the cell refuses: once the box saying why is answered,
  // its editor still holds what was typed, with the cursor and the keys.
  void Afvist(accounting::windows::TfKort& v, int r, int c, const std::string& tastet, const std::string& besked) {
    ui::GridModel& g = v.Model().Input();
    Klik(v.InputView(), r, c);
    const int foer = Sete(besked);
    Tast(tastet);
    Tryk(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(Holdt(v, tastet, besked, foer + 1));
    EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(r, c));
  }
  // The refusal told (times in all) and its box gone, the card in front with its editor holding what was typed.
  void Holdt(accounting::windows::TfKort& v, const std::string& tastet, const std::string& besked, int gange) {
    ASSERT_TRUE(VentTil("the refusal told and its box answered", [&] {
      return Sete(besked) >= gange && QApplication::activeModalWidget() == nullptr;
    })) << SeteDialoger(haand);
    EXPECT_EQ(Sete(besked), gange) << SeteDialoger(haand);
    ASSERT_TRUE(v.isVisible()) << "the card closed";
    EXPECT_EQ(pr->Hovedvindue().Area()->activeSubWindow(), &v);
    ui::GridModel& g = v.Model().Input();
    ASSERT_TRUE(g.IsEditing()) << "the editor closed and what was typed (" << tastet << ") is lost";
    EXPECT_EQ(g.EditText(), tastet);
    ASSERT_TRUE(VentTil("the editor with the keys back", [&v] {
      QWidget* f = QApplication::focusWidget();
      return f != nullptr && v.InputView().isAncestorOf(f);
    }));
  }
  // What was typed replaced by a figure the cell takes, kept with Enter.
  static void Ret(const std::string& tekst) {
    Tryk(Qt::Key_A, Qt::ControlModifier);
    Tast(tekst);
    Tryk(Qt::Key_Return);
  }
};

TEST_F(KortVinduer, AReserveMadeWithNewAndTypedWithKeysIsInTheFile) {
  StartPR();
  accounting::windows::TfKort* kort = Aabn("Henlæggelser og udskudt skat", "Henlæggelser og udskudt skat");
  ASSERT_NE(kort, nullptr);
  accounting::windows::TfKort& v = *kort;
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_EQ(v.Faner().count(), 1);
  EXPECT_EQ(v.Faner().tabText(0).toStdString(), "1");
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
  auto* forrige = v.findChild<QPushButton*>(QStringLiteral("PrevBtn"));
  auto* naeste = v.findChild<QPushButton*>(QStringLiteral("NextBtn"));
  ASSERT_TRUE(forrige && naeste);
  EXPECT_FALSE(forrige->isEnabled());
  EXPECT_FALSE(naeste->isEnabled());
  Foto("henlaeggelser");

  Tast("Opsparet overskud");
  Tryk(Qt::Key_Return);
  auto* opret = v.findChild<QPushButton*>(QStringLiteral("NewBtn"));
  ASSERT_NE(opret, nullptr);
  QTest::mouseClick(opret, Qt::LeftButton);
  ASSERT_TRUE(VentTil("the new reserve's tab, the focus in its heading",
                      [&v] { return v.Faner().count() == 2 && v.HeaderView().hasFocus(); }));
  EXPECT_EQ(v.Faner().tabText(1).toStdString(), "2");
  EXPECT_EQ(v.Faner().currentIndex(), 1);
  EXPECT_TRUE(forrige->isEnabled());
  EXPECT_FALSE(naeste->isEnabled());
  // The text, then (the share column hidden for this single customer) the reserve ultimo entered.
  EXPECT_TRUE(v.Model().Header().ColumnHidden(1));
  Tast("Anden henlæggelse");
  Tryk(Qt::Key_Return);
  Tast("2");
  Tryk(Qt::Key_Return);
  Klik(v.InputView(), 1, 1);
  ASSERT_TRUE(v.InputView().hasFocus());
  Tast("50000");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(v.Model().Input().CurrentRow(), 2);
  Foto("henlaeggelser_ny");

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const base::TObjList& liste = *blok->GetRKunde().HenlagtListe;
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.ItemAs<accounting::THenlaeggelseObj>(0).Tekst, "Opsparet overskud");
  const auto& ny = liste.ItemAs<accounting::THenlaeggelseObj>(1);
  EXPECT_EQ(ny.Tekst, "Anden henlæggelse");
  EXPECT_EQ(ny.Andel1, 100);
  EXPECT_EQ(ny.PrincipInHen, 2);
  EXPECT_EQ(ny.GetTal(1, accounting::THenlaeggelseObj::kHenlag), 50'000);
  // The addition of the year follows from the reserve entered.
  EXPECT_EQ(ny.GetTal(1, accounting::THenlaeggelseObj::kTilAfg), 50'000);
  // "Forrige" shows the first again.
  QTest::mouseClick(forrige, Qt::LeftButton);
  ASSERT_TRUE(VentTil("the first reserve's tab", [&v] { return v.Faner().currentIndex() == 0; }));
  EXPECT_EQ(v.Model().Header().Text(1, 0), "Opsparet overskud");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(KortVinduer, TheBusinessAndEqualisationCardsOpenAndKeepWhatIsTyped) {
  StartPR();
  {
    accounting::windows::TfKort* kort = Aabn("Virksomhed", "Virksomhed");
    ASSERT_NE(kort, nullptr);
    accounting::windows::TfKort& v = *kort;
    EXPECT_EQ(v.size(), QSize(730, 480));
    ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
    Tast("Tømrerfirma");
    Tryk(Qt::Key_Return);
    Klik(v.InputView(), 2, 2);
    Tast("20000");
    Tryk(Qt::Key_Return);
    Foto("virksomhed");
    const auto blok = Gemt();
    ASSERT_NE(blok, nullptr);
    const auto& virk = blok->GetRKunde().VirkTalListe->ItemAs<accounting::TVirkTalObj>(0);
    EXPECT_EQ(virk.Tekst, "Tømrerfirma");
    EXPECT_EQ(virk.GetTal(1, accounting::TVirkTalObj::kResultat), 20'000);
  }
  {
    accounting::windows::TfKort* kort = Aabn("Indkomstudligning", "Indkomstudligning");
    ASSERT_NE(kort, nullptr);
    accounting::windows::TfKort& v = *kort;
    ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
    Tast("Udligningskonto");
    Tryk(Qt::Key_Return);
    // A new account is one of 2014: its deposit is taxed at 24.5 %.
    Klik(v.InputView(), 2, 1);
    Tast("10000");
    Tryk(Qt::Key_Return);
    EXPECT_EQ(v.Model().Input().Amount(5, 1), 2'450);
    Foto("indkomstudligning");
    const auto blok = Gemt();
    ASSERT_NE(blok, nullptr);
    const auto& konto = blok->GetRKunde().IndkUdlignList->ItemAs<accounting::TIndkomstUdligningObj>(0);
    EXPECT_EQ(konto.Tekst, "Udligningskonto");
    EXPECT_EQ(konto.GetTal(1, accounting::TIndkomstUdligningObj::kTilgang), 10'000);
    EXPECT_EQ(konto.GetTal(1, accounting::TIndkomstUdligningObj::kAContoSkat), 2'450);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// What a row of a card cannot take is refused as it is typed, with the beep and the tooltip of every refused key: a
// tenth digit where the rows allow 999,999,999, a ninth after a minus where they go down to -99,999,999, and a minus in
// a percentage, which has no sign. What was typed before it stands, and Enter keeps it without a word.
TEST_F(KortVinduer, ACardsEditorTakesWhatTheRowAllowsAsItIsTyped) {
  StartPR();
  {
    accounting::windows::TfKort* kort = Aabn("Virksomhed", "Virksomhed");
    ASSERT_NE(kort, nullptr);
    accounting::windows::TfKort& v = *kort;
    ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
    Tast("Tømrerfirma");
    Tryk(Qt::Key_Return);
    ui::GridModel& g = v.Model().Input();
    struct Tastet {
      const char* tegn;
      const char* beholdt;
      const char* besked;
    };
    for (const Tastet& t : {Tastet{"9999999999", "999999999", "højst være 999.999.999"},
                            Tastet{"-999999999", "-99999999", "mindst være -99.999.999"}}) {
      Klik(v.InputView(), 2, 2);
      QToolTip::hideText();
      Tast(t.tegn);
      EXPECT_TRUE(g.IsEditing()) << t.tegn;
      EXPECT_EQ(g.EditText(), t.beholdt);
      EXPECT_NE(QToolTip::text().toStdString().find(t.besked), std::string::npos) << QToolTip::text().toStdString();
      Foto(std::string("virksomhed_kort_") + (t.tegn[0] == '-' ? "minus" : "tiende_ciffer"));
      Tryk(Qt::Key_Return);
      EXPECT_FALSE(g.IsEditing()) << t.tegn;
      const auto blok = Gemt();
      ASSERT_NE(blok, nullptr);
      EXPECT_EQ(blok->GetRKunde().VirkTalListe->ItemAs<accounting::TVirkTalObj>(0).GetTal(1, accounting::TVirkTalObj::kResultat),
                static_cast<double>(std::stol(t.beholdt)));
    }
    v.close();
  }
  {
    accounting::windows::TfKort* kort = Aabn("Henlæggelser og udskudt skat", "Henlæggelser og udskudt skat");
    ASSERT_NE(kort, nullptr);
    accounting::windows::TfKort& v = *kort;
    ui::GridModel& g = v.Model().Input();
    // The deferred tax's percentage of this year.
    Klik(v.InputView(), 3, 1);
    QToolTip::hideText();
    Tast("-");
    EXPECT_FALSE(g.IsEditing());
    EXPECT_NE(QToolTip::text().toStdString().find("negativt"), std::string::npos) << QToolTip::text().toStdString();
    Tast("22");
    EXPECT_EQ(g.EditText(), "22");
    Tryk(Qt::Key_Return);
    EXPECT_FALSE(g.IsEditing());
  }
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// A figure a card's cell of decimals cannot keep is refused at Enter with an error box saying what the cell takes, once
// while the cursor stays in the cell; after it the editor holds what was typed, and neither "&Opret" nor the close box
// leaves it, until it is mended. The mended figure is in the file. A percentage above 100:
TEST_F(KortVinduer, APercentageRefusedAtEnterStaysInItsEditorAndNewWaitsUntilItIsMended) {
  const std::string procent = "Udskudt skat % skal være mellem 0 og 100";
  std::vector<QMessageBox::Icon> ikoner;
  haand.AltidGoer(procent, [&ikoner](QWidget& d) {
    auto* boks = qobject_cast<QMessageBox*>(&d);
    ASSERT_NE(boks, nullptr);
    ikoner.push_back(boks->icon());
    for (QPushButton* k : boks->findChildren<QPushButton*>())
      if (k->text().remove(QLatin1Char('&')) == QStringLiteral("OK")) return k->click();
    ADD_FAILURE() << "no OK button";
  });
  StartPR();
  accounting::windows::TfKort* kort = Aabn("Henlæggelser og udskudt skat", "Henlæggelser og udskudt skat");
  ASSERT_NE(kort, nullptr);
  accounting::windows::TfKort& v = *kort;
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
  Tast("Opsparet overskud");
  Tryk(Qt::Key_Return);
  // This year's deferred tax percentage.
  ASSERT_NO_FATAL_FAILURE(Afvist(v, 3, 1, "150", procent));
  Foto("henlaeggelser_procent_holdt");
  // Refused again in the same visit of the cell: no second box.
  QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("NewBtn")), Qt::LeftButton);
  QTest::qWait(300);
  ASSERT_NO_FATAL_FAILURE(Holdt(v, "150", procent, 1));
  EXPECT_EQ(v.Faner().count(), 1);
  // A new visit tells it again.
  Tryk(Qt::Key_Escape);
  Klik(v.InputView(), 2, 1);
  ASSERT_NO_FATAL_FAILURE(Afvist(v, 3, 1, "150", procent));
  EXPECT_EQ(ikoner, std::vector<QMessageBox::Icon>(2, QMessageBox::Critical));
  Ret("22,5");
  EXPECT_FALSE(v.Model().Input().IsEditing());
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto& r = blok->GetRKunde().HenlagtListe->ItemAs<accounting::THenlaeggelseObj>(0);
  EXPECT_EQ(r.Tekst, "Opsparet overskud");
  EXPECT_EQ(r.GetTal(1, accounting::THenlaeggelseObj::kUdsSkatPct), 22.5);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// A bond's nominal and price beyond their rows' highest.
TEST_F(KortVinduer, ABondsNominalAndPriceRefusedAtEnterStayInTheirEditorsAndTheCloseWaitsUntilTheyAreMended) {
  const std::string nominel = "Feltet skal indeholde et tal fra 0 til 999.999.999, med decimalkomma.";
  const std::string kurs = "Feltet skal indeholde et tal fra 0 til 99.999,9999, med decimalkomma.";
  for (const std::string* b : {&nominel, &kurs}) haand.Altid(*b, "OK");
  StartPR();
  accounting::windows::TfKort* kort = Aabn({"Rediger", "Værdipapirer", "Obligationer"}, "Obligationer");
  ASSERT_NE(kort, nullptr);
  accounting::windows::TfKort& v = *kort;
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
  // The text, type 2 and principle 1 (the value computed).
  for (const char* felt : {"Realkredit Danmark 4 %", "2", "1"}) {
    Tast(felt);
    Tryk(Qt::Key_Return);
  }
  // Last year's nominal, then this year's price.
  ASSERT_NO_FATAL_FAILURE(Afvist(v, 1, 5, "1000000000", nominel));
  Ret("10000");
  ASSERT_NO_FATAL_FAILURE(Afvist(v, 2, 1, "100000", kurs));
  Foto("obligationer_kurs_holdt");
  KlikLukkeknap(v);
  ASSERT_NO_FATAL_FAILURE(Holdt(v, "100000", kurs, 2));
  Ret("98,5");
  EXPECT_FALSE(v.Model().Input().IsEditing());
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto& o = blok->GetRKunde().ObligationsListe->ItemAs<accounting::TObligationObj>(1);
  EXPECT_EQ(o.GetNominel(2), 10'000);
  EXPECT_EQ(o.GetKurs(1), 98.5);
  EXPECT_EQ(o.GetKursValue(1), 9'850);
  QPointer<accounting::windows::TfKort> vindue(&v);
  KlikLukkeknap(v);
  EXPECT_TRUE(VentTil("the card closed once mended", [&vindue] { return vindue == nullptr || !vindue->isVisible(); }));
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
