/*
 * Opens the tax card window on a test customer, enters choices, dates and amounts as the grid
 * would report them, and compares what the cells show with what the record holds. An edit takes
 * two steps, the shown value first and the report of the edited cell after it; the report makes
 * the window check and store the value and, for a card date during the year, calculate. In those
 * tests the calculation is replaced by a function that logs its calls and can refuse, which
 * reveals when amounts are cleared, filled or put back.
 */
#include "tax_forms/liability/skattekort.h"

#include <gtest/gtest.h>

#include <span>

#include "base/dates.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/result_record.h"
#include "tax_calc/beregning_testdata.h"
#include "tax_forms/input/raekke_gitter.h"
#include "tax_forms/input_vindue_fixture.h"
#include "tax_forms/liability/begraenset.h"
#include "tax_forms/liability/underskud.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

class SkatKortIndTest : public testutil::InputVindueMiljoe {
 protected:
  cd::SkatRecType& rec() { return cd::Omraader().skatRec; }

  std::unique_ptr<InputVindue> Aaben(InputVindueDefinition def = SkatKortIndDefinition()) {
    auto m = Vindue(std::move(def), 2);
    // Cursor moves are logged, not carried out, since these tests have no grid to move in. The
    // function holds this fixture, so the window must not outlive the test.
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  // value() throws when the window has no row for the key, so a missing row stops the test here
  // and never passes for row 0.
  static int Nr(const InputVindue& m, std::int16_t noegle) { return m.FindRaekke(noegle).value().Raekke; }
  // A choice made in the person's cell of the row, as the grid reports it.
  static void Vaelg(InputVindue& m, std::int16_t noegle, int person, int indeks) {
    // The shown value must be in place before CelleRedigeret, which is told just the position of
    // the cell and has to find the new value in the row.
    m.SaetVistValg(0, Nr(m, noegle), person, indeks);
    m.CelleRedigeret(0, Nr(m, noegle), person == 1 ? kKolP1Del : kKolP2Del);
  }
  static void SkrivDato(InputVindue& m, int person, const std::string& tekst) {
    m.SaetVistTekst(0, Nr(m, 366), person, tekst);
    m.CelleRedigeret(0, Nr(m, 366), person == 1 ? kKolP1Del : kKolP2Del);
  }

  std::vector<std::array<int, 3>> markoer;
};

TEST_F(SkatKortIndTest, ChoicesAndDatesAreStoredAsTheSingleValuesOfTheRecord) {
  Kunde(Par());
  auto m = Aaben();
  EXPECT_EQ(m->Side(0).size(), 19U);
  Vaelg(*m, 343, 2, 1);
  EXPECT_EQ(rec().JaNej("0343", 2), 1);
  EXPECT_EQ(rec().JaNej("0343", 1), 0);
  Vaelg(*m, 343, 2, 0);
  EXPECT_EQ(rec().JaNej("0343", 2), 0);
  Vaelg(*m, 340, 1, 2);
  EXPECT_EQ(rec().Tal("0340", 1), 2) << "\"Forhøjet\"";
  SkrivDato(*m, 1, "17.06.2014");
  EXPECT_EQ(rec().Dato("0366", 1), base::DMYToDayNo(17, 6, 2014));
  // No date: the calculation takes the first day of the person's liability.
  SkrivDato(*m, 1, "");
  EXPECT_EQ(rec().Dato("0366", 1), base::DMYToDayNo(1, 1, 2014));
  EXPECT_TRUE(ui.shown.empty());

  // Reloaded from the record.
  rec().SetJaNej("2106", 1, 1);
  // Written past the window, so the cells can get these values only through HentData. Tekster and
  // Valg count persons from 0: Tekster[1] is the date of person 2.
  rec().SetDato("0366", 2, base::DMYToDayNo(1, 3, 2014));
  m->HentData();
  EXPECT_EQ(m->RaekkeAt(0, Nr(*m, 2106)).Vist.Valg[0], 1);
  EXPECT_EQ(m->RaekkeAt(0, Nr(*m, 366)).Vist.Tekster[1], "01.03.2014");
}

TEST_F(SkatKortIndTest, ADateThatIsNoDateWarnsAtOnceAndHoldsTheUserUntilMended) {
  Kunde(Par());
  auto m = Aaben();
  SkrivDato(*m, 2, "17.6");
  ASSERT_EQ(ui.shown.size(), 1U);
  EXPECT_EQ(ui.shown[0].text, "Dato eller datoformat er ikke korrekt. \r\nDato kan være formateret som fx. 17.06.2014");
  ASSERT_EQ(markoer.size(), 1U);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{0, Nr(*m, 366), kKolP2Del}));

  // The active cell is moved off the date row first, so the cursor's return to row 366 can only
  // come from the closing check.
  m->SaetAktivCelle(0, Nr(*m, 360), kKolP1Del);
  EXPECT_FALSE(m->KontrollerVedAfslut());
  EXPECT_EQ(ui.shown.size(), 2U);
  EXPECT_EQ(markoer.back(), (std::array<int, 3>{0, Nr(*m, 366), kKolP2Del}));
  EXPECT_EQ(m->RaekkeAt(0, Nr(*m, 366)).Vist.Tekster[1], "17.6") << "the text waits in its cell";
  EXPECT_EQ(rec().Dato("0366", 2), base::DMYToDayNo(1, 1, 2014)) << "and is not stored";

  SkrivDato(*m, 2, "17.06.2014");
  EXPECT_TRUE(m->KontrollerVedAfslut());
}

