/*
 * Runs the customer list window, TfKundeValg, against real files in a local root and an archive
 * root, each with year folders and a list file of its own. A test plants customer files with
 * Kundefil and list rows with Post, opens a window with Vindue, runs a command and then reads the
 * lists back from disk with Laes. The order matters, since a window loads its list as it opens.
 * Failures are brought about with a hook on file calls, forked processes that hold a lock or end
 * midway, and files that stand where a folder belongs. The last tests check the message texts and
 * the preview lines of a customer file without a window.
 */
#include "customer_data/kunde_valg.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include "base/dates.h"
#include "customer_data/ejendom.h"
#include "customer_data/kunde_kommandoer.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/program_environment.h"
#include "customer_data/kunde_preview.h"
#include "customer_data/prvd_small_blocks.h"
#include "kunde_miljoe.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using testutil::KundeMiljoe;

// Answers the two dialogs from what the test sets.
struct Dialoger : KundeValgDialoger {
  // SletValg returns this number unchanged. The tests that delete in the local area leave it at 0,
  // with which the customer's files and list row go.
  int sletValg = 0;
  // An empty optional stands for a cancelled dialog, and VaelgAktuel then answers false.
  std::optional<std::string> loebenumre;
  // Logs each dialog that was opened, so that a test can also prove that none was.
  std::vector<std::string> sete;
  int SletValg(const std::string& titel, const std::string&, bool, bool) override {
    sete.push_back("SletValg " + titel);
    return sletValg;
  }
  std::optional<std::string> VaelgLoebenumre(const std::string& overskrift, bool, bool,
                                             const std::vector<std::string>&) override {
    sete.push_back(overskrift);
    return loebenumre;
  }
};

class KundeValg : public KundeMiljoe {
 protected:
  std::string lokal;
  std::string arkiv;
  Dialoger dialoger;

  void SetUp() override {
    // The base goes first: it sets data and creates the folder that the paths below are derived
    // from.
    KundeMiljoe::SetUp();
    // data is <root>/Data/2014, so the local root is <root>/Data, and other years such as 2013
    // become sibling folders.
    lokal = fs::path(data).parent_path().string();
    arkiv = folders.root() + "/Arkiv";
    platform::ensureFolder(arkiv + "/2014");
  }

  // Holding the windows by pointer keeps the references that Vindue returned valid when a later
  // call makes the vector grow; some tests use three windows at once.
  std::vector<std::unique_ptr<TfKundeValg>> vinduer;

  // Opens a window that stays alive until vinduer is cleared or the fixture goes. Rows posted
  // before the call are already in its list when it returns. The "4" matches the year digit in the
  // extensions of 2014 files, as in 1234567.4D1; files of 2013 have a 3 there.
  TfKundeValg& Vindue(const std::string& operatoer, int mode) {
    KundeValgOpsaetning o;
    o.Operatoer = operatoer;
    o.LokalRod = lokal;
    o.LokalAarsMappe = lokal + "/2014";
    o.ArkivRod = arkiv;
    o.ArkivAarsMappe = arkiv + "/2014";
    vinduer.push_back(std::make_unique<TfKundeValg>(o));
    vinduer.back()->Initialiser(mode, 2014, "4");
    return *vinduer.back();
  }

  // A customer file with master data in a folder below the local root (or any path).
  void Kundefil(const std::string& sti, const std::string& navn, std::uint16_t retDato = 100) {
    // Creates the year folder when needed, so a test may remove a whole area and plant files in it
    // again straight away.
    platform::ensureFolder(fs::path(sti).parent_path().string());
    TPrvdStamdataObj sd;
    sd.Rec.SetCivilSt(2);
    sd.Rec.SetNavn(1, navn);
    sd.Rec.SetRetDato(retDato);
    sd.Rec.SetOprOpr("abc");
    ASSERT_TRUE(GemStamdata(sti, sd));
  }

  // Writes a row directly to the list file, past any open window. The id is stored as given,
  // without a change of case, which lets a test plant "par" beside "PAR". An empty optOpr with
  // date 0 is a customer that nobody has checked out.
  void Post(const std::string& listeFil, const std::string& id, const std::string& optOpr, double optDato = 0) {
    TPrvdKundeBlockObj e;
    e.SetKundeId(id);
    e.SetNavn("Kunde " + id);
    e.LoebeNr = 1;
    e.SetOptOpr(optOpr);
    e.OptDato = optDato;
    e.Year = 2014;
    TPrvdKundeListObj l;
    // SaveEntry is told to create the list only when the file is not there yet; later posts add to
    // the existing list.
    ASSERT_TRUE(l.SaveEntry(listeFil, !fs::exists(listeFil), e));
  }

  // Reads from disk with a fresh list object, so it shows what was written and not what a window
  // still holds. A missing list file and a missing row both give nullptr, so a test that
  // dereferences the result relies on the row being there.
  std::unique_ptr<TPrvdKundeBlockObj> Laes(const std::string& listeFil, const std::string& id) {
    if (!fs::exists(listeFil)) return nullptr;
    return TPrvdKundeListObj().LoadEntry(listeFil, id);
  }
};

TEST_F(KundeValg, RebuildTakesTheNewestYearUpperCasesAndDropsCheckOuts) {
  // The two spellings of ABC12 are one customer with a file in each of two years. They give one
  // row with the name and year of the 2014 file, and 777 gives the second row.
  Kundefil(lokal + "/2013/abc12.3D1", "Gammelt Navn", 50);
  Kundefil(lokal + "/2014/abc12.4D1", "Nyt Navn", 60);
  Kundefil(lokal + "/2014/777.4D1", "Anden");
  // An older list holds a check-out mark that the rebuild drops.
  Post(lokal + "/KUNDELST.LST", "ABC12", "XYZ", 41000.5);
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  v.GenopbygKundeliste();
  v.IndlaesListe();
  ASSERT_EQ(v.Liste().Count(), 2);
  const auto e = Laes(lokal + "/KUNDELST.LST", "ABC12");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Year, 2014);
  EXPECT_EQ(e->GetNavn(), "Nyt Navn");
  EXPECT_EQ(e->GetOptOpr(), "");
  EXPECT_EQ(e->OptDato, 0.0);
  EXPECT_EQ(e->LoebeNr, 1);
}

TEST_F(KundeValg, TheRebuildsPopupNamesTheFolderAndCountOfEachFileItReads) {
  Kundefil(lokal + "/2013/11.3D1", "En");
  Kundefil(lokal + "/2014/21.4D1", "To");
  Kundefil(lokal + "/2014/22.4D1", "Tre");
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  // Drops the texts shown while the window opened, so that the comparison sees the rebuild's own.
  ui.waitingTexts.clear();
  v.GenopbygKundeliste();
  // The count starts again in each folder: 2013 ends at 1, and 2014 runs from 1 to 2.
  EXPECT_EQ(ui.waitingTexts, (std::vector<std::string>{"Opbygger kundeliste...",
                                                       "Opbygger kundeliste fra " + lokal + "/2013. Antal: 1",
                                                       "Opbygger kundeliste fra " + lokal + "/2014. Antal: 1",
                                                       "Opbygger kundeliste fra " + lokal + "/2014. Antal: 2"}));
}

