#pragma once
// The whole-year copy of the result and the undivided estate, whose result is taxed on the surviving
// spouse. (Two persons taxed separately are moved between the work record's slots by FlytArbejdsPerson,
// work_record.h; the estate rule on the fields is BeregnUskiftetBoResultat, result_record.h.)

#include <functional>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The part-year conversion of the third result record for the persons whose flag is set.
using DelaarsOmregning = std::function<void(Beregning& b, const PersonPar<bool>& personer)>;

// R1 := R3; then, with a part-year person (by the master data and the parameter bytes of the work
// areas) or an undivided estate, the part-year conversion for person 1 and, when the customer is
// married or cohabiting, person 2.
void GemHelaarsResultat(Beregning& b, const DelaarsOmregning& omregnDelaarsResultat);

// R2 keeps the result before the rule; R3 gets both persons' results on the survivor, with the
// survivor's totals rebuilt.
void BeregnUskiftetBo(Beregning& b);

// The survivor's StatsSkat, IndkomstSkat and IndkomstSkatKopi from the rounded taxes of the block.
void BeregnPersonTotaler(ResultatRec& rec, const BeregnParamRec& param);

// Adds both persons' labour-market contribution lines of kilde into the survivor's block of maal.
void LaegSpecifikationTil(const BeregnParamRec& param, const ResultatRec& kilde, ResultatRec& maal);

}  // namespace quarel::tax_calc
