// The official forms of a calculated customer into PDF files with the shipped texts, offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "print/prt_he_fo.h"
#include "print/qt/pdf_text.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/forms/blanket_kunde.h"
#include "tax_printouts/forms/udvidet_selvangivelse.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;

class BlanketPdf : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    print::TPrintHeaderDlg hoved;
    hoved.FileName = SidehovedFil(folders.settings(), 0);
    hoved.IndlaesMedStandardDK();
  }

  // The form's text of the PDF; kept as QUAREL_BEHOLD_PDF with the form's name before ".pdf" when set.
  std::string Pdf(const std::string& navn, const std::function<void(print::THiPrintNT&)>& blanket) {
    print::qt::TQtPrinting printere;
    const std::string pdf = folders.root() + "/" + navn + ".pdf";
    print::testing::UsePdfPrinter(pdf);
    {
      TFormPrint form;
      TAktuelFormPrint aktuel(form);
      print::THiPrintNT hp;
      blanket(hp);
      form.SaetSektionsSkriver(hp);
      form.Print();
    }
    EXPECT_TRUE(std::filesystem::exists(pdf));
    if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF")) {
      std::string sti = behold;
      sti.insert(sti.size() - (sti.ends_with(".pdf") ? 4 : 0), "-" + navn);
      std::filesystem::copy_file(pdf, sti, std::filesystem::copy_options::overwrite_existing);
    }
    return print::testing::PdfText(pdf, {"-layout"});
  }
};

TEST_F(BlanketPdf, FullReturn) {
  SkibedeTekster("04003");
  cd::StamdataRecType sd = Enlig();
  sd.SetSkplStart(1, base::DMYToDayNo(2, 1, 2014));
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "0303", 1, 12'000);
    SaetBeloeb(skat, "0416", 1, 8'000);
    SaetBeloeb(skat, "0330", 1, 1'500);
  });
  const std::string tekst = Pdf("04003", [&](print::THiPrintNT& hp) { UdskrivUdvidetSelvangivelse({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("Selvangivelse for indkomståret 2014"), std::string::npos);
  EXPECT_NE(tekst.find("150560-1234"), std::string::npos);
  EXPECT_NE(tekst.find("12.000"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
