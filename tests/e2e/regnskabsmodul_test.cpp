// The accounting module as the tax module starts it: the built programs' refusals and exit codes, the
// converter build without a display and the batch converter embedding its result, the program through its
// own start-up on a real customer with a stand-in tax module, and the tax module starting the built program.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "base/sys_ini.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "support/r75_viewer_stand_in.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/version_file.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/about_box.h"
#include "ui/qt/channel_notifier.h"
#include "ui/qt/support_editor.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;
using accounting::testutil::SkattemodulAttrap;

// The tests drive the accounting module in two ways: as built programs run to their end through
// KoerProgram and judged by exit code, error text and file bytes, and inside the test process
// through StartPR, which keeps the module in pr so that its windows can be reached. Both work on
// the customer file 1234.4D1 that Kunde() writes anew. Answers to dialogs are registered in haand
// before the command that opens them, since a modal dialog holds the test until it is closed. The
// last two tests instead start the tax module in the process and let it launch the program.
class Regnskabsmodul : public E2E {
 protected:
  // The module is destroyed before the base fixture's destructor runs, so its windows go while
  // what E2E holds still exists.
  ~Regnskabsmodul() override { pr.reset(); }

  std::string Fil() const { return DataMappe() + "/1234.4D1"; }
  // The old file is removed before the new one is written, so nothing of an earlier customer can
  // remain in it. The folder is made first because the file is written straight into it.
  std::string Kunde(int civilSt = 2) {
    fs::create_directories(DataMappe());
    fs::remove(Fil());
    accounting::testutil::SkrivPRKunde(Fil(), civilSt);
    return Fil();
  }
  // Only the path is given. A test that expects output there creates the ud folder itself.
  std::string Ud() const { return folders.root() + "/ud/pr.xml"; }

  // A built program of the program folder.
  Koersel KoerProgram(const std::string& navn, const std::vector<std::string>& args) {
    // The e2e:: is needed: unqualified, the name would find this method, which takes the same
    // arguments, and it would call itself without end.
    return e2e::KoerProgram(Programmappe() + "/" + navn, args);
  }
  // The full command line for a start that the module accepts. "ABC" comes back in the saved
  // accounts as RetOpr, and 2.00 and 2.09 are the bounds that the hand-written lines below pass as
  // /M= and /X=.
  std::vector<std::string> ModulArgumenter(const std::string& resultat = {}) const {
    return cd::ByggeModulKommandolinje(Programmappe() + "/QuarelPR2014", "ABC", DataMappe(), "1234.4D1", "Revisorerne",
                                       "2.00", "2.09", resultat);
  }
  // Files, settings and environment variables must be in place before this call, as the start-up
  // itself runs inside Start. It returns void because the ASSERT macros need that; kode is shown
  // if Start gives back no module.
  void StartPR(const std::vector<std::string>& args) {
    int kode = -1;
    pr = accounting::windows::Regnskabsmodul::Start(args, kode);
    ASSERT_NE(pr, nullptr) << kode;
    // Both conditions are needed: the customer can be open while a box of the start-up is still
    // modal, and a command triggered then would meet that box instead of the main window.
    ASSERT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
      return pr->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
    }));
  }
  // The texts must match exactly, with "&" and "...", unlike the names given to MenupunktI. Only
  // the entries directly in the menu are searched, not those of its submenus, and nullptr means
  // that nothing matched.
  QAction* Kommando(const std::string& menu, const std::string& punkt) {
    for (QAction* m : pr->Hovedvindue().menuBar()->actions())
      if (m->text().toStdString() == menu && m->menu() != nullptr)
        for (QAction* a : m->menu()->actions())
          if (a->text().toStdString() == punkt) return a;
    return nullptr;
  }
  // Hidden entries are left out and separators become "-", so comparing with a list checks order,
  // grouping and visibility at once.
  std::vector<std::string> Punkter(QMenu* m) {
    std::vector<std::string> r;
    for (QAction* a : m->actions())
      if (a->isVisible()) r.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return r;
  }

  // Null until StartPR, and throughout the tests that only run built programs or start the tax
  // module.
  std::unique_ptr<accounting::windows::Regnskabsmodul> pr;
};

