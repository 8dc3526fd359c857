#pragma once
// The income-tax run: for the persons of one run the income bases (taxable income, personal income, net
// capital income), the bottom, top, municipal and church tax, the health contribution, the equalization
// tax, the share-income and flat-rate tax, the couple's set-off steps, and the transfer of the rounded
// amounts into the result record.

#include <cstdint>
#include <functional>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The couple's steps that the run calls at fixed points. foerst and anden are the persons in the run's
// order (person 1 first unless the run decides otherwise). The calculation uses KoerselsParTrin; a
// step left empty is skipped.
struct ParTrinIKoersel {
  // Spouse netting of net capital income; only with joint taxation.
  std::function<void(Beregning&)> NettoKapitalIndkomstPar;
  // Reduction of capital and personal income by the pool of derived sum 45; only when a pool is not 0.
  std::function<void(Beregning&)> ReduktionAfPulje;
  // Set-off and transfer of negative taxable income.
  std::function<void(Beregning& b, int foerst, int anden)> NegativSkattepligtigIndkomst;
  // Set-off of a negative top tax of the second person; only with joint taxation.
  std::function<void(Beregning& b, int foerst, int anden)> NegativTopskat;
  // Set-off of negative taxes; called with flag 1 after the set-off of negative taxable income and
  // again after the couple's transfer steps.
  std::function<void(Beregning& b, int flag)> NegativeSkatter;
  // The couple's transfer steps, only with joint taxation: the remaining deficit's value to the
  // spouse's taxes, then a negative tax total against the spouse's state taxes.
  std::function<void(Beregning& b, std::uint16_t aar)> RestPersonfradragTilAegtefaelle;
  std::function<void(Beregning& b, std::uint16_t aar)> NegativSkatAegtefaelle;
};

// The calculation's own couple steps.
const ParTrinIKoersel& KoerselsParTrin();

// One run for persons 1 to AntalPersonerIKoersel of the base record, ending with the result transfer
// into rec. personMode 2: the run computes person 2 alone, in slot 1 (separate taxation).
void BeregnIndkomstskat(Beregning& b, ResultatRec& rec, int personMode, std::uint16_t aar);
// The same with the couple's steps given.
void BeregnIndkomstskat(Beregning& b, ResultatRec& rec, int personMode, std::uint16_t aar,
                        const ParTrinIKoersel& parTrin);

}  // namespace quarel::tax_calc
