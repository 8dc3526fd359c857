#pragma once
// The tips dialog "Vis...": two pictures on the left, the tip's lines in an owner-drawn list (bold, blue,
// red and indented runs), the check box and "&OK".

#include <QDialog>

#include "accounting/hint.h"

class QCheckBox;
class QListWidget;

namespace quarel::accounting::windows {

class HintDialog : public QDialog {
  Q_OBJECT

 public:
  HintDialog(const THint& hint, const std::vector<THintLine>& lines, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  QCheckBox* ShowAgain() const { return chkShowAgain_; }

 private:
  QListWidget* list_;
  QCheckBox* chkShowAgain_;
};

// Makes THint::Execute show HintDialog modally.
void InstallHintDialog();

}  // namespace quarel::accounting::windows
