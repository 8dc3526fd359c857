// The batch converter started as another system starts it: a separate process with a result file and a
// customer file, stand-ins for the two converter programs beside it, and no display.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/sys_ini.h"
#include "base/version_info.h"
#include "batch_converter/konverter.h"
#include "customer_data/kunde_xml.h"
#include "konverter_miljoe.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/user_interaction.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/file_replacements.h"
#include "support/folder_reads.h"
#include "support/isolated_folders.h"
#include "support/program_run.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::batch_converter {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

const std::string kStreger(43, '-');

std::vector<std::string> Linjer(const std::string& tekst) {
  std::vector<std::string> ud;
  std::istringstream in(tekst);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    ud.push_back(l);
  }
  return ud;
}

std::string Trimmet(const std::string& l) {
  const auto start = l.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : l.substr(start);
}

// The lines of a section of the document, from its opening line to its end.
std::vector<std::string> Sektion(const std::vector<std::string>& linjer, const std::string& aabning) {
  std::vector<std::string> ud;
  for (const std::string& l : linjer) {
    const std::string t = Trimmet(l);
    if (ud.empty() && t != aabning) continue;
    ud.push_back(t);
    if (t == "</Section>") break;
  }
  return ud;
}

// A file's modification time set to a local date and time.
void SaetFilTid(const std::string& sti, int dag, int maaned, int aar, int time, int minut, int sekund) {
  std::tm t{};
  t.tm_mday = dag;
  t.tm_mon = maaned - 1;
  t.tm_year = aar - 1900;
  t.tm_hour = time;
  t.tm_min = minut;
  t.tm_sec = sekund;
  t.tm_isdst = -1;
  const timespec tider[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, sti.c_str(), tider, 0), 0);
}

class Konverter : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  std::string program, ud, kunder;

  void SetUp() override {
    quarel::testing::InstallerKonverter(folders.program(), QUAREL_KONVERTER_PROGRAM, QUAREL_STANDIN_KONVERTER,
                                        QUAREL_SHIPPED_SETTINGS);
    program = folders.program() + "/QuarelKonverter2014";
    ud = folders.root() + "/Ud";
    kunder = folders.root() + "/Kunder";
    fs::create_directories(kunder);
  }

  std::string Konverterprogram(const char* navn) const { return folders.program() + "/" + navn; }
  std::string Log() const { return folders.home() + "/.quarel/log.txt"; }
  std::vector<std::string> LogLinjer() const { return Linjer(platform::cp1252ToUtf8(readFileBytes(Log()))); }

  quarel::testing::ProgramKoersel Koer(const std::vector<std::string>& argumenter) {
    return quarel::testing::KoerProgram(program, argumenter, 120);
  }

  // The end of the run's log block: its outcome line, the end line and the dashes.
  void ForventSlut(const std::string& udfald) {
    const auto log = LogLinjer();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{udfald, "INFO End of QuarelKonverter2014", kStreger}));
  }
};

