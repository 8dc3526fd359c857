#include <gtest/gtest.h>

#include <string>

#include "beregning_testdata.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/part_year.h"

namespace quarel::tax_calc {
namespace {

using testdata::Dato;

TEST(DelaarsReduktion, ScalesAndExplainsInWholeKroner) {
  struct Tilfaelde {
    double x, y, z;
    double skat;
    const char* tekst;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{30'000, 200'000, 300'000, 20'000, "30.000 - (30.000 * 200.000 / 300.000)"},
           Tilfaelde{1, 1, 2, 1, "1 - (1 * 1 / 2)"},  // a half rounds up
           Tilfaelde{12'345'678, 12'345'678, 23'456'789, 6'497'725, "12.345.678 - (12.345.678 * 12.345.678 / "},
           Tilfaelde{0, 5, 5, 0, ""},
           Tilfaelde{-5, 5, 5, 0, ""},
           Tilfaelde{5, 0, 5, 0, ""},
           Tilfaelde{5, 5, 0, 0, ""},
       }) {
    std::string tekst = "tidligere";
    EXPECT_EQ(DelaarsReduktion(tekst, t.x, t.y, t.z), t.skat) << t.x << " " << t.y << " " << t.z;
    EXPECT_EQ(tekst, t.tekst);
  }
}

// Person 1 is taxable from 1 July (184 days). The whole-year result is set up in the third record and
// copied into the first, as the driver does just before the conversion.
class Delaarsomregning : public ::testing::Test {
 protected:
  Delaarsomregning() {
    testdata::HeleAaret(b);
    b.Stamdata.SetSkplStart(1, Dato(1, 7));
    b.PersonGrundlag.DelaarsPerson[1] = 1;
    b.Kobling.VirksomhedsskatLinjer = [](const Beregning&, int, ResultatPerson& r) {
      r.VirkSkat1 = 100;
      r.VirkNettoEfterSkat = 50;
    };
  }

  void Grundlag(int p, double personlig, double kapital, double fradrag) {
    b.PersonGrundlag.PersonligIndkomst[p].P = personlig;
    b.PersonGrundlag.KapitalIndkomst[p].P = kapital;
    b.PersonGrundlag.LigningsFradrag[p].P = fradrag;
  }
  void Satser(int p, double sund, double komm) {
    b.Koerselssatser.SundhedsbidragSats[p] = sund;
    b.Koerselssatser.KommuneSkatSats[p] = komm;
  }
  void Omregn(bool person2) {
    b.R1 = b.R3;
    OmregnDelaarsResultat(b, PersonPar<bool>{{true, person2}}, b.R1, b.R3);
  }

