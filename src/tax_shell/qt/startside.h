#pragma once
// The start page's form (TfAppStartDialog): the groups "create", "open" and "last used" with their
// clickable action texts, the program's picture, the maker's logo and the watermark, and the date and
// time at its foot. It lies frameless over the top of the main window's area, as wide as the area and
// DialogHeight high (cut to the area), or over the whole area while the main window is maximised, and
// follows the area's size. The model (tax_shell/startside.h) decides what it shows.

#include <QLabel>
#include <QWidget>
#include <vector>

#include "tax_shell/startside.h"

class QTimer;

namespace quarel::tax_shell {

// A clickable action text (TActionLabel): the pointing hand while the mouse is over it.
class TActionLabel : public QLabel {
  Q_OBJECT

 public:
  TActionLabel(const QString& tekst, TActionObj handling, QWidget* parent);
  const TActionObj& ActionObj() const { return handling_; }

 signals:
  void Klikket(const TActionObj& handling);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TActionObj handling_;
};

class TfAppStartDialog : public QWidget {
  Q_OBJECT

 public:
  // Lies over owner (the main window's area), whose size it follows.
  TfAppStartDialog(TAppStartDialogModel& model, QWidget* owner);
  ~TfAppStartDialog() override;

  void Vis();
  void Skjul();
  // The main window is maximised: the page fills the area.
  void SaetMaksimeret(bool maksimeret);
  // Rebuilds the groups and the last-used lines.
  void Genopbyg();
  // The action texts shown, for tests.
  std::vector<TActionLabel*> Handlinger() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Placer();
  void OpdaterTid();

  TAppStartDialogModel& model_;
  QWidget* owner_;
  QWidget* grupper_;
  QLabel* dato_;
  QLabel* tid_;
  QTimer* timer_;
  QImage program_;
  QImage logo_;
  QImage vandmaerke_;
  bool maksimeret_ = false;
};

}  // namespace quarel::tax_shell
