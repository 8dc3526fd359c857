// Printing the statement trees: the rules of lines, groups and sections, the statement headings and the capital
// explanation's own year columns.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "accounting/statements/stmt_fixture.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/stmt_spec.h"

namespace quarel::accounting {
namespace {

using testutil::BodyRows;
using Rows = std::vector<std::string>;

// A standard page that always has something to show.
class ShowingPage : public TStdSpecPage {
 public:
  using TStdSpecPage::TStdSpecPage;
  // Says that there is something to show without writing anything, so a test can get a note
  // without customer data.
  bool Fill(TLeafObj&) override { return true; }
  void WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts) override {
    std::string r = std::to_string(kind);
    for (const auto& t : texts) r += "|" + t;
    rows.push_back(r);
  }
  // The amounts are cut to whole numbers, so 1000.75 is recorded as 1000.
  void WriteAmountLine(std::uint8_t kind, const std::string& text, double a, double b) override {
    rows.push_back(std::to_string(kind) + "|" + text + "|" + std::to_string(static_cast<int>(a)) + "|" +
                   std::to_string(static_cast<int>(b)));
  }
  std::vector<std::string> rows;
};

// Every caption is of note type 1.
class AllSpecPages : public TSpecPages {
 public:
  // The caption is ignored, so the tests can use captions made up on the spot and still find a
  // note type for them.
  std::uint8_t HentSpecType(const std::string&) override { return 1; }
  std::unique_ptr<TBaseSpecObj> OpretSpecObj(const std::string&, bool two) override {
    return std::make_unique<ShowingPage>(two);
  }
  std::unique_ptr<TBaseSpecObj> OpretSpecVirkObj(const std::string&, bool two, print::THiPrintNT&) override {
    return std::make_unique<ShowingPage>(two);
  }
  std::string VirksomhedsTitel(const std::string&, std::int32_t) override { return {}; }
};

class Udskrivning : public testutil::StmtTest {
 protected:
  // SpecPages is a global pointer to a member of this fixture. The destructor clears it before
  // pages_ is destroyed.
  Udskrivning() {
    root_ = BoundRoot();
    SpecPages() = &pages_;
  }
  ~Udskrivning() override { SpecPages() = nullptr; }
  // The "Fagligt kontingent" group of the deductions.
  TBaseNodeObj& Group() { return root_->IncomeStatement->FindNode(2).ChildNode(0); }
  // Prints the group alone into a new writer, so the rows are its own. The return value of Print
  // is kept in printed_, which therefore has to be read after this call.
  Rows PrintGroup() {
    print::THiPrintNT w;
    printed_ = Group().Print(w, notes_, true);
    return BodyRows(w);
  }

