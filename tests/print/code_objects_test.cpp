/*
 * Checks the codes that make up a printed line, and the lines and pages that hold them. Codes are
 * compared through IsEqual and copied through CloneCode, and lines and pages are built from them,
 * so a copy must equal its source without sharing objects with it. The helpers LineOf and Texts
 * build a line from strings and read it back, which lets the editing tests state their results as
 * short words.
 */
#include "print/code_objects.h"

#include <gtest/gtest.h>

#include "print/lines_pages.h"
#include "print/positioned_codes.h"

namespace quarel::print {
namespace {

std::vector<std::string> Parts(const TCodeWrapObj& w) {
  std::vector<std::string> parts;
  // Runs one step past the last part on purpose, so the result ends with the answer for an index
  // out of range.
  for (std::int32_t i = 0; i <= w.GetPartCount(); ++i) parts.push_back(w.GetPart(i));
  return parts;
}

TEST(WrapCode, CountsItsPartsOnceAndAnswersEmptyBeyondThem) {
  const TCodeWrapObj three("Alpha_Beta_");
  EXPECT_EQ(three.GetPartCount(), 3);
  // The closing underscore opens a third, empty part; the fourth string is the one beyond the
  // count.
  EXPECT_EQ(Parts(three), (std::vector<std::string>{"Alpha", "Beta", "", ""}));
  const TCodeWrapObj one("Total");
  EXPECT_EQ(one.GetPartCount(), 1);
  EXPECT_EQ(one.GetPart(0), "Total");
  EXPECT_EQ(one.GetPartWidth(5), 0.0F);
}

TEST(CodeObjects, DescribeThemselves) {
  struct Case {
    std::unique_ptr<TCodeBaseObj> code;
    std::string info;
  };
  // Numbers are shown 10 wide with three decimals and a comma. An id without a name falls back to
  // a general word, and the long text is cut to 54 of its 70 characters.
  Case cases[] = {
      {std::make_unique<TCodeSingObj>(skCR), "<CR>"},
      {std::make_unique<TCodeSingObj>(13), "<Unknown>"},
      {std::make_unique<TCodeBooleanObj>(bkBOLD, true), "<BOLD:true>"},
      {std::make_unique<TCodeStrObj>(0, "abc"), "\"abc\""},
      {std::make_unique<TCodeIntegerObj>(ikBEGINCELL, 3), "<BEGINCELL:3>"},
      {std::make_unique<TCodeDoubleObj>(dkLMARGIN, 2.5), "<LMARGIN:     2,500>"},
      {std::make_unique<TCodeDoubleObj>(20, 1.0), "<DoubleObj:     1,000>"},
      {std::make_unique<TCodeTxtObj>(tkFONTNAME, "Arial"), "<FONTNAME:Arial>"},
      {std::make_unique<TCodeWrapObj>("a_b"), "<WRAP:\"a_b\">"},
      {std::make_unique<TCodeTxtObj>(tkUSERCODE2, std::string(70, 'x')), "<USERCODE2:" + std::string(54, 'x') + ">"},
      {std::make_unique<TCodeTabObj>(), "<CodeTab Object>"},
      {std::make_unique<TStregObj>(), "<TStregObj:2130>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.code->InfoStr(), c.info);
}

TEST(CodeObjects, CloneDeeplyAndCompareByClassAndFields) {
  auto box = std::make_unique<TBoxObj>();
  box->Brush = TDevBrush{bsSolid, 0x00FF00};
  auto wrap = std::make_unique<TCodeWrapObj>("a_b");
  wrap->SetPartWidth(1, 2.5F);
  std::vector<std::unique_ptr<TCodeBaseObj>> codes;
  codes.push_back(std::make_unique<TCodeSingObj>(skTAB));
  codes.push_back(std::make_unique<TCodeIntegerObj>(ikFONTSIZE, 10));
  codes.push_back(std::make_unique<TCodeLongIntObj>(lkFONTCOLOR, 255));
  codes.push_back(std::make_unique<TCodeDoubleObj>(dkRMARGIN, 1.5));
  codes.push_back(std::make_unique<TCodeTxtObj>(tkUSERCODE1, "Side"));
  codes.push_back(std::move(wrap));
  codes.push_back(std::move(box));
  codes.push_back(std::make_unique<TFontExtObj>("lodret"));
  codes.push_back(std::make_unique<TCellLineObj>());
  for (const auto& code : codes) {
    const std::unique_ptr<TCodeBaseObj> copy = code->CloneCode();
    // A code that returned itself would pass the comparison below, so the address is checked
    // first.
    EXPECT_NE(copy.get(), code.get());
    EXPECT_TRUE(copy->IsEqual(code.get())) << code->InfoStr();
  }
  auto& copiedWrap = static_cast<TCodeWrapObj&>(*codes[5]);
  const auto wrapCopy = copiedWrap.CloneCode();
  // Changes the original after copying; the copy keeps 2.5 for part 1, which shows that the widths
  // are not shared.
  copiedWrap.SetPartWidth(1, 3.0F);
  EXPECT_FALSE(wrapCopy->IsEqual(&copiedWrap));
  TBoxObj plain;
  EXPECT_FALSE(plain.IsEqual(codes[6].get()));  // a brush against none

  // Doubles are compared exactly, without a tolerance. The next line has equal text in two
  // different classes, which is also unequal.
  EXPECT_FALSE(TCodeDoubleObj(dkLMARGIN, 2.0).IsEqual(std::make_unique<TCodeDoubleObj>(dkLMARGIN, 2.0000001).get()));
  EXPECT_FALSE(TCodeTxtObj(tkTXT_NONE, "x").IsEqual(std::make_unique<TCodeStrObj>(1, "x").get()));
  EXPECT_FALSE(TCodeSingObj(skCR).IsEqual(nullptr));
}

TEST(TabTable, KeepsItsStopsSortedAndGivesCopiesFreshIds) {
  TCodeTabObj tabs;
  // The id follows the order of adding and the index follows the position: the stop at 2.0 comes
  // second and gets id 2, but stands at index 0.
  EXPECT_EQ(tabs.AddTab(tabLeft, 5.0), 1);
  EXPECT_EQ(tabs.AddTab(tabRight, 2.0), 2);
  ASSERT_EQ(tabs.TabCount(), 2);
  EXPECT_EQ(tabs.Tabs()[0].Pos, 2.0);
  EXPECT_EQ(tabs.Tabs()[0].Kind, tabRight);
  EXPECT_EQ(tabs.Tabs()[0].Id, 2);
  EXPECT_EQ(tabs.Tabs()[1].Id, 1);
  std::uint16_t index = 0;
  double pos = 3.0;
  std::uint8_t kind = 0;
  // Looks for the first stop after 3.0 and writes its index, position and kind back into the
  // arguments. From 6.0 there is none, and the answer is false.
  ASSERT_TRUE(tabs.FindTab(index, pos, kind));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(pos, 5.0);
  EXPECT_EQ(kind, tabLeft);
  pos = 6.0;
  EXPECT_FALSE(tabs.FindTab(index, pos, kind));
  EXPECT_FALSE(tabs.GetTab(2, pos, kind));

  tabs.SetNextId(7);
  const auto copy = base::CloneAs(tabs);
  // The counter holds the last id given, so from 7 the two copied stops get 8 and 9. The sum of 17
  // leaves open which stop gets which.
  EXPECT_EQ(copy->GetNextId(), 9);
  EXPECT_EQ(copy->Tabs()[0].Id + copy->Tabs()[1].Id, 8 + 9);
}

// A line holding text runs with the given texts.
std::unique_ptr<TLineObj> LineOf(std::initializer_list<const char*> texts) {
  auto line = std::make_unique<TLineObj>();
  for (const char* t : texts) line->AddCode(std::make_unique<TCodeStrObj>(0, t));
  return line;
}

// The cast is unchecked, so the line may hold nothing but TCodeStrObj codes.
std::string Texts(const TLineObj& line) {
  std::string s;
  for (std::int32_t i = 0; i < line.CodeCount(); ++i)
    s += static_cast<const TCodeStrObj*>(line.GetCode(static_cast<std::uint16_t>(i)))->GetText();
  return s;
}

TEST(Lines, InsertCopiesOfCodesAndIgnoreIndexesOutOfRange) {
  struct Case {
    std::uint16_t pos;
    bool before;
    const char* result;
  };
  const auto xy = LineOf({"X", "Y"});
  // Before index 2 of a line with two codes means at its end; after index 0 gives the same as
  // before index 1.
  for (const Case c : {Case{1, true, "AXYB"}, Case{2, true, "ABXY"}, Case{0, false, "AXYB"}}) {
    auto line = LineOf({"A", "B"});
    EXPECT_TRUE(line->InsertLineCodes(*xy, c.pos, c.before));
    EXPECT_EQ(Texts(*line), c.result);
    EXPECT_NE(line->GetCode(1), xy->GetCode(0));
  }
  auto line = LineOf({"A", "B"});
  // Index 10 is past the end, so C is appended; D then goes in after A, which gives ADBC.
  line->InsertCode(10, std::make_unique<TCodeStrObj>(0, "C"), true);
  line->InsertCode(0, std::make_unique<TCodeStrObj>(0, "D"), false);
  EXPECT_EQ(Texts(*line), "ADBC");
  // True means that the index was out of range and nothing was removed; a deletion that succeeds
  // gives false, as with index 0 below.
  EXPECT_TRUE(line->DeleteCode(5));
  EXPECT_EQ(line->GetCode(4), nullptr);
  EXPECT_FALSE(line->DeleteCode(0));
  EXPECT_EQ(Texts(*line), "DBC");
  EXPECT_EQ(line->FindWrap0(), -1);
}

TEST(Lines, AreEqualOnlyWithTheSameRecordCodesAndSpecialObjects) {
  const auto a = LineOf({"A"});
  const auto b = base::CloneAs(*a);
  EXPECT_TRUE(a->IsEqual(b.get()));
  b->Rec().LineTop = 0.1;
  EXPECT_FALSE(a->IsEqual(b.get()));
  const auto c = base::CloneAs(*a);
  // The special object is kept apart from the codes, yet it counts in the comparison, and
  // FindWrap0 finds it there.
  c->SpecObjs().Add(std::make_unique<TCodeWrap0Obj>());
  EXPECT_FALSE(a->IsEqual(c.get()));
  EXPECT_EQ(c->FindWrap0(), 0);
  EXPECT_EQ(a->InfoStr(), "<LINE:\"A\">");
}

TEST(Pages, StartWithOneEmptyLineAndCopyWithoutIt) {
  TPageObj page;
  EXPECT_EQ(page.LineCount(), 1);
  EXPECT_EQ(page.GetLine(0)->CodeCount(), 0);
  page.AppendLine(LineOf({"b"}));
  page.AppendLine(LineOf({"c"}));
  page.Height_Page = 3.5;
  const auto copy = page.CopyPage();
  // The copy has three lines and not four: the empty line that a new page starts with must not be
  // added to those copied.
  EXPECT_EQ(copy->LineCount(), 3);
  EXPECT_TRUE(copy->IsEqual(&page));
  EXPECT_NE(copy->GetLine(1), page.GetLine(1));
  EXPECT_EQ(page.GetLine(3), nullptr);
  // As with the codes of a line, true reports an index out of range; the valid ones here are 0 to
  // 2.
  EXPECT_TRUE(page.DeleteLine(3));
}

}  // namespace
}  // namespace quarel::print
