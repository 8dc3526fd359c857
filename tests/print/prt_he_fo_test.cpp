/*
 * Checks header and footer definition files byte by byte: what the dialogs write, and what they
 * make of older, cut or damaged files. The helpers build a file from the inside out, from numbers
 * and short strings through the parts of a cell to two pages of nine cells each. A test writes
 * such a file into its own temporary folder and then reads it through a dialog. GetCells reads the
 * file anew, so one dialog can be used for several files written to the same path.
 */
#include "print/prt_he_fo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>

#include <cstring>
#include <random>

#include "base/text_output.h"
#include "support/temp_dir.h"

namespace quarel::print {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// Little-endian numbers and short strings of a definition file, written by hand from its layout.
template <class T>
std::string Le(T v) {
  // Copies the value as the machine holds it, which is little-endian on a little-endian machine.
  // The type sets the width, so callers spell it out: Le(1.02) takes eight bytes and
  // Le(std::int32_t{9}) four.
  std::string s(sizeof(T), '\0');
  std::memcpy(s.data(), &v, sizeof(T));
  return s;
}

// A length byte, the text and zeros up to the slot: "Arial" in 256 bytes is a 5, five letters and
// 250 zeros. The text must be shorter than the slot, or the result would grow beyond it and shift
// what follows.
std::string Short(const std::string& text, std::size_t slot = 256) {
  std::string s(slot, '\0');
  s[0] = static_cast<char>(text.size());
  s.replace(1, text.size(), text);
  return s;
}

// One cell after its face name, up to and including the text (version 1.01 and 1.00).
std::string CellBody(std::int32_t size, const std::string& text, std::int32_t shadesPct = 0) {
  // 25 bytes come before the text: size 4, style 1, width 8, three switches, colour 4, shade 4 and
  // adjustment 1. The length 3 is given explicitly because a plain literal would end at its first
  // zero byte.
  return Le(size) + std::string(1, '\1') + Le(4.5) + std::string("\1\0\0", 3) + Le(std::uint32_t{0xFFFFFF}) +
         Le(shadesPct) + std::string(1, '\2') + Short(text);
}

// Four lines of five bytes, a switch and a width of 2, which make 20 bytes a cell.
std::string Frames() {
  std::string s;
  for (int i = 0; i < 4; ++i) s += std::string(1, '\1') + Le(std::int32_t{2});
  return s;
}

// The same cells serve both pages, each with its count of nine before it, so a test may look at
// either. Seven switch bytes end the file.
std::string File(double version, const std::string& cells) {
  return Le(version) + Le(std::int32_t{9}) + cells + Le(std::int32_t{9}) + cells + std::string("\1\0\1\0\1\0\1", 7);
}

class HeaderFooterFile : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.file("HeadDK2014.dat"); }
  quarel::testing::TempDir dir_;
};

TEST_F(HeaderFooterFile, TheFilledDanishDefaultIsWrittenOnceInTheStoredLayout) {
  TPrintHeaderDlg dlg;
  dlg.FileName = Path();
  dlg.IndlaesMedStandardDK();
  const std::string bytes = readFileBytes(Path());
  // A cell takes 256 + 25 + 256 + 256 + 20 = 813 bytes, a page 4 + 9 * 813 = 7321, and the file 8
  // + 2 * 7321 + 7 = 14657.
  ASSERT_EQ(bytes.size(), 14657u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x52\xB8\x1E\x85\xEB\x51\xF0\x3F", 8));
  // The first cell starts at 12, after the version and the first count. For page 1 that gives 12 +
  // 7321 = 7333, just behind the second count at 7329.
  auto cell = [&](int page, int n) { return bytes.substr(12 + page * 7321 + (n - 1) * 813, 813); };
  for (int page = 0; page < 2; ++page)
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(cell(page, n).substr(0, 16), "\x0FTimes New Roman") << page << " " << n;
      EXPECT_EQ(cell(page, n).substr(256, 4), Le(std::int32_t{10}));
      EXPECT_EQ(cell(page, n)[260], n == 1 || n == 4 ? 1 : 0);             // bold
      EXPECT_EQ(cell(page, n)[280], n % 3 == 0 ? 1 : n % 3 == 2 ? 2 : 0);  // right, centred, left
      // The description follows the text at 281 + 256 = 537. Its length byte stands in a literal
      // of its own because the C of "Cellno." is a hexadecimal digit and would be read as part of
      // the escape.
      EXPECT_EQ(cell(page, n).substr(537, 10),
                "\x09"
                "Cellno. " +
                    std::to_string(n));
    }
  // The text begins at 281, after the face name and the 25 bytes behind it. Its 28 characters and
  // the length byte make 29.
  EXPECT_EQ(cell(0, 3).substr(281, 29), "\x1CSide %Side% af  %Sider ialt%");
  EXPECT_EQ(cell(1, 9).substr(281, 14), "\x0DKl. %Klokken%");
  EXPECT_EQ(bytes.substr(7329, 4), Le(std::int32_t{9}));
  EXPECT_EQ(bytes.substr(14650), std::string("\1\1\1\1\1\1\0", 7));
  // The change is made in memory only. As the file now exists, the second call reads it instead of
  // writing it, so the change is lost and the bytes stay the same.
  dlg.PrtCellsPageOne[0].Text = "ændret i hukommelsen";
  dlg.IndlaesMedStandardDK();
  EXPECT_EQ(readFileBytes(Path()), bytes);
  EXPECT_EQ(dlg.PrtCellsPageOne[0].Text, "%Programnavn%");
}

