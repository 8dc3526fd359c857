// Every program of the suite run as a script, a scheduler or another system runs it: a separate process
// with standard input closed, a time limit, the umask of a user's session, and the screen of the case (none,
// Qt's offscreen platform, or a display that does not answer). What each run ends with, code and message,
// is the table "Runs without a user" of the README: the cases here are its rows, read from it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "../batch_converter/konverter_miljoe.h"
#include "base/settings.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_kunde.h"
#include "integration/testkoersel_miljoe.h"
#include "platform/file.h"
#include "platform/single_instance.h"
#include "support/egen_mount.h"
#include "support/program_run.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::integration {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// A row of the README's table.
struct Raekke {
  // Columns one, two and four of the table, in that order; kode is the third. The koersel text
  // keeps its backticks, since it is the key that the cases are matched on.
  std::string program, koersel, besked;
  int kode = -1;
};

// Strips spaces alone, so a tab or a carriage return stays. " a b " has a = 1 and b = 3 and gives
// "a b"; a text of nothing but spaces gives an empty string, which is how an empty message cell
// comes out.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Reads the table anew at each call. If the README cannot be opened the loop ends at once and the
// list is empty; the last test's lower bound on the number of rows is what turns that into a
// failure.
std::vector<Raekke> ReadmeTabel() {
  std::ifstream in(QUAREL_README);
  std::vector<Raekke> raekker;
  bool i = false;
  for (std::string linje; std::getline(in, linje);) {
    // Each "## " heading switches the section on or off, so the table ends at the next heading of
    // that level. A "### " heading does not match the prefix and changes nothing. The heading must
    // be equal to the last character.
    if (linje.rfind("## ", 0) == 0) i = linje == "## Runs without a user";
    // Data rows begin with a bar and a space. The column heads are skipped by their first word,
    // and a rule written "|---" is skipped because no space follows its bar.
    if (!i || linje.rfind("| ", 0) != 0 || linje.rfind("| Program ", 0) == 0) continue;
    std::vector<std::string> felter;
    // Starts after the first bar; each field then runs up to the next " |". In "| a | b |" til is
    // 3 and then 7, fra goes 1, 5, 9, and the fields are "a" and "b". A " |" inside a cell would
    // therefore split it in two.
    std::size_t fra = 1;
    for (std::size_t til; (til = linje.find(" |", fra)) != std::string::npos; fra = til + 2)
      felter.push_back(Trim(linje.substr(fra, til - fra)));
    // A row with another number of fields is dropped without a word here. If it belonged to a
    // case, that case is reported at the end of KoerRaekker as having no row.
    if (felter.size() != 4) continue;
    std::string besked = felter[3];
    // Backticks come off only when they enclose the whole message, as it is searched for in plain
    // standard error. The length test keeps a lone backtick from being taken for both ends.
    if (besked.size() >= 2 && besked.front() == '`' && besked.back() == '`') besked = besked.substr(1, besked.size() - 2);
    // stoi throws on a code column that does not begin with a number, so a mistyped row stops the
    // test instead of being run with a wrong code.
    raekker.push_back({felter[0], felter[1], besked, std::stoi(felter[2])});
  }
  return raekker;
}

// Puts the values in place of the placeholders, every occurrence of each. A placeholder that the
// text does not hold is passed over, so a case may supply more values than its message uses.
std::string Udfyld(std::string tekst, const std::map<std::string, std::string>& felter) {
  // The search starts from the front after each replacement, so a value must not contain its own
  // placeholder and no placeholder may be empty, or the loop would not end. Names are taken in the
  // map's sorted order, and a value that holds a later name is filled in as well.
  for (const auto& [navn, vaerdi] : felter)
    for (std::size_t at; (at = tekst.find(navn)) != std::string::npos;) tekst.replace(at, navn.size(), vaerdi);
  return tekst;
}

// How often del stands in tekst.
int Antal(const std::string& tekst, const std::string& del) {
  // Counts without overlap, as the search goes on after the whole of each hit. del must not be
  // empty: the position would then stand still. Counting "\n" gives the number of finished lines.
  int n = 0;
  for (std::size_t at = tekst.find(del); at != std::string::npos; at = tekst.find(del, at + del.size())) ++n;
  return n;
}

