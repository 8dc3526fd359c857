/*
 * Draws the start page over the main window's area and passes clicks on its action texts to the
 * model. Vis places the page, builds the groups and starts the clock; Genopbyg makes the labels
 * anew from the model's captions, layout and last-used lines, and each label's Klikket signal
 * leads to the model's Klik. An event filter on the owner calls Placer at each resize, and
 * paintEvent draws the pictures around the groups. The model's OnRefresh points back into the
 * form, so the model must outlive it.
 */
#include "tax_shell/qt/startside.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <ctime>

#include "tax_shell/qt/splash.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;

namespace {

// $E2CCAB of the new style and the text colours.
const QColor kFarve(0xAB, 0xCC, 0xE2);
const QColor kHandling(0x1F, 0x4E, 0x9A);
constexpr int kBilledHoejde = 63;
constexpr int kDatoHoejde = 25;
constexpr int kGruppeBredde = 213;
constexpr int kOverskrift = 25;

QFont Arial(int punkt, bool fed) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(punkt);
  f.setBold(fed);
  return f;
}

// An invalid colour asks for a panel without a background of its own, so the page shows through.
QLabel* Panel(QWidget* parent, const QString& tekst, QRect r, bool fed, const QColor& baggrund) {
  auto* l = new QLabel(tekst, parent);
  l->setGeometry(r);
  l->setFont(Arial(9, fed));
  l->setAutoFillBackground(baggrund.isValid());
  if (baggrund.isValid()) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, baggrund);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
  }
  l->setIndent(6);
  // Needed because Qt does not show a child that is added to a parent already on the screen, as
  // happens when Genopbyg runs on a visible page.
  l->show();
  return l;
}

}  // namespace

// ---- TActionLabel

TActionLabel::TActionLabel(const QString& tekst, TActionObj handling, QWidget* parent)
    : QLabel(tekst, parent), handling_(std::move(handling)) {
  setCursor(Qt::PointingHandCursor);
  setFont(Arial(9, false));
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, kHandling);
  setPalette(pal);
}

void TActionLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the text and released outside it is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Klikket(handling_);
}

void TActionLabel::enterEvent(QEnterEvent*) {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
}

void TActionLabel::leaveEvent(QEvent*) {
  QFont f = font();
  f.setUnderline(false);
  setFont(f);
}

// ---- TfAppStartDialog

TfAppStartDialog::TfAppStartDialog(TAppStartDialogModel& model, QWidget* owner)
    : QWidget(owner), model_(model), owner_(owner), grupper_(new QWidget(this)), timer_(new QTimer(this)) {
  InitGrafik();
  setObjectName(QStringLiteral("fAppStartDialog"));
  setWindowTitle(QStringLiteral("Startvalg"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  program_.load(QStringLiteral(":/quarel/program.png"));
  logo_.load(QStringLiteral(":/quarel/logo_new.png"));
  vandmaerke_.load(QStringLiteral(":/quarel/wm_new.png"));
  dato_ = Panel(this, QString(), {}, false, kFarve);
  tid_ = Panel(this, QString(), {}, false, kFarve);
  tid_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { OpdaterTid(); });
  owner_->installEventFilter(this);
  model_.OnRefresh = [this] {
    // A hidden page skips the refresh, since Vis rebuilds the groups before it shows them.
    if (isVisible()) Genopbyg();
  };
  hide();
}

TfAppStartDialog::~TfAppStartDialog() {
  // The callback holds this form's address and would be called on a dead object if it stayed in
  // the model.
  model_.OnRefresh = nullptr;
  owner_->removeEventFilter(this);
}

void TfAppStartDialog::Vis() {
  if (isVisible()) return;
  Placer();
  Genopbyg();
  OpdaterTid();
  timer_->start();
  show();
  raise();
  setFocus();
}

void TfAppStartDialog::Skjul() {
  if (!isVisible()) return;
  hide();
  timer_->stop();
}

void TfAppStartDialog::SaetMaksimeret(bool maksimeret) {
  // Kept in a field because later resizes of the owner call Placer too and must use the same
  // state.
  maksimeret_ = maksimeret;
  Placer();
}

void TfAppStartDialog::Placer() {
  const Rektangel r = StartsidePlacering(owner_->width(), owner_->height(), model_.DialogHeight(), maksimeret_);
  setGeometry(r.left, r.top, r.width, r.height);
  dato_->setGeometry(0, height() - kDatoHoejde, width() - 94, kDatoHoejde);
  tid_->setGeometry(width() - 94, height() - kDatoHoejde, 94, kDatoHoejde);
  // The groups fill the column between the picture band and the date line. An area of 80 pixels
  // would give 80 - 63 - 25 = -8, so the height is held at 0.
  grupper_->setGeometry(0, kBilledHoejde, kGruppeBredde, std::max(0, height() - kBilledHoejde - kDatoHoejde));
  update();
}

bool TfAppStartDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Resize) Placer();
  // The event is only observed here; the base class lets it go on to the owner.
  return QWidget::eventFilter(watched, event);
}

