#include <gtest/gtest.h>

#include "beregning_testdata.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/tax_card.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using testdata::Dato;

// A single person paying 25 % municipal tax and the 2014 health contribution (5 %) and bottom tax
// (6.83 %): a proportional rate of 36.83 %. The tax card applies from 1 January unless a test moves it.
class Skattekortfigurer : public ::testing::Test {
 protected:
  Skattekortfigurer() {
    testdata::HeleAaret(b);
    b.Stamdata.SetCivilSt(2);
    for (int p = 1; p <= 2; ++p) {
      b.Stamdata.SetPct1(p, 25);
      b.Stamdata.SetSkatKomNr(p, 101);
      b.SkatRec.SetDato("0366", p, Dato(1, 1));
    }
    SaetAMSatsRaekker(b);
  }

  void KortFra(int dag, int maaned) { b.SkatRec.SetDato("0366", 1, Dato(dag, maaned)); }
  // Tax that no withholding can take: it all becomes B-tax.
  void KunBSkat(double skat, double indkomst) {
    r.SamletSkat = skat;
    b.PersonGrundlag.HelaarsIndkomst353[1] = indkomst;
  }
  // Withholdable tax beyond what the proportional rate takes of the income: the rest becomes B-tax.
  void MedRestBSkat(double bskat, double indkomst) {
    r.SamletSkat = indkomst * 0.3683 + bskat + 0.5;  // half a krone keeps the instalments whole
    r.StatsSkat = 1;
    b.PersonGrundlag.HelaarsIndkomst353[1] = indkomst;
  }

  Beregning b;
  ResultatPerson& r = b.R3[1];
};

