#pragma once
// A print component on the fixed-metric printers for the tests of the document, its pagination and its
// components: Times New Roman 10 points, one text-dump column (1/12 inch) a character, margins 0.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec.h"
#include "print/fixed_metric_device.h"
#include "print/prog_print.h"
#include "print/table_print.h"

namespace quarel::print::testing {

// The height of a plain line of 10 points on the fixed printer: em 83 pixels of 28.7 / 6780 cm, and the
// extra leading of 0.8 above it.
inline constexpr double kEmCm = 83 * 28.7 / 6780;
inline constexpr double kLineCm = kEmCm * 1.8;
// A table row of 10 points: the em and 0.1 of it above and below.
inline constexpr double kRowCm = kEmCm * 1.2;

class TFixedRun {
 public:
  TFixedRun() {
    Print.SetTable(&Table);
    Print.OnGetHeader = [](TProgPrint& p, bool) { p.SetFontSize(10); };
  }

  // Prints a document whose body write writes; the text of each page.
  std::vector<std::vector<std::string>> Pages(const std::function<void(TProgPrint&)>& write) {
    Print.OnCreatePrint = [&](TProgPrint& p) {
      p.SetFontSize(10);
      write(p);
    };
    Print.Print();
    return Printing.System().LastJobPages();
  }

  // Writes one table row of texts, one a cell.
  void Row(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      Table.BeginCell(static_cast<std::int32_t>(i));
      Print.WriteText(texts[i]);
      Table.EndCell();
    }
    Print.NewLine();
  }

  TFixedMetricPrinting Printing;
  TProgPrint Print;
  TTablePrint Table;
};

// A line of the text dump: each text at its column.
inline std::string At(const std::vector<std::pair<std::size_t, std::string>>& texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    while (platform::utf8Length(line) < column) line += ' ';
    line += text;
  }
  return line;
}

}  // namespace quarel::print::testing
