// The section writer's RTF output, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/temp_files.h"
#include "platform/user_interaction.h"
#include "print/section_writer.h"
#include "support/temp_dir.h"

namespace quarel::print {
namespace {

using quarel::testing::readFileBytes;

const THiFont kArial10{"Arial", 10, 0};

// A4 portrait, margins of 2 cm (2.5 cm in the document), header 1 cm and footer 1.5 cm from the edge.
void BeginA4(THiPrintNT& hp) { hp.BeginRTF(false, 29.7, 21.0, 2, 2, 2, 2, 1.0, 1.5); }

// An auto cell and a fixed cell of 3 cm, the second with a bottom rule.
void DefineLine(THiPrintNT& hp) {
  // A list shorter than the number of cells goes on with its last value, so one font serves both
  // cells. The list {0, 1} holds the bottom rules: none for the first cell, one for the second.
  hp.DefineSection("Linie", 2, 0.5, {1.0, 3.0}, {0, 2}, {kArial10}, {true, false}, {0}, {0, 1}, {0}, {0});
}

// Without the environment variable the path is relative, so the test must then run from the folder
// that holds tests/data.
std::string Expected(const std::string& name) {
  const char* root = std::getenv("QUAREL_TEST_DATA");
  return readFileBytes(std::string(root != nullptr ? root : "tests/data") + "/print/" + name);
}

TEST(RTFText, CellTextsBecomeControlWordsAndEscapes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"#BTotal#b", "\\b Total\\b0 "},
      {"#I#Uk#u#i", "\\i \\ul k\\ul0 \\i0 "},
      {"a_b", "a\\par\\ b"},
      {"ø", "\\'F8"},
      {"Æble €", "\\'C6ble \\'80"},
      {"##", "#"},
      {"#x", "#x"},
      {"{Hansen}\\A/S", "\\{Hansen\\}\\\\A/S"},
      {"→", "\\u8594?"},
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
  };
  for (const auto& [text, rtf] : cases) EXPECT_EQ(RTFConvertText(text), rtf) << text;
}

TEST(RTFText, CentimetresRoundToTheEvenTwip) {
  // An inch of 2.54 cm has 1440 twips. 2.5 cm is 1417.3 and rounds down; 3 cm is 1700.8 and 0.1 cm
  // is 56.7, which round up.
  EXPECT_EQ(CmToTwips(21.0), 11906);  // 11905.5
  EXPECT_EQ(CmToTwips(2.5), 1417);
  EXPECT_EQ(CmToTwips(3.0), 1701);
  EXPECT_EQ(CmToTwips(0.1), 57);
}

TEST(RTFOutput, RowEdgesShareTheTextWidth) {
  THiPrintNT hp;
  BeginA4(hp);
  DefineLine(hp);
  hp.DefineSection("Tre", 3, 0, {1.0, 3.0, 2.0}, {0}, {kArial10}, {true, false, true}, {1}, {1}, {1}, {1});
  // Edges are running sums from the left. The text width comes from the rounded values, 11906 - 2
  // * 1417 = 9072, not from 16 cm, which would give 9071. The fixed cell takes 1701 and the auto
  // cell the remaining 7371.
  EXPECT_EQ(hp.RTFCellEdges(*hp.FindSectionDef("Linie")), (std::vector<std::int32_t>{7371, 9072}));
  // Two auto cells share 7371 twips as 567 : 1134.
  EXPECT_EQ(hp.RTFCellEdges(*hp.FindSectionDef("Tre")), (std::vector<std::int32_t>{2457, 4158, 9072}));
  const std::string text = hp.GetRTFText();
  EXPECT_NE(text.find("\\paperw11906"), std::string::npos);
  EXPECT_NE(text.find("\\margl1417"), std::string::npos);
}

