/*
 * Tests the green check, the offset of a pool against a tax, the reduction for negative net
 * capital income and the 2014 compensation with hand-computed amounts. Apart from the pool test,
 * which passes plain doubles, a test fills a Beregning with base data, incomes and taxes, runs one
 * calculation on it and reads the outcome from its result record R3. The last two calculations
 * lower taxes already in R3, so those taxes must be set before the call. The reduction tests also
 * follow the work record Arbejd, whose taxes have to fall along with the result.
 */
#include <gtest/gtest.h>

#include "base/dates.h"
#include "taet.h"
#include "tax_calc/run/green_check.h"

namespace quarel::tax_calc {
namespace {

using test::Taet;

// A married couple of 40 liable to tax all year, with two children each unless a test says otherwise.
class GroenCheck : public testing::Test {
 protected:
  GroenCheck() {
    b.Param.Gift = 1;
    for (int p = 1; p <= 2; ++p) {
      b.PersonGrundlag.AlderUltimoPeriode[p] = 40;
      b.Stamdata.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      b.Stamdata.SetAntalBarn(p, 2);
    }
  }
  // The green check measures income by the top-tax base including capital income, so that is the
  // only income the tests have to set.
  void Indkomst(int p, double i) { b.Arbejd.TopskatGrundlagMedKapital[p] = i; }

