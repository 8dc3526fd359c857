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

class DetailedCalculationPdf : public test::UdskriftKoersel {
 protected:
  // The calculation of the person printed into a PDF file under the standard Danish header; its text laid
  // out. QUAREL_BEHOLD_PDF keeps a copy of the file.
  std::string SkrivPdf(const std::string& navn, std::uint8_t person) {
    print::TPrintHeaderDlg hoved;
    hoved.FileName = SidehovedFil(folders.settings(), 0);
    hoved.IndlaesMedStandardDK();
    print::qt::TQtPrinting printere;
    const std::string pdf = folders.root() + "/" + navn;
    print::testing::UsePdfPrinter(pdf);
    {
      TFormPrint form;
      TAktuelFormPrint aktuel(form);
      print::THiPrintNT hp;
      UdskrivDetaljeretSkatteberegningTil(UdskriftsOpgave{b(), person, 0}, hp);
      form.SaetSektionsSkriver(hp);
      form.Print();
    }
    EXPECT_TRUE(std::filesystem::exists(pdf));
    if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF"))
      std::filesystem::copy_file(pdf, behold, std::filesystem::copy_options::overwrite_existing);
    return print::testing::PdfText(pdf, {"-layout"});
  }
};

TEST_F(DetailedCalculationPdf, CoupleForPerson2) {
  // Person 1 with a business under the business scheme, person 2 with dividends and two children.
  customer_data::StamdataRecType sd = Par();
  sd.SetAntalBarn(2, 2);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "2001", 1, 150'000);
    SaetBeloeb(skat, "0501", 2, 10'000);
  });
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const std::string tekst = SkrivPdf("detaljeret.pdf", 2);
  EXPECT_NE(tekst.find("Detaljeret skatteberegning 2014"), std::string::npos);
  EXPECT_NE(tekst.find("Karen Ærø"), std::string::npos);
  // The wages less the labour-market contribution of 8 %, person 2 first; person 1 with the business result
  // of 150,000 less 8 % besides.
  EXPECT_NE(tekst.find("276.000"), std::string::npos);
  EXPECT_LT(tekst.find("276.000"), tekst.find("506.000"));
  EXPECT_LT(tekst.find("Aktieskat:"), tekst.find("Grøn check:"));
  EXPECT_LT(tekst.find("Restskat eller overskydende skat:"), tekst.find("Virksomhed:"));
}

// Spouses with share income, a loss of the wife covered by the husband's dividends and losses carried
// forward: the specifications, the summary and the share tax with the long captions of their lines.
TEST_F(DetailedCalculationPdf, ShareIncomeOfSpouses) {
  customer_data::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0501", 1, 120'000);
    SaetBeloeb(skat, "0849", 1, 10'000);
    SaetBeloeb(skat, "0502", 2, -20'000);
    SaetBeloeb(skat, "0312", 2, 6'000);
    SaetBeloeb(skat, "0890", 2, 9'000);
  });
  const std::string tekst = SkrivPdf("aktier.pdf", 1);
  const auto sted = [&](const char* t) { return tekst.find(t); };
  const char* noterede = "Specifikation af aktier optaget til handel:";
  const char* tab = "Fremført tab på aktier optaget til handel:";
  const char* unoterede = "Specifikation af aktier ikke optaget til handel:";
  const char* tabUnoterede = "Fremført tab på aktier ikke optaget til handel:";
  ASSERT_NE(sted(noterede), std::string::npos);
  EXPECT_LT(sted(noterede), sted(tab));
  EXPECT_LT(sted(tab), sted(unoterede));
  EXPECT_LT(sted(unoterede), sted(tabUnoterede));
  EXPECT_LT(sted(tabUnoterede), sted("Skatteoversigt:"));
  EXPECT_NE(sted("Fremført tab modregnet i ægtefællens aktieindkomst"), std::string::npos);
  EXPECT_LT(sted("Kirkeskat:"), sted("Aktieskat:"));
  EXPECT_LT(sted("Aktieskat:"), sted("CFC-skat:"));
}

// Spouses taxed together with a deficit from earlier years, capital income and an employer pension: the
// income bases print in their order, the pooled deficit in the second column.
TEST_F(DetailedCalculationPdf, SpousesTaxedTogetherWithTheirIncomeBases) {
  customer_data::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0455", 2, 700'000);
    SaetBeloeb(skat, "0233", 1, 60'000);
    SaetBeloeb(skat, "0546", 1, 30'000);
  });
  const std::string tekst = SkrivPdf("grundlag.pdf", 1);
  const auto sted = [&](const char* s) { return tekst.find(s); };
  ASSERT_NE(sted("Underskud i personlig indkomst fra tidligere år:"), std::string::npos);
  EXPECT_LT(sted("Skatter efter beregningen:"), sted("Underskud i personlig indkomst fra tidligere år:"));
  EXPECT_LT(sted("Underskud i personlig indkomst fra tidligere år:"), sted("Personlig indkomst som beregningsgrundlag:"));
  EXPECT_LT(sted("Personlig indkomst som beregningsgrundlag:"), sted("Nettokapitalindkomst:"));
  EXPECT_LT(sted("Nettokapitalindkomst:"), sted("Positiv nettokapitalindkomst, ægtefæller:"));
  EXPECT_LT(sted("Positiv nettokapitalindkomst, ægtefæller:"),
            sted("Arbejdsgiveradministreret pension i topskattegrundlaget:"));
  EXPECT_LT(sted("Arbejdsgiveradministreret pension i topskattegrundlaget:"), sted("Bundskat:"));
}

// The bottom tax of a couple: the wife's interest expenses make her taxable income negative and the set-off
// takes her bottom tax; the husband, liable from September, has his tax converted to the part of the year.
TEST_F(DetailedCalculationPdf, BottomTaxStepsOfACouple) {
  DelaarsPar([](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0483", 2, 600'000); });
  const std::string tekst = SkrivPdf("bundskat.pdf", 1);
  const auto sted = [&](const char* s) { return tekst.find(s, tekst.find("Bundskat:")); };
  ASSERT_NE(tekst.find("Bundskat:"), std::string::npos);
  EXPECT_LT(sted("Bundskat, beregnet"), sted("Modregning af negativ skat"));
  EXPECT_LT(sted("Modregning af negativ skat"), sted("Bundskat før personfradrag"));
  EXPECT_LT(sted("Bundskat før personfradrag"), sted("Bundskat, helår"));
  EXPECT_LT(sted("Bundskat, helår"), sted("Omregning til delår"));
  EXPECT_LT(sted("Omregning til delår"), sted("Topskat:"));
}

// Spouses both above the top-tax threshold with capital income: the joint block and the split of the
// capital top tax, 5,760 x 9,200 / 38,400 and 5,760 x 29,200 / 38,400, with their texts whole.
TEST_F(DetailedCalculationPdf, TopTaxOfSpousesTaxedJointly) {
  customer_data::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, BeggeOverTopskattegraensen);
  const std::string tekst = SkrivPdf("topskat.pdf", 1);
  const std::size_t fra = tekst.find("Topskat:");
  ASSERT_NE(fra, std::string::npos);
  const auto sted = [&](const char* s) { return tekst.find(s, fra); };
  EXPECT_LT(sted("Positiv nettokapitalindkomst over grænsen, fælles"), sted("Andel af kapitaltopskat"));
  EXPECT_LT(sted("Andel af kapitaltopskat"), sted("Nedslag i topskatten efter skatteloftet:"));
  EXPECT_NE(sted("5.760 * 9.200 / 38.400"), std::string::npos);
  EXPECT_NE(sted("5.760 * 29.200 / 38.400"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
