/*
 * Checks the input window for part-year amounts: storing an edit, the rows that take no input, and
 * the cursor placement after errors and remarks. Person 1 is liable for half the year and person 2
 * for all of it, so person 2's columns are hidden. Each test sets the customer first and then
 * calls Aaben, whose hook collects the cursor places in markoer.
 */
#include "tax_forms/liability/delaar.h"

#include <gtest/gtest.h>

#include "customer_data/work_areas.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

class PeriIndTest : public testutil::InputVindueMiljoe {
 protected:
  // Person 1 liable from 1 July with part-year amounts used as they are.
  static cd::StamdataRecType DelaarsPar() {
    cd::StamdataRecType sd = Par();
    FraJuli(sd, 1);
    sd.SetOmregningP14(1, 1);
    return sd;
  }
  // The definition is a parameter so that a test can pass one with a prepared check outcome.
  std::unique_ptr<InputVindue> Aaben(InputVindueDefinition def = PeriIndDefinition()) {
    auto m = Vindue(std::move(def), 2);
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  std::vector<std::array<int, 3>> markoer;
};

TEST_F(PeriIndTest, APartYearAmountIsAlsoTheWholeYearAmountAndTheCalculationIsNoLongerCurrent) {
  Kunde(DelaarsPar());
  auto m = Aaben();
  ASSERT_FALSE(m->PersonSkjult(1));
  EXPECT_TRUE(m->PersonSkjult(2)) << "person 2 has no part-year calculation";
  EXPECT_EQ(m->AktivKolonne(), kKolP1Del);
  ASSERT_TRUE(m->Rediger(0, 1, kKolP1Del, 12'345));
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0819", 1, 1), 12'345);
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0819", 1, 2), 12'345);
  EXPECT_EQ(ikkeAktuel, 1);
  // Below whole kroner is no change.
  m->SaetVistBeloeb(0, 1, kKolP1Del, 12'345.3);
  // The stored 12,345 and the shown 12,345.3 agree in whole kroner, so the count stays at 1.
  m->CelleRedigeret(0, 1, kKolP1Del);
  EXPECT_EQ(ikkeAktuel, 1);
  // Row 5 shows 821 and takes nothing; row 4 shows no number.
  EXPECT_EQ(m->RaekkeAt(0, 4).Etiket.FeltTekst, "821");
  EXPECT_EQ(m->RaekkeAt(0, 3).Etiket.FeltTekst, "");
  // Rows are counted from 0 here, so index 4 is row 5, and its refusal shows as false.
  EXPECT_FALSE(m->Rediger(0, 4, kKolP1Del, 1));
  EXPECT_FALSE(m->BoksVist(0, 4, kKolBoks1));
}

TEST_F(PeriIndTest, ErrorsGoToTheirRowsAndARemarkAnsweredNoKeepsTheUser) {
  Kunde(DelaarsPar());
  using U = tax_calc::VinduesUdfald;
  struct Tilfaelde {
    tax_calc::VinduesKontrol v;
    std::array<int, 3> markoer;
  };
  // The three numbers are page, row and column: error 50820 for person 2 leads to row index 2 in
  // person 2's column.
  for (const Tilfaelde& t : {Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 50820, 2), {0, 2, kKolP2Del}},
                             Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 20650, 1), {0, 3, kKolP1Del}},
                             Tilfaelde{testutil::Kontrolsvar(U::TilBemaerkning, 917, 1), {0, 0, kKolP1Del}}}) {
    auto m = Aaben(testutil::MedKontrol(PeriIndDefinition(), t.v));
    // Opening may already have placed the cursor; only the place after the failed check counts.
    markoer.clear();
    EXPECT_FALSE(m->KontrollerVedAfslut()) << t.v.Rapport.FejlNr;
    ASSERT_EQ(markoer.size(), 1U);
    EXPECT_EQ(markoer[0], t.markoer) << t.v.Rapport.FejlNr;
  }
}

}  // namespace
}  // namespace quarel::tax_forms
