#pragma once
// A calculated customer whose printouts go into PDF files through the Qt printers, offscreen, with the
// Danish standard headers.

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

namespace quarel::tax_printouts::test {

class PdfUdskrift : public BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    print::TPrintHeaderDlg hoved;
    hoved.FileName = SidehovedFil(folders.settings(), 0);
    hoved.IndlaesMedStandardDK();
  }

  // The printout's text of the PDF; kept as QUAREL_BEHOLD_PDF with the printout's name before ".pdf"
  // when set.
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

}  // namespace quarel::tax_printouts::test