  Beregning b;
  // Bound to b.R3, so it shows the latest calculation without a new lookup. Members are
  // initialized in declaration order, which is why b stands before it.
  const ResultatRec& r3 = b.R3;
};

TEST_F(GroenCheck, AnAdultWithTwoChildrenByIncome) {
  const struct {
    std::uint16_t aar;
    double indkomst;
    double voksenReduktion, boernReduktion, supplement, iAlt;
  } tilfaelde[] = {
      {2014, 200'000, 0, 0, 280, 2'180},
      {2014, 215'900, 0, 0, 280, 2'180},     // the supplement's limit is included
      {2014, 215'901, 0, 0, 0, 1'900},
      {2014, 369'400, 0, 0, 0, 1'900},       // phase-out starts above 369,400
      {2014, 370'010, 46, 0, 0, 1'854},      // 610 x 7.5 % = 45.75
      {2014, 380'000, 795, 0, 0, 1'105},
      {2014, 387'733, 1'300, 75, 0, 525},    // the children's part above 369,400 + 17,333
      {2014, 400'000, 1'300, 600, 0, 0},
      {2013, 210'000, 0, 0, 280, 2'180},     // 2013: supplement limit 212,000
      {2013, 365'000, 165, 0, 0, 1'735},     // 2013: phase-out above 362,800
  };
  // The rows share one Beregning, so each call must overwrite the reductions and supplement of the
  // row before: row 3 expects a supplement of 0 right after a row that gave 280.
  for (const auto& t : tilfaelde) {
    // Liability must cover the whole year of the row. With the fixture's start in 2014, the 2013
    // rows would have a person who is not yet liable.
    b.Stamdata.SetSkplStart(1, base::DMYToDayNo(1, 1, t.aar));
    Indkomst(1, t.indkomst);
    BeregnGroenCheck(b, t.aar);
    SCOPED_TRACE(testing::Message() << t.aar << ": " << t.indkomst);
    EXPECT_EQ(r3[1].GroenCheckVoksenBeloeb, 1'300);
    EXPECT_EQ(r3[1].GroenCheckBoernBeloeb, 600);
    EXPECT_EQ(r3[1].GroenCheckVoksenReduktion, t.voksenReduktion);
    EXPECT_EQ(r3[1].GroenCheckBoernReduktion, t.boernReduktion);
    EXPECT_EQ(r3[1].GroenCheckSupplementBeloeb, t.supplement);
    // The supplement is part of the adult's net amount and is not phased out with it. At 380,000
    // the adult keeps 1,300 - 795 = 505, and with the children's 600 the total is 1,105.
    EXPECT_EQ(r3[1].GroenCheckVoksenNetto, 1'300 - t.voksenReduktion + t.supplement);
    EXPECT_EQ(r3[1].GroenCheckBoernNetto, 600 - t.boernReduktion);
    EXPECT_EQ(r3[1].PaaregnetBetalt, t.iAlt);
  }
}

TEST_F(GroenCheck, TheChildrensAmountIsCappedAtTwoChildren) {
  const struct {
    std::uint8_t boern;
    double beloeb;
  } tilfaelde[] = {{0, 0}, {1, 300}, {2, 600}, {3, 600}};
  for (const auto& t : tilfaelde) {
    b.Stamdata.SetAntalBarn(1, t.boern);
    Indkomst(1, 200'000);
    BeregnGroenCheck(b, 2014);
    EXPECT_EQ(r3[1].GroenCheckBoernBeloeb, t.beloeb) << int{t.boern};
    // 1,580 is the adult's 1,300 plus the supplement of 280, which an income of 200,000 still
    // earns.
    EXPECT_EQ(r3[1].PaaregnetBetalt, 1'580 + t.beloeb) << int{t.boern};
  }
}

// Each row changes one condition of an otherwise entitled couple and states who still gets the
// amount. A row that excludes one person also checks that the other is unaffected.
TEST(GroenCheckUdelukket, WhoGetsNone) {
  const struct {
    const char* hvem;
    void (*saet)(Beregning&);
    bool person1, person2;
  } tilfaelde[] = {
      {"under 18", [](Beregning& b) { b.PersonGrundlag.AlderUltimoPeriode[1] = 17; }, false, true},
      {"researcher scheme", [](Beregning& b) { b.Param.Forskerordning[2] = 1; }, true, false},
      {"liable from 2 January",
       [](Beregning& b) { b.Stamdata.SetSkplStart(1, base::DMYToDayNo(2, 1, 2014)); }, false, true},
      {"deceased, divided estate",
       [](Beregning& b) {
         b.Param.SkiftetBo = 1;
         b.Param.AfdoedPerson = 1;
       },
       false, true},
      {"both deceased, divided estate",
       [](Beregning& b) {
         // AfdoedPerson 3 stands for both persons, where 1 in the row above excludes person 1
         // alone.
         b.Param.SkiftetBo = 1;
         b.Param.AfdoedPerson = 3;
       },
       false, false},
      {"limited tax liability", [](Beregning& b) { b.Param.BegrSkattepligt = 1; }, false, false},
      // Person 2 of a single customer holds the master data's defaults of an adult, and is no person.
      {"single", [](Beregning& b) { b.Param.Gift = 0; }, true, false},
      {"cohabiting",
       [](Beregning& b) {
         b.Param.Gift = 0;
         b.Param.Samboende = 1;
       },
       true, true},
  };
  for (const auto& t : tilfaelde) {
    Beregning b;
    b.Param.Gift = 1;
    for (int p = 1; p <= 2; ++p) {
      b.PersonGrundlag.AlderUltimoPeriode[p] = 40;
      b.Stamdata.SetAntalBarn(p, 2);
      // 300,000 lies above the supplement's limit of 215,900 and below the phase-out at 369,400,
      // so an entitled person gets exactly 1,300 + 600 = 1,900.
      b.Arbejd.TopskatGrundlagMedKapital[p] = 300'000;
      // A leftover amount, so that the expected 0 proves the calculation clears the field of an
      // excluded person and does not merely skip it.
      b.R3[p].PaaregnetBetalt = 999;
    }
    // Runs after the common values, since rows overwrite some of them, such as the age or Gift.
    t.saet(b);
    BeregnGroenCheck(b, 2014);
    EXPECT_EQ(b.R3[1].PaaregnetBetalt, t.person1 ? 1'900 : 0) << t.hvem;
    EXPECT_EQ(b.R3[2].PaaregnetBetalt, t.person2 ? 1'900 : 0) << t.hvem;
  }
}

TEST_F(GroenCheck, NoneBefore2010) {
  Indkomst(1, 200'000);
  // Amounts from an earlier calculation: for a year without a green check the call still has to
  // reset them to 0.
  b.R3[1].GroenCheckVoksenBeloeb = 1'300;
  b.R3[1].PaaregnetBetalt = 2'180;
  BeregnGroenCheck(b, 2009);
  EXPECT_EQ(r3[1].GroenCheckVoksenBeloeb, 0);
  EXPECT_EQ(r3[1].PaaregnetBetalt, 0);
}

// The amount taken is the smaller of pool and tax, and 0 when either is not positive. It leaves
// both pool and tax and is added to the two other amounts, which start at 10 and 20 to show that
// they are increased and not replaced.
TEST(ModregnPulje, OnlyAPositivePoolTakesAndNeverMoreThanTheTax) {
  const struct {
    double pulje, skat;
    double taget;
  } tilfaelde[] = {{500, 1'000, 500}, {1'500, 1'000, 1'000}, {0, 1'000, 0}, {-100, 1'000, 0}, {500, -200, 0}};
  for (const auto& t : tilfaelde) {
    double pulje = t.pulje, total = 10, skat = t.skat, plads = 20;
    ModregnPulje(pulje, total, skat, plads, t.skat);
    EXPECT_EQ(skat, t.skat - t.taget) << t.pulje << " / " << t.skat;
    EXPECT_EQ(pulje, t.pulje - t.taget);
    EXPECT_EQ(total, 10 + t.taget);
    EXPECT_EQ(plads, 20 + t.taget);
  }
}

// The reduction for negative net capital income, 3 % in 2014 of at most 50,000 a person.
class NedslagNegativKapital : public testing::Test {
 protected:
  void Kapital(int p, double netto) { b.R3[p].KapIndkNetto = netto; }
  // Taxes of the result record, mirrored in the run's work record.
  void Skatter(int p, double bund, double sund, double komm, double kirke) {
    ResultatPerson& r = b.R3[p];
    r.BundSkat = bund;
    r.SundSkat = sund;
    r.KommSkat = komm;
    r.KirkeSkat = kirke;
    // The calculation lowers both records, so they start out equal and a test can compare the two
    // falls.
    b.Arbejd.Bundskat[p] = bund;
    b.Arbejd.Sundhedsbidrag[p] = sund;
    b.Arbejd.Kommuneskat[p] = komm;
    b.Arbejd.Kirkeskat[p] = kirke;
  }
  void Par() {
    b.Param.Sambeskatning = 1;
    b.Param.SamlevAegte = 1;
  }

  Beregning b;
  const ResultatRec& r3 = b.R3;
  const BeregnArbejdsRec& a = b.Arbejd;
};

TEST_F(NedslagNegativKapital, ASinglePersonsReductionInTheOrderOfTheTaxes) {
  // -50,000 net and 30,000 moved out by the spouses netting: -80,000, of which 50,000 count.
  Kapital(1, -50'000);
  b.R3[1].KapitalIndkomstFlyttetRes = 30'000;
  Skatter(1, 1'000, 300, 2'000, 100);
  // The share tax as the driver kept it before this step, not the stale value of the record.
  b.R3[1].AktieskatH = 250;
  // The share tax starts from this 0, so the 250 above absorbs none of the reduction and
  // AktieskatH itself ends at 0.
  b.R3[1].AktieskatHTrinE = 0;
  BeregnNedslagNegativKapital(b, 2014);

  // 50,000 x 3 % = 1,500, of which the bottom tax takes 1,000 and the health contribution 300.
  EXPECT_NEAR(r3[1].NedslagNegativKapital, 1'500, Taet);
  EXPECT_NEAR(r3[1].BundSkat, 0, Taet);
  EXPECT_NEAR(r3[1].SundSkat, 0, Taet);
  EXPECT_EQ(r3[1].AktieskatH, 0);
  // 200 left for municipal and church tax: the church part is R(200 x 100 / 2,100) = 10.
  EXPECT_NEAR(r3[1].KirkeSkat, 90, Taet);
  // The municipal tax takes what the rounded church part leaves: 200 - 10 = 190, and 2,000 - 190 =
  // 1,810.
  EXPECT_NEAR(r3[1].KommSkat, 1'810, Taet);
  EXPECT_NEAR(r3[1].StatsSkat, 0, Taet);
  EXPECT_NEAR(r3[1].IndkomstSkat, 1'900, Taet);
  // The run's taxes fall by the same amounts, except the health contribution.
  EXPECT_NEAR(a.Bundskat[1], 0, Taet);
  EXPECT_NEAR(a.Sundhedsbidrag[1], 300, Taet);
  EXPECT_NEAR(a.Kommuneskat[1], 1'810, Taet);
  EXPECT_NEAR(a.Kirkeskat[1], 90, Taet);
}

TEST_F(NedslagNegativKapital, SpousesShareTheLimitThatTheOtherDoesNotNeed) {
  Par();
  Kapital(1, -20'000);
  Kapital(2, -90'000);
  Skatter(1, 10'000, 0, 0, 0);
  Skatter(2, 10'000, 0, 0, 0);
  BeregnNedslagNegativKapital(b, 2014);
  // Person 2: min(50,000 + 30,000, 90,000) = 80,000 x 3 %.
  EXPECT_NEAR(r3[1].NedslagNegativKapital, 600, Taet);
  EXPECT_NEAR(r3[2].NedslagNegativKapital, 2'400, Taet);
  EXPECT_NEAR(r3[2].BundSkat, 7'600, Taet);
}

// Person 1 would leave 30,000 of the limit unused, but in municipality 411 none of it passes on.
// Person 2 is held to 50,000 x 3 % = 1,500 instead of the 2,400 of the test above.
TEST_F(NedslagNegativKapital, Municipality411GetsNoneAndTheSpouseTheSingleRule) {
  Par();
  b.Stamdata.SetSkatKomNr(1, 411);
  Kapital(1, -20'000);
  Kapital(2, -90'000);
  Skatter(1, 10'000, 0, 0, 0);
  Skatter(2, 10'000, 0, 0, 0);
  BeregnNedslagNegativKapital(b, 2014);
  EXPECT_EQ(r3[1].NedslagNegativKapital, 0);
  EXPECT_NEAR(r3[2].NedslagNegativKapital, 1'500, Taet);
}

TEST_F(NedslagNegativKapital, APartYearPersonsLimitFollowsTheDays) {
  // 73 of 365 days is one fifth, so the limit is 10,000 and the reduction 10,000 x 3 % = 300.
  b.PersonGrundlag.DageIPerioden[1] = 73;
  Kapital(1, -80'000);
  Skatter(1, 10'000, 0, 0, 0);
  BeregnNedslagNegativKapital(b, 2014);
  EXPECT_NEAR(r3[1].NedslagNegativKapital, 300, Taet);
}

TEST(NedslagNegativKapitalPar, WhatThePersonsTaxesCannotTakeGoesToTheSpouseUnlessTheEstateIsUndivided) {
  const struct {
    bool uskiftetBo;
    double spouseBund, nedslag2;
  } tilfaelde[] = {{false, 4'500, 500}, {true, 5'000, 0}};
  for (const auto& t : tilfaelde) {
    Beregning b;
    b.Param.Sambeskatning = 1;
    b.Param.SamlevAegte = 1;
    b.Param.UskiftetBo = t.uskiftetBo ? 1 : 0;
    b.R3[1].KapIndkNetto = -50'000;
    b.R3[1].BundSkat = 1'000;
    b.R3[2].BundSkat = 5'000;
    b.Arbejd.Bundskat[2] = 5'000;
    BeregnNedslagNegativKapital(b, 2014);
    // The field holds what was used, not the entitlement of 1,500. Person 1's bottom tax can take
    // 1,000; the other 500 appears as person 2's reduction, or nowhere when the estate is
    // undivided.
    EXPECT_NEAR(b.R3[1].NedslagNegativKapital, 1'000, Taet) << t.uskiftetBo;
    EXPECT_NEAR(b.R3[2].BundSkat, t.spouseBund, Taet) << t.uskiftetBo;
    EXPECT_NEAR(b.R3[2].NedslagNegativKapital, t.nedslag2, Taet) << t.uskiftetBo;
    EXPECT_NEAR(b.Arbejd.Bundskat[2], t.spouseBund, Taet) << t.uskiftetBo;
  }
}

}  // namespace
}  // namespace quarel::tax_calc

namespace quarel::tax_calc {
namespace {

// The compensation of 2014 for adults of 40 at a municipal rate of 25 %, no church tax. The bottom-tax
// part of the derived sums' ceiling B is given per person for the switches 1 and 0.
class Kompensation : public testing::Test {
 protected:
  Kompensation() {
    for (int p = 1; p <= 2; ++p) {
      b.PersonGrundlag.AlderUltimoPeriode[p] = 40;
      b.Koerselssatser.KommuneSkatSats[p] = 0.25;
    }
  }
  // The calculation gets the ceiling through a callback, which it calls with switch 1 and switch
  // 0. The lambda reads loft1 and loft0 at that moment, so a test sets them before Koer.
  void Koer() {
    BeregnKompensationsNedslag(b, 2014, [this](Beregning& c, int skift) {
      for (int p = 1; p <= 2; ++p) c.Summer.Saet(sum::LoftGrundlagB, p, 1, skift == 1 ? loft1[p] : loft0[p]);
    });
  }
  // A low income with large deductions and negative capital income: gains 816 of the bottom-tax base
  // (100,100 - 45,700) x 1.5 %, less the deduction part R(2,000 x (6.83 + 5 + 25) %) = 737.
  void TabendePerson(int p) {
    ResultatPerson& r = b.R3[p];
    r.BundskatGrundlagRes = 100'100;
    // This base and the next stay below 369,400, so the middle-tax and top-tax parts give no gain.
    r.MellemGrundlag = 100'000;
    r.TopskatGrundlagIAltRes = 100'000;
    r.KapIndkNetto = -150'000;
    r.BundSkat = 5'000;
    b.PersonGrundlag.LigningsFradrag[p].P = 60'000;
  }

  Beregning b;
  PersonPar<double> loft1, loft0;
  const ResultatRec& r3 = b.R3;
};

TEST_F(Kompensation, TheGainsOfAHighIncome) {
  ResultatPerson& r = b.R3[1];
  r.BundskatGrundlagRes = 300'100;
  r.MellemGrundlag = 400'000;
  r.TopskatGrundlagIAltRes = 460'000;
  b.Summer.Saet(sum::AktieGrundlag, 1, 1, 20'000);
  b.PersonGrundlag.LigningsFradrag[1].P = 50'000;
  loft1[1] = 10'000;
  loft0[1] = 12'000;
  r.BundSkat = 30'000;
  Koer();
  EXPECT_NEAR(r3[1].KompBundDel, 3'816, Taet);          // (300,100 - 45,700) x 1.5 %
  EXPECT_NEAR(r3[1].KompMellemDel, 1'836, Taet);        // (400,000 - 369,400) x 6 %
  // Above 449,100 the base cancels out and leaves 449,100 - 369,400 = 79,700, so a higher income
  // adds nothing to this part.
  EXPECT_NEAR(r3[1].KompTopDel, 11'955, Taet);          // (460,000 - 369,400 - (460,000 - 449,100)) x 15 %
  EXPECT_NEAR(r3[1].KompAktieDel, 200, Taet);
  EXPECT_EQ(r3[1].KompLoftDel, 660);                    // R((12,000 - 10,000) x (8 % + 25 %))
  EXPECT_EQ(r3[1].KompFradragDel, 737);
  // 3,816 + 1,836 + 11,955 + 200 + 660 - 737 = 17,730; the deduction part counts against the
  // gains, not among the losses.
  EXPECT_EQ(r3[1].KompGevinst, 17'730);
  EXPECT_NEAR(r3[1].KompFradragTab, 1'500, Taet);       // 50,000 x (8 % - 5 %)
  EXPECT_NEAR(r3[1].KompTab, 1'500, Taet);
  EXPECT_NEAR(r3[1].KompNetto, 16'230, Taet);
  // Gains above the losses give no reduction, and they do not raise the tax either.
  EXPECT_EQ(r3[1].KompensationBrugt, 0);
  EXPECT_EQ(r3[1].BundSkat, 30'000);
}

TEST_F(Kompensation, ASinglePersonsLossesBecomeAReduction) {
  TabendePerson(1);
  Koer();
  EXPECT_EQ(r3[1].KompGevinst, 79);
  // 100,000 of the negative capital income beyond the 50,000 of the reduction, and the deductions,
  // at 3 %.
  EXPECT_NEAR(r3[1].KompNegKapitalTab, 3'000, Taet);
  EXPECT_NEAR(r3[1].KompFradragTab, 1'800, Taet);
  // 79 - 3,000 - 1,800 = -4,721. Only a negative net becomes a reduction, here 5,000 - 4,721 = 279
  // of bottom tax left.
  EXPECT_NEAR(r3[1].KompNetto, -4'721, Taet);
  EXPECT_NEAR(r3[1].KompensationBrugt, 4'721, Taet);
  EXPECT_NEAR(r3[1].BundSkat, 279, Taet);
  EXPECT_EQ(r3[1].KompOverfoert, 0);
  EXPECT_EQ(r3[1].KompEfterOverfoersel, 0);
}

TEST_F(Kompensation, ASpousesSurplusOfGainsIsSetAgainstTheLosses) {
  b.Param.Sambeskatning = 1;
  b.Param.SamlevAegte = 1;
  b.Param.Gift = 1;
  TabendePerson(1);
  // Person 2: gains (245,700 - 45,700) x 1.5 % = 3,000, less 737.
  b.R3[2].BundskatGrundlagRes = 245'700;
  b.R3[2].BundSkat = 10'000;
  Koer();
  // Person 1 uses person 2's unused limit for negative capital income: only 50,000 is a loss.
  EXPECT_NEAR(r3[1].KompNegKapitalTab, 1'500, Taet);
  // 79 - 1,500 - 1,800 = -3,221. Person 2's net of 2,263 covers part of it, and the remaining 958
  // lowers person 1's bottom tax.
  EXPECT_NEAR(r3[1].KompNetto, -3'221, Taet);
  EXPECT_NEAR(r3[2].KompNetto, 2'263, Taet);
  EXPECT_NEAR(r3[1].KompOverfoert, 2'263, Taet);
  EXPECT_NEAR(r3[2].KompOverfoert, -2'263, Taet);
  EXPECT_NEAR(r3[1].KompEfterOverfoersel, -958, Taet);
  EXPECT_NEAR(r3[1].KompensationBrugt, 958, Taet);
  EXPECT_EQ(r3[2].KompensationBrugt, 0);
  EXPECT_NEAR(r3[1].BundSkat, 4'042, Taet);
  EXPECT_EQ(r3[2].BundSkat, 10'000);
}

TEST_F(Kompensation, Municipality411HasNoneAndItsSpouseIsTakenAlone) {
  b.Param.Sambeskatning = 1;
  b.Param.SamlevAegte = 1;
  b.Param.Gift = 1;
  TabendePerson(1);
  // Person 2 has the same losses as person 1, so the zeros below come from the municipality and
  // not from a lack of losses.
  TabendePerson(2);
  b.Stamdata.SetSkatKomNr(2, 411);
  Koer();
  EXPECT_EQ(r3[2].KompNetto, 0);
  EXPECT_EQ(r3[2].KompensationBrugt, 0);
  // Person 1 is computed as a single person: no transfer.
  EXPECT_NEAR(r3[1].KompensationBrugt, 4'721, Taet);
  EXPECT_EQ(r3[1].KompOverfoert, 0);
}

TEST_F(Kompensation, TheLowerBottomLimitForAnUnmarriedPersonUnder18) {
  b.PersonGrundlag.AlderUltimoPeriode[1] = 17;
  b.R3[1].BundskatGrundlagRes = 100'000;
  Koer();
  // The ordinary limit of 45,700 would give only 814.50.
  EXPECT_NEAR(r3[1].KompBundDel, 978, Taet);  // (100,000 - 34,800) x 1.5 %
}

TEST_F(Kompensation, TheCeilingIsComputedWithSwitchZeroLast) {
  loft1[1] = 10'000;
  loft0[1] = 12'000;
  // The callback replaces this with 10,000 for switch 1. Finding 12,000 afterwards shows that the
  // call for switch 0 came last and left its ceiling in the sums.
  b.Summer.Saet(sum::LoftGrundlagB, 1, 1, 12'000);
  Koer();
  EXPECT_EQ(b.Summer(sum::LoftGrundlagB, 1, 1), 12'000);
}

}  // namespace
}  // namespace quarel::tax_calc