// The year's figures of a stand-in calculation: ten B-tax instalments of 1,000 for a card from 1 January
// and six otherwise, an annual deduction of 40,000 at 38 %, and whole-year incomes of 300,000 (0360),
// 20,000 (other) and 50,000 (0353).
class SkatKortBeregningTest : public SkatKortIndTest {
 protected:
  void SetUp() override {
    SkatKortIndTest::SetUp();
    Kunde(Par());
    // Field 0360 is logged before the answer is given, so each entry shows the amounts as the run
    // found them. With svar false the function returns before it fills in any result.
    b().Kobling.BeregnSkat = [this](tax_calc::Beregning& c, bool vis) {
      kald.push_back({vis, c.SkatRec.Beloeb("0360", 1, 1), c.SkatRec.Beloeb("0360", 2, 1)});
      if (!svar) return false;
      tax_calc::testdata::SkattekortResultat(c);
      return true;
    };
    // 777 equals none of the expected shares: a cell that shows it was left alone or put back, and
    // a logged 0 means the amount was cleared.
    for (const char* kode : {"0341", "0353", "0360", "1131", "1134"})
      for (int p = 1; p <= 2; ++p) rec().SetBeloeb(kode, p, 1, 777);
  }
  struct Kald {
    bool vis;
    double person1, person2;  // field 0360 as the run sees it
    bool operator==(const Kald&) const = default;
  };
  // Reads the block shown in the row, not the record, so that a test can check the two separately.
  // The span has a fixed length, which the row's block must match.
  static double Vist(const InputVindue& m, std::int16_t noegle, int person) {
    const std::span<const std::uint8_t, cd::kBlok48> blok(m.RaekkeAt(0, Nr(m, noegle)).Vist.Blok);
    return cd::ConstBeloebBlok(blok).Beloeb(person, 1);
  }
  std::vector<Kald> kald;
  bool svar = true;
};

