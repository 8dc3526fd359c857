/*
 * Picks a customer file and answers its path, or an empty string on both cancel and error. The
 * constructor hooks the preview so that each selected file is shown as text lines.
 */
#include "tax_exchange/windows/kundefil_dialog.h"

#include <exception>
#include <filesystem>

#include "customer_data/kunde_preview.h"
#include "platform/user_interaction.h"

namespace quarel::tax_exchange {

TSkatOpenPreviewDialog::TSkatOpenPreviewDialog() {
  OnPreview = [](print::TPBOpenPreview& dialog, const std::string& ext) {
    std::string tekst;
    for (const std::string& linje : customer_data::KundefilPreviewLinjer(dialog.FileName, ext)) tekst += linje + "\n";
    dialog.SetPreviewBackground(kKundePreviewBaggrund);
    dialog.SetPreviewText(tekst);
  };
}

// Bits 0 to 7 are tested one by one: 0x05 gives {0, 2}, and 0 gives an empty set.
std::set<std::uint8_t> AarSaetAf(std::uint8_t bits) {
  std::set<std::uint8_t> saet;
  for (std::uint8_t i = 0; i < 8; ++i)
    if ((bits & (1u << i)) != 0) saet.insert(i);
  return saet;
}

std::string VaelgKundefil(QWidget* parent, const std::string& titel, std::uint8_t aarIndeks,
                          const std::set<std::uint8_t>& aarSaet, const std::string& start) {
  TSkatOpenPreviewDialog dlg;
  dlg.SetYearIndex(aarIndeks);
  dlg.SetYearSet(aarSaet);
  dlg.Title = titel;
  std::error_code ec;
  // The error_code overload does not throw, so a missing path counts as a file and its parent
  // folder is opened.
  if (std::filesystem::is_directory(start, ec)) {
    dlg.InitialDir = start;
  } else {
    dlg.InitialDir = std::filesystem::path(start).parent_path().string();
    dlg.FileName = start;
  }
  try {
    return dlg.Execute(parent) ? dlg.FileName : std::string();
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", e.what());
    return {};
  }
}

}  // namespace quarel::tax_exchange
