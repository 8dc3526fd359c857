#pragma once
// The user's headers and footers on the printouts of the tax module. Four definition files in the settings
// folder ("HeadDK2014.dat", "HeadUK2014.dat", "FootDK2014.dat", "FootUK2014.dat") say which of three lines
// are printed on the first page and on the others, and what their nine cells hold. A printout gets one
// section a printed line whose cells are markers ("#CHEADER4#c"); the marker's text is fetched when the
// page is put out, with the page number and page count known.
//
// The cell texts follow the language the printout asked for, so a Danish printout keeps Danish headers
// whatever the print selection's English choice says.

#include <cstdint>
#include <string>

#include "print/section_writer.h"
#include "tax_printouts/sektions_skriver.h"

namespace quarel::tax_printouts {

// The definition file of headers (or footers) in the language (1 English, otherwise Danish).
std::string SidehovedFil(const std::string& indstillingsMappe, std::uint8_t sprog);
std::string SidefodFil(const std::string& indstillingsMappe, std::uint8_t sprog);

// The folder of the four definition files: the customer data's settings folder, else the program's.
std::string SidehovedFodMappe();

// Opens the editor of the header (hoved) or footer definition in the language (1 English, otherwise Danish).
// A missing file first gets its default, the headers filled and the footers empty, as printing would.
// True when the user saved the definition.
bool RedigerSidehovedFod(bool hoved, std::uint8_t sprog, const std::string& indstillingsMappe = SidehovedFodMappe());

// Writes the default of each of the four definition files that is missing (the headers filled, the
// footers empty), so that every printout of a fresh installation carries its page numbers and dates.
void SikrSidehovedFodFiler(const std::string& indstillingsMappe = SidehovedFodMappe());

// The style name of line n (1 to 3) of the first page or of the other pages: "FPHeaderLine2", "RPFooterLine1".
std::string HovedFodStil(bool hoved, bool foersteSide, int linje);

// Two blank sections of 0.1 for printer and preview (to the body, starting a new table, and to the page
// header), then for each printed line of the first page a first-page header section and for each printed
// line of the other pages a page header section, with the line's three markers. The line styles must be
// defined on the writer (HovedFodStil).
void TilfoejSidehovedSektioner(TSektionsSkriver& skriver, const std::string& indstillingsMappe, std::uint8_t sprog);
// The same for the footers, without blank sections.
void TilfoejSidefodSektioner(TSektionsSkriver& skriver, const std::string& indstillingsMappe, std::uint8_t sprog);

// The header and footer of another program's definition files on the writer, as a tax-module printout gets its own:
// the line styles defined, then the header sections with their blank sections and the footer sections. A missing
// file gets its default first (the header filled, the footer empty).
void OpsaetSidehovedFodFraFiler(print::THiPrintNT& skriver, const std::string& hovedFil, const std::string& fodFil);
// The text of a marker of those files on a page, as HovedFodKodeTekst gives it, the codes in the language.
std::string HovedFodKodeTekstFraFiler(const std::string& kode, const std::string& hovedFil, const std::string& fodFil,
                                      std::uint16_t side, std::uint16_t sider, std::uint8_t sprog = 0);
// The text of a marker on a page: "HEADER1" to "HEADER9" and "FOOTER1" to "FOOTER9" give that cell of the
// language's file, of the first page on page 1 and of the other pages after it, with the print codes, the
// page number and the page count filled in, the codes' date, time and names in the language. Any other
// code comes back unchanged.
std::string HovedFodKodeTekst(const std::string& kode, const std::string& indstillingsMappe, std::uint8_t sprog,
                              std::uint16_t side, std::uint16_t sider);

}  // namespace quarel::tax_printouts
