/*
 * Drives TDivCalcObj through the fixed printer, whose constant character width lets the tests
 * state line breaks and widths as exact numbers. The tests build rows and pages by hand from code
 * objects, pass them to calc_ together with docu_, and look into the result by the index of a
 * code. A code added to a row therefore shifts the indices checked further down. WrapCellsTest
 * adds the table whose column widths and alignment decide how a cell is broken; the page tests
 * need no table.
 */
#include "print/wrapping.h"

#include <gtest/gtest.h>

#include "print/fixed_metric_device.h"
#include "print/positioned_codes.h"
#include "print/table_obj.h"
#include "test_document.h"

namespace quarel::print {
namespace {

using testing::TTestDocument;

// One character of 10 points on the fixed printer: 50 pixels of 4724 for 20 cm.
constexpr double kChar = 50 * 20.0 / 4724;

// Keeps the texts alone, so that one comparison covers both the number of lines and their
// contents.
std::vector<std::string> Texts(const std::vector<TWrappedLine>& lines) {
  std::vector<std::string> texts;
  for (const TWrappedLine& l : lines) texts.push_back(l.Text);
  return texts;
}

class WrappingTest : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the other members and destroyed after them.
  TFixedMetricPrinting printing_;
  TTransObj trans_{nullptr};
  // Takes trans_ in its constructor, so trans_ must stay declared above it.
  TTestDocument docu_{trans_};
  TDivCalcObj calc_;
};

TEST_F(WrappingTest, WrapTextBreaksTextsAndFillsNumbersWithAsterisks) {
  struct Case {
    const char* text;
    bool numberCell;  // right- or decimal-aligned
    double width;
    bool noWrap;
    std::vector<std::string> lines;
    bool starFilled;
  };
  // One character is 50 * 20 / 4724 = 0.2117 cm. In 2 cm the 13 characters of "aktieindkomst" do
  // not fit even on a line of their own, so the word is cut after 9 and leaves "omst". A "//"
  // shows as a hyphen only where the text breaks: 4 cm hold 18 characters, so the 15 of
  // "Skatteberegning" stay whole. Asterisks are for numbers only; words in a number cell wrap as
  // elsewhere.
  const Case cases[] = {
      // 4 characters fit in 1 cm, 9 in 2 cm.
      {"1.234.567", true, 1.0, false, {"****"}, true},
      {"1.234.567", false, 1.0, false, {"1.23", "4.56", "7"}, false},
      {"1.234", true, 1.0, false, {"****"}, true},  // 5 characters are 1.06 cm
      {"1.23", true, 1.0, false, {"1.23"}, false},
      {"Skat af aktieindkomst", true, 2.0, false, {"Skat af", "aktieindk", "omst"}, false},
      {"   abc  ", false, 2.0, false, {"abc"}, false},
      {"abc", false, 0.1, false, {"a", "b", "c"}, false},  // narrower than a character: one a line
      {"Skat af aktieindkomst", false, 2.0, true, {"Skat af aktieindkomst"}, false},
      {"Skatte//beregning", false, 2.0, false, {"Skatte-", "beregning"}, false},
      {"Skatte//beregning", false, 4.0, false, {"Skatteberegning"}, false},
  };
  for (const Case& c : cases) {
    // The flag carries a value both ways: in goes whether the cell is right- or decimal-aligned,
    // out comes whether asterisks were filled in. For "1.23" in 1 cm it goes in true and comes
    // back false, so it must be set again for each call.
    bool flag = c.numberCell;
    const auto lines = calc_.WrapText(docu_, c.text, c.noWrap, c.width, flag);
    EXPECT_EQ(Texts(lines), c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(flag, c.starFilled) << c.text;
  }
  bool flag = false;
  const auto lines = calc_.WrapText(docu_, "Skat af", false, 5, flag);
  // The width is that of the text, 7 characters or 1.48 cm, and not the 5 cm offered.
  EXPECT_NEAR(lines[0].Width, 7 * kChar, 1e-6);
}

// A row of a table of a left cell 2 cm and a right cell 1 cm wide.
class WrapCellsTest : public WrappingTest {
 protected:
  // Cell 0 takes 9 characters a line and cell 1 takes 4. The right alignment of cell 1 is what
  // turns a number too wide for it into asterisks instead of several lines.
  WrapCellsTest() {
    table_.SetTrans(&trans_);
    table_.GetCell(0).SetWidth(2.0F);
    table_.GetCell(1).SetWidth(1.0F);
    table_.GetCell(1).SetCellTyp(RightCell);
    docu_.Table = &table_;
  }
  // Adds three codes with the text in the middle. In a row of two such cells the texts stand at 1
  // and 4; one code in front of them moves them to 2 and 5.
  void Cell(TLineObj& row, std::int32_t col, const std::string& text) {
    row.AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, col));
    row.AddCode(std::make_unique<TCodeStrObj>(0, text));
    row.AddCode(std::make_unique<TCodeIntegerObj>(ikENDCELL, col));
  }
  TTableObj table_;
};

