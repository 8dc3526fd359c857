/*
 * Checks the functions that decide how an input grid looks and what its cells accept: visible
 * columns, widths, row labels, looked-up texts, cell colours, sub-specification boxes, dropped
 * amounts and rounded copies. The tests call them directly on a grid model, a row attribute record
 * or a raw amount block, without opening a window. Many results come back through an argument, so
 * a test makes the call first and reads the argument afterwards. The drop test also puts a
 * scripted user interaction in scope, because a refused drop shows a message.
 */
#include "tax_forms/input/form_rutiner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/user_interaction.h"
#include "support/temp_dir.h"
#include "tax_forms/input/konto_tekst.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// Collects the visible columns from kKolBoks1 (column 2) on; the caption and field columns to its
// left are left out, so the expected sets need not name them.
std::set<int> ViisteKolonner(const ui::GridModel& g) {
  std::set<int> vist;
  for (int k = kKolBoks1; k < g.ColCount(); ++k)
    if (!g.ColumnHidden(k)) vist.insert(k);
  return vist;
}

struct LayoutTilfaelde {
  const char* navn;
  int layout;
  std::set<int> vist;  // columns 2 to 8 shown
  int fradrag;         // hidden amount columns x 90 + 179, +15 for one person, -32 from 8 on
};

class KolonneSynlighedTest : public ::testing::TestWithParam<LayoutTilfaelde> {};

// Layout 0 shows column 3 of the four amount columns 3, 4, 6 and 7, so three are hidden: 3 × 90 +
// 179 + 15 = 464. Layout 11 hides none: 179 - 32 = 147.
TEST_P(KolonneSynlighedTest, TheLayoutValueChoosesTheColumns) {
  const LayoutTilfaelde& t = GetParam();
  ui::GridModel g(1, kInputKolonner);
  // The call sets the visibility in the grid as well as returning the deduction, so it has to run
  // before the columns are read.
  EXPECT_EQ(SaetKolonneSynlighed(g, t.layout, false, false, false, false), t.fradrag);
  EXPECT_EQ(ViisteKolonner(g), t.vist);
}

// Layouts 8 and 11 repeat layouts 0 and 3 with column 8 added, which is why their sums differ from
// those by exactly 32.
INSTANTIATE_TEST_SUITE_P(
    Layouts, KolonneSynlighedTest,
    ::testing::Values(LayoutTilfaelde{"OnePerson", 0, {2, 3}, 3 * 90 + 179 + 15},
                      LayoutTilfaelde{"OnePersonPartYear", 1, {2, 3, 4}, 2 * 90 + 179 + 15},
                      LayoutTilfaelde{"TwoPersons", 2, {2, 3, 5, 6}, 2 * 90 + 179},
                      LayoutTilfaelde{"BothPartYear", 3, {2, 3, 4, 5, 6, 7}, 179},
                      LayoutTilfaelde{"Person2PartYear", 4, {2, 3, 5, 6, 7}, 90 + 179},
                      LayoutTilfaelde{"Person1PartYear", 5, {2, 3, 4, 5, 6}, 90 + 179},
                      LayoutTilfaelde{"OnePersonFinalTax", 8, {2, 3, 8}, 3 * 90 + 179 + 15 - 32},
                      LayoutTilfaelde{"BothPartYearFinalTax", 11, {2, 3, 4, 5, 6, 7, 8}, 179 - 32}),
    [](const auto& i) { return std::string(i.param.navn); });

TEST(KolonneSynlighed, LayoutElevenShowsTheBoxNumberColumnUnderRb) {
  KolonneOverskrifter o;
  InitKolonneOverskrifter(o);
  // The array is indexed by column; the box columns 2 and 5 carry no caption.
  EXPECT_EQ(o, (KolonneOverskrifter{"", " Felt", "", " Person 1", " 1: Helår", "", " Person 2", " 2: Helår", " Rb."}));
}

TEST(KolonneSynlighed, AHiddenPersonHidesItsBoxAndAmountsAndCountsThemAsHidden) {
  ui::GridModel g(1, kInputKolonner);
  // Person 1 deceased with a divided estate: box, part-year and whole-year column of person 1.
  EXPECT_EQ(SaetKolonneSynlighed(g, 3, true, false, false, false), 2 * 90 + 179);
  // Layout 3 shows all four amount columns and person 1 takes 3 and 4 away, hence two times 90.
  EXPECT_EQ(ViisteKolonner(g), (std::set<int>{5, 6, 7}));
  // A whole-year flag hides only that column; a column the layout hid already is not counted twice.
  EXPECT_EQ(SaetKolonneSynlighed(g, 4, false, false, true, true), 2 * 90 + 179);
  // Layout 4 by itself hides column 4; the flags add 7 and find 4 already gone. Columns 2 and 3
  // are back although the call before hid them in the same grid, so a call does not build on the
  // earlier visibility.
  EXPECT_EQ(ViisteKolonner(g), (std::set<int>{2, 3, 5, 6}));
}

