#include "ui/qt/progress_dlg.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/core/dialog_texts.h"

namespace quarel::ui {

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) { setMinimumSize(60, 60); }

void PieGauge::SetProgress(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == progress_) return;
  progress_ = percent;
  update();
}

void PieGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height()) - 16;
  const QRectF pie((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  p.setPen(QPen(BackColor.darker(), 1));
  p.setBrush(BackColor);
  p.drawEllipse(pie);
  if (progress_ > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(ForeColor);
    // From twelve o'clock, clockwise; Qt counts sixteenths of a degree counter-clockwise.
    p.drawPie(pie.adjusted(2, 2, -2, -2), 90 * 16, -progress_ * 360 * 16 / 100);
  }
  const QString text = QString::number(progress_) + QLatin1String(" %");
  QFont f = font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  p.setFont(f);
  const QRectF label = QRectF(pie.right() + 12, 0, width() - pie.right() - 12, height());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
}

TfProgressDlg::TfProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), gauge_(new PieGauge(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(gauge_);
  setFixedSize(380, 139);
}

void VisProgress(TfProgressDlg& dialog, double value, double total) {
  if (const auto percent = ProgressPercent(value, total)) dialog.Gauge1().SetProgress(*percent);
  QCoreApplication::processEvents();
}

}  // namespace quarel::ui
