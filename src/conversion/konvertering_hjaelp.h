#pragma once
// Steps that the carry-over and the whole-record conversion of the tax record share.

#include <algorithm>
#include <cstddef>

#include "conversion/tidligere_skat_rec.h"
#include "customer_data/fixed_record.h"
#include "customer_data/skat_rec.h"

namespace quarel::conversion {

// For both persons and both columns: a cell of 0308, 0462, 0491, 0329, 1329, 2329, 3329 or 9201 below
// zero is cleared (NulstilBeloebCelle); those fields hold no negative amounts in 2014.
void NulstilNegativeBeloeb(customer_data::SkatRecType& rec);

// The representative's name, two address lines and telephone of the source replace those of the 2014
// record.
void KopierRepraesentant(const TidligereSkatRec& kilde, customer_data::SkatRecType& maal);

// The bytes [offset, offset + laengde) of one record into the same place of another of its kind.
template <std::size_t N>
void KopierBytes(const customer_data::FixedRecord<N>& fra, customer_data::FixedRecord<N>& til, std::size_t offset,
                 std::size_t laengde) {
  const auto kilde = fra.Range(offset, laengde);
  std::copy(kilde.begin(), kilde.end(), til.Range(offset, laengde).begin());
}

}  // namespace quarel::conversion
