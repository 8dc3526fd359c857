// Printouts through the Qt PDF printer, read back page by page.
#include <gtest/gtest.h>

#include <filesystem>

#include "print/prog_print.h"
#include "print/prt_glo.h"
#include "print/qt/pdf_text.h"

namespace quarel::print::testing {
namespace {

class QtPrintRun : public ::testing::Test {
 protected:
  // Page breaks are asked for only in front of sides 2 and 3, so the callback builds three pages
  // and no empty one. A test may replace OnCreatePrint before it calls Print.
  void SetUp() override {
    UsePdfPrinter(Pdf());
    print_.OnCreatePrint = [](TProgPrint& p) {
      for (int i = 1; i <= 3; ++i) {
        if (i > 1) p.NewPage();
        p.WriteText("Side " + std::to_string(i));
        p.NewLine();
      }
    };
  }
  std::string Pdf() const { return dir_.file("udskrift.pdf"); }

  // Members are destroyed in reverse order: print_ goes first, then the folder, and printing_
  // last, so the Qt printing outlives the component that prints through it.
  qt::TQtPrinting printing_;
  quarel::testing::TempDir dir_;
  TProgPrint print_;
};

TEST_F(QtPrintRun, PageRangeAndCopiesChooseThePagesOfThePdf) {
  struct Case {
    std::uint8_t range;
    std::int32_t from, to, copies;
    bool collate;
    std::vector<std::string> pages;
  };
  // Page numbers in a range count from 0: from 1 to 1 gives "Side 2". A range that runs past the
  // end, 1 to 9, stops at the last page. Collated copies repeat the whole document; uncollated
  // ones repeat each page in place.
  const Case cases[] = {
      {prPageNums, 1, 1, 1, false, {"Side 2"}},
      {prPageNums, 1, 9, 1, false, {"Side 2", "Side 3"}},
      {prAllPages, 0, 0, 2, true, {"Side 1", "Side 2", "Side 3", "Side 1", "Side 2", "Side 3"}},
      {prAllPages, 0, 0, 2, false, {"Side 1", "Side 1", "Side 2", "Side 2", "Side 3", "Side 3"}},
  };
  for (const Case& c : cases) {
    // Each case a file of its own: a printout replaces an existing file only with the user's leave.
    std::filesystem::remove(Pdf());
    // print_ is shared by the cases and keeps its settings, so every case sets all five.
    print_.SetPrintRange(c.range);
    print_.SetFromPage(c.from);
    print_.SetToPage(c.to);
    print_.SetCopies(c.copies);
    print_.SetCollate(c.collate);
    print_.Print();
    EXPECT_EQ(PdfPageHeads(Pdf()), c.pages) << int{c.range} << " " << c.from << "-" << c.to << " x" << c.copies;
  }
}

TEST_F(QtPrintRun, AFailedBuildLeavesNoPdfAndAnIdlePrinter) {
  // The text is written before the throw, so the test covers a page already begun: the error
  // reaches the caller of Print, and the half-built page is gone from the document.
  print_.OnCreatePrint = [](TProgPrint& p) {
    p.WriteText("halvt");
    throw EPrtError("Udskriften kunne ikke dannes");
  };
  EXPECT_THROW(print_.Print(), EPrtError);
  EXPECT_FALSE(KWPrinter().Printing());
  EXPECT_FALSE(std::filesystem::exists(Pdf()));
  EXPECT_EQ(print_.GetDocument().GetPageCount(), 0);
}

}  // namespace
}  // namespace quarel::print::testing
