#pragma once
// Late steps of the calculation that add amounts the income tax does not contain: the green check
// ("grøn check"), the tax reduction for negative net capital income and the compensation reduction.
// The two reductions are set off against the person's taxes in the third result record in a fixed
// order, then against the spouse's, and the same amounts are taken off the run's work record.

#include <cstdint>
#include <functional>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// What a reduction took from each of the taxes of person 1 and person 2, and in total per person.
struct NedslagModregning {
  PersonPar<double> BundSkat, TopSkat, UdlignSkat, SundSkat, AktieskatH, KommSkat, KirkeSkat;
  PersonPar<double> IAlt;
  bool operator==(const NedslagModregning&) const = default;
};

// One set-off step: when the pool is above 0 it takes what the tax value allows from the tax.
void ModregnPulje(double& pulje, double& total, double& skat, double& plads, double skatteVaerdi);

// Sets the amount off against the person's taxes in R3 (bottom, top, equalization tax, health
// contribution, high-rate share tax, then municipal and church tax together) and rebuilds StatsSkat and
// IndkomstSkat; with ogsaaAegtefaelle what is left goes on to the spouse's taxes the same way.
void ModregnNedslagISkat(int person, bool ogsaaAegtefaelle, NedslagModregning& modregning, ResultatRec& r3,
                         double beloeb);

// The green check of both persons into R3 (PaaregnetBetalt is its total); from 2010.
void BeregnGroenCheck(Beregning& b, std::uint16_t aar);

// The reduction for negative net capital income, set off against the taxes of R3 and the work record;
// from 2012.
void BeregnNedslagNegativKapital(Beregning& b, std::uint16_t aar);

// Recomputes LoftGrundlagB and its companions of the derived sums with the given switch (1 or 0).
using LoftBBeregning = std::function<void(Beregning& b, int skift)>;

// The compensation reduction: the person's computed losses over the computed gains of a set of tax
// elements, with a spouse's surplus of gains set against it, set off against the taxes of R3 and the
// work record; from 2012. beregnLoftB is run with switch 1 and then 0, which leaves the derived sums as
// they were.
void BeregnKompensationsNedslag(Beregning& b, std::uint16_t aar, const LoftBBeregning& beregnLoftB);

}  // namespace quarel::tax_calc
