// An R75 result file from the tax authority's viewer: read as the import reads it, and its sequences
// imported into both persons of an open customer, twice, as a repeated import does.

#include <vector>

#include "customer_data/beregning_kobling.h"
#include "customer_data/work_areas.h"
#include "fuzz_target.h"
#include "platform/user_interaction.h"
#include "tax_exchange/r75_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string file = fuzz::WorkFolder() + "/Result.xml";
  fuzz::WriteInput(file, data, size);
  std::vector<tax_exchange::R75Sekvens> sekvenser;
  if (tax_exchange::LaesR75Resultat(file, sekvenser) != tax_exchange::R75Resultat::Indlaest) return 0;
  platform::SilentUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  customer_data::Beregningskobling().PersonSatsPct = [](int) { return 0.08; };
  customer_data::OpretBeregningsomraader();
  tax_exchange::TR75Importer importer(fuzz::WorkFolder(), fuzz::WorkFolder());
  fuzz::Refused([&] {
    for (int gang = 0; gang < 2; ++gang)
      for (int person = 1; person <= 2; ++person) importer.ImporterSekvenser(person, sekvenser);
  });
  customer_data::FrigivBeregningsomraader();
  return 0;
}