TEST_F(Konverter, ACustomerFileBecomesTheResultFileAndTheRunIsLoggedInItsOrder) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true, /*virk=*/true);
  // Midnight shows the date alone.
  SaetFilTid(Konverterprogram(customer_data::kPRKonverter), 5, 3, 2014, 0, 0, 0);
  SaetFilTid(Konverterprogram(customer_data::kVirkKonverter), 31, 12, 2014, 23, 59, 58);
  const std::string resultat = ud + "/r.xml";

  // Said on standard output in one write, so that the lines of runs side by side never run together;
  // standard error is for the reason of a failure.
  quarel::testing::RunEnvironment hverSkrivning;
  hverSkrivning.writesApart = true;
  const auto k = quarel::testing::runProgram(program, {"/Q=" + resultat, "/K=" + kundefil}, hverSkrivning, 120);
  EXPECT_EQ(k.code, 0);
  EXPECT_EQ(k.outWrites, std::vector<std::string>{resultat + " er nu dannet\n"});
  EXPECT_EQ(k.err, "");

  const std::string bytes = readFileBytes(resultat);
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"?>\r\n<Data>\r\n", 0), 0u);
  const auto xml = Linjer(platform::cp1252ToUtf8(bytes));
  ASSERT_GT(xml.size(), 3u);
  EXPECT_EQ(Trimmet(xml[2]).rfind("<Meta ProgramName=\"Morvik Quarel:Zori 2014\" Version=\"" +
                                      base::GetFileVersionStr(program) + "\" Created=\"",
                                  0),
            0u)
      << xml[2];
  EXPECT_EQ(xml.back(), "</Data>");
  EXPECT_EQ(Sektion(xml, "<Section id=\"VIRKDATA\">"),
            (std::vector<std::string>{"<Section id=\"VIRKDATA\">", "<Standin>QuarelVirk2014Konverter</Standin>",
                                      "</Section>"}));
  EXPECT_TRUE(Sektion(xml, "<Section id=\"PRDATA\">").empty()) << "no accounting link";
  EXPECT_TRUE(fs::exists(kundefil));

  const auto log = LogLinjer();
  ASSERT_GT(log.size(), 8u);
  EXPECT_EQ(log[0], "");
  EXPECT_TRUE(std::regex_match(log[1], std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << log[1];
  EXPECT_EQ(log[2], program + " /Q=" + resultat);
  EXPECT_EQ(log[3], "INFO " + Konverterprogram(customer_data::kPRKonverter) + ". File timestamp: 05-03-2014");
  EXPECT_EQ(log[4],
            "INFO " + Konverterprogram(customer_data::kVirkKonverter) + ". File timestamp: 31-12-2014 23:59:58");
  EXPECT_EQ(log[5], "pds14.WriteSkatKundeToXml " + kundefil) << "the export's own lines follow";
  EXPECT_NE(std::find(log.begin(), log.end(), "INFO Kald til Virk konvertering:"), log.end());
  ForventSlut("INFO " + resultat + " er nu dannet");
}

// The log holds the newest lines within its bound: the line that takes it past 1 MB moves it aside to
// log.old.txt, and nothing of the runs that write it side by side is lost.
TEST_F(Konverter, TheLogKeepsItsNewestLinesWithinItsBoundWhileRunsWriteItSideBySide) {
  constexpr std::size_t kHoejst = 1024 * 1024;
  fs::create_directories(folders.home() + "/.quarel");
  std::string fyld;
  for (int n = 0; fyld.size() < kHoejst - 600; ++n) fyld += "INFO en tidligere linje " + std::to_string(n) + "\r\n";
  writeFileBytes(Log(), fyld);
  constexpr int kKoersler = 8;
  std::vector<std::string> kundefiler;
  for (int i = 0; i < kKoersler; ++i) {
    kundefiler.push_back(kunder + "/100000" + std::to_string(i) + ".4D1");
    quarel::testing::SkrivKonverterKundefil(kundefiler.back(), true);
  }
  std::vector<std::future<quarel::testing::ProgramKoersel>> koersler;
  for (int i = 0; i < kKoersler; ++i)
    koersler.push_back(std::async(std::launch::async, [&, i] {
      return Koer({"/Q=" + ud + "/r" + std::to_string(i) + ".xml", "/K=" + kundefiler[static_cast<std::size_t>(i)]});
    }));
  for (auto& k : koersler) EXPECT_EQ(k.get().kode, 0);

  const std::string aeldre = folders.home() + "/.quarel/log.old.txt";
  ASSERT_TRUE(fs::exists(aeldre));
  EXPECT_LE(fs::file_size(Log()), kHoejst);
  EXPECT_EQ(readFileBytes(aeldre).rfind(fyld, 0), 0u) << "the older lines are kept whole, in their order";
  const std::string begge = readFileBytes(aeldre) + readFileBytes(Log());
  int slut = 0;
  for (std::size_t at = 0; (at = begge.find("INFO End of QuarelKonverter2014\r\n", at)) != std::string::npos; ++at)
    ++slut;
  EXPECT_EQ(slut, kKoersler) << "a run's lines are lost";
}

// A full disk takes a line of the log whole or not at all: the log goes on with whole lines once there is
// room again. The disk of the log fills in the middle of the run's date line (its empty first line has
// room), and every later write of the log fails; a second run, the program itself, finds room again.
TEST_F(Konverter, ALogLineThatAFullDiskCannotTakeWholeIsLeftOutAndTheLogGoesOnWithWholeLines) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  const std::string brugermappe = folders.home() + "/.quarel";
  fs::create_directories(brugermappe);
  const std::string foer = "INFO en tidligere linje\r\n" + kStreger + "\r\n";
  writeFileBytes(Log(), foer);
  const std::string resultat = ud + "/r.xml";
  const std::string fejl1 = folders.root() + "/fejl1.txt";
  const int kode1 = quarel::testing::runInChild(
      [&] {
        const int fejl = ::open(fejl1.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fejl, STDERR_FILENO);
        ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        int skrivning = 0;
        platform::setFileCallHook([&](platform::FileCall call, const std::string& sti) {
          if (call != platform::FileCall::Write || sti != Log()) return 0;
          ++skrivning;
          return skrivning == 1 ? 0 : skrivning == 2 ? platform::kWriteFillsDisk : ENOSPC;
        });
        return KonverterProgram({program, "/Q=" + resultat, "/K=" + kundefil}, [] { return 99; });
      },
      120);
  EXPECT_EQ(kode1, 0) << "the full disk stopped the conversion";
  EXPECT_EQ(readFileBytes(fejl1),
            "QuarelKonverter2014: Loggen " + Log() + " kan ikke skrives. Der er ikke mere plads på disken med mappen " +
                brugermappe + ". Frigør plads på disken, og prøv igen. Konverteringen fortsætter uden log.\n");
  EXPECT_EQ(readFileBytes(Log()), foer + "\r\n") << "the first run's first line alone had room";
  const auto k = Koer({"/Q=" + resultat, "/K=" + kundefil});
  EXPECT_EQ(k.kode, 0);
  EXPECT_EQ(k.fejltekst, "");

  const std::string log = readFileBytes(Log());
  ASSERT_EQ(log.rfind(foer, 0), 0u) << "the earlier lines were changed";
  ASSERT_GE(log.size(), foer.size() + 2);
  EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
  const auto linjer = Linjer(platform::cp1252ToUtf8(log.substr(foer.size())));
  ASSERT_GE(linjer.size(), 6u);
  EXPECT_EQ(linjer[0], "") << "the first run's first line, which had room";
  EXPECT_EQ(linjer[1], "") << "the second run's first line runs on from a part of a line";
  EXPECT_TRUE(std::regex_match(linjer[2], std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << linjer[2];
  EXPECT_EQ(linjer[3], program + " /Q=" + resultat);
  EXPECT_EQ(std::vector<std::string>(linjer.end() - 3, linjer.end()),
            (std::vector<std::string>{"INFO " + resultat + " er nu dannet", "INFO End of QuarelKonverter2014", kStreger}));
}

TEST_F(Konverter, AWrongResultFileIsRefusedBeforeAnythingIsWritten) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  struct Tilfaelde {
    std::string resultat;
    std::string fejl;
  };
  // The extension is compared as written.
  const std::vector<Tilfaelde> tilfaelde = {
      {"r.xml", "Sti eller filnavn mangler eller er forkert ved den angivne resultatfil (r.xml)"},
      {ud + "/r.XML", "Den angivne resultatfil (" + ud + "/r.XML) slutter ikke på .xml"},
  };
  quarel::testing::RunEnvironment hverSkrivning;
  hverSkrivning.writesApart = true;
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.resultat);
    const auto k = quarel::testing::runProgram(program, {"/Q=" + t.resultat, "/K=" + kundefil}, hverSkrivning, 120);
    EXPECT_EQ(k.code, 2);
    EXPECT_EQ(k.errWrites, std::vector<std::string>{t.fejl + "\n"});
    EXPECT_EQ(k.out, "");
    ForventSlut("ERROR " + t.fejl);
  }
  EXPECT_FALSE(fs::exists(ud));
  EXPECT_FALSE(fs::exists(folders.program() + "/r.xml"));
}

