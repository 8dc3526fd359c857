// System files that a crash, a full disk or a hand left damaged or unreadable: the start says once, in
// Danish, which file it is and what to do, and the program goes on with what it can, leaving the file as it
// found it or, for the user's registry and the customer list, kept beside it under the name the message
// gives.

#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "customer_data/kunde_liste.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/file_rights.h"
#include "support/temp_dir.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/qt/skattemodul_start.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

using Systemfiler = E2E;

// The dialogs whose text names the file, of those seen from the fra'th on.
int DialogerDerNaevner(const Haand& h, const std::string& fil, std::size_t fra = 0) {
  int n = 0;
  for (std::size_t i = fra; i < h.Set().size(); ++i) n += h.Set()[i].tekst.find(fil) != std::string::npos ? 1 : 0;
  return n;
}

// The program's own title, which every box of it carries.
const std::string kTitel = "Quarel:Zori 2014 Skattemodul";

// The first start's questions, and the login as the operator ABC when the start asks for it.
void LogIndSomAbc(Haand& h, bool spurgt) {
  h.Maaske("Beregningstype", [](QWidget& d) { Knap(d, "Ja")->click(); });
  h.Maaske("genvej i Start-menuen", [](QWidget& d) { Knap(d, "Nej")->click(); });
  const auto login = [](QWidget& d) {
    Skriv(d, "", "ABC");
    Knap(d, "OK")->click();
  };
  if (spurgt)
    h.Goer("Opstart", login);
  else
    h.Maaske("Opstart", login);
}

// Starts over an operator file of the bytes: told once, the login goes on with the typed initials, and
// the file is left as it was.
void StartOverBrugerfil(E2E& t, const std::string& bytes) {
  const std::string fil = t.Programmappe() + "/Indstillinger/BRUGERID.DAT";
  writeFileBytes(fil, bytes);
  LogIndSomAbc(t.haand, true);
  t.haand.Altid("BRUGERID.DAT", "OK");
  t.Start({"QuarelRada2014"}, false);
  EXPECT_EQ(tax_shell::Hoved.OperatoerInitialer, "ABC") << "the typed initials are the operator";
  EXPECT_EQ(DialogerDerNaevner(t.haand, fil), 1) << "told once" << SeteDialoger(t.haand);
  for (const Dialogspor& s : t.haand.Set())
    if (s.tekst.find(fil) != std::string::npos) {
      EXPECT_NE(s.tekst.find("beskadiget"), std::string::npos) << s.tekst;
    }
  // The list of users tells no more, and changes nothing.
  t.haand.Goer("Brugerhåndtering", [](QWidget& d) { Knap(d, "Luk")->click(); });
  t.Vaelg({"System", "Brugerhåndtering..."});
  EXPECT_EQ(DialogerDerNaevner(t.haand, fil), 1);
  t.Afslut();
  EXPECT_EQ(readFileBytes(fil), bytes) << "the damaged file was written over";
}

TEST_F(Systemfiler, AnOperatorFileOfForeignBytesIsToldOnceAndTheLoginGoesOnWithoutIt) {
  StartOverBrugerfil(*this, std::string(300, '\xA5'));
}

TEST_F(Systemfiler, AnOperatorFileThatAFullDiskCutIsToldOnceAndTheLoginGoesOnWithoutIt) {
  std::string stump = "PRVD STREAM\x02" "100\x02NORM";
  stump.append(40, '\x05');
  StartOverBrugerfil(*this, stump);
}

// Bytes of no text file: what a disk or a crash leaves in the place of one.
const std::string kBeskadiget = std::string("\x07\xA5\x00\x9F\x01", 5) + std::string(300, '\xA5');

