/*
 * Tests how a result row is built, put into a grid and read back as cell values. A row goes
 * through one of the Tilfoej functions, which fills both the row record and the grid line;
 * ResultatCelleData can then work out a cell again from the record alone. The context is shared by
 * the calls of a test and carries the caption file, a pending caption, the font size and the
 * running totals, so the order of calls matters. Column 0 holds the caption, and columns 1 and 2
 * the two persons.
 */
#include "tax_forms/results/resultat_tabel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarel::tax_forms {
namespace {

class ResultatTabelTest : public ::testing::Test {
 protected:
  ResultatTabelKontekst k;
  ResultatKolonner kolonner;
  ui::GridModel grid{4, 3};
  ResultatRaekke r;
  // A kind and a flag for person 1, then the same for person 2. With the flag false the cell stays
  // empty even if an amount is passed.
  const ResultatArter arter{ResultatArt::Lukket, true, ResultatArt::Lukket, true};

  void SetUp() override { k.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto"; }

  // Passes the addresses of its own parameters, while r belongs to the fixture, so a test can
  // change the row's flags afterwards and read its cells again.
  void Beloeb(double p1, double p2, bool skjulNul = true, int raekke = 0) {
    TilfoejResultatRaekke(k, 460, &p1, &p2, 0, kolonner, grid, raekke, r, skjulNul, arter);
  }
};

TEST_F(ResultatTabelTest, ARowOfAmountsRoundingToZeroIsHiddenWithZeroHiding) {
  Beloeb(0.4, -0.4);
  EXPECT_TRUE(grid.RowHidden(0));
  // The same row is written again: 0.5 rounds to 1, so the call must also clear the hidden mark
  // left by the first one.
  Beloeb(0.5, 0);
  EXPECT_FALSE(grid.RowHidden(0));
  EXPECT_EQ(grid.Amount(0, 1), 1);
  EXPECT_EQ(grid.Amount(0, 2), 0);
  EXPECT_EQ(grid.Text(0, 0), "Servicefradrag") << "the caption of the text number";
  Beloeb(0.4, -0.4, false);
  EXPECT_FALSE(grid.RowHidden(0)) << "without zero hiding";

  // One amount alone decides; with none the row is left as it is.
  const double halv = 0.49;
  TilfoejResultatRaekke(k, 460, &halv, nullptr, 0, kolonner, grid, 1, r, true, arter);
  EXPECT_TRUE(grid.RowHidden(1));
  TilfoejResultatRaekke(k, 460, nullptr, nullptr, 0, kolonner, grid, 2, r, true, arter);
  EXPECT_FALSE(grid.RowHidden(2));
}

TEST_F(ResultatTabelTest, TheSignFlagTurnsANegativeAmountAndLeavesZero) {
  Beloeb(-5, 0);
  r.Data.VendFortegn = {true, true};
  EXPECT_EQ(std::get<double>(ResultatCelleData(1, kolonner, r)), 5);
  // Turning the sign of 0 gives -0.0, which compares equal to 0, so the signbit check is what
  // tells them apart.
  const double nul = std::get<double>(ResultatCelleData(2, kolonner, r));
  EXPECT_EQ(nul, 0);
  EXPECT_FALSE(std::signbit(nul)) << "0 is not shown as -0";
  // Vaerdi counts persons from 0 and the cell function counts columns from 1, so index 1 here is
  // column 2 below.
  r.Attr.Vaerdi[1] = false;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ResultatCelleData(2, kolonner, r))) << "the placeholder";
}

TEST_F(ResultatTabelTest, AnExcludedPersonIsHiddenInEveryGridAndTheCaptionWidens) {
  ui::GridModel anden(2, 3);
  int bredde = 0;
  // The caption takes over the hidden person's 90: 278 + 90 = 368.
  SkjulUdelukkedePersoner(k, {&grid, &anden}, {false, true}, bredde);
  EXPECT_EQ(bredde, 368);
  for (ui::GridModel* g : {&grid, &anden}) {
    EXPECT_FALSE(g->ColumnHidden(1));
    EXPECT_TRUE(g->ColumnHidden(2));
  }
  // Large fonts widen the amounts, and that stays.
  k.StorSkrift = true;
  SkjulUdelukkedePersoner(k, {&grid}, {false, false}, bredde);
  EXPECT_EQ(bredde, 318);
  // With nobody excluded the large-font caption is 318, but with both excluded it is 298 plus 94
  // for each, 486.
  SkjulUdelukkedePersoner(k, {&grid}, {true, true}, bredde);
  EXPECT_EQ(bredde, 298 + 2 * 94);
  // This grid was not in the two large-font calls, so it gets the wider amount columns here.
  SaetBeloebsKolonneBredde(k, {&anden});
  EXPECT_EQ(anden.ColumnWidth(1), 94);
}

