/*
 * Registers the five line layouts of the voucher list's printout with a section writer. Each
 * function defines one section and then sets the cell formats under the same name, so the
 * definition has to come first. TUdBilagTabel clears the old definitions, calls all five and then
 * adds rows by these names, which must therefore equal its constants.
 */
#include "accounting/statements/bilag_sektioner.h"

#include "accounting/statements/sk_sektioner.h"

namespace quarel::accounting {
namespace {

// The first amount column is the fifth, and its 2.5 is the last width given although the sections
// have seven columns. The justification list below follows the same pattern.
const std::vector<double> kBilagBredder = {1.5, 1.5, 1.5, 15.0, 2.5};
const std::vector<double> kForbrugBredder = {15.0, 2.5};
const std::vector<std::uint8_t> kBilagJust = {1, 1, 1, 0, 2};
// Marks the column of the item texts and notes, the widest one.
const std::vector<bool> kTekstCelle = {false, false, false, true, false};  // cell 4
constexpr print::COLORREF kGraa = 0xC8C8C8;                                // red, green and blue 200
constexpr print::COLORREF kHvid = 0xFFFFFF;

// Both kinds start from the shared statement font; a heading changes only size and style, so a new
// typeface there reaches all five sections.
print::THiFont Font(bool overskrift) {
  print::THiFont f = OpretSKFont();
  if (overskrift) {
    f.Size = 12;
    f.Style = print::kFontBold;
  }
  return f;
}

}  // namespace

void DefinerBilagSektionKolonneOver(print::THiPrintNT& writer, bool grafik) {
  // The setting as a number for the four lists that end the definition: with grafik off all of
  // them hold only zeros.
  const std::int32_t g = grafik ? 1 : 0;
  writer.DefineSection("KOLONNEOVER", 7, 1.0, kBilagBredder, kBilagJust, {Font(true)}, kTekstCelle, {g}, {g}, {g, 0},
                       {0, 0, g});
  // The heading is grey only with grafik on, otherwise white like the voucher lines.
  writer.SetSectionCellFormats("KOLONNEOVER", {false}, {false}, {grafik ? kGraa : kHvid}, {0.1}, {0.1}, {});
}

void DefinerBilagSektionTekst(print::THiPrintNT& writer, bool grafik) {
  const std::int32_t g = grafik ? 1 : 0;
  writer.DefineSection("TEKST", 7, 0.5, kBilagBredder, kBilagJust, {Font(false)}, kTekstCelle, {g}, {g}, {g}, {g});
  writer.SetSectionCellFormats("TEKST", kTekstCelle, {false}, {kHvid}, {0.1}, {0.1}, {});
}

void DefinerBilagSektionNote(print::THiPrintNT& writer, bool grafik) {
  const std::int32_t g = grafik ? 1 : 0;
  writer.DefineSection("NOTE", 7, 0.5, kBilagBredder, kBilagJust, {Font(false)}, kTekstCelle, {g}, {g}, {g}, {g});
  // Only the fourth cell, which holds the note, is grey, as in the note rows on the screen.
  writer.SetSectionCellFormats("NOTE", kTekstCelle, {false}, {kHvid, kHvid, kHvid, kGraa, kHvid}, {0.1}, {0.1}, {});
}

void DefinerBilagSektionPrivatforbrugKolonneOver(print::THiPrintNT& writer, bool grafik) {
  const std::int32_t g = grafik ? 1 : 0;
  // Six columns: the text and five years, with widths given for the text and the first year.
  writer.DefineSection("PRIVATFORBRUGKOLONNEOVER", 6, 1.0, kForbrugBredder, {0, 2}, {Font(true)}, {true, false}, {g},
                       {g}, {g, 0}, {0, 0, g});
  writer.SetSectionCellFormats("PRIVATFORBRUGKOLONNEOVER", {false}, {false}, {grafik ? kGraa : kHvid}, {0.1}, {0.1},
                               {});
}

void DefinerBilagSektionPrivatforbrugTekst(print::THiPrintNT& writer, bool grafik) {
  const std::int32_t g = grafik ? 1 : 0;
  writer.DefineSection("PRIVATFORBRUGTEKST", 6, 0.5, kForbrugBredder, {0, 2}, {Font(false)}, {true, false}, {g}, {g},
                       {g}, {g});
  writer.SetSectionCellFormats("PRIVATFORBRUGTEKST", {false}, {false}, {kHvid}, {0.1}, {0.1}, {});
}

}  // namespace quarel::accounting