  AllSpecPages pages_;
  std::unique_ptr<TRootNodeObj> root_;
  TNoteListObj notes_;
  bool printed_ = false;
};

// The cells of the expected rows are text, note number, indented amount, this year and last year.
// A style ending in _YES is the one with last year's column. Each case changes the default tree in
// setUp and states both the rows and what Print returns.
TEST_F(Udskrivning, TheRulesOfLinesAndGroups) {
  const std::string head = "OVERSKRIFTTYPE2_YES|Fagligt kontingent||||";
  struct Case {
    const char* name;
    std::function<void(TRootNodeObj&, TBaseNodeObj&)> setUp;
    bool printed;
    Rows rows;
  };
  const Case cases[] = {
      {"one line, indent 1: the normal column",
       [](TRootNodeObj&, TBaseNodeObj& g) { g.AddLeaf("A-kasse", 1000, 800); },
       true,
       {head, "NORMTYPE_YES|A-kasse|||1.000|800"}},
      {"one line, indent 2: indented, the group's sum beside it",
       [](TRootNodeObj&, TBaseNodeObj& g) {
         // With indent 2 the line's own 1.000 moves to the inner column, and the group's sum, here
         // also 1.000, takes the main column on the same row.
         g.LineTemplate->IndentYear = 2;
         g.AddLeaf("A-kasse", 1000, 800);
       },
       true,
       {head, "BUNDTYPE_YES|A-kasse||1.000|1.000|800"}},
      {"several lines, sum on the last printed line",
       [](TRootNodeObj&, TBaseNodeObj& g) {
         // 1000 + 500 = 1500 stands beside FOA and not beside "Tom": the zero line is left out, so
         // FOA is the last line that prints.
         g.AddLeaf("HK", 1000, 0);
         g.AddLeaf("FOA", 500, 0);
         g.AddLeaf("Tom", 0, 0);
       },
       true,
       {head, "NORMTYPE_YES|HK||1.000||0", "BUNDTYPE_YES|FOA||500|1.500|0"}},
      {"indent 0: the sum is printed nowhere",
       [](TRootNodeObj&, TBaseNodeObj& g) {
         // Without an inner column the lines fill the main column themselves, and 1.500 appears in
         // no row.
         g.LineTemplate->IndentYear = 0;
         g.AddLeaf("HK", 1000, 0);
         g.AddLeaf("FOA", 500, 0);
       },
       true,
       {head, "NORMTYPE_YES|HK|||1.000|0", "NORMTYPE_YES|FOA|||500|0"}},
      {"zero this year, last year printed",
       [](TRootNodeObj&, TBaseNodeObj& g) { g.AddLeaf("HK", 0, 500); },
       true,
       {head, "NORMTYPE_YES|HK|||0|500"}},
      {"zero this year, one year column",
       [](TRootNodeObj& r, TBaseNodeObj& g) {
         // Last year's 500 kept the line alive in the case before. With one year column it no
         // longer counts, and the heading goes with the line.
         r.ExYear = 0;
         g.AddLeaf("HK", 0, 500);
       },
       false,
       {}},
      {"blank zero: line cells blank, the sum not",
       [](TRootNodeObj& r, TBaseNodeObj& g) {
         // HK's zero for last year becomes an empty cell, while the sum row keeps its "0".
         // SumPlacement 0 gives the sum a row of its own.
         r.BlankZero = 1;
         g.SumPlacement = 0;
         g.LineTemplate->IndentYear = 0;
         g.AddLeaf("HK", 1000, 0);
       },
       true,
       {head, "NORMTYPE_YES|HK|||1.000|", "SUMTYPE_YES|Fagligt kontingent|||1.000|0"}},
      {"rule 1 without a printing line", [](TRootNodeObj&, TBaseNodeObj& g) { g.AddLeaf("Tom", 0, 0); }, false, {}},
      {"rule 0 without a printing line",
       [](TRootNodeObj& r, TBaseNodeObj& g) {
         // The single line is barred by its rule -1. The group still prints its heading and a zero
         // sum, because neither its own rule nor the root suppresses zeros.
         r.NoZero = 0;
         g.PrintRule = 0;
         g.GetChild(g.AddLeaf("Tom", 0, 0))->PrintRule = -1;
       },
       true,
       {head, "SUMTYPE_YES|Fagligt kontingent|||0|0"}},
      {"zero suppression, rule 0, every line left out and a zero sum",
       [](TRootNodeObj&, TBaseNodeObj& g) {
         // Same group rule as before, but the root's zero suppression is left on, and that is
         // enough to remove heading and sum.
         g.PrintRule = 0;
         g.AddLeaf("Tom", 0, 0);
       },
       false,
       {}},
  };
  for (const Case& c : cases) {
    // A new tree for each case, so lines and rules of one case do not reach the next. The sums are
    // made after setUp, when the lines are there.
    root_ = BoundRoot();
    c.setUp(*root_, Group());
    Group().SumChildren();
    EXPECT_EQ(PrintGroup(), c.rows) << c.name;
    EXPECT_EQ(printed_, c.printed) << c.name;
  }
}

// Four lines exceed the limit of 3, so they move to a note and the group keeps one row: 4 * 1000 =
// 4.000 with note number 1.
TEST_F(Udskrivning, AGroupOverItsNoteLimitPrintsOnlyItsSumWithTheNumber) {
  TBaseNodeObj& g = Group();
  g.SpecLimit = 3;
  for (const char* t : {"HK", "FOA", "3F", "Dansk Metal"}) g.AddLeaf(t, 1000, 0);
  // Sums this group only. The section above it is not summed again, which is why its own sum row
  // below shows 0.
  g.SumChildren();
  print::THiPrintNT w;
  root_->IncomeStatement->FindNode(2).Print(w, notes_, true);
  const Rows rows = BodyRows(w);
  EXPECT_EQ(rows, (Rows{"OVERSKRIFTTYPE2_YES|LIGNINGSMÆSSIGE FRADRAG||||", "SUMTYPE_YES|Fagligt kontingent|1||4.000|0",
                        "SUMTYPE_YES|LIGNINGSMÆSSIGE FRADRAG|||0|0"}));
  ASSERT_EQ(notes_.Count(), 1);
  EXPECT_EQ(notes_.PageName(0), "Fagligt kontingent");
}

TEST_F(Udskrivning, AnUndefinedStyleIsToldOnceAndTheRestPrints) {
  TBaseNodeObj& g = Group();
  g.LineTemplate->IndentYear = 0;
  g.AddLeaf("HK", 1000, 0);
  g.AddLeaf("FOA", 500, 0);
  // A style name that does not exist. The line loses its row and gives one error, and FOA after it
  // must still print. Indent 0 keeps the group's sum out of the expected rows.
  g.GetChild(0)->LineDef->SetNames({"X"});
  g.SumChildren();
  EXPECT_EQ(PrintGroup(), (Rows{"OVERSKRIFTTYPE2_YES|Fagligt kontingent||||", "NORMTYPE_YES|FOA|||500|0"}));
  EXPECT_EQ(Errors(), Rows{"HK : Liniedefinitionen \"X\" er ikke defineret"});
}

TEST_F(Udskrivning, GeneratedLinesAndCodeValuesReachTheCellsAsData) {
  // The name has to be set before FillCodes, which reads the master data into the codes.
  Kunde(true).Stamdata.SetNavn(1, "A#B Hansen");
  root_->FillCodes(1);
  TBaseNodeObj& g = Group();
  g.AddLeaf("Kontingent #B", 1000, 0);
  g.SumChildren();
  const Rows rows = PrintGroup();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "NORMTYPE_YES|Kontingent ##B|||1.000|0");
  // The definition's own text keeps its style code; the code value is escaped.
  g.UserTexts = 1;
  // The #B and #b typed in the definition stay style codes, while the # inside the name is
  // doubled: "#B" + "A##B Hansen" + "#b".
  g.SetUserText(0, "#B%NAVN%#b");
  EXPECT_EQ(g.GetText(0), "#BA##B Hansen#b");
}

