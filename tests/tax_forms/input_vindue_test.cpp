/*
 * Drives the input window through its public calls with faked surroundings and checks what it
 * shows, stores and reports. A test fills the global work areas with Kunde, seeds amounts in the
 * tax record, builds the window and calls Opret, then edits cells or leaves, closes or asks for
 * help. Edits are read back from the same global record, derived rows from the shown blocks, and
 * callbacks from the fixture's counters. Customer and seeded amounts are in place before Opret.
 * Answers to message boxes are queued before the call that puts the box up.
 */
#include "tax_forms/input/input_vindue.h"

#include <gtest/gtest.h>

#include <memory>

#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using testutil::kPersonlig;
using testutil::kLoen;
using testutil::kService;
using testutil::kUdenTekst;
using testutil::kUnderhold;

// Adds short access to the tax record and to the closed state of a cell. Laast looks at page 0
// only, which is enough because the row definitions used here have a single page.
class InputVindueTest : public testutil::InputVindueMiljoe {
 protected:
  // A reference into the global work areas, not a copy: amounts set through it are what the window
  // reads, and after an edit it shows what the window wrote.
  cd::SkatRecType& rec() { return cd::Omraader().skatRec; }
  static bool Laast(const InputVindue& m, int raekke, int kolonne) {
    return m.Udseende(0, raekke, kolonne).Skrivebeskyttet;
  }
};

TEST_F(InputVindueTest, RowsTakeTheirCaptionsFieldsAndAmounts) {
  Kunde(Par());
  // Arguments of the amount calls are field code, person (1 or 2), column (1 part-year, 2
  // whole-year) and amount.
  rec().SetBeloeb("0459", 2, 1, 300);
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  EXPECT_EQ(m->Titel(), "Indtastning af testbeløb");
  // The definition gives this row no caption of its own; "Servicefradrag" comes from the screen
  // text file under key 460.
  EXPECT_EQ(m->RaekkeAt(0, kService).Etiket, (RaekkeEtiket{"Servicefradrag", "460", ""}));
  EXPECT_EQ(m->RaekkeAt(0, kPersonlig).Etiket.Tekst, "Personlig indkomst");
  // A key without a text in the file: no caption, field or box number, but its amounts.
  EXPECT_EQ(m->RaekkeAt(0, kUdenTekst).Etiket, RaekkeEtiket{});
  EXPECT_EQ(m->RaekkeAt(0, kUdenTekst).VistBlok().Beloeb(2, 1), 300);
  EXPECT_EQ(m->PersonDageTekst(2), "Person 2: 365 dage.");
}

// A choice row: each person's choice in the part-year column, read and stored through the row's
// functions; the whole-year cells stay closed and an amount cannot be typed there.
TEST_F(InputVindueTest, AChoiceRowReadsAndStoresEachPersonsChoice) {
  Kunde(Par());
  // The row's functions capture this array by reference, so it is declared before the window and
  // outlives it. Persons count from 1 and the array from 0, hence p - 1.
  std::array<int, 2> valgt{1, 0};
  auto valg = std::make_shared<ValgRaekke>();
  valg->Valg = {"Nej", "Ja"};
  valg->Hent = [&](const tax_calc::Beregning&, int p) { return valgt[static_cast<std::size_t>(p - 1)]; };
  valg->Gem = [&](tax_calc::Beregning&, int p, int i) { valgt[static_cast<std::size_t>(p - 1)] = i; };
  InputVindueDefinition def = testutil::TestVindue();
  // The shared pointer is captured by value, so every copy of the definition refers to the same
  // choice object. The row has neither a field text nor an amount block.
  def.Raekker = [valg](const InputVindue&) {
    return std::vector<std::vector<RaekkeDef>>{{{.Noegle = 7, .Overskrift = "Valg", .Valg = valg}}};
  };
  auto m = Vindue(def);
  ASSERT_TRUE(m->Opret());
  EXPECT_EQ(m->RaekkeAt(0, 0).Vist.Valg, (std::array<int, 2>{1, 0}));
  EXPECT_TRUE(m->ErValgCelle(0, 0, kKolP2Del));
  for (int k : {kKolP1Hel, kKolP2Hel}) {
    EXPECT_TRUE(Laast(*m, 0, k)) << k;
    EXPECT_FALSE(m->Rediger(0, 0, k, 5)) << k;
  }
  // The shown choice is set first and then the edit is reported for its cell, which passes it to
  // Gem. Person 2 goes from 0 to 1 while person 1 keeps 1, giving {1, 1}.
  m->SaetVistValg(0, 0, 2, 1);
  m->CelleRedigeret(0, 0, kKolP2Del);
  EXPECT_EQ(valgt, (std::array<int, 2>{1, 1}));
  EXPECT_TRUE(m->AendretFlag);
}

