#pragma once
// The message popup: a small window without border icons that shows one line of text with the
// hourglass pointer while a long step runs. It does not block input and returns at once; it is painted
// before the caller goes on. One per program (QtUserInteraction::Popup).

#include <QElapsedTimer>
#include <QString>

#include "ui/qt/base_dialog.h"

class QFrame;
class QLabel;

namespace quarel::ui {

class TfPopup : public TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfPopup(QWidget* parent = nullptr);
  ~TfPopup() override;

  // Shows the text (the window widens until a text with folders fits) and lets waiting events run once.
  // While the popup stands, a text that differs from the one painted last only in its digits (a count)
  // and follows it within the repaint interval only takes its place: a step that counts thousands of
  // files is not held up by a repaint each, and the next repaint shows the newest count. Another text is
  // painted at once.
  void ShowPopup(const QString& text);
  // Hides the popup and restores the pointer.
  void HidePopup();
  QString Text() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QFrame* bevel1_;
  QLabel* label1_;
  bool cursorSet_ = false;
  QElapsedTimer painted_;
  QString paintedForm_;
  static constexpr int kRepaintMs = 100;
};

}  // namespace quarel::ui