TEST_F(Skattekortfigurer, DeductionsForTheRestOfTheYear) {
  KortFra(1, 7);
  r.SamletSkat = 100'000;
  r.ArbejdsmBidr = 24'000;
  r.StatsSkat = 30'000;
  r.KommSkat = 46'000;
  b.PersonGrundlag.HelaarsIndkomst360[1] = 300'000;    // the year's wage before the 8 % contribution
  b.PersonGrundlag.HelaarsIndkomstOevrig[1] = 276'000;  // and after it
  b.SkatRec.SetBeloeb("0360", 1, 1, 100'000);  // earned so far, before the 8 % contribution
  b.SkatRec.SetBeloeb("0361", 1, 1, 30'000);   // withheld so far
  b.Stamdata.SetPct2(1, 0.8);
  b.Stamdata.SetPct3(1, 1.5);
  b.R3[2].TraekPct = 99;

  BeregnEfterbehandling(b, b.R3);

  // Income to come 276,000 - 0.92 x 100,000 = 184,000; tax to collect 46,000 over 184 days.
  // Deduction 184,000 - 46,000 x 100 / 36.83 = 59,101.82.
  EXPECT_EQ(r.SkattekortBeregnet, 1);
  EXPECT_EQ(r.TraekPct, 37);
  EXPECT_EQ(r.TraekPctForhoejelse, 0);
  EXPECT_EQ(r.AarsFradr, 59'101);
  EXPECT_EQ(r.DagFradr, 321);
  EXPECT_EQ(r.MdlFradr, 9'770);
  EXPECT_EQ(r.UgeFradr, 2'254);
  EXPECT_EQ(r.FjortendagsFradr, 4'509);
  EXPECT_EQ(r.BSkatRate, 0);
  EXPECT_EQ(r.BSkatAntalRater, 0);
  EXPECT_EQ(r.FriKort, 0);
  // The person's rates as fractions; the county rate no longer counts but is stored.
  EXPECT_DOUBLE_EQ(b.Koerselssatser.KommuneSkatSats[1], 0.25);
  EXPECT_DOUBLE_EQ(b.Koerselssatser.KirkeSkatSats[1], 0.008);
  EXPECT_DOUBLE_EQ(b.Koerselssatser.AmtsSkatSats[1], 0.015);
  // An unmarried customer has no second person.
  EXPECT_EQ(b.R3[2].TraekPct, 99);
  EXPECT_EQ(b.R3[2].SkattekortBeregnet, 0);
}

TEST_F(Skattekortfigurer, ACoupleGetsTwoCardsAndAnEstateStillGetsFigures) {
  struct Tilfaelde {
    std::uint8_t civilstand;
    std::uint8_t skiftetBo, uskiftetBo;
    bool toPersoner;
    std::uint8_t beregnet;
  };
  for (const Tilfaelde& t : {Tilfaelde{1, 0, 0, true, 1}, Tilfaelde{3, 0, 0, true, 1}, Tilfaelde{2, 0, 0, false, 1},
                            Tilfaelde{1, 1, 0, true, 0}, Tilfaelde{1, 0, 1, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "civil status " << int{t.civilstand} << ", estate " << int{t.skiftetBo}
                                    << int{t.uskiftetBo});
    b.Stamdata.SetCivilSt(t.civilstand);
    b.Param.SkiftetBo = t.skiftetBo;
    b.Param.UskiftetBo = t.uskiftetBo;
    b.R3 = ResultatRec{};
    BeregnEfterbehandling(b, b.R3);
    EXPECT_EQ(b.R3[1].TraekPct, 37);
    EXPECT_EQ(b.R3[1].SkattekortBeregnet, t.beregnet);
    EXPECT_EQ(b.R3[2].TraekPct, t.toPersoner ? 37 : 0);
  }
}

// The months left count the card's month when the card starts on its first day; the instalments are
// two fewer than the months (one fewer for two to six months), each at least 100 kroner.
TEST_F(Skattekortfigurer, BTaxInstalmentsByTheCardsDate) {
  struct Tilfaelde {
    int dag, maaned;
    double bskat;
    double antal, rate;
  };
  for (const Tilfaelde& t : {Tilfaelde{1, 1, 12'000, 10, 1'200}, Tilfaelde{1, 7, 12'000, 5, 2'400},
                            Tilfaelde{15, 7, 12'000, 4, 3'000}, Tilfaelde{1, 12, 12'000, 1, 12'000},
                            Tilfaelde{1, 3, 250, 2, 125}, Tilfaelde{1, 3, 99.99, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << t.dag << "." << t.maaned << " " << t.bskat);
    r = ResultatPerson{};
    KortFra(t.dag, t.maaned);
    KunBSkat(t.bskat, 50'000);
    BeregnEfterbehandling(b, b.R3);
    EXPECT_EQ(r.BSkatAntalRater, t.antal);
    EXPECT_EQ(r.BSkatRate, t.rate);
    // The income to come is free of withholding, so the instalments are not turned into a raise.
    EXPECT_EQ(r.FriKort, 50'000);
    EXPECT_EQ(r.TraekPct, 37);
  }
}

// Twelve months left: ten instalments. A B-tax of at most 15,000 in all may become a raise of at most
// five points under the standard method; the raised method allows any raise up to the tax ceiling of
// 51.7 %; the unraised method never raises.
TEST_F(Skattekortfigurer, SmallBTaxBecomesARaiseOfTheWithholdingPercentage) {
  struct Tilfaelde {
    std::uint8_t metode;
    double bskat;
    double traekPct, forhoejelse, antal, rate;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{0, 15'000, 41, 4, 0, 0},           // 36.83 + 3.75
           Tilfaelde{0, 15'010, 37, 0, 10, 1'501},      // above 15,000
           Tilfaelde{2, 15'010, 41, 4, 0, 0},           // 36.83 + 3.7525
           Tilfaelde{1, 15'000, 37, 0, 10, 1'500},      // never raised
           Tilfaelde{0, 40'000, 37, 0, 10, 4'000},      // ten points
           Tilfaelde{2, 40'000, 47, 10, 0, 0},          // 46.83
           Tilfaelde{2, 80'000, 37, 0, 10, 8'000},      // 56.83 is above the ceiling
       }) {
    SCOPED_TRACE(testing::Message() << "method " << int{t.metode} << ", B-tax " << t.bskat);
    r = ResultatPerson{};
    b.SkatRec.SetTal("0340", 1, t.metode);
    MedRestBSkat(t.bskat, 400'000);
    BeregnEfterbehandling(b, b.R3);
    EXPECT_EQ(r.TraekPct, t.traekPct);
    EXPECT_EQ(r.TraekPctForhoejelse, t.forhoejelse);
    EXPECT_EQ(r.BSkatAntalRater, t.antal);
    EXPECT_EQ(r.BSkatRate, t.rate);
    EXPECT_EQ(r.AarsFradr, 0);
  }
}

// An income tax of 10,000 and nothing to withhold from: ten B-tax instalments from 1 January. The
// contribution that no payer withholds (business, fields 4207, 4210, 4282, 4286) less its relief is added,
// never less than nothing; the contribution that payers withheld (0341) is no tax to collect.
TEST_F(Skattekortfigurer, OnlyTheContributionNoPayerWithholdsIsCollected) {
  struct Tilfaelde {
    double virk, b207, b210, b282, b286, lempelse, indeholdt;
    double rate;
  };
  for (const Tilfaelde& t : {Tilfaelde{0, 0, 0, 0, 0, 0, 3'000, 1'000},
                            Tilfaelde{2'000, 100, 200, 300, 400, 0, 3'000, 1'300},
                            Tilfaelde{1'000, 0, 0, 0, 0, 1'500, 0, 1'000}}) {
    SCOPED_TRACE(testing::Message() << "business " << t.virk << ", relief " << t.lempelse << ", 0341 " << t.indeholdt);
    r = ResultatPerson{};
    r.AMBidragC = t.virk;
    r.LempelseAMBidrag = t.lempelse;
    b.SkatRec.SetBeloeb("4207", 1, 1, t.b207);
    b.SkatRec.SetBeloeb("4210", 1, 1, t.b210);
    b.SkatRec.SetBeloeb("4282", 1, 1, t.b282);
    b.SkatRec.SetBeloeb("4286", 1, 1, t.b286);
    b.SkatRec.SetBeloeb("0341", 1, 1, t.indeholdt);
    r.ArbejdsmBidr = t.virk + t.b207 + t.b210 + t.b282 + t.b286 + 5'000 - t.lempelse;  // 5,000 withheld on pay
    r.SamletSkat = 10'000 + r.ArbejdsmBidr;
    BeregnEfterbehandling(b, b.R3);
    EXPECT_EQ(r.BSkatAntalRater, 10);
    EXPECT_EQ(r.BSkatRate, t.rate);
  }
}

TEST_F(Skattekortfigurer, TopTaxAddsItsAverageRateToThePercentage) {
  // 7,485 of top tax on a base of 500,000 is 1.497 %, 1.50 at two decimals: 36.83 + 1.50 = 38.33.
  r.SamletSkat = 10'000;
  r.StatsSkat = 10'000;
  r.TopskatPIEfterLoft = 7'485;
  r.TopskatBeregningsgrundlag = 500'000;
  b.PersonGrundlag.HelaarsIndkomst353[1] = 100'000;
  BeregnEfterbehandling(b, b.R3);
  EXPECT_EQ(r.TraekPct, 39);
  EXPECT_EQ(r.AarsFradr, 73'910);  // 100,000 - 10,000 x 100 / 38.33
}

TEST_F(Skattekortfigurer, WithoutIncomeToComeTheWholeTaxIsBTax) {
  // Earned 30,000 of an expected 10,000: nothing is left to withhold from, and the B-tax is the tax to
  // collect, not that tax plus the income earned too much.
  KunBSkat(5'000.5, 10'000);
  b.SkatRec.SetBeloeb("0353", 1, 1, 30'000);
  BeregnEfterbehandling(b, b.R3);
  EXPECT_EQ(r.BSkatAntalRater, 10);
  EXPECT_EQ(r.BSkatRate, 500);
  EXPECT_EQ(r.FriKort, 0);
}

TEST_F(Skattekortfigurer, ACardDateAfterThePeriodGivesNoDailyDeduction) {
  b.Stamdata.SetSkplSlut(1, Dato(30, 6));
  KortFra(1, 7);
  r.SamletSkat = 10'000;
  r.StatsSkat = 10'000;
  b.PersonGrundlag.HelaarsIndkomst353[1] = 100'000;
  BeregnEfterbehandling(b, b.R3);
  EXPECT_EQ(r.AarsFradr, 72'848);  // 100,000 - 10,000 x 100 / 36.83
  EXPECT_EQ(r.DagFradr, 0);
  EXPECT_EQ(r.MdlFradr, 0);
}

// Overpaid tax: paid out when asked, and the rest of the surplus turns into income that can be earned
// free of tax at the proportional rate below the top-tax threshold; the unused allowance value adds its
// income unless the spouses exchanged allowance value.
TEST_F(Skattekortfigurer, OverpaidTaxAndTheFreeCard) {
  struct Tilfaelde {
    std::uint8_t udbetal;
    double korrektion;
    double tilUdbetaling, friKort;
  };
  // Tax 10,000 against 16,000 withheld and a green check of 1,000: 7,000 overpaid. The allowance value
  // left, 2,000, is 5,430.35 of income at 36.83 %; 1,000 of surplus is 2,715.18 and 7,000 is 19,006.24.
  for (const Tilfaelde& t : {Tilfaelde{1, 0, 6'000, 108'145}, Tilfaelde{0, 0, 0, 124'436},
                            Tilfaelde{0, 0.6, 0, 119'006}, Tilfaelde{0, 0.4, 0, 124'436}}) {
    SCOPED_TRACE(testing::Message() << "pay out " << int{t.udbetal} << ", correction " << t.korrektion);
    r = ResultatPerson{};
    r.SamletSkat = 10'000;
    r.StatsSkat = 10'000;
    r.PaaregnetBetalt = 1'000;
    r.TopskatGrundlagIAltRes = 200'000;
    r.VaerdiBund = 3'000;
    r.VaerdiBrugtBund = 1'000;
    r.VaerdiKorrektionKomm = t.korrektion;
    b.SkatRec.SetBeloeb("0361", 1, 1, 16'000);
    b.SkatRec.SetJaNej("0343", 1, t.udbetal);
    b.PersonGrundlag.HelaarsIndkomst353[1] = 100'000;
    BeregnEfterbehandling(b, b.R3);
    EXPECT_EQ(r.SkatTilUdbetaling, t.tilUdbetaling);
    EXPECT_EQ(r.FriKort, t.friKort);
    EXPECT_EQ(r.TraekPct, 37);
    EXPECT_EQ(r.BSkatAntalRater, 0);
  }
}

TEST(Skattekortdatoer, DaysAndMonthsToTheEndOfThePeriod) {
  Beregning b;
  struct Tilfaelde {
    const char* dato;
    base::DayNo slut;
    int dage, maaneder;
  };
  for (const Tilfaelde& t : {Tilfaelde{"010714", Dato(31, 12), 184, 6}, Tilfaelde{"150714", Dato(31, 12), 170, 5},
                            Tilfaelde{"010114", Dato(31, 12), 365, 12}, Tilfaelde{"010114", Dato(30, 6), 181, 6},
                            Tilfaelde{"310114", Dato(31, 1), 1, 0}}) {
    SCOPED_TRACE(t.dato);
    b.Stamdata.SetSkplSlut(2, t.slut);
    EXPECT_EQ(DageTilPeriodeslut(2, t.dato, b.Stamdata), t.dage);
    EXPECT_EQ(MaanederTilPeriodeslut(2, t.dato, b.Stamdata), t.maaneder);
  }
}

TEST(Skattekortprocent, RoundedUpToAWholeNumberAtFourDecimals) {
  struct Tilfaelde {
    double x, procent;
  };
  for (const Tilfaelde& t : {Tilfaelde{38.00004, 38}, Tilfaelde{38.0002, 39}, Tilfaelde{38, 38},
                            Tilfaelde{37.99995, 38}, Tilfaelde{36.83, 37}, Tilfaelde{0, 0}}) {
    EXPECT_EQ(OprundProcent(t.x), t.procent) << t.x;
  }
  EXPECT_EQ(Afrund2Dec(12.346), 12.35);
  EXPECT_EQ(Afrund4Dec(0.123449), 0.1234);
}

}  // namespace
}  // namespace quarel::tax_calc
