#include <gtest/gtest.h>

#include <stdexcept>

#include "base/exceptions.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

TEST(AarIndeks, CoversTheYearsOfTheTables) {
  const struct {
    std::uint16_t aar;
    int indeks;
  } tilfaelde[] = {{2007, 0}, {2008, 1}, {2013, 6}, {2014, 7}, {2019, 12},
                   {2006, 12}, {2020, 12}, {0, 12}, {2263, 12}, {65535, 12}};
  for (const auto& t : tilfaelde) EXPECT_EQ(AarIndeks(t.aar), t.indeks) << t.aar;
}

TEST(AarsTabel, BothLayoutsReadTheYearAsked) {
  const AarsTabeller t;
  // 13 entries from 2007: read at the year index itself.
  EXPECT_EQ(t.Graense25500.Antal(), 13u);
  EXPECT_EQ(t.Graense25500.Raekke(AarIndeks(2014)), 25'500);
  EXPECT_EQ(t.Graense25500.IAar(2007), 7'900);
  EXPECT_EQ(t.Graense25500.IAar(2013), 25'000);
  EXPECT_EQ(t.Graense25500.IAar(2014), 25'500);
  // 12 entries from 2008: read one position lower.
  EXPECT_EQ(t.SundhedsbidragTabel.Antal(), 12u);
  EXPECT_EQ(t.SundhedsbidragTabel.Raekke(AarIndeks(2014) - 1), 0.05);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2008), 0.08);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2013), 0.06);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2014), 0.05);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2019), 0.0);
  EXPECT_EQ(t.AktieSkatSats.IAar(2011), 0.28);
  EXPECT_EQ(t.AktieSkatSats.IAar(2012), 0.27);
  EXPECT_EQ(t.FastSatsSkatSats.IAar(2010), 0.33);
  EXPECT_EQ(t.FastSatsSkatSats.IAar(2011), 0.26);
}

TEST(AarsTabel, TwentyFourteenValues) {
  const AarsTabeller t;
  const struct {
    const char* navn;
    const AarsTabel& tabel;
    double vaerdi;
  } tilfaelde[] = {
      {"AMSats", t.AMSats, 0.08},
      {"PensionSats", t.PensionSats, 0},
      {"BruttoFaktorMedPension", t.BruttoFaktorMedPension, 0.099},
      {"BruttoFaktorUdenPension", t.BruttoFaktorUdenPension, 0.087},
      {"SundhedsbidragTabel", t.SundhedsbidragTabel, 0.05},
      {"BegrSkplPct", t.BegrSkplPct, 24},
      {"AktieSkatSats", t.AktieSkatSats, 0.27},
      {"AktieandelSats", t.AktieandelSats, 0.85},
      {"Graense25500", t.Graense25500, 25'500},
      {"Graense8000", t.Graense8000, 8'000},
      {"FordelingsSats", t.FordelingsSats, 0.4},
      {"DagsSats", t.DagsSats, 56'900},
      {"FastSatsSkatSats", t.FastSatsSkatSats, 0.26},
      {"SamlevMaanedsBeloeb", t.SamlevMaanedsBeloeb, 2'600},
      {"SamlevGraense", t.SamlevGraense, 3'400},
      {"SamlevSats", t.SamlevSats, 0.25},
      {"LoftA", t.LoftA, 8'900},
      {"LoftB", t.LoftB, 25'000},
      {"LoftC", t.LoftC, 17'700},
  };
  for (const auto& c : tilfaelde) EXPECT_EQ(c.tabel.IAar(IndkomstAar), c.vaerdi) << c.navn;
  // Rows whose other years differ.
  EXPECT_EQ(t.BruttoFaktorMedPension.IAar(2007), 0);
  EXPECT_EQ(t.SamlevSats.IAar(2011), 0);
  EXPECT_EQ(t.LoftC.IAar(2013), 0);
}

TEST(AarsTabel, TwentySevenIsNotInATableFrom2008) {
  const AarsTabeller t;
  EXPECT_THROW(t.SundhedsbidragTabel.VedIndeks(0), base::Exception);
  EXPECT_THROW(t.SundhedsbidragTabel.Raekke(12), base::Exception);
  EXPECT_EQ(t.AMSats.VedIndeks(0), 0.08);
}

TEST(GemteAarsTabeller, PutsTheTablesBackAlsoWhenAStepFails) {
  Beregning b;
  const AarsTabeller foer = b.Aarstabeller;
  try {
    GemteAarsTabeller gem(b.Aarstabeller);
    b.Aarstabeller.PensionSats.SaetIAar(IndkomstAar, 0.01);
    b.Aarstabeller.LoftB.SaetIAar(IndkomstAar, 6'000);
    EXPECT_EQ(b.Aarstabeller.LoftB.IAar(2014), 6'000);
    EXPECT_EQ(b.Aarstabeller.LoftB.IAar(2013), 25'000);
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(b.Aarstabeller, foer);
  EXPECT_EQ(b.Aarstabeller.PensionSats.IAar(2014), 0);
  EXPECT_EQ(b.Aarstabeller.LoftB.IAar(2014), 25'000);
}

TEST(GemteAarsTabeller, EveryContextHasItsOwnTables) {
  Beregning a;
  Beregning b;
  a.Aarstabeller.AMSats.SaetIAar(2014, 0.1);
  EXPECT_EQ(b.Aarstabeller.AMSats.IAar(2014), 0.08);
}

}  // namespace
}  // namespace quarel::tax_calc