TEST(RTFOutput, ShadingAndRulesOfARow) {
  struct Case {
    COLORREF shade;
    double frame;
    std::int32_t bottom;
    std::string expected;
  };
  // White shades 0 and black 10000. A rule number n gives a width of 10 * n. The frame value
  // overrides the style of the bottom rule: 0.05 makes it double, and 81 removes it although the
  // bottom number is 2.
  const std::vector<Case> cases = {
      {0xFFFFFF, 0, 1, "\\clshdng0\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"},
      {0xC8C8C8, 0, 0, "\\clshdng2749\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrnone"},
      {0x000000, 0, 2, "\\clshdng10000\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw20"},
      {0xFFFFFF, 0.05, 2, "\\clshdng0\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\brdrw20"},
      {0xFFFFFF, 81, 2, "\\clshdng0\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrnone"},
  };
  for (const Case& c : cases) {
    THiPrintNT hp;
    BeginA4(hp);
    // The expected row follows from these numbers: a height of 1.0 cm is 567 twips, the fixed
    // width of 3 cm puts the edge at 1701, and the right rule 3 gives \brdrw30.
    hp.DefineSection("Celle", 1, 1.0, {3.0}, {0}, {kArial10}, {false}, {1}, {c.bottom}, {0}, {3});
    hp.SetSectionCellFormats("Celle", {false}, {true}, {c.shade}, {0.1}, {0.1}, {c.frame});
    EXPECT_EQ(hp.RTFRowDef(*hp.FindSectionDef("Celle")),
              "\\trowd\\trrh567" + c.expected + "\\clbrdrr\\brdrs\\brdrw30\\clvertalb\\cellx1701")
        << c.shade << " " << c.frame;
  }
}

TEST(RTFOutput, AWholeDocumentWithAPageHeader) {
  THiPrintNT hp;
  BeginA4(hp);
  DefineLine(hp);
  hp.DefineSection("Hoved", 1, 0.5, {1.0}, {0}, {THiFont{"arial", 10, kFontBold}}, {true}, {0}, {0}, {0}, {0});
  hp.AddSection(kPlacePageHeader, "Hoved", {"x"});
  hp.AddSectionForOutput(kOutputBoth, kPlaceBody, "Linie", {"Løn", "1.000"});
  hp.NewPage();
  std::vector<int> asked;
  // The event gets the cell's text by reference and may replace it. It is asked once, for the only
  // header cell, although the document has two pages.
  hp.OnRTFPageHeader = [&](THiPrintNT&, std::uint8_t cellNo, std::string& text) {
    asked.push_back(cellNo);
    text = "Kunde {A}";
  };
  quarel::testing::TempDir dir;
  ASSERT_TRUE(hp.SaveRTFToFile(dir.file("opgoerelse.rtf"), false));
  EXPECT_EQ(readFileBytes(dir.file("opgoerelse.rtf")), Expected("section_writer_doc.rtf"));
  EXPECT_EQ(asked, (std::vector<int>{1}));
  // EndRTF closes the document, after which the text can no longer be fetched, so saving has to
  // come first.
  hp.EndRTF();
  EXPECT_THROW(hp.GetRTFText(), ERTFWriter);
}

