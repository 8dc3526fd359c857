/*
 * Opens the tax card, researcher, part-year and loss windows on a couple's customer file and
 * checks their titles, columns, cell kinds and buttons. The set-up writes and opens the file and
 * then shows a main window, and a test creates one input window inside it, activates it and reads
 * its grid. Two of the tests change the shared customer data before they create the window, since
 * its columns depend on that data. The tax card's note is a modal dialog, so a timer operates it
 * while the click that opened it is still waiting.
 */
#include "tax_forms/windows/tf_skattekort.h"
#include "tax_forms/liability/underskud.h"
#include "tax_forms/windows/tf_skattepligt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "base/dates.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// Fixture with an opened customer and a visible main window that becomes the parent of the window
// under test.
class SkatKortQtTest : public testutil::InputVindueMiljoe {
 protected:
  std::unique_ptr<ui::TfKWSDI> main;
  // Lives in the fixture because the note dialog gets its address through a callback and writes
  // into it. The test reads it after the dialog has closed.
  cd::TSBemObj noter;

  void SetUp() override {
    InputVindueMiljoe::SetUp();
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    std::filesystem::create_directories(folders.program());
    // The folder must exist before the copy, and both come before the customer is opened, so the
    // screen texts are in the program folder by then.
    std::filesystem::copy_file(testutil::SkaermTekster(), folders.program() + "/QuarelRada2014.kto");
    SkrivKundefil("1234567.4D1", Par());
    Aabn("1234567.4D1");
    main = std::make_unique<ui::TfKWSDI>();
    main->resize(1000, 700);
    main->show();
    QApplication::setActiveWindow(main.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The main window takes its input windows with it. It goes before the base fixture, so no
    // window outlives the environment it was opened on.
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setApplicationTitle("");
    InputVindueMiljoe::TearDown();
  }
  static void Billede(QWidget& w, const char* navn) {
    if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER"))
      w.grab().save(QString::fromUtf8(mappe) + "/" + QString::fromUtf8(navn) + ".png");
  }
};

TEST_F(SkatKortQtTest, TheTaxCardWindowShowsNoWholeYearColumnsAndItsNoteOpensThePersonOfTheColumn) {
  TfInputVindue* w = OpretSkatKortInd(b(), Miljoe(), [this] { return &noter; }, main.get());
  ASSERT_NE(w, nullptr);
  w->show();
  main->Area()->setActiveSubWindow(w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Skattekort-oplysninger"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 19);
  // The column number is printed on failure, since the loop gives the same source line for all
  // three.
  for (int k : {kKolP1Hel, kKolP2Hel, kKolRb}) EXPECT_TRUE(g.ColumnHidden(k)) << k;
  EXPECT_FALSE(g.ColumnHidden(kKolP2Del));
  EXPECT_EQ(g.Kind(0, kKolP1Del), ui::CellKind::Date);
  EXPECT_EQ(g.Kind(1, kKolP2Del), ui::CellKind::Choice);
  EXPECT_EQ(g.Choices(4, kKolP1Del), (std::vector<std::string>{"Standard", "Uforhøjet", "Forhøjet"}));
  Billede(*main, "skattekort");

  QPushButton* note = w->findChild<QPushButton*>(QStringLiteral("BemBtn"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("&Note..."));
  g.SetCurrent(7, kKolP2Del);
  // The cursor is set both in the grid and in the input form, so the two agree on the cell before
  // the note button asks whose column it is.
  w->Input().SaetAktivCelle(0, 7, kKolP2Del);
  bool set = false;
  // Queued before the click, because the click does not return until the modal dialog has closed.
  // The timer fires in the dialog's own event loop, fills in the note and accepts it.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfSkatKortBem*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    set = true;
    // Pages count from 0, so index 1 is person 2, whose column held the cursor.
    EXPECT_EQ(d->Sider().currentIndex(), 1);
    EXPECT_EQ(d->Sider().tabText(1), QStringLiteral("P&erson 2"));
    EXPECT_TRUE(d->Sider().isTabEnabled(1));
    d->Arbejdsgiver(2, 1).setText(QStringLiteral("Ærø Værft A/S"));
    Billede(*d, "skattekort_note");
    d->accept();
  });
  note->click();
  // Without this a dialog that never opened could go unnoticed, as the checks inside the timer
  // function would not have been reached.
  EXPECT_TRUE(set);
  EXPECT_EQ(noter.GetArbgLinje(2, 1).GetValue(), "Ærø Værft A/S");
  EXPECT_GT(aendringer, 0);
}

TEST_F(SkatKortQtTest, TheResearcherWindowShowsOnlyThePersonUnderTheScheme) {
  // Set before the window is created. Only person 2 is under the scheme, so person 1's column is
  // hidden and the cursor starts in person 2's.
  cd::Omraader().stamdata.SetPgf48E(2, true);
  TfInputVindue* w = OpretForskerInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  w->show();
  main->Area()->setActiveSubWindow(w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Forskerindkomst, KSL §§ 48 E-F"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 5);
  for (int k : {kKolBoks1, kKolP1Del, kKolP1Hel, kKolP2Hel}) EXPECT_TRUE(g.ColumnHidden(k)) << k;
  EXPECT_FALSE(g.ColumnHidden(kKolP2Del));
  EXPECT_EQ(g.CurrentCol(), kKolP2Del);
  Billede(*main, "forsker");
}

TEST_F(SkatKortQtTest, ThePartYearWindowShowsThePersonWithAPartYearCalculation) {
  cd::StamdataRecType& sd = cd::Omraader().stamdata;
  // Person 1 becomes liable on 1 July 2014 and gets the conversion; person 2 is left as opened.
  // That difference is what shows one part-year column and hides the other.
  sd.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014));
  sd.SetOmregningP14(1, 1);
  TfInputVindue* w = OpretPeriInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  w->show();
  main->Area()->setActiveSubWindow(w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Delårsskattepligt, § 14 stk. 2"));
  ui::GridModel& g = w->Grid(0);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_FALSE(g.ColumnHidden(kKolP1Del));
  EXPECT_TRUE(g.ColumnHidden(kKolP2Del));
  EXPECT_TRUE(g.Locked(4, kKolP1Del));
  Billede(*main, "delaar");
}

TEST_F(SkatKortQtTest, TheLossesWindowHasItsTransferButtonsDisabledWithoutTheConversionLibrary) {
  // No transfer function is passed, so both buttons must be locked and their tooltip must give the
  // reason.
  TfInputVindue* w = OpretUUdnytInd(b(), Miljoe(), main.get());
  ASSERT_NE(w, nullptr);
  w->show();
  main->Area()->setActiveSubWindow(w);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Uudnyttede underskud"));
  ASSERT_EQ(w->AntalSider(), 2);
  auto* almindelig = w->findChild<QPushButton*>(QStringLiteral("OverforBtn"));
  auto* kildeart = w->findChild<QPushButton*>(QStringLiteral("overfoerKildeartBtn"));
  ASSERT_TRUE(almindelig && kildeart);
  for (QPushButton* k : {almindelig, kildeart}) {
    EXPECT_FALSE(k->isEnabled());
    EXPECT_EQ(k->toolTip().toStdString(), kOverfoerselKraeverKonvertering);
  }
  // The two buttons share the window, and the page in front decides which is seen: the ordinary
  // one on page 0, the other on page 1.
  EXPECT_TRUE(almindelig->isVisible());
  EXPECT_FALSE(kildeart->isVisible());
  Billede(*main, "underskud1");
  w->findChild<QTabWidget*>()->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(almindelig->isVisible());
  EXPECT_TRUE(kildeart->isVisible());
  EXPECT_EQ(w->Grid(1).Kind(18, kKolP1Del), ui::CellKind::Choice);
  EXPECT_EQ(w->Grid(1).Kind(23, kKolP2Del), ui::CellKind::Text);
  w->showMaximized();
  QCoreApplication::processEvents();
  Billede(*main, "underskud2");
}

}  // namespace
}  // namespace quarel::tax_forms
