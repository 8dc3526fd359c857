#pragma once
// The tax module's open dialog for customer files (TSkatOpenPreviewDialog): the customer-file dialog of
// the print engine, whose preview pane shows who the selected customer is (year, file, løbenummer and
// comment, civil status, names and CPR numbers, and the properties a transfer from an earlier year would
// carry over) without opening the file, highlighted as the program highlights it.

#include <cstdint>
#include <set>
#include <string>

#include "print/windows/open_preview_dialog.h"

class QWidget;

namespace quarel::tax_exchange {

class TSkatOpenPreviewDialog : public print::windows::TQVOpenPreviewDialog {
 public:
  TSkatOpenPreviewDialog();
};

// The background of the customer preview: a Windows colour value, blue and green full, red none.
inline constexpr std::uint32_t kKundePreviewBaggrund = 0x00FFFF00;

// A year set as the callers write it, one bit per year index (bit i for index i): the indexes it holds.
std::set<std::uint8_t> AarSaetAf(std::uint8_t bits);

// Runs the dialog as a caller asks for it: the customer files of the year index (2 this year, 1 last year,
// 0 the year before), with the entry of all years when the year set holds more than that year; from start
// (a file, whose folder it opens with the file chosen, or a folder). The chosen file, or empty when
// cancelled; a dialog that cannot run says why.
std::string VaelgKundefil(QWidget* parent, const std::string& titel, std::uint8_t aarIndeks,
                          const std::set<std::uint8_t>& aarSaet, const std::string& start);

}  // namespace quarel::tax_exchange
