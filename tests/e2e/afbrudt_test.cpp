// A run of the tax module that crashes with a customer open: the next start takes over what it left
// (the customer's lock, its temporary files) and says once that the program ended unexpectedly.

#include <signal.h>

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>

#include "base/settings.h"
#include "e2e_miljoe.h"
#include "e2e_signal.h"
#include "e2e_vinduer.h"
#include "platform/message_channel.h"
#include "platform/user_interaction.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "tax_shell/genvej.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using Afbrudt = E2E;

// The files of the trace's lines of the kind ("fil=", "kundefil=").
std::vector<std::string> SporetsFiler(const std::string& spor, const std::string& art = "fil=") {
  std::vector<std::string> filer;
  if (!fs::exists(spor)) return filer;
  std::istringstream linjer(testing::readFileBytes(spor));
  for (std::string l; std::getline(linjer, l);)
    if (l.starts_with(art)) filer.push_back(l.substr(art.size()));
  return filer;
}

// The backup registered for the next start.
std::string RegistreretBackup() {
  std::string registreret;
  base::ReadStrSetting(0, "", 0, "Kundeliste", "Backup2014", "", "", "", false, "", registreret);
  return registreret;
}

// A new customer saved under the number, and 400.000 typed into field 201 after the save; the file's bytes as the
// save left them.
std::string GemtFoerIndtastning(E2E& t, const std::string& nr) {
  GemNyKunde(t, nr);
  const std::string fil = t.DataMappe() + "/" + nr + ".4D1";
  EXPECT_TRUE(E2E::VentTil(fil + " saved", [&] { return fs::exists(fil); }));
  const std::string gemt = testing::readFileBytes(fil);
  IndtastBeloeb(t, {"Rediger", "Personlig indkomst"}, "201", "400000");
  EXPECT_TRUE(t.Hoved().Model().IsModified());
  return gemt;
}

// The dialog shows the text in its caption or its text.
bool Viser(const Dialogspor& d, const std::string& del) {
  return d.titel.find(del) != std::string::npos || d.tekst.find(del) != std::string::npos;
}

