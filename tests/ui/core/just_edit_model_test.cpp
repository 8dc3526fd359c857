/*
 * Drives a number edit field without a window, through the text it is given, the keys typed into
 * it and its format settings. Text that is set is reformatted for display, while the numeric value
 * is kept beside it and can hold more digits than are shown. Entering the field takes the grouping
 * away for editing and leaving puts it back.
 */
#include "ui/core/just_edit_model.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quarel::ui {
namespace {

JustEditModel Beloeb(bool negative = false) {
  JustEditModel m("edtBeloeb");
  m.SetComma(true);
  m.SetDecimals(2);
  m.SetThousand(true);
  m.SetAllowNegativ(negative);
  return m;
}

struct Shown {
  const char* text;
  bool negative;
  const char* display;
  double value;
};

// Named by its text in the test list.
void PrintTo(const Shown& s, std::ostream* os) { *os << '"' << s.text << '"' << (s.negative ? " negative" : ""); }

class JustEditDisplay : public ::testing::TestWithParam<Shown> {};

TEST_P(JustEditDisplay, TextIsShownFormattedWithItsValue) {
  JustEditModel m = Beloeb(GetParam().negative);
  // Needed because setting the text already shown is skipped, which would leave the value
  // untested.
  m.SetText("x");  // a text different from each case's
  m.SetText(GetParam().text);
  EXPECT_EQ(m.GetText(), GetParam().display);
  EXPECT_DOUBLE_EQ(m.ValueDouble, GetParam().value);
}

// The value comes from the text as given, so 12,345 shows two decimals but still counts as 12.345.
INSTANTIATE_TEST_SUITE_P(CommaTwoDecimalsThousand, JustEditDisplay,
                         ::testing::Values(Shown{"1234567", false, "1.234.567,00", 1234567},
                                           Shown{",5", false, "0,50", 0.5}, Shown{"", false, "0,00", 0},
                                           Shown{"12,345", false, "12,34", 12.345},  // cut, not rounded
                                           Shown{"007", false, "7,00", 7},
                                           Shown{"-1234,5", true, "-1.234,50", -1234.5},
                                           // a "-" inside the number is dropped; such a text reads as 0
                                           Shown{"12-3", true, "123,00", 0}));

TEST(JustEdit, OtherFormats) {
  JustEditModel noDecimals("e");
  noDecimals.SetComma(true);
  noDecimals.SetThousand(false);
  noDecimals.SetText("12");
  EXPECT_EQ(noDecimals.GetText(), "12,");  // the separator stays last

  JustEditModel whole("e");  // Thousand on, Comma off
  whole.SetText("1234");
  EXPECT_EQ(whole.GetText(), "1.234");
  whole.SetText("123");
  EXPECT_EQ(whole.GetText(), "123");
  whole.SetText("1234");
  whole.Enter();
  EXPECT_EQ(whole.GetText(), "1234");
  whole.Leave();
  EXPECT_EQ(whole.GetText(), "1.234");
}

TEST(JustEdit, TheTextShownAlreadyLeavesTheValueAlone) {
  JustEditModel m = Beloeb();
  m.SetText("5");
  // The 9 is a marker: 5 is already shown as 5,00, so setting that text must not read the value
  // again.
  m.ValueDouble = 9;
  m.SetText("5,00");
  EXPECT_EQ(m.ValueDouble, 9);
}

// Types the keys into an entered control whose whole text is selected.
std::string Type(JustEditModel& m, const std::u32string& keys) {
  m.Enter();
  for (char32_t k : keys) m.KeyPress(k);
  return m.GetText();
}

// The empty text is shown as 0,00, which the first key replaces. 1 and 2 fill the whole part, 3 is
// missing from the result, and 4 lands as the first decimal.
TEST(JustEdit, AFullWholePartGoesOnInTheDecimals) {
  JustEditModel m = Beloeb();
  m.MaxLength = 5;
  m.SetText("");
  EXPECT_EQ(Type(m, U"1234"), "12,4");
}

TEST(JustEdit, ASecondMinusOrSeparatorIsDiscardedUnlessTextIsSelected) {
  JustEditModel m = Beloeb(true);
  m.SetText("");
  EXPECT_EQ(Type(m, U"-5-,2,"), "-5,2");
  EXPECT_EQ(Type(m, U"a3"), "3");  // a letter is refused; the selection is replaced
  // All four characters are selected, so the new minus replaces the old one instead of being
  // refused as a second.
  m.SetEditState("-5,2", 4, 0, 4);
  m.KeyPress(U'-');
  EXPECT_EQ(m.GetText(), "-");
}

TEST(JustEdit, SettersRefuseImpossibleValuesAndKeepTheOldOnes) {
  JustEditModel m = Beloeb();
  try {
    m.SetDecimals(11);
    // FAIL returns from the test without throwing, so the handler below cannot swallow it. The
    // handler is there to check the message, which starts with the control's name.
    FAIL() << "no error";
  } catch (const JustEditException& e) {
    EXPECT_STREQ(e.what(), "edtBeloeb: Number of decimals cannot exceed 10!");
  }
  EXPECT_EQ(m.Decimals(), 2);
  m.SetDecimals(10);
  EXPECT_EQ(m.Decimals(), 10);

  JustEditModel z("e");
  // Thousand is on from the start, so it is turned off first. Once leading zeros are kept, turning
  // it on again is refused and it stays off.
  z.SetThousand(false);
  z.SetStripLeadingZero(false);
  EXPECT_THROW(z.SetThousand(true), JustEditException);
  EXPECT_FALSE(z.Thousand());
}

}  // namespace
}  // namespace quarel::ui
