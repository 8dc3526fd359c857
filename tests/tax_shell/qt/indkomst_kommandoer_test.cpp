// The main window's commands of the income windows on the offscreen platform, on a couple's customer
// file: each window opens once in the area with its caption and kind, the rates view after a calculation,
// and Enter on the last row of the personal income moves on to the capital income.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "customer_data/system_opsaetning.h"
#include "customer_data/sind_obj.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/skat_felter.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/hovedkommandoer.h"
#include "tax_shell/qt/main_form.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/windows/tf_resultat.h"
#include "tax_forms/windows/tf_betalte_skatter.h"
#include "tax_forms/windows/tf_firma_ind.h"
#include "tax_forms/windows/tf_under_udland1.h"
#include "tax_shell/shell_miljoe.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

// Adds to the shell fixture what a whole main window needs: the .kto file beside the program, a
// couple as customer, and Aabn, which starts the window on a customer file. A test writes the file
// with SkrivKundefil first, then calls Aabn, and before it ends stops vagt and calls FormClose on
// the model.
class IndkomstKommandoer : public testutil::ShellMiljoe {
 protected:
  void SetUp() override {
    ShellMiljoe::SetUp();
    // copy_file needs the target folder to exist and fails when the file is already there, so the
    // folder is made first and the copy relies on a fresh program folder for each test.
    std::filesystem::create_directories(folders.program());
    std::filesystem::copy_file(std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto",
                               folders.program() + "/QuarelRada2014.kto");
  }

