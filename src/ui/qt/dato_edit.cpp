#include "ui/qt/dato_edit.h"

#include <QFocusEvent>

namespace quarel::ui {

TDatoEdit::TDatoEdit(QWidget* parent) : QLineEdit(parent) { setInputMask(QStringLiteral("00.00.0000; ")); }

void TDatoEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Entered, not clicked into, nor given back as its window comes forward again.
  const Qt::FocusReason grund = event->reason();
  if (grund != Qt::MouseFocusReason && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
    selectAll();
}

void TDatoEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason grund = event->reason();
  if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason && OnForladt) OnForladt();
}

}  // namespace quarel::ui