// What other users do in the archive while a rebuild reads its files: a check-out and a release.
TEST_F(KundeValg, ARebuildKeepsWhatOtherUsersWroteIntoTheListDuringItsScan) {
  for (const char* id : {"100", "200", "300"}) Kundefil(arkiv + "/2014/" + id + ".4D1", std::string("Kunde ") + id);
  Post(arkiv + "/ARKIVLST.LST", "100", "");
  Post(arkiv + "/ARKIVLST.LST", "200", "");
  Post(arkiv + "/ARKIVLST.LST", "300", "CC", 41009.5);
  // Three windows with three operators stand for three users of the same archive; all of them are
  // opened before the scan, so each has read the list as it was then.
  auto& a = Vindue("abc", TfKundeValg::kArkiv);
  auto& bb = Vindue("bb", TfKundeValg::kArkiv);
  auto& cc = Vindue("cc", TfKundeValg::kArkiv);
  // The others act as the scan reaches the first file.
  struct UnderScan : platform::ScriptedUserInteraction {
    std::function<void()> andre;
    void showWaiting(const std::string& text) override {
      ScriptedUserInteraction::showWaiting(text);
      // The opening text "Opbygger kundeliste..." does not match the prefix, so the others act at
      // the first text that names a folder. std::exchange empties andre before the call, which
      // makes them act once, even if their own commands show waiting texts.
      if (andre && text.rfind("Opbygger kundeliste fra ", 0) == 0) std::exchange(andre, nullptr)();
    }
  } scanUi;
  platform::ScopedUserInteraction underScan(scanUi);
  scanUi.andre = [&] {
    ASSERT_TRUE(bb.HentKundeFraArkiv("200"));
    ASSERT_TRUE(cc.FrigivKunde("300"));
  };
  a.GenopbygKundeliste();
  // An empty andre proves that the other users did act; without this check the test could pass on
  // a rebuild that showed no such text.
  EXPECT_EQ(scanUi.andre, nullptr);
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "100")->GetOptOpr(), "");
  // A rebuild that wrote back the list as it was before the scan would show 200 as free and 300 as
  // still held by CC.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "200")->GetOptOpr(), "BB");
  // Day 40000 is 6 July 2009. A check-out stamped by the clock lies above it, while the 0 of a
  // free row does not.
  EXPECT_GT(Laes(arkiv + "/ARKIVLST.LST", "200")->OptDato, 40000.0);
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "300")->GetOptOpr(), "");
  a.IndlaesListe();
  EXPECT_EQ(a.Liste().Count(), 3);
}

TEST_F(KundeValg, RebuildReportsAndSkipsAFileWithUnreadableMasterData) {
  Kundefil(lokal + "/2014/111.4D1", "God");
  const std::string daarlig = lokal + "/2014/222.4D1";
  Kundefil(daarlig, "Skidt");
  // The master data record cut short.
  fs::resize_file(daarlig, 400);
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  v.GenopbygKundeliste();
  v.IndlaesListe();
  ASSERT_EQ(v.Liste().Count(), 1);
  EXPECT_EQ(v.Liste().GetEntry(0)->GetKundeId(), "111");
  ASSERT_FALSE(ui.shown.empty());
  // rfind with position 0 tests for a beginning: the file name and the sentence are fixed, and
  // what follows the blank line is left open.
  EXPECT_EQ(ui.shown.back().text.rfind("Stamdata til kunde: " + daarlig + " kunne ikke læses.\r\n\r\n", 0), 0u);
}

TEST_F(KundeValg, HeadersSortAndTurnTheDirection) {
  // The names test the Danish order, where æ, ø and å follow z whatever their case: Bent, Zacho,
  // æble, Øster, Åse.
  for (const auto& [id, navn] : std::vector<std::pair<std::string, std::string>>{
           {"1", "Zacho"}, {"2", "Åse"}, {"3", "Bent"}, {"4", "Øster"}, {"5", "æble"}}) {
    TPrvdKundeBlockObj e;
    e.SetKundeId(id);
    e.SetNavn(navn);
    TPrvdKundeListObj l;
    l.SaveEntry(lokal + "/KUNDELST.LST", !fs::exists(lokal + "/KUNDELST.LST"), e);
  }
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  EXPECT_EQ(v.Overskrift(2), "Navn" + std::string(23, ' '));
  EXPECT_EQ(v.Overskrift(5), "Rettet");
  // Sets a mark before the sort, to show that refilling the grid removes it. Marks belong to row
  // numbers, which point to other customers after a sort.
  v.SkiftMaerke(1);
  v.SorterEfterKolonne(2);
  EXPECT_EQ(v.CelleTekst(0, 2), "Bent");
  EXPECT_EQ(v.CelleTekst(4, 2), "Åse");
  EXPECT_FALSE(v.ErMaerket(1)) << "refilling clears the marks";
  // A second press on the same header turns the direction; a press on another one starts ascending
  // again.
  v.SorterEfterKolonne(2);
  EXPECT_TRUE(v.Faldende());
  EXPECT_EQ(v.CelleTekst(0, 2), "Åse");
  v.SorterEfterKolonne(1);
  EXPECT_FALSE(v.Faldende()) << "another header starts ascending";

  v.SorterEfterKolonne(2);
  // The search finds its text inside a name, not just at the beginning. Only "Øster" contains
  // "ster", so carrying on from that hit with false finds nothing more, and an empty text is no
  // match at all.
  EXPECT_TRUE(v.Soeg("ster", 2, true));
  EXPECT_EQ(v.CelleTekst(v.AktuelRaekke, 2), "Øster");
  EXPECT_FALSE(v.Soeg("ster", 2, false));
  EXPECT_FALSE(v.Soeg("", 2, true));
  v.HurtigSoeg("æ");
  EXPECT_EQ(v.CelleTekst(v.AktuelRaekke, 2), "æble");
}

TEST_F(KundeValg, SavedEntryKeepsTheNewerYearOfTheList) {
  Post(lokal + "/KUNDELST.LST", "9", "");
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  TPrvdKundeBlockObj post;
  post.SetKundeId("9");
  post.SetNavn("Ny");
  post.Year = 2013;
  // Succeeds without replacing anything: the row in the list is from 2014 and the saved one from
  // 2013, so the later year and its name "Kunde 9" both stay.
  ASSERT_TRUE(v.GemListePost(post));
  EXPECT_EQ(Laes(lokal + "/KUNDELST.LST", "9")->Year, 2014);
  EXPECT_EQ(Laes(lokal + "/KUNDELST.LST", "9")->GetNavn(), "Kunde 9");
}

// The program finds par.4D1 under PAR as under par: a save after the file was entered, and a save into a
// list that an earlier save filled under the name's own case, give one row.
TEST_F(KundeValg, ASavedEntryOfALowerCaseFileNameIsTheRowOfItsCustomerNumber) {
  const std::string listeFil = lokal + "/KUNDELST.LST";
  const std::string fil = lokal + "/2014/par.4D1";
  Kundefil(fil, "Per");
  // The first round has the row entered from the file by OptagKundefil, the second finds a row
  // already stored as "par". Both have to end in the single row PAR with the newly saved name.
  for (const bool gemtFoer : {false, true}) {
    SCOPED_TRACE(gemtFoer ? "earlier save under par" : "entered by the first start");
    // Removing a file that does not exist is no error, so the first round can use the same line.
    fs::remove(listeFil);
    if (gemtFoer) Post(listeFil, "par", "");
    auto& v = Vindue("abc", TfKundeValg::kLokal);
    if (!gemtFoer) {
      ASSERT_TRUE(v.OptagKundefil(fil));
    }
    TPrvdKundeBlockObj post;
    post.SetKundeId("par");
    post.SetNavn("Per Gemt");
    post.LoebeNr = 1;
    post.Year = 2014;
    ASSERT_TRUE(v.GemListePost(post));
    TPrvdKundeListObj l;
    ASSERT_TRUE(l.LoadAllFromFile(listeFil));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetEntry(0)->GetKundeId(), "PAR");
    EXPECT_EQ(l.GetEntry(0)->GetNavn(), "Per Gemt");
  }
}

