#pragma once
// The per-person rates of an income-tax run and the personal-allowance amounts, set for each run.

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

struct KoerselsSatser {
  PersonPar<double> AmtsSkatSats;
  PersonPar<double> KommuneSkatSats;
  PersonPar<double> KirkeSkatSats;
  PersonPar<double> KirkeSkatSatsDage;  // church rate scaled to the membership days
  PersonPar<double> SundhedsbidragSats;
  PersonPar<double> LoftOverskridelsePI;  // ceiling excess on personal income
  PersonPar<double> LoftOverskridelseKI;  // ceiling excess on capital income
  PersonPar<double> TopskatSatsPI;
  PersonPar<double> TopskatSatsKI;
  // Personal-allowance amounts valued at the bottom-tax, health-contribution and municipal rates.
  PersonPar<double> SatsVaerdiBund;
  PersonPar<double> SatsVaerdiSund;
  PersonPar<double> SatsVaerdiKomm;

  bool operator==(const KoerselsSatser&) const = default;
};

}  // namespace quarel::tax_calc
