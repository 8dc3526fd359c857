#include "accounting/statements/rtf_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

TEST(RTFFiles, WrittenInBlocksAndReadBack) {
  TempDir dir;
  const std::string file = dir.file("tekst.rtf");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "{\\rtf1}"},
      {"*x*{\\rtf1 a}", "{\\rtf1 a}"},
      {"*x*", "{\\rtf1}"},
      {"*uden slut", "*uden slut"},
      {std::string(2500, 'a'), std::string(2500, 'a')},
  };
  for (const auto& [text, bytes] : cases) {
    CreateRTFFile(file, text);
    EXPECT_EQ(readFileBytes(file), bytes) << text.substr(0, 20);
    EXPECT_EQ(ReadRTFFile(file), bytes);
  }
  EXPECT_EQ(ReadRTFFile(dir.file("mangler.rtf")), "");
  EXPECT_TRUE(DeleteRTFFile(file));
  EXPECT_FALSE(DeleteRTFFile(file));
}

TEST(RTFFiles, ExclusiveFilesAndFailures) {
  TempDir dir;
  const std::string file = dir.file("kunde.rtf");
  CreateRTFFile(file, "{\\rtf1 a}", true);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // An existing file is not taken over, and keeps its text.
  EXPECT_THROW(CreateRTFFile(file, "{\\rtf1 b}", true), ERTFFile);
  EXPECT_EQ(readFileBytes(file), "{\\rtf1 a}");
  try {
    CreateRTFFile(dir.file("mangler/x.rtf"), "x");
    ADD_FAILURE();
  } catch (const ERTFFile& e) {
    EXPECT_STREQ(e.what(), "CreateRTFFile: FileResult = 2");
  }
}

// One paragraph in Arial at size 20 half points with a bold word: the font table, the font word and the
// style words, as the word processors write them.
const char* const kHej =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0;}\\viewkind4\\uc1\\pard\\f0\\fs20 Hej \\b med\\b0  dig\\par\r\n}";

TEST(RTFToSections, AParagraphBecomesOneSectionInItsFontsDefinition) {
  const auto hp = RTFTextToSections(kHej);
  // The writer's own spacer opens the body; the paragraph's row follows it.
  ASSERT_EQ(hp->BodySections.size(), 2u);
  const auto* row = dynamic_cast<const print::TSection*>(hp->BodySections[1].get());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->DefName, "Def0");
  EXPECT_EQ(row->Texts, (std::vector<std::string>{"Hej #Bmed#b dig"}));
  ASSERT_EQ(hp->SectionDefs.size(), 1u);
  const print::TSectionDef& def = *hp->SectionDefs[0];
  EXPECT_EQ(def.CellCount, 1);
  EXPECT_EQ(def.Fonts[0], (print::THiFont{"Arial", 10, 0}));
  EXPECT_DOUBLE_EQ(def.RowHeight, 0.4);
  EXPECT_EQ(def.ShadeColors[0], print::kColorWhite);
  EXPECT_EQ(def.TopLines[0] + def.BotLines[0] + def.LeftLines[0] + def.RightLines[0], 0);

  std::vector<std::size_t> appended;
  EXPECT_TRUE(RTFTextToDocument(kHej, [&](print::THiPrintNT& w) { appended.push_back(w.BodySections.size()); }));
  EXPECT_EQ(appended, (std::vector<std::size_t>{2}));
}

// The texts of the sections a body gives after a one-font table.
std::vector<std::string> Texts(const std::string& body, const std::string& fonts = "{\\f0\\fnil Arial;}") {
  const auto hp = RTFTextToSections("{\\rtf1{\\fonttbl" + fonts + "}" + body + "}");
  std::vector<std::string> texts;
  for (const auto& s : hp->BodySections)
    if (const auto* row = dynamic_cast<const print::TSection*>(s.get())) texts.push_back(row->Texts.at(0));
  return texts;
}

TEST(RTFToSections, TextKeepsEveryPrintableCharacter) {
  using V = std::vector<std::string>;
  const std::vector<std::pair<std::string, V>> cases = {
      {"\\pard\\f0 Kl. 10:30 info@firma.dk; [x]? (a), b.\\par", {"Kl. 10:30 info@firma.dk; [x]? (a), b."}},
      {"\\pard\\f0 \\'e6\\'f8\\'e5 \\'fc \\'41\\'a7\\par", {"æøå ü A§"}},
      {"\\pard\\f0 Pris #B 5\\par", {"Pris ##B 5"}},
      {"\\pard\\f0 a\\tab b \\{c\\} \\\\d\\par", {"a     b {c} \\d"}},
      {"\\pard\\f0\\b fed\\par l\\b0 ige\\par", {"#Bfed#b", "#Bl#bige"}},
      {"\\pard\\f0 en\\par to", {"en", "to"}},
      {"\\pard\\f0 {\\*\\bkmkstart x}a\\par", {"a"}},
      {"\\pard\\f0 x\\u8364?y\\par", {"x€y"}},
      {"\\pard uden skrift\\par", {"uden skrift"}},
  };
  for (const auto& [body, texts] : cases) EXPECT_EQ(Texts(body), texts) << body;
}

TEST(RTFToSections, FontsAndSizes) {
  struct Case {
    std::string fonts, body;
    print::THiFont font;
  };
  const std::vector<Case> cases = {
      {"{\\f0\\fnil Arial;}", "\\pard\\f0\\fs18 a\\par", {"Arial", 9, 0}},
      {"{\\f0\\fnil Arial;}", "\\pard\\f1\\fs21 a\\par", {"Arial", 10, 0}},
      {"{\\f0\\fnil Arial;}{\\f1\\froman{\\*\\panose 02020603050405020304}Times New Roman;}",
       "\\pard\\f1\\fs24 a\\par",
       {"Times New Roman", 12, 0}},
  };
  for (const Case& c : cases) {
    const auto hp = RTFTextToSections("{\\rtf1{\\fonttbl" + c.fonts + "}" + c.body + "}");
    ASSERT_EQ(hp->SectionDefs.size(), 1u) << c.body;
    EXPECT_EQ(hp->SectionDefs[0]->Fonts[0], c.font) << c.body;
  }
  // A size word alone changes the font of the paragraph that has not made its definition yet; a font used
  // again takes its definition again (a long text in one font has one definition, not one per paragraph).
  const auto two = RTFTextToSections(
      "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 a\\par\\fs30 b\\par\\fs20 c\\par\\fs20 d\\par}");
  ASSERT_EQ(two->SectionDefs.size(), 2u);
  EXPECT_EQ(two->SectionDefs[1]->Name, "Def1");
  EXPECT_EQ(two->SectionDefs[1]->Fonts[0], (print::THiFont{"Arial", 15, 0}));
  std::vector<std::string> brugt;
  for (const auto& afsnit : two->BodySections) {
    if (const auto* row = dynamic_cast<const print::TSection*>(afsnit.get())) brugt.push_back(row->DefName);
  }
  EXPECT_EQ(brugt, (std::vector<std::string>{"Def0", "Def1", "Def0", "Def0"}));
  EXPECT_THROW(RTFTextToSections("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs a\\par}"), ERTFFile);
}

TEST(RTFToSections, ATypedCodePrintsAsTyped) {
  // "##" is the engine's escape of "#": RTF gets the "#B" back instead of a bold switch.
  EXPECT_EQ(print::RTFConvertText(Texts("\\pard\\f0 #B\\par").at(0)), "#B");
}

}  // namespace
}  // namespace quarel::accounting
