/*
 * Connects the run's hooks to the functions that do the work.
 */
#include "tax_calc/run/couple_steps.h"

#include "tax_calc/run/negative_taxable_income.h"
#include "tax_calc/run/negative_taxes.h"
#include "tax_calc/run/spouse_capital.h"
#include "tax_calc/run/spouse_transfers.h"

namespace quarel::tax_calc {

// Steps whose signature fits are assigned directly; the lambdas drop arguments that a step does
// not take or add IndkomstAar, which is read when the hook runs and not when the table is built.
ParTrinIKoersel KoerselsParTrin() {
  ParTrinIKoersel t;
  t.NettoKapitalIndkomstPar = ModregnKapitalIndkomstPar;
  t.ReduktionAfPulje = BeregnKapitalReduktion;
  t.NegativSkattepligtigIndkomst = [](Beregning& b, ResultatRec&, int foerst, int anden) {
    ModregnNegativSkattepligtigIndkomst(b, foerst, anden);
  };
  t.NegativTopskat = ModregnNegativTopskat;
  t.NegativeSkatter = ModregnNegativeSkatter;
  t.RestPersonfradragTilAegtefaelle = [](Beregning& b) { OverfoerRestPersonfradrag(b, IndkomstAar); };
  t.NegativSkatAegtefaelle = [](Beregning& b, int, int) { ModregnNegativSkatAegtefaelle(b, IndkomstAar); };
  return t;
}

}  // namespace quarel::tax_calc
