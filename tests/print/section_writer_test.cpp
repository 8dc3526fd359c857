// The section writer: definitions, sections, blocks and printing on the fixed-metric printer.
#include "print/section_writer.h"

#include <gtest/gtest.h>

#include "print/print_run.h"

namespace quarel::print::testing {
namespace {

const THiFont kTimes10{"Times New Roman", 10, 0};

class SectionWriter : public ::testing::Test {
 protected:
  // hp_ keeps a pointer into run_, which is declared first and so is destroyed after it.
  SectionWriter() { hp_.ProgPrint = &run_.Print; }

  // Three fixed cells of 3 cm, no rules.
  void DefineThree(const std::string& name) {
    // Each one-value list is extended to all three cells.
    hp_.DefineSection(name, 3, 0, {3.0}, {0}, {kTimes10}, {false}, {0}, {0}, {0}, {0});
  }
  // The pages' lines without the blanks that the filler of cells without a text leaves at their end.
  std::vector<std::vector<std::string>> PrintBody() {
    // The writer prints from inside the run's callback, so its sections must be added before this
    // is called. On a line of blanks the search gives npos, and npos + 1 is 0, so the whole line
    // is erased.
    auto pages = run_.Pages([this](TProgPrint&) { hp_.PrintBody(); });
    for (auto& page : pages)
      for (std::string& line : page) line.erase(line.find_last_not_of(' ') + 1);
    return pages;
  }

