// A customer file opened as the tax module opens it, calculated, saved with its master data, then opened
// and saved twice. What the program saved must open again, and opening and saving without a change must
// keep the file as it is.

#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "skatteprogram.h"
#include "tax_calc/core/calc_driver.h"

namespace {

using namespace quarel;
namespace cd = quarel::customer_data;

using fuzz::Bytes;
const std::string& kFil = fuzz::kKundefil;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Skatteprogram program;
  program.Reset();
  const std::string file = program.data + "/" + kFil;
  fuzz::WriteInput(file, data, size);
  program.Vaelg(kFil);
  fuzz::Refused([&] {
    cd::AabnAktuelKunde(true);
    if (!cd::ErKundeValgt()) return;  // data of a newer program: refused
    fuzz::Refused([&] { tax_calc::BeregnSkat(*program.beregning, false); });
    const int before = program.messages;
    cd::GemKundeData(true);
    if (program.messages != before) return;  // refused: a block of a version this program does not write
    if (!cd::LaesStamdata(file) || !cd::LaesSkatKundeBlok(file)) fuzz::Finding("the saved customer does not open");
    // Opening evens out what the calculation left (a single customer's person 2 is cleared); from then
    // on an open and a save without a change keep the file as it is.
    cd::AabnAktuelKunde(true);
    cd::GemKundeData(true);
    const std::string saved = Bytes(file);
    cd::AabnAktuelKunde(true);
    cd::GemKundeData(true);
    if (Bytes(file) != saved) fuzz::Finding("a customer opened and saved again changed its file");
  });
  cd::GenvaelgKunde();
  return 0;
}