  // Turns Enlig's single customer into a couple: the civil status changes and person 2 gets a name
  // and a number. Tests that look at the second person's column or amounts start from this one.
  static cd::StamdataRecType Par() {
    cd::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Karen Ærø");
    // The number is packed into 32 bits: the day number of the birth date in the upper 16, the
    // last four digits, 1236, in the lower 16. The cast comes before the shift so that a large day
    // number is not shifted into the sign bit of an int.
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 2, 1962)) << 16) | 1236);
    return sd;
  }

  // The main window started for the customer file, with the customer open.
  std::unique_ptr<TMainForm> Aabn(const std::string& fil) {
    // A TfSkatType dialog that opens modally would hold the test in its event loop with nobody to
    // answer it. The timer looks every 50 ms and rejects it; a modal window of another type is
    // left alone. It needs a running event loop, which the modal dialog itself provides.
    vagt.callOnTimeout([] {
      if (auto* d = qobject_cast<TfSkatType*>(QApplication::activeModalWidget())) d->reject();
    });
    vagt.start(50);
    auto vindue = std::make_unique<TMainForm>(std::vector<std::string>{"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
    EXPECT_TRUE(cd::KontrollerDataSti(true));
    vindue->resize(1200, 800);
    vindue->show();
    QApplication::setActiveWindow(vindue.get());
    QElapsedTimer ur;
    ur.start();
    // The customer is opened from the event loop, so events are run in turns of up to 20 ms until
    // it is open and has no unsaved change, for at most 10 seconds. On a timeout the window is
    // still returned, and the check below reports a customer that is not open.
    while (!(vindue->Model().FKundeAaben && !vindue->Model().FIkkeGemt) && ur.elapsed() < 10'000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(vindue->Model().FKundeAaben);
    return vindue;
  }
  // With QUAREL_SKAERMBILLEDER set, the main window is saved there as a picture to look at.
  static void Billede(QWidget& w, const QString& navn) {
    if (const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER")) w.grab().save(QString::fromUtf8(mappe) + "/" + navn + ".png");
  }

  QTimer vagt;
};

TEST_F(IndkomstKommandoer, EachIncomeWindowOpensOnceInTheAreaWithItsCaptionAndKind) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Par());
  auto vindue = Aabn(fil);
  // One row for each window: its kind, its caption and the text of the first row on its first
  // page. The kind is also what identifies the window in AktivtVindueNr and in the lookups by kind
  // further down.
  struct Tilfaelde {
    int kind;
    const char* titel;
    const char* foersteTekst;
  };
  for (const Tilfaelde t : {Tilfaelde{6, "Indtastning af personlig indkomst", "PERSONLIG INDKOMST AM-BIDRAGSPLIGTIG"},
                            Tilfaelde{7, "Indtastning af kapitalindkomst", "Gevinst/tab på beviser i obligationsinvesterende investeringsforeninger"},
                            Tilfaelde{8, "Indtastning af ligningsmæssige fradrag", "Fagligt kontingent"},
                            Tilfaelde{9, "Indtastning af virksomhedsbeløb", "VIRKSOMHEDSBELØB"},
                            Tilfaelde{11, "Indtastning af aktieindkomst",
                                     "Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet"},
                            Tilfaelde{19, "Indtastning af sømandsindkomst", "FRADRAGSBEREGNING"}}) {
    tax_forms::TfInputVindue* w = vindue->AabnIndkomstVindue(t.kind);
    ASSERT_NE(w, nullptr) << t.kind;
    QApplication::processEvents();
    EXPECT_EQ(w->mdiArea(), vindue->Area()) << t.kind;
    EXPECT_EQ(vindue->Area()->activeSubWindow(), w) << t.kind;
    EXPECT_EQ(w->windowTitle().toStdString(), t.titel);
    EXPECT_EQ(w->Grid(0).Text(0, tax_forms::kKolTekst), t.foersteTekst) << t.kind;
    EXPECT_FALSE(w->Grid(0).ColumnHidden(tax_forms::kKolP2Del)) << "a couple shows person 2";
    // The active window's kind stands in both bytes: kind 6 gives 6 * 256 + 6 = 1542.
    EXPECT_EQ(Hoved.AktivtVindueNr, t.kind << 8 | t.kind);
    Billede(*vindue, QStringLiteral("vindue") + QString::number(t.kind));
    // Minimised first, so that the second call has something to restore. It must hand back the
    // same pointer: a second window of the kind would show its own copy of the same amounts.
    w->showMinimized();
    EXPECT_EQ(vindue->AabnIndkomstVindue(t.kind), w) << "made once, restored";
    EXPECT_FALSE(w->isMinimized());
  }

  // Enter on the last row of the personal income's last page moves on to the capital income, which is
  // open: no question, and its cursor in the same column of its first page.
  tax_forms::TfInputVindue* pers = vindue->IndkomstVindue(6);
  vindue->Area()->setActiveSubWindow(pers);
  QApplication::processEvents();
  // The cursor is put in person 2's column of the last row, because the column is to be carried
  // over to the next window. OnEndReached is then called directly, as the grid's answer to Enter
  // there.
  pers->Grid(1).SetCurrent(pers->Grid(1).RowCount() - 1, tax_forms::kKolP2Del);
  // The number of messages so far. It must not change below: the windows moved to were opened in
  // the loop above, and a question belongs only to a window that is not open yet.
  const std::size_t spurgt = ui.shown.size();
  ASSERT_TRUE(pers->Grid(1).OnEndReached());
  EXPECT_EQ(ui.shown.size(), spurgt);
  EXPECT_EQ(vindue->Area()->activeSubWindow(), vindue->IndkomstVindue(7));
  EXPECT_EQ(vindue->IndkomstVindue(7)->Grid(0).CurrentCol(), tax_forms::kKolP2Del);
  // The deductions move on to the business amounts, open as well.
  EXPECT_TRUE(vindue->IndkomstVindue(8)->Grid(0).OnEndReached());
  EXPECT_EQ(ui.shown.size(), spurgt);
  EXPECT_EQ(vindue->Area()->activeSubWindow(), vindue->IndkomstVindue(9));

  tax_forms::TfSatser* satser = vindue->mGrSatsClick();
  ASSERT_NE(satser, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(satser->mdiArea(), vindue->Area());
  // The view's values are compared as displayed, with a decimal comma and a point between the
  // thousands.
  EXPECT_EQ(satser->Vaerdi("lBundPct1"), QStringLiteral("6,83"));
  EXPECT_EQ(satser->Vaerdi("lSats7"), QStringLiteral("449.100"));
  EXPECT_EQ(Hoved.AktivtVindueNr, 5 << 8 | 5);
  Billede(*vindue, QStringLiteral("satser"));

  vagt.stop();
  // The input windows are closed while the customer is still open; FormClose on the model comes
  // last, after the windows that show its data are gone.
  vindue->LukAlleInputVinduer();
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, CapitalExplanationAndShareIncomeRefuseEachOther) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  auto vindue = Aabn(fil);
  tax_forms::TfInputVindue* kapFor = vindue->mKapForClick();
  ASSERT_NE(kapFor, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(kapFor->windowTitle(), QString::fromUtf8("Kapitalforklaring vedrørende 2014 for Person 1"));
  EXPECT_EQ(kapFor->mdiArea(), vindue->Area());
  EXPECT_EQ(Hoved.AktivtVindueNr, 10 << 8 | 10);
  EXPECT_TRUE(kapFor->Grid(0).ColumnHidden(tax_forms::kKolFelt));
  // The customer is single, yet the second column is shown: this window uses the two person
  // columns for its own headings, the first of which reads PRIMO, and hides the field number
  // column instead.
  EXPECT_FALSE(kapFor->Grid(0).ColumnHidden(tax_forms::kKolP2Del));
  EXPECT_EQ(kapFor->Grid(0).Text(0, tax_forms::kKolP1Del), "PRIMO");
  Billede(*vindue, QStringLiteral("vindue10"));

  // A refusal is a null pointer together with one message. The same pair is checked the other way
  // round below, with the share income open and the capital explanation asked for.
  EXPECT_EQ(vindue->AabnIndkomstVindue(11), nullptr);
  EXPECT_EQ(AntalViste("når skærmbilledet til indtastning af Kapitalforklaring for 2014 er åbent."), 1);
  kapFor->close();
  // close leaves the deletion of the window to a posted event. It is carried out here at once;
  // otherwise the capital explanation could still count as open and the share income would be
  // refused again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(vindue->AabnIndkomstVindue(11), nullptr);
  EXPECT_EQ(vindue->mKapForClick(), nullptr);
  EXPECT_EQ(AntalViste("når skærmbilledet til indtastning af aktieindkomst er åbent."), 1);

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, TheAccountingModulesRequestShowsTheShareIncomeModallyUntilItCloses) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Par());
  auto vindue = Aabn(fil);
  tax_forms::TfInputVindue* pers = vindue->AabnIndkomstVindue(6);
  ASSERT_NE(pers, nullptr);
  // The answer packs two 16-bit halves: 361 in the upper one and a code in the lower one. Request
  // 3527 is answered with 3527 itself, 361 * 65536 + 3527 = 23662023, while request 3528 is
  // answered with 3529, so the lower half is not simply the request repeated.
  for (const auto& [anmodning, svar] : {std::pair<std::uint16_t, std::uint32_t>{3527, 361u * 65536 + 3527},
                                       std::pair<std::uint16_t, std::uint32_t>{3528, 361u * 65536 + 3529}}) {
    bool modal = false, menuLaast = false, andetLaast = false;
    QString titel;
    // VisAktieIndPaaAnmodning returns only when the share income window has closed, so the state
    // during the wait has to be read from inside it. The lambda stores what it sees and closes the
    // window; without that close the call would not come back.
    QTimer::singleShot(0, vindue.get(), [&] {
      tax_forms::TfInputVindue* aktie = vindue->IndkomstVindue(11);
      ASSERT_NE(aktie, nullptr);
      modal = vindue->AktieIndModal();
      menuLaast = !vindue->menuBar()->isEnabled();
      andetLaast = !pers->isEnabled();
      titel = aktie->windowTitle();
      aktie->close();
    });
    EXPECT_EQ(vindue->VisAktieIndPaaAnmodning(anmodning), svar);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(menuLaast);
    EXPECT_TRUE(andetLaast);
    EXPECT_EQ(titel, QString::fromUtf8("Indtastning af aktieindkomst (Data overført fra Regnskabsmodulet)"));
    // The wait has undone its own locks: the modal mark is gone, the menu bar and the personal
    // income window can be used again, and the share income window no longer exists. The second
    // round depends on this, as it goes through the same steps from the start.
    EXPECT_FALSE(vindue->AktieIndModal());
    EXPECT_EQ(vindue->IndkomstVindue(11), nullptr);
    EXPECT_TRUE(vindue->menuBar()->isEnabled());
    EXPECT_TRUE(pers->isEnabled());
  }
  EXPECT_EQ(cd::Omraader().kundeData->PRActive, 1);
  // Any other request shows nothing.
  EXPECT_EQ(vindue->VisAktieIndPaaAnmodning(3526), 0u);
  EXPECT_EQ(vindue->IndkomstVindue(11), nullptr);

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, AnAmountBeingTypedInThePaidTaxesWindowIsInTheFileSavedWhileTheWindowIsActive) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Par());
  auto vindue = Aabn(fil);
  tax_forms::VindueMiljoe miljoe;
  // Only the SetModified hook is filled in. The window is made directly by its factory and not by
  // a menu command, so this hook is what lets typing in it mark the model's customer as changed.
  miljoe.SetModified = [&](bool a) { vindue->Model().SetModified(a); };
  tax_forms::TfInputVindue* w = tax_forms::OpretBetSkatInd(vindue->Model().BeregningObj(), miljoe, vindue.get());
  ASSERT_NE(w, nullptr);
  w->show();
  vindue->Area()->setActiveSubWindow(w);
  QApplication::processEvents();
  ui::GridModel& g = w->Grid(0);
  // The row is looked up by its field number, 1016, so the test does not depend on where the row
  // stands in the window.
  g.SetCurrent(w->Input().FindRaekke(1016).value().Raekke, tax_forms::kKolP2Del);
  // The edit is begun with 7300 and deliberately not ended: the amount is so far only in the open
  // editor. GemKunde has to take it from there before it writes the file.
  ASSERT_TRUE(g.BeginEdit("7300"));
  ASSERT_TRUE(g.IsEditing());

  ASSERT_TRUE(vindue->Model().GemKunde());
  // The file is read back into a separate customer object, so the check sees what was written and
  // not what the open window or the work areas hold.
  const std::unique_ptr<cd::TPrvdSkatKundeObj> gemt = cd::LaesSkatKundeBlok(fil);
  ASSERT_NE(gemt, nullptr);
  const auto* felt = gemt->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("1016");
  ASSERT_NE(felt, nullptr);
  // The total is kept in a changed form; XorBeloeb turns it back into the plain amount. The first
  // index, 2, is the person whose column was typed in.
  EXPECT_EQ(cd::TSIndObj::XorBeloeb(felt->GetSpcFelt(2, 1).GetTotal()), 7'300);

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().FormClose();
}