TEST_F(Regnskabsmodul, AStartNotFromTheTaxModuleOrOfAnotherVersionIsRefusedWith18AndBeeps) {
  Kunde();
  // Compared again after the last case: no refused start may touch the customer's file.
  const std::string foer = testing::readFileBytes(Fil());
  // The running tax module hears the refusal's beep.
  std::vector<platform::ChannelMessage> hoert;
  // The handler stores each message and returns an empty optional, so no reply is sent. It holds
  // hoert by reference, which is why hoert is declared first and outlives the server.
  platform::ChannelServer skat(platform::joinPath(platform::channelFolder(), "QuarelRada2014.999999999.sock"),
                               [&hoert](const platform::ChannelMessage& m) {
                                 hoert.push_back(m);
                                 return std::optional<platform::ChannelMessage>();
                               });
  // Declared after the server it is built on, so it is destroyed before it.
  ui::ChannelNotifier lytter(skat);
  const std::string k = "/K=" + cd::BlankTilLodret(Fil());
  const std::string version = "Regnskabsmodulet har forkert versionsnummer: 2.03!";
  struct Tilfaelde {
    std::vector<std::string> args;
    std::string tekst;
    // False means only that no beep is waited for; its absence is not checked.
    bool bip;
  };
  // The second case has right version bounds and customer but /W=3 instead of /W=4, and is refused
  // as not coming from the tax module. The third has the right /W, but the program's 2.03 lies
  // below the lower bound 2.04; with 2.00 to 2.09 it would be accepted. The fourth gives no bounds
  // and is refused for its version too.
  for (const Tilfaelde& t :
       {Tilfaelde{{}, "kan kun startes via QuarelRada2014.", true},
        Tilfaelde{{"/W=3", "/M=2.00", "/X=2.09", k}, "kan kun startes via QuarelRada2014.", true},
        Tilfaelde{{"/W=4", "/M=2.04", "/X=2.09", k}, version, false}, Tilfaelde{{"/W=4", k}, version, false}}) {
    // Emptied for each case, so that front() below is this case's message and not one left from
    // the case before.
    hoert.clear();
    const Koersel r = KoerProgram("QuarelPR2014", t.args);
    EXPECT_EQ(r.kode, 18) << t.tekst;
    EXPECT_NE(r.fejl.find(t.tekst), std::string::npos) << r.fejl;
    if (t.bip) {
      // The message may be handled only after the program has ended, hence the wait. ASSERT stops
      // the test here, as front() on an empty vector is undefined.
      ASSERT_TRUE(VentPaa([&hoert] { return !hoert.empty(); }, 5'000)) << t.tekst;
      EXPECT_EQ(hoert.front().kind, platform::channel_kind::kBeregning);
      EXPECT_EQ(hoert.front().code, 678u);
      EXPECT_EQ(hoert.front().sender, "QuarelPR2014");
    }
  }
  EXPECT_EQ(testing::readFileBytes(Fil()), foer);
}

TEST_F(Regnskabsmodul, TheConverterWritesTheAccountsWithNoDisplayAndNeverTheCustomerFile) {
  Kunde();
  fs::create_directories(fs::path(Ud()).parent_path());
  const std::string foer = testing::readFileBytes(Fil());
  // The same arguments serve the first two runs, so a different outcome in the second can only
  // come from the 2013 file written between them.
  const std::vector<std::string> args = {"/W=4", "/M=2.00", "/X=2.09", "/K=" + cd::BlankTilLodret(Fil()), "/Q=" + Ud()};
  Koersel k = KoerProgram("QuarelPR2014Konverter", args);
  ASSERT_EQ(k.kode, 0) << k.fejl;
  EXPECT_EQ(k.fejl, "");
  EXPECT_NE(testing::readFileBytes(Ud()).find("<"), std::string::npos);
  EXPECT_EQ(testing::readFileBytes(Fil()), foer);

  // Beside last year's accounts the offer is answered No: nothing is written.
  const std::string sidste = folders.home() + "/Quarel/Data/2013/1234.3D1";
  fs::create_directories(fs::path(sidste).parent_path());
  // An accounts block with nothing filled in is enough: what matters is that last year's file,
  // 1234.3D1 beside this year's 1234.4D1, holds accounts.
  accounting::TPrvdPRKundeObj blok;
  ASSERT_TRUE(accounting::GemPRKundeBlok(sidste, blok));
  k = KoerProgram("QuarelPR2014Konverter", args);
  EXPECT_EQ(k.kode, 0) << k.fejl;
  EXPECT_EQ(testing::readFileBytes(Fil()), foer);

  // A target that cannot be written: 1 with the reason.
  k = KoerProgram("QuarelPR2014Konverter", {"/W=4", "/M=2.00", "/X=2.09", "/K=" + cd::BlankTilLodret(Fil()),
                                            "/Q=" + folders.root() + "/findes/ikke/pr.xml"});
  EXPECT_EQ(k.kode, 1);
  EXPECT_FALSE(k.fejl.empty());
  // A customer that is not there: 18.
  k = KoerProgram("QuarelPR2014Konverter",
                  {"/W=4", "/M=2.00", "/X=2.09", "/K=" + DataMappe() + "/9999.4D1", "/Q=" + Ud()});
  // This is also the code of a refused start, so the text is checked to show that the missing
  // customer was the reason. A target that cannot be written gives 1 instead.
  EXPECT_EQ(k.kode, 18);
  EXPECT_NE(k.fejl.find("er ikke fundet i InitValgtKunde."), std::string::npos) << k.fejl;
}

TEST_F(Regnskabsmodul, TheBatchConverterEmbedsTheAccountsOnlyAfterARunThatEndedWith0) {
  Kunde();
  {
    auto skat = cd::LaesSkatKundeBlok(Fil());
    ASSERT_NE(skat, nullptr);
    // The tax module sets this to 1 after a run of the accounting module that ended with 0, as a
    // later test shows. Here it is set directly in the file, and the block is released before the
    // converter reads it.
    skat->PRActive = 1;
    ASSERT_TRUE(cd::GemSkatKundeBlok(Fil(), *skat));
  }
  fs::create_directories(fs::path(Ud()).parent_path());
  const std::string ud = folders.root() + "/ud/kunde.xml";
  Koersel k = KoerProgram("QuarelKonverter2014", {"/K=" + cd::BlankTilLodret(Fil()), "/Q=" + ud});
  ASSERT_EQ(k.kode, 0) << k.fejl;
  // The output is in Windows code page 1252; as UTF-8 its Danish letters are readable when a
  // failure prints it.
  std::string xml = platform::cp1252ToUtf8(testing::readFileBytes(ud));
  const std::size_t sektion = xml.find("PRDATA");
  ASSERT_NE(sektion, std::string::npos) << xml.substr(0, 2000);
  EXPECT_NE(xml.find("<", sektion), std::string::npos);

  // Accounts of a version the module does not read: it refuses with 18 and nothing of it is embedded.
  std::string bytes = testing::readFileBytes(Fil());
  accounting::TPrvdPRKundeObj tom;
  ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), tom));
  bytes = testing::readFileBytes(Fil());
  // The record's fields are separated by the byte 2. "NORM" and its separator take five bytes, so
  // norm + 5 is the start of the first field after it.
  const std::size_t norm = bytes.find("NORM\x02");
  ASSERT_NE(norm, std::string::npos);
  std::size_t felt = norm + 5;
  // Five rounds, each moving just past the next separator, lead from the first field to the sixth.
  for (int i = 1; i < 6; ++i) felt = bytes.find('\x02', felt) + 1;
  // Guards the count above: if the layout changes, the test stops here instead of overwriting some
  // other field.
  ASSERT_EQ(bytes.substr(felt, 3), "220");
  // The new value is as long as the old one, so every other byte of the file keeps its place.
  bytes.replace(felt, 3, "221");
  testing::writeFileBytes(Fil(), bytes);
  k = KoerProgram("QuarelKonverter2014", {"/K=" + cd::BlankTilLodret(Fil()), "/Q=" + ud});
  xml = platform::cp1252ToUtf8(testing::readFileBytes(ud));
  const std::size_t igen = xml.find("PRDATA");
  // Either outcome is accepted: no section at all, or a section without a customer object after
  // it.
  EXPECT_TRUE(igen == std::string::npos || xml.find("<TRKundeObj", igen) == std::string::npos) << k.fejl;
}

