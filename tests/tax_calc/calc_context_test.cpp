/*
 * Checks where a calculation context keeps its data and when a change becomes visible. A context
 * made without arguments starts empty on storage of its own, while one bound to outside work areas
 * shares the tax record, master data and derived sums with them. The parameters differ: they live
 * in the context and reach their area only through SkrivParamOmraade.
 */
#include <gtest/gtest.h>

#include <array>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

TEST(Beregning, AFreshContextIsEmpty) {
  Beregning b;
  EXPECT_EQ(b.R3, ResultatRec{});
  EXPECT_EQ(b.Param, BeregnParamRec{});
  EXPECT_EQ(b.Arbejd, BeregnArbejdsRec{});
  EXPECT_EQ(b.Aarstabeller, AarsTabeller{});
  for (int g = 0; g < SummerRec::AntalGrupper; ++g) {
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(b.Summer(g, p, 1), 0);
      EXPECT_EQ(b.Summer(g, p, 2), 0);
    }
  }
  // A person base record starts as a whole year.
  EXPECT_EQ(b.PersonGrundlag.DageIPerioden[1], 365);
  EXPECT_EQ(b.PersonGrundlag.AntalMaaneder[2], 12);
}

TEST(Beregning, BoundToTheProgramsWorkAreas) {
  // Declared before the context so that the areas outlive the references into them.
  customer_data::Beregningsomraader omraader;
  Beregning b(omraader);
  EXPECT_EQ(&b.SkatRec, &omraader.skatRec);
  EXPECT_EQ(&b.Stamdata, &omraader.stamdata);

  // The derived sums are the customer data's area 4, block for block.
  b.Summer.Saet(sum::AMBidrag, 2, 1, 8.5);
  // The literal 24 pins the block that AMBidrag occupies; the next lines test the opposite
  // direction, from area to context.
  EXPECT_EQ(omraader.SummerBlok(24).Beloeb(2, 1), 8.5);
  omraader.SummerBlok(sum::Felt509).SetBeloeb(1, 2, -3);
  EXPECT_EQ(b.Summer(sum::Felt509, 1, 2), -3);

  // The parameters reach area 8 when they are written out.
  b.Param.Doedsfald = 1;
  b.Param.UskiftetBo = 1;
  b.Param.AfdoedPerson = 3;
  b.Param.BegrSkattepligt = 1;
  // A view rather than a copy: taken before the write, it shows the new values afterwards.
  const auto bytes = omraader.beregnParam.Bytes();
  EXPECT_EQ(bytes[customer_data::beregn_param::kUskiftetBo], 0);
  b.SkrivParamOmraade();
  EXPECT_EQ(bytes[customer_data::beregn_param::kDoedsfald], 1);
  EXPECT_EQ(bytes[customer_data::beregn_param::kUskiftetBo], 1);
  EXPECT_EQ(bytes[customer_data::beregn_param::kAfdoedPerson], 3);
  EXPECT_EQ(bytes[customer_data::beregn_param::kBegrSkattepligt], 1);
}

TEST(Beregning, AFreshContextHasAreasOfItsOwn) {
  Beregning a;
  Beregning b;
  a.Summer.Saet(0, 1, 1, 1);
  a.SkatRec.SetBeloeb("0200", 1, 1, 2);
  EXPECT_EQ(b.Summer(0, 1, 1), 0);
  EXPECT_EQ(b.SkatRec.Beloeb("0200", 1, 1), 0);
  EXPECT_NE(&a.SkatRec, &b.SkatRec);
}

TEST(Beregning, ResetsOfTheResultsAndTheStartBlock) {
  // Each record gets a non-default value first, one of them a string, so a reset that skipped a
  // record would show.
  Beregning b;
  b.R1[1].BundSkat = 1;
  b.R2[2].KirkeDageRes = 2;
  b.R3[2].BundSkatDelaarsTekst = "tekst";
  b.NulstilResultatRecords();
  EXPECT_EQ(b.R1, ResultatRec{});
  EXPECT_EQ(b.R2, ResultatRec{});
  EXPECT_EQ(b.R3, ResultatRec{});

  // A non-zero fill, so that bytes left untouched by the reset are noticed.
  b.StartBlok.fill(0xAB);
  NulstilStartBlok(b);
  EXPECT_EQ(b.StartBlok, (std::array<std::uint8_t, StartBlokBytes>{}));
}

}  // namespace
}  // namespace quarel::tax_calc
