#pragma once
// The tax module's open dialog for customer files (TSkatOpenPreviewDialog): the customer-file dialog of
// the print engine, whose preview pane shows who the selected customer is (year, file, løbenummer and
// comment, civil status, names and CPR numbers, and the properties a transfer from an earlier year would
// carry over) without opening the file.

#include "print/windows/open_preview_dialog.h"

namespace quarel::tax_exchange {

class TSkatOpenPreviewDialog : public print::windows::TQVOpenPreviewDialog {
 public:
  TSkatOpenPreviewDialog();
};

}  // namespace quarel::tax_exchange
