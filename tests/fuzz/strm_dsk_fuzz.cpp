// The typed stream file: its header, its list of bookmarks, every record read in order and by name, the
// dump of each, and a block replaced and one deleted in a copy of the file.

#include <filesystem>
#include <sstream>

#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "fuzz_target.h"

namespace {

using namespace quarel;

void Dump(const base::TObjStrmBase& obj) {
  std::ostringstream text;
  obj.WriteTxt(text, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::WorkFolder() + "/strm.dat";
  fuzz::WriteInput(file, data, size);
  std::vector<std::string> names;
  fuzz::Refused([&] {
    base::TStrmDskObj s;
    s.SetBufferSize(4096);
    s.OpenRead(file);
    for (std::uint16_t i = 0; i < s.BookMarks().Count(); ++i) names.push_back(s.BookMarks().GetMark(i)->GetName());
    fuzz::Refused([&] { s.ReadHeaderStr(); });
    for (const std::string& name : names) {
      fuzz::Refused([&] {
        if (auto obj = s.ReadBookMark(name)) Dump(*obj);
      });
      if (auto header = s.ReadBookMarkHeader(name)) Dump(*header);
    }
    fuzz::Refused([&] {
      s.SeekStrm(base::TStrmHeadRec::kSize);
      while (s.Remaining() > 0) Dump(*s.ReadNext());
    });
    s.CloseStrm();
  });
  if (names.empty()) return 0;
  // The changes of a file in place, on a copy.
  const std::string copy = fuzz::WorkFolder() + "/strm-kopi.dat";
  fuzz::WriteInput(copy, data, size);
  fuzz::Refused([&] {
    base::TStrmDskObj s;
    s.UpdateBookMark(copy, names.front(), base::TObjString("fuzz"));
  });
  fuzz::Refused([&] {
    base::TStrmDskObj s;
    s.DeleteBookMark(copy, names.back());
  });
  return 0;
}
