#pragma once
// The calculation parameters: civil status, death and estate, researcher scheme and ages, condensed from
// the master data before the derived sums and before every calculation.

#include <cstddef>
#include <cstdint>
#include <span>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

struct BeregnParamRec {
  std::uint8_t Doedsfald = 0;           // a death in the income year
  std::uint8_t SkiftetBo = 0;           // the estate is divided
  std::uint8_t UskiftetBo = 0;          // the estate is undivided (the surviving spouse carries on)
  std::uint8_t GiftIgenIDoedsaar = 0;   // the surviving spouse remarried in the year of death
  std::uint8_t EfterlevendePerson = 0;  // surviving spouse 1 or 2, 0 none
  std::uint8_t AfdoedPerson = 0;        // deceased person 1 or 2, 3 both, 0 none
  std::uint8_t SamlivVedDoed = 0;       // 1 living together at the death, 2 separated
  // 0 none, 1 chosen on or before 30 June 2004, 2 chosen on or after 1 July 2004
  PersonPar<std::uint8_t> Forskerordning;
  std::uint8_t Ubrugt = 0;              // a byte the calculation does not use
  std::uint8_t BegrSkattepligt = 0;     // limited tax liability
  std::uint8_t EnkeMK = 0;              // copy of the master data
  std::uint8_t Nygift = 0;              // married during the year
  std::uint8_t SamlevAegte = 0;         // married and living together at the end of the year
  std::uint8_t Sambeskatning = 0;       // the spouses are taxed together
  std::uint8_t Samboende = 0;           // civil status cohabiting
  std::uint8_t Gift = 0;                // civil status married
  PersonPar<std::uint8_t> EfterlevTilPensionist;
  PersonPar<std::uint8_t> EfterlevTilEfterloen;
  PersonPar<std::int32_t> AlderUltimoPeriode;  // age on the last day of the accounting period
  PersonPar<std::int32_t> PensionsAlder;       // state-pension age, 65 or 67
  PersonPar<std::int32_t> AlderUltimoAar;      // age on 31 December of the income year

  bool operator==(const BeregnParamRec&) const = default;
};

// The 45-byte form in which the customer-data routines read the parameters by offset (fields in the
// order above, packed, integers little-endian).
inline constexpr std::size_t BeregnParamRecBytes = 45;
void SkrivParamBytes(const BeregnParamRec& param, std::span<std::uint8_t, BeregnParamRecBytes> bytes);
BeregnParamRec LaesParamBytes(std::span<const std::uint8_t, BeregnParamRecBytes> bytes);

}  // namespace quarel::tax_calc
