#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/exceptions.h"
#include "beregning_testdata.h"
#include "customer_data/skat_rec.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/simulation.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using customer_data::SkatRecType;
using testdata::Dato;
using testdata::SkattekortResultat;

// A calculation whose stand-in steps change the flat tax record and store into the properties, as the
// real ones may; the entries must keep both from the customer.
class Gentagen : public ::testing::Test {
 protected:
  Gentagen() {
    testdata::HeleAaret(b);
    // One property; the stores are counted.
    b.Kunde.HarEjendomme = [] { return 1; };
    b.Kunde.HentEjendom = [](int) { return customer_data::EjdRecType{}; };
    b.Kunde.GemEjendom = [this](int, const customer_data::EjdRecType&) { ++gemt; };
    b.SkatRec.SetBeloeb("0874", 1, 1, 123);
  }
  void Spor(Beregning& c) {
    c.SkatRec.SetBeloeb("0874", 1, 1, 999);
    if (c.Kunde.GemEjendom) c.Kunde.GemEjendom(1, {});
  }
  bool Uaendret() const {
    return std::equal(b.SkatRec.Bytes().begin(), b.SkatRec.Bytes().end(), foer->Bytes().begin());
  }
  void Husk() { foer = std::make_unique<SkatRecType>(b.SkatRec); }

  Beregning b;
  int gemt = 0;
  std::unique_ptr<SkatRecType> foer;
};

// Simulation: the tax of the person is 30 % of personal income up to 200,000 and 50 % above; the
// spouse pays 10 % of it too. Deductions cost 30 %.
class Simulering : public Gentagen {
 protected:
  Simulering() {
    b.Kobling.BeregnKerne = [this](Beregning& c, std::uint8_t person, std::uint8_t type, double x) {
      kald.push_back(x);
      Spor(c);
      const double skat = type == SimLigningsFradrag ? 0.3 * (300'000 - x)
                          : x <= 200'000            ? 0.3 * x
                                                    : 60'000 + 0.5 * (x - 200'000);
      ResultatPerson& r = c.R3[person];
      r.IndkomstSkat = skat - 100;
      r.AktieskatL = 50;
      r.AktieskatAndenDel = 30;
      r.AktieskatH = 20;
      c.R3[3 - person].IndkomstSkat = 1'000 + 0.1 * x;
      return std::uint8_t{0};
    };
    Husk();
  }
  std::vector<double> kald;
};

