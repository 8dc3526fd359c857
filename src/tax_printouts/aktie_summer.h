#pragma once
// The derived sums of the share-income netting that the annual statement, the preliminary assessment and
// the detailed calculation print, by the report text they print under. One list, so that the three
// printouts cannot come to show different amounts under the same text.

#include "tax_calc/core/sums_record.h"

namespace quarel::tax_printouts::aktie {

// The derived share fields of the share-income form.
inline constexpr int SumPost503 = tax_calc::sum::Felt503;
inline constexpr int SumPost504 = tax_calc::sum::Felt504;
inline constexpr int SumPost509 = tax_calc::sum::Felt509;
inline constexpr int SumPost313 = tax_calc::sum::Felt313;
inline constexpr int SumPost314 = tax_calc::sum::Felt314;

// Each group's entered and derived amounts and their sum.
inline constexpr int SumPost10145 = tax_calc::sum::Aktie1Indtastet;
inline constexpr int SumPost10146 = tax_calc::sum::Aktie1Afledt;
inline constexpr int SumPost10147 = tax_calc::sum::Aktie1IAlt;
inline constexpr int SumPost10148 = tax_calc::sum::Aktie2Indtastet;
inline constexpr int SumPost10149 = tax_calc::sum::Aktie2Afledt;
inline constexpr int SumPost10150 = tax_calc::sum::Aktie2IAlt;

// The losses of the year between the groups and the spouses.
inline constexpr int SumPost10160 = tax_calc::sum::ModregnAegtefaelle1;
inline constexpr int SumPost10161 = tax_calc::sum::Modregn2MedEget;
inline constexpr int SumPost10162 = tax_calc::sum::Modregn2FraAegtefaelle;
inline constexpr int SumPost10163 = tax_calc::sum::Modregn2TilAegtefaelle;
inline constexpr int SumPost10164 = tax_calc::sum::ModregnAegtefaelle2;

// The losses of earlier years (fields 0849, 0890 and 1329/2329), the own and the spouse's.
inline constexpr int SumPost10180 = tax_calc::sum::ModregnTab849;
inline constexpr int SumPost10181 = tax_calc::sum::ModregnTab849FraAegtefaelle;
inline constexpr int SumPost10182 = tax_calc::sum::ModregnTab849TilAegtefaelle;
inline constexpr int SumPost10183 = tax_calc::sum::ModregnTab890Med2;
inline constexpr int SumPost10184 = tax_calc::sum::ModregnTab890Med1;
inline constexpr int SumPost10185 = tax_calc::sum::ModregnTab890Fra2Aegtefaelle;
inline constexpr int SumPost10186 = tax_calc::sum::ModregnTab890Til2Aegtefaelle;
inline constexpr int SumPost10187 = tax_calc::sum::ModregnTab890Fra1Aegtefaelle;
inline constexpr int SumPost10188 = tax_calc::sum::ModregnTab890Til1Aegtefaelle;
inline constexpr int SumPost10189 = tax_calc::sum::ModregnTab329Felt502;
inline constexpr int SumPost10190 = tax_calc::sum::ModregnTab329Felt504;
inline constexpr int SumPost10191 = tax_calc::sum::ModregnTab329Felt502FraAegtefaelle;
inline constexpr int SumPost10192 = tax_calc::sum::ModregnTab329Felt504FraAegtefaelle;
inline constexpr int SumPost10194 = tax_calc::sum::ModregnTab329Felt502TilAegtefaelle;
inline constexpr int SumPost10195 = tax_calc::sum::ModregnTab329Felt504TilAegtefaelle;

// What is left: of each group, of the two losses carried forward, the new loss, and the share income.
inline constexpr int SumPost10230 = tax_calc::sum::Aktie1Rest;
inline constexpr int SumPost10231 = tax_calc::sum::Aktie2Rest;
inline constexpr int SumPost10232 = tax_calc::sum::Tab849Rest;
inline constexpr int SumPost10233 = tax_calc::sum::Tab890Rest;
inline constexpr int SumPost10235 = tax_calc::sum::NytAktieTab;
inline constexpr int NettoAktieIndkomst = tax_calc::sum::AktieGrundlag;

}  // namespace quarel::tax_printouts::aktie
