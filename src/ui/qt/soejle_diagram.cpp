/*
 * Paints a bar chart from stored settings. The setters store a value and call update(), so the
 * repaint comes later through paintEvent, which hands the widget's rectangle to Tegn. Tegn changes
 * no member, so the same drawing can go into an image at another size. It works out the margins
 * from the font first, since the grid, titles and bars are all placed from the plot rectangle.
 */
#include "ui/qt/soejle_diagram.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quarel::ui {

TSoejleDiagram::TSoejleDiagram(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 200);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TSoejleDiagram::SaetAkseTitler(const QString& vaerdiAkse, const QString& etiketAkse) {
  vaerdiAkse_ = vaerdiAkse;
  etiketAkse_ = etiketAkse;
  update();
}

// Keeps max_ above min_ and trin_ above zero, because Tegn divides by the range and by the step.
// SaetAkse(5, 5, 0) gives the range 5 to 6 with step 1.
void TSoejleDiagram::SaetAkse(double min, double max, double trin) {
  min_ = min;
  max_ = max > min ? max : min + 1;
  trin_ = trin > 0 ? trin : max_ - min_;
  update();
}

void TSoejleDiagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Tegn(p, rect());
}

void TSoejleDiagram::Tegn(QPainter& p, const QRect& r) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(r, Qt::white);
  const QFontMetrics fm(p.font());
  const int linje = fm.height();
  // Room for the title, the value labels and their axis title, and the bar labels and their title.
  const int venstre = r.left() + linje + 8 + fm.horizontalAdvance(QString::number(max_)) + 8;
  // At least 10 pixels each way remain in a tiny rectangle. With a line height of 16 and a 200
  // pixel high rectangle the plot starts 40 down and is 200 - 80 - 24 = 96 high.
  const QRect plot(venstre, r.top() + 2 * linje + 8, std::max(r.right() - 16 - venstre, 10),
                   std::max(r.height() - 5 * linje - 24, 10));
  p.setPen(Qt::black);
  QFont fed = p.font();
  fed.setBold(true);
  p.setFont(fed);
  p.drawText(QRect(r.left(), r.top() + 4, r.width(), linje + 4), Qt::AlignHCenter, titel_);
  p.setFont(QFont(p.font().family(), p.font().pointSize()));

  // Pixel rows grow downwards, so the share is subtracted from the bottom: in a range of 0 to 100
  // and a height of 96, 25 lies 24 pixels up, and 150 is drawn as 100.
  const auto y = [&](double v) {
    const double andel = (std::clamp(v, min_, max_) - min_) / (max_ - min_);
    return plot.bottom() - static_cast<int>(std::lround(andel * plot.height()));
  };
  // Grid lines and value labels at each step.
  const int antalTrin = static_cast<int>(std::floor((max_ - min_) / trin_ + 1e-9));
  // The 1e-9 saves the last line from rounding: 0.3 / 0.1 comes out just under 3 and would floor
  // to 2. A range of 100 with step 30 gets lines at 0, 30, 60 and 90.
  for (int i = 0; i <= antalTrin; ++i) {
    const double v = min_ + i * trin_;
    const int gy = y(v);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    p.drawLine(plot.left(), gy, plot.right(), gy);
    p.setPen(Qt::black);
    p.drawText(QRect(r.left() + linje + 4, gy - linje / 2, venstre - r.left() - linje - 10, linje),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
  }
  // The value axis title, turned.
  p.save();
  // After the turn x runs up the screen, so the text rectangle is as wide as the plot is high.
  p.translate(r.left() + linje, plot.center().y());
  p.rotate(-90);
  p.drawText(QRect(-plot.height() / 2, -linje, plot.height(), linje + 2), Qt::AlignCenter, vaerdiAkse_);
  p.restore();

  if (!soejler_.empty()) {
    // Each bar gets an equal slot and fills 70 % of it: four bars in 200 pixels have slots of 50,
    // bars of 35 and centres at 25, 75, 125 and 175.
    const double bredde = static_cast<double>(plot.width()) / static_cast<double>(soejler_.size());
    const int soejleBredde = std::max(static_cast<int>(bredde * 0.7), 1);
    for (std::size_t i = 0; i < soejler_.size(); ++i) {
      const int midt = plot.left() + static_cast<int>(std::lround((static_cast<double>(i) + 0.5) * bredde));
      const int top = y(soejler_[i].Vaerdi);
      // Bars stand on zero, or on the nearest end of the axis when zero lies outside it; negative
      // values hang down from there.
      const int bund = y(std::max(min_, 0.0));
      const QRect soejle(midt - soejleBredde / 2, std::min(top, bund), soejleBredde, std::abs(bund - top));
      // A value on the base line gets no bar, but still its label.
      if (soejle.height() > 0) {
        p.fillRect(soejle, QColor(0, 0, 0xFF));
        p.setPen(QColor(0xFF, 0xFF, 0));
        // drawRect with a one pixel pen reaches one pixel past the rectangle's size; the
        // adjustment keeps the outline on the bar.
        p.drawRect(soejle.adjusted(0, 0, -1, -1));
      }
      p.setPen(Qt::black);
      p.drawText(QRect(midt - static_cast<int>(bredde / 2), plot.bottom() + 4, static_cast<int>(bredde), linje),
                 Qt::AlignHCenter | Qt::AlignTop, soejler_[i].Etiket);
    }
  }
  p.drawText(QRect(plot.left(), plot.bottom() + linje + 10, plot.width(), linje + 2), Qt::AlignHCenter,
             etiketAkse_);
  p.restore();
}

}  // namespace quarel::ui
