/*
 * Exercises the customer lock: a `.LCK` file beside the customer's files that keeps a second
 * program out while the customer is open. Tests make a choice with `Vaelg`, which the locking
 * calls read from the shared `KundeTilstand`, or hand a lock path straight to `TagKundeLaas`. The
 * outcome is judged by the returned bool, the messages in `Viste()`, and whether the lock file
 * exists and is held. Other programs are played by forked processes, by a thread, or by a hook
 * that makes file calls fail.
 */
#include "customer_data/kunde_laas.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "customer_data/start_options.h"
#include "kunde_miljoe.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/windows_path.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using testutil::KundeMiljoe;

// Starts with a blank because the customer's file name is put directly in front. Delete requests
// get another wording, written out in their own tests.
const std::string kOptaget = " er optaget. Vælg en anden kunde, eller vent til kunden er ledig";

bool Findes(const std::string& sti) { return std::filesystem::exists(sti); }

class KundeLaas : public KundeMiljoe {};

TEST_F(KundeLaas, ASecondProgramIsRefusedWhileTheCustomerIsOpenAndLetInAfterTheFirstIsKilled) {
  const std::string laas = Sti("1A2B3C4.LCK");
  // The child reports through this pipe once its attempt is over. Without it the parent could try
  // the lock before the child has it.
  int tilForaelder[2];
  ASSERT_EQ(::pipe(tilForaelder), 0);
  const pid_t foerste = ::fork();
  ASSERT_GE(foerste, 0);
  if (foerste == 0) {
    // The first program opens the customer and keeps it open until it is killed.
    KundeTilstand.ValgtNavn = "1A2B3C4.4D1";
    // Either outcome is sent, so a child that gets no lock shows up as a failed check on 'y' in
    // the parent.
    const char svar = VaelgOgLaasKunde(true) ? 'y' : 'n';
    (void)!::write(tilForaelder[1], &svar, 1);
    // pause() returns after a handled signal, hence the loop. The child must not run on into the
    // parent's half of the test.
    for (;;) ::pause();
  }
  char svar = 0;
  ASSERT_EQ(::read(tilForaelder[0], &svar, 1), 1);
  ASSERT_EQ(svar, 'y');

  Vaelg("1A2B3C4.4D1");
  EXPECT_FALSE(VaelgOgLaasKunde(true));
  EXPECT_EQ(Viste(), std::vector<std::string>{"Kunde nr. 1A2B3C4.4D1" + kOptaget});
  EXPECT_EQ(ui.shown.at(0).kind, platform::MessageKind::Warning);
  EXPECT_FALSE(ErKundeValgt()) << "the refused choice is undone";
  EXPECT_TRUE(KundeTilstand.LaastNavn.empty());

  ::kill(foerste, SIGKILL);
  // The wait ends when the killed process is gone and its descriptors are closed. Without it the
  // next attempt could still meet the old lock.
  int status = 0;
  ::waitpid(foerste, &status, 0);
  // The file's presence alone therefore does not mean busy; what counts is whether a running
  // program holds it.
  ASSERT_TRUE(Findes(laas)) << "the killed program leaves its lock file behind";

  ui.shown.clear();
  // The refusal cleared the choice, so it has to be made again before the second attempt.
  Vaelg("1A2B3C4.4D1");
  EXPECT_TRUE(VaelgOgLaasKunde(true));
  EXPECT_TRUE(ui.shown.empty()) << "a left-behind lock is taken over without a message";
  EXPECT_EQ(KundeTilstand.LaastNavn, "1A2B3C4.4D1");
  EXPECT_TRUE(HolderKundeLaas(laas));
}

// The descriptors of this process open on the file st describes.
int AabneDeskriptorer(const struct stat& st) {
  int antal = 0;
  DIR* d = ::opendir("/proc/self/fd");
  if (d == nullptr) return 0;
  while (const dirent* e = ::readdir(d)) {
    struct stat f {};
    // Entries are descriptor numbers, apart from "." and "..". Comparing device and inode rather
    // than the name keeps the count right after the name is removed.
    if (e->d_name[0] != '.' && ::fstat(std::atoi(e->d_name), &f) == 0 && f.st_dev == st.st_dev &&
        f.st_ino == st.st_ino)
      ++antal;
  }
  ::closedir(d);
  return antal;
}

