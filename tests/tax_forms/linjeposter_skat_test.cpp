// The line-item dialogs of fields with tax withheld: income liable to labour-market contribution
// (TfUnderSpec1) and income with tax withheld (TfUnderSpec2).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_forms/line_items/under_spec.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using platform::Answer;
using B = UnderSpecifikation;

// The dialog u works on felt, the stored lines, and on blokke, the totals of the field. A test
// changes sd, satser, blokke or felt first and then calls AM(), which passes them on; typed cells
// reach felt when the dialog is confirmed, and Svar() collects the totals.
struct SkatLinjer : ::testing::Test {
  platform::ScriptedUserInteraction ui;
  // Declared after ui, which it refers to. Members are destroyed in reverse order, so the scope
  // ends while ui still exists.
  platform::ScopedUserInteraction scope{ui};
  cd::TSSpcFeltObj felt;
  std::array<cd::Blok48, 5> blokke{};
  cd::StamdataRecType sd;
  AMBidragSatser satser{0.08, 0.08, false};
  UnderSpecifikation u;

  // Both persons are liable for the whole of 2014, so the whole-year amount equals the net amount
  // without conversion. A test of a part year changes sd before it initialises the dialog.
  SkatLinjer() {
    cd::OpretBeregningsomraader();
    sd.SetCivilSt(1);
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
    }
  }
  void AM(const std::string& felt0 = "1201", int boks = 2, int skatArt = 1) {
    u.InitialiserAM(felt, boks, felt0, skatArt, true, 1, blokke, sd, satser);
  }
  // Does what leaving a cell does: the text is put in and then committed, and the commit is what
  // fills the cells that depend on it. Rows count from 1 as in the dialog, columns from 0.
  void Skriv(int raekke, int kolonne, const std::string& tekst) {
    u.Celler[static_cast<std::size_t>(raekke - 1)][static_cast<std::size_t>(kolonne)] = tekst;
    u.CommitCelle(raekke, kolonne);
  }
  std::string Celle(int raekke, int kolonne) const {
    return u.Celler[static_cast<std::size_t>(raekke - 1)][static_cast<std::size_t>(kolonne)];
  }
  // Counts from 0, unlike the rows of the dialog, and reads the stored line, so it shows what was
  // confirmed and not what stands in a cell.
  cd::TSSpcLineObj& Linje(int i) { return *felt.GetLineAs<cd::TSSpcLineObj>(i); }
  std::vector<cd::Blok48> Svar(bool& harLinjer) const {
    std::vector<cd::Blok48> ud;
    harLinjer = u.HentSummer(ud);
    return ud;
  }
};

// TfUnderSpec1's columns: text, income, net, whole-year, tax, contribution withheld.
constexpr int kInd = 1, kNetto = 2, kHelaar = 3, kSkat = 4, kAMInd = 5;

TEST_F(SkatLinjer, IncomeAndNetAmountComputeEachOther) {
  AM();
  EXPECT_EQ(u.Overskrifter(), (std::vector<std::string>{"Tekst", "Indtægt", "Nettobeløb", "Helårsbeløb", "A-skat",
                                                        "AM-bidrag"}));
  ASSERT_EQ(u.LinjeRaekker(), 1);
  Skriv(1, kInd, "10000");
  // The contribution is 8 % of 10,000, that is 800, which leaves 9,200.
  EXPECT_EQ(Celle(1, kNetto), "9200");
  EXPECT_EQ(Celle(1, kHelaar), "9200");
  auto sum = u.SumCeller();
  ASSERT_EQ(sum.size(), 4u);
  EXPECT_EQ(sum[0][kInd], "10000");
  EXPECT_EQ(sum[1][0], "Beregnet AM-bidrag heraf");
  EXPECT_EQ(sum[1][kInd], "800");
  EXPECT_EQ(sum[2][kInd], "9200");

  u.IndsaetLinie();
  Skriv(2, kNetto, "9200");
  // The other way round, the net amount is divided by 0.92: 9,200 / 0.92 = 10,000. The two lines
  // together then give a contribution of 1,600.
  EXPECT_EQ(Celle(2, kInd), "10000");
  EXPECT_EQ(Celle(2, kHelaar), "9200");
  EXPECT_EQ(u.SumCeller()[1][kInd], "1600");
}

