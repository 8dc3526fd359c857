/*
 * Checks the made-up font metrics and page size that printing tests rely on, then the two text
 * dumps of a recorded page. PageText turns pixel positions into rows and columns of characters,
 * while PageOps lists the drawing operations with exact coordinates.
 */
#include "print/fixed_metric_device.h"

#include <gtest/gtest.h>

namespace quarel::print {
namespace {

TDevFont FontOfEm(std::int32_t em) {
  TDevFont f;
  // A negative height gives the em itself, without internal leading.
  f.Height = -em;
  return f;
}

TEST(FixedMetrics, AreFixedFractionsOfTheEm) {
  struct Case {
    std::int32_t em, advance, ascent, descent;
  };
  // 10, 12 and 8 points at 600 dpi (600 * points / 72, cut).
  for (const Case c : {Case{83, 50, 63, 20}, Case{100, 60, 75, 25}, Case{66, 40, 50, 16}}) {
    const TDevFont f = FontOfEm(c.em);
    const TTextMetric tm = FixedFontMetrics(f);
    EXPECT_EQ(FixedCharAdvance(f), c.advance) << c.em;
    EXPECT_EQ(tm.Ascent, c.ascent) << c.em;
    EXPECT_EQ(tm.Descent, c.descent) << c.em;
    EXPECT_EQ(tm.Height, c.em);
  }
  // Nine characters, though more bytes in UTF-8.
  EXPECT_EQ(FixedTextWidth(FontOfEm(83), "æøå i alt"), 9 * 50);
  const TDeviceCapsRec caps = FixedPrinterCaps();
  EXPECT_EQ(caps.HorzRes, 4724);
  EXPECT_EQ(caps.VertRes, 6780);
  EXPECT_EQ(caps.HorzSize, 200);
  EXPECT_EQ(caps.VertSize, 287);
}

TEST(FixedMetricDump, PutsEachBaseLineOnALineAndEachTextAtItsColumn) {
  TFixedMetricCanvas canvas(FixedPrinterCaps());
  canvas.Font() = FontOfEm(83);  // 10 points: one character a column of 50 pixels
  canvas.SetTextAlign(TTextAlign::Baseline);
  canvas.TextOut(0, 500, "Navn");
  canvas.TextOut(1000, 500, "Beløb");
  canvas.TextOut(100, 300, "Overskrift");
  canvas.TextOut(150, 500, "X");  // column 3 lies inside "Navn": right after it
  // The clip is 100 pixels wide, two columns, so the page text shows "Kl" while the operation
  // keeps the whole word.
  canvas.TextRect({0, 600, 100, 800}, 0, 700, "Klippet");
  canvas.TextOut(0, 900, "");
  canvas.SetTextAlign(TTextAlign::Top);
  canvas.TextOut(2000, 500 - 63, "Top");  // its base line is 500
  canvas.MoveTo(0, 1000);
  canvas.LineTo(500, 1000);
  EXPECT_EQ(PageText(canvas.Recording()),
            "  Overskrift\n"
            "NavnX               Beløb               Top\n"
            "Kl\n");
  const std::string ops = PageOps(canvas.Recording());
  EXPECT_NE(ops.find("TEXT 0,700 \"Klippet\" clip 0,600,100,800\n"), std::string::npos) << ops;
  EXPECT_NE(ops.find("LINE 0,1000-500,1000 pen 1 0\n"), std::string::npos) << ops;
}

}  // namespace
}  // namespace quarel::print
