#include "ui/qt/sdi_main.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <stdexcept>

#include "base/sys_regi.h"
#include "qt_fixture.h"
#include "ui/qt/base_dialog.h"

namespace quarel::ui {
namespace {

using testutil::WindowTest;

// The captions of a menu, "-" for a separator.
std::vector<std::string> Captions(const QMenu& menu) {
  std::vector<std::string> out;
  for (QAction* a : menu.actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

class Child : public TfKWSDICh {
 public:
  Child(const QString& name, TfKWSDI& main, bool agree = true) : TfKWSDICh(name, &main), agrees(agree) {
    setWidget(new QLabel(name));
    resize(300, 200);
  }
  bool agrees;
  int asked = 0;
  bool FormCloseQuery() override {
    ++asked;
    return agrees;
  }
};

class MainWindow : public WindowTest {};

TEST_F(MainWindow, OpensWithTheMenusAndTheirShortcuts) {
  TfKWSDI w;
  w.show();
  std::vector<std::string> titles;
  for (QAction* a : w.menuBar()->actions()) titles.push_back(a->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"&Fil", "&Rediger", "&Vinduer", "&System", "&Hjælp"}));
  EXPECT_EQ(Captions(*w.miFile),
            (std::vector<std::string>{"&Åben...", "&Luk", "&Opret", "-", "&Gem", "G&em som...", "-", "&Udskriv...",
                                      "&Vis udskrift...", "&Printervalg...", "-", "Lo&mmeregner...", "-", "&Afslut"}));
  // "&Luk" has the L first: the calculator takes a letter no other item of the menu has.
  EXPECT_EQ(Captions(*w.miWindow), (std::vector<std::string>{"&Vinduesliste...", "&Arrangér vinduer",
                                                             "&Luk aktivt vindue", "L&uk alle vinduer"}));
  EXPECT_EQ(Captions(*w.miSystem), std::vector<std::string>{"&Support"});
  EXPECT_EQ(Captions(*w.miSupport), std::vector<std::string>{"&Fejlrapport"});
  EXPECT_EQ(Captions(*w.miHelp),
            (std::vector<std::string>{"&Indhold", "&Søg efter hjælp til...", "&Hjælp til hjælp", "-",
                                      "&Systeminformation", "-", "&Om programmet..."}));
  // "&Indhold" has the I first; the two hidden items take no letter.
  EXPECT_TRUE(w.miEdit->actions().isEmpty());

  EXPECT_EQ(w.miOpen->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(w.miNew->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(w.miSave->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(w.miPrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  EXPECT_EQ(w.miWindowList->shortcut(), QKeySequence(QStringLiteral("Alt+0")));
  EXPECT_EQ(w.miSystemInformation->shortcut(), QKeySequence(QStringLiteral("Alt+F1")));
  // The program connects its help window to "&Indhold"; searching a help file and help on help have no
  // viewer to run, and stay out of the menu rather than stand greyed.
  EXPECT_FALSE(w.miContents->isEnabled());
  for (QAction* a : {w.miHelpSearch, w.miHelpOnHelp}) EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
  for (QAction* a : {w.miErrorReport, w.miWindowList, w.miSystemInformation}) EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(w.miCalculator->isEnabled());
  EXPECT_TRUE(w.miPrint->isEnabled());
}

TEST_F(MainWindow, AnExceptionInASlotShowsTheErrorBoxAndTheProgramGoesOn) {
  TfKWSDI w;
  // A slot called from the event loop, as the grid's box clicks are.
  QMetaObject::invokeMethod(
      &w, [] { throw std::runtime_error(std::string("Division med nul\0x", 18)); }, Qt::QueuedConnection);
  int later = 0;
  QTimer::singleShot(0, [&] { ++later; });
  QCoreApplication::processEvents();
  EXPECT_EQ(later, 1);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].title, "Quarel:Zori 2014 Skattemodul-fejl");
  // The address is where the throw was, as the crash report's first address line gives it.
  EXPECT_TRUE(std::regex_search(ui.shown[0].text,
                                std::regex("^Division med nul\r\nMemory-adresse: [0-9A-F]{8,}\r\n\r\nMeddel venligst")))
      << ui.shown[0].text;
}

TEST_F(MainWindow, AVisibleChildThatRefusesKeepsEveryWindowOpen) {
  TfKWSDI w;
  Activate(w);
  auto* a = new Child("fA", w);
  auto* b = new Child("fB", w, false);
  auto* hidden = new Child("fSkjult", w, false);
  a->show();
  b->show();
  EXPECT_EQ(w.Children().Children().size(), 2u);  // a child joins the list when it is shown
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(hidden->asked, 0);

  b->agrees = true;
  EXPECT_TRUE(w.close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.Area()->subWindowList().size(), 1);  // only the never shown child is left
  EXPECT_TRUE(w.Children().Children().empty());
}

TEST_F(MainWindow, ArrangeCascadesTheChildrenInTheArea) {
  TfKWSDI w;
  w.resize(800, 600);
  Activate(w);
  std::vector<Child*> children;
  for (const char* name : {"f1", "f2", "f3"}) {
    children.push_back(new Child(name, w));
    children.back()->move(200, 150);
    children.back()->show();
  }
  children[2]->resize(w.Area()->viewport()->width() - 10, 200);
  w.miArrange->trigger();
  EXPECT_EQ(children[0]->pos(), QPoint(0, 0));
  EXPECT_EQ(children[1]->pos(), QPoint(20, 20));
  EXPECT_EQ(children[2]->y(), 40);
  EXPECT_EQ(children[2]->x() + children[2]->width(), w.Area()->viewport()->width());
  EXPECT_EQ(w.Area()->activeSubWindow(), children[2]);
  EXPECT_EQ(w.ActiveChild(), children[2]);
}

TEST_F(MainWindow, WindowsKeepTheirPlaceSizeAndState) {
  {
    TfKWSDI w;
    w.resize(900, 640);
    Activate(w);
    auto* child = new Child("fPlads", w);
    child->show();
    child->move(30, 40);
    child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.showMaximized();
  }
  const std::string key = base::GetAppRegKey("DialogPos\\MainForm");
  EXPECT_EQ(base::ReadIntFromRegDB(0, key, "FormState", -1), 2);
  EXPECT_FALSE(base::RegDBValueExists(0, key, "FormWidth"));  // maximised: the state alone
  EXPECT_EQ(base::ReadIntFromRegDB(0, base::GetAppRegKey("DialogPos\\fPlads"), "FormXPos", -1), 30);

  TfKWSDI again;
  again.show();
  EXPECT_TRUE(again.isMaximized());
  auto* child = new Child("fPlads", again);
  child->show();
  EXPECT_EQ(child->pos(), QPoint(30, 40));  // in the area, where it was
}

TEST_F(MainWindow, DialogsTakeTheirStoredSizeAndStateAndFixedOnesKeepTheirSize) {
  const std::string key = base::GetAppRegKey("DialogPos\\fStor");
  base::WriteIntToRegDB(0, key, "FormWidth", 520);
  base::WriteIntToRegDB(0, key, "FormHeight", 310);
  {
    TfQDBaseDialog sizeable(QStringLiteral("fStor"));
    sizeable.show();
    EXPECT_EQ(sizeable.size(), QSize(520, 310));
    sizeable.showMaximized();
  }
  EXPECT_EQ(base::ReadIntFromRegDB(0, key, "FormState", -1), 2);
  {
    TfQDBaseDialog again(QStringLiteral("fStor"));
    again.show();
    EXPECT_TRUE(again.isMaximized());
  }

  const std::string fixedKey = base::GetAppRegKey("DialogPos\\fFast");
  base::WriteIntToRegDB(0, fixedKey, "FormWidth", 999);
  TfQDBaseDialog fixed(QStringLiteral("fFast"));
  fixed.setFixedSize(300, 200);
  fixed.show();
  EXPECT_EQ(fixed.size(), QSize(300, 200));
}

// Like the accounting module's list and card windows, it makes itself the active window before it answers
// whether it may close, so that its check's message stands on it.
class SelfActivatingChild : public Child {
 public:
  using Child::Child;
  bool FormCloseQuery() override {
    if (MainForm()->Area()->activeSubWindow() != this) MainForm()->Area()->setActiveSubWindow(this);
    return Child::FormCloseQuery();
  }
};

// The main window's list holds exactly the shown windows, in the order they were first shown, the active
// one is the area's, and every window has the state it was given: activating another maximises or
// restores none of them.
void ExpectWindows(TfKWSDI& w, const std::vector<Child*>& shown, const std::map<Child*, bool>& maximised,
                   const std::string& step) {
  std::vector<ChildWindow*> listed(shown.begin(), shown.end());
  EXPECT_EQ(w.Children().Children(), listed) << step;
  for (Child* c : shown) {
    EXPECT_TRUE(c->isVisible()) << step << " " << c->objectName().toStdString();
    EXPECT_EQ(c->isMaximized(), maximised.at(c)) << step << " " << c->objectName().toStdString();
  }
  if (w.Area()->activeSubWindow() != nullptr) {
    EXPECT_EQ(w.ActiveChild(), w.Area()->activeSubWindow()) << step;
  }
}

TEST_F(MainWindow, WindowsOpenMaximiseRestoreSwitchAndCloseInEveryOrder) {
  std::vector<int> opening = {0, 1, 2};
  do {
    std::vector<int> closing = {0, 1, 2};
    do {
      for (const bool startMaximised : {false, true}) {
        std::string run = "opened";
        for (int i : opening) run += " " + std::to_string(i);
        run += ", closed";
        for (int i : closing) run += " " + std::to_string(i);
        run += startMaximised ? ", maximised at start" : "";
        TfKWSDI w;
        w.resize(900, 640);
        Activate(w);
        const std::vector<Child*> all = {new Child("f0", w), new SelfActivatingChild("f1", w), new Child("f2", w)};
        std::vector<Child*> shown;
        std::map<Child*, bool> maximised;
        for (int i : opening) {
          Child* c = all[static_cast<std::size_t>(i)];
          if (startMaximised) c->showMaximized();
          else c->show();
          w.Area()->setActiveSubWindow(c);
          shown.push_back(c);
          maximised[c] = startMaximised;
          ExpectWindows(w, shown, maximised, run + ": open " + std::to_string(i));
        }
        // Each in turn made the active one and its state turned, then back to the first.
        for (Child* c : shown) {
          w.Area()->setActiveSubWindow(c);
          ExpectWindows(w, shown, maximised, run + ": switch to " + c->objectName().toStdString());
          if (maximised[c]) c->showNormal();
          else c->showMaximized();
          maximised[c] = !maximised[c];
          ExpectWindows(w, shown, maximised, run + ": turn " + c->objectName().toStdString());
        }
        w.Area()->setActiveSubWindow(shown.front());
        shown.front()->showMinimized();
        shown.front()->showNormal();
        maximised[shown.front()] = false;
        ExpectWindows(w, shown, maximised, run + ": minimised and restored");
        for (int i : closing) {
          Child* c = all[static_cast<std::size_t>(i)];
          EXPECT_TRUE(c->close()) << run;
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          std::erase(shown, c);
          ExpectWindows(w, shown, maximised, run + ": close " + std::to_string(i));
        }
        EXPECT_TRUE(w.Children().Children().empty()) << run;
      }
    } while (std::next_permutation(closing.begin(), closing.end()));
  } while (std::next_permutation(opening.begin(), opening.end()));
}

// Every command that closes all the children (the main window's close, "Luk alle vinduer", and the
// programs' own closes through CloseAllChildren) with every kind of child open: normal, maximised,
// minimised, one that activates itself when asked, one never shown, and one that refuses at first;
// whichever of them is the active one.
TEST_F(MainWindow, ClosingAllAsksEveryShownKindOfWindowOnceAndClosesThemOnlyWhenAllAgree) {
  enum Kind { Normal, Maximised, Minimised, SelfActivating, Refusing };
  const std::vector<std::pair<std::string, std::function<bool(TfKWSDI&)>>> commands = {
      {"the main window's close", [](TfKWSDI& w) { return w.close(); }},
      {"Luk alle vinduer",
       [](TfKWSDI& w) {
         w.miCloseAllWindows->trigger();
         return w.Children().Children().empty();
       }},
      {"CloseAllChildren", [](TfKWSDI& w) { return w.CloseAllChildren(); }},
  };
  for (const auto& [command, closeAll] : commands) {
    for (int active : {Normal, Maximised, Minimised, SelfActivating, Refusing}) {
      const std::string run = command + ", active " + std::to_string(active);
      TfKWSDI w;
      w.resize(900, 640);
      Activate(w);
      std::vector<Child*> kinds = {new Child("fNormal", w), new Child("fMaks", w), new Child("fMin", w),
                                   new SelfActivatingChild("fSelv", w), new Child("fNej", w, false)};
      auto* neverShown = new Child("fSkjult", w, false);
      kinds[Normal]->show();
      kinds[Maximised]->showMaximized();
      kinds[Minimised]->showMinimized();
      kinds[SelfActivating]->show();
      kinds[Refusing]->show();
      w.Area()->setActiveSubWindow(kinds[static_cast<std::size_t>(active)]);
      QCoreApplication::processEvents();
      ASSERT_EQ(w.Children().Children().size(), kinds.size()) << run;

      EXPECT_FALSE(closeAll(w)) << run;
      for (Child* c : kinds) {
        EXPECT_EQ(c->asked, 1) << run << " " << c->objectName().toStdString();
        EXPECT_TRUE(c->isVisible()) << run << " " << c->objectName().toStdString();
      }
      EXPECT_TRUE(kinds[Maximised]->isMaximized()) << run;
      EXPECT_EQ(w.Children().Children().size(), kinds.size()) << run;

      kinds[Refusing]->agrees = true;
      EXPECT_TRUE(closeAll(w)) << run;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(w.Children().Children().empty()) << run;
      EXPECT_EQ(w.Area()->subWindowList(), QList<QMdiSubWindow*>{neverShown}) << run;
      EXPECT_EQ(neverShown->asked, 0) << run;
    }
  }
}

}  // namespace
}  // namespace quarel::ui
