// The print host's preview on a real customer: the printout in the window "Vis udskrift", printed only
// when the user chooses Print there.
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "print/prt_he_fo.h"
#include "print/qt/pdf_text.h"
#include "print/windows/view_print.h"
#include "print/windows/window_steps.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/proeveudskrift.h"
#include "tax_printouts/sidehoved_fod.h"
#include "tax_printouts/udskrift_kunde.h"

namespace quarel::tax_printouts {
namespace {

class PrintHostPreview : public test::UdskriftKunde {
 protected:
  void SetUp() override {
    UdskriftKunde::SetUp();
    print::TPrintHeaderDlg hoved;
    hoved.FileName = SidehovedFil(Mappe(), 0);
    hoved.IndlaesMedStandardDK();
  }

  // Previews the test printout; the user reads the page text, then prints or closes.
  std::string Vis(bool udskriv) {
    auto visning = std::make_unique<print::windows::TViewPrint>();
    print::windows::TViewPrint* vp = visning.get();
    TFormPrint form(std::move(visning));
    TAktuelFormPrint aktuel(form);
    test::ProeveUdskrift udskrift(b(), 0);
    form.SaetSektionsSkriver(udskrift.hp);
    std::string sidetekst;
    print::windows::WhenReady([&] { return vp->Form() != nullptr && vp->Form()->Model().Rendered(); },
                              [&] {
                                print::windows::TViewForm* vindue = vp->Form();
                                ASSERT_NE(vindue, nullptr);
                                sidetekst = vindue->findChild<QLabel*>("Panel1")->text().toStdString();
                                print::windows::Snapshot(*vindue, udskriv ? "udskrift-vis" : "udskrift-luk");
                                if (udskriv)
                                  vindue->findChild<QPushButton*>("PrintBtn")->click();
                                else
                                  vindue->close();
                              });
    form.PreviewAndPrint();
    return sidetekst;
  }
};

TEST_F(PrintHostPreview, PrintChosenInThePreviewPrintsTheThreePages) {
  print::qt::TQtPrinting printere;
  const std::string pdf = folders.root() + "/udskrift.pdf";
  print::testing::UsePdfPrinter(pdf);
  EXPECT_EQ(Vis(false), "Side 1 / 3");
  EXPECT_FALSE(std::filesystem::exists(pdf)) << "closed without printing";
  EXPECT_EQ(Vis(true), "Side 1 / 3");
  const std::vector<std::string> hoveder = print::testing::PdfPageHeads(pdf);
  ASSERT_EQ(hoveder.size(), 3u);
  EXPECT_NE(print::testing::PdfText(pdf).find("Side 3 af"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_printouts
