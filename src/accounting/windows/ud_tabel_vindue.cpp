/*
 * Holds what the table windows share: the button panel, the print set-up and the rule that a
 * window closes when it is left. Udskriv checks for a printer, puts the customer's data in force,
 * lets the derived class build the printout and then prints or previews it. The print callbacks
 * reach the section writer through hiPrint_, so OpbygUdskrift must have called NyUdskrift before
 * printing starts. A flag held during the run keeps the preview and the print dialogs from
 * counting as leaving the window.
 */
#include "accounting/windows/ud_tabel_vindue.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "accounting/acct_globals.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ud_sk.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/kw_printer.h"
#include "print/windows/view_print.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::accounting::windows {
namespace {

// While it lives the window's own print run or preview is open, and its deactivation is no leaving.
class Udskriver {
 public:
  explicit Udskriver(bool& flag) : flag_(flag) { flag_ = true; }
  // Runs on each way out of the print run, exceptions included. It clears the flag rather than
  // restoring an earlier value, so two of these must not be nested.
  ~Udskriver() { flag_ = false; }
  Udskriver(const Udskriver&) = delete;
  Udskriver& operator=(const Udskriver&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TfUdTabelVindue::TfUdTabelVindue(const QString& navn, ui::TfKWSDI* main)
    : ui::TfKWSDICh(navn, main), viewPrint1_(std::make_unique<print::windows::TViewPrint>()) {
  const std::string mappe = platform::settingsFolder();
  // The two paths are put together once, so file names changed later in AcctGlobals apply only to
  // windows created afterwards.
  hovedFil_ = mappe + "/" + AcctGlobals().HeadFileName;
  fodFil_ = mappe + "/" + AcctGlobals().FootFileName;

  auto* indhold = new QWidget(this);
  indhold_ = new QVBoxLayout(indhold);
  indhold_->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QWidget(indhold);
  panel->setObjectName(QStringLiteral("Panel1"));
  knapper_ = new QHBoxLayout(panel);
  PrnBtn = new QPushButton(QStringLiteral("&Udskriv"), panel);
  PrnBtn->setObjectName(QStringLiteral("PrnBtn"));
  VisPrnBtn = new QPushButton(QStringLiteral("&Vis udskrift"), panel);
  VisPrnBtn->setObjectName(QStringLiteral("VisPrnBtn"));
  knapper_->addWidget(PrnBtn);
  knapper_->addWidget(VisPrnBtn);
  // The panel is the only item so far; derived windows insert their tables in front of it.
  indhold_->addWidget(panel);
  setWidget(indhold);
  connect(PrnBtn, &QPushButton::clicked, this, [this] { PrnBtnClick(); });
  connect(VisPrnBtn, &QPushButton::clicked, this, [this] { VisPrnBtnClick(); });

  ProgPrint1.SetFontName("Times New Roman");
  ProgPrint1.SetTable(&TablePrint1);
  // Only the raw pointer is handed over; viewPrint1_ keeps the ownership.
  ProgPrint1.SetViewer(viewPrint1_.get());
  // form is true for the first page, which has a header and footer of its own.
  ProgPrint1.OnGetHeader = [this](print::TProgPrint&, bool form) {
    form ? hiPrint_->PrintFirstPageHeader() : hiPrint_->PrintPageHeader();
  };
  ProgPrint1.OnGetFooter = [this](print::TProgPrint&, bool form) {
    form ? hiPrint_->PrintFirstPageFooter() : hiPrint_->PrintPageFooter();
  };
  ProgPrint1.OnCreatePrint = [this](print::TProgPrint&) { hiPrint_->PrintBody(); };
  ProgPrint1.OnGetUserCode2 = [this](print::TProgPrint&, std::uint8_t, std::uint16_t side, std::uint16_t sider,
                                     std::string& kode) {
    // kode carries the code in and the finished text out; the page number and page count are
    // passed on for codes that need them.
    kode = tax_printouts::HovedFodKodeTekstFraFiler(kode, hovedFil_, fodFil_, side, sider);
  };
  if (MainForm() != nullptr)
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, &TfUdTabelVindue::OmraadeAktiveret);
}

TfUdTabelVindue::~TfUdTabelVindue() {
  // Qt would drop the connection only in the base destructor, after this class's members are gone.
  // Cutting it here keeps an activation during teardown from reaching them.
  if (MainForm() != nullptr) disconnect(MainForm()->Area(), nullptr, this, nullptr);
}

// Replaces the writer of the previous run, so a reference kept from an earlier call is no longer
// valid. Orientation and margins are set each time, so nothing carries over from the run before.
print::THiPrintNT& TfUdTabelVindue::NyUdskrift() {
  hiPrint_ = std::make_unique<print::THiPrintNT>();
  hiPrint_->ProgPrint = &ProgPrint1;
  ProgPrint1.SetPrintOrient(print::TPrinterOrientation::poPortrait);
  ProgPrint1.SetTopMargin(1);
  ProgPrint1.SetBotMargin(1);
  ProgPrint1.SetLeftMargin(1);
  ProgPrint1.SetRightMargin(1);
  return *hiPrint_;
}

void TfUdTabelVindue::SidehovedFod(print::THiPrintNT& hp) const {
  tax_printouts::OpsaetSidehovedFodFraFiler(hp, hovedFil_, fodFil_);
}

bool TfUdTabelVindue::Grafik() {
  TPRSettingContainer* indstillinger = PRIndstillinger();
  // Without a settings container the answer is false, so the printout is built without graphics.
  return indstillinger != nullptr && indstillinger->Get<TBooleanSetting>("Grafik").GetValue();
}

bool TfUdTabelVindue::HarPrinter() {
  if (!print::KWPrinter().GetPrinters().empty()) return true;
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                          "Der er endnu ikke valgt en standardprinter");
  return false;
}

void TfUdTabelVindue::PrnBtnClick() { Udskriv(false); }

void TfUdTabelVindue::VisPrnBtnClick() { Udskriv(true); }

void TfUdTabelVindue::Udskriv(bool vis) {
  if (!HarPrinter()) return;
  // The flag is raised before anything that may open a window. The locals are destroyed in reverse
  // order, so brug, which refers to omr, goes before it.
  const Udskriver u(udskriver_);
  const auto omr = KundensOmraader();
  const customer_data::OmraaderIBrug brug(*omr);
  OpbygUdskrift();
  ProgPrint1.Title = windowTitle().toStdString();
  // Passed on as a function, so the printer dialog appears when the print run asks for it and not
  // while the printout is being built.
  const auto klar = [this] { return print::dialogs::PrinterKlar(this); };
  if (vis) ProgPrint1.PreviewAndPrint(klar);
  else ProgPrint1.PrintTelling(klar);
}

void TfUdTabelVindue::OmraadeAktiveret(QMdiSubWindow* vindue) {
  // Four cases are no leaving: this window itself was activated, its own print run is open, a
  // close is already under way, or it is no longer the registered window.
  if (vindue == this || udskriver_ || lukker_ || !Registreret()) return;
  // The area reports no window also when the program loses the focus; only the main window taking it over is leaving.
  if (vindue == nullptr && QApplication::activeWindow() != MainForm()) return;
  // Set at once, so further activations before the timer fires do not queue a second close.
  lukker_ = true;
  // The close waits until the area has finished delivering its signal. With this as the timer's
  // context, the call is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { close(); });
}

}  // namespace quarel::accounting::windows
