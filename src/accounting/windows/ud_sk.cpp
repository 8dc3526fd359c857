#include "accounting/windows/ud_sk.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "accounting/acct_globals.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/table_handler_view.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/windows/view_print.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::accounting::windows {
namespace {

QPointer<TfUdSK> g_vindue;

void Besked(platform::MessageKind art, const std::string& tekst) {
  platform::userInteraction().showMessage(art, platform::applicationTitle(), tekst);
}

// While it lives the window's own print run or preview is open, and its deactivation is no leaving.
class Udskriver {
 public:
  explicit Udskriver(bool& flag) : flag_(flag) { flag_ = true; }
  ~Udskriver() { flag_ = false; }
  Udskriver(const Udskriver&) = delete;
  Udskriver& operator=(const Udskriver&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::unique_ptr<customer_data::Beregningsomraader> KundensOmraader() {
  auto omr = std::make_unique<customer_data::Beregningsomraader>();
  const std::string& fil = AcctGlobals().KundeFilNavn;
  if (fil.empty()) return omr;
  try {
    if (const auto stamdata = customer_data::LaesStamdata(fil)) omr->stamdataObj.Rec = stamdata->Rec;
    if (auto blok = customer_data::LaesSkatKundeBlok(fil)) omr->kundeData = std::move(blok);
  } catch (const std::exception&) {
    // A customer file that cannot be read leaves the codes empty; the printout goes on.
  }
  return omr;
}

TfUdSK::TfUdSK(ui::TfKWSDI* main)
    : ui::TfKWSDICh(QStringLiteral("TfUdSK"), main),
      grid_(std::make_unique<ui::GridModel>(1, 4)),
      viewPrint1_(std::make_unique<print::windows::TViewPrint>()) {
  g_vindue = this;
  setWindowTitle(QStringLiteral("Resultater"));
  const std::string mappe = platform::settingsFolder();
  hovedFil_ = mappe + "/" + AcctGlobals().HeadFileName;
  fodFil_ = mappe + "/" + AcctGlobals().FootFileName;

  auto* indhold = new QWidget(this);
  auto* lodret = new QVBoxLayout(indhold);
  lodret->setContentsMargins(0, 0, 0, 0);
  view_ = new TableHandlerView(tabel_.Handler(), *grid_, indhold);
  lodret->addWidget(view_, 1);
  auto* panel = new QWidget(indhold);
  auto* knapper = new QHBoxLayout(panel);
  PrnBtn = new QPushButton(QStringLiteral("&Udskriv"), panel);
  VisPrnBtn = new QPushButton(QStringLiteral("&Vis udskrift"), panel);
  knapper->addStretch(1);
  knapper->addWidget(PrnBtn);
  knapper->addWidget(VisPrnBtn);
  lodret->addWidget(panel);
  setWidget(indhold);
  connect(PrnBtn, &QPushButton::clicked, this, [this] { PrnBtnClick(); });
  connect(VisPrnBtn, &QPushButton::clicked, this, [this] { VisPrnBtnClick(); });
  resize(780, 520);

  ProgPrint1.SetFontName("Times New Roman");
  ProgPrint1.SetTable(&TablePrint1);
  ProgPrint1.SetViewer(viewPrint1_.get());
  ProgPrint1.OnGetHeader = [this](print::TProgPrint&, bool form) {
    form ? hiPrint_->PrintFirstPageHeader() : hiPrint_->PrintPageHeader();
  };
  ProgPrint1.OnGetFooter = [this](print::TProgPrint&, bool form) {
    form ? hiPrint_->PrintFirstPageFooter() : hiPrint_->PrintPageFooter();
  };
  ProgPrint1.OnCreatePrint = [this](print::TProgPrint&) { hiPrint_->PrintBody(); };
  ProgPrint1.OnGetUserCode2 = [this](print::TProgPrint&, std::uint8_t, std::uint16_t side, std::uint16_t sider,
                                     std::string& kode) {
    kode = tax_printouts::HovedFodKodeTekstFraFiler(kode, hovedFil_, fodFil_, side, sider);
  };
  if (MainForm() != nullptr)
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, &TfUdSK::OmraadeAktiveret);
}

TfUdSK::~TfUdSK() {
  if (g_vindue == this) g_vindue = nullptr;
  if (MainForm() != nullptr) disconnect(MainForm()->Area(), nullptr, this, nullptr);
  // The view goes before the grid it shows.
  delete widget();
}

TfUdSK* TfUdSK::Aktuel() { return g_vindue; }

void TfUdSK::FyldTabel(std::unique_ptr<base::TObjList> list) {
  tabel_.FyldTabel(*grid_, std::move(list));
  tabel_.Handler().CalcColWidths(view_->viewport()->width());
  grid_->SetCurrent(grid_->RowCount() > 1 ? 1 : 0, 0);
}

void TfUdSK::OpbygUdskrift() {
  hiPrint_ = std::make_unique<print::THiPrintNT>();
  hiPrint_->ProgPrint = &ProgPrint1;
  // The print setting "Grafik" as it stands now; off, its default, while the program has no settings.
  TPRSettingContainer* indstillinger = PRIndstillinger();
  tabel_.Grafik = indstillinger != nullptr && indstillinger->Get<TBooleanSetting>("Grafik").GetValue();
  tabel_.OpbygUdskrift(
      *hiPrint_, [this](print::THiPrintNT& hp) { tax_printouts::OpsaetSidehovedFodFraFiler(hp, hovedFil_, fodFil_); });
  ProgPrint1.SetPrintOrient(print::TPrinterOrientation::poPortrait);
  ProgPrint1.SetTopMargin(1);
  ProgPrint1.SetBotMargin(1);
  ProgPrint1.SetLeftMargin(1);
  ProgPrint1.SetRightMargin(1);
}

bool TfUdSK::HarPrinter() {
  if (!print::KWPrinter().GetPrinters().empty()) return true;
  Besked(platform::MessageKind::Warning, "Der er endnu ikke valgt en standardprinter");
  return false;
}

void TfUdSK::PrnBtnClick() {
  if (!HarPrinter()) return;
  const Udskriver u(udskriver_);
  const auto omr = KundensOmraader();
  const customer_data::OmraaderIBrug brug(*omr);
  OpbygUdskrift();
  ProgPrint1.Print();
}

void TfUdSK::VisPrnBtnClick() {
  if (!HarPrinter()) return;
  const Udskriver u(udskriver_);
  const auto omr = KundensOmraader();
  const customer_data::OmraaderIBrug brug(*omr);
  OpbygUdskrift();
  if (ProgPrint1.Preview() == 2) ProgPrint1.Print();
}

void TfUdSK::resizeEvent(QResizeEvent* event) {
  ui::TfKWSDICh::resizeEvent(event);
  if (view_ != nullptr && tabel_.Handler().OvcTable() != nullptr)
    tabel_.Handler().CalcColWidths(view_->viewport()->width());
}

void TfUdSK::closeEvent(QCloseEvent* event) {
  ui::TfKWSDICh::closeEvent(event);
  if (event->isAccepted() && g_vindue == this) g_vindue = nullptr;
}

void TfUdSK::OmraadeAktiveret(QMdiSubWindow* vindue) {
  if (vindue == this || udskriver_ || lukker_ || g_vindue != this) return;
  // The area reports no window also when the program loses the focus; only the main window taking it over is leaving.
  if (vindue == nullptr && QApplication::activeWindow() != MainForm()) return;
  lukker_ = true;
  QTimer::singleShot(0, this, [this] { close(); });
}

bool UdfyldSKListe(TAcctContext& k, ui::TfKWSDI& main, int mode) {
  if (TfUdSK* aaben = TfUdSK::Aktuel()) aaben->close();
  int foerste = 1, sidste = 2;
  std::unique_ptr<base::TObjList> list = ByggSKListe(k, foerste, sidste);
  if (list->Count() == 0) {
    Besked(platform::MessageKind::Information, "Der er ingen resultater at vise på nuværende tidspunkt.");
    return false;
  }
  if (mode < 1 || mode > 3) return true;
  auto* vindue = new TfUdSK(&main);
  vindue->VisPerson1Kolonne(foerste == 1);
  vindue->VisPerson2Kolonne(sidste == 2);
  if (mode == 3) {
    vindue->setWindowTitle(QStringLiteral("Selvangivelse"));
    vindue->show();
    vindue->FyldTabel(std::move(list));
    vindue->setFocus();
    return true;
  }
  try {
    vindue->FyldTabel(std::move(list));
    if (mode == 1) vindue->PrnBtnClick();
    else vindue->VisPrnBtnClick();
  } catch (...) {
    delete vindue;
    throw;
  }
  delete vindue;
  return true;
}

}  // namespace quarel::accounting::windows
