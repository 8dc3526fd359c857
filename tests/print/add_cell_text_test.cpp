// A whole table cell with its text in one call, as the business printouts write
// their framed boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/code_objects.h"
#include "print/lines_pages.h"
#include "print_run.h"

namespace quarel::print {
namespace {

// The codes of the document's current line as text.
std::vector<std::string> Koder(TProgPrint &p, std::int32_t fra) {
  std::vector<std::string> k;
  TLineObj *linje = p.GetDocument().GetCurLine();
  for (std::int32_t i = fra; linje != nullptr && i < linje->CodeCount(); ++i)
    k.push_back(linje->GetCode(static_cast<std::uint16_t>(i))->InfoStr());
  return k;
}

TEST(AddCellText, TheNoWrapMarkComesOnlyForANonWrappingCellBelowTheCount) {
  testing::TFixedRun run;
  struct Tilfaelde {
    int col;
    bool ombryd;
    bool nowrap;
  };
  for (const Tilfaelde t : {Tilfaelde{0, false, true}, Tilfaelde{0, true, false}, Tilfaelde{2, false, false}}) {
    std::vector<std::string> koder, foer;
    run.Pages([&](TProgPrint &p) {
      p.SetTableOn(true);
      run.Table.GetCell(0).SetWidth(5);
      run.Table.GetCell(1).SetWidth(3);
      run.Table.GetCell(0).SetCellWrap(t.ombryd);
      run.Table.GetCell(1).SetCellWrap(t.ombryd);
      // The definition reaches the document with the first cell written.
      run.Table.BeginCell(1);
      run.Table.EndCell();
      TLineObj *linje = p.GetDocument().GetCurLine();
      const std::int32_t fra = linje != nullptr ? linje->CodeCount() : 0;
      run.Table.AddText(static_cast<std::int16_t>(t.col), "Boks");
      koder = Koder(p, fra);
      p.NewLine();
      p.SetTableOn(false);
    });
    ASSERT_GE(koder.size(), 3u) << t.col;
    EXPECT_EQ(koder.front(), "<BEGINCELL:" + std::to_string(t.col) + ">");
    EXPECT_EQ(koder.back(), "<ENDCELL:" + std::to_string(t.col) + ">");
    const bool nowrap = std::find(koder.begin(), koder.end(), "<CELLNOWRAP>") != koder.end();
    EXPECT_EQ(nowrap, t.nowrap) << t.col << " " << t.ombryd;
  }
}

}  // namespace
}  // namespace quarel::print
