// A print run into one PDF file through the Qt printers, offscreen, on a calculated customer with a
// business under the business tax scheme.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "print/kw_printer.h"
#include "print/qt/pdf_text.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_printouts/optager.h"
#include "tax_printouts/udskrift_kunde.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_printouts {
namespace {

class PrintRunPdf : public test::UdskriftKunde {
 protected:
  void Kunde(customer_data::TPrvdSkatKundeObj& skat) override { SaetBeloeb(skat, "2001", 1, 150'000); }
};

TEST_F(PrintRunPdf, EveryPrintoutOfTheRunInOneFileInItsOrder) {
  test::KopierRapportTekster(folders.program());
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  SaetUdskriftsArt(b(), valg);
  HentUdskriftsvalg(b(), valg, true, false, b().SkatRec.Toggle("2901", 1));

  print::qt::TQtPrinting printere;
  const std::string pdf = folders.root() + "/koersel.pdf";
  print::testing::UsePdfPrinter(pdf);
  UdskrivValgte(b(), true);
  print::KWPrinter().SetOutputFile("");
  AktueltUdskriftsvalg() = {};
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // Set to a file name, the PDF is kept there to be looked at.
  if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF"))
    std::filesystem::copy_file(pdf, behold, std::filesystem::copy_options::overwrite_existing);

  const std::string tekst = print::testing::PdfText(pdf, {"-layout"});
  const std::size_t selvangivelse = tekst.find("Selvangivelse for indkomståret 2014"),
                    aarsopgoerelse = tekst.find("Årsopgørelse 2014"),
                    satser = tekst.find("Satser og grænsebeløb 2014");
  ASSERT_NE(selvangivelse, std::string::npos);
  ASSERT_NE(aarsopgoerelse, std::string::npos);
  ASSERT_NE(satser, std::string::npos);
  EXPECT_LT(selvangivelse, aarsopgoerelse);
  EXPECT_LT(aarsopgoerelse, satser);
  // The business section of the statement, with its answers.
  EXPECT_NE(tekst.find("Virksomhedsordningen anvendt"), std::string::npos);
  EXPECT_NE(tekst.find("150.000"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