TEST_F(SkatLinjer, TheDeceasedOfAnUndividedEstatePaysNoContribution) {
  // Must be set before AM(), which hands satser to the dialog. Without a contribution income and
  // net amount are equal, whichever of them is typed.
  satser.AfdoedIUskiftetBo = true;
  AM();
  Skriv(1, kInd, "10000");
  EXPECT_EQ(Celle(1, kNetto), "10000");
  Skriv(1, kNetto, "5000");
  EXPECT_EQ(Celle(1, kInd), "5000");
}

TEST_F(SkatLinjer, AnAmountWithOereSurvivesAVisitOfItsCell) {
  auto l = std::make_unique<cd::TSSpcLineObj>();
  l->SetTekst("Løn");
  // In order: income, contribution, net, whole-year, tax and contribution withheld. The cells show
  // whole kroner, so 9,200.50 appears as 9201.
  l->Beloeb = {10000.54, 800.04, 9200.5, 9200.5, 0, 0, 0, 0, 0};
  felt.AddLine(std::move(l));
  AM();
  EXPECT_EQ(Celle(1, kNetto), "9201");
  // Committing a cell whose text is unchanged must not read the rounded text back. If it did,
  // 9,200.50 would become 9,201 and the dialog would count as changed.
  u.CommitCelle(1, kNetto);
  u.CommitCelle(1, kInd);
  EXPECT_FALSE(u.Aendret());
  u.OkHandling(1, kNetto);
  EXPECT_DOUBLE_EQ(Linje(0).Beloeb[2], 9200.5);
}

TEST_F(SkatLinjer, OkFillsTheFiveBlocksOfThePerson) {
  // What the blocks held before: the whole-year tax and the other person stay as they were.
  cd::BeloebBlok(blokke[B::Skat]).SetBeloeb(1, 2, 77);
  cd::BeloebBlok(blokke[B::Indkomst]).SetBeloeb(2, 1, 5);
  AM();
  Skriv(1, 0, "Løn");
  Skriv(1, kInd, "10000");
  Skriv(1, kSkat, "3000");
  Skriv(1, kAMInd, "800");
  u.IndsaetLinie();  // stays blank and is removed
  u.OkHandling(2, 0);
  bool harLinjer = false;
  const auto ud = Svar(harLinjer);
  EXPECT_TRUE(harLinjer);
  ASSERT_EQ(ud.size(), 5u);
  // The last argument is the part of the amount: 1 for the year, 2 for the whole-year value.
  const auto b = [&](int i, int person, int del) { return cd::ConstBeloebBlok(ud[static_cast<std::size_t>(i)]).Beloeb(person, del); };
  EXPECT_EQ(b(B::Indkomst, 1, 1), 10000);
  EXPECT_EQ(b(B::Indkomst, 1, 2), 10000);
  EXPECT_EQ(b(B::Indkomst, 2, 1), 5);
  EXPECT_EQ(b(B::Netto, 1, 1), 9200);
  EXPECT_EQ(b(B::Netto, 1, 2), 9200);
  EXPECT_EQ(b(B::Bidrag, 1, 1), 800);
  EXPECT_EQ(b(B::Bidrag, 1, 2), 800);
  EXPECT_EQ(b(B::Skat, 1, 1), 3000);
  // This dialog has no whole-year tax, so confirming leaves the 77 that was there, just as it
  // leaves the 5 of person 2.
  EXPECT_EQ(b(B::Skat, 1, 2), 77);
  EXPECT_EQ(b(B::BidragIndeholdt, 1, 1), 800);
  ASSERT_EQ(felt.Count(), 1);
  EXPECT_EQ(Linje(0).GetTekst(), "Løn");
  EXPECT_EQ(u.LukSpoergsmaal(1, 0), 1) << "after OK closing asks nothing";
}