// A list that already holds both spellings of one customer's number is rebuilt to one row.
TEST_F(KundeValg, ARebuildFoldsTheSpellingsOfOneCustomerNumberIntoOneRow) {
  Kundefil(lokal + "/2014/par.4D1", "Per");
  Kundefil(arkiv + "/2014/par.4D1", "Per");
  for (const int mode : {TfKundeValg::kLokal, TfKundeValg::kArkiv}) {
    const std::string listeFil = mode == TfKundeValg::kLokal ? lokal + "/KUNDELST.LST" : arkiv + "/ARKIVLST.LST";
    SCOPED_TRACE(listeFil);
    // In the archive the check-out of one spelling is the customer's; a local rebuild drops check-outs.
    const std::string udtjekket = mode == TfKundeValg::kArkiv ? "XYZ" : "";
    Post(listeFil, "PAR", "");
    // Only the lower-case row carries the check-out, so a merge that simply kept the row PAR would
    // lose it in the archive.
    Post(listeFil, "par", "XYZ", 41000.5);
    auto& v = Vindue("abc", mode);
    v.GenopbygKundeliste();
    TPrvdKundeListObj l;
    ASSERT_TRUE(l.LoadAllFromFile(listeFil));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetEntry(0)->GetKundeId(), "PAR");
    EXPECT_EQ(l.GetEntry(0)->GetOptOpr(), udtjekket);
  }
}

TEST_F(KundeValg, CheckOutOfAnotherOperatorsCustomerIsRefusedWithWhoAndWhen) {
  // 41000.5: 10 April 2012 at 12:00.
  Post(arkiv + "/ARKIVLST.LST", "1234567", "ABC", 41009.5);
  auto& v = Vindue("def", TfKundeValg::kArkiv);
  EXPECT_FALSE(v.HentKundeFraArkiv("1234567"));
  ASSERT_EQ(ui.shown.size(), 1u);
  // The refusal names the operator and the time that stand in the archive's row, and the row keeps
  // its owner.
  EXPECT_EQ(ui.shown[0].text,
            "Kunde ID 1234567 benyttes af ABC og kan derfor ikke hentes fra arkivet.\rKunden har været optaget siden "
            "d. 10-04-2012 kl. 12:00");
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "1234567")->GetOptOpr(), "ABC");
}

// A customer with two løbenumre, whose files of a year share one lock.
TEST_F(KundeValg, ArchiveAndCheckOutMoveTheCustomerBetweenTheAreas) {
  Kundefil(lokal + "/2014/1234567.4D1", "Testkunde");
  Kundefil(lokal + "/2014/1234567.4D2", "Testkunde");
  Post(lokal + "/KUNDELST.LST", "1234567", "");
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  // On failure the boxes shown to the user are printed, which usually tells the step that refused.
  ASSERT_TRUE(v.ArkiverKunde("1234567")) << ::testing::PrintToString(Viste());
  for (const char* fil : {"/2014/1234567.4D1", "/2014/1234567.4D2"}) {
    EXPECT_TRUE(fs::exists(arkiv + fil)) << fil;
    EXPECT_FALSE(fs::exists(lokal + fil)) << fil;
  }
  EXPECT_EQ(Laes(lokal + "/KUNDELST.LST", "1234567"), nullptr);
  // An empty operator in the archive list means that the customer is free to be checked out by
  // anyone.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "1234567")->GetOptOpr(), "");

  auto& a = Vindue("abc", TfKundeValg::kArkiv);
  ASSERT_TRUE(a.HentKundeFraArkiv("1234567"));
  EXPECT_TRUE(fs::exists(lokal + "/2014/1234567.4D1"));
  EXPECT_TRUE(fs::exists(lokal + "/2014/1234567.4D2"));
  // The operator "abc" is stored in upper case, and the same mark goes into both lists.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "1234567")->GetOptOpr(), "ABC");
  EXPECT_EQ(Laes(lokal + "/KUNDELST.LST", "1234567")->GetOptOpr(), "ABC");
  EXPECT_GT(Laes(lokal + "/KUNDELST.LST", "1234567")->OptDato, 40000.0);

  // Releasing leaves the local files and list alone.
  ASSERT_TRUE(a.FrigivKunde("1234567"));
  // Only the archive's row is freed; the local row goes on saying ABC.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "1234567")->GetOptOpr(), "");
  EXPECT_EQ(Laes(lokal + "/KUNDELST.LST", "1234567")->GetOptOpr(), "ABC");
  EXPECT_TRUE(fs::exists(lokal + "/2014/1234567.4D1"));
}

// The window's list loads (told by its load trace) and the list writes (the renames that put a written
// list in place) of a command on several marked customers: the list is loaded as for one, however many are
// marked, and each customer's entries are written in its own step, its reservation before them.
TEST_F(KundeValg, ACommandOnSeveralMarkedCustomersLoadsTheListOnceBeforeAndAfterAndWritesEachCustomerInItsStep) {
  const std::vector<std::string> kunder = {"1001", "1002", "1003"};
  const std::string lokalListe = lokal + "/KUNDELST.LST", arkivListe = arkiv + "/ARKIVLST.LST";
  struct Tilfaelde {
    int kommando;
    int mode;
    std::string optOpr;  // of the entries in the list the window shows
    // Each number covers three customers. Archiving writes the archive list twice per customer,
    // the reservation and then the final row, hence 6, and the local list once, hence 3. Releasing
    // only touches the archive and deleting only the local list.
    int arkivSkrivninger, lokalSkrivninger;
    std::string fremdrift;
  };
  for (const Tilfaelde& t : std::vector<Tilfaelde>{
           {TfKundeValg::kArkiver, TfKundeValg::kLokal, "", 6, 3, "Arkiverer kunder..."},
           {TfKundeValg::kHentTilLokal, TfKundeValg::kArkiv, "", 6, 3, "Henter kunder til lokalt dataområde..."},
           {TfKundeValg::kFrigiv, TfKundeValg::kArkiv, "ABC", 3, 0, "Frigiver kunder..."},
           {TfKundeValg::kSlet, TfKundeValg::kLokal, "", 0, 3, "Sletter kunder..."}}) {
    SCOPED_TRACE(t.fremdrift);
    // Each command starts from empty areas. The local root is not created again for the archive
    // commands, so checking out also has to make its folders.
    fs::remove_all(lokal);
    fs::remove_all(arkiv);
    platform::ensureFolder(arkiv + "/2014");
    const std::string rod = t.mode == TfKundeValg::kLokal ? lokal : arkiv;
    for (const std::string& id : kunder) {
      Kundefil(rod + "/2014/" + id + ".4D1", "Kunde " + id);
      Kundefil(rod + "/2014/" + id + ".4D2", "Kunde " + id);
      Post(t.mode == TfKundeValg::kLokal ? lokalListe : arkivListe, id, t.optOpr, t.optOpr.empty() ? 0 : 41009.5);
    }
    // Closes the previous command's window, whose list belongs to files that are now removed.
    vinduer.clear();
    ui.shown.clear();
    ui.progressCaptions.clear();
    ui.progressValues.clear();
    auto& v = Vindue("abc", t.mode);
    ASSERT_EQ(v.Liste().Count(), 3);
    for (int r = 0; r < 3; ++r) v.SkiftMaerke(r);
    const std::string spor = folders.root() + "/indlaest.trc";
    // Set after the window has opened, so the load at opening leaves no trace and only the
    // command's own loads count.
    v.Liste().StrmLoadFile = spor;
    std::map<std::string, int> skrevet;
    platform::setFileCallHook([&](platform::FileCall filkald, const std::string& sti) {
      // A list is put in place by a rename, so counting renames per target counts finished writes.
      // The hook is installed after the files were planted, which keeps the setup out of the
      // numbers.
      if (filkald == platform::FileCall::Rename) ++skrevet[sti];
      // Zero lets the file call go ahead; another value makes it fail with that errno.
      return 0;
    });
    dialoger.sletValg = 0;
    // One All answers the question for all three customers, so no further answer has to be queued.
    if (t.kommando == TfKundeValg::kSlet) ui.queueAnswer(Answer::All);
    v.UdfoerKommando(t.kommando, dialoger);
    // The hook refers to variables of this loop round and has to be gone before they are.
    platform::setFileCallHook({});
    v.Liste().StrmLoadFile.clear();

    EXPECT_EQ(skrevet[spor], 2) << "loads of the list";
    EXPECT_EQ(skrevet[arkivListe], t.arkivSkrivninger) << "writes of the archive list";
    // Looking up a path that was never renamed gives 0, which the commands that must leave a list
    // alone rely on.
    EXPECT_EQ(skrevet[lokalListe], t.lokalSkrivninger) << "writes of the local list";
    for (const std::string& id : kunder) {
      SCOPED_TRACE(id);
      const auto a = Laes(arkivListe, id);
      const auto l = Laes(lokalListe, id);
      switch (t.kommando) {
        case TfKundeValg::kArkiver:
          EXPECT_TRUE(fs::exists(arkiv + "/2014/" + id + ".4D2"));
          EXPECT_FALSE(fs::exists(lokal + "/2014/" + id + ".4D1"));
          ASSERT_NE(a, nullptr);
          EXPECT_EQ(a->GetOptOpr(), "");
          EXPECT_EQ(l, nullptr);
          break;
        case TfKundeValg::kHentTilLokal:
          EXPECT_TRUE(fs::exists(lokal + "/2014/" + id + ".4D2"));
          ASSERT_NE(a, nullptr);
          ASSERT_NE(l, nullptr);
          EXPECT_EQ(a->GetOptOpr(), "ABC");
          EXPECT_EQ(l->GetOptOpr(), "ABC");
          break;
        case TfKundeValg::kFrigiv:
          ASSERT_NE(a, nullptr);
          EXPECT_EQ(a->GetOptOpr(), "");
          break;
        default:
          EXPECT_FALSE(fs::exists(lokal + "/2014/" + id + ".4D1"));
          EXPECT_FALSE(fs::exists(lokal + "/2014/" + id + ".4D2"));
          EXPECT_EQ(l, nullptr);
      }
    }
    EXPECT_EQ(v.Liste().Count(), t.kommando == TfKundeValg::kArkiver || t.kommando == TfKundeValg::kSlet ? 0 : 3)
        << "the grid shows the list as the command left it";
    EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{t.fremdrift});
    // Progress after each customer is the whole part of 100 * n / 3: 33, 66 and 100.
    EXPECT_EQ(ui.progressValues, (std::vector<int>{33, 66, 100}));
    // Questions may be asked, but a box that is no question would report an error.
    for (const auto& s : ui.shown) EXPECT_TRUE(s.question) << s.text;
  }
}