  TFixedRun run_;
  THiPrintNT hp_;
};

TEST_F(SectionWriter, AddingSectionsFollowsThePlaceAndSpacerRules) {
  DefineThree("Linie");
  auto* first = hp_.AddSection(kPlaceBody, "linie", {"A"});  // the lookup ignores letter case
  // Cells without a text of their own are filled with kEmptyCellText.
  EXPECT_EQ(first->Texts, (std::vector<std::string>{"A", kEmptyCellText, kEmptyCellText}));
  ASSERT_EQ(hp_.BodySections.size(), 2u);
  // The first section in an empty body is preceded by a thin blank one, which only the printer
  // gets. That is why one call leaves two sections.
  auto* spacer = dynamic_cast<TBlankSection*>(hp_.BodySections[0].get());
  ASSERT_NE(spacer, nullptr);
  EXPECT_DOUBLE_EQ(spacer->Height, 0.01);
  EXPECT_EQ(spacer->OutputTarget, kOutputPrinter);

  hp_.AddSection(kPlaceBody, "Linie", {"B"});
  EXPECT_EQ(hp_.BodySections.size(), 3u);  // the spacer only goes before the first
  hp_.AddSection(kPlacePageHeader, "Linie", {"H"});
  EXPECT_EQ(hp_.PageHeaderSections.size(), 1u);
  // An unknown place still returns a section, but it joins neither list: the sum stays at 3 + 1 =
  // 4.
  auto* loose = hp_.AddSection(6, "Linie", {"X"});
  EXPECT_NE(loose, nullptr);
  EXPECT_EQ(hp_.BodySections.size() + hp_.PageHeaderSections.size(), 4u);

  THiPrintNT other;
  // In an empty body NewPage adds just one blank section, which carries the page break itself, and
  // it goes to both outputs.
  EXPECT_EQ(other.NewPage()->OutputTarget, kOutputBoth);
  ASSERT_EQ(other.BodySections.size(), 1u);
  auto* pageSpacer = dynamic_cast<TBlankSection*>(other.BodySections[0].get());
  ASSERT_NE(pageSpacer, nullptr);
  EXPECT_DOUBLE_EQ(pageSpacer->Height, 0.1);
  EXPECT_TRUE(pageSpacer->NewPageAfter);
  // A blank section added to an empty body gets no spacer.
  THiPrintNT third;
  third.AddBlankSection(kPlaceBody, 0.5);
  EXPECT_EQ(third.BodySections.size(), 1u);
}

TEST_F(SectionWriter, DefinitionErrorsCarryTheirTexts) {
  struct Case {
    const char* what;
    std::function<void(THiPrintNT&)> call;
    std::string message;
  };
  // Names are compared without regard to letter case, so "LINIE" clashes with "Linie". The
  // messages differ in spelling: AddSection reports the name as given, SetSectionCellFormats in
  // capitals.
  const std::vector<Case> cases = {
      {"three widths for two cells",
       [](THiPrintNT& h) { h.DefineSection("Total", 2, 0, {1, 2, 3}, {0}, {kTimes10}, {true}, {1}, {1}, {1}, {1}); },
       "Der er angivet for mange Widths i definitionen af sektion \"Total\""},
      {"a rule list too long",
       [](THiPrintNT& h) { h.DefineSection("Total", 1, 0, {1}, {0}, {kTimes10}, {true}, {1}, {1}, {1}, {1, 1}); },
       "Der er angivet for mange RightLines i definitionen af sektion \"Total\""},
      {"a name twice", [](THiPrintNT& h) { h.DefineSection("LINIE", 1, 0, {1}, {0}, {kTimes10}, {true}, {1}, {1}, {1}, {1}); },
       "Der findes allerede en sektions-definition med navnet \"LINIE\""},
      {"an unknown section name", [](THiPrintNT& h) { h.AddSection(kPlaceBody, "Ukendt", {"a"}); },
       "Ugyldigt sektionsdefinitionsnavn: Ukendt"},
      {"an unknown name for formats", [](THiPrintNT& h) { h.SetSectionCellFormats("ukendt", {true}, {true}, {0}, {0}, {0}, {}); },
       "Ugyldigt sektionsdefinitionsnavn: UKENDT"},
      {"more texts than cells", [](THiPrintNT& h) { h.AddSection(kPlaceBody, "Linie", {"a", "b", "c", "d"}); },
       "Der er angivet for mange celletekster (a b c d )"},
  };
  // Two of the cases rely on this definition: the duplicate name and the row with four texts for
  // three cells.
  DefineThree("Linie");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call(hp_);
      ADD_FAILURE() << "no error";
    } catch (const EHiPrintNT& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  // A refused call leaves nothing behind: no section, not even the spacer, and only the definition
  // made before the loop.
  EXPECT_TRUE(hp_.BodySections.empty());
  EXPECT_EQ(hp_.SectionDefs.size(), 1u);
}

TEST_F(SectionWriter, PerCellListsAreFilledByTheLastValue) {
  DefineThree("Linie");
  // The margins {0.2, 0.3} become 0.2, 0.3, 0.3. An empty list gives zeros, as the frames show.
  hp_.SetSectionCellFormats("LINIE", {true}, {false}, {0xC8C8C8}, {0.2, 0.3}, {0.4}, {});
  hp_.SetSectionCellOptions("Linie", {true}, {"-"}, {2});
  // Cells are numbered from 1 here, so 2 sets the second entry of Hidden.
  hp_.SetSectionCellFlag("Linie", 2, true);
  hp_.SetSectionCellFlag("Linie", 9, true);  // no such cell: ignored
  const TSectionDef& d = *hp_.FindSectionDef("linie");
  EXPECT_EQ(d.ShadeColors, (std::vector<COLORREF>{0xC8C8C8, 0xC8C8C8, 0xC8C8C8}));
  EXPECT_EQ(d.LeftMargins, (std::vector<double>{0.2, 0.3, 0.3}));
  EXPECT_EQ(d.Frames, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(d.LeaderChars, (std::vector<std::string>{"-", "-", "-"}));
  EXPECT_EQ(d.Hidden, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(d.TopLines, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(SectionWriter, SpecialNamesOfTheOtherModulesKeepTheirLetterCase) {
  hp_.DefineSection("VirkTotal", 6, 0, {1}, {0}, {kTimes10}, {true}, {0}, {0}, {0}, {0});
  hp_.DefineSection("SpecOverskrift", 2, 0, {1}, {0}, {kTimes10}, {true}, {0}, {0}, {0}, {0});
  hp_.SetSectionCellFlag("SpecOverskrift", 1, true);
  // With exactly this spelling the six texts are put in another order: the fifth text goes to the
  // third cell and the fourth to the last. "virktotal" finds the same definition but keeps the
  // given order, so the spelling used by callers matters.
  EXPECT_EQ(hp_.AddSection(kPlaceBody, "VirkTotal", {"1", "2", "3", "4", "5", "6"})->Texts,
            (std::vector<std::string>{"1", "2", "5", "3", "6", "4"}));
  EXPECT_EQ(hp_.AddSection(kPlaceBody, "virktotal", {"1", "2", "3", "4", "5", "6"})->Texts,
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  // The given text and the filler of the missing one are joined, each followed by a blank, and
  // both cells get the joined text.
  EXPECT_EQ(hp_.AddSection(kPlaceBody, "SpecOverskrift", {"Renter"})->Texts,
            (std::vector<std::string>{"Renter " + kEmptyCellText + " ", "Renter " + kEmptyCellText + " "}));
}

TEST_F(SectionWriter, BlockCallsAreCountedAndNamesGoOnAcrossDocuments) {
  DefineThree("Linie");
  hp_.StopBlockProtect();  // no open block: ignored
  EXPECT_TRUE(hp_.PendingBlockMarks.empty());
  EXPECT_EQ(hp_.StopCount, 0);

  // Marks wait in PendingBlockMarks until the next section takes them over. Both starts land on
  // "A", and the stop that follows is left pending.
  hp_.StartBlockProtect().StartBlockProtect();
  hp_.AddSection(kPlaceBody, "Linie", {"A"});
  hp_.StopBlockProtect();
  EXPECT_EQ(hp_.BodySections.back()->BlockMarks, (std::vector<std::uint8_t>{kBlockStart, kBlockStart}));
  EXPECT_EQ(hp_.PendingBlockMarks, (std::vector<std::uint8_t>{kBlockEnd}));
  // Two starts against one stop: the count is checked when the body is printed, not when the calls
  // are made.
  try {
    PrintBody();
    ADD_FAILURE() << "printed";
  } catch (const EHiPrintNT& e) {
    EXPECT_STREQ(e.what(), "Der er registreret et ulige antal kald til Start- og StopBlockProtect");
  }

  for (int document = 1; document <= 2; ++document) {
    // Clearing also drops the uneven count from above; otherwise this balanced pair would fail as
    // well. The block number is not reset, so block names stay different across documents, and the
    // failed printout used up none.
    hp_.ClearSections();
    hp_.StartBlockProtect();
    hp_.AddSection(kPlaceBody, "Linie", {"Blok " + std::to_string(document)});
    hp_.StopBlockProtect();  // after the last section: emitted after the body
    EXPECT_EQ(PrintBody(), (std::vector<std::vector<std::string>>{{"Blok " + std::to_string(document)}}));
    EXPECT_EQ(hp_.BlockNumber, document);  // "HiPrintNTBlock0", then "HiPrintNTBlock1"
    EXPECT_TRUE(hp_.PendingBlockMarks.empty());
  }
}

TEST_F(SectionWriter, AHiddenCellPrintsNoColumn) {
  DefineThree("Linie");
  // The definition still has three cells and takes three texts; hiding affects only what is
  // printed.
  hp_.SetSectionCellFlag("Linie", 2, true);
  hp_.AddSection(kPlaceBody, "Linie", {"A", "B", "C"});
  const auto pages = PrintBody();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].size(), 1u);
  const std::string& line = pages[0][0];
  EXPECT_EQ(line.find('B'), std::string::npos) << line;
  // The third text stands in the second column, 3 cm (14 columns of 1/12 inch) to the right.
  ASSERT_NE(line.find('C'), std::string::npos) << line;
  // 3 cm are 3 / 2.54 * 12 = 14.2 columns. Had the hidden cell kept its space, "C" would stand at
  // about column 28, beyond the upper bound.
  EXPECT_GE(line.find('C'), 14u);
  EXPECT_LT(line.find('C'), 20u);
}

TEST_F(SectionWriter, PrintingWithoutAPrintComponentFails) {
  // This writer never gets a ProgPrint, which both calls need.
  THiPrintNT loose;
  EXPECT_THROW(loose.PrintBody(), EHiPrintNT);
  EXPECT_THROW(loose.PrintPageHeader(), EHiPrintNT);
}

TEST_F(SectionWriter, HeaderCodesAreResolvedWithPageNumberAndCount) {
  hp_.DefineSection("Hoved", 1, 0, {10.0}, {0}, {kTimes10}, {false}, {0}, {0}, {0}, {0});
  DefineThree("Linie");
  hp_.AddSection(kPlacePageHeader, "Hoved", {"Kunde #CHEADER1#c"});
  hp_.AddSection(kPlaceBody, "Linie", {"Side et"});
  hp_.NewPage();
  hp_.AddSection(kPlaceBody, "Linie", {"Side to"});
  // The header sections are not printed by PrintBody; the print component asks for them on each
  // page through this event.
  run_.Print.OnGetHeader = [this](TProgPrint&, bool) { hp_.PrintPageHeader(); };
  run_.Print.OnGetUserCode2 = [](TProgPrint&, std::uint8_t, std::uint16_t page, std::uint16_t total,
                                 std::string& code) {
    // The name between #C and #c arrives in code and is replaced through the reference. Page 1
    // already shows the total of 2, so the count must be known when the codes are resolved.
    if (code == "HEADER1") code = "side " + std::to_string(page) + " af " + std::to_string(total);
  };
  const auto pages = PrintBody();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_FALSE(pages[0].empty());
  ASSERT_FALSE(pages[1].empty());
  EXPECT_EQ(pages[0][0], "Kunde side 1 af 2");
  EXPECT_EQ(pages[1][0], "Kunde side 2 af 2");
  EXPECT_EQ(pages[1].back(), "Side to");
}

TEST_F(SectionWriter, AppendingSectionsHandsOverThePendingMarks) {
  DefineThree("Linie");
  THiPrintNT other;
  // Sections find their definition by name, so the definitions must be copied before "Linie" can
  // be used in the other writer.
  other.AppendSectionDefsFrom(hp_);
  other.AddSection(kPlaceBody, "Linie", {"B"});
  other.StartBlockProtect();
  hp_.StartBlockProtect();
  // The start pending in hp_ goes to the first section appended, which is the other writer's
  // spacer. The start pending in the other writer then becomes hp_'s own and waits for the next
  // section.
  hp_.AppendSectionsFrom(kPlaceBody, other);
  ASSERT_EQ(hp_.BodySections.size(), 2u);
  EXPECT_EQ(hp_.BodySections[0]->BlockMarks, (std::vector<std::uint8_t>{kBlockStart}));
  EXPECT_EQ(hp_.PendingBlockMarks, (std::vector<std::uint8_t>{kBlockStart}));
  EXPECT_TRUE(other.BodySections[0]->BlockMarks.empty());  // the copies are deep
}

}  // namespace
}  // namespace quarel::print::testing