TEST_F(ResultatTabelTest, APendingCaptionServesOneRowOfTextNumberZero) {
  k.SaetVentendeTekst("Skat i alt");
  const double a = 1, b = 2;
  TilfoejResultatRaekke(k, 0, &a, &b, 0, kolonner, grid, 0, r, false, arter);
  EXPECT_EQ(r.Tekst, "Skat i alt");
  TilfoejResultatRaekke(k, 0, &a, &b, 0, kolonner, grid, 1, r, false, arter);
  EXPECT_EQ(r.Tekst, "");
  EXPECT_EQ(grid.Text(1, 0), "");
}

TEST_F(ResultatTabelTest, KindsGiveTheCellsTheirColours) {
  const double a = 7;
  TilfoejResultatRaekke(k, 0, &a, &a, 0, kolonner, grid, 0, r, false,
                        {ResultatArt::Overfoert, true, ResultatArt::Aaben, true});
  // The persons have different kinds, and the caption cell is coloured like person 1's.
  EXPECT_EQ(grid.Color(0, 0), 0x808080u);
  EXPECT_EQ(grid.FontColor(0, 0), 0xFFFFFFu);
  EXPECT_EQ(grid.Color(0, 1), 0x808080u);
  EXPECT_EQ(grid.FontColor(0, 1), 0xFFFFFFu);
  EXPECT_TRUE(grid.Locked(0, 1));
  EXPECT_EQ(grid.Color(0, 2), ui::clWindow) << "an open cell keeps the grid's colour";
  TilfoejResultatRaekke(k, 0, &a, &a, 0, kolonner, grid, 1, r, false,
                        {ResultatArt::Overskrift, false, ResultatArt::Overskrift, false});
  EXPECT_EQ(grid.FontColor(1, 0), 0x800000u);
  EXPECT_EQ(grid.Kind(1, 1), ui::CellKind::Empty);
}

TEST_F(ResultatTabelTest, DatesAndTextsShowAsTheyAreKept) {
  const base::DayNo dato = base::DMYToDayNo(17, 6, 2014);
  TilfoejHeltalsRaekke(k, 0, &dato, nullptr, 0, kolonner, grid, 0, r, arter);
  EXPECT_EQ(grid.Text(0, 1), "17.06.2014");
  const std::string lang = "En tekst på mere end tyve tegn";
  TilfoejTekstRaekke(k, 0, &lang, &lang, 0, kolonner, grid, 1, r, arter);
  // The text is cut after twenty characters, with "å" counted as one.
  EXPECT_EQ(grid.Text(1, 2), "En tekst på mere end");
}

TEST_F(ResultatTabelTest, RunningTotalsAddRoundedAmounts) {
  k.NulstilResultatTotaler();
  const double a = 10.6, b = -2.4;
  // Each amount is rounded before it is added: 10.6 twice gives 11 + 11 = 22, where the raw sum
  // 21.2 would give 21. The flag true subtracts, and a null pointer leaves that person's total
  // alone.
  k.OpsummerResultat(false, &a, &b);
  k.OpsummerResultat(false, &a, nullptr);
  k.OpsummerResultat(true, nullptr, &a);
  EXPECT_EQ(k.HentResultatTotal(1), 22);
  EXPECT_EQ(k.HentResultatTotal(2), -2 - 11);
  EXPECT_EQ(k.HentResultatTotal(7), k.HentResultatTotal(2));
}

TEST(ResultatKolonneBredde, TheCaptionTakesWhatTheAmountsLeave) {
  // 500 is the full width at normal size, so the caption gets 800 - 500 = 300 on top of its 278.
  EXPECT_EQ(ResultatKolonneBredde(800, 278, false), 800 - 500 + 278);
  EXPECT_EQ(ResultatKolonneBredde(800, 278, true), 800 - 278) << "(500 - 278) x 1.25 = 277.5, rounded";
}

}  // namespace
}  // namespace quarel::tax_forms