TEST_F(Konverter, WithoutAResultFileTheProgramEndsAtOnceSaysWhyAndWritesNothing) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  for (const std::vector<std::string>& argumenter : {std::vector<std::string>{"/K=" + kundefil}, std::vector<std::string>{}}) {
    const auto k = Koer(argumenter);
    EXPECT_EQ(k.kode, 2);
    EXPECT_EQ(k.fejltekst, std::string(kManglerResultatfil) + "\n");
  }
  EXPECT_FALSE(fs::exists(folders.home() + "/.quarel"));
}

TEST_F(Konverter, AMissingConverterProgramEndsTheRunWithoutWaiting) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  fs::remove(Konverterprogram(customer_data::kVirkKonverter));
  const std::string resultat = ud + "/r.xml";

  const auto k = Koer({"/Q=" + resultat, "/K=" + kundefil});
  EXPECT_EQ(k.kode, 3) << "-1 would mean the run waited for a click";
  const auto besked = [&](const std::string& skift) {
    return "Konverteringsprogrammet kan ikke afvikles da en af følgende filer mangler:" + skift +
           Konverterprogram(customer_data::kPRKonverter) + skift + Konverterprogram(customer_data::kVirkKonverter);
  };
  const auto log = LogLinjer();
  ASSERT_EQ(log.size(), 11u);
  EXPECT_EQ(log[2], program + " /Q=" + resultat);
  const auto tekst = [&](std::size_t fra) { return log[fra] + "\n" + log[fra + 1] + "\n" + log[fra + 2]; };
  EXPECT_EQ(tekst(3), "ERROR " + besked("\n"));
  EXPECT_EQ(tekst(6), "ERROR Quarel:Zori 2014: " + besked("\n")) << "the message box, shown to the log";
  EXPECT_EQ(log[9], "INFO End of QuarelKonverter2014");
  EXPECT_EQ(log[10], kStreger);
  EXPECT_EQ(k.fejltekst, besked("\n") + "\n") << "a terminal's line ends";
  EXPECT_FALSE(fs::exists(resultat));
}

