// The test print's PDF file holds the customer's printouts with the CPR numbers: it is made for its user
// alone, as the customer file beside it is, whatever the umask of the session.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "integration/testkoersel_miljoe.h"
#include "support/program_run.h"

namespace quarel::integration {
namespace {

TEST_F(Testkoersel, TheTestPrintsPdfFileIsReadableByItsUserAlone) {
  quarel::testing::RunEnvironment miljoe;
  miljoe.umask = 022;
  ASSERT_EQ(quarel::testing::runProgram(program, {"/K=" + kundefil, "/Z=31"}, miljoe, 120).code, 0);
  const std::string pdf = kunder + "/1234567.4T1.pdf";
  for (int koersel = 1; koersel <= 2; ++koersel) {
    SCOPED_TRACE(koersel == 1 ? "a new file" : "the file of the run before replaced");
    const auto k = quarel::testing::runProgram(program, {"/K=" + kundefil, "/Z=32"}, miljoe, 120);
    ASSERT_EQ(k.code, 0) << k.err;
    struct stat st {};
    ASSERT_EQ(::lstat(pdf.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
}

}  // namespace
}  // namespace quarel::integration
