// A couple's detailed tax calculation into a PDF file through the Qt printers, offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "print/prt_he_fo.h"
#include "print/qt/pdf_text.h"
#include "tax_printouts/detaljeret_beregning.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

class DetailedCalculationPdf : public test::UdskriftKoersel {};

TEST_F(DetailedCalculationPdf, CoupleForPerson2) {
  print::TPrintHeaderDlg hoved;
  hoved.FileName = SidehovedFil(folders.settings(), 0);
  hoved.IndlaesMedStandardDK();
  Kunde(Par());
  print::qt::TQtPrinting printere;
  const std::string pdf = folders.root() + "/detaljeret.pdf";
  print::testing::UsePdfPrinter(pdf);
  {
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    print::THiPrintNT hp;
    UdskrivDetaljeretSkatteberegningTil(UdskriftsOpgave{b(), 2, 0}, hp);
    form.SaetSektionsSkriver(hp);
    form.Print();
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF"))
    std::filesystem::copy_file(pdf, behold, std::filesystem::copy_options::overwrite_existing);
  const std::string tekst = print::testing::PdfText(pdf, {"-layout"});
  EXPECT_NE(tekst.find("Detaljeret skatteberegning 2014"), std::string::npos);
  EXPECT_NE(tekst.find("Karen Ærø"), std::string::npos);
  // The wages less the labour-market contribution of 8 %, person 2 first.
  EXPECT_NE(tekst.find("276.000"), std::string::npos);
  EXPECT_LT(tekst.find("276.000"), tekst.find("368.000"));
}

}  // namespace
}  // namespace quarel::tax_printouts
