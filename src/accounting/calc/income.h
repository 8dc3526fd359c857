#pragma once
// The income area of a person: salary, seafarers' income, personal benefits, anniversary bonuses, recaptured
// depreciation and the back-shifted income year; the checks of the SK numbers and the predicates that lock grid cells.
// Person is 1 or 2.

#include <array>
#include <cstdint>

#include "accounting/calc/context.h"

namespace quarel::accounting {

// One entry of a per-SK work table.
struct SkNrSum {
  std::uint16_t SkNr = 0;
  double Indkomst = 0;
  double ASkat = 0;
  double AMBidrag = 0;
};
using LonSkNrTabel = std::array<SkNrSum, 25>;
using SoSkNrTabel = std::array<SkNrSum, 6>;

// Import: after an import of the tax authority's data (the long texts, nothing cleared).
void KontrollerNegativLonIndkomst(TAcctContext& k, int person, bool import);
void KontrollerLonSkNr(TAcctContext& k, int person, bool import);
void KontrollerJubiType3(TAcctContext& k, int person);

LonSkNrTabel SummerLonIndkPrSkNr(const TAcctContext& k, int person);
SoSkNrTabel SummerSoIndkPrSkNr(const TAcctContext& k, int person);
// This year's and last year's benefits.
std::array<double, 2> SummerPersGoder(const TAcctContext& k, int person);
// Bonus, pension part, goods part of the lines of the type (0 all) in the year column.
std::array<double, 3> SummerJubiIndkomst(const TAcctContext& k, int type, int person, int column);
// The total and its taxable part.
std::array<double, 2> SummerGenvundneAfskrivninger(const TAcctContext& k, int person, int column);

void BeregnSumLonIndk(TAcctContext& k, int person);
void BeregnSumSoIndk(TAcctContext& k, int person);
void BeregnSumPersGoder(TAcctContext& k, int person);
void BeregnSumJubiIndk(TAcctContext& k, int person);
void BeregnSumAfskrivning(TAcctContext& k, int person);

// Loen (SK 202, 311 and 272) and ForskerLoen (SK 334).
void SummerLoenForskudtAar(const TAcctContext& k, int person, double& loen, double& forskerLoen);
void BeregnForskudtIndkomst(const TAcctContext& k, int person, ForskudtIndkRec& rec);
void BeregnSumForskudtIndk(TAcctContext& k, int person);

bool ErJubiTingLaast(TAcctContext& k, int person, int line);
bool ErLonASkatLaast(TAcctContext& k, int person, int line);
bool ErLonAMBidragLaast(TAcctContext& k, int person, int line);
bool ErLonSPBidragLaast(TAcctContext& k, int person, int line);
bool ErLonSkNr317(const TAcctContext& k, int person, int line);
bool ErSoASkatLaast(TAcctContext& k, int person, int line);
bool ErSoAMBidragLaast(TAcctContext& k, int person, int line);
bool ErSoSPBidragLaast(TAcctContext& k, int person, int line);
bool ErSoDageLaast(TAcctContext& k, int person, int line);

}  // namespace quarel::accounting