TEST(KolonneBredde, TheStretchingColumnTakesWhatTheOthersLeave) {
  // 640 - 300 = 340 is the part that keeps its width. The factor 1.25 has no effect while the
  // first argument is false; with true it makes 340 × 1.25 = 425.
  EXPECT_EQ(BeregnKolonneBredde(false, 800, 640, 300, 1.25), 800 - 340);
  // Large fonts: the part that does not stretch grows by the factor first.
  EXPECT_EQ(BeregnKolonneBredde(true, 800, 640, 300, 1.25), 800 - 425);
  // One hidden column with 9 taken off, plus the fixed 179 and the 15 for one person: 275.
  EXPECT_EQ(BeregnTabelBreddeFradrag(1, true, 9), 90 - 9 + 179 + 15);
}

TEST(RaekkeEtiket, AFieldNumberOfZeroOrLessIsNotShownButOtherTextsStay) {
  const struct {
    const char* feltTekst;
    // A text is emptied when it reads as a number of zero or less; blanks and "12a" are not
    // numbers and stay as they are.
    const char* vist;
  } tilfaelde[] = {{"0", ""}, {"-3", ""}, {"   ", "   "}, {"412", "412"}, {"12a", "12a"}, {"", ""}};
  for (const auto& t : tilfaelde) {
    RaekkeEtiket e;
    SaetRaekkeEtiket(411, t.feltTekst, "Fradrag for underholdsbidrag", e, "56");
    EXPECT_EQ(e.FeltTekst, t.vist) << '"' << t.feltTekst << '"';
    EXPECT_EQ(e.Tekst, "Fradrag for underholdsbidrag");
    EXPECT_EQ(e.RbTekst, "56");
  }
  // The label starts with old texts, so an early return that left them in place would be noticed.
  RaekkeEtiket e{"gammel", "1", "2"};
  SaetRaekkeEtiket(0, "417", "Tekst", e, "51");
  EXPECT_EQ(e, RaekkeEtiket{}) << "text number 0 leaves the label empty";
  SaetRaekkeTekster(417, 0, "Tekst", e, "51");
  EXPECT_EQ(e.FeltTekst, "");
}

TEST(KontoTekst, ZeroKeepsTheTextMinusOneEmptiesItAndAMissingFileIsNamed) {
  const std::string fil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
  // The starting text tells "left alone" (number 0) apart from "emptied" (number -1).
  std::string tekst = "før";
  HentKontoTekstEllerTom(fil, 0, tekst);
  EXPECT_EQ(tekst, "før");
  HentKontoTekstEllerTom(fil, -1, tekst);
  EXPECT_EQ(tekst, "");
  HentKontoTekstEllerTom(fil, 460, tekst);
  EXPECT_EQ(tekst, "Servicefradrag") << "the shipped screen texts";

  // The directory is new and empty, so the file cannot be found; the message gives its name in
  // capitals and without the path.
  quarel::testing::TempDir d;
  try {
    HentKontoTekst(d.file("QuarelRada2014.kto"), 460);
    // Without this line the test would also pass if no exception came.
    FAIL() << "a missing file raises";
  } catch (const excpKontotekstError& e) {
    EXPECT_STREQ(e.what(), "Filen med kontotekster QUARELRADA2014.KTO er ikke fundet.");
  }
  // The same missing file raised for number 460, so number 0 must be answered before the file is
  // opened.
  EXPECT_EQ(HentKontoTekst(d.file("QuarelRada2014.kto"), 0), "") << "no number, no file needed";
}

struct FarveTilfaelde {
  const char* navn;
  RaekkeArt art;
  int kolonne;
  bool lukket;  // cell 1 closed
  // In order: background, font colour, read-only, bold.
  CelleUdseende ventet;
};

class CelleFarverTest : public ::testing::TestWithParam<FarveTilfaelde> {};