// While several marked customers are archived: one that another user removed from the list since the
// window read it, one open in a program, one checked out by the operator whose archive copy is kept, and
// an entry another user writes into the list meanwhile.
TEST_F(KundeValg, ArchivingMarkedCustomersTellsEachOneThatCannotGoAndKeepsWhatOthersWrote) {
  const std::string lokalListe = lokal + "/KUNDELST.LST", arkivListe = arkiv + "/ARKIVLST.LST";
  for (const char* id : {"1", "2", "3", "4", "5"}) {
    Kundefil(lokal + "/2014/" + std::string(id) + ".4D1", std::string("Kunde ") + id);
    Post(lokalListe, id, "");
  }
  Kundefil(arkiv + "/2014/4.4D1", "Kunde 4 i arkivet");
  Post(arkivListe, "4", "ABC", 41009.5);
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  // All five rows are marked while customer 2 is still there, so the command meets a marked row
  // whose customer has left the list on disk.
  for (int r = 0; r < v.Liste().Count(); ++r) v.SkiftMaerke(r);
  ASSERT_TRUE(TPrvdKundeListObj().DeleteEntry(lokalListe, "2"));
  const std::string laas = LaasFilnavnFor(lokal + "/2014", "3.4D1");
  // Takes the lock that customer 3 would have while open in a program; it is held through the
  // whole command.
  ASSERT_TRUE(TagKundeLaas("3", laas, false, true));
  ui.queueAnswer(Answer::No);  // keep customer 4's archive copy
  // Called as the command removes a customer's file, which places the other user's save in the
  // middle of the command. Row 9 would disappear if a later step wrote back a list that was read
  // earlier. The check for an existing row makes the save happen once.
  v.KundefilFjernet = [&](const std::string&) {
    TPrvdKundeBlockObj e;
    e.SetKundeId("9");
    e.SetNavn("Gemt af en anden");
    if (Laes(lokalListe, "9") == nullptr) {
      ASSERT_TRUE(TPrvdKundeListObj().SaveEntry(lokalListe, false, e));
    }
  };
  v.UdfoerKommando(TfKundeValg::kArkiver, dialoger);
  FrigivKundeLaas(laas);

  // The boxes come in the order of the rows: one for 2, two for 3 and the question for 4.
  // Customers 1 and 5 go through without a word.
  EXPECT_EQ(Viste(), (std::vector<std::string>{
                         "Kunde findes ikke\r", "Kunde nr. 3 er optaget - filerne bliver ikke slettet ",
                         "Filen " + lokal + "/2014/3.4D1 er låst af en anden bruger og kan ikke slettes!",
                         "Kunde med ID 4 er tidligere hentet i arkivet af dig selv,\rd. 10-04-2012 klokken 12:00. "
                         "Ønsker du at overskrive den eksisterende kunde i arkivet?"}));
  EXPECT_TRUE(fs::exists(arkiv + "/2014/1.4D1"));
  EXPECT_TRUE(fs::exists(arkiv + "/2014/5.4D1"));
  EXPECT_EQ(Laes(arkivListe, "1")->GetOptOpr(), "");
  EXPECT_EQ(Laes(lokalListe, "1"), nullptr);
  EXPECT_TRUE(fs::exists(lokal + "/2014/3.4D1"));
  // The archive had no row for customer 3, so giving up has to remove the reserved row and not
  // merely free it.
  EXPECT_EQ(Laes(arkivListe, "3"), nullptr) << "a reservation is left for the open customer";
  EXPECT_NE(Laes(lokalListe, "3"), nullptr);
  ASSERT_NE(Laes(arkivListe, "4"), nullptr);
  EXPECT_EQ(Laes(arkivListe, "4")->GetOptOpr(), "ABC") << "the kept copy is no longer checked out by the operator";
  EXPECT_EQ(Laes(arkivListe, "4")->OptDato, 41009.5);
  EXPECT_NE(Laes(lokalListe, "4"), nullptr);
  EXPECT_EQ(Laes(lokalListe, "2"), nullptr);
  EXPECT_EQ(Laes(arkivListe, "2"), nullptr);
  ASSERT_NE(Laes(lokalListe, "9"), nullptr) << "the other user's entry is lost";
  EXPECT_EQ(Laes(lokalListe, "9")->GetNavn(), "Gemt af en anden");
}

