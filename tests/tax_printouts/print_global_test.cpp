/*
 * Checks the printout base through a recorder that stands in for the real section writer, so a
 * test reads back the styles and lines asked for instead of a finished page. The fixture fills an
 * isolated program folder with the report texts and sets up the calculation areas. A test then
 * writes its settings, makes a printout in one language, and compares either the strings returned
 * or the sections recorded. Settings must be written before the printout is made, while the
 * calculation parameters may change under one that already exists.
 */
#include "tax_printouts/print_global.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "customer_data/work_areas.h"
#include "support/dansk_locale.h"
#include "support/isolated_folders.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_calc/core/param_record.h"
#include "tax_printouts/optager.h"

namespace quarel::tax_printouts {
namespace {

using test::KopierRapportTekster;
using test::Optager;
using test::SkrivPrintIndstilling;
using test::Sektion;

// The order of the members matters: the areas must exist before iBrug is bound to them, and since
// members are destroyed in reverse, the printout goes first and the isolated folders last.
class Udskrift : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so the isolated program folder is
  // already there to copy into.
  Udskrift() { KopierRapportTekster(mapper.program()); }

  // A printout made after the settings of the test are written.
  TPrintGlobal& Ny(std::uint8_t sprog = 0) {
    // The plain pointer is taken before the recorder is moved into the printout, as the unique_ptr
    // is empty afterwards. Another call replaces the printout, so references from an earlier call
    // and what its recorder held must not be used after it; copy the recorder first to compare two
    // printouts.
    auto skriver = std::make_unique<Optager>();
    optager = skriver.get();
    print = std::make_unique<TPrintGlobal>(std::move(skriver));
    print->SaetSprog(sprog);
    return *print;
  }

  // The body sections written, without blocks and blanks.
  std::vector<Sektion> Linjer() const {
    std::vector<Sektion> ud;
    // Blanks have an empty style, which must be ruled out before the first character is read. The
    // '<' test drops both "<side>" and "<blok"; "blok>" does not begin with that mark and needs
    // its own test.
    for (const Sektion& s : optager->sektioner)
      if (!s.stil.empty() && s.stil[0] != '<' && s.stil != "blok>") ud.push_back(s);
    return ud;
  }

  // Writes the record into the calculation area as bytes. A printout made earlier sees the new
  // values at its next amount, which the estate test relies on when it changes the survivor
  // between two calls on the same printout.
  void SaetParam(const tax_calc::BeregnParamRec& param) {
    tax_calc::SkrivParamBytes(param, omraader->beregnParam.Bytes());
  }

