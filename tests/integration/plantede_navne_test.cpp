// The runs without a user (the test runs of the tax module, the batch converter), tried as someone who
// shares the folders would try them: links and pipes planted under every name they write, a runtime folder
// that is not private. Each run is a process of its own with a time limit.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "../batch_converter/konverter_miljoe.h"
#include "integration/testkoersel_miljoe.h"
#include "platform/codec.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::integration {
namespace {

namespace fs = std::filesystem;
using quarel::testing::KoerProgram;
using quarel::testing::ProgramKoersel;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// A file as a run finds it: which file, how long, when last changed.
struct Spor {
  ino_t ino = 0;
  std::int64_t stoerrelse = 0;
  std::int64_t tid = 0;
  bool operator==(const Spor&) const = default;
};

// Every entry below the folders (links and pipes not followed), by path; folders as nullopt.
std::map<std::string, std::optional<Spor>> Optag(const std::vector<std::string>& mapper) {
  std::map<std::string, std::optional<Spor>> ud;
  for (const std::string& mappe : mapper) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(mappe, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      struct stat st {};
      if (::lstat(it->path().c_str(), &st) != 0) continue;
      if (S_ISDIR(st.st_mode))
        ud[it->path().string()] = std::nullopt;
      else
        ud[it->path().string()] = Spor{st.st_ino, st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
    }
  }
  return ud;
}

enum class Plantet { Henvisning, HenvisningTilIntet, Pipe };

class PlantedeNavne : public Testkoersel {
 protected:
  // Without a session's runtime folder the runs keep their lock in the shared temporary folder, where
  // a name can be planted too.
  quarel::testing::ScopedEnv udenSession{"XDG_RUNTIME_DIR", ""};
  std::string konverter, resultat, andet;

  void SetUp() override {
    Testkoersel::SetUp();
    quarel::testing::InstallerKonverter(folders.program(), QUAREL_KONVERTER_PROGRAM, QUAREL_STANDIN_KONVERTER,
                                        QUAREL_SHIPPED_SETTINGS);
    konverter = folders.program() + "/QuarelKonverter2014";
    resultat = folders.home() + "/Quarel/Ud/1234567.xml";
    fs::create_directories(folders.home() + "/Quarel/Ud");
    andet = folders.root() + "/andet";
    fs::create_directories(andet);
  }

  // The data and archive folders, the user's folders and the temporary folder.
  std::vector<std::string> Mapper() const {
    return {folders.home(), folders.root() + "/config", folders.root() + "/tmp"};
  }

  // The test run that writes the reference, the one that tests against it, then the conversion of the
  // same customer.
  std::vector<ProgramKoersel> KoerAlle() {
    return {Koer("31", kundefil), Koer("30", kundefil),
            KoerProgram(konverter, {"/Q=" + resultat, "/K=" + kundefil}, 120)};
  }

