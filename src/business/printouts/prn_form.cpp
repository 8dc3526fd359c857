/*
 * Sets up a print component with its table and optional preview, and answers its events while a
 * document is made. Printing or previewing leads back into CreatePrintX, which makes a run record
 * current and starts the chosen printouts or the body handed in. For each page the component asks
 * for header and footer, which are laid out from the definition files with codes in the cells;
 * another event turns those codes into text. The installer at the end hooks all this to the
 * module's print selection.
 */
#include "business/printouts/prn_form.h"

#include <array>

#include "business/printouts/udskrift_linjer.h"
#include "business/printouts/udskriv_virk.h"
#include "business/shell/virk_udskriftsvalg.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "print/dynamic_hi_print.h"
#include "print/kw_printer.h"
#include "print/prt_he_fo.h"
#include "print/section_writer.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::business::printouts {

namespace {

// The places of the section writer.
constexpr std::uint8_t kSidehoved = 0, kSidefod = 3, kFoersteSidehoved = 4, kFoersteSidefod = 5;

// The run's work areas for the print codes: the module's master data; the firm and the chosen customer
// are the program's globals.
class KodeOmraader {
 public:
  // omr_ must be declared before brug_: members are initialised in declaration order, and brug_ is
  // built from *omr_. Destruction runs the other way, so brug_ ends while the areas still exist.
  explicit KodeOmraader(const VirkModul& m) : omr_(Ny(m)), brug_(*omr_) {}

 private:
  static std::unique_ptr<customer_data::Beregningsomraader> Ny(const VirkModul& m) {
    auto omr = std::make_unique<customer_data::Beregningsomraader>();
    omr->stamdata = m.Stamdata;
    return omr;
  }
  std::unique_ptr<customer_data::Beregningsomraader> omr_;
  customer_data::OmraaderIBrug brug_;
};

}  // namespace

TfPrnForm::TfPrnForm(VirkModul& m, int mode, std::function<void()> krop, std::unique_ptr<print::TViewPrint0> visning,
                     std::string indstillinger)
    : m_(m), mode_(mode), krop_(std::move(krop)), visning_(std::move(visning)), mappe_(std::move(indstillinger)) {
  // The folder must be settled first, as HovedFil and FodFil build their paths from it in the next
  // step.
  if (mappe_.empty()) mappe_ = platform::settingsFolder();
  print::SikrStandardHovedFod(HovedFil(), FodFil());
  ProgPrint1.SetLineSpace(1.0);
  ProgPrint1.SetTopMargin(1.0);
  ProgPrint1.SetBotMargin(1.0);
  ProgPrint1.SetLeftMargin(1.0);
  ProgPrint1.SetRightMargin(1.0);
  ProgPrint1.SetFontName("Times New Roman");
  ProgPrint1.SetFontSize(12);
  ProgPrint1.SetFontBold(false);
  ProgPrint1.SetFontItalic(false);
  ProgPrint1.SetFontUnderline(false);
  ProgPrint1.SetFontStrikeOut(false);
  ProgPrint1.SetFontColor(0);
  ProgPrint1.SetPrintOrient(print::TPrinterOrientation::poPortrait);
  ProgPrint1.SetPrintRange(print::prAllPages);
  ProgPrint1.SetFromPage(0);
  ProgPrint1.SetToPage(0);
  ProgPrint1.SetCollate(false);
  ProgPrint1.SetCopies(1);
  ProgPrint1.SetTable(&TablePrint1);
  // The component gets a bare pointer; visning_ keeps ownership.
  ProgPrint1.SetViewer(visning_.get());
  // The handlers capture this, which is why the form can be neither copied nor moved.
  ProgPrint1.OnCreatePrint = [this](print::TProgPrint&) { CreatePrintX(); };
  ProgPrint1.OnGetHeader = [this](print::TProgPrint&, bool form) { UdskrivSidehoved(form, true); };
  ProgPrint1.OnGetFooter = [this](print::TProgPrint&, bool form) { UdskrivSidehoved(form, false); };
  // kode comes in as the code found in a cell and goes out as the text to print.
  ProgPrint1.OnGetUserCode2 = [this](print::TProgPrint&, std::uint8_t, std::uint16_t side, std::uint16_t sider,
                                     std::string& kode) {
    kode = tax_printouts::HovedFodKodeTekstFraFiler(kode, HovedFil(), FodFil(), side, sider);
  };
}

// visning_ is declared after ProgPrint1 and so destroyed before it. Without this the component
// would hold a dangling viewer pointer during its own destruction.
TfPrnForm::~TfPrnForm() { ProgPrint1.SetViewer(nullptr); }

