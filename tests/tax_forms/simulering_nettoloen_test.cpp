// The tax simulation and the net salary on a calculated customer: the points, labels and lists of the
// simulation, its errors, and the net salary that leaves the customer's tax data as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "customer_data/felt_kode.h"
#include "integration/program_miljoe.h"
#include "tax_calc/core/calc_driver.h"
#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/results/nettoloen.h"
#include "tax_forms/results/simulering.h"

namespace quarel::tax_forms {
namespace {

using tax_calc::SimuleringsPunkt;

class BeregnetKunde : public integration::ProgramMiljoe {
 protected:
  int ikkeAktuel = 0;

  // A single person, or a couple, with wages and interest income, calculated.
  void Kunde(bool par) {
    customer_data::StamdataRecType sd = Enlig();
    if (par) {
      sd.SetCivilSt(1);
      sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 2, 1962)) << 16) | 1236);
    }
    customer_data::Omraader().stamdata = sd;
    tax_calc::SaetBeregningsParametre(b());
    tax_calc::SaetBeregningstype(b(), tax_calc::Slutskat);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 1, 1, 420'000);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 2, 1, par ? 280'000 : 0);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("0201"), 1, 1, 15'000);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), false));
  }
};

std::array<SimuleringsPunkt, 21> Punkter(double foerste, double trin) {
  std::array<SimuleringsPunkt, 21> p{};
  for (std::size_t k = 0; k < p.size(); ++k) p[k] = {foerste + static_cast<double>(k) * trin, 10.0 + k};
  return p;
}

TEST(SimuleringsVisning, BarsAreLabelledInWholeThousandsTruncatedTowardsZero) {
  std::vector<std::string> etiketter;
  for (const SoejleData& s : SimuleringsSoejler(Punkter(0, 500))) etiketter.push_back(s.Etiket);
  EXPECT_EQ((std::vector<std::string>(etiketter.begin(), etiketter.begin() + 5)),
            (std::vector<std::string>{"0", "0", "1", "1", "2"}));
  const auto negativ = SimuleringsSoejler(Punkter(-1'500, 999.6));
  EXPECT_EQ(negativ[0].Etiket, "-1");
  EXPECT_EQ(negativ[1].Etiket, "0");  // -500.4 rounds to -500
  EXPECT_EQ(negativ[0].Vaerdi, 10);
}

TEST(SimuleringsVisning, TheListShowsEntryElevenInBothBlocks) {
  const SimuleringsListe l = SimuleringsResultater(Punkter(0, 20'000), tax_calc::SimKapitalIndkomst);
  EXPECT_EQ(l.Titel, "Marginalskatteprocent ved ændret kapitalindkomst");
  ASSERT_EQ(l.Venstre.size(), 11u);
  ASSERT_EQ(l.Hoejre.size(), 11u);
  EXPECT_EQ(l.Venstre.back().Nr, 11);
  EXPECT_EQ(l.Hoejre.front().Nr, 11);
  EXPECT_EQ(l.Hoejre.front().Beloeb, "200.000");
  EXPECT_EQ(l.Hoejre.front().Pct, "20,00");
  EXPECT_EQ(l.Hoejre.back().Nr, 21);
  EXPECT_EQ(SimuleringsGrafTitel(tax_calc::SimLigningsFradrag), "Lign. fradrag");
}

TEST_F(BeregnetKunde, ASimulationGivesTwentyOnePointsOverTheInterval) {
  Kunde(true);
  SimuleringModel m(b());
  m.Valg = 3;
  const SimuleringModel::Svar svar = m.Start();
  ASSERT_TRUE(svar.Liste.has_value()) << svar.Fejl;
  EXPECT_EQ(m.Person(), 1);
  EXPECT_EQ(m.Konsekvens(), 2);
  std::vector<std::string> etiketter;
  for (std::size_t k = 0; k < m.Punkter().size(); ++k) {
    EXPECT_EQ(m.Punkter()[k].Beloeb, 20'000.0 * static_cast<double>(k));
    etiketter.push_back(SimuleringsSoejler(m.Punkter())[k].Etiket);
  }
  EXPECT_EQ(etiketter.front(), "0");
  EXPECT_EQ(etiketter[1], "20");
  EXPECT_EQ(etiketter.back(), "400");
  // Below the personal allowance nothing more is paid; at 400,000 kr. the 2014 rates (bottom, health
  // and municipal tax, no top tax) take well over a third.
  for (const SimuleringsPunkt& p : m.Punkter()) {
    EXPECT_GE(p.MarginalPct, 0);
    EXPECT_LE(p.MarginalPct, 70);
  }
  EXPECT_GT(m.Punkter().back().MarginalPct, 30);

  // Leaving the window: the derived sums again, the calculation not current.
  m.Afslut([this] { ++ikkeAktuel; });
  EXPECT_EQ(ikkeAktuel, 1);
  EXPECT_FALSE(b().Beregnet);
}

TEST_F(BeregnetKunde, WithOnePersonOnlyPersonOnesOwnTaxCanBeSimulated) {
  Kunde(false);
  SimuleringModel m(b());
  EXPECT_FALSE(m.ToPersoner());
  EXPECT_EQ((std::array{m.ValgMuligt(1), m.ValgMuligt(2), m.ValgMuligt(3), m.ValgMuligt(4)}),
            (std::array{true, false, false, false}));
  m.Valg = 4;
  EXPECT_EQ(m.Person(), 1);
  EXPECT_EQ(m.Konsekvens(), 1);
  // A window that ran nothing changes nothing when it closes.
  m.Afslut([this] { ++ikkeAktuel; });
  EXPECT_EQ(ikkeAktuel, 0);
}

TEST_F(BeregnetKunde, ACalculationErrorIsAnsweredNotThrown) {
  Kunde(false);
  SimuleringModel m(b());
  b().Kobling.BeregnKerne = {};
  SimuleringModel::Svar svar;
  EXPECT_NO_THROW(svar = m.Start());
  EXPECT_FALSE(svar.Liste.has_value());
  EXPECT_FALSE(svar.Fejl.empty());
}

TEST_F(BeregnetKunde, TheNetSalaryLeavesTheTaxDataAsTheyWere) {
  Kunde(false);
  const auto foer = b().SkatRec.Bytes();
  const std::vector<std::uint8_t> kopi(foer.begin(), foer.end());
  NettoloenModel m(b(), false, {false, false});
  EXPECT_TRUE(m.PersonAaben(1));
  EXPECT_FALSE(m.PersonAaben(2));
  m.Udbetaling = {300'000, 250'000};
  ASSERT_TRUE(m.Beregn());
  const auto efter = b().SkatRec.Bytes();
  EXPECT_TRUE(std::equal(kopi.begin(), kopi.end(), efter.begin()));
  const std::array<double, 8>& r = m.Resultater();
  // The payout is the one wanted, within the solver's half krone; person 2 was not solved.
  EXPECT_NEAR(r[2], 300'000, 1);
  EXPECT_GT(r[0], 300'000);
  EXPECT_EQ((std::array{r[4], r[5], r[6], r[7]}), (std::array{0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(m.ResultatTekster()[4], "0");
  EXPECT_EQ(m.PrintData().Oensker[0].Udbetaling, 300'000);
  EXPECT_EQ(m.PrintData().Oensker[0].AM, 1);
}

}  // namespace
}  // namespace quarel::tax_forms
