#pragma once
// Day numbers (days since 1 January 1900), Danish date texts, packed CPR numbers and the base-32
// customer codes of customer file names. Pure computation: nothing here touches files.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarel::base {

// Unsigned count of days from 1 January 1900 (0) to 31 December 2078 (65378).
using DayNo = std::uint16_t;
// No date given; prints as asterisks.
inline constexpr DayNo kNoDayNo = 65535;

// A two-digit year below AarhundredeGraense - 1900 belongs to 20xx, any other to 19xx. Initially 1920.
extern int AarhundredeGraense;

// No check: callers validate with ValidDMY first.
DayNo DMYToDayNo(int day, int month, int year);
void DayNoToDMY(DayNo dayNo, int& day, int& month, int& year);

// True for a real date from 1 January 1900 to 31 December 2078.
bool ValidDMY(int day, int month, int year);

// Today's local date; a clock outside the day-number range raises RaiseRunError(255).
DayNo TodayDayNo();

// The day moved by the years and months, then by the days. A day after the 28th is moved as the 28th
// and the days beyond it are added back afterwards, so 31 January plus one month is 3 March. A result
// outside the day-number range raises RaiseRunError(201).
DayNo AddDMY(DayNo dayNo, int days, int months, int years);

// "dd" sep "mm" sep "yy" (or "yyyy" with fullYear), every part zero-padded. An invalid date gives
// asterisks of the same width.
std::string DMYToStr(int day, int month, int year, std::string_view separator, bool fullYear);

// Reads "d.m.y" (blanks count as points) or "ddmmyy"/"ddmmyyyy" from at most 10 characters; a two-digit
// year gets its century from AarhundredeGraense. On failure day, month and year are 0 and the answer is
// false.
bool StrToDMY(std::string_view text, int& day, int& month, int& year);

// The day number of the text, or -1 when StrToDMY fails.
std::int32_t StrToDayNo(std::string_view text);

// DMYToStr of the date; kNoDayNo gives asterisks.
std::string DayNoToStr(DayNo dayNo, std::string_view separator, bool fullYear);

// Packs "ddmmyy" + serial: the high word is the day number of dd.mm.19yy (0 when that is no date; 290200
// is taken as 29 February 2000, the one date that exists only as 20yy), the low word the serial (0 when
// it is not a number). 0 means no CPR number.
std::uint32_t StrToCprLong(std::string_view cpr);

// ddmmyy of the high word and the serial zero-padded to 4 digits; 0 gives 0101000000.
std::string CprLongToStr(std::uint32_t cpr);

// The birth year told by the seventh digit and the two-digit year; 0 when it cannot be told.
int CprBirthYear(std::string_view cpr);

// The birth date "dd" sep "mm" sep "yy" (or the four-digit birth year with fullYear), and ok true;
// "******-****" and ok false when the packed value does not give a ten-character CPR text.
std::string CprBirthDateStr(std::uint32_t cpr, bool fullYear, std::string_view separator, bool* ok = nullptr);

// The value of a seven-character customer code ("0"-"9", "A"-"V"): six characters of 5 bits, then a
// seventh whose value div 8 gives two low bits and whose value mod 8 is the length code (digits - 4).
// Missing characters count as "0"; other characters are not checked here.
std::uint32_t DecodeBase32Code(std::string_view code, int& lengthCode);

// The customer number of a customer code (the first seven characters of the text), with its digit count:
// 5 to 9 digits are a number padded with "0", 10 digits a packed CPR number. An invalid code gives an
// empty text and 0 digits.
std::string KundeNrFraFilNavn(std::string_view code, int& digits);

namespace detail {
// The two ways of counting days: the year-1900 formula used before 2000 and the general Gregorian count
// used from 2000 on. Both hold for every valid date; exposed so that they can be checked against each other.
int DayNoByFormula(int day, int month, int year);
int DayNoByGregorianCount(int day, int month, int year);
void DMYByFormula(int dayNo, int& day, int& month, int& year);
void DMYByGregorianCount(int dayNo, int& day, int& month, int& year);
}  // namespace detail

}  // namespace quarel::base