TEST_F(WrapCellsTest, ARowWhoseCellsNeedSeveralLinesGetsWrappedTexts) {
  TLineObj row;
  // A setting made by the row itself, so the checks at the end can show that it does not outlast
  // the call.
  row.AddCode(std::make_unique<TCodeBooleanObj>(bkBOLD, true));
  Cell(row, 0, "Skat af aktieindkomst");
  Cell(row, 1, "1.234.567");
  // Starts as true, so the check below proves that WrapCells also writes a false answer. It is
  // false here although the right cell is filled with asterisks, since the left cell wraps; where
  // the filling is the only change, as in the next test, it is true.
  bool replaced = true;
  const auto rebuilt = calc_.WrapCells(docu_, row, replaced, nullptr);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_FALSE(replaced);
  // Each text is exchanged for exactly one code, so the indices of the row hold for the rebuilt
  // line too.
  ASSERT_EQ(rebuilt->CodeCount(), row.CodeCount());
  const auto* wrap = dynamic_cast<const TCodeWrapObj*>(rebuilt->GetCode(2));
  ASSERT_NE(wrap, nullptr);
  // The lines of the cell stand in one string, parted by '_', and the part widths follow their
  // order: 7, 9 and 4 characters are 1.48, 1.91 and 0.85 cm.
  EXPECT_EQ(wrap->GetText(), "Skat af_aktieindk_omst");
  EXPECT_NEAR(wrap->GetPartWidth(0), 7 * kChar, 1e-6);
  EXPECT_NEAR(wrap->GetPartWidth(1), 9 * kChar, 1e-6);
  EXPECT_NEAR(wrap->GetPartWidth(2), 4 * kChar, 1e-6);
  // 10 points: ascent 63 and descent 20 of 6780 pixels for 28.7 cm.
  EXPECT_NEAR(wrap->GetMaxAscent(), 63 * 28.7 / 6780, 1e-6);
  EXPECT_NEAR(wrap->GetMaxDescent(), 20 * 28.7 / 6780, 1e-6);
  EXPECT_EQ(static_cast<const TCodeStrObj*>(rebuilt->GetCode(5))->GetText(), "****");
  // The settings and font in force come back.
  EXPECT_FALSE(docu_.Settings().BOLD);
  EXPECT_EQ(trans_.OutputCanvas().Font().Style, 0);
  // The row passed in keeps its text; the wrapped one is found only in the returned line.
  EXPECT_EQ(static_cast<const TCodeStrObj*>(row.GetCode(2))->GetText(), "Skat af aktieindkomst");
}

TEST_F(WrapCellsTest, RowsThatFitAreLeftAloneUnlessANumberWasFilled) {
  struct Case {
    const char* left;
    const char* right;
    bool rebuilt, replaced;
  };
  // The left text fits in both rows. "123" needs 0.64 of the 1 cm, so nothing is rebuilt and the
  // result is null; "12.345.678" needs 2.12 cm and is filled.
  for (const Case c : {Case{"Løn", "123", false, false}, Case{"Løn", "12.345.678", true, true}}) {
    TLineObj row;
    Cell(row, 0, c.left);
    Cell(row, 1, c.right);
    bool replaced = false;
    const auto result = calc_.WrapCells(docu_, row, replaced, nullptr);
    EXPECT_EQ(result != nullptr, c.rebuilt) << c.right;
    EXPECT_EQ(replaced, c.replaced) << c.right;
    if (result) {
      EXPECT_EQ(static_cast<const TCodeStrObj*>(result->GetCode(4))->GetText(), "****");
    }
  }
}

TEST_F(WrapCellsTest, ALineBreakCharacterBreaksAlsoACellWithoutWrap) {
  TLineObj row;
  row.AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, 0));
  row.AddCode(std::make_unique<TCodeSingObj>(skCELLNOWRAP));
  // Three characters fit in 2 cm, so the break comes from the '_' alone, in spite of skCELLNOWRAP.
  row.AddCode(std::make_unique<TCodeStrObj>(0, "a_b"));
  row.AddCode(std::make_unique<TCodeIntegerObj>(ikENDCELL, 0));
  bool replaced = false;
  const auto result = calc_.WrapCells(docu_, row, replaced, nullptr);
  ASSERT_NE(result, nullptr);
  const auto* wrap = dynamic_cast<const TCodeWrapObj*>(result->GetCode(2));
  ASSERT_NE(wrap, nullptr);
  EXPECT_EQ(wrap->GetPartCount(), 2);
}

TEST_F(WrapCellsTest, ACellBegunWhileAnotherIsOpenIsNotWrapped) {
  TLineObj row;
  row.AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, 0));
  // Cell 0 has had no ikENDCELL yet. The text of 21 characters, about 4.4 cm, is too wide for
  // either cell, so null cannot mean that it fitted.
  row.AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, 1));
  row.AddCode(std::make_unique<TCodeStrObj>(0, "Skat af aktieindkomst"));
  bool replaced = false;
  EXPECT_EQ(calc_.WrapCells(docu_, row, replaced, nullptr), nullptr);
}

// ---- page analysis

