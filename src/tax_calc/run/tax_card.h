#pragma once
// The tax-card figures that end a successful calculation: per person the withholding percentage, the
// annual, monthly, fortnightly, weekly and daily deduction, the free-card amount, the B-tax instalments,
// the raise of the withholding percentage that replaces small instalments, and the overpaid tax paid out,
// all for the rest of the income year from the tax-card date.

#include <string_view>

namespace quarel::customer_data {
class StamdataRecType;
}

namespace quarel::tax_calc {

class Beregning;
struct ResultatRec;
struct ResultatPerson;

// Fills the tax-card fields of the result record (the third) for person 1, and person 2 when the civil
// status is married or cohabiting, from the parameters, master data, flat tax record and person base
// record of the context. Also stores each person's county, municipal and church rate (fractions) in the
// run rates.
void BeregnEfterbehandling(Beregning& b, ResultatRec& res);

// Days from the date ("ddmmyy") to the end of the person's tax period, both counted, at most 365.
int DageTilPeriodeslut(int person, std::string_view dato, const customer_data::StamdataRecType& stamdata);
// Months from the date to the end of the period: the month of the end minus the month of the date, plus
// 1 when the date is the first of its month.
int MaanederTilPeriodeslut(int person, std::string_view dato, const customer_data::StamdataRecType& stamdata);

// Int(x * 100 + 0.5) / 100 and the same with four decimals, Int cutting toward zero.
double Afrund2Dec(double x);
double Afrund4Dec(double x);
// x rounded to four decimals and then up to the next whole number unless already whole.
double OprundProcent(double x);

// The number and size of the B-tax instalments for a B-tax over the months left, starting from the
// number the record holds: every instalment at least 100 kroner unless only one remains.
void FordelBSkatRater(double bskat, int maaneder, ResultatPerson& r);

}  // namespace quarel::tax_calc