  Beregning b;
};

TEST_F(Delaarsomregning, TaxesScaledByThePartYearBasesWithTheirExplanations) {
  Grundlag(1, 200'000, 10'000, 20'000);
  ResultatPerson& hel = b.R3[1];
  hel.BundSkat = 27'000;
  hel.BundskatGrundlagRes = 420'000;
  hel.TopskatReduceretSatsRes = 3'000;
  hel.TopskatGrundlagPersonRes = 500'000;
  hel.TopskatKapitalReduceretRes = 900;
  hel.KapitalIndkomstTopskatRes = 20'000;
  hel.KapIndkNetto = 81'600;  // the 40,800 threshold is half of it
  hel.TopSkat = 3'900;
  hel.TopskatPIEfterLoft = 2'500;
  hel.TopskatKIEfterLoft = 400;
  hel.UdlignSkat = 500;
  hel.UdligningGrundlagRes = 100'000;
  hel.KommSkat = 60'000;
  hel.SundSkat = 19'000;
  hel.KirkeSkat = 1'000;
  hel.KirkeSkatHelaar = 3'000;
  hel.KirkeDageRes = 92;  // a church member for half of the period
  hel.SkplIndkDel = 190'000;
  hel.SkplIndkHel = 380'000;
  hel.IndkomstSkat = 110'900;
  const ResultatPerson helaar = hel;
  Omregn(false);

  const ResultatPerson& r = b.R3[1];
  // Bottom-tax base 200,000 + 10,000; personal top-tax base 200,000; capital top-tax base 10,000 less
  // its share 5,000 of the threshold; no part-year equalization base.
  EXPECT_EQ(r.BundSkat, 13'500);
  EXPECT_EQ(r.BundSkatDelaarsTekst, "27.000 - (27.000 * 210.000 / 420.000)");
  EXPECT_EQ(r.TopskatReduceretSatsRes, 1'200);
  EXPECT_EQ(r.TopSkatPIDelaarsTekst, "3.000 - (3.000 * 200.000 / 500.000)");
  EXPECT_EQ(r.TopskatKapitalReduceretRes, 225);
  EXPECT_EQ(r.TopSkatKIDelaarsTekst, "900 - (900 * 5.000 / 20.000)");
  EXPECT_EQ(r.TopSkat, 1'425);  // the sum of its parts, not the scaled whole-year 3,900
  EXPECT_EQ(r.UdlignSkat, 0);
  EXPECT_EQ(r.UdlignSkatDelaarsTekst, "");
  EXPECT_EQ(r.TopskatPIEfterLoft, 1'000);
  EXPECT_EQ(r.TopskatKIEfterLoft, 100);
  // Municipal, health and church tax by the taxable incomes 190,000 of 380,000; church tax then for
  // 92 of the 184 days.
  EXPECT_EQ(r.KommSkat, 30'000);
  EXPECT_EQ(r.KommSkatDelaarsTekst, "60.000 - (60.000 * 190.000 / 380.000)");
  EXPECT_EQ(r.SundSkat, 9'500);
  EXPECT_EQ(r.SundSkatDelaarsTekst, "19.000 - (19.000 * 190.000 / 380.000)");
  EXPECT_EQ(r.KirkeSkat, 750);
  EXPECT_EQ(r.KirkeSkatDelaarsTekst, "3.000 - (3.000 * 190.000 / 380.000)");

  EXPECT_EQ(r.BundSkatDelaarsDiff, 13'500);
  EXPECT_EQ(r.TopSkatPIDelaarsDiff, 1'800);
  EXPECT_EQ(r.TopSkatKIDelaarsDiff, 675);
  EXPECT_EQ(r.UdlignSkatDelaarsDiff, 500);
  EXPECT_EQ(r.KommSkatDelaarsDiff, 30'000);
  EXPECT_EQ(r.SundSkatDelaarsDiff, 9'500);
  EXPECT_EQ(r.KirkeSkatDelaarsDiff, 250);
  EXPECT_EQ(r.TrinSumC, 56'225);

  EXPECT_EQ(r.StatsSkat, 24'425);
  EXPECT_EQ(r.IndkomstSkat, 55'275);  // with the business-tax line of 100
  EXPECT_EQ(r.IndkomstSkatKopi, 55'275);
  EXPECT_EQ(r.IndkomstSkatFoerModregning, 55'275);
  EXPECT_EQ(r.VirkNettoEfterSkat, 50);

  EXPECT_EQ(r.PersIndk, 200'000);
  EXPECT_EQ(r.KapIndk, 10'000);
  EXPECT_EQ(r.KapIndkNetto, 10'000);
  EXPECT_EQ(r.LignFradr3, 20'000);
  EXPECT_EQ(r.SkplIndkBeregnet, 190'000);
  EXPECT_EQ(r.SkplIndkUnderskud, 0);
  EXPECT_EQ(r.SkplIndkDel, 190'000);
  EXPECT_EQ(r.PersIndkGrundlag, 200'000);
  EXPECT_EQ(r.BundskatGrundlagRes, 210'000);
  EXPECT_EQ(r.MellemGrundlag, 210'000);
  EXPECT_EQ(r.TopskatGrundlagPersonRes, 200'000);
  EXPECT_EQ(r.KapitalIndkomstTopskatRes, 10'000);
  EXPECT_EQ(r.TopskatGrundlagIAltRes, 210'000);
  EXPECT_EQ(r.UdligningIndkomstDelLinje, 200'000);
  EXPECT_EQ(r.UdligningGrundlagDelLinje, 0);

  // The first record keeps the whole-year result; the second person is not touched.
  EXPECT_EQ(b.R1[1], helaar);
  EXPECT_EQ(b.R1[1].BundSkatDelaarsTekst, "");
  EXPECT_EQ(b.R3[2], ResultatPerson{});
}

// A person of the conversion who is taxable all year keeps the whole-year block, except the top tax
// after the ceiling and, under an undivided estate, the calculated and negative taxable income.
TEST_F(Delaarsomregning, AWholeYearPersonKeepsTheWholeYearBlock) {
  for (const std::uint8_t uskiftet : {0, 1}) {
    SCOPED_TRACE(int{uskiftet});
    b.Param.UskiftetBo = uskiftet;
    b.R3 = ResultatRec{};
    Grundlag(2, 10'000, 0, 30'000);
    ResultatPerson& hel = b.R3[2];
    hel.BundSkat = 999;
    hel.TopskatPIEfterLoft = 1'000;
    hel.TopskatGrundlagPersonRes = 40'000;
    hel.SkplIndkBeregnet = 5;
    hel.SkplIndkDel = -20'000;
    hel.ModregnetPersIndkRes = 55;
    hel.ModregnetPersIndkKopiRes = 77;
    Omregn(true);

    ResultatPerson forventet = b.R1[2];
    forventet.TopskatPIEfterLoft = 250;  // 1,000 x 10,000 / 40,000
    if (uskiftet != 0) {
      forventet.SkplIndkBeregnet = -20'000;
      forventet.SkplIndkUnderskud = 20'000;
      forventet.SkplIndkDel = 0;
    }
    EXPECT_EQ(b.R3[2], forventet);
  }
}

// A part-year taxable income of -5,000 is worth 1,500 at 30 %: without joint taxation it takes the
// bottom tax (1,200) before the high-rate share tax; with it, the share tax first. A person without
// proportional rates has no value to set off.
TEST_F(Delaarsomregning, NegativeTaxableIncomeSetOffAgainstTheOwnTaxes) {
  struct Tilfaelde {
    std::uint8_t sambeskatning;
    double sund, komm;
    double bundSkat, aktieskatH, rest;
  };
  for (const Tilfaelde& t : {Tilfaelde{0, 0.05, 0.25, 0, 300, 0}, Tilfaelde{1, 0.05, 0.25, 300, 0, 0},
                            Tilfaelde{0, 0, 0, 1'200, 600, 5'000}}) {
    SCOPED_TRACE(testing::Message() << "joint " << int{t.sambeskatning} << ", rate " << t.sund + t.komm);
    b.Param.Sambeskatning = t.sambeskatning;
    Satser(1, t.sund, t.komm);
    b.R3 = ResultatRec{};
    Grundlag(1, 20'000, 0, 25'000);
    ResultatPerson& hel = b.R3[1];
    hel.BundSkat = 12'000;
    hel.BundskatGrundlagRes = 200'000;
    hel.AktieskatH = 600;
    hel.BundSkatTrin2 = hel.BundSkatTrinC = hel.BundSkatFoerPF = 12'000;
    hel.AktieskatHTrin2 = hel.UdbSkatHighFoerPF = 600;
    hel.SkplIndkDel = -5'000;
    Omregn(false);

    const ResultatPerson& r = b.R3[1];
    EXPECT_NEAR(r.BundSkat, t.bundSkat, 1e-9);
    EXPECT_NEAR(r.AktieskatH, t.aktieskatH, 1e-9);
    EXPECT_NEAR(r.RestPersonfradrag, t.rest, 1e-9);
    // What the set-off took is also taken from the snapshots.
    const double bund = 1'200 - t.bundSkat, aktie = 600 - t.aktieskatH;
    EXPECT_NEAR(b.R1[1].BundSkatTrin2, 12'000 - bund, 1e-9);
    EXPECT_NEAR(b.R1[1].BundSkatTrinC, 12'000 - bund, 1e-9);
    EXPECT_NEAR(b.R1[1].BundSkatFoerPF, 12'000 - bund, 1e-9);
    EXPECT_NEAR(r.BundSkatTrinC, 12'000 - bund, 1e-9);
    EXPECT_NEAR(b.R1[1].AktieskatHTrin2, 600 - aktie, 1e-9);
    EXPECT_NEAR(b.R1[1].UdbSkatHighFoerPF, 600 - aktie, 1e-9);
    // The deficit counts in the part-year taxable income.
    EXPECT_EQ(r.SkplIndkUnderskud, 5'000);
    EXPECT_EQ(r.SkplIndkDel, 0);
  }
}

// A deficit of 10,000 worth 3,000 exceeds person 1's taxes (600 + 1,200); the rest of 4,000 lowers the
// bottom tax of the spouse at the spouse's 25 % when the spouse is part-year too.
TEST_F(Delaarsomregning, TheRestOfTheDeficitLowersAPartYearSpousesTaxes) {
  for (const bool delaar2 : {true, false}) {
    SCOPED_TRACE(delaar2);
    b.Param.Gift = 1;
    b.Param.Sambeskatning = 1;
    b.PersonGrundlag.DelaarsPerson[2] = delaar2 ? 1 : 0;
    Satser(1, 0.05, 0.25);
    Satser(2, 0.05, 0.20);
    b.R3 = ResultatRec{};
    Grundlag(1, 20'000, 0, 30'000);
    Grundlag(2, 100'000, 0, 0);
    b.R3[1].BundSkat = 12'000;
    b.R3[1].BundskatGrundlagRes = 200'000;
    b.R3[1].AktieskatH = 600;
    b.R3[2].BundSkat = 20'000;
    b.R3[2].BundskatGrundlagRes = 200'000;
    Omregn(true);

    EXPECT_NEAR(b.R3[1].AktieskatH, 0, 1e-9);
    EXPECT_NEAR(b.R3[1].BundSkat, 0, 1e-9);
    EXPECT_NEAR(b.R3[1].RestPersonfradrag, delaar2 ? 0 : 4'000, 1e-9);
    EXPECT_NEAR(b.R3[2].BundSkat, delaar2 ? 9'000 : 20'000, 1e-9);
    EXPECT_NEAR(b.R3[2].StatsSkat, delaar2 ? 9'000 : 0, 1e-9);
  }
}

// Spouses taxed together: the negative capital income of person 1 is netted against person 2's, and
// person 2's capital income covers person 1's personal income through the connected step.
TEST_F(Delaarsomregning, CapitalNettingBetweenTheSpouses) {
  b.Param.Gift = 1;
  b.Param.Sambeskatning = 1;
  b.PersonGrundlag.DelaarsPerson[2] = 1;
  b.PersonGrundlag.Felt2085[1] = 1;
  Grundlag(1, 100'000, -5'000, 0);
  Grundlag(2, 50'000, 8'000, 0);
  NegativKapitalGrundlag set;
  int kald = 0;
  b.Kobling.OverfoerNegativKapitalIndkomst = [&](Beregning&, const NegativKapitalGrundlag& g, ResultatRec&) {
    set = g;
    ++kald;
    return PersonPar<double>{{1'000, 0}};
  };
  Omregn(true);

  ASSERT_EQ(kald, 1);
  EXPECT_EQ(set.PersonligIndkomst, (PersonPar<double>{{100'000, 50'000}}));
  EXPECT_EQ(set.KapitalIndkomst, (PersonPar<double>{{0, 3'000}}));
  EXPECT_EQ(set.KapitalFlyttet, (PersonPar<double>{{-5'000, 5'000}}));
  EXPECT_EQ(set.Felt2085, (PersonPar<double>{{1, 0}}));

  const ResultatRec& r = b.R3;
  EXPECT_EQ(r[1].KapitalIndkomstFlyttetRes, -5'000);
  EXPECT_EQ(r[2].KapitalIndkomstFlyttetRes, 5'000);
  EXPECT_EQ(r[1].PersIndkGrundlag, 99'000);
  EXPECT_EQ(r[2].PersIndkGrundlag, 50'000);
  EXPECT_EQ(r[1].KapIndkNetto, -5'000);  // before the netting
  EXPECT_EQ(r[2].KapIndkNetto, 8'000);
  EXPECT_EQ(r[1].BundskatGrundlagRes, 99'000);
  EXPECT_EQ(r[2].BundskatGrundlagRes, 53'000);
}

TEST_F(Delaarsomregning, AnUnconnectedStepIsReported) {
  b.Kobling.VirksomhedsskatLinjer = nullptr;
  EXPECT_THROW(Omregn(false), base::Exception);
}

}  // namespace
}  // namespace quarel::tax_calc
