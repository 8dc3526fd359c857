// The commands of the customer list on marked customers as the user runs them, and what becomes of the
// customers when something stops a command half way: a kill of the program at a box or in the middle of a
// customer, a list that another writer holds, a full disk, another user working beside it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

#include "customer_data/kunde_liste.h"
#include "customer_data/kunde_valg.h"
#include "customer_data/program_environment.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;

class KundelisteKommandoer : public E2E {
 public:
  std::string Lokal() const { return folders.home() + "/Quarel/Data"; }
  std::string Arkiv() const { return folders.home() + "/Quarel/Arkiv"; }
  std::string LokalListe() const { return Lokal() + "/KUNDELST.LST"; }
  std::string ArkivListe() const { return Arkiv() + "/ARKIVLST.LST"; }

  // A customer of the local area: its file and its entry in the local list.
  void LokalKunde(const std::string& nr) {
    SkrivEnligKunde(nr + ".4D1");
    Post(LokalListe(), nr, "");
  }
  // A customer of the archive: its file there and its entry in the archive list.
  void ArkivKunde(const std::string& nr, const std::string& optOpr = "", double optDato = 0) {
    SkrivKundefil(Arkiv() + "/2014/" + nr + ".4D1");
    Post(ArkivListe(), nr, optOpr, optDato);
  }
  static void Post(const std::string& liste, const std::string& nr, const std::string& optOpr, double optDato = 0) {
    cd::TPrvdKundeBlockObj e;
    e.SetKundeId(nr);
    e.SetNavn("Kunde " + nr);
    e.LoebeNr = 1;
    e.SetOptOpr(optOpr);
    e.OptDato = optDato;
    e.Year = 2014;
    EXPECT_TRUE(cd::TPrvdKundeListObj().SaveEntry(liste, !fs::exists(liste), e)) << liste;
  }
  static std::unique_ptr<cd::TPrvdKundeBlockObj> Laes(const std::string& liste, const std::string& nr) {
    return fs::exists(liste) ? cd::TPrvdKundeListObj().LoadEntry(liste, nr) : nullptr;
  }

