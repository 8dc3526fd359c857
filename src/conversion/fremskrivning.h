#pragma once
// The carry-over of a customer's tax data from 2013 or 2012 into the 2014 flat tax record: a fixed
// selection of amounts, regulated by the year's factors, scaled to the length of each person's tax
// period and brought to whole numbers; and the copy of last year's closing loss balances.

#include <array>
#include <cstdint>

#include "conversion/tidligere_skat_rec.h"
#include "customer_data/skat_rec.h"

namespace quarel::conversion {

// The regulation factors of a source year: A, B and C for the regulated amounts, D for 0303, E for the
// current property values.
struct Reguleringsfaktorer {
  double A;
  double B;
  double C;
  double D;
  double E;
};
// 2013 or 2012; any other year raises base::Exception.
Reguleringsfaktorer ReguleringsFaktorer(std::uint16_t kildeAar);

// The persons who died (from the source year's master data); a deceased person is not carried.
struct AfdoedePersoner {
  bool person1 = false;
  bool person2 = false;
};

// Each person's days in 2014 divided by the days in the source year when either is below 365, else 1.
using DagFaktorer = std::array<double, 2>;

// The notices shown after a transfer. The carry-over sets them and never clears them.
struct NotitsFlag {
  bool atp = false;
  bool pension = false;
  bool udland = false;
};

// FremskrivBeloeb2013, FremskrivBeloeb2012: for each living person the person's part-year and whole-year
// columns of the 2014 record are cleared (NulstilPersonKolonne) and the carried fields filled from the
// part-year column of the source; the business scheme (0184) and the country (2902) are copied, 0754
// gets the country's first treaty rate when the country is above 1, the calculation type (2901) becomes
// preliminary tax. For both persons, living or not: negative amounts of 0308, 0462, 0491, 0329, 1329,
// 2329, 3329 and 9201 are cleared, and the four text lines and the representative's texts copied.
void FremskrivBeloeb2013(const SkatRecType2013& kilde, customer_data::SkatRecType& maal, const DagFaktorer& dagFaktor,
                         AfdoedePersoner afdoede, NotitsFlag& notits);
void FremskrivBeloeb2012(const SkatRecType2012& kilde, customer_data::SkatRecType& maal, const DagFaktorer& dagFaktor,
                         AfdoedePersoner afdoede, NotitsFlag& notits);

// The closing loss balances of 2013 (3849, 3890, 3892, 3893, 3329, 9000, 9010, 9020, 9030, 9040) open the
// 2014 fields (0849, 0890, 1892, 1893, 1329, 9001, 9011, 9021, 9031, 9041) in both columns, for both
// persons: the source's part-year value as a whole number. Nothing else changes.
void FremskrivUnderskudsrester2013(const SkatRecType2013& kilde, customer_data::SkatRecType& maal);

// The highest amount field 0473 (the working spouse's pay) may hold in an income year.
double Felt0473Maksimum(std::uint16_t aar);

}  // namespace quarel::conversion