TEST_F(Konverter, MissingPostalDataEndTheRunAsAFaultOfTheInstallation) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  fs::remove(folders.settings() + "/pbk2014.xml");
  const std::string resultat = ud + "/r.xml";
  const auto k = Koer({"/Q=" + resultat, "/K=" + kundefil});
  EXPECT_EQ(k.kode, 3);
  const auto log = LogLinjer();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 3].rfind("ERROR ", 0), 0u) << log[log.size() - 3];
  EXPECT_EQ(log.back(), kStreger);
  EXPECT_FALSE(fs::exists(resultat));
}

TEST_F(Konverter, ACustomerThatCannotBeConvertedEndsWithCode1) {
  const std::string utenSkat = kunder + "/0000001.4D1";
  quarel::testing::SkrivKonverterKundefil(utenSkat, false);
  const std::string mangler = kunder + "/0000002.4D1";
  // A result folder that cannot be made: the export's write raises.
  writeFileBytes(folders.root() + "/enfil", "x");
  const std::string medFejl = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(medFejl, true);
  struct Tilfaelde {
    std::vector<std::string> argumenter;
    std::string fejl;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {{"/Q=" + ud + "/a.xml", "/K=" + utenSkat},
       "Errorcode: 1: kundefilen " + utenSkat + " har ingen skattedata (blokken SKATKUNDE mangler)"},
      {{"/Q=" + ud + "/b.xml", "/K=" + mangler}, "Den valgte kundefil (" + mangler + ") eksisterer ikke"},
      // Without "/K=" and without a display nobody can choose a customer.
      {{"/Q=" + ud + "/c.xml"},
       "Der er ikke angivet nogen kundefil med /K=, og kunden kan ikke vælges på skærmen: der er ingen skærm (hverken "
       "DISPLAY eller WAYLAND_DISPLAY er sat)"},
      {{"/Q=" + folders.root() + "/enfil/d.xml", "/K=" + medFejl},
       "Kan ikke oprette " + folders.root() + "/enfil/d.xml"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.fejl);
    // An earlier run's result under the name goes: whoever reads it must not take it for this run's.
    const std::string resultat = t.argumenter[0].substr(3);
    if (resultat.rfind(ud, 0) == 0) {
      fs::create_directories(ud);
      writeFileBytes(resultat, "<Data/>");
    }
    const auto k = Koer(t.argumenter);
    EXPECT_EQ(k.kode, 1);
    EXPECT_EQ(k.fejltekst, t.fejl + "\n");
    ForventSlut("ERROR " + t.fejl);
  }
  for (const char* navn : {"/a.xml", "/b.xml", "/c.xml"}) EXPECT_FALSE(fs::exists(ud + navn)) << navn << " is left";
}

TEST_F(Konverter, AModuleExportThatFailsOrHangsEndsWithCode1AndLeavesNoResultFile) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true, /*virk=*/true);
  // The longest wait for a module's run, in seconds.
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Eksport", "Ventetid", "1");
  const std::string virk = Konverterprogram(customer_data::kVirkKonverter);
  struct Tilfaelde {
    const char* udfald;
    std::string fejl;
  };
  for (const Tilfaelde& t : {Tilfaelde{"fejl", "sluttede med fejlkode 1"}, Tilfaelde{"signal", "blev afbrudt"},
                             Tilfaelde{"haeng", "svarede ikke inden for 1 sekunder og er stoppet"}}) {
    SCOPED_TRACE(t.udfald);
    const quarel::testing::ScopedEnv udfald("STANDIN_UDFALD", t.udfald);
    const std::string resultat = ud + "/" + t.udfald + ".xml";
    // An earlier run's complete file goes too: whoever reads it must not take it for this run's.
    fs::create_directories(ud);
    writeFileBytes(resultat, "<Data/>");
    const auto k = quarel::testing::KoerProgram(program, {"/Q=" + resultat, "/K=" + kundefil}, 30);
    const std::string tekst = "Virksomhedsmodulets konvertering " + t.fejl + ": " + virk;
    EXPECT_EQ(k.kode, 1);
    EXPECT_EQ(k.fejltekst, tekst + "\n");
    EXPECT_FALSE(fs::exists(resultat));
    ForventSlut("ERROR " + tekst);
  }
}

