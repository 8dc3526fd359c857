#pragma once
// The walk that every check of the tax record's amounts shares: column 1 for person 1 and person 2,
// then column 2 for both, person 2 only for a married or cohabiting couple; and the person's cell of a
// field in the walked column.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/exceptions.h"
#include "base/fixed_record.h"
#include "base/numbers.h"
#include "customer_data/felt_kode.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc::kontrol {

inline int AntalPersoner(const Beregning& b) { return b.Param.Gift != 0 || b.Param.Samboende != 0 ? 2 : 1; }

// Runs regel(person, kolonne) over the cells in order, writing each into the report first; the first
// false ends the walk with false.
template <class Regel>
bool GaaCeller(const Beregning& b, KontrolRapport& r, Regel&& regel) {
  for (int k = 1; k <= 2; ++k) {
    for (int p = 1; p <= AntalPersoner(b); ++p) {
      r.Person = static_cast<std::uint8_t>(p);
      r.Kolonne = static_cast<std::uint8_t>(k);
      if (!regel(p, k)) return false;
    }
  }
  return true;
}

// An area runs for the code 0 and for its own code.
inline bool OmraadeKoerer(std::uint8_t omraadeKode, std::uint8_t egenKode) {
  return omraadeKode == 0 || omraadeKode == egenKode;
}

// The amounts of one person and column of the tax record, by field number. The cell's place in a block
// is found once; a person or column outside the record raises run error 201 when a field is read, as
// the record does.
struct Celle {
  Celle(const Beregning& beregning, int person, int kolonne)
      : b(beregning),
        p(person),
        k(kolonne),
        gyldig((person == 1 || person == 2) && (kolonne == 1 || kolonne == 2)),
        celle(gyldig ? customer_data::CelleOffset(person, kolonne) : 0) {}

  const Beregning& b;
  int p;
  int k;

  // Inlined wherever a rule reads a field, so that a field number written in the rule is resolved when
  // compiling.
  [[gnu::always_inline]] double operator()(int felt) const {
    const customer_data::Blok blok = customer_data::SkatRecType::BeloebBlokAf(felt);
    if (!gyldig) base::RaiseRunError(201);
    return base::LoadLE<double>(b.SkatRec.Bytes().data() + blok.Offset() + celle);
  }
  // The amount is not empty: outside (-0.001, 0.001).
  [[gnu::always_inline]] bool nz(int felt) const { return base::ZeroIfTiny((*this)(felt)) != 0; }

 private:
  bool gyldig;
  std::size_t celle;
};

// The walk of the business-accounts sheets: the report and bladNr cleared, the area startOmraade; for
// each walked cell (codes 0 and 4 only) the area "Virksomhedsbeløb" and kontrol(person, sheet, error
// number, message) on every sheet from 1 up. A failure names the sheet, column 1 and the area
// "Regnskabsoplysninger: Blad " with the sheet's number.
using BladKontrol = bool (*)(int person, const VirkRegnskBlad& blad, std::uint16_t& fejlNr, std::string& meddelelse);
bool GaaVirkRegnskBlade(const Beregning& b, std::uint8_t omraadeKode, const char* startOmraade,
                        std::uint16_t& bladNr, KontrolRapport& r, BladKontrol kontrol);

// An amount as the messages show it: whole kroner with thousands points, right-aligned in bredde
// characters (0: no blanks).
inline std::string Kr(double beloeb, int bredde = 0) { return base::FormatReal(bredde, 0, true, beloeb); }

}  // namespace quarel::tax_calc::kontrol
