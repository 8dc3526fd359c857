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
#include "customer_data/aaben_kunde.h"
#include "tax_printouts/udskriv_nettoloen.h"
#include "tax_printouts/udskriv_underspecifikationer.h"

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

TEST_F(UdskriftPdf, SubSpecifications) {
  SkibedeTekster("04003");
  Kunde(Enlig());
  const auto linje = [](int felt, const std::string& tekst, std::initializer_list<std::pair<int, double>> beloeb) {
    auto l = std::make_unique<customer_data::TSSpcLineObj>();
    l->SetTekst(tekst);
    for (const auto& [kolonne, v] : beloeb) l->Beloeb.at(static_cast<std::size_t>(kolonne - 1)) = v;
    customer_data::HentFeltSpcListe(felt, 1, 1).AddLine(std::move(l));
  };
  linje(1201, "Firma A # 1", {{1, 300'000}, {2, 20'000}, {3, 250'000}, {5, 20'000}, {6, 90'000}});
  linje(1201, "Firma B", {{1, 100'000}, {3, 80'000}, {5, 8'000}, {6, 30'000}});
  linje(416, "Pensionskasse", {{3, 12'000}});
  linje(416, "Ratepension", {{3, 6'000}});
  const std::string tekst =
      Pdf("underspecifikationer", [&](print::THiPrintNT& hp) { UdskrivUnderspecifikationerTil({b(), 1, 0}, hp); });
  EXPECT_NE(tekst.find("Underspecifikationer"), std::string::npos);
  EXPECT_NE(tekst.find("Firma A # 1"), std::string::npos);
  EXPECT_NE(tekst.find("18.000"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
