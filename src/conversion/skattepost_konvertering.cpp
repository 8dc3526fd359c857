/*
 * Converts a flat 2013 tax record into the 2014 record, person by person. For each chosen person
 * both columns are reset, then filled from code lists, and then the values kept once per person
 * follow. Clearing negative amounts comes after that, because it works on the finished cells.
 */
#include "conversion/skattepost_konvertering.h"

#include <algorithm>

#include "base/dates.h"
#include "base/numbers.h"
#include "conversion/fremskrivning.h"
#include "conversion/konvertering_hjaelp.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::conversion {

namespace {

using customer_data::SkatRecType;

constexpr FeltKode kTekster[] = {"9003", "9013", "9023", "9033", "9043"};

// Applies the lists in turn to one person and column. A later step overwrites an earlier one for
// the same code, so their order matters.
void KonverterBeloeb(const SkatRecType2013& kilde, SkatRecType& maal, int p, int k) {
  const auto gl = [&](FeltKode kode) { return kilde.Beloeb(kode, p, k); };
  for (FeltKode kode : kSammeKode2013) maal.SetBeloeb(kode, p, k, gl(kode));
  for (const auto& [ny, fra] : kNyKode2013) maal.SetBeloeb(ny, p, k, gl(fra));
  for (FeltKode kode : kAfrundet2013) maal.SetBeloeb(kode, p, k, base::RoundByMode(1, gl(kode)));
  for (const auto& [kode, med] : kSummeret2013) maal.SetBeloeb(kode, p, k, gl(kode) + gl(med));
  // Reads the cell back from the new record, so it must follow the loops that may fill it.
  maal.SetBeloeb("0473", p, k, std::min(maal.Beloeb("0473", p, k), Felt0473Maksimum(tax_calc::IndkomstAar)));
  for (FeltKode kode : kNulstillet2013) maal.SetBeloeb(kode, p, k, 0.0);
}

void KonverterPersonVaerdier(int mode, const SkatRecType2013& kilde, SkatRecType& maal, int p) {
  for (FeltKode kode : kTekster) maal.SetTekst(kode, p, kilde.Tekst(kode, p));
  for (FeltKode kode : kJaNejOverfoert2013) maal.SetJaNej(kode, p, kilde.JaNej(kode, p));
  for (FeltKode kode : {FeltKode("0184"), FeltKode("2902")}) maal.SetToggle(kode, p, kilde.Toggle(kode, p));
  maal.SetTal("0340", p, kilde.Tal("0340", p));
  // Only mode 1 keeps the source's own choice.
  maal.SetToggle("2901", p, mode == 1 ? kilde.Toggle("2901", p) : tax_calc::LaesBeregningstype());
  // A yes/no becomes a toggle: any nonzero value gives 2, zero gives 0.
  maal.SetToggle("0782", p, kilde.JaNej("1782", p) != 0 ? 2 : 0);
  base::DayNo dato = kilde.Dato("0366", p);
  tax_calc::FlytDatoTilIndkomstAar(dato);
  maal.SetDato("0366", p, dato);
}

}  // namespace

void KonverterSkattePost2013(int mode, bool foerstePerson, bool andenPerson, const SkatRecType2013& kilde,
                             SkatRecType& maal) {
  // Both flags give persons 1 to 2, the second alone 2 to 2. With neither the range is 2 to 1 and
  // the loop is skipped, but the two steps after it still run.
  const int foerste = foerstePerson ? 1 : 2;
  const int sidste = andenPerson ? 2 : 1;
  for (int p = foerste; p <= sidste; ++p) {
    for (int k = 1; k <= 2; ++k) tax_calc::NulstilPersonKolonne(p, k, false, maal);
    for (int k = 1; k <= 2; ++k) KonverterBeloeb(kilde, maal, p, k);
    KonverterPersonVaerdier(mode, kilde, maal, p);
  }
  NulstilNegativeBeloeb(maal);
  KopierRepraesentant(kilde, maal);
}

}  // namespace quarel::conversion