// The permission bits of the entry itself; lstat does not follow a link. A missing file gives 0,
// the same as a file with no permissions, so a check for 0 needs another check that the file is
// there.
unsigned Tilstand(const std::string& sti) {
  struct stat st {};
  return ::lstat(sti.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The screen of a run, and what a program that needs one says of it.
struct Skaerm {
  // navn goes into the trace of a failure, miljoe is set for the run, and grund is the value of
  // <grund> in the README's messages.
  std::string navn;
  std::vector<std::pair<std::string, std::string>> miljoe;
  std::string grund;
};

// What a case needs of its run: the arguments, and the values of the message's placeholders.
struct Forberedt {
  std::vector<std::string> args;
  std::map<std::string, std::string> felter;
};

// The cases are written as positional initialisers, so the order of these fields matters: a new
// one belongs at the end, with a default, or the flags of existing cases shift.
struct Tilfaelde {
  std::string koersel;                 // the README's run
  // Called before each screen's run, not once per case, because the run before may have changed or
  // removed the files. It must therefore work when called repeatedly.
  std::function<Forberedt()> forbered;  // lays the files of the case out anew
  // Called after the common checks of each run. Besides checking, it puts back what forbered
  // damaged and Nulstil does not restore, such as the settings files, so that the next run does
  // not meet it.
  std::function<void(const quarel::testing::ProgramRun&)> efter = {};
  // A start that shows its windows opens them on the offscreen platform: it is run without it.
  bool visesPaaOffscreen = false;
  // The file permissions hold for the run, also where the tests run as the administrator.
  bool vanligeFilrettigheder = false;
  // A folder that is full for the run (an own mount of it); the case is left out where no process gets one.
  std::string fuldMappe = {};
};

// The fixture of all the tests here. The base lays out the folders and the customer; this class
// adds the built programs, a private runtime folder and the loop that drives the README's rows.
// Its members are initialised in the order they stand: runtimeVar needs runtime, which needs the
// base's folders.
class UdenBruger : public Testkoersel {
 protected:
  quarel::testing::DeadDisplay vaek;
  std::string runtime = folders.root() + "/run";
  quarel::testing::ScopedEnv runtimeVar{"XDG_RUNTIME_DIR", runtime};
  // The customer file as the base's SetUp left it. Nulstil writes it back, and the checks compare
  // with it to see that a run left the customer alone.
  std::string kundeBytes;

  void SetUp() override {
    Testkoersel::SetUp();
    fs::create_directories(runtime);
    // Qt warns on standard error when the runtime folder is open to others, and with
    // stilleVedTomBesked such a line would fail a run that should be silent. Hence mode 0700,
    // whatever the umask of the test process.
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    for (const std::string& p : {std::string(QUAREL_KONVERTER_PROGRAM), std::string(QUAREL_VIRK_PROGRAM),
                                 std::string(QUAREL_PR_PROGRAM)})
      Installer(p);
    // Must come after the base's SetUp, which makes the file.
    kundeBytes = readFileBytes(kundefil);
  }

  // The built program beside the others, in place of what stands there.
  void Installer(const std::string& bygget) {
    const fs::path maal = fs::path(folders.program()) / fs::path(bygget).filename();
    // A hard link cannot be made over an existing name, so the old entry goes first. This removes
    // the name alone; a file that was linked there keeps its content elsewhere.
    fs::remove(maal);
    std::error_code ec;
    fs::create_hard_link(bygget, maal, ec);
    // A hard link cannot cross file systems; where the build and the temporary folder lie on
    // different ones, the program is copied instead.
    if (ec) fs::copy_file(bygget, maal);
  }

  std::vector<Skaerm> Skaerme() const {
    // The reasons are the programs' own words, compared letter by letter through <grund>; a
    // changed wording in a program must be changed here too. The first screen sets no variable, so
    // its list is empty, which the test for offscreen in KoerRaekker has to allow for.
    return {{"no screen", {}, "der er ingen skærm (hverken DISPLAY eller WAYLAND_DISPLAY er sat)"},
            {"QT_QPA_PLATFORM=offscreen", {{"QT_QPA_PLATFORM", "offscreen"}},
             "QT_QPA_PLATFORM=offscreen viser ingen vinduer for en bruger"},
            {"a display that does not answer", {{"DISPLAY", vaek.display()}},
             "skærmen DISPLAY=" + vaek.display() + " svarer ikke"}};
  }

  // The customer file and its reference as the fixture made them, and nothing else of a case left.
  void Nulstil() {
    // remove_all, because some cases put a folder where the reference file belongs. The customer
    // file is made anew instead of being written over, so permissions that a case took away do not
    // stay with it. A failure to remove is passed over here.
    for (const std::string& f : {kundefil, Reference()}) {
      std::error_code ec;
      fs::remove_all(f, ec);
    }
    writeFileBytes(kundefil, kundeBytes);
  }

  // Runs every case of the program's rows in every screen, and answers the README's rows of the program
  // that no case ran. stilleVedTomBesked: a row without a message leaves standard error empty.
  void KoerRaekker(const std::string& programNavn, const std::vector<Tilfaelde>& tilfaelde, bool stilleVedTomBesked = false) {
    // The rows that found a case. It is what makes the check go both ways: a row without a case
    // fails inside the loop, and a case whose row is gone or reworded fails after it.
    std::set<std::string> koert;
    // The cases run in the README's order, not in the order they are listed in the test. No case
    // may therefore count on another having run before it.
    for (const Raekke& r : ReadmeTabel()) {
      if (r.program != programNavn) continue;
      // The whole text of the run must be equal, backticks included, so rewording a row in the
      // README means rewording its case.
      const auto t = std::find_if(tilfaelde.begin(), tilfaelde.end(), [&](const Tilfaelde& c) { return c.koersel == r.koersel; });
      if (t == tilfaelde.end()) {
        ADD_FAILURE() << programNavn << ": no case for the README's row \"" << r.koersel << "\"";
        continue;
      }
      koert.insert(r.koersel);
      for (const Skaerm& s : Skaerme()) {
        // The list of variables is empty for the run with no screen, so it is tested before
        // front() is used.
        if (t->visesPaaOffscreen && !s.miljoe.empty() && s.miljoe.front().first == "QT_QPA_PLATFORM") continue;
        SCOPED_TRACE(programNavn + ", " + r.koersel + ", " + s.navn);
        // Anew for each screen, and before the environment is filled in, so that locks, links and
        // damaged files are in place when the program starts.
        const Forberedt f = t->forbered();
        quarel::testing::RunEnvironment miljoe;
        miljoe.set = s.miljoe;
        // With 022 an ordinary new file gets 0666 & ~022 = 0644. A file found with 0600 afterwards
        // thus owes it to the program and not to the session.
        miljoe.umask = 022;
        miljoe.ordinaryFileRights = t->vanligeFilrettigheder;
        quarel::testing::ProgramRun k;
        if (t->fuldMappe.empty()) {
          k = quarel::testing::runProgram(folders.program() + "/" + programNavn, f.args, miljoe, 90);
        } else {
          std::string grund;
          const auto fuld = quarel::testing::KoerMedMappe(quarel::testing::MappeTilstand::Fuld, t->fuldMappe,
                                                          folders.program() + "/" + programNavn, f.args, miljoe, 90, grund);
          // The reason comes back in grund. Only this screen's run is skipped, and efter is
          // skipped with it, so a case with fuldMappe must not leave anything that efter alone
          // clears away. The row still counts as run.
          if (!fuld) {
            std::printf("%s, %s: left out: %s\n", programNavn.c_str(), r.koersel.c_str(), grund.c_str());
            continue;
          }
          k = *fuld;
        }
        // The two ASSERTs leave KoerRaekker at once: the rows after this one are not run and efter
        // does not restore anything. The EXPECTs below let the run go on to efter, so an ordinary
        // failure does not spread to the next case.
        ASSERT_NE(k.code, quarel::testing::kNoOrdinaryFileRights) << "the run could not be given ordinary file rights";
        ASSERT_FALSE(k.timedOut) << "no end within 90 s: " << k.err;
        EXPECT_EQ(k.code, r.kode) << k.err;
        EXPECT_EQ(k.err.find('\r'), std::string::npos) << "a message box's line end on a terminal: " << k.err;
        std::map<std::string, std::string> felter = f.felter;
        // The reason belongs to the screen and not to the case, so it is added here to a copy of
        // the case's values.
        felter["<grund>"] = s.grund;
        // The message need only be part of standard error. Cases that demand exactly one line, or
        // nothing else, check that themselves in efter.
        if (!r.besked.empty()) {
          const std::string besked = Udfyld(r.besked, felter);
          EXPECT_NE(k.err.find(besked), std::string::npos) << "expected: " << besked << "\nstandard error: " << k.err;
        } else if (stilleVedTomBesked) {
          // A script may take anything on standard error for a failure.
          EXPECT_EQ(k.err, "") << "a run whose row has no message writes nothing on standard error";
        }
        if (t->efter) t->efter(k);
      }
    }
    for (const Tilfaelde& t : tilfaelde)
      EXPECT_TRUE(koert.count(t.koersel) == 1) << programNavn << ": the README has no row \"" << t.koersel << "\"";
  }

  // The arguments of a test run with the given /Z value, and the values of the placeholders that
  // the tax module's messages use between them.
  Forberedt Test(const std::string& z) {
    return {{"/K=" + kundefil, "/Z=" + z},
            {{"<referencefil>", Reference()}, {"<datamappe>", kunder}, {"<kundefil>", kundefil},
             {"<programmappe>", folders.program()}, {"<registry>", folders.windows() + "/registry.txt"}}};
  }
  // A case's damaged shared settings file, and the whole one back after it.
  std::string FaellesIni() const { return folders.program() + "/Indstillinger/Quarel.ini"; }
  // The whole shared settings file, empty until it is first read. That emptiness is the sign that
  // nothing is kept yet, so the copy is taken once, while the file is still whole.
  std::string faellesIniBytes;
  void BeskadigFaellesIni() {
    // Without the test, a second damaging before the file was restored would keep the damaged
    // bytes as the whole ones.
    if (faellesIniBytes.empty()) faellesIniBytes = readFileBytes(FaellesIni());
    writeFileBytes(FaellesIni(), kBeskadigedeBytes);
  }
  // Needs faellesIniBytes filled by one of the functions that damage or cut the file; before that
  // it would write an empty file.
  void HelFaellesIni() { writeFileBytes(FaellesIni(), faellesIniBytes); }
  // The shipped file cut inside [PathSetting], in the name of its system folder's entry.
  std::string FaellesIniKlippetIPathSetting() {
    if (faellesIniBytes.empty()) faellesIniBytes = readFileBytes(FaellesIni());
    const std::string afsnit = "[PathSetting]\r\nSys";
    // Keeps the section's head, its line end and the three letters: 13 + 2 + 3 = 18 bytes from
    // where the section begins. If that is at byte 100, the first 118 bytes are kept.
    return faellesIniBytes.substr(0, faellesIniBytes.find(afsnit) + afsnit.size());
  }
  // The registry was set aside whole, and the run went on with a new one.
  void RegistryLagtTilSide(const std::string& registry) {
    // The copy must hold the damaged bytes unchanged. The registry itself may be missing or be a
    // new file afterwards; what must not stand there is the old content.
    EXPECT_TRUE(readFileBytes(registry + ".beskadiget") == kBeskadigedeBytes) << "not kept whole";
    EXPECT_FALSE(fs::exists(registry) && readFileBytes(registry) == kBeskadigedeBytes) << "still in use";
  }
  // The folder Ud is not made here. The batch converter has to make it itself, and its mode is
  // checked; the modules' test makes it beforehand.
  std::string Ud() const { return folders.root() + "/Ud/resultat.xml"; }
  std::string TestudskriftPdf() const { return Reference() + ".pdf"; }
  std::vector<std::string> ModulArgumenter(const std::string& fil) const {
    return {"/W=4", "/M=2.00", "/X=2.09", "/O=ABC", "/K=" + fil, "/Q=" + Ud()};
  }
};

TEST_F(UdenBruger, TheTaxModulesTestRunsEndAsTheReadmeSaysWhateverScreenIsSet) {
  // The reference is written by the program itself with /Z=31. Later cases hold other runs against
  // these bytes, so nothing else can be judged if this run fails.
  ASSERT_EQ(Koer("31", kundefil).kode, 0);
  const std::string reference = readFileBytes(Reference());
  // Nulstil first, as it removes the reference file.
  const auto medReference = [&](const std::string& bytes) {
    Nulstil();
    writeFileBytes(Reference(), bytes);
  };
  std::string afvigende = reference;
  // The 15 is the length of "ARBEJDSMBIDR_1=", so the digit lands in front of the figure: 1234
  // becomes 91234, well beyond the 10 kroner that the run lets pass.
  afvigende.insert(afvigende.find("ARBEJDSMBIDR_1=") + 15, "9");
  // Held out here because the lock is taken in one function and given up in another: it must last
  // through the run between them.
  std::unique_ptr<platform::SingleInstanceLock> foerste;
  const std::string andenKunde = kunder + "/7654321.4D1";
  // A newer program's file, which the run leaves as it is.
  std::string nyere;
  // 1.21 this program cannot read at all, 1.04 it could read but must not take for its own.
  const auto somNyere = [&](const std::string& z, std::uint16_t version) {
    Nulstil();
    SomNyereProgram(kundefil, version);
    // Read after the version was changed, so that uroert compares with the file exactly as the run
    // met it. Both functions capture nyere by reference, and each screen's run renews it.
    nyere = readFileBytes(kundefil);
    Forberedt f = Test(z);
    f.felter["<version>"] = version == 121 ? "1.21" : "1.04";
    return f;
  };
  const auto uroert = [&](const quarel::testing::ProgramRun&) {
    EXPECT_TRUE(readFileBytes(kundefil) == nyere) << "the newer program's file was written";
  };
  // The shipped postal data of the year, and what a crash, a full disk or a hand leaves in their place:
  // each screen's run meets another of them.
  const std::string pbk = folders.program() + "/Indstillinger/pbk2014.xml";
  // Read before any case runs, while the file is still the shipped one; postdataFortalt writes
  // these bytes back.
  const std::string pbkBytes = readFileBytes(pbk);
  const std::string pbk2011 = folders.program() + "/Indstillinger/pbk2011.xml";
  // Counts on from screen to screen: 0, 1, 2 picks the half file, the random bytes and the empty
  // file in turn, one for each of the three screens.
  int pbkSkade = 0;
  // Told once, as the postal file's fault; the customer is neither blamed nor changed, and the data come
  // back whole for the next case.
  const auto postdataFortalt = [&](const quarel::testing::ProgramRun& k) {
    EXPECT_EQ(Antal(k.err, "Post- og kommunedata kunne ikke indlæses"), 1) << k.err;
    EXPECT_EQ(k.err.find("kunden kunne ikke åbnes"), std::string::npos) << k.err;
    EXPECT_EQ(k.err.find(kundefil), std::string::npos) << "the customer is blamed: " << k.err;
    EXPECT_TRUE(readFileBytes(kundefil) == kundeBytes) << "the customer file was written";
    EXPECT_FALSE(fs::exists(Reference()));
    // remove_all, since one of the cases leaves a folder in the file's place, and the write after
    // it needs the name free.
    fs::remove_all(pbk);
    writeFileBytes(pbk, pbkBytes);
  };
  const std::string registry = folders.windows() + "/registry.txt";
  // A registry the run cannot read: told once, the run goes on with the defaults, and what stands there
  // is left as it was.
  const auto registryUlaeselig = [&](const quarel::testing::ProgramRun& k) {
    EXPECT_EQ(Antal(k.err, "Indstillingsfilen " + registry), 1) << k.err;
    // The reference written equals the one from the first run, which shows that the run reached
    // its end with the defaults.
    EXPECT_EQ(readFileBytes(Reference()), reference);
  };
  const std::string registryBytes = "[Software\\Quarel Dataform\\Fælles indstillinger\\Kundeliste]\nBrugKundeliste=dword:1\n";
  const auto medFaellesIni = [&](const std::string& bytes) {
    Nulstil();
    // Keeps the whole file before the first write over it, so that HelFaellesIni has something to
    // put back.
    if (faellesIniBytes.empty()) faellesIniBytes = readFileBytes(FaellesIni());
    writeFileBytes(FaellesIni(), bytes);
    return Test("31");
  };
  // One message, naming the shared settings file, not the files it would name as missing.
  const auto faellesIniFortalt = [&](const quarel::testing::ProgramRun& k) {
    // Exactly one line end means exactly one message, whatever its text; the text is compared by
    // KoerRaekker.
    EXPECT_EQ(Antal(k.err, "\n"), 1) << k.err;
    EXPECT_EQ(k.err.find("pbk2014.xml"), std::string::npos) << k.err;
    // One case leaves a folder there, which has to go before the file can be written again.
    fs::remove_all(FaellesIni());
    HelFaellesIni();
  };
  // Nothing of the first activation happens without a user: no menu entry, and the offer left for the
  // user's own first start.
  const auto ingenAktivering = [this](const quarel::testing::ProgramRun&) {
    EXPECT_FALSE(fs::exists(folders.home() + "/.local/share/applications/Quarel Zori 2014.desktop"));
    const std::string registryFil = folders.windows() + "/registry.txt";
    // A registry that does not exist counts as one without the entry.
    EXPECT_EQ((fs::exists(registryFil) ? readFileBytes(registryFil) : std::string()).find("AskForShortCutCreation"),
              std::string::npos);
  };
  KoerRaekker(
      "QuarelRada2014",
      {{"`/K=<kundefil> /Z=30`, the figures agree",
        [&] {
          medReference(reference);
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun& k) {
          ingenAktivering(k);
          EXPECT_EQ(Tilstand(kunder + "/QuarelRada2014.PRN"), 0600u) << "the log of the customers' figures";
        }},
       {"`/Z=34`, the figures agree and are listed in `QuarelRada2014.PRN`",
        [&] {
          medReference(reference);
          // Otherwise the lines looked for afterwards could stem from an earlier run.
          fs::remove(kunder + "/QuarelRada2014.PRN");
          return Test("34");
        },
        [&](const quarel::testing::ProgramRun&) {
          EXPECT_NE(Log().find(" - fil skrevet"), std::string::npos) << Log();
          EXPECT_NE(Log().find("Beregnet ArbejdsmBidr_1"), std::string::npos) << Log();
        }},
       {"`/Z=30`, a figure differs by more than 10 kroner",
        [&] {
          medReference(afvigende);
          return Test("30");
        }},
       {"`/Z=30`, no reference file",
        [&] {
          Nulstil();
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun& k) {
          // The file must not come to be by a default answer to a question that nobody saw.
          EXPECT_FALSE(fs::exists(Reference())) << "nobody answered";
          // Its one line, and no question before it.
          EXPECT_EQ(k.err,
                    "QuarelRada2014: der er ingen fil med referencetal (" + Reference() + "); /Z=31 skriver den\n");
        }},
       {"`/Z=30`, a reference file larger than 64 KB",
        [&] {
          Nulstil();
          // A gigabyte that takes no room on the disk.
          writeFileBytes(Reference(), reference);
          // Growing the file leaves a hole of zeros after the real figures: the size is 2^30
          // bytes, but next to nothing is stored.
          fs::resize_file(Reference(), std::uintmax_t{1} << 30);
          return Test("30");
        },
        [](const quarel::testing::ProgramRun& k) {
          // The limit is 614,400 KB, about 600 MB. A program that read the whole gigabyte would
          // pass it, while one that looks at the size first stays far below.
          EXPECT_LT(k.maxResidentKb, 600 * 1024) << "the file was read into memory";
        }},
       {"`/Z=30`, a customer file that cannot be read",
        [&] {
          Nulstil();
          writeFileBytes(kundefil, kundeBytes.substr(0, kundeBytes.size() / 2));
          return Test("30");
        }},
       {"`/Z=30`, a customer file a newer program wrote", [&] { return somNyere("30", 121); }, uroert},
       {"`/Z=32`, a customer file a newer program wrote", [&] { return somNyere("32", 104); }, uroert},
       {"`/Z=30`, the figures agree, another customer's file damaged by a run that ended without closing",
        [&] {
          medReference(reference);
          // The run that was killed had the other customer open: its backup is registered, and its file
          // does not read.
          SkrivKundefil("7654321.4D1", Enlig());
          customer_data::SaetBackupNoegleSuffiks("2014");
          // The backup is taken while the file is whole, and the file is damaged afterwards. The
          // suffix set before it is the end of the setting's name, "Kundefil2014", that is read
          // back after the run.
          EXPECT_TRUE(customer_data::LavKundefilBackup(andenKunde));
          writeFileBytes(andenKunde, kBeskadigedeBytes);
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun&) {
          EXPECT_TRUE(readFileBytes(andenKunde) == kBeskadigedeBytes) << "the backup was put over the other customer";
          EXPECT_FALSE(fs::exists(andenKunde + ".beskadiget"));
          // Left for the next start with a user, which restores it.
          EXPECT_TRUE(customer_data::SkalGendannesFra(andenKunde, customer_data::BackupMappe() + "/7654321.4D1",
                                                      customer_data::kBlokSkatKunde));
          std::string registreret;
          base::ReadStrSetting(0, "", 0, "Kundeliste", "Kundefil2014", "", "", "", false, "", registreret);
          // The slot still names the other customer, so the run neither cleared it nor registered
          // its own customer in it.
          EXPECT_EQ(registreret, andenKunde);
          fs::remove(andenKunde);
        }},
       {"`/Z=30`, the figures agree, after a run with a user that was killed with a customer open",
        [&] {
          medReference(reference);
          // The killed run's trace names its lock and the customer file it had open, whose backup it registered.
          SkrivKundefil("7654321.4D1", Enlig());
          customer_data::SaetBackupNoegleSuffiks("2014");
          EXPECT_TRUE(customer_data::LavKundefilBackup(andenKunde));
          fs::create_directories(folders.home() + "/.quarel");
          // The run must leave this trace as it is, byte for byte; efter compares it with the same
          // text, so the two must be changed together.
          writeFileBytes(folders.home() + "/.quarel/QuarelRada2014.KOR",
                         "fil=" + kunder + "/7654321.LCK\r\nkundefil=" + andenKunde + "\r\n");
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun&) {
          // Left to the next start with a user: its notice, and the backup with its slot.
          const std::string spor = folders.home() + "/.quarel/QuarelRada2014.KOR";
          EXPECT_TRUE(fs::exists(spor) && readFileBytes(spor) ==
                                              "fil=" + kunder + "/7654321.LCK\r\nkundefil=" + andenKunde + "\r\n")
              << "the test run took the user's trace";
          std::string registreret;
          base::ReadStrSetting(0, "", 0, "Kundeliste", "Kundefil2014", "", "", "", false, "", registreret);
          EXPECT_EQ(registreret, andenKunde) << "the test run registered over the user's backup";
          EXPECT_TRUE(fs::exists(customer_data::BackupMappe() + "/7654321.4D1"));
          // Taken away by the test itself, as Nulstil does not know of it and the next case would
          // start with the trace of a killed run.
          fs::remove(spor);
          fs::remove(andenKunde);
        }},
       {"`/Z=30`, the figures agree, the user's registry damaged",
        [&] {
          medReference(reference);
          BeskadigRegistry();
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun&) { RegistryLagtTilSide(folders.windows() + "/registry.txt"); }},
       {"`/Z=30`, a damaged `Quarel.ini`",
        [&] {
          Nulstil();
          BeskadigFaellesIni();
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun& k) {
          HelFaellesIni();
          // One message, not the files it would name as missing.
          EXPECT_EQ(k.err.find("pbk2014.xml"), std::string::npos) << k.err;
          EXPECT_EQ(k.err.find("Programinstallationen er ikke komplet. Programmet afbrydes."), std::string::npos)
              << k.err;
        }},
       {"`/Z=31`, the reference file written",
        [&] {
          Nulstil();
          // The run enters the customer into a new list.
          fs::remove(Kundeliste());
          return Test("31");
        },
        [&](const quarel::testing::ProgramRun& k) {
          EXPECT_EQ(readFileBytes(Reference()), reference);
          ingenAktivering(k);
          // Both files hold customers' data and must be closed to others although the umask would
          // have let them be read.
          for (const std::string& f : {Reference(), Kundeliste()}) EXPECT_EQ(Tilstand(f), 0600u) << f;
          // The window system's notes of what the offscreen platform cannot show tell the user nothing.
          const std::string log = folders.home() + "/.quarel/log.txt";
          EXPECT_EQ((fs::exists(log) ? readFileBytes(log) : std::string()).find("Qt: This plugin does not support"),
                    std::string::npos);
        }},
       {"`/Z=31`, a damaged `pbk2014.xml` (cut short, random bytes or empty)",
        [&] {
          Nulstil();
          const std::string skader[] = {pbkBytes.substr(0, pbkBytes.size() / 2), kBeskadigedeBytes, ""};
          // The counter moves with each call, so the case relies on being prepared once per
          // screen.
          writeFileBytes(pbk, skader[pbkSkade++ % 3]);
          return Test("31");
        },
        postdataFortalt},
       {"`/Z=31`, a folder in the place of `pbk2014.xml`",
        [&] {
          Nulstil();
          fs::remove(pbk);
          fs::create_directories(pbk);
          return Test("31");
        },
        postdataFortalt},
       {"`/Z=31`, the user's registry a folder",
        [&] {
          Nulstil();
          fs::remove_all(registry);
          // The folder inside makes the outer one something that cannot be removed or replaced as
          // an empty folder, and shows afterwards whether it was touched.
          fs::create_directories(registry + "/noget");
          return Test("31");
        },
        [&](const quarel::testing::ProgramRun& k) {
          registryUlaeselig(k);
          EXPECT_TRUE(fs::is_directory(registry + "/noget")) << "the folder was moved or written over";
          fs::remove_all(registry);
        }},
       {"`/Z=31`, the user's registry without read permission",
        [&] {
          Nulstil();
          fs::remove_all(registry);
          writeFileBytes(registry, registryBytes);
          // The administrator reads a file whatever its permissions, so without the case's last
          // flag this would test nothing where the tests run as root.
          fs::permissions(registry, fs::perms::none);
          return Test("31");
        },
        [&](const quarel::testing::ProgramRun& k) {
          registryUlaeselig(k);
          EXPECT_EQ(Tilstand(registry), 0u);
          EXPECT_EQ(readFileBytes(registry), registryBytes) << "the registry was written";
          fs::remove(registry);
        },
        false, /*vanligeFilrettigheder=*/true},
       {"`/Z=31`, an empty `Quarel.ini`", [&] { return medFaellesIni(""); }, faellesIniFortalt},
       {"`/Z=31`, a `Quarel.ini` cut short before `[PathSetting]`",
        [&] {
          // The kept copy comes first, and the file is read only when none is kept yet; this must
          // happen before medFaellesIni writes over it.
          const std::string hel = faellesIniBytes.empty() ? readFileBytes(FaellesIni()) : faellesIniBytes;
          // Five bytes into the section's head: the file ends in "[Path", so the section does not
          // exist at all, unlike in the next case, where it has begun.
          return medFaellesIni(hel.substr(0, hel.find("[PathSetting]") + 5));
        },
        faellesIniFortalt},
       {"`/Z=31`, a `Quarel.ini` cut inside `[PathSetting]`",
        [&] { return medFaellesIni(FaellesIniKlippetIPathSetting()); }, faellesIniFortalt},
       {"`/Z=31`, a folder in the place of `Quarel.ini`",
        [&] {
          // Called for what it does on the way, resetting the customer and keeping the whole file;
          // its result is not used. The file it wrote must then go, or the folder could not be
          // made.
          medFaellesIni("");
          fs::remove(FaellesIni());
          fs::create_directories(FaellesIni());
          return Test("31");
        },
        faellesIniFortalt},
       {"`/Z=31`, a `Quarel.ini` that ends with a DOS end-of-file byte",
        [&] {
          const std::string hel = faellesIniBytes.empty() ? readFileBytes(FaellesIni()) : faellesIniBytes;
          // The byte is added to an otherwise whole file, and the run must end as if it were not
          // there: same reference, no fault told.
          return medFaellesIni(hel + "\x1A");
        },
        [&](const quarel::testing::ProgramRun&) {
          EXPECT_EQ(readFileBytes(Reference()), reference);
          HelFaellesIni();
        }},
       {"`/Z=31`, a customer file without read permission",
        [&] {
          Nulstil();
          fs::permissions(kundefil, fs::perms::none);
          return Test("31");
        },
        [&](const quarel::testing::ProgramRun& k) {
          // A file that may not be read is another fault than one that is held open, and the user
          // must not be sent looking for another program.
          EXPECT_EQ(k.err.find("i brug af et andet program"), std::string::npos) << k.err;
          // The permissions come back before the file is read for the comparison; without them an
          // ordinary user could not read it.
          fs::permissions(kundefil, fs::perms::owner_read | fs::perms::owner_write);
          EXPECT_TRUE(readFileBytes(kundefil) == kundeBytes);
        },
        false, /*vanligeFilrettigheder=*/true},
       {"`/Z=31`, the reference file cannot be written",
        [&] {
          Nulstil();
          // A folder of that name cannot be opened for writing, for the administrator either, so
          // the case needs no file permissions. Nulstil removes it again.
          fs::create_directories(Reference());
          return Test("31");
        }},
       {"`/Z=31`, no `pbk2011.xml`",
        [&] {
          Nulstil();
          // Set aside under another name and moved back after the run; all later runs of the test
          // need the file.
          fs::rename(pbk2011, pbk2011 + ".gemt");
          return Test("31");
        },
        [&](const quarel::testing::ProgramRun& k) {
          EXPECT_NE(k.err.find("Programinstallationen er ikke komplet. Programmet afbrydes."), std::string::npos) << k.err;
          EXPECT_FALSE(fs::exists(Reference()));
          fs::rename(pbk2011 + ".gemt", pbk2011);
        }},
       {"`/Z=32`, the figures agree and every printout that applies printed",
        [&] {
          medReference(reference);
          fs::remove(TestudskriftPdf());
          return Test("32");
        },
        [&](const quarel::testing::ProgramRun&) {
          // A missing file is counted as 0 bytes, so a PDF file that was not made and one that is
          // empty fail alike.
          EXPECT_GT(fs::exists(TestudskriftPdf()) ? fs::file_size(TestudskriftPdf()) : 0u, 0u) << "no PDF file";
        }},
       {"`/Z=32`, the PDF file cannot be written",
        [&] {
          medReference(reference);
          fs::remove_all(TestudskriftPdf());
          // The folder inside keeps the program from clearing the name by a plain remove, which
          // succeeds on an empty folder.
          fs::create_directories(TestudskriftPdf() + "/optaget");
          return Test("32");
        },
        [&](const quarel::testing::ProgramRun&) { fs::remove_all(TestudskriftPdf()); }},
       {"`/Z=33` without the conversion library",
        [&] {
          Nulstil();
          return Test("33");
        }},
       {"`/Z=` of another value, or without `/K=`", [&] { return Forberedt{{"/K=" + kundefil, "/Z=35"}, {}}; }},
       {"a test run while the tax module runs",
        [&] {
          Nulstil();
          // The lock is taken in the test's own process, so the program meets it as held by
          // another. It must be given up after each run: the next screen takes it anew, and a
          // later case would otherwise be turned away.
          foerste = std::make_unique<platform::SingleInstanceLock>("QUARELRADA2014");
          EXPECT_TRUE(foerste->acquired());
          return Test("30");
        },
        [&](const quarel::testing::ProgramRun&) { foerste.reset(); }},
       {"a start without `/Z=` and no screen", [&] { return Forberedt{{}, {}}; }, {}, true}},
      /*stilleVedTomBesked=*/true);
}

// Here the runs are judged by three things together: the code and message of the row, the line on
// standard output for a success, and a result file that is missing or empty after a failure. The
// customers that no case changes are made once, before the rows are run.
TEST_F(UdenBruger, TheBatchConverterEndsAsTheReadmeSaysAndSaysWhyWhateverScreenIsSet) {
  const std::string utenSkat = folders.root() + "/Kunder/0000001.4D1";
  fs::create_directories(fs::path(utenSkat).parent_path());
  quarel::testing::SkrivKonverterKundefil(utenSkat, false);
  // A file of tax data alone.
  const std::string utenStamdata = folders.root() + "/Kunder/0000002.4D1";
  {
    customer_data::TPrvdSkatKundeObj skat;
    skat.KundeObj().Nulstil(1, 1, true);
    // Only the tax block is saved to a new file, so there is no other block for the converter to
    // find.
    ASSERT_TRUE(customer_data::GemSkatKundeBlok(utenStamdata, skat));
  }
  // A customer of the business module whose file is a link into another folder: the module's opening
  // cannot save it.
  const std::string virkKunde = folders.root() + "/Andet/1111111.4D1";
  fs::create_directories(fs::path(virkKunde).parent_path());
  // The real file lies in Andet and the run is given the link in Kunder, so the name it opens is
  // not the file itself.
  quarel::testing::SkrivKonverterKundefil(virkKunde, true, /*virk=*/true);
  const std::string virkLink = folders.root() + "/Kunder/1111111.4D1";
  fs::create_symlink(virkKunde, virkLink);
  // A customer file a newer program wrote.
  const std::string nyereKunde = folders.root() + "/Kunder/3333333.4D1";
  quarel::testing::SkrivKonverterKundefil(nyereKunde, true);
  SomNyereProgram(nyereKunde, 121);
  const std::string nyereBytes = readFileBytes(nyereKunde);
  // A customer of the business module, whose export run saves the file at its opening.
  const std::string aaben = folders.root() + "/Kunder/2222222.4D1";
  // The bytes and the lock of the open customer live out here, since they are made before the run
  // and used after it.
  std::string aabenBytes;
  std::unique_ptr<platform::File> laas;
  // The paths are given both as arguments and as values for the messages, so the two cannot come
  // to differ.
  const auto resultat = [&](const std::string& ud, const std::string& fil) {
    return Forberedt{{"/Q=" + ud, "/K=" + fil}, {{"<resultatfil>", ud}, {"<kundefil>", fil}, {"<programmappe>", folders.program()}}};
  };
  const auto ingenResultat = [this](const quarel::testing::ProgramRun&) {
    // An empty file is let pass: a failed run may have made the file, but must not have put
    // anything in it.
    EXPECT_FALSE(fs::exists(Ud()) && !readFileBytes(Ud()).empty()) << "a result file of a failed run";
  };
  const auto dannet = [this](const quarel::testing::ProgramRun& k) {
    EXPECT_EQ(k.out, Ud() + " er nu dannet\n") << "a success is said on standard output";
  };
  // The postal data are looked up for a Danish property alone.
  const std::string medEjendom = folders.root() + "/Kunder/4444444.4D1";
  quarel::testing::SkrivKonverterKundefil(medEjendom, true, false, false, /*danskEjendom=*/true);
  const std::string pbk = folders.program() + "/Indstillinger/pbk2014.xml";
  const std::string pbkBytes = readFileBytes(pbk);
  const auto medPbk = [&](const std::string& bytes, const std::string& fil) {
    // The folder goes too, so that a result left by an earlier run is not taken for one of this
    // run.
    fs::remove_all(folders.root() + "/Ud");
    fs::remove_all(pbk);
    writeFileBytes(pbk, bytes);
    return resultat(Ud(), fil);
  };
  // Each screen's run meets another damage.
  const std::string pbkSkader[] = {pbkBytes.substr(0, pbkBytes.size() / 2), kBeskadigedeBytes, ""};
  int pbkSkade = 0;
  const auto helPbk = [&] {
    fs::remove_all(pbk);
    writeFileBytes(pbk, pbkBytes);
  };
  const std::string log = folders.home() + "/.quarel/log.txt";
  const std::string andenFil = folders.root() + "/andet.txt";
  KoerRaekker(
      "QuarelKonverter2014",
      {{"`/Q=<resultatfil> /K=<kundefil>`, the result file written",
        [&] {
          // The run must make the folder itself, which is what lets its mode of 0700 be checked.
          fs::remove_all(folders.root() + "/Ud");
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun& k) {
          EXPECT_EQ(k.out, Ud() + " er nu dannet\n") << "a success is said on standard output";
          EXPECT_EQ(Tilstand(Ud()), 0600u) << "the CPR numbers are the user's alone";
          EXPECT_EQ(Tilstand(folders.root() + "/Ud"), 0700u);
          EXPECT_EQ(Tilstand(folders.home() + "/.quarel/log.txt"), 0600u);
        }},
       {"without `/Q=`", [&] { return Forberedt{{"/K=" + kundefil}, {}}; }},
       {"`/Q=` without a folder", [&] { return resultat("r.xml", kundefil); }},
       {"`/Q=` not ending in `.xml`", [&] { return resultat(folders.root() + "/Ud/r.XML", kundefil); }},
       {"a customer file that does not exist", [&] { return resultat(Ud(), kunder + "/7654321.4D1"); }, ingenResultat},
       {"a customer file without tax data", [&] { return resultat(Ud(), utenSkat); }, ingenResultat},
       {"a customer file without master data", [&] { return resultat(Ud(), utenStamdata); }, ingenResultat},
       {"a customer file a newer program wrote",
        [&] {
          Forberedt f = resultat(Ud(), nyereKunde);
          f.felter["<version>"] = "1.21";
          return f;
        },
        [&](const quarel::testing::ProgramRun& k) {
          ingenResultat(k);
          EXPECT_TRUE(readFileBytes(nyereKunde) == nyereBytes) << "the newer program's file was written";
        }},
       {"the user's registry damaged, the result file written (the log tells it)",
        [&] {
          fs::remove_all(folders.root() + "/Ud");
          BeskadigRegistry();
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun& k) {
          EXPECT_EQ(k.out, Ud() + " er nu dannet\n") << "a success is said on standard output";
          const std::string registry = folders.windows() + "/registry.txt";
          RegistryLagtTilSide(registry);
          EXPECT_NE(readFileBytes(folders.home() + "/.quarel/log.txt")
                        .find("Indstillingsfilen " + registry + " er beskadiget i linje 1. Den kan ikke bruges, og "
                              "den er gemt som " + registry + ".beskadiget."),
                    std::string::npos);
        }},
       {"a damaged `Quarel.ini`",
        [&] {
          BeskadigFaellesIni();
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun& k) {
          HelFaellesIni();
          ingenResultat(k);
        }},
       {"an empty `Quarel.ini`",
        [&] {
          // Called first because it keeps the whole file; the damage it does is written over by
          // the empty file on the next line.
          BeskadigFaellesIni();
          writeFileBytes(FaellesIni(), "");
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun& k) {
          HelFaellesIni();
          ingenResultat(k);
        }},
       {"a `Quarel.ini` cut inside `[PathSetting]`",
        [&] {
          // The argument is worked out before the file is written, so the function still reads the
          // whole file and keeps it for HelFaellesIni.
          writeFileBytes(FaellesIni(), FaellesIniKlippetIPathSetting());
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun& k) {
          HelFaellesIni();
          ingenResultat(k);
          EXPECT_EQ(k.err.find("Systemdatadrev"), std::string::npos) << k.err;
        }},
       {"a folder in the place of `pbk2014.xml`",
        [&] {
          Forberedt f = medPbk("", kundefil);
          // medPbk has just written an empty file there; it has to make way for the folder.
          fs::remove(pbk);
          fs::create_directories(pbk);
          return f;
        },
        [&](const quarel::testing::ProgramRun& k) {
          helPbk();
          ingenResultat(k);
        }},
       {"a damaged `pbk2014.xml` (cut short, random bytes or empty), a customer with a Danish property",
        [&] { return medPbk(pbkSkader[pbkSkade++ % 3], medEjendom); },
        [&](const quarel::testing::ProgramRun& k) {
          helPbk();
          ingenResultat(k);
          EXPECT_EQ(k.err.find("TPostByKomLink"), std::string::npos) << "an internal text: " << k.err;
        }},
       {"a damaged `pbk2014.xml`, a customer without a Danish property, the result file written",
        [&] { return medPbk(kBeskadigedeBytes, kundefil); },
        [&](const quarel::testing::ProgramRun& k) {
          helPbk();
          dannet(k);
        }},
       {"`~/.quarel/log.txt` a symbolic link, the result file written",
        [&] {
          fs::remove_all(folders.root() + "/Ud");
          fs::remove(log);
          // Written anew for each screen, so that the comparison afterwards speaks of this run.
          writeFileBytes(andenFil, "en anden fil");
          fs::create_symlink(andenFil, log);
          Forberedt f = resultat(Ud(), kundefil);
          f.felter["<brugermappe>"] = folders.home() + "/.quarel";
          return f;
        },
        [&](const quarel::testing::ProgramRun& k) {
          dannet(k);
          // The row's message is expected once, although the run may have had several things to
          // write to its log.
          EXPECT_EQ(Antal(k.err, "\n"), 1) << "told once: " << k.err;
          EXPECT_EQ(readFileBytes(andenFil), "en anden fil") << "written through the link";
          EXPECT_TRUE(fs::is_symlink(log));
          // The link itself is removed, not the file it points to; later cases then get an
          // ordinary log again.
          fs::remove(log);
        }},
       {"a customer file without read permission",
        [&] {
          fs::permissions(kundefil, fs::perms::none);
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun& k) {
          ingenResultat(k);
          EXPECT_EQ(k.err.find("i brug af et andet program"), std::string::npos) << k.err;
          fs::permissions(kundefil, fs::perms::owner_read | fs::perms::owner_write);
        },
        false, /*vanligeFilrettigheder=*/true},
       {"the log cannot be written (a full disk), the result file written",
        [&] {
          fs::remove_all(folders.root() + "/Ud");
          // The folder must exist, as the full one is mounted over it for the run. The result goes
          // to another folder, which is why it can still be written.
          fs::create_directories(folders.home() + "/.quarel");
          Forberedt f = resultat(Ud(), kundefil);
          f.felter["<brugermappe>"] = folders.home() + "/.quarel";
          return f;
        },
        [&](const quarel::testing::ProgramRun& k) {
          EXPECT_EQ(k.out, Ud() + " er nu dannet\n") << "a success is said on standard output";
          EXPECT_EQ(Antal(k.err, "\n"), 1) << "told once: " << k.err;
          EXPECT_NE(readFileBytes(Ud()).find('<'), std::string::npos) << "no XML";
        },
        false, false, folders.home() + "/.quarel"},
       {"without `/K=` and no screen", [&] { return Forberedt{{"/Q=" + Ud()}, {}}; }, ingenResultat},
       {"the business module's export run fails",
        [&] {
          // The module's built converter takes the place of what the fixture put there, and it
          // stays for the rows after this one.
          Installer(QUAREL_VIRK_KONVERTER);
          return resultat(Ud(), virkLink);
        },
        ingenResultat},
       {"the customer open in a tax module",
        [&] {
          Installer(QUAREL_VIRK_KONVERTER);
          // Written anew each time, so that the bytes kept on the next line are those of this run.
          quarel::testing::SkrivKonverterKundefil(aaben, true, /*virk=*/true);
          aabenBytes = readFileBytes(aaben);
          laas = std::make_unique<platform::File>();
          // The lock file of the same number as the customer, held exclusively by the test, stands
          // for a tax module that has the customer open.
          EXPECT_EQ(laas->open(folders.root() + "/Kunder/2222222.LCK", platform::FileAccess::ReadWrite,
                               platform::FileShare::Exclusive, platform::FileDisposition::OpenAlways),
                    platform::oserror::kOk);
          return resultat(Ud(), aaben);
        },
        [&](const quarel::testing::ProgramRun& k) {
          ingenResultat(k);
          // The tax module's next save would write its own copy over whatever the run wrote.
          EXPECT_TRUE(readFileBytes(aaben) == aabenBytes) << "the open customer's file was written";
          // Gives the lock up, or the next screen could not open the file exclusively again.
          laas.reset();
        }},
       {"a converter program missing",
        [&] {
          fs::remove(folders.program() + "/QuarelPR2014Konverter");
          return resultat(Ud(), kundefil);
        },
        [&](const quarel::testing::ProgramRun&) {
          // Puts a program back under the name that forbered removed, as the later rows and
          // screens need all converters present. copy_file fails if the name is still taken.
          fs::copy_file(QUAREL_STANDIN_KONVERTER, folders.program() + "/QuarelPR2014Konverter");
          fs::permissions(folders.program() + "/QuarelPR2014Konverter", fs::perms::owner_all);
        }}},
      /*stilleVedTomBesked=*/true);
}

// The two module converters share the same preparations and checks, so what one of them must do
// with a newer file or a damaged registry is held against the other as well.
TEST_F(UdenBruger, TheModulesEndAsTheReadmeSaysWhateverScreenIsSet) {
  Installer(QUAREL_VIRK_KONVERTER);
  Installer(QUAREL_PR_KONVERTER);
  const std::string link = folders.root() + "/Kunder/1234567.4D1";
  fs::create_directories(fs::path(link).parent_path());
  const auto kunde = [&](const std::string& fil) {
    // The result folder is empty and present before each run, so a result found afterwards is this
    // run's.
    fs::remove_all(folders.root() + "/Ud");
    fs::create_directories(folders.root() + "/Ud");
    return Forberedt{ModulArgumenter(fil), {{"<kundefil>", fil}, {"<resultatfil>", Ud()}}};
  };
  const auto skrevet = [this](const quarel::testing::ProgramRun&) {
    EXPECT_NE(readFileBytes(Ud()).find('<'), std::string::npos) << "no XML";
    EXPECT_EQ(Tilstand(Ud()), 0600u);
  };
  const auto ingenXml = [this](const quarel::testing::ProgramRun&) {
    EXPECT_EQ(readFileBytes(Ud()).find('<'), std::string::npos) << "a failed run's XML";
  };
  // A newer program's file, which the run refuses and leaves as it is, though this program could read
  // its blocks.
  std::string nyere;
  const auto somNyere = [&] {
    Nulstil();
    SomNyereProgram(kundefil, 104);
    nyere = readFileBytes(kundefil);
    Forberedt f = kunde(kundefil);
    f.felter["<version>"] = "1.04";
    return f;
  };
  const auto uroert = [&](const quarel::testing::ProgramRun& k) {
    // A refusal has two sides: no XML comes out, and the customer file keeps its bytes.
    ingenXml(k);
    EXPECT_TRUE(readFileBytes(kundefil) == nyere) << "the newer program's file was written";
  };
  const std::string registry = folders.windows() + "/registry.txt";
  const auto medBeskadigetRegistry = [&] {
    Nulstil();
    BeskadigRegistry();
    Forberedt f = kunde(kundefil);
    // kunde does not give this value, and without it the placeholder would stay in the expected
    // message.
    f.felter["<registry>"] = registry;
    return f;
  };
  const auto registrySkrevet = [&](const quarel::testing::ProgramRun& k) {
    skrevet(k);
    RegistryLagtTilSide(registry);
  };
  KoerRaekker("QuarelVirk2014Konverter",
              {{"`/Q=<resultatfil>` as the tax module starts it, the result file written",
                [&] {
                  Nulstil();
                  return kunde(kundefil);
                },
                skrevet},
               {"not started as the tax module starts it", [&] { return Forberedt{{"/Q=" + Ud()}, {}}; }},
               {"master data that cannot be read",
                [&] {
                  Nulstil();
                  std::string bytes = kundeBytes;
                  const std::size_t navn = bytes.find("STAMDATA");
                  // Two bytes just before the block's name are overwritten: with the name at byte
                  // 100 these are bytes 96 and 97. The name itself stays, so the block is still
                  // there to be found, but it does not read.
                  bytes[navn - 4] = '\xFF';
                  bytes[navn - 3] = '\xFF';
                  writeFileBytes(kundefil, bytes);
                  return kunde(kundefil);
                },
                ingenXml},
               {"the opening's save refused",
                [&] {
                  Nulstil();
                  fs::remove(link);
                  // The link lies in another folder than the customer file. It is removed first,
                  // since the screen before left it and a link cannot be made over an existing
                  // name.
                  fs::create_symlink(kundefil, link);
                  return kunde(link);
                },
                ingenXml},
               {"a customer file a newer program wrote", somNyere, uroert},
               {"the user's registry damaged, the result file written", medBeskadigetRegistry, registrySkrevet}});
  KoerRaekker("QuarelPR2014Konverter",
              {{"`/Q=<resultatfil>` as the tax module starts it, the result file written",
                [&] {
                  Nulstil();
                  return kunde(kundefil);
                },
                skrevet},
               {"not started as the tax module starts it", [&] { return Forberedt{{"/Q=" + Ud()}, {}}; }},
               {"a customer file a newer program wrote", somNyere, uroert},
               {"the user's registry damaged, the result file written", medBeskadigetRegistry, registrySkrevet}});
  // The modules with windows have no run that succeeds without a user. The second case is left out
  // on the offscreen platform and so runs on two of the three screens.
  for (const char* modul : {"QuarelVirk2014", "QuarelPR2014"})
    KoerRaekker(modul, {{"not started as the tax module starts it", [] { return Forberedt{}; }},
                        {"started as the tax module starts it, no screen",
                         [] { return Forberedt{{"/W=4", "/M=2.00", "/X=2.09"}, {}}; }, {}, true}});
}

// KoerRaekker looks at the rows of the program it is given and passes over the others. A row with
// a misspelt or new program name would thus be run by nobody; this test catches it.
TEST_F(UdenBruger, EveryRowOfTheReadmesTableIsAProgramThatTheseTestsRun) {
  // Must name exactly the programs that the tests above hand to KoerRaekker: a name added here
  // without such a call would let its rows go untested.
  const std::set<std::string> programmer = {"QuarelRada2014", "QuarelKonverter2014", "QuarelVirk2014Konverter",
                                            "QuarelPR2014Konverter", "QuarelVirk2014", "QuarelPR2014"};
  const std::vector<Raekke> raekker = ReadmeTabel();
  // The loop below passes on an empty list, so the bound is what shows that the heading and the
  // columns were recognised.
  EXPECT_GE(raekker.size(), 30u) << "the table was not found whole";
  for (const Raekke& r : raekker) EXPECT_EQ(programmer.count(r.program), 1u) << r.program << ": " << r.koersel;
}

}  // namespace
}  // namespace quarel::integration
