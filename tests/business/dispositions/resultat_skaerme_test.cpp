// The business module's result windows as models: the year's tax split into its
// rows, the year-end figures of the VSO persons, and the simulations' dialogs
// and result tables.

#include "business/dispositions/resultat_skaerme.h"

#include <gtest/gtest.h>

#include "base/sys_regi.h"
#include "business/dispositions/simulering_skaerme.h"
#include "business/virk_beregning.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "business/virk_test_util.h"

namespace quarel::business::dispositions {
namespace {

using P = Persontype;
using OD = OverDispType;
// The classes of the reserves are addressed by byte offset: El(1), El(2) and El(3) are 0, 8 and 16
// within KonjPri and KonjHaev.
constexpr DoubleFelt El(int n) { return DoubleFelt{static_cast<std::uint16_t>(8 * (n - 1))}; }

// The tests work on a module in memory and open no customer file; they write to the record through
// views and build a window on it. The constructor's body runs after the members are made, so m can
// be given its screen texts there.
class ResultatTest : public ::testing::Test {
 protected:
  ResultatTest() { m.SkaermTekstFil = testutil::SkaermTekstFil(); }
  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  VirkModul m;
};

TEST_F(ResultatTest, TheTaxWindowSplitsAPersonsTaxIntoItsSevenRows) {
  tax_calc::ResultatPerson r{};
  r.SamletSkatNetto = 100'000;
  r.TopSkat = 10'000;
  r.PaaregnetBetalt = -5'000;
  r.Felt8888Beloeb = -1'000;
  r.TopskatPIEfterLoft = 4'000;
  Visning<Persontype> p = m.Person(1);
  p[P::UseVOiAar] = kVSO;
  p[P::Resultat][DoubleFelt{848}] = 12'345;
  p[P::KonjPri][KonjType::KonjSum] = 7'000;
  // The first four rows add up to the fifth: 84,000 + 6,000 + 4,000 + 6,000 = 100,000. The top tax
  // of 10,000 is split into 4,000 and the remaining 6,000, and the negative 5,000 and 1,000 show
  // as a positive 6,000. The sixth row is 0 under VSO, although the reserves are 7,000.
  EXPECT_EQ(BeregnSkatSkaerm::Vaerdier(r, p), (std::array<double, 7>{84'000, 6'000, 4'000, 6'000, 100'000, 0, 12'345}));
  // Under PSL after KAO last year the reserves at the start of the year show.
  p[P::UseVOiAar] = kPSL;
  p[P::UseVOExAar] = kKAO;
  EXPECT_EQ(BeregnSkatSkaerm::Vaerdier(r, p)[5], 7'000);
  EXPECT_EQ(BeregnSkatSkaerm::Vaerdier(r, p)[6], 0);
  // PSL this year is not enough for the reserves to show; last year must have been KAO as well.
  p[P::UseVOExAar] = kPSL;
  EXPECT_EQ(BeregnSkatSkaerm::Vaerdier(r, p)[5], 0);
}

TEST_F(ResultatTest, AFailedTaxRunEmptiesTheRows) {
  BeregnSkatSkaerm s(m, 2);
  bool lykkes = true;
  // lykkes is captured by reference, so setting it to false later makes the same function fail.
  // The amounts are filled in either way, which proves that the window empties its rows because of
  // the return value.
  s.Beregn = [&lykkes](VirkModul&, tax_calc::ResultatRec& res) {
    res[1].SamletSkatNetto = 50'000.4;
    res[2].SamletSkatNetto = 20'000;
    return lykkes;
  };
  const ui::GridModel& g = s.Gitter().Grid();
  EXPECT_EQ(g.RowCount(), 7);
  EXPECT_FALSE(g.ColumnHidden(2));
  ASSERT_TRUE(s.UdfyldVaerdier());
  // Index 4 is the fifth row, the total, and 50,000.4 is shown without decimals.
  EXPECT_EQ(g.DisplayText(4, 1), "50.000");
  EXPECT_EQ(g.DisplayText(4, 2), "20.000");
  lykkes = false;
  EXPECT_FALSE(s.UdfyldVaerdier());
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(g.DisplayText(r, c), "") << r << "," << c;
  // One person: the second column hidden.
  BeregnSkatSkaerm en(m, 1);
  EXPECT_TRUE(en.Gitter().Grid().ColumnHidden(2));
}

TEST_F(ResultatTest, TheYearEndWindowShowsOnlyThePersonsUnderVSO) {
  testutil::SaetCivilstand(m, 1, true);
  testutil::VSOPerson(m, 2, 100'000, 0, 0);
  m.Person(1)[P::UseVOiAar] = kPSL;
  m.Person(2)[P::OverDisp][OD::ResultAar] = 123'456;
  UltimoSkaerm s(m);
  const ui::GridModel& g = s.Gitter().Grid();
  EXPECT_EQ(g.RowCount(), 42);
  EXPECT_TRUE(g.ColumnHidden(1));
  EXPECT_FALSE(g.ColumnHidden(2));
  EXPECT_EQ(g.DisplayText(1, 2), "123.456");
  // The figures stay those of the opening until the command runs again.
  m.Person(2)[P::OverDisp][OD::ResultAar] = 1;
  // The screen took its figures when it was built, so filling the grid again must still give
  // 123.456 and not the 1 just written to the record.
  s.UdfyldVaerdier();
  EXPECT_EQ(g.DisplayText(1, 2), "123.456");
  // Nobody under VSO: both columns hidden.
  m.Person(2)[P::UseVOiAar] = kKAO;
  UltimoSkaerm ingen(m);
  EXPECT_TRUE(ingen.Gitter().Grid().ColumnHidden(1));
  EXPECT_TRUE(ingen.Gitter().Grid().ColumnHidden(2));
}

TEST_F(ResultatTest, TheSchemeChoiceTableFillsItsValueRowsInTheGroupsOrder) {
  OrdningsValgTabel t;
  // Every cell holds its own column number, so an amount in the grid tells which table column it
  // came from.
  for (int k = 1; k <= 51; ++k) t(1, k) = k;
  m.UdskudtSkatPct = 0.45;
  SimValgSkaerm s(m, t, 1);
  const ui::GridModel& g = s.Grid();
  ASSERT_EQ(g.RowCount(), 63);
  // The rate is stored as a fraction and shown as a percentage, 0.45 as 45,00. The second rate was
  // never set and is padded to the same width, hence the two blanks before 0,00.
  EXPECT_EQ(g.Text(0, 0), "Udskudt skat: 45,00 %");
  EXPECT_EQ(g.Text(1, 0), "Udskudt AM-bidrag:  0,00 %");
  EXPECT_TRUE(g.ColumnHidden(2));
  EXPECT_TRUE(g.ColumnHidden(3));
  struct Tilfaelde {
    int raekke;
    double vaerdi;
  };
  // The rows do not simply follow the table: column 44 comes between 4 and 5, and column 43 ends
  // the grid in row 63. The cases count rows from 1 and the grid from 0.
  for (const Tilfaelde& c : {Tilfaelde{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 44}, {10, 5}, {62, 51}, {63, 43}})
    EXPECT_EQ(g.Amount(c.raekke - 1, 1), c.vaerdi) << "row " << c.raekke;
  SimValgSkaerm par(m, t, 2);
  EXPECT_FALSE(par.Grid().ColumnHidden(3));
  EXPECT_EQ(par.Grid().Heading(3), "  Begge  ");
}

TEST_F(ResultatTest, TheIntervalWindowHasRateRowsOnlyForItsFirstVariant) {
  SimTabel t;
  for (int n = 1; n <= 21; ++n) t[n] = {1'000.0 * n, 1, 2, 3, 4.4};
  SimVisSkaerm to(m, 17, 1, 2, t);
  ASSERT_EQ(to.Grid().RowCount(), 21);
  EXPECT_EQ(to.Grid().Text(0, 0), " 1");
  EXPECT_EQ(to.Grid().Amount(0, 1), 1'000);
  EXPECT_EQ(to.Grid().Amount(20, 5), 4);
  m.UdskudtSkatPct = 0.45;
  SimVisSkaerm en(m, 15, 1, 1, t);
  ASSERT_EQ(en.Grid().RowCount(), 24);
  EXPECT_EQ(en.Grid().Text(0, 0), "Udskudt skat/AM:");
  EXPECT_EQ(en.Grid().Text(1, 0), " 45,00 %");
  EXPECT_EQ(en.Grid().Text(3, 0), " 1");
  EXPECT_EQ(en.Grid().Amount(23, 1), 21'000);
}

TEST_F(ResultatTest, TheIntervalDialogOnlyNarrowsTheDefault) {
  SimOpsp d;
  d.Opsaet(19, 3, 100'000, 400'000);
  EXPECT_EQ(d.Titel, "Simulering personlig indkomst");
  EXPECT_EQ(d.MinIndk, "100.000");
  struct Tilfaelde {
    std::string min, max;
    double nedre, oevre;
  };
  // A range inside the default is taken as typed, with or without the thousands point. 50000 to
  // 500000 is cut to the default at both ends, and reversed or empty bounds fall back to it.
  for (const Tilfaelde& c : {Tilfaelde{"150.000", "300000", 150'000, 300'000},
                             {"50000", "500000", 100'000, 400'000},
                             {"350000", "200000", 100'000, 400'000},
                             {"", "", 100'000, 400'000}}) {
    d.MinIndk = c.min;
    d.MaxIndk = c.max;
    int felt = 0;
    ASSERT_EQ(d.Valider(felt), "") << c.min;
    double nedre = -1, oevre = -1;
    // The upper bound is the first argument. Both are doubles, so the compiler would not notice a
    // swap.
    d.HentGraenser(oevre, nedre);
    EXPECT_EQ(nedre, c.nedre) << c.min << ".." << c.max;
    EXPECT_EQ(oevre, c.oevre) << c.min << ".." << c.max;
  }
  d.MinIndk = "-5";
  int felt = 0;
  EXPECT_EQ(d.Valider(felt), "Den angivne indkomst er ikke lovlig.");
  EXPECT_EQ(felt, 1);
}

TEST_F(ResultatTest, TheReserveDialogCapsTheRecognitionAndRefusesBothAtOnce) {
  testutil::VSOPerson(m, 1, 100'000, 0, 0);
  Visning<Persontype> p = m.Person(1);
  p[P::KonjPri][El(1)] = 1'000;
  p[P::KonjPri][El(2)] = 2'000;
  p[P::KonjPri][El(3)] = 3'000;
  SimKonj d(m);
  EXPECT_TRUE(d.KolonneVist(1));
  EXPECT_FALSE(d.KolonneVist(2));
  EXPECT_TRUE(d.IndtaegtAktiv(1));
  d.Indtaegt[1] = "10.000";
  int person = 0, felt = 0;
  ASSERT_EQ(d.Gem(person, felt), "");
  Visning<KonjType> haev = p[P::OverDisp][OD::KonjHaev];
  // The 10.000 typed exceeds the reserves of 1,000 + 2,000 + 3,000 = 6,000, so each class gives no
  // more than it holds.
  EXPECT_EQ(haev[El(1)], 1'000);
  EXPECT_EQ(haev[El(2)], 2'000);
  EXPECT_EQ(haev[El(3)], 3'000);
  // The 10.000 to be recognised is still in its field, so this amount makes both filled at once.
  d.Indskud[1] = "500";
  EXPECT_EQ(d.Gem(person, felt), "Der kan ikke henlægges og indtægtsføres samtidig.");
  EXPECT_EQ(person, 1);
}

TEST_F(ResultatTest, TheRateDialogChecksItsFieldsInOrder) {
  struct Tilfaelde {
    std::string skat, ambi, fejl;
  };
  for (const Tilfaelde& c : {Tilfaelde{"", "8,00", "Skatteprocent skal altid udfyldes."},
                             {"4x", "8,00", "Den angivne skatteprocent er ikke lovlig."},
                             {"45,00", "", "Procent for arbejdsmarkedsbidrag skal altid udfyldes."},
                             {"45,00", "8,123", "Den angivne procent for arbejdsmarkedsbidrag er ikke lovlig."},
                             {"45,5", "8", ""}}) {
    SimPct d(0, 0);
    EXPECT_EQ(d.SkatPct, "0,00");
    d.SkatPct = c.skat;
    d.AmbiPct = c.ambi;
    double s = -1, a = -1;
    int felt = 0;
    EXPECT_EQ(d.Valider(s, a, felt), c.fejl) << c.skat << " " << c.ambi;
    if (c.fejl.empty()) {
      // The typed percentages come back as fractions: 45,5 gives 0.455 and 8 gives 0.08. One
      // decimal or none is accepted, three are refused.
      EXPECT_DOUBLE_EQ(s, 0.455);
      EXPECT_DOUBLE_EQ(a, 0.08);
    }
  }
}

TEST_F(ResultatTest, NoSimulationRunsWithAForeignBusiness) {
  VirkRecType& v = testutil::NyVirk(m, 1);
  EXPECT_TRUE(IngenUdenlandskVirk(m));
  v[VirkRecType::Udenlandsk] = true;
  EXPECT_FALSE(IngenUdenlandskVirk(m));
  // One message after two calls shows that the first call, without a foreign business, said
  // nothing.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Beregningen kan ikke foretages,\r\n\r\nda der er udenlandsk virksomhed.");
}

TEST_F(ResultatTest, TheGraphicsSettingIsWrittenBackAlsoWhenThePrintFails) {
  const std::string noegle = base::GetAppRegKey("Print");
  base::WriteBoolToRegDB(0, noegle, "Grafik", false);
  bool underTryk = false;
  EXPECT_FALSE(UdskrivMedGrafik([&] {
    underTryk = base::ReadBoolFromRegDB(0, noegle, "Grafik", false);
    return false;
  }));
  EXPECT_TRUE(underTryk);
  // The default is the opposite of the expected value, so a missing entry would fail the check.
  // The read during the print uses false for the same reason.
  EXPECT_FALSE(base::ReadBoolFromRegDB(0, noegle, "Grafik", true));
  // The exception must reach the caller, and the setting must still be put back on the way out.
  // The lambda only throws, so it has to name its return type.
  EXPECT_THROW(UdskrivMedGrafik([]() -> bool { throw std::runtime_error("printer"); }), std::runtime_error);
  EXPECT_FALSE(base::ReadBoolFromRegDB(0, noegle, "Grafik", true));
}

}  // namespace
}  // namespace quarel::business::dispositions