TEST_F(HeaderFooterFile, OlderVersionsLoadAndSaveAsTheCurrentOne) {
  std::string v101;
  // Version 1.01 has no description between the text and the frames. The loaded cells get "Cellno.
  // 1" to "Cellno. 9" instead.
  for (int n = 1; n <= 9; ++n) v101 += Short("Arial") + CellBody(12, "tekst " + std::to_string(n)) + Frames();
  writeFileBytes(Path(), File(1.01, v101));
  TPrintHeaderDlg dlg;
  dlg.FileName = Path();
  const TPrtCellList& cells = dlg.GetCells(1);
  ASSERT_EQ(cells.size(), 9u);
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(cells[static_cast<std::size_t>(n - 1)].Desc, "Cellno. " + std::to_string(n));
    EXPECT_EQ(cells[static_cast<std::size_t>(n - 1)].Text, "tekst " + std::to_string(n));
  }
  EXPECT_EQ(cells[0].FrameArr[frBottom], (TPrtFrameLine{true, 2}));
  EXPECT_EQ(cells[4].Font, (TPrtFont{"Arial", 12, 1}));
  dlg.SaveToFile();
  const std::string saved = readFileBytes(Path());
  EXPECT_EQ(saved.size(), 14657u);
  EXPECT_EQ(saved.substr(0, 8), Le(1.02));

  // Below 1.01 the face name is a counted block holding a short string.
  std::string v100;
  // The count 16 covers the whole block: the length byte and the 15 letters of the name.
  for (int n = 1; n <= 9; ++n)
    v100 += Le(std::int32_t{16}) + Short("Times New Roman", 16) + CellBody(10, "") + Frames();
  writeFileBytes(Path(), File(1.00, v100));
  // The ninth cell is checked because its place depends on the eight before it being read at the
  // right length.
  EXPECT_EQ(dlg.GetCells(0)[8].Font.Name, "Times New Roman");
}

TEST_F(HeaderFooterFile, TheShadeIsKeptBetweenNoneAndFull) {
  // Values outside 0 to 100 move to the nearer end, and 40 shows that one inside is left alone.
  for (const auto& [stored, loaded] : {std::pair{150, 100}, {-5, 0}, {40, 40}}) {
    std::string cells;
    for (int n = 1; n <= 9; ++n) cells += Short("Arial") + CellBody(12, "", stored) + Short("d") + Frames();
    writeFileBytes(Path(), File(1.02, cells));
    TPrintFooterDlg dlg;
    dlg.FileName = Path();
    EXPECT_EQ(dlg.GetCells(0)[0].ShadesPct, loaded) << stored;
  }
}