// What a module's export run says on standard error is no failure of a run that ends with its result file:
// it goes to the log. When the run fails it comes before the reason.
TEST_F(Konverter, WhatAModulesExportRunSaysGoesToTheLogAndToStandardErrorOnlyBeforeAFailure) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true, /*virk=*/true);
  const quarel::testing::ScopedEnv siger("STANDIN_SIGER", "QuarelVirk2014Konverter: WARNING : Persondata findes ikke.");
  auto k = Koer({"/Q=" + ud + "/r.xml", "/K=" + kundefil});
  EXPECT_EQ(k.kode, 0);
  EXPECT_EQ(k.fejltekst, "");
  const auto log = LogLinjer();
  EXPECT_NE(std::find(log.begin(), log.end(), "QuarelVirk2014Konverter: WARNING : Persondata findes ikke."), log.end());

  const quarel::testing::ScopedEnv udfald("STANDIN_UDFALD", "fejl");
  k = Koer({"/Q=" + ud + "/r.xml", "/K=" + kundefil});
  EXPECT_EQ(k.kode, 1);
  EXPECT_EQ(k.fejltekst, "QuarelVirk2014Konverter: WARNING : Persondata findes ikke.\n"
                         "Virksomhedsmodulets konvertering sluttede med fejlkode 1: " +
                             Konverterprogram(customer_data::kVirkKonverter) + "\n");
}

// The shipped installation has no QVSYS.INI: a run looks for it with one read of the settings folder,
// whatever the number of settings read from it.
TEST_F(Konverter, AMissingQvsysIniCostsOneReadOfTheSettingsFolder) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  ASSERT_FALSE(fs::exists(folders.settings() + "/QVSYS.INI"));
  quarel::testing::FolderReads laest(folders.settings());
  ASSERT_TRUE(laest.Watching());
  EXPECT_EQ(Koer({"/Q=" + ud + "/r.xml", "/K=" + kundefil}).kode, 0);
  EXPECT_EQ(laest.Count(), 1);
}

TEST_F(Konverter, TheUserFolderIsTheUsersAlone) {
  // Made by an earlier version, open to everybody.
  fs::create_directories(folders.home() + "/.quarel");
  fs::permissions(folders.home() + "/.quarel", fs::perms::all);
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  EXPECT_EQ(Koer({"/Q=" + ud + "/r.xml", "/K=" + kundefil}).kode, 0);
  EXPECT_EQ(fs::status(folders.home() + "/.quarel").permissions(), fs::perms::owner_all);
}

TEST_F(Konverter, WhatIsWrongWithTheCustomerFileIsSaidInDanish) {
  const std::string mappe = kunder + "/1111111.4D1";
  fs::create_directories(mappe);
  const std::string ingen = kunder + "/2222222.4D1";
  writeFileBytes(ingen, "Dette er ikke en kundefil, men en tekst.");
  // The block of the master data begins with a class id no program knows.
  const std::string skadet = kunder + "/3333333.4D1";
  quarel::testing::SkrivKonverterKundefil(skadet, false);
  std::string bytes = readFileBytes(skadet);
  bytes[268] = '\xFF';
  bytes[269] = '\xFF';
  writeFileBytes(skadet, bytes);
  struct Tilfaelde {
    std::string fil, fejl;
  };
  for (const Tilfaelde& t : std::vector<Tilfaelde>{
           {mappe, "Den valgte kundefil (" + mappe + ") er en mappe, ikke en fil"},
           {ingen, "Filen " + ingen +
                       " er beskadiget eller er ikke en kundefil: oversigten over filens datablokke mangler eller "
                       "kan ikke læses. Filen er ikke ændret."},
           {skadet, "Kundefilen " + skadet +
                        " er beskadiget: dens indhold kan ikke læses helt. Brug en sikkerhedskopi af kunden."}}) {
    SCOPED_TRACE(t.fil);
    const auto k = Koer({"/Q=" + ud + "/a.xml", "/K=" + t.fil});
    EXPECT_EQ(k.kode, 1);
    EXPECT_EQ(k.fejltekst, t.fejl + "\n");
    // The log keeps the stream's own text behind the message.
    const auto log = LogLinjer();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3].rfind("ERROR " + t.fejl, 0), 0u) << log[log.size() - 3];
  }
}

