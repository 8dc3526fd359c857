// The grid screens' windows in the main window's area: one window per screen,
// the schema's window closing the key figures' as it becomes active, and the
// basis screen's image printed on one page.

#include "business/windows/virk_skaerm_vinduer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QRadioButton>

#include "ui/qt/kw_buttons.h"

#include "../shell/virk_kunde.h"
#include "business/shell/virk_kommandoer.h"
#include "business/virk_blok.h"
#include "business/windows/basis_vindue.h"
#include "business/windows/korr_ejd_dialog.h"
#include "business/windows/virk_gitter_vindue.h"
#include "business/windows/vso_vindue.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/sdi_main.h"

namespace quarel::business {
namespace {

using screens::SkaermNr;

// Opens the business screens by their command names, as registered for the main window, and works
// their buttons, cells and keys. The fixture writes a customer with two businesses, opens it in
// hoved and registers the screens; Aabn() then finds an opener, runs it and hands back the window.
// Tests compare what the window shows with the data in hoved->Modul. Questions take their answers
// from ui, queued before the step that asks, and modal dialogs are handled by a zero timer set
// before the click that opens them.
class SkaermVinduer : public ::testing::Test {
 protected:
  // The customer must be open and main must exist before a screen is opened. EXPECT is used
  // because ASSERT returns from its function, which a constructor does not allow.
  SkaermVinduer() {
    platform::setApplicationTitle(std::string(kTitelVirk));
    const std::string mappe = folders.home() + "/Quarel/Data/2014";
    EXPECT_FALSE(testutil::SkrivVirkKunde(mappe, "Kunde 1.4D1", {"Snedkeren", "Maleren"}).empty());
    hoved = testutil::NyVirkHoved(mappe, "Kunde 1.4D1");
    EXPECT_EQ(hoved->AabnKunde(), shell::kKoerte);
    hoved->Modul.Data.Virk(2)[VirkRecType::Skema569] = 2;
    main = std::make_unique<ui::TfKWSDI>();
    main->resize(1200, 900);
    main->show();
    RegistrerVirkSkaerme(*hoved);
  }
  ~SkaermVinduer() override {
    // The windows go first, while hoved and the registered openers still exist. A test may have
    // reset main already; a second reset does nothing.
    main.reset();
    for (const char* k : {"miHovedtal", "miSkemaS569", "miBasis", "miVSOOpl"}) shell::FjernSkaerm(k);
    platform::setApplicationTitle("");
  }
  // Returns null both for an unknown command, which also fails the test, and for an opener that
  // refuses, which does not; callers therefore assert on the result. The window is looked up by
  // nr, so nr must belong to the same screen as kommando.
  TfVirkGitterVindue* Aabn(const char* kommando, SkaermNr nr) {
    const shell::SkaermAabner* aabner = shell::FindSkaerm(kommando);
    EXPECT_NE(aabner, nullptr);
    if (aabner == nullptr || !(*aabner)(*hoved, PersonInterval(hoved->Modul))) return nullptr;
    QApplication::processEvents();
    return AabentSkaermvindue(nr);
  }

