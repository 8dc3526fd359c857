// The supplementary return on the input-window model: whole-year cells that follow the period, the
// third yes/no pair that no row shows, the cursor after a sign error, Enter on the yes/no rows, and the
// reasons of one person.

#include "tax_forms/supplerende/suppl_selv.h"

#include <gtest/gtest.h>

#include "input_vindue_fixture.h"
#include "tax_forms/input/raekke_gitter.h"

namespace quarel::tax_forms {
namespace {

class SupplSelvTest : public testutil::InputVindueMiljoe {
 protected:
  std::unique_ptr<InputVindue> Aaben() {
    auto m = Vindue(SupplSelvDefinition("www.skat.dk"));
    EXPECT_TRUE(m->Opret());
    return m;
  }
  customer_data::SkatRecType& rec() { return b().SkatRec; }
};

TEST_F(SupplSelvTest, RowsFollowTheFormAndWholeYearCellsFollowThePeriod) {
  // Person 1 is liable from 1 July, so the whole-year columns are shown.
  customer_data::StamdataRecType sd = Par();
  FraJuli(sd, 1);
  Kunde(sd);
  auto m = Aaben();
  ASSERT_TRUE(m->NogenOmregnet());
  ASSERT_EQ(m->Side(0).size(), 15u);
  EXPECT_EQ(m->Side(0)[kSupplSelvJaNej1].Noegle, 2119);
  EXPECT_EQ(m->Side(0)[kSupplSelvJaNej2].Noegle, 2120);
  EXPECT_EQ(m->FindRaekke(2330)->Raekke, 5);
  EXPECT_NE(m->Side(0)[12].Etiket.Tekst.find("www.skat.dk og udfylde den manuelt"), std::string::npos);
  // The whole-year cell takes no entry (it would be overwritten); an edit of the period sets it.
  EXPECT_FALSE(m->Rediger(0, 5, kKolP1Hel, 700));
  EXPECT_FALSE(m->Rediger(0, 5, kKolP2Del + 1, 700));
  ASSERT_TRUE(m->Rediger(0, 5, kKolP1Del, 1'200));
  ASSERT_TRUE(m->Rediger(0, 11, kKolP2Del, 300));
  EXPECT_EQ(rec().Beloeb("2330", 1, 1), 1'200);
  EXPECT_EQ(rec().Beloeb("2330", 1, 2), 1'200);
  EXPECT_EQ(rec().Beloeb("4811", 2, 2), 300);
}

// Without an address of its own the heading names the tax authority's, so its sentence stays whole.
TEST_F(SupplSelvTest, TheHeadingOfSectionANamesWhereTheFormIsFetched) {
  Kunde(Par());
  for (const auto& [givet, vist] : {std::pair<std::string, std::string>{"", "www.skat.dk"},
                                    {"skat.dk/blanketter", "skat.dk/blanketter"}}) {
    auto m = Vindue(SupplSelvDefinition(givet));
    ASSERT_TRUE(m->Opret());
    EXPECT_EQ(m->Side(0)[12].Etiket.Tekst, "Programmet kan ikke udskrive blankettens afsnit A. Du kan hente blanketten på " +
                                               vist + " og udfylde den manuelt");
  }
}

TEST_F(SupplSelvTest, TheUnshownPairKeepsItsValueThroughEveryWrite) {
  Kunde(Par());
  rec().SetJaNej("2121", 1, 1);
  rec().SetJaNej("2121", 2, 7);
  auto m = Aaben();
  m->SaetVistValg(0, kSupplSelvJaNej1, 2, 1);
  m->CelleRedigeret(0, kSupplSelvJaNej1, kKolP2Del);
  ASSERT_TRUE(m->Rediger(0, 3, kKolP1Del, 50));
  m->SkrivTilbage();
  EXPECT_EQ(rec().JaNej("2119", 2), 1);
  EXPECT_EQ(rec().JaNej("2121", 1), 1);
  EXPECT_EQ(rec().JaNej("2121", 2), 7);
}

TEST_F(SupplSelvTest, ASignErrorAnsweredCancelPutsTheCursorOnTheFieldsRow) {
  Kunde(Par());
  auto m = Aaben();
  std::vector<std::array<int, 3>> markoer;
  m->OnPlacerMarkoer = [&](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
  ASSERT_TRUE(m->Rediger(0, 5, kKolP2Del, -10));
  m->SaetAktivCelle(0, 2, kKolP1Del);
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(m->KontrollerVedAfslut());
  ASSERT_EQ(markoer.size(), 1u);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{0, 5, kKolP2Del}));
}

TEST_F(SupplSelvTest, EnterMovesOnExceptWhileAYesNoAnswerIsPicked) {
  Kunde(Par());
  auto m = Aaben();
  m->AutoEnter = true;
  ui::GridModel grid(15, kInputKolonner);
  RaekkeGitter gitter(*m, 0, grid);
  struct Tilfaelde {
    int raekke;
    bool redigerer;
    bool flytter;
  };
  for (const Tilfaelde t : {Tilfaelde{kSupplSelvJaNej1, true, false}, Tilfaelde{kSupplSelvJaNej2, true, false},
                            Tilfaelde{kSupplSelvJaNej1, false, true}, Tilfaelde{3, true, true}}) {
    ASSERT_TRUE(grid.SetCurrent(t.raekke, kKolP1Del));
    if (t.redigerer) {
      ASSERT_TRUE(grid.BeginEdit());
    }
    EXPECT_TRUE(grid.HandleKey(ui::GridKey::Enter, ui::NoMods));
    EXPECT_FALSE(grid.IsEditing()) << t.raekke;
    EXPECT_EQ(grid.CurrentRow() != t.raekke || grid.CurrentCol() != kKolP1Del, t.flytter) << t.raekke;
  }
}

TEST(Begrundelse, OnePersonHasNoSecondPageAndStoresOnlyItsOwnLines) {
  customer_data::TSBegrundObj begrund;
  begrund.GetLinje(2, 1).SetValue("uændret");
  BegrundelseModel m(begrund, 2, false);
  EXPECT_EQ(m.Person(), 1);
  EXPECT_FALSE(m.SideAktiv(2));
  m.Linjer[0][0] = "Ingen computer";
  m.Linjer[1][0] = "ignoreret";
  m.Gem();
  EXPECT_EQ(begrund.GetLinje(1, 1).GetValue(), "Ingen computer");
  EXPECT_EQ(begrund.GetLinje(2, 1).GetValue(), "uændret");

  BegrundelseModel par(begrund, 2, true);
  EXPECT_EQ(par.Person(), 2);
  EXPECT_EQ(par.Linjer[1][0], "uændret");
}

}  // namespace
}  // namespace quarel::tax_forms
