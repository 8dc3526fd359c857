#pragma once
// The year index and the per-year constant tables. The calculation is written for 2014 but keeps its
// rates and limits per income year 2007 to 2019. A table has one of two layouts: 13 entries for
// 2007-2019 or 12 entries for 2008-2019; callers read by income year or by year index and never need to
// know which. The tables are data, not constants: the tax-card run changes entries for the time of its
// calculation and puts them back (GemteAarsTabeller).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/exceptions.h"

namespace quarel::tax_calc {

// The income year of the program.
inline constexpr std::uint16_t IndkomstAar = 2014;
inline constexpr std::string_view IndkomstAarTekst = "2014";

// The index of an income year into the per-year tables: 2007 gives 0, 2014 gives 7, 2019 gives 12;
// every year outside 2007-2019 gives 12.
constexpr std::uint8_t AarIndeks(std::uint16_t aar) {
  constexpr std::uint16_t foersteAar = 2007, sidsteAar = 2019;
  if (aar < foersteAar || aar > sidsteAar) return sidsteAar - foersteAar;
  return static_cast<std::uint8_t>(aar - foersteAar);
}

class AarsTabel {
 public:
  // 13 entries, 2007 to 2019.
  template <std::size_t N>
  static AarsTabel Fra2007(const double (&vaerdier)[N]) {
    static_assert(N == 13, "a table from 2007 has 13 entries");
    return AarsTabel(N, vaerdier);
  }
  // 12 entries, 2008 to 2019.
  template <std::size_t N>
  static AarsTabel Fra2008(const double (&vaerdier)[N]) {
    static_assert(N == 12, "a table from 2008 has 12 entries");
    return AarsTabel(N, vaerdier);
  }
  // The same value for every year of the layout.
  static AarsTabel Fast2007(double vaerdi);
  static AarsTabel Fast2008(double vaerdi);

  // The entry of a year index (AarIndeks); a 12-entry table is read at index - 1. Index 0 of a 12-entry
  // table (2007) has no entry: a run-time error.
  double VedIndeks(std::uint8_t aarIdx) const { return v_[plads(aarIdx)]; }
  double IAar(std::uint16_t aar) const { return VedIndeks(AarIndeks(aar)); }
  void SaetVedIndeks(std::uint8_t aarIdx, double vaerdi);
  void SaetIAar(std::uint16_t aar, double vaerdi) { SaetVedIndeks(AarIndeks(aar), vaerdi); }

  std::size_t Antal() const { return antal_; }
  // Entry i (0-based) of the row as stored: 2007 + i, or 2008 + i for a 12-entry table.
  double Raekke(std::size_t i) const;

  bool operator==(const AarsTabel&) const = default;

 private:
  AarsTabel(std::size_t antal, const double* vaerdier);
  std::size_t plads(std::uint8_t aarIdx) const {
    if (aarIdx > 12) base::RaiseRunError(201);
    if (antal_ == 13) return aarIdx;
    if (aarIdx == 0) base::RaiseRunError(201);
    return static_cast<std::size_t>(aarIdx - 1);
  }

