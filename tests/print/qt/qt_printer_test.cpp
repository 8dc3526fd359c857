/*
 * Runs real jobs through the Qt printer layer and checks the PDF files they leave behind. The
 * shared printer-layer cases are instantiated for Qt through a small traits type, and the fixture
 * uses the same job preparation to point the global KWPrinter at a PDF in a temporary folder.
 * Tests then draw on the printer's canvas between BeginDoc and EndDoc and read the file back with
 * pdftotext. The file is read only after EndDoc. The last test needs no print job: it loads
 * picture files written into the same folder.
 */
#include "print/qt/qt_printer.h"

#include <QImage>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/numbers.h"
#include "platform/process.h"
#include "print/positioned_codes.h"
#include "print/prt_glo.h"
#include "print/qt/qt_canvas.h"
#include "print/trans_obj.h"
#include "print/printer_layer_cases.h"
#include "print/qt/pdf_text.h"
#include "support/temp_dir.h"

namespace quarel::print::testing {
namespace {

struct QtPrinters {
  static std::unique_ptr<TPrinterSystem> Make() { return std::make_unique<qt::TQtPrinterSystem>(); }
  // Test jobs go to the PDF printer, never to a real one.
  static void PrepareJob(TKWPrinter&, const std::string& folder) { UsePdfPrinter(folder + "/udskrift.pdf"); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, PrinterLayerTest, QtPrinters);

class QtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { QtPrinters::PrepareJob(KWPrinter(), dir_.path()); }
  // A job of two pages, "Side et" and "Side to", in 12 points.
  void PrintTwoPages() {
    // The font is set once, and the canvas reference is used again after NewPage without being
    // fetched anew. At 600 dpi, 12 points are 12 * 600 / 72 = 100 pixels, given as a negative
    // height.
    TKWPrinter& p = KWPrinter();
    p.BeginDoc();
    TPrinterCanvas& c = p.GetCanvas();
    c.Font().Name = "Times New Roman";
    c.Font().Height = -100;
    c.TextOut(200, 200, "Side et");
    p.NewPage();
    c.TextOut(200, 200, "Side to");
    p.EndDoc();
  }
  std::string Pdf() const { return dir_.file("udskrift.pdf"); }

