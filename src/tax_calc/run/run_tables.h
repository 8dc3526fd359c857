#pragma once
// The per-year rates and limits of the income-tax run, the personal allowance and the settlement of
// residual tax. They never change while the program runs; a table is read at the run's year index
// (AarIdx), whatever its layout.

#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

struct SkatteTabeller {
  // Rates of the run and the tax ceiling.
  AarsTabel BundskatSats = AarsTabel::Fra2008(
      {0.0548, 0.0504, 0.0367, 0.0364, 0.0464, 0.0583, 0.0683, 0.0783, 0.0883, 0.0983, 0.1083, 0.1183});
  AarsTabel TopskatSats = AarsTabel::Fast2008(0.15);
  AarsTabel SkatteloftPI =
      AarsTabel::Fra2008({0.59, 0.59, 0.515, 0.515, 0.515, 0.517, 0.517, 0.517, 0.517, 0.517, 0.517, 0.517});
  AarsTabel SkatteloftKI =
      AarsTabel::Fra2008({0.59, 0.59, 0.495, 0.475, 0.455, 0.435, 0.42, 0.42, 0.42, 0.42, 0.42, 0.42});

  // Top tax: threshold of the personal base and of positive net capital income.
  AarsTabel TopskatGraense = AarsTabel::Fra2007({409'100, 335'800, 347'200, 389'900, 389'900, 389'900, 421'000, 449'100,
                                                 452'600, 454'400, 456'300, 464'300, 467'500});
  AarsTabel KapitalIndkomstGraense = AarsTabel::Fra2007(
      {40'000, 0, 0, 40'000, 40'000, 40'000, 40'000, 40'800, 40'800, 40'800, 40'800, 40'800, 40'800});

  // Share-income tax at the low and the high rate.
  AarsTabel AktieskatLavSats =
      AarsTabel::Fra2008({0.28, 0.28, 0.28, 0.28, 0.27, 0.27, 0.27, 0.27, 0.27, 0.27, 0.27, 0.27});
  AarsTabel AktieskatHoejSats =
      AarsTabel::Fra2008({0.45, 0.45, 0.42, 0.42, 0.42, 0.42, 0.42, 0.42, 0.42, 0.42, 0.42, 0.42});

  // Equalization tax on pension payments.
  AarsTabel UdligningGraense = AarsTabel::Fra2007(
      {362'800, 0, 0, 362'800, 362'800, 362'800, 362'800, 369'400, 369'400, 369'400, 369'400, 369'400, 369'400});
  AarsTabel UdligningOverfoerselGraense = AarsTabel::Fra2007(
      {121'000, 0, 0, 121'000, 121'000, 121'000, 121'000, 123'200, 123'200, 123'200, 123'200, 123'200, 123'200});
  AarsTabel UdligningSats = AarsTabel::Fra2007({0, 0, 0, 0, 0.06, 0.06, 0.06, 0.06, 0.05, 0.04, 0.03, 0.02, 0.01});

  // Personal allowance: valued at the bottom-tax and health rates, at the municipal rate, and the amount
  // of an unmarried person under 18.
  AarsTabel PersonfradragStat = AarsTabel::Fra2007(
      {42'900, 41'000, 42'900, 42'900, 42'900, 42'900, 42'000, 42'800, 42'800, 42'800, 42'800, 42'800, 42'800});
  AarsTabel PersonfradragKommune = PersonfradragStat;
  AarsTabel PersonfradragUnder18 = AarsTabel::Fra2007(
      {32'200, 30'600, 32'200, 32'200, 32'200, 32'200, 31'500, 32'100, 32'100, 32'100, 32'100, 32'100, 32'100});

  // Surcharge on residual tax and interest on overpaid tax.
  AarsTabel RestskatTillaegSats =
      AarsTabel::Fra2008({0.07, 0.066, 0.062, 0.054, 0.047, 0.05, 0.049, 0.049, 0.049, 0.049, 0.049, 0.049});
  AarsTabel OverskudRenteSats =
      AarsTabel::Fra2008({0.02, 0.006, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005});
};

const SkatteTabeller& Skattetabeller();

}  // namespace quarel::tax_calc
