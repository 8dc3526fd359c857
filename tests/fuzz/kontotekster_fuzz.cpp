// An account-text file as the programs read it: opened with the tax module's and the business module's
// limits, every number of its index looked up, and numbers beside them. An open file must give each
// number of its index a text of at most 255 characters; a damaged one is refused with its message.

#include <string>

#include "base/konto_tekster.h"
#include "fuzz_target.h"
#include "platform/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string fil = fuzz::WorkFolder() + "/QuarelRada2014.kto";
  fuzz::WriteInput(fil, data, size);
  for (bool virk : {false, true}) {
    fuzz::Refused([&] {
      base::KtRec kt = virk ? base::KtRec::ForVirk(fil) : base::KtRec(fil);
      if (!base::AabnKontoTekstFil(kt)) {
        if (!virk && kt.Fejl().empty()) fuzz::Finding("a refused file without a message");
        return;
      }
      if (kt.Antal() > kt.Graense) fuzz::Finding("more texts than the limit");
      // The numbers of the index, read from the input where the layout puts them.
      const std::size_t n = static_cast<std::size_t>(kt.Antal());
      const std::size_t indeks = size - 2 - 6 * n;
      for (std::size_t i = 0; i < n; ++i) {
        const auto nr = static_cast<std::int16_t>(data[indeks + 6 * i] | data[indeks + 6 * i + 1] << 8);
        std::string tekst;
        for (int nabo : {-1, 0, 1}) {
          base::LaesKontoTekst(kt, nr + nabo, tekst);
          if (platform::utf8Length(tekst) > 255) fuzz::Finding("a text longer than its record");
        }
      }
      base::LukKontoTekstFil(kt);
    });
  }
  return 0;
}
