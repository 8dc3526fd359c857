#pragma once
// The named sections of the transfer listing's printout, each defined in the listing's own section writer: the column
// heading, the two heading levels and the SK line. grafik: the print setting "Grafik" (rules and shading), read by the
// listing just before it defines them.

#include "print/section_writer.h"

namespace quarel::accounting {

// Times New Roman 10, a new font object for each definition.
print::THiFont OpretSKFont();

void DefinerSKSektionKolonneOver(print::THiPrintNT& writer, bool grafik);
void DefinerSKSektionOverskrift1(print::THiPrintNT& writer, bool grafik);
void DefinerSKSektionOverskrift2(print::THiPrintNT& writer, bool grafik);
void DefinerSKSektionTekst(print::THiPrintNT& writer, bool grafik);

}  // namespace quarel::accounting