TEST_F(SkatLinjer, AnEmptyFieldConfirmedAtOnceHasNoLinesAndZeroTotals) {
  // An amount with no lines behind it. Confirming the empty dialog replaces it with 0, unlike
  // deleting everything, which keeps the income.
  cd::BeloebBlok(blokke[B::Indkomst]).SetBeloeb(1, 1, 4000);
  AM();
  u.OkHandling(1, 0);
  // Starts as the opposite of the expected answer, so the check fails if HentSummer does not set
  // it.
  bool harLinjer = true;
  const auto ud = Svar(harLinjer);
  EXPECT_FALSE(harLinjer);
  EXPECT_EQ(felt.Count(), 0);
  EXPECT_EQ(cd::ConstBeloebBlok(ud[B::Indkomst]).Beloeb(1, 1), 0);
}

TEST_F(SkatLinjer, DeletingEverythingKeepsTheIncomeAndClearsTheWithheldAmounts) {
  auto l = std::make_unique<cd::TSSpcLineObj>();
  l->Beloeb = {10000, 800, 9200, 9200, 3000, 800, 0, 0, 0};
  felt.AddLine(std::move(l));
  for (int i : {B::Indkomst, B::Skat, B::BidragIndeholdt}) {
    // Every block and part gets a value of its own, so an amount kept or cleared in the wrong
    // place would show.
    cd::BeloebBlok(blokke[static_cast<std::size_t>(i)]).SetBeloeb(1, 1, 10000 + i);
    cd::BeloebBlok(blokke[static_cast<std::size_t>(i)]).SetBeloeb(1, 2, 20000 + i);
  }
  AM();
  ui.queueAnswer(Answer::No);
  // After No nothing is marked as deleted, and OkTrykket reports the same; it turns true only
  // after the Yes.
  EXPECT_FALSE(u.SletAlt());
  EXPECT_FALSE(u.OkTrykket());
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(u.SletAlt());
  EXPECT_TRUE(u.OkTrykket());
  bool harLinjer = true;
  const auto ud = Svar(harLinjer);
  EXPECT_FALSE(harLinjer);
  EXPECT_EQ(felt.Count(), 0);
  const auto b = [&](int i, int del) { return cd::ConstBeloebBlok(ud[static_cast<std::size_t>(i)]).Beloeb(1, del); };
  EXPECT_EQ(b(B::Indkomst, 1), 10000 + B::Indkomst);
  EXPECT_EQ(b(B::Skat, 1), 0);
  // The tax is cleared in both parts, but the withheld contribution only in the part of the year:
  // its whole-year value stays.
  EXPECT_EQ(b(B::Skat, 2), 0);
  EXPECT_EQ(b(B::BidragIndeholdt, 1), 0);
  EXPECT_EQ(b(B::BidragIndeholdt, 2), 20000 + B::BidragIndeholdt);
}

TEST_F(SkatLinjer, CaptionAndTaxHeadingFollowTheCaller) {
  struct Tilfaelde {
    int boks, skatArt;
    const char* titel;
    const char* skat;
  };
  // The box number decides the person, 2 and 3 giving person 1 and 5 giving person 2, while
  // skatArt decides the tax heading, which is empty for 3.
  for (const Tilfaelde& t : std::vector<Tilfaelde>{{2, 1, "AM-bidragspligtige beløb - Person 1", "A-skat"},
                                                   {5, 2, "AM-bidragspligtige beløb - Person 2", "B-skat"},
                                                   {3, 3, "Arbejdsmarkedsbidragspligtige beløb - Person 1", ""}}) {
    AM("1201", t.boks, t.skatArt);
    EXPECT_EQ(u.Titel(), t.titel);
    EXPECT_EQ(u.Overskrifter()[kSkat], t.skat);
  }
  // The false leaves out the whole-year column, so the tax moves up to column 2. With true, as in
  // the next test, it is column 3.
  u.InitialiserSkat(felt, "363", 3, false, 2, {}, {}, sd);
  EXPECT_EQ(u.Titel(), "Specifikation - Person 2");
  EXPECT_EQ(u.Overskrifter(), (std::vector<std::string>{"Tekst", "Indtægt", "B-skat"}));
}

