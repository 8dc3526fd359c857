#pragma once
// The voucher list's two tables as the window shows them and as they print: the voucher lines under their column
// heading, each line's note on a row of its own, and the private consumption of the last five years below.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "accounting/statements/bilagsliste.h"
#include "accounting/table_handler.h"
#include "print/section_writer.h"

namespace quarel::accounting {

class TUdBilagTabel {
 public:
  static constexpr const char* kKolonneOver = "KOLONNEOVER";
  static constexpr const char* kTekst = "TEKST";
  static constexpr const char* kNote = "NOTE";
  static constexpr const char* kPfKolonneOver = "PRIVATFORBRUGKOLONNEOVER";
  static constexpr const char* kPfTekst = "PRIVATFORBRUGTEKST";
  static const std::vector<std::string>& BilagOverskrifter();
  static const std::vector<std::string>& PrivatforbrugOverskrifter();

  TUdBilagTabel();
  // Binds the voucher table to the grid and fills it with the heading, which stays in view, and the lines, which it
  // keeps; a line with a note that is not only blanks gets a note row below it.
  void FyldBilag(ui::GridModel& grid, std::vector<TBilagLinje> linjer);
  // The private-consumption table: its heading and one row of the five texts.
  void FyldPrivatforbrug(ui::GridModel& grid, const std::array<std::string, 5>& tekster);
  // The printout: the voucher rows, a 0.1 cm gap and the private-consumption rows, laid out by the voucher list's
  // own sections; the column heading opens the table so that it repeats on every page. sidehovedFod adds the page
  // header and footer.
  void OpbygUdskrift(print::THiPrintNT& hiPrint, bool grafik,
                     const std::function<void(print::THiPrintNT&)>& sidehovedFod = {});

  TTableHandler& Bilag() { return bilag_; }
  TTableHandler& Privatforbrug() { return privatforbrug_; }
  const std::vector<TBilagLinje>& Linjer() const { return linjer_; }

 private:
  TTableHandler bilag_, privatforbrug_;
  std::vector<TBilagLinje> linjer_;
};

}  // namespace quarel::accounting
