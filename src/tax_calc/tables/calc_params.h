#pragma once
// The calculation parameters, condensed from the open customer's master data before the derived sums
// and before every calculation: civil status, death and estate, the researcher scheme and the ages. The
// same pass refreshes each person's municipal, church and county rates in the master data and the
// per-person rate rows of the labour-market contribution, the special pension contribution and the
// gross-up factor.

#include "customer_data/skat_rec.h"
#include "customer_data/stamdata_rec.h"
#include "tax_calc/core/param_record.h"

namespace quarel::tax_calc {

class Beregning;

// SaetCivilstandParametre (also written to the parameter bytes that the customer-data routines read),
// SaetKommuneSatser, SaetPensionSatser and SaetAMSatsRaekker, in this order.
void SaetBeregningsParametre(Beregning& b);

// Overwrites every field of the record from the master data (the death fields keep their values for a
// death code outside 1 to 4).
void SaetCivilstandParametre(BeregnParamRec& param, const customer_data::StamdataRecType& stamdata);

// For person 1 and person 2: with the person's own rates (SelvDef) only the municipality's name is
// taken; otherwise the municipal, church and county rates of the person's tax municipality (or of the
// average municipality) are written into the master data, with the year's rate for limited tax
// liability. A church member whose municipality has no church rate for the year is told to enter an
// own rate; the church rate is then 0 until that is done.
void SaetKommuneSatser(Beregning& b);

// The special pension and gross-up rows of both persons for the income years 2008 to 2019.
void SaetPensionSatser(Beregning& b);

// Each person's tax-card date (field 0366) raised to the start of the person's tax liability and
// lowered to its end.
void BegraensSkattekortDato(customer_data::SkatRecType& skatRec, const customer_data::StamdataRecType& stamdata);

}  // namespace quarel::tax_calc