  // Members are destroyed from the bottom up: main before hoved, and scope before the ui it refers
  // to. Keep this order when adding members.
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::unique_ptr<shell::VirkHoved> hoved;
  std::unique_ptr<ui::TfKWSDI> main;
};

TEST_F(SkaermVinduer, EachScreenOpensOnceAndTheSchemaClosesTheKeyFigures) {
  TfVirkGitterVindue* hovedtal = Aabn("miHovedtal", SkaermNr::Hovedtal);
  ASSERT_NE(hovedtal, nullptr);
  EXPECT_EQ(main->Area()->activeSubWindow(), hovedtal);
  EXPECT_EQ(hovedtal->Faner().count(), 2);
  EXPECT_TRUE(hovedtal->NaesteKnap().isEnabled());
  // A second opening raises the window that is open.
  EXPECT_EQ(Aabn("miHovedtal", SkaermNr::Hovedtal), hovedtal);
  EXPECT_EQ(main->Area()->subWindowList().size(), 1);

  TfVirkGitterVindue* skema = Aabn("miSkemaS569", SkaermNr::Skema);
  ASSERT_NE(skema, nullptr);
  // The window may need more turns of the event loop to disappear than Aabn() gives it, so this
  // waits instead of testing once.
  ASSERT_TRUE(QTest::qWaitFor([] { return AabentSkaermvindue(SkaermNr::Hovedtal) == nullptr; }));
  EXPECT_EQ(main->Area()->subWindowList().size(), 1);
  EXPECT_EQ(skema->windowTitle().toStdString(), "Virksomhedsskema for virksomhed nr. 1 - Snedkeren");
  // Tabs count from 0 and Side() from 1: tab 1 is side 2, the business Maleren.
  skema->Faner().setCurrentIndex(1);
  EXPECT_EQ(skema->Skaerm().Side(), 2);
  EXPECT_EQ(skema->windowTitle().toStdString(), "Virksomhedsskema for virksomhed nr. 2 - Maleren");
}

// An open key-figure screen is in the main window's register: left invalid it
// stops the commands and the disposition until its window closes.
TEST_F(SkaermVinduer, AnOpenKeyFigureScreenLeftInvalidStopsTheDispositionUntilItCloses) {
  TfVirkGitterVindue* hovedtal = Aabn("miHovedtal", SkaermNr::Hovedtal);
  ASSERT_NE(hovedtal, nullptr);
  shell::VirkSkaerm* skaerm = hoved->AabenSkaerm(shell::kSkaermHovedtal);
  ASSERT_NE(skaerm, nullptr);
  EXPECT_EQ(hoved->AktuelSkaerm(), skaerm);
  int kontroller = 0;
  // Replaces the screen's own check with one that fails each time and counts its calls, so the
  // count shows when a check was made.
  hovedtal->Skaerm().KontrolIndtastning = [&kontroller](const VirkModul&, int, int, VirkKontrolResultat& r) {
    ++kontroller;
    r.FejlNr = 50'001;
    r.Meddelelse = "Beløbet mangler";
    return false;
  };
  bool vist = false;
  // Takes the place of the disposition window: it sets vist and returns true, so vist stays false
  // as long as the disposition is stopped.
  const auto vindue = [&vist](VirkModul&, Personer) { return vist = true; };

  // Cancel on the error box: the screen stays changed and not valid, the
  // disposition stops at it.
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(hoved->AktivSkaermGyldig());
  EXPECT_EQ(kontroller, 1);
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(hoved->Disponer(shell::Disposition::PSL, vindue));
  EXPECT_EQ(kontroller, 2);

  // Kept despite the error: the screen may be left, but it is not valid, so
  // the disposition warns and gives the screen the keyboard back.
  ui.queueAnswer(platform::Answer::Yes);
  ui.shown.clear();
  // Focus is moved off the grid first; otherwise the later test that the grid has it back would
  // prove nothing.
  hovedtal->NaesteKnap().setFocus();
  EXPECT_FALSE(hoved->Disponer(shell::Disposition::PSL, vindue));
  EXPECT_FALSE(vist);
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, "Overskudsdisponeringen kan ikke åbnes\r\n\r\nfør hovedtal er valide.");
  EXPECT_EQ(main->Area()->activeSubWindow(), hovedtal);
  EXPECT_EQ(hovedtal->focusWidget(), &hovedtal->View());
  EXPECT_TRUE(hoved->AktivSkaermGyldig());  // no check is due any more
  // One check from AktivSkaermGyldig(), one from the cancelled disposition and one from the kept
  // error make 3. The call just above added none.
  EXPECT_EQ(kontroller, 3);

  // Closing the window takes the screen out of the register at once.
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(hovedtal->close());
  EXPECT_EQ(hoved->AabenSkaerm(shell::kSkaermHovedtal), nullptr);
  EXPECT_EQ(hoved->AktuelSkaerm(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return AabentSkaermvindue(SkaermNr::Hovedtal) == nullptr; }));
}

