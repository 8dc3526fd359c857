/*
 * Rounds a person's amount to whole kroner, gathering both amounts on the survivor of an undivided
 * estate; the cell variant reads the pair and delegates.
 */
#include "tax_calc/results/rounded_cells.h"

#include "base/numbers.h"

namespace quarel::tax_calc {

double AfrundetParBeloeb(const BeregnParamRec& param, const PersonPar<double>& par, int person) {
  if (!(param.Doedsfald && param.UskiftetBo)) return base::RoundByMode(1, par[person]);
  if (person != param.EfterlevendePerson) return 0;
  // Rounded one by one before adding: 100.5 and 200.5 give 101 + 201 = 302, not 301.
  return base::RoundByMode(1, par[1]) + base::RoundByMode(1, par[2]);
}

double AfrundetCelleBeloeb(const BeregnParamRec& param, customer_data::ConstBeloebBlok celle, int person,
                           int kolonne) {
  PersonPar<double> par;
  par[1] = celle.Beloeb(1, kolonne);
  par[2] = celle.Beloeb(2, kolonne);
  return AfrundetParBeloeb(param, par, person);
}

}  // namespace quarel::tax_calc
