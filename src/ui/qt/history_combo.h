#pragma once
// The history combo box: an editable combo box that remembers the texts typed into it, in the registry
// (the program's key, the form's name and IniSectionName) or an ini file. The list is read when the
// file or section is set, a typed text is put in front when the box is left, and the list is written
// when the box goes away. The list logic is ui/core/history_list.h.

#include <QComboBox>

#include "ui/core/history_list.h"

namespace quarel::ui {

class THistoryCombo : public QComboBox {
  Q_OBJECT

 public:
  // formName: the owner form's name, part of the registry key.
  THistoryCombo(const QString& formName, QWidget* parent = nullptr);
  ~THistoryCombo() override;

  HistoryList& History() { return history_; }
  void SetIniFileName(const QString& name);
  void SetIniSectionName(const QString& name);
  // After the properties are set: the first remembered entry becomes the text.
  void Loaded();
  // Puts the typed text in front of the list (done when the box is left).
  void Husk();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowList();

  HistoryList history_;
};

}  // namespace quarel::ui