TEST_F(HeaderFooterFile, AWidthOrASizeThatCannotBeIsTheNewCellsOne) {
  // The cell body with a width, a face size and an adjustment of its own.
  const auto celle = [](double bredde, std::int32_t stoerrelse, char justering) {
    return Short("Arial") + Le(stoerrelse) + std::string(1, '\1') + Le(bredde) + std::string("\1\0\0", 3) +
           Le(std::uint32_t{0xFFFFFF}) + Le(std::int32_t{0}) + std::string(1, justering) + Short("x") + Short("d") +
           Frames();
  };
  // The first three fields go into the file, and the last three are what loading should make of
  // them.
  struct Tilfaelde {
    double bredde;
    std::int32_t stoerrelse;
    char justering;
    double laestBredde;
    std::int32_t laestStoerrelse;
    std::uint8_t laestJustering;
  };
  // Not a number, negative and huge values all give the width 5.0 and the size 8, while the last
  // case keeps its valid 7.25 and 14. The adjustment is not limited in this way: 7 is loaded as 7.
  for (const Tilfaelde& t :
       {Tilfaelde{std::nan(""), 0, '\0', 5.0, 8, adjLeft}, Tilfaelde{-1.0, -12, '\7', 5.0, 8, 7},
        Tilfaelde{1e300, 1'000'000, '\1', 5.0, 8, adjRight}, Tilfaelde{7.25, 14, '\2', 7.25, 14, adjCentred}}) {
    std::string cells;
    for (int n = 1; n <= 9; ++n) cells += celle(t.bredde, t.stoerrelse, t.justering);
    writeFileBytes(Path(), File(1.02, cells));
    TPrintHeaderDlg dlg;
    dlg.FileName = Path();
    const TPrtCell& c = dlg.GetCells(0)[0];
    EXPECT_EQ(c.Width, t.laestBredde) << t.bredde;
    EXPECT_EQ(c.Font.Size, t.laestStoerrelse) << t.stoerrelse;
    EXPECT_EQ(c.Adjustment, t.laestJustering) << static_cast<int>(t.justering);
    EXPECT_EQ(c.Text, "x") << "what follows is read as before";
  }
}

TEST_F(HeaderFooterFile, ShortOrDamagedFilesLoadWhatTheyHold) {
  TPrintHeaderDlg source;
  source.FileName = Path();
  source.IndlaesMedStandardDK();
  const std::string whole = readFileBytes(Path());

  // Cut after the first page: the remaining pages and the switches keep their values.
  writeFileBytes(Path(), whole.substr(0, 7329));
  TPrintHeaderDlg dlg;
  dlg.FileName = Path();
  // A mixed pattern, set before loading, so that switches overwritten with one common value would
  // be noticed.
  dlg.IncludeLineRemainPages = {false, true, false};
  dlg.LoadFromFile();
  EXPECT_EQ(dlg.PrtCellsPageOne[2].Text, "Side %Side% af  %Sider ialt%");
  EXPECT_EQ(dlg.PrtCellsRemainPages[2].Text, "");
  EXPECT_EQ(dlg.IncludeLineRemainPages, (std::array<bool, 3>{false, true, false}));

  // A face-name count far beyond its block: an empty name, and nothing after it is read.
  std::string v100 = Le(std::int32_t{100000}) + Short("Arial", 16) + CellBody(10, "x") + Frames();
  // The second cell does hold the text "x" in the file, so its empty text below shows that reading
  // stopped at the bad count.
  writeFileBytes(Path(), File(1.00, v100 + v100));
  dlg.LoadFromFile();
  EXPECT_EQ(dlg.PrtCellsPageOne[0].Font.Name, "");
  EXPECT_EQ(dlg.PrtCellsPageOne[1].Text, "");
  EXPECT_EQ(dlg.PrtCellsPageOne.size(), 9u);

  // Every cut and stray bytes anywhere: no crash, nine cells a page.
  std::mt19937 random(2014);
  // The seed is fixed, so a round that fails fails again in the next run.
  for (int round = 0; round < 100; ++round) {
    // The + 1 lets the cut fall anywhere from an empty file to the whole one. For an empty one the
    // loop below must not run, as it would divide by zero.
    std::string bytes = whole.substr(0, random() % (whole.size() + 1));
    for (int k = 0; k < 8 && !bytes.empty(); ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
    writeFileBytes(Path(), bytes);
    dlg.LoadFromFile();
    EXPECT_EQ(dlg.PrtCellsPageOne.size(), 9u);
    EXPECT_EQ(dlg.PrtCellsRemainPages.size(), 9u);
    // The shade limit has to hold for stray bytes as well, not just for well-formed files.
    for (const TPrtCell& c : dlg.PrtCellsPageOne) EXPECT_TRUE(c.ShadesPct >= 0 && c.ShadesPct <= 100);
  }
}

TEST_F(HeaderFooterFile, TheEditorNeedsAFileName) {
  TPrintFooterDlg dlg;
  // Blanks count as no name at all.
  dlg.FileName = "  ";
  try {
    dlg.Execute();
    // Reached only when Execute returns without raising, which must fail the test.
    FAIL();
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "TPrintFooterDlg.FileName skal være udfyldt");
  }
}

