#pragma once
// The business-scheme checks: capital return and saved profit against the year's profit (VSO), the
// capital-return ceiling and the business-cycle equalisation amount (KAO), and the same scheme for both
// spouses of an undivided estate. Error numbers are 30000 + the rule code.

#include <array>
#include <cstdint>
#include <string>

#include "tax_calc/checks/check_report.h"

namespace quarel::tax_calc {

class Beregning;

// The scheme codes of field 0184.
inline constexpr std::uint8_t VSO = 1;
inline constexpr std::uint8_t KAO = 2;
inline constexpr std::uint8_t PSL = 3;

// Modes: 0 the check, 1 the remark mode of the deduction-limit remarks (only the equalisation rule).
inline constexpr std::uint8_t VirkKontrol = 0;
inline constexpr std::uint8_t VirkBemaerkning = 1;

// Kinds: a single person, a person of a couple tested together first, the couple together.
inline constexpr std::uint8_t VirkEnkeltPerson = 1;
inline constexpr std::uint8_t VirkPersonIPar = 2;
inline constexpr std::uint8_t VirkParret = 3;

// The amounts of one person (or the couple's sums) and column that the rules look at.
struct VirksomhedsBeloeb {
  double OverskudFoerRenter = 0;  // F1221 + F0213 + F0308 + F0296
  double AaretsOverskud = 0;
  double Kapitalafkast = 0;       // F0432 + F0440 + F0415 + F0418
  double OpsparetBeloeb = 0;      // F0434 + F0445 + F0291
  std::array<double, 3> Haevninger{};  // F0205, F0226, F0227
  double UbrugtPost = 0;          // a slot of the personal business income that no field fills
  std::array<double, 7> OevrigeBeloeb{};  // F0236, F0257, F0269, F0270, F0276, F0277, F0278
  double PersonligVirkIndkomst = 0;
  double NettoKapitalIndkomst = 0;

  VirksomhedsBeloeb& operator+=(const VirksomhedsBeloeb& o);
};

// The person's amounts in column k, from the tax record and the derived sums.
VirksomhedsBeloeb HentVirksomhedsBeloeb(const Beregning& b, int person, int kolonne);

// The rule code 0 to 8 (0 no fault). For code 5, beloeb1 and beloeb2 receive the positive personal
// business income and the negative net capital income as positive amounts, formatted.
std::uint8_t VurderVirksomhedsordning(std::uint8_t mode, std::uint8_t art, int kolonne, const VirksomhedsBeloeb& v,
                                      std::uint8_t ordning, std::string& beloeb1, std::string& beloeb2);

bool KontrollerVirksomhedsordning(const Beregning& b, std::uint8_t mode, KontrolRapport& r);

}  // namespace quarel::tax_calc
