/*
 * Fills one grid with the SK list and shows it, or prints it from a window that is created, used
 * and deleted within the call. UdfyldSKListe closes an earlier window, builds the list, sets the
 * person columns and only then fills the table, since the columns must be settled before the rows
 * are laid out. KundensOmraader collects the customer data that the print run of the base class
 * puts in force for the header and footer.
 */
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

}  // namespace

// The result is never null. Without a customer file, or with one that cannot be read, the work
// areas stay as constructed.
std::unique_ptr<customer_data::Beregningsomraader> KundensOmraader() {
  auto omr = std::make_unique<customer_data::Beregningsomraader>();
  const std::string& fil = AcctGlobals().KundeFilNavn;
  if (fil.empty()) return omr;
  try {
    // Each part is taken over only if it was found. If the second read throws, the master data
    // from the first are kept.
    if (const auto stamdata = customer_data::LaesStamdata(fil)) omr->stamdataObj.Rec = stamdata->Rec;
    if (auto blok = customer_data::LaesSkatKundeBlok(fil)) omr->kundeData = std::move(blok);
  } catch (const std::exception&) {
    // A customer file that cannot be read leaves the codes empty; the printout goes on.
  }
  return omr;
}

TfUdSK::TfUdSK(ui::TfKWSDI* main)
    : TfUdTabelVindue(QStringLiteral("TfUdSK"), main), grid_(std::make_unique<ui::GridModel>(1, 4)) {
  g_vindue = this;
  setWindowTitle(QStringLiteral("Resultater"));
  view_ = new TableHandlerView(tabel_.Handler(), *grid_, widget());
  Indhold()->insertWidget(0, view_, 1);
  // The stretch in front pushes the base class's buttons to the right edge.
  Knapper()->insertStretch(0, 1);
  resize(780, 520);
}

TfUdSK::~TfUdSK() {
  if (g_vindue == this) g_vindue = nullptr;
  // The view goes before the grid it shows.
  delete widget();
}

TfUdSK* TfUdSK::Aktuel() { return g_vindue; }

bool TfUdSK::Registreret() const { return g_vindue == this; }

void TfUdSK::FyldTabel(std::unique_ptr<base::TObjList> list) {
  tabel_.FyldTabel(*grid_, std::move(list));
  tabel_.Handler().CalcColWidths(view_->viewport()->width());
  // Row 1 becomes current when there is one; a grid with a single row falls back to row 0, so the
  // current cell always exists.
  grid_->SetCurrent(grid_->RowCount() > 1 ? 1 : 0, 0);
}

void TfUdSK::OpbygUdskrift() {
  print::THiPrintNT& hp = NyUdskrift();
  // Read again for each printout, so a changed setting counts the next time, and set before the
  // table builds its sections from it.
  tabel_.Grafik = Grafik();
  tabel_.OpbygUdskrift(hp, [this](print::THiPrintNT& h) { SidehovedFod(h); });
}

void TfUdSK::resizeEvent(QResizeEvent* event) {
  ui::TfKWSDICh::resizeEvent(event);
  // A resize can come before the view is made or its handler has a grid; there are no widths to
  // share out then.
  if (view_ != nullptr && tabel_.Handler().OvcTable() != nullptr)
    tabel_.Handler().CalcColWidths(view_->viewport()->width());
}

void TfUdSK::closeEvent(QCloseEvent* event) {
  ui::TfKWSDICh::closeEvent(event);
  if (event->isAccepted() && g_vindue == this) g_vindue = nullptr;
}

bool UdfyldSKListe(TAcctContext& k, ui::TfKWSDI& main, int mode) {
  // Closed before the new list is built, so an old listing is gone even when there turns out to be
  // nothing to show.
  if (TfUdSK* aaben = TfUdSK::Aktuel()) aaben->close();
  int foerste = 1, sidste = 2;
  std::unique_ptr<base::TObjList> list = ByggSKListe(k, foerste, sidste);
  if (list->Count() == 0) {
    Besked(platform::MessageKind::Information, "Der er ingen resultater at vise på nuværende tidspunkt.");
    return false;
  }
  // An unknown mode opens nothing but still returns true, because there were results.
  if (mode < 1 || mode > 3) return true;
  auto* vindue = new TfUdSK(&main);
  // The person range after ByggSKListe decides the columns: 1 to 2 shows both, 2 to 2 hides the
  // first, 1 to 1 the second.
  vindue->VisPerson1Kolonne(foerste == 1);
  vindue->VisPerson2Kolonne(sidste == 2);
  if (mode == 3) {
    vindue->setWindowTitle(QStringLiteral("Selvangivelse"));
    vindue->show();
    // Filled after show, so the widths are worked out from the viewport of a visible window.
    vindue->FyldTabel(std::move(list));
    vindue->setFocus();
    return true;
  }
  try {
    vindue->FyldTabel(std::move(list));
    if (mode == 1) vindue->PrnBtnClick();
    else vindue->VisPrnBtnClick();
  } catch (...) {
    // Nothing else deletes the window on this path, so it is removed before the exception goes on
    // to the caller.
    delete vindue;
    throw;
  }
  delete vindue;
  return true;
}

}  // namespace quarel::accounting::windows
