/*
 * Opens the window built from ForskerIndDefinition and checks its person columns, the layout it is
 * given and the row where a failed closing check puts the cursor. The customer has to be set
 * before the window is opened, as the columns depend on who is under the scheme.
 */
#include "tax_forms/liability/forsker.h"

#include <gtest/gtest.h>

#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

class ForskerIndTest : public testutil::InputVindueMiljoe {
 protected:
  std::unique_ptr<InputVindue> Aaben(std::uint8_t layout = 2) {
    auto m = Vindue(ForskerIndDefinition(), ForskerLayout(layout));
    // Set before Opret, so a cursor move made while opening is recorded too.
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  std::vector<std::array<int, 3>> markoer;
};

TEST_F(ForskerIndTest, OnlyPersonsUnderTheSchemeHaveColumns) {
  cd::StamdataRecType sd = Par();
  sd.SetPgf48E(2, true);
  Kunde(sd);
  auto m = Aaben();
  EXPECT_EQ(m->Side(0).size(), 5U);
  EXPECT_TRUE(m->PersonSkjult(1));
  EXPECT_FALSE(m->PersonSkjult(2));
  EXPECT_EQ(m->AktivKolonne(), kKolP2Del) << "the cursor starts in person 2's column";
  EXPECT_EQ(m->Titel(), "Forskerindkomst, KSL §§ 48 E-F");
}

TEST_F(ForskerIndTest, TwoPersonLayoutsWithWholeYearColumnsShowNone) {
  struct Tilfaelde {
    std::uint8_t ind, ud;
  };
  // Layouts 3, 4 and 5 fall back to 2, and 13 to 10, which is the same step with 8 added; the
  // others pass through unchanged.
  for (const Tilfaelde t : {Tilfaelde{3, 2}, Tilfaelde{4, 2}, Tilfaelde{5, 2}, Tilfaelde{13, 10}, Tilfaelde{2, 2},
                            Tilfaelde{1, 1}, Tilfaelde{8, 8}})
    EXPECT_EQ(ForskerLayout(t.ind), t.ud) << int(t.ind);
}

TEST_F(ForskerIndTest, Field336InAPreliminaryTaxCalculationHoldsTheUserOnItsRow) {
  cd::StamdataRecType sd = Enlig();
  sd.SetPgf48E(1, true);
  Kunde(sd, tax_calc::Forskudsskat);
  auto m = Aaben(0);
  ASSERT_TRUE(m->Rediger(0, 2, kKolP1Del, 50'000));
  // Entered in the part-year column but read from the second cell: the amount is carried over to
  // the whole year.
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0336", 1, 2), 50'000);
  m->SaetAktivCelle(0, 0, kKolP1Del);
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(m->KontrollerVedAfslut());
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_NE(ui.shown.back().text.find("20188"), std::string::npos) << ui.shown.back().text;
  // SaetAktivCelle does not go through the callback, so the one entry comes from the failed check.
  ASSERT_EQ(markoer.size(), 1U);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{0, 2, kKolP1Del})) << "row 3, the person's column";
}

}  // namespace
}  // namespace quarel::tax_forms
