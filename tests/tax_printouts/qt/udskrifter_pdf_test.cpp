// The net-salary and sub-specifications printouts of a calculated customer into PDF files, offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "print/prt_he_fo.h"
#include "print/qt/pdf_text.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/forms/blanket_kunde.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskriv_nettoloen.h"

namespace quarel::tax_printouts {
namespace {

class UdskriftPdf : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    print::TPrintHeaderDlg hoved;
    hoved.FileName = SidehovedFil(folders.settings(), 0);
    hoved.IndlaesMedStandardDK();
  }

  // The printout's text of the PDF; kept as QUAREL_BEHOLD_PDF with the printout's name before ".pdf".
  std::string Pdf(const std::string& navn, const std::function<void(print::THiPrintNT&)>& udskrift) {
    print::qt::TQtPrinting printere;
    const std::string pdf = folders.root() + "/" + navn + ".pdf";
    print::testing::UsePdfPrinter(pdf);
    {
      TFormPrint form;
      TAktuelFormPrint aktuel(form);
      print::THiPrintNT hp;
      udskrift(hp);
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

TEST_F(UdskriftPdf, NetSalaryOfACouple) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetCivilSt(1);
  sd.SetNavn(2, "Karen Ærø");
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
  sd.SetAdresse1(1, "Skovvej 2");
  sd.SetPostNr(1, 8000);
  sd.SetPostBy(1, "Aarhus C");
  sd.SetSammeAdrSom1(true);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "1201", 2, 300'000);
  });
  NettoUdskriftData d;
  d.Print.Oensker = {{{300'000, 1, 1}, {200'000, 1, 0}}};
  d.Print.NettoSkatter[0] = {450'000, -10'000, 25'000, 415'000, 2'500};
  d.Print.NettoSkatter[1] = {290'000, 0, 0, 290'000, 0};
  d.Resultater = {480'000, 180'000, 300'000, 12'000, 310'000, 110'000, 200'000, 0};
  const std::string tekst = Pdf("nettoloen", [&](print::THiPrintNT& hp) { TNettoLon(hp).Opbyg(0, d); });
  EXPECT_NE(tekst.find("Nettolønsberegning"), std::string::npos);
  EXPECT_NE(tekst.find("Skovvej 2"), std::string::npos);
  EXPECT_NE(tekst.find("480.000"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