// The VSO screen's buttons follow the active cell; the property correction
// opens as a dialog at the main window's bottom edge and its total lands in
// the cell; the breakdown per business opens with a tab per business.
TEST_F(SkaermVinduer, TheVsoScreenOpensThePropertyCorrectionAndTheBreakdown) {
  using VO = VSOOplType;
  hoved->Modul.Data.Virk(2)[VirkRecType::Skema569] = 1;
  hoved->Modul.Person(1)[Persontype::UseVOExAar] = kKAO;
  Visning<EjdType> e = hoved->Modul.Data.Virk(2).Ejendom(1);
  e[EjdType::VEjdNavn] = "Lageret";
  // The two amounts lie 50,000 apart, the figure expected in AfkGrP2 and in the cell after OK.
  e[EjdType::VEjd7] = 300'000;
  e[EjdType::VEjd9] = 250'000;
  e[EjdType::VPrincip1] = 1;
  auto* vso = static_cast<TfVSOInd*>(Aabn("miVSOOpl", SkaermNr::VSO));
  ASSERT_NE(vso, nullptr);
  EXPECT_EQ(vso->windowTitle().toStdString(), "VSO oplysninger");
  ui::GridModel& g = vso->View().Grid();
  // The row is found by its text number, so the test does not depend on where the row stands in
  // the grid.
  ASSERT_TRUE(g.SetCurrent(vso->Skaerm().RaekkeForTekst(231), 1));
  EXPECT_FALSE(vso->EjendomKnap().isEnabled());
  EXPECT_TRUE(vso->SpecKnap().isEnabled());
  EXPECT_FALSE(vso->SletKnap().isEnabled());
  const int raekke = vso->Skaerm().RaekkeForTekst(213);
  ASSERT_TRUE(g.SetCurrent(raekke, 1));
  ASSERT_TRUE(vso->EjendomKnap().isEnabled());

  // Filled inside the dialog and compared after the click returns, when the dialog has been
  // closed.
  std::string titel, virk, ejd;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfKorrEjd*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titel = d->windowTitle().toStdString();
    virk = d->findChild<QLabel*>(QStringLiteral("LabVirkStr"))->text().toStdString();
    ejd = d->findChild<QLabel*>(QStringLiteral("LabEjdNavn"))->text().toStdString();
    EXPECT_TRUE(d->AlmVurdKnap().isChecked());
    EXPECT_FALSE(d->NaesteKnap().isEnabled());
    d->bnxOK()->click();
  });
  vso->EjendomKnap().click();
  EXPECT_EQ(titel, "Korrektion til ejendom");
  EXPECT_EQ(virk, "Virksomhedens navn og nr.: Maleren - 2");
  EXPECT_EQ(ejd, "Ejendommens navn: Lageret");
  EXPECT_EQ(hoved->Modul.Person(1)[Persontype::Input][InputType::VSOOpl][VO::AfkGrP2], 50'000.0);
  EXPECT_EQ(g.Amount(raekke, 1), 50'000.0);
  EXPECT_TRUE(vso->Skaerm().AendretFlag);

  int faner = 0;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfUnderVSOInd*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    faner = d->Faner().count();
    d->reject();
  });
  vso->SpecKnap().click();
  EXPECT_EQ(faner, 2);
  // Leaving the breakdown with reject() must not switch the person to figures per business, so the
  // cell can still be typed into.
  EXPECT_FALSE(hoved->Modul.Person(1)[Persontype::Input][InputType::SpecVirk]);
  EXPECT_TRUE(g.Editable(vso->Skaerm().RaekkeForTekst(231), 1));
}

// The gap from a button's right side to its panel's right edge, and to the next button.
int TilKanten(const QWidget& b) { return b.parentWidget()->width() - (b.geometry().right() + 1); }
// Both widgets must share a parent, as their positions are relative to it. right() is the last
// pixel inside, hence the 1: a button at x 10 and 100 wide has right() 109, so a neighbour at 114
// is 4 away.
int Mellemrum(const QWidget& venstre, const QWidget& hoejre) { return hoejre.x() - (venstre.geometry().right() + 1); }