// A logout, a shutdown, Ctrl+C or a kill while the run writes its result file: the run ends by the signal, its
// work file goes with it, whole as it is then or made a moment ago, and so does an earlier run's result file
// under the name, which must not be taken for this run's, and the customer's lock that the run holds, also
// one it took over from a run that was killed; the customer file is as it was.
TEST_F(Konverter, ASignalDuringTheWriteOfTheResultLeavesNoWorkFileOfItNorTheCustomersLock) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true, /*virk=*/true);
  const std::string foer = readFileBytes(kundefil);
  const std::string resultat = ud + "/r.xml";
  const std::string laas = kunder + "/1234567.LCK";
  // The whole result in its work file about to take the result's name, where the run waits for the
  // signal; or a work file just made, its permissions set before anything else, where it signals itself.
  for (const platform::FileCall oejeblik : {platform::FileCall::Rename, platform::FileCall::Chmod})
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      SCOPED_TRACE(quarel::testing::FileCallName(oejeblik) + " " + std::to_string(signal));
      fs::create_directories(ud);
      writeFileBytes(resultat, "<Data/>");
      if (signal == SIGHUP) writeFileBytes(laas, "");
      int skrevet[2];
      ASSERT_EQ(::pipe(skrevet), 0);
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(skrevet[0]);
        platform::setFileCallHook([&](platform::FileCall call, const std::string& sti) {
          const bool her = call == oejeblik && (call == platform::FileCall::Rename
                                                    ? sti == resultat
                                                    : platform::isWorkFileOf(sti, resultat, ".new"));
          if (!her) return 0;
          const char c = 1;
          [[maybe_unused]] const ssize_t n = ::write(skrevet[1], &c, 1);
          if (call == platform::FileCall::Chmod) return ::raise(signal);
          for (;;) ::pause();
        });
        ::_exit(KonverterProgram({program, "/Q=" + resultat, "/K=" + kundefil}, [] { return 99; }));
      }
      ::close(skrevet[1]);
      pollfd vent{skrevet[0], POLLIN, 0};
      char c = 0;
      const bool skriver = ::poll(&vent, 1, 60'000) == 1 && ::read(skrevet[0], &c, 1) == 1;
      ::close(skrevet[0]);
      const bool venter = oejeblik == platform::FileCall::Rename;
      const bool holdt = fs::exists(laas);
      if (skriver && venter) ::kill(pid, signal);
      int status = 0;
      pid_t endte = 0;
      for (int i = 0; i < 3000 && (endte = ::waitpid(pid, &status, WNOHANG)) == 0; ++i) ::usleep(10'000);
      if (endte != pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the run did not end at the signal";
      }
      ASSERT_TRUE(skriver) << "the run never came to the moment";
      if (venter) EXPECT_TRUE(holdt) << "the run converts without the customer's lock";
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
      EXPECT_FALSE(fs::exists(laas)) << "the customer's lock was left";
      for (const auto& e : fs::directory_iterator(ud))
        EXPECT_FALSE(platform::isWorkFileOf(e.path().string(), resultat, ".new")) << e.path() << " was left";
      EXPECT_FALSE(fs::exists(resultat)) << "an earlier run's result file was left";
      EXPECT_EQ(readFileBytes(kundefil), foer);
    }
}