TEST_F(Systemfiler, ADamagedRegistryIsToldOnceKeptBesideItAndTheProgramStartsWithTheDefaults) {
  const std::string registry = folders.windows() + "/registry.txt";
  fs::create_directories(folders.windows());
  writeFileBytes(registry, kBeskadiget);
  haand.Altid("registry.txt", "OK");
  // The first start of a user who has no settings.
  Start();
  EXPECT_EQ(DialogerDerNaevner(haand, registry), 1) << "told once" << SeteDialoger(haand);
  const std::string tekst = SetTekst(haand, registry);
  EXPECT_NE(tekst.find("er beskadiget"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("gemt som " + registry + ".beskadiget"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("standardindstillingerne"), std::string::npos) << tekst;
  EXPECT_EQ(readFileBytes(registry + ".beskadiget"), kBeskadiget);
  Afslut();
  // The settings of the start are kept in a new store, and the next start has nothing to tell.
  EXPECT_NE(readFileBytes(registry), kBeskadiget);
  Start({"QuarelRada2014"}, false);
  EXPECT_EQ(DialogerDerNaevner(haand, registry), 1);
  Afslut();
}

// What a crash, a full disk or a hand leaves in the place of a file, and the words the program names it in.
struct Skade {
  const char* hvad;
  std::string bytes;
  bool mappe;  // a folder in the file's place
  std::string grund;
};

void LaegISted(const std::string& fil, const Skade& s) {
  fs::remove_all(fil);
  if (s.mappe)
    fs::create_directories(fil);
  else
    writeFileBytes(fil, s.bytes);
}

// Whatever stands in the place of the shared settings file that no program can use: one message, under the
// program's own title, naming the file, its folder and what is wrong with it; the file is left as it is.
TEST_F(Systemfiler, ASharedSettingsFileThatCannotBeUsedIsOneMessageThatNamesItAndTheProgramEnds) {
  const std::string ini = folders.settings() + "/Quarel.ini";
  const std::string hel = readFileBytes(ini);
  for (const Skade& t : std::vector<Skade>{
           {"bytes of no text file", kBeskadiget, false, "er beskadiget"},
           {"empty", "", false, "er tom"},
           {"cut short before [PathSetting]", hel.substr(0, hel.find("[PathSetting]") + 5), false,
            "er ufuldstændig: afsnittet [PathSetting] med programmets mapper mangler"},
           {"cut inside [PathSetting]", hel.substr(0, hel.find("[PathSetting]\r\nSys") + 18), false,
            "er ufuldstændig: afsnittet [PathSetting] mangler System=, der angiver mappen med programmets systemdata"},
           {"a folder in its place", "", true, "er en mappe, ikke en fil"}}) {
    SCOPED_TRACE(t.hvad);
    const std::size_t foer = haand.Set().size();
    LaegISted(ini, t);
    haand.Svar("Quarel.ini", "OK");
    program = tax_shell::Skattemodul::Start({"QuarelRada2014"}, slutkode);
    EXPECT_EQ(program, nullptr);
    EXPECT_EQ(slutkode, 1);
    ASSERT_EQ(haand.Set().size(), foer + 1) << SeteDialoger(haand);
    const Dialogspor& boks = haand.Set().back();
    EXPECT_EQ(boks.titel, kTitel);
    EXPECT_NE(boks.tekst.find("Indstillingsfilen Quarel.ini i " + folders.settings() + " " + t.grund), std::string::npos)
        << boks.tekst;
    EXPECT_NE(boks.tekst.find("installér programmet igen"), std::string::npos) << boks.tekst;
    EXPECT_EQ(t.mappe ? fs::is_directory(ini) : readFileBytes(ini) == t.bytes, true) << "the file was changed";
  }
  // One DOS end-of-file byte at its end is no damage.
  fs::remove_all(ini);
  writeFileBytes(ini, hel + "\x1A");
  const std::size_t foer = haand.Set().size();
  Start();
  EXPECT_EQ(DialogerDerNaevner(haand, "Quarel.ini", foer), 0) << SeteDialoger(haand);
  Afslut();
}

// Postal data that a crash, a full disk or a hand left unusable: the customer of the command line is not
// opened, and the one message says it is the postal file's fault and what to do; the customer's file is
// neither named nor changed.
TEST_F(Systemfiler, DamagedPostalDataAreToldOnceAsTheirOwnFaultAndTheCustomerIsNotBlamed) {
  const std::string kunde = SkrivEnligKunde("12345.4D1");
  const std::string kundeBytes = readFileBytes(kunde);
  const std::string pbk = folders.settings() + "/pbk2014.xml";
  const std::string hel = readFileBytes(pbk);
  for (const Skade& t : std::vector<Skade>{{"cut short", hel.substr(0, hel.size() / 2), false, "er beskadiget"},
                                           {"random bytes", kBeskadiget, false, "er beskadiget"},
                                           {"empty", "", false, "er beskadiget"},
                                           {"a folder in its place", "", true, "er en mappe, ikke en fil"}}) {
    SCOPED_TRACE(t.hvad);
    LaegISted(pbk, t);
    const std::size_t foer = haand.Set().size();
    haand.Svar("pbk2014.xml", "OK");
    Start({"QuarelRada2014", "/K=" + kunde}, false);
    EXPECT_FALSE(Hoved().Model().KundeAaben()) << "the customer opened without its rates";
    EXPECT_EQ(DialogerDerNaevner(haand, pbk, foer), 1) << "told once" << SeteDialoger(haand);
    EXPECT_EQ(DialogerDerNaevner(haand, kunde, foer), 0) << "the customer is blamed" << SeteDialoger(haand);
    const std::string tekst = SetTekst(haand, "filen " + pbk + " " + t.grund);
    EXPECT_NE(tekst.find("læg en hel pbk2014.xml fra en sikkerhedskopi i mappen " + folders.settings()), std::string::npos)
        << SeteDialoger(haand);
    Afslut();
    EXPECT_TRUE(readFileBytes(kunde) == kundeBytes) << "the customer file was written";
  }
}

// A user's registry that cannot be read, at a new user's start: told once, under the program's title,
// with what to do; the program starts with the defaults, and what stands under the name is left as it is.
void StartOverUlaeseligRegistry(E2E& t, bool mappe, const std::string& grund) {
  const std::string registry = t.folders.windows() + "/registry.txt";
  const std::string bytes = "[Software\\Quarel Dataform\\Fælles indstillinger\\Kundeliste]\nBrugKundeliste=dword:1\n";
  fs::create_directories(t.folders.windows());
  if (mappe) {
    fs::create_directories(registry + "/noget");
  } else {
    writeFileBytes(registry, bytes);
    fs::permissions(registry, fs::perms::none);
  }
  t.haand.Svar("registry.txt", "OK");
  {
    quarel::testing::OrdinaryFileRights rettigheder;
    ASSERT_TRUE(rettigheder.hold());
    // The first start's questions are asked, and their answers cannot be kept.
    t.Start();
    EXPECT_EQ(DialogerDerNaevner(t.haand, registry), 1) << "told once" << SeteDialoger(t.haand);
    const std::string tekst = SetTekst(t.haand, "Indstillingsfilen " + registry + " " + grund + ", så den kan ikke bruges.");
    EXPECT_NE(tekst.find("Programmet starter med standardindstillingerne"), std::string::npos) << SeteDialoger(t.haand);
    for (const Dialogspor& d : t.haand.Set())
      if (d.tekst.find(registry) != std::string::npos) {
        EXPECT_EQ(d.titel, kTitel);
      }
    t.Afslut();
  }
  if (mappe) {
    EXPECT_TRUE(fs::is_directory(registry + "/noget")) << "the folder was moved or written over";
  } else {
    struct stat st {};
    ASSERT_EQ(::stat(registry.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0u);
    fs::permissions(registry, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFileBytes(registry), bytes) << "the registry was written";
  }
  EXPECT_FALSE(fs::exists(registry + ".beskadiget"));
}

TEST_F(Systemfiler, ARegistryThatIsAFolderIsToldOnceAndTheProgramGoesOnWithTheDefaults) {
  StartOverUlaeseligRegistry(*this, true, "er en mappe, ikke en fil");
}

TEST_F(Systemfiler, ARegistryWithoutReadPermissionIsToldOnceAndTheProgramGoesOnWithTheDefaults) {
  StartOverUlaeseligRegistry(*this, false, "kan ikke læses (ingen adgang)");
}

// A customer file its user may not read is named for what it is, not as one that another program holds.
TEST_F(Systemfiler, ACustomerFileTheUserMayNotReadIsToldForWhatItIs) {
  const std::string kunde = SkrivEnligKunde("12345.4D1");
  fs::permissions(kunde, fs::perms::none);
  haand.Svar("12345.4D1", "OK");
  quarel::testing::OrdinaryFileRights rettigheder;
  ASSERT_TRUE(rettigheder.hold());
  Start({"QuarelRada2014", "/K=" + kunde}, false);
  EXPECT_FALSE(Hoved().Model().KundeAaben());
  EXPECT_EQ(DialogerDerNaevner(haand, kunde), 1) << SeteDialoger(haand);
  EXPECT_NE(SetTekst(haand, kunde).find("Kundefilen " + kunde + " kan ikke læses (ingen adgang)."), std::string::npos)
      << SeteDialoger(haand);
  EXPECT_FALSE(haand.HarSet("i brug af et andet program")) << SeteDialoger(haand);
  Afslut();
}

// A customer list that cannot be used is rebuilt from the customer files as the list is opened, and the
// damaged one is kept beside it, as it was, and told once.
TEST_F(Systemfiler, ACustomerListThatCannotBeUsedIsKeptBesideItAndToldOnceAsItsOpeningRebuildsIt) {
  SkrivEnligKunde("12345.4D1");
  const std::string liste = folders.home() + "/Quarel/Data/" + customer_data::kLokalKundelisteFil;
  const std::string hel = SkrivKundeliste(liste, "7777777", "Ingen Kunde");
  struct Tilfaelde {
    const char* hvad;
    std::string bytes;
    bool ulaeselig;
    std::string sagt;
  };
  bool nyBruger = true;
  for (const Tilfaelde& t : std::vector<Tilfaelde>{
           {"random bytes", kBeskadiget, false, " var beskadiget. Den er gemt som " + liste + ".beskadiget"},
           {"cut short", hel.substr(0, hel.size() - 10), false, " var beskadiget. Den er gemt som " + liste + ".beskadiget"},
           {"no read permission", hel, true,
            " kan ikke læses (ingen adgang). Den er flyttet til side som " + liste + ".beskadiget"}}) {
    SCOPED_TRACE(t.hvad);
    fs::remove(liste + ".beskadiget");
    writeFileBytes(liste, t.bytes);
    if (t.ulaeselig) fs::permissions(liste, fs::perms::none);
    const std::size_t foer = haand.Set().size();
    {
      quarel::testing::OrdinaryFileRights rettigheder;
      ASSERT_TRUE(rettigheder.hold());
      Start({"QuarelRada2014"}, nyBruger);
      nyBruger = false;
      haand.Svar(liste + ".beskadiget", "OK");
      // The rows of the list window, each its columns' texts.
      std::vector<std::string> vist;
      haand.Goer("Kundeliste", [&](QWidget& d) {
        if (auto* g = d.findChild<ui::GridView*>())
          for (int r = 0; r < g->Grid().RowCount(); ++r) {
            std::string raekke;
            for (int c = 0; c < g->Grid().ColCount(); ++c) raekke += g->Grid().DisplayText(r, c) + "|";
            vist.push_back(raekke);
          }
        d.close();
      });
      Vaelg({"Fil", "Åben kunde..."});
      EXPECT_EQ(DialogerDerNaevner(haand, liste, foer), 1) << "told once" << SeteDialoger(haand);
      EXPECT_NE(SetTekst(haand, "Kundelisten " + liste + t.sagt).find("en ny kundeliste er bygget op fra kundefilerne"),
                std::string::npos)
          << SeteDialoger(haand);
      ASSERT_EQ(vist.size(), 1u) << "the rebuilt list";
      EXPECT_NE(vist[0].find("|12345|"), std::string::npos) << vist[0];
      Afslut();
    }
    if (t.ulaeselig) {
      struct stat st {};
      ASSERT_EQ(::stat((liste + ".beskadiget").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0u);
      fs::permissions(liste + ".beskadiget", fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_TRUE(readFileBytes(liste + ".beskadiget") == t.bytes) << "not kept as it was";
    customer_data::TPrvdKundeListObj ny;
    ASSERT_TRUE(ny.LoadAllFromFile(liste));
    ASSERT_EQ(ny.Count(), 1);
    EXPECT_EQ(ny.GetEntry(0)->GetKundeId(), "12345");
  }
}

// A customer list cut short while its window is open is rebuilt at the window's next reload, "Opdater
// kundeliste" or a command's, kept beside it and told once there: in the local list and in the archive's.
TEST_F(Systemfiler, ACustomerListDamagedWhileItsWindowIsOpenIsRebuiltAndToldOnceAtTheWindowsNextReload) {
  for (const char* nr : {"12345", "23456", "34567"}) SkrivEnligKunde(std::string(nr) + ".4D1");
  const std::string lokal = folders.home() + "/Quarel/Data/" + customer_data::kLokalKundelisteFil;
  const std::string arkiv = folders.home() + "/Quarel/Arkiv/" + customer_data::kArkivKundelisteFil;
  struct Trin {
    const char* punkt;
    const std::string& liste;
    int raekkerEfter;
    // The command's own dialogs.
    std::function<void()> svar = [] {};
  };
  // In this order: the local list (sorted by number, the first row current), then the archive's, which
  // holds the customer archived here.
  const std::vector<Trin> lokalt = {
      {"Opdater kundeliste", lokal, 3},
      {"Arkiver kunde", lokal, 2},
      {"Slet kunde", lokal, 1,
       [&] {
         haand.Svar("Sletning af:", "OK");
         haand.Svar("Ønsker du at slette kunde", "Ja");
         haand.Svar("er nu slettet", "OK");
       }}};
  const std::vector<Trin> iArkivet = {{"Hent kunde til lokalt dataområde", arkiv, 1},
                                      {"Frigiv uden tilbagelægning", arkiv, 1}};
  std::vector<std::string> koert;
  const auto udfoer = [&](QWidget& vindue, const Trin& k) {
    SCOPED_TRACE(k.punkt);
    koert.push_back(k.punkt);
    QAction* handling = Kommando(vindue, k.punkt);
    ASSERT_NE(handling, nullptr);
    const std::string hel = readFileBytes(k.liste);
    const std::string skadet = hel.substr(0, hel.size() - 10);
    writeFileBytes(k.liste, skadet);
    const std::size_t fra = haand.Set().size();
    haand.Svar(k.liste + ".beskadiget", "OK");
    k.svar();
    handling->trigger();
    EXPECT_EQ(DialogerDerNaevner(haand, k.liste, fra), 1) << "told once" << SeteDialoger(haand);
    EXPECT_NE(SetTekst(haand, "Kundelisten " + k.liste + " var beskadiget. Den er gemt som " + k.liste + ".beskadiget")
                  .find("en ny kundeliste er bygget op fra kundefilerne"),
              std::string::npos)
        << SeteDialoger(haand);
    auto* gitter = vindue.findChild<ui::GridView*>();
    ASSERT_NE(gitter, nullptr);
    EXPECT_EQ(gitter->Grid().RowCount(), k.raekkerEfter) << "the rebuilt list is not shown";
    EXPECT_TRUE(readFileBytes(k.liste + ".beskadiget") == skadet) << "not kept as it was";
    fs::remove(k.liste + ".beskadiget");
  };
  // Each window runs its commands once it is shown, then goes on.
  haand.Goer("A R K I V Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      for (const Trin& k : iArkivet) udfoer(*vindue, k);
      vindue->close();
    });
  });
  haand.Goer("Kundeliste", [&](QWidget& d) {
    QTimer::singleShot(0, &d, [&, vindue = &d] {
      for (const Trin& k : lokalt) udfoer(*vindue, k);
      Kommando(*vindue, "Gå til arkiv")->trigger();
    });
  });
  Start({"QuarelRada2014"}, true);
  Vaelg({"Fil", "Åben kunde..."});
  EXPECT_EQ(koert.size(), lokalt.size() + iArkivet.size()) << "a window did not run its commands";
  EXPECT_FALSE(haand.HarSet("Kunde findes ikke")) << SeteDialoger(haand);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
  Afslut();
}

TEST_F(Systemfiler, AnEmptyCustomerListIsAnEmptyListAndAListThatIsAFolderIsToldOnce) {
  const std::string kunde = SkrivEnligKunde("12345.4D1");
  const std::string liste = folders.home() + "/Quarel/Data/KUNDELST.LST";
  haand.Maaske("selvdefinerede kommuneskatteprocenter", [](QWidget& d) { Knap(d, "Nej")->click(); });

  // Empty: the customer opens and is entered into the list, as into a new one.
  writeFileBytes(liste, "");
  LogIndSomAbc(haand, false);
  Start({"QuarelRada2014", "/K=" + kunde}, false);
  EXPECT_TRUE(Hoved().Model().KundeAaben()) << "the customer did not open";
  EXPECT_EQ(DialogerDerNaevner(haand, liste), 0) << "an empty list is nothing to tell";
  Afslut();
  EXPECT_GT(fs::file_size(liste), 0u) << "the customer was not entered";

  // A folder stands under the list's name: said once, and the customer opens all the same; the list's
  // window, which would rebuild it, finds it as it is.
  fs::remove(liste);
  fs::create_directories(liste);
  haand.Altid("KUNDELST.LST", "OK");
  Start({"QuarelRada2014", "/K=" + kunde}, false);
  EXPECT_TRUE(Hoved().Model().KundeAaben()) << "the customer did not open";
  EXPECT_EQ(DialogerDerNaevner(haand, liste), 1);
  haand.Svar("Kundelisten indeholder ingen kunder.", "OK");
  haand.Maaske("Vil du gå til arkiv-kundelisten nu?", [](QWidget& d) { Knap(d, "Nej")->click(); });
  Vaelg({"Fil", "Åben kunde..."});
  ASSERT_TRUE(VentPaaSvar("Kundelisten indeholder ingen kunder."));
  EXPECT_EQ(DialogerDerNaevner(haand, liste), 1) << SeteDialoger(haand);
  Afslut();
  EXPECT_TRUE(fs::is_directory(liste));
}

TEST_F(Systemfiler, AnEmptyCustomerFileOpenedFromTheCommandLineIsToldOnceAndKeptAsItIs) {
  const std::string kunde = DataMappe() + "/12345.4D1";
  fs::create_directories(DataMappe());
  writeFileBytes(kunde, "");
  haand.Altid("12345.4D1", "OK");
  LogIndSomAbc(haand, false);
  Start({"QuarelRada2014", "/K=" + kunde}, false);
  EXPECT_EQ(DialogerDerNaevner(haand, kunde), 1);
  EXPECT_FALSE(Hoved().Model().KundeAaben()) << "no customer is open";
  Afslut();
  EXPECT_EQ(fs::file_size(kunde), 0u) << "the empty file was written";
}

}  // namespace
}  // namespace quarel::e2e
