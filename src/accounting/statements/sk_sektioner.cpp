/*
 * Defines the four sections that the listing prints with, in the writer the caller passes. The
 * three headings go through one helper, while the SK line is defined on its own; all share the
 * same four column widths. grafik becomes 0 or 1 for the rules and picks grey or white where a
 * heading is shaded. Cell formats are set after the definition, under the same name.
 */
#include "accounting/statements/sk_sektioner.h"

namespace quarel::accounting {
namespace {

const std::vector<double> kBredder = {10.0, 1.5, 2.0, 2.0};
constexpr print::COLORREF kGraa = 0xC8C8C8;  // red, green and blue 200
constexpr print::COLORREF kHvid = 0xFFFFFF;

print::THiFont Font(std::int32_t size, bool bold) {
  print::THiFont f = OpretSKFont();
  f.Size = size;
  f.Style = bold ? print::kFontBold : 0;
  return f;
}

// The three heading sections: left then centred, cell 1 stretching, framed around the row.
void DefinerOverskrift(print::THiPrintNT& w, const char* navn, double hoejde, const print::THiFont& font, bool grafik) {
  // In the last two rule lists only the first cell and the last cell can get a 1, which leaves the
  // inner edges without rules.
  const std::int32_t g = grafik ? 1 : 0;
  w.DefineSection(navn, 4, hoejde, kBredder, {0, 1}, {font}, {true, false}, {g}, {g}, {g, 0}, {0, 0, 0, g});
}

}  // namespace

print::THiFont OpretSKFont() {
  print::THiFont f;
  f.Name = "Times New Roman";
  f.Size = 10;
  f.Style = 0;
  return f;
}

void DefinerSKSektionKolonneOver(print::THiPrintNT& writer, bool grafik) {
  DefinerOverskrift(writer, "KOLONNEOVER", 1.0, Font(12, true), grafik);
  writer.SetSectionCellFormats("KOLONNEOVER", {false}, {true}, {grafik ? kGraa : kHvid}, {0.1}, {0.1}, {});
}

void DefinerSKSektionOverskrift1(print::THiPrintNT& writer, bool grafik) {
  DefinerOverskrift(writer, "OVERSKRIFT1", 0.8, Font(12, true), grafik);
  writer.SetSectionCellFormats("OVERSKRIFT1", {false}, {false}, {grafik ? kGraa : kHvid}, {0.1}, {0.1}, {});
}

void DefinerSKSektionOverskrift2(print::THiPrintNT& writer, bool grafik) {
  // No cell formats are set for this level, so grafik changes only its rules.
  DefinerOverskrift(writer, "OVERSKRIFT2", 0.6, Font(10, true), grafik);
}

void DefinerSKSektionTekst(print::THiPrintNT& writer, bool grafik) {
  const std::int32_t g = grafik ? 1 : 0;
  writer.DefineSection("TEKST", 4, 0.5, kBredder, {0, 1, 2, 2}, {Font(10, false)}, {true, false}, {g}, {g}, {g}, {g});
  writer.SetSectionCellFormats("TEKST", {true, false}, {false}, {kHvid}, {0.3, 0.1}, {0.1}, {});
}

}  // namespace quarel::accounting
