// The wage window through the accounting module's own start-up on a real customer file of a couple: opened
// from the menu bar for the person chosen, a wage line typed with keys, the benefits' modal window from its
// button kept with OK and dropped with Annuller, and the input tips of the window.

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/settings.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

// The tests share one path: SetUp writes the customer file, the test calls StartPR itself, AabnLon
// brings up the wage window, and GemtListe reads the customer file again to show what was really
// saved. Answers to modal windows are registered with haand before the step that opens them, since
// a modal window holds up the code that opened it until it is closed.
class LonVindue : public PRModulE2E {
 protected:
  void SetUp() override {
    PRModulE2E::SetUp();
    SkrivKunde(1);  // married: two persons
  }
  // "Personlig &indkomst" from the menu bar, person 1 chosen by hand.
  accounting::windows::TfIndListe& AabnLon() {
    // Registered before the menu item is triggered, so that the answer is ready when the person
    // box comes up. Without a radPers1 button the box is simply confirmed as it stands.
    haand.Goer("Vælg person", [](QWidget& d) {
      auto* p1 = d.findChild<QRadioButton*>(QStringLiteral("radPers1"));
      if (p1 != nullptr) p1->setChecked(true);
      Knap(d, "OK")->click();
    });
    QAction* lon = MenupunktI(*pr->Hovedvindue().menuBar(), {"Rediger", "Personlig indkomst"});
    EXPECT_NE(lon, nullptr);
    EXPECT_TRUE(lon->isEnabled());
    Udloes(*lon);
    EXPECT_TRUE(VentPaaSvar("Vælg person"));
    // The window may appear only after the person box is answered, so Aaben() is polled until it
    // is no longer null.
    EXPECT_TRUE(VentTil("the wage window open", [this] { return Aaben() != nullptr; }));
    return *Aaben();
  }
  // Reads one list of person 1 from the file, chosen by a pointer to member, so the same code
  // serves wages and benefits. The returned list belongs to blok: the caller must keep blok alive
  // as long as it uses the reference.
  const base::TObjList& GemtListe(std::unique_ptr<accounting::TPrvdPRKundeObj>& blok,
                                  std::unique_ptr<base::TObjList> accounting::TPersonObj::*liste) {
    blok = accounting::LaesPRKundeBlok(Fil());
    EXPECT_NE(blok, nullptr);
    // Stands in for a list the person doesn't have, so callers can ask for Count() without a null
    // check. It is static because a reference to it leaves the function.
    static const base::TObjList tom;
    const auto& l = blok->GetRKunde().GetPerson(1).*liste;
    return l ? *l : tom;
  }
};

// Types a benefit into the modal window in front and closes it by the button.
void SkrivGode(QWidget& d, const std::string& tekst, const std::string& knap) {
  auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
  ASSERT_NE(gitter, nullptr);
  gitter->setFocus();
  // Keys go to the widget that has the focus, so nothing is typed until the grid has it.
  ASSERT_TRUE(E2E::VentTil("the benefits' grid has the keyboard", [gitter] { return gitter->hasFocus(); }));
  E2E::Tast(tekst);
  E2E::Tryk(Qt::Key_Return);
  E2E::Tast("5000");
  E2E::Tryk(Qt::Key_Return);
  // Taken before the click, which closes the window.
  Foto("personalegoder");
  Knap(d, knap)->click();
}

