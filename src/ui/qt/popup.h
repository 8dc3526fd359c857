#pragma once
// The message popup: a small window without border icons that shows one line of text with the
// hourglass pointer while a long step runs. It does not block input and returns at once; it is painted
// before the caller goes on. One per program (QtUserInteraction::Popup).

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
};

}  // namespace quarel::ui
