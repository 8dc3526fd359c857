#pragma once
// Texts of the cells that the grid keeps as text: a date of the accounting data (days since 1 January 1600) as
// dd-mm-yyyy, and a number with fixed decimals in the Danish way (decimal comma, points grouping thousands).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarel::accounting::forms {

// The range a date cell takes.
inline constexpr int kFoersteDatoAar = 1900, kSidsteDatoAar = 3999;

// dd-mm-yyyy of the day serial; empty for a serial that is no date (negative).
std::string DatoCelleTekst(std::int32_t serial);

enum class DatoLaesning { Gyldig, Ugyldig, UdenforInterval };
// Reads d-m-yyyy (dashes, points, slashes or blanks between), ddmmyyyy or ddmmyy; a two-digit year gets its
// century as the master data's dates do. serial is set only for a date from 1-1-1900 to 31-12-3999.
DatoLaesning LaesDatoCelle(std::string_view tekst, std::int32_t& serial);

// The number with that many decimals: "1.234,50".
std::string DecimalTekst(double v, int decimaler);
// A typed number: with a comma the points group thousands; without one a single point is the decimal mark
// unless three digits follow it. Rounded to the decimals; none outside min to max or for a text that is no
// number; an empty text is 0.
std::optional<double> LaesDecimal(std::string_view tekst, int decimaler, double min, double max);

}  // namespace quarel::accounting::forms
