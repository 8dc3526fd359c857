// Replacing files in one step, and the user's own folders and files: taken as themselves, never through a
// link, and made for their user alone where they hold customer data, whatever the umask lets through.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// Looks at the path itself, so a link gives its own mode and not its target's. The mask drops the
// file type and keeps the permission and special bits. A missing path gives 0, which matches none
// of the modes expected here.
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ReplacementFile, TheTargetIsTheOldFileUntilTheRenameAndThenTheNewOne) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  writeFileBytes(target, "gammel");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  {
    // The inner block ends without a commit, so leaving it drops the new text and the target keeps
    // the old one.
    ReplacementFile work(target, ".~new", 0640u);
    work.file().write("ny", 2);
    EXPECT_EQ(readFileBytes(target), "gammel");
  }
  // Without the rename nothing is left of the work file.
  EXPECT_FALSE(std::filesystem::exists(target + ".~new"));
  {
    // The mode is handed over explicitly: the replacement is a new file, and the mode set on the
    // old one does not follow by itself.
    ReplacementFile work(target, ".~new", 0640u);
    work.file().write("ny", 2);
    work.commit();
  }
  EXPECT_EQ(readFileBytes(target), "ny");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_FALSE(std::filesystem::exists(target + ".~new"));
}

// What each durability pushes to the disk: the file before its rename and the folder after it, the file
// alone, or nothing; a replacement that names none has the process's.
TEST(ReplacementFile, EachDurabilityPushesWhatItPromisesToTheDisk) {
  TempDir dir;
  const std::string fil = dir.file("r.xml");
  std::vector<std::string> synket;
  // Notes each sync in order, under a short name for the work file and the folder. Another path is
  // noted as it is, so an unexpected sync shows in the failure. Answering 0 lets the call go on as
  // usual.
  setFileCallHook([&](FileCall kald, const std::string& sti) {
    if (kald == FileCall::Sync)
      synket.push_back(isWorkFileOf(sti, fil, ".new") ? "fil" : sti == dir.path() ? "mappe" : sti);
    return 0;
  });
  // What the call asks for, what is set for the process, and the syncs expected in order. An empty
  // optional means that nothing was named at that level.
  struct Tilfaelde {
    std::optional<Durability> spurgt;
    std::optional<Durability> proces;
    std::vector<std::string> forventet;
  };
  // With nothing named at either level, file and folder are both pushed. In the fifth case the
  // call names nothing and takes Whole from the process, so only the file is; in the last, Durable
  // in the call wins over Passing in the process.
  const std::vector<Tilfaelde> tilfaelde = {
      {std::nullopt, std::nullopt, {"fil", "mappe"}},
      {Durability::Durable, std::nullopt, {"fil", "mappe"}},
      {Durability::Whole, std::nullopt, {"fil"}},
      {Durability::Passing, std::nullopt, {}},
      {std::nullopt, Durability::Whole, {"fil"}},
      {Durability::Durable, Durability::Passing, {"fil", "mappe"}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    synket.clear();
    {
      // The optional makes it possible to set the process's durability only in the cases that have
      // one. It ends with the block, before the next case begins.
      std::optional<ScopedDurability> proces;
      if (t.proces) proces.emplace(*t.proces);
      replaceWholeFile(fil, "<Data/>", std::nullopt, t.spurgt);
    }
    EXPECT_EQ(synket, t.forventet) << static_cast<int>(t.spurgt.value_or(Durability::Durable)) << " "
                                   << static_cast<int>(t.proces.value_or(Durability::Durable));
    EXPECT_EQ(readFileBytes(fil), "<Data/>");
  }
  // The hook refers to local variables of this test and must be gone before they are.
  setFileCallHook({});
}

TEST(ReplacementFile, NothingPlantedUnderTheNamesWorkFilesOnceHadIsFollowed) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  const std::string victim = dir.file("andet/offer.txt");
  std::filesystem::create_directories(dir.file("andet"));
  writeFileBytes(victim, "uroert");
  writeFileBytes(target, "gammel");
  ASSERT_EQ(::symlink(victim.c_str(), (target + ".~new").c_str()), 0);
  ReplacementFile work(target, ".~new", std::nullopt);
  // The name is tested with isWorkFileOf instead of being compared with the target plus suffix,
  // where the planted link already lies.
  EXPECT_TRUE(isWorkFileOf(work.path(), target, ".~new"));
  work.file().write("ny", 2);
  work.commit();
  // If the work file had been opened through the link, the victim would now hold "ny".
  EXPECT_EQ(readFileBytes(victim), "uroert");
  EXPECT_EQ(readFileBytes(target), "ny");
}

TEST(ReplacementFile, AnIniWriteDoesNotFollowALinkUnderItsWorkFileName) {
  TempDir dir;
  const std::string ini = dir.file("Quarel.ini");
  const std::string victim = dir.file("offer.txt");
  writeFileBytes(ini, "[A]\r\nb=1\r\n");
  writeFileBytes(victim, "uroert");
  // The suffix is taken from LockedFileUpdate itself, so the link is planted under the right name
  // even if the constant changes.
  ASSERT_EQ(::symlink(victim.c_str(), (ini + LockedFileUpdate::kWorkSuffix).c_str()), 0);
  iniWriteString(ini, "A", "b", "2");
  EXPECT_EQ(readFileBytes(victim), "uroert");
  EXPECT_EQ(readFileBytes(ini), "[A]\r\nb=2\r\n");
  // The link is neither followed nor replaced; the update leaves it where it was.
  EXPECT_TRUE(std::filesystem::is_symlink(ini + LockedFileUpdate::kWorkSuffix));
}

