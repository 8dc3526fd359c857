#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "base/exceptions.h"
#include "base/file_tests.h"
#include "base/shared_file.h"
#include "platform/user_interaction.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using Names = std::vector<std::string>;

std::string pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 13) % 253);
  return s;
}

bool entryExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

class CopyTest : public ::testing::Test {
 protected:
  ~CopyTest() override { SetFreeSpaceQuery({}); }

  TempDir dir;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction installed{ui};
  std::string src = dir.file("src.dat");
  std::string dst = dir.file("dst.dat");
};

TEST_F(CopyTest, CopiesEveryByte) {
  for (std::size_t size : {0, 1, 4096, 4097, 10000}) {
    writeFileBytes(src, pattern(size));
    writeFileBytes(dst, "an older and longer destination");
    EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, false), CopyResult::Ok) << size;
    EXPECT_EQ(readFileBytes(dst), pattern(size)) << size;
  }
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CopyTest, TheSameFileIsLeftAlone) {
  writeFileBytes(src, "precious");
  for (const std::string& other : {" " + src + "  ", dir.file("SRC.DAT"), dir.path() + "/./src.dat"})
    EXPECT_EQ(CopyFileWithSpaceCheck(src, other, false), CopyResult::Ok) << other;
  EXPECT_EQ(readFileBytes(src), "precious");
}

TEST_F(CopyTest, MissingSourceOrDestinationFolderFailsAtOnce) {
  writeFileBytes(src, "x");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CopyFileWithSpaceCheck(dir.file("none"), dst, false), CopyResult::Failed);
  EXPECT_EQ(CopyFileWithSpaceCheck(src, dir.file("no/dst.dat"), false), CopyResult::Failed);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
  EXPECT_FALSE(entryExists(dst));
}

// Exactly 8,192 bytes free is too little; one more is enough.
TEST_F(CopyTest, ALocalDiskWithTooLittleRoomStopsTheCopy) {
  writeFileBytes(src, pattern(100));
  std::string asked;
  SetFreeSpaceQuery([&](const std::string& path) {
    asked = path;
    return std::int64_t{8192};
  });
  writeFileBytes(dst, "old");
  EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, false), CopyResult::DiskFull);
  EXPECT_EQ(asked, dst);
  // The copy is built beside the destination: a stopped copy leaves it as it was.
  EXPECT_EQ(readFileBytes(dst), "old");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, "Disken er fuld - Kopieringen afbrudt\r\nKopier fra : " + src +
                                  "\r\nKopier til : " + dst);

  SetFreeSpaceQuery([](const std::string&) { return std::int64_t{8193}; });
  EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, false), CopyResult::Ok);
  SetFreeSpaceQuery([](const std::string&) { return std::int64_t{-1}; });  // cannot be told: not guarded
  EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, false), CopyResult::Ok);
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(CopyTest, ADiskRunningFullHalfWayErasesThePartialCopy) {
  writeFileBytes(src, pattern(10000));
  int blocks = 0;
  SetFreeSpaceQuery([&](const std::string&) { return ++blocks < 3 ? std::int64_t{1} << 30 : 0; });
  EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, false), CopyResult::DiskFull);
  EXPECT_EQ(blocks, 3);
  EXPECT_FALSE(entryExists(dst));
}

TEST_F(CopyTest, AnInputOutputErrorHalfWayRaisesAndLeavesNoPartialCopy) {
  writeFileBytes(src, pattern(10000));
  const int code = quarel::testing::runWithFileSizeLimit(5000, [&] {
    try {
      CopyFileWithSpaceCheck(src, dst, false);
    } catch (const EInOutError&) {
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(entryExists(dst));
}

TEST_F(CopyTest, ProgressAdvancesTheOpenGaugeByEveryBlock) {
  writeFileBytes(src, pattern(10000));
  EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, true), CopyResult::Ok);  // no gauge open
  {
    TKopiFremdrift gauge("Kopierer kundefiler", 10000);
    EXPECT_EQ(KopiFremdriftVindue, &gauge);
    EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, false), CopyResult::Ok);
    EXPECT_TRUE(ui.progressValues.empty());
    EXPECT_EQ(CopyFileWithSpaceCheck(src, dst, true), CopyResult::Ok);
    EXPECT_EQ(gauge.Position(), 10000);
  }
  EXPECT_EQ(KopiFremdriftVindue, nullptr);
  EXPECT_EQ(ui.progressCaptions, Names{"Kopierer kundefiler"});
  EXPECT_EQ(ui.progressValues, (std::vector<int>{40, 81, 100}));  // 4,096, 8,192 and 10,000 of 10,000
}

