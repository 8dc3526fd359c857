#pragma once
// The recomputation of every derived value of the open customer after an edit, an import, a reload and
// before each calculation: the derived sums, the deficit offsets, the person base record, the derived
// contribution amounts and the derived fields of the flat tax record. It keeps nothing between calls,
// allocates nothing and touches no file.

namespace quarel::customer_data {
class UdlandRecType;
}

namespace quarel::tax_calc {

class Beregning;

void BeregnSummer(Beregning& b);

// The foreign-income pass that runs twice inside BeregnSummer: a copy of the customer's foreign-income
// record is carried into the tax record and the derived sums, converted to whole-year values and put
// back; without foreign income the fields it feeds are cleared.
void BeregnSummerUdland(Beregning& b);

// The whole-year values of the foreign wages of components 1, 2 and 4 to 19 for each person the component
// is marked for, except where the user typed the whole-year value; the D.I.S. component 3 is not
// converted. Runs on a copy of the customer's foreign-income record inside the foreign-income pass.
void OmregnUdlandKomponenter(const Beregning& b, customer_data::UdlandRecType& rec);

// The whole-year values of the wage fields 1201, 1207, 1164, 1311 and 1210 and their groups, for each
// present person whose part-year amounts are converted; a field with specification lines, or whose
// whole-year value the user typed, is left as it is.
void OmregnLoenFelter(Beregning& b);

}  // namespace quarel::tax_calc
