// Every block of a customer file, read by its own reader and dumped; the whole file read block by block;
// then the master data written into it, as a save would.

#include <sstream>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/underskud.h"
#include "fuzz_target.h"

using namespace quarel;
namespace cd = quarel::customer_data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::WorkFolder() + "/1234567.4D1";
  fuzz::WriteInput(file, data, size);
  fuzz::Refused([&] { fuzz::Dump(cd::LaesStamdata(file)); });
  fuzz::Refused([&] { fuzz::Dump(cd::LaesSkatKundeBlok(file)); });
  fuzz::Refused([&] { fuzz::Dump(cd::LaesUnderskudNext(file)); });
  fuzz::Refused([&] { fuzz::Dump(cd::LaesLbnrKommentar(file)); });
  fuzz::Refused([&] { fuzz::Dump(cd::LaesOverfoersel(file)); });
  fuzz::Refused([&] { fuzz::Dump(cd::LaesOperatoerListe(file)); });
  // Every block kind by name, through the loaders of the tax module.
  for (const char* name : {"UNDERSKUD", "DØDSBO", "VIRKKUNDE", "PRKUNDE", "SKATTILPR", "ANLAEG2SK"}) {
    fuzz::Refused([&] {
      cd::TPrivDataObj container(&cd::SkatLoadList());
      fuzz::Dump(container.LoadBlock(file, name));
    });
  }
  fuzz::Refused([&] {
    cd::TPrivDataObj container(&cd::SkatLoadList());
    if (!container.LoadAllFromFile(file)) return;
    std::ostringstream text;
    container.WriteTxt(text, 0);
  });
  fuzz::Refused([&] {
    cd::TPrvdStamdataObj stamdata;
    if (cd::GemStamdata(file, stamdata) && !cd::LaesStamdata(file))
      fuzz::Finding("master data written into the file cannot be read back");
  });
  return 0;
}
