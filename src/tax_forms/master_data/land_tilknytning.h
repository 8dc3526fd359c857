#pragma once
// The country link dialog's list (TfTilknytLand): the targets a foreign property's capital income can
// be linked to, built from the customer's foreign-income record. A link value is 0 for no link, 4 the
// income under § 33 (component 4) and 5 to 19 the foreign-income entries 1 to 15 (components 5 to 19).

#include <string>
#include <vector>

#include "customer_data/udland_rec.h"

namespace quarel::tax_forms {

struct LandValg {
  std::string tekst;
  int vaerdi = 0;
  bool operator==(const LandValg&) const = default;
};

// The list of the record; nullptr (no foreign-income data) gives an empty list.
std::vector<LandValg> TilknytLandListe(const customer_data::UdlandRecType* rec);

// The list with its selection, as the dialog holds it.
class TilknytLand {
 public:
  void Fyld(const customer_data::UdlandRecType* rec);
  const std::vector<LandValg>& Liste() const { return liste_; }
  // The selected item, -1 for none.
  int Valgt = -1;
  // OK is enabled only after the user chose an item.
  bool OkAktiv = false;
  void Klik(int indeks);
  int ValgtVaerdi() const;
  std::string TekstForVaerdi(int vaerdi) const;
  // Selects the item of the value; -1 clears; a value not in the list leaves the selection.
  void VaelgVaerdi(int vaerdi);

 private:
  std::vector<LandValg> liste_;
};

}  // namespace quarel::tax_forms
