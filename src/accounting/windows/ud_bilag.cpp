/*
 * Shows voucher lines and private consumption in two grids and prints them, either from the open
 * window or from one that is never shown. VisBilagRap builds the lines first and then picks the
 * way by mode. The constructor registers the window in g_vindue, and the methods that fill the
 * grids throw while nothing is registered, so a window must be created before it is given data.
 * The column widths are worked out again after each filling and each resize.
 */
#include "accounting/windows/ud_bilag.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounting/shell/pr_hoved.h"
#include "accounting/windows/table_handler_view.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::windows {
namespace {

// A QPointer becomes null by itself when the window is destroyed, so Aktuel never hands out a
// dangling pointer.
QPointer<TfUdBilag> g_vindue;

// The button names what the next click will show: kAlleTekst stands on it while all vouchers are
// listed, kDublerTekst while only the duplicates are.
constexpr const char* kAlleTekst = "Vi&s kun dubletter";
constexpr const char* kDublerTekst = "Vi&s alle bilag";

QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TfUdBilag::TfUdBilag(TAcctContext& k, ui::TfKWSDI* main)
    : TfUdTabelVindue(QStringLiteral("TfUdBilag"), main),
      k_(k),
      bilagGrid_(std::make_unique<ui::GridModel>(1, 7)),
      pfGrid_(std::make_unique<ui::GridModel>(1, 6)) {
  g_vindue = this;
  setWindowTitle(QStringLiteral("Resultater"));
  setProperty("helpContext", kHjaelp);
  bilagView_ = new TableHandlerView(tabel_.Bilag(), *bilagGrid_, widget());
  bilagView_->setObjectName(QStringLiteral("BilagTable"));
  pfView_ = new TableHandlerView(tabel_.Privatforbrug(), *pfGrid_, widget());
  pfView_->setObjectName(QStringLiteral("PrivatforbrugTable"));
  pfView_->setFixedHeight(46);
  pfView_->setFrameShape(QFrame::NoFrame);
  pfView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pfView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bilagView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The base class has already laid out its button panel, so positions 0 and 1 put both views
  // above it. Only the voucher view stretches; the other keeps its fixed height.
  Indhold()->insertWidget(0, bilagView_, 1);
  Indhold()->insertWidget(1, pfView_);
  PrnBtn->setDefault(true);
  PrnBtn->setFixedWidth(92);
  VisPrnBtn->setFixedWidth(93);
  Knapper()->addStretch(1);
  DubBtn = new QPushButton(Q(kAlleTekst), PrnBtn->parentWidget());
  DubBtn->setObjectName(QStringLiteral("DubBtn"));
  DubBtn->setFixedWidth(123);
  DubBtn->setContextMenuPolicy(Qt::CustomContextMenu);
  Knapper()->addWidget(DubBtn);
  connect(DubBtn, &QPushButton::clicked, this, [this] { DubBtnClick(); });
  auto* popup = new QMenu(DubBtn);
  QAction* hvad = popup->addAction(Q("Hvad er det?"));
  hvad->setObjectName(QStringLiteral("WhatsThis"));
  // hjaelp_ is read when the menu entry is chosen, so the help follows the list shown at that
  // time.
  connect(hvad, &QAction::triggered, this, [this] { platform::userInteraction().showHelp(hjaelp_); });
  connect(DubBtn, &QWidget::customContextMenuRequested, popup,
          [this, popup](const QPoint& p) { popup->popup(DubBtn->mapToGlobal(p)); });
  resize(649, 420);
}

TfUdBilag::~TfUdBilag() {
  // Clears the registration only if it is this window's own, so destroying an older window does
  // not remove a newer one.
  if (g_vindue == this) g_vindue = nullptr;
  // The views go before the grids they show.
  delete widget();
}

TfUdBilag* TfUdBilag::Aktuel() { return g_vindue; }

bool TfUdBilag::Registreret() const { return g_vindue == this; }

// Takes over the lines and refills the voucher grid; the widths come last, once the new rows are
// in place.
void TfUdBilag::SetLineList(std::vector<TBilagLinje> linjer) {
  if (g_vindue == nullptr) throw TBilagException("LineList er assigned før resultform er created i modul uRes1");
  tabel_.FyldBilag(*bilagGrid_, std::move(linjer));
  Bredder();
}

void TfUdBilag::SetPrivatForbrug(const std::array<std::string, 5>& tekster) {
  if (g_vindue == nullptr) throw TBilagException("PrivatForbrug er assigned før resultform er created i modul uRes1");
  tabel_.FyldPrivatforbrug(*pfGrid_, tekster);
  Bredder();
}

// The tests let a resize arrive before a view exists or before its handler has a grid.
void TfUdBilag::Bredder() {
  for (auto [view, handler] : {std::pair{bilagView_, &tabel_.Bilag()}, std::pair{pfView_, &tabel_.Privatforbrug()}})
    if (view != nullptr && handler->OvcTable() != nullptr) handler->CalcColWidths(view->viewport()->width());
}

// NyUdskrift gives a fresh section writer for each run; the header and footer are added through
// the callback by the table that builds the sections.
void TfUdBilag::OpbygUdskrift() {
  tabel_.OpbygUdskrift(NyUdskrift(), Grafik(), [this](print::THiPrintNT& h) { SidehovedFod(h); });
}

void TfUdBilag::DubBtnClick() {
  // The flag still holds the old state here, so its opposite is asked for: the first click finds
  // false, passes true and lists the duplicates. It is flipped only after the list is built, so an
  // exception leaves flag, button and title matching the old list.
  tabel_.FyldBilag(*bilagGrid_, OpbygBilagsListe(k_, !kunDubletter_));
  Bredder();
  kunDubletter_ = !kunDubletter_;
  DubBtn->setText(Q(kunDubletter_ ? kDublerTekst : kAlleTekst));
  setWindowTitle(Q(kunDubletter_ ? "Bilagsliste - dubletter" : "Bilagsliste"));
  hjaelp_ = kunDubletter_ ? kHjaelpDubletter : kHjaelpAlle;
}

void TfUdBilag::resizeEvent(QResizeEvent* event) {
  ui::TfKWSDICh::resizeEvent(event);
  Bredder();
}

void TfUdBilag::closeEvent(QCloseEvent* event) {
  ui::TfKWSDICh::closeEvent(event);
  // The registration ends when the close is accepted, not first at destruction, so a later command
  // does not bring back a window on its way out. A refused close keeps it.
  if (event->isAccepted() && g_vindue == this) g_vindue = nullptr;
}

bool VisBilagRap(TAcctContext& k, ui::TfKWSDI& main, int mode) {
  // Built before the mode is looked at, so an unknown mode gives the message when there are no
  // lines and the exception when there are.
  std::vector<TBilagLinje> linjer = OpbygBilagsListe(k, false);
  if (linjer.empty()) {
    // The busy state is ended before the message, which waits for the user.
    platform::userInteraction().setBusy(false);
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            "Der er ingen bilagsrapport at vise på nuværende tidspunkt.");
    return false;
  }
  if (mode < 1 || mode > 3) throw TBilagException("VisBilagRap: Mode ukendt (Mode = " + std::to_string(mode));
  if (mode == 3) {
    TfUdBilag* vindue = TfUdBilag::Aktuel();
    if (vindue == nullptr) {
      vindue = new TfUdBilag(k, &main);
      vindue->setWindowTitle(QStringLiteral("Bilagsliste"));
      // Only a new window gets the lines just built; for one already open they are dropped.
      vindue->SetLineList(std::move(linjer));
      vindue->SetPrivatForbrug(HentPrivatforbrugTal(k.Kunde));
    }
    vindue->show();
    if (QMdiArea* omraade = main.Area()) omraade->setActiveSubWindow(vindue);
    vindue->setFocus();
    return false;
  }
  // Printed without being shown; the window goes afterwards.
  std::unique_ptr<TfUdBilag> vindue(new TfUdBilag(k, &main));
  vindue->SetLineList(std::move(linjer));
  vindue->SetPrivatForbrug(HentPrivatforbrugTal(k.Kunde));
  // The handlers are called directly and return when the run or preview is over, so the window can
  // be destroyed at the end of the function.
  if (mode == 1) vindue->PrnBtnClick();
  else vindue->VisPrnBtnClick();
  return false;
}

void RegistrerBilagsliste(PRHoved& hoved, ui::TfKWSDI& main) {
  RegistrerPRVindue("miBilagsliste", [&hoved, &main](int) { VisBilagRap(hoved.Kontekst(), main, 3); });
}

}  // namespace quarel::accounting::windows
