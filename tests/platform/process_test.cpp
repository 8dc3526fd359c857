#include "platform/process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

TEST(Process, TheExitCodeComesBackAndTheCallersLoopTurnsWhileWaiting) {
  int turns = 0;
  const ProcessResult r = runProcessAndWait("/bin/sh", {"-c", "sleep 0.35; exit 3"}, [&] { ++turns; });
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 3);
  // A turn at least every 100 ms.
  EXPECT_GE(turns, 3);
  EXPECT_FALSE(runProcessAndWait("/nonexistent/program", {}).started);
}

TEST(Process, AShortProgramCostsItsOwnTimeNotAWholeTurnOfTheLoop) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) ASSERT_EQ(runProcessAndWait("/bin/true", {}, [] {}).exitCode, 0);
  // Ten turns of 100 ms would take a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

// The tax module holds its window off and takes events in the caller's turn while a module works; a
// program that ended before the first look at it must get that turn too. Whether it has ended by then is
// the machine's race, so it is run many times.
TEST(Process, TheCallerHasATurnAlsoWhenTheProgramEndsAtOnce) {
  for (int i = 0; i < 200; ++i) {
    int turns = 0;
    ASSERT_EQ(runProcessAndWait("/bin/true", {}, [&] { ++turns; }).exitCode, 0);
    ASSERT_GE(turns, 1) << "run " << i;
  }
}

TEST(Process, AProgramStillRunningWhenTheWaitRunsOutIsStopped) {
  const auto start = std::chrono::steady_clock::now();
  const ProcessResult r = runProcessAndWait("/bin/sh", {"-c", "exec sleep 30"}, [] {}, 300);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.exitCode, -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // One that ends in time is not touched.
  const ProcessResult kort = runProcessAndWait("/bin/sh", {"-c", "exit 4"}, [] {}, 5000);
  EXPECT_FALSE(kort.timedOut);
  EXPECT_EQ(kort.exitCode, 4);
}

TEST(Process, ADetachedProgramRunsOnAndAMissingOneGivesItsReason) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("koerte");
  EXPECT_EQ(startDetached("/bin/sh", {"-c", "echo ja > \"$0\"", fil}), 0);
  for (int i = 0; i < 200 && !std::filesystem::exists(fil); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(fil));
  EXPECT_EQ(startDetached("/nonexistent/program", {}), ENOENT);
}

}  // namespace
}  // namespace quarel::platform
