#include "ui/qt/sdi_main.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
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

}  // namespace
}  // namespace quarel::ui