// The business module started from the main window's command on a customer whose field 473 has line
// items: the stand-in module records its arguments and ends with the chosen code.
TEST_F(IndkomstKommandoer, TheBusinessWindowsModuleButtonWorksOnlyWithTheModuleBesideTheProgram) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Par());
  auto vindue = Aabn(fil);
  // The first round runs without the module and the second with a link of its name beside the
  // program. The window is closed at the end of each round, so the second round gets a newly made
  // window that looks for the module again.
  for (const bool findes : {false, true}) {
    if (findes) std::filesystem::create_symlink(QUAREL_SOESKENDE, folders.program() + "/QuarelVirk2014");
    auto* w = dynamic_cast<tax_forms::TfFirmaInd*>(vindue->AabnIndkomstVindue(9));
    ASSERT_NE(w, nullptr);
    // isVisibleTo asks about the button within its window, whatever is shown around it. The button
    // is there in both rounds; only whether it can be used differs.
    EXPECT_TRUE(w->VirkStart().isVisibleTo(w));
    EXPECT_EQ(w->VirkStart().isEnabled(), findes);
    vindue->LukAlleInputVinduer();
  }
  vagt.stop();
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, StartingTheBusinessModuleLinksTheCustomerOnlyWhenTheModuleRan) {
  const std::string fil = Data() + "/12345.4D1";
  // Runs on the customer before it is written to the file. Each of the two persons gets one empty
  // line item on field 473, so that the counts below can tell a kept line, 1, from a removed one,
  // 0.
  SkrivKundefil(fil, Par(), [](cd::TPrvdSkatKundeObj& skat) {
    for (int p = 1; p <= 2; ++p)
      skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0473")->GetSpcFelt(p, 1).AddLine(
          std::make_unique<cd::TSSpcLineObj>());
  });
  std::filesystem::create_symlink(QUAREL_SOESKENDE, folders.program() + "/QuarelVirk2014");
  const std::string argsFil = folders.root() + "/args";
  // The started module inherits the environment: this variable names the file it writes its
  // arguments to, and QUAREL_SOESKENDE_KODE below sets the code it ends with.
  setenv("QUAREL_SOESKENDE_ARGS", argsFil.c_str(), 1);
  auto vindue = Aabn(fil);
  // Fetches the customer and the field anew on each call instead of keeping a pointer, so the
  // count is right even when a run has replaced the objects.
  const auto linjer = [](int p) {
    return cd::KundeDataObj()->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0473")->GetSpcFelt(p, 1).Count();
  };
  QAction* fjern = vindue->findChild<QAction*>(QStringLiteral("FjernafhaengighedafVirksomhedsmodul"));
  ASSERT_NE(fjern, nullptr);

  // First the refused run: the module ends with code 1, and the link mark, the line items and the
  // menu item for removing the link must be as they were before.
  setenv("QUAREL_SOESKENDE_KODE", "1", 1);
  vindue->mStartVirksomhedsmodulClick();
  EXPECT_EQ(cd::KundeDataObj()->KundeObj().VirkActive, 0) << "a refused run links nothing";
  EXPECT_EQ(linjer(1), 1);
  EXPECT_EQ(linjer(2), 1);
  EXPECT_FALSE(fjern->isVisible());
  EXPECT_EQ(vindue->IndkomstVindue(9), nullptr) << "the window made for the start is gone again";

  // Now the same command with code 0. The customer is marked as linked, both persons' line items
  // on field 473 are gone and the command for removing the link appears.
  setenv("QUAREL_SOESKENDE_KODE", "0", 1);
  vindue->mStartVirksomhedsmodulClick();
  unsetenv("QUAREL_SOESKENDE_KODE");
  unsetenv("QUAREL_SOESKENDE_ARGS");
  EXPECT_EQ(cd::KundeDataObj()->KundeObj().VirkActive, 1);
  EXPECT_EQ(linjer(1), 0);
  EXPECT_EQ(linjer(2), 0);
  EXPECT_TRUE(fjern->isVisible());
  std::stringstream args;
  args << std::ifstream(argsFil).rdbuf();
  // Each argument is expected at the end of a line of its own, so the line break belongs to the
  // search: /W=4 is not found in a line that reads /W=40. The customer file is searched by its
  // name only, whatever path stands before it.
  for (const char* a : {"/0", "/O=ABC", "/W=4", "/M=2.00", "/X=2.09"})
    EXPECT_NE(args.str().find(std::string(a) + "\n"), std::string::npos) << a << "\n" << args.str();
  EXPECT_NE(args.str().find("12345.4D1"), std::string::npos) << args.str();

  // The window shows the module's fields closed.
  tax_forms::TfInputVindue* w = vindue->AabnIndkomstVindue(9);
  ASSERT_NE(w, nullptr);
  // The lookup gives page and row together, and both are needed to ask for the cell's look and its
  // box. An amount that now comes from the module can no longer be typed, and its box for line
  // items is not shown.
  const std::optional<tax_forms::RaekkePlads> r473 = w->Input().FindRaekke(473);
  ASSERT_TRUE(r473.has_value());
  EXPECT_TRUE(w->Input().Udseende(r473->Side, r473->Raekke, tax_forms::kKolP1Del).Skrivebeskyttet);
  EXPECT_FALSE(w->Input().BoksVist(r473->Side, r473->Raekke, tax_forms::kKolBoks1));

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().FormClose();
}

