// The voucher list's printed sections: their layout, and no rules or heading shading with "Grafik" off.

#include "accounting/statements/bilag_sektioner.h"

#include <gtest/gtest.h>

namespace quarel::accounting {
namespace {

using Definer = void (*)(print::THiPrintNT&, bool);

// One case for the layout test: a section's name, the function that defines it, and the cell
// count, row height and heading flag expected of it.
struct Sektion {
  const char* navn;
  Definer definer;
  std::int32_t celler;
  double hoejde;
  bool overskrift;
};
const Sektion kSektioner[] = {
    {"KOLONNEOVER", DefinerBilagSektionKolonneOver, 7, 1.0, true},
    {"TEKST", DefinerBilagSektionTekst, 7, 0.5, false},
    {"NOTE", DefinerBilagSektionNote, 7, 0.5, false},
    {"PRIVATFORBRUGKOLONNEOVER", DefinerBilagSektionPrivatforbrugKolonneOver, 6, 1.0, true},
    {"PRIVATFORBRUGTEKST", DefinerBilagSektionPrivatforbrugTekst, 6, 0.5, false},
};

// Runs each definer with graphics on and off, in a new writer each time because a writer refuses a
// name it already holds. The widths, alignments and note shading are then checked once.
TEST(BilagSektioner, LayoutAndTheGraphicsSetting) {
  for (bool grafik : {true, false})
    for (const Sektion& s : kSektioner) {
      SCOPED_TRACE(std::string(s.navn) + (grafik ? " grafik" : ""));
      print::THiPrintNT w;
      s.definer(w, grafik);
      const print::TSectionDef* d = w.FindSectionDef(s.navn);
      ASSERT_NE(d, nullptr);
      // Stops here on a wrong count, before cell 0 of the lists is read below.
      ASSERT_EQ(d->CellCount, s.celler);
      EXPECT_EQ(d->RowHeight, s.hoejde);
      EXPECT_EQ(d->Fonts[0].Name, "Times New Roman");
      EXPECT_EQ(d->Fonts[0].Size, s.overskrift ? 12 : 10);
      for (const auto* regler : {&d->TopLines, &d->BotLines, &d->LeftLines, &d->RightLines})
        for (std::int32_t r : *regler) EXPECT_LE(r, grafik ? 1 : 0);
      // The loop above sets just an upper limit, which a section without rules would also meet;
      // this line demands that the rule is there with graphics on.
      EXPECT_EQ(d->TopLines[0], grafik ? 1 : 0);
      if (s.overskrift) {
        EXPECT_EQ(d->ShadeColors[0], grafik ? 0xC8C8C8u : 0xFFFFFFu);
      }
    }
  print::THiPrintNT w;
  DefinerBilagSektionKolonneOver(w, true);
  const print::TSectionDef& k = *w.FindSectionDef("KOLONNEOVER");
  EXPECT_EQ(k.Widths, (std::vector<double>{1.5, 1.5, 1.5, 15.0, 2.5, 2.5, 2.5}));
  EXPECT_EQ(k.CellJusts, (std::vector<std::uint8_t>{1, 1, 1, 0, 2, 2, 2}));
  // The left edge comes from the first cell and the rest from right-hand rules, so the three
  // narrow columns stand without rules between them.
  EXPECT_EQ(k.RightLines, (std::vector<std::int32_t>{0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(k.LeftLines, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0}));
  DefinerBilagSektionNote(w, false);
  const print::TSectionDef& n = *w.FindSectionDef("NOTE");
  // Graphics are off in this call, yet the note's cell stays grey: the setting governs heading
  // shading, not this one.
  EXPECT_EQ(n.ShadeColors[3], 0xC8C8C8u);  // the note's own cell
  EXPECT_EQ(n.CellWraps, (std::vector<bool>{false, false, false, true, false, false, false}));
  // A name defined twice is the writer's error.
  EXPECT_THROW(DefinerBilagSektionNote(w, false), print::EHiPrintNT);
}

}  // namespace
}  // namespace quarel::accounting
