// What a planted link, pipe, hard link or file of another user does to the ways the suite writes a file:
// nothing, to anything but the name itself.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "platform/temp_files.h"
#include "platform/user_interaction.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::ScopedEnv;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// Another user's id to give a file, when this process may (it runs as root); 0 otherwise.
uid_t AnotherUser(const std::string& probe) {
  // The group id -1 leaves the group as it is, and lchown changes a link itself and not its
  // target. On success the probed file stays with the other user.
  const uid_t other = ::geteuid() + 4711;
  return ::lchown(probe.c_str(), other, static_cast<gid_t>(-1)) == 0 ? other : 0;
}

// The order is part of the test: each value is the index of its letter in Skriver::udfald.
enum class Planted { LinkToVictim, DanglingLink, Pipe, HardLink, OthersFile };

const char* Name(Planted p) {
  switch (p) {
    case Planted::LinkToVictim: return "a link to the victim";
    case Planted::DanglingLink: return "a link to nothing";
    case Planted::Pipe: return "a named pipe";
    case Planted::HardLink: return "a second name of the victim";
    case Planted::OthersFile: return "a file of another user";
  }
  return "?";
}

class PlantedName : public ::testing::Test {
 protected:
  // Declared first because the three paths below are built from it, and members are initialised in
  // the order of declaration.
  TempDir dir;
  std::string name = dir.file("data/QuarelRada2014.PRN");
  std::string victim = dir.file("andet/offer.txt");
  std::string nowhere = dir.file("andet/findes-ikke");

  void SetUp() override {
    fs::create_directories(dir.file("data"));
    fs::create_directories(dir.file("andet"));
  }

  // Plants p under name; false when this process cannot (another user's file needs root).
  bool Plant(Planted p) {
    // The name must be free before planting, since symlink, mkfifo and link fail on an existing
    // one. Removing a link removes only the link, and the victim gets its text anew, so no case
    // inherits from the one before.
    fs::remove(name);
    writeFileBytes(victim, "uroert");
    fs::remove(nowhere);
    switch (p) {
      case Planted::LinkToVictim: return ::symlink(victim.c_str(), name.c_str()) == 0;
      case Planted::DanglingLink: return ::symlink(nowhere.c_str(), name.c_str()) == 0;
      case Planted::Pipe: return ::mkfifo(name.c_str(), 0666) == 0;
      case Planted::HardLink: return ::link(victim.c_str(), name.c_str()) == 0;
      case Planted::OthersFile:
        // Written before the owner changes, so that the text can later show whether a refused or
        // merely held file was altered.
        writeFileBytes(name, "hans");
        return AnotherUser(name) != 0;
    }
    return false;
  }

};

