// The accounting module's converter as the batch converter starts it, for the end-to-end tests: it writes the
// customer's accounting block to the "/Q=" file through the accounting XML export and ends 0, or 1 when the
// export failed or QUAREL_PR_KONVERTER_KODE asks for a failure.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "accounting/pr_block.h"
#include "accounting/xml/xml_eksport.h"
#include "customer_data/start_options.h"

int main(int argc, char** argv) {
  std::string kunde, maal;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("/K=", 0) == 0) kunde = quarel::customer_data::LodretTilBlank(a.substr(3));
    if (a.rfind("/Q=", 0) == 0) maal = a.substr(3);
  }
  if (const char* kode = std::getenv("QUAREL_PR_KONVERTER_KODE"); kode != nullptr && std::string(kode) != "0")
    return std::atoi(kode);
  if (maal.empty()) return 1;
  try {
    std::unique_ptr<quarel::accounting::TPrvdPRKundeObj> blok = quarel::accounting::LaesPRKundeBlok(kunde);
    const quarel::accounting::TRKundeObj tom;
    std::string aarsag;
    if (!quarel::accounting::xml::EksporterXml(blok != nullptr ? blok->GetRKunde() : tom, maal, &aarsag)) {
      std::fprintf(stderr, "%s\n", aarsag.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
