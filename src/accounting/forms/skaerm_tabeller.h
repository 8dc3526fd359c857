#pragma once
// The screen types of the accounting module's input windows and their caption tables: the window title,
// the column headings of the input, sum and item-card header tables and the row texts of the fixed-row
// tables. Pure look-ups; a "\r" in a heading breaks it into lines.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "accounting/skaerm_titler.h"

namespace quarel::accounting::forms {

// The one-byte number of an input window; 0 is no window.
using PRSkaermType = std::uint8_t;

// The screen types with a window of this module's income side.
namespace skaerm {
inline constexpr PRSkaermType Ingen = 0, IndLon = 1, IndOpl = 2, IndPers = 3, IndJubi = 4, IndAfsk = 6, IndFors = 7,
                              IndSo = 10, FraPers = 11, FraLign = 12, Tilgode = 27, AndGael = 28, Ubeskat = 30,
                              Forbrug = 31, ExTal = 48, EditDef = 50, DelAar = 54;
}

// "Header mangler" for a number without a window (5, 8, 9, 14, 50, above 54).
using accounting::HentSkaermTitel;
// The heading of an input-table column; text stays as it was for a column the type has none for.
void HentInputKolonneTitel(PRSkaermType type, std::uint8_t kolonne, std::string& text);
// Empty for a column without a heading.
std::string HentSumKolonneTitel(PRSkaermType type, std::uint8_t kolonne);
std::string HentHeaderKolonneTitel(PRSkaermType type, std::uint8_t kolonne);
// Rows from 1; row 0 (the heading row) and rows past the table are empty.
std::string HentFastRaekkeTekst(PRSkaermType type, std::uint8_t raekke);
// The year columns of the letting window, whatever the type: 0 empty, 1 "Dette år\r", 2 "Sidste år\r";
// other columns leave text unchanged.
void HentAarKolonneTitel(PRSkaermType type, std::uint8_t kolonne, std::string& text);
// The expense columns 0 to 5 of the letting window; other columns leave text unchanged.
void HentUdlejUdgiftKolonneTitel(PRSkaermType type, std::uint8_t kolonne, std::string& text);

namespace detail {
using KolonneTabel = std::map<std::uint8_t, std::vector<std::string_view>>;
const KolonneTabel& InputKolonner();
const KolonneTabel& SumKolonner();
const KolonneTabel& HeaderKolonner();
const KolonneTabel& FasteRaekker();
}  // namespace detail

}  // namespace quarel::accounting::forms