  testing::IsolatedFolders mapper;
  std::unique_ptr<customer_data::Beregningsomraader> omraader = std::make_unique<customer_data::Beregningsomraader>();
  customer_data::OmraaderIBrug iBrug{*omraader};
  std::unique_ptr<TPrintGlobal> print;
  // Not owned: it points into the current printout's recorder and is null until Ny has been
  // called.
  Optager* optager = nullptr;
};

// ---- numbers

TEST_F(Udskrift, FormaterTalInTheSeparatorsOfTheLanguage) {
  struct Tilfaelde {
    std::uint8_t sprog;
    bool negativ;
    double vaerdi;
    std::uint8_t decimaler;
    const char* tekst;
  };
  // Halves round away from zero: 1656.5 gives 1.657, where rounding to the even neighbour would
  // give 1.656. The negativ flag flips the sign instead of forcing a minus, so -1234 comes out as
  // 1.234. A result that rounds to zero carries no sign, as -0.4 and -0.0 show.
  const Tilfaelde tabel[] = {
      {0, false, 1234567.5, 0, "1.234.568"}, {0, false, -1234, 0, "-1.234"}, {0, true, 0, 0, "0"},
      {0, true, -0.0, 0, "0"},               {0, false, 999.5, 0, "1.000"},  {0, false, 1656.5, 0, "1.657"},
      {0, false, 1234.5, 2, "1.234,50"},     {0, true, 1234, 0, "-1.234"},   {0, true, -1234, 0, "1.234"},
      {0, false, -0.4, 0, "0"},              {1, false, 1234567.5, 0, "1,234,568"}, {1, false, 1234.5, 2, "1,234.50"},
  };
  for (const Tilfaelde& t : tabel) {
    const TPrintGlobal& p = Ny(t.sprog);
    EXPECT_EQ(p.FormaterTal(t.negativ, 12, t.vaerdi, t.decimaler), t.tekst) << t.vaerdi << " language " << int(t.sprog);
  }
  // More whole digits than the precision: scientific notation.
  EXPECT_EQ(Ny().FormaterTal(false, 12, 1.5e13, 0), "1,5E13");
}

TEST_F(Udskrift, FormaterTalOgSummerKeepsTheTotalByMode) {
  const TPrintGlobal& p = Ny();
  // A start value other than zero shows that mode 0 replaces the total instead of adding to it.
  double total = 99;
  EXPECT_EQ(p.FormaterTalOgSummer(true, 12, 100, 0, 0, total), "-100");
  EXPECT_EQ(total, -100);
  p.FormaterTalOgSummer(false, 12, 30, 0, 1, total);
  p.FormaterTalOgSummer(false, 12, 5, 0, 2, total);
  p.FormaterTalOgSummer(false, 12, 1000, 0, 7, total);
  // Mode 0 sets the total to the sign-flipped -100, mode 1 adds 30 to give -70, mode 2 subtracts 5
  // to give -75, and mode 7 formats the 1000 without touching the total.
  EXPECT_EQ(total, -75);
}

// ---- visibility

TEST_F(Udskrift, SkalVisesByMode) {
  struct Tilfaelde {
    const char* tekst;
    std::uint8_t modus;
    bool foer;
    bool nulLinjer;
    bool efter;
  };
  // The flag is both input and output: where it comes in true, the test leaves it true, as with
  // "0" in mode 3. A blank text counts as shown in mode 0 but not in mode 3. Mode 10 trims the
  // text but minds the case, so " Ja " passes and "ja" does not. Mode 8 accepts "abc" without
  // reading it as a number, while mode 2 raises a conversion error on it below.
  const Tilfaelde tabel[] = {
      {"  ", 0, false, false, true},   {"  ", 3, false, false, false},  {"1.234", 3, false, false, true},
      {"0", 0, false, false, false},   {"0", 0, false, true, true},     {"0", 2, false, true, false},
      {"-1", 4, false, false, false},  {"-1", 5, false, false, true},   {"0", 6, false, false, true},
      {"abc", 8, false, false, true},  {"5", 7, false, false, false},   {"5", 7, true, false, true},
      {"0", 3, true, false, true},     {" Ja ", 10, false, false, true}, {"Yes", 10, false, false, true},
      {"ja", 10, false, false, false}, {"Nej", 10, false, false, false}, {" x ", 9, false, false, true},
      {"", 9, false, false, false},    {"7", 11, false, false, false},
  };
  TPrintGlobal& p = Ny();
  for (const Tilfaelde& t : tabel) {
    p.VisNulLinjer = t.nulLinjer;
    bool vis = t.foer;
    std::string ud;
    p.SkalVises(t.tekst, vis, t.modus, ud);
    EXPECT_EQ(vis, t.efter) << "\"" << t.tekst << "\" mode " << int(t.modus);
    EXPECT_EQ(ud, t.tekst);
  }
  bool vis = false;
  EXPECT_THROW(p.SkalVises("abc", vis, 2), base::EConvertError);
  // English separators: the thousands comma is dropped, the point is the decimal point.
  TPrintGlobal& engelsk = Ny(1);
  // Reset because a flag that is already true would stay true and hide the result of the next
  // call.
  vis = false;
  // Mode 6 lets "0" through, so -0.50 must be read with its decimals: cut to a whole number it
  // would count as zero and be shown.
  engelsk.SkalVises("-0.50", vis, 6);
  EXPECT_FALSE(vis);
  engelsk.SkalVises("1,234.50", vis, 4);
  EXPECT_TRUE(vis);
}

TEST_F(Udskrift, ZeroLinesFollowTheSetting) {
  EXPECT_FALSE(Ny().VisNulLinjer);  // absent: zero lines are left out
  // The stored value is the opposite of the member: false lets zero lines print, true leaves them
  // out. A new printout is made after each write to pick the value up.
  SkrivPrintIndstilling("Nulbelob", false);
  EXPECT_TRUE(Ny().VisNulLinjer);
  SkrivPrintIndstilling("Nulbelob", true);
  EXPECT_FALSE(Ny().VisNulLinjer);
}

// ---- amounts

TEST_F(Udskrift, UndividedEstateGivesTheSurvivorBothPersonsAndTheDeceasedZero) {
  tax_calc::BeregnParamRec param;
  param.UskiftetBo = 1;
  param.EfterlevendePerson = 2;
  SaetParam(param);
  customer_data::Blok48 bytes{};
  customer_data::BeloebBlok felt(bytes);
  // The first index is the person, the second the column. For code 20001 the survivor, person 2,
  // gets 1000 + 234 = 1.234 in column 1, and person 1 gets 0 although the own cell holds 1000.
  felt.SetBeloeb(1, 1, 1000);
  felt.SetBeloeb(1, 2, 4000);
  felt.SetBeloeb(2, 1, 234);
  felt.SetBeloeb(2, 2, 5000);
  const TPrintGlobal& p = Ny();
  EXPECT_EQ(p.FormaterFeltBeloeb(20001, felt, 2, 1, 12, 0, false), "1.234");
  EXPECT_EQ(p.FormaterFeltBeloeb(20001, felt, 1, 1, 12, 0, false), "0");
  // Other codes take the person's own cell; 20077 the whole-year cell whatever the column.
  EXPECT_EQ(p.FormaterFeltBeloeb(20003, felt, 1, 1, 12, 0, false), "1.000");
  EXPECT_EQ(p.FormaterFeltBeloeb(20077, felt, 1, 1, 12, 0, false), "4.000");
  // Column 2 is asked for, but 20075 takes the cell of column 1, 234 and not 5000; the last
  // argument turns its sign.
  EXPECT_EQ(p.FormaterFeltBeloeb(20075, felt, 2, 2, 12, 0, true), "-234");
  EXPECT_EQ(p.FormaterBeloeb2(20001, {10, 20}, 2, 1, 12, 0, false), "30");
  EXPECT_EQ(p.FormaterHelDelBeloeb(20001, 1, 10, 20, 12, 0, false), "0");

  // No surviving spouse recorded: both persons get 0.
  param.EfterlevendePerson = 0;
  SaetParam(param);
  // The person's own cell holds 5000, so the 0 comes from the missing survivor and not from an
  // empty field.
  EXPECT_EQ(p.FormaterFeltBeloeb(20001, felt, 2, 2, 12, 0, false), "0");
  // Without an undivided estate 20001 is the person's own amount; 20010 sums a couple.
  param = {};
  param.SamlevAegte = 1;
  SaetParam(param);
  EXPECT_EQ(p.FormaterFeltBeloeb(20001, felt, 2, 2, 12, 0, false), "5.000");
  // Both persons' cells of column 2 are added: 4000 + 5000.
  EXPECT_EQ(p.FormaterFeltBeloeb(20010, felt, 1, 2, 12, 0, false), "9.000");
}

// ---- report texts

TEST_F(Udskrift, ReportTextsByNumberAndLanguage) {
  TPrintGlobal& p = Ny(1);
  // The language argument decides here, so an English printout can still fetch a Danish text. The
  // calls without that argument follow the language of the printout.
  EXPECT_EQ(p.HentBasisTekst(0, 27), "Ja");
  EXPECT_EQ(p.HentBasisTekst(1, 27), "Yes");
  EXPECT_EQ(p.HentLandeTekst(3), "Sweden");
  // A number with no text gives a visible marker in the printout instead of an exception.
  EXPECT_EQ(p.HentBasisTekst(0, 8), "***** FEJL TEKST: 8 *****");
  EXPECT_EQ(p.JaNejTekst(false), "No");
  EXPECT_EQ(p.NejJaTekst(2), "Yes");
  EXPECT_EQ(p.NejJaTekst(3), "");
}

// The relief method of a country's foreign income, by its code; the property codes keep their own texts.
TEST_F(Udskrift, ForeignIncomeReliefMethodsByTheirCodes) {
  TPrintGlobal& p = Ny(0);
  const std::pair<std::uint8_t, const char*> metoder[] = {{0, ""},
                                                          {1, "Eksemption med progressionsforbehold"},
                                                          {2, "Eksemption"},
                                                          {3, "Credit"},
                                                          {4, "Anden lempelse"},
                                                          {5, ""}};
  for (const auto& [kode, tekst] : metoder) EXPECT_EQ(p.UdlandLempelsesTekst(kode), tekst) << int(kode);
  // The two code sets are not interchangeable: this text has code 2 for properties but code 1 for
  // foreign income.
  EXPECT_EQ(p.LempelsesTekst(2), "Eksemption med progressionsforbehold");
  // Ny replaces the printout that p refers to, so p must not be used after this line.
  EXPECT_EQ(Ny(1).UdlandLempelsesTekst(3), "Credit");
}

// The business sections print each field under the field's own caption, the one its input window shows:
// every line of a section that prints a field, by its text number, with that field (sign aside).
TEST_F(Udskrift, EveryBusinessSectionLineIsCaptionedByTheFieldItPrints) {
  const std::vector<std::pair<int, int>> linjer = {
      {18101, 2001}, {18003, 473}, {18004, 237}, {18005, 246}, {18007, 213}, {18107, 308}, {18008, 488},
      {18108, 296},  {18208, 297}, {18010, 432}, {18110, 440}, {18111, 434}, {18211, 445}, {18311, 424},
      {18012, 280},  {18978, 232}, {18713, 236}, {18613, 257}, {18513, 269}, {18413, 270}, {18013, 276},
      {18313, 277},  {18213, 278}, {18415, 205}, {18315, 226}, {18215, 227}, {18217, 209}, {18117, 211},
      {18017, 220},  {18414, 415}, {18514, 418}, {18614, 291}, {18714, 289}, {18314, 292}, {18020, 432},
      {18320, 440},  {18120, 431}, {18021, 280}, {18321, 415}, {18421, 418}, {18221, 292}, {18901, 237},
      {18902, 246},  {18903, 213}, {18906, 308}, {18904, 488}, {18905, 297}, {874, 874},   {531, 531},
      {593, 593},    {598, 598}};
  // The screen texts are read from the build's runtime folder, because the fixture copies only the
  // report texts to the test's program folder.
  const std::string skaerm = std::string(QUAREL_RUNTIME_DIR) + "/" + std::string(tax_forms::kSkaermTekstFil);
  TPrintGlobal& p = Ny();
  std::map<int, std::string> engelsk;  // field -> its English caption, the same on every line
  for (const auto& [nr, felt] : linjer) {
    SCOPED_TRACE("text " + std::to_string(nr) + ", field " + std::to_string(felt));
    EXPECT_EQ(p.HentTekst("brgn", 0, nr), tax_forms::HentKontoTekst(skaerm, felt));
    const std::string uk = p.HentTekst("brgn", 1, nr);
    EXPECT_EQ(uk.find("FEJL TEKST"), std::string::npos);
    // emplace keeps the caption already stored for a field and returns it, so later lines are
    // compared with the first. Field 432, for example, is stored by text 18010 and compared at
    // text 18020.
    EXPECT_EQ(engelsk.emplace(felt, uk).first->second, uk);
  }
  // The library fee's compensation reads as the field's own text in both languages.
  EXPECT_EQ(p.HentTekst("brgn", 0, 18978), "Godtgørelse for AM-bidrag af biblioteksafgift");
  EXPECT_EQ(p.HentTekst("brgn", 1, 18978), p.HentTekst("brgn", 1, 232));
}

TEST_F(Udskrift, TheOwnFileReaderSwitchesFiles) {
  // Two forms' own files, told apart by their texts.
  std::filesystem::copy_file(mapper.program() + "/basis_14.DK", mapper.program() + "/04037_14.DK",
                             std::filesystem::copy_options::overwrite_existing);
  // The upper-case file is removed so that only the lower-case name is left to be found.
  std::filesystem::remove(mapper.program() + "/04030_14.DK");
  std::filesystem::copy_file(mapper.program() + "/lande_14.DK", mapper.program() + "/04030_14.dk");
  TPrintGlobal& p = Ny();
  EXPECT_EQ(p.HentTekst("04037", 0, 2), "Personnummer");
  EXPECT_EQ(p.HentTekst("04030", 0, 2), "Storbritannien");  // found without regard to case
  // Going back to the first form after reading the second must give the first form's text again,
  // not one from the file last read.
  EXPECT_EQ(p.HentTekst("04037", 0, 27), "Ja");
}

TEST_F(Udskrift, AMissingFileRaisesOnlyWhenALineNeedsItsLabel) {
  TPrintGlobal& p = Ny();
  p.SkrivBeloebLinjeK1("04099", 0, 1, "0", 0, false);  // a zero line left out reads no label
  EXPECT_TRUE(Linjer().empty());
  try {
    p.SkrivBeloebLinjeK1("04099", 0, 1, "12", 0, false);
    FAIL() << "no exception";
  } catch (const EReportException& e) {
    std::string navn = mapper.program() + "/04099_14.DK";
    // The message names the whole path in capitals. The cast is needed because toupper is
    // undefined for negative char values.
    for (char& c : navn) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(std::string(e.what()), "Filen med rapporttekster " + navn + " kan ikke åbnes.");
  }
}

// ---- styles

std::set<std::string> Navne(const Optager& o) {
  // A set drops duplicates, so a size equal to the number of definitions proves that no style name
  // is defined twice.
  std::set<std::string> navne;
  for (const SektionsDefinition& d : o.definitioner) navne.insert(d.Navn);
  return navne;
}

TEST_F(Udskrift, TheSharedStylesAndWhatGraphicsChange) {
  // The widths are read in the program's own format, also where the C library takes a decimal comma.
  for (const bool danskeTal : {false, true}) {
    SCOPED_TRACE(danskeTal ? "a Danish desktop's C numbers" : "the C locale's numbers");
    // Holds the Danish number format until the end of this pass, covering both printouts made in
    // it.
    std::optional<testing::ScopedDanishCNumbers> tal;
    if (danskeTal) tal.emplace();
    SkrivPrintIndstilling("Grafik", true);
    TPrintGlobal& med = Ny();
    med.DefinerSektioner();
    med.DefinerKorteKolonner();
    med.DefinerSideOverskrift();
    // A copy, because the next Ny replaces the recorder this one comes from.
    const Optager graafik = *optager;
    EXPECT_EQ(graafik.definitioner.size(), 73u);
    EXPECT_EQ(Navne(graafik).size(), 73u);

    SkrivPrintIndstilling("Grafik", false);
    TPrintGlobal& uden = Ny();
    uden.DefinerSektioner();
    uden.DefinerKorteKolonner();
    uden.DefinerSideOverskrift();
    ASSERT_EQ(optager->definitioner.size(), 73u);
    ASSERT_EQ(optager->formater.size(), graafik.formater.size());
    for (std::size_t i = 0; i < 73; ++i) {
      const SektionsDefinition& a = graafik.definitioner[i];
      const SektionsDefinition& b = optager->definitioner[i];
      const bool ens = a.Top == b.Top && a.Bund == b.Bund && a.Venstre == b.Venstre && a.Hoejre == b.Hoejre &&
                       a.Bredder == b.Bredder && a.Skrifter == b.Skrifter;
      // Works in both directions: the grey bar must differ between the two printouts and the other
      // styles must not. Comparing by index relies on the styles being defined in the same order
      // with and without graphics.
      EXPECT_EQ(ens, a.Navn != "OverskriftCenterGraa") << a.Navn;
    }
    for (std::size_t i = 0; i < graafik.formater.size(); ++i) {
      const bool ens = graafik.formater[i].second.Skygge == optager->formater[i].second.Skygge;
      EXPECT_EQ(ens, graafik.formater[i].first != "OverskriftCenterGraa") << graafik.formater[i].first;
    }

    // The bar with graphics: a rule on all four sides and grey shading.
    const auto bar = std::find_if(graafik.definitioner.begin(), graafik.definitioner.end(),
                                  [](const SektionsDefinition& d) { return d.Navn == "OverskriftCenterGraa"; });
    ASSERT_NE(bar, graafik.definitioner.end());
    EXPECT_EQ(bar->Top, std::vector<std::int32_t>{1});
    EXPECT_EQ(bar->Hoejre, std::vector<std::int32_t>{1});
    // A per-cell rule list as written: LineRkBelobFelt frames its last cell on the right only.
    const auto felt = std::find_if(graafik.definitioner.begin(), graafik.definitioner.end(),
                                   [](const SektionsDefinition& d) { return d.Navn == "LineRkBelobFelt"; });
    EXPECT_EQ(felt->Hoejre, (std::vector<std::int32_t>{0, 0, 0, 1}));
    EXPECT_EQ(felt->Bund, std::vector<std::int32_t>{0});
    // The fractions in 15.5 and 2.5 are what a reader expecting a decimal comma would lose,
    // stopping at the point and giving 15 and 2.
    EXPECT_EQ(felt->Bredder, (std::vector<double>{15.5, 1, 2.5, 1}));
  }
}

// ---- line writers

TEST_F(Udskrift, LineWritersTestTheirCells) {
  // The form's own file is a copy of the basic texts, so the labels are known: text 1 is "Kommune"
  // and text 2 "Personnummer".
  std::filesystem::copy_file(mapper.program() + "/basis_14.DK", mapper.program() + "/04037_14.DK",
                             std::filesystem::copy_options::overwrite_existing);
  struct Tilfaelde {
    const char* navn;
    bool nulLinjer;
    void (*skriv)(TPrintGlobal&);
    std::vector<std::string> celler;  // empty: no line
  };
  // The two calculation rows pass the same five texts. The fourth, "0", leaves the line out in the
  // first; in the second the third, "5", is enough to print it. The fifth, "x", does not reach the
  // line. The label stands first except in the rubric line, where the rubric number precedes it.
  const Tilfaelde tabel[] = {
      {"K1K2 zero, zero lines off", false,
       [](TPrintGlobal& p) { p.SkrivBeloebLinjeK1K2("04037", 0, 1, "0", "0", 0, false); }, {}},
      {"K1K2 zero, zero lines on", true,
       [](TPrintGlobal& p) { p.SkrivBeloebLinjeK1K2("04037", 0, 1, "0", "0", 0, false); }, {"Kommune", "0", "0"}},
      {"K1K2 forced", false, [](TPrintGlobal& p) { p.SkrivBeloebLinjeK1K2("04037", 0, 1, "0", "0", 0, true); },
       {"Kommune", "0", "0"}},
      {"calculation line tests T4", false,
       [](TPrintGlobal& p) { p.SkrivBeregningLinjeK1K2("04037", 0, 1, {"a", "b", "5", "0", "x"}, 0); }, {}},
      {"calculation line b tests T3 too", false,
       [](TPrintGlobal& p) { p.SkrivBeregningLinjeK1K2b("04037", 0, 1, {"a", "b", "5", "0", "x"}, 0); },
       {"Kommune", "a", "b", "5", "0"}},
      {"two columns, blank and zero", false,
       [](TPrintGlobal& p) { p.Skriv2TalKolonner("04037", 0, 2, " ", "0", 1, true); }, {"#BPersonnummer#b", " ", "0"}},
      {"two columns, both blank", true,
       [](TPrintGlobal& p) { p.Skriv2TalKolonner("04037", 0, 2, "", "  ", 0, false); }, {}},
      {"amount in column 2", false, [](TPrintGlobal& p) { p.SkrivBeloebLinje("04037", 0, 1, "7", 0, 2); },
       {"Kommune", "", "7"}},
      {"short columns untested", false, [](TPrintGlobal& p) { p.SkrivKorteKolonner("04037", 0, 1, "", false, 3); },
       {"Kommune", ""}},
      {"rubric before the label", false,
       [](TPrintGlobal& p) { p.SkrivRubrikLinje("04037", 0, "12", 1, "3", "40", 0); }, {"12", "Kommune", "3", "40"}},
      {"rubric after the label", false,
       [](TPrintGlobal& p) { p.SkrivTabelLinje("04037", 0, 1, "12", "3", "40", 0); }, {"Kommune", "12", "3", "40"}},
  };
  for (const Tilfaelde& t : tabel) {
    // A new printout for each row gives an empty recorder, so the count below covers that row's
    // call alone.
    TPrintGlobal& p = Ny();
    p.VisNulLinjer = t.nulLinjer;
    t.skriv(p);
    const std::vector<Sektion> linjer = Linjer();
    if (t.celler.empty()) {
      EXPECT_TRUE(linjer.empty()) << t.navn;
    } else {
      ASSERT_EQ(linjer.size(), 1u) << t.navn;
      EXPECT_EQ(linjer[0].tekster, t.celler) << t.navn;
      EXPECT_EQ(linjer[0].sted, stedKrop) << t.navn;
    }
  }
}

TEST_F(Udskrift, AddressBlockKeepsNamesAsWrittenAndSkipsEmptyLines) {
  customer_data::StamdataRecType& sd = omraader->stamdata;
  sd.SetNavn(2, "Hansen & Co #1");
  sd.SetAdresse1(2, "Vestergade 2");
  sd.SetAdresse3(2, "2. sal");
  sd.SetPostNr(2, 8000);
  sd.SetPostBy(2, "Aarhus C");
  TPrintGlobal& p = Ny();
  p.Person = 2;
  p.SkrivAdresse();
  // Four address lines and the two block marks. The second address line is never set and must
  // leave neither a line nor a blank section; the raw list is counted because Linjer would hide a
  // blank.
  ASSERT_EQ(optager->sektioner.size(), 6u);
  EXPECT_EQ(optager->sektioner.front().stil, "<blok");
  EXPECT_EQ(optager->sektioner.back().stil, "blok>");
  std::vector<std::string> tekster;
  for (const Sektion& s : Linjer()) {
    EXPECT_EQ(s.stil, "LineAdresse");
    tekster.push_back(s.tekster.at(0));
  }
  // The '#' of a name is doubled because a single one begins a code in the cell texts, as in
  // "#BPersonnummer#b"; the '&' is left as it is.
  EXPECT_EQ(tekster, (std::vector<std::string>{"Hansen & Co ##1", "Vestergade 2", "2. sal", "8000  Aarhus C"}));
}

TEST_F(Udskrift, PageTitleIsRepeatedAsTheTableHead) {
  std::filesystem::copy_file(mapper.program() + "/basis_14.UK", mapper.program() + "/04037_14.UK",
                             std::filesystem::copy_options::overwrite_existing);
  TPrintGlobal& p = Ny(1);
  p.SkrivSideOverskrift("04037", 1);
  const std::vector<Sektion>& s = optager->sektioner;
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[1].tekster, (std::vector<std::string>{"Municipality", " "}));
  // The recorder notes this place only for the calls that start a table, so it proves that the
  // title was also given as a table head and not just written as a body line.
  EXPECT_EQ(s[4].sted, stedKropNyTabel);
  EXPECT_EQ(s[4].stil, "SideOverskrift");
  EXPECT_DOUBLE_EQ(s[5].hoejde, 0.3);
}

}  // namespace
}  // namespace quarel::tax_printouts
