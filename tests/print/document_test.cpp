// Document building and pagination on the fixed-metric printer.
#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "print/print_run.h"
#include "print/prt_glo.h"

namespace quarel::print::testing {
namespace {

using Pages = std::vector<std::vector<std::string>>;

// Reads a line back as InfoStr strings, so tests can compare the exact order of its codes. The
// index is counted in 32 bits and narrowed for GetCode.
std::vector<std::string> Codes(const TLineObj& line) {
  std::vector<std::string> codes;
  for (std::int32_t i = 0; i < line.CodeCount(); ++i) codes.push_back(line.GetCode(static_cast<std::uint16_t>(i))->InfoStr());
  return codes;
}

// Each case pairs a text with the codes its line must hold afterwards. A # at the very end stays
// text, ## gives one # as a text code of its own, and an unknown letter keeps its #, as in "#xa".
// A switch splits the text around it, so "#Ba#b" leaves empty text codes at both ends, while "#("
// disappears without leaving a code.
TEST(DocumentBuilding, WriteTextTurnsInlineCodesIntoCodes) {
  // Holds 300 characters despite the name. The last case therefore shows that text longer than 255
  // is neither cut nor split before the code that follows it.
  const std::string long255(300, 'x');
  struct Case {
    std::string text;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"abc#", {"\"abc#\""}},
      {"#", {"\"#\""}},
      {"a##b", {"\"a\"", "\"#\"", "\"b\""}},
      {"#Ba#b", {"\"\"", "<BOLD:true>", "\"a\"", "<BOLD:false>", "\"\""}},
      {"#xa", {"\"\"", "\"#x\"", "\"a\""}},
      {"#(a", {"\"\"", "\"a\""}},
      {"#Ta", {"\"\"", "<TAB>", "\"a\""}},
      {long255 + "#Iz", {"\"" + long255 + "\"", "<ITALIC:true>", "\"z\""}},
  };
  for (const Case& c : cases) {
    TFixedRun run;
    std::vector<std::string> codes;
    run.Pages([&](TProgPrint& p) {
      p.NewLine();
      p.WriteText(c.text);
      // Read inside the callback, while the line is still the current one. The strings are copies,
      // so nothing points into the document once the run is over.
      codes = Codes(*p.GetDocument().GetCurLine());
    });
    EXPECT_EQ(codes, c.codes) << c.text;
  }
}

// The empty text counts as a number, and a space inside makes a text fail.
TEST(DocumentBuilding, TheDefaultNumberTestAcceptsSignsSeparatorsAndPercent) {
  TDocuObj docu;
  for (const auto& [text, number] : {std::pair{"", true}, {"1,5%", true}, {"-1.234,50", true}, {"1 2", false}}) {
    // Starts as the opposite of the expected answer, so a call that leaves the reference untouched
    // fails the test.
    bool isNumber = !number;
    docu.IsStringANumber(text, isNumber);
    EXPECT_EQ(isNumber, number) << '"' << text << '"';
  }
}

// Without the escape, #B would be taken as a switch: the first line would print as "ab", and bold
// could carry over to the "c" written after it.
TEST(DocumentBuilding, AnEscapedDataTextPrintsAsItStandsInTheRegularFont) {
  TFixedRun run;
  EXPECT_EQ(run.Pages([](TProgPrint& p) {
    p.WriteText(EscapeCodes("a#Bb"));
    p.NewLine();
    p.WriteText("c");
    p.NewLine();
  }),
            (Pages{{"a#Bb", "c"}}));
  // The page strings carry no font, so the recorded drawing operations are checked for style 0 as
  // well.
  for (const TDrawOp& op : run.Printing.System().Jobs.back().Pages[0])
    if (op.Op == TDrawOp::Kind::Text) {
      EXPECT_EQ(op.Font.Style, 0) << op.Text;
    }
}

// A page that holds exactly three lines of 10 points below a top margin of 0 and above a footer of one
// empty line, and one 0.001 cm shorter.
TEST(Pagination, ALineEndingAtThePrintHeightStaysAndOneLongerMovesWithAFreshLineAfterIt) {
  for (const auto& [extra, pages] : {std::pair{0.0, Pages{{"a", "b", "c"}, {"d"}}},
                                     std::pair{0.001, Pages{{"a", "b"}, {"c", "d"}}}}) {
    TFixedRun run;
    // The margin leaves four line heights of the 28.7 cm: three text lines and the footer's empty
    // one. With extra 0, "c" ends exactly at the limit and stays, so the limit itself still counts
    // as fitting. With 0.001 cm more margin, "c" moves and "d" follows it on page two.
    run.Print.SetBotMargin(28.7 - 4 * kLineCm + extra);
    EXPECT_EQ(run.Pages([](TProgPrint& p) {
      for (const char* text : {"a", "b", "c", "d"}) {
        p.WriteText(text);
        p.NewLine();
      }
    }),
              pages)
        << extra;
  }
}

TEST(Pagination, AForcedBreakCarriesTheUnclosedLineWithItsText) {
  for (const bool lineBefore : {true, false}) {
    TFixedRun run;
    const Pages pages = run.Pages([&](TProgPrint& p) {
      if (lineBefore) {
        p.WriteText("a");
        p.NewLine();
      }
      p.WriteText("b");
      // The line holding "b" is still open here, so the break takes it along to page two, and "c"
      // comes after it. Without "a" before it, page one stays empty but still counts as a page.
      p.NewPage();
      p.WriteText("c");
      p.NewLine();
    });
    // The first line of a document has no height until it is closed; it keeps its text all the same.
    EXPECT_EQ(pages, (lineBefore ? Pages{{"a"}, {"b", "c"}} : Pages{{}, {"b", "c"}})) << lineBefore;
  }
}

// Five rows with room for three: page one shows rows 1 to 3 without the head, and page two opens
// with the head, followed by rows 4 and 5.
TEST(Pagination, ATableAcrossABreakRepeatsItsHeadBeforeTheCarriedRow) {
  TFixedRun run;
  // Room for three rows above the footer's empty line.
  run.Print.SetBotMargin(28.7 - 3 * kRowCm - kLineCm - 0.0001);
  // Appends the mode to the code's text, so the expected "Fortsat 1" also proves that the handler
  // was called with mode 1 for the repeated head.
  run.Table.OnGetTableCode1 = [](TProgPrint&, std::uint8_t mode, std::string& code) {
    code = code + " " + std::to_string(mode);
  };
  const Pages pages = run.Pages([&](TProgPrint& p) {
    p.SetTableOn(true);
    run.Table.BeginTableHead();
    run.Table.GetCell(0).SetWidth(5);
    run.Table.GetCell(1).SetWidth(3);
    run.Table.GetCell(1).SetCellJust(RightCell);
    run.Table.BeginCell(0);
    run.Table.AddTableUserCode(true, "Fortsat");
    run.Table.EndCell();
    run.Table.BeginCell(1);
    p.WriteText("Beløb");
    run.Table.EndCell();
    p.NewLine();
    run.Table.EndTableHead();
    run.Table.GetCell(0).SetWidth(5);
    run.Table.GetCell(1).SetWidth(3);
    run.Table.GetCell(1).SetCellJust(RightCell);
    for (int i = 1; i <= 5; ++i) run.Row({"Række " + std::to_string(i), std::to_string(i) + ",00"});
    p.SetTableOn(false);
  });
  // The amounts end at 8 cm: 1/12-inch columns of the text before it.
  auto row = [](int i) {
    const std::string amount = std::to_string(i) + ",00";
    // The two cells are 5 and 3 cm wide, so the right edge is at 8 cm: 8 / 2.54 * 12 = 37.8, cut
    // to column 37. "1,00" has four characters and starts at column 33; "Beløb" has five and
    // starts at 32.
    return At({{0, "Række " + std::to_string(i)}, {static_cast<std::size_t>((8 / 2.54 * 12)) - amount.size(), amount}});
  };
  EXPECT_EQ(pages, (Pages{{row(1), row(2), row(3)}, {At({{0, "Fortsat 1"}, {32, "Beløb"}}), row(4), row(5)}}));
}

// On a document of one page the first page is also the last, so the form footer appears whichever
// way the switch is set. With three pages the switch decides between page one and page three.
TEST(Pagination, TheFormFooterGoesOnTheFirstOrTheLastPage) {
  struct Case {
    bool formOnFirst;
    int pages;
    std::vector<std::string> footers;
  };
  const Case cases[] = {{false, 1, {"Form"}},
                        {true, 1, {"Form"}},
                        {false, 3, {"Norm", "Norm", "Form"}},
                        {true, 3, {"Form", "Norm", "Norm"}}};
  for (const Case& c : cases) {
    TFixedRun run;
    run.Print.FormFooterOnFirstPage = c.formOnFirst;
    run.Print.OnGetFooter = [](TProgPrint& p, bool isForm) {
      p.SetFontSize(10);
      p.WriteText(isForm ? "Form" : "Norm");
      p.NewLine();
    };
    const Pages pages = run.Pages([&](TProgPrint& p) {
      for (int i = 1; i <= c.pages; ++i) {
        // Breaks go between pages, not after the last one, so the number of pages is exactly
        // c.pages.
        if (i > 1) p.NewPage();
        p.WriteText("Side " + std::to_string(i));
        p.NewLine();
      }
    });
    std::vector<std::string> footers;
    // The footer is the bottom line of its page. Taking back() is valid because every page has at
    // least its "Side" line.
    for (const auto& page : pages) footers.push_back(page.back());
    EXPECT_EQ(footers, c.footers) << c.formOnFirst << " " << c.pages;
  }
}

TEST(Pagination, AFooterUserCodeIsAnsweredWithThePageAndTheCount) {
  TFixedRun run;
  run.Print.OnGetFooter = [](TProgPrint& p, bool) {
    p.SetFontSize(10);
    p.AddUserCode(false, "Side");
    p.NewLine();
  };
  // Page one already prints the total 3, so the code has to be answered when the number of pages
  // is known, not when the footer text is first written.
  run.Print.OnGetUserCode2 = [](TProgPrint&, std::uint8_t, std::uint16_t page, std::uint16_t total, std::string& code) {
    code = code + " " + std::to_string(page) + " af  " + std::to_string(total);
  };
  const Pages pages = run.Pages([](TProgPrint& p) {
    p.WriteText("et");
    p.NewLine();
    p.NewPage();
    p.WriteText("to");
    p.NewLine();
    p.NewPage();
    p.WriteText("tre");
    p.NewLine();
    // Trailing empty pages are dropped before the pages are counted.
    p.NewPage();
    // With this break two empty pages follow "tre". Counting them would give "af  5" in the
    // footers.
    p.NewPage();
  });
  EXPECT_EQ(pages, (Pages{{"et", "Side 1 af  3"}, {"to", "Side 2 af  3"}, {"tre", "Side 3 af  3"}}));
}

// Keep-together blocks as the section writer writes them.
void Block(TProgPrint& p, const std::string& name, int lines) {
  p.StartBlock(name, bt_PageProtect);
  for (int i = 1; i <= lines; ++i) {
    // Numbers the lines from 1, so block "k" of three lines prints k1, k2 and k3, and the expected
    // pages show where it was split.
    p.WriteText(name + std::to_string(i));
    p.NewLine();
  }
  p.EndBlock(bac_PageProtect);
}

TEST(Pagination, AKeepTogetherBlockThatDoesNotFitStartsANewPageUnlessItMeetsAnEmptyOne) {
  {
    TFixedRun run;
    // Room for five lines, one of them the footer's, leaves four for text. After "a" and "b" two
    // are free, too few for the three lines of the block, so it moves as a whole and "c" fills the
    // fourth line of page two.
    run.Print.SetBotMargin(28.7 - 5 * kLineCm);
    EXPECT_EQ(run.Pages([](TProgPrint& p) {
      p.WriteText("a");
      p.NewLine();
      p.WriteText("b");
      p.NewLine();
      Block(p, "k", 3);
      p.WriteText("c");
      p.NewLine();
    }),
              (Pages{{"a", "b"}, {"k1", "k2", "k3", "c"}}));
  }
  {
    // Higher than the page, at the top of an empty one: placed there and broken line by line, each line
    // that moves taking the line before it along.
    TFixedRun run;
    // Two text lines fit above the footer. The third line of the block has to move and takes k2
    // with it, which leaves k1 alone on page one.
    run.Print.SetBotMargin(28.7 - 3 * kLineCm);
    EXPECT_EQ(run.Pages([](TProgPrint& p) { Block(p, "k", 3); }), (Pages{{"k1"}, {"k2", "k3"}}));
  }
}

TEST(DocumentBuilding, AnUnbalancedTableHeadIsReportedAndWorkGoesOn) {
  platform::ScriptedUserInteraction ui;
  // Routes messages to ui for the rest of the test. It is declared after ui and so destroyed
  // before it, which means the scope never outlives the object it refers to.
  const platform::ScopedUserInteraction scope(ui);
  TFixedRun run;
  EXPECT_EQ(run.Pages([&](TProgPrint& p) {
    // Ends a table head that was never begun. The call must give one warning and return, so that
    // the text after it still prints.
    run.Table.EndTableHead();
    p.WriteText("a");
    p.NewLine();
  }),
            (Pages{{"a"}}));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "EndTableHeadDef: OTblHeadCount=0");
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Warning);
}

}  // namespace
}  // namespace quarel::print::testing
