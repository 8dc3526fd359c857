#pragma once
// The named sections of the voucher list's printout, each defined in the list's own section writer: the column
// heading, the voucher line and its note, and the heading and line of the private consumption. grafik: the print
// setting "Grafik" (rules and shading), read just before they are defined.

#include "print/section_writer.h"

namespace quarel::accounting {

void DefinerBilagSektionKolonneOver(print::THiPrintNT& writer, bool grafik);
void DefinerBilagSektionTekst(print::THiPrintNT& writer, bool grafik);
void DefinerBilagSektionNote(print::THiPrintNT& writer, bool grafik);
void DefinerBilagSektionPrivatforbrugKolonneOver(print::THiPrintNT& writer, bool grafik);
void DefinerBilagSektionPrivatforbrugTekst(print::THiPrintNT& writer, bool grafik);

}  // namespace quarel::accounting
