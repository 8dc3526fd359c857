// The print styles built from the settings.

#include "accounting/statements/prn_styles.h"

#include <gtest/gtest.h>

#include "accounting/statements/stmt_fixture.h"

namespace quarel::accounting {
namespace {

// The tests set values through the fixture, rebuild the shared print styles with RebuildPRPrnDf
// and then read single styles back by name. A style name is a base name plus _YES or _NO, and the
// two variants differ in cell count. The order matters: a setting is changed first, the rebuild
// follows, and only then is a style looked up. The last test also copies styles into a writer,
// which from then on is independent of the shared set.
class Typografier : public testutil::StmtTest {
 protected:
  // Goes through PRPrnDf on each call, so a check made after a rebuild reads the rebuilt style and
  // not an earlier one.
  const print::TSectionDef& Style(const std::string& name) {
    const print::TSectionDef* d = PRPrnDf().FindStyle(name);
    EXPECT_NE(d, nullptr) << name;
    return *d;
  }
};

const char* const kLineStyles[] = {
    "BLANKLINIE",       "OVERSKRIFTTYPE1",      "OVERSKRIFTTYPE2",   "OVERSKRIFTTYPE3",
    "OVERSKRIFTTYPE4",  "OVERSKRIFTTYPE5",      "OVERSKRIFTTYPE6",   "OVERSKRIFTTYPE7",
    "NORMTYPE",         "NORMTYPE-FED",         "BUNDTYPE",          "SUMTYPE",
    "SUMTYPE2",         "SUMTYPE-FED",          "SUMTYPE-FED TEKST", "SUMTYPE1-FED TEKST",
    "SUMTYPE1-FT-DU",   "TOTALTYPE1",           "TOTALTYPE1-FED",    "TOTALTYPE1-FED TEKST",
    "TOTALTYPE1-FT-DU", "TOTALTYPE3-FED TEKST", "TOTALTYPE3-FT-DU",  "TOTALTYPE2",
    "TOTALTYPE2-FED"};

TEST_F(Typografier, SixtyTwoStylesInTheirOrderAlsoAfterARebuild) {
  std::vector<std::string> expected;
  for (const char* n : {"PAGEHEADER", "UDSKRIFTOVER1VENSTRE", "UDSKRIFTOVER1CENTER", "UDSKRIFTOVER2VENSTRE",
                        "UDSKRIFTOVER2CENTER", "UDSKRIFTOVER3VENSTRE"}) {
    expected.push_back(std::string(n) + "_YES");
    expected.push_back(std::string(n) + "_NO");
  }
  for (const char* n : kLineStyles) {
    expected.push_back(std::string(n) + "_YES");
    expected.push_back(std::string(n) + "_NO");
  }
  // The second round catches a rebuild that adds to the old list instead of replacing it: that
  // would give 124 names, not 62.
  for (int build = 0; build < 2; ++build) {
    std::vector<std::string> names;
    for (const auto& s : RebuildPRPrnDf().StyleList()) names.push_back(s.Name);
    EXPECT_EQ(names, expected);
  }
  // 6 page styles and 25 line styles make 31 names, and with two variants of each that is 62.
  EXPECT_EQ(expected.size(), 62u);
  // The _YES variant has one cell more than _NO, so vectors compared with a _YES style below need
  // five entries.
  EXPECT_EQ(Style("NORMTYPE_YES").CellCount, 5);
  EXPECT_EQ(Style("NORMTYPE_NO").CellCount, 4);
  EXPECT_EQ(Style("NORMTYPE_YES").Widths, (std::vector<double>{5.0, 1.5, 2.5, 2.5, 2.5}));
  EXPECT_EQ(Style("PAGEHEADER_NO").CellCount, 3);
}

TEST_F(Typografier, GraphicsGiveRulesEverywhereAndShadeTheHeadings) {
  const print::COLORREF grey200 = 0xC8C8C8;
  RebuildPRPrnDf();
  EXPECT_EQ(Style("NORMTYPE_YES").TopLines, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Style("BUNDTYPE_YES").BotLines, (std::vector<std::int32_t>{0, 0, 1, 0, 0}));
  EXPECT_EQ(Style("OVERSKRIFTTYPE1_YES").ShadeColors, std::vector<print::COLORREF>(5, 0xFFFFFF));
  SetBool("Grafik", true);
  RebuildPRPrnDf();
  for (const char* n : kLineStyles) {
    for (const char* e : {"_YES", "_NO"}) {
      // The expected vector takes its length from CellCount, so the same check fits the five-cell
      // _YES and the four-cell _NO styles.
      const auto& d = Style(std::string(n) + e);
      for (const auto* rules : {&d.TopLines, &d.BotLines, &d.LeftLines, &d.RightLines})
        EXPECT_EQ(*rules, std::vector<std::int32_t>(static_cast<std::size_t>(d.CellCount), 1)) << n << e;
    }
  }
  for (const char* n : {"OVERSKRIFTTYPE1_YES", "OVERSKRIFTTYPE3_YES", "OVERSKRIFTTYPE4_YES", "OVERSKRIFTTYPE7_YES"})
    EXPECT_EQ(Style(n).ShadeColors, std::vector<print::COLORREF>(5, grey200)) << n;
  // Heading type 2 stays white even with graphics on, so the shading cannot be derived from the
  // OVERSKRIFTTYPE prefix alone.
  EXPECT_EQ(Style("OVERSKRIFTTYPE2_YES").ShadeColors, std::vector<print::COLORREF>(5, 0xFFFFFF));
  // Last year's shading behind cell 5 only.
  SetBool("RasterExAar", true);
  Setting<TIntegerSetting>("BaggrundExAar").SetValue(5);
  RebuildPRPrnDf();
  EXPECT_EQ(Style("NORMTYPE_YES").ShadeColors,
            (std::vector<print::COLORREF>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x7F7F7F}));
  // Grafik is still on, so this cell was grey 0xC8C8C8 before; last year's shade replaces the
  // heading's.
  EXPECT_EQ(Style("OVERSKRIFTTYPE1_YES").ShadeColors.back(), 0x7F7F7Fu);
}

TEST_F(Typografier, DotsFollowTheTextOnlyWithoutGraphics) {
  SetBool("Udpunkt", true);
  RebuildPRPrnDf();
  EXPECT_TRUE(Style("NORMTYPE_YES").Leaders[0]);
  EXPECT_FALSE(Style("NORMTYPE_YES").Leaders[1]);
  EXPECT_EQ(Style("NORMTYPE_YES").LeaderChars[0], ".");
  EXPECT_FALSE(Style("OVERSKRIFTTYPE6_YES").Leaders[0]);
  // Udpunkt stays on here, which shows that Grafik overrules it.
  SetBool("Grafik", true);
  RebuildPRPrnDf();
  EXPECT_FALSE(Style("NORMTYPE_YES").Leaders[0]);
}

TEST_F(Typografier, TheTitleStyleAndEnsuringStylesInAWriter) {
  EXPECT_EQ(HeadingStyleName(), "UDSKRIFTOVER3VENSTRE");
  // The digit of the setting is not the digit in the style name: Type-3 gives
  // UDSKRIFTOVER2VENSTRE.
  SetStr("UdskOverTypo", "Type-3");
  EXPECT_EQ(HeadingStyleName(), "UDSKRIFTOVER2VENSTRE");
  SetStr("UdskOverTypo", "Type-9");
  EXPECT_EQ(HeadingStyleName(), "");
  print::THiPrintNT w;
  // The name matches regardless of case, and the flag picks the variant: false gives _NO, true
  // gives _YES.
  EXPECT_TRUE(PRPrnDf().EnsureStyle("SumType-Fed tekst", w, false));
  EXPECT_NE(w.FindSectionDef("SUMTYPE-FED TEKST_NO"), nullptr);
  EXPECT_NE(w.FindSectionDef("BLANKLINIE_NO"), nullptr);
  EXPECT_FALSE(PRPrnDf().EnsureStyle("Findes ikke", w, true));
  EXPECT_NE(w.FindSectionDef("BLANKLINIE_YES"), nullptr);
  // One requested style plus the blank line in both variants; the failed call added its blank line
  // too.
  EXPECT_EQ(w.SectionDefs.size(), 3u);
  // A writer keeps its copy when the styles are rebuilt.
  SetStr("GenerelStr", "14");
  RebuildPRPrnDf();
  // Size 11 was copied in by EnsureStyle before the setting became 14.
  EXPECT_EQ(w.FindSectionDef("SUMTYPE-FED TEKST_NO")->Fonts[0].Size, 11);
  EXPECT_EQ(Style("SUMTYPE-FED TEKST_NO").Fonts[0].Size, 14);
  EXPECT_EQ(Style("OVERSKRIFTTYPE4_NO").Fonts[1].Size, 20);
}

}  // namespace
}  // namespace quarel::accounting
