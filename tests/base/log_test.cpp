/*
 * Checks the exact bytes that SkrivLogLinje and WriteLogLine leave on disk, and what they do when
 * they cannot write. Text goes in as UTF-8 and is stored as Windows-1252 with CR LF line ends.
 * Calls that name no log of their own write to log.txt in the user's settings folder, which
 * SaetBrugerIndstillingsMappe sets for the whole process, so a test that changes it must reset it
 * afterwards. A folder that cannot be made and a log that is a link do not raise, while a failed
 * open or write raises EInOutError.
 */
#include "base/log.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <regex>

#include "base/dates.h"
#include "base/exceptions.h"
#include "platform/file.h"
#include "platform/user_interaction.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::ScopedEnv;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// Counts the entries of /proc/self/fd, which Linux keeps for the open descriptors of the process.
// The sum includes "." and ".." and the descriptor of the listing itself, so only the difference
// between two calls means anything.
int AabneFiler() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (::readdir(d) != nullptr) ++n;
    ::closedir(d);
  }
  return n;
}

TEST(SkrivLogLinje, DefaultLogInTheUsersSettingsFolderGrowsLineByLine) {
  TempDir dir;
  // HOME points into the temporary folder, so the default .quarel folder is made there and not in
  // the home of whoever runs the tests.
  ScopedEnv home("HOME", dir.path());
  SaetBrugerIndstillingsMappe("");
  SkrivLogLinje("", "INFO Temp kundefil: kunde.4D1", false);
  SkrivLogLinje("", "privdat pds14.WriteSkatKundeToXml", false);
  EXPECT_EQ(readFileBytes(dir.file(".quarel/log.txt")),
            "INFO Temp kundefil: kunde.4D1\r\nprivdat pds14.WriteSkatKundeToXml\r\n");

  // A folder set at program start takes the place of the default.
  SaetBrugerIndstillingsMappe(dir.file("andet"));
  SkrivLogLinje("", "x", false);
  // The setting outlives this test, and the folder it names goes away with dir.
  SaetBrugerIndstillingsMappe("");
  EXPECT_EQ(readFileBytes(dir.file("andet/log.txt")), "x\r\n");
}

TEST(SkrivLogLinje, NamedLogInMissingFoldersKeepsEarlierContent) {
  TempDir dir;
  // Neither a nor a/b exists yet; the call makes both on the way.
  SkrivLogLinje(dir.file("a/b/eksport.log"), "første", false);
  EXPECT_EQ(readFileBytes(dir.file("a/b/eksport.log")), "f\xF8rste\r\n");  // Windows-1252 on disk

  writeFileBytes(dir.file("gl.log"), "gammel linje uden slut");
  // The new text follows the old content directly, with no line break put between them, so an
  // unfinished last line runs on.
  SkrivLogLinje(dir.file("gl.log"), "Værdipapir æøå", false);
  EXPECT_EQ(readFileBytes(dir.file("gl.log")),
            "gammel linje uden slut"
            "V\xE6rdipapir \xE6\xF8\xE5\r\n");
}

TEST(SkrivLogLinje, DateAndTimeLineBeforeTheText) {
  TempDir dir;
  // The day is taken before and after the call, and either one is accepted, because midnight may
  // pass in between.
  const std::string foer = DayNoToStr(TodayDayNo(), "-", true);
  SkrivLogLinje(dir.file("log.txt"), "INFO start", true);
  const std::string efter = DayNoToStr(TodayDayNo(), "-", true);
  const std::string indhold = readFileBytes(dir.file("log.txt"));
  std::smatch m;
  ASSERT_TRUE(std::regex_match(indhold, m,
                               std::regex(R"((\d\d-\d\d-\d{4}) ([01]\d|2[0-3]):[0-5]\d:[0-5]\d\r\nINFO start\r\n)")))
      << indhold;
  EXPECT_TRUE(m[1] == foer || m[1] == efter) << m[1];
}

TEST(SkrivLogLinje, FailuresLeaveNothingOpen) {
  TempDir dir;
  // The baseline for the comparison at the end, which catches a descriptor left open by one of the
  // failing calls.
  const int aabne = AabneFiler();

  // A folder that cannot be made: nothing is written and nothing is raised.
  writeFileBytes(dir.file("fil"), "indhold");
  // fil is a plain file, so it cannot serve as the folder of the log.
  EXPECT_NO_THROW(SkrivLogLinje(dir.file("fil/log.txt"), "x", false));
  EXPECT_EQ(readFileBytes(dir.file("fil")), "indhold");

  // A log that cannot be opened, and one that cannot be written.
  ::mkdir(dir.file("mappe").c_str(), 0755);
  // The name belongs to a folder, which cannot be opened for writing.
  EXPECT_THROW(SkrivLogLinje(dir.file("mappe"), "x", false), EInOutError);
  // The hook returns an error number to make a file call fail and 0 to let it through. Opening
  // fuld.log thus succeeds and the write fails as on a full disk.
  const platform::FileCallHook previous =
      platform::setFileCallHook([](platform::FileCall call, const std::string&) {
        return call == platform::FileCall::Write ? ENOSPC : 0;
      });
  try {
    SkrivLogLinje(dir.file("fuld.log"), "x", true);
    // ADD_FAILURE carries on to the line that restores the hook; leaving the test here would make
    // writes fail in later tests too.
    ADD_FAILURE() << "no error from a full disk";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.code(), platform::oserror::kDiskFull);
  }
  platform::setFileCallHook(previous);
  EXPECT_EQ(AabneFiler(), aabne);
}

TEST(SkrivLogLinje, ALogThatIsALinkIsNotWrittenAndTheUserIsToldOnce) {
  TempDir dir;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction brug(ui);
  const std::string log = dir.file("log.txt");
  writeFileBytes(dir.file("offer.txt"), "uroert");
  ASSERT_EQ(::symlink(dir.file("offer.txt").c_str(), log.c_str()), 0);
  // The link is neither followed nor replaced, and the call returns normally. The second call has
  // a date line and the same outcome.
  EXPECT_NO_THROW(SkrivLogLinje(log, "INFO en", false));
  EXPECT_NO_THROW(SkrivLogLinje(log, "INFO to", true));
  EXPECT_EQ(readFileBytes(dir.file("offer.txt")), "uroert");
  // Two refused lines, yet one message.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Filen " + log +
                                  " er en henvisning (et link) til en anden fil. Programmet skriver ikke gennem den. "
                                  "Der skrives ikke i denne log.");
}

TEST(WriteLogLine, OneStampedLineAppendedOrBegunAnew) {
  TempDir dir;
  SaetBrugerIndstillingsMappe(dir.file("bruger"));
  WriteLogLine("QVKONV.LOG", "første", true);
  WriteLogLine("QVKONV.LOG", "anden", false);
  // Here the stamp shares the line with the text and ends in a colon and a blank, whereas
  // SkrivLogLinje puts it on a line of its own.
  const std::string linje = R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d: )";
  EXPECT_TRUE(std::regex_match(readFileBytes(dir.file("bruger/QVKONV.LOG")),
                               std::regex(linje + "f\xF8rste\r\n" + linje + "anden\r\n")));
  // A last argument of true starts the file afresh, so both earlier lines must be gone.
  WriteLogLine("QVKONV.LOG", "ny", true);
  EXPECT_TRUE(std::regex_match(readFileBytes(dir.file("bruger/QVKONV.LOG")), std::regex(linje + "ny\r\n")));
  SaetBrugerIndstillingsMappe("");
}

}  // namespace
}  // namespace quarel::base
