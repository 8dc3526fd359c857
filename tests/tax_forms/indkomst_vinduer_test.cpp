/*
 * Opens the income and deduction windows from their definitions and checks rows, locks, boxes,
 * derived amounts, messages and cursor moves. A test sets the customer, then the record fields and
 * services, and then opens the window, which loads its rows from the shared record. An entry
 * through Rediger goes into that record, while an amount written straight into the record shows in
 * an open window after HentData. Closing is tried with KontrollerVedAfslut, with the user's answer
 * queued beforehand where one is needed, and the cursor callback tells which row was reported.
 */
#include "tax_forms/income/indkomst_vinduer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/numbers.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/income/underspec_aabner.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using tax_calc::Forskudsskat;
using tax_calc::Slutskat;

class IndkomstVindueTest : public testutil::InputVindueMiljoe {
 protected:
  // A reference into the shared work area, so a test can prepare fields before a window loads them
  // and read what an entry stored.
  cd::SkatRecType& rec() { return cd::Omraader().skatRec; }

  // Takes the definition by value, so a test can open several windows from one definition. The
  // callback is attached before Opret, and the moves collect in markoer until a test clears it.
  std::unique_ptr<InputVindue> Aaben(InputVindueDefinition def) {
    auto m = Vindue(std::move(def));
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  static RaekkePlads Plads(const InputVindue& m, std::int16_t noegle) {
    const std::optional<RaekkePlads> p = m.FindRaekke(noegle);
    EXPECT_TRUE(p.has_value()) << noegle;
    // A missing key is recorded as a failure above; the default place lets the helper return
    // instead of reading an empty optional.
    return p.value_or(RaekkePlads{});
  }
  // Returns the window's own row, not a copy, so what is read through it is the present state.
  static InputVindue::Raekke& Raekke(InputVindue& m, std::int16_t noegle) {
    const RaekkePlads p = Plads(m, noegle);
    return m.RaekkeAt(p.Side, p.Raekke);
  }
  static bool Laast(const InputVindue& m, std::int16_t noegle, int kolonne) {
    // Asks for the look of the cell, the same answer the grid gets, so a lock from the row, the
    // person or a rule counts alike.
    const RaekkePlads p = Plads(m, noegle);
    return m.Udseende(p.Side, p.Raekke, kolonne).Skrivebeskyttet;
  }
  static bool Rediger(InputVindue& m, std::int16_t noegle, int kolonne, double beloeb) {
    // Tests name rows by key because the position shifts with the tax kind and the accounting
    // link.
    const RaekkePlads p = Plads(m, noegle);
    return m.Rediger(p.Side, p.Raekke, kolonne, beloeb);
  }
  static std::vector<std::int16_t> Noegler(const InputVindue& m, int side) {
    std::vector<std::int16_t> ud;
    for (const InputVindue::Raekke& r : m.Side(side)) ud.push_back(r.Noegle);
    return ud;
  }
  // A failed check of the error number for the person, as the checks report it.
  static void Fejl(InputVindueDefinition& def, std::uint16_t fejlNr, std::uint8_t person) {
    // Takes the place of the definition's own check. Number and person are copied into the lambda,
    // as it runs when the window is closed, after this function has returned.
    def.Kontroller = [fejlNr, person](InputVindue&) {
      tax_calc::VinduesKontrol v;
      v.Udfald = tax_calc::VinduesUdfald::TilFejl;
      v.Rapport.FejlNr = fejlNr;
      v.Rapport.Person = person;
      v.Rapport.Kolonne = 1;
      return v;
    };
  }
  // To be called before the window is opened, since the link decides which rows exist and which
  // cells are open.
  void Regnskabskobling() {
    b().Kontroltjenester.RegnskabsmodulIBrug = [] { return true; };
  }

  std::vector<std::array<int, 3>> markoer;
};

// ---- the hint of the choice cells

TEST_F(IndkomstVindueTest, TheChoiceCellsTellHowAChoiceIsEndedByTheEnterSetting) {
  struct Tilfaelde {
    const char* navn;
    InputVindueDefinition (*definition)();
  };
  const Tilfaelde tilfaelde[] = {{"personal income", PersIndDefinition}, {"seafarer", SoemandIndDefinition}};
  Kunde(Par());
  for (const Tilfaelde& t : tilfaelde) {
    // Both settings are run on both windows, as the hint names Enter only when AutoEnter is off.
    for (const bool autoEnter : {false, true}) {
      SCOPED_TRACE(std::string(t.navn) + (autoEnter ? ", AutoEnter" : ""));
      auto m = Vindue(t.definition());
      // Set before Opret, so the hints are made with the setting already in place.
      m->AutoEnter = autoEnter;
      ASSERT_TRUE(m->Opret());
      const std::vector<std::string> hints = ValgHints(*m);
      // Guards the loop below, which would pass without checking anything if there were no hints.
      EXPECT_FALSE(hints.empty());
      for (const std::string& h : hints)
        EXPECT_EQ(h, autoEnter ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg");
    }
  }
}

// ---- deductions

TEST_F(IndkomstVindueTest, DeductionsRowsFollowTheTaxKindAndTheAccountingLink) {
  struct Tilfaelde {
    std::uint8_t type;
    bool kobling;
    std::size_t raekker;
  };
  // The link adds three rows for final tax (22 to 25) and none in a preliminary calculation, which
  // keeps 21 either way.
  for (const Tilfaelde t : {Tilfaelde{Slutskat, false, 22}, Tilfaelde{Slutskat, true, 25},
                            Tilfaelde{Forskudsskat, false, 21}, Tilfaelde{Forskudsskat, true, 21}}) {
    Kunde(Par(), t.type);
    // The flag is copied into the service, which may be asked after the loop variable has changed.
    b().Kontroltjenester.RegnskabsmodulIBrug = [k = t.kobling] { return k; };
    auto m = Aaben(LignIndDefinition());
    const std::vector<std::int16_t> n = Noegler(*m, 0);
    EXPECT_EQ(n.size(), t.raekker) << int(t.type) << t.kobling;
    // The lambda is called at once with 497, so har is a plain yes or no for that key.
    const bool har = [&](std::int16_t k) { return std::ranges::find(n, k) != n.end(); }(497);
    EXPECT_EQ(har, t.type == Slutskat) << "497 only for final tax";
    // The keys that the accounting link splits off must be absent here even when the link is on.
    if (t.type == Forskudsskat) {
      for (std::int16_t k : {8411, 9411, 8460, 9460}) EXPECT_EQ(std::ranges::count(n, k), 0) << k;
    }
  }
}

TEST_F(IndkomstVindueTest, DeductionsLinkedToTheAccountingModuleKeepOnlyMaintenanceAndServiceOpen) {
  Kunde(Par());
  Regnskabskobling();
  auto m = Aaben(LignIndDefinition());
  EXPECT_EQ(m->Titel(), "Indtastning af ligningsmæssige fradrag (Data overført fra Regnskabsmodulet)");
  for (std::size_t r = 0; r < m->Side(0).size(); ++r) {
    const InputVindue::Raekke& raekke = m->Side(0)[r];
    // Lock and box go together: the two rows a user may still fill in are also the two with a box.
    const bool aaben = raekke.Noegle == 8411 || raekke.Noegle == 8460;
    EXPECT_EQ(!m->Udseende(0, static_cast<int>(r), kKolP1Del).Skrivebeskyttet, aaben) << raekke.Noegle;
    EXPECT_EQ(m->BoksVist(0, static_cast<int>(r), kKolBoks1), aaben) << raekke.Noegle;
  }
  // 8411 shows field 411, the row of key 411 the transferred field 8411.
  rec().SetBeloeb("0411", 1, 1, 700);
  rec().SetBeloeb("8411", 1, 1, 300);
  // The amounts were written past the window, so its rows have to be loaded again before they are
  // compared.
  m->HentData();
  EXPECT_EQ(Raekke(*m, 8411).VistBlok().Beloeb(1, 1), 700);
  EXPECT_EQ(Raekke(*m, 411).VistBlok().Beloeb(1, 1), 300);
}

TEST_F(IndkomstVindueTest, DeductionsOfASinglePersonShowTheYearsCeilingsAndRemark301HoldsTheUser) {
  Kunde(Enlig());
  auto m = Aaben(LignIndDefinition());
  // Union dues at most 3,000, unemployment-fund contributions 74 % of what was paid, household services
  // at most 15,000 (2014).
  ASSERT_TRUE(Rediger(*m, 458, kKolP1Del, 5'000));
  ASSERT_TRUE(Rediger(*m, 412, kKolP1Del, 20'000));
  // 5,000 above the ceiling of 15,000, so the derived row must stop there.
  ASSERT_TRUE(Rediger(*m, 460, kKolP1Del, 20'000));
  // The derived rows have key 2000 plus the field and follow the entry without a reload. Row 2412
  // is a share, not a ceiling: 20,000 × 0.74 = 14,800.
  EXPECT_EQ(Raekke(*m, 2458).VistBlok().Beloeb(1, 1), 3'000);
  EXPECT_EQ(Raekke(*m, 2412).VistBlok().Beloeb(1, 1), 14'800);
  EXPECT_EQ(Raekke(*m, 2460).VistBlok().Beloeb(1, 1), 15'000);

  m->SaetAktivCelle(Plads(*m, 412).Side, Plads(*m, 412).Raekke, kKolP1Del);
  // Answering No to the remark keeps the window open, so the check returns false.
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(m->KontrollerVedAfslut());
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_NE(ui.shown[0].text.find("Bemærkning nr.   301."), std::string::npos) << ui.shown[0].text;
  EXPECT_NE(ui.shown[0].text.find("Fradrag for fagligt kontingent kr. 5.000 er reduceret til kr. 3.000."),
            std::string::npos)
      << ui.shown[0].text;
}

// ---- personal income

TEST_F(IndkomstVindueTest, PersonalIncomeConvertsAPartYearAmountAndMarksWholeYearEntries) {
  cd::StamdataRecType sd = Enlig();
  // The start date has to be in the master data before Kunde passes it on, otherwise the person
  // counts as liable for the whole year.
  FraJuli(sd, 1);
  Kunde(sd);
  auto m = Aaben(PersIndDefinition());
  ASSERT_TRUE(m->Omregnet(1));
  // 1 July to 31 December: 184 days of 365.
  ASSERT_TRUE(Rediger(*m, 212, kKolP1Del, 10'000));
  // 10,000 × 365 / 184 = 19,836.96. The amount is kept with its fraction and rounded just for
  // display, as the next check shows.
  EXPECT_NEAR(Raekke(*m, 212).VistBlok().Beloeb(1, 2), 10'000.0 * 365 / 184, 0.005);
  EXPECT_EQ(base::BeloebTilTekst(Raekke(*m, 212).VistBlok().Beloeb(1, 2)), "19.837");

  // An entry in the whole-year column sets the person's mark T210, and an entry in the part-year
  // column clears it again, so the last column used decides.
  ASSERT_TRUE(Rediger(*m, 210, kKolP1Hel, 50'000));
  EXPECT_EQ(rec().JaNej("T210", 1), 1);
  ASSERT_TRUE(Rediger(*m, 210, kKolP1Del, 30'000));
  EXPECT_EQ(rec().JaNej("T210", 1), 0);

  // Without conversion the whole-year amount is the part-year amount.
  Kunde(Enlig());
  auto uden = Aaben(PersIndDefinition());
  ASSERT_FALSE(uden->Omregnet(1));
  ASSERT_TRUE(Rediger(*uden, 212, kKolP1Del, 12'000));
  // Read from the record, second cell: the entry in the first cell was carried over unchanged.
  EXPECT_EQ(rec().Beloeb("0212", 1, 2), 12'000);
}

// The rows of boxes 11 and 15 show fields 0202 and 0207, the income before the labour-market contribution
// that the return prints in those boxes: a wage of 400,000 and other income of 10,000 (not 368,000 and
// 9,200 after the contribution of 8 %). The employment deduction beside the deductions is 7.65 % of the
// wage, at most 25,000.
TEST_F(IndkomstVindueTest, TheRowsOfBoxes11And15ShowWhatTheReturnPrintsThere) {
  Kunde(Enlig());
  auto m = Aaben(PersIndDefinition());
  ASSERT_TRUE(Rediger(*m, 7201, kKolP1Del, 400'000));
  ASSERT_TRUE(Rediger(*m, 207, kKolP1Del, 10'000));
  EXPECT_EQ(Raekke(*m, 2202).VistBlok().Beloeb(1, 1), 400'000);
  EXPECT_EQ(Raekke(*m, 2207).VistBlok().Beloeb(1, 1), 10'000);
  // A second window on the same record sees the wage entered in the first one.
  auto fradrag = Aaben(LignIndDefinition());
  // 7.65 % of 400,000 is 30,600, so the ceiling decides the result.
  EXPECT_EQ(Raekke(*fradrag, 490).VistBlok().Beloeb(1, 1), 25'000);
}

// The sign checks name a field by the code it is stored under: a negative wage (1201), pension (1210) or
// contribution-free income (1207) of person 2 puts the cursor on the row that shows it, in person 2's column,
// as a field stored under its own number (260) does.
TEST_F(IndkomstVindueTest, PersonalIncomeFindsTheRowOfEverySignErrorTheChecksReport) {
  // Pairs the code reported by the check with the key of the row that shows it; the first three
  // differ, and 0260 is the plain case.
  const struct {
    const char* kode;
    std::int16_t noegle;
  } felter[] = {{"1201", 7201}, {"1210", 210}, {"1207", 207}, {"0260", 260}};
  for (const auto& f : felter) {
    Kunde(Par());
    rec().SetBeloeb(f.kode, 2, 1, -5);
    // Both cells get the same amount, as they would for a person liable the whole year.
    rec().SetBeloeb(f.kode, 2, 2, -5);
    // The fixture keeps one list for the whole test, so moves from the round before must go.
    markoer.clear();
    auto m = Aaben(PersIndDefinition());
    ui.queueAnswer(platform::Answer::Cancel);
    EXPECT_FALSE(m->KontrollerVedAfslut()) << f.kode;
    const RaekkePlads p = Plads(*m, f.noegle);
    ASSERT_EQ(markoer.size(), 1u) << f.kode;
    // The column comes from the person in the report: person 2 leads to kKolP2Del.
    EXPECT_EQ(markoer[0], (std::array<int, 3>{p.Side, p.Raekke, kKolP2Del})) << f.kode;
    // Cleared so that the next round meets just its own negative amount.
    rec().SetBeloeb(f.kode, 2, 1, 0);
    rec().SetBeloeb(f.kode, 2, 2, 0);
  }
}

TEST_F(IndkomstVindueTest, PersonalIncomeTakesNoChangeBelowHalfAKrone) {
  Kunde(Par());
  rec().SetBeloeb("0212", 2, 1, 1'000);
  auto m = Aaben(PersIndDefinition());
  // The difference of 0.4 is below half a krone. The entry is accepted, yet nothing counts as
  // changed: no flag on the window and no call to the counters.
  ASSERT_TRUE(Rediger(*m, 212, kKolP2Del, 1'000.4));
  EXPECT_FALSE(m->AendretFlag);
  EXPECT_EQ(aendringer, 0);
  EXPECT_EQ(ikkeAktuel, 0);
}

TEST_F(IndkomstVindueTest, PersonalIncomeHidesRowsWithoutAmountsAndShowsThemWhenOneArrives) {
  Kunde(Par());
  // One amount in the last of the four cells, to show that the row does not look at the first cell
  // alone.
  rec().SetBeloeb("0267", 2, 2, 10);
  auto m = Aaben(PersIndDefinition());
  EXPECT_TRUE(Raekke(*m, 272).Skjult);
  EXPECT_FALSE(Raekke(*m, 267).Skjult) << "one amount of the four shows the row";
  EXPECT_TRUE(Raekke(*m, 274).Skjult);
  EXPECT_TRUE(Raekke(*m, 9202).Skjult) << "no undivided estate and no amount";
  rec().SetBeloeb("0272", 1, 1, 5);
  // Whether a row is hidden is decided again on loading, so a row can appear while the window is
  // open.
  m->HentData();
  EXPECT_FALSE(Raekke(*m, 272).Skjult);
}

TEST_F(IndkomstVindueTest, PersonalIncomeLayoutsHaveTheirRowsPerPage) {
  // The tax kind changes the first page alone, 48 rows against 40; the second has 18 in both.
  for (const auto& [type, side1] : {std::pair{Slutskat, 48u}, std::pair{Forskudsskat, 40u}}) {
    Kunde(Par(), type);
    auto m = Aaben(PersIndDefinition());
    ASSERT_EQ(m->AntalSider(), 2);
    EXPECT_EQ(m->Side(0).size(), side1);
    EXPECT_EQ(m->Side(1).size(), 18u);
    // The box number shares the field column for final tax and not in a preliminary calculation.
    EXPECT_EQ(m->RbIFeltKolonne(), type == Slutskat);
  }
}

TEST_F(IndkomstVindueTest, AnsweringNoToRow2117AsksBeforeField318IsCleared) {
  Kunde(Par());
  rec().SetJaNej("2117", 1, 1);
  rec().SetBeloeb("0318", 1, 1, 4'000);
  std::vector<std::pair<std::string, int>> slettet;
  // Notes the calls that would delete lines, so the test can tell that No deletes nothing and Yes
  // deletes for one person.
  b().Kunde.SletLinjer = [&](cd::FeltKode kode, int p) { slettet.emplace_back(std::string(kode.Tekst()), p); };
  auto m = Aaben(PersIndDefinition());
  const RaekkePlads ja = Plads(*m, 2117);
  // The answer stored before opening governs the lock straight away, without an edit.
  EXPECT_FALSE(Laast(*m, 318, kKolP1Del)) << "Ja opens field 318";
  EXPECT_TRUE(Laast(*m, 318, kKolP2Del)) << "person 2 answered Nej";
  EXPECT_FALSE(m->BoksVist(Plads(*m, 318).Side, Plads(*m, 318).Raekke, kKolBoks2));

  // No: "Ja" and field 318 stay.
  ui.queueAnswer(platform::Answer::No);
  // Changes the shown choice alone, as a grid does while the user edits; 1 is the person and 0 is
  // Nej.
  m->SaetVistValg(ja.Side, ja.Raekke, 1, 0);
  // Treats the shown choice as a finished edit, which is what raises the question.
  m->CelleRedigeret(ja.Side, ja.Raekke, kKolP1Del);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].question);
  EXPECT_EQ(ui.shown[0].text, "Der er tidligere indtastet i felt 318. \r\nØnskes dette nulstillet?");
  EXPECT_EQ(rec().JaNej("2117", 1), 1);
  EXPECT_EQ(rec().Beloeb("0318", 1, 1), 4'000);
  // The shown choice had already become Nej, so keeping the amount also means putting the shown
  // choice back.
  EXPECT_EQ(m->RaekkeAt(ja.Side, ja.Raekke).Vist.Valg[0], 1);
  EXPECT_TRUE(slettet.empty());

  // Yes: the person's 318 cells and lines go, the cells close without a box.
  ui.queueAnswer(platform::Answer::Yes);
  // The refused attempt restored Ja, so the choice has to be set to Nej once more.
  m->SaetVistValg(ja.Side, ja.Raekke, 1, 0);
  m->CelleRedigeret(ja.Side, ja.Raekke, kKolP1Del);
  EXPECT_EQ(rec().JaNej("2117", 1), 0);
  EXPECT_EQ(rec().Beloeb("0318", 1, 1), 0);
  // A single call, for person 1; person 2's lines are not asked for.
  EXPECT_EQ(slettet, (std::vector<std::pair<std::string, int>>{{"0318", 1}}));
  EXPECT_TRUE(Laast(*m, 318, kKolP1Del));
  EXPECT_TRUE(m->AendretFlag);
}

TEST_F(IndkomstVindueTest, Row2117ShowsJaAgainWhenTheUserKeepsField318) {
  Kunde(Par());
  rec().SetJaNej("2117", 1, 1);
  rec().SetBeloeb("0318", 1, 1, 4'000);
  auto m = Aaben(PersIndDefinition());
  const RaekkePlads ja = Plads(*m, 2117);
  ui::GridModel grid(1, kInputKolonner);
  RaekkeGitter gitter(*m, ja.Side, grid);
  // The grid holds its own display texts, so the window has to tell it when a rule has changed
  // what a row shows.
  m->OnVisningAendret = [&] { gitter.Opdater(); };
  ASSERT_TRUE(grid.SetCurrent(ja.Raekke, kKolP1Del));
  ASSERT_EQ(grid.DisplayText(ja.Raekke, kKolP1Del), "Ja");

  ui.queueAnswer(platform::Answer::No);
  ASSERT_TRUE(grid.BeginEdit());
  ASSERT_TRUE(grid.SetEditText("Nej"));
  // The question comes when the edit is committed, so the answer must already be queued.
  ASSERT_TRUE(grid.CommitEdit());
  ASSERT_EQ(ui.shown.size(), 1u);
  // The grid had taken "Nej" as typed; it shows "Ja" again because the window put the choice back
  // and had the grid refreshed.
  EXPECT_EQ(grid.DisplayText(ja.Raekke, kKolP1Del), "Ja");
  EXPECT_FALSE(grid.Locked(Plads(*m, 318).Raekke, kKolP1Del)) << "field 318 stays open";
}

// ---- capital income

TEST_F(IndkomstVindueTest, CapitalIncomeWithTheAccountingLinkSplitsField485) {
  Kunde(Par());
  Regnskabskobling();
  InputVindueDefinition def = KapIndDefinition();
  // Must come before Aaben, which copies the definition; the same definition is used again in the
  // loop below.
  Fejl(def, 20219, 2);
  auto m = Aaben(def);
  // Field 485 is split into 8485, 9485 and 485, two rows more than the seven without the link.
  ASSERT_EQ(m->Side(1).size(), 9u);
  EXPECT_TRUE(Laast(*m, 9485, kKolP1Del));
  EXPECT_TRUE(Laast(*m, 485, kKolP1Del));
  // Of the three rows this one alone takes entries, so it is also where the cursor has to land.
  EXPECT_FALSE(Laast(*m, 8485, kKolP1Del));
  EXPECT_TRUE(m->BoksVist(Plads(*m, 8485).Side, Plads(*m, 8485).Raekke, kKolBoks1));
  EXPECT_TRUE(Laast(*m, 233, kKolP1Del)) << "page 1 is the accounting module's";
  EXPECT_FALSE(m->KontrollerVedAfslut());
  ASSERT_EQ(markoer.size(), 1u);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{1, Plads(*m, 8485).Raekke, kKolP2Del}));

  // Without the link, and in the preliminary layout, field 485 is one row and 20219 moves nothing.
  for (std::uint8_t type : {Slutskat, Forskudsskat}) {
    Kunde(Par(), type);
    // The link is reported for the preliminary calculation and not for final tax, so one loop
    // covers a missing link and a link the layout makes no use of.
    b().Kontroltjenester.RegnskabsmodulIBrug = [type] { return type == Forskudsskat; };
    markoer.clear();
    auto en = Aaben(def);
    EXPECT_EQ(en->Side(1).size(), type == Slutskat ? 7u : 6u);
    EXPECT_FALSE(Laast(*en, 485, kKolP1Del));
    // The check still fails and keeps the window open; there is just no split row to move to.
    EXPECT_FALSE(en->KontrollerVedAfslut());
    EXPECT_TRUE(markoer.empty());
  }
}

// ---- share income

// 5,000 kroner of Danish listed dividends: the derived rows of foreign dividends (509, 503) stay 0, the share
// income of the calculation is 5,000, the dividend tax withheld 27 % of it, and no tax was withheld abroad.
TEST_F(IndkomstVindueTest, ShareIncomeOfDanishDividendsAfterTheCalculation) {
  Kunde(Enlig());
  // Both cells are filled because the record is written directly, without the window's carry-over
  // to the whole year.
  for (int del = 1; del <= 2; ++del) rec().SetBeloeb("0501", 1, del, 5'000);
  // Must run before the window is opened: rows 537, 1004 and 539 show results that the calculation
  // stores.
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  auto m = Aaben(AktieIndDefinition());
  const struct {
    std::int16_t noegle;
    // Row 1004 is the tax withheld: 5,000 × 0.27 = 1,350.
    double beloeb;
  } forventet[] = {{501, 5'000}, {509, 0}, {503, 0}, {537, 5'000}, {1004, 1'350}, {539, 0}};
  for (const auto& f : forventet) EXPECT_EQ(Raekke(*m, f.noegle).VistBlok().Beloeb(1, 1), f.beloeb) << f.noegle;
  EXPECT_EQ(Raekke(*m, 537).Etiket.Tekst, "Aktieindkomst i alt");
}

// ---- seafarer income

TEST_F(IndkomstVindueTest, SeafarerJaForPerson1ClosesItsCellsOfFields450And453AndRemovesItsLines) {
  Kunde(Par());
  // A small store of lines by field and person; both services below work on it, so a deletion
  // shows in the next count.
  std::set<std::pair<std::string, int>> linjer = {{"0450", 1}, {"0450", 2}, {"0453", 1}};
  // Set before opening, because the boxes and locks get their state from the line counts when the
  // window loads.
  b().Kunde.AntalLinjer = [&](cd::FeltKode kode, int p) -> std::size_t {
    return linjer.count({std::string(kode.Tekst()), p});
  };
  b().Kunde.SletLinjer = [&](cd::FeltKode kode, int p) { linjer.erase({std::string(kode.Tekst()), p}); };
  auto m = Aaben(SoemandIndDefinition());
  // "Nej": the boxes are there, closed cells where a field has lines.
  EXPECT_EQ(Raekke(*m, 450).Vist.Attr.Underspec, (std::array<std::uint8_t, 2>{kHarLinjer, kHarLinjer}));
  // Person 1 has lines on field 453 and person 2 has none, so one row shows both states of a box.
  EXPECT_EQ(Raekke(*m, 453).Vist.Attr.Underspec, (std::array<std::uint8_t, 2>{kHarLinjer, kIngenLinjer}));
  EXPECT_FALSE(Laast(*m, 453, kKolP2Del));

  const RaekkePlads ja = Plads(*m, 2116);
  // Choice 1 is Ja; as with other edits it takes effect in CelleRedigeret.
  m->SaetVistValg(ja.Side, ja.Raekke, 1, 1);
  m->CelleRedigeret(ja.Side, ja.Raekke, kKolP1Del);
  EXPECT_EQ(rec().JaNej("2116", 1), 1);
  // Both of person 1's entries are gone, and person 2's line on field 450 is still there.
  EXPECT_EQ(linjer, (std::set<std::pair<std::string, int>>{{"0450", 2}}));
  for (std::int16_t felt : {450, 453}) {
    EXPECT_TRUE(Laast(*m, felt, kKolP1Del)) << felt;
    // Not the same as kIngenLinjer, which is a box without lines: here the box itself is gone.
    EXPECT_EQ(Raekke(*m, felt).Vist.Attr.Underspec[0], kIngenUnderspec) << felt;
  }
  EXPECT_FALSE(Laast(*m, 453, kKolP2Del)) << "person 2 is not touched";
  EXPECT_EQ(Raekke(*m, 450).Vist.Attr.Underspec[1], kHarLinjer);
}

TEST_F(IndkomstVindueTest, SeafarerLinesThatAFileBringsWithJaStayWhenTheWindowOpensOrIsActivated) {
  Kunde(Par());
  rec().SetJaNej("2116", 2, 1);
  int slettet = 0;
  // Reports a line for whatever field and person is asked, so a deletion tied to loading would
  // have something to delete.
  b().Kunde.AntalLinjer = [](cd::FeltKode, int) -> std::size_t { return 1; };
  b().Kunde.SletLinjer = [&](cd::FeltKode, int) { ++slettet; };
  auto m = Aaben(SoemandIndDefinition());
  // Opening, activating and reloading all apply the Ja rule to locks and boxes, but deleting lines
  // is left to the user's own edit of the choice.
  m->Aktiver();
  m->HentData();
  EXPECT_EQ(slettet, 0);
  EXPECT_TRUE(Laast(*m, 450, kKolP2Del));
  // The line still exists and is merely out of reach while the answer is Ja.
  EXPECT_EQ(Raekke(*m, 450).Vist.Attr.Underspec[1], kIngenUnderspec);
}

TEST_F(IndkomstVindueTest, SeafarerError20502FindsTheRowOfTheFilledField) {
  Kunde(Par());
  // The report carries an error number and a person but no field, so the row has to be found from
  // the amount in the record; this is the one the test fills.
  rec().SetBeloeb("0741", 2, 1, 100);
  InputVindueDefinition def = SoemandIndDefinition();
  Fejl(def, 20502, 2);
  auto m = Aaben(def);
  EXPECT_FALSE(m->KontrollerVedAfslut());
  ASSERT_EQ(markoer.size(), 1u);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{0, Plads(*m, 741).Raekke, kKolP2Del}));
}

// ---- capital explanation

TEST_F(IndkomstVindueTest, TheCapitalExplanationOfPerson2ShowsAndWritesOnlyPerson2sCells) {
  Kunde(Par());
  rec().SetBeloeb("0104", 1, 1, 111);
  rec().SetBeloeb("0104", 1, 2, 222);
  rec().SetBeloeb("0104", 2, 1, 500'000);
  rec().SetBeloeb("0104", 2, 2, 650'000);
  // The person is part of the definition: the window has one person's cells, spread over the
  // columns that elsewhere belong to two.
  InputVindueDefinition def = KapForklarDefinition(2);
  auto m = Aaben(def);
  EXPECT_EQ(m->Titel(), "Kapitalforklaring vedrørende 2014 for Person 2");
  EXPECT_EQ(m->Side(0).size(), 31u);
  EXPECT_EQ(m->Overskrifter()[kKolTekst], "Tekst");
  EXPECT_EQ(m->Overskrifter()[kKolP1Del], "");
  // The first cell (primo) in column 3, the second (ultimo) in column 6.
  EXPECT_EQ(m->BlokCelle(kKolP1Del), (std::pair{2, 1}));
  EXPECT_EQ(m->BlokCelle(kKolP2Del), (std::pair{2, 2}));
  // Key 21104 stands for field 0104 in this window, and kKolP2Del is its second cell, ultimo.
  ASSERT_TRUE(Rediger(*m, 21104, kKolP2Del, 700'000));
  EXPECT_EQ(rec().Beloeb("0104", 2, 2), 700'000);
  EXPECT_EQ(rec().Beloeb("0104", 2, 1), 500'000) << "no whole-year rule between primo and ultimo";
  EXPECT_EQ(rec().Beloeb("0104", 1, 1), 111);
  EXPECT_EQ(rec().Beloeb("0104", 1, 2), 222);
  // Writing back must leave the other person's cells as they were, although this window does not
  // show them.
  m->SkrivTilbage();
  EXPECT_EQ(rec().Beloeb("0104", 1, 1), 111) << "person 1's cells as loaded";

  // Income rows take the second cell only, expenses the first only, each with its own box.
  EXPECT_TRUE(Laast(*m, 21011, kKolP1Del));
  EXPECT_FALSE(Laast(*m, 21011, kKolP2Del));
  // The box follows the cell that takes the amount, so an income row has its box in front of the
  // second cell.
  EXPECT_FALSE(m->BoksVist(0, Plads(*m, 21011).Raekke, kKolBoks1));
  EXPECT_TRUE(m->BoksVist(0, Plads(*m, 21011).Raekke, kKolBoks2));
  EXPECT_FALSE(Laast(*m, 21021, kKolP1Del));
  EXPECT_TRUE(Laast(*m, 21021, kKolP2Del));
  // Locked in the first cell as well, like an income row.
  EXPECT_TRUE(Laast(*m, 21071, kKolP1Del));
}

TEST_F(IndkomstVindueTest, TheCapitalExplanationHasItsOwnColoursAndBlankCells) {
  Kunde(Par());
  auto m = Aaben(KapForklarDefinition(1));
  const auto look = [&](int raekke, int kolonne) { return m->Udseende(0, raekke, kolonne); };
  const auto raekkeAf = [&](std::int16_t noegle) { return Plads(*m, noegle).Raekke; };
  const auto farver = [](const CelleUdseende& u) { return std::pair{u.Farve, u.FontFarve}; };
  // Pairs of background and font colour, in the order the lambda above returns them.
  const std::pair aqua{ui::clAqua, ui::clBlack}, graa{ui::clGray, ui::clWhite}, soelv{kLukketFarve, ui::clBlack};
  // Row 0 is the main heading "FORMUEOPLYSNINGER" with "PRIMO" and "ULTIMO".
  for (int k : {kKolTekst, kKolBoks1, kKolP1Del, kKolBoks2, kKolP2Del}) EXPECT_EQ(farver(look(0, k)), aqua) << k;
  int underoverskrift = -1;
  for (int r = 0; r < static_cast<int>(m->Side(0).size()); ++r)
    if (m->Side(0)[static_cast<std::size_t>(r)].Etiket.Tekst == "Indtægter") underoverskrift = r;
  // Stops the test before -1 could be used as a row number.
  ASSERT_GE(underoverskrift, 0);
  EXPECT_EQ(look(underoverskrift, kKolTekst).FontFarve, ui::clNavy);
  // A computed row is white on grey, its box cells grey.
  for (int k : {kKolTekst, kKolP1Del, kKolP2Del}) EXPECT_EQ(farver(look(raekkeAf(21001), k)), graa) << k;
  // Box cells are compared by background alone.
  EXPECT_EQ(look(raekkeAf(21001), kKolBoks1).Farve, ui::clGray);
  EXPECT_TRUE(look(raekkeAf(21001), kKolP1Del).Skrivebeskyttet);
  // A read-only row is silver with black text.
  EXPECT_EQ(farver(look(raekkeAf(21121), kKolP2Del)), soelv);
  // An income row takes the second cell only: the first is blank and silver, the second open.
  EXPECT_FALSE(m->ErBeloebsCelle(0, raekkeAf(21011), kKolP1Del));
  EXPECT_EQ(farver(look(raekkeAf(21011), kKolP1Del)), soelv);
  // ErBeloebsCelle tells a blank cell from a locked one: both look silver, but a blank cell has no
  // amount to show.
  EXPECT_TRUE(m->ErBeloebsCelle(0, raekkeAf(21011), kKolP2Del));
  // An open cell has the ordinary window colours.
  EXPECT_EQ(farver(look(raekkeAf(21011), kKolP2Del)), (std::pair{ui::clWindow, ui::clWindowText}));
  // An expense row is the mirror image: its second cell is the blank one.
  EXPECT_FALSE(m->ErBeloebsCelle(0, raekkeAf(21021), kKolP2Del));
  EXPECT_EQ(m->Definition().AktivCelleFarver, (std::pair{ui::clTeal, ui::clWhite}));
}

TEST_F(IndkomstVindueTest, TheCapitalExplanationPutsTheCursorOnlyForItsOwnPerson) {
  // The window belongs to person 2 in both rounds; just the person in the report changes, and with
  // it whether the cursor may move.
  for (const auto& [person, flyttet] : {std::pair{std::uint8_t{1}, false}, std::pair{std::uint8_t{2}, true}}) {
    Kunde(Par());
    InputVindueDefinition def = KapForklarDefinition(2);
    // The person is copied into the check, which runs later, when closing is tried.
    def.Kontroller = [person](InputVindue&) {
      tax_calc::VinduesKontrol v;
      v.Udfald = tax_calc::VinduesUdfald::TilFejl;
      v.Rapport.FejlNr = 21024;
      v.Rapport.Person = person;
      // Column 2 of the report is the second cell, which this window shows in kKolP2Del.
      v.Rapport.Kolonne = 2;
      return v;
    };
    markoer.clear();
    auto m = Aaben(def);
    // The window stays open in both rounds, also when the error is the other person's and the
    // cursor does not move.
    EXPECT_FALSE(m->KontrollerVedAfslut());
    if (flyttet)
      EXPECT_EQ(markoer, (std::vector<std::array<int, 3>>{{0, Plads(*m, 21024).Raekke, kKolP2Del}}));
    else
      EXPECT_TRUE(markoer.empty());
  }
}

// ---- sub-specifications

TEST_F(IndkomstVindueTest, BoxesHandTheirDialogTheBlocksOfTheirTable) {
  struct Tilfaelde {
    InputVindueDefinition (*definition)();
    std::int16_t noegle;
    int kolonne;
    UnderspecDialog dialog;
    int variant;
    // The record fields in the order the dialog gets them. The order matters, as the comparison is
    // element by element and the row key need not be among them.
    std::vector<cd::FeltKode> blokke;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {LignIndDefinition, 411, kKolBoks1, UnderspecDialog::Underhold, 0, {"0411"}},
      {LignIndDefinition, 460, kKolBoks2, UnderspecDialog::ServiceFradrag, 0, {"0460"}},
      {LignIndDefinition, 417, kKolBoks1, UnderspecDialog::UnderSpec3, 7, {"0417"}},
      {PersIndDefinition, 7201, kKolBoks2, UnderspecDialog::UnderSpec1, 1, {"9101", "1101", "4201", "2201", "1201"}},
      {PersIndDefinition, 207, kKolBoks1, UnderspecDialog::UnderSpec1, 2, {"9107", "1107", "4207", "2207", "1207"}},
      {PersIndDefinition, 260, kKolBoks2, UnderspecDialog::UnderSpec1, 1, {"9160", "1118", "4260", "1260", "0260"}},
      {PersIndDefinition, 363, kKolBoks1, UnderspecDialog::UnderSpec2, 1, {"0363", "1112"}},
      {PersIndDefinition, 9201, kKolBoks1, UnderspecDialog::UnderSpec3, 13, {"9201"}},
      {KapIndDefinition, 485, kKolBoks1, UnderspecDialog::PrivateRenteudgifter, 7, {"0485"}},
      {KapIndDefinition, 247, kKolBoks1, UnderspecDialog::UnderSpec3, 8, {"0247"}},
      {AktieIndDefinition, 352, kKolBoks2, UnderspecDialog::UnderSpec3, 7, {"0352"}},
      {SoemandIndDefinition, 272, kKolBoks2, UnderspecDialog::UnderSpec1, 1, {"9172", "1172", "4272", "5272", "0272"}},
      {SoemandIndDefinition, 717, kKolBoks1, UnderspecDialog::UnderSpec3, 12, {"0717"}},
      {SoemandIndDefinition, 267, kKolBoks1, UnderspecDialog::UnderSpec2, 1, {"1119", "0267"}},
      {[] { return KapForklarDefinition(2); }, 21031, kKolBoks2, UnderspecDialog::UnderSpec3, 2, {"0031"}},
  };
  std::vector<UnderspecAnmodning> anmodninger;
  // Takes the place of the dialogs and notes what they would have been given. Returning no value
  // counts as cancelled, so the windows stay unchanged.
  UnderspecAabnerHook() = [&](tax_calc::Beregning&, const UnderspecAnmodning& a) -> std::optional<bool> {
    anmodninger.push_back(a);
    return std::nullopt;
  };
  for (const Tilfaelde& t : tilfaelde) {
    Kunde(Par());
    anmodninger.clear();
    auto m = Aaben(t.definition());
    const RaekkePlads p = Plads(*m, t.noegle);
    // Underspecifikation works on the active cell, so the box has to be made active first.
    m->SaetAktivCelle(p.Side, p.Raekke, t.kolonne);
    m->Underspecifikation();
    // Stops here if no request came, before the first element is read.
    ASSERT_EQ(anmodninger.size(), 1u) << t.noegle;
    const UnderspecAnmodning& a = anmodninger[0];
    EXPECT_EQ(a.Dialog, t.dialog) << t.noegle;
    EXPECT_EQ(a.Variant, t.variant) << t.noegle;
    EXPECT_EQ(a.Blokke, t.blokke) << t.noegle;
    // The side of the box gives the person: the first box column is person 1 and the second person
    // 2.
    EXPECT_EQ(a.Person, t.kolonne == kKolBoks1 ? 1 : 2) << t.noegle;
    EXPECT_EQ(a.Kolonne, t.kolonne) << t.noegle;
    if (t.noegle == 21031) {
      EXPECT_EQ(a.Slot, 2) << "the box of the second cell";
      EXPECT_EQ(a.FeltTekst, "21031");
    }
  }
  // The hook outlives the test and refers to the local list, so it is taken away before that list
  // is gone.
  UnderspecAabnerHook() = nullptr;
}

TEST_F(IndkomstVindueTest, AConfirmedDialogLeavesItsTotalsInTheRowAndClosesTheCells) {
  Kunde(Par());
  // Without a value the dialog is cancelled; with true it is confirmed.
  std::optional<bool> svar;
  UnderspecAabnerHook() = [&](tax_calc::Beregning& b, const UnderspecAnmodning& a) {
    // Writes the total into the record as a confirmed dialog does. The first block of the request
    // is the field's own, here 0501.
    if (svar) b.SkatRec.SetBeloeb(a.Blokke.front(), a.Person, 1, 2'500);
    return svar;
  };
  auto m = Aaben(AktieIndDefinition());
  const RaekkePlads p = Plads(*m, 501);
  m->SaetAktivCelle(p.Side, p.Raekke, kKolBoks2);
  m->Underspecifikation();
  // After a cancel the box stays without lines and the cell stays open for direct entry.
  EXPECT_EQ(m->RaekkeAt(p.Side, p.Raekke).Vist.Attr.Underspec[1], kIngenLinjer) << "cancelled";
  EXPECT_FALSE(Laast(*m, 501, kKolP2Del));

  svar = true;
  m->SaetAktivCelle(p.Side, p.Raekke, kKolBoks2);
  m->Underspecifikation();
  EXPECT_EQ(m->RaekkeAt(p.Side, p.Raekke).Vist.Attr.Underspec[1], kHarLinjer);
  // The test does not call HentData, so the window itself fetched the new total after the dialog
  // was confirmed.
  EXPECT_EQ(m->RaekkeAt(p.Side, p.Raekke).VistBlok().Beloeb(2, 1), 2'500);
  EXPECT_EQ(rec().Beloeb("0501", 2, 1), 2'500);
  EXPECT_TRUE(Laast(*m, 501, kKolP2Del));
  // Lines close the cells of the person they belong to; person 1 can still type an amount.
  EXPECT_FALSE(Laast(*m, 501, kKolP1Del));
  UnderspecAabnerHook() = nullptr;
}

}  // namespace
}  // namespace quarel::tax_forms
