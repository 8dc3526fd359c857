#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "customer_data/skat_rec.h"
#include "kunde_fixture.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/koblinger.h"
#include "tax_calc/core/simulation.h"
#include "tax_calc/core/sti.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/results/summary.h"
#include "tax_calc/sums/beregn_summer.h"
#include "tax_calc/tables/calc_params.h"
#include "udland_test_kunde.h"

namespace quarel::tax_calc {
namespace {

// Fields of the flat tax record used below.
constexpr int LoenMedAM = 1201;     // salary liable to the 8 % labour-market contribution
constexpr int LoenUdenAM = 250;     // personal income without the contribution
constexpr int RenteIndtaegt = 233;  // interest received
constexpr int RenteUdgift = 483;    // interest paid
constexpr int Fradrag = 448;        // a deduction without a ceiling of its own
constexpr int BetaltASkat = 1131;   // tax withheld (reported as field 361)

TEST(TrimSti, BlanksAndOneTrailingSeparator) {
  const struct {
    const char* sti;
    const char* forventet;
  } tilfaelde[] = {
      {"  /data/kunder/  ", "/data/kunder"},
      {"C:\\Kunder\\", "C:\\Kunder"},
      {"/data//", "/data/"},  // only one
      {"\t/data\r\n", "/data"},
      {"/", ""},
      {"   ", ""},
      {"kunder", "kunder"},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(TrimSti(t.sti), t.forventet) << t.sti;
}

using Beregn = test::KundeFixture;

// A single person for 2014, municipality 24.9 %, church 0.7 %; personal allowance 42,800, bottom tax
// 6.83 %, health contribution 5 %, top tax 15 % above 449,100 cut to 14.97 % by the 51.7 % ceiling.
// The taxes at stage E already carry the value of the personal allowance; the reduction for negative
// capital income (3 % of up to 50,000) comes after them and is taken from the bottom tax first.
struct EnPersonTilfaelde {
  const char* navn;
  int loenFelt;
  double loen;
  double renteUdgift;
  double fradrag;
  bool kirke;
  double personligIndkomst, ligningsFradrag;
  double bund, top, sund, komm, kirkeSkat;  // stage E
  double nedslag;
  double indkomstSkat;
  double skraaNedslagPI;
};

const EnPersonTilfaelde kEnPerson[] = {
    // Personal income 368,000, capital -10,000, deductions 20,000: taxable income 338,000.
    // Bottom (368,000 - 42,800) x 6.83 %; health and municipal (338,000 - 42,800) x 5 % and 24.9 %.
    {"S1", LoenUdenAM, 368'000, 10'000, 20'000, false, 368'000, 20'000, 22'211, 0, 14'760, 73'505, 0, 300, 110'176, 0},
    {"S1 church", LoenUdenAM, 368'000, 10'000, 20'000, true, 368'000, 20'000, 22'211, 0, 14'760, 73'505, 2'066, 300,
     112'242, 0},
    // 600,000 and deductions 30,000: top tax 150,900 x 14.97 %, the ceiling takes 45.
    {"S2", LoenUdenAM, 600'000, 0, 30'000, false, 600'000, 30'000, 38'057, 22'590, 26'360, 131'273, 0, 0, 218'280, -45},
    {"S2 church", LoenUdenAM, 600'000, 0, 30'000, true, 600'000, 30'000, 38'057, 22'590, 26'360, 131'273, 3'690, 0,
     221'970, -45},
    // A salary of 400,000: contribution 32,000, and the employment deduction of 7.65 % reaches its
    // 25,000 ceiling, so the deductions are 25,000 and the taxable income 333,000.
    {"salary below the top-tax threshold", LoenMedAM, 400'000, 10'000, 0, false, 368'000, 25'000, 22'211, 0, 14'510,
     72'260, 0, 300, 108'681, 0},
    {"salary below the top-tax threshold, church", LoenMedAM, 400'000, 10'000, 0, true, 368'000, 25'000, 22'211, 0,
     14'510, 72'260, 2'031, 300, 110'712, 0},
    // 600,000: personal income 552,000, taxable 527,000; top tax 102,900 x 14.97 %.
    {"salary above the top-tax threshold", LoenMedAM, 600'000, 0, 0, false, 552'000, 25'000, 34'778, 15'404, 24'210,
     120'566, 0, 0, 194'958, -31},
    {"salary above the top-tax threshold, church", LoenMedAM, 600'000, 0, 0, true, 552'000, 25'000, 34'778, 15'404,
     24'210, 120'566, 3'389, 0, 198'347, -31},
};

class EnPerson : public test::KundeFixture, public ::testing::WithParamInterface<EnPersonTilfaelde> {};

TEST_P(EnPerson, TaxesOfTheYear) {
  const EnPersonTilfaelde& t = GetParam();
  Beloeb(t.loenFelt, t.loen).Beloeb(RenteUdgift, t.renteUdgift).Beloeb(Fradrag, t.fradrag);
  if (t.kirke) Kirkemedlem(1);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_TRUE(b.Beregnet);
  EXPECT_TRUE(k.ui.shown.empty());

  const ResultatPerson& r = R3(1);
  EXPECT_EQ(r.PersIndk, t.personligIndkomst);
  EXPECT_EQ(r.KapIndk, -t.renteUdgift);
  EXPECT_EQ(r.LignFradr, t.ligningsFradrag);
  EXPECT_EQ(r.BundSkatTrinE, t.bund);
  EXPECT_EQ(r.TopSkatTrinE, t.top);
  EXPECT_EQ(r.SundSkatTrinE, t.sund);
  EXPECT_EQ(r.KommSkatTrinE, t.komm);
  EXPECT_EQ(r.KirkeSkatTrinE, t.kirkeSkat);
  EXPECT_EQ(r.SkraaNedslagPI, t.skraaNedslagPI);
  EXPECT_EQ(r.NedslagNegativKapital, t.nedslag);
  EXPECT_EQ(r.BundSkat, t.bund - t.nedslag);
  EXPECT_EQ(r.BundSkatDiffEF, t.nedslag);
  EXPECT_EQ(r.IndkomstSkat, t.indkomstSkat);
  EXPECT_EQ(r.LempelseIAlt, 0);  // no foreign income: neither relief pass runs
  // The whole-year record is copied before the reduction; person 2 has nothing.
  EXPECT_EQ(b.R1[1].IndkomstSkat, t.indkomstSkat + t.nedslag);
  EXPECT_EQ(R3(2).IndkomstSkat, 0);
}

INSTANTIATE_TEST_SUITE_P(Aar2014, EnPerson, ::testing::ValuesIn(kEnPerson),
                         [](const auto& i) {
                           std::string navn;
                           for (const char c : std::string(i.param.navn)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) navn += c;
                           }
                           return navn;
                         });

// Joint taxation: person 2 uses 20,000 of the allowance, and the 22,800 left lowers person 1's bases.
TEST_F(Beregn, TheSpousesUnusedAllowancePassesOver) {
  Aegtepar();
  Beloeb(LoenUdenAM, 368'000).Beloeb(Fradrag, 20'000).Beloeb(LoenUdenAM, 20'000, 2);
  ASSERT_TRUE(BeregnSkat(b, true));
  const ResultatPerson& r1 = R3(1);
  EXPECT_EQ(r1.BundSkat, 20'654);  // (368,000 - 42,800 - 22,800) x 6.83 %
  EXPECT_EQ(r1.TopSkat, 0);
  EXPECT_EQ(r1.SundSkat, 14'120);  // (348,000 - 65,600) x 5 %
  EXPECT_EQ(r1.KommSkat, 70'318);  // x 24.9 %
  EXPECT_EQ(r1.IndkomstSkat, 105'092);
  const ResultatPerson& r2 = R3(2);
  for (const double skat : {r2.BundSkat, r2.TopSkat, r2.SundSkat, r2.KommSkat, r2.KirkeSkat, r2.IndkomstSkat})
    EXPECT_EQ(skat, 0);
}

// The test customers are the ages their CPR numbers give: born 15 May 1960 and 2 March 1962, 54 and 52
// at the end of 2014, both with the state-pension age of 65.
TEST_F(Beregn, TheCouplesAgesAreThoseOfTheirBirthDates) {
  Aegtepar();
  ASSERT_TRUE(BeregnSkat(b, false));
  EXPECT_EQ(b.Param.AlderUltimoAar[1], 54);
  EXPECT_EQ(b.Param.AlderUltimoAar[2], 52);
  EXPECT_EQ(b.Param.PensionsAlder[1], 65);
  EXPECT_EQ(b.Param.PensionsAlder[2], 65);
}

// Cohabiting without joint taxation: person 2 is calculated alone first and ends in the second block,
// with the run's rates of person 2 in the second entries.
TEST_F(Beregn, PersonsTaxedSeparatelyKeepTheirOwnFigures) {
  b.Stamdata.SetCivilSt(3);
  b.Stamdata.SetCprNr(2, base::StrToCprLong("0203621234"));
  EgenKommuneskat(1, 25);
  Beloeb(LoenUdenAM, 300'000).Beloeb(LoenUdenAM, 100'000, 2);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(R3(1).BundSkat, 17'567);  // (300,000 - 42,800) x 6.83 %
  EXPECT_EQ(R3(1).KommSkat, 64'300);  // 257,200 x 25 %
  EXPECT_EQ(R3(2).BundSkat, 3'907);   // 57,200 x 6.83 %
  EXPECT_EQ(R3(2).SundSkat, 2'860);
  EXPECT_EQ(R3(2).KommSkat, 14'243);  // 57,200 x 24.9 %
  EXPECT_DOUBLE_EQ(b.Koerselssatser.KommuneSkatSats[1], 0.25);
  EXPECT_DOUBLE_EQ(b.Koerselssatser.KommuneSkatSats[2], 0.249);
  EXPECT_DOUBLE_EQ(b.Arbejd.Kommuneskat[2], 57'200 * 0.249);
}

// The couples' cases at own municipal tax 25 %, no church, salary in field 1201.
class Par : public test::KundeFixture {
 protected:
  Par() {
    EgenKommuneskat(1, 25);
    EgenKommuneskat(2, 25);
  }
};

TEST_F(Par, GreenCheckOfASingleParent) {
  const struct {
    double loen;
    double forventet;
  } tilfaelde[] = {
      {200'000, 2'180},  // income 184,000: 1,300 + 280 + 600
      {410'000, 1'315},  // 377,200: the adult part cut by (377,200 - 369,400) x 7.5 % = 585
      {440'000, 0},      // 404,800: both parts cut away
  };
  for (const auto& t : tilfaelde) {
    b.Stamdata.SetAntalBarn(1, 2);
    Beloeb(LoenMedAM, t.loen);
    ASSERT_TRUE(BeregnSkat(b, true));
    EXPECT_EQ(R3(1).PaaregnetBetalt, t.forventet) << t.loen;
    EXPECT_EQ(R3(1).BetaltSkat, t.forventet) << t.loen;
  }
}

TEST_F(Par, ReductionForNegativeCapitalIncome) {
  Beloeb(LoenMedAM, 300'000).Beloeb(RenteUdgift, 80'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(R3(1).NedslagNegativKapital, 1'500);  // 50,000 x 3 %
  EXPECT_EQ(R3(1).BundSkatDiffEF, 1'500);
}

TEST_F(Par, SpousesShareTheLimitOfTheReduction) {
  Aegtepar();
  Beloeb(LoenMedAM, 300'000).Beloeb(RenteUdgift, 20'000);
  Beloeb(LoenMedAM, 300'000, 2).Beloeb(RenteUdgift, 90'000, 2);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(R3(1).NedslagNegativKapital, 600);
  EXPECT_EQ(R3(2).NedslagNegativKapital, 2'400);  // 50,000 + the 30,000 person 1 does not need
}

TEST_F(Par, NettedCapitalIncomeGivesNoReduction) {
  Aegtepar();
  Beloeb(LoenMedAM, 200'000).Beloeb(RenteIndtaegt, 50'000);
  Beloeb(LoenMedAM, 200'000, 2).Beloeb(RenteUdgift, 30'000, 2);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(R3(1).KapitalIndkomstFlyttetRes, 30'000);
  EXPECT_EQ(R3(2).KapitalIndkomstFlyttetRes, -30'000);
  EXPECT_EQ(R3(1).BundskatGrundlagRes, 204'000);
  EXPECT_EQ(R3(2).BundskatGrundlagRes, 184'000);
  EXPECT_EQ(R3(1).NedslagNegativKapital, 0);
  EXPECT_EQ(R3(2).NedslagNegativKapital, 0);
}

TEST_F(Par, NegativeTaxableIncomeMovesToTheSpouse) {
  Aegtepar();
  Beloeb(RenteUdgift, 40'000);
  Beloeb(LoenMedAM, 325'000, 2);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(R3(1).ParOverfoertBeloeb, -40'000);
  EXPECT_EQ(R3(2).ParOverfoertBeloeb, 40'000);
  EXPECT_EQ(R3(1).SkplIndkHel, 0);
  const ResultatPerson& r2 = R3(2);
  EXPECT_EQ(r2.SkplIndkHel, r2.PersIndk + r2.KapIndk - r2.LignFradr3 - 40'000);
}

TEST_F(Par, CarriedForwardDeficitsAndShareTax) {
  Beloeb(LoenMedAM, 200'000).Beloeb(454, 30'000).Beloeb(455, 10'000).Beloeb(576, 5'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  const FremfoertUnderskudRec& u = b.FremfoertUnderskud;
  EXPECT_EQ(u.UnderskudAnvendt[1][1], 30'000);
  EXPECT_EQ(u.UnderskudAnvendt[2][1], 10'000);
  EXPECT_EQ(u.UnderskudAnvendt[5][1], 5'000);
  EXPECT_EQ(R3(1).AktSkatTidl, -5'000);
  for (int art = 1; art <= 5; ++art) {
    EXPECT_EQ(u.UnderskudFremfoert[art][1][1], 0) << art;
    EXPECT_EQ(u.UnderskudFremfoert[art][2][1], 0) << art;
  }
}

// Person 1 died; the survivor carries on in an undivided estate and is taxed for both.
class UskiftetBo : public Par {
 protected:
  UskiftetBo() {
    Aegtepar();
    b.Stamdata.SetDodPerson(2);
    b.Stamdata.SetDodSkifte(2);
    b.Stamdata.SetDodSamliv(1);
  }
};

TEST_F(UskiftetBo, TheSurvivorCarriesBothPersonsTaxes) {
  Beloeb(LoenUdenAM, 100'000).Beloeb(LoenUdenAM, 300'000, 2);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(b.Param.EfterlevendePerson, 2);
  // Before the rule each person has its own taxes (allowance 42,800 each).
  EXPECT_EQ(b.R2[1].BundSkat, 3'907);   // 57,200 x 6.83 %
  EXPECT_EQ(b.R2[1].KommSkat, 14'300);  // 57,200 x 25 %
  EXPECT_EQ(b.R2[2].BundSkat, 17'567);  // 257,200 x 6.83 %
  EXPECT_EQ(b.R2[2].KommSkat, 64'300);
  const ResultatPerson& r2 = R3(2);
  for (const auto felt : {&ResultatPerson::BundSkat, &ResultatPerson::SundSkat, &ResultatPerson::TopSkat,
                          &ResultatPerson::KommSkat, &ResultatPerson::KirkeSkat}) {
    EXPECT_EQ(r2.*felt, b.R2[1].*felt + b.R2[2].*felt);
    EXPECT_EQ(R3(1).*felt, 0);
  }
  EXPECT_EQ(r2.IndkomstSkat, 21'474 + 15'720 + 78'600);
  EXPECT_EQ(r2.IndkomstSkat, r2.BundSkat + r2.SundSkat + r2.TopSkat + r2.UdlignSkat + r2.KommSkat + r2.KirkeSkat);
  EXPECT_EQ(R3(1).IndkomstSkat, 0);
}

// Nobody has income to use the deceased's deficit of earlier years: the survivor carries it forward.
// (The estate rule has already put the deceased's unused deficit on the survivor when the carry-forward
// reads the third record, so it goes forward as the survivor's deficit of the year.)
TEST_F(UskiftetBo, TheDeceasedsDeficitGoesForwardWithTheSurvivor) {
  Beloeb(454, 10'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  const FremfoertUnderskudRec& u = b.FremfoertUnderskud;
  EXPECT_EQ(u.UnderskudFremfoert[1][1][2] + u.UnderskudFremfoert[1][2][2], 10'000);
  EXPECT_EQ(u.UnderskudFremfoert[1][1][1] + u.UnderskudFremfoert[1][2][1], 0);
  EXPECT_EQ(R3(2).UnderskudOverfoertVedDoed, -R3(1).UnderskudOverfoertVedDoed);
}

// S1 with 85,044 withheld: the settlement leaves 23,832 unpaid (income tax 110,176 less the withheld tax
// and the green check of 1,300), with the 4.9 % surcharge 1,168 that is 25,000, of which the part up to
// the limit of 18,700 plus its surcharge may stand over.
TEST_F(Beregn, ResidualTaxSplitAtTheLimit) {
  Beloeb(LoenUdenAM, 368'000).Beloeb(RenteUdgift, 10'000).Beloeb(Fradrag, 20'000).Beloeb(BetaltASkat, 85'044);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(R3(1).SamletSkat, 110'176);
  EXPECT_EQ(R3(1).Rest, 23'832);
  EXPECT_EQ(R3(1).PctTill, 1'168);
  EXPECT_EQ(R3(1).RestOverSkat, 25'000);
  ResultatOversigtRec o;
  UdfyldResultatOversigt(b, o, b.R3, 1);
  EXPECT_NEAR(o.RestskatUnderGraense[1], 19'616.30, 1e-6);
  EXPECT_NEAR(o.RestskatOverGraense[1], 5'383.70, 1e-6);
  EXPECT_EQ(o.RestskatTilBetaling[1], 25'000);
}

// Liable from 1 July (184 days) with a salary of 200,000: the year is calculated on the whole-year
// figures (salary x 365 / 184, personal income 365,000, the employment deduction at its 25,000 ceiling,
// taxable income 340,000) into the first record, and the third record scales each tax down: the bottom
// tax by the part-year base 184,000, the others by the part-year taxable income 168,700 (the deduction
// of the part being 7.65 % of 200,000).
TEST_F(Beregn, APartYearPersonIsCalculatedOnTheWholeYearAndScaled) {
  b.Stamdata.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014));
  k.Felt(LoenMedAM, 200'000);
  // The input window recomputes the derived sums after the edit, which converts the salary to the
  // whole-year figures that the calculation's own pass then starts from.
  SaetBeregningsParametre(b);
  BeregnSummer(b);
  ASSERT_TRUE(BeregnSkat(b, true));
  const ResultatPerson& hel = b.R1[1];
  EXPECT_EQ(hel.BundSkat, 22'006);  // (365,000 - 42,800) x 6.83 %
  EXPECT_EQ(hel.SundSkat, 14'860);  // (340,000 - 42,800) x 5 %
  EXPECT_EQ(hel.KommSkat, 74'003);  // x 24.9 %
  EXPECT_EQ(hel.IndkomstSkat, 110'869);
  const ResultatPerson& r = R3(1);
  EXPECT_EQ(r.BundSkat, 11'093);  // 22,006 x 184,000 / 365,000
  EXPECT_EQ(r.BundSkatDelaarsTekst, "22.006 - (22.006 * 184.000 / 365.000)");
  EXPECT_EQ(r.SundSkat, 7'373);   // 14,860 x 168,700 / 340,000
  EXPECT_EQ(r.KommSkat, 36'719);   // 74,003 x 168,700 / 340,000 = 36,718.55
  EXPECT_EQ(r.IndkomstSkat, 11'093 + 7'373 + 36'719);
  EXPECT_EQ(r.PaaregnetBetalt, 0);  // no green check for a liability that starts after 1 January
}

// Danish personal income of 200,000 and a Norwegian wage of 100,000 under the credit method. The wage
// carries the contribution of 8,000 and the employment deduction of 7.65 %, 7,650: personal income
// 292,000, taxable income 284,350. The credit is the Norwegian tax paid as long as that is below the
// Danish tax on the wage; it is taken out of the taxes and the contribution, not paid out.
TEST_F(Beregn, ForeignTaxIsCreditedAgainstTheDanishTaxes) {
  namespace land = customer_data::land;
  testdata::UdlandTestKunde kunde;
  kunde.Forbind(b);
  kunde.obj = std::make_unique<customer_data::TSUdlandObj>();
  const customer_data::UdlandBlok norge = kunde.obj->Record().Blok(5);
  NulstilUdlandRecord(kunde.obj->Record());
  norge.SetHeltal(land::kLandId, 23);  // Norway, credit
  kunde.obj->Record().SetMarkering(5, 1, 1);
  const auto norsk = [&](std::size_t felt, double beloeb) {
    norge.SetBeloeb(felt, 1, 1, beloeb);
    norge.SetBeloeb(felt, 1, 2, beloeb);
  };
  norsk(land::kLnBdrPlFr, 100'000);
  SaetUdlandMarkering(b, 1);
  Beloeb(LoenUdenAM, 200'000);

  // No Norwegian tax paid: nothing to credit.
  ASSERT_TRUE(BeregnSkat(b, true));
  const ResultatPerson& r = R3(1);
  EXPECT_EQ(r.PersIndk, 292'000);
  EXPECT_EQ(r.BundSkat, 17'020);  // (292,000 - 42,800) x 6.83 %
  EXPECT_EQ(r.SundSkat, 12'078);  // (284,350 - 42,800) x 5 %
  EXPECT_EQ(r.KommSkat, 60'146);  // x 24.9 %
  EXPECT_EQ(r.IndkomstSkat, 89'244);
  EXPECT_EQ(r.ArbejdsmBidr, 8'000);
  EXPECT_EQ(r.LempelseIAlt, 0);

  norsk(land::kSKBtltIndkSkt, 1'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(r.LempelseIAlt + r.LempelseAMBidrag, 1'000);
  EXPECT_GT(r.LempelseAMBidrag, 0);
  EXPECT_EQ(r.ArbejdsmBidr, 8'000 - r.LempelseAMBidrag);
  // Each tax is rounded after its share of the credit is taken off.
  EXPECT_NEAR(r.IndkomstSkat, 89'244 - r.LempelseIAlt, 2);
  EXPECT_LT(r.BundSkatTrinB, r.BundSkatTrinA);

  // More Norwegian tax than the Danish tax on the wage: the whole Danish tax on it goes, the
  // contribution with it.
  norsk(land::kSKBtltIndkSkt, 100'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  EXPECT_EQ(r.LempelseAMBidrag, 8'000);
  EXPECT_EQ(r.ArbejdsmBidr, 0);
  EXPECT_LT(r.LempelseIAlt + r.LempelseAMBidrag, 100'000);
}

TEST_F(Beregn, ARefusedCheckKeepsTheEarlierResultsUnmarked) {
  Beloeb(LoenUdenAM, 368'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  const ResultatRec r3 = b.R3;
  Beloeb(LoenUdenAM, -1);
  EXPECT_FALSE(BeregnSkat(b, false));
  EXPECT_TRUE(k.ui.shown.empty());
  EXPECT_FALSE(b.Beregnet);
  EXPECT_EQ(b.R3, r3);

  EXPECT_FALSE(BeregnSkat(b, true));
  ASSERT_EQ(k.ui.shown.size(), 1U);
  EXPECT_NE(k.ui.shown[0].text.find("Fejl 50250"), std::string::npos) << k.ui.shown[0].text;
}

// A step that fails part-way through the core: the error reaches the caller and no half-filled result
// is left that a save could store as the customer's calculation.
TEST_F(Beregn, AFailingStepLeavesNoResult) {
  Beloeb(LoenUdenAM, 368'000);
  ASSERT_TRUE(BeregnSkat(b, true));
  b.Kunde.HarEjendomme = [] { return 1; };
  b.Kunde.HentEjendom = [](int) -> customer_data::EjdRecType { throw base::Exception("Ejendommen kan ikke læses"); };
  EXPECT_THROW(BeregnSkat(b, true), base::Exception);
  EXPECT_FALSE(b.Beregnet);
  EXPECT_EQ(b.R1, ResultatRec{});
  EXPECT_EQ(b.R2, ResultatRec{});
  EXPECT_EQ(b.R3, ResultatRec{});
  EXPECT_THROW(BeregnKerne(b, 0, 0, 0.0), base::Exception);
  EXPECT_EQ(b.R3, ResultatRec{});
}

TEST_F(Beregn, TheStepsAreConnectedToTheCalculation) {
  Beloeb(LoenUdenAM, 368'000).Beloeb(RenteUdgift, 10'000).Beloeb(Fradrag, 20'000);
  ASSERT_TRUE(KaldBeregnSkat(b, false));
  EXPECT_EQ(R3(1).IndkomstSkat, 110'176);
  EXPECT_EQ(KaldBeregnKerne(b, 1, SimPersonligIndkomst, 300'000), 0);
  // 300,000: bottom 257,200 x 6.83 %, health and municipal on 270,000 - 42,800.
  EXPECT_EQ(R3(1).BundSkatTrinE, 17'567);
  EXPECT_EQ(R3(1).KommSkatTrinE, 56'573);
  EXPECT_FALSE(b.Beregnet);

  // The part-year conversion's capital transfer: person 1's personal income of 10,000 less field 2085 of
  // 30,000 is covered by 20,000 of person 2's capital income, which is already netted, so the amount
  // the netting moved does not count again.
  NegativKapitalGrundlag g;
  g.PersonligIndkomst = {{10'000, 100'000}};
  g.KapitalIndkomst = {{0, 30'000}};
  g.KapitalFlyttet = {{-5'000, 5'000}};
  g.Felt2085 = {{30'000, 0}};
  EXPECT_EQ(KaldOverfoerNegativKapitalIndkomst(b, g, b.R3), (PersonPar<double>{{0, 20'000}}));
}

// The entries that calculate again and again, against the real calculation: the inputs come back as
// they were, and the results no longer pass for the customer's calculation.
class GentagenBeregning : public test::KundeFixture {
 protected:
  // The customer calculated once, as the windows find it.
  void Beregnet() {
    ASSERT_TRUE(BeregnSkat(b, false));
    foer_ = std::make_unique<customer_data::SkatRecType>(b.SkatRec);
  }
  void S1() {
    Beloeb(LoenUdenAM, 368'000).Beloeb(RenteUdgift, 10'000).Beloeb(Fradrag, 20'000);
    Beregnet();
  }
  void ForventUaendret() {
    EXPECT_TRUE(b.SkatRec == *foer_);
    EXPECT_EQ(b.Aarstabeller, AarsTabeller{});
  }
  std::unique_ptr<customer_data::SkatRecType> foer_;
};

TEST_F(GentagenBeregning, SimulationOfPersonalIncome) {
  S1();
  BeregnSimulering(b, 1, 1, SimPersonligIndkomst, 300'000, 500'000);
  // Bottom tax, health contribution and municipal tax below the top-tax threshold of 449,100; with the
  // top tax at 14.97 % above it. Each tax is rounded, so a point may be off by a few hundredths.
  for (const SimuleringsPunkt& punkt : b.Simulering) {
    if (punkt.Beloeb <= 440'000) {
      EXPECT_NEAR(punkt.MarginalPct, 36.73, 0.05) << punkt.Beloeb;
    } else if (punkt.Beloeb >= 460'000) {
      EXPECT_NEAR(punkt.MarginalPct, 51.70, 0.05) << punkt.Beloeb;
    }
  }
  EXPECT_EQ(b.Simulering[0].Beloeb, 300'000);
  EXPECT_EQ(b.Simulering[20].Beloeb, 500'000);
  ForventUaendret();
  EXPECT_FALSE(b.Beregnet);
}

TEST_F(GentagenBeregning, NetSalaryBelowTheAllowance) {
  Beregnet();
  // A salary of 40,001 leaves 36,801 after the contribution of 3,200 (8 %, rounded down) and no income
  // tax, the taxable income staying below the allowance.
  PersonPar<NettoloenOenske> oensker;
  oensker[1].Udbetaling = 36'801;
  PersonPar<NettoloenResultat> resultat;
  ASSERT_NE(BeregnNettoloen(b, oensker, NettoloenAlleIndkomster, resultat), 0);
  EXPECT_EQ(resultat[1].BruttoAM, 40'001);
  EXPECT_EQ(resultat[1].SkatFratrukket, 3'200);
  ForventUaendret();
  EXPECT_FALSE(b.Beregnet);
}

TEST_F(GentagenBeregning, TaxCardFromTheFirstOfJanuary) {
  S1();
  SkattekortPerioder perioder{};
  ASSERT_EQ(ForberedSkattekortPerioder(b, perioder), 1);
  ForventUaendret();
  EXPECT_FALSE(b.Beregnet);

  b.SkatRec.SetDato("0366", 1, test::KontrolKunde::Jan1);
  ASSERT_TRUE(BeregnSkattekort(b, 1));
  EXPECT_EQ(b.Aarstabeller, AarsTabeller{});
  EXPECT_TRUE(b.Beregnet);
  // A card from 1 January leaves no part of the year before it.
  for (const char* felt : {"0360", "0353", "1131"}) EXPECT_EQ(b.SkatRec.Beloeb(felt, 1, 1), 0) << felt;
}

}  // namespace
}  // namespace quarel::tax_calc
