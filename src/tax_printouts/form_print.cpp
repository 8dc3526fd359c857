/*
 * Connects the print component to its table, its preview and a section writer, and answers its
 * events by asking the current writer for body, headers and footers. Header and footer definitions
 * are first turned into styles and sections on the printout's writer, and the language of each is
 * remembered for the cell codes resolved during output. The printout's writer has to be set before
 * printing starts, because the handlers look it up at output time. A file-wide pointer, swapped by
 * a scope object, lets printout code reach the running form without being handed it.
 */
#include "tax_printouts/form_print.h"

#include "print/dynamic_hi_print.h"
#include "print/prt_he_fo.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/kto_tekstfil.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::tax_printouts {

namespace {

// Not owned. TAktuelFormPrint sets and restores it, and a form that is destroyed while current
// clears it.
TFormPrint* g_formPrint = nullptr;

// The definition's printed lines as styles of the writer ("FPHeaderLine1" and so on), then the sections
// of those lines.
void TilfoejLinjer(print::TPrintDlg& definition, const std::string& fil, print::THiPrintNT& skriver,
                   void (*sektioner)(TSektionsSkriver&, const std::string&, std::uint8_t), const std::string& mappe,
                   std::uint8_t sprog) {
  definition.FileName = fil;
  print::TDynamicHiPrint bygger(&skriver);
  std::string foerste, oevrige;
  print::HeaderFooterToLineDefs(definition, bygger, foerste, oevrige);
  bygger.DefineSections();
  THiPrintSkriver adapter(skriver);
  sektioner(adapter, mappe, sprog);
}

}  // namespace

TFormPrint::TFormPrint(std::unique_ptr<print::TViewPrint0> visning, std::string indstillingsMappe)
    : visning_(std::move(visning)), mappe_(std::move(indstillingsMappe)) {
  if (mappe_.empty()) mappe_ = SidehovedFodMappe();

  ProgPrint.SetLineSpace(1.0);
  ProgPrint.SetTopMargin(1.0);
  ProgPrint.SetBotMargin(1.0);
  ProgPrint.SetLeftMargin(1.0);
  ProgPrint.SetRightMargin(1.0);
  ProgPrint.SetFontName("Times New Roman");
  ProgPrint.SetFontSize(12);
  ProgPrint.SetFontBold(false);
  ProgPrint.SetFontItalic(false);
  ProgPrint.SetFontUnderline(false);
  ProgPrint.SetFontStrikeOut(false);
  ProgPrint.SetFontColor(0);
  ProgPrint.SetPrintOrient(print::TPrinterOrientation::poPortrait);
  ProgPrint.SetPrintRange(print::prAllPages);
  ProgPrint.SetFromPage(0);
  ProgPrint.SetToPage(0);
  ProgPrint.SetCollate(false);
  ProgPrint.SetCopies(1);
  ProgPrint.PrtDebugOn = false;
  ProgPrint.SetTable(&TablePrint1);
  ProgPrint.SetViewer(visning_.get());

  egenHiPrint_.EnableLines = true;
  egenHiPrint_.EnableShades = true;
  egenHiPrint_.ProgPrint = &ProgPrint;

  // The handlers go through hiPrint_ instead of holding a writer, so one set after construction is
  // used. They capture this, so the form must stay at its address.
  ProgPrint.OnCreatePrint = [this](print::TProgPrint& p) {
    // The form footer belongs to the first page, not the last.
    p.FormFooterOnFirstPage = true;
    hiPrint_->PrintBody();
  };
  ProgPrint.OnGetHeader = [this](print::TProgPrint&, bool erFormHoved) {
    if (erFormHoved)
      hiPrint_->PrintFirstPageHeader();
    else
      hiPrint_->PrintPageHeader();
  };
  ProgPrint.OnGetFooter = [this](print::TProgPrint&, bool erFormFod) {
    if (erFormFod)
      hiPrint_->PrintFirstPageFooter();
    else
      hiPrint_->PrintPageFooter();
  };
  ProgPrint.OnGetUserCode2 = [this](print::TProgPrint&, std::uint8_t, std::uint16_t side, std::uint16_t sider,
                                    std::string& kode) {
    // A starts-with test: codes beginning with "FOOTER" take the footer's language, other codes
    // the header's. kode is both input and result, so the test must come before the assignment.
    const std::uint8_t sprog = kode.rfind("FOOTER", 0) == 0 ? fodSprog_ : hovedSprog_;
    kode = HovedFodKodeTekst(kode, mappe_, sprog, side, sider);
  };
}

// The printout's writer may already be gone (the printout is freed before the form): it is not touched.
TFormPrint::~TFormPrint() {
  if (g_formPrint == this) g_formPrint = nullptr;
}

void TFormPrint::SaetSektionsSkriver(print::THiPrintNT& skriver) {
  hiPrint_ = &skriver;
  skriver.ProgPrint = &ProgPrint;
}

void TFormPrint::AddHeaderSections(print::THiPrintNT& skriver, std::uint8_t sprog) {
  hovedSprog_ = sprog;
  print::TPrintHeaderDlg definition;
  TilfoejLinjer(definition, SidehovedFil(mappe_, sprog), skriver, TilfoejSidehovedSektioner, mappe_, sprog);
}

void TFormPrint::AddFooterSections(print::THiPrintNT& skriver, std::uint8_t sprog) {
  // Kept apart from the header's language: with 0 given for the header and 1 here, the footer
  // cells are fetched with 1.
  fodSprog_ = sprog;
  print::TPrintFooterDlg definition;
  TilfoejLinjer(definition, SidefodFil(mappe_, sprog), skriver, TilfoejSidefodSektioner, mappe_, sprog);
}

void TFormPrint::Print() { ProgPrint.Print(); }

void TFormPrint::PreviewAndPrint() {
  // Any result other than 2 ends without output.
  if (ProgPrint.Preview() == 2) ProgPrint.Print();
}

TFormPrint* FormPrint() { return g_formPrint; }

// The previous host is saved before the body overwrites it, so scopes can nest: when an inner one
// ends, the outer form is current again.
TAktuelFormPrint::TAktuelFormPrint(TFormPrint& form) : forrige_(g_formPrint) { g_formPrint = &form; }

TAktuelFormPrint::~TAktuelFormPrint() { g_formPrint = forrige_; }

void TilfoejSidehovedOgFod(print::THiPrintNT& skriver, std::uint8_t sprog) {
  TFormPrint* form = FormPrint();
  // Checked before anything is added, so a failed call leaves the writer as it was.
  if (form == nullptr) throw EReportException("Sidehoved og sidefod kan kun tilføjes under en udskrift.");
  form->AddHeaderSections(skriver, sprog);
  form->AddFooterSections(skriver, sprog);
}

}  // namespace quarel::tax_printouts
