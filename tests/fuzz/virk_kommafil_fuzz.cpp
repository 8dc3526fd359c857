// A business comma file: read and imported into a customer with one business, overwriting everything
// (a run without a user takes every default answer).

#include <string>

#include "business/import/komma_import.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string fil = fuzz::WorkFolder() + "/12345678.frr";
  fuzz::WriteInput(fil, data, size);
  fuzz::Refused([&] {
    bool harFejl = false;
    const business::ImportLinjer linjer = business::LaesKommafil(fil, harFejl);
    for (const auto& l : linjer)
      if (l->FieldCount() != 2) fuzz::Finding("a data line kept without exactly two fields");
    business::VirkModul m;
    m.KundeFil = fuzz::WorkFolder() + "/K0001.dat";
    business::VirkRecType& v = m.Data.TilfoejVirk();
    v[business::VirkRecType::SENr] = "12345678";
    v[business::VirkRecType::VirkNavn] = "Fuzz";
    std::vector<business::TLoadVirk> valg;
    business::OpbygVirkListe(m, valg, "frr");
    if (valg.size() != 1 || valg[0].DataFil.empty()) fuzz::Finding("the business's comma file is not found");
    const bool ok = business::ImporterVirkData(m, valg, true);
    if (ok && harFejl) fuzz::Finding("a file with faulty lines imported without a fault");
  });
  return 0;
}