// The menus built from the command table: every command there with its caption, the commands this
// program cannot carry out disabled, and the enabling rules of the tax kind and the persons.
TEST_F(IndkomstKommandoer, EveryCommandOfTheTableIsInTheMenusWithItsCaptionAndRule) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  auto vindue = Aabn(fil);
  for (const KommandoPost& p : Kommandotabel()) {
    QAction* a = vindue->Kommando(std::string(KommandoNavn(p)));
    ASSERT_NE(a, nullptr) << p.punkt;
    // The securities item's caption follows the link.
    // The caption as the table writes it; its accelerator may have moved to a letter no other item of
    // the menu has.
    if (std::string_view(p.punkt) != "mAfhaengigAfSPAnlaeg") {
      // Takes the ampersands out of both captions, so a moved accelerator does not count as a
      // difference while any other change of the text does.
      const auto uden = [](QString t) { return t.remove(QLatin1Char('&')).toStdString(); };
      EXPECT_EQ(uden(a->text()), uden(QString::fromUtf8(p.tekst))) << p.punkt;
    }
  }
  const auto aktiv = [&](const char* navn) { return vindue->Kommando(navn)->isEnabled(); };
  // Final tax, unmarried, no researcher.
  EXPECT_TRUE(aktiv("actBetsInd"));
  EXPECT_TRUE(aktiv("actSupInd"));
  EXPECT_TRUE(aktiv("mKapFor"));
  EXPECT_FALSE(aktiv("actSkkoInd"));
  EXPECT_FALSE(aktiv("actForskerInd"));
  // Person 2's import stays off because the customer is single.
  EXPECT_FALSE(aktiv("actImportR75P2"));
  EXPECT_TRUE(aktiv("actPersInd"));
  EXPECT_TRUE(aktiv("actUdland"));
  EXPECT_TRUE(aktiv("mOver1"));
  EXPECT_FALSE(aktiv("actBegraensetSkattepligt")) << "no limited liability and none of its fields";

  // Takes the place of the dialog for choosing the tax kind. It is handed the present kind, 1, and
  // answers 2, so the command below runs through without a modal window.
  vindue->VaelgBeregningstype = [](std::uint8_t foer) {
    EXPECT_EQ(foer, 1);
    return std::optional<std::uint8_t>(2);
  };
  vindue->Kommando("actSkVaInd")->trigger();
  EXPECT_EQ(tax_calc::HentBeregningstype(vindue->Model().BeregningObj()), 2);
  EXPECT_TRUE(vindue->Model().IsModified());
  // The same commands again after the change to kind 2: the three that were enabled under final
  // tax are now disabled, and actSkkoInd has gone the other way. The rules are thus worked out
  // anew when the kind changes, not only when the customer is opened.
  EXPECT_FALSE(aktiv("actBetsInd"));
  EXPECT_FALSE(aktiv("actSupInd"));
  EXPECT_FALSE(aktiv("mKapFor"));
  EXPECT_TRUE(aktiv("actSkkoInd"));
  // A changed customer gets no new sequence numbers.
  vindue->Kommando("mLbNr")->trigger();
  EXPECT_EQ(AntalViste("Kunden skal gemmes før du kan oprette nye løbenumre."), 1);

  for (QAction* m : vindue->menuBar()->actions()) {
    if (m->menu() == nullptr || !m->isVisible()) continue;
    // popup shows the menu and returns at once, whereas exec would wait for a choice. The events
    // are run so that the menu is drawn before its picture is taken.
    m->menu()->popup(vindue->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    Billede(*m->menu(), QStringLiteral("menu_") + m->menu()->objectName());
    m->menu()->hide();
  }
  vagt.stop();
  // The change mark is taken away first, so that FormClose meets a customer without unsaved
  // changes.
  vindue->Model().SetModified(false);
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, TheCalculationAndTheResultWindowsRunFromTheirCommands) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Par());
  auto vindue = Aabn(fil);
  const QString titel = vindue->windowTitle();
  QString underBeregning;
  // Called while the calculation is running, the only time the caption has its addition. The
  // caption is stored here and compared afterwards, together with the check that the old one is
  // back.
  vindue->VedBeregning = [&] { underBeregning = vindue->windowTitle(); };
  vindue->Kommando("actBeregn")->trigger();
  EXPECT_EQ(underBeregning, titel + QStringLiteral(" - genberegner..."));
  EXPECT_EQ(vindue->windowTitle(), titel);

  Hoved.AlwaysMax = true;
  // Marks the calculation as out of date, so the result command has to calculate before it can
  // show anything; the flag is true again below. AlwaysMax is set as well, to show that it does
  // not reach a result window.
  Hoved.BeregningAktuel = false;
  vindue->Kommando("actHovedtal")->trigger();
  QApplication::processEvents();
  auto* res = qobject_cast<tax_forms::TfResultatVindue*>(vindue->VindueAfArt(24));
  ASSERT_NE(res, nullptr);
  EXPECT_TRUE(Hoved.BeregningAktuel);
  EXPECT_EQ(res->mdiArea(), vindue->Area());
  EXPECT_FALSE(res->isMaximized()) << "result windows never open maximised";
  Billede(*vindue, QStringLiteral("hovedtal"));

  // A new input window opens maximised; one that exists keeps its size.
  vindue->Kommando("actPersInd")->trigger();
  QWidget* pers = vindue->VindueAfArt(6);
  ASSERT_NE(pers, nullptr);
  EXPECT_TRUE(pers->isMaximized());
  // The window is given a size of its own before the same command runs again. With AlwaysMax still
  // on, a command that treated the existing window as new would maximise it and lose that size.
  pers->showNormal();
  pers->resize(900, 500);
  const QSize stoerrelse = pers->size();
  vindue->Kommando("actPersInd")->trigger();
  EXPECT_FALSE(pers->isMaximized());
  EXPECT_EQ(pers->size(), stoerrelse);
  // Hoved is shared by the whole program, so the setting is put back before the next windows open.
  Hoved.AlwaysMax = false;

  // The paid taxes and the supplementary return of final tax open in the area with their kinds.
  for (const char* navn : {"actBetsInd", "actSupInd", "actUudnyttetUnderskud"}) vindue->Kommando(navn)->trigger();
  QApplication::processEvents();
  for (int kind : {15, 30, 13}) {
    auto* sub = qobject_cast<QMdiSubWindow*>(vindue->VindueAfArt(kind));
    ASSERT_NE(sub, nullptr) << kind;
    EXPECT_EQ(sub->mdiArea(), vindue->Area()) << kind;
  }
  // The command for kind 13 ran last, so its window is the active one.
  EXPECT_EQ(Hoved.AktivtVindueNr, BeggeBytes(13));

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().SetModified(false);
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, ArrangingClosingTheActiveWindowAndTheHelpCommands) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  auto vindue = Aabn(fil);
  for (int kind : {6, 7, 8, 9, 11, 19}) ASSERT_NE(vindue->AabnIndkomstVindue(kind), nullptr) << kind;
  // The seventh window. Arranging starts over after five, so the sixth and seventh land on the
  // places of the first and second: two windows each at 0 and 20, and one each at 40, 60 and 80.
  ASSERT_NE(vindue->AabnVindueAfArt(15), nullptr);
  QApplication::processEvents();
  vindue->Kommando("actArrange")->trigger();
  QApplication::processEvents();
  // The first and the sixth at the area's top left, every other one 20 pixels on from the one before.
  std::map<std::pair<int, int>, int> pladser;
  for (QMdiSubWindow* w : vindue->Area()->subWindowList()) ++pladser[{w->x(), w->y()}];
  EXPECT_EQ(pladser, (std::map<std::pair<int, int>, int>{{{0, 0}, 2}, {{20, 20}, 2}, {{40, 40}, 1}, {{60, 60}, 1},
                                                          {{80, 80}, 1}}));
  Billede(*vindue, QStringLiteral("arrangeret"));

  // "Sidste nyt" shows its own topic while an input window is active; there is no help page here.
  EXPECT_NE(AndenByte(Hoved.AktivtVindueNr), 0);
  vindue->Kommando("actHelpLatest")->trigger();
  EXPECT_EQ(AntalViste("Der findes ingen hjælp til emne 11000."), 1);

  vindue->LukAlleInputVinduer();
  tax_forms::TfInputVindue* kapFor = vindue->mKapForClick();
  ASSERT_NE(kapFor, nullptr);
  // The capital income may be open beside the capital explanation, unlike the share income. It is
  // needed here as the window that becomes active when the explanation is left.
  ASSERT_NE(vindue->AabnIndkomstVindue(7), nullptr);
  vindue->Area()->setActiveSubWindow(kapFor);
  QApplication::processEvents();
  EXPECT_EQ(Hoved.AktivtVindueNr, BeggeBytes(10));
  // The first call meets the capital explanation, which it does not close; it makes the capital
  // income active instead. The second call, with the capital income active, closes that one.
  vindue->Kommando("miCloseActiveWindow")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(vindue->IndkomstVindue(10), kapFor) << "the capital explanation stays";
  EXPECT_EQ(vindue->Area()->activeSubWindow(), vindue->IndkomstVindue(7));
  vindue->Kommando("miCloseActiveWindow")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(vindue->IndkomstVindue(7), nullptr);

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().SetModified(false);
  vindue->Model().FormClose();
}