TEST(RTFOutput, HeaderGroupsAskTheirEventPerCell) {
  THiPrintNT hp;
  BeginA4(hp);
  hp.DefineSection("H", 3, 0.5, {1.0}, {0}, {kArial10}, {true}, {0}, {0}, {0}, {0});
  // Cell numbers run on through all sections of the header: the second row has cells 4 to 6 and
  // does not start again at 1.
  for (int i = 0; i < 3; ++i) hp.AddSection(kPlacePageHeader, "H", {"a", "b", "c"});
  std::vector<int> plain, left;
  hp.OnRTFPageHeader = [&](THiPrintNT&, std::uint8_t n, std::string&) { plain.push_back(n); };
  // Only ordinary page header sections were added. Setting this event still gives a left-page
  // group, asked for the same nine cells, and \facingp ahead of the groups.
  hp.OnRTFLeftPageHeader = [&](THiPrintNT&, std::uint8_t n, std::string&) { left.push_back(n); };
  const std::string text = hp.GetRTFText();
  EXPECT_EQ(plain, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(left, plain);
  const std::size_t facing = text.find("\\facingp");
  ASSERT_NE(facing, std::string::npos);
  EXPECT_LT(facing, text.find("{\\header\\trowd"));
  EXPECT_LT(text.find("{\\header\\trowd"), text.find("{\\headerl\\trowd"));
}

TEST(RTFOutput, AHeaderInTheMarginStandsInsideItsOwnGroup) {
  THiPrintNT hp;
  BeginA4(hp);
  hp.DefineSection("H", 2, 0.5, {1.0}, {0}, {kArial10}, {true}, {0}, {0}, {0}, {0});
  hp.AddSection(kPlaceFirstPageHeader, "H", {"Firma", "Side"});
  // The first cell's text, "Firma", moves into a paragraph of its own in front of the row, pulled
  // out to the left by \fi-500, and its cell keeps only blanks. "Side" stays in its cell. \fs20
  // counts half points, so it is the 10 points of the font.
  hp.HeaderInMargin = true;
  hp.OnRTFFirstPageHeader = [](THiPrintNT&, std::uint8_t, std::string&) {};
  const std::string row = hp.RTFRowDef(*hp.FindSectionDef("H"));
  const std::string format = "\\intbl\\ql\\li57\\ri57\\plain\\f0\\fs20";
  EXPECT_EQ(hp.BuildRTFHeaderFooter(hp.FirstPageHeaderSections, 0),
            "{\\headerf\\pard\\fi-500 \\li57\\ri57\\plain\\f0\\fs20 Firma\\par\\pard" + row + format + "   \\cell" +
                format + " Side  \\cell\\row}");
}

TEST(RTFOutput, SectionsNotMeantForRTFAndBlocks) {
  THiPrintNT hp;
  BeginA4(hp);
  DefineLine(hp);
  // A plain AddSection in the body is for the printer only, so this row leaves no cells in the
  // RTF; just the page break follows.
  hp.AddSection(kPlaceBody, "Linie", {"kun papir"});
  hp.NewPage();
  hp.StartBlockProtect();
  hp.AddBlankSectionForOutput(kOutputRTF, kPlaceBody, 0.5);
  hp.StopBlockProtect();
  hp.AddBlankSectionForOutput(kOutputRTF, kPlaceBody, 0.5);
  // Only the row inside the block carries \keepn, which holds it together with the next paragraph.
  // 0.5 cm is 283 twips, and the minus sign makes the height exact. A blank row is one cell across
  // the full text width.
  EXPECT_EQ(hp.BuildRTFBody(),
            "\\pard\\pard\\page"
            "\\pard\\trowd\\trrh-283\\cellx9072\\trkeep\\keepn\\pard\\intbl\\cell\\row"
            "\\pard\\trowd\\trrh-283\\cellx9072\\trkeep\\pard\\intbl\\cell\\row");
  // The definition is looked up by name even for a section that is not meant for RTF, so a name
  // that no longer exists stops the build.
  hp.AddSection(kPlaceBody, "Linie", {"x"})->DefName = "Borte";
  EXPECT_THROW(hp.BuildRTFBody(), ERTFWriter);
}

TEST(RTFOutput, SubDocumentsAndBookmarks) {
  THiPrintNT hp;
  BeginA4(hp);
  quarel::testing::TempDir dir;
  EXPECT_THROW(hp.AddRTFFileSection("{\\rtf1 a}", "a|b.rtf"), EHiPrintNT);
  hp.AddRTFFileSection("{\\rtf1 a}", dir.file("bilag.rtf"));
  // The number after \subdocument is the index of the file in FileTable. The text itself stands in
  // that file, with a line end added.
  EXPECT_EQ(hp.BuildRTFBody(), "\\pard\\par\\subdocument0");
  EXPECT_EQ(readFileBytes(dir.file("bilag.rtf")), "{\\rtf1 a}\r\n");
  EXPECT_EQ(hp.FileTable(), (std::vector<std::string>{dir.file("bilag.rtf")}));

  // The switch is global, not part of the writer, so it is turned off right after the build to
  // keep other tests unaffected.
  RTFFilesAsBookmarks = true;
  const std::string body = hp.BuildRTFBody();
  RTFFilesAsBookmarks = false;
  const std::string prefix = "{\\*\\bkmkstart ";
  ASSERT_EQ(body.rfind(prefix, 0), 0u) << body;
  // The bookmark's name is made up during the build, so it is cut out of the body before the rest
  // can be compared. The same name leads to the file with the text.
  const std::string name = body.substr(prefix.size(), body.find('}') - prefix.size());
  EXPECT_EQ(body, prefix + name + "} {\\*\\bkmkend " + name + "}\\pard");
  // In the run's private temporary folder.
  const std::string file = platform::runTempFolder() + "/" + name + ".rtf";
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
  // The mask drops the file type bits; the owner may read and write, and nobody else has access.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(readFileBytes(file), "{\\rtf1 a}\r\n");
  // This file lies outside the test's own temporary folder and is therefore removed by hand.
  std::filesystem::remove(file);
}

TEST(RTFOutput, BookmarkedTextsGoToTheGivenFolder) {
  THiPrintNT hp;
  BeginA4(hp);
  quarel::testing::TempDir dir;
  // A folder set here takes the place of the run's temporary folder for the bookmarked texts.
  hp.TempFolder = dir.path();
  hp.AddRTFFileSection("{\\rtf1 a}", "a.rtf");
  hp.AddRTFFileSection("{\\rtf1 b}", "b.rtf");
  RTFFilesAsBookmarks = true;
  const std::string body = hp.BuildRTFBody();
  RTFFilesAsBookmarks = false;
  std::vector<std::string> names;
  // The order of a directory listing is unspecified, so each name is searched for in the body
  // instead of being compared by position.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
    struct stat st {};
    ASSERT_EQ(::stat(entry.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    EXPECT_EQ(name.rfind("QV_", 0), 0u) << name;
    EXPECT_NE(body.find("{\\*\\bkmkstart " + name.substr(0, name.find('.')) + "}"), std::string::npos) << body;
  }
  hp.TempFolder = dir.file("mangler");
  RTFFilesAsBookmarks = true;
  EXPECT_THROW(hp.BuildRTFBody(), ERTFWriter);
  RTFFilesAsBookmarks = false;
}

// A header cell keeps its date, time and page fields through the escape; a body cell does not.
TEST(RTFOutput, HeaderCellsKeepTheirFields) {
  // With true the text is treated as a header cell. Braces the user typed are escaped, while those
  // belonging to the inserted page count field remain control characters.
  EXPECT_EQ(RTFConvertText("Side %Side% af %Sider ialt% {%Dato%}", true),
            "Side \\chpgn  af {\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}} \\{\\chdate \\}");
  // A control word typed by the user does not become a field: its backslash is escaped, and only
  // the %...% names are replaced.
  EXPECT_EQ(RTFConvertText("%Klokken% \\chpgn", true), "\\chtime  \\\\chpgn");
  EXPECT_EQ(RTFConvertText("%Side%"), "%Side%");

  THiPrintNT hp;
  BeginA4(hp);
  hp.DefineSection("F", 1, 0.5, {1.0}, {0}, {kArial10}, {true}, {0}, {0}, {0}, {0});
  hp.AddSection(kPlacePageFooter, "F", {"#CFOOTER1#c"});
  // The event replaces the cell's printer code with a text of its own, and the fields in that text
  // are still converted afterwards.
  hp.OnRTFPageFooter = [](THiPrintNT&, std::uint8_t, std::string& text) { text = "Side %Side% af %Sider ialt%"; };
  const std::string text = hp.GetRTFText();
  EXPECT_NE(text.find(" Side \\chpgn  af {\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}}  \\cell"), std::string::npos)
      << text;
}

TEST(RTFOutput, SavingRefusesUnusableNamesAndAsksBeforeOverwriting) {
  THiPrintNT hp;
  BeginA4(hp);
  quarel::testing::TempDir dir;
  // Each refusal is a return value, not an exception: a name without a folder, a folder that does
  // not exist, and a character that is not accepted in a name.
  EXPECT_FALSE(hp.SaveRTFToFile("bare.rtf", false));
  EXPECT_FALSE(hp.SaveRTFToFile(dir.file("mangler/x.rtf"), false));
  EXPECT_FALSE(hp.SaveRTFToFile(dir.file("a?.rtf"), false));
  quarel::testing::writeFileBytes(dir.file("x.rtf"), "gammel");
  // The scripted answers must be in place before saving. ui is declared before scope and so
  // outlives it.
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  ui.queueAnswer(platform::Answer::No);
  // With true an existing file is asked about. The answer No leaves the old contents untouched and
  // returns false like the other refusals.
  EXPECT_FALSE(hp.SaveRTFToFile(dir.file("x.rtf"), true));
  EXPECT_EQ(readFileBytes(dir.file("x.rtf")), "gammel");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Filen \"" + dir.file("x.rtf") + "\" findes i forvejen.\rØnsker du at overskrive filen ?");
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(hp.SaveRTFToFile(dir.file("x.rtf"), true));
  EXPECT_EQ(readFileBytes(dir.file("x.rtf")).substr(0, 6), "{\\rtf1");
}

}  // namespace
}  // namespace quarel::print
