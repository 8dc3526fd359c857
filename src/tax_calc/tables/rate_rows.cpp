/*
 * Copies rates from the year tables into per-person rows, from which the contribution functions
 * then calculate. A later change to the tables therefore reaches those contributions only when the
 * rows are set again, whereas the health-contribution rate is read straight from its table.
 */
#include "tax_calc/tables/rate_rows.h"

#include <algorithm>

#include "base/numbers.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

constexpr std::uint16_t KommuneUdenSundhedsbidrag = 411;

bool GyldigArt(int kind) { return kind == 1 || kind == 2; }

}  // namespace

double HentAarsKonstant(const Beregning& b, std::uint16_t komNr) {
  if (komNr == KommuneUdenSundhedsbidrag) return 0;
  return b.Aarstabeller.SundhedsbidragTabel.IAar(IndkomstAar);
}

double PersonSatsPct(const Beregning& b, int person, std::uint16_t aar, bool medAM, bool medPension, int kind) {
  return PersonSatsPct(b.Satsraekker, person, aar, medAM, medPension, kind);
}

double BeregnBidragAfGrundlag(const Beregning& b, int person, std::uint16_t aar, bool medAM, double grundlag,
                              bool medPension, int kind, std::uint8_t afrunding) {
  return BeregnBidragAfGrundlag(b.Satsraekker, person, aar, medAM, grundlag, medPension, kind, afrunding);
}

void SaetAMSatsRaekker(Beregning& b) {
  for (int p = 1; p <= 2; ++p) {
    // Starting at index 0 requires a 13-entry table; a 12-entry one would raise a run-time error
    // there.
    for (std::uint8_t i = 0; i < b.Satsraekker.AMSatsRaekke[p].size(); ++i) {
      b.Satsraekker.AMSatsRaekke[p][i] = b.Aarstabeller.AMSats.VedIndeks(i);
    }
  }
}

void SaetPensionSatsRaekke(Beregning& b, int person, int maaneder, int kind, int alder, int pensionsAlder,
                           std::uint16_t aar) {
  const std::uint8_t i = AarIndeks(aar);
  const AarsTabeller& t = b.Aarstabeller;
  const double pensionSats = t.PensionSats.VedIndeks(i);
  const int afdoed = b.Param.AfdoedPerson;
  bool medPension;
  // AfdoedPerson 3 means both have died, so neither person gets a rate.
  if (alder <= 16 || alder >= pensionsAlder || afdoed == person || afdoed == 3) {
    if (GyldigArt(kind)) b.Satsraekker.PensionSatsRaekke[person][kind][i] = 0;
    medPension = false;
  } else {
    if (kind == 1) b.Satsraekker.PensionSatsRaekke[person][1][i] = pensionSats;
    // Scaled by months: a yearly rate of 0.01 over 6 months gives 0.005, and 12 months keep it
    // whole.
    if (kind == 2) b.Satsraekker.PensionSatsRaekke[person][2][i] = maaneder * pensionSats / 12;
    medPension = pensionSats > 0;
  }
  // This row has no kind, so the last call for a person and year decides the factor. PensionSatser
  // sets kind 2 last, which makes the age at the period's end count.
  b.Satsraekker.BruttoFaktorRaekke[person][i] =
      medPension ? t.BruttoFaktorMedPension.VedIndeks(i) : t.BruttoFaktorUdenPension.VedIndeks(i);
}

}  // namespace quarel::tax_calc
