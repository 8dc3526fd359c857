// The print host on a real customer into a PDF file, offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "print/prt_he_fo.h"
#include "print/qt/pdf_text.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/proeveudskrift.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskrift_kunde.h"

namespace quarel::tax_printouts {
namespace {

using PrintHostPdf = test::UdskriftKunde;

TEST_F(PrintHostPdf, ThreePagesOfACalculatedCustomerIntoAPdf) {
  print::TPrintHeaderDlg hoved;
  hoved.FileName = SidehovedFil(Mappe(), 0);
  hoved.IndlaesMedStandardDK();

  print::qt::TQtPrinting printere;
  const std::string pdf = folders.root() + "/udskrift.pdf";
  print::testing::UsePdfPrinter(pdf);
  {
    // The form has to be made current before ProeveUdskrift is constructed, since that constructor
    // already adds headers and footers through the current host. The print section must also live
    // until Print returns. The block ends all three before the PDF is read.
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    test::ProeveUdskrift udskrift(b(), 0);
    form.SaetSektionsSkriver(udskrift.hp);
    form.Print();
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // Set to a file name, the PDF is kept there to be looked at.
  if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF"))
    std::filesystem::copy_file(pdf, behold, std::filesystem::copy_options::overwrite_existing);

  const std::string tekst = print::testing::PdfText(pdf, {"-layout"});
  std::vector<std::string> sider;
  std::istringstream ind(tekst);
  // The text has a form feed after each page, so splitting on it can leave a blank remainder at
  // the end. Blank pieces are dropped to keep the count at the real pages.
  for (std::string side; std::getline(ind, side, '\f');)
    if (side.find_first_not_of(" \n") != std::string::npos) sider.push_back(side);
  ASSERT_EQ(sider.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(sider[i].find("Side " + std::to_string(i + 1) + " af"), std::string::npos) << sider[i];
    EXPECT_NE(sider[i].find("Prøveudskrift, afsnit " + std::to_string(i + 1)), std::string::npos) << sider[i];
  }
  EXPECT_NE(sider[0].find("Jens Ærø"), std::string::npos);
  // Page one carries the labour-market contribution and the personal income, so the calculated
  // amount is looked for there and not in the whole text.
  EXPECT_NE(sider[0].find("368.000"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
