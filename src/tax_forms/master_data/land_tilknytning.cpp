/*
 * Turns a foreign-income record into a pick list and keeps track of the selected item. Fyld
 * rebuilds the list and clears the selection, so it has to run before Klik or VaelgVaerdi can
 * select something. The selection is an index into the list, while callers deal in link values;
 * ValgtVaerdi and VaelgVaerdi translate between the two.
 */
#include "tax_forms/master_data/land_tilknytning.h"

#include <memory>

namespace quarel::tax_forms {

namespace cd = customer_data;

std::vector<LandValg> TilknytLandListe(const cd::UdlandRecType* rec) {
  std::vector<LandValg> liste;
  if (rec == nullptr) return liste;
  // A copy, as the record may change while the list is shown.
  const auto kopi = std::make_unique<cd::UdlandRecType>(*rec);
  const auto brugt = [&](int komponent) {
    return cd::UdlandKomponentValgt(*kopi, komponent, 1) || cd::UdlandKomponentValgt(*kopi, komponent, 2);
  };
  if (brugt(4)) liste.push_back({"Indkomst efter § 33", 4});
  for (int post = 1; post <= 15; ++post) {
    const int komponent = post + 4;
    // Unused components leave gaps, so an index is not a value: with components 4 and 7 in use,
    // index 1 carries value 7.
    if (!brugt(komponent)) continue;
    const cd::ConstUdlandBlok blok = kopi->Blok(komponent);
    const std::string land = blok.Tekst(cd::land::kLand, cd::land::kLandTegn);
    std::string tekst;
    if (blok.Heltal(cd::land::kLandId) > 1)
      tekst = land;
    else
      tekst = land.empty() ? "Ikke oplyst" : land + " (Egen angivelse)";
    liste.push_back({tekst, komponent});
  }
  return liste;
}

void TilknytLand::Fyld(const cd::UdlandRecType* rec) {
  liste_ = TilknytLandListe(rec);
  Valgt = -1;
  OkAktiv = false;
}

void TilknytLand::Klik(int indeks) {
  Valgt = indeks >= 0 && indeks < static_cast<int>(liste_.size()) ? indeks : -1;
  OkAktiv = Valgt >= 0;
}

int TilknytLand::ValgtVaerdi() const { return Valgt < 0 ? -1 : liste_[static_cast<std::size_t>(Valgt)].vaerdi; }

std::string TilknytLand::TekstForVaerdi(int vaerdi) const {
  for (const LandValg& v : liste_)
    if (v.vaerdi == vaerdi) return v.tekst;
  return {};
}

void TilknytLand::VaelgVaerdi(int vaerdi) {
  // ValgtVaerdi gives -1 without a selection, so its result can be passed straight back here.
  if (vaerdi == -1) {
    Valgt = -1;
    return;
  }
  for (std::size_t i = 0; i < liste_.size(); ++i)
    if (liste_[i].vaerdi == vaerdi) Valgt = static_cast<int>(i);
}

}  // namespace quarel::tax_forms
