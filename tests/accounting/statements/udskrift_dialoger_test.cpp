/*
 * Runs the models behind the margin and font dialogs without a window. The fixture creates the
 * settings with defaults and binds them to an ini file in a temporary folder; a model loads them,
 * the test edits its text fields, and saving writes them back, where Tal and Tekst read them past
 * the model. A last test checks the captions in the typography table.
 */
#include "accounting/statements/udskrift_dialoger.h"

#include <gtest/gtest.h>

#include <map>

#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

// The print settings the two dialogs use, with their defaults, kept in memory.
class PrintSettings : public ::testing::Test {
 protected:
  PrintSettings() {
    // The first pair fixes the element type, so the others can be plain brace lists.
    for (const auto& [navn, v] : {std::pair{"LeftMargin", 20},
                                  {"RightMargin", 10},
                                  {"TopMargin", 0},
                                  {"BottomMargin", 0},
                                  {"HeaderFromEdge", 10},
                                  {"FooterFromEdge", 10}})
      c_.Add(std::make_unique<TIntegerSetting>(navn, true, v));
    for (const TFontRaekke& r : FontRaekker()) {
      c_.Add(std::make_unique<TStringSetting>(r.Navn, true, "Times New Roman"));
      // The size is kept as text, which is what lets "9,5" be stored later.
      c_.Add(std::make_unique<TStringSetting>(r.Str, true, "11"));
    }
    for (const TTypoValg& v : TypoValg()) c_.Add(std::make_unique<TStringSetting>(v.Setting, true, "Type-1"));
    // Runs after the settings are added; one added later would have no place to be stored.
    for (const auto& s : c_.Settings) s->SetIO(CreateIniSettingIO(dir_.file("print.ini"), "Print", *s));
  }
  std::int32_t Tal(const char* navn) { return c_.Get<TIntegerSetting>(navn).GetValue(); }
  std::string Tekst(const char* navn) { return c_.Get<TStringSetting>(navn).GetValue(); }

  // Declared before c_, so the folder outlives the settings whose file lies in it.
  quarel::testing::TempDir dir_;
  TSettingContainer c_;
};

TEST_F(PrintSettings, MarginsAsTypedAndDistancesNotBelowZero) {
  TMarginModel m(c_);
  m.InitDialog();
  // The order of the fields: left, right, top, bottom, header distance, footer distance.
  EXPECT_EQ(m.Tekster, (std::array<std::string, 6>{"20", "10", "0", "0", "10", "10"}));
  EXPECT_FALSE(m.DialogAendret());
  m.Tekster[1] = "tre";  // not a number: the kept value
  EXPECT_FALSE(m.DialogAendret());
  m.Tekster[0] = "-5";
  m.Tekster[4] = "-5";
  m.Tekster[5] = " 12 ";
  // A left margin of -5 is kept as typed, while a header distance of -5 is raised to 0. The blanks
  // around 12 are ignored.
  EXPECT_TRUE(m.DialogAendret());
  m.GemDialog();
  EXPECT_EQ(Tal("LeftMargin"), -5);
  EXPECT_EQ(Tal("RightMargin"), 10);
  EXPECT_EQ(Tal("HeaderFromEdge"), 0);
  EXPECT_EQ(Tal("FooterFromEdge"), 12);
}

TEST_F(PrintSettings, TypographyCodesAndCaptions) {
  const TTypoValg& sum = TypoValg()[5];
  ASSERT_STREQ(sum.Setting, "SumTypo");
  EXPECT_EQ(TFontModel::TypoCaption(sum, "Type-4"), "Sumtype-fed tekst-dobbelt understreg");
  // A code with no choice in the row gives an empty caption.
  EXPECT_EQ(TFontModel::TypoCaption(sum, "Type-6"), "");
  EXPECT_EQ(TFontModel::TypoCode(sum, "Sumtype 2"), "Type-2");

  // Set before FormCreate, which reads the settings into the model.
  c_.Get<TStringSetting>("HeaderTypo").SetValue("Type-3");  // the header combo has two choices
  TFontModel m(c_);
  m.FormCreate();
  EXPECT_EQ(m.Typo[0], "");
  EXPECT_EQ(m.Typo[1], "Normtype-understreg");
  m.Navne[2] = "Arial";
  m.Stoerrelser[2] = "9,5";
  // "9,5" gives 11 here, the size the setting still holds before Gem; the typed text itself is
  // stored below.
  EXPECT_EQ(m.Stoerrelse(2), 11);
  m.Gem();
  EXPECT_EQ(Tekst("HeaderTypo"), "");  // stored without a choice: no code
  EXPECT_EQ(Tekst("ColHeaderTypo"), "Type-1");
  EXPECT_EQ(Tekst("SpecFont"), "Arial");
  EXPECT_EQ(Tekst("SpecStr"), "9,5");  // the edits as they stand
}

// The sum rows are labelled by their own captions under one heading; no other row carries those captions.
TEST(TypographyRows, SumCaptionsLabelOnlyTheSumRows) {
  const std::string heading = "Specifikationer - specielle linietyper";
  const std::map<std::string, std::string> sumRows = {{"cmbTypo3", "Specifikation mellemsum"},
                                                      {"cmbTypo4", "Specifikation sum"}};
  std::size_t headings = 0;
  for (const TTypoValg& v : TypoValg()) {
    SCOPED_TRACE(v.Kombi);
    // A row without a heading has a null pointer, which must not reach std::string.
    const std::string over = v.Overskrift != nullptr ? v.Overskrift : "";
    const auto it = sumRows.find(v.Kombi);
    if (it != sumRows.end()) {
      EXPECT_EQ(v.Tekst, it->second);
    } else {
      EXPECT_NE(v.Tekst, heading);
      for (const auto& [combo, caption] : sumRows) EXPECT_NE(v.Tekst, caption);
    }
    if (over == heading) {
      ++headings;
      EXPECT_STREQ(v.Kombi, "cmbTypo3");  // above the first of the two
    }
  }
  // Together with the check in the loop: the heading stands once, on cmbTypo3, and cmbTypo4 has
  // none of its own.
  EXPECT_EQ(headings, 1u);
}

}  // namespace
}  // namespace quarel::accounting
