#include "tax_exchange/windows/kundefil_dialog.h"

#include "customer_data/kunde_preview.h"

namespace quarel::tax_exchange {

TSkatOpenPreviewDialog::TSkatOpenPreviewDialog() {
  OnPreview = [](print::TPBOpenPreview& dialog, const std::string& ext) {
    std::string tekst;
    for (const std::string& linje : customer_data::KundefilPreviewLinjer(dialog.FileName, ext)) tekst += linje + "\n";
    dialog.SetPreviewText(tekst);
  };
}

}  // namespace quarel::tax_exchange