TEST_P(CelleFarverTest, EachCellTakesTheLookOfItsRowAndColumn) {
  const FarveTilfaelde& t = GetParam();
  RaekkeAttributter a;
  a.Art = t.art;
  // The row kind alone does not set the cells; the matching routine has to open, mark or close
  // them before CelleFarver reads the attributes.
  switch (t.art) {
    case RaekkeArt::Beloeb: AabenAlleCeller(a); break;
    case RaekkeArt::Overfoert: MarkerOverfoerteCeller(a, true, true); break;
    default: LukAlleCeller(a); break;
  }
  // Must follow the switch, since AabenAlleCeller would open cell 1 again.
  if (t.lukket) LukCelle(a, 1);
  CelleUdseende u;
  CelleFarver(t.kolonne, a, u);
  EXPECT_EQ(u, t.ventet);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CelleFarverTest,
    ::testing::Values(
        FarveTilfaelde{"OpenAmountKeepsTheGridsDefaults", RaekkeArt::Beloeb, kKolP1Del, false, CelleUdseende{}},
        FarveTilfaelde{"ClosedAmountIsSilverAndReadOnly", RaekkeArt::Beloeb, kKolP1Del, true,
                       {kLukketFarve, 0, true, false}},
        FarveTilfaelde{"TransferredAmountIsGreyWithWhiteText", RaekkeArt::Overfoert, kKolP2Hel, false,
                       {kOverfoertFarve, kOverfoertFontFarve, true, false}},
        FarveTilfaelde{"CaptionOfATextRowIsNavyAndBold", RaekkeArt::Tekst, kKolTekst, false,
                       {kLukketFarve, kTekstRaekkeFontFarve, true, true}},
        FarveTilfaelde{"AmountOfATextRowIsBoldOnCellThreesColour", RaekkeArt::Tekst, kKolP2Hel, false,
                       {kLukketFarve, ui::clBtnText, true, true}},
        FarveTilfaelde{"FieldNumberIsSilverAndReadOnly", RaekkeArt::Beloeb, kKolRb, false,
                       {kLukketFarve, 0, true, false}},
        FarveTilfaelde{"BoxColumnIsSilver", RaekkeArt::Beloeb, kKolBoks2, false, {kLukketFarve, 0, false, false}}),
    [](const auto& i) { return std::string(i.param.navn); });

TEST(CelleAdgang, ARowWithoutSubSpecificationShowsNoBox) {
  RaekkeAttributter a;
  // With false no callback is consulted, so an empty one will do.
  SaetUnderspecFlag(false, 411, {}, a.Underspec[0], a.Underspec[1]);
  bool synlig = true;
  CelleAdgang(kKolBoks1, a, synlig);
  EXPECT_FALSE(synlig);
  SaetUnderspecFlag(true, 411, [](int felt, int person) { return felt == 411 && person == 2; }, a.Underspec[0],
                    a.Underspec[1]);
  // Index 0 belongs to person 1 and index 1 to person 2; the callback says yes for person 2 alone.
  EXPECT_EQ(a.Underspec, (std::array<std::uint8_t, 2>{kIngenLinjer, kHarLinjer}));
  synlig = true;
  CelleAdgang(kKolBoks2, a, synlig);
  EXPECT_TRUE(synlig);
}

TEST(DropBeloeb, AClosedCellRefusesAnOpenOneTakesTheAmount) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  RaekkeAttributter a;
  AabenAlleCeller(a);
  // Cells count 1 to 4 through both persons' amount columns, so cell 2 is kKolP1Hel.
  LukCelle(a, 2);
  cd::Blok48 bytes{};
  // The block is a view on the bytes: what is dropped through it shows up in them, and the refusal
  // can be checked by comparing them with zeros.
  const cd::BeloebBlok blok(bytes);
  EXPECT_FALSE(DropBeloebICelle(kKolP1Hel, a, blok, 700));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Beløb kan kun overføres til åbne felter");
  EXPECT_EQ(bytes, cd::Blok48{});

  EXPECT_TRUE(DropBeloebICelle(kKolP2Del, a, blok, 700));
  EXPECT_EQ(blok.Beloeb(2, 1), 700) << "column 6 is person 2's part-year cell";
  EXPECT_TRUE(DropBeloebICelle(kKolFelt, a, blok, 5)) << "another column changes nothing";
  // Still the one message from the refusal.
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST(KopierAfrundetFeltblok, AmountsInWholeKronerTheRestOfEachCellAsItIs) {
  cd::Blok48 kilde{}, maal{};
  const cd::BeloebBlok k(kilde);
  k.SetBeloeb(1, 1, 1.5);
  k.SetBeloeb(1, 2, -2.5);
  k.SetBeloeb(2, 1, 0.4);
  k.SetBeloeb(2, 2, 1234.49);
  // A word stored beside the amount of the same cell; it must come through the copy without being
  // rounded.
  k.SetOrd(2, 1, 7);
  KopierAfrundetFeltblok(kilde, maal);
  const cd::BeloebBlok m(maal);
  EXPECT_EQ(m.Beloeb(1, 1), 2);
  EXPECT_EQ(m.Beloeb(1, 2), -3) << "half away from zero";
  EXPECT_EQ(m.Beloeb(2, 1), 0);
  EXPECT_EQ(m.Beloeb(2, 2), 1234);
  EXPECT_EQ(m.Ord(2, 1), 7u);
}

}  // namespace
}  // namespace quarel::tax_forms