  // The list window of the caption (the local "Kundeliste" or the archive's), its rows all marked by a click
  // in their mark column and then the menu command: answered as "Fil > Åben kunde..." opens it. efter runs
  // once the command has returned, with the window.
  void MarkerOgKoer(const std::string& titel, const std::string& kommando,
                    const std::function<void(QWidget&)>& efter = {}) {
    haand.Goer(titel, [this, kommando, efter](QWidget& d) {
      QTimer::singleShot(0, &d, [this, kommando, efter, vindue = &d] {
        auto* gitter = vindue->findChild<ui::GridView*>();
        for (int r = 0; r < gitter->Grid().RowCount(); ++r)
          QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {},
                            gitter->visualRect(gitter->model()->index(r, 0)).center());
        Kommando(*vindue, kommando)->trigger();
        if (efter) efter(*vindue);
        kommandoSlut = true;
        vindue->close();
      });
    });
  }
  bool kommandoSlut = false;

  // The tax module in a process of its own, on this test's folders: it starts, runs vej and is killed
  // outright once it has come to the point that vej makes it signal (Signaler).
  void DraebtVed(const std::function<void()>& vej) {
    int klar[2];
    ASSERT_EQ(::pipe(klar), 0);
    const pid_t barn = ::fork();
    ASSERT_GE(barn, 0);
    if (barn == 0) {
      ::close(klar[0]);
      signalFd_ = klar[1];
      vej();
      ::_exit(2);
    }
    ::close(klar[1]);
    pollfd p{klar[0], POLLIN, 0};
    const int klart = ::poll(&p, 1, 120'000);
    char c = 0;
    const bool naaet = klart == 1 && ::read(klar[0], &c, 1) == 1;
    ::close(klar[0]);
    ::kill(barn, SIGKILL);
    int status = 0;
    ::waitpid(barn, &status, 0);
    ASSERT_TRUE(naaet) << "the program in its own process did not come to the point of its kill";
  }
  // In the killed process: says that the point has come, and waits there for the kill.
  void Signaler() {
    const char c = 'k';
    (void)!::write(signalFd_, &c, 1);
    for (;;) ::pause();
  }
  int signalFd_ = -1;

  // The next start with the user of the killed run: the notice of the run that ended unexpectedly is seen.
  void NaesteStart() {
    haand.Goer("blev ikke afsluttet normalt", [this](QWidget& d) {
      notits = SetTekst(haand, "blev ikke afsluttet normalt");
      Knap(d, "OK")->click();
    });
    Start({"QuarelRada2014"}, false);
    EXPECT_TRUE(haand.HarSet("blev ikke afsluttet normalt")) << SeteDialoger(haand);
  }
  std::string notits;

  // What the killed run may have left and the next start removes: locks and work files.
  std::vector<std::string> Efterladt() const {
    std::vector<std::string> ud;
    for (const std::string& mappe : {Lokal(), Lokal() + "/2014", Arkiv(), Arkiv() + "/2014", Brugermappe()}) {
      if (!fs::exists(mappe)) continue;
      for (const auto& e : fs::directory_iterator(mappe)) {
        const std::string navn = e.path().filename().string();
        if (navn.ends_with(".LCK") || navn.find(".~") != std::string::npos || navn.find(".KOR.new.") != std::string::npos)
          ud.push_back(e.path().string());
      }
    }
    return ud;
  }

  // The customer lies in the local area alone (files and entry), or in the archive alone, free there.
  enum class Omraade { kLokalt, kArkivet };
  void ErHelI(const std::string& nr, Omraade omraade, const std::string& arkivetsOptOpr = "") {
    SCOPED_TRACE(nr);
    const bool lokalt = omraade == Omraade::kLokalt;
    EXPECT_EQ(fs::exists(DataMappe() + "/" + nr + ".4D1"), lokalt) << "its local file";
    EXPECT_EQ(Laes(LokalListe(), nr) != nullptr, lokalt) << "its entry in the local list";
    const auto a = Laes(ArkivListe(), nr);
    if (lokalt) {
      if (arkivetsOptOpr.empty()) {
        EXPECT_EQ(a, nullptr) << "an archive entry of a customer that is not in the archive";
      } else {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetOptOpr(), arkivetsOptOpr);
      }
    } else {
      EXPECT_TRUE(fs::exists(Arkiv() + "/2014/" + nr + ".4D1")) << "its archive file";
      ASSERT_NE(a, nullptr) << "its archive entry";
      EXPECT_EQ(a->GetOptOpr(), "");
    }
  }
  // No entry of the archive list is reserved.
  void IntetForbeholdt() {
    cd::TPrvdKundeListObj l;
    ASSERT_TRUE(l.LoadAllFromFile(ArkivListe()));
    for (int i = 0; i < l.Count(); ++i) EXPECT_NE(l.GetEntry(i)->GetOptOpr(), "@@@") << l.GetEntry(i)->GetKundeId();
  }
};

// Six customers marked in the local list and archived; the fourth is checked out of the archive by the
// operator, so the program asks whether to write over it, and is killed outright while it asks. The next
// start: the three before it are in the archive alone, it and the two after it in the local area alone,
// nothing is reserved and nothing of the killed run is left.
TEST_F(KundelisteKommandoer, AKillAtABoxHalfWayThroughArchivingLeavesEachCustomerWholeInOneArea) {
  const std::vector<std::string> numre = {"10001", "10002", "10003", "10004", "10005", "10006"};
  for (const std::string& nr : numre) LokalKunde(nr);
  ArkivKunde("10004", "ABC", 41009.5);
  DraebtVed([&] {
    MarkerOgKoer("Kundeliste", "Arkiver kunde");
    haand.Goer("tidligere hentet i arkivet af dig selv", [&](QWidget&) { Signaler(); });
    Start();
    Vaelg({"Fil", "Åben kunde..."});
  });
  NaesteStart();
  for (const char* nr : {"10001", "10002", "10003"}) ErHelI(nr, Omraade::kArkivet);
  ErHelI("10004", Omraade::kLokalt, "ABC");
  for (const char* nr : {"10005", "10006"}) ErHelI(nr, Omraade::kLokalt);
  IntetForbeholdt();
  EXPECT_EQ(Efterladt(), std::vector<std::string>{});
  EXPECT_NE(notits.find("Kundens lås og programmets midlertidige filer fra den kørsel er fjernet."), std::string::npos)
      << notits;
  Afslut();
}

