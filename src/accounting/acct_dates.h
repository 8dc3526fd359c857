#pragma once
// The date serial of the accounting data: days since 1 January 1600 (32 bits), in which the trades of a security are
// dated, beside the 16-bit day numbers (since 1900) of the master data.

#include <cstdint>

#include "base/dates.h"

namespace quarel::accounting {

// The serial of a calendar date: 1 January 1600 is 0, 31 December 2014 is 151575.
std::int32_t DatoTilSerial(int day, int month, int year);

// The calendar date of a serial; false (nothing set) outside 1 January 1600 to 31 December 9999.
bool SerialTilDato(std::int32_t serial, int& day, int& month, int& year);

// A master-data day number as the serial of the same day.
std::int32_t DagNrTilDateTime(base::DayNo dayNo);

}  // namespace quarel::accounting