TEST_F(InputVindueTest, LinesForPerson1ClosePerson1sCellsOnly) {
  Kunde(Par());
  // The bool becomes the line count: 1 for field 0411 of person 1, and 0 for every other field or
  // person.
  b().Kunde.AntalLinjer = [](cd::FeltKode kode, int person) -> std::size_t { return kode == "0411" && person == 1; };
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  const InputVindue::Raekke& r = m->RaekkeAt(0, kUnderhold);
  EXPECT_EQ(r.Vist.Attr.Underspec, (std::array<std::uint8_t, 2>{kHarLinjer, kIngenLinjer}));
  EXPECT_TRUE(Laast(*m, kUnderhold, kKolP1Del));
  EXPECT_TRUE(Laast(*m, kUnderhold, kKolP1Hel));
  EXPECT_FALSE(Laast(*m, kUnderhold, kKolP2Del));
  EXPECT_FALSE(Laast(*m, kUnderhold, kKolP2Hel));
  EXPECT_FALSE(Laast(*m, kService, kKolP1Del)) << "a field without lines stays open";
  EXPECT_TRUE(Laast(*m, kPersonlig, kKolP1Del)) << "a closed row";
  // The personal income row sets no UnderspecFelt, which is what leaves it without a box.
  EXPECT_FALSE(m->BoksVist(0, kPersonlig, kKolBoks1)) << "a row without sub-specification has no box";
}

TEST_F(InputVindueTest, ANonConvertedFieldOfAConvertedPersonShowsThePartYearAmountInAClosedWholeYearCell) {
  cd::StamdataRecType sd = Par();
  FraJuli(sd, 1);
  Kunde(sd);
  // The service deduction has one value for the whole year; maintenance is converted.
  rec().SetBeloeb("0460", 1, 1, 6000);
  // The stored whole-year amount differs from the part-year one on purpose. The window must show
  // 6000 in both columns, so reading column 2 straight from the record would give 12000 and fail.
  rec().SetBeloeb("0460", 1, 2, 12000);
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  ASSERT_TRUE(m->Omregnet(1));
  ASSERT_FALSE(m->Omregnet(2));
  const cd::BeloebBlok service = m->RaekkeAt(0, kService).VistBlok();
  EXPECT_EQ(service.Beloeb(1, 2), 6000);
  EXPECT_TRUE(Laast(*m, kService, kKolP1Hel));
  EXPECT_FALSE(Laast(*m, kService, kKolP1Del));
  EXPECT_FALSE(Laast(*m, kUnderhold, kKolP1Hel));

  // Person 1's part-year maintenance becomes a whole-year amount: 184 liable days of 365.
  ASSERT_TRUE(m->Rediger(0, kUnderhold, kKolP1Del, 9200));
  EXPECT_EQ(rec().Beloeb("0411", 1, 1), 9200);
  // July to December is 184 days, so 9200 is 50 a day and the year comes to 18250. The tolerance
  // allows for floating-point division.
  EXPECT_NEAR(rec().Beloeb("0411", 1, 2), 9200.0 * 365 / 184, 0.01);
  // Person 2 is not converted: the whole-year amount follows the part-year amount.
  ASSERT_TRUE(m->Rediger(0, kUnderhold, kKolP2Del, 500));
  EXPECT_EQ(rec().Beloeb("0411", 2, 2), 500);
}

TEST_F(InputVindueTest, TheAccountingLinkClosesEveryAmountRowButTheExemptKeys) {
  Kunde(Par());
  b().Kontroltjenester.RegnskabsmodulIBrug = [] { return true; };
  InputVindueDefinition def = testutil::TestVindue();
  // Exemption goes by row key. 411 is the maintenance row; 8411 matches no row here and must do no
  // harm.
  def.UndtagneNoegler = {411, 8411};
  auto m = Vindue(def);
  ASSERT_TRUE(m->Opret());
  EXPECT_EQ(m->Titel(), "Indtastning af testbeløb (Data overført fra Regnskabsmodulet)");
  EXPECT_FALSE(Laast(*m, kUnderhold, kKolP1Del));
  EXPECT_TRUE(m->BoksVist(0, kUnderhold, kKolBoks1));
  for (int raekke : {kLoen, kService, kUdenTekst}) {
    EXPECT_TRUE(Laast(*m, raekke, kKolP1Del)) << raekke;
    EXPECT_TRUE(Laast(*m, raekke, kKolP2Hel)) << raekke;
    EXPECT_FALSE(m->BoksVist(0, raekke, kKolBoks1)) << raekke;
  }
}

