#pragma once
// The check chain run before every calculation of the income year: master data, signs, consistency,
// the area "Diverse", the business scheme, the properties and the foreign income, in that order. The
// first failing check ends the chain; only a chain that passes lets the calculation run.

#include <cstdint>

#include "tax_calc/checks/check_report.h"
#include "tax_calc/checks/deduction_remarks.h"

namespace quarel::tax_calc {

class Beregning;

// True when every check passes. Otherwise false with the first failure in r; with vis it is also shown
// in an error box headed by the program title.
bool KontrolKaede(const Beregning& b, bool vis, KontrolRapport& r);
bool KontrolKaede(const Beregning& b, bool vis);

// The checks of an input window when the user leaves it, for the window's area code: the remarks, then
// the sign and consistency checks (the business-amounts window, code 4, also its sheets and the business
// scheme), stopping at the first failure, which is shown with the question whether to save anyway.
enum class VinduesUdfald : std::uint8_t {
  Godkendt,       // everything passed
  GemTrodsFejl,   // a check failed and the user keeps the data as entered
  TilBemaerkning, // a remark was answered No: the cursor goes to the remark's field
  TilFejl,        // a check failed and the user cancelled: the cursor goes to the failed cell
};
struct VinduesKontrol {
  VinduesUdfald Udfald = VinduesUdfald::Godkendt;
  Bemaerkning Bem;         // the last remark shown
  KontrolRapport Rapport;  // the failed check
  std::uint16_t BladNr = 0;  // the business-accounts sheet of a failed sheet check
};
VinduesKontrol KontrollerVedForladVindue(const Beregning& b, std::uint8_t omraadeKode);
// The same with the sign and consistency checks for another area than the remarks (0: every field by
// its own area).
VinduesKontrol KontrollerVedForladVindue(const Beregning& b, std::uint8_t bemaerkningsKode, std::uint8_t kontrolKode);

}  // namespace quarel::tax_calc