// For a couple the statement of one person carries the name after the year, divided by an
// underscore. A single person's heading has no name.
TEST_F(Udskrivning, TheHeadingOfTheIncomeStatement) {
  Kunde(true);
  root_->IncomeStatement->Person = 1;
  EXPECT_EQ(root_->IncomeStatement->GetDefaultText(1), "Indkomstopgørelse for 2014_Anne Hansen");
  Kunde(false);
  EXPECT_EQ(root_->IncomeStatement->GetDefaultText(0), "Indkomstopgørelse for 2014");

  SetBool("OverEgenLinie", false);
  // With one year column the style ends in _NO and the heading has four cells, the last being
  // 2014.
  root_->ExYear = 0;
  print::THiPrintNT w;
  EXPECT_TRUE(root_->IncomeStatement->Print(w, notes_, true));
  // After the writer's spacer: the printer's row, then the table head for both outputs.
  ASSERT_GE(w.BodySections.size(), 3u);
  // BodyRows leaves out the writer's thin spacer, so rows[0] is BodySections[1] and rows[1] is
  // BodySections[2].
  const Rows rows = BodyRows(w);
  EXPECT_EQ(rows[0], "OVERSKRIFTTYPE1_NO|Indkomstopgørelse for 2014|Spec.||2014");
  EXPECT_EQ(rows[1], rows[0]);
  EXPECT_EQ(w.BodySections[1]->OutputTarget, print::kOutputPrinter);
  EXPECT_FALSE(w.BodySections[1]->TableStart);
  EXPECT_EQ(w.BodySections[2]->OutputTarget, print::kOutputBoth);
  EXPECT_TRUE(w.BodySections[2]->TableStart);
  EXPECT_EQ(w.BodySections[2]->TableHeadMode, 0);
  // The heading comes twice, once for the printer and once as table head, and a third copy would
  // be wrong.
  EXPECT_NE(rows[2].rfind("OVERSKRIFTTYPE1_NO", 0), 0u);

  auto root = BoundRoot();
  // Rule -1 keeps the whole statement out: Print returns false and the writer does not even get a
  // spacer.
  root->IncomeStatement->PrintRule = -1;
  print::THiPrintNT none;
  EXPECT_FALSE(root->IncomeStatement->Print(none, notes_, true));
  EXPECT_TRUE(none.BodySections.empty());
}

