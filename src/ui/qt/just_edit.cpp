#include "ui/qt/just_edit.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "ui/qt/qt_text.h"

namespace quarel::ui {

TJustEdit::TJustEdit(QWidget* parent) : QLineEdit(parent) { ApplyAlignment(); }

void TJustEdit::SyncFromWidget() {
  model_.SetEditState(S(text()), cursorPosition(), hasSelectedText() ? selectionStart() : cursorPosition(),
                      static_cast<int>(selectedText().size()));
}

void TJustEdit::ShowModel() {
  const QString t = Q(model_.GetText());
  if (t != text()) setText(t);
  if (model_.SelLength() > 0)
    setSelection(model_.SelStart(), model_.SelLength());
  else
    setCursorPosition(model_.CursorPos());
}

void TJustEdit::ApplyAlignment() {
  // While editing the text stands to the left; without focus as the control is aligned.
  Qt::Alignment a = Qt::AlignLeft;
  if (!model_.Focused()) {
    if (model_.Alignment == TAlignment::taRightJustify) a = Qt::AlignRight;
    if (model_.Alignment == TAlignment::taCenter) a = Qt::AlignHCenter;
  }
  setAlignment(a | Qt::AlignVCenter);
}

std::string TJustEdit::Text() const {
  const_cast<TJustEdit*>(this)->SyncFromWidget();
  return model_.GetText();
}

void TJustEdit::SetText(const std::string& value) {
  SyncFromWidget();
  model_.SetText(value);
  ShowModel();
}

void TJustEdit::SetAlignment(TAlignment alignment) {
  model_.Alignment = alignment;
  ApplyAlignment();
}

void TJustEdit::SetMaxLength(int length) {
  model_.MaxLength = length;
  setMaxLength(length > 0 ? length : 32767);
}

void TJustEdit::Loaded() {
  SyncFromWidget();
  model_.Loaded();
  ShowModel();
}

void TJustEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool backspace = event->key() == Qt::Key_Backspace;
  const bool character = typed.size() == 1 && typed.at(0).isPrint() &&
                         (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (!backspace && !character) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  SyncFromWidget();
  if (model_.KeyPress(backspace ? JustEditModel::kBackspace : typed.at(0).unicode())) {
    ShowModel();
    emit textEdited(text());
  }
  event->accept();
}

void TJustEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  SyncFromWidget();
  model_.Enter();
  ShowModel();
  ApplyAlignment();
}

void TJustEdit::focusOutEvent(QFocusEvent* event) {
  SyncFromWidget();
  // The exit handlers see the bare text; the formatted one is shown afterwards.
  QLineEdit::focusOutEvent(event);
  SyncFromWidget();
  model_.Leave();
  ShowModel();
  ApplyAlignment();
}

void TJustEdit::dropEvent(QDropEvent* event) {
  if (event->mimeData()->hasText()) {
    SetText(S(event->mimeData()->text()));
    event->acceptProposedAction();
    return;
  }
  QLineEdit::dropEvent(event);
}

}  // namespace quarel::ui
