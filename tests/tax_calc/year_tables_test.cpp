/*
 * Checks the tables that hold one value per year and the guard that restores them after temporary
 * changes. A year becomes an index from 0 for 2007 to 12 for 2019, and a table then reads at that
 * index or one position lower, depending on whether it starts in 2007 or 2008. The tests pin the
 * index, both layouts, the values of income year 2014 and the whole rows of some limits. The last
 * ones change a year's value in a calculation's own tables and check that nothing else is affected
 * for good.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "base/exceptions.h"
#include "tax_calc/checks/consistency_checks.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

// Years outside 2007 to 2019 get index 12, the same as 2019, both before and after the range. So
// the index alone does not tell whether a year was covered.
TEST(AarIndeks, CoversTheYearsOfTheTables) {
  const struct {
    std::uint16_t aar;
    int indeks;
  } tilfaelde[] = {{2007, 0}, {2008, 1}, {2013, 6}, {2014, 7}, {2019, 12},
                   {2006, 12}, {2020, 12}, {0, 12}, {2263, 12}, {65535, 12}};
  // 2263 is 2007 + 256: a difference cut to one byte would give 0 and pass for 2007. 0 and 65535
  // are the ends of the 16-bit year.
  for (const auto& t : tilfaelde) EXPECT_EQ(AarIndeks(t.aar), t.indeks) << t.aar;
}

// IAar takes a year and handles the layout itself. Raekke takes a bare position, so its caller
// must know where the table starts.
TEST(AarsTabel, BothLayoutsReadTheYearAsked) {
  const AarsTabeller t;
  // 13 entries from 2007: read at the year index itself.
  EXPECT_EQ(t.Graense25500.Antal(), 13u);
  // Index 7 for 2014 is also the position here.
  EXPECT_EQ(t.Graense25500.Raekke(AarIndeks(2014)), 25'500);
  EXPECT_EQ(t.Graense25500.IAar(2007), 7'900);
  EXPECT_EQ(t.Graense25500.IAar(2013), 25'000);
  EXPECT_EQ(t.Graense25500.IAar(2014), 25'500);
  // 12 entries from 2008: read one position lower.
  EXPECT_EQ(t.SundhedsbidragTabel.Antal(), 12u);
  // Index 7 less 1 is position 6. Without the subtraction this would read the value of 2015.
  EXPECT_EQ(t.SundhedsbidragTabel.Raekke(AarIndeks(2014) - 1), 0.05);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2008), 0.08);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2013), 0.06);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2014), 0.05);
  EXPECT_EQ(t.SundhedsbidragTabel.IAar(2019), 0.0);
  // Pairs of adjoining years with different values: a table read one position off would return the
  // neighbour's rate and fail.
  EXPECT_EQ(t.AktieSkatSats.IAar(2011), 0.28);
  EXPECT_EQ(t.AktieSkatSats.IAar(2012), 0.27);
  EXPECT_EQ(t.FastSatsSkatSats.IAar(2010), 0.33);
  EXPECT_EQ(t.FastSatsSkatSats.IAar(2011), 0.26);
}

TEST(AarsTabel, TwentyFourteenValues) {
  const AarsTabeller t;
  // The income-tax run and the consistency checks have table sets of their own, reached by
  // reference through these functions, while t is built here.
  const SkatteTabeller& s = Skattetabeller();
  const SammenhaengTabeller& k = SammenhaengsTabeller();
  const struct {
    const char* navn;
    // A reference, not a copy, so t must live as long as the list of cases.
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
      {"FrivilligRenteSats", t.FrivilligRenteSats, 0.029},
      {"KontingentLoft", t.KontingentLoft, 3'000},
      {"ServiceLoft", t.ServiceLoft, 15'000},
      {"Loft412", t.Loft412, 14'800},
      {"RatepensionLoft", t.RatepensionLoft, 50'900},
      {"Loft546", t.Loft546, 46'900},
      {"LoftSatsA", t.LoftSatsA, 0.37},
      {"LoftAftrapA", t.LoftAftrapA, 0.0074},
      {"LoftTaerskelA", t.LoftTaerskelA, 253'200},
      {"LoftSatsB", t.LoftSatsB, 0.0765},
      {"LoftSatsB2", t.LoftSatsB2, 0.0425},
      {"LoftB2", t.LoftB2, 14'500},
      {"LoftSatsC", t.LoftSatsC, 0.054},
      {"AktieProgressionsgraense", t.AktieProgressionsgraense, 49'200},
      {"GroenCheckVoksen", t.GroenCheckVoksen, 1'300},
      {"GroenCheckBarn", t.GroenCheckBarn, 300},
      {"GroenCheckBoernMax", t.GroenCheckBoernMax, 600},
      {"GroenCheckSats", t.GroenCheckSats, 0.075},
      {"GroenCheckGraense", t.GroenCheckGraense, 369'400},
      {"GroenCheckBoernSats", t.GroenCheckBoernSats, 0.075},
      {"GroenCheckBoernTillaeg", t.GroenCheckBoernTillaeg, 17'333},
      {"GroenCheckSupplement", t.GroenCheckSupplement, 280},
      {"GroenCheckSupplementGraense", t.GroenCheckSupplementGraense, 215'900},
      {"NegKapitalGraense", t.NegKapitalGraense, 50'000},
      {"NegKapitalSats", t.NegKapitalSats, 0.03},
      {"KompBundGraense", t.KompBundGraense, 45'700},
      {"KompBundGraenseUng", t.KompBundGraenseUng, 34'800},
      {"KompBundSats", t.KompBundSats, 0.015},
      {"KompMellemGraense", t.KompMellemGraense, 369'400},
      {"KompMellemSats", t.KompMellemSats, 0.06},
      {"KompTopGraense", t.KompTopGraense, 369'400},
      {"KompTopSats", t.KompTopSats, 0.15},
      {"KompAktieSats", t.KompAktieSats, 0.01},
      {"KompLoftSats", t.KompLoftSats, 0.08},
      {"KompFradragBeloeb", t.KompFradragBeloeb, 2'000},
      {"KompTabSats", t.KompTabSats, 0.08},
      {"RestskatGraense", t.RestskatGraense, 18'700},
      {"TeknikerBundfradrag", t.TeknikerBundfradrag, 5'600},
      {"EjdSkatSatsLav", t.EjdSkatSatsLav, 0.01},
      {"EjdSkatSatsHoej", t.EjdSkatSatsHoej, 0.03},
      {"EjdProgressionsgraense", t.EjdProgressionsgraense, 3'040'000},
      {"EjdNedslag2PromilleSats", t.EjdNedslag2PromilleSats, 0.002},
      {"EjdNedslag4PromilleSats", t.EjdNedslag4PromilleSats, 0.004},
      {"EjdNedslag4PromilleLoft", t.EjdNedslag4PromilleLoft, 1'200},
      {"EjdNedslag4PromilleLoftTofamilie", t.EjdNedslag4PromilleLoftTofamilie, 2'400},
      {"EjdPensionistSats", t.EjdPensionistSats, 0.004},
      {"EjdPensionistLoft", t.EjdPensionistLoft, 6'000},
      {"EjdPensionistLoftFritid", t.EjdPensionistLoftFritid, 2'000},
      {"EjdAftrapningSats", t.EjdAftrapningSats, 0.05},
      {"EjdAktieBundfradragEnlig", t.EjdAktieBundfradragEnlig, 5'000},
      {"EjdAktieBundfradragPar", t.EjdAktieBundfradragPar, 10'000},
      {"EjdIndkomstGraenseEnlig", t.EjdIndkomstGraenseEnlig, 177'800},
      {"EjdIndkomstGraensePar", t.EjdIndkomstGraensePar, 273'500},
      {"UdlandBundfradragMax", t.UdlandBundfradragMax, 5'600},
      // The income-tax run.
      {"BundskatSats", s.BundskatSats, 0.0683},
      {"TopskatSats", s.TopskatSats, 0.15},
      {"SkatteloftPI", s.SkatteloftPI, 0.517},
      {"SkatteloftKI", s.SkatteloftKI, 0.42},
      {"TopskatGraense", s.TopskatGraense, 449'100},
      {"KapitalIndkomstGraense", s.KapitalIndkomstGraense, 40'800},
      {"AktieskatLavSats", s.AktieskatLavSats, 0.27},
      {"AktieskatHoejSats", s.AktieskatHoejSats, 0.42},
      {"UdligningGraense", s.UdligningGraense, 369'400},
      {"UdligningOverfoerselGraense", s.UdligningOverfoerselGraense, 123'200},
      {"UdligningSats", s.UdligningSats, 0.06},
      {"PersonfradragStat", s.PersonfradragStat, 42'800},
      {"PersonfradragKommune", s.PersonfradragKommune, 42'800},
      {"PersonfradragUnder18", s.PersonfradragUnder18, 32'100},
      {"RestskatTillaegSats", s.RestskatTillaegSats, 0.049},
      {"OverskudRenteSats", s.OverskudRenteSats, 0.005},
      // The limits of the consistency checks.
      {"Graense437", k.Graense437, 42'800},
      {"Graense491", k.Graense491, 71'000},
      {"RejseMaksimum", k.RejseMaksimum, 25'500},
      {"SpecifikationsGraense460", k.SpecifikationsGraense460, 15'000},
      {"MedarbejdendeAegtefaelleMaksimum", k.MedarbejdendeAegtefaelleMaksimum, 219'400},
      {"KunstnerMinimum", k.KunstnerMinimum, 5'000},
      {"KunstnerMaksimum", k.KunstnerMaksimum, 598'400},
      {"KunstnerIndkomstGulv", k.KunstnerIndkomstGulv, 179'600},
      {"SoemandUdgiftsGraense", k.SoemandUdgiftsGraense, 56'900},
      {"SeniorFaktor", k.SeniorFaktor, 5},
      {"SeniorGrundbeloeb", k.SeniorGrundbeloeb, 21'100},
      {"RestskatTillaeg", k.RestskatTillaeg, 0.047},
      {"RestskatGrundbeloeb", k.RestskatGrundbeloeb, 18'300},
  };
  // Exact comparison also for the rates: no arithmetic lies between the table entry and the value
  // listed. When a figure for the year changes, its line above has to change with it.
  for (const auto& c : tilfaelde) EXPECT_EQ(c.tabel.IAar(IndkomstAar), c.vaerdi) << c.navn;
  // Rows whose other years differ.
  EXPECT_EQ(t.BruttoFaktorMedPension.IAar(2007), 0);
  // 0.25 in 2014 but 0 here, and LoftC goes from 0 in 2013 to 17,700 in 2014. A row filled with
  // one value for every year would pass the loop above but not these.
  EXPECT_EQ(t.SamlevSats.IAar(2011), 0);
  EXPECT_EQ(t.LoftC.IAar(2013), 0);
}

// Reads every year of five rows, since a single year would not reveal a shifted or swapped entry
// elsewhere. LoftA, for one, falls from 15,400 to 6,000 after 2007 and is back at 15,400 in 2019.
TEST(AarsTabel, CapsAndCouplesDeductionChangeFromYearToYear) {
  const AarsTabeller t;
  const struct {
    const char* navn;
    const AarsTabel& tabel;
    std::array<double, 13> raekke;  // 2007 to 2019
  } tilfaelde[] = {
      {"SamlevMaanedsBeloeb", t.SamlevMaanedsBeloeb,
       {2'500, 0, 0, 0, 0, 2'500, 2'500, 2'600, 2'600, 2'600, 2'600, 2'600, 2'600}},
      {"SamlevGraense", t.SamlevGraense, {3'300, 0, 0, 0, 0, 3'300, 3'300, 3'400, 3'400, 3'400, 3'400, 3'400, 3'400}},
      {"LoftA", t.LoftA,
       {15'400, 6'000, 6'000, 6'000, 6'000, 7'000, 7'900, 8'900, 10'100, 11'300, 12'500, 13'900, 15'400}},
      {"LoftB", t.LoftB,
       {17'900, 12'300, 13'600, 13'600, 13'600, 14'100, 22'300, 25'000, 26'400, 27'200, 28'600, 31'000, 32'900}},
      {"LoftC", t.LoftC, {20'000, 0, 0, 0, 0, 0, 0, 17'700, 17'700, 18'300, 18'900, 19'700, 20'400}},
  };
  for (const auto& c : tilfaelde) {
    // Checked first because the loop starts in 2007, which a table of 12 entries does not hold.
    // ASSERT ends the test here instead of reading on.
    ASSERT_EQ(c.tabel.Antal(), 13u) << c.navn;
    // aar - 2007 runs from 0 to 12, exactly the 13 places of the array, so the loop may not go
    // past 2019.
    for (std::uint16_t aar = 2007; aar <= 2019; ++aar)
      EXPECT_EQ(c.tabel.IAar(aar), c.raekke[aar - 2007]) << c.navn << " " << aar;
  }
}

TEST(AarsTabel, TwentySevenIsNotInATableFrom2008) {
  const AarsTabeller t;
  // VedIndeks takes the year index and shifts it for this layout: index 0 would be position -1,
  // and it throws instead of returning some other year's rate.
  EXPECT_THROW(t.SundhedsbidragTabel.VedIndeks(0), base::Exception);
  // Raekke does not shift. The last position of 12 entries is 11, so 12 throws, although it is a
  // proper year index for 2019.
  EXPECT_THROW(t.SundhedsbidragTabel.Raekke(12), base::Exception);
  // The same index is fine in a table that starts in 2007.
  EXPECT_EQ(t.AMSats.VedIndeks(0), 0.08);
}

TEST(GemteAarsTabeller, PutsTheTablesBackAlsoWhenAStepFails) {
  Beregning b;
  // A full copy from before the guard exists, so the comparison at the end does not rely on what
  // the guard saved.
  const AarsTabeller foer = b.Aarstabeller;
  try {
    // Must be a named variable inside the try block: it then lives through the changes below, and
    // its destructor restores the tables while the exception leaves the block, before the checks
    // after the catch.
    GemteAarsTabeller gem(b.Aarstabeller);
    b.Aarstabeller.PensionSats.SaetIAar(IndkomstAar, 0.01);
    b.Aarstabeller.LoftB.SaetIAar(IndkomstAar, 6'000);
    EXPECT_EQ(b.Aarstabeller.LoftB.IAar(2014), 6'000);
    // A change touches the one year given; 2013 keeps its own value.
    EXPECT_EQ(b.Aarstabeller.LoftB.IAar(2013), 22'300);
    throw std::runtime_error("step failed");
  } catch (const std::runtime_error&) {
  }
  // Compares every table, not just the two that were changed. The next lines name those two, so
  // that a failure tells which value was left behind.
  EXPECT_EQ(b.Aarstabeller, foer);
  EXPECT_EQ(b.Aarstabeller.PensionSats.IAar(2014), 0);
  EXPECT_EQ(b.Aarstabeller.LoftB.IAar(2014), 25'000);
}

// The tables are part of the calculation and not shared, so a temporary change in one calculation,
// and its restoring, cannot disturb another.
TEST(GemteAarsTabeller, EveryContextHasItsOwnTables) {
  Beregning a;
  Beregning b;
  a.Aarstabeller.AMSats.SaetIAar(2014, 0.1);
  EXPECT_EQ(b.Aarstabeller.AMSats.IAar(2014), 0.08);
}

}  // namespace
}  // namespace quarel::tax_calc
