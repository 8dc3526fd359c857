#include "ui/qt/popup.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include "platform/application.h"
#include "ui/qt/caption_text_width.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

namespace {

constexpr int kClientHeight = 68;

// A text with a folder or drive part is shortened to fit by the path rule; any other text always fits.
bool HasFolderPart(const QString& text) {
  return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char(':'));
}

// A counter's texts ("... Antal: 41", "... Antal: 42") have one form; another text has another.
QString WithoutDigits(const QString& text) {
  QString form;
  for (const QChar c : text)
    if (!c.isDigit()) form += c;
  return form;
}

}  // namespace

TfPopup::TfPopup(QWidget* parent)
    : TfQDBaseDialog(QStringLiteral("fPopup"), parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bevel1_(new QFrame(this)),
      label1_(new QLabel(this)) {
  SetCentred(true);
  setModal(false);
  setWindowTitle(Q(platform::applicationTitle()));
  bevel1_->setObjectName(QStringLiteral("Bevel1"));
  bevel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  label1_->setObjectName(QStringLiteral("Label1"));
  setFixedHeight(kClientHeight);
}

TfPopup::~TfPopup() { HidePopup(); }

QString TfPopup::Text() const { return label1_->text(); }

void TfPopup::ShowPopup(const QString& text) {
  if (!cursorSet_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
  }
  label1_->setText(text);
  const QString form = WithoutDigits(text);
  if (isVisible() && painted_.isValid() && painted_.elapsed() < kRepaintMs && form == paintedForm_) return;
  paintedForm_ = form;
  const int captionWidth = CaptionTextWidth(S(windowTitle()));
  label1_->adjustSize();
  int width = label1_->width() + 36;
  const QFontMetrics metrics(label1_->font());
  if (HasFolderPart(text)) {
    const int advance = metrics.horizontalAdvance(text);
    while (advance > width - 60) width += 10;
  }
  width = std::max(width, captionWidth + 8);
  setFixedSize(width, kClientHeight);
  bevel1_->setGeometry(8, 8, width - 16, kClientHeight - 16);
  label1_->move(bevel1_->x() + 10, (kClientHeight - label1_->height()) / 2);
  show();
  raise();
  QCoreApplication::processEvents();
  painted_.start();
}

void TfPopup::HidePopup() {
  hide();
  painted_.invalidate();
  if (cursorSet_) {
    QApplication::restoreOverrideCursor();
    cursorSet_ = false;
  }
}

void TfPopup::changeEvent(QEvent* event) {
  TfQDBaseDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) HidePopup();
}

}  // namespace quarel::ui