// A run started for the customer file, as a sibling program starts it; true once its trace names the
// customer's lock and the run's own files.
bool StartMedKunde(E2E& t, QProcess& koersel, const std::string& fil) {
  koersel.setProgram(QString::fromStdString(t.Programmappe() + "/QuarelRada2014"));
  koersel.setArguments({QString::fromStdString("/K=" + fil), "/W=4", "/O=ABC"});
  koersel.setProcessChannelMode(QProcess::ForwardedChannels);
  koersel.start();
  if (!koersel.waitForStarted(10'000)) return false;
  const std::string laas = fs::path(fil).replace_extension(".LCK").string();
  return E2E::VentPaa(
      [&] {
        const std::vector<std::string> f = SporetsFiler(t.Brugermappe() + "/QuarelRada2014.KOR");
        return std::find(f.begin(), f.end(), laas) != f.end() && f.size() >= 2;
      },
      60'000);
}

// A run started for the customer file (StartMedKunde) is killed outright once it has opened the customer and
// registered its backup (in the user's folder, by the file's name); vedDrab runs just before the kill.
void DraebtMedKunde(E2E& t, const std::string& fil, const std::function<void()>& vedDrab = {}) {
  QProcess koersel;
  ASSERT_TRUE(StartMedKunde(t, koersel, fil)) << "the run did not open the customer";
  const std::string backup = t.Brugermappe() + "/" + fs::path(fil).filename().string();
  ASSERT_TRUE(E2E::VentTil("the run's backup " + backup + " registered",
                           [&] { return RegistreretBackup() == backup; }, 60'000));
  if (vedDrab) vedDrab();
  ::kill(static_cast<pid_t>(koersel.processId()), SIGKILL);
  ASSERT_TRUE(koersel.waitForFinished(30'000));
}

TEST_F(Afbrudt, TheNextStartTakesOverWhatACrashedRunLeftAndSaysSoOnce) {
  fejlrapportVentet = true;
  Start();
  GemNyKunde(*this, "20005");
  Afslut();
  const std::string spor = Brugermappe() + "/QuarelRada2014.KOR";
  EXPECT_FALSE(fs::exists(spor)) << "a run that closed leaves its trace";

  // A run started for the customer crashes while the customer is open.
  QProcess koersel;
  ASSERT_TRUE(StartMedKunde(*this, koersel, DataMappe() + "/20005.4D1")) << "the run did not open the customer";
  const std::vector<std::string> filer = SporetsFiler(spor);
  ::kill(static_cast<pid_t>(koersel.processId()), SIGSEGV);
  ASSERT_TRUE(koersel.waitForFinished(30'000));
  ASSERT_EQ(koersel.exitStatus(), QProcess::CrashExit);
  // The lock stays behind; the run's temporary copies of the customer went with it even so.
  for (const std::string& f : filer) {
    const std::string navn = fs::path(f).filename().string();
    if (navn.starts_with("KW"))
      EXPECT_FALSE(fs::exists(f)) << f << " outlived the run";
    else
      EXPECT_TRUE(fs::exists(f)) << f << " was not left behind";
  }

  haand.Svar("blev ikke afsluttet normalt", "Nej");
  Start({"QuarelRada2014"}, false);
  for (const std::string& f : filer) EXPECT_FALSE(fs::exists(f)) << f << " was left for good";
  EXPECT_TRUE(haand.HarSet("Ønsker du at se fejlrapporten?"));
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  AabnKunde(*this, "20005");
  EXPECT_FALSE(haand.HarSet("optaget"));
  Afslut();

  // Said once: the start after a run that closed says nothing.
  const std::size_t foer = haand.Set().size();
  Start({"QuarelRada2014"}, false);
  for (std::size_t i = foer; i < haand.Set().size(); ++i)
    EXPECT_EQ(haand.Set()[i].tekst.find("ikke afsluttet normalt"), std::string::npos);
}

// A run killed with a customer open whose file is damaged since (its backup registered): a test run of
// another customer restores nothing, and the next start with a user restores the file from the backup,
// keeping the damaged file beside it under the name its message gives.
TEST_F(Afbrudt, ADamagedFileOfAKilledRunIsRestoredByTheNextStartWithAUserAndKeptBesideIt) {
  // The first start's questions answered; a customer the run opens without asking.
  Start();
  Afslut();
  const std::string fil = SkrivEnligKunde("20008.4D1");
  const std::string backup = Brugermappe() + "/20008.4D1";
  // The backup is taken once the customer is loaded, and then registered.
  ASSERT_NO_FATAL_FAILURE(DraebtMedKunde(*this, fil));
  const std::string hel = testing::readFileBytes(backup);
  const std::string beskadiget = hel.substr(0, hel.size() / 2);
  testing::writeFileBytes(fil, beskadiget);

  const std::string anden = SkrivEnligKunde("30009.4D1");
  const auto test = testing::runProgram(Programmappe() + "/QuarelRada2014", {"/K=" + anden, "/Z=30"}, {}, 120);
  EXPECT_EQ(test.code, 3) << "no reference file: " << test.err;
  EXPECT_TRUE(testing::readFileBytes(fil) == beskadiget) << "the test run wrote the backup over it: " << test.err;
  EXPECT_FALSE(fs::exists(fil + ".beskadiget"));

  haand.Maaske("blev ikke afsluttet normalt", [](QWidget& d) { Knap(d, "OK")->click(); });
  haand.Svar("blev ikke gemt korrekt ved sidste kørsel", "OK");
  Start({"QuarelRada2014"}, false);
  EXPECT_TRUE(testing::readFileBytes(fil) == hel) << "not restored";
  EXPECT_TRUE(testing::readFileBytes(fil + ".beskadiget") == beskadiget) << "the damaged file was not kept";
  const std::string besked = SetTekst(haand, "blev ikke gemt korrekt");
  EXPECT_NE(besked.find("20008.4D1"), std::string::npos) << besked;
  EXPECT_NE(besked.find("Den beskadigede fil er gemt som " + fil + ".beskadiget."), std::string::npos) << besked;
  Afslut();
}

// The session ends while a run of the program has a customer open, as a logout, a shutdown or a Ctrl+C
// in its terminal ends it: the run closes without saving, its lock and its work files go with it, and
// the next start has nothing to tell.
TEST_F(Afbrudt, TheSessionsEndClosesARunWithACustomerOpenAndLeavesNothing) {
  Start();
  GemNyKunde(*this, "20006");
  Afslut();
  const std::string fil = DataMappe() + "/20006.4D1";
  const std::string gemt = testing::readFileBytes(fil);
  const std::string spor = Brugermappe() + "/QuarelRada2014.KOR";
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    QProcess koersel;
    ASSERT_TRUE(StartMedKunde(*this, koersel, fil)) << "the run did not open the customer";
    const std::vector<std::string> filer = SporetsFiler(spor);
    ::kill(static_cast<pid_t>(koersel.processId()), signal);
    ASSERT_TRUE(koersel.waitForFinished(30'000));
    EXPECT_EQ(koersel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(koersel.exitCode(), 0);
    for (const std::string& f : filer) EXPECT_FALSE(fs::exists(f)) << f << " outlived the run";
    EXPECT_FALSE(fs::exists(spor)) << "the next start would tell of an unexpected end";
    EXPECT_TRUE(testing::readFileBytes(fil) == gemt);
  }
}

// The session ends with a figure typed into the open customer, which the input window has written into
// the file: the figure is not kept, the file is as the save left it.
TEST_F(Afbrudt, TheSessionsEndKeepsNothingThatWasTypedAndNotSaved) {
  Start();
  const std::string gemt = GemtFoerIndtastning(*this, "20007");
  const std::string fil = DataMappe() + "/20007.4D1";
  ::raise(SIGTERM);
  EXPECT_EQ(program->Koer(), 0);
  program.reset();
  EXPECT_TRUE(testing::readFileBytes(fil) == gemt) << "what was typed was kept";
  EXPECT_FALSE(fs::exists(DataMappe() + "/20007.LCK"));
  EXPECT_FALSE(fs::exists(Brugermappe() + "/QuarelRada2014.KOR"));
}

// A second signal while the first is being handled (the master data dialog open when the session ends is left
// unanswered meanwhile) ends the run as the first does, instead of killing it: nothing typed is kept, and the
// run leaves nothing behind.
TEST_F(Afbrudt, ASecondSignalWhileTheFirstIsHandledEndsTheRunAsTheFirstDoes) {
  Start();
  const std::string gemt = GemtFoerIndtastning(*this, "20008");
  const std::string fil = DataMappe() + "/20008.4D1";
  bool aaben = false;
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  haand.Goer("Stamdata", [&aaben](QWidget&) {
    aaben = true;
    ::raise(SIGTERM);
    ASSERT_TRUE(VentTil("the first signal being handled", [] { return platform::sessionEnded(); }));
    ::raise(SIGINT);
  });
  QAction* stamdata = Menupunkt({"Rediger", "Ret kundestamdata..."});
  ASSERT_NE(stamdata, nullptr);
  QTimer::singleShot(0, stamdata, &QAction::trigger);
  EXPECT_EQ(program->Koer(), 0);
  program.reset();
  EXPECT_TRUE(aaben);
  EXPECT_TRUE(testing::readFileBytes(fil) == gemt) << "what was typed was kept";
  EXPECT_FALSE(fs::exists(DataMappe() + "/20008.LCK"));
  EXPECT_FALSE(fs::exists(Brugermappe() + "/QuarelRada2014.KOR"));
}

// The session's end while the close asks whether to save what was typed: the question is left unanswered,
// and the program ends as it does at a signal with no question open, without saving.
TEST_F(Afbrudt, ASignalLeavesTheCloseQuestionUnansweredAndEndsWithoutSaving) {
  const std::optional<std::string> koersel = SignalensKoersel();
  if (!koersel) {
    for (const int signal : {SIGTERM, SIGHUP}) {
      SCOPED_TRACE(signal);
      SendVedAabenBoks(signal);
    }
    return;
  }
  Start();
  const std::string gemt = GemtFoerIndtastning(*this, "20009");
  const std::string fil = DataMappe() + "/20009.4D1";
  VentVedBoks(haand, "Ønskes ændringerne gemt før afslutning?");
  // Alt+F4.
  QTimer::singleShot(0, &Hoved(), [this] { Hoved().close(); });
  EXPECT_EQ(program->Koer(), 0);
  program.reset();
  EXPECT_TRUE(testing::readFileBytes(fil) == gemt) << "the signal answered the question with its default, Ja";
  EXPECT_TRUE(Viser(haand.Set().back(), "Ønskes ændringerne gemt før afslutning?")) << SeteDialoger(haand);
  EXPECT_FALSE(fs::exists(DataMappe() + "/20009.LCK"));
  EXPECT_FALSE(fs::exists(Brugermappe() + "/QuarelRada2014.KOR"));
}

// The session's end at each question of a first start: the question is left unanswered and nothing is asked
// after it (no menu entry, no operator, no calculation type is kept), and the next start asks it again.
TEST_F(Afbrudt, EachQuestionOfTheFirstStartEndsAtASignalUnansweredAndIsAskedAgain) {
  const std::vector<std::string> boksene = {"Beregningstype", "Ønsker du at oprette en genvej i Start-menuen?",
                                            "findes ikke. Ønsker du at oprette bruger?"};
  const std::optional<std::string> koersel = SignalensKoersel();
  if (!koersel) {
    for (const std::string& boks : boksene) {
      SCOPED_TRACE(boks);
      SendVedAabenBoks(SIGTERM, boks);
    }
    return;
  }
  const std::string& boks = *koersel;
  // The questions before it answered as a new user answers them.
  for (const std::string& foer : boksene) {
    if (foer == boks) break;
    if (foer == "Beregningstype") haand.Svar(foer, "Ja");
    if (foer == "Ønsker du at oprette en genvej i Start-menuen?") haand.Svar(foer, "Nej");
  }
  haand.Maaske("Opstart", [](QWidget& d) {
    Skriv(d, "", "ABC");
    Knap(d, "OK")->click();
  });
  VentVedBoks(haand, boks);
  program = tax_shell::Skattemodul::Start({"QuarelRada2014"}, slutkode);
  ASSERT_NE(program, nullptr) << slutkode;
  EXPECT_EQ(program->Koer(), 0);
  program.reset();
  ASSERT_FALSE(haand.Set().empty());
  EXPECT_TRUE(Viser(haand.Set().back(), boks)) << "asked after the signal:" << SeteDialoger(haand);
  EXPECT_FALSE(tax_shell::GenvejFindes()) << "the signal answered the offer with its default, Ja";
  const std::size_t foer = haand.Set().size();

  haand.Maaske("findes ikke. Ønsker du at oprette bruger?", [](QWidget& d) { Knap(d, "Ja")->click(); });
  haand.Maaske("Brugeroprettelse", [](QWidget& d) {
    Skriv(d, "edNavn", "Anne Bech");
    Knap(d, "OK")->click();
  });
  Start({"QuarelRada2014"}, false);
  std::size_t igen = 0;
  for (std::size_t i = foer; i < haand.Set().size(); ++i) igen += Viser(haand.Set()[i], boks) ? 1 : 0;
  EXPECT_EQ(igen, 1u) << "the next start:" << SeteDialoger(haand);
  Afslut();
}

// The session's end while the start-up's box says that the customer file of the command line lies outside
// the data folder of the customer list: the box ends, and the program with it.
TEST_F(Afbrudt, ASignalEndsTheProgramWhileTheStartUpsBoxIsOpen) {
  const std::optional<std::string> koersel = SignalensKoersel();
  if (!koersel) return SendVedAabenBoks(SIGHUP);
  Start();
  Afslut();
  fs::create_directories(folders.root() + "/andet");
  const std::string fil = folders.root() + "/andet/20010.4D1";
  SkrivKundefil(fil);
  const std::string foer = testing::readFileBytes(fil);
  VentVedBoks(haand, "er indstillet til at benytte kundeliste");
  const std::size_t set = haand.Set().size();
  program = tax_shell::Skattemodul::Start({"QuarelRada2014", "/K=" + fil}, slutkode);
  ASSERT_NE(program, nullptr) << slutkode;
  EXPECT_EQ(program->Koer(), 0);
  program.reset();
  EXPECT_EQ(haand.Set().size(), set + 1) << "asked after the signal:" << SeteDialoger(haand);
  EXPECT_TRUE(testing::readFileBytes(fil) == foer);
  EXPECT_FALSE(fs::exists(folders.root() + "/andet/20010.LCK"));
  EXPECT_FALSE(fs::exists(Brugermappe() + "/QuarelRada2014.KOR"));
}

// The session's end while a module that the program started is open, as a logout or `kill -TERM` of the program
// alone ends it: the module ends as the session's end ends it, and then the program, with 0; no module is left
// running, and neither the customer's lock nor the run's trace stays.
void SignalMensModuletKoerer(E2E& t, const std::string& modulprogram, const std::string& kommando) {
  t.Start();
  GemNyKunde(t, "20011");
  t.haand.Altid("Ønsker du at starte Regnskabsmodulet nu?", "Ja");
  t.haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  QAction* start = t.Menupunkt({"Rediger", kommando});
  ASSERT_NE(start, nullptr);
  // The signal once the module is open: it is on the channel.
  pid_t modul = 0;
  QTimer ur;
  QObject::connect(&ur, &QTimer::timeout, [&] {
    const auto koerende = platform::channelPeers(modulprogram);
    if (modul != 0 || koerende.empty()) return;
    modul = static_cast<pid_t>(koerende.front().pid);
    ::raise(SIGTERM);
  });
  ur.start(100);
  bool haengt = false;
  QTimer graense;
  graense.setSingleShot(true);
  QObject::connect(&graense, &QTimer::timeout, [&] {
    haengt = true;
    if (modul != 0) ::kill(modul, SIGKILL);
    QCoreApplication::exit(99);
  });
  graense.start(90'000);
  QTimer::singleShot(0, start, &QAction::trigger);
  const int kode = t.program->Koer();
  graense.stop();
  ur.stop();
  t.program.reset();
  ASSERT_NE(modul, 0) << "the module never opened";
  EXPECT_FALSE(haengt) << "the program had not ended 90 s after the session's end, the module open";
  EXPECT_EQ(kode, 0);
  EXPECT_TRUE(::kill(modul, 0) != 0 && errno == ESRCH) << "the module runs on";
  EXPECT_FALSE(fs::exists(t.DataMappe() + "/20011.LCK"));
  EXPECT_FALSE(fs::exists(t.Brugermappe() + "/QuarelRada2014.KOR"));
}

TEST_F(Afbrudt, TheSessionsEndWhileTheAccountingModuleRunsEndsItAndThenTheProgram) {
  SignalMensModuletKoerer(*this, "QuarelPR2014", "Start regnskabsmodul");
}

TEST_F(Afbrudt, TheSessionsEndWhileTheBusinessModuleRunsEndsItAndThenTheProgram) {
  SignalMensModuletKoerer(*this, "QuarelVirk2014", "Start virksomhedsmodul");
}

// A test run of another customer after a run with a customer open was killed: the test run says nothing of that
// run and leaves its trace and its backup registered, so that the next start with a user says that the program
// ended unexpectedly; the backup goes once the user works on, never left for good.
TEST_F(Afbrudt, ATestRunAfterAKilledRunLeavesItsNoticeAndItsBackupToTheNextStartWithAUser) {
  Start();
  Afslut();
  const std::string fil = SkrivEnligKunde("20014.4D1");
  const std::string backup = Brugermappe() + "/20014.4D1";
  const std::string spor = Brugermappe() + "/QuarelRada2014.KOR";
  ASSERT_NO_FATAL_FAILURE(DraebtMedKunde(*this, fil));
  const std::string sporet = testing::readFileBytes(spor);

  const std::string anden = SkrivEnligKunde("30015.4D1");
  const auto test = testing::runProgram(Programmappe() + "/QuarelRada2014", {"/K=" + anden, "/Z=30"}, {}, 120);
  EXPECT_EQ(test.code, 3) << "no reference file: " << test.err;
  EXPECT_EQ(test.err.find("ikke afsluttet normalt"), std::string::npos) << test.err;
  EXPECT_TRUE(fs::exists(spor) && testing::readFileBytes(spor) == sporet) << "the test run took the trace";
  EXPECT_EQ(RegistreretBackup(), backup) << "the test run registered over the backup";
  EXPECT_TRUE(fs::exists(backup));

  haand.Svar("blev ikke afsluttet normalt", "OK");
  Start({"QuarelRada2014"}, false);
  EXPECT_TRUE(VentPaaSvar("blev ikke afsluttet normalt")) << SeteDialoger(haand);
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });
  AabnKunde(*this, "30015");
  Afslut();
  EXPECT_FALSE(fs::exists(backup)) << "the killed run's backup was left for good";
  EXPECT_EQ(RegistreretBackup(), "");
}

// A run killed in the middle of a save of the open customer leaves the save's work file beside the customer
// file; the next start removes it with the run's lock, as its notice says, before the customer is opened again.
TEST_F(Afbrudt, TheNextStartRemovesTheWorkFileOfASaveThatAKillInterrupted) {
  Start();
  Afslut();
  const std::string fil = SkrivEnligKunde("20016.4D1");
  const std::string spor = Brugermappe() + "/QuarelRada2014.KOR";
  const std::string arbejdsfil = fil + ".~new.Kq7Zx2Ma";
  ASSERT_NO_FATAL_FAILURE(DraebtMedKunde(*this, fil, [&] {
    ASSERT_TRUE(VentTil("the trace naming " + fil, [&] {
      const std::vector<std::string> f = SporetsFiler(spor, "kundefil=");
      return std::find(f.begin(), f.end(), fil) != f.end();
    }));
    // The work file of the save the kill interrupts, as a save makes it.
    testing::writeFileBytes(arbejdsfil, testing::readFileBytes(fil).substr(0, 100));
  }));

  haand.Svar("blev ikke afsluttet normalt", "OK");
  Start({"QuarelRada2014"}, false);
  ASSERT_TRUE(VentPaaSvar("blev ikke afsluttet normalt")) << SeteDialoger(haand);
  const std::string besked = SetTekst(haand, "blev ikke afsluttet normalt");
  const std::string fjernet = "Kundens lås og programmets midlertidige filer fra den kørsel er fjernet.";
  EXPECT_NE(besked.find(fjernet), std::string::npos) << besked;
  EXPECT_FALSE(fs::exists(arbejdsfil)) << "the notice says the run's files are removed";
  EXPECT_FALSE(fs::exists(DataMappe() + "/20016.LCK"));
  Afslut();
}

TEST_F(Afbrudt, ACrashReportThatIsALinkIsNeitherOfferedNorEmptied) {
  // A report is never read through a link, nor emptied through one when it is large.
  fejlrapportVentet = true;
  fs::create_directories(Brugermappe());
  fs::permissions(Brugermappe(), fs::perms::owner_all);
  const std::string andet = folders.root() + "/andet.txt";
  testing::writeFileBytes(andet, std::string(30'000, 'x'));
  fs::create_symlink(andet, Fejlrapport());
  // The trace of a run that ended without closing.
  testing::writeFileBytes(Brugermappe() + "/QuarelRada2014.KOR", "");
  haand.Svar("blev ikke afsluttet normalt", "OK");
  Start();
  EXPECT_FALSE(haand.HarSet("Ønsker du at se fejlrapporten?"));
  EXPECT_EQ(testing::readFileBytes(andet), std::string(30'000, 'x'));
}

}  // namespace
}  // namespace quarel::e2e
