#pragma once
// The VSO information's sections, which the VSO disposition and result scheme reuse: the source of a
// business or a person with its derived adjustments, and the seven sections by number.

#include <array>
#include <functional>
#include <string>

#include "business/printouts/udskrift_linjer.h"

namespace quarel::business::printouts {

struct VSOKilde {
  KonstVisning<VSOOplType> Vso;
  KonstVisning<HovedTalType> Hovedtal;
  int Person;
  double A = 0, B = 0;    // disposal and conversion adjustments
  double SA = 0, SB = 0;  // the spouse's shares of them
  bool F = false;         // the accounting figures come from the business form
  double Sum3 = 0;
  std::array<double, 12> SkatEgenKap{};  // 1..11
};
// Business virk (its person the one who runs it), or person p at the person level (virk 0).
VSOKilde VSOKildeAf(const VirkModul& m, int virk, int p);
void VSOSektion(const VirkModul& m, const VSOKilde& k, int nr, Linjer& l);
void HaevningsLinjer(const VSOKilde& k, SektionsBygger& b);

// ---- the VSO disposition (S1..S24) and the result and sum schemes (R1..R7)
// One kind-3 line per rate class whose amount rounds to non-zero (the 24.5 % class only with med245).
void KlasseListe(Linjer& l, KonstVisning<OpOvType> r, const std::function<std::string(const char*)>& tekst,
                 bool med245);
bool HarKlasse(KonstVisning<OpOvType> r);
void OpsparetPrimoLinjer(const VirkModul& m, int p, Linjer& l);
void OpsparetUltimoLinjer(const VirkModul& m, int p, Linjer& l, bool nulLinje);
void HensaettelsesLinjer(const VirkModul& m, int p, Linjer& l);
// Section S nr of person p; nulLinje asks S8 for its zero line.
void VSODispSektion(const VirkModul& m, int p, int nr, Linjer& l, bool nulLinje = false);
void ResultatskemaSektion(const VirkModul& m, int p, int nr, Linjer& l);

}  // namespace quarel::business::printouts