TEST_F(Udskrivning, TheCapitalExplanationPrintsWithItsOwnYearColumns) {
  SetBool("ExYearKap", false);
  // Both statements get an amount for last year, so the setting is the only thing that can make
  // their columns differ.
  root_->CapitalExplanation->FindNode(0).AddLeaf("Primo", 1000, 900);
  root_->IncomeStatement->FindNode(2).ChildNode(0).AddLeaf("HK", 1000, 900);
  // Collects the style endings in use: the part from the underscore to the first bar, "_YES" in
  // "NORMTYPE_YES|HK". Blank rows have no style and are skipped.
  auto endings = [](const print::THiPrintNT& w) {
    std::set<std::string> e;
    for (const auto& r : BodyRows(w))
      if (r.rfind("blank", 0) != 0) e.insert(r.substr(r.find('_'), r.find('|') - r.find('_')));
    return e;
  };
  print::THiPrintNT kap, ind;
  // The capital explanation prints first on purpose: if it did not give ExYear back, the income
  // statement after it would print with _NO as well.
  root_->CapitalExplanation->Print(kap, notes_, true);
  root_->IncomeStatement->Print(ind, notes_, true);
  EXPECT_EQ(endings(kap), std::set<std::string>{"_NO"});
  EXPECT_EQ(endings(ind), std::set<std::string>{"_YES"});
  EXPECT_EQ(root_->ExYear, 1);
}

// Both years have to agree for the line to go. 1000/900 against 1000/900 leaves it out; 1000/800
// differs in last year alone and is shown.
TEST_F(Udskrivning, TheHolmkantEditionLeavesOutTaxableIncomeEqualToTheTotal) {
  StmtEnv().Holmkant = true;
  struct Case {
    double taxableLastYear;
    bool shown;
  };
  for (const Case& c : {Case{900, false}, Case{800, true}}) {
    // Leaving the line out sets its PrintRule to -1, and that stays after printing, so each case
    // needs its own tree.
    auto root = BoundRoot();
    root->TaxableIncomeLine->SetBeloeb(1, 1000);
    root->TaxableIncomeLine->SetBeloeb(2, c.taxableLastYear);
    root->TotalIncomeLine->SetBeloeb(1, 1000);
    root->TotalIncomeLine->SetBeloeb(2, 900);
    print::THiPrintNT w;
    root->IncomeStatement->Print(w, notes_, true);
    bool found = false;
    for (const auto& r : BodyRows(w)) found = found || r.find("SKATTEPLIGTIG INDKOMST") != std::string::npos;
    EXPECT_EQ(found, c.shown) << c.taxableLastYear;
    EXPECT_EQ(root->TaxableIncomeLine->PrintRule, c.shown ? 0 : -1);
  }
}