// An archive list that cannot be written refuses every marked customer, told once.
TEST_F(KundeValg, AnArchiveListThatCannotBeWrittenIsToldOnceForAllTheMarkedCustomers) {
  const std::string arkivListe = arkiv + "/ARKIVLST.LST";
  for (const char* id : {"1", "2", "3"}) {
    Kundefil(lokal + "/2014/" + std::string(id) + ".4D1", std::string("Kunde ") + id);
    Post(lokal + "/KUNDELST.LST", id, "");
  }
  Post(arkivListe, "7", "");
  const std::string hel = quarel::testing::readFileBytes(arkivListe);
  // Cutting the last 10 bytes off a valid list leaves a file that is recognised as damaged, and
  // the box carries the matching text.
  quarel::testing::writeFileBytes(arkivListe, hel.substr(0, hel.size() - 10));
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  for (int r = 0; r < 3; ++r) v.SkiftMaerke(r);
  v.UdfoerKommando(TfKundeValg::kArkiver, dialoger);
  EXPECT_EQ(Viste(), std::vector<std::string>{"Kan ikke skrive til arkiv kundeliste\r" +
                                               KundelisteBeskadigetTekst(arkivListe)});
  // Because the archive list is refused before the files are moved, every local file and row is
  // still there.
  for (const char* id : {"1", "2", "3"}) EXPECT_TRUE(fs::exists(lokal + "/2014/" + std::string(id) + ".4D1")) << id;
  EXPECT_EQ(v.Liste().Count(), 3);
}

// A kill stops a command at any one of its file operations (a child process ends on the spot just before
// it); the next start then makes the customer whose step it was whole. Whatever the point, each marked
// customer afterwards lies in exactly one area, with its entry in that area's list alone, free in the
// archive, and no lock is left.
TEST_F(KundeValg, AKillAtAnyPointOfACommandLeavesEachCustomerWholeInOneAreaOnceTheNextStartHasRun) {
  const std::vector<std::string> kunder = {"1001", "1002"};
  const std::string lokalListe = lokal + "/KUNDELST.LST", arkivListe = arkiv + "/ARKIVLST.LST";
  const std::string spor = folders.root() + "/spor.txt";
  struct Kommando {
    int tag;
    int mode;
    const char* navn;
  };
  for (const Kommando& c : {Kommando{TfKundeValg::kArkiver, TfKundeValg::kLokal, "archiving"},
                            Kommando{TfKundeValg::kHentTilLokal, TfKundeValg::kArkiv, "checking out"},
                            Kommando{TfKundeValg::kSlet, TfKundeValg::kLokal, "deleting"}}) {
    // Becomes true when the child reports that the command reached its end. The loop tries points
    // 1, 2, 3 and so on until then, so new file operations in a command are covered without
    // changing a number here.
    bool faerdig = false;
    // The limit of 200 keeps a command that never finishes from looping for ever; the check after
    // the loop then reports it.
    for (int punkt = 1; !faerdig && punkt < 200; ++punkt) {
      SCOPED_TRACE(std::string(c.navn) + ", killed at file operation " + std::to_string(punkt));
      // Every kill point needs the same starting state, since the previous round left its areas
      // half changed or finished. The old trace goes too, or it would be taken for this round's.
      fs::remove_all(lokal);
      fs::remove_all(arkiv);
      fs::remove(spor);
      platform::ensureFolder(lokal + "/2014");
      platform::ensureFolder(arkiv + "/2014");
      const std::string rod = c.mode == TfKundeValg::kLokal ? lokal : arkiv;
      for (const std::string& id : kunder) {
        Kundefil(rod + "/2014/" + id + ".4D1", "Kunde " + id);
        Post(c.mode == TfKundeValg::kLokal ? lokalListe : arkivListe, id, "");
      }
      const pid_t barn = ::fork();
      ASSERT_GE(barn, 0);
      // The child works on its own copy of the fixture but on the same files. It ends with _exit,
      // which runs no destructors, so nothing is tidied up as it would be in an orderly end.
      if (barn == 0) {
        // The trace as the tax module keeps it, the command's step among it.
        SaetKoerselsfilLytter([&] {
          std::string linjer;
          for (const std::string& l : KoerselsKommandotrin()) linjer += l + "\n";
          // Kept outside the two areas and replaced as a whole, so a kill leaves either the
          // previous trace or the new one.
          platform::replaceWholeFile(spor, linjer);
        });
        int operationer = 0;
        platform::setFileCallHook([&](platform::FileCall filkald, const std::string& sti) {
          // The trace's own file calls are not counted, since they belong to the test's listener
          // and not to the command. Writes and syncs are passed over as well, which leaves calls
          // such as creates and renames as kill points.
          if (sti.rfind(spor, 0) == 0 || filkald == platform::FileCall::Write || filkald == platform::FileCall::Sync)
            return 0;
          // Ends the process before the counted operation is carried out: with punkt 3, two
          // operations have happened and the third has not. Status 0 means killed, and 3 means
          // that the command came through.
          if (++operationer == punkt) ::_exit(0);
          return 0;
        });
        vinduer.clear();
        auto& v = Vindue("abc", c.mode);
        for (int r = 0; r < v.Liste().Count(); ++r) v.SkiftMaerke(r);
        dialoger.sletValg = 0;
        ui.queueAnswer(Answer::All);
        v.UdfoerKommando(c.tag, dialoger);
        ::_exit(3);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(barn, &status, 0), barn);
      // A child that dies from a signal has crashed by itself and must not be counted as a planned
      // kill.
      ASSERT_TRUE(WIFEXITED(status));
      faerdig = WEXITSTATUS(status) == 3;
      // The next start.
      std::vector<std::string> linjer;
      // A kill before the first step was recorded leaves no trace file, and the recovery then gets
      // an empty list of lines.
      if (fs::exists(spor)) {
        std::istringstream ind(quarel::testing::readFileBytes(spor));
        for (std::string l; std::getline(ind, l);) linjer.push_back(l);
      }
      // Runs in the parent, a different process from the one that was stopped, so it has only the
      // trace lines and the files on disk to work from.
      const std::vector<std::string> sagt = AfslutAfbrudtKommandotrin(linjer);
      if (faerdig) {
        // After a finished command no step is open, so the recovery has nothing to tell.
        EXPECT_TRUE(sagt.empty());
      }
      for (const std::string& id : kunder) {
        SCOPED_TRACE(id);
        const bool lokalFil = fs::exists(lokal + "/2014/" + id + ".4D1");
        const bool arkivFil = fs::exists(arkiv + "/2014/" + id + ".4D1");
        const auto l = Laes(lokalListe, id);
        const auto a = Laes(arkivListe, id);
        if (a) {
          EXPECT_NE(a->GetOptOpr(), "@@@") << "a reservation is left";
        }
        switch (c.tag) {
          case TfKundeValg::kArkiver:
            // Two unequal truth values mean that exactly one area has the file.
            EXPECT_NE(lokalFil, arkivFil) << "in both areas or in none";
            EXPECT_EQ(l != nullptr, lokalFil) << "the local list does not match the local files";
            EXPECT_EQ(a != nullptr, arkivFil) << "the archive list does not match the archive";
            if (a) {
              EXPECT_EQ(a->GetOptOpr(), "");
            }
            break;
          case TfKundeValg::kHentTilLokal:
            // Checking out copies, so the archive keeps its file whatever the kill point.
            EXPECT_TRUE(arkivFil);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(l != nullptr, lokalFil) << "the local list does not match the local files";
            // Either the step was completed, with local files and ABC in the archive, or it was
            // undone, with no local files and a free row. A mark without files, or files without a
            // mark, would be a half-done step.
            EXPECT_EQ(a->GetOptOpr(), lokalFil ? "ABC" : "") << "checked out, or free, with its files";
            if (l) {
              EXPECT_EQ(l->GetOptOpr(), "ABC");
            }
            break;
          default:
            // The row and the file have to go together; whether the customer is still there
            // depends on the kill point.
            EXPECT_EQ(l != nullptr, lokalFil) << "deleted half";
        }
        EXPECT_FALSE(fs::exists(lokal + "/2014/" + id + ".LCK")) << "its lock is left";
      }
    }
    EXPECT_TRUE(faerdig) << c.navn << " never came to its end";
  }
}