TEST_F(HeaderFooterFile, TheDebugDumpIsReadableByItsOwnerOnly) {
  TPrintHeaderDlg dlg;
  dlg.FileName = Path();
  dlg.DebugOn = true;
  dlg.IndlaesMedStandardDK();
  const std::string dump = readFileBytes(Path() + ".txt");
  EXPECT_EQ(dump.substr(0, 16), "Version : 1.02\n\n");
  EXPECT_NE(dump.find("        Font              : Times New Roman, 10, Fed\n"), std::string::npos);
  EXPECT_NE(dump.find("        Adjustment        : H\xF8jre justeret\n"), std::string::npos);  // Windows-1252
  EXPECT_NE(dump.find("    Margin : False\n"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat((Path() + ".txt").c_str(), &st), 0);
  // The mask removes the file type and leaves the permission bits: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(HeaderFooterFile, ADebugDumpThatCannotBeWrittenStopsTheSaveOnlyWhereTextOutputFailuresAreReported) {
  std::filesystem::create_directory(Path() + ".txt");  // the dump's name is taken by a folder
  TPrintHeaderDlg dlg;
  dlg.FileName = Path();
  dlg.DebugOn = true;
  EXPECT_ANY_THROW(dlg.IndlaesMedStandardDK());
  // Sets the rule in its constructor and restores it in its destructor, so Reported is back
  // however the test body is left.
  struct Regel {
    Regel() { base::SetTextOutputFailures(base::TextOutputFailures::Ignored); }
    ~Regel() { base::SetTextOutputFailures(base::TextOutputFailures::Reported); }
  } regel;
  // The failed call may have left a definition file, and with one in place the next call would
  // read instead of write. Removing a file that does not exist is no error.
  std::filesystem::remove(Path());
  EXPECT_NO_THROW(dlg.IndlaesMedStandardDK());
  EXPECT_TRUE(std::filesystem::is_regular_file(Path()));
  EXPECT_TRUE(std::filesystem::is_directory(Path() + ".txt"));
}

// A program's pair as a fresh installation gets it: the missing header filled, the missing footer empty; a file that
// exists is left as it is, and one that cannot be written stays missing without stopping the other.
TEST_F(HeaderFooterFile, TheStandardPairIsWrittenWhereMissingAndOnlyThere) {
  const std::string fod = dir_.file("FootVI14.dat");
  SikrStandardHovedFod(Path(), fod);
  TPrintHeaderDlg hoved;
  hoved.FileName = Path();
  EXPECT_EQ(hoved.GetCells(0)[0].Text, "%Programnavn%");
  TPrintFooterDlg bund;
  bund.FileName = fod;
  // Starts as true so that the three false values must have come from the empty footer.
  std::array<bool, 3> linjer{true, true, true};
  bund.GetIncludeLines(1, linjer);
  EXPECT_EQ(linjer, (std::array<bool, 3>{false, false, false}));

  hoved.PrtCellsPageOne[0].Text = "Egen";
  hoved.SaveToFile();
  SikrStandardHovedFod(Path(), fod, true);
  EXPECT_EQ(hoved.GetCells(0)[0].Text, "Egen");

  // An ordinary file is used as if it were a folder, so no header can be created below it. The
  // footer has a usable path and must still be written.
  writeFileBytes(dir_.file("fil"), "x");
  const std::string engelsk = dir_.file("FootUK.dat");
  EXPECT_NO_THROW(SikrStandardHovedFod(dir_.file("fil") + "/HeadUK.dat", engelsk, true));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("fil") + "/HeadUK.dat"));
  EXPECT_TRUE(std::filesystem::is_regular_file(engelsk));
}

// Defines a single code, named without the percent signs that surround it in a cell's text.
class TDateParser : public TPrtTextParser {
 public:
  explicit TDateParser(TPrintDlg& definition) : TPrtTextParser(definition) {}

 protected:
  void DefineCodes() override { AddCode("Dato", "31-12-2014"); }
};

TEST_F(HeaderFooterFile, TheTextParserReplacesTheCodesItDefines) {
  TPrintHeaderDlg dlg;
  dlg.FileName = Path();
  dlg.IndlaesMedStandardDK();
  // DefineCodes is virtual, and a base constructor could not reach this override; the parser is
  // therefore made through Make and not directly.
  auto parser = TPrtTextParser::Make<TDateParser>(dlg);
  std::string text;
  // Cells are numbered from 1 here: cell 3 of page 0 is PrtCellsPageOne[2]. Its codes are not
  // defined by this parser, so they stay in the text as they are.
  parser->GetCellText(0, 3, text);
  EXPECT_EQ(text, "Side %Side% af  %Sider ialt%");
  parser->GetCellText(1, 6, text);
  EXPECT_EQ(text, "Dato 31-12-2014");
}

}  // namespace
}  // namespace quarel::print