// The program killed in the middle of a write whose work file then lies beside its target: the backup of the
// customer it opens, its own trace, or the local list as a command writes it. The next start removes the
// work file, with the lock of the customer, and says that it did.
// The kill comes at the write of number nr into a work file that skriverTil names; medKunde opens the first
// customer, else the two are deleted from the list.
void DraebtUnderSkrivning(KundelisteKommandoer& t, const std::function<bool(const std::string&)>& skriverTil, int nr,
                          bool medKunde) {
  t.LokalKunde("70001");
  t.LokalKunde("70002");
  t.DraebtVed([&] {
    int skrivninger = 0;
    platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
      if (kald == platform::FileCall::Write && skriverTil(sti) && ++skrivninger == nr) t.Signaler();
      return 0;
    });
    if (medKunde) {
      t.Start();
      AabnKunde(t, "70001");
    } else {
      t.MarkerOgKoer("Kundeliste", "Slet kunde");
      t.haand.Goer("Sletning af: Valgte kunder", [](QWidget& d) { Knap(d, "OK")->click(); });
      t.haand.Svar("Ønsker du at slette kunde", "Alle");
      t.Start();
      t.Vaelg({"Fil", "Åben kunde..."});
    }
  });
  std::vector<std::string> arbejdsfiler;
  for (const std::string& f : t.Efterladt())
    if (f.find(".~") != std::string::npos || f.find(".new.") != std::string::npos) arbejdsfiler.push_back(f);
  ASSERT_FALSE(arbejdsfiler.empty()) << "the kill left no work file";
  t.NaesteStart();
  EXPECT_EQ(t.Efterladt(), std::vector<std::string>{});
  EXPECT_NE(t.notits.find("Kundens lås og programmets midlertidige filer fra den kørsel er fjernet."), std::string::npos)
      << t.notits;
  t.Afslut();
}

TEST_F(KundelisteKommandoer, AKillInTheBackupsCopyLeavesNoWorkFileAfterTheNextStart) {
  DraebtUnderSkrivning(
      *this, [this](const std::string& sti) { return sti.rfind(Brugermappe() + "/70001.4D1.~new.", 0) == 0; }, 1, true);
}

TEST_F(KundelisteKommandoer, AKillInAWriteOfTheTraceLeavesNoWorkFileAfterTheNextStart) {
  DraebtUnderSkrivning(
      *this, [this](const std::string& sti) { return sti.rfind(Brugermappe() + "/QuarelRada2014.KOR.new.", 0) == 0; },
      3, false);
}

TEST_F(KundelisteKommandoer, AKillInAWriteOfTheLocalListLeavesNoWorkFileAfterTheNextStart) {
  DraebtUnderSkrivning(*this, [this](const std::string& sti) { return sti.rfind(LokalListe() + ".~lst.", 0) == 0; }, 1,
                       false);
}

// Three customers checked out of the archive; the program is killed in the middle of the second one's
// step, in the copy of its file (faerdig false) or after it, as its entry goes into the local list. The next
// start rolls the step back or finishes it and says which (sagt), and each customer is whole in one area.
void DraebtMidtIHentning(KundelisteKommandoer& t, bool faerdig, const std::string& sagt) {
  for (const char* nr : {"20001", "20002", "20003"}) t.ArkivKunde(nr);
  // The local list the window opens on, before the archive's.
  t.LokalKunde("29999");
  t.DraebtVed([&] {
    int lokaleSkrivninger = 0;
    platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
      if (!faerdig && kald == platform::FileCall::Create && sti.rfind(t.DataMappe() + "/20002.4D1.~new", 0) == 0)
        t.Signaler();
      if (faerdig && kald == platform::FileCall::Rename && sti == t.LokalListe() && ++lokaleSkrivninger == 2)
        t.Signaler();
      return 0;
    });
    t.MarkerOgKoer("A R K I V Kundeliste", "Hent kunde til lokalt dataområde");
    t.haand.Goer("Kundeliste", [](QWidget& d) { Kommando(d, "Gå til arkiv")->trigger(); });
    t.Start();
    t.Vaelg({"Fil", "Åben kunde..."});
  });
  t.NaesteStart();
  EXPECT_NE(t.notits.find(sagt), std::string::npos) << t.notits;
  const auto hentet = [&](const std::string& nr) {
    SCOPED_TRACE(nr);
    EXPECT_TRUE(fs::exists(t.DataMappe() + "/" + nr + ".4D1"));
    ASSERT_NE(t.Laes(t.LokalListe(), nr), nullptr);
    EXPECT_EQ(t.Laes(t.LokalListe(), nr)->GetOptOpr(), "ABC");
    ASSERT_NE(t.Laes(t.ArkivListe(), nr), nullptr);
    EXPECT_EQ(t.Laes(t.ArkivListe(), nr)->GetOptOpr(), "ABC");
  };
  hentet("20001");
  if (faerdig)
    hentet("20002");
  else
    t.ErHelI("20002", KundelisteKommandoer::Omraade::kArkivet);
  t.ErHelI("20003", KundelisteKommandoer::Omraade::kArkivet);
  t.IntetForbeholdt();
  EXPECT_EQ(t.Efterladt(), std::vector<std::string>{});
  t.Afslut();
}

