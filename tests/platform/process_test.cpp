#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>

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

}  // namespace
}  // namespace quarel::platform
