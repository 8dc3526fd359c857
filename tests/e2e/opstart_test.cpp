// The start of the program: its first activation's steps run once, also where no window manager
// activates the main window; after a dialog closes the main window has the keyboard again.

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/program_run.h"
#include "tax_shell/genvej.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using Opstart = E2E;

// A window system that never activates the main window: a bare X server, a scripted run.
class IngenAktivering : public QObject {
 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool aktivering = e->type() == QEvent::WindowActivate || e->type() == QEvent::ActivationChange;
    return aktivering && qobject_cast<tax_shell::TMainForm*>(o) != nullptr;
  }
};

int Antal(const Haand& h, const std::string& titel) {
  int n = 0;
  for (const Dialogspor& s : h.Set()) n += s.titel == titel ? 1 : 0;
  return n;
}

TEST_F(Opstart, TheFirstActivationRunsOnceWithoutAWindowManager) {
  IngenAktivering filter;
  qApp->installEventFilter(&filter);
  Start();
  qApp->removeEventFilter(&filter);
  EXPECT_EQ(Antal(haand, "Opstart"), 1) << "the login";
  EXPECT_EQ(Hoved().Model().FKundeAaben, true) << "the start mode's fresh customer";
  EXPECT_FALSE(Hoved().Model().FFoersteAktivering);
}

TEST_F(Opstart, TheFirstActivationRunsOnceWhenTheWindowIsActivatedAgain) {
  Start();
  QApplication::setActiveWindow(nullptr);
  // As the window system activates it: the offscreen platform ignores a request for the window it still has
  // in front.
  QApplication::setActiveWindow(&Hoved());
  ASSERT_TRUE(VentTil("the main window active again", [this] { return QApplication::activeWindow() == &Hoved(); }));
  // A second run of the first activation's steps would have shown its boxes by then.
  ASSERT_TRUE(VentTilBehandlet("the activation"));
  EXPECT_EQ(Antal(haand, "Opstart"), 1);
  EXPECT_EQ(Antal(haand, "Beregningstype"), 1);
}

TEST_F(Opstart, AfterADialogClosesTheMainWindowTakesTheKeyboard) {
  Start();
  haand.Svar("Lommeregner", "Luk");
  // The calculator of the tool bar.
  QAction* lommeregner = nullptr;
  for (QAction* a : Hoved().tbaSDI()->actions())
    if (a->objectName() == QLatin1String("tbLommeregner")) lommeregner = a;
  ASSERT_NE(lommeregner, nullptr);
  Udloes(*lommeregner);
  ASSERT_TRUE(VentPaaSvar("Lommeregner"));
  ASSERT_EQ(Vindue("Lommeregner"), nullptr) << "the calculator stayed open";
  EXPECT_TRUE(VentTil("the main window active", [this] { return QApplication::activeWindow() == &Hoved(); }, 2'000));
  // The menus answer the keyboard: Alt+F opens "Fil".
  Tryk(Qt::Key_F, Qt::AltModifier);
  QMenu* fil = Hoved().menuBar()->findChild<QMenu*>(QStringLiteral("miFile"));
  ASSERT_NE(fil, nullptr);
  EXPECT_TRUE(VentTil("the menu Fil open by Alt+F", [fil] { return fil->isVisible(); }, 2'000));
  fil->hide();
}

int AntalMedTekst(const Haand& h, const std::string& del) {
  int n = 0;
  for (const Dialogspor& s : h.Set()) n += s.tekst.find(del) != std::string::npos ? 1 : 0;
  return n;
}

constexpr const char* kGenvej = "genvej i Start-menuen";

TEST_F(Opstart, TheMenuEntryIsOfferedOnceOnTheFirstStartHoweverTheProgramIsStarted) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  struct Slags {
    std::vector<std::string> args;
    bool login;  // the start asks for the operator
  };
  for (const Slags& s : {Slags{{"QuarelRada2014"}, true}, Slags{{"QuarelRada2014", "/K=" + fil}, false}}) {
    SCOPED_TRACE(s.args.back());
    // A user who never started the program.
    std::filesystem::remove_all(folders.windows());
    std::filesystem::remove_all(folders.home() + "/.local");
    const int foer = AntalMedTekst(haand, kGenvej);
    // A start that logs in answers as a new user; the others answer the first start's questions No.
    Start(s.args, s.login);
    EXPECT_EQ(AntalMedTekst(haand, kGenvej), foer + 1) << "the first start offers the menu entry";
    EXPECT_FALSE(tax_shell::GenvejFindes()) << "No writes none";
    Afslut();
    // The next start asks no more, also without the entry.
    std::filesystem::remove_all(folders.home() + "/.local");
    Start(s.args, false);
    EXPECT_EQ(AntalMedTekst(haand, kGenvej), foer + 1);
    Afslut();
  }
}

TEST_F(Opstart, AFreshUsersTestRunLeavesTheMenuEntryAndItsOfferToTheUsersFirstStart) {
  const std::string fil = SkrivEnligKunde("12345.4D1");
  // As a script runs it, with no screen and with the offscreen platform that CI and containers set.
  for (const auto& skaerm : {std::vector<std::pair<std::string, std::string>>{},
                             std::vector<std::pair<std::string, std::string>>{{"QT_QPA_PLATFORM", "offscreen"}}}) {
    quarel::testing::RunEnvironment miljoe;
    miljoe.set = skaerm;
    const auto k = quarel::testing::runProgram(Programmappe() + "/QuarelRada2014", {"/K=" + fil, "/Z=31"}, miljoe, 90);
    ASSERT_EQ(k.code, 0) << k.err;
    EXPECT_FALSE(tax_shell::GenvejFindes()) << "a run without a user wrote the menu entry";
  }
  // The user's own first start asks (the new user's answers require it).
  Start();
  EXPECT_EQ(AntalMedTekst(haand, kGenvej), 1);
}

// A test run of a file whose name is in lower case, then the user's first start: its customer list shows
// the one file as one customer, under the number as a rebuild writes it.
TEST_F(Opstart, ATestRunOfALowerCaseFileNameLeavesOneRowInTheListOfTheFirstStart) {
  const std::string fil = SkrivEnligKunde("par.4D1");
  const auto k = quarel::testing::runProgram(Programmappe() + "/QuarelRada2014", {"/K=" + fil, "/Z=31"},
                                             quarel::testing::RunEnvironment{}, 90);
  ASSERT_EQ(k.code, 0) << k.err;
  std::vector<std::string> raekker;
  haand.Goer("Kundeliste", [&raekker](QWidget& d) {
    QTimer::singleShot(0, &d, [&raekker, vindue = &d] {
      auto& grid = vindue->findChild<ui::GridView*>()->Grid();
      for (int r = 0; r < grid.RowCount(); ++r) raekker.push_back(grid.Text(r, 1));
      vindue->close();
    });
  });
  Start();
  if (!haand.Besvaret("Kundeliste")) Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the customer list", [&] { return haand.Besvaret("Kundeliste"); }));
  EXPECT_EQ(raekker, std::vector<std::string>{"PAR"});
  Afslut();
}

}  // namespace
}  // namespace quarel::e2e
