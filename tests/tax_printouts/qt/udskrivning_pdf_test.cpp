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
#include "tax_printouts/qt/pdf_udskrift.h"
#include "tax_printouts/udskrift_kunde.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_aarsopgoerelse.h"
#include "tax_printouts/udskriv_forskuds_opgoerelse.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_printouts {
namespace {

// Overrides the base fixture's customer hook to give person 1 an amount of 150,000 in field 2001.
// The print run test looks for that amount in the finished file.
class PrintRunPdf : public test::UdskriftKunde {
 protected:
  void Kunde(customer_data::TPrvdSkatKundeObj& skat) override { SaetBeloeb(skat, "2001", 1, 150'000); }
};

TEST_F(PrintRunPdf, EveryPrintoutOfTheRunInOneFileInItsOrder) {
  test::KopierRapportTekster(folders.program());
  // The toggle is changed on the open customer, so the tax has to be calculated again before
  // anything is printed from it.
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  // A reference to the shared selection, filled in place by the two calls below. UdskrivValgte is
  // given no selection of its own, so this state is how the choices reach it.
  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  SaetUdskriftsArt(b(), valg);
  // The fourth argument says whether there are two persons, here not, and the last passes on the
  // value of toggle 2901 for person 1.
  HentUdskriftsvalg(b(), valg, true, false, b().SkatRec.Toggle("2901", 1));

  print::qt::TQtPrinting printere;
  const std::string pdf = folders.root() + "/koersel.pdf";
  print::testing::UsePdfPrinter(pdf);
  UdskrivValgte(b(), true);
  print::KWPrinter().SetOutputFile("");
  // The selection outlives the test. It is emptied before the first ASSERT after printing, since a
  // failing ASSERT leaves the function and would let the choices reach the next test.
  AktueltUdskriftsvalg() = {};
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // Set to a file name, the PDF is kept there to be looked at.
  if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF"))
    std::filesystem::copy_file(pdf, behold, std::filesystem::copy_options::overwrite_existing);

  // Where a heading is first found in the extracted text stands for its place in the run, so
  // comparing positions compares the printing order.
  const std::string tekst = print::testing::PdfText(pdf, {"-layout"});
  const std::size_t selvangivelse = tekst.find("Selvangivelse for indkomståret 2014"),
                    aarsopgoerelse = tekst.find("Årsopgørelse 2014"),
                    satser = tekst.find("Satser og grænsebeløb 2014");
  // The headings must be found before their positions are compared: npos is the largest size_t, so
  // a missing rates printout would otherwise pass as coming last.
  ASSERT_NE(selvangivelse, std::string::npos);
  ASSERT_NE(aarsopgoerelse, std::string::npos);
  ASSERT_NE(satser, std::string::npos);
  EXPECT_LT(selvangivelse, aarsopgoerelse);
  EXPECT_LT(aarsopgoerelse, satser);
  // The business section of the statement, with its answers.
  EXPECT_NE(tekst.find("Virksomhedsordningen anvendt"), std::string::npos);
  EXPECT_NE(tekst.find("150.000"), std::string::npos);
}

using StatementPdf = test::PdfUdskrift;

// The statement's lines of derived sums, each with its whole caption and amount in the PDF.
TEST_F(StatementPdf, LinesOfDerivedSumsPrintWhole) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetCivilSt(1);
  sd.SetSamlevAegte(true);
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
  // The loop gives both spouses fields 1201 and 9201; the remaining amounts belong to person 1,
  // whose statement is the one printed.
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    for (int p = 1; p <= 2; ++p) {
      SaetBeloeb(skat, "1201", p, 300'000);
      SaetBeloeb(skat, "9201", p, 12);
    }
    SaetBeloeb(skat, "0628", 1, 60'000);
    SaetBeloeb(skat, "0629", 1, 60'000);
    SaetBeloeb(skat, "0454", 1, 20'000);
    SaetBeloeb(skat, "0465", 1, 30'000);
    SaetBeloeb(skat, "0576", 1, 3'000);
    SaetBeloeb(skat, "2001", 1, 150'000);
    SaetBeloeb(skat, "0874", 1, 10'000);
    SaetBeloeb(skat, "0280", 1, 20'000);
    SaetBeloeb(skat, "0331", 1, 10'000);
  });
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  // The braces hold the calculated customer, the person and the language: person 1, and 0 for
  // Danish.
  const std::string tekst =
      Pdf("aarsopgoerelse", [&](print::THiPrintNT& hp) { UdskrivAarsopgoerelseTil({b(), 1, 0}, hp); });
  // Each caption must be found unbroken, so one that is cut short or split over two lines fails,
  // and the message names it.
  for (const char* linje : {"Fri telefon, ægtefællens rabat", "Indskud på aldersopsparing over loftet",
                            "Øvrige reguleringer", "Øvrig modregning i skatten",
                            "Virksomhedens bidragsgrundlag før fradrag", "Hensat til senere hævning m.v.",
                            "Grundlag, felt 280 og 292", "Grundlag, felt 232"})
    EXPECT_NE(tekst.find(linje), std::string::npos) << linje;
  // "FEJL TEKST" means "error text". A single line printing it fails the test, even when the
  // captions above are all found.
  EXPECT_EQ(tekst.find("FEJL TEKST"), std::string::npos);
  // The preliminary assessment has the same lines but the contribution base.
  const std::string forskud =
      Pdf("forskudsopgoerelse", [&](print::THiPrintNT& hp) { UdskrivForskudsOpgoerelseTil({b(), 1, 0}, hp); });
  for (const char* linje : {"Fri telefon, ægtefællens rabat", "Indskud på aldersopsparing over loftet",
                            "Øvrige reguleringer", "Øvrig modregning i skatten"})
    EXPECT_NE(forskud.find(linje), std::string::npos) << linje;
  EXPECT_EQ(forskud.find("FEJL TEKST"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
