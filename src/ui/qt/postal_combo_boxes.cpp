#include "ui/qt/postal_combo_boxes.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace quarel::ui {

TPostalComboBox::TPostalComboBox(std::unique_ptr<base::TBaseComboBox> box, QWidget* parent)
    : QComboBox(parent), box_(std::move(box)) {
  setEditable(true);
  // The model owns the items: nothing typed is added, and no inline completion types for the user.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  if (box_->MaxLength() > 0) lineEdit()->setMaxLength(box_->MaxLength());
  if (box_->Width() > 0) {
    // The width the box is made for, unless the font needs more for its widest text.
    const QString widest(box_->MaxLength(), QLatin1Char('8'));
    setFixedWidth(std::max(box_->Width(), minimumSizeHint().width() + fontMetrics().horizontalAdvance(widest)));
  }
  box_->OnStateChanged = [this] { ShowBox(); };
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!showing_) box_->UserEdit(S(text));
  });
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (!showing_) box_->UserPick(index);
  });
  ShowBox();
}

TPostalComboBox::~TPostalComboBox() { box_->OnStateChanged = nullptr; }

void TPostalComboBox::ShowBox() {
  showing_ = true;
  const QSignalBlocker blocker(this);
  QStringList items;
  items.reserve(static_cast<qsizetype>(box_->Items().size()));
  for (const std::string& item : box_->Items()) items.append(Q(item));
  if (items != shownItems_) {
    clear();
    addItems(items);
    shownItems_ = items;
  }
  setCurrentIndex(box_->ItemIndex());
  const QString text = Q(box_->Text());
  // Typing must not lose its cursor to a redraw of the same text.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
  showing_ = false;
}

void TPostalComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Entered, the box's text is selected, by the mouse too (after the click has placed the caret): what is
  // typed replaces the shown number or name instead of joining it ("0" and 101 typed would be "010").
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  QTimer::singleShot(0, this, [box = QPointer<TPostalComboBox>(this)] {
    if (box != nullptr && box->hasFocus() && box->lineEdit() != nullptr) box->lineEdit()->selectAll();
  });
}

void TPostalComboBox::focusOutEvent(QFocusEvent* event) {
  // Opening the list is no leaving.
  if (event->reason() != Qt::PopupFocusReason) box_->DoExit();
  QComboBox::focusOutEvent(event);
}

TPostNrBox::TPostNrBox(QWidget* parent) : TPostalComboBox(std::make_unique<base::TPostNrComboBox>(), parent) {}

TByNavnBox::TByNavnBox(QWidget* parent) : TPostalComboBox(std::make_unique<base::TByNavnComboBox>(), parent) {}

TKomNavnBox::TKomNavnBox(QWidget* parent) : TPostalComboBox(std::make_unique<base::TKomNavnComboBox>(), parent) {}

TKomNrBox::TKomNrBox(QWidget* parent) : TPostalComboBox(std::make_unique<base::TKomNrComboBox>(), parent) {}

}  // namespace quarel::ui
