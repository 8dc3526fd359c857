/*
 * Builds the rows that the income windows' tables consist of: an input row whose one key also
 * gives its number text and its block, a text-only heading, and a yes/no choice bound to a field
 * of the record.
 */
#include "tax_forms/income/raekke_byg.h"

#include <utility>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_forms {

BlokReference Felt(int felt) { return FeltBlok(customer_data::FeltKode(felt)); }

RaekkeDef Ind(std::int16_t noegle, std::string rb, std::int32_t hjaelp) {
  return Raekke(noegle, std::to_string(noegle), std::move(rb), RaekkeArt::Beloeb, noegle, hjaelp, Felt(noegle));
}

RaekkeDef Overskrift(std::string tekst) {
  RaekkeDef d;
  d.Art = RaekkeArt::Tekst;
  d.Overskrift = std::move(tekst);
  return d;
}

std::shared_ptr<const ValgRaekke> JaNejRaekke(customer_data::FeltKode kode) {
  auto v = std::make_shared<ValgRaekke>();
  v->Valg = {"Nej", "Ja"};
  // Any stored value other than 0 shows as index 1, "Ja"; on saving, only index 1 is stored as 1
  // and every other index as 0.
  v->Hent = [kode](const tax_calc::Beregning& b, int p) { return b.SkatRec.JaNej(kode, p) != 0 ? 1 : 0; };
  v->Gem = [kode](tax_calc::Beregning& b, int p, int i) { b.SkatRec.SetJaNej(kode, p, i == 1 ? 1 : 0); };
  return v;
}

}  // namespace quarel::tax_forms