TEST_F(SkatKortBeregningTest, ANewCardDuringTheYearFillsThePersonsAmountsOfTheYearBeforeIt) {
  auto m = Aaben();
  SkrivDato(*m, 2, "01.07.2014");
  // The card's calculation starts from the person's cleared amounts; person 1 keeps what he had.
  ASSERT_FALSE(kald.empty());
  EXPECT_EQ(kald[0], (Kald{false, 777, 0}));
  // 181 of 365 days lie before 1 July: the shares of the year's figures, shown and in the record.
  const std::vector<std::pair<std::int16_t, double>> vist = {
      {360, 148'767},   // 300,000 x 181 / 365
      {353, 24'795},    // 50,000 x 181 / 365
      {2131, 5'653},    // (20,000 + 50,000 - 40,000) x 38 % x 181 / 365
      {2134, 4'000},    // (10 - 6) x 1,000
      {341, 11'901},    // 8 % of the 148,767, withheld by the employer
  };
  for (const auto& [noegle, beloeb] : vist) {
    EXPECT_EQ(Vist(*m, noegle, 2), beloeb) << noegle;
    EXPECT_EQ(Vist(*m, noegle, 1), 777) << noegle;
  }
  // Row 2131 of the window belongs to field 1131 of the record, hence the two numbers. For 0360
  // the whole-year cell, third argument 2, must hold the same share of 148,767 and not the year's
  // 300,000.
  EXPECT_EQ(rec().Beloeb("1131", 2, 1), 5'653);
  EXPECT_EQ(rec().Beloeb("0360", 2, 2), 148'767);
  EXPECT_EQ(rec().Dato("0366", 2), base::DMYToDayNo(1, 7, 2014));
  EXPECT_TRUE(ui.shown.empty());

  // The user's own correction stands until the date is changed again; a card from 1 January has no part
  // of the year before it and leaves the amounts alone.
  const std::size_t foer = kald.size();
  // The correction is made as an edit of the active cell, so it reaches the record as 150,000. The
  // later change of date to 1 January must neither call the calculation nor overwrite it.
  m->SaetAktivCelle(0, Nr(*m, 360), kKolP2Del);
  m->RaekkeAt(0, Nr(*m, 360)).VistBlok().SetBeloeb(2, 1, 150'000);
  m->CelleRedigeret(0, Nr(*m, 360), kKolP2Del);
  SkrivDato(*m, 2, "01.01.2014");
  EXPECT_EQ(kald.size(), foer);
  EXPECT_EQ(rec().Beloeb("0360", 2, 1), 150'000);
}

TEST_F(SkatKortBeregningTest, ARefusedCalculationKeepsTheAmountsAndShowsWhy) {
  auto m = Aaben();
  svar = false;
  SkrivDato(*m, 1, "01.07.2014");
  // The card's own run is refused quietly; the calculation then shows the user why.
  ASSERT_EQ(kald.size(), 2U);
  // Person 1 is cleared for the quiet run, which therefore sees 0. The 777 must be back before the
  // second call, or the run that explains the refusal would work on emptied amounts.
  EXPECT_EQ(kald[0], (Kald{false, 0, 777}));
  EXPECT_EQ(kald[1], (Kald{true, 777, 777})) << "with the amounts put back";
  for (const std::int16_t noegle : {360, 353, 2131, 2134, 341}) EXPECT_EQ(Vist(*m, noegle, 1), 777) << noegle;
  EXPECT_EQ(rec().Beloeb("1134", 1, 1), 777);
  EXPECT_EQ(rec().Dato("0366", 1), base::DMYToDayNo(1, 7, 2014)) << "the date is kept";
}

TEST_F(SkatKortIndTest, ErrorsOfFieldsWithARowPutTheCursorThereOthersLeaveIt) {
  Kunde(Par());
  // Key 0 stands for an error without a row here: closing is still refused, but the cursor stays.
  // Error 20982 leads to row 364, so the row cannot be worked out from the last digits as 50343
  // and 343 might suggest.
  for (const auto& [fejl, noegle] : {std::pair<std::uint16_t, std::int16_t>{50343, 343}, {20982, 364},
                                     {50366, 366}, {50342, 0}, {51130, 0}}) {
    auto m = Aaben(testutil::MedKontrol(SkatKortIndDefinition(),
                                        testutil::Kontrolsvar(tax_calc::VinduesUdfald::TilFejl, fejl, 1)));
    // Drops anything logged while the window opened, so that the count below covers the closing
    // check alone.
    markoer.clear();
    EXPECT_FALSE(m->KontrollerVedAfslut());
    if (noegle == 0) {
      EXPECT_TRUE(markoer.empty()) << fejl;
    } else {
      ASSERT_EQ(markoer.size(), 1U) << fejl;
      EXPECT_EQ(markoer[0][1], Nr(*m, noegle)) << fejl;
    }
  }
  auto m = Aaben();
  EXPECT_EQ(Nr(*m, 343), 1) << "row 2 of the window";
}

TEST_F(SkatKortIndTest, TheWindowShowsNoWholeYearColumnsWhateverTheLayout) {
  struct Tilfaelde {
    std::uint8_t layout, ud;
  };
  for (const Tilfaelde t : {Tilfaelde{0, 0}, Tilfaelde{1, 0}, Tilfaelde{9, 0}, Tilfaelde{2, 2}, Tilfaelde{3, 2},
                            Tilfaelde{13, 2}})
    EXPECT_EQ(SkatKortLayout(t.layout), t.ud) << int(t.layout);
}

TEST_F(SkatKortIndTest, TheRemarksOpenOnThePersonOfTheColumnAndKeepPerson2ForACoupleOnly) {
  cd::TSBemObj noter;
  // The notes count persons and lines from 1, the arrays from 0: GetBemLinje(2, 1) is read into
  // Bemaerkninger[1][0] and GetArbgLinje(1, 3) into Arbejdsgiver[0][2].
  noter.GetBemLinje(2, 1).SetValue("Ny arbejdsgiver");
  noter.GetArbgLinje(1, 3).SetValue("2100 København Ø");
  SkatKortNoter n;
  n.Hent(noter, kKolP2Del, true);
  EXPECT_EQ(n.Person, 2);
  EXPECT_EQ(n.Bemaerkninger[1][0], "Ny arbejdsgiver");
  EXPECT_EQ(n.Arbejdsgiver[0][2], "2100 København Ø");
  n.Hent(noter, kKolP1Del, true);
  EXPECT_EQ(n.Person, 1);

  n.Hent(noter, kKolP2Del, false);
  EXPECT_EQ(n.Person, 1) << "a single person has no page 2";
  // Saving cuts the 300 characters to 255. The text for person 2 is changed after a load for a
  // single person, so Gem must leave those lines out by itself.
  n.Bemaerkninger[0][3] = std::string(300, 'x');
  n.Bemaerkninger[1][0] = "ændret";
  n.Gem(noter);
  EXPECT_EQ(noter.GetBemLinje(1, 4).GetValue().size(), 255U);
  EXPECT_EQ(noter.GetBemLinje(2, 1).GetValue(), "Ny arbejdsgiver") << "person 2's lines stay";
}

// The hint of the choice cells names the keys that end a choice: Enter only where it does not move on.
TEST_F(SkatKortIndTest, ChoiceCellsHintHowAChoiceIsEnded) {
  Kunde(Par());
  struct Tilfaelde {
    const char* vindue;
    InputVindueDefinition def;
    bool autoEnter;
    const char* hint;
  };
  const Tilfaelde tilfaelde[] = {
      {"Skattekort-oplysninger", SkatKortIndDefinition(), true, "Tryk F2 for at afslutte valg"},
      {"Skattekort-oplysninger", SkatKortIndDefinition(), false, "Tryk F2 eller Enter for at afslutte valg"},
      {"Begrænset skattepligt", BegrIndDefinition(std::make_shared<BegrOplysninger>()), true,
       "Tryk F2 for at afslutte valg"},
      {"Begrænset skattepligt", BegrIndDefinition(std::make_shared<BegrOplysninger>()), false,
       "Tryk F2 eller Enter for at afslutte valg"},
      {"Uudnyttede underskud", UUdnytIndDefinition(), true, "Tryk F2/Enter for at afslutte valg"},
      {"Uudnyttede underskud", UUdnytIndDefinition(), false, "Tryk F2/Enter for at afslutte valg"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    auto m = Vindue(t.def, 2);
    // AutoEnter has to be set before the gitter is built, because the grid has its hint as soon as
    // the constructor has run.
    m->AutoEnter = t.autoEnter;
    ASSERT_TRUE(m->Opret()) << t.vindue;
    ui::GridModel grid(static_cast<int>(m->Side(0).size()), kInputKolonner);
    RaekkeGitter gitter(*m, 0, grid);
    EXPECT_EQ(grid.ChoiceHint(), t.hint) << t.vindue << (t.autoEnter ? " with AutoEnter" : "");
  }
}

}  // namespace
}  // namespace quarel::tax_forms
