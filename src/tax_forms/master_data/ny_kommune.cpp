/*
 * Replaces an outdated municipality number in master data with its successor. VaelgNyKommune takes
 * person 1 first, since person 2 copies that result when the address is shared.
 * VaelgNyKommuneForPerson then takes a sole successor, warns when there is none or asks through
 * the chooser, whose content NyKommuneIndhold builds. The record is changed in place.
 */
#include "tax_forms/master_data/ny_kommune.h"

#include <algorithm>
#include <cstdlib>

#include "base/postal_data.h"
#include "base/texts.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

NyKommuneValg NyKommuneIndhold(const cd::StamdataRecType& sd, int person, const base::TPostByKomLink& aktuel,
                               const base::TPostByKomLink& forrige) {
  NyKommuneValg v;
  if (sd.SammeAdrSom1()) {
    v.overskrift = "Vælg beskatningskommune";
  } else {
    v.overskrift = "Vælg beskatningskommune for person " + std::to_string(person) + " ";
    if (!sd.Navn(person).empty()) v.overskrift += "(" + sd.Navn(person) + ") ";
  }
  v.gammeltNr = sd.KommuneNr(person);
  // The old number is looked up in forrige, while the successors and their names come from aktuel.
  v.gammeltNavn = forrige.GetKomNavn(v.gammeltNr);
  for (const base::TKomSkiftObj* skift : aktuel.KomSkiftFra(v.gammeltNr))
    v.efterfoelgere.push_back({aktuel.GetKomNavn(skift->NytNr), skift->NytNr});
  std::stable_sort(v.efterfoelgere.begin(), v.efterfoelgere.end(),
                   [](const auto& a, const auto& b) { return base::CompareTextDanish(a.navn, b.navn) < 0; });
  return v;
}

void VaelgNyKommuneForPerson(int person, cd::StamdataRecType& sd, const base::TPostByKomLink& aktuel,
                             const base::TPostByKomLink& forrige, const NyKommuneVaelger& vaelg) {
  const std::uint16_t nr = sd.SkatKomNr(person);
  // Handles just an open number: 999, or 0 while an old number exists. A number already settled is
  // left untouched.
  if (!(nr == 999 || (nr == 0 && sd.KommuneNr(person) != 0))) return;
  const auto skift = aktuel.KomSkiftFra(sd.KommuneNr(person));
  if (skift.size() == 1) {
    sd.SetSkatKomNr(person, skift.front()->NytNr);
    return;
  }
  if (skift.empty()) {
    // Nothing to choose from: the user is told which municipality could not be carried over.
    platform::userInteraction().showMessage(
        platform::MessageKind::Warning, platform::applicationTitle(),
        "Kommunen " + forrige.GetKomNavn(sd.KommuneNr(person)) + " (nr. " + std::to_string(sd.KommuneNr(person)) +
            ") for person " + std::to_string(person) +
            " har ingen efterfølger i kommunedata.\r\nVælg beskatningskommunen i kundens stamdata.");
    return;
  }
  const std::optional<std::string> valgt = vaelg(NyKommuneIndhold(sd, person, aktuel, forrige));
  // Cancel leaves the number as it was, so it still counts as open the next time.
  if (!valgt) return;
  char* slut = nullptr;
  const unsigned long v = std::strtoul(valgt->c_str(), &slut, 10);
  // Text that is not wholly a number, or is above 65535, stores 0: "851" gives 851, "85x" and
  // "70000" give 0.
  sd.SetSkatKomNr(person, !valgt->empty() && *slut == '\0' && v <= 65535 ? static_cast<std::uint16_t>(v) : 0);
}

void VaelgNyKommune(cd::StamdataRecType& sd, const base::TPostByKomLink& aktuel, const base::TPostByKomLink& forrige,
                    const NyKommuneVaelger& vaelg) {
  VaelgNyKommuneForPerson(1, sd, aktuel, forrige, vaelg);
  if (sd.SammeAdrSom1())
    sd.SetSkatKomNr(2, sd.SkatKomNr(1));
  else if (sd.CivilSt() != kUgift)
    VaelgNyKommuneForPerson(2, sd, aktuel, forrige, vaelg);
}

}  // namespace quarel::tax_forms