// The umask of a user's session for the life of the object.
class Umask {
 public:
  // Setting the umask is also the way to learn the old one, so both happen in one call. The umask
  // belongs to the whole process, hence the destructor puts the old one back.
  explicit Umask(mode_t m) : old_(::umask(m)) {}
  ~Umask() { ::umask(old_); }
  // A copy would restore the umask a second time, perhaps after someone else had changed it.
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

TEST(EgneMapper, AnOwnFolderIsCheckedAsItselfAndALinkOrAFileInItsPlaceIsNone) {
  TempDir dir;
  const Umask u(022);
  std::filesystem::create_directories(dir.file("andet"));
  ASSERT_EQ(::symlink(dir.file("andet").c_str(), dir.file("link").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("findes-ikke").c_str(), dir.file("dinglende").c_str()), 0);
  writeFileBytes(dir.file("fil"), "x");
  // A link to a real folder, a link to nowhere and a plain file are all refused as own folders.
  for (const char* navn : {"link", "dinglende", "fil"}) EXPECT_FALSE(ensureOwnFolder(dir.file(navn))) << navn;
  EXPECT_FALSE(ensureFolder(dir.file("dinglende"))) << "a link that leads nowhere is no folder";
  EXPECT_FALSE(std::filesystem::exists(dir.file("findes-ikke"))) << "nothing is made where a link leads";
  // A missing one is made with its mode; its missing parents as any folder.
  ASSERT_TRUE(ensureOwnFolder(dir.file("ny/quarel")));
  EXPECT_EQ(ModeOf(dir.file("ny/quarel")), 0700u);
  // The private mode applies to the last folder only. The parent gets 0777 less the umask 022,
  // which is 0755.
  EXPECT_EQ(ModeOf(dir.file("ny")), 0755u);
  ASSERT_TRUE(ensureOwnFolder(dir.file("ny/applications"), 0777));
  EXPECT_EQ(ModeOf(dir.file("ny/applications")), 0755u);
  EXPECT_TRUE(ensureOwnFolder(dir.file("ny/quarel"))) << "an existing one is itself";
  // A data folder may lie elsewhere; those made for customer files are the user's alone.
  EXPECT_TRUE(ensureFolder(dir.file("link")));
  // Here the mode applies to each folder that is made, so the parent Data becomes private too,
  // unlike the parent made by ensureOwnFolder above.
  ASSERT_TRUE(ensureFolder(dir.file("Data/2014"), 0700));
  EXPECT_EQ(ModeOf(dir.file("Data")), 0700u);
  EXPECT_EQ(ModeOf(dir.file("Data/2014")), 0700u);
}

TEST(EgneFiler, ALinkIsNotReadAsTheFileItself) {
  TempDir dir;
  writeFileBytes(dir.file("andet.txt"), "hemmeligt");
  ASSERT_EQ(::symlink(dir.file("andet.txt").c_str(), dir.file("registry.txt").c_str()), 0);
  std::string bytes;
  try {
    readWholeFileNotLink(dir.file("registry.txt"), bytes);
    ADD_FAILURE() << "read through the link";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), oserror::kLinkRefused);
  }
  // A refused read must leave the caller's buffer untouched.
  EXPECT_TRUE(bytes.empty());
  // A missing file is an ordinary answer, false, while a link is an error and throws.
  EXPECT_FALSE(readWholeFileNotLink(dir.file("mangler.txt"), bytes));
  ASSERT_TRUE(readWholeFileNotLink(dir.file("andet.txt"), bytes));
  EXPECT_EQ(bytes, "hemmeligt");
}

TEST(EgneFiler, ANewFileWithCustomerDataIsTheUsersAloneAndAReplacedOneKeepsItsMode) {
  TempDir dir;
  // Under this umask a file made with the usual 0666 would come out as 0644, so the 0600 below can
  // only stem from the mode asked for.
  const Umask u(022);
  // With no file to take a mode from, the given private mode is the answer.
  EXPECT_EQ(modeOfReplaced(dir.file("ny.xml"), kPrivateFileMode), 0600u);
  replaceWholeFile(dir.file("ny.xml"), "x", modeOfReplaced(dir.file("ny.xml"), kPrivateFileMode));
  EXPECT_EQ(ModeOf(dir.file("ny.xml")), 0600u);
  writeFileBytes(dir.file("delt.xml"), "x");
  ASSERT_EQ(::chmod(dir.file("delt.xml").c_str(), 0640), 0);
  EXPECT_EQ(modeOfReplaced(dir.file("delt.xml"), kPrivateFileMode), 0640u) << "a mode the user chose stays";
  // A list made under its lock.
  {
    LockedFileUpdate liste(dir.file("KUNDELST.LST"), std::chrono::seconds(1), LockedFileUpdate::kWorkSuffix,
                           kPrivateFileMode);
    // The list exists as soon as the lock is held, before the commit, so its mode must be right
    // from its creation.
    EXPECT_EQ(ModeOf(dir.file("KUNDELST.LST")), 0600u) << "not even for a moment readable by others";
    liste.commit("post");
  }
  // The commit must bring the private mode along with the new content.
  EXPECT_EQ(ModeOf(dir.file("KUNDELST.LST")), 0600u);
  EXPECT_EQ(readFileBytes(dir.file("KUNDELST.LST")), "post");
}

}  // namespace
}  // namespace quarel::platform
