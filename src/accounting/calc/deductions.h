#pragma once
// The deduction area of a person: deductions in personal income and the ordinary deductions, checked against the
// customer's tax status, summed per SK number, and the predicates that lock amount cells.

#include <array>
#include <cstdint>

#include "accounting/calc/context.h"

namespace quarel::accounting {

// One entry of a per-SK work table: the amounts of year columns 1 and 2.
struct FradragSkNrSum {
  std::uint16_t SkNr = 0;
  std::array<double, 2> Beloeb{};
};
using PersFradragTabel = std::array<FradragSkNrSum, 17>;
using LignFradragTabel = std::array<FradragSkNrSum, 18>;

void KontrollerPersFradragSkNr(TAcctContext& k, int person);
void KontrollerLignFradragSkNr(TAcctContext& k, int person);
PersFradragTabel SummerPersFradragPrSkNr(const TAcctContext& k, int person, int column);
LignFradragTabel SummerLignFradragPrSkNr(const TAcctContext& k, int person, int column);
void BeregnSumPersFradrag(TAcctContext& k, int person);
void BeregnSumLignFradrag(TAcctContext& k, int person);
bool ErPersFradragLaast(TAcctContext& k, int person, int line);
bool ErLignFradragSidsteAarLaast(TAcctContext& k, int person, int line);

}  // namespace quarel::accounting