void TfAppStartDialog::OpdaterTid() {
  const std::time_t nu = std::time(nullptr);
  dato_->setText(Q(StartsideDato(nu)));
  tid_->setText(Q(StartsideTid(nu)));
}

std::vector<TActionLabel*> TfAppStartDialog::Handlinger() const {
  // The labels come in the order Genopbyg made them: the three simple groups, the last-used lines,
  // then the custom action.
  const QList<TActionLabel*> alle = grupper_->findChildren<TActionLabel*>();
  return {alle.begin(), alle.end()};
}

void TfAppStartDialog::Genopbyg() {
  // Only direct children are listed, because deleting a label takes its own children with it and a
  // deeper list would then hold dead pointers.
  for (QWidget* w : grupper_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
  const std::vector<SenestBrugtLinje> linjer = model_.SenestBrugteLinjer();
  // The layout must have at least five places: 0 to 2 belong to the rows of enkle in their order,
  // 3 to the last-used list and 4 to the custom group.
  const std::vector<GruppePlads> pladser = model_.Layout(static_cast<int>(linjer.size()));
  const TCaptionsObj& c = model_.Captions;
  const auto handling = [&](const std::string& tekst, TActionObj a, int x, int y) {
    auto* l = new TActionLabel(Q(tekst), std::move(a), grupper_);
    l->move(x, y);
    l->adjustSize();
    l->show();
    connect(l, &TActionLabel::Klikket, this, [this](const TActionObj& obj) { model_.Klik(obj); });
    return l;
  };
  const struct {
    const std::string& overskrift;
    const std::string& handlingTekst;
    TActionType type;
  } enkle[] = {{c.Caption_CreateNew, c.Caption_CreateNewAction, TActionType::atCreateNew},
               {c.Caption_Open, c.Caption_OpenAction, TActionType::atOpen},
               {c.Caption_CustomerList, c.Caption_CustomerListAction, TActionType::atCustomerList}};
  for (int g = 0; g < 3; ++g) {
    const GruppePlads& p = pladser[static_cast<std::size_t>(g)];
    if (!p.synlig) continue;
    Panel(grupper_, Q(enkle[g].overskrift), QRect(0, p.top, kGruppeBredde, kOverskrift), true, kFarve);
    handling(enkle[g].handlingTekst, {enkle[g].type, std::nullopt}, 20, p.top + kOverskrift + 12);
  }
  const GruppePlads& sidste = pladser[3];
  if (sidste.synlig) {
    Panel(grupper_, Q(c.Caption_LastUsed), QRect(0, sidste.top, kGruppeBredde, kOverskrift), true, kFarve);
    Panel(grupper_, QString::fromUtf8("Dato"), QRect(14, sidste.top + kOverskrift + 4, 60, 18), true, QColor());
    Panel(grupper_, QString::fromUtf8("Gemt som"), QRect(82, sidste.top + kOverskrift + 4, 120, 18), true, QColor());
    // The lines start below the group's own height: with top 100 and hoejde 50 the first is at 157
    // and the next at 177.
    int y = sidste.top + sidste.hoejde + 7;
    for (const SenestBrugtLinje& linje : linjer) {
      Panel(grupper_, Q(linje.dato), QRect(14, y, 74, 18), false, QColor());
      // The date is already placed when LastUsedAction throws, so such a line keeps its date and
      // its 20 pixels but gets no action text, and the lines after it are still built.
      try {
        TActionLabel* l = handling(linje.tekst, LastUsedAction(linje.fil), 88, y + 1);
        l->setToolTip(Q(linje.hint));
      } catch (const EActionObjException&) {
        // The file went between the list and the line.
      }
      y += 20;
    }
  }
  const GruppePlads& custom = pladser[4];
  if (custom.synlig) {
    Panel(grupper_, Q(c.Caption_Custom), QRect(0, custom.top, kGruppeBredde, kOverskrift), true, kFarve);
    handling(c.Caption_CustomAction, {TActionType::atCustom, std::nullopt}, 20, custom.top + kOverskrift + 12);
  }
  update();
}

void TfAppStartDialog::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter p(this);
  p.fillRect(0, 0, width(), kBilledHoejde, kFarve);
  p.drawImage(0, 1, program_);
  if (!logo_.isNull()) p.drawImage(width() - 198, 1, logo_);
  const QRect midt(kGruppeBredde, kBilledHoejde, width() - kGruppeBredde, height() - kBilledHoejde - kDatoHoejde);
  if (!vandmaerke_.isNull() && midt.width() > 0 && midt.height() > 0) {
    // The watermark is shrunk when it is too high but never enlarged. A middle of 100 pixels gives
    // it a height of 90; one of 8 would give -2, so the height is at least 1.
    const QImage vm = vandmaerke_.height() > midt.height()
                          ? vandmaerke_.scaledToHeight(std::max(1, midt.height() - 10), Qt::SmoothTransformation)
                          : vandmaerke_;
    p.drawImage(midt.center() - QPoint(vm.width() / 2, vm.height() / 2), vm);
  }
}

}  // namespace quarel::tax_shell
