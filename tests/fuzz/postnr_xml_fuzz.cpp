// A postal and municipality data file: loaded as the program loads it, and every post code, town and
// municipality it holds looked up, with the rates of the income year.

#include <vector>

#include "base/postal_data.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string file = fuzz::WorkFolder() + "/PostByKom.xml";
  fuzz::WriteInput(file, data, size);
  fuzz::Refused([&] {
    base::TPostByKomLink link;
    link.SetXMLFile(file);
    link.SetAppYear(2014);
    link.ActivateLink();
    for (std::int32_t i = 0; i < link.PostNrList().Count(); ++i) {
      const auto& post = static_cast<const base::TPostNrByNavnObj&>(*link.PostNrList().GetItem(i));
      link.GetPostNr(link.GetByNavn(post.PostNr));
    }
    for (std::int32_t i = 0; i < link.KomNrList().Count(); ++i) {
      const auto& kom = static_cast<const base::TKomObj&>(*link.KomNrList().GetItem(i));
      link.GetKomNr(link.GetKomNavn(kom.KomNr));
      link.KomSkiftFra(kom.KomNr);
      link.KomSkiftTil(kom.KomNr);
      fuzz::Refused([&] { link.GetSatser(kom.KomNr, 2014); });
    }
  });
  return 0;
}
