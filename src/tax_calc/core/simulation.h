#pragma once
// Three entries that run the calculation repeatedly with changed inputs: the simulation of the marginal
// tax percentage over an interval of one kind of income, the gross salary that leaves a wanted payout
// after tax, and the tax-card fields of a person whose tax card starts during the year. They call the
// connected entry and core (Beregning::Kobling) and read the third result record. None of them lets a
// changed input reach the customer: the flat tax record and the per-year tables are put back on every
// path, errors included, and the properties are not written while the inputs are changed.

#include <array>
#include <cstdint>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;

// Kinds of income of the simulation.
inline constexpr std::uint8_t SimPersonligIndkomst = 1;
inline constexpr std::uint8_t SimKapitalIndkomst = 2;
inline constexpr std::uint8_t SimLigningsFradrag = 3;

// Fills Beregning::Simulering with 21 evenly spaced amounts from foerste to sidste of the person's
// income of the kind and the marginal tax percentage there: of the person (konsekvens 1) or of both
// persons (konsekvens 2). For deductions the percentage is given with the opposite sign.
void BeregnSimulering(Beregning& b, std::uint8_t person, std::uint8_t konsekvens, std::uint8_t indkomsttype,
                      double foerste, double sidste);

// What a person asks of the net-salary calculation.
struct NettoloenOenske {
  bool AMPligtig = true;  // the salary is labour-market-contribution liable income (field 1201; else 0250)
  bool Tekniker = false;  // the person has the technician deduction
  double Udbetaling = 0;  // the wanted payout after tax; 0 or less asks nothing
  double AndenSkat = 0;   // tax the salary shall not cover (method 2)
};

// The answer for one person, whole kroner.
struct NettoloenResultat {
  double BruttoAM = 0;      // the gross salary when labour-market-contribution liable
  double BruttoOevrig = 0;  // the gross salary otherwise
  double Teknikerfradrag = 0;
  double SkatIAlt = 0;      // "Skat i alt"
  double SkatFratrukket = 0;  // the tax deducted from the pay
  double Forskel = 0;         // SkatFratrukket - SkatIAlt
  bool operator==(const NettoloenResultat&) const = default;
};

// How the gross salary is to be found.
inline constexpr std::uint8_t NettoloenAlleIndkomster = 0;  // it covers the tax of all income
inline constexpr std::uint8_t NettoloenMerskat = 1;         // it covers only the extra tax it causes
inline constexpr std::uint8_t NettoloenUdenAndenSkat = 2;   // it does not cover the given other tax

// Finds per person the gross salary that leaves the wanted payout; a couple is solved in turns until
// both salaries stand still. Non-zero when a solution was found. The results of a person who asks
// nothing are 0.
std::uint8_t BeregnNettoloen(Beregning& b, const PersonPar<NettoloenOenske>& oensker, std::uint8_t beregningsmaade,
                             PersonPar<NettoloenResultat>& resultat);

// The tax-card figures of a card valid from 1 January: per person the annual, monthly, weekly,
// fortnightly and daily deduction, the B-tax instalment and their number, the withholding percentage,
// the free-card amount and the tax paid out, followed by two unused places.
using SkattekortPerioder = PersonPar<std::array<double, 12>>;
std::uint8_t ForberedSkattekortPerioder(Beregning& b, SkattekortPerioder& perioder);

// Fills fields 0360, 0353, 1131, 1134 and 0341 of the person (both columns) for the part of the year
// before the tax-card date, and calculates again. False when the check chain refused the calculation;
// the record is then unchanged.
bool BeregnSkattekort(Beregning& b, int person);

}  // namespace quarel::tax_calc