TEST_F(KundelisteKommandoer, AKillInTheCopyOfACustomersFileIsRolledBackByTheNextStart) {
  DraebtMidtIHentning(*this, false, "Kunde 20002 er ikke hentet: den er i arkivet.");
}

TEST_F(KundelisteKommandoer, AKillAfterTheCopyOfACustomersFilesIsFinishedByTheNextStart) {
  DraebtMidtIHentning(*this, true, "Kunde 20002 er hentet færdig til det lokale dataområde.");
}

// While the program asks whether to write over a customer in the archive, another writer takes the archive
// list and holds it: that customer's step fails, told with the reason, and it stays in the local area as it
// was; the customers before and after it are archived.
TEST_F(KundelisteKommandoer, AnArchiveListHeldByAnotherWriterFailsTheCustomerUnderWayAlone) {
  for (const char* nr : {"30001", "30002", "30003"}) LokalKunde(nr);
  ArkivKunde("30002", "ABC", 41009.5);
  int holder = -1;
  haand.Goer("tidligere hentet i arkivet af dig selv", [&](QWidget& d) {
    holder = ::open(ArkivListe().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    Knap(d, "Ja")->click();
  });
  haand.Goer("Kan ikke skrive til arkiv kundeliste", [&](QWidget& d) {
    ::close(holder);
    Knap(d, "OK")->click();
  });
  MarkerOgKoer("Kundeliste", "Arkiver kunde");
  Start();
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the command returned", [&] { return kommandoSlut; }, 60'000));
  EXPECT_EQ(SetTekst(haand, "Kan ikke skrive til arkiv kundeliste"),
            "Kan ikke skrive til arkiv kundeliste\nKundelisten opdateres i øjeblikket af en anden bruger.");
  ErHelI("30001", Omraade::kArkivet);
  ErHelI("30002", Omraade::kLokalt, "ABC");
  ErHelI("30003", Omraade::kArkivet);
  IntetForbeholdt();
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
  Afslut();
}

// The disk fills while customers are archived, in the copy of the second one's file (iListen false) or in
// the write of its archive entry: the full disk is told once (sagt), the command ends there, the first
// customer is archived and the others stay in the local area as they were.
void FuldDiskUnderArkivering(KundelisteKommandoer& t, bool iListen, const std::string& sagt) {
  for (const char* nr : {"31001", "31002", "31003"}) t.LokalKunde(nr);
  platform::ensureFolder(t.Arkiv() + "/2014");
  t.Post(t.ArkivListe(), "39999", "");
  int listeFiler = 0;
  std::string fuld;
  platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
    if (!iListen && kald == platform::FileCall::Write && sti.rfind(t.Arkiv() + "/2014/31002.4D1", 0) == 0)
      return ENOSPC;
    // The archive list's fourth work file: the end of the second customer's step.
    if (iListen && kald == platform::FileCall::Create && sti.rfind(t.ArkivListe() + ".~lst.", 0) == 0 &&
        ++listeFiler == 4)
      fuld = sti;
    if (kald == platform::FileCall::Write && !fuld.empty() && sti == fuld) return ENOSPC;
    return 0;
  });
  t.haand.Svar(sagt, "OK");
  t.MarkerOgKoer("Kundeliste", "Arkiver kunde");
  t.Start();
  t.Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(E2E::VentTil("the command returned", [&] { return t.kommandoSlut; }, 60'000));
  platform::setFileCallHook({});
  const std::string tekst = SetTekst(t.haand, sagt);
  if (iListen) {
    EXPECT_NE(tekst.find("ikke mere plads på disken med mappen " + t.Arkiv()), std::string::npos) << tekst;
  }
  EXPECT_TRUE(t.haand.Uventede().empty()) << "told more than once: " << SeteDialoger(t.haand);
  EXPECT_FALSE(t.haand.HarSet("Kopiering mislykkedes")) << SeteDialoger(t.haand);
  t.ErHelI("31001", KundelisteKommandoer::Omraade::kArkivet);
  t.ErHelI("31002", KundelisteKommandoer::Omraade::kLokalt);
  t.ErHelI("31003", KundelisteKommandoer::Omraade::kLokalt);
  t.IntetForbeholdt();
  t.Afslut();
}

TEST_F(KundelisteKommandoer, AFullDiskInTheCopyIsToldOnceAndEndsTheCommandWithEachCustomerWhole) {
  FuldDiskUnderArkivering(*this, false, "Disken er fuld - Kopieringen afbrudt");
}

TEST_F(KundelisteKommandoer, AFullDiskInTheArchiveListIsToldOnceAndEndsTheCommandWithEachCustomerWhole) {
  FuldDiskUnderArkivering(*this, true, "Kan ikke skrive til arkiv kundeliste");
}

// What another user does in the local folder while a box of an earlier customer's step is up is seen at the
// later customer's step: a customer file of theirs that a check-out would write over is asked about, and a
// løbenummer they save goes into the archive with its customer.
TEST_F(KundelisteKommandoer, AFolderChangedByAnotherUserIsSeenAtTheLaterCustomersStep) {
  // Checking out: the first customer is also in the local folder already, and while that is asked, another
  // user's file of the second appears there.
  for (const char* nr : {"40001", "40002"}) ArkivKunde(nr);
  LokalKunde("40001");
  std::string andensFil;
  haand.Goer("Kunde ID 40001 findes i forvejen", [&](QWidget& d) {
    SkrivKundefil(DataMappe() + "/40002.4D1", [](cd::StamdataRecType& sd) { sd.SetNavn(1, "En anden brugers kunde"); });
    andensFil = testing::readFileBytes(DataMappe() + "/40002.4D1");
    Knap(d, "Ja")->click();
  });
  haand.Svar("Kunde ID 40002 findes i forvejen", "Nej");
  MarkerOgKoer("A R K I V Kundeliste", "Hent kunde til lokalt dataområde");
  haand.Goer("Kundeliste", [](QWidget& d) { Kommando(d, "Gå til arkiv")->trigger(); });
  Start();
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the check-out returned", [&] { return kommandoSlut; }, 60'000));
  EXPECT_TRUE(haand.HarSet("Kunde ID 40002 findes i forvejen")) << SeteDialoger(haand);
  EXPECT_EQ(testing::readFileBytes(DataMappe() + "/40002.4D1"), andensFil) << "the other user's file was overwritten";
  ASSERT_NE(Laes(ArkivListe(), "40002"), nullptr);
  EXPECT_EQ(Laes(ArkivListe(), "40002")->GetOptOpr(), "");
  Afslut();

  // Archiving: while the first customer's box is up, another user saves a new løbenummer of the second.
  fs::remove_all(Lokal());
  fs::remove_all(Arkiv());
  for (const char* nr : {"41001", "41002"}) LokalKunde(nr);
  ArkivKunde("41001", "ABC", 41009.5);
  kommandoSlut = false;
  haand.Goer("Kunde med ID 41001 er tidligere hentet i arkivet af dig selv", [&](QWidget& d) {
    SkrivEnligKunde("41002.4D2");
    Knap(d, "Ja")->click();
  });
  MarkerOgKoer("Kundeliste", "Arkiver kunde");
  Start({"QuarelRada2014"}, false);
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the archiving returned", [&] { return kommandoSlut; }, 60'000));
  for (const char* fil : {"41002.4D1", "41002.4D2"}) {
    EXPECT_TRUE(fs::exists(Arkiv() + "/2014/" + fil)) << fil;
    EXPECT_FALSE(fs::exists(DataMappe() + "/" + fil)) << fil << " was left behind";
  }
  ErHelI("41002", Omraade::kArkivet);
  Afslut();
}

// Two tax modules on one archive: while this one asks whether to delete the first of two marked customers
// there, another operator's tax module checks the second one out. The second is then not deleted: told
// with who has it.
TEST_F(KundelisteKommandoer, ADeleteInTheArchiveMeetsACheckOutMadeMeanwhileByAnotherTaxModule) {
  for (const char* nr : {"50001", "50002"}) ArkivKunde(nr);
  LokalKunde("59999");
  haand.Svar("Ønsker du at slette kunde", "Ja");
  haand.Goer("PERMANENT fra arkivet", [&](QWidget& d) {
    const pid_t andet = ::fork();
    if (andet == 0) {
      // The other operator's tax module, in a process of its own.
      cd::SaetKoerselsfilLytter(nullptr);
      platform::SilentUserInteraction stille([](const std::string&) {});
      platform::ScopedUserInteraction brug(stille);
      cd::KundeValgOpsaetning o;
      o.Operatoer = "XYZ";
      o.LokalRod = folders.root() + "/anden/Data";
      o.LokalAarsMappe = o.LokalRod + "/2014";
      o.ArkivRod = Arkiv();
      o.ArkivAarsMappe = Arkiv() + "/2014";
      platform::ensureFolder(o.LokalAarsMappe);
      cd::TfKundeValg anden(o);
      anden.Initialiser(cd::TfKundeValg::kArkiv, 2014, "4");
      ::_exit(anden.HentKundeFraArkiv("50002") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(andet, &status, 0), andet);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other tax module's check-out failed";
    Knap(d, "Ja")->click();
  });
  haand.Goer("Sletning af: Valgte kunder", [](QWidget& d) {
    for (QRadioButton* r : d.findChildren<QRadioButton*>())
      if (r->text().contains(QString::fromUtf8("for alle år"))) r->setChecked(true);
    Knap(d, "OK")->click();
  });
  haand.Maaske("Ønsker du at slette kunde", [](QWidget& d) { Knap(d, "Ja")->click(); });
  haand.Maaske("PERMANENT fra arkivet", [](QWidget& d) { Knap(d, "Ja")->click(); });
  haand.Svar("er hentet af XYZ og kan derfor ikke slettes", "OK");
  haand.Maaske("er nu slettet", [](QWidget& d) { Knap(d, "OK")->click(); });
  MarkerOgKoer("A R K I V Kundeliste", "Slet kunde");
  haand.Goer("Kundeliste", [](QWidget& d) { Kommando(d, "Gå til arkiv")->trigger(); });
  Start();
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the delete returned", [&] { return kommandoSlut; }, 60'000));
  EXPECT_EQ(SetTekst(haand, "er hentet af XYZ"), "Kunden 50002 er hentet af XYZ og kan derfor ikke slettes");
  EXPECT_FALSE(fs::exists(Arkiv() + "/2014/50001.4D1"));
  EXPECT_TRUE(fs::exists(Arkiv() + "/2014/50002.4D1")) << "deleted while another operator has it checked out";
  ASSERT_NE(Laes(ArkivListe(), "50002"), nullptr);
  EXPECT_EQ(Laes(ArkivListe(), "50002")->GetOptOpr(), "XYZ");
  Afslut();
}

// After a command the cursor stays on its customer, and the archive's list window is as wide as its own
// columns, whatever size the local one had.
TEST_F(KundelisteKommandoer, TheCursorKeepsItsCustomerAndTheArchiveWindowFitsItsColumns) {
  for (const char* nr : {"60001", "60002", "60003", "60004"}) LokalKunde(nr);
  std::string aktuelFoer, aktuelEfter;
  int baand = -1;
  haand.Goer("A R K I V Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      auto* gitter = vindue->findChild<ui::GridView*>();
      baand = gitter->viewport()->width() - gitter->horizontalHeader()->length();
      kommandoSlut = true;
      vindue->close();
    });
  });
  haand.Goer("Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      auto* gitter = vindue->findChild<ui::GridView*>();
      // The two first marked, the cursor on the third.
      for (int r = 0; r < 2; ++r)
        QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->visualRect(gitter->model()->index(r, 0)).center());
      gitter->Grid().SetCurrent(2, 1);
      aktuelFoer = gitter->Grid().Text(2, 1);
      Kommando(*vindue, "Arkiver kunde")->trigger();
      aktuelEfter = gitter->Grid().Text(gitter->Grid().CurrentRow(), 1);
      vindue->resize(1200, vindue->height());
      Kommando(*vindue, "Gå til arkiv")->trigger();
    });
  });
  Start();
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentTil("the archive window closed", [&] { return kommandoSlut; }, 60'000));
  EXPECT_FALSE(aktuelFoer.empty());
  EXPECT_EQ(aktuelEfter, aktuelFoer) << "the cursor went to another customer";
  EXPECT_GE(baand, 0);
  EXPECT_LT(baand, 30) << "an empty band of " << baand << " pixels right of the archive's columns";
  Afslut();
}

}  // namespace
}  // namespace quarel::e2e