// A reservation that the failed step cannot take back again is told, and what to do about it.
TEST_F(KundeValg, AReservationThatCannotBeTakenBackIsTold) {
  Kundefil(lokal + "/2014/1234567.4D1", "Testkunde");
  Post(lokal + "/KUNDELST.LST", "1234567", "");
  Post(arkiv + "/ARKIVLST.LST", "7777", "");
  const std::string arkivListe = arkiv + "/ARKIVLST.LST";
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  int listeSkrivninger = 0;
  platform::setFileCallHook([&](platform::FileCall filkald, const std::string& sti) {
    // The copy into the archive fails, and so does every write of the archive list after the reservation.
    if (filkald == platform::FileCall::Create && sti.rfind(arkiv + "/2014/1234567.4D1", 0) == 0) return EACCES;
    // The counter only rises on renames onto the archive list. The first, the reservation,
    // succeeds; the second, which should take it back, fails with EIO, as does any after it.
    if (filkald == platform::FileCall::Rename && sti == arkivListe && ++listeSkrivninger > 1) return EIO;
    return 0;
  });
  EXPECT_FALSE(v.ArkiverKunde("1234567"));
  platform::setFileCallHook({});
  const std::vector<std::string> viste = Viste();
  // One box for the copy that failed and one for the reservation that stayed behind.
  ASSERT_EQ(viste.size(), 2u) << ::testing::PrintToString(viste);
  EXPECT_EQ(viste[0], "Kopiering mislykkedes\r");
  EXPECT_EQ(viste[1].rfind("Kan ikke skrive til arkiv kundeliste\rKunde 1234567 står fortsat som reserveret (@@@) i "
                           "arkivets kundeliste. Der er opstået en læse/skrive fejl.",
                           0),
            0u)
      << viste[1];
  // The box also has to mention the rebuild, which is the way out that is tried below.
  EXPECT_NE(viste[1].find("genopbygges"), std::string::npos) << viste[1];
  EXPECT_TRUE(fs::exists(lokal + "/2014/1234567.4D1"));
  EXPECT_NE(Laes(lokal + "/KUNDELST.LST", "1234567"), nullptr);

  // The archive's rebuild frees it.
  auto& a = Vindue("abc", TfKundeValg::kArkiv);
  ASSERT_EQ(Laes(arkivListe, "1234567")->GetOptOpr(), "@@@");
  // The rebuild builds its rows from the files, so the customer needs one in the archive. The mark
  // @@@ is dropped there, whereas an operator's own check-out survives a rebuild of the archive.
  Kundefil(arkiv + "/2014/1234567.4D1", "Testkunde");
  a.GenopbygKundeliste();
  EXPECT_EQ(Laes(arkivListe, "1234567")->GetOptOpr(), "");
}

// The time of a check-out is the minute it was in, in the grid and in the boxes that tell it.
TEST_F(KundeValg, ACheckOutTimeShowsTheMinuteItWasIn) {
  struct Tid {
    int h, m, s;
    std::string tid;
  };
  // Day 41009 is 10 April 2012.
  for (const Tid& t : {Tid{15, 25, 40, "15:25"}, Tid{23, 59, 30, "23:59"}, Tid{15, 25, 0, "15:25"}, Tid{0, 0, 0, "00:00"}}) {
    SCOPED_TRACE(t.tid);
    fs::remove(arkiv + "/ARKIVLST.LST");
    // The whole part is the day and the fraction the share of 86400 seconds; 15:25:40 is 55540
    // seconds, about 0.6428 of a day.
    Post(arkiv + "/ARKIVLST.LST", "1", "XYZ", 41009 + (t.h * 3600 + t.m * 60 + t.s) / 86400.0);
    ui.shown.clear();
    auto& a = Vindue("abc", TfKundeValg::kArkiv);
    EXPECT_EQ(a.CelleTekst(0, 4), "10-04-2012 " + t.tid);
    EXPECT_FALSE(a.HentKundeFraArkiv("1"));
    EXPECT_EQ(Viste(), std::vector<std::string>{"Kunde ID 1 benyttes af XYZ og kan derfor ikke hentes fra arkivet.\r"
                                                "Kunden har været optaget siden d. 10-04-2012 kl. " +
                                                t.tid});
  }
}

TEST_F(KundeValg, AFailedArchiveCopyLeavesNoReservation) {
  Kundefil(lokal + "/2014/1234567.4D1", "Testkunde");
  Post(lokal + "/KUNDELST.LST", "1234567", "");
  Post(arkiv + "/ARKIVLST.LST", "7777", "");
  // The archive's year folder is a file: nothing can be copied there.
  fs::remove_all(arkiv + "/2014");
  // With a plain file in the folder's place, neither creating the folder nor a file below it can
  // succeed, whatever rights the test runs with.
  quarel::testing::writeFileBytes(arkiv + "/2014", "x");
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  EXPECT_FALSE(v.ArkiverKunde("1234567"));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, "Kopiering mislykkedes\r");
  // The customer had no row in the archive before, so undoing the reservation takes the row away.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "1234567"), nullptr);
  EXPECT_TRUE(fs::exists(lokal + "/2014/1234567.4D1"));
}

TEST_F(KundeValg, AFailedCheckOutCopyRollsBackTheReservation) {
  Kundefil(arkiv + "/2014/1234567.4D1", "Testkunde");
  Post(arkiv + "/ARKIVLST.LST", "1234567", "");
  // The local year folder is a file.
  fs::remove_all(lokal + "/2014");
  quarel::testing::writeFileBytes(lokal + "/2014", "x");
  auto& a = Vindue("abc", TfKundeValg::kArkiv);
  EXPECT_FALSE(a.HentKundeFraArkiv("1234567"));
  // Here the row existed before the check-out, so undoing the reservation keeps it and makes it
  // free again.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "1234567")->GetOptOpr(), "");
}

// The archive is shared: links planted under the names that archiving and checking out write lead the
// writes nowhere. Each name in turn, as a link to a file elsewhere and as a link to nothing.
TEST_F(KundeValg, ArchivingAndCheckingOutWriteThroughNoLinkPlantedInEitherArea) {
  const std::string offer = folders.root() + "/offer.txt";
  const std::string intet = folders.root() + "/findes-ikke";
  struct Navn {
    std::string sti;
    bool arkiverer;  // planted before archiving, else before checking out
  };
  for (const Navn& n : std::vector<Navn>{{arkiv + "/2014/1234567.4D1", true},
                                         {arkiv + "/ARKIVLST.LST", true},
                                         {lokal + "/2014/1234567.4D1", false},
                                         {lokal + "/KUNDELST.LST", false}}) {
    // A link to an existing file shows whether its content gets overwritten, and a link to nothing
    // whether a file gets created at its target.
    for (const bool tilIntet : {false, true}) {
      SCOPED_TRACE(n.sti + (tilIntet ? " -> nothing" : " -> a file elsewhere"));
      fs::remove_all(lokal);
      fs::remove_all(arkiv);
      platform::ensureFolder(arkiv + "/2014");
      Kundefil(lokal + "/2014/1234567.4D1", "Testkunde");
      Post(lokal + "/KUNDELST.LST", "1234567", "");
      quarel::testing::writeFileBytes(offer, "uroert");
      fs::remove(intet);
      const auto plant = [&] {
        // Takes away the real file or list first, since symlink fails when the name is already in
        // use.
        fs::remove(n.sti);
        ASSERT_EQ(::symlink((tilIntet ? intet : offer).c_str(), n.sti.c_str()), 0);
      };
      // What the commands answer does not matter here (a list that is a link to another file is no list).
      const auto koer = [](const std::function<bool()>& kommando) {
        try {
          return kommando();
        } catch (const std::exception&) {
          return false;
        }
      };
      if (n.arkiverer) plant();
      vinduer.clear();
      const bool arkiveret = koer([&] { return Vindue("abc", TfKundeValg::kLokal).ArkiverKunde("1234567"); });
      // The local names can only be planted once archiving has moved the customer away, so that
      // first step has to succeed before the check-out is tried.
      if (!n.arkiverer) {
        ASSERT_TRUE(arkiveret);
        plant();
        koer([&] { return Vindue("abc", TfKundeValg::kArkiv).HentKundeFraArkiv("1234567"); });
      }
      EXPECT_EQ(quarel::testing::readFileBytes(offer), "uroert");
      // A write that followed the link would have created this file.
      EXPECT_FALSE(fs::exists(intet));
    }
  }
}

