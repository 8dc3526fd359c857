#pragma once
// The comma-file import of business data straight into a customer file, without the business module's
// window: the year-conversion library runs it for the tax module. The customer file's master data and
// business data are read, the import runs as from the business module's menu, and an accepted import is
// written back as the customer file's business block.

#include <functional>
#include <string>

#include "business/virk_modul.h"

namespace quarel::business {

// True when the dialog step imported data and they were written back as the business block, stamped with
// the operator's first three initials and today's date. No master data, business data that cannot be
// read, no business or a refused import: false and the file untouched; a failed write: false. Errors are
// shown as the step's message with the error's own after it.
// dialog: shows TfDataInd on the module it is given and answers whether it closed with an accepted import.
bool UdfoerImportVirkData(const std::string& kundeFil, const std::string& initialer,
                          const std::function<bool(VirkModul&)>& dialog);

// The business block of the customer file into the work area; false, and the work area unchanged, when
// the file has none.
bool HentVirkDataFraKundefil(const std::string& kundeFil, VirkData& data);

}  // namespace quarel::business