TEST_F(LonVindue, AWageLineTypedForTheChosenPersonAndABenefitKeptByOkAreInTheFile) {
  StartPR();
  accounting::windows::TfIndListe& v = AabnLon();
  EXPECT_TRUE(haand.HarSet("Vælg person"));
  EXPECT_EQ(v.windowTitle().toStdString(), "Personlig Indkomst Jens Ærø");
  EXPECT_EQ(v.size(), QSize(730, 480));
  // The typing below needs the focus in the input lines, otherwise the keys would land elsewhere.
  ASSERT_TRUE(VentTil("the wage lines have the keyboard", [&v] { return v.InputView().hasFocus(); }));
  // The back-shifted year's button is made but never shown.
  auto* forskudt = v.findChild<QPushButton*>(QStringLiteral("ForskudtBtn"));
  ASSERT_NE(forskudt, nullptr);
  EXPECT_FALSE(forskudt->isVisible());
  EXPECT_FALSE(forskudt->isEnabled());
  for (const char* navn : {"OplSeddelBtn", "GoderBtn", "EngangBtn", "AfskrivBtn", "PersonBtn"}) {
    auto* knap = v.findChild<QPushButton*>(QString::fromLatin1(navn));
    ASSERT_NE(knap, nullptr) << navn;
    EXPECT_TRUE(knap->isVisible()) << navn;
  }

  Tast("Hovedjob");
  Tryk(Qt::Key_Return);
  Tast("202");
  Tryk(Qt::Key_Return);
  // Two Returns have brought the cursor to column 2, past the text and the number 202. The test
  // stops here if not, as the amounts would go into the wrong cells.
  ASSERT_EQ(v.Model().Input().CurrentCol(), 2);
  Tast("250000");
  Tryk(Qt::Key_Return);
  Tast("95000");
  Tryk(Qt::Key_Return);
  Foto("personlig_indkomst");
  {
    // No save command has been given and the window is still open: the line must be in the file
    // once its last cell is entered.
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const base::TObjList& lon = GemtListe(blok, &accounting::TPersonObj::LonIndkList);
    // The typed line is the second of two entries, at index 1.
    ASSERT_EQ(lon.Count(), 2);
    const auto& l = lon.ItemAs<accounting::TLonIndkObj>(1);
    EXPECT_EQ(l.Tekst, "Hovedjob");
    EXPECT_EQ(l.SkNr, 202);
    EXPECT_EQ(l.Indkomst[1], 250000);
    EXPECT_EQ(l.ASkat[1], 95000);
  }
  // The sum grid has picked up the number typed in the line above.
  EXPECT_EQ(v.Model().Sum().DisplayText(1, 0), "202");

  // "P&ers. goder...": its modal window for the person, a line kept by OK.
  haand.Goer("Personalegoder", [](QWidget& d) { SkrivGode(d, "Fri bil", "OK"); });
  auto* goder = v.findChild<QPushButton*>(QStringLiteral("GoderBtn"));
  ASSERT_NE(goder, nullptr);
  goder->click();
  ASSERT_TRUE(VentPaaSvar("Personalegoder"));
  ASSERT_TRUE(haand.HarSet("Personalegoder, A-indkomst medregnet i felt 202 Jens Ærø"));
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const base::TObjList& gode = GemtListe(blok, &accounting::TPersonObj::PersGoderList);
    ASSERT_EQ(gode.Count(), 2);
    EXPECT_EQ(gode.ItemAs<accounting::TPersGoderObj>(1).Tekst, "Fri bil");
    EXPECT_EQ(gode.ItemAs<accounting::TPersGoderObj>(1).Indkomst[1], 5000);
  }
  // Back in the wage window.
  EXPECT_TRUE(VentTil("the wage lines have the keyboard again", [&v] { return v.InputView().hasFocus(); }));

  // Annuller and No bring back what the window opened with.
  haand.Goer("Personalegoder", [](QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    // Below the kept line, a new one.
    gitter->setFocus();
    ASSERT_TRUE(E2E::VentTil("the benefits' grid has the keyboard", [gitter] { return gitter->hasFocus(); }));
    // Moves off the "Fri bil" line first, so that "Telefon" is typed into a new line and doesn't
    // overwrite the kept one.
    E2E::Tryk(Qt::Key_Down);
    SkrivGode(d, "Telefon", "Annuller");
  });
  haand.Svar("Data er ændret. Ønskes ændringerne gemt?", "Nej");
  goder->click();
  ASSERT_TRUE(VentPaaSvar("Personalegoder"));
  EXPECT_TRUE(haand.HarSet("Data er ændret. Ønskes ændringerne gemt?"));
  {
    std::unique_ptr<accounting::TPrvdPRKundeObj> blok;
    const base::TObjList& gode = GemtListe(blok, &accounting::TPersonObj::PersGoderList);
    // Still two entries, as after the OK: "Telefon" has not reached the file.
    ASSERT_EQ(gode.Count(), 2);
    EXPECT_EQ(gode.ItemAs<accounting::TPersGoderObj>(1).Tekst, "Fri bil");
  }
  // An empty list here means that each registered answer was used, so no expected box failed to
  // appear.
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  // front() is evaluated only when the expectation fails, and then the list has an entry.
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(LonVindue, TheJubileeAndDepreciationButtonsOpenTheirModalWindows) {
  StartPR();
  accounting::windows::TfIndListe& v = AabnLon();
  for (const auto& [knap, titel] : std::vector<std::pair<const char*, std::string>>{
           {"EngangBtn", "Jubilæumsgrat., fratrædelsesgodtgør., afløsning pens.tilsagn Jens Ærø"},
           {"AfskrivBtn", "Genvundne afskrivninger, personlig indkomst Jens Ærø"}}) {
    // knap is captured by value; it points to a string literal, so it stays valid whenever the
    // window calls the handler.
    haand.Goer(titel, [knap](QWidget& d) {
      EXPECT_EQ(d.size(), QSize(730, 480)) << knap;
      Foto(knap);
      Knap(d, "OK")->click();
    });
    auto* b = v.findChild<QPushButton*>(QString::fromLatin1(knap));
    ASSERT_NE(b, nullptr) << knap;
    b->click();
    ASSERT_TRUE(VentPaaSvar(titel)) << knap;
    EXPECT_TRUE(haand.HarSet(titel)) << titel;
  }
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(LonVindue, TheTipsOfTheWageWindowShowWhenVisHintIsOn) {
  StartPR();
  // Must be set before AabnLon, because the tips come up as the wage window opens.
  accounting::PRIndstillinger()->Get<accounting::TBooleanSetting>("VisHint").SetValue(true);
  std::vector<std::string> linjer;
  // Starts as true so that the check at the end passes only if the box has a checkbox and it is
  // hidden; a missing one leaves true and fails.
  bool afkrydsning = true;
  haand.Goer("Vis...", [&](QWidget& d) {
    auto* liste = d.findChild<QListWidget*>();
    ASSERT_NE(liste, nullptr);
    // The texts are copied out because the box is closed before they are compared.
    for (int i = 0; i < liste->count(); ++i) linjer.push_back(liste->item(i)->text().toStdString());
    if (auto* boks = d.findChild<QCheckBox*>()) afkrydsning = boks->isVisible();
    Foto("indtastningstips");
    Knap(d, "OK")->click();
  });
  AabnLon();
  ASSERT_TRUE(VentPaaSvar("Vis..."));
  // Stops the test before linjer[0] and linjer[1] are read from a list that may be too short.
  ASSERT_EQ(linjer.size(), 14u);
  EXPECT_EQ(linjer[0], "INDTASTNINGSTIPS Personlig Indkomst");
  EXPECT_EQ(linjer[1], "Klik på Opl.seddel for Oplysningssedler");
  EXPECT_FALSE(afkrydsning);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

}  // namespace
}  // namespace quarel::e2e