  std::size_t antal_ = 0;
  std::array<double, 13> v_{};
};

// Every per-year table of the calculation (fractions unless stated; amounts in kroner).
struct AarsTabeller {
  AarsTabel AMSats = AarsTabel::Fast2007(0.08);  // labour-market contribution rate
  AarsTabel PensionSats = AarsTabel::Fast2007(0);  // special pension contribution rate
  // Gross-up factors with and without a special pension rate.
  AarsTabel BruttoFaktorMedPension = AarsTabel::Fra2007({0, 0.099, 0.099, 0.099, 0.099, 0.099, 0.099, 0.099,
                                                         0.099, 0.099, 0.099, 0.099, 0.099});
  AarsTabel BruttoFaktorUdenPension = AarsTabel::Fra2007({0, 0.087, 0.087, 0.087, 0.087, 0.087, 0.087, 0.087,
                                                          0.087, 0.087, 0.087, 0.087, 0.087});
  AarsTabel SundhedsbidragTabel =  // health-contribution rate
      AarsTabel::Fra2008({0.08, 0.08, 0.08, 0.08, 0.07, 0.06, 0.05, 0.04, 0.03, 0.02, 0.01, 0});
  AarsTabel BegrSkplPct = AarsTabel::Fast2008(24);  // per cent, limited tax liability
  AarsTabel AktieSkatSats =  // lower share-income tax rate
      AarsTabel::Fra2008({0.28, 0.28, 0.28, 0.28, 0.27, 0.27, 0.27, 0.27, 0.27, 0.27, 0.27, 0.27});
  AarsTabel AktieandelSats = AarsTabel::Fast2008(0.85);
  AarsTabel Graense25500 = AarsTabel::Fra2007({7'900, 14'000, 14'500, 25'000, 25'000, 25'000, 25'000, 25'500,
                                               25'500, 25'500, 25'500, 25'500, 25'500});
  AarsTabel Graense8000 = AarsTabel::Fast2007(8'000);
  AarsTabel FordelingsSats = AarsTabel::Fast2008(0.4);
  AarsTabel DagsSats = AarsTabel::Fast2007(56'900);  // yearly amount divided by 365
  AarsTabel FastSatsSkatSats =  // flat-rate tax
      AarsTabel::Fra2008({0.33, 0.33, 0.33, 0.26, 0.26, 0.26, 0.26, 0.26, 0.26, 0.26, 0.26, 0.26});
  // The couple's deduction: yearly amount per person, threshold of the couple's sum and rate.
  AarsTabel SamlevMaanedsBeloeb = AarsTabel::Fra2007({2'500, 0, 0, 0, 0, 2'500, 2'500, 2'600, 2'600, 2'600, 2'600,
                                                      2'600, 2'600});
  AarsTabel SamlevGraense = AarsTabel::Fra2007({3'300, 0, 0, 0, 0, 3'300, 3'300, 3'400, 3'400, 3'400, 3'400, 3'400,
                                                3'400});
  AarsTabel SamlevSats = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25});
  // Whole-year caps of the capped derived amounts, also the caps of the three ceiling routines.
  AarsTabel LoftA = AarsTabel::Fra2007({15'400, 6'000, 6'000, 6'000, 6'000, 7'000, 7'900, 8'900, 10'100, 11'300,
                                        12'500, 13'900, 15'400});
  AarsTabel LoftB = AarsTabel::Fra2007({17'900, 12'300, 13'600, 13'600, 13'600, 14'100, 22'300, 25'000, 26'400,
                                        27'200, 28'600, 31'000, 32'900});
  AarsTabel LoftC = AarsTabel::Fra2007({20'000, 0, 0, 0, 0, 0, 0, 17'700, 17'700, 18'300, 18'900, 19'700, 20'400});
  // Yearly interest rate of a voluntary payment of residual tax.
  AarsTabel FrivilligRenteSats =
      AarsTabel::Fra2008({0.0, 0.046, 0.042, 0.034, 0.027, 0.03, 0.029, 0.029, 0.029, 0.029, 0.029, 0.029});
  // Deduction ceilings.
  AarsTabel KontingentLoft =  // union dues
      AarsTabel::Fra2007({3'000, 0, 0, 0, 3'000, 3'000, 3'000, 3'000, 3'000, 3'000, 3'000, 3'000, 3'000});
  AarsTabel ServiceLoft =  // household services
      AarsTabel::Fra2007({15'000, 0, 0, 0, 15'000, 15'000, 15'000, 15'000, 15'000, 15'000, 15'000, 15'000, 15'000});
  AarsTabel Loft412 = AarsTabel::Fra2007(
      {14'500, 7'900, 7'900, 14'500, 14'500, 14'500, 14'500, 14'800, 14'800, 14'800, 14'800, 14'800, 14'800});
  AarsTabel RatepensionLoft = AarsTabel::Fra2007(
      {100'000, 0, 0, 100'000, 100'000, 50'000, 50'000, 50'900, 50'900, 50'900, 50'900, 50'900, 50'900});
  AarsTabel Loft546 = AarsTabel::Fra2007(
      {46'000, 44'500, 46'000, 46'000, 46'000, 46'000, 46'000, 46'900, 46'900, 46'900, 46'900, 46'900, 46'900});
  // The phased-out ceiling: rate, its reduction per thousand above the threshold, and the threshold.
  AarsTabel LoftSatsA = AarsTabel::Fra2008({0.25, 0.25, 0.25, 0.25, 0.29, 0.33, 0.37, 0.42, 0.47, 0.52, 0.58, 0.64});
  AarsTabel LoftAftrapA = AarsTabel::Fra2008(
      {0.005, 0.005, 0.005, 0.005, 0.0058, 0.0066, 0.0074, 0.0084, 0.0094, 0.0104, 0.0116, 0.0128});
  AarsTabel LoftTaerskelA = AarsTabel::Fra2007({248'700, 240'500, 248'700, 248'700, 248'700, 248'700, 248'700,
                                                253'200, 253'200, 253'200, 253'200, 253'200, 253'200});
  AarsTabel LoftSatsB =
      AarsTabel::Fra2008({0.04, 0.0425, 0.0425, 0.0425, 0.044, 0.0695, 0.0765, 0.0805, 0.083, 0.0875, 0.095, 0.101});
  AarsTabel LoftSatsB2 =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.0425, 0.0425, 0.0425, 0.0425, 0.0425, 0.0425, 0.0425, 0.0425});
  AarsTabel LoftB2 = AarsTabel::Fra2007(
      {14'200, 0, 0, 0, 0, 14'200, 14'200, 14'500, 14'500, 14'500, 14'500, 14'500, 14'500});
  AarsTabel LoftSatsC = AarsTabel::Fra2008({0, 0, 0, 0, 0, 0, 0.054, 0.054, 0.056, 0.0575, 0.06, 0.0625});
  // Share income per person taxed at the lower rate.
  AarsTabel AktieProgressionsgraense = AarsTabel::Fra2007({48'300, 46'700, 48'300, 48'300, 48'300, 48'300, 48'300,
                                                           49'200, 49'200, 49'200, 49'200, 49'200, 49'200});

  // Green check (from 2010), reduction for negative capital income and compensation (from 2012); the
  // years before a step runs hold 0.
  AarsTabel GroenCheckVoksen = AarsTabel::Fra2007({0, 0, 0, 1'300, 1'300, 1'300, 1'300, 1'300, 1'300, 1'300, 1'300,
                                                   1'300, 1'300});
  AarsTabel GroenCheckBarn =
      AarsTabel::Fra2007({0, 0, 0, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300});
  AarsTabel GroenCheckBoernMax =
      AarsTabel::Fra2007({0, 0, 0, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
  AarsTabel GroenCheckSats = AarsTabel::Fra2007({0, 0, 0, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075,
                                                 0.075, 0.075});
  AarsTabel GroenCheckGraense = AarsTabel::Fra2007({0, 0, 0, 362'800, 362'800, 362'800, 362'800, 369'400, 369'400,
                                                    369'400, 369'400, 369'400, 369'400});
  AarsTabel GroenCheckBoernSats = AarsTabel::Fra2007({0, 0, 0, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075,
                                                      0.075, 0.075, 0.075});
  AarsTabel GroenCheckBoernTillaeg = AarsTabel::Fra2007({0, 0, 0, 17'333, 17'333, 17'333, 17'333, 17'333, 17'333,
                                                         17'333, 17'333, 17'333, 17'333});
  AarsTabel GroenCheckSupplement =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 280, 280, 280, 280, 280, 280, 280});
  AarsTabel GroenCheckSupplementGraense = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 212'000, 215'900, 215'900, 215'900,
                                                              215'900, 215'900, 215'900});
  AarsTabel NegKapitalGraense = AarsTabel::Fra2007({0, 0, 0, 0, 0, 50'000, 50'000, 50'000, 50'000, 50'000, 50'000,
                                                    50'000, 50'000});
  AarsTabel NegKapitalSats =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08});
  AarsTabel KompBundGraense = AarsTabel::Fra2007({0, 0, 0, 0, 0, 44'800, 44'800, 45'700, 45'700, 45'700, 45'700,
                                                  45'700, 45'700});
  AarsTabel KompBundGraenseUng = AarsTabel::Fra2007({0, 0, 0, 0, 0, 33'600, 33'600, 34'800, 34'800, 34'800, 34'800,
                                                     34'800, 3'400});
  AarsTabel KompBundSats = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015,
                                               0.015});
  AarsTabel KompMellemGraense = AarsTabel::Fra2007({0, 0, 0, 0, 0, 362'800, 362'800, 369'400, 369'400, 369'400,
                                                    369'400, 369'400, 369'400});
  AarsTabel KompMellemSats =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.06, 0.06, 0.06, 0.06, 0.06, 0.06, 0.06, 0.06});
  AarsTabel KompTopGraense = KompMellemGraense;
  AarsTabel KompTopSats =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15});
  AarsTabel KompAktieSats =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01});
  AarsTabel KompLoftSats =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08});
  AarsTabel KompFradragBeloeb = AarsTabel::Fra2007({0, 0, 0, 0, 0, 1'900, 1'900, 2'000, 2'000, 2'000, 2'000, 2'000,
                                                    2'000});
  AarsTabel KompTabSats =
      AarsTabel::Fra2007({0, 0, 0, 0, 0, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08});
  // Residual tax: the amount up to which residual tax may stand over (the surcharge rate is with the
  // income-tax run's tables).
  AarsTabel RestskatGraense = AarsTabel::Fra2007({18'300, 17'700, 18'300, 18'300, 18'300, 18'300, 18'300,
                                                  18'700, 18'700, 18'700, 18'700, 18'700, 18'700});
  // The threshold of the technician deduction when none has been claimed before.
  AarsTabel TeknikerBundfradrag = AarsTabel::Fra2007(
      {5'500, 5'400, 5'500, 5'500, 5'500, 5'500, 5'500, 5'600, 5'600, 5'600, 5'600, 5'600, 5'600});
  // Property value tax.
  AarsTabel EjdSkatSatsLav = AarsTabel::Fast2007(0.01);   // up to the progression limit
  AarsTabel EjdSkatSatsHoej = AarsTabel::Fast2007(0.03);  // above it
  AarsTabel EjdProgressionsgraense = AarsTabel::Fast2007(3'040'000);
  AarsTabel EjdNedslag2PromilleSats = AarsTabel::Fast2007(0.002);  // acquired before 2 July 1998
  AarsTabel EjdNedslag4PromilleSats = AarsTabel::Fast2007(0.004);
  AarsTabel EjdNedslag4PromilleLoft = AarsTabel::Fast2007(1'200);
  AarsTabel EjdNedslag4PromilleLoftTofamilie = AarsTabel::Fast2007(2'400);  // one owner-dwelling value
  AarsTabel EjdPensionistSats = AarsTabel::Fast2007(0.004);
  AarsTabel EjdPensionistLoft = AarsTabel::Fast2007(6'000);
  AarsTabel EjdPensionistLoftFritid = AarsTabel::Fast2007(2'000);  // holiday homes and flats
  AarsTabel EjdAftrapningSats = AarsTabel::Fast2007(0.05);
  AarsTabel EjdAktieBundfradragEnlig = AarsTabel::Fast2007(5'000);
  AarsTabel EjdAktieBundfradragPar = AarsTabel::Fast2007(10'000);
  AarsTabel EjdIndkomstGraenseEnlig = AarsTabel::Fra2007({174'600, 168'900, 174'600, 174'600, 174'600, 174'600,
                                                          174'600, 177'800, 177'800, 177'800, 177'800, 177'800,
                                                          177'800});
  AarsTabel EjdIndkomstGraensePar = AarsTabel::Fra2007({268'600, 259'800, 268'600, 268'600, 268'600, 268'600,
                                                        268'600, 273'500, 273'500, 273'500, 273'500, 273'500,
                                                        273'500});
  // Foreign income: the highest lower threshold of the deductions, of one component and of all
  // countries together. (Union dues, Danish and foreign together, stay within KontingentLoft.)
  AarsTabel UdlandBundfradragMax = AarsTabel::Fra2007(
      {5'500, 5'400, 5'500, 5'500, 5'500, 5'500, 5'500, 5'600, 5'600, 5'600, 5'600, 5'600, 5'600});
  // Limits of the estate rules and of the artists' scheme that only the rates printout shows, under the
  // number of its caption; only the income year is filled.
  AarsTabel AarsTabel20601 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 0.9, 0, 0, 0, 0, 0});
  AarsTabel AarsTabel20602 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 0.56, 0, 0, 0, 0, 0});
  AarsTabel AarsTabel20603 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 0.9, 0, 0, 0, 0, 0});
  AarsTabel AarsTabel20604 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 2'641'900, 0, 0, 0, 0, 0});
  AarsTabel AarsTabel20605 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 2'641'900, 0, 0, 0, 0, 0});
  AarsTabel AarsTabel20612 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 63'500, 0, 0, 0, 0, 0});
  AarsTabel AarsTabel21308 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 638'300, 0, 0, 0, 0, 0});

  bool operator==(const AarsTabeller&) const = default;
};

// Fields 0825 and 0931 are valued at this fixed rate (per cent) whatever the year.
inline constexpr double PersonKolonneSatsPct = 24.5;

// The company tax rate of 2014 (per cent): the tax on CFC income and the business scheme's current rate.
inline constexpr double SelskabsskatPct = 24.5;

// The business tax of the business scheme (and the cyclical equalisation tax of the same period) by
// period of income years, per cent.
struct VirksomhedsskatPeriode {
  std::uint16_t FraAar, TilAar;
  double Pct;
};
inline constexpr std::array<VirksomhedsskatPeriode, 9> VirksomhedsskatSatser = {{{1991, 1991, 38},
                                                                                {1992, 1998, 34},
                                                                                {1999, 2000, 32},
                                                                                {2001, 2004, 30},
                                                                                {2005, 2006, 28},
                                                                                {2007, 2013, 25},
                                                                                {2014, 2014, 24.5},
                                                                                {2015, 2015, 23.5},
                                                                                {2016, 9999, 22}}};

// Keeps a copy of the tables and puts it back when it goes out of scope, also when a step throws.
class GemteAarsTabeller {
 public:
  explicit GemteAarsTabeller(AarsTabeller& tabeller) : tabeller_(tabeller), gemt_(tabeller) {}
  ~GemteAarsTabeller() { tabeller_ = gemt_; }
  GemteAarsTabeller(const GemteAarsTabeller&) = delete;
  GemteAarsTabeller& operator=(const GemteAarsTabeller&) = delete;

 private:
  AarsTabeller& tabeller_;
  AarsTabeller gemt_;
};

}  // namespace quarel::tax_calc
