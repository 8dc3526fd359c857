#pragma once
// The ancestors every form of the suite shares. TfQDBaseDialog, the base of the in-house dialogs, keeps
// its place and size in the registry under its name. TfKWSize adds the two queries that the main
// window and the child windows answer (ui/qt/sdi_main.h).

#include <QDialog>

#include "ui/qt/form_position.h"

namespace quarel::ui {

class TfKWSize {
 public:
  virtual ~TfKWSize() = default;
  // Nothing asks it; answers false.
  virtual bool QueryHook() { return false; }
  // A form that checks its input answers false to keep the user on it.
  virtual bool ValidateInput() { return true; }
};

class TfQDBaseDialog : public QDialog {
  Q_OBJECT

 public:
  // name: the form's name, under which its place is kept.
  explicit TfQDBaseDialog(const QString& name, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~TfQDBaseDialog() override;

  TDialogPos& DialogPos() { return position_.DialogPos(); }
  void setVisible(bool visible) override;

 protected:
  // Centred on the screen: a stored position is not applied.
  void SetCentred(bool centred) { position_.KeepPosition = !centred; }

 private:
  FormPosition position_;
};

}  // namespace quarel::ui