TEST_F(CopyTest, AGaugeIsFilledByACountThatReachesItsMaximum) {
  TKopiFremdrift gauge("", 100);
  gauge.Advance(60);
  gauge.Advance(60);
  EXPECT_EQ(gauge.Position(), 100);
  EXPECT_EQ(ui.progressValues, (std::vector<int>{60, 100}));
}

// Each of a customer's files of the year (one per løbenummer) goes to the file of the new customer number
// with the same løbenummer; other years and other customers stay behind.
TEST_F(CopyTest, MaskCopyOfACustomersFiles) {
  const std::string from = dir.file("from"), to = dir.file("to");
  ASSERT_EQ(::mkdir(from.c_str(), 0777), 0);
  ASSERT_EQ(::mkdir(to.c_str(), 0777), 0);
  for (const char* n : {"1234567.4D1", "1234567.4D2", "1234567.4D5", "1234567.3D1", "1234568.4D1", "1234567.4D"})
    writeFileBytes(from + "/" + n, std::string("content of ") + n);
  EXPECT_EQ(CopyFilesByMask(from, to, "1234567.4D?", "7654321.4D?", false), 3);
  Names copied;
  FindFiles(to, "*", false, false, false, copied);
  EXPECT_EQ(copied, (Names{"7654321.4D1", "7654321.4D2", "7654321.4D5"}));
  for (const char* n : {"1", "2", "5"})
    EXPECT_EQ(readFileBytes(to + "/7654321.4D" + n), std::string("content of 1234567.4D") + n);

  EXPECT_EQ(CopyFilesByMask(from, to, "9999999.4D?", "7654321.4D?", false), 0);  // nothing matches
  writeFileBytes(from + "/KUNDE1", "k");
  EXPECT_EQ(CopyFilesByMask(from, to, "kunde?", "ARKIV?", false), 1);  // names without a "."
  EXPECT_EQ(readFileBytes(to + "/ARKIV1"), "k");
}

TEST_F(CopyTest, OneFileCopyAnswersOneOrMinusOne) {
  writeFileBytes(src, "x");
  EXPECT_EQ(CopyFilesByMask(dir.path(), dir.path(), "src.dat", "src.TD1", false), 1);
  EXPECT_EQ(readFileBytes(dir.file("src.TD1")), "x");
  EXPECT_EQ(CopyFilesByMask(dir.path(), dir.path(), "none.dat", "x.dat", false), -1);
}

// The first failure ends a mask copy with -1; nothing after it is copied and nothing partial is left.
TEST_F(CopyTest, MaskCopyStopsAtTheFirstFailure) {
  const std::string from = dir.file("from"), to = dir.file("to");
  ASSERT_EQ(::mkdir(from.c_str(), 0777), 0);
  ASSERT_EQ(::mkdir(to.c_str(), 0777), 0);
  writeFileBytes(from + "/1234567.4D1", "one");
  ASSERT_EQ(::symlink((from + "/gone").c_str(), (from + "/1234567.4D2").c_str()), 0);  // cannot be opened
  writeFileBytes(from + "/1234567.4D3", "three");
  EXPECT_EQ(CopyFilesByMask(from, to, "1234567.4D?", "7654321.4D?", false), -1);
  Names copied;
  FindFiles(to, "*", false, false, false, copied);
  EXPECT_EQ(copied, Names{"7654321.4D1"});

  SetFreeSpaceQuery([](const std::string&) { return std::int64_t{0}; });
  EXPECT_EQ(CopyFilesByMask(from, to, "1234567.4D?", "7654321.4D?", false), -1);
  EXPECT_EQ(ui.shown.size(), 1u);  // told once
}

}  // namespace
}  // namespace quarel::base