TEST_F(Regnskabsmodul, StartedAsTheTaxModuleStartsItOnARealCustomerItClosesWithTheResult) {
  Kunde();
  SkattemodulAttrap skat(Fil(), SkattemodulAttrap::Svar::Beregnet);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&skat] { skat.Poll(); });
  poll.start(10);
  // Kept beside the pictures, for a look by hand.
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(Fil(), std::string(foto) + "/1234.4D1", fs::copy_options::overwrite_existing);
  StartPR(ModulArgumenter());
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  Foto("regnskabsmodul");
  EXPECT_EQ(h.windowTitle().toStdString(), "Quarel:Zori 2014 Regnskabsmodul    Fil: 1234.4D1 (Jens Ærø)");
  std::vector<std::string> menuer;
  for (QAction* a : h.menuBar()->actions())
    if (a->isVisible()) menuer.push_back(a->text().toStdString());
  // Without a home page or links in the settings the online menu has nothing to offer and stays out.
  EXPECT_EQ(menuer, (std::vector<std::string>{"&Fil", "&Rediger", "&Beregninger", "&Datahåndtering", "&Tekster",
                                              "&Arbejdsplan", "&System", "&Vinduer", "&Hjælp"}));
  QMenu* fil = h.menuBar()->actions().front()->menu();
  EXPECT_EQ(Punkter(fil),
            (std::vector<std::string>{"&Udskriv...", "&Vis udskrift...", "&Printervalg...", "&Toptekster",
                                      "&Bundtekster", "&Rediger udskriftstandard...", "-",
                                      "&Importer indstillingsstandard...", "&Eksporter indstillinger til standard...",
                                      "Lo&mmeregner...", "&Afslut Regnskabsmodul"}));
  std::vector<std::string> knapper;
  // Unlike Punkter, this takes hidden actions too, and separators as "|".
  for (QAction* a : h.tbaSDI()->actions()) knapper.push_back(a->isSeparator() ? "|" : a->toolTip().toStdString());
  // ASSERT, because front(), [2] and back() below need these elements to exist.
  ASSERT_GE(knapper.size(), 10u);
  EXPECT_EQ(knapper.front(), "Vis udskrift");
  EXPECT_EQ(knapper[2], "|");
  EXPECT_EQ(knapper.back(), "Afslut Regnskabsmodul");
  // An input window opens from its command.
  QAction* anparter = Kommando("&Rediger", "&Anparter");
  ASSERT_NE(anparter, nullptr);
  ASSERT_TRUE(anparter->isEnabled());
  Udloes(*anparter);
  ASSERT_TRUE(VentPaa([&h] {
    QMdiSubWindow* v = h.Area()->activeSubWindow();
    return v != nullptr && v->windowTitle().toStdString() == "Anparter";
  }));
  // The close is the window's own: it is gone when close() answers.
  ASSERT_TRUE(h.Area()->activeSubWindow()->close()) << "the shares' window stayed open";
  EXPECT_TRUE(Kommando("&Datahåndtering", "&Nulstil kundens data...")->isEnabled());

  // The set-up from the menu bar: "7" in the decimals field is told and made 4.
  std::string decimaler;
  // This box appears while the handler below is still at its click on OK, so its answer has to be
  // registered beforehand.
  haand.Svar("Antal decimaler kan ikke være højere end 4", "OK");
  // Runs while the dialog is open: "7" is typed, OK brings the box about the limit, and once that
  // is answered the field is read back, now "4". The value is copied out because the dialog may be
  // gone afterwards.
  haand.Goer("Systemopsætning", [&decimaler](QWidget& d) {
    Foto("systemopsaetning");
    Skriv(d, "KursDecimal", "7");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
    if (auto* f = d.findChild<QLineEdit*>(QStringLiteral("KursDecimal"))) decimaler = f->text().toStdString();
  });
  QAction* opsaetning = Kommando("&System", "S&ystemopsætning...");
  ASSERT_NE(opsaetning, nullptr);
  Udloes(*opsaetning);
  ASSERT_TRUE(VentPaaSvar("Systemopsætning"));
  EXPECT_TRUE(haand.HarSet("Antal decimaler kan ikke være højere end 4"));
  EXPECT_EQ(decimaler, "4");

  // The close from the file menu asks the tax module, keeps its result and ends with 0.
  QAction* afslut = Kommando("&Fil", "&Afslut Regnskabsmodul");
  ASSERT_NE(afslut, nullptr);
  const auto start = std::chrono::steady_clock::now();
  // Koer() returns only when the module ends, so the close is queued first and is triggered once
  // the event loop runs.
  QTimer::singleShot(0, afslut, &QAction::trigger);
  EXPECT_EQ(pr->Koer(), 0);
  // The time from queuing the close to the module's end is recorded with the test result; no limit
  // is put on it.
  RecordProperty(
      "luk_ms",
      static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
  EXPECT_EQ(skat.Anmodninger(), 1);
  // Read from the file and not from the open module, so the checks below show what was really
  // saved.
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  EXPECT_DOUBLE_EQ(blok->GetRKunde().NuAarTal->GetTal(1, accounting::kRestskat), 12'345.67);
  EXPECT_EQ(blok->GetRKunde().RetOpr, "ABC");
  // The shares' window closed without input leaves no share, nor the list's placeholder.
  EXPECT_TRUE(!blok->GetRKunde().AnpartsListe || blok->GetRKunde().AnpartsListe->Count() == 0);
  // A rule left over would mean that a dialog the test expected never came.
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

// "Importér data fra Skattemappen" > "Person 1" from the menu bar, with the field list and the mapping file
// the installation ships: the main window is hidden while the viewer runs, and the viewer's salary line is in
// the file.
TEST_F(Regnskabsmodul, TheR75ImportOfPerson1FromTheMenuStoresTheViewersSalaryLine) {
  Kunde();
  const std::string indst = Programmappe() + "/Indstillinger";
  // Without the shipped field list and mapping the import could not be judged, so the test stops
  // here if either is missing.
  ASSERT_TRUE(fs::exists(indst + "/R75PRFelter.xml"));
  ASSERT_TRUE(fs::exists(indst + "/R75PRMapping.xml"));
  const std::string svar = folders.root() + "/svar.xml";
  // One salary line: field 202, the employer Firma A/S and 300000. The same three values are
  // looked for in the saved accounts at the end.
  quarel::testing::writeFileBytes(
      svar,
      "<R75Import><Sekvens gruppe=\"35\"><SekvensIdentifikation><Identifikationer>"
      "<Identifikation kvalifikator=\"ABG\"><Navn>Firma A/S</Navn><Identifikator>12345678</Identifikator>"
      "</Identifikation></Identifikationer></SekvensIdentifikation>"
      "<Felter><Felt navn=\"202\"><Beloeb beloeb=\"300000\"/></Felt></Felter></Sekvens></R75Import>");
  // A process started from here inherits these variables, so they are set before the module can
  // launch the viewer. They are restored when the test ends.
  quarel::testing::ScopedEnv optag{"QUAREL_OPTAG", folders.root() + "/argumenter.txt"};
  quarel::testing::ScopedEnv resultat{"QUAREL_R75_RESULTAT", svar};
  quarel::testing::InstallerR75Viewer(Programmappe());
  // The viewer takes a moment, as the authority's does: the main window is watched meanwhile.
  const std::string viewer = Programmappe() + "/R75Viewer/R75Viewer";
  fs::rename(viewer, viewer + ".selv");
  // The script waits a second and then replaces itself with the renamed viewer, passing all
  // arguments on, so the exit code is the viewer's own. "$0" is the path the script was started
  // by, which leads to the file beside it.
  quarel::testing::writeFileBytes(viewer, "#!/bin/sh\nsleep 1\nexec \"$0.selv\" \"$@\"\n");
  // A newly written file is not executable, and the module could not start it.
  fs::permissions(viewer, fs::perms::owner_all);
  StartPR(ModulArgumenter());
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  QAction* person1 = MenupunktI(*h.menuBar(), {"Datahåndtering", "Importér data fra Skattemappen", "Person 1"});
  ASSERT_NE(person1, nullptr);
  ASSERT_TRUE(person1->isEnabled());
  bool skjult = false;
  QTimer kig;
  // Once true, skjult stays true, so one sample with the window both hidden and disabled is
  // enough. Sampling every 50 ms gives up to about twenty chances in the script's one second.
  QObject::connect(&kig, &QTimer::timeout, [&h, &skjult] { skjult = skjult || (!h.isVisible() && !h.isEnabled()); });
  kig.start(50);
  Udloes(*person1);
  kig.stop();
  ASSERT_TRUE(VentTil("the main window back and enabled after the viewer", [&h] {
    return h.isEnabled() && h.isVisible() && QApplication::activeModalWidget() == nullptr;
  }));
  EXPECT_TRUE(skjult) << "the main window was not hidden while the viewer ran";
  EXPECT_TRUE(h.isVisible());
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  const base::TObjList& loen = *blok->GetRKunde().GetPerson(1).LonIndkList;
  int fundet = 0;
  for (int i = 0; i < loen.Count(); ++i) {
    const auto& l = loen.ItemAs<accounting::TLonIndkObj>(i);
    if (l.SkNr == 202 && l.Tekst == "Firma A/S" && l.Indkomst[1] == 300000) ++fundet;
  }
  // Exactly one: a missing line and a line stored twice both fail.
  EXPECT_EQ(fundet, 1);
}

TEST_F(Regnskabsmodul, TheOnlineMenuTheSupportMailThePortalSearchAndTheSupportEditor) {
  Kunde();
  const std::string indst = Programmappe() + "/Indstillinger";
  base::IniWriteStr(indst + "/Quarel.ini", "Online", "Hjemmeside", "https://www.quarel.test");
  base::IniWriteStr(indst + "/Quarel.ini", "Online", "Portal", "https://portal.quarel.test");
  base::IniWriteStr(indst + "/Quarel.ini", "Support", "Email", "support@quarel.test");
  // The tax module's link "Satser" is there to be left out of the accounting module's menu.
  quarel::testing::writeFileBytes(
      indst + "/onlinelinks.xml",
      "<links version=\"1.0\">"
      "<program navn=\"skattemodul\"><link tekst=\"Satser\" url=\"https://a.test/s\"/></program>"
      "<program navn=\"regnskabsmodul\"><link tekst=\"Årsrapporter\" url=\"https://a.test/aar\"/>"
      "</program></links>");
  const std::string redigeret = folders.root() + "/support.ini";
  quarel::testing::writeFileBytes(redigeret, "[Sektion]\r\nNoegle=1\r\n");
  StartPR(ModulArgumenter());
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  // Waits until the file named by Overdraget() contains the text. The error_code form of exists
  // gives false instead of throwing when the file cannot be looked up. Each call looks for an
  // address that no earlier step hands over, so an old entry cannot satisfy a later check.
  const auto overdraget = [this](const std::string& del) {
    return VentPaa([&] {
      std::error_code ec;
      return fs::exists(Overdraget(), ec) && testing::readFileBytes(Overdraget()).find(del) != std::string::npos;
    });
  };

  // Only the accounting module's links, below the home page and its separator.
  QAction* hjem = MenupunktI(*h.menuBar(), {"Online", "Quarel:Zori på internettet"});
  ASSERT_NE(hjem, nullptr);
  // The entry's parent is the menu that holds it, which gives the whole online menu without
  // looking it up again.
  EXPECT_EQ(Punkter(qobject_cast<QMenu*>(hjem->parent())),
            (std::vector<std::string>{"Quarel:Zori på &internettet", "-", "Årsrapporter"}));
  ASSERT_TRUE(hjem->isEnabled());
  QMenu* online = qobject_cast<QMenu*>(hjem->parent());
  // popup() returns at once, unlike exec(), so the picture can be taken and the menu hidden before
  // the entry is triggered.
  online->popup(h.mapToGlobal(QPoint(400, 30)));
  Foto("regnskab_online");
  online->hide();
  Udloes(*hjem);
  EXPECT_TRUE(overdraget("https://www.quarel.test"));
  Udloes(*MenupunktI(*h.menuBar(), {"Online", "Årsrapporter"}));
  EXPECT_TRUE(overdraget("https://a.test/aar"));

  QAction* kontakt = MenupunktI(*h.menuBar(), {"Hjælp", "Kontakt support"});
  ASSERT_NE(kontakt, nullptr);
  ASSERT_TRUE(kontakt->isEnabled());
  Udloes(*kontakt);
  EXPECT_TRUE(overdraget("mailto:support@quarel.test"));
  QMenu* hjaelp = qobject_cast<QMenu*>(kontakt->parent());
  hjaelp->popup(h.mapToGlobal(QPoint(700, 30)));
  Foto("regnskab_hjaelp");
  hjaelp->hide();
  // The about box names the income year and the year its accounts are made in.
  std::string copyright;
  haand.Goer("Om ", [&copyright](QWidget& d) {
    auto* boks = dynamic_cast<ui::TfAbout*>(&d);
    // The rule matched on text alone; the cast makes sure that the dialog really is the about box
    // before its label is read.
    ASSERT_NE(boks, nullptr);
    copyright = boks->NoticeLabel()->text().toStdString();
    Knap(d, "OK")->click();
  });
  Udloes(*MenupunktI(*h.menuBar(), {"Hjælp", "Om programmet..."}));
  EXPECT_EQ(copyright, "Copyright © 2014-2015 Quarel Dataform");

  // The portal search of the tool strip with the word typed in its dialog.
  QAction* soeg = nullptr;
  // Found by object name, as the button's shown text plays no part here.
  for (QAction* a : h.findChild<QToolBar*>()->actions())
    if (a->objectName() == QStringLiteral("tbSearchQuarel")) soeg = a;
  ASSERT_NE(soeg, nullptr);
  ASSERT_TRUE(soeg->isEnabled());
  haand.Goer("Søg faglig information", [](QWidget& d) {
    Skriv(d, "eSoegeord", "moms");
    Foto("regnskab_soeg");
    Knap(d, "OK")->click();
  });
  Udloes(*soeg);
  // The portal address from Quarel.ini, followed by the search path with the typed word "moms" as
  // its value.
  EXPECT_TRUE(overdraget("https://portal.quarel.test/contentredirect.aspx?action=search&searchvalue=moms"));

  // The support editor: the warning, a file loaded, changed and saved in the Windows code page.
  QAction* editor = MenupunktI(*h.menuBar(), {"System", "Support", "Editor"});
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isEnabled());
  // Two dialogs come in turn: the warning is answered with OK, and then the editor is worked by
  // the next rule.
  haand.Svar("supportmedarbejdere", "OK");
  haand.Goer("Support editor", [redigeret](QWidget& d) {
    auto* e = dynamic_cast<ui::TfEditor*>(&d);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->HentFil(redigeret));
    e->Memo()->appendPlainText(QStringLiteral("Tekst=Ærø"));
    e->GemBtnClick();
    Foto("regnskab_support_editor");
    Knap(d, "Luk")->click();
  });
  Udloes(*editor);
  // Æ is the single byte C6 and ø is F8, so the file was not saved as UTF-8. The line ends are
  // still CR LF, and the added line gets one too, with no blank line before it.
  EXPECT_EQ(testing::readFileBytes(redigeret), "[Sektion]\r\nNoegle=1\r\nTekst=\xC6r\xF8\r\n");
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// "Om programmet..." lists the installed modules in the order Skattemodul, Virksomhedsmodul, Regnskabsmodul, each
// with the version and build of its program file in the program folder; a module without its file has no line.
TEST_F(Regnskabsmodul, TheAboutBoxListsTheInstalledModulesInOrderWithTheirBuilds) {
  Kunde();
  for (const auto& [navn, version] : {std::pair{"QuarelRada2014", "2.0.3.17"}, std::pair{"QuarelVirk2014", "2.0.2.15"},
                                      std::pair{"QuarelPR2014", "2.0.3.4"}}) {
    const std::string fil = Programmappe() + "/" + navn;
    // The folder's program is a link to the build's file: it goes before its stand-in is written.
    fs::remove(fil);
    // Written without the removal, the bytes would go through the link into the built program
    // itself and spoil it for the other tests.
    testing::writeFileBytes(fil, testing::programFileWithVersion(version));
  }
  // The module runs inside the test process, so it starts even though its program file now holds
  // only version data.
  StartPR(ModulArgumenter());
  QImage billede;
  // Each call registers a new rule, opens the box and returns its lines. l is filled through a
  // reference while Udloes runs, before the return; billede keeps the picture of the latest call.
  const auto linjer = [this, &billede] {
    std::vector<std::string> l;
    haand.Goer("Om ", [&l, &billede](QWidget& d) {
      auto* boks = dynamic_cast<ui::TfAbout*>(&d);
      ASSERT_NE(boks, nullptr);
      for (const QString& t : boks->ExtraLines()) l.push_back(t.toStdString());
      billede = boks->Picture()->pixmap().toImage();
      Foto("regnskab_om");
      Knap(d, "OK")->click();
    });
    Udloes(*MenupunktI(*pr->Hovedvindue().menuBar(), {"Hjælp", "Om programmet..."}));
    return l;
  };
  EXPECT_EQ(linjer(), (std::vector<std::string>{"Skattemodul version 2.03 build 17",
                                                "Virksomhedsmodul version 2.02 build 15",
                                                "Regnskabsmodul version 2.03 build 4"}));
  // The module's own picture beside the lines, not the tax module's nor none.
  EXPECT_FALSE(billede.isNull()) << "the about box shows no picture";
  EXPECT_NE(billede, SkattemodulOmBillede()) << "the about box shows the tax module's picture";
  // Removed while the module is running: the second box must follow the folder as it is now, not a
  // list kept from the first.
  fs::remove(Programmappe() + "/QuarelVirk2014");
  EXPECT_EQ(linjer(), (std::vector<std::string>{"Skattemodul version 2.03 build 17",
                                                "Regnskabsmodul version 2.03 build 4"}));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(Regnskabsmodul, TheTaxModuleRunsTheBuiltProgramAndLinksItOnlyAfterItsZero) {
  Start();
  OpretKunde(*this, "1505601234", "Jens Hansen", "2100", "101");
  // The new customer has not been saved yet. The rule waits for the save dialog, which is given
  // the number 4711.
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "", "4711");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  ASSERT_TRUE(Hoved().Model().FKundeAaben);
  // Once the module has opened the customer the session ends it, which closes it as a user's close does: it
  // saves and asks this tax module to calculate.
  const SoeskendeStop stop("QuarelPR2014");
  haand.Altid("selvdefinerede kommuneskatteprocenter", "Nej");
  haand.Altid("Ønsker du at starte Regnskabsmodulet nu?", "Ja");
  Vaelg({"Rediger", "Start regnskabsmodul"});
  EXPECT_TRUE(stop.Stoppet()) << "the module never ran";
  ASSERT_NE(cd::KundeDataObj(), nullptr);
  // Set only after the program ended with 0; the next test shows that it stays 0 after an 18.
  EXPECT_EQ(cd::KundeDataObj()->PRActive, 1);
  EXPECT_FALSE(haand.HarSet("Regnskabsmodulet blev afsluttet med fejl"));
}

TEST_F(Regnskabsmodul, ARefusingModuleLeavesTheTaxModuleUnlinked) {
  Start();
  OpretKunde(*this, "1505601234", "Jens Hansen", "2100", "101");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "", "4711");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  // A program that refuses its start as the module does.
  fs::remove(Programmappe() + "/QuarelPR2014");
  // Any start of this script ends at once with 18, the module's own refusal code, so the tax
  // module meets a refusal without the real program running.
  testing::writeFileBytes(Programmappe() + "/QuarelPR2014", "#!/bin/sh\nexit 18\n");
  // Without the right to execute, the start itself would fail and the exit code 18 would never be
  // seen.
  fs::permissions(Programmappe() + "/QuarelPR2014", fs::perms::owner_all);
  haand.Altid("selvdefinerede kommuneskatteprocenter", "Nej");
  haand.Altid("Ønsker du at starte Regnskabsmodulet nu?", "Ja");
  haand.Svar("Regnskabsmodulet blev afsluttet med fejl", "OK");
  Vaelg({"Rediger", "Start regnskabsmodul"});
  ASSERT_NE(cd::KundeDataObj(), nullptr);
  EXPECT_EQ(cd::KundeDataObj()->PRActive, 0);
}

}  // namespace
}  // namespace quarel::e2e
