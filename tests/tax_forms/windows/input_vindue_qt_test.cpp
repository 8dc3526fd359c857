/*
 * Exercises input windows inside the real main window: typing into the grid, placement, checks on
 * leaving, closing and reopening. The fixture opens a customer from a file before the main window
 * is shown, and Vis creates each window on that customer's data. Many effects are posted as
 * events, so the tests process events between an action and what they expect of it. Questions to
 * the user are answered from a queue that has to be filled beforehand, and the messages shown are
 * collected for inspection.
 */
#include "tax_forms/windows/tf_input_vindue.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/windows/hovedvindue_fixture.h"
#include "tax_forms/windows/tf_satser.h"
#include "tax_forms/windows/vindue_aabning.h"
#include "ui/qt/grid_view.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using testutil::kPersonlig;
using testutil::kLoen;
using testutil::kService;
using testutil::kUnderhold;

// The tax module's main window with a customer opened from its file, and the screen texts laid out
// beside the program.
class InputVindueQtTest : public testutil::HovedvindueMiljoe {
 protected:
  void SetUp() override {
    HovedvindueMiljoe::SetUp();
    SkrivKundefil("1234567.4D1", Par(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0411", 1, 2'400); });
    Aabn("1234567.4D1");
    VisHovedvindue(1100, 700);
  }

  // Passes on the null that Opret returns when the window cannot be created, so callers check the
  // result before using it. The window is shown but not necessarily active; Aktiver sees to that.
  TfInputVindue* Vis(const QString& navn, InputVindueDefinition def = testutil::TestVindue()) {
    TfInputVindue* w = TfInputVindue::Opret(navn, std::move(def), b(), Miljoe(), BeregnLayout(b()), main.get());
    if (w != nullptr) w->show();
    return w;
  }
  // The grid's editor is a line edit that is visible while a cell is being edited; null means no
  // edit is in progress.
  static QLineEdit* Editor(ui::GridView& v) {
    for (QLineEdit* e : v.findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
};

TEST_F(InputVindueQtTest, ATestWindowOpensInTheAreaAndAnEditReachesTheFlatTaxRecord) {
  TfInputVindue* w = Vis("TfTestInd");
  ASSERT_NE(w, nullptr);
  Aktiver(w);
  EXPECT_EQ(w->mdiArea(), main->Area());
  EXPECT_EQ(main->ActiveChild(), w) << "a child of the main window from its first showing";
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Indtastning af testbeløb"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.Text(kService, kKolTekst), "Servicefradrag");
  EXPECT_EQ(g.Amount(kUnderhold, kKolP1Del), 2'400) << "from the customer's file";
  EXPECT_FALSE(g.ColumnHidden(kKolP2Del));
  EXPECT_FALSE(g.ColumnHidden(kKolRb)) << "final tax shows the box numbers";

  ui::GridView& v = w->View(0);
  g.SetCurrent(kLoen, kKolP1Del);
  v.setFocus();
  // The keys go to the view, not to an editor: typing on the current cell is what opens the editor
  // looked up next.
  QTest::keyClicks(&v, "400000");
  QLineEdit* editor = Editor(v);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("1201", 1, 1), 400'000);
  // 8 % of 400,000 is 32,000, which leaves 368,000. The row is calculated, hence also locked
  // below.
  EXPECT_EQ(g.Amount(kPersonlig, kKolP1Del), 368'000) << "the salary less 8 % labour-market contribution";
  EXPECT_EQ(v.model()->index(kPersonlig, kKolP1Del).data().toString(), QStringLiteral("368.000"));
  EXPECT_TRUE(g.Locked(kPersonlig, kKolP1Del));

  // Tab goes through the open amount cells in reading order, past the hidden whole-year columns.
  g.SetCurrent(kLoen, kKolP1Del);
  QTest::keyClick(&v, Qt::Key_Tab);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(kLoen, kKolP2Del));
  QTest::keyClick(&v, Qt::Key_Tab);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(kUnderhold, kKolP1Del));
  Billede("testvindue");
}

TEST_F(InputVindueQtTest, WindowsOpenedAfterOthersEndInsideTheArea) {
  const QSize omraade = main->Area()->viewport()->size();
  int nr = 0;
  // PersIndDefinition comes again at the end, so the same window is also placed when three others
  // are already open.
  for (InputVindueDefinition (*def)() : {PersIndDefinition, KapIndDefinition, LignIndDefinition, PersIndDefinition}) {
    TfInputVindue* w = Vis(QStringLiteral("TfVindue%1").arg(++nr), def());
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    SCOPED_TRACE(w->windowTitle().toStdString());
    // QRect's bottom() is top + height - 1, so the last row inside the area is height - 1; right()
    // works the same way.
    EXPECT_LE(w->geometry().bottom(), omraade.height() - 1) << "the window's foot is in sight";
    EXPECT_LE(w->geometry().right(), omraade.width() - 1);
  }
  auto* satser = new TfSatser(b(), true, main.get());
  satser->show();
  QCoreApplication::processEvents();
  EXPECT_LE(satser->geometry().bottom(), omraade.height() - 1) << "the rates view's foot is in sight";
}

TEST_F(InputVindueQtTest, LeavingRunsTheChecksAfterwardsAndAFailedCheckBringsTheUserBack) {
  TfInputVindue* a = Vis("TfTestInd");
  TfInputVindue* andet = Vis("TfAndetInd");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(andet, nullptr);
  Aktiver(a);
  ASSERT_TRUE(a->Input().Rediger(0, kUnderhold, kKolP2Del, -500));
  // Moves away from the cell with the bad amount, so that finding it current again at the end
  // shows the failed check put it there.
  a->Grid(0).SetCurrent(kLoen, kKolP1Del);

  // A dialog of the program's own is not leaving.
  QDialog dialog(main.get());
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QCoreApplication::processEvents();
  dialog.hide();
  QApplication::setActiveWindow(main.get());
  QCoreApplication::processEvents();
  EXPECT_TRUE(ui.shown.empty());

  // Must be queued before Aktiver, which processes events and thereby lets the check run and ask.
  ui.queueAnswer(platform::Answer::Cancel);
  Aktiver(andet);
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0411", 2, 1), -500) << "written back on leaving";
  ASSERT_EQ(ui.shown.size(), 1u) << "the queued check ran";
  // The other window was activated, but the Cancel answer brings the first one back to the front.
  EXPECT_EQ(main->Area()->activeSubWindow(), a);
  EXPECT_EQ(a->Grid(0).CurrentRow(), kUnderhold);
  EXPECT_EQ(a->Grid(0).CurrentCol(), kKolP2Del);
}

TEST_F(InputVindueQtTest, CloseAllAsksAndClosesEveryOpenInputWindow) {
  // A QPointer turns null when its object is deleted, which lets the test see the deletion without
  // touching a dangling pointer.
  QPointer<TfInputVindue> a = Vis("TfTestInd");
  QPointer<TfInputVindue> andet = Vis("TfAndetInd");
  ASSERT_TRUE(a && andet);
  Aktiver(a);
  ASSERT_TRUE(a->Input().Rediger(0, kService, kKolP1Del, 3'000));
  Aktiver(andet);
  EXPECT_EQ(main->Children().Children().size(), 2u);
  EXPECT_TRUE(main->CloseAllChildren());
  // Carries out deletions that were put off with deleteLater; until then the pointers could still
  // be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(andet.isNull());
  EXPECT_EQ(gemninger, 1) << "the changed window stored its data";
  EXPECT_TRUE(main->Area()->subWindowList().empty());
}

TEST_F(InputVindueQtTest, TheOpeningRoutineMakesAWindowOnceRestoresItAndMaximisesOnlyANewOne) {
  QPointer<TfInputVindue> ref;
  int oprettet = 0;
  // Counts its calls, so the test can tell a window that was made anew from one that was fetched
  // again through ref.
  const std::function<TfInputVindue*()> opret = [&] {
    ++oprettet;
    return TfInputVindue::Opret("TfTestInd", testutil::TestVindue(), b(), Miljoe(), BeregnLayout(b()), main.get());
  };
  TfInputVindue* w = AabnVindue(ref, {.AlwaysMax = true}, opret);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isMaximized());
  w->showNormal();
  // An unusual size, set before minimising, that can be recognised when the window is restored.
  w->resize(700, 300);
  w->showMinimized();
  EXPECT_EQ(AabnVindue(ref, {.AlwaysMax = true}, opret), w);
  EXPECT_EQ(oprettet, 1);
  EXPECT_FALSE(w->isMinimized());
  EXPECT_FALSE(w->isMaximized()) << "an existing window keeps its size";
  EXPECT_EQ(w->size(), QSize(700, 300));
  EXPECT_EQ(main->Area()->activeSubWindow(), w);

  bool skjult = false;
  // A refusing BoKontrol gives null even though ref still holds a window. The start dialog is
  // hidden all the same, and nothing new is created.
  EXPECT_EQ(AabnVindue(ref, {.SkjulStartDialog = [&] { skjult = true; }, .BoKontrol = [] { return false; }}, opret),
            nullptr);
  EXPECT_TRUE(skjult);
  EXPECT_EQ(oprettet, 1);
}

TEST_F(InputVindueQtTest, AWindowWithoutItsScreenTextsIsNotCreated) {
  // SetUp copied this file beside the program, so it can only be removed here, before the window
  // asks for its texts.
  std::filesystem::remove(folders.program() + "/QuarelRada2014.kto");
  EXPECT_EQ(Vis("TfTestInd"), nullptr);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Filen med kontotekster QUARELRADA2014.KTO er ikke fundet.");
  EXPECT_TRUE(main->Area()->subWindowList().empty());
}

}  // namespace
}  // namespace quarel::tax_forms
