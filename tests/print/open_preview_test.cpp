/*
 * Covers the open dialog's logic without a window: file filters for customer files, texts chosen
 * by language, and the preview pane. UpdatePreview looks at the file name and its extension and
 * returns a description of what to show: a text, a picture or a sound. Customer extensions go to
 * the OnPreview handler, which supplies the text itself. When nothing can be shown, the pane falls
 * back to a message in the chosen language.
 */
#include "print/open_preview.h"

#include <gtest/gtest.h>

#include "print/prt_glo.h"
#include "support/temp_dir.h"

namespace quarel::print {
namespace {

using quarel::testing::writeFileBytes;

TEST(OpenPreview, TheCustomerFileFilterOfAYearOrOfAllYears) {
  // Sets the name and year that the filter calls below build on, so it has to come first.
  InitialiserQVPreview("Quarel:Zori", 2014);
  EXPECT_EQ(QVBuildFilter(2, {2}), "Quarel:Zori 2014 kundefil (*.4D*)|*.4D*|Alle filer (*.*)|*.*");
  EXPECT_EQ(QVBuildFilter(2, {0, 1, 2, 3}),
            "Quarel:Zori 2014 kundefil (*.4D*)|*.4D*|Quarel:Zori kundefil (*.*D*)|*.*D*|Alle filer (*.*)|*.*");
  // Index 2 stands for 2014 and index 0 for 2012; the last digit of the year goes into the
  // pattern, giving *.2D*.
  EXPECT_EQ(QVBuildFilter(0, {0}), "Quarel:Zori 2012 kundefil (*.2D*)|*.2D*|Alle filer (*.*)|*.*");
  const std::vector<std::string> qt = QtNameFilters(QVBuildFilter(2, {0, 1, 2, 3}));
  EXPECT_EQ(qt, (std::vector<std::string>{"Quarel:Zori 2014 kundefil (*.4D*)", "Quarel:Zori kundefil (*.*D*)",
                                          "Alle filer (*.*)"}));
  EXPECT_EQ(QtNameFilters("Tekst|*.txt;*.log"), (std::vector<std::string>{"Tekst (*.txt *.log)"}));
  const std::vector<std::string> extensions = QVCustomerExtensions();
  // Ten leading digits times nine final digits, 1 to 9, with the leading digit changing slowest.
  // Index 9 is therefore the first entry for digit 1.
  ASSERT_EQ(extensions.size(), 90u);
  EXPECT_EQ(extensions.front(), "0D1");
  EXPECT_EQ(extensions[9], "1D1");
  EXPECT_EQ(extensions.back(), "9D9");
}

TEST(OpenPreview, PaneTextsFollowTheLanguage) {
  TPBOpenPreview dlg;
  dlg.SetLanguageId(LanguageIdOf("da", "DK"));
  EXPECT_EQ(dlg.LanguageId(), "0406");
  // The primary language is the low ten bits of the identifier: 0x0406 & 0x3FF = 0x006.
  EXPECT_EQ(dlg.PrimaryId(), "0006");
  EXPECT_EQ(dlg.Local(dlg.PreviewCaptions), "Prøvevisning:");
  EXPECT_EQ(dlg.Local(dlg.NoPreviewTexts), "Ingen visning");
  dlg.SetLanguageId("0414");
  // Neither this language nor its primary language has a text, so the English one is used.
  EXPECT_EQ(dlg.Local(dlg.NoPreviewTexts), "No preview");
  EXPECT_EQ(LocalText({}, "0406", "0006"), "");
  // With no match at all, the first entry is better than an empty text.
  EXPECT_EQ(LocalText({{"0407", "Vorschau"}}, "0406", "0006"), "Vorschau");
}

class OpenPreviewPane : public ::testing::Test {
 protected:
  OpenPreviewPane() {
    dlg_.SetLanguageId("0406");
    dlg_.SetPictureExtensions({"png", "bmp"});
    // The list is in capitals, while the handler receives the extension in small letters, so
    // matching must ignore case.
    dlg_.CustomPreviewExtensions = QVCustomerExtensions();
    dlg_.FileTypeName = [](const std::string&) { return "Programfil"; };
  }
  TPanePreview Show(const std::string& name) {
    dlg_.FileName = name;
    return dlg_.UpdatePreview();
  }
  quarel::testing::TempDir dir_;
  TPBOpenPreview dlg_;
};

TEST_F(OpenPreviewPane, ACustomerFileGoesToTheHandlerWithItsExtensionInSmallLetters) {
  writeFileBytes(dir_.file("12345.4D1"), "kunde");
  std::string extension;
  dlg_.OnPreview = [&](TPBOpenPreview& d, const std::string& ext) {
    extension = ext;
    d.SetPreviewText("Kunde 12345");
  };
  const TPanePreview pane = Show(dir_.file("12345.4D1"));
  EXPECT_EQ(extension, "4d1");
  EXPECT_EQ(pane.Kind, TPanePreview::TKind::Text);
  EXPECT_EQ(pane.Text, "Kunde 12345");
  // An error in the handler must not escape from UpdatePreview; the pane shows the fallback
  // message instead.
  dlg_.OnPreview = [](TPBOpenPreview&, const std::string&) { throw EPrtError("ulæselig"); };
  EXPECT_EQ(Show(dir_.file("12345.4D1")).Text, "Ingen visning");
}

TEST_F(OpenPreviewPane, EachKindOfFileGetsItsPreview) {
  // Longer than the preview limit, so the text shown is cut to kMaxPreviewBytes.
  writeFileBytes(dir_.file("a.txt"), std::string(70000, 'x'));
  writeFileBytes(dir_.file("b.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 R\\'e6kke 1\\par Linje {\\b 2}}");
  writeFileBytes(dir_.file("c.exe"), "MZ");
  writeFileBytes(dir_.file("d.PNG"), "billede");
  writeFileBytes(dir_.file("e.wav"), "RIFF");
  const TPanePreview text = Show(dir_.file("a.txt"));
  EXPECT_EQ(text.Kind, TPanePreview::TKind::Text);
  EXPECT_EQ(text.Text.size(), kMaxPreviewBytes);
  // The font table is skipped, \par becomes a line break, and \'e6 is the hexadecimal ANSI code
  // for æ.
  EXPECT_EQ(Show(dir_.file("b.rtf")).Text, "Række 1\nLinje 2");
  EXPECT_EQ(Show(dir_.file("c.exe")).Text, "Programfil");
  EXPECT_EQ(Show(dir_.file("d.PNG")).PictureFile, dir_.file("d.PNG"));
  EXPECT_EQ(Show(dir_.file("e.wav")).SoundFile, dir_.file("e.wav"));
  EXPECT_EQ(Show(dir_.file("mangler.txt")).Text, "Ingen visning");
  dlg_.ShowPreview = false;
  EXPECT_EQ(Show(dir_.file("a.txt")).Text, "Ingen visning");
}

TEST(OpenPreview, ACentredMessageStandsHalfwayDown) {
  // In a height of 104 with lines of 10, 94 is left beside the message; half is 47, which holds
  // four whole lines, hence four line breaks. A height of 20 leaves half a line, so none is added.
  EXPECT_EQ(TPBOpenPreview::CentredMessage("Ingen visning", 104, 10), "\n\n\n\nIngen visning");
  EXPECT_EQ(TPBOpenPreview::CentredMessage("Ingen visning", 20, 10), "Ingen visning");
}

}  // namespace
}  // namespace quarel::print
