#pragma once
// A customer file of an earlier income year, taken into a 2014 customer as the conversion library takes
// it: the løbenummer comment, whether a property exists, the tax data (carried forward, or whole with
// the master data, as the input's first byte chooses), the losses, every property and the first one's
// record, and the estate. Each transfer starts from the same 2014 file; what a transfer wrote must open.

#include <fstream>
#include <iterator>
#include <string>

#include "base/log.h"
#include "conversion/konv_log.h"
#include "conversion/konv_overfoersel.h"
#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "fuzz_target.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::fuzz {

class TidligereAar {
 public:
  explicit TidligereAar(std::uint16_t aar)
      : aar_(aar),
        kilde_(WorkFolder() + "/Data/" + std::to_string(aar) + "/1234567." + std::to_string(aar % 10) + "D1"),
        destination_(WorkFolder() + "/Data/2014/1234567.4D1") {
    platform::ensureFolder(WorkFolder() + "/Data/" + std::to_string(aar));
    platform::ensureFolder(WorkFolder() + "/Data/2014");
    base::SaetBrugerIndstillingsMappe(WorkFolder());
    customer_data::TPrvdStamdataObj stamdata;
    stamdata.Rec.SetNavn(1, "Jens Ærø");
    stamdata.Rec.SetCivilSt(2);
    if (!customer_data::GemStamdata(destination_, stamdata)) Finding("no 2014 customer file");
    std::ifstream in(destination_, std::ios::binary);
    skabelon_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  void Koer(const std::uint8_t* data, std::size_t size) {
    WriteInput(kilde_, data, size);
    const std::uint8_t valg = size > 0 ? data[0] : 0;
    Refused([&] {
      bool fejl = false;
      std::string kommentar;
      conversion::UdfoerHentLoebenrKommentar(kilde_, aar_, fejl, kommentar);
    });
    Refused([&] { conversion::UdfoerEksisterEjendom(kilde_, aar_); });
    Overfoer([&] {
      return conversion::UdfoerOverfoerSingleData(destination_, kilde_, aar_, (valg & 1) != 0, (valg & 2) != 0,
                                                  (valg & 4) != 0 ? 1 : 0);
    });
    Overfoer([&] { return conversion::UdfoerOverfoerUnderskud(destination_, kilde_); });
    Overfoer([&] { return conversion::UdfoerOverfoerEjendom(0, destination_, kilde_, aar_, (valg & 8) != 0, (valg & 16) != 0); });
    Overfoer([&] {
      customer_data::EjdRecType rec{};
      return conversion::UdfoerOverfoerEjendomsRecord(destination_, kilde_, 1, aar_, 0, rec);
    });
    Overfoer([&] { return conversion::UdfoerOverfoerSkiftetBo(destination_, kilde_, aar_); });
  }

 private:
  template <class F>
  void Overfoer(F&& overfoersel) {
    std::ofstream(destination_, std::ios::binary | std::ios::trunc) << skabelon_;
    Refused([&] {
      if (!overfoersel()) return;
      if (!customer_data::LaesStamdata(destination_)) Finding("the 2014 file does not open after a transfer");
      customer_data::LaesSkatKundeBlok(destination_);
    });
  }

  platform::SilentUserInteraction ui_{[](const std::string&) {}};
  platform::ScopedUserInteraction scope_{ui_};
  std::uint16_t aar_;
  std::string kilde_, destination_, skabelon_;
};

}  // namespace quarel::fuzz
