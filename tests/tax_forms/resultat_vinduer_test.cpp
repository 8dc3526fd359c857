// The pages of the four result windows, built from result records set by hand.

#include "tax_forms/results/resultat_vinduer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "customer_data/felt_kode.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/input/konto_tekst.h"

namespace quarel::tax_forms {
namespace {

using Art = ResultatVindueArt;

// No tax calculation runs here: the tests write the figures straight into b, and the window model
// turns them into pages and rows. Figures must be in place before a model is made, or be followed
// by OpdaterData.
class ResultatVinduerTest : public ::testing::Test {
 protected:
  tax_calc::Beregning b;
  ResultatTabelKontekst k;

  void SetUp() override {
    k.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
    // Status 1 gives the window two person columns; the test of the unmarried customer changes
    // this value alone and loses the second one.
    b.Stamdata.SetCivilSt(1);
    b.Param.Gift = 1;
    tax_calc::SaetBeregningstype(b, tax_calc::Slutskat);
  }
  // Writes into column 1 of the person's field, the column these tests use for amounts.
  void Felt(int felt, int p, double v) { b.SkatRec.SetBeloeb(customer_data::FeltKode(felt), p, 1, v); }

  // Takes the visible rows in page order, so comparing the whole list checks hidden rows and
  // sequence at once.
  static std::vector<std::int32_t> Tekstnumre(const ResultatVindueModel& m, int side) {
    std::vector<std::int32_t> nr;
    for (const ResultatRaekke* r : m.VisteRaekker(side)) nr.push_back(r->Data.TekstNr);
    return nr;
  }
  static std::vector<std::string> Tekster(const ResultatVindueModel& m, int side) {
    std::vector<std::string> t;
    for (const ResultatRaekke* r : m.VisteRaekker(side)) t.push_back(r->Tekst);
    return t;
  }
  // What a person's cell of the row with the text number shows.
  static ResultatVaerdi Vist(const ResultatVindueModel& m, int side, std::int32_t tekstNr, int person) {
    // EXPECT_NE reports a missing row but does not leave the function, so the return below keeps
    // the null pointer from being used. The value goes through ResultatCelleData and therefore has
    // the sign the user sees.
    const ResultatRaekke* r = m.FindRaekke(side, tekstNr);
    EXPECT_NE(r, nullptr) << tekstNr;
    if (r == nullptr) return {};
    return ResultatCelleData(person, ResultatKolonner{}, *r);
  }
};

TEST_F(ResultatVinduerTest, TheIncomeTotalOfTheOverviewIsShownOnlyWhenSomethingAdjustsIt) {
  b.R2[1].PersIndk = 300'000;
  b.R2[1].KapIndk = -20'000;
  b.R2[1].LignFradr3 = 30'000;
  b.R2[1].SkplIndkBeregnet = 250'000;
  {
    ResultatVindueModel m(Art::IndkomstBeregning, b, k);
    // 300,000 - 20,000 - 30,000 is already the 250,000 of the taxable income, so the total row
    // 18919 is left out.
    EXPECT_EQ(Tekstnumre(m, 0), (std::vector<std::int32_t>{13052, 13053, 13054, 13097, 537}));
    EXPECT_EQ(std::get<double>(Vist(m, 0, 13054, 1)), -30'000);
  }
  // Field 454 lowers the taxable income: the total above it is shown, from the summary.
  Felt(454, 2, 1'000);
  ResultatVindueModel m(Art::IndkomstBeregning, b, k);
  // The amount was given to person 2, yet the total and the 454 row now appear on the page, and
  // person 1's total can be read too.
  EXPECT_EQ(Tekstnumre(m, 0), (std::vector<std::int32_t>{13052, 13053, 13054, 18919, 454, 13097, 537}));
  EXPECT_EQ(std::get<double>(Vist(m, 0, 18919, 1)), 250'000);
  EXPECT_EQ(std::get<double>(Vist(m, 0, 454, 2)), -1'000);
}

TEST_F(ResultatVinduerTest, TheWholeYearTotalAddsTheRoundedRows) {
  b.PersonGrundlag.DelaarsPerson[1] = 1;
  // The rows show 100,000, 50,000 and -20,001, which add up to 129,999. Adding first and rounding
  // afterwards would give 130,000, and the page would not add up for the reader.
  b.R1[1].PersIndk = 100'000.4;
  b.R1[1].KapIndk = 50'000.4;
  b.R1[1].LignFradr3 = 20'000.6;
  ResultatVindueModel m(Art::IndkomstBeregning, b, k);
  ASSERT_TRUE(m.SideNr(1).Aktiv);
  EXPECT_EQ(Tekstnumre(m, 1), (std::vector<std::int32_t>{13052, 13053, 13054, 18919}));
  EXPECT_EQ(std::get<double>(Vist(m, 1, 18919, 1)), 129'999);
  // Without a part-year person the page is not built.
  b.PersonGrundlag.DelaarsPerson[1] = 0;
  // A new model is needed, since which pages are active is settled when the window is made.
  ResultatVindueModel helaar(Art::IndkomstBeregning, b, k);
  EXPECT_FALSE(helaar.SideNr(1).Aktiv);
  EXPECT_TRUE(helaar.SideNr(1).Raekker.empty());
}

TEST_F(ResultatVinduerTest, TheCalculationKindChoosesTheTaxPagesOnceWhenTheWindowIsMade) {
  ResultatVindueModel slut(Art::IndkomstBeregning, b, k);
  EXPECT_EQ((std::array{slut.SideNr(2).Aktiv, slut.SideNr(3).Aktiv, slut.SideNr(4).Aktiv}),
            (std::array{true, false, false}));
  EXPECT_FALSE(slut.SideNr(2).Raekker.empty());

  // The first model works on the same b, so this change also reaches it at its OpdaterData call
  // further down.
  tax_calc::SaetBeregningstype(b, tax_calc::Forskudsskat);
  Felt(364, 1, 4'321);
  b.R3[1].TraekPct = 38.5;
  b.R3[2].TraekPct = 40;
  ResultatVindueModel forskud(Art::IndkomstBeregning, b, k);
  EXPECT_EQ((std::array{forskud.SideNr(2).Aktiv, forskud.SideNr(3).Aktiv, forskud.SideNr(4).Aktiv}),
            (std::array{false, true, true}));
  const auto forskudsrader = Tekster(forskud, 3);
  // The size is asserted because index 4 is read next, once from the captions and once from the
  // visible rows; both lists have the same order.
  ASSERT_GE(forskudsrader.size(), 5u);
  EXPECT_EQ(forskudsrader[4], "Restskat for 2012");
  EXPECT_EQ(std::get<double>(ResultatCelleData(1, ResultatKolonner{}, *forskud.VisteRaekker(3)[4])), 4'321);
  // Percentages are shown as text with a decimal comma and without needless decimals: 38.5 gives
  // "38,5 %" and 40 gives "40 %".
  EXPECT_EQ(std::get<std::string>(Vist(forskud, 4, 13091, 1)), "38,5 %");
  EXPECT_EQ(std::get<std::string>(Vist(forskud, 4, 13091, 2)), "40 %");

  // A change of kind later enables no other page; the final-tax page no longer applies and is left
  // empty rather than showing figures of the other kind.
  slut.OpdaterData();
  EXPECT_EQ((std::array{slut.SideNr(2).Aktiv, slut.SideNr(3).Aktiv, slut.SideNr(4).Aktiv}),
            (std::array{true, false, false}));
  EXPECT_TRUE(slut.SideNr(2).Raekker.empty());
  EXPECT_TRUE(slut.SideNr(3).Raekker.empty());
}

TEST_F(ResultatVinduerTest, TheTaxCardPageWarnsOfPersonsWithoutATaxCard) {
  tax_calc::SaetBeregningstype(b, tax_calc::Forskudsskat);
  ResultatVindueModel m(Art::IndkomstBeregning, b, k);
  EXPECT_EQ(m.SkiftSide(3), std::nullopt);
  // The warning does not stop the change of page: AktuelSide is 4 afterwards. Page 3 answers with
  // nothing.
  const std::optional<std::string> advarsel = m.SkiftSide(4);
  ASSERT_TRUE(advarsel.has_value());
  EXPECT_EQ(*advarsel,
            "Programmet beregner ikke skattekort for: \r\n\r\n - skiftet og uskiftet bo\r\n\r\n"
            "Skattekortberegning mangler derfor for person 1 og 2.");
  EXPECT_EQ(m.AktuelSide(), 4);

  struct Tilfaelde {
    int personer;
    std::array<bool, 2> har;
    const char* slutning;
  };
  // The first number tells how many persons count. With one person, the false for person 2 must
  // not bring that person into the text, and {true, false} gives no warning at all.
  for (const Tilfaelde& t : {Tilfaelde{1, {false, false}, "for person 1."}, Tilfaelde{2, {true, false}, "for person 2."},
                             Tilfaelde{2, {false, true}, "for person 1."}, Tilfaelde{1, {true, false}, nullptr},
                             Tilfaelde{2, {true, true}, nullptr}}) {
    const auto a = SkattekortAdvarsel(t.personer, t.har);
    if (t.slutning == nullptr) {
      EXPECT_EQ(a, std::nullopt) << t.personer;
    } else {
      ASSERT_TRUE(a.has_value());
      EXPECT_TRUE(a->ends_with(t.slutning)) << *a;
    }
  }
}

TEST_F(ResultatVinduerTest, AnUnmarriedCustomerHasNoPersonTwoColumn) {
  ResultatVindueModel gift(Art::Specifikation, b, k);
  EXPECT_EQ(gift.Udelukket(), (std::array{false, false}));
  EXPECT_EQ(gift.TekstBredde(), 278);
  b.Stamdata.SetCivilSt(2);
  ResultatVindueModel ugift(Art::Specifikation, b, k);
  EXPECT_EQ(ugift.Udelukket(), (std::array{false, true}));
  // The caption column grows from 278 to 368, the 90 that person 2's column no longer needs.
  EXPECT_EQ(ugift.TekstBredde(), 368);
  for (int s = 0; s < ugift.AntalSider(); ++s) EXPECT_TRUE(ugift.SideNr(s).Grid.ColumnHidden(2)) << s;
}

TEST_F(ResultatVinduerTest, OldLossesLeftAreRoundedOnceAndTheShareTaxPageNamesShareTax) {
  auto& u = b.FremfoertUnderskud;
  // 100.5 - 0.2 - 0.2 = 100.1, shown as 100. Rounding each part first would give 101 - 0 - 0 =
  // 101.
  u.UnderskudTidligereAar[1][1] = 100.5;
  u.GaeldssaneringReduktion[1][1] = 0.2;
  u.UnderskudAnvendt[1][1] = 0.2;
  ResultatVindueModel m(Art::Underskud, b, k);
  // The row is found by its caption among the page's rows, hidden ones included. The pointer leads
  // into m, so it is good only while m lives and its rows are not rebuilt.
  const ResultatRaekke* rest = nullptr;
  for (const ResultatRaekke& r : m.SideNr(0).Raekker)
    if (r.Tekst == "\"Gamle\" underskud til rest") rest = &r;
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(std::get<double>(ResultatCelleData(1, ResultatKolonner{}, *rest)), 100);

  const auto aktieskat = Tekster(m, 2);
  const std::vector<std::string> forventet{"Fremførsel af aktieskat fra 2002-2012", "Fremførsel af aktieskat fra 2013"};
  // Guards the iterator arithmetic below, which picks the third and second rows from the end; the
  // last row is then checked by its text number.
  ASSERT_GE(aktieskat.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(aktieskat.end() - 3, aktieskat.end() - 1)), forventet);
  EXPECT_EQ(m.VisteRaekker(2).back()->Data.TekstNr, 18967);
}

TEST_F(ResultatVinduerTest, TheIncomeTaxSpecificationEndsWithTheCalculatedTotal) {
  b.R3[1].BundSkat = 400;
  b.R3[1].KommSkat = 500;
  // The total is set to 1,000 although the two taxes add up to 900, which shows that the last row
  // takes the calculated total and does not add up the rows above it.
  b.R3[1].IndkomstSkatFoerModregning = 1'000;
  ResultatVindueModel m(Art::Specifikation, b, k);
  const ResultatRaekke& sidste = m.SideNr(1).Raekker.back();
  EXPECT_EQ(sidste.Data.TekstNr, 18921);
  EXPECT_EQ(std::get<double>(ResultatCelleData(1, ResultatKolonner{}, sidste)), 1'000);
  // The contribution basis ends with a blank row.
  const ResultatRaekke& blank = m.SideNr(2).Raekker.back();
  // The blank row has text number 0, no caption and no value in its cell, which is different from
  // a row showing 0.
  EXPECT_EQ(blank.Data.TekstNr, 0);
  EXPECT_EQ(blank.Tekst, "");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(ResultatCelleData(1, ResultatKolonner{}, blank)));
}

TEST_F(ResultatVinduerTest, TheDebtReliefUsedAgainstFields454And576ShowsBesideThem) {
  Felt(454, 1, 20'000);
  Felt(576, 1, 3'000);
  // Sum107 feeds the row beside field 454 in the overview, and Sum110 the one beside field 576 in
  // the specification. There -3,000 and 3,000 cancel out.
  b.Summer.Saet(tax_calc::sum::Sum107, 1, 1, 20'000);
  b.Summer.Saet(tax_calc::sum::Sum110, 1, 1, 3'000);
  ResultatVindueModel oversigt(Art::IndkomstBeregning, b, k);
  EXPECT_EQ(std::get<double>(Vist(oversigt, 0, 10070, 1)), 20'000);
  ResultatVindueModel spec(Art::Specifikation, b, k);
  EXPECT_EQ(std::get<double>(Vist(spec, 1, 576, 1)), -3'000);
  EXPECT_EQ(std::get<double>(Vist(spec, 1, 10096, 1)), 3'000);
}

TEST_F(ResultatVinduerTest, TheAllowanceValuesAreShownOnceEachAsTheStatementShowsThem) {
  // A single person's values as first computed and as set off are the same amounts.
  for (tax_calc::ResultatRec* r : {&b.R1, &b.R3}) {
    (*r)[1].VaerdiBund = (*r)[1].SkatteVaerdiBund1 = 2'923;
    (*r)[1].VaerdiKomm = (*r)[1].SkatteVaerdiKomm1 = 10'186;
  }
  ResultatVindueModel m(Art::Specifikation, b, k);
  const std::vector<std::int32_t> vist = Tekstnumre(m, 1);
  for (std::int32_t nr : {13520, 13521}) EXPECT_EQ(std::count(vist.begin(), vist.end(), nr), 0) << nr;
  // The values reduce the tax, so they are kept positive and shown with a minus.
  EXPECT_EQ(std::get<double>(Vist(m, 1, 13275, 1)), -2'923);
  EXPECT_EQ(std::get<double>(Vist(m, 1, 13276, 1)), -10'186);
}

// Settlement by hand: person 1 owes 10,000, paid 12,000 of A tax and has a set-off amount of 30,000
// (both in the tax paid, with the green check of 1,300); person 2 owes 50,000, paid 35,000 and has
// 500 in field 8888. The set-off amount covers person 1's own 10,000 first. Living together, the 20,000
// left covers person 2's tax before person 2's payments; apart, it stays unused.
TEST_F(ResultatVinduerTest, TheFinalTaxRowsAddUpToTheResidualTaxWithTheSetOffAmount) {
  struct Tilfaelde {
    // The two ways the remaining 20,000 can go: left unused with person 1, or given to the spouse.
    // Exactly one of them is set in each case.
    double ubrugt, givet;
  };
  // Both cases run on the same b, so every figure that differs between them is written again on
  // each pass before a new model is made.
  for (const Tilfaelde& t : {Tilfaelde{0, 20'000}, Tilfaelde{20'000, 0}}) {
    tax_calc::ResultatPerson& p1 = b.R3[1];
    tax_calc::ResultatPerson& p2 = b.R3[2];
    p1.SamletSkat = 10'000;
    p1.BetaltSkatFoer = 12'000 + 30'000;
    p1.PaaregnetBetalt = 1'300;
    // 42,000 + 1,300 = 43,300, the tax paid that the residual tax below is worked out from.
    p1.BetaltSkat = p1.BetaltSkatFoer + 1'300;
    p2.SamletSkat = 50'000;
    p2.BetaltSkatFoer = 35'000;
    Felt(8888, 2, 500);
    p2.BetaltSkat = 35'000 + 500;
    p1.OverskudRest = t.ubrugt;
    p1.OverfoertTilAegtefaelle = p2.ModtagetFraAegtefaelle = t.givet;
    // Rest = total tax - tax paid + unused + given - received.
    p1.Rest = 10'000 - 43'300 + t.ubrugt + t.givet;
    // Person 1 ends at 10,000 - 43,300 + 20,000 = -13,300 in both cases. Person 2 ends at 50,000 -
    // 35,500 - 20,000 = -5,500 with the transfer and at 14,500 without it.
    p2.Rest = 50'000 - 35'500 - t.givet;
    ResultatVindueModel m(Art::IndkomstBeregning, b, k);
    // The green check has a row of its own, so the tax paid is shown without it; with 43,300 here
    // the 1,300 would be counted twice.
    EXPECT_EQ(std::get<double>(Vist(m, 2, 13034, 1)), -42'000);
    EXPECT_EQ(std::get<double>(Vist(m, 2, 13478, 1)), -1'300);
    if (t.givet != 0) {
      EXPECT_EQ(std::get<double>(Vist(m, 2, 13465, 1)), 20'000);
      EXPECT_EQ(std::get<double>(Vist(m, 2, 13466, 2)), -20'000);
    } else {
      EXPECT_EQ(std::get<double>(Vist(m, 2, 13464, 1)), 20'000);
    }
    for (int p = 1; p <= 2; ++p) {
      double sum = 0;
      // Adds the visible rows down to the residual tax, 13035, and stops before it. For person 1
      // that is 10,000 - 42,000 - 1,300 + 20,000 = -13,300. Each row on the way must hold a number
      // for the person, since std::get throws on an empty cell or a text.
      for (const ResultatRaekke* r : m.VisteRaekker(2)) {
        if (r->Data.TekstNr == 13035) break;
        sum += std::get<double>(ResultatCelleData(p, ResultatKolonner{}, *r));
      }
      EXPECT_EQ(sum, std::get<double>(Vist(m, 2, 13035, p))) << p << " " << t.givet;
    }
    EXPECT_EQ(std::get<double>(Vist(m, 2, 13035, 1)), -13'300);
    EXPECT_EQ(std::get<double>(Vist(m, 2, 13035, 2)), t.givet != 0 ? -5'500 : 14'500);
  }
}

// The contribution of 44,800 less its foreign relief of 4,800 is the 40,000 the total tax holds; the
// 32,000 withheld is among the taxes paid and shows on neither page.
TEST_F(ResultatVinduerTest, TheContributionPagesShowTheReliefAndTheContributionAfterIt) {
  b.PersonAfledt[1].AMBidragIAlt = 44'800;
  b.R3[1].AMBidrSmBrutto = 44'800;
  b.R3[1].LempelseAMBidrag = 4'800;
  b.R3[1].ArbejdsmBidr = 40'000;
  // 32,000 withheld and 8,000 remaining make up the same 40,000, so a page that took off the
  // withheld part as well would miss the amounts expected below.
  b.R3[1].AMIndeholdtIAlt = 32'000;
  b.R3[1].AMRestIAlt = 8'000;
  ResultatVindueModel m(Art::Specifikation, b, k);
  EXPECT_EQ(std::get<double>(Vist(m, 3, 15020, 1)), 44'800);
  EXPECT_EQ(std::get<double>(Vist(m, 3, 13118, 1)), -4'800);
  EXPECT_EQ(std::get<double>(Vist(m, 3, 13119, 1)), 40'000);
  // The specification page has no row checked for the net amount; its gross row and relief row
  // must give it together: 44,800 - 4,800 = 40,000.
  EXPECT_EQ(std::get<double>(Vist(m, 1, 13116, 1)) + std::get<double>(Vist(m, 1, 13118, 1)), 40'000);
}

TEST_F(ResultatVinduerTest, EveryRowOfEveryWindowHasACaption) {
  // The preliminary kind and a part-year person switch on pages that are otherwise left out, so
  // that their rows are checked too. Pages without rows pass through the loop unchecked.
  tax_calc::SaetBeregningstype(b, tax_calc::Forskudsskat);
  b.PersonGrundlag.DelaarsPerson[2] = 1;
  for (Art art : {Art::IndkomstBeregning, Art::Specifikation, Art::Virksomhed, Art::Underskud}) {
    ResultatVindueModel m(art, b, k);
    for (int s = 0; s < m.AntalSider(); ++s)
      for (const ResultatRaekke& r : m.SideNr(s).Raekker)
        if (r.Attr.Art[0] != ResultatArt::Overskrift) {
          EXPECT_FALSE(r.Tekst.empty()) << static_cast<int>(art) << " " << s << " " << r.Data.TekstNr;
        }
  }
}

TEST_F(ResultatVinduerTest, AMissingAccountTextFileStopsTheWindow) {
  k.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/findes-ikke.kto";
  // The constructor itself throws, so no model with empty captions ever comes into being.
  EXPECT_THROW(ResultatVindueModel(Art::Virksomhed, b, k), excpKontotekstError);
}

}  // namespace
}  // namespace quarel::tax_forms
