/*
 * Hands out a file's bookmarks as a separate object; the stream is closed or released before
 * leaving.
 */
#include "base/strm_dsk.h"

namespace quarel::base {

std::unique_ptr<TStrmBookMarks> TStrmDskObj::GetBookMarksOf(const std::string& fileName) {
  OpenRead(fileName);
  try {
    std::unique_ptr<TStrmBookMarks> copy = CloneAs(BookMarks());
    CloseStrm();
    return copy;
  } catch (...) {
    ReleaseFile();
    throw;
  }
}

}  // namespace quarel::base
