#pragma once
// Days and months of periods given as day numbers, counted the ways the part-year conversion needs.
// A one-year operation answers for a period within one calendar year; the "IPeriode" forms sum it over
// the calendar-year parts of a longer period (0 when the period runs backwards).

#include <cstdint>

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

// Mode 0: false only when the date lies in January of the year; mode 1: the date's year is before the
// year; mode 2: the date lies after January of the year or in a later year; other modes: false.
bool SammenlignDatoMedAar(int mode, int aar, DayNo dato);

}  // namespace quarel::customer_data
