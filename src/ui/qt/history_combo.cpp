#include "ui/qt/history_combo.h"

#include "ui/qt/qt_text.h"

namespace quarel::ui {

THistoryCombo::THistoryCombo(const QString& formName, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  history_.FormName = S(formName);
}

THistoryCombo::~THistoryCombo() { history_.Gem(); }

void THistoryCombo::ShowList() {
  const QString text = currentText();
  clear();
  for (const std::string& item : history_.Items()) addItem(Q(item));
  setEditText(text);
}

void THistoryCombo::SetIniFileName(const QString& name) {
  history_.SetIniFileName(S(name));
  ShowList();
}

void THistoryCombo::SetIniSectionName(const QString& name) {
  history_.SetIniSectionName(S(name));
  ShowList();
}

void THistoryCombo::Loaded() {
  ShowList();
  if (!history_.Items().empty()) setEditText(Q(history_.Items().front()));
}

void THistoryCombo::Husk() {
  if (history_.Husk(S(currentText()))) ShowList();
}

void THistoryCombo::focusOutEvent(QFocusEvent* event) {
  Husk();
  QComboBox::focusOutEvent(event);
}

}  // namespace quarel::ui
