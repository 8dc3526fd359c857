#include "tax_calc/run/allowance_value.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace quarel::tax_calc {
namespace {

// A 2014 run with the person's rates: municipal and church tax as a valuation rate for the municipal
// group, health contribution 5 %.
void Satser(Beregning& b, int p, double kommune, double kirke) {
  b.Arbejd.AarIdx = 7;
  b.Koerselssatser.KommuneSkatSats[p] = kommune;
  b.Koerselssatser.KirkeSkatSatsDage[p] = kirke;
  b.Koerselssatser.SundhedsbidragSats[p] = test::Sundhedsbidrag2014;
}

TEST(BeregnSkattevaerdiPersonfradrag, OwnTaxesThenTheSpousesAsInTheExamples) {
  Beregning b;
  test::SaetAegtepar(b);
  b.Arbejd.AarIdx = 7;
  b.PersonGrundlag.PersonfradragFlag = {{1, 0}};  // person 2 has no allowance of its own
  b.PersonGrundlag.AlderUltimoPeriode = {{40, 40}};
  Satser(b, 1, 0.249, 0.007);
  Satser(b, 2, 0.253, 0.007);
  BeregnArbejdsRec& a = b.Arbejd;
  a.Bundskat[1] = 1'000;
  a.Sundhedsbidrag[1] = 1'500;
  a.Kommuneskat[1] = 5'000;
  a.Kirkeskat[1] = 140;
  a.Topskat[2] = 3'000;
  BeregnPersonfradrag(b);
  BeregnSkattevaerdiPersonfradrag(b, b.R3);

  // 42,800 x 6.83 % = 2,923.24, x 5 % = 2,140, x 25.6 % = 10,956.80.
  EXPECT_NEAR(a.VaerdiBund[1], 2'923.24, 1e-9);
  EXPECT_NEAR(a.VaerdiSund[1], 2'140, 1e-9);
  EXPECT_NEAR(a.VaerdiKomm[1], 10'956.80, 1e-9);
  EXPECT_NEAR(a.VaerdiIAlt[1], 16'020.04, 1e-9);
  // Rows 1, 2 and 11 take the whole of person 1's taxes.
  for (double skat : {a.Bundskat[1], a.Sundhedsbidrag[1], a.Kommuneskat[1], a.Kirkeskat[1]}) {
    EXPECT_NEAR(skat, 0, 1e-9);
  }
  EXPECT_NEAR(a.BrugtEgenKomm[1], 5'140, 1e-9);
  // The rest goes to person 2 at person 2's rates: 5,816.80 x 0.26 / 0.256 = 5,907.69 for the
  // municipal group; rows 4, 8 and 14 take the top tax of 3,000.
  EXPECT_NEAR(a.AfgivetBund[1], 1'923.24, 1e-9);
  EXPECT_NEAR(a.AfgivetSund[1], 640, 1e-9);
  EXPECT_NEAR(a.AfgivetKomm[1], 436.76, 1e-9);
  EXPECT_NEAR(a.SkatteVaerdiBund2[2], 1'923.24, 1e-9);
  EXPECT_NEAR(a.SkatteVaerdiKomm2[2], 436.76, 1e-9);
  EXPECT_NEAR(a.Topskat[2], 0, 1e-9);
  EXPECT_NEAR(a.RestVaerdiKomm[1], 5'816.80 * 0.26 / 0.256 - 436.76, 1e-9);
  EXPECT_NEAR(a.BrugtIAltBund[1], 2'923.24, 1e-9);
  EXPECT_NEAR(a.AnvendtIAltKomm[2], 436.76, 1e-9);
  EXPECT_NEAR(a.VaerdiKoersel[1], 1'000 + 1'500 + 5'140 + 1'923.24 + 640 + 436.76, 1e-9);

  EXPECT_NEAR(b.R3[1].VaerdiKorrektionBund, -1'923.24, 1e-9);
  EXPECT_NEAR(b.R3[2].VaerdiKorrektionKomm, 436.76, 1e-9);
  // The amounts used: own values by own rates, received values by the receiver's rates.
  EXPECT_NEAR(b.Koerselssatser.SatsVaerdiBund[1], 1'000 / 0.0683, 1e-6);
  EXPECT_NEAR(b.Koerselssatser.SatsVaerdiKomm[2], 436.76 / 0.26, 1e-6);
}

TEST(BeregnSkattevaerdiPersonfradrag, MunicipalAndChurchTaxShareTheRest) {
  Beregning b;
  b.PersonGrundlag.PersonfradragFlag[1] = 1;
  b.PersonGrundlag.AlderUltimoPeriode[1] = 40;
  Satser(b, 1, 0.249, 0.007);
  BeregnArbejdsRec& a = b.Arbejd;
  a.Kommuneskat[1] = 12'450;  // 50,000 x 24.9 %
  a.Kirkeskat[1] = 350;
  a.Bundskat[1] = 100;
  a.Sundhedsbidrag[1] = -50;  // a negative tax is neither lowered nor raised
  BeregnPersonfradrag(b);
  BeregnSkattevaerdiPersonfradrag(b, b.R3);
  // The municipal value 10,956.80 (row 11), then the rest of the bottom value 2,823.24 and the health
  // value 2,140 (rows 17 and 18) meet 12,800 of municipal and church tax, shared 249 : 7.
  const double rest = 12'800 - 10'956.80 - 1'843.20;
  EXPECT_NEAR(a.Kommuneskat[1] + a.Kirkeskat[1], rest, 1e-9);
  EXPECT_NEAR(a.Kommuneskat[1], 0, 1e-9);
  EXPECT_EQ(a.Sundhedsbidrag[1], -50);
  EXPECT_NEAR(a.RestVaerdiBund[1], 2'923.24 - 100 - 1'843.20, 1e-9);
  EXPECT_NEAR(a.RestVaerdiSund[1], 2'140, 1e-9);
}

TEST(BeregnPersonfradrag, AmountsByFlagAgeAndCivilStatus) {
  struct Tilfaelde {
    std::uint8_t flag;
    std::int32_t alder;
    bool gift;
    double beloeb;
  };
  for (const Tilfaelde& t :
       {Tilfaelde{1, 17, false, 32'100}, {1, 17, true, 42'800}, {1, 18, false, 42'800}, {0, 40, false, 0}}) {
    Beregning b;
    b.Arbejd.AarIdx = 7;
    b.Param.Gift = t.gift ? 1 : 0;
    b.PersonGrundlag.PersonfradragFlag[1] = t.flag;
    b.PersonGrundlag.AlderUltimoPeriode[1] = t.alder;
    b.Koerselssatser.SatsVaerdiBund[1] = 1;
    BeregnPersonfradrag(b);
    const KoerselsSatser& s = b.Koerselssatser;
    EXPECT_EQ(s.SatsVaerdiBund[1], t.beloeb) << t.alder;
    EXPECT_EQ(s.SatsVaerdiSund[1], t.beloeb);
    EXPECT_EQ(s.SatsVaerdiKomm[1], t.beloeb);
  }
}

TEST(BeregnPersonfradrag, PersonTwoOfEveryCoupleAndTheDeceasedWithoutEstate) {
  struct Tilfaelde {
    const char* navn;
    BeregnParamRec param;
    double person2;
  };
  BeregnParamRec samboende;
  samboende.Samboende = 1;
  BeregnParamRec giftAdskilt;
  giftAdskilt.Gift = 1;
  BeregnParamRec doedUdenBo;
  doedUdenBo.Doedsfald = 1;
  doedUdenBo.AfdoedPerson = 2;
  doedUdenBo.Gift = 1;
  doedUdenBo.Sambeskatning = 1;
  for (const Tilfaelde& t : {Tilfaelde{"enlig", {}, 0},
                             {"samboende", samboende, 42'800},
                             {"gift, ikke sambeskattet", giftAdskilt, 42'800},
                             {"dødsbo uden skifte", doedUdenBo, 42'800}}) {
    Beregning b;
    b.Arbejd.AarIdx = 7;
    b.Param = t.param;
    b.PersonGrundlag.PersonfradragFlag = {{1, 1}};
    b.PersonGrundlag.AlderUltimoPeriode = {{40, 40}};
    BeregnPersonfradrag(b);
    EXPECT_EQ(b.Koerselssatser.SatsVaerdiBund[1], 42'800) << t.navn;
    EXPECT_EQ(b.Koerselssatser.SatsVaerdiKomm[2], t.person2) << t.navn;
  }
}

TEST(BeregnSkattevaerdiPersonfradrag, NoTransferWithoutJointTaxationOrFromAResearcher) {
  struct Tilfaelde {
    bool samlet;
    std::uint8_t forsker1, forsker2;
    bool overfoert;
  };
  // A giver with a researcher scheme gives nothing; a receiver with one may still receive.
  for (const Tilfaelde& t :
       {Tilfaelde{false, 0, 0, false}, {true, 0, 0, true}, {true, 1, 0, false}, {true, 0, 2, true}}) {
    Beregning b;
    b.Param.Sambeskatning = t.samlet ? 1 : 0;
    b.Param.Gift = 1;
    b.Param.Forskerordning = {{t.forsker1, t.forsker2}};
    b.PersonGrundlag.PersonfradragFlag = {{1, 1}};
    b.PersonGrundlag.AlderUltimoPeriode = {{40, 40}};
    Satser(b, 1, 0.249, 0);
    Satser(b, 2, 0.249, 0);
    // Only top taxes: person 1's 5,000 leaves 63.24 + 10,657.20 of person 1's values unused.
    b.Arbejd.Topskat = {{5'000, 30'000}};
    BeregnPersonfradrag(b);
    BeregnSkattevaerdiPersonfradrag(b, b.R3);
    // Person 2's own values: 2,923.24 + 2,140 + 10,657.20 = 15,720.44.
    const double egen = 30'000 - 15'720.44;
    EXPECT_NEAR(b.Arbejd.Topskat[2], t.overfoert ? egen - 10'720.44 : egen, 1e-9)
        << t.samlet << int{t.forsker1} << int{t.forsker2};
    EXPECT_NEAR(b.Arbejd.Topskat[1], 0, 1e-9);
  }
}

TEST(BeregnSkattevaerdiPersonfradrag, ReceiverWithoutHealthRateLosesTheHealthValue) {
  Beregning b;
  test::SaetAegtepar(b);
  b.PersonGrundlag.PersonfradragFlag = {{1, 0}};
  b.PersonGrundlag.AlderUltimoPeriode = {{40, 40}};
  Satser(b, 1, 0.249, 0);
  Satser(b, 2, 0, 0);  // municipality 411: no municipal tax and no health contribution
  b.Koerselssatser.SundhedsbidragSats[2] = 0;
  b.Arbejd.Topskat[2] = 50'000;
  BeregnPersonfradrag(b);
  BeregnSkattevaerdiPersonfradrag(b, b.R3);
  // Only the bottom value reaches person 2.
  EXPECT_NEAR(b.Arbejd.AfgivetBund[1], 2'923.24, 1e-9);
  EXPECT_EQ(b.Arbejd.AfgivetSund[1], 0);
  EXPECT_EQ(b.Arbejd.AfgivetKomm[1], 0);
  EXPECT_EQ(b.Arbejd.RestVaerdiSund[1], 0);
  EXPECT_NEAR(b.Arbejd.Topskat[2], 50'000 - 2'923.24, 1e-9);
}

TEST(BeregnSkattevaerdiPersonfradrag, PeriodRatioByMonthsUnderAnUndividedEstate) {
  struct Tilfaelde {
    bool uskiftet;
    double forhold;
  };
  for (const Tilfaelde& t : {Tilfaelde{false, 365.0 / 182}, {true, 12.0 / 6}}) {
    Beregning b;
    test::SaetAegtepar(b);
    b.Param.UskiftetBo = t.uskiftet ? 1 : 0;
    b.PersonGrundlag.PersonfradragFlag = {{0, 1}};
    b.PersonGrundlag.AlderUltimoPeriode = {{40, 40}};
    b.PersonGrundlag.DageIPerioden = {{365, 182}};
    b.PersonGrundlag.AntalMaaneder = {{12, 6}};
    Satser(b, 1, 0.249, 0);
    Satser(b, 2, 0.249, 0);
    b.Arbejd.Bundskat[1] = 10'000;
    BeregnPersonfradrag(b);
    BeregnSkattevaerdiPersonfradrag(b, b.R3);
    // Person 1 received the whole bottom value of person 2.
    EXPECT_NEAR(b.Koerselssatser.SatsVaerdiBund[1], 2'923.24 * t.forhold / 0.0683, 1e-6) << t.uskiftet;
  }
}

TEST(ModregnSkattevaerdi, TakesWhatTheTaxAllows) {
  struct Tilfaelde {
    double rest, skat;
    double brugt;
  };
  for (const Tilfaelde& t :
       {Tilfaelde{100, 40, 40}, {100, 400, 100}, {100, 0, 0}, {100, -20, 0}, {0, 50, 0}, {-10, 50, 0}}) {
    double rest = t.rest, skat = t.skat, sum1 = 1, sum2 = 2;
    ModregnSkattevaerdi(rest, sum1, sum2, skat);
    EXPECT_EQ(skat, t.skat - t.brugt) << t.rest << " " << t.skat;
    EXPECT_EQ(rest, t.rest - t.brugt);
    EXPECT_EQ(sum1, 1 + t.brugt);
    EXPECT_EQ(sum2, 2 + t.brugt);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
