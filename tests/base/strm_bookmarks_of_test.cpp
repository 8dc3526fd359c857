/*
 * GetBookMarksOf opens a file on a closed stream, hands the caller its own copy of the bookmarks
 * and closes the file again.
 */
#include <gtest/gtest.h>

#include "base/strm_dsk.h"
#include "base/strm_test_util.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

TEST(GetBookMarksOf, CopiesTheBookmarksAndClosesTheFile) {
  testing::TempDir dir;
  const std::string file = dir.file("tre.dat");
  testing::writeFileBytes(file, testutil::ThreeBlockFile());
  TStrmDskObj s;
  std::unique_ptr<TStrmBookMarks> marks = s.GetBookMarksOf(file);
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
  ASSERT_EQ(marks->Count(), 3);
  EXPECT_EQ(marks->GetMark(1)->GetName(), "B");
  // Block A takes 10 bytes from 268 and B takes 6, so C starts at 284.
  EXPECT_EQ(marks->GetMark(2)->GetPosition(), 284);
  EXPECT_EQ(marks->GetMark(2)->GetKind(), 3);

  EXPECT_THROW(s.GetBookMarksOf(dir.file("mangler.dat")), ESDFileNotFound);
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
}

}  // namespace
}  // namespace quarel::base
