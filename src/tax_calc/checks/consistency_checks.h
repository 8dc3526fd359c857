#pragma once
// The consistency checks: the rules that tie the amounts of the return to each other, to the person's
// situation, to the calculation type and to the year's limits. Each rule has its own error number
// (20xxx; 21004 for the business-accounts sheets), by which the input windows find the field.

#include <cstdint>
#include <string>

#include "tax_calc/checks/check_report.h"
#include "tax_calc/checks/check_services.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

class Beregning;

// The year's limits of the rules, 2007 to 2019.
struct SammenhaengTabeller {
  AarsTabel Graense437 = AarsTabel::Fra2007({42'900, 41'000, 42'900, 42'900, 42'900, 42'900, 42'000, 42'800, 42'800,
                                             42'800, 42'800, 42'800, 42'800});
  AarsTabel Graense491 = AarsTabel::Fast2007(71'000);
  AarsTabel RejseMaksimum = AarsTabel::Fra2007({25'000, 0, 0, 50'000, 50'000, 50'000, 25'000, 25'500, 25'500,
                                                25'500, 25'500, 25'500, 25'500});
  AarsTabel SpecifikationsGraense460 = AarsTabel::Fra2007({15'000, 0, 0, 0, 15'000, 15'000, 15'000, 15'000,
                                                           15'000, 15'000, 15'000, 15'000, 15'000});
  AarsTabel MedarbejdendeAegtefaelleMaksimum = AarsTabel::Fra2007(
      {215'500, 208'500, 215'500, 215'500, 215'500, 215'500, 215'500, 219'400, 219'400, 219'400, 219'400, 219'400,
       219'400});
  AarsTabel KunstnerMinimum = AarsTabel::Fast2007(5'000);
  AarsTabel KunstnerMaksimum = AarsTabel::Fra2007({587'800, 568'500, 587'800, 587'800, 587'800, 587'800, 587'800,
                                                   598'400, 598'400, 598'400, 598'400, 598'400, 598'400});
  AarsTabel KunstnerIndkomstGulv = AarsTabel::Fra2007({176'400, 170'600, 176'400, 176'400, 176'400, 176'400,
                                                       176'400, 179'600, 179'600, 179'600, 179'600, 179'600,
                                                       179'600});
  AarsTabel SoemandUdgiftsGraense = AarsTabel::Fast2007(56'900);
  AarsTabel SeniorFaktor = AarsTabel::Fra2007({0, 0, 0, 3, 4, 5, 5, 5, 5, 5, 5, 0, 0});
  AarsTabel SeniorGrundbeloeb = AarsTabel::Fra2007({20'000, 0, 0, 20'700, 20'700, 20'700, 20'700, 21'100, 21'100,
                                                    21'100, 21'100, 21'100, 21'100});
  // Field 0364 holds residual tax of an earlier year carried into this year's tax, so each year's entry is
  // the limit and surcharge of the residual tax it takes in: 2014 1.047 x 18,300 (those of 2012).
  AarsTabel RestskatTillaeg = AarsTabel::Fra2008({0.07, 0.07, 0.07, 0.066, 0.062, 0.054, 0.047, 0.05, 0.049, 0.049,
                                                  0.049, 0.049});
  AarsTabel RestskatGrundbeloeb = AarsTabel::Fra2008({16'800, 17'300, 17'700, 18'300, 18'300, 18'300, 18'300,
                                                      18'300, 18'700, 18'700, 18'700, 18'700});
};

const SammenhaengTabeller& SammenhaengsTabeller();

// The rules of the areas selected by omraadeKode (0 all areas).
bool KontrollerSammenhaeng(const Beregning& b, std::uint8_t omraadeKode, KontrolRapport& r);

// Both turnover marks of the person set on one sheet: error 21004.
bool KontrollerBladOmsaetning(int person, const VirkRegnskBlad& blad, std::uint16_t& fejlNr, std::string& meddelelse);

// Every business-accounts sheet of the customer (for the codes 0 and 4); bladNr names the failing sheet.
bool KontrollerRegnskabsoplysninger(const Beregning& b, std::uint8_t omraadeKode, std::uint16_t& bladNr,
                                    KontrolRapport& r);

// The most that field 0364 may hold in the income year: the carried residual-tax limit with its
// surcharge, rounded down (2014: 19,160).
double Felt364Maksimum(std::uint16_t aar);

}  // namespace quarel::tax_calc