// Every way of writing over every thing planted: what it does with the name (R replaces it by a new file
// of this user, H only holds it or leaves it, N refuses), in the order of Planted. Whatever it does, the
// victim behind the name is never touched.
TEST_F(PlantedName, NoWayOfWritingGoesThroughWhatWasPlanted) {
  // Turns a writer that throws into one that returns a code, so that all the writers can be judged
  // alike. Only IoError is caught; another exception fails the test.
  const auto code = [](const std::function<void()>& f) {
    try {
      f();
      return oserror::kOk;
    } catch (const IoError& e) {
      return e.code();
    }
  };
  struct Skriver {
    const char* hvad;
    std::function<int(const std::string&)> skriv;  // kOk or the refusal's code
    // For LockedFileUpdate, NNNRR means that both symbolic links and the pipe are refused, while a
    // second hard link and another user's file are replaced.
    const char* udfald;                            // per Planted: R, H or N
  };
  const std::vector<Skriver> skrivere = {
      {"replaceWholeFile", [&](const std::string& n) { return code([&] { replaceWholeFile(n, "ny"); }); }, "RRRRR"},
      {"LockedFileUpdate", [&](const std::string& n) { return code([&] { LockedFileUpdate(n).commit("ny"); }); },
       "NNNRR"},
      {"appendToFile", [&](const std::string& n) { return code([&] { appendToFile(n, "ny"); }); }, "NNNNN"},
      {"a lock file",
       [](const std::string& n) {
         File f;
         return f.open(n, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::OpenAlways);
       },
       "NNNHH"},
      {"a file emptied",
       [](const std::string& n) {
         File f;
         return f.open(n, FileAccess::Write, FileShare::DenyWrite, FileDisposition::CreateAlways);
       },
       "NNNNN"},
      {"createFileIfMissing", [](const std::string& n) { return createFileIfMissing(n) ? 0 : -1; }, "NNNHH"},
  };
  for (const Skriver& s : skrivere) {
    for (const Planted p :
         {Planted::LinkToVictim, Planted::DanglingLink, Planted::Pipe, Planted::HardLink, Planted::OthersFile}) {
      SCOPED_TRACE(std::string(s.hvad) + " over " + Name(p));
      // Without the right to give files away, the last column is skipped and the other four are
      // still checked.
      if (!Plant(p)) continue;
      const char udfald = s.udfald[static_cast<int>(p)];
      const int rc = s.skriv(name);
      // Must hold for the hard link too: replacing the name gives it a new file, and the old one
      // keeps its text under the victim's name.
      EXPECT_EQ(readFileBytes(victim), "uroert");
      // A writer that followed the dangling link would have created this file.
      EXPECT_FALSE(fs::exists(nowhere));
      // Both R and H count as success, so only N expects a code other than kOk. For
      // createFileIfMissing the failure code is just -1.
      EXPECT_EQ(rc == oserror::kOk, udfald != 'N') << rc;
      struct stat st {};
      // lstat looks at the name itself; stat would follow a surviving link and describe the victim
      // instead.
      ASSERT_EQ(::lstat(name.c_str(), &st), 0);
      if (udfald == 'R') {
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(readFileBytes(name), "ny");
      } else if (p == Planted::OthersFile) {
        // Reached for H and N, so a refused attempt to empty the file must not have truncated it
        // first.
        EXPECT_EQ(readFileBytes(name), "hans");
      }
    }
  }
}

TEST_F(PlantedName, ARefusalNamesTheFileAndWhatIsWrongInDanish) {
  ASSERT_TRUE(Plant(Planted::LinkToVictim));
  try {
    appendToFile(name, "linje\r\n");
    ADD_FAILURE() << "appended through a link";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), oserror::kLinkRefused);
    EXPECT_EQ(std::string(e.what()),
              "Filen " + name + " er en henvisning (et link) til en anden fil. Programmet skriver ikke gennem den.");
  }
  ASSERT_TRUE(Plant(Planted::Pipe));
  // Plant has replaced the link by a pipe under the same name, so the text must now speak of the
  // kind of file.
  EXPECT_NE(std::string(refusedFileText(name, oserror::kNotRegularFile)).find("ikke en almindelig fil"),
            std::string::npos);
  // Reading a pipe does not wait for a writer that never comes.
  std::string bytes;
  EXPECT_THROW(readWholeFile(name, bytes), IoError);
  File f;
  EXPECT_EQ(f.open(name, FileAccess::Read, FileShare::DenyNone, FileDisposition::OpenExisting),
            oserror::kNotRegularFile);
}