TEST_F(IndkomstKommandoer, TheForeignIncomeOverviewIsModalWithTheForeignHelp) {
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  auto vindue = Aabn(fil);
  vagt.stop();
  // Set as if the personal income window were active, so that the change to 12 while the overview
  // is open, and to 0 after it, can only come from the command.
  Hoved.AktivtVindueNr = BeggeBytes(6);
  bool vist = false;
  // The command returns only when the overview has closed, so its checks run from the overview's
  // own event loop. reject ends that loop, and vist proves that the dialog really appeared.
  QTimer::singleShot(0, vindue.get(), [&] {
    auto* d = qobject_cast<tax_forms::TfUnderUdland1*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    vist = true;
    EXPECT_EQ(FoersteByte(Hoved.AktivtVindueNr), 12);
    // Its own help request goes to the foreign-income help file.
    vindue->Hjaelp().Emne(40001, Hoved.AktivtVindueNr);
    EXPECT_EQ(std::filesystem::path(vindue->Hjaelp().AktuelHjaelpFil()).filename(), "QuarelRada2014Udland.chm");
    Billede(*d, QStringLiteral("udland"));
    d->reject();
  });
  vindue->Kommando("actUdland")->trigger();
  EXPECT_TRUE(vist);
  EXPECT_EQ(AntalViste("Der findes ingen hjælp til emne 40001."), 1);
  EXPECT_EQ(FoersteByte(Hoved.AktivtVindueNr), 0) << "back to the main help file";
  vindue->Model().SetModified(false);
  vindue->Model().FormClose();
}