// A line whose print raises.
class Failing : public TLeafObj {
 public:
  // Raises in the real pass only. The trial pass answers true, otherwise the section could be left
  // out before the line is ever printed.
  bool Print(print::THiPrintNT&, TNoteListObj&, bool real) override {
    if (real) throw std::runtime_error("printer");
    return true;
  }
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
};

// With ExYearKap off, printing this section changes the root's ExYear for a while. It has to
// return to 1 even when an exception leaves Print halfway.
TEST_F(Udskrivning, ARaisingPrintGivesTheYearColumnsBack) {
  SetBool("ExYearKap", false);
  root_->CapitalExplanation->Children.Add(std::make_unique<Failing>());
  print::THiPrintNT w;
  EXPECT_THROW(root_->CapitalExplanation->Print(w, notes_, true), std::runtime_error);
  EXPECT_EQ(root_->ExYear, 1);
}

TEST_F(Udskrivning, ProvisionsWithTheirOwnRuleAndNoAmountsPrintWithoutTheirSum) {
  TBaseNodeObj& hensat = root_->WealthStatement->FindNode(1).ChildNode(1);  // under PASSIVER: equity, provisions, debt
  // The section's own rule 1 makes it print without amounts, so Print returns true although
  // neither the sum nor the blank line before it may appear.
  hensat.PrintRule = 1;
  hensat.BlankLines = kBlankBeforeSum;
  // The test means something only while the lines below are empty, so that is asserted first.
  ASSERT_FALSE(hensat.GetChild(0)->WouldPrint());
  auto hasRow = [](const Rows& rows, const std::string& part) {
    for (const auto& r : rows)
      if (r.find(part) != std::string::npos) return true;
    return false;
  };
  print::THiPrintNT w;
  EXPECT_TRUE(hensat.Print(w, notes_, true));
  EXPECT_FALSE(hasRow(BodyRows(w), "I ALT"));
  EXPECT_FALSE(hasRow(BodyRows(w), "BLANKLINIE"));
  // Beloeb counts from 0 where SetBeloeb counts from 1, so index 1 is last year. The sum is set
  // directly, without any line below it.
  hensat.Beloeb[1] = 1000;  // last year's alone is enough
  print::THiPrintNT shown;
  EXPECT_TRUE(hensat.Print(shown, notes_, true));
  EXPECT_TRUE(hasRow(BodyRows(shown), "HENSÆTTELSER TIL UDSKUDT SKAT I ALT"));
  EXPECT_TRUE(hasRow(BodyRows(shown), "BLANKLINIE"));
}

TEST_F(Udskrivning, PersonalTaxesLeaveOutTheHeadingOfTheOnlyPerson) {
  Kunde(true);
  // The node has one group for each person. Only the first gets an amount, so only one person
  // prints and a name above it would tell nothing.
  auto& skat = root_->CapitalExplanation->FindNode(3).ChildNode(1);
  skat.ChildNode(0).AddLeaf("A-skat", 50000, 0);
  skat.ChildNode(0).SumChildren();
  print::THiPrintNT w;
  skat.Print(w, notes_, true);
  for (const auto& r : BodyRows(w)) EXPECT_EQ(r.find("Anne Hansen"), std::string::npos) << r;
  // The heading is left out through NoHeading on the group, and the value is still there after
  // printing.
  EXPECT_EQ(skat.ChildNode(0).NoHeading, -1);
  // With fewer than two groups it prints as a plain section.
  skat.Children.Delete(1);
  print::THiPrintNT one;
  EXPECT_NO_THROW(skat.Print(one, notes_, true));
}

}  // namespace
}  // namespace quarel::accounting