TEST(ReplacementFile, WorkFilesHaveNamesNoOneCanGuessAndLeftoversGoOnlyWhenNobodyHoldsThem) {
  TempDir dir;
  const std::string target = dir.file("KUNDELST.LST");
  writeFileBytes(target, "gammel");
  // Two writers at work on one target at the same time; both keep their work files until commit or
  // discard.
  ReplacementFile a(target, ".~lst", std::nullopt);
  ReplacementFile b(target, ".~lst", std::nullopt);
  EXPECT_NE(a.path(), b.path());
  for (const ReplacementFile* w : {&a, &b}) {
    EXPECT_TRUE(isWorkFileOf(w->path(), target, ".~lst")) << w->path();
    // The target's name is followed by the 5 characters of .~lst, a dot and 8 varying characters,
    // as in KUNDELST.LST.~lst.Abc12345.
    EXPECT_EQ(w->path().size(), target.size() + 5 + 1 + 8);
  }
  // The suffix alone, without the varying part, is not taken for a work file, so cleaning up
  // leaves such a file alone.
  EXPECT_FALSE(isWorkFileOf(target + ".~lst", target, ".~lst"));

  // One that an ended writer left, and one of a writer that runs.
  const std::string left = target + ".~lst.Abc12345";
  writeFileBytes(left, "halv");
  // All three names match the pattern; what spares the files of a and b is that their writers
  // still hold them.
  removeLeftoverWorkFiles(target, ".~lst");
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(a.path()) && fs::exists(b.path()));
  a.file().write("a", 1);
  a.commit();
  EXPECT_EQ(readFileBytes(target), "a");
  // Discarding b after a has committed removes only b's own work file; the target keeps what a
  // wrote.
  b.discard();
  EXPECT_FALSE(fs::exists(b.path()));
  EXPECT_EQ(readFileBytes(target), "a");
}

TEST(ReplacementFile, AFolderThatCannotBeSyncedAfterTheRenameIsASaveWithAWarning) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  writeFileBytes(target, "gammel");
  ScriptedUserInteraction ui;
  ScopedUserInteraction scope(ui);
  ReplacementFile work(target, ".~new", std::nullopt);
  work.file().write("ny", 2);
  // Fails just the sync of the folder with EIO. Other calls get 0 and go ahead, so the sync of the
  // work file and the rename succeed.
  const FileCallHook previous = setFileCallHook([&](FileCall call, const std::string& path) {
    return call == FileCall::Sync && path == dir.path() ? EIO : 0;
  });
  // By then the new content is already in place under the target's name, so an exception would
  // report a lost save that was not lost. The user gets one message instead.
  EXPECT_NO_THROW(work.commit());
  setFileCallHook(previous);
  EXPECT_EQ(readFileBytes(target), "ny");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Filen " + target + " er gemt, men mappen " + dir.path()), std::string::npos)
      << ui.shown[0].text;
}

// ---- the run's temporary folder

TEST(RunTempFolder, PrivateToTheRunAndGoneWhenTheRunEndsHoweverItEnds) {
  TempDir dir;
  ScopedEnv tmp("TMPDIR", dir.path());
  const std::string folder = runTempFolder();
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask 07777 also covers the set-id and sticky bits, so exactly 0700 is required.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  const std::string kopi = createRunTempFile("KW", ".TMP");
  EXPECT_EQ(folderOfPath(kopi), folder);
  EXPECT_EQ(fs::path(kopi).filename().string().substr(0, 2), "KW");

  // Runs that end by themselves, by a signal, and by being killed outright; the last one's folder goes
  // when the next run makes its own.
  for (const int sig : {0, SIGTERM, SIGKILL}) {
    // Signal 0 stands for a normal exit. SIGKILL must come last, because its branch removes the
    // folder that the earlier rounds compare with.
    SCOPED_TRACE(sig);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      // The child inherits the parent's state through fork, yet must make a folder of its own;
      // sharing the parent's would let the child's end delete files still in use.
      const std::string egen = createRunTempFile("KW", ".TMP");
      const std::string mappe = folderOfPath(egen) + "\n";
      if (::write(pipeFds[1], mappe.data(), mappe.size()) < 0) ::_exit(3);
      // exit runs the registered exit handlers, which _exit would skip.
      if (sig == 0) std::exit(0);
      ::pause();
      ::_exit(2);
    }
    ::close(pipeFds[1]);
    char buf[4096];
    // Waiting for the name before sending the signal makes sure that the child's folder exists
    // when the child is struck. The byte left out below is the newline.
    const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
    ::close(pipeFds[0]);
    ASSERT_GT(n, 1);
    const std::string barnets(buf, static_cast<std::size_t>(n - 1));
    EXPECT_NE(barnets, folder);
    if (sig != 0) ::kill(pid, sig);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // SIGKILL cannot be caught, so the child had no chance to clean up and its folder is still
    // there.
    if (sig == SIGKILL) {
      EXPECT_TRUE(fs::exists(barnets));
      removeRunTempFolderNow();  // this run's own folder goes, and the next one is made anew
      EXPECT_FALSE(fs::exists(folder));
      // Making a new folder is what clears the dead child's; the check after this block relies on
      // it. After the other two endings the child has removed its own.
      const std::string ny = runTempFolder();
      EXPECT_TRUE(fs::exists(ny));
    }
    EXPECT_FALSE(fs::exists(barnets));
  }
  // The last round made a new folder for this run, which goes while TMPDIR still names the test's
  // directory.
  removeRunTempFolderNow();
}