TEST_F(InputVindueTest, AnEditReachesTheRecordAndTheDerivedRowFollows) {
  Kunde(Par());
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  ASSERT_TRUE(m->Rediger(0, kLoen, kKolP1Del, 400'000));
  EXPECT_EQ(rec().Beloeb("1201", 1, 1), 400'000);
  // The personal income: the salary less the labour-market contribution of 8 % (2014).
  EXPECT_EQ(m->RaekkeAt(0, kPersonlig).VistBlok().Beloeb(1, 1), 368'000);
  // One accepted edit calls each callback once, however many derived amounts it moves.
  EXPECT_EQ(aendringer, 1);
  EXPECT_EQ(ikkeAktuel, 1);
  EXPECT_TRUE(m->AendretFlag);
  EXPECT_FALSE(m->Rediger(0, kPersonlig, kKolP1Del, 5)) << "a closed cell takes no entry";
}

TEST_F(InputVindueTest, AChangeBelowHalfAKroneIsNoChange) {
  Kunde(Par());
  rec().SetBeloeb("0411", 1, 1, 1000);
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  // The entry is accepted, hence true, but 0.4 from 1000 does not count as a change.
  ASSERT_TRUE(m->Rediger(0, kUnderhold, kKolP1Del, 1000.4));
  EXPECT_FALSE(m->AendretFlag);
  EXPECT_EQ(aendringer, 0);
  EXPECT_EQ(ikkeAktuel, 0);
  // The difference is still measured from 1000: 0.6 counts. Measured from 1000.4 it would be 0.2
  // and pass unnoticed.
  ASSERT_TRUE(m->Rediger(0, kUnderhold, kKolP1Del, 1000.6));
  EXPECT_TRUE(m->AendretFlag);
  EXPECT_EQ(aendringer, 1);
}

TEST_F(InputVindueTest, AmountsWithOereAreNotRoundedByLeavingTheWindow) {
  Kunde(Par());
  rec().SetBeloeb("0411", 1, 1, 1234.56);
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  m->FormDeactivate();
  // Compared exactly: writing back a rounded 1235 on leaving would fail here.
  EXPECT_EQ(rec().Beloeb("0411", 1, 1), 1234.56);
}

TEST_F(InputVindueTest, AnUnchangedWindowLeftWithAlwaysValidOffAndNoCheckDueRunsNoCheck) {
  Kunde(Par());
  InputVindueDefinition def = testutil::TestVindue();
  int kontroller = 0;
  def.Kontroller = [&](InputVindue&) {
    ++kontroller;
    return tax_calc::VinduesKontrol{};
  };
  auto m = Vindue(def);
  ASSERT_TRUE(m->Opret());
  // Cleared after Opret, so the result does not hang on the state in which opening leaves the
  // flag.
  m->KontrolPaakraevet = false;
  // The return value tells whether a check is due. Running it is a separate step,
  // KontrollerEfterForlad.
  EXPECT_FALSE(m->FormDeactivate()) << "no check is due";
  EXPECT_EQ(kontroller, 0);
  // A change makes the check due; so does the setting.
  ASSERT_TRUE(m->Rediger(0, kUnderhold, kKolP1Del, 10));
  EXPECT_TRUE(m->FormDeactivate());
  // Takes back the mark left by the edit, so that the next true comes from AlwaysValid.
  m->KontrolPaakraevet = false;
  m->AlwaysValid = true;
  EXPECT_TRUE(m->FormDeactivate());
}

TEST_F(InputVindueTest, EditLeaveCheckPutsTheCursorOnTheFailedCell) {
  Kunde(Par());
  auto m = Vindue();
  std::vector<std::array<int, 3>> markoer;
  m->OnPlacerMarkoer = [&](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
  ASSERT_TRUE(m->Opret());
  ASSERT_TRUE(m->Rediger(0, kUnderhold, kKolP2Del, -500));
  // The active cell is moved away from the faulty one, so that the jump back to person 2's
  // maintenance can be seen.
  m->SaetAktivCelle(0, kLoen, kKolP1Del);
  ASSERT_TRUE(m->FormDeactivate()) << "the change made the checks due";
  EXPECT_EQ(rec().Beloeb("0411", 2, 1), -500);

  // Cancel means the user goes back to correct the amount: the call returns false and the cursor
  // is placed. Yes, further down, keeps the negative amount and clears the due mark.
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(m->KontrollerEfterForlad());
  // The field number stands right-aligned in four places.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Beløbet i felt  411 må ikke være negativt."), std::string::npos) << ui.shown[0].text;
  ASSERT_EQ(markoer.size(), 1u);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{0, kUnderhold, kKolP2Del})) << "person 2's amount of field 411";

  // Kept despite the error: the check is no longer due.
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(m->KontrollerEfterForlad());
  EXPECT_FALSE(m->KontrolPaakraevet);
  EXPECT_FALSE(m->FormDeactivate());
}

TEST_F(InputVindueTest, AnErrorOfAFieldWithoutARowLeavesTheCursorWhereItWas) {
  Kunde(Par());
  InputVindueDefinition def = testutil::TestVindue();
  // Replaces the window's checks with a fixed error whose number leads to no row of the window.
  // The close is still refused, but with no cell to go to, the cursor callback stays uncalled and
  // the active cell remains on the service deduction.
  def.Kontroller = [](InputVindue&) {
    tax_calc::VinduesKontrol v;
    v.Udfald = tax_calc::VinduesUdfald::TilFejl;
    v.Rapport.FejlNr = 50570;
    v.Rapport.Person = 1;
    return v;
  };
  auto m = Vindue(def);
  int placeringer = 0;
  m->OnPlacerMarkoer = [&](int, int, int) { ++placeringer; };
  ASSERT_TRUE(m->Opret());
  m->SaetAktivCelle(0, kService, kKolP1Del);
  EXPECT_FALSE(m->KontrollerVedAfslut());
  EXPECT_EQ(placeringer, 0);
  EXPECT_EQ(m->AktivPlads(), (RaekkePlads{0, kService}));
}

TEST_F(InputVindueTest, ClosingSavesFirstAndAFailedCheckRefusesTheCloseSilently) {
  Kunde(Par());
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  ASSERT_TRUE(m->Rediger(0, kService, kKolP1Del, -20));
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(m->FormCloseQuery(true));
  // GemKundeData notes how many boxes had been shown when it ran. The single entry 0 means one
  // save, made before the error box appeared.
  EXPECT_EQ(vistVedGem, (std::vector<std::size_t>{0})) << "the tax data are saved before the checks run";
  ASSERT_EQ(ui.shown.size(), 1u) << "only the check's own box";
  EXPECT_FALSE(m->Lukker);
  // A window that is not the active one closes without its checks.
  EXPECT_TRUE(m->FormCloseQuery(false));
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(InputVindueTest, ADropOnAClosedCellIsRefusedAndOnAnOpenOneTakenIn) {
  Kunde(Par());
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  EXPECT_FALSE(m->OverfoerBeloeb(0, kPersonlig, kKolP1Del, 700));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Beløb kan kun overføres til åbne felter");
  // The refused amount must not reach the derived row, which still shows 0.
  EXPECT_EQ(m->RaekkeAt(0, kPersonlig).VistBlok().Beloeb(1, 1), 0);

  EXPECT_TRUE(m->OverfoerBeloeb(0, kService, kKolP2Del, 700));
  EXPECT_EQ(rec().Beloeb("0460", 2, 1), 700);
  EXPECT_TRUE(m->AendretFlag);
  // The count is 1 after two drops, so the refused one did not mark the customer.
  EXPECT_EQ(aendringer, 1) << "the customer is marked changed";
}

TEST_F(InputVindueTest, AConfirmedSubSpecificationSetsTheBoxAndClosesThePersonsCells) {
  Kunde(Par());
  InputVindueDefinition def = testutil::TestVindue();
  bool dialogAaben = false;
  std::optional<bool> svar = true;
  // Stands in for the dialog. It answers with svar, where an empty optional means cancelled, and
  // writes its sum straight to the record, so the window has to fetch the amount again afterwards.
  // Both locals are captured by reference, which lets the test change the answer between calls.
  def.Underspec = [&](InputVindue& m, int person, int side, int raekke) {
    // Noted while the dialog runs, because the flag must be set during the call and cleared again
    // after it.
    dialogAaben = m.UnderspecAaben;
    EXPECT_EQ(person, 1);
    EXPECT_EQ(m.RaekkeAt(side, raekke).UnderspecFelt, 411);
    if (svar) m.Beregning().SkatRec.SetBeloeb("0411", 1, 1, 1200);
    return svar;
  };
  auto m = Vindue(def);
  ASSERT_TRUE(m->Opret());
  svar = std::nullopt;
  // Underspecifikation takes no arguments: person and row come from the active cell, here the box
  // of person 1.
  m->SaetAktivCelle(0, kUnderhold, kKolBoks1);
  m->Underspecifikation();
  EXPECT_EQ(m->RaekkeAt(0, kUnderhold).Vist.Attr.Underspec[0], kIngenLinjer) << "cancelled: as it was";
  EXPECT_EQ(ikkeAktuel, 0);

  svar = true;
  m->SaetAktivCelle(0, kUnderhold, kKolBoks1);
  m->Underspecifikation();
  EXPECT_TRUE(dialogAaben);
  EXPECT_FALSE(m->UnderspecAaben);
  EXPECT_EQ(m->RaekkeAt(0, kUnderhold).Vist.Attr.Underspec[0], kHarLinjer);
  EXPECT_EQ(m->RaekkeAt(0, kUnderhold).VistBlok().Beloeb(1, 1), 1200);
  EXPECT_TRUE(Laast(*m, kUnderhold, kKolP1Del));
  EXPECT_FALSE(Laast(*m, kUnderhold, kKolP2Del));
  EXPECT_EQ(ikkeAktuel, 1);
}

TEST_F(InputVindueTest, HelpGoesToTheCellOrTheWindowAndToAnOpenDialog) {
  Kunde(Par());
  auto m = Vindue();
  ASSERT_TRUE(m->Opret());
  m->SaetAktivCelle(0, kUnderhold, kKolP1Del);
  EXPECT_FALSE(m->Hjaelp(1));
  m->SaetAktivCelle(0, kUdenTekst, kKolP1Del);
  EXPECT_FALSE(m->Hjaelp(1));
  EXPECT_FALSE(m->Hjaelp(2));
  // 1604 is the maintenance row's own help number. The row without a text has none, so the
  // window's 1600 is used, and Hjaelp(2) gives 1600 as well.
  EXPECT_EQ(ui.helpContexts, (std::vector<int>{1604, 1600, 1600}));
  m->UnderspecAaben = true;
  // With the dialog open the window returns true and shows no help itself, so the count stays at
  // 3.
  EXPECT_TRUE(m->Hjaelp(1));
  EXPECT_EQ(ui.helpContexts.size(), 3u);
}

TEST_F(InputVindueTest, AMissingScreenTextFileStopsTheWindow) {
  Kunde(Par());
  auto m = Vindue();
  // Set between construction and Opret, since opening is what reads the file. The message gives
  // the file name in capitals and without its folder.
  m->KontoTekstFil = folders.root() + "/QuarelRada2014.kto";
  EXPECT_FALSE(m->Opret());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Filen med kontotekster QUARELRADA2014.KTO er ikke fundet.");
}

TEST_F(InputVindueTest, TheLayoutValueFollowsCivilStatusConversionAndTaxKind) {
  const struct {
    const char* navn;
    int civilSt;
    bool p1FraJuli, p2FraJuli;
    std::uint8_t type;
    int layout;
  } tilfaelde[] = {
      {"single, converted, final tax", 2, true, false, tax_calc::Slutskat, 9},
      {"single, final tax", 2, false, false, tax_calc::Slutskat, 8},
      {"couple, person 2 converted, preliminary tax", 1, false, true, tax_calc::Forskudsskat, 4},
      {"cohabiting, both converted, preliminary tax", 3, true, true, tax_calc::Forskudsskat, 3},
      {"couple, person 1 converted, final tax", 1, true, false, tax_calc::Slutskat, 13},
  };
  for (const auto& t : tilfaelde) {
    // Each case starts from a fresh couple, so a July start from the case before does not carry
    // over. In the single cases person 2's data stay in place and the civil status alone makes the
    // difference.
    cd::StamdataRecType sd = Par();
    sd.SetCivilSt(static_cast<std::uint8_t>(t.civilSt));
    if (t.p1FraJuli) FraJuli(sd, 1);
    if (t.p2FraJuli) FraJuli(sd, 2);
    // Has to come before BeregnLayout, which takes no window and works from the calculation b()
    // that Kunde sets up.
    Kunde(sd, t.type);
    EXPECT_EQ(BeregnLayout(b()), t.layout) << t.navn;
  }
}

}  // namespace
}  // namespace quarel::tax_forms
