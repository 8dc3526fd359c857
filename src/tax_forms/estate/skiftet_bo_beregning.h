#pragma once
// The statement of a divided estate: the check of the deceased person's input, and the calculation of
// the estate's income over its own period, the estate tax less the monthly allowances, the share tax,
// the tax on saved business surplus with credit for the tax already paid on it, the foreign relief, the
// credits for taxes paid, the balance and the conclusion lines. Both are plain functions over the
// records they are given.

#include <cstdint>
#include <span>
#include <string>

#include "customer_data/skat_rec.h"
#include "customer_data/udland_rec.h"
#include "tax_forms/estate/skiftet_bo_poster.h"

namespace quarel::tax_forms {

// The area the estate checks report.
inline constexpr const char* kSkiftetBoOmraade = "Skiftet bo";

// One input the check refuses when it is negative: the error number (the account-text number of the
// field's row; 25140 for pensions, whose row is 25142), the field and its caption.
struct SkiftetBoKontrolPost {
  std::uint16_t FejlNr;
  SkiftetBoBeloeb Felt;
  const char* Titel;
};
// In the order they are checked.
std::span<const SkiftetBoKontrolPost> SkiftetBoKontrolPoster();

struct SkiftetBoFejl {
  std::uint16_t FejlNr = 0;
  std::string Omraade;
  std::string Tekst;
};
// The first negative input ("<caption> må ikke være negativ"), or under KAO surplus saved at 50, 38 or
// 34 % (25902 to 25904), fails the check with its number and text.
bool KontrollerSkiftetBoIndtastning(const SkiftetBoPersonRec& rec, SkiftetBoFejl& fejl);

// The statement of the person for the income year over the records: the keys' four inputs and the
// person's input must be loaded; every other record is filled anew. The person's part-year amounts of
// the tax-return fields come from the flat tax record; udland is the customer's foreign-income record,
// nil while the customer has none.
void BeregnSkiftetBoOpgoerelse(int person, std::uint16_t aar, SkiftetBoPoster& poster,
                               const customer_data::SkatRecType& skatRec, const customer_data::UdlandRecType* udland);

// The computed fields of the keys from their four inputs (part of the calculation).
void BeregnSkiftetBoPerioder(SkiftetBoNoeglerRec& k, std::uint16_t aar);

}  // namespace quarel::tax_forms