  qt::TQtPrinting printing_;
  quarel::testing::TempDir dir_;
};

TEST_F(QtPrinterTest, ThePdfPrinterIsAlwaysListedAndTheDefaultWithoutCups) {
  ASSERT_GE(PdfIndex(), 0);
  if (QPrinterInfo::defaultPrinterName().isEmpty()) {
    // Index -1 asks for the default printer. The check is made only where Qt reports no default,
    // since the answer otherwise depends on the machine.
    KWPrinter().SetPrinterIndex(-1);
    EXPECT_EQ(KWPrinter().GetPrinterIndex(), PdfIndex());
  }
  // A4 less 5 mm margins at 600 dpi: the paper of the document.
  TTransObj trans(nullptr);
  // A4 is 21.0 x 29.7 cm, and 0.5 cm goes off each side. Ten points at 600 dpi are 83.3 pixels,
  // rounded to 83 and negated.
  EXPECT_DOUBLE_EQ(trans.Paper().WidthCm, 20.0);
  EXPECT_DOUBLE_EQ(trans.Paper().HeightCm, 28.7);
  EXPECT_EQ(trans.FontHeight(10), -83);
}

TEST_F(QtPrinterTest, APdfJobThatCannotBeWrittenRaisesAndWritesNothing) {
  // Two unusable targets: a file in a folder that does not exist, and no file name at all. Both
  // must fail in BeginDoc, before anything is drawn.
  for (const std::string& file : {dir_.file("mangler/udskrift.pdf"), std::string()}) {
    KWPrinter().SetOutputFile(file);
    EXPECT_EQ(PrinterError([] { KWPrinter().BeginDoc(); }), kMsgInvalidPrinter) << file;
    EXPECT_FALSE(KWPrinter().Printing());
  }
  EXPECT_FALSE(std::ifstream(dir_.file("mangler/udskrift.pdf")).good());
}

TEST_F(QtPrinterTest, APdfReadsBackWithItsPagesAndTheirCopies) {
  struct Case {
    std::int16_t copies;
    bool collate;
    std::vector<std::string> pages;
  };
  const Case cases[] = {{1, false, {"Side et", "Side to"}},
                        {2, false, {"Side et", "Side et", "Side to", "Side to"}},
                        {2, true, {"Side et", "Side to", "Side et", "Side to"}}};
  for (const Case& c : cases) {
    std::string device, driver, port;
    std::optional<TDeviceMode> mode;
    // The current mode is read first and handed back with only copies and collation changed, so
    // the device and the other settings stay as they were.
    KWPrinter().GetPrinter(device, driver, port, mode);
    mode->Copies = c.copies;
    mode->Collate = c.collate;
    KWPrinter().SetPrinter(device, driver, port, mode);
    PrintTwoPages();
    EXPECT_EQ(PdfPageHeads(Pdf()), c.pages) << c.copies << " collate " << c.collate;
  }
}

TEST_F(QtPrinterTest, TextIsDrawnWhereItWasMeasured) {
  TKWPrinter& p = KWPrinter();
  p.BeginDoc();
  TPrinterCanvas& c = p.GetCanvas();
  c.Font().Name = "Times New Roman";
  c.Font().Height = -83;
  c.SetTextAlign(TTextAlign::Baseline);
  // Right-aligned at the printable area's right edge: 5 mm + 4724 pixels of 600 dpi, in points.
  const std::string text = "Beløb i alt";
  // With the text's measured width taken off the page width, its end should meet the right edge; a
  // difference between measuring and drawing shows up as a shift.
  c.TextOut(p.GetPageWidth() - c.TextWidth(text), 1000, text);
  p.EndDoc();
  // With -bbox pdftotext writes every word with its coordinates in points. The pattern takes xMax
  // of "alt", the last word, which is where the text ends.
  const std::string bbox = PdfText(Pdf(), {"-bbox"});
  std::smatch m;
  ASSERT_TRUE(std::regex_search(bbox, m, std::regex("xMax=\"([0-9.]+)\"[^>]*>alt<"))) << bbox;
  // The margin is 14.17 points and 4724 pixels are 566.88, so the edge is at about 581.05. A
  // number that cannot be read counts as 0 and fails the comparison.
  const double rightEdge = 5 / 25.4 * 72 + p.GetPageWidth() * 72.0 / 600;
  EXPECT_NEAR(base::ReadPointNumber(m[1].str()).value_or(0), rightEdge, 0.5);
}

TEST_F(QtPrinterTest, PicturesAreReadWithinTheAllocationLimit) {
  const std::string png = dir_.file("logo.png");
  ASSERT_TRUE(QImage(40, 20, QImage::Format_RGB32).save(QString::fromStdString(png)));
  const TPicObj picture(png);
  EXPECT_EQ(picture.OXFilePix, 40);
  EXPECT_EQ(picture.OYFilePix, 20);
  // A bitmap whose header claims 60000 x 60000 pixels of 32 bits: far beyond the limit.
  std::string bmp = "BM";
  // Appends a 32-bit value with its lowest byte first, as the BMP format stores it.
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // The header fields in order: file size, reserved, offset of the pixels, size of the info
  // header, width, height. The claimed picture would take 60000 * 60000 * 4 bytes, about 14.4 GB,
  // while the file holds 16 bytes of pixels.
  le32(54 + 16);
  le32(0);
  le32(54);
  le32(40);
  le32(60000);
  le32(60000);
  // One plane and 32 bits per pixel, two bytes each. The explicit length is needed because the
  // literal contains zero bytes and would otherwise end after its first byte.
  bmp += std::string("\x01\x00\x20\x00", 4);
  for (int i = 0; i < 6; ++i) le32(0);
  bmp += std::string(16, '\0');
  const std::string huge = dir_.file("stor.bmp");
  std::ofstream(huge, std::ios::binary) << bmp;
  EXPECT_THROW(qt::LoadPicture(huge), EPrtError);
  const std::string broken = dir_.file("brudt.png");
  std::ofstream(broken) << "ikke et billede";
  // The same unreadable file is met in two ways: TPicObj constructs and reports a width of -1,
  // while LoadPicture throws.
  EXPECT_EQ(TPicObj(broken).OXFilePix, -1);
  EXPECT_THROW(qt::LoadPicture(broken), EPrtError);
}

}  // namespace
}  // namespace quarel::print::testing
