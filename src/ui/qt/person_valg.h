#pragma once
// The person chooser: asks whether person 1 or person 2 of a couple is meant. TPersonValg is the
// component a window carries; Execute shows TfPerson modally and answers OK or Cancel, and after OK
// GetPerson gives 1 or 2.

#include <QString>

#include "platform/user_interaction.h"
#include "ui/qt/base_dialog.h"

class QRadioButton;
class QPushButton;

namespace quarel::ui {

class TfPerson : public TfQDBaseDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 5600;

  explicit TfPerson(QWidget* parent = nullptr);

  QRadioButton* radPers1() const { return radPers1_; }
  QRadioButton* radPers2() const { return radPers2_; }
  QPushButton* HelpBtn() const { return helpBtn_; }
  int HelpContext = kHelpContext;
  // 1 when "Person 1" is checked, else 2.
  int ChosenPerson() const;

 private:
  QRadioButton* radPers1_;
  QRadioButton* radPers2_;
  QPushButton* helpBtn_;
};

class TPersonValg {
 public:
  explicit TPersonValg(QWidget* owner = nullptr) : owner_(owner) {}

  bool HelpButton = false;
  int HelpContext = 0;
  QString Title = QStringLiteral("Vælg person");

  // Texts shown in parentheses behind "Person 1" and "Person 2"; an empty text adds nothing.
  void SetTexts(const QString& person1, const QString& person2);
  // Shows the chooser modally; Ok or Cancel.
  platform::Answer Execute();
  // The person chosen in the last Execute (use it after Ok).
  int GetPerson() const { return person_; }
  // The chooser while it is open (for tests), else nullptr.
  TfPerson* Form() const { return form_; }

 private:
  QWidget* owner_;
  QString text1_;
  QString text2_;
  TfPerson* form_ = nullptr;
  int person_ = 0;
};

}  // namespace quarel::ui