std::unique_ptr<TLineObj> Line(std::vector<std::unique_ptr<TCodeBaseObj>> codes) {
  auto line = std::make_unique<TLineObj>();
  for (auto& c : codes) line->AddCode(std::move(c));
  return line;
}

// A braced list gives out its elements as const, so it cannot fill a vector of unique_ptr. The
// fold moves the codes in one by one, in the order given, each becoming a pointer to the base
// class.
template <class... T>
std::vector<std::unique_ptr<TCodeBaseObj>> Codes(std::unique_ptr<T>... codes) {
  std::vector<std::unique_ptr<TCodeBaseObj>> list;
  (list.push_back(std::move(codes)), ...);
  return list;
}

std::unique_ptr<TCodeStrObj> TextRun(const char* text) { return std::make_unique<TCodeStrObj>(0, text); }

TEST_F(WrappingTest, ALineIsEmptyUpToItsTableHeadUnlessItHoldsTextOrAPicture) {
  struct Case {
    std::unique_ptr<TLineObj> line;
    bool empty;
  };
  // User codes and bold are no content. The search stops at skTBLHEAD or a TTblHeadObj, so the
  // "Kolonne" behind it leaves the line empty.
  Case cases[] = {
      {Line({}), true},
      {Line(Codes(std::make_unique<TCodeTxtObj>(tkUSERCODE1, "x"), std::make_unique<TCodeBooleanObj>(bkBOLD, true))),
       true},
      {Line(Codes(TextRun(""))), false},
      {Line(Codes(std::make_unique<TCodeWrapObj>("a_b"))), false},
      {Line(Codes(std::make_unique<TPicObj>("logo.png"))), false},
      {Line(Codes(std::make_unique<TCodeSingObj>(skTBLHEAD), TextRun("Kolonne"))), true},
      {Line(Codes(std::make_unique<TTblHeadObj>(), TextRun("Kolonne"))), true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(calc_.IsEmptyLine(*cases[i].line), cases[i].empty) << i;
  // HasNoText judges by other rules than IsEmptyLine: called with 1, it passes over a wrap code,
  // which IsEmptyLine counts as text, but not over tkUSERCODE2.
  EXPECT_TRUE(calc_.HasNoText(*Line(Codes(std::make_unique<TCodeWrapObj>("a"))), 1));
  EXPECT_FALSE(calc_.HasNoText(*Line(Codes(std::make_unique<TCodeTxtObj>(tkUSERCODE2, "x"))), 1));
}

// A page whose body holds one line: text, a table head line, or nothing.
std::unique_ptr<TDocuPageObj> Page(char kind) {
  auto page = std::make_unique<TDocuPageObj>();
  if (kind == 't') page->Page->GetLine(0)->AddCode(TextRun("Tekst"));
  if (kind == 'h') {
    page->Page->GetLine(0)->AddCode(std::make_unique<TCodeSingObj>(skTBLHEAD));
    page->Page->GetLine(0)->AddCode(TextRun("Kolonne"));
  }
  return page;
}

TEST_F(WrappingTest, TrailingEmptyPagesAreCountedButNeverTheFirst) {
  struct Case {
    const char* pages;
    std::uint16_t empty;
  };
  // Counting runs from the last page backwards and stops at a page with text: "tt-" gives 1, while
  // "t-t" gives 0 despite its empty middle page. Pages with only a table head count as empty, so
  // "thh" gives 2. In "---" the first page is left out, which makes 2 and not 3.
  for (const Case c : {Case{"-", 0}, Case{"thh", 2}, Case{"---", 2}, Case{"t-t", 0}, Case{"tt-", 1}}) {
    docu_.Pages.clear();
    for (const char* k = c.pages; *k != '\0'; ++k) docu_.Pages.push_back(Page(*k));
    EXPECT_EQ(calc_.CountTrailingEmptyPages(docu_), c.empty) << c.pages;
  }
}

TEST_F(WrappingTest, AdjacentTextRunsAreJoinedUnlessACodeStandsBetween) {
  docu_.Pages.push_back(std::make_unique<TDocuPageObj>());
  TDocuPageObj& page = *docu_.Pages.back();
  page.Page->AppendLine(Line(Codes(TextRun("a"), TextRun("b"), TextRun("c"))));
  page.Page->AppendLine(Line(Codes(TextRun("a"), std::make_unique<TCodeTxtObj>(tkUSERCODE2, "x"), TextRun("b"))));
  page.Footer->Page->AppendLine(Line(Codes(TextRun("d"), TextRun("e"))));
  calc_.JoinAdjacentTexts(docu_, true, false, true, true);
  ASSERT_EQ(page.Page->GetLine(1)->CodeCount(), 1);
  EXPECT_EQ(static_cast<TCodeStrObj*>(page.Page->GetLine(1)->GetCode(0))->GetText(), "abc");
  EXPECT_EQ(page.Page->GetLine(2)->CodeCount(), 3);
  EXPECT_EQ(page.Footer->Page->GetLine(1)->CodeCount(), 2);  // footers left out
}

}  // namespace
}  // namespace quarel::print
