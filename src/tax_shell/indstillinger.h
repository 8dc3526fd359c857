#pragma once
// The settings of the system settings dialog and the firm details dialog, read and stored without a
// screen.

#include <optional>
#include <string>

#include "customer_data/system_opsaetning.h"

namespace quarel::tax_shell {

// The system settings: read registry first, then the program's (or the shared) ini file, then the
// default; stored to the registry only.
struct SystemIndstillinger {
  bool AlwaysValid = true;
  bool TastNummer = true;
  bool AlwaysMax = false;
  bool AutoEnter = false;
  bool LbNrList = true;
  bool Slutskat = false;
  bool ToolbarStandard = true;
  bool BrugKundeliste = true;
  // [Kundeliste] "VaelgBrugKundeliste" of the shared ini: may the user choose between list and dialogs?
  bool KundelisteValgbar = true;

  static SystemIndstillinger Laes();
  void Gem() const;
};

// True when the stored "Toolbar" is exactly "STANDARD"; any other text means all icons.
bool LaesToolbarStandard();
void GemToolbar(bool standard);

// The message for an SE number that is neither empty, "00000000" nor eight characters without its blanks.
std::optional<std::string> SEnummerFejl(const std::string& seNummer);
// Stores the trimmed details to the registry (shared key, section "Firmaoplysninger") and, with older
// versions installed, to "QVSYS.INI" [System] in the system folder where they differ (one warning for a
// refused ini file), and into the firm record cut to its widths. The SE number is kept without blanks.
void GemFirmaOplysninger(const customer_data::FirmaRecord& felter, bool aeldreVersioner,
                         customer_data::FirmaRecord& firma);

}  // namespace quarel::tax_shell