// The R75 import asks and closes every input window first, the deductions and seafarer windows too:
// their shown copies would otherwise be written back over the imported amounts by the next save.
TEST_F(IndkomstKommandoer, TheR75ImportClosesTheDeductionsAndSeafarerWindowsAndItsAmountsStay) {
  const std::string viewer = folders.program() + "/R75Viewer/R75Viewer";
  std::filesystem::create_directories(folders.program() + "/R75Viewer");
  // Plays the viewer: the script walks through its arguments, takes the one after -out as the
  // target and copies a prepared result there. For "-out x" it sets out to x, shifts once, and
  // stops with one argument left, so an option must have a value after it to be seen.
  std::ofstream(viewer) << "#!/bin/sh\n"
                           "while [ $# -gt 1 ]; do\n"
                           "  case \"$1\" in -out) out=\"$2\";; esac\n"
                           "  shift\n"
                           "done\n"
                           "cp \"$QUAREL_R75_RESULTAT\" \"$out\"\n";
  // A file written through a stream is not executable; without this the program could not start
  // the script.
  std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
  // Names the file that the script copies. The variable has to be set when the import command
  // starts the script, so the object is made before that and lives until the end of the test.
  quarel::testing::ScopedEnv resultat{"QUAREL_R75_RESULTAT",
                                      std::string(std::getenv("QUAREL_TEST_DATA")) + "/r75/person.xml"};
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  auto vindue = Aabn(fil);
  ASSERT_NE(vindue->AabnIndkomstVindue(8), nullptr);
  ASSERT_NE(vindue->AabnIndkomstVindue(19), nullptr);
  QApplication::processEvents();
  // Reads person 1's amount from the work area each time it is called, so the same two checks can
  // be made after the import and again after the save.
  const auto felt = [](int nr) { return cd::Omraader().skatRec.Beloeb(cd::FeltKode(nr), 1, 1); };
  vindue->Kommando("actImportR75P1")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(vindue->IndkomstVindue(8), nullptr);
  EXPECT_EQ(vindue->IndkomstVindue(19), nullptr);
  EXPECT_DOUBLE_EQ(felt(460), 1250);
  EXPECT_DOUBLE_EQ(felt(411), 20000.5);
  // The save is the critical step: it is where a window left open would put its old amounts back.
  // The checks after it therefore repeat the ones before it.
  ASSERT_TRUE(vindue->Model().GemKunde());
  EXPECT_DOUBLE_EQ(felt(460), 1250);
  EXPECT_DOUBLE_EQ(felt(411), 20000.5);

  vagt.stop();
  vindue->Model().FormClose();
}

