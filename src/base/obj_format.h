#pragma once
// Small texts of the object model's dumps and traces.

#include <string>

namespace quarel::base::objfmt {

// HexPointer of the object's address (its low 32 bits).
std::string PointerText(const void* p);
// The text of a date-time that is no date of the years 1 to 9999 (or no number at all).
inline constexpr const char* kNoDateTimeText = "(invalid date-time)";
// A date-time (days since 1899-12-30, the fraction the time of day) as "dd-mm-yyyy hh:mm:ss", the time
// left out at midnight; kNoDateTimeText outside the years 1 to 9999.
std::string DateTimeText(double dateTime);
// The current local date and time in that form of days.
double NowDateTime();

}  // namespace quarel::base::objfmt