TEST_F(SkaermVinduer, TheCorrectionAndBreakdownWindowsKeepTheirStepButtonsAtTheRightEdge) {
  hoved->Modul.Data.Virk(2)[VirkRecType::Skema569] = 1;
  Visning<EjdType> e = hoved->Modul.Data.Virk(2).Ejendom(1);
  e[EjdType::VEjdNavn] = "Lageret";
  e[EjdType::VPrincip1] = 1;
  auto* vso = static_cast<TfVSOInd*>(Aabn("miVSOOpl", SkaermNr::VSO));
  ASSERT_NE(vso, nullptr);
  ASSERT_TRUE(vso->View().Grid().SetCurrent(vso->Skaerm().RaekkeForTekst(213), 1));
  ASSERT_TRUE(vso->EjendomKnap().isEnabled());

  // An ASSERT in the timer's lambda leaves the lambda alone, and a dialog that never opens would
  // skip these checks. The flag proves that they ran to the end.
  bool set = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfKorrEjd*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(d->AutoKnap().size(), QSize(100, 26));
    EXPECT_EQ(TilKanten(d->NaesteKnap()), 8);
    EXPECT_EQ(Mellemrum(d->AutoKnap(), d->NaesteKnap()), 4);
    set = true;
    d->bnxCancel()->click();
  });
  vso->EjendomKnap().click();
  EXPECT_TRUE(set);

  set = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TfUnderVSOInd*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    auto* forrige = d->findChild<QPushButton*>(QStringLiteral("PrevBtn"));
    auto* naeste = d->findChild<QPushButton*>(QStringLiteral("NextBtn"));
    ASSERT_TRUE(forrige != nullptr && naeste != nullptr);
    // The buttons' panel is as wide as the dialog, so 8 to the panel's edge is also 8 to the
    // window's.
    EXPECT_EQ(naeste->parentWidget()->width(), d->width());
    EXPECT_EQ(TilKanten(*naeste), 8);
    EXPECT_EQ(Mellemrum(*forrige, *naeste), 4);
    set = true;
    d->reject();
  });
  vso->SpecKnap().click();
  EXPECT_TRUE(set);
}

TEST_F(SkaermVinduer, CtrlF5PrintsTheBasisScreenOnOnePageAndAsksBeforeItReplacesAFile) {
  print::qt::TQtPrinting printing;
  print::TKWPrinter& printer = print::KWPrinter();
  const auto& printere = printer.GetPrinters();
  // The PDF printer is chosen by name, since its place in the list depends on the printers
  // installed.
  for (std::size_t i = 0; i < printere.size(); ++i)
    if (printere[i].Printer.Device == print::qt::kPdfPrinterName) printer.SetPrinterIndex(static_cast<std::int32_t>(i));
  const std::string pdf = folders.root() + "/basis.pdf";
  printer.SetOutputFile(pdf);

  auto* basis = static_cast<TfBasisVindue*>(Aabn("miBasis", SkaermNr::Basis));
  ASSERT_NE(basis, nullptr);
  EXPECT_EQ(basis->windowTitle().toStdString(), "Basisoplysninger");
  basis->View().setFocus();
  // The file holds the last print: it is replaced only when the user agrees.
  quarel::testing::writeFileBytes(pdf, "sidste udskrift");
  ui.shown.clear();
  ui.queueAnswer(platform::Answer::No);
  QTest::keyClick(&basis->View(), Qt::Key_F5, Qt::ControlModifier);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].question);
  EXPECT_EQ(ui.shown[0].text, pdf + " findes allerede.\nVil du overskrive den?");
  EXPECT_EQ(quarel::testing::readFileBytes(pdf), "sidste udskrift");
  ui.queueAnswer(platform::Answer::Yes);
  QTest::keyClick(&basis->View(), Qt::Key_F5, Qt::ControlModifier);
  QFile f(QString::fromStdString(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The character after Page is part of the search, so that the page tree's /Type /Pages is not
  // counted as a page.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << "one page";
  // F5 alone prints nothing more.
  f.close();
  // With the old print removed, a file found after F5 alone could come from nothing but a new
  // print.
  QFile::remove(QString::fromStdString(pdf));
  QTest::keyClick(&basis->View(), Qt::Key_F5);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  // Closes the windows while printing still exists; it ends with this test body, before the
  // fixture's destructor runs.
  main.reset();
}

}  // namespace
}  // namespace quarel::business
