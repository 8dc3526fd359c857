/*
 * Checks the input window for paid taxes: which rows it has, which cells are locked, how amounts
 * reach the tax record, and where the cursor goes after a failed check. Rows are found by key
 * through Nr, because their positions shift with the customer's schemes. Amounts are compared both
 * in the record, through rec, and on the screen, through Vist, as the two can differ in sign. The
 * dialogs behind the boxes are replaced by functions in the two global hooks, which play the user
 * and return the outcome.
 */
#include "tax_forms/liability/betalte_skatter.h"

#include <gtest/gtest.h>

#include <vector>

#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/income/underspec_aabner.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/liability/frivillig_indbetaling.h"
#include "tax_forms/liability/skattekort.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

class BetSkatIndTest : public testutil::InputVindueMiljoe {
 protected:
  // The hooks are global and hold lambdas that refer to local variables of a test. Left in place,
  // they could be called by a later test after those variables are gone.
  void TearDown() override {
    FrivilligAabnerHook() = nullptr;
    UnderspecAabnerHook() = nullptr;
    InputVindueMiljoe::TearDown();
  }
  cd::SkatRecType& rec() { return cd::Omraader().skatRec; }

  std::unique_ptr<InputVindue> Aaben() {
    // The calculation type is read at each opening, so a test can change it and call Aaben again
    // to get the other layout.
    auto m = Vindue(BetSkatIndDefinition(), tax_calc::HentBeregningstype(b()) == tax_calc::Slutskat ? 8 : 0);
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  static std::vector<std::int16_t> Noegler(const InputVindue& m) {
    // Collects the keys in screen order and leaves out the pure text rows, so the list is shorter
    // than the page.
    std::vector<std::int16_t> ud;
    for (const InputVindue::Raekke& r : m.Side(0))
      if (r.Vist.Attr.Art != RaekkeArt::Tekst) ud.push_back(r.Noegle);
    return ud;
  }
  static int Nr(const InputVindue& m, std::int16_t noegle) {
    // A missing key is recorded as a failure and gives -1; the test goes on, as ASSERT cannot be
    // used in a function with a return value.
    const std::optional<RaekkePlads> p = m.FindRaekke(noegle);
    EXPECT_TRUE(p.has_value()) << noegle;
    return p ? p->Raekke : -1;
  }
  static double Vist(InputVindue& m, std::int16_t noegle, int person, int del) {
    return m.RaekkeAt(0, Nr(m, noegle)).VistBlok().Beloeb(person, del);
  }
  // The box of the row clicked in the person's column.
  static void KlikBoks(InputVindue& m, std::int16_t noegle, int person) {
    // Underspecifikation takes no arguments and works on the active cell, so the cell must be set
    // first.
    m.SaetAktivCelle(0, Nr(m, noegle), person == 1 ? kKolBoks1 : kKolBoks2);
    m.Underspecifikation();
  }
  std::vector<std::array<int, 3>> markoer;
};

TEST_F(BetSkatIndTest, RowsOfTheScheme48EAppearOnlyForACustomerWhoHasIt) {
  const std::vector<std::int16_t> uden{1130, 1131, 361,  1133, 1134, 342,  1003, 1004, 10239, 10238, 232, 945, 1006,
                                       364,  1009, 1016, 1019, 1014, 8888, 3358, 1358, 5358, 2358,  4358,  9358, 1020};
  std::vector<std::int16_t> med = uden;
  // The first insertion puts 1135 and 1136 between 1131 and 361 and moves the rest by two.
  // Position 23 below therefore counts in the longer list and puts 6358 and 7358 between 1358 and
  // 5358.
  med.insert(med.begin() + 2, {1135, 1136});
  med.insert(med.begin() + 23, {6358, 7358});
  for (int person : {0, 1, 2}) {
    cd::StamdataRecType sd = Par();
    if (person != 0) sd.SetPgf48E(person, true);
    Kunde(sd);
    auto m = Aaben();
    // The pages have two rows more than the lists have keys, 28 against 26 and 32 against 30: the
    // text rows.
    EXPECT_EQ(m->Side(0).size(), person == 0 ? 28U : 32U) << person;
    EXPECT_EQ(Noegler(*m), person == 0 ? uden : med) << person;
  }
}

TEST_F(BetSkatIndTest, AccountingDataLockEveryInputRowButOtherTaxAndOtherPayments) {
  cd::StamdataRecType sd = Par();
  sd.SetPgf48E(1, true);
  Kunde(sd);
  // Must be set before the window opens, since the title and the locks below depend on it.
  b().Kontroltjenester.RegnskabsmodulIBrug = [] { return true; };
  auto m = Aaben();
  EXPECT_EQ(m->Titel(), "Indtastning af betalte skatter (Data overført fra Regnskabsmodulet)");
  // 1136 and 7358 are found only because person 1 has the scheme 48E; without it Nr would give -1.
  for (std::int16_t noegle : {1131, 1136, 1134, 364, 1009, 1016, 1358, 7358, 2358, 4358}) {
    EXPECT_TRUE(m->Udseende(0, Nr(*m, noegle), kKolP1Del).Skrivebeskyttet) << noegle;
    EXPECT_FALSE(m->BoksVist(0, Nr(*m, noegle), kKolBoks1)) << noegle;
  }
  for (std::int16_t noegle : {1006, 8888}) {
    EXPECT_FALSE(m->Udseende(0, Nr(*m, noegle), kKolP2Del).Skrivebeskyttet) << noegle;
    EXPECT_TRUE(m->BoksVist(0, Nr(*m, noegle), kKolBoks2)) << noegle;
  }
  EXPECT_TRUE(m->BoksVist(0, Nr(*m, 1019), kKolBoks1)) << "the voluntary payments stay reachable";
}

TEST_F(BetSkatIndTest, FinalTaxPutsTheBoxHeadingOverColumnOneAndAnEditReachesTheRecord) {
  Kunde(Par());
  auto m = Aaben();
  EXPECT_EQ(m->Overskrifter()[kKolFelt], " Rb.");
  EXPECT_EQ(m->Overskrifter()[kKolRb], " Felt");
  // 361 has no box number, so the first column holds two blanks and not an empty text.
  EXPECT_EQ(m->KolonneTekst(0, Nr(*m, 361), kKolFelt), "  ");
  EXPECT_EQ(m->KolonneTekst(0, Nr(*m, 361), kKolRb), "361");
  EXPECT_EQ(m->RaekkeAt(0, Nr(*m, 1019)).Etiket.Tekst,
            "Frivillige indbetalinger af restskat (tryk på underspecifikationsknappen)");

  ASSERT_TRUE(m->Rediger(0, Nr(*m, 1131), kKolP2Del, 4'000));
  EXPECT_EQ(rec().Beloeb("1131", 2, 1), 4'000);
  EXPECT_EQ(rec().Beloeb("1131", 2, 2), 4'000) << "the whole-year amount follows";
  EXPECT_EQ(Vist(*m, 361, 2, 1), 4'000) << "A-skat i alt is 1130 + 1131 + 1137";
  EXPECT_GT(ikkeAktuel, 0);

  tax_calc::SaetBeregningstype(b(), tax_calc::Forskudsskat);
  auto forskud = Aaben();
  EXPECT_EQ(forskud->Overskrifter()[kKolFelt], " Felt");
  EXPECT_EQ(forskud->KolonneTekst(0, Nr(*forskud, 361), kKolFelt), "361");
}

TEST_F(BetSkatIndTest, AConvertedPersonsWholeYearCellsAreReadOnlyAndShowThePartYearAmount) {
  cd::StamdataRecType sd = Enlig();
  FraJuli(sd, 1);
  Kunde(sd);
  auto m = Aaben();
  ASSERT_TRUE(m->Omregnet(1));
  EXPECT_TRUE(m->Udseende(0, Nr(*m, 1006), kKolP1Hel).Skrivebeskyttet);
  // Rediger reports a locked cell by returning false, and 9,999 goes nowhere.
  EXPECT_FALSE(m->Rediger(0, Nr(*m, 1006), kKolP1Hel, 9'999));
  ASSERT_TRUE(m->Rediger(0, Nr(*m, 1006), kKolP1Del, 2'500));
  // Converted by 365/184, the 2,500 would have been about 4,959.
  EXPECT_EQ(Vist(*m, 1006, 1, 2), 2'500);
  EXPECT_EQ(rec().Beloeb("1006", 1, 2), 2'500) << "paid tax is not converted to a whole year";
}

TEST_F(BetSkatIndTest, FailedChecksPutTheCursorOnTheRowOfTheError) {
  using U = tax_calc::VinduesUdfald;
  struct Tilfaelde {
    tax_calc::VinduesKontrol kontrol;
    std::int16_t noegle;  // 0: the cursor stays
    int kolonne;
  };
  Kunde(Par());
  // MedKontrol puts a ready outcome in place of the window's own check, so only the way from
  // number and person to cell is tested. Remark 950 for person 2 leads to row 1006 in person 2's
  // column, while 51357 and 59999 have no row and leave the cursor alone.
  for (const Tilfaelde& t : {Tilfaelde{testutil::Kontrolsvar(U::TilBemaerkning, 950, 2), 1006, kKolP2Del},
                             Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 51003, 1), 1003, kKolP1Del},
                             Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 50361, 1), 1131, kKolP1Del},
                             Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 20952, 2), 8888, kKolP2Del},
                             Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 51357, 1), 0, 0},
                             Tilfaelde{testutil::Kontrolsvar(U::TilFejl, 59999, 1), 0, 0}}) {
    auto m = Vindue(testutil::MedKontrol(BetSkatIndDefinition(), t.kontrol));
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    ASSERT_TRUE(m->Opret());
    markoer.clear();
    EXPECT_FALSE(m->KontrollerVedAfslut());
    if (t.noegle == 0) {
      EXPECT_TRUE(markoer.empty()) << t.kontrol.Rapport.FejlNr;
      continue;
    }
    ASSERT_EQ(markoer.size(), 1U) << t.noegle;
    // The extra parentheses keep the commas in the braces from being read as further macro
    // arguments.
    EXPECT_EQ(markoer[0], (std::array<int, 3>{0, Nr(*m, t.noegle), t.kolonne}));
  }
}

// Person 1 liable from 1 July has converted amounts, person 2 not: only person 1's line-item dialog shows
// the whole-year column.
TEST_F(BetSkatIndTest, TheLineItemDialogHasAWholeYearColumnOnlyForAPersonWithConvertedAmounts) {
  cd::StamdataRecType sd = Par();
  FraJuli(sd, 1);
  Kunde(sd);
  std::vector<UnderspecAnmodning> anmodninger;
  UnderspecAabnerHook() = [&](tax_calc::Beregning&, const UnderspecAnmodning& a) -> std::optional<bool> {
    // Only notes the request and changes no amounts, as the test is about the request itself.
    anmodninger.push_back(a);
    return std::nullopt;
  };
  struct Tilfaelde {
    const char* vindue;
    InputVindueDefinition def;
    std::int16_t felt;
  };
  // The elements are not const, because each definition is moved into its window; the temporary
  // vector lives until the loop ends.
  for (Tilfaelde& t : std::vector<Tilfaelde>{{"Betalte skatter", BetSkatIndDefinition(), 364},
                                             {"Skattekort-oplysninger", SkatKortIndDefinition(), 360}}) {
    auto m = Vindue(std::move(t.def), 6);
    ASSERT_TRUE(m->Opret()) << t.vindue;
    ASSERT_TRUE(m->Omregnet(1) && !m->Omregnet(2)) << t.vindue;
    for (const int person : {1, 2}) {
      anmodninger.clear();
      KlikBoks(*m, t.felt, person);
      ASSERT_EQ(anmodninger.size(), 1U) << t.vindue << " person " << person;
      EXPECT_EQ(anmodninger[0].VisHelaarsKolonne(), person == 1) << t.vindue << " person " << person;
    }
  }
}

// The customer opened from its file, so that the voluntary payments have their line lists.
class BetSkatFrivilligTest : public BetSkatIndTest {
 protected:
  // The base must be set up first, as it supplies the folders and the work areas in which the file
  // is written and opened.
  void SetUp() override {
    BetSkatIndTest::SetUp();
    SkrivKundefil("1234567.4D1", Par());
    Aabn("1234567.4D1");
  }
};

TEST_F(BetSkatFrivilligTest, PaymentsTakenOverShowTheirTotalIn1019AndTheInterestReversedIn1014) {
  auto m = Aaben();
  int aabninger = 0;
  // Principal 8,300 paid on 1 July 2015: 182 days at 2.9 %, interest trunc(120.02) = 120.
  FrivilligAabnerHook() = [&](FrivilligIndbetalingDialog& d) {
    ++aabninger;
    EXPECT_EQ(d.Caption(), "Frivillige indbetalinger af restskat for person 1");
    // The point groups thousands, so this is 8,300 kroner. With the interest of 120 it makes the
    // 8,420 expected in 1019.
    d.SaetCelle(0, kFrivAfdrag, "8.300");
    d.SaetCelle(0, kFrivDato, "01.07.2015");
    return d.Ok();
  };
  cd::TSFrivilligeIndbetalingerAfRestskatObj& frivillige = cd::KundeDataObj()->KundeObj().IndObj().Frivillige();
  // The rate is set to 0, so that finding 0.029 afterwards proves that OK in the dialog stored it.
  frivillige.SetRenteSats(0);
  KlikBoks(*m, 1019, 1);
  EXPECT_EQ(aabninger, 1);
  EXPECT_DOUBLE_EQ(frivillige.GetRenteSats(), 0.029) << "the rate is kept with the payments";
  EXPECT_EQ(rec().Beloeb("1019", 1, 1), 8'420);
  EXPECT_EQ(rec().Beloeb("1014", 1, 1), 120);
  EXPECT_EQ(Vist(*m, 1019, 1, 1), 8'420);
  // The sign is turned only in the shown part-year column: 120 in the record appears as -120
  // there.
  EXPECT_EQ(Vist(*m, 1014, 1, 1), -120);
  EXPECT_EQ(Vist(*m, 1014, 1, 2), 120) << "the whole-year column keeps the stored sign";
  EXPECT_EQ(rec().Beloeb("1014", 1, 2), 120) << "the stored sign is unchanged";
  const int r = Nr(*m, 1019);
  EXPECT_EQ(m->RaekkeAt(0, r).Vist.Attr.Underspec[0], kHarLinjer);
  EXPECT_TRUE(m->Udseende(0, r, kKolP1Del).Skrivebeskyttet);

  // Cancelling changes nothing and keeps the box; the cells stay closed also without lines.
  FrivilligAabnerHook() = [](FrivilligIndbetalingDialog& d) {
    // The lines are deleted in the dialog, but the result false must keep that from reaching the
    // customer.
    d.SletAlt();
    return false;
  };
  KlikBoks(*m, 1019, 1);
  EXPECT_EQ(rec().Beloeb("1019", 1, 1), 8'420);
  EXPECT_EQ(m->RaekkeAt(0, r).Vist.Attr.Underspec[0], kHarLinjer);
  // Person 2 has never had any lines and cancels too, yet the cells are locked: amounts come in
  // through the dialog only.
  KlikBoks(*m, 1019, 2);
  EXPECT_TRUE(m->Udseende(0, r, kKolP2Del).Skrivebeskyttet);

  // "Slet alt" answered Yes closes with OK: both fields 0 and no lines.
  FrivilligAabnerHook() = [](FrivilligIndbetalingDialog& d) {
    d.SletAlt();
    return d.Ok();
  };
  KlikBoks(*m, 1019, 1);
  EXPECT_EQ(rec().Beloeb("1019", 1, 1), 0);
  EXPECT_EQ(Vist(*m, 1014, 1, 1), 0);
  EXPECT_EQ(m->RaekkeAt(0, r).Vist.Attr.Underspec[0], kIngenLinjer);
}

TEST_F(BetSkatFrivilligTest, ALineItemBoxOpensTheAmountDialogOfItsField) {
  auto m = Aaben();
  std::vector<UnderspecAnmodning> anmodninger;
  UnderspecAabnerHook() = [&](tax_calc::Beregning& bb, const UnderspecAnmodning& a) -> std::optional<bool> {
    anmodninger.push_back(a);
    bb.SkatRec.SetBeloeb("0364", 2, 1, 750);
    // A deliberately wrong whole-year amount, which the window has to replace with 750 once the
    // dialog is accepted.
    bb.SkatRec.SetBeloeb("0364", 2, 2, 999);
    return true;
  };
  KlikBoks(*m, 364, 2);
  ASSERT_EQ(anmodninger.size(), 1U);
  EXPECT_EQ(anmodninger[0].Dialog, UnderspecDialog::UnderSpec3);
  EXPECT_EQ(anmodninger[0].Variant, 7);
  EXPECT_EQ(anmodninger[0].Blokke, std::vector<cd::FeltKode>{cd::FeltKode("0364")});
  EXPECT_EQ(anmodninger[0].Person, 2);
  EXPECT_EQ(rec().Beloeb("0364", 2, 2), 750) << "the whole-year amount follows the part-year amount";
  EXPECT_TRUE(m->Udseende(0, Nr(*m, 364), kKolP2Del).Skrivebeskyttet);

  KlikBoks(*m, 1130, 1);
  // The count is still 1 from the click before, so this click made no request.
  EXPECT_EQ(anmodninger.size(), 1U) << "a computed row has no dialog";
}

}  // namespace
}  // namespace quarel::tax_forms
