#include "print/kw_prn_stream.h"

#include <gtest/gtest.h>

#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"

namespace quarel::print {
namespace {

// The text ops of each page of the last job: "x,y text".
std::vector<std::vector<std::string>> PrintedRuns(const TFixedMetricPrinterSystem& system) {
  std::vector<std::vector<std::string>> pages;
  for (const TPageRecording& page : system.Jobs.back().Pages) {
    pages.emplace_back();
    for (const TDrawOp& op : page)
      if (op.Op == TDrawOp::Kind::Text)
        pages.back().push_back(std::to_string(op.P1.X) + "," + std::to_string(op.P1.Y) + " " + op.Text);
  }
  return pages;
}

// Prints text with a font of em 100 (60 pixels a character, a line 100 + 2 pixels high) on the fixed
// printer's page of 4724 pixels across at 600 dpi, where the margins of 10 mm (left, top) and 5 mm (right)
// are 236 and 118 pixels: the text runs from 236 to 4606.
std::vector<std::vector<std::string>> Print(TFixedMetricPrinting& printing, const std::string& text,
                                            std::int32_t em = 100) {
  TKWPrnStream prn;
  KWPrinter().GetCanvas().Font().PixelsPerInch = kFixedPrinterDpi;
  KWPrinter().GetCanvas().Font().Height = -em;
  prn.Open();
  prn << text;
  prn.Close();
  return PrintedRuns(printing.System());
}

TEST(TextOutputDevice, WrapsALongLineAtTheLastCharacterThatFitsInsideTheMargins) {
  TFixedMetricPrinting printing;
  // 72 characters of 60 pixels fit in the 4370 between the margins; the 73rd does not.
  const auto pages = Print(printing, std::string(100, 'x') + "\nnæste");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"236,236 " + std::string(72, 'x'), "236,338 " + std::string(28, 'x'),
                                                "236,440 næste"}));
}

TEST(TextOutputDevice, AFormFeedStartsAPageAndATabGoesToTheNextStop) {
  TFixedMetricPrinting printing;
  // A tab is 8 average characters, 480 pixels, counted from the left margin.
  const auto pages = Print(printing, "\tA\tB\fC");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"716,236 A", "1196,236 B"}));
  EXPECT_EQ(pages[1], (std::vector<std::string>{"236,236 C"}));
}

TEST(TextOutputDevice, ACharacterWiderThanThePageIsPrintedAloneAndNothingHangs) {
  TFixedMetricPrinting printing;
  // A character of 6000 pixels on a page of 4724.
  const auto pages = Print(printing, "ab", 10000);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages[0].size(), 1u);
  std::string printed;
  for (const auto& page : pages)
    for (const std::string& run : page) printed += run.substr(run.find(' ') + 1);
  EXPECT_EQ(printed, "ab");
}

}  // namespace
}  // namespace quarel::print
