#pragma once
// The numeric edit: shows its number formatted (decimal separator, fixed decimals, thousands points)
// while it has no focus and the bare digits while the user edits, and lets typing insert only what the
// number may hold. Other code reads and writes it only through Text/SetText and ValueDouble. The
// rules are ui/core/just_edit_model.h; an amount dropped on it (the calculator's display) becomes its
// text.

#include <QLineEdit>
#include <string>

#include "ui/core/just_edit_model.h"

namespace quarel::ui {

class TJustEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TJustEdit(QWidget* parent = nullptr);

  // The format properties, set as the form definition sets them (see JustEditModel).
  JustEditModel& Rules() { return model_; }

  std::string Text() const;
  void SetText(const std::string& value);
  double ValueDouble() const { return model_.ValueDouble; }
  void SetValueDouble(double value) { model_.ValueDouble = value; }
  void SetAlignment(TAlignment alignment);
  void SetMaxLength(int length);
  // After the properties are set: the text shown formatted.
  void Loaded();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SyncFromWidget();
  void ShowModel();
  void ApplyAlignment();

  JustEditModel model_;
};

}  // namespace quarel::ui
