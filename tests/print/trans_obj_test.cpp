#include "print/trans_obj.h"

#include <gtest/gtest.h>

#include "print/engine_context.h"
#include "print/fixed_metric_device.h"

namespace quarel::print {
namespace {

// The fixed printer (200 x 287 mm at 600 dpi) and a screen of 800 x 600 pixels at 96 dpi.
class TransObjTest : public ::testing::Test {
 protected:
  TFixedMetricPrinting printing_;
  TFixedMetricCanvas screen_{FixedScreenCaps(800, 600)};
};

TEST_F(TransObjTest, ThePreviewCentresOneOrTwoPagesInASquareWindow) {
  TTransObj trans(&screen_);
  EXPECT_EQ(trans.WindowExtX(), 3157);
  EXPECT_EQ(trans.WindowExtY(), 3157);
  EXPECT_EQ(trans.PageRect(0).X, 578);
  EXPECT_EQ(trans.PageRect(0).Y, 143);
  EXPECT_EQ(trans.PageRect(0).W, 2000);
  EXPECT_EQ(trans.PageRect(0).H, 2870);
  trans.SetTwoPages(true);
  EXPECT_EQ(trans.WindowExtX(), 4400);
  EXPECT_EQ(trans.PageRect(0).X, 100);
  EXPECT_EQ(trans.PageRect(1).X, 2300);
  EXPECT_EQ(trans.PageRect(0).Y, 765);
  EXPECT_EQ(trans.PageRect(1).Y, 765);
  // Zoom is for one page only.
  trans.SetZoom(3);
  EXPECT_EQ(trans.GetZoom(), 1);
  trans.SetTwoPages(false);
  trans.SetCurPage(1);
  EXPECT_EQ(trans.GetCurPage(), 0);
}

TEST_F(TransObjTest, LengthsAndFontHeightsOnThePreviewAndOnThePrinter) {
  TTransObj preview(&screen_);
  EXPECT_EQ(preview.XLen(2.5), 250);
  EXPECT_EQ(preview.XLen(-1), 0);
  EXPECT_EQ(preview.XPos(2.5), 578 + 250);
  EXPECT_EQ(preview.FontHeight(10), -35);
  TTransObj printer(nullptr);
  EXPECT_EQ(printer.FontHeight(10), -83);
  EXPECT_EQ(printer.XLen(1.0), 236);  // 4724 pixels on 20 cm
  EXPECT_EQ(printer.XPos(1.0), 236);
  EXPECT_DOUBLE_EQ(printer.Paper().WidthCm, 20.0);
  EXPECT_DOUBLE_EQ(printer.Paper().HeightCm, 28.7);
}

TEST_F(TransObjTest, TextIsMeasuredOnThePrinterWhileTheDocumentIsBuilt) {
  TTransObj preview(&screen_);
  preview.OutputCanvas().Font().Height = preview.FontHeight(10);  // em 35 of 0.01 cm
  // Building: 10 points on the printer, em 83, 5 characters of 50 pixels on 4724 pixels for 20 cm.
  EXPECT_NEAR(preview.TextWidthCm("Hello", 10, true), 250 * 20.0 / 4724, 1e-9);
  // Drawing: on the preview canvas, 5 characters of Round(0.6 * 35) = 21 units of 0.01 cm.
  EXPECT_NEAR(preview.TextWidthCm("Hello", 10, false), 1.05, 1e-9);
  double ascent = 0, descent = 0;
  ASSERT_TRUE(preview.FontExtentsCm(ascent, descent));
  EXPECT_NEAR(ascent, 0.27, 1e-9);  // 35 - 35 div 4 units
  EXPECT_NEAR(descent, 0.08, 1e-9);
}

TEST_F(TransObjTest, AFontSizedForThePrinterKeepsItsSizeOnAFreshPrinterCanvas) {
  TTransObj printer(nullptr);
  TDevFont& font = printer.OutputCanvas().Font();  // made at the screen's 96 dpi
  printer.SizeFont(font, 10);
  EXPECT_EQ(printer.OutputCanvas().TextWidth("Hello"), 5 * 50);
  EXPECT_EQ(font.Height, -83);
}

TEST_F(TransObjTest, ZoomThreeShowsThePageAtTwiceItsActualSize) {
  TTransObj trans(&screen_);
  trans.SetZoom(2);
  std::int32_t w2 = 0, h2 = 0, w3 = 0, h3 = 0;
  ASSERT_TRUE(trans.GetZoomedPageSize(w2, h2));
  // 20 x 28.7 cm at 96 dpi.
  EXPECT_NEAR(w2, 20 / 2.54 * 96, 3);
  EXPECT_NEAR(h2, 28.7 / 2.54 * 96, 3);
  trans.SetZoom(3);
  ASSERT_TRUE(trans.GetZoomedPageSize(w3, h3));
  EXPECT_EQ(w3, 2 * w2);
  EXPECT_EQ(h3, 2 * h2);
  TTransObj printer(nullptr);
  EXPECT_FALSE(printer.GetZoomedPageSize(w2, h2));
}

TEST_F(TransObjTest, TheWholePageViewKeepsThePageProportionsAlsoAfterBuilding) {
  for (const bool building : {true, false}) {
    EngineContext().Building = building;
    TTransObj trans(&screen_);
    trans.SetViewport(0, 0, 800, 600);
    trans.Recompute();
    const TMapping& m = screen_.Mapping();
    EXPECT_EQ(m.Mode, TMapMode::Isotropic);
    EXPECT_EQ(m.LPtoDP({3157, 3157}), (TDevPoint{600, 600})) << "building " << building;
    EXPECT_EQ(screen_.GetTextAlign(), TTextAlign::Baseline);
    // Zoomed in, the page fills the view.
    trans.SetZoom(2);
    EXPECT_EQ(screen_.Mapping().Mode, TMapMode::Anisotropic);
    EXPECT_EQ(screen_.Mapping().LPtoDP({2000, 2870}), (TDevPoint{800, 600}));
  }
  EngineContext().Building = false;
}

TEST_F(TransObjTest, AClickIsFoundOnThePageInPercent) {
  TTransObj trans(&screen_);
  trans.SetViewport(0, 0, 600, 600);
  trans.Recompute();
  std::int32_t x = -1, y = -1, page = -1;
  ASSERT_TRUE(trans.HitTestPercent(300, 300, x, y, page));
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(page, 0);
  EXPECT_FALSE(trans.HitTestPercent(10, 10, x, y, page));
  EXPECT_EQ(x, 50);
}

TEST(TransObjWithoutPrinter, MeasuresAZeroPaperAndDoesNotRaise) {
  EngineContext().Reset();
  EngineContext().InstallPrinterSystem(nullptr);
  TTransObj trans(nullptr);
  EXPECT_EQ(trans.Paper().WidthCm, 0);
  EXPECT_EQ(trans.XLen(5), 0);
  EXPECT_EQ(trans.XDevToCm(100), 0);
  EXPECT_EQ(trans.TextWidthCm("x", 10, true), 0);
  EngineContext().Reset();
}

}  // namespace
}  // namespace quarel::print