// Quick input refuses in a fixed order: figures from the accounting module win over limited liability.
TEST_F(IndkomstKommandoer, QuickInputRefusesWithTheFirstReasonOnly) {
  const std::string fil = Data() + "/12345.4D1";
  cd::StamdataRecType sd = Enlig();
  sd.SetFBegrSkpl(true);
  // The customer has both reasons for a refusal at once, the accounting mark and limited
  // liability, so the single message shows which one is tested first.
  SkrivKundefil(fil, sd, [](cd::TPrvdSkatKundeObj& k) { k.PRActive = 1; });
  auto vindue = Aabn(fil);
  const std::size_t foer = ui.shown.size();
  vindue->Kommando("actKortIndtastning")->trigger();
  ASSERT_EQ(ui.shown.size(), foer + 1);
  EXPECT_EQ(ui.shown.back().text, "Hurtig beregning kan ikke anvendes når indkomststal overføres fra Regnskabsmodulet");
  // With the first reason taken away the second one comes to light, which proves that it was there
  // all along and had only been passed over.
  cd::KundeDataObj()->PRActive = 0;
  vindue->Kommando("actKortIndtastning")->trigger();
  EXPECT_EQ(ui.shown.back().text, "Hurtig beregning håndterer ikke begrænset skattepligt");

  vagt.stop();
  vindue->Model().SetModified(false);
  vindue->Model().FormClose();
}

