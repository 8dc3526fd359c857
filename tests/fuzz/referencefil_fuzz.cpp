// The reference file of a test run: read into the store, every figure of both persons asked for, then
// each figure stored again and the file written and read back, as a test run that writes the reference
// figures does. What was written must read back as it was stored.

#include <string>

#include "fuzz_target.h"
#include "tax_exchange/test_beregning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  namespace tx = quarel::tax_exchange;
  const std::string fil = fuzz::WorkFolder() + "/1234567.4T1";
  fuzz::WriteInput(fil, data, size);
  fuzz::Refused([&] {
    tx::TalLagerNulstil();
    if (!tx::TalLagerLaes(fil)) fuzz::Finding("an existing reference file was not read");
    std::int32_t sum = 0;
    for (const std::string_view navn : tx::TestNoegler())
      for (const char* person : {"_1", "_2"}) {
        const std::string n = std::string(navn) + person;
        std::string tekst;
        tx::TalLagerHentTekst(n, tekst, 255);
        sum += tx::TalLagerHentHeltal(n, 0) & 1;
        tx::TalLagerSaetHeltal(n, static_cast<std::int32_t>(n.size()) * -1000 - sum);
      }
    // A line of the input that names no figure stays; the figures read back as stored.
    const std::string ud = fuzz::WorkFolder() + "/skrevet.4T1";
    if (!tx::TalLagerSkriv(ud)) fuzz::Finding("the reference file could not be written");
    std::vector<std::int32_t> skrevet;
    for (const std::string_view navn : tx::TestNoegler())
      for (const char* person : {"_1", "_2"}) skrevet.push_back(tx::TalLagerHentHeltal(std::string(navn) + person, 1));
    if (!tx::TalLagerLaes(ud)) fuzz::Finding("the written reference file was not read");
    std::size_t i = 0;
    for (const std::string_view navn : tx::TestNoegler())
      for (const char* person : {"_1", "_2"})
        if (tx::TalLagerHentHeltal(std::string(navn) + person, 1) != skrevet[i++])
          fuzz::Finding("a stored figure did not read back: " + std::string(navn) + person);
  });
  tx::TalLagerFrigiv();
  return 0;
}
