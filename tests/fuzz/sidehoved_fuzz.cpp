// A header or footer definition file as printing and the editor read it, then saved and read again, as
// the editor's OK saves it. A file is never refused, only read as far as it goes; what was saved must
// read back as it was.

#include <stdexcept>
#include <string>

#include "fuzz_target.h"
#include "print/dynamic_hi_print.h"
#include "print/prt_he_fo.h"

namespace {

bool Ens(const quarel::print::TPrintDlg& a, const quarel::print::TPrintDlg& b) {
  return a.PrtCellsPageOne == b.PrtCellsPageOne && a.PrtCellsRemainPages == b.PrtCellsRemainPages &&
         a.IncludeLinePageOne == b.IncludeLinePageOne && a.IncludeLineRemainPages == b.IncludeLineRemainPages &&
         a.Margin == b.Margin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string fil = fuzz::WorkFolder() + "/HeadDK2014.dat";
  const std::string gemt = fuzz::WorkFolder() + "/gemt.dat";
  fuzz::WriteInput(fil, data, size);
  fuzz::Refused([&] {
    print::TPrintHeaderDlg laest;
    laest.FileName = fil;
    laest.LoadFromFile();
    for (std::int32_t side : {0, 1}) {
      std::array<bool, 3> linjer{};
      laest.GetIncludeLines(side, linjer);
      if (laest.GetCells(side).size() != 9) fuzz::Finding("a page kind without its nine cells");
    }
    // The cells as printing defines them, and the definition's text dump.
    print::TDynamicHiPrint linjer(nullptr);
    std::string foerste, resten;
    try {
      print::HeaderFooterToLineDefs(laest, linjer, foerste, resten);
    } catch (const std::runtime_error& e) {
      // Printing refuses a cell of an adjustment it does not know, and nothing else.
      if (std::string(e.what()) != "GetCellJust: Unknown cellajustmenttype") throw;
    }
    laest.WriteDebugFile();
    laest.FileName = gemt;
    laest.SaveToFile();
    print::TPrintHeaderDlg igen;
    igen.FileName = gemt;
    igen.LoadFromFile();
    // Saving cuts what does not fit its field; from then on the definition keeps what it holds.
    igen.SaveToFile();
    print::TPrintHeaderDlg tredje;
    tredje.FileName = gemt;
    tredje.LoadFromFile();
    if (!Ens(igen, tredje)) fuzz::Finding("a saved definition did not read back as it was saved");
  });
  return 0;
}
