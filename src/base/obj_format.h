#pragma once
// Small text routines of the object model's dumps and traces.

#include <cstdint>
#include <string>

namespace quarel::base::objfmt {

// ":" and 8 upper-case hexadecimal digits of the object's address (its low 32 bits).
std::string HexPointer(const void* p);
// s padded with blanks so that sub fits from the 1-based position pos, then sub written over s there.
std::string OverlayStr(const std::string& s, const std::string& sub, std::size_t pos);
// The value rounded half away from zero to 4 decimals, written with a decimal comma, no thousands points.
std::string Real4(double value);
// Upper case by the Danish locale; the empty text stays empty.
std::string UpperStrOrEmpty(const std::string& s);
// A date-time (days since 1899-12-30, the fraction the time of day) as "dd-mm-yyyy hh:mm:ss", the time
// left out at midnight.
std::string DateTimeText(double dateTime);
// The current local date and time in that form of days.
double NowDateTime();

}  // namespace quarel::base::objfmt
