#pragma once
// Days and months of periods given as day numbers, counted the ways the part-year conversion needs.
// A one-year operation answers for a period within one calendar year; the "IPeriode" forms sum it over
// the calendar-year parts of a longer period (0 when the period runs backwards).

#include <cstdint>
#include <string_view>

#include "base/dates.h"

namespace quarel::customer_data {

using base::DayNo;

int AarAfDagNr(DayNo dato);
// 29 February of the year is a valid date.
bool ErSkudaar(int aar);
DayNo DagNrAfDMY(int dag, int maaned, int aar);
// 1 for 1 January.
int DagIAaret(DayNo dato);

// Days of a period within one year; 365 when the dates lie in different years or run backwards. In a
// leap year 29 February and a few whole-year spans are adjusted so that a full year counts 365.
std::uint16_t DageMellemDatoerIAar(DayNo fra, DayNo til);
std::uint16_t DageIPeriode(DayNo fra, DayNo til);
// Days of a period within one year without 29 February.
std::uint16_t DageUdenSkuddag(DayNo fra, DayNo til);
std::uint16_t DageUdenSkuddagIPeriode(DayNo fra, DayNo til);
// Months of a period within one year: the end month minus the start month, plus 1 when the period
// starts on the first of a month; 0 when the dates lie in different years or run backwards.
std::uint16_t MaanederIAar(DayNo fra, DayNo til);
std::uint16_t MaanederIPeriode(DayNo fra, DayNo til);

// Days of [fra, til] clipped to [nedre, oevre] (a bound of 0 clips nothing), counted with 30-day months
// and limited to 0..360; years are not looked at.
std::uint16_t Dage360IAar(DayNo fra, DayNo til, DayNo nedre, DayNo oevre);
// Dage360IAar over the calendar-year parts of [nedre, oevre], each part ending on the last day of
// February made up to 30 days; at most 360.
std::uint16_t Dage360(DayNo fra, DayNo til, DayNo nedre, DayNo oevre);

// A period split into a partial first month, whole months and a partial last month.
struct MaanedsOpdeling {
  std::uint16_t dageIStartMaaned = 0;  // days of the first month
  std::uint16_t foersteDelDage = 0;    // days of the partial first month, 0 when it is whole
  std::uint16_t heleMaaneder = 0;
  std::uint16_t dageISlutMaaned = 0;   // days of the last month
  std::uint16_t sidsteDelDage = 0;     // days of the partial last month, 0 when it is whole
  bool operator==(const MaanedsOpdeling&) const = default;
};
// A period within one year; all zero when the dates lie in different years or run backwards. A period
// inside one month counts as its first partial month only.
MaanedsOpdeling OpdelMaaned(DayNo fra, DayNo til);
// The same over several years: the first part's start month, the last part's end month and the whole
// months of every part.
MaanedsOpdeling OpdelPeriodePaaAar(DayNo fra, DayNo til);

// Age in whole years at the date of the person whose CPR number ("ddmmyy" + serial, at most 11
// characters taken) is given, with the birth year of the CPR century rule. Negative when the birth date
// lies after the date.
int AlderVedDato(DayNo dato, std::string_view cpr);
// 'A' for a birth date in July 1939 or later, 'C' for an earlier one.
char PensionKodeFraCpr(std::string_view cpr);

// The birth date a CPR text tells, read once for many ages: day and month as written (0 when they are
// not two digits) and the birth year of the CPR century rule.
struct CprFoedsel {
  int dag = 0, maaned = 0, aar = 0;
};
CprFoedsel FoedselAfCpr(std::string_view cpr);
// AlderVedDato of the date dag.maaned.aar and PensionKodeFraCpr, from the birth date read.
int AlderVedDato(int dag, int maaned, int aar, const CprFoedsel& foedsel);
int AlderVedDato(DayNo dato, const CprFoedsel& foedsel);
char PensionKode(const CprFoedsel& foedsel);

// Mode 0: false only when the date lies in January of the year; mode 1: the date's year is before the
// year; mode 2: the date lies after January of the year or in a later year; other modes: false.
bool SammenlignDatoMedAar(int mode, int aar, DayNo dato);

}  // namespace quarel::customer_data