std::string TfPrnForm::HovedFil() const { return platform::joinPath(mappe_, kHovedFil); }
std::string TfPrnForm::FodFil() const { return platform::joinPath(mappe_, kFodFil); }

void TfPrnForm::PrintPrintBtnClick() {
  // Replaces the portrait setting from the constructor with the printer's orientation at the time
  // of the click.
  ProgPrint1.SetPrintOrient(print::KWPrinter().GetOrientation());
  const KodeOmraader omr(m_);
  ProgPrint1.Print();
}

void TfPrnForm::ViewPrintClick() {
  ProgPrint1.SetPrintOrient(print::KWPrinter().GetOrientation());
  std::uint8_t svar = 0;
  {
    // The inner block ends the preview's work areas before PrintPrintBtnClick sets up its own, so
    // the two never overlap.
    const KodeOmraader omr(m_);
    svar = ProgPrint1.Preview();
  }
  // 2 is the preview's answer for Print.
  if (svar == 2) PrintPrintBtnClick();
}

void TfPrnForm::CreatePrintX() {
  VirkUdskriftKoersel k;
  k.Modul = &m_;
  k.Print = &ProgPrint1;
  k.Tabel = &TablePrint1;
  k.Grafik = LaesGrafik();
  k.NoZero = LaesNoZero();
  // Makes k the run that Koersel() returns to the printouts. k is a local, so it must be filled in
  // before and serves only until this method returns.
  const AktuelKoersel aktuel(k);
  ProgPrint1.FormFooterOnFirstPage = true;
  // Mode 1 ignores krop_; modes 2 and 3 print nothing without one, and neither does any other
  // mode.
  if (mode_ == 1) UdskrivVirkValgte();
  else if (krop_ && (mode_ == 2 || mode_ == 3)) krop_();
}

void TfPrnForm::UdskrivSidehoved(bool foersteSide, bool hoved) {
  print::THiPrintNT hp;
  std::unique_ptr<print::TPrintDlg> definition;
  if (hoved) definition = std::make_unique<print::TPrintHeaderDlg>();
  else definition = std::make_unique<print::TPrintFooterDlg>();
  definition->FileName = hoved ? HovedFil() : FodFil();
  {
    print::TDynamicHiPrint bygger(&hp);
    std::string foerste, oevrige;
    print::HeaderFooterToLineDefs(*definition, bygger, foerste, oevrige);
    bygger.DefineSections();
  }
  const std::uint8_t stedFoerste = hoved ? kFoersteSidehoved : kFoersteSidefod;
  const std::uint8_t stedOevrige = hoved ? kSidehoved : kSidefod;
  hp.AddBlankSectionForOutput(0, stedFoerste, 0.1);
  hp.AddBlankSectionForOutput(0, stedOevrige, 0.1);
  const char* marker = hoved ? "HEADER" : "FOOTER";
  // side 0 holds the lines for the first page, side 1 those for the following pages. Both are laid
  // out every time; foersteSide only picks which one is printed at the end.
  for (int side = 0; side <= 1; ++side) {
    std::array<bool, 3> medtag{};
    definition->GetIncludeLines(side, medtag);
    for (int linje = 1; linje <= 3; ++linje) {
      if (!medtag[static_cast<std::size_t>(linje - 1)]) continue;
      std::vector<std::string> celler;
      for (int c = 1; c <= 3; ++c)
        celler.push_back("#C" + std::string(marker) + std::to_string((linje - 1) * 3 + c) + "#c");
      hp.AddSectionForOutput(2, side == 0 ? stedFoerste : stedOevrige,
                             tax_printouts::HovedFodStil(hoved, side == 0, linje), celler);
    }
  }
  hp.ProgPrint = &ProgPrint1;
  if (hoved) foersteSide ? hp.PrintFirstPageHeader() : hp.PrintPageHeader();
  else foersteSide ? hp.PrintFirstPageFooter() : hp.PrintPageFooter();
}

void InstallerVirkUdskrifter(std::function<std::unique_ptr<print::TViewPrint0>()> visning) {
  shell::RegistrerVirkUdskrivning([visning](VirkModul& m, shell::VirkUdskriftsvalg& valg, bool vis) {
    // The factory is called once per preview because each form takes ownership of its viewer and
    // destroys it.
    TfPrnForm form(m, 1, {}, vis && visning ? visning() : nullptr);
    form.ProgPrint1.Title = valg.Titel();
    if (vis) form.ViewPrintClick();
    else form.PrintPrintBtnClick();
    return true;
  });
}

}  // namespace quarel::business::printouts
