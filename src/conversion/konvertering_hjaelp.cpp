/*
 * Clears single amount cells that went below zero and carries the representative over through the
 * records' text accessors.
 */
#include "conversion/konvertering_hjaelp.h"

#include "tax_calc/results/record_reset.h"

namespace quarel::conversion {

void NulstilNegativeBeloeb(customer_data::SkatRecType& rec) {
  static constexpr FeltKode kIkkeNegative[] = {"0308", "0462", "0491", "0329", "1329", "2329", "3329", "9201"};
  // Each cell is tested alone: with -5 for person 1 and 7 for person 2 in one column, only person
  // 1's is reset.
  for (FeltKode kode : kIkkeNegative)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k)
        if (rec.Beloeb(kode, p, k) < 0) tax_calc::NulstilBeloebCelle(p, k, rec.FeltBlok(kode));
}

void KopierRepraesentant(const TidligereSkatRec& kilde, customer_data::SkatRecType& maal) {
  maal.SetReprNavn(kilde.ReprNavn());
  maal.SetReprAdr1(kilde.ReprAdr1());
  maal.SetReprAdr2(kilde.ReprAdr2());
  maal.SetReprTlf(kilde.ReprTlf());
}

}  // namespace quarel::conversion