// Another program lets go of the lock (the name removed, then the file closed) just as this one takes it:
// this one opened the name before the removal and gets the lock after the close, on a file without a
// name. It takes the lock anew under the name, so that a third program is refused, not let in too.
TEST_F(KundeLaas, ALockLetGoWhileThisProgramTakesItIsHeldUnderItsNameByOneProgram) {
  const std::string laas = Sti("1A2B3C4.LCK");
  platform::File anden;
  ASSERT_EQ(anden.open(laas, platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                       platform::FileDisposition::OpenAlways),
            platform::oserror::kOk);
  // Taken while the name still exists; it identifies the file afterwards, when the name may be
  // gone or belong to a new file.
  struct stat st {};
  ASSERT_EQ(::stat(laas.c_str(), &st), 0);
  // Every open of the file waits while its open guard is held: this program's open stands there, the
  // file open by its name and not yet locked, until the other has let go.
  const int vagt = ::open(laas.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(vagt, 0);
  ASSERT_EQ(::flock(vagt, LOCK_EX), 0);
  // Already includes the descriptors of `anden` and `vagt`, so only a rise above this number shows
  // that the open below has reached the file.
  const int foer = AabneDeskriptorer(st);
  std::thread slip([&] {
    // If no new descriptor shows up within a second, the thread lets go all the same, so the test
    // ends instead of hanging.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (AabneDeskriptorer(st) <= foer && std::chrono::steady_clock::now() < frist)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The name goes while `anden` is still open, then the lock, and last the guard. This order
    // leaves the waiting open with a file that has no name.
    platform::removeFile(laas);
    anden.close();
    ::close(vagt);
  });
  Vaelg("1A2B3C4.4D1");
  const bool taget = VaelgOgLaasKunde(true);
  // Joined before the next ASSERT: a failing one returns from the test, and destroying a thread
  // that is still joinable ends the process.
  slip.join();
  ASSERT_TRUE(taget);
  ASSERT_TRUE(Findes(laas));
  platform::File tredje;
  // A lock kept on the nameless file would let this open succeed; the sharing violation shows that
  // the file now under the name is the locked one.
  EXPECT_EQ(tredje.open(laas, platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                        platform::FileDisposition::OpenAlways),
            platform::oserror::kSharingViolation);
  tredje.close();

  // This program lets go the same way: the name first, so the next one makes a new file.
  FrigivKundeLaas(laas);
  EXPECT_FALSE(Findes(laas));
}

TEST_F(KundeLaas, ChoosingAnotherCustomerMovesTheLockAndNoCustomerReleasesIt) {
  Vaelg("1111111.4D1");
  EXPECT_TRUE(VaelgOgLaasKunde(true));
  EXPECT_TRUE(HolderKundeLaas(Sti("1111111.LCK")));
  // False is returned for a refused customer and for one already held, so the result alone does
  // not tell that the lock is gone.
  EXPECT_FALSE(VaelgOgLaasKunde(true)) << "the customer already locked changes nothing";
  EXPECT_TRUE(Findes(Sti("1111111.LCK")));

  Vaelg("2222222.4D2");
  EXPECT_TRUE(VaelgOgLaasKunde(true));
  EXPECT_FALSE(Findes(Sti("1111111.LCK")));
  EXPECT_TRUE(HolderKundeLaas(Sti("2222222.LCK")));

  GenvaelgKunde();
  EXPECT_FALSE(ErKundeValgt());
  EXPECT_TRUE(KundeTilstand.LaastNavn.empty());
  EXPECT_FALSE(Findes(Sti("2222222.LCK")));
  EXPECT_FALSE(HolderKundeLaas(Sti("2222222.LCK")));
}

TEST_F(KundeLaas, TheInstallationCanSwitchLockingOffButAUserCannot) {
  // The user's own settings, registry and ini file, do not switch it off.
  base::WriteBoolToRegDB(0, base::CommonSettingsRegKey("Multiuser"), "CheckLock", false);
  base::WriteBoolToRegDB(0, base::SettingsRegKey(1, "", "Multiuser"), "CheckLock", false);
  base::IniWriteBool("", "Multiuser", "CheckLock", false);
  EXPECT_TRUE(TagKundeLaas("7654321", Sti("7654321.LCK"), false, true));
  EXPECT_TRUE(HolderKundeLaas(Sti("7654321.LCK")));
  FrigivKundeLaas(Sti("7654321.LCK"));
  EXPECT_FALSE(Findes(Sti("7654321.LCK")));

  // Same key and value name as the first write above; only the first argument differs, and this is
  // the write that counts.
  base::WriteBoolToRegDB(1, base::CommonSettingsRegKey("Multiuser"), "CheckLock", false);
  // True although no file is made: it means the caller may go on, not that a lock is held.
  EXPECT_TRUE(TagKundeLaas("7654321", Sti("7654321.LCK"), false, true));
  EXPECT_FALSE(Findes(Sti("7654321.LCK"))) << "no lock file with lock checking off";
  // Made by hand, so that the release has a file it could wrongly delete.
  quarel::testing::writeFileBytes(Sti("7654321.LCK"), "");
  FrigivKundeLaas(Sti("7654321.LCK"));
  EXPECT_TRUE(Findes(Sti("7654321.LCK"))) << "and none is deleted";
}

TEST_F(KundeLaas, NoLockOnFloppyDrivesNorWhenNotAskedTo) {
  const std::string b = platform::mapWindowsPath("B:\\KUNDER");
  platform::ensureFolder(b);
  // Both forms are recognised: the mapped path of drive B and a plain Windows path with a small
  // drive letter.
  EXPECT_TRUE(ErDiskettedrev(b + "/1234567.LCK"));
  EXPECT_TRUE(ErDiskettedrev("a:\\1234567.LCK"));
  EXPECT_FALSE(ErDiskettedrev(platform::mapWindowsPath("C:\\KUNDER") + "/1234567.LCK"));
  EXPECT_FALSE(ErDiskettedrev(Sti("1234567.LCK")));

  EXPECT_TRUE(TagKundeLaas("1234567", b + "/1234567.LCK", false, true));
  EXPECT_FALSE(Findes(b + "/1234567.LCK"));
  // The last argument says whether a lock is wanted. With false the answer is still true, and no
  // file appears.
  EXPECT_TRUE(TagKundeLaas("1234567", Sti("1234567.LCK"), false, false));
  EXPECT_FALSE(Findes(Sti("1234567.LCK")));
}

TEST_F(KundeLaas, LockFileNamesKeepTheWholePath) {
  // The extension is exchanged and one separator kept, whether or not the folder ends in a slash.
  EXPECT_EQ(LaasFilnavnFor("/data/2014/", "1A2B3C4.4D7"), "/data/2014/1A2B3C4.LCK");
  EXPECT_EQ(LaasFilnavnFor("/data/2014", "KW12AB.tmp"), "/data/2014/KW12AB.LCK");

  // A folder that alone is longer than a shortened name could be.
  const std::string dyb = data + "/" + std::string(90, 'm');
  platform::ensureFolder(dyb);
  KundeTilstand.DataMappe = dyb;
  Vaelg("7654321.4D1");
  EXPECT_EQ(KundeTilstand.LaasFilnavn, dyb + "/7654321.LCK");
  EXPECT_TRUE(VaelgOgLaasKunde(true));
  EXPECT_TRUE(Findes(dyb + "/7654321.LCK"));
  // Shares its first five digits with 7654321, so names cut short could end up as one lock for
  // both customers.
  Vaelg("7654399.4D1");
  EXPECT_TRUE(VaelgOgLaasKunde(true)) << "a second customer of the same folder has a lock of its own";
}

TEST_F(KundeLaas, WithoutAChoiceTheCurrentFileIsTheWorkingFile) {
  SaetLaasFilnavn();
  EXPECT_EQ(KundeTilstand.AktuelFilnavn, "KW1234.tmp");
  EXPECT_EQ(KundeTilstand.LaasFilnavn, Sti("KW1234.LCK"));
}

TEST_F(KundeLaas, TheDeleteCommandIsToldTheFilesStay) {
  int tilForaelder[2];
  ASSERT_EQ(::pipe(tilForaelder), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const char svar = TagKundeLaas("7654321", Sti("7654321.LCK"), false, true) ? 'y' : 'n';
    (void)!::write(tilForaelder[1], &svar, 1);
    for (;;) ::pause();
  }
  char svar = 0;
  ASSERT_EQ(::read(tilForaelder[0], &svar, 1), 1);
  ASSERT_EQ(svar, 'y');
  // The third argument marks a delete request and selects the message saying that the files stay.
  EXPECT_FALSE(TagKundeLaas("7654321", Sti("7654321.LCK"), true, true));
  // This process holds nothing here, and the holder is still alive, so the release has to leave
  // the file alone.
  FrigivKundeLaas(Sti("7654321.LCK"));
  EXPECT_TRUE(Findes(Sti("7654321.LCK"))) << "another program's lock is not deleted";
  ::kill(holder, SIGKILL);
  int status = 0;
  ::waitpid(holder, &status, 0);
  EXPECT_EQ(Viste(), std::vector<std::string>{"Kunde nr. 7654321 er optaget - filerne bliver ikke slettet "});
}

// A lock file that cannot be made at all names the folder's cause; the customer is not called busy.
TEST_F(KundeLaas, ALockTheFolderCannotTakeIsToldByItsCause) {
  // The hook returns the errno to fail a call with, or 0 to let it through. Only the creation of
  // lock files fails.
  const platform::FileCallHook forrige = platform::setFileCallHook([](platform::FileCall opkald, const std::string& sti) {
    return opkald == platform::FileCall::Create && sti.ends_with(".LCK") ? EACCES : 0;
  });
  const std::string mappe = platform::folderOfPath(Sti("7654321.LCK"));
  const std::string aarsag = "Du har ikke skriveadgang til mappen " + mappe +
                             ". Bed om skriveadgang til mappen, eller brug en mappe, du kan skrive i.";
  EXPECT_FALSE(TagKundeLaas("7654321.4D1", Sti("7654321.LCK"), false, true));
  EXPECT_FALSE(TagKundeLaas("7654321", Sti("7654321.LCK"), true, true));
  // Put back before the checks, since the hook would otherwise stay in force for later tests.
  platform::setFileCallHook(forrige);
  EXPECT_EQ(Viste(), (std::vector<std::string>{"Kunde nr. 7654321.4D1 kan ikke låses, og den åbnes derfor ikke. " + aarsag,
                                               "Kunde nr. 7654321 kan ikke låses - filerne bliver ikke slettet. " + aarsag}));
}

TEST_F(KundeLaas, TheOpenCustomerCannotBeDeletedByTheProgramItself) {
  Vaelg("7654321.4D1");
  ASSERT_TRUE(VaelgOgLaasKunde(true));
  // The lock does not ask who holds it: a delete request from the holding program is refused like
  // one from outside.
  EXPECT_FALSE(TagKundeLaas("7654321", Sti("7654321.LCK"), true, true));
  EXPECT_EQ(Viste(), std::vector<std::string>{"Kunde nr. 7654321 er optaget - filerne bliver ikke slettet "});
  EXPECT_TRUE(HolderKundeLaas(Sti("7654321.LCK"))) << "the customer stays locked";
}

TEST_F(KundeLaas, LeavingACustomerReleasesTheLockAndAfterATestRunItsTextFile) {
  // The lock file goes in every row; only the text file depends on `z`. The value 31 keeps it
  // although 30 and 32 delete it.
  const struct {
    std::uint8_t z;
    bool slettet;
  } tilfaelde[] = {{0, false}, {30, true}, {31, false}, {32, true}, {34, true}};
  for (const auto& t : tilfaelde) {
    Vaelg("1234567.4D1");
    ASSERT_TRUE(VaelgOgLaasKunde(true));
    quarel::testing::writeFileBytes(Sti("12345674.TXT"), "x");
    RTParam.ZVaerdi = t.z;
    RydKundeTekstfiler("1234567", true, data);
    EXPECT_FALSE(Findes(Sti("1234567.LCK"))) << int(t.z);
    EXPECT_EQ(!Findes(Sti("12345674.TXT")), t.slettet) << int(t.z);
    // Cleared by hand: with the name still set, the next round would count the customer as already
    // locked and get false.
    KundeTilstand.LaastNavn.clear();
  }
}

}  // namespace
}  // namespace quarel::customer_data