// A logout, Ctrl+C or a kill at any moment of a run: the run either ends with 0, has said so and leaves its
// whole result file, or it ends by the signal and leaves nothing: no result file, no work file of one, no
// customer's lock. Eight runs at a time, of a customer each, are signalled at random moments over the
// course that a run takes here and a little beyond it.
TEST_F(Konverter, ASignalAtAnyMomentOfARunLeavesEitherItsToldResultOrNothing) {
  constexpr int kSamtidig = 8, kHver = 25, kProeve = 2;
  const auto frist = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  const unsigned kim = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(kim));
  struct Koersel {
    std::string kundefil, resultat;
    quarel::testing::ProgramRun run;
  };
  std::vector<Koersel> koersler(kSamtidig * (kProeve + kHver));
  for (std::size_t i = 0; i < koersler.size(); ++i) {
    koersler[i].kundefil = kunder + "/" + std::to_string(1'000'000 + i) + ".4D1";
    koersler[i].resultat = ud + "/r" + std::to_string(i) + ".xml";
    quarel::testing::SkrivKonverterKundefil(koersler[i].kundefil, true);
  }
  fs::create_directories(ud);
  std::atomic<bool> forSent{false};
  std::vector<std::thread> traade;
  for (int t = 0; t < kSamtidig; ++t)
    traade.emplace_back([&, t] {
      std::mt19937 tal(kim + static_cast<unsigned>(t));
      // The course of a run here, beside the others: that of the last run that ended by itself (the first
      // runs are not signalled).
      auto forloeb = std::chrono::microseconds(0);
      for (int n = 0; n < kProeve + kHver; ++n) {
        if (std::chrono::steady_clock::now() > frist) {
          forSent = true;
          return;
        }
        Koersel& k = koersler[static_cast<std::size_t>(t * (kProeve + kHver) + n)];
        quarel::testing::RunEnvironment miljoe;
        if (n >= kProeve) {
          miljoe.signal = SIGTERM;
          miljoe.signalAfter = std::chrono::microseconds(
              std::uniform_int_distribution<std::int64_t>(0, forloeb.count() * 23 / 20)(tal));
        }
        const auto start = std::chrono::steady_clock::now();
        k.run = quarel::testing::runProgram(program, {"/Q=" + k.resultat, "/K=" + k.kundefil}, miljoe, 60);
        if (k.run.code == 0)
          forloeb = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
      }
    });
  for (std::thread& t : traade) t.join();
  ASSERT_FALSE(forSent) << "the runs took more than three minutes";

  int endteVedSignal = 0;
  for (const Koersel& k : koersler) {
    SCOPED_TRACE(k.resultat);
    ASSERT_FALSE(k.run.timedOut) << "the run did not end";
    if (k.run.signal != 0) {
      ++endteVedSignal;
      EXPECT_EQ(k.run.signal, SIGTERM);
      EXPECT_FALSE(fs::exists(k.resultat)) << "a run that the signal ended left its result file";
      EXPECT_EQ(k.run.out, "");
    } else {
      EXPECT_EQ(k.run.code, 0) << k.run.err;
      EXPECT_EQ(k.run.out, k.resultat + " er nu dannet\n");
      const std::string bytes = fs::exists(k.resultat) ? readFileBytes(k.resultat) : std::string();
      const auto linjer = Linjer(bytes);
      EXPECT_TRUE(bytes.rfind("<?xml ", 0) == 0 && linjer.back() == "</Data>")
          << "a run that said its result left no whole one";
    }
  }
  EXPECT_GT(endteVedSignal, kSamtidig * kHver / 4) << "the signals came after the runs had ended";
  // Nothing else is left: no work file of a result, no customer's lock.
  for (const auto& [mappe, endelse] : {std::pair(ud, ".xml"), std::pair(kunder, ".4D1")})
    for (const auto& e : fs::directory_iterator(mappe))
      EXPECT_EQ(e.path().extension(), endelse) << e.path() << " was left";
}

TEST_F(Konverter, AGivenCustomerFileIsConvertedAndKeptWhateverItsPath) {
  fs::create_directories(kunder + "/TEMP");
  const std::vector<std::pair<std::string, std::string>> filer = {
      {kunder + "/TEMP/1234567.4D1", kunder + "/TEMP/1234567.4D1"},
      {kunder + "/TEMP1_12345.4D1", kunder + "/TEMP1_12345.4D1"},
      {kunder + "/Kunde 1.4D1", kunder + "/Kunde|1.4D1"},  // "|" stands for a blank
  };
  int n = 0;
  for (const auto& [fil, argument] : filer) {
    SCOPED_TRACE(fil);
    quarel::testing::SkrivKonverterKundefil(fil, true);
    const std::string foer = readFileBytes(fil);
    const std::string resultat = ud + "/r" + std::to_string(++n) + ".xml";
    const auto k = Koer({"/Q=" + resultat, "/K=" + argument});
    EXPECT_EQ(k.kode, 0) << k.fejltekst;
    EXPECT_TRUE(fs::exists(resultat));
    EXPECT_EQ(readFileBytes(fil), foer) << "the file stays as it was";
    ForventSlut("INFO " + resultat + " er nu dannet");
  }
}

