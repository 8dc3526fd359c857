#pragma once
// The pocket calculator: TCalculator, the form, non-modal over the program's windows, with the keys of
// the whole form reaching it, three memories behind ">>" and a choice of 0 to 6 decimals; TCalcDlg, the
// component on the main window that creates the form on first use, keeps it for the program's life
// and applies its properties to it. The display can be dragged onto an amount cell or an edit; it is
// copied to the clipboard on the way. The arithmetic is ui/core/calculator_engine.h.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/core/calculator_engine.h"
#include "ui/qt/base_dialog.h"

class QPushButton;
class QFrame;
class QToolButton;

namespace quarel::ui {

class TAnchor;

// The display: a drag source for its text.
class CalcDisplayLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CalcDisplayLabel(QWidget* parent);

 signals:
  void DragStarted();
  void DragEnded();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;

 private:
  QPoint pressedAt_;
  bool pressed_ = false;
};

class TCalculator : public TfQDBaseDialog {
  Q_OBJECT

 public:
  static constexpr int kTag = 999;
  static constexpr int kHelpContext = 4800;

  explicit TCalculator(QWidget* parent = nullptr);

  CalculatorEngine& Engine() { return engine_; }
  QString DisplayText() const;
  int HelpContext = kHelpContext;

  void SetDecimals(int decimals);
  void SetCopyButton(bool shown);
  void SetMemoryButton(bool shown);
  bool MemoryShown() const;

  // A key of the calculator (the buttons send theirs; typing anywhere on the form does too).
  void Key(char32_t key);
  // What "&Luk" does: clears the calculator and hides the form (the memories stay).
  void CloseCalculator();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, const QString& caption, int x, int y, int w, int h);
  void KeyButton(const char* name, const QString& caption, char32_t key, int x, int y, int w = 44);
  void Refresh();
  void ToggleMemory();
  void CopyDisplay();

  CalculatorEngine engine_;
  QFrame* panel3_;
  CalcDisplayLabel* resultLabel_;
  QLabel* labDec_;
  QPushButton* buttonEq_;
  QPushButton* buttonComma_;
  QPushButton* cancelBtn_;
  QPushButton* copyBtn_;
  QPushButton* memBtn_;
  QFrame* panel1_;
  QLabel* labSto_[3];
  TAnchor* anchor1_;
};

// The calculator component of a main window: one calculator per program.
class TCalcDlg : public QObject {
  Q_OBJECT

 public:
  explicit TCalcDlg(QWidget* owner);
  ~TCalcDlg() override;

  bool CopyButton() const { return copyButton_; }
  void SetCopyButton(bool shown);
  int Decimals() const { return decimals_; }
  // Above 6 raises "Number of significant decimals must be in range 0..6" and keeps the old value.
  void SetDecimals(int decimals);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context);
  bool MemoryButton() const { return memoryButton_; }
  void SetMemoryButton(bool shown);
  const QString& Title() const { return title_; }
  void SetTitle(const QString& title);

  // Creates the form on first use and shows it non-modal (or brings it forward).
  void Execute();
  // What the form's "&Luk" does, when the form exists.
  void CloseCalculator();
  // The form, or nullptr before the first Execute.
  TCalculator* Form() const { return form_; }

 private:
  QWidget* owner_;
  QPointer<TCalculator> form_;
  bool copyButton_ = true;
  bool memoryButton_ = true;
  int decimals_ = 0;
  int helpContext_ = TCalculator::kHelpContext;
  QString title_ = QStringLiteral("Lommeregner");
};

}  // namespace quarel::ui
