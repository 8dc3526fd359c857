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
  std::array<std::uint8_t, SummerRec::Bytes> summer{};
  std::array<std::uint8_t, BeregnParamRecBytes> param{};
  Beregning b(summer, param);
  b.Summer.Saet(sum::AMBidrag, 1, 1, 8.0);
  EXPECT_EQ(b.Summer.Omraade().data(), summer.data());
  b.Param.UskiftetBo = 1;
  b.Param.AfdoedPerson = 3;
  EXPECT_EQ(param[2], 0);  // written only when asked
  b.SkrivParamOmraade();
  EXPECT_EQ(param[2], 1);
  EXPECT_EQ(param[5], 3);
  EXPECT_EQ(b.ParamOmraade().data(), param.data());
}

TEST(Beregning, ResetsOfTheResultsAndTheStartBlock) {
  Beregning b;
  b.R1[1].BundSkat = 1;
  b.R2[2].KirkeDageRes = 2;
  b.R3[2].BundSkatDelaarsTekst = "tekst";
  b.NulstilResultatRecords();
  EXPECT_EQ(b.R1, ResultatRec{});
  EXPECT_EQ(b.R2, ResultatRec{});
  EXPECT_EQ(b.R3, ResultatRec{});

  b.StartBlok.fill(0xAB);
  NulstilStartBlok(b);
  EXPECT_EQ(b.StartBlok, (std::array<std::uint8_t, StartBlokBytes>{}));
}

}  // namespace
}  // namespace quarel::tax_calc