TEST_F(Konverter, AUserFolderThatCannotBeMadeIsToldOnStandardError) {
  writeFileBytes(folders.home() + "/.quarel", "no folder");
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  const auto k = Koer({"/Q=" + ud + "/r.xml", "/K=" + kundefil});
  EXPECT_EQ(k.kode, 3);
  EXPECT_EQ(k.fejltekst, "Kan ikke oprette bibliotek: " + folders.home() + "/.quarel\n");
  EXPECT_FALSE(fs::exists(ud));
}

// The open command's customer load records the temporary copy it made; the run removes that copy, and
// nothing else, whether the export succeeds or not.
class TempKopiVaelger : public KundeVaelger {
 public:
  explicit TempKopiVaelger(std::string kopi) : kopi_(std::move(kopi)) {}
  ValgtKunde VaelgKundefilTilKonvertering() override { return {kopi_, kopi_}; }

 private:
  std::string kopi_;
};

TEST_F(Konverter, TheTemporaryCopyOfTheCustomerLoadIsRemovedAfterTheRun) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction brug(ui);
  const std::string valgt = kunder + "/1234567.4D1";
  const std::string kopi = kunder + "/TEMP1_1234567.4D1";
  for (const bool medSkat : {true, false}) {
    SCOPED_TRACE(medSkat);
    quarel::testing::SkrivKonverterKundefil(valgt, true);
    quarel::testing::SkrivKonverterKundefil(kopi, medSkat);
    const std::string foer = readFileBytes(valgt);
    TempKopiVaelger vaelger(kopi);
    const KonverterUdfald u = KoerKonvertering({ud + "/r.xml", ""}, vaelger);
    EXPECT_EQ(u.kode, medSkat ? 0 : 1) << u.tekst;
    EXPECT_FALSE(fs::exists(kopi));
    EXPECT_EQ(readFileBytes(valgt), foer);
  }
}

// An office converts thousands of customers in a row: a run saves the user's settings once at most, and
// not at all when they stand as the run would write them.
TEST_F(Konverter, ARunSavesTheUsersSettingsOnceAtMostAndNotAtAllWhenTheyStand) {
  const std::string kundefil = kunder + "/1234567.4D1";
  quarel::testing::SkrivKonverterKundefil(kundefil, true);
  fs::create_directories(folders.windows());
  quarel::testing::FileReplacements saves(folders.windows(), "registry.txt");
  ASSERT_TRUE(saves.Watching());
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    const auto k = Koer({"/Q=" + ud + "/r" + std::to_string(run) + ".xml", "/K=" + kundefil});
    ASSERT_EQ(k.kode, 0) << k.fejltekst;
    EXPECT_EQ(saves.Count(), run == 0 ? 1 : 0);
  }
  // The runs write the same result but for the second they were made in.
  const std::regex tid("Created=\"[^\"]*\"");
  EXPECT_EQ(std::regex_replace(readFileBytes(ud + "/r1.xml"), tid, ""),
            std::regex_replace(readFileBytes(ud + "/r2.xml"), tid, ""));
}

// A run that lets the user choose the customer loads the program's window part beside it; without it the
// run says so and ends as a fault of the installation, with nothing written.
TEST_F(Konverter, AChoiceOnAScreenWithoutTheWindowPartIsAFaultOfTheInstallation) {
  const std::string resultat = ud + "/r.xml";
  const auto run = quarel::testing::runProgram(program, {"/Q=" + resultat}, {{{"QT_QPA_PLATFORM", "vnc"}}, {}, {}}, 60);
  EXPECT_EQ(run.code, kInstallationsfejl) << run.err;
  EXPECT_NE(run.err.find("QuarelKonverter2014: vinduesdelen " + folders.program() + "/"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("kan ikke indlæses"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(resultat));
}

TEST(KonverterVersion, TheVersionTextIsCutBeforeItsBuild) {
  const std::vector<std::pair<std::string, std::string>> tilfaelde = {
      {"2.03 build 15", "2.03"}, {"2.03 BUILD 15", "2.03"}, {" 2.03 ", "2.03"}, {"NA", "NA"}, {"2.03build", "2.03build"}};
  for (const auto& [tekst, forventet] : tilfaelde) EXPECT_EQ(KlipVedBuild(tekst), forventet) << tekst;
}

}  // namespace
}  // namespace quarel::batch_converter