TEST_F(KundeValg, CustomerNumbersFromTheSharedListTouchNoFile) {
  Kundefil(arkiv + "/2014/x.4D1", "Fremmed");
  // Used as part of a path, ../x leads out of the year folder, and * used as a file pattern would
  // match x.4D1. Neither may be treated as a customer number, even though both lists contain it.
  for (const char* id : {"../x", "*"}) {
    Post(arkiv + "/ARKIVLST.LST", id, "");
    Post(lokal + "/KUNDELST.LST", id, "");
  }
  const auto foer = fs::file_size(arkiv + "/2014/x.4D1");
  for (const std::string id : {"../x", "*"}) {
    ui.shown.clear();
    auto& a = Vindue("abc", TfKundeValg::kArkiv);
    EXPECT_FALSE(a.HentKundeFraArkiv(id));
    bool ja = false;
    EXPECT_FALSE(a.SletKunde(id, false, ja, -1, dialoger));
    auto& l = Vindue("abc", TfKundeValg::kLokal);
    EXPECT_FALSE(l.ArkiverKunde(id));
    // Being told that the customer does not exist is the only answer allowed; above all, no
    // question about deleting may appear.
    for (const auto& s : ui.shown) EXPECT_EQ(s.text, "Kunde findes ikke\r") << id;
  }
  EXPECT_EQ(fs::file_size(arkiv + "/2014/x.4D1"), foer);
  EXPECT_FALSE(fs::exists(lokal + "/2014/x.4D1"));
}

TEST_F(KundeValg, DeletingInTheArchiveAsksTwice) {
  Kundefil(arkiv + "/2014/555.4D1", "Slettes");
  // A file of an earlier year, to show that deleting in the archive is not limited to the window's
  // year.
  Kundefil(arkiv + "/2013/555.3D1", "Slettes");
  Post(arkiv + "/ARKIVLST.LST", "555", "");
  // Two answers for two questions: the usual one, and a second because the deletion from the
  // archive is permanent.
  ui.queueAnswer(Answer::Yes);
  ui.queueAnswer(Answer::Yes);
  auto& a = Vindue("abc", TfKundeValg::kArkiv);
  bool ja = false;
  ASSERT_TRUE(a.SletKunde("555", false, ja, -1, dialoger));
  ASSERT_GE(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[0].text.rfind("Ønsker du at slette kunde \"Kunde 555\"?\r(Dette vil slette kundefilen for alle år",
                                   0),
            0u);
  EXPECT_EQ(ui.shown[1].text, "Dette vil slette kunden PERMANENT fra arkivet. Fortsæt?");
  EXPECT_EQ(ui.shown[2].text, "Kunde 555 er nu slettet!");
  EXPECT_FALSE(fs::exists(arkiv + "/2014/555.4D1"));
  EXPECT_FALSE(fs::exists(arkiv + "/2013/555.3D1"));
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "555"), nullptr);
  EXPECT_TRUE(dialoger.sete.empty()) << "the archive always deletes all years";
}

TEST_F(KundeValg, ACustomerOpenElsewhereIsNeitherDeletedNorArchived) {
  const std::string fil = lokal + "/2014/4444.4D1";
  Kundefil(fil, "Optaget");
  Post(lokal + "/KUNDELST.LST", "4444", "");
  // The pipe makes the test wait until the child has the lock; without it the window could run
  // before the lock is taken.
  int klar[2];
  ASSERT_EQ(::pipe(klar), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  // The child takes the lock, reports y or n and then sleeps, so the lock stays held until the
  // process is killed at the end of the test.
  if (holder == 0) {
    const char svar = TagKundeLaas("4444", LaasFilnavnFor(lokal + "/2014", "4444.4D1"), false, true) ? 'y' : 'n';
    (void)!::write(klar[1], &svar, 1);
    for (;;) ::pause();
  }
  char svar = 0;
  ASSERT_EQ(::read(klar[0], &svar, 1), 1);
  ASSERT_EQ(svar, 'y');

  auto& v = Vindue("abc", TfKundeValg::kLokal);
  ui.queueAnswer(Answer::Yes);
  dialoger.sletValg = 0;
  bool ja = false;
  EXPECT_FALSE(v.SletKunde("4444", false, ja, -1, dialoger));
  EXPECT_TRUE(fs::exists(fil));
  EXPECT_NE(Laes(lokal + "/KUNDELST.LST", "4444"), nullptr);
  ASSERT_FALSE(ui.shown.empty());
  // The last box names the locked file; the Yes given before it must not lead to a partial
  // deletion.
  EXPECT_EQ(ui.shown.back().text, "Filen " + fil + " er låst af en anden bruger og kan ikke slettes!");

  ui.shown.clear();
  EXPECT_FALSE(v.ArkiverKunde("4444"));
  EXPECT_TRUE(fs::exists(fil));
  EXPECT_FALSE(fs::exists(arkiv + "/2014/4444.4D1"));
  // The lock also stops archiving without leaving a row in the archive list.
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "4444"), nullptr) << "nothing reserved";
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, "Filen " + fil + " er låst af en anden bruger og kan ikke slettes!");
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
}

TEST_F(KundeValg, ACustomerOpenElsewhereIsNotCheckedOutOverItsLocalFiles) {
  Kundefil(arkiv + "/2014/4444.4D1", "Arkivet");
  Post(arkiv + "/ARKIVLST.LST", "4444", "");
  const std::string fil = lokal + "/2014/4444.4D1";
  Kundefil(fil, "Lokalt og åbent");
  // The whole content is kept for comparison, since a file overwritten by the archive's copy would
  // still exist under the same name.
  const std::string foer = quarel::testing::readFileBytes(fil);
  int klar[2];
  ASSERT_EQ(::pipe(klar), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  // As in the test before, a separate process holds the lock until it is killed.
  if (holder == 0) {
    const char svar = TagKundeLaas("4444", LaasFilnavnFor(lokal + "/2014", "4444.4D1"), false, true) ? 'y' : 'n';
    (void)!::write(klar[1], &svar, 1);
    for (;;) ::pause();
  }
  char svar = 0;
  ASSERT_EQ(::read(klar[0], &svar, 1), 1);
  ASSERT_EQ(svar, 'y');

  auto& a = Vindue("abc", TfKundeValg::kArkiv);
  // Refused at the lock, before anything is asked.
  EXPECT_FALSE(a.HentKundeFraArkiv("4444"));
  EXPECT_EQ(quarel::testing::readFileBytes(fil), foer) << "the open customer's file was overwritten";
  EXPECT_EQ(Laes(arkiv + "/ARKIVLST.LST", "4444")->GetOptOpr(), "") << "no reservation is left";
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text,
            "Kunde nr. 4444 er optaget. Vælg en anden kunde, eller vent til kunden er ledig");
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);

  // Once the other program has let go, the check-out goes through.
  ui.queueAnswer(Answer::Yes);
  // The holder was killed without releasing anything, and still its lock no longer stands in the
  // way. The queued Yes lets the archive's copy replace the local file.
  ASSERT_TRUE(a.HentKundeFraArkiv("4444"));
  EXPECT_NE(quarel::testing::readFileBytes(fil), foer);
  EXPECT_FALSE(fs::exists(lokal + "/2014/4444.LCK")) << "the lock of the check-out is given back";
}

