#include "accounting/statements/word_control.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "accounting/statements/rtf_files.h"
#include "platform/user_interaction.h"
#include "print/section_writer.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// A text as a word processor writes it: its own font and colour tables, font 0 and colour 1 in the body.
const char* const kForside =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "{\\*\\generator Riched20;}\\viewkind4\\uc1\\pard\\f0\\fs20\\cf1 Forside Hansen\\par}";

class WordControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_scope_ = std::make_unique<platform::ScopedUserInteraction>(ui_);
    control_.SetApplication(&runner_, [this] { return program_; });
  }

  // A small program in the word processor's place: it notes its arguments and a copy of its file, then
  // does what body says.
  void Program(const std::string& body) {
    program_ = dir_.file("tekstbehandler");
    writeFileBytes(program_, "#!/bin/sh\necho \"$#:$1\" >> '" + dir_.file("spor") + "'\ncp \"$1\" '" +
                                 dir_.file("kopi") + "'\n" + body + "\n");
    ::chmod(program_.c_str(), 0755);
  }

  // A document of the section writer with a text as a bookmark, its file in the private folder.
  std::string Document() {
    print::THiPrintNT hp;
    hp.TempFolder = private_.path();
    hp.BeginRTF(false, 29.7, 21.0, 2, 1, 0, 0, 1, 1);
    hp.DefineSection("L", 1, 0.5, {10.0}, {0}, {print::THiFont{"Times New Roman", 11, 0}}, {true}, {0}, {0}, {0}, {0});
    hp.AddSection(print::kPlaceBody, "L", {"Opg\xC3\xB8relse"});
    hp.AddRTFFileSection(kForside, "forside.rtf");
    print::RTFFilesAsBookmarks = true;
    const std::string file = dir_.file("P14.rtf");
    EXPECT_TRUE(hp.SaveRTFToFile(file, false));
    print::RTFFilesAsBookmarks = false;
    return file;
  }

  TempDir dir_, private_;
  platform::ScriptedUserInteraction ui_;
  std::unique_ptr<platform::ScopedUserInteraction> ui_scope_;
  TBlockingWordRunner runner_;
  TWordControl control_;
  std::string program_;
};

TEST_F(WordControlTest, BookmarksTakeTheirTextsWithTheirTables) {
  control_.DocumentName = Document();
  std::string doc = readFileBytes(control_.DocumentName);
  // A bookmark that is not the program's, and one of the program's whose file is gone.
  doc.insert(doc.size() - 3,
             "{\\*\\bkmkstart Fremmed} {\\*\\bkmkend Fremmed}{\\*\\bkmkstart QV_abc123}x{\\*\\bkmkend QV_abc123}");
  writeFileBytes(control_.DocumentName, doc);
  ASSERT_TRUE(control_.OpenDocument());
  EXPECT_EQ(control_.InsertBookmarkFiles(true, private_.path()), 2);
  const std::string merged = readFileBytes(control_.DocumentName);
  EXPECT_NE(merged.find("{\\fonttbl{\\f0\\fnil Times New Roman}{\\f1\\fswiss\\fcharset0 Arial;}}"
                        "{\\colortbl ;\\red255\\green0\\blue0;}"),
            std::string::npos)
      << merged;
  EXPECT_NE(merged.find("{\\pard\\f1\\fs20\\cf1 Forside Hansen\\par}"), std::string::npos) << merged;
  EXPECT_EQ(merged.find("bkmkstart QV_"), std::string::npos) << merged;
  EXPECT_NE(merged.find("{\\*\\bkmkstart Fremmed} {\\*\\bkmkend Fremmed}x"), std::string::npos) << merged;
  EXPECT_TRUE(fs::is_empty(private_.path()));
  // Once filled, nothing is left to fill.
  ASSERT_TRUE(control_.OpenDocument());
  EXPECT_EQ(control_.InsertBookmarkFiles(true, private_.path()), 0);
  EXPECT_EQ(readFileBytes(control_.DocumentName), merged);
}

TEST_F(WordControlTest, WithoutTheProgramNothingRuns) {
  TWordControl unbound;
  EXPECT_THROW(unbound.Connect(), EMSWordException);
  EXPECT_THROW(control_.OpenDocument(), EMSWordException);  // no document name
  program_ = dir_.file("mangler");
  EXPECT_THROW(control_.Connect(), EMSWordException);
  writeFileBytes(program_, "ikke et program");
  EXPECT_THROW(control_.Connect(), EMSWordException);
  EXPECT_FALSE(control_.Connected());
}

TEST_F(WordControlTest, ShowPassesTheMergedFileAloneAndRemovesItAtTheEnd) {
  Program("sleep 2.5");
  ASSERT_TRUE(control_.Connect());
  control_.DocumentName = Document();
  const std::string file = control_.DocumentName;
  ASSERT_TRUE(control_.OpenDocument());
  control_.DeleteOnQuit = true;
  control_.InsertBookmarkFiles(true, private_.path());
  ASSERT_TRUE(control_.ShowAndWait());
  EXPECT_EQ(readFileBytes(dir_.file("spor")), "1:" + file + "\n");
  EXPECT_NE(readFileBytes(dir_.file("kopi")).find("Forside Hansen"), std::string::npos);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(control_.Connected());
  EXPECT_EQ(ui_.waitingTexts, (std::vector<std::string>{kWordWaitText}));
  EXPECT_TRUE(ui_.shown.empty());  // the message closed with the program
}

TEST_F(WordControlTest, AProgramThatHandsTheFileOnLeavesTheMessageUntilOK) {
  Program("exit 0");
  ASSERT_TRUE(control_.Connect());
  control_.DocumentName = dir_.file("Forside.rtf");
  CreateRTFFile(control_.DocumentName, kForside);
  control_.DeleteOnQuit = false;
  ASSERT_TRUE(control_.ShowAndWait());
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, kWordWaitText);
  EXPECT_EQ(readFileBytes(dir_.file("Forside.rtf")), kForside);

  // An edit that ends at once but changed the file is read back without waiting for OK.
  ui_.shown.clear();
  Program("printf '{\\\\rtf1 ny}' > \"$1\"");
  ASSERT_TRUE(control_.Connect());
  control_.DocumentName = dir_.file("Forside.rtf");
  control_.DeleteOnQuit = false;
  ASSERT_TRUE(control_.ShowAndWait());
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(ReadRTFFile(dir_.file("Forside.rtf")), "{\\rtf1 ny}");
}

}  // namespace
}  // namespace quarel::accounting
