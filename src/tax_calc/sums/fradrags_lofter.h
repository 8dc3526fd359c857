#pragma once
// The deduction ceilings of one person and column, followed by the person's income sums and
// labour-market contribution; and the ceiling routines with a phase-out that the capped derived
// amounts use.

#include <array>
#include <cstdint>

namespace quarel::tax_calc {

class Beregning;

// The effective amounts of fields 0411, 0460 and 0485, the capped deductions, and then the income sums
// (BeregnIndkomstSummer) of the person (1, 2) in the column (1 part-year, 2 whole-year).
void BeregnFradragsLofter(Beregning& b, int person, int kolonne);

// The phased-out deduction of the income year: 37 % of beloeb, at most 8,900 (2014), both reduced for
// every full thousand of grundlag above the threshold; rounded up to whole kroner.
double LoftRutineA(const Beregning& b, double beloeb, double grundlag);
// The rate and cap of the year: 7.65 %, at most 25,000 (2014); with anden, 4.25 %, at most 14,500.
double LoftRutineB(const Beregning& b, std::uint16_t aar, bool anden, double beloeb);
// 5.4 %, at most 17,700 (2014), for the quarters of the year counted (at most four).
double LoftRutineC(const Beregning& b, std::uint16_t aar, std::uint8_t kvartaler, double beloeb);

// The person's labour-market contribution of the person's part-year cell of kilde, rounded down, into
// both of the person's cells of maal; the other person's cells are not touched. Cells: person 1 column 1,
// person 1 column 2, person 2 column 1, person 2 column 2.
void BeregnPersonSatsBeloeb(const Beregning& b, int person, const std::array<double, 4>& kilde,
                            std::array<double, 4>& maal);

bool AltidSand();

}  // namespace quarel::tax_calc
