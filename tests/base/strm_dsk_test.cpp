#include "base/strm_dsk.h"

#include <gtest/gtest.h>

#include "base/strm_test_util.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testutil::B;
using testutil::HeaderBytes;
using testutil::LE16;
using testutil::LE32;
using testutil::TrailerBytes;

TEST(StrmDsk, FileWithoutBlocksIsHeaderAndEmptyTail) {
  quarel::testing::TempDir dir;
  const std::string path = dir.file("empty.dat");
  TStrmDskObj s;
  s.OpenWriteStrm(path);
  s.WriteHeaderStr("KUNDE");
  s.CloseStrm();
  const std::string expected = HeaderBytes("KUNDE") + LE16(120) + LE16(115) + LE16(105) + LE16(0) + B({0}) +
                               TrailerBytes(268);
  ASSERT_EQ(expected.size(), 292u);
  EXPECT_EQ(quarel::testing::readFileBytes(path), expected);
}

}  // namespace
}  // namespace quarel::base
