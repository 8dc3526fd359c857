#pragma once
// The accounting module's print codes ("%NAVN%", "%CPRNR%", ... "%SPECNR%") with the values of the open customer,
// the standard heading texts of the statements and note nodes, the page header and footer of a statement
// document, the grey tone behind last year's figures and four print-setting getters.

#include <cstdint>
#include <string>

#include "print/device.h"
#include "print/kode_parser.h"
#include "print/section_writer.h"

namespace quarel::accounting {

// Refills the parser with every code and its value for person 0 (the couple or common), 1 or 2.
void FyldKodeTabel(int person, print::TKodeParser& parser);

// The standard text of a statement top or note node: part 0 income statement, 1 wealth statement, 2 capital
// explanation, 3 notes part, 4 note heading, 5 wealth note heading.
std::string HentSpecOverskrift(std::uint8_t part, std::int32_t column, std::int32_t person);

// Defines and adds the page header and footer sections of a statement document from the module's header and footer
// files ("HeadPR14.dat", "FootPR14.dat" in "Indstillinger"), looked up without regard to case; a missing one first
// gets its default (SikrStandardHovedFod).
void OpsaetSidehovedFod(print::THiPrintNT& writer);
// The settings folder the header and footer files are read from; the program's "Indstillinger" unless set.
std::string& SidehovedMappe();

// 0 % white, 100 % black; the tone in whole numbers, halves to even.
print::COLORREF GraaToneFarve(std::int32_t percent);
print::COLORREF ExYearShade();

bool GetSpecMaksimerTekst();
bool GetAdskilKolonner();
bool GetSpecFlytOverskrift();
// "Grafik", also kept as the program-wide graphics flag.
bool GetGrafik();
bool GrafikFlag();

}  // namespace quarel::accounting