TEST_F(KundeValg, ThePrintedListHasItsHeadingsAndOneLinePerEntryInFixedColumns) {
  Post(lokal + "/KUNDELST.LST", "1234567", "");
  TPrvdKundeBlockObj e;
  e.SetKundeId("88");
  e.SetNavn("Åse Ærø");
  e.SetOprOpr("ABC");
  e.RetDato = base::DMYToDayNo(31, 12, 2014);
  e.LoebeNr = 1;
  e.Year = 2014;
  ASSERT_TRUE(TPrvdKundeListObj().SaveEntry(lokal + "/KUNDELST.LST", false, e));
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  v.IndlaesListe();
  v.FyldGitter();
  const std::vector<std::string> l = v.UdskriftLinjer("19-12-2026 11:30");
  // A title line, the headings, the rule and one line for each of the two rows.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], "Udskrift af kundeliste fra . 19-12-2026 11:30");
  // Customer number 13, name 32, creator 11 and date 10 characters wide, two blanks between.
  EXPECT_EQ(l[1], "Kundenummer    Navn                              Oprettet af  Rettet    ");
  EXPECT_EQ(l[2], "=============  ================================  ===========  ==========");
  // Letters such as Å count as one column although they take two bytes in UTF-8: "Åse Ærø" is 7
  // characters, and 25 blanks fill the 32 of the name column.
  const std::string aeroe = "88             Åse Ærø" + std::string(25, ' ') + "  ABC          31-12-2014";
  // The order of the two entries is left open, as no sort was asked for.
  EXPECT_TRUE(l[3] == aeroe || l[4] == aeroe) << l[3] << "\n" << l[4];
}

TEST_F(KundeValg, OkChoosesTheFileAndAsksForTheLoebenummerOnlyWhenThereAreSeveral) {
  Kundefil(lokal + "/2014/321.4D1", "En");
  Post(lokal + "/KUNDELST.LST", "321", "");
  auto& v = Vindue("abc", TfKundeValg::kLokal);
  v.LbNrList = true;
  ASSERT_TRUE(v.VaelgAktuel(dialoger));
  EXPECT_EQ(v.ValgtFil(), "321.4D1");
  // With one file there is nothing to choose between, so no dialog may open.
  EXPECT_TRUE(dialoger.sete.empty());

  Kundefil(lokal + "/2014/321.4D3", "En");
  // The answer "3" becomes the last character of the extension, which selects 321.4D3 and not the
  // first file.
  dialoger.loebenumre = "3";
  ASSERT_TRUE(v.VaelgAktuel(dialoger));
  EXPECT_EQ(v.ValgtFil(), "321.4D3");
  dialoger.loebenumre.reset();
  EXPECT_FALSE(v.VaelgAktuel(dialoger));
  // A cancelled choice also clears the file chosen earlier, so 321.4D3 cannot be opened by
  // mistake.
  EXPECT_EQ(v.ValgtFil(), "");
}

TEST(KundeValgTekster, MessagesFillTheirValuesInOrder) {
  // A marker is # and one digit, and the value starts right after it: #1123 is value 1 with the
  // text 123. Without a marker the whole text is the value, as with "Anna".
  EXPECT_EQ(TfKundeValg::BeskedTekst(160, "#1123#2ABC"), "Kunden 123 er hentet af ABC og kan derfor ikke slettes");
  EXPECT_EQ(TfKundeValg::BeskedTekst(180, "Anna"), "Anna er nu slettet!");
  // Value 1 runs up to marker 2; value 3 is empty when marker 2 is missing.
  EXPECT_EQ(TfKundeValg::BeskedTekst(152, "#1A#3B"),
            "Ønsker du at slette kunde \"A#3B\"?\r(Dette vil slette kundefilen i QV:Zori  og QV:Værdipapir )");
  // Numbers without a text give a fixed reply instead of an exception or an empty box.
  EXPECT_EQ(TfKundeValg::BeskedTekst(999, ""), "Ugyldigt message-nummer");
  EXPECT_EQ(TfKundeValg::FejlTekst(3), "Ugyldigt fejlnummer");
}

// ---- the open dialog's preview

class KundePreview : public KundeMiljoe {};

TEST_F(KundePreview, ShowsYearFileLoebenummerAndPersons) {
  const std::string fil = Sti("12345.4D2");
  TPrvdStamdataObj sd;
  sd.Rec.SetCivilSt(2);
  sd.Rec.SetNavn(1, "Anna Ærø");
  sd.Rec.SetCprNr(1, base::StrToCprLong("0102701234"));
  sd.Rec.SetSkplStart(1, base::DMYToDayNo(1, 1, 2014));
  ASSERT_TRUE(GemStamdata(fil, sd));
  // The extension gives the year and the løbenummer: 4d2 is 2014 and number 2, and the small d is
  // accepted.
  const std::vector<std::string> linjer = KundefilPreviewLinjer(fil, "4d2");
  EXPECT_EQ(linjer, (std::vector<std::string>{"Quarel:Zori 2014 kundefil", "", "Filnavn:\t12345", "Løbenummer:\t2",
                                              "", "Civilstand: Ugift", "", "Navn:\tAnna Ærø", "Cpr:\t0102701234"}));
  // Without the D in the middle or a digit at the end it is no customer file extension, and the
  // preview stays empty, even though the file itself can be read.
  EXPECT_TRUE(KundefilPreviewLinjer(fil, "4X2").empty());
  EXPECT_TRUE(KundefilPreviewLinjer(fil, "4DA").empty());
  // The name loses its extension only.
  const std::string navngivet = Sti("A.B. Hansen.4D2");
  ASSERT_TRUE(GemStamdata(navngivet, sd));
  EXPECT_EQ(KundefilPreviewLinjer(navngivet, "4d2").at(2), "Filnavn:\tA.B. Hansen");
}

TEST_F(KundePreview, AnEarlierYearsFileCountsThePropertiesToCarryOver) {
  // Three and one, because the last line has a plural and a singular form.
  for (const int antal : {3, 1}) {
    const std::string navn = "555" + std::to_string(antal) + ".3D1";
    SkrivKundefil(navn, 1, [&](TPrvdSkatKundeObj& skat) {
      for (int i = 0; i < antal; ++i) skat.GetEjendomme().Add(std::make_unique<TSSpcEjdObj>());
    });
    // Loads the saved master data, adds a tax start date in 2013 and saves again. The tax data in
    // the same file has to survive this, as the properties are counted from it afterwards.
    auto sd = LaesStamdata(Sti(navn));
    sd->Rec.SetSkplStart(1, base::DMYToDayNo(1, 1, 2013));
    ASSERT_TRUE(GemStamdata(Sti(navn), *sd));
    const auto linjer = KundefilPreviewLinjer(Sti(navn), "3D1");
    ASSERT_FALSE(linjer.empty());
    EXPECT_EQ(linjer.front(), "Quarel:Zori 2013 kundefil");
    EXPECT_EQ(linjer.back(), antal == 3 ? "Overfører 3 ejendomme" : "Overfører 1 ejendom");
    EXPECT_NE(std::find(linjer.begin(), linjer.end(), "Person 2"), linjer.end()) << "a couple shows both persons";
  }
}

}  // namespace
}  // namespace quarel::customer_data
