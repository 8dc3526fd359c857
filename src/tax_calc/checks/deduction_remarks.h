#pragma once
// Remarks ("Bemærkning"): situations that are legal but usually an oversight, such as a deduction cut
// to its ceiling. Each is shown at once in a Yes/No box ending "Er data ok?": Yes accepts the data and
// the checking goes on, No stops it and hands the remark back so the window can put the cursor on it.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarel::tax_calc {

class Beregning;

// The last remark shown.
struct Bemaerkning {
  std::uint16_t Nummer = 0;
  std::uint8_t Kolonne = 0;  // 0 unless the remark is about one column
  std::uint8_t Svar = 0;     // the answer of the last box: 1 Yes, 2 No
  std::string Tekst1, Tekst2, Tekst3;  // the lines, at most 64 characters each
  std::uint8_t Person = 0;   // 0 for a remark about the couple or the customer

  bool operator==(const Bemaerkning&) const = default;
};

// Shows one remark; 2 when the answer is No, else 1 (what a run without a user takes).
std::uint8_t VisBemaerkning(std::string_view programnavn, std::uint16_t nummer, std::uint8_t person,
                            std::string_view linje3, std::string_view linje2, std::string_view linje1);
// The text of the box.
std::string BemaerkningsTekst(std::string_view programnavn, std::uint16_t nummer, std::uint8_t person,
                              std::string_view linje3, std::string_view linje2, std::string_view linje1);

// The remarks of the input windows for the area code omraade (0 every area); true unless a remark was
// answered No. bem is cleared first and describes the last remark shown. Remarks 200 to 202 compare
// with the year's rate-pension ceiling and equalisation threshold.
bool KontrollerFradragsgraenser(const Beregning& b, std::uint8_t omraade, Bemaerkning& bem);

// The remarks the main window runs before it starts the accounting module (omraade 0); true unless a
// remark was answered No.
bool KontrollerFoerRegnskabsmodul(const Beregning& b, std::uint8_t omraade);

}  // namespace quarel::tax_calc
