#include "tax_calc/tables/calc_type.h"

#include <algorithm>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

constexpr customer_data::FeltKode Felt2901("2901");
constexpr customer_data::FeltKode Felt2903("2903");

bool ErDato(std::uint16_t d) { return d > 0 && d < 65535; }

}  // namespace

std::uint8_t HentBeregningstype(const Beregning& b) { return b.SkatRec.Toggle(Felt2901, 1); }

void SaetBeregningstype(Beregning& b, std::uint8_t type) {
  b.SkatRec.SetToggle(Felt2901, 1, type);
  b.SkatRec.SetToggle(Felt2901, 2, type);
}

bool SkalSpoergeOmSlutskat(const Beregning& b) { return b.SkatRec.Toggle(Felt2903, 1) == 0; }

void SaetSpoergOmSlutskat(Beregning& b, bool spoerg) { b.SkatRec.SetToggle(Felt2903, 1, spoerg ? 0 : 1); }

Ejerperiode HentEjerperiode(const Beregning& b, int person, std::uint16_t start, std::uint16_t slut,
                            std::uint16_t startDato, std::uint16_t slutDato, bool medStart, bool medSlut) {
  Ejerperiode e;
  e.RegnFra = static_cast<std::uint16_t>(b.Stamdata.RegnskPerFra());
  e.RegnTil = static_cast<std::uint16_t>(b.Stamdata.RegnskPerTil());
  e.SkplFra = b.Stamdata.SkplStart(person);
  e.SkplTil = b.Stamdata.SkplSlut(person);
  if (medStart) {
    const int fra = ErDato(startDato) && startDato > start ? startDato + 1 : start + 1;
    e.Fra = static_cast<std::uint16_t>(std::clamp<int>(fra, e.RegnFra, 65535));
  } else {
    e.Fra = e.RegnFra;
  }
  if (medSlut) {
    const std::uint16_t til = ErDato(slutDato) && slutDato < slut ? slutDato : slut;
    e.Til = std::min(til, e.RegnTil);
  } else {
    e.Til = e.RegnTil;
  }
  return e;
}

}  // namespace quarel::tax_calc