// ---- the folder of the lock and the channel

TEST(ChannelFolder, ASharedFallbackThatIsNotPrivateIsPassedByForAPrivateFolderOfTheUser) {
  TempDir dir;
  // With no runtime folder the choice falls to the shared place under TMPDIR, and then to the one
  // under HOME.
  ScopedEnv runtime("XDG_RUNTIME_DIR", "");
  ScopedEnv tmp("TMPDIR", dir.file("tmp"));
  ScopedEnv home("HOME", dir.file("home"));
  fs::create_directories(dir.file("tmp"));
  fs::create_directories(dir.file("home"));
  const std::string delt = dir.file("tmp/quarel-" + std::to_string(::geteuid()));
  const std::string egen = dir.file("home/.quarel/run");

  // Missing: made private, and used.
  EXPECT_EQ(channelFolder(), delt);
  EXPECT_EQ(channelFolderNotice(), "");
  // Each case below plants its own thing under this name, so it must be free.
  fs::remove(delt);

  struct Tilfaelde {
    const char* hvad;
    std::function<bool()> lav;
  };
  fs::create_directories(dir.file("fremmed"));
  // The open folder needs a chmod as well, because the umask limits the mode that mkdir gives.
  for (const Tilfaelde& t : std::vector<Tilfaelde>{
           {"open to all", [&] { return ::mkdir(delt.c_str(), 0700) == 0 && ::chmod(delt.c_str(), 0777) == 0; }},
           {"a link to another folder", [&] { return ::symlink(dir.file("fremmed").c_str(), delt.c_str()) == 0; }},
           {"a file", [&] {
              writeFileBytes(delt, "");
              return true;
            }},
           {"another user's folder", [&] { return ::mkdir(delt.c_str(), 0700) == 0 && AnotherUser(delt) != 0; }}}) {
    SCOPED_TRACE(t.hvad);
    // Removes a planted link without following it, so the folder fremmed survives.
    fs::remove_all(delt);
    if (!t.lav()) continue;
    // The first case creates the private folder and the later ones find it there; both must end in
    // the same path and mode.
    EXPECT_EQ(channelFolder(), egen);
    EXPECT_NE(channelFolderNotice().find("Mappen " + delt), std::string::npos) << channelFolderNotice();
    EXPECT_NE(channelFolderNotice().find(egen), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::lstat(egen.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    // Nothing is made in what someone else may have put there.
    EXPECT_TRUE(fs::is_empty(dir.file("fremmed")));
  }
}

TEST(ChannelFolder, ARuntimeFolderThatIsNoFolderOfTheUserIsPassedByToo) {
  TempDir dir;
  ScopedEnv runtime("XDG_RUNTIME_DIR", dir.file("mangler"));
  ScopedEnv tmp("TMPDIR", dir.path());
  const std::string delt = dir.file("quarel-" + std::to_string(::geteuid()));
  // The runtime folder is named but does not exist, so the shared fallback is used and, unlike
  // with an empty variable, a notice says so.
  EXPECT_EQ(channelFolder(), delt);
  EXPECT_NE(channelFolderNotice().find("bruger i stedet mappen " + delt), std::string::npos) << channelFolderNotice();
  fs::create_directories(dir.file("mangler"));
  // Once the folder exists the next call picks it, so the choice is made anew on each call, and
  // the earlier notice is gone.
  EXPECT_EQ(channelFolder(), dir.file("mangler/quarel"));
  EXPECT_EQ(channelFolderNotice(), "");
}

}  // namespace
}  // namespace quarel::platform
