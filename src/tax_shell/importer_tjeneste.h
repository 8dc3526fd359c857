#pragma once
// The imports into a customer as it is opened (the comma files others left for it), for the main
// window's customer load.

#include "tax_shell/tjenester.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_shell {

class ImporterTjeneste : public Importer {
 public:
  // medBruger: false in a test run, which takes no comma file in (and so starts no library dialog).
  ImporterTjeneste(tax_calc::Beregning& b, bool medBruger) : b_(b), medBruger_(medBruger) {}

  bool ImporterVedAabning(const std::string& mappe, const std::string& filNavn) override;
  bool OpdaterVaerdipapirer(const std::string& kundefil, bool spring, VaerdipapirPunkt& punkt) override;
  bool AutoImportOgEksport() override;
  void AutoEksporter(const std::string& mappe, const std::string& filNavn) override;

 private:
  tax_calc::Beregning& b_;
  bool medBruger_;
};

}  // namespace quarel::tax_shell
