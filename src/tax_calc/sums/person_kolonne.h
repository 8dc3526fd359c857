#pragma once
// The derived fields of the flat tax record that follow directly from the typed amounts of one person
// and column: the labour-market contribution of every liable income field, the incomes after it, the
// field totals of the tax return and a few derived sums.

namespace quarel::tax_calc {

class Beregning;

// Person 1 or 2; column 1 part-year, 2 whole-year.
void BeregnPersonKolonne(Beregning& b, int person, int kolonne);

// The contribution of an amount split into the part of the income year and the part of the year before
// (a shifted accounting year); the earlier part is charged at the rates of that year.
struct AMDeling {
  double Bidrag = 0;          // contribution of the income year's part
  double BidragFoerAar = 0;   // contribution of the year before's part
  double Del = 0;             // the income year's part of the base
  double DelFoerAar = 0;      // the year before's part
};

// Share-like income: the part of x1 above the limit not used by x3, less x4 and x5, and the share of
// x1 + x3 above the limit. Answers what is left of that share after its contribution.
double BeregnAMDelt(const Beregning& b, int person, int kolonne, double x1, double x2, double x3, double x4,
                    double x5, AMDeling& deling);
// The part of y1 above 8,000 less y3 and y4. Answers that part plus y4 (when positive) less its
// contribution.
double BeregnAMSplit(const Beregning& b, int person, int kolonne, double y1, double y2, double y3, double y4,
                     AMDeling& deling);

// Field 0465 distributed under the limits of fields 0454, 0576 (at the distribution rate) and 0455 into
// derived sums 107 to 110.
void BeregnMaanedsBeloeb(Beregning& b, int person, int kolonne);
// Fields 0450 and 0453 from the seafarer's days at sea (fields 0717 and 0741), with their whole-year
// values.
void BeregnDagsBeloeb(Beregning& b, int person, int kolonne);
// The pension totals 0121, 0001, 0051, 0071 and 0043 of both columns.
void BeregnPersonPensionsSum(Beregning& b, int person);

}  // namespace quarel::tax_calc