TEST_F(SkatLinjer, TaxWithheldLinesGiveIncomeAndTax) {
  cd::Blok48 indkomst{}, skat{};
  cd::BeloebBlok(skat).SetBeloeb(2, 2, 55);
  u.InitialiserSkat(felt, "363", 1, true, 2, indkomst, skat, sd);
  EXPECT_EQ(u.Overskrifter(), (std::vector<std::string>{"Tekst", "Indtægt", "Helårsbeløb", "A-skat"}));
  // The column constants above do not fit here: there is no net amount, so the columns are 1 for
  // income, 2 for whole-year and 3 for tax.
  Skriv(1, 1, "4000");
  EXPECT_EQ(Celle(1, 2), "4000");
  Skriv(1, 3, "1500");
  EXPECT_EQ(u.SumCeller(), (std::vector<std::vector<std::string>>{{"Sum", "4000", "4000", "1500"}}));
  u.OkHandling(1, 3);
  bool harLinjer = false;
  const auto ud = Svar(harLinjer);
  EXPECT_TRUE(harLinjer);
  ASSERT_EQ(ud.size(), 2u);
  EXPECT_EQ(cd::ConstBeloebBlok(ud[0]).Beloeb(2, 1), 4000);
  EXPECT_EQ(cd::ConstBeloebBlok(ud[0]).Beloeb(2, 2), 4000);
  EXPECT_EQ(cd::ConstBeloebBlok(ud[1]).Beloeb(2, 1), 1500);
  EXPECT_EQ(cd::ConstBeloebBlok(ud[1]).Beloeb(2, 2), 55);
  EXPECT_EQ(Linje(0).Beloeb[2], 4000);
}

TEST_F(SkatLinjer, AFieldWithoutConversionLocksTheWholeYearColumn) {
  // A part-year person: the field keeps its part-year value, so the whole-year column is closed.
  sd.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014));
  sd.SetOmregningP14(1, 1);
  AM("334");
  ASSERT_TRUE(u.HelaarLaast());
  EXPECT_FALSE(u.KanVaelge(1, kHelaar));
  EXPECT_TRUE(u.KanVaelge(1, kSkat));
  // The tax cell beyond the locked column can still be chosen, but Enter does not skip to it: it
  // ends the row and adds a new one.
  EXPECT_EQ(u.NaesteCelle(1, kNetto), (std::pair<int, int>{2, 0})) << "Enter before the locked column appends";
  EXPECT_EQ(u.LinjeRaekker(), 2);
  EXPECT_EQ(u.NaesteCelle(1, kInd), (std::pair<int, int>{1, kNetto}));
}

TEST_F(SkatLinjer, ClosingWithChangesAsksFirst) {
  AM();
  // The answers are 2 for closing without saving, 1 for saved and 0 for staying open.
  EXPECT_EQ(u.LukSpoergsmaal(1, 0), 2) << "nothing changed: closes without a question";
  EXPECT_TRUE(ui.shown.empty());
  Skriv(1, kInd, "100");
  ui.queueAnswer(Answer::Cancel);
  EXPECT_EQ(u.LukSpoergsmaal(1, 0), 0);
  EXPECT_EQ(ui.shown.back().text, "Data er ændret. Ønsker du at gemme ændringer?");
  // Cancel stores nothing, but the typed 100 stays in the dialog, so the Yes below still has a
  // line to save.
  EXPECT_EQ(felt.Count(), 0);
  ui.queueAnswer(Answer::Yes);
  EXPECT_EQ(u.LukSpoergsmaal(1, 0), 1);
  EXPECT_EQ(felt.Count(), 1);
}

TEST_F(SkatLinjer, AHundredLinesCloseTheInsertButtonForGood) {
  AM();
  while (u.LinjeRaekker() < UnderSpecifikation::kMaksKnapRaekker) u.IndsaetLinie();
  EXPECT_FALSE(u.IndsaetAktiv);
  u.SletLinie(50);
  // Deleting a line does not open the button again; reaching the limit once is enough to close it.
  EXPECT_FALSE(u.IndsaetAktiv);
  EXPECT_EQ(u.NaesteCelle(100, kAMInd).first, 101) << "Enter on the last row still appends";
}

}  // namespace
}  // namespace quarel::tax_forms
