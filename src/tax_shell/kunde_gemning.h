#pragma once
// What a save of the open customer writes, and a new 2014 file made from another year's master data.
// Each reaches the file in one step: a crash or a failed write leaves the old file or the new one,
// never a mixture.

#include <string>

#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_shell {

// Saves the open customer: with beregn the calculation runs first (without its messages); then the tax
// data, the losses carried forward when the calculation ran, the estate statement of an open estate
// window and the master data, stamped with the operator and today, are written in one step. A failed
// write is shown and answered false, the file restored. An error of the calculation is given back in
// beregningsfejl: the data are saved all the same.
bool SkrivKundefil(tax_calc::Beregning& b, bool beregn, std::string& beregningsfejl);

// A new customer file of the transfer block and the master data (a municipality 999 resolved first).
// False after the restore of the backup and "Fejl ved skrivning af data. Genstart programmet.".
bool NyKundefil(const std::string& sti, const customer_data::TPrvdOverfoerselObj& overfoersel,
                customer_data::TPrvdStamdataObj& stamdata);

}  // namespace quarel::tax_shell