TEST_F(Simulering, MarginalPercentagesAlongTheInterval) {
  BeregnSimulering(b, 1, 1, SimPersonligIndkomst, 0, 400'000);
  // 21 points 20,000 apart, each taxed 5,000 below and above.
  ASSERT_EQ(kald.size(), 42u);
  EXPECT_EQ(kald[0], -5'000);
  EXPECT_EQ(kald[1], 5'000);
  EXPECT_EQ(kald[41], 405'000);
  for (std::size_t k = 0; k < 21; ++k) {
    const double forventet = k < 10 ? 30 : k == 10 ? 40 : 50;
    EXPECT_EQ(b.Simulering[k].Beloeb, 20'000.0 * static_cast<double>(k));
    EXPECT_NEAR(b.Simulering[k].MarginalPct, forventet, 1e-9) << k;
  }
  // Nothing of the simulation reaches the customer.
  EXPECT_TRUE(Uaendret());
  EXPECT_EQ(b.SkatRec.Beloeb("0874", 1, 1), 123);
  EXPECT_EQ(gemt, 0);
  EXPECT_TRUE(b.Kunde.GemEjendom);
}

TEST_F(Simulering, ConsequenceForBothAndDeductions) {
  BeregnSimulering(b, 2, 2, SimPersonligIndkomst, 0, 400'000);
  EXPECT_NEAR(b.Simulering[0].MarginalPct, 40, 1e-9);  // 30 % of the person and 10 % of the spouse
  EXPECT_NEAR(b.Simulering[20].MarginalPct, 60, 1e-9);

  BeregnSimulering(b, 1, 1, SimLigningsFradrag, 0, 100'000);
  for (const SimuleringsPunkt& punkt : b.Simulering) EXPECT_NEAR(punkt.MarginalPct, 30, 1e-9);  // a saving
}

TEST_F(Simulering, TheDifferenceFollowsTheStep) {
  struct Tilfaelde {
    double sidste, forskel;
  };
  for (const Tilfaelde& t : {Tilfaelde{400'000, 10'000}, Tilfaelde{200'000, 10'000}, Tilfaelde{40'000, 2'000},
                             Tilfaelde{20'000, 2'000}, Tilfaelde{10'000, 1'000}}) {
    kald.clear();
    BeregnSimulering(b, 1, 1, SimKapitalIndkomst, 0, t.sidste);
    EXPECT_EQ(kald[1] - kald[0], t.forskel) << t.sidste;
    EXPECT_EQ(b.Simulering[20].Beloeb, t.sidste);
  }
}

TEST_F(Gentagen, AStepNotConnectedIsAnError) {
  b.Kobling = {};
  Husk();
  EXPECT_THROW(BeregnSimulering(b, 1, 1, SimPersonligIndkomst, 0, 400'000), base::Exception);
  PersonPar<NettoloenResultat> resultat;
  PersonPar<NettoloenOenske> oensker;
  oensker[1].Udbetaling = 1'000;
  b.PersonGrundlag.DageIPerioden[1] = 365;
  EXPECT_THROW(BeregnNettoloen(b, oensker, NettoloenAlleIndkomster, resultat), base::Exception);
  EXPECT_TRUE(Uaendret());
}

// Net salary: the stand-in's tax is a rate of the person's salary (fields 1201 and 0250) less the
// technician deduction (field 0449), plus a rate of the spouse's salary.
class Nettoloen : public Gentagen {
 protected:
  Nettoloen() {
    SaetAMSatsRaekker(b);
    b.Kobling.BeregnSkat = [this](Beregning& c, bool vis) {
      EXPECT_FALSE(vis);
      ++kald;
      if (kald == fejlVedKald) throw std::runtime_error("stand-in failure");
      Spor(c);
      for (int p = 1; p <= 2; ++p) {
        const auto loen = [&](int q) { return c.SkatRec.Beloeb("1201", q, 1) + c.SkatRec.Beloeb("0250", q, 1); };
        c.R3[p].IndkomstSkatFoerModregning =
            sats * (loen(p) - c.SkatRec.Beloeb("0449", p, 1)) + aegtefaelleSats * loen(3 - p);
      }
      sidst = std::make_unique<SkatRecType>(c.SkatRec);
      return svar;
    };
  }
  std::uint8_t Beregn(std::uint8_t maade = NettoloenAlleIndkomster) {
    Husk();
    const std::uint8_t ud = BeregnNettoloen(b, oensker, maade, resultat);
    EXPECT_TRUE(Uaendret());
    EXPECT_EQ(gemt, 0);
    EXPECT_TRUE(b.Kunde.GemEjendom);
    return ud;
  }
  double Sidst(const char* kode, int p, int k) const { return sidst->Beloeb(kode, p, k); }

  double sats = 0.4, aegtefaelleSats = 0;
  bool svar = true;
  int kald = 0, fejlVedKald = 0;
  std::unique_ptr<SkatRecType> sidst;
  PersonPar<NettoloenOenske> oensker;
  PersonPar<NettoloenResultat> resultat;
};

// A salary of 200,000 taxed at 40 %; 60,000 wanted after tax.
TEST_F(Nettoloen, TheThreeWaysOfCountingTheTax) {
  struct Tilfaelde {
    std::uint8_t maade;
    double andenSkat;
    double brutto, skat;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{NettoloenAlleIndkomster, 0, 233'333, 173'333},  // 0.6 x - 80,000 = 60,000
           Tilfaelde{NettoloenMerskat, 0, 100'000, 40'000},            // 0.6 x = 60,000
           Tilfaelde{NettoloenUdenAndenSkat, 30'000, 183'333, 123'333},  // 0.6 x - 50,000 = 60,000
       }) {
    SCOPED_TRACE(int{t.maade});
    b.SkatRec.SetBeloeb("1201", 1, 1, 200'000);
    b.SkatRec.SetBeloeb("1201", 1, 2, 200'000);
    oensker[1].Udbetaling = 60'000;
    oensker[1].AndenSkat = t.andenSkat;
    ASSERT_NE(Beregn(t.maade), 0);
    EXPECT_EQ(resultat[1], (NettoloenResultat{t.brutto, 0, 0, t.skat, t.skat, 0}));
    EXPECT_EQ(resultat[2], NettoloenResultat{});
    EXPECT_EQ(b.SkatRec.Beloeb("1201", 1, 1), 200'000);
  }
}

// Without tax the first guess is the answer: one calculation of the starting point and one of the
// guess, in each of two rounds (the second sees that the salary stands still). A person taxable for 184 days gets a whole-year salary of the contribution (8 %) plus the rest
// scaled to 365 days; the technician deduction is a quarter of the salary at most, 8,000 a year plus
// 5 % of it, less 5,600 when none was claimed before, never below 0.
TEST_F(Nettoloen, WholeYearCellsAndTheTechnicianDeduction) {
  sats = 0;
  b.Stamdata.SetSkplStart(1, Dato(1, 7));
  b.PersonGrundlag.DageIPerioden[1] = 184;
  struct Tilfaelde {
    const char* navn;
    bool am, tekniker;
    double foer0449, udbetaling;
    double loenDel, loenHel, teknikerDel, teknikerHel, teknikerfradrag;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{"AM-liable", true, false, 0, 100'000, 100'000, 190'500, 0, 0, 0},
           Tilfaelde{"other salary", false, false, 0, 100'000, 100'000, 198'370, 0, 0, 0},
           Tilfaelde{"technician", true, true, 0, 100'000, 100'000, 190'500, 3'433, 6'810, 3'433},
           Tilfaelde{"technician before", true, true, 1'000, 100'000, 100'000, 190'500, 10'033, 18'918, 9'033},
           Tilfaelde{"small salary", true, true, 0, 10'000, 10'000, 19'050, 0, 0, 0},
       }) {
    SCOPED_TRACE(t.navn);
    kald = 0;
    b.SkatRec.SetBeloeb("0449", 1, 1, t.foer0449);
    b.SkatRec.SetBeloeb("0449", 1, 2, t.foer0449);
    oensker[1] = {t.am, t.tekniker, t.udbetaling, 0};
    ASSERT_NE(Beregn(), 0);
    EXPECT_EQ(kald, 4);
    const char* loenFelt = t.am ? "1201" : "0250";
    EXPECT_EQ(Sidst(loenFelt, 1, 1), t.loenDel);
    EXPECT_EQ(Sidst(loenFelt, 1, 2), t.loenHel);
    EXPECT_EQ(Sidst("0449", 1, 1), t.teknikerDel);
    EXPECT_EQ(Sidst("0449", 1, 2), t.teknikerHel);
    EXPECT_EQ(resultat[1].Teknikerfradrag, t.teknikerfradrag);
    EXPECT_EQ(resultat[1].BruttoAM, t.am ? t.udbetaling : 0);
    EXPECT_EQ(resultat[1].BruttoOevrig, t.am ? 0 : t.udbetaling);
  }
}

// Spouses whose tax depends on each other's salary are solved in turns until both stand still:
// 0.6 x - 0.05 y = 60,000 for both gives 109,090.91.
TEST_F(Nettoloen, ACoupleConvergesOnTheJointResult) {
  aegtefaelleSats = 0.05;
  oensker[1].Udbetaling = 60'000;
  oensker[2].Udbetaling = 60'000;
  ASSERT_NE(Beregn(), 0);
  EXPECT_NEAR(resultat[1].BruttoAM, 109'091, 1);
  EXPECT_NEAR(resultat[2].BruttoAM, 109'091, 1);
  EXPECT_NEAR(resultat[2].SkatIAlt, 49'091, 1);
}

TEST_F(Nettoloen, APersonAskingNothingIsDoneAtOnce) {
  oensker[1].Udbetaling = 60'000;
  oensker[2].Udbetaling = 0;
  b.SkatRec.SetBeloeb("1201", 2, 1, 5'000);
  ASSERT_NE(Beregn(), 0);
  EXPECT_EQ(resultat[2], NettoloenResultat{});
  EXPECT_EQ(Sidst("1201", 2, 1), 5'000);
}

// Every failure answers 0 and leaves the record and the properties as they were: a salary that never
// leaves anything after tax, a calculation refused by the checks, a calculation that fails, and a
// person without days.
TEST_F(Nettoloen, FailuresLeaveNothingBehind) {
  struct Tilfaelde {
    const char* navn;
    double sats;
    bool svar;
    int fejlVedKald;
    int dage;
    int kald;
  };
  for (const Tilfaelde& t : {Tilfaelde{"no solution", 1, true, 0, 365, 51}, Tilfaelde{"refused", 0.4, false, 0, 365, 1},
                             Tilfaelde{"no days", 0.4, true, 0, 0, 0}}) {
    SCOPED_TRACE(t.navn);
    sats = t.sats;
    svar = t.svar;
    kald = 0;
    b.PersonGrundlag.DageIPerioden[1] = t.dage;
    oensker[1].Udbetaling = 60'000;
    EXPECT_EQ(Beregn(), 0);
    EXPECT_EQ(kald, t.kald);
    EXPECT_EQ(resultat[1], NettoloenResultat{});
  }
  b.PersonGrundlag.DageIPerioden[1] = 365;
  svar = true;
  kald = 0;
  fejlVedKald = 3;
  Husk();
  EXPECT_THROW(BeregnNettoloen(b, oensker, NettoloenAlleIndkomster, resultat), std::runtime_error);
  EXPECT_TRUE(Uaendret());
  EXPECT_TRUE(b.Kunde.GemEjendom);
}

// The tax card of a person whose card starts on 1 July. The stand-in gives ten B-tax instalments to a
// card from 1 January and six otherwise, an annual deduction of 40,000 and 38 %.
class Skattekort : public Gentagen {
 protected:
  Skattekort() {
    b.SkatRec.SetDato("0366", 1, Dato(1, 7));
    b.SkatRec.SetDato("0366", 2, Dato(1, 1));
    for (const char* kode : {"0341", "0353", "0360", "1131", "1134"}) b.SkatRec.SetBeloeb(kode, 1, 1, 777);
    b.SkatRec.SetBeloeb("0360", 2, 1, 555);
    SaetAMSatsRaekker(b);
    b.Kobling.BeregnSkat = [this](Beregning& c, bool vis) {
      EXPECT_FALSE(vis);
      ++kald;
      set.push_back({c.SkatRec.Dato("0366", 1), c.SkatRec.Beloeb("0360", 1, 1),
                     c.Aarstabeller.PensionSats.IAar(2014), c.Aarstabeller.LoftB.IAar(2014)});
      if (kald == fejlVedKald) throw std::runtime_error("stand-in failure");
      if (kald == 1 && !svar) return false;
      if (c.Kunde.GemEjendom) c.Kunde.GemEjendom(1, {});
      SkattekortResultat(c);
      return true;
    };
  }
  struct Set {
    base::DayNo dato;
    double felt0360, pensionSats, loftB;
    bool operator==(const Set&) const = default;
  };
  int kald = 0, fejlVedKald = 0;
  bool svar = true;
  std::vector<Set> set;
};

TEST_F(Skattekort, FieldsForThePartOfTheYearBeforeTheCard) {
  EXPECT_TRUE(BeregnSkattekort(b, 1));

  // The card's own run sees the card from 1 January, the cleared fields and the two fixed table entries;
  // the runs before and after see the customer's.
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(set[0], (Set{Dato(1, 7), 777, 0, 25'000}));
  EXPECT_EQ(set[1], (Set{Dato(1, 1), 0, 0.01, 6'000}));
  EXPECT_EQ(set[2].pensionSats, 0);
  EXPECT_EQ(set[2].loftB, 25'000);
  EXPECT_EQ(set[2].dato, Dato(1, 7));

  // 181 of 365 days lie before 1 July.
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(b.SkatRec.Beloeb("0360", 1, k), 148'767);  // 300,000 x 181 / 365
    EXPECT_EQ(b.SkatRec.Beloeb("0353", 1, k), 24'795);   // 50,000 x 181 / 365
    EXPECT_EQ(b.SkatRec.Beloeb("1131", 1, k), 5'653);    // (70,000 - 40,000) x 38 % x 181 / 365
    EXPECT_EQ(b.SkatRec.Beloeb("1134", 1, k), 4'000);    // (10 - 6) x 1,000
    EXPECT_EQ(b.SkatRec.Beloeb("0341", 1, k), 11'901);  // what the employer withheld of it, 8 %
  }
  EXPECT_EQ(b.SkatRec.Beloeb("0360", 2, 1), 555);
  EXPECT_EQ(b.SkatRec.Dato("0366", 2), Dato(1, 1));
  EXPECT_EQ(b.Aarstabeller, AarsTabeller{});
  EXPECT_EQ(gemt, 1);  // only the last calculation, on the customer's own figures
}

TEST_F(Skattekort, TheCardsOwnRunGivesItsFigures) {
  SkattekortPerioder z{};
  EXPECT_EQ(ForberedSkattekortPerioder(b, z), 1);
  EXPECT_EQ(z[1], (std::array<double, 12>{40'000, 0, 0, 0, 0, 1'000, 10, 38, 0, 0, 0, 0}));
  EXPECT_EQ(b.SkatRec.Dato("0366", 1), Dato(1, 7));
  EXPECT_EQ(b.SkatRec.Beloeb("1131", 1, 1), 777);
}

TEST_F(Skattekort, FailuresPutTheFieldsDatesAndTablesBack) {
  Husk();
  fejlVedKald = 2;
  EXPECT_THROW(BeregnSkattekort(b, 1), std::runtime_error);
  EXPECT_TRUE(Uaendret());
  EXPECT_EQ(b.Aarstabeller, AarsTabeller{});

  kald = 0;
  fejlVedKald = 0;
  svar = false;
  EXPECT_FALSE(BeregnSkattekort(b, 1));
  EXPECT_TRUE(Uaendret());
  EXPECT_EQ(kald, 1);
}

}  // namespace
}  // namespace quarel::tax_calc