// The limited liability window from its command, and the window chain between it and the researcher
// window: Enter past the researcher's last row asks to go on to limited liability, "&Næste" goes back to
// the researcher window, which is open, without a question.
TEST_F(IndkomstKommandoer, TheLimitedLiabilityCommandOpensItsWindowInTheResearcherChain) {
  const std::string fil = Data() + "/12345.4D1";
  cd::StamdataRecType sd = Enlig();
  // This mark enables the command; for a customer without it, and without amounts in its fields,
  // the command is disabled. The mark for person 1 on the next line concerns the researcher window
  // used further down.
  sd.SetFBegrSkpl(true);
  sd.SetPgf48E(1, true);
  SkrivKundefil(fil, sd);
  auto vindue = Aabn(fil);
  QAction* kommando = vindue->Kommando("actBegraensetSkattepligt");
  ASSERT_TRUE(kommando->isEnabled());
  kommando->trigger();
  QApplication::processEvents();
  auto* begr = qobject_cast<tax_forms::TfInputVindue*>(vindue->VindueAfArt(14));
  ASSERT_NE(begr, nullptr);
  EXPECT_EQ(begr->windowTitle().toStdString(), "Begrænset skattepligtige");
  EXPECT_EQ(vindue->Area()->activeSubWindow(), begr);
  EXPECT_EQ(Hoved.AktivtVindueNr, 14 << 8 | 14);
  Billede(*vindue, QStringLiteral("begraenset"));
  // Closed again so that the limited liability window is missing when the chain reaches it. That
  // is what brings up the question below.
  vindue->LukAlleInputVinduer();
  QApplication::processEvents();
  ASSERT_EQ(vindue->VindueAfArt(14), nullptr);

  tax_forms::TfInputVindue* forsker = vindue->AabnVindueAfArt(29);
  ASSERT_NE(forsker, nullptr);
  QApplication::processEvents();
  forsker->Grid(0).SetCurrent(forsker->Grid(0).RowCount() - 1, tax_forms::kKolP1Del);
  // The Yes must be waiting before OnEndReached is called, because the question is asked inside
  // that call.
  ui.queueAnswer(platform::Answer::Yes);
  ASSERT_TRUE(forsker->Grid(0).OnEndReached());
  EXPECT_EQ(ui.shown.back().text, "Gå til begrænset skattepligt?");
  begr = qobject_cast<tax_forms::TfInputVindue*>(vindue->VindueAfArt(14));
  ASSERT_NE(begr, nullptr);
  EXPECT_EQ(vindue->Area()->activeSubWindow(), begr);
  // A window newly made by the chain takes over the column the cursor was in, just as one that was
  // open already does.
  EXPECT_EQ(begr->Grid(0).CurrentCol(), tax_forms::kKolP1Del);

  const std::size_t spurgt = ui.shown.size();
  // The button is found by its object name, since its visible caption contains an accelerator
  // mark.
  auto* naeste = begr->findChild<QPushButton*>(QStringLiteral("NextBtn"));
  ASSERT_NE(naeste, nullptr);
  naeste->click();
  QApplication::processEvents();
  EXPECT_EQ(ui.shown.size(), spurgt) << "the researcher window is open: no question";
  EXPECT_EQ(vindue->Area()->activeSubWindow(), forsker);

  vagt.stop();
  vindue->LukAlleInputVinduer();
  vindue->Model().SetModified(false);
  vindue->Model().FormClose();
}

}  // namespace
}  // namespace quarel::tax_shell
