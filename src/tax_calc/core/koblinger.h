#pragma once
// The steps that the simulation, the net-salary solver, the tax card and the part-year conversion call
// through a connection: the entry and core driver and two steps of the income-tax run. Every Beregning
// starts connected to the calculation's own steps (StandardKoblinger); tests connect stand-ins whose
// figures they control. A step whose connection was emptied raises base::Exception when called.

#include <cstdint>
#include <functional>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;
struct ResultatRec;
struct ResultatPerson;

// The part-year figures on which the capital income of one spouse covers the other's negative personal
// income in the part-year conversion, per person.
struct NegativKapitalGrundlag {
  PersonPar<double> PersonligIndkomst;  // the personal-income base
  PersonPar<double> KapitalIndkomst;    // net capital income after the spouses' netting
  PersonPar<double> KapitalFlyttet;     // the amount that netting moved (KapitalIndkomstFlyttetRes); for
                                        // the record only, KapitalIndkomst already holds its effect
  PersonPar<double> KapReduktion;
  PersonPar<double> Felt2085;
  PersonPar<double> Sum45;
};

struct Koblinger {
  // The calculation entry: parameters, derived sums, the check chain (its first error shown when vis),
  // the core and the tax-card figures. False when the check chain refused.
  std::function<bool(Beregning&, bool vis)> BeregnSkat;
  // The core alone, with the amount of one kind of income of one person replaced (0, 0, 0.0 for none);
  // 0 when the run completed.
  std::function<std::uint8_t(Beregning&, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb)>
      BeregnKerne;
  // The transfer of capital income to the spouse's negative personal income; answers per person the
  // amount by which that person's personal-income base is lowered.
  std::function<PersonPar<double>(Beregning&, const NegativKapitalGrundlag&, ResultatRec& r3)>
      OverfoerNegativKapitalIndkomst;
  // The business-tax lines (VirkSkat1 to VirkSkat6) and VirkNettoEfterSkat of the person from the
  // retained-profit amounts of the person base record.
  std::function<void(const Beregning&, int person, ResultatPerson& blok)> VirksomhedsskatLinjer;
};

// BeregnSkat, BeregnKerne (calc_driver.h), OverfoerNegativKapitalIndkomst (negative_income.h) and
// BeregnVirksomhedsskatLinjer (result_transfer.h).
Koblinger StandardKoblinger();

// The connected steps, each raising base::Exception when it is not connected.
bool KaldBeregnSkat(Beregning& b, bool vis);
std::uint8_t KaldBeregnKerne(Beregning& b, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb);
PersonPar<double> KaldOverfoerNegativKapitalIndkomst(Beregning& b, const NegativKapitalGrundlag& grundlag,
                                                     ResultatRec& r3);
void KaldVirksomhedsskatLinjer(const Beregning& b, int person, ResultatPerson& blok);

}  // namespace quarel::tax_calc
