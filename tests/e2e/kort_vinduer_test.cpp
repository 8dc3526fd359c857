// The accounting module's item cards through its own start-up on a real customer file, as the tax module
// starts it: reserves, businesses and income equalisation from the menu bar, items made and amounts typed
// with keys, read back from the file.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

#include "accounting/pr_block.h"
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
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", punkt});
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

}  // namespace
}  // namespace quarel::e2e
