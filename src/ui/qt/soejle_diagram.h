#pragma once
// A bar chart of one series: a value axis with a fixed range and step, dashed grid lines at each step, a
// label under each bar (labels may repeat), a title above and axis titles. Values outside the range
// are drawn clipped to it. Draws with QPainter, so it also renders into an image.

#include <QString>
#include <QWidget>
#include <vector>

namespace quarel::ui {

struct Soejle {
  QString Etiket;
  double Vaerdi = 0;
};

class TSoejleDiagram : public QWidget {
  Q_OBJECT

 public:
  explicit TSoejleDiagram(QWidget* parent = nullptr);

  void SaetTitel(const QString& titel) { titel_ = titel; update(); }
  void SaetAkseTitler(const QString& vaerdiAkse, const QString& etiketAkse);
  // The value axis from min to max with a grid line every step.
  void SaetAkse(double min, double max, double trin);
  void SaetSoejler(std::vector<Soejle> soejler) { soejler_ = std::move(soejler); update(); }
  const std::vector<Soejle>& Soejler() const { return soejler_; }

  // Draws the chart into a painter's rectangle (the widget's paint, or an image).
  void Tegn(QPainter& p, const QRect& r) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString titel_, vaerdiAkse_, etiketAkse_;
  double min_ = 0, max_ = 100, trin_ = 10;
  std::vector<Soejle> soejler_;
};

}  // namespace quarel::ui
