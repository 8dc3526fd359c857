#pragma once
// The per-person rate rows of the labour-market contribution, the special pension contribution and the
// gross-up factor, and the contribution operation built on them. Rates are fractions (0.08 for 8 %).

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/numbers.h"
#include "tax_calc/core/person_index.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

class Beregning;

// Year position = AarIndeks(year).
using AarsRaekke = std::array<double, 13>;

struct SatsRaekker {
  PersonPar<AarsRaekke> AMSatsRaekke;
  // [p][kind]: kind 1 by the age on 31 December, kind 2 by the age at the end of the accounting period.
  PersonPar<Fra1<AarsRaekke, 2>> PensionSatsRaekke;
  PersonPar<AarsRaekke> BruttoFaktorRaekke;

  bool operator==(const SatsRaekker&) const = default;
};

// The health-contribution rate of the income year; 0 for municipality 411, which has none.
double HentAarsKonstant(const Beregning& b, std::uint16_t komNr);

// (medAM ? AM rate : 0) + (medPension ? special pension rate of the kind : 0) of the person and year.
double PersonSatsPct(const Beregning& b, int person, std::uint16_t aar, bool medAM, bool medPension, int kind);

// The contributions of a base: each rate present times the base, at least 0, rounded by RoundByMode
// with the given mode (3 rounds down), added.
double BeregnBidragAfGrundlag(const Beregning& b, int person, std::uint16_t aar, bool medAM, double grundlag,
                              bool medPension, int kind, std::uint8_t afrunding);

// The same two on the rate rows, inline for the sums that run them some hundred times a calculation.
[[gnu::always_inline]] inline double PersonSatsPct(const SatsRaekker& s, int person, std::uint16_t aar, bool medAM,
                                                   bool medPension, int kind) {
  const std::uint8_t i = AarIndeks(aar);
  double sats = 0;
  if (medAM) sats += s.AMSatsRaekke[person][i];
  // A kind outside 1 and 2 has no row.
  if (medPension && (kind == 1 || kind == 2)) sats += s.PensionSatsRaekke[person][kind][i];
  return sats;
}

[[gnu::always_inline]] inline double BeregnBidragAfGrundlag(const SatsRaekker& s, int person, std::uint16_t aar,
                                                            bool medAM, double grundlag, bool medPension, int kind,
                                                            std::uint8_t afrunding) {
  double bidrag = 0;
  if (medAM) {
    const double sats = PersonSatsPct(s, person, aar, true, false, kind);
    bidrag += base::RoundByMode(afrunding, std::max(sats * grundlag, 0.0));
  }
  if (medPension) {
    const double sats = PersonSatsPct(s, person, aar, false, true, kind);
    bidrag += base::RoundByMode(afrunding, std::max(sats * grundlag, 0.0));
  }
  return bidrag;
}

// Copies the AM rates of every year into both persons' rows.
void SaetAMSatsRaekker(Beregning& b);

// Sets the person's special pension rate of the kind for the year, and the gross-up factor that follows
// from it: no rate at 16 or younger, from the state-pension age on, or when the person has died.
void SaetPensionSatsRaekke(Beregning& b, int person, int maaneder, int kind, int alder, int pensionsAlder,
                           std::uint16_t aar);

}  // namespace quarel::tax_calc
