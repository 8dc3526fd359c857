/*
 * Scales a part-year amount to a whole year: 30000 over 146 days gives 75000, over 4 months for
 * the deceased person 90000.
 */
#include "tax_calc/sums/celler.h"

#include "customer_data/felt_katalog.h"

namespace quarel::tax_calc {

double Helaar(const Beregning& b, int person, double x) {
  if (ErAfdoedIUskiftetBo(b.Param, person)) {
    const int maaneder = customer_data::PeriodeMaaneder(person, b.Stamdata);
    return maaneder == 0 ? 0.0 : x * 12 / maaneder;
  }
  const int dage = customer_data::PeriodeDageVedOmregning(person, b.Stamdata);
  return dage == 0 ? 0.0 : x * 365 / dage;
}

}  // namespace quarel::tax_calc
