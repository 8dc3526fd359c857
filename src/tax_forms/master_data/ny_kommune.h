#pragma once
// The taxation municipality of master data taken over from an income year with the old municipality
// numbers: each person's old number (KommuneNr) is mapped to its successor. One successor is taken
// without asking; several are offered to the user (TfNyKomValg) through an injected chooser.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "customer_data/stamdata_rec.h"

namespace quarel::base {
class TPostByKomLink;
}

namespace quarel::tax_forms {

// What the dialog shows: its heading, the old municipality and the successors sorted by name.
struct NyKommuneValg {
  std::string overskrift;
  std::string gammeltNavn;
  std::uint16_t gammeltNr = 0;
  struct Efterfoelger {
    std::string navn;
    std::uint16_t nr = 0;
  };
  std::vector<Efterfoelger> efterfoelgere;
};

// Shows the choice; the chosen number's text (as typed in the number box), or nothing on Cancel.
using NyKommuneVaelger = std::function<std::optional<std::string>(const NyKommuneValg& valg)>;

// The dialog's content for the person.
NyKommuneValg NyKommuneIndhold(const customer_data::StamdataRecType& sd, int person,
                               const base::TPostByKomLink& aktuel, const base::TPostByKomLink& forrige);

void VaelgNyKommuneForPerson(int person, customer_data::StamdataRecType& sd, const base::TPostByKomLink& aktuel,
                             const base::TPostByKomLink& forrige, const NyKommuneVaelger& vaelg);
void VaelgNyKommune(customer_data::StamdataRecType& sd, const base::TPostByKomLink& aktuel,
                    const base::TPostByKomLink& forrige, const NyKommuneVaelger& vaelg);

}  // namespace quarel::tax_forms