  // Everything the runs made is removed again and every file there was before gets its bytes back.
  void Nulstil(const std::map<std::string, std::optional<Spor>>& foer,
               const std::map<std::string, std::string>& bytes) {
    for (const auto& [sti, spor] : Optag(Mapper()))
      if (spor && foer.count(sti) == 0) fs::remove(sti);
    for (const auto& [sti, b] : bytes) {
      fs::remove(sti);
      writeFileBytes(sti, b);
    }
  }
};

TEST_F(PlantedeNavne, NothingPlantedUnderANameTheRunsWriteIsWrittenThrough) {
  // The names the runs write: what a run adds or changes.
  const auto foer = Optag(Mapper());
  std::map<std::string, std::string> bytes;
  for (const auto& [sti, spor] : foer)
    if (spor) bytes[sti] = readFileBytes(sti);
  for (const ProgramKoersel& k : KoerAlle()) ASSERT_EQ(k.kode, 0) << k.fejltekst;
  const auto efter = Optag(Mapper());
  std::vector<std::string> skrevne;
  for (const auto& [sti, spor] : efter) {
    const auto f = foer.find(sti);
    if (spor && (f == foer.end() || f->second != spor)) skrevne.push_back(sti);
  }
  const std::string laas = folders.root() + "/tmp/quarel-" + std::to_string(::geteuid()) + "/QUARELRADA2014";
  for (const std::string& kendt : {Reference(), kunder + "/QuarelRada2014.PRN", folders.home() + "/.quarel/log.txt",
                                   resultat, laas})
    EXPECT_NE(std::find(skrevne.begin(), skrevne.end(), kendt), skrevne.end()) << kendt;
  // The customer's lock is made by every run and removed by it as it ends: planted under all the same.
  const std::string kundelaas = kunder + "/1234567.LCK";
  EXPECT_FALSE(fs::exists(fs::symlink_status(kundelaas))) << "a run left the customer's lock";
  if (std::find(skrevne.begin(), skrevne.end(), kundelaas) == skrevne.end()) skrevne.push_back(kundelaas);
  // The copies the runs made of the customer went with them, and so did their private folders.
  for (const auto& [sti, spor] : efter) {
    const std::string navn = fs::path(sti).filename().string();
    EXPECT_NE(navn.rfind("KW", 0), 0u) << sti;
    EXPECT_NE(navn.rfind("quarel-" + std::to_string(::geteuid()) + "-", 0), 0u) << sti;
  }

  // Planted under every one of them (the customer's own file aside): first under the locks, which stop
  // a run at once when they cannot be taken, then under all the others.
  const auto erLaas = [&](const std::string& sti) { return fs::path(sti).extension() == ".LCK" || sti == laas; };
  for (const Plantet art : {Plantet::Henvisning, Plantet::HenvisningTilIntet, Plantet::Pipe}) {
    for (const bool laasene : {true, false}) {
      SCOPED_TRACE(std::string(art == Plantet::Henvisning ? "links to files elsewhere"
                               : art == Plantet::Pipe     ? "named pipes"
                                                          : "links to nothing") +
                   (laasene ? " under the locks" : " under the other names"));
      Nulstil(foer, bytes);
      std::map<std::string, std::string> offre;  // the file a link leads to, and its bytes ("" for none)
      for (const std::string& sti : skrevne) {
        if (sti == kundefil || erLaas(sti) != laasene) continue;
        fs::remove(sti);
        const std::string offer = andet + "/offer" + std::to_string(offre.size());
        fs::remove(offer);
        offre[offer] = art == Plantet::Henvisning ? "uroert " + sti : "";
        if (art == Plantet::Henvisning) writeFileBytes(offer, offre[offer]);
        if (art == Plantet::Pipe)
          ASSERT_EQ(::mkfifo(sti.c_str(), 0666), 0) << sti;
        else
          ASSERT_EQ(::symlink(offer.c_str(), sti.c_str()), 0) << sti;
      }
      for (const ProgramKoersel& k : KoerAlle()) EXPECT_NE(k.kode, -1) << "the run ended by itself: " << k.fejltekst;
      for (const auto& [offer, indhold] : offre) {
        if (indhold.empty())
          EXPECT_FALSE(fs::exists(offer)) << offer;
        else
          EXPECT_EQ(readFileBytes(offer), indhold) << offer;
      }
    }
  }
}

TEST_F(Testkoersel, UnderASharedRuntimeFolderTheRunKeepsItsLockInAPrivateOneAndSaysSo) {
  quarel::testing::ScopedEnv ingen("XDG_RUNTIME_DIR", "");
  const std::string delt = folders.root() + "/tmp/quarel-" + std::to_string(::geteuid());
  const std::string egen = folders.home() + "/.quarel/run";
  const std::string fremmed = folders.root() + "/fremmed";
  fs::create_directories(fremmed);
  struct Tilfaelde {
    const char* hvad;
    std::function<bool()> lav;
  };
  for (const Tilfaelde& t : std::vector<Tilfaelde>{
           {"a folder all may write",
            [&] { return ::mkdir(delt.c_str(), 0777) == 0 && ::chmod(delt.c_str(), 0777) == 0; }},
           {"a link to another folder", [&] { return ::symlink(fremmed.c_str(), delt.c_str()) == 0; }},
           {"another user's folder",
            [&] { return ::mkdir(delt.c_str(), 0700) == 0 && ::chown(delt.c_str(), ::geteuid() + 4711, -1) == 0; }}}) {
    SCOPED_TRACE(t.hvad);
    fs::remove_all(delt);
    fs::remove_all(egen);
    fs::remove(folders.home() + "/.quarel/log.txt");
    if (!t.lav()) continue;
    const ProgramKoersel k = Koer("31", kundefil);
    EXPECT_EQ(k.kode, 0) << k.fejltekst;
    // Nothing was made in the shared folder; the lock lies in the private one.
    if (fs::is_directory(fs::symlink_status(delt))) {
      EXPECT_TRUE(fs::is_empty(delt));
    }
    EXPECT_TRUE(fs::is_empty(fremmed));
    struct stat st {};
    ASSERT_EQ(::lstat(egen.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(fs::exists(egen + "/QUARELRADA2014"));
    const std::string log = platform::cp1252ToUtf8(readFileBytes(folders.home() + "/.quarel/log.txt"));
    EXPECT_NE(log.find("INFO Mappen " + delt), std::string::npos) << log;
    EXPECT_NE(log.find("bruger i stedet den private mappe " + egen), std::string::npos) << log;
  }
}

TEST_F(Testkoersel, AnOptionTheTestRunDoesNotKnowEndsItWith4AndIsNamed) {
  const ProgramKoersel k = KoerProgram(program, {"/K=" + kundefil, "/Z=31", "/Y=ja"}, 120);
  EXPECT_EQ(k.kode, 4);
  EXPECT_EQ(k.fejltekst, "QuarelRada2014: testkørslen kender ikke tilvalget \"/Y=ja\".\n");
  EXPECT_FALSE(fs::exists(Reference()));
}

}  // namespace
}  // namespace quarel::integration
