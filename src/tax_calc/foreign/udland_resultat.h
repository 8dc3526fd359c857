#pragma once
// The bridge between the foreign-income record and the domestic calculation: the domestic results that
// the foreign calculation reads (UdlandGrundlagRec), and the foreign totals written into their
// tax-return fields and derived sums.

#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_omraader.h"

namespace quarel::tax_calc {

class Beregning;
struct ResultatRec;

// Fills one column (1 part-year, 2 whole-year) of g for both persons from the result record r, the
// derived sums, the person base record and the person-derived area. Entries 32, 34, 46, 47 and 48 are
// never written.
void FyldUdlandGrundlag(const Beregning& b, int kolonne, UdlandGrundlagRec& g, const ResultatRec& r);

// Computes the foreign totals of rec (the caller's copy, which gets the derived amounts) and writes them
// into the tax record and the derived sums: the whole-year column from the first result record, the
// part-year column from the third. A person whose part-year amounts are not converted gets the part-year
// totals in both columns. Nothing happens when no component is marked for a present person.
void BeregnUdland(Beregning& b, customer_data::UdlandRecType& rec);

// Clears the tax-return fields and derived sums that foreign income feeds, for both persons and columns.
void NulstilUdlandFelter(Beregning& b);

// After a change of the data that feed foreign income: the D.I.S. component and component 20 are brought
// in line with their tax-return fields (and marked by them); then the totals are computed and the record
// stored in the customer, or, when nothing is marked for a present person, foreign income is switched
// off and its fields cleared.
void OpdaterUdlandFelter(Beregning& b);

}  // namespace quarel::tax_calc
