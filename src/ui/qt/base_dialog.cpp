#include "ui/qt/base_dialog.h"

namespace quarel::ui {

TfQDBaseDialog::TfQDBaseDialog(const QString& name, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), position_(this, name) {
  setObjectName(name);
}

TfQDBaseDialog::~TfQDBaseDialog() { position_.Store(); }

void TfQDBaseDialog::setVisible(bool visible) {
  if (visible) position_.Load();
  QDialog::setVisible(visible);
}

}  // namespace quarel::ui
