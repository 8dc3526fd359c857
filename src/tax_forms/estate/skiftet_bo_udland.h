#pragma once
// Foreign income in the estate statement: one row per source of the customer's foreign-income record
// (the two § 33 A blocks, the D.I.S. part and the sixteen country components) with its sums, the total
// row, and the relief for the Danish estate tax that falls on each row under the exemption and credit
// methods and the treaty rates. The amounts are the deceased person's part-year amounts.

#include <cstdint>

#include "customer_data/udland_rec.h"
#include "tax_forms/estate/skiftet_bo_poster.h"

namespace quarel::tax_forms {

// Whether the accounting period begins in a year before the income year: the statement then counts the
// income year's share of the estate's period.
bool TidligPeriode(const SkiftetBoNoeglerRec& k, std::uint16_t aar);
// One-off items in full plus the rest of the total in proportion a / b; 0 when b is 0.
double Andel(double a, double b, double engangs, double total);

// The person's foreign income: the customer has a foreign-income record (udland not nil) holding
// components for the person.
bool HarUdlandForBo(int person, const customer_data::UdlandRecType* udland);

// Rows 1 to 19 of the person from the record, with their sums; the whole table 0 when the person has
// no foreign income. The record is not changed.
void BeregnUdlandForBo(int person, std::uint16_t aar, const SkiftetBoNoeglerRec& k,
                       const customer_data::UdlandRecType* udland, SkiftetBoUdlandTabel& tabel);
// Row 0 := the sum of rows 1 to 19, the D.I.S. row only with medDIS, and its row sums.
void SumUdlandTabel(std::uint16_t aar, bool medDIS, const SkiftetBoNoeglerRec& k, SkiftetBoUdlandTabel& tabel);

// What the relief of a row is measured against: the estate's basis of tax and its tax after the
// allowances, its share income and the tax on it.
struct BoLempelsesGrundlag {
  double Beregningsgrundlag = 0;
  double SkatEfterFradrag = 0;
  double Aktieindkomst = 0;
  double AktieskatIAlt = 0;
};
// The relief of rows 1 to 19 (their sums recomputed first); the total row is not touched.
void BeregnUdlandLempelse(std::uint16_t aar, const SkiftetBoNoeglerRec& k, const BoLempelsesGrundlag& bo,
                          SkiftetBoUdlandTabel& tabel);

}  // namespace quarel::tax_forms
