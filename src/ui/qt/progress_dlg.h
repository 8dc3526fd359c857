#pragma once
// The progress dialog of long loops: a pie gauge of our own (navy, filled in white as the work goes on)
// with the percentage, in a dialog without border icons, 380 x 139 inside. Its caller creates, shows,
// updates and frees it; VisProgress sets it and lets waiting events run once.

#include <QDialog>
#include <QWidget>

namespace quarel::ui {

class PieGauge : public QWidget {
  Q_OBJECT

 public:
  explicit PieGauge(QWidget* parent = nullptr);
  int Progress() const { return progress_; }
  void SetProgress(int percent);
  QColor BackColor = QColor(0, 0, 128);
  QColor ForeColor = Qt::white;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
};

class TfProgressDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TfProgressDlg(QWidget* parent = nullptr);
  PieGauge& Gauge1() { return *gauge_; }

 private:
  PieGauge* gauge_;
};

// value / total in per cent (rounded) on the gauge when at most 100, then one pass of waiting events.
void VisProgress(TfProgressDlg& dialog, double value, double total);

}  // namespace quarel::ui
