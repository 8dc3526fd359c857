#pragma once
// Properties: the value primo and ultimo by the property's principle, the acquisition sum carried forward with
// additions and a sale, the letting of rooms or a summer house with its deductions, and the area's sums this year and
// last year, per person.

#include "accounting/calc/context.h"

namespace quarel::accounting {

// The highest basic deduction of a summer house, and the share of the rest of the income the remaining deduction may
// take.
inline constexpr double kMaksBundfradragSommerhus = 20400;
inline constexpr double kRestfradragAndel = 0.4;

void OpdaterEjendomme(TAcctContext& k);
void OpdaterAnskSalgEjendom(TAcctContext& k, int index);
void SummerTilAfgangEjendom(TAcctContext& k, int index);
void BeregnUdlejSummer(TAcctContext& k, int index);
// Holds this year's basic and remaining deductions of the letting to their limits; with vis the limit is shown.
void KontrollerRestfradrag(TAcctContext& k, int index, bool vis);
void VisBundfradragMaks(double limit);
void OverfoerSidsteAarTilAfgEjendom(TAcctContext& k, int index);
void BeregnSumEjendomTilAfg(TAcctContext& k, int index);
void BeregnSumAnskSalg(TAcctContext& k);
void BeregnSumUdlej(TAcctContext& k, int index, bool medSidsteAar);
void BeregnSumUdlejPost(const TAcctContext& k, TSumUdlejObj& sum, int index, int y);
void BeregnSumEjendom(TAcctContext& k, bool medSidsteAar);
void BeregnSumEjendomPost(const TAcctContext& k, TSumEjendomObj& sum, int index, int y);

bool ErEjendomSolgt(const TAcctContext& k, int index);
bool ErIkkeSommerhus(const TAcctContext& k, int index);
bool ErGrund(const TAcctContext& k, int index);
bool HarEjendomData(const TAcctContext& k);
// False with a message when the line holds figures of the year before last.
bool KanEjendomNulstilles(const TAcctContext& k, int index);
bool KanEjendomSlettes(const TAcctContext& k, int index);

}  // namespace quarel::accounting
