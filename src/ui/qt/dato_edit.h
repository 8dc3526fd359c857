#pragma once
// A date entry field of the windows, "dd.mm.yyyy" with its points kept: each place may stay blank, so a
// day and month alone, or nothing, is a text the field's check on leaving completes. Entered (by Tab,
// its page's shortcut, or its window putting the user back into it) the field selects its date, so the
// digits typed replace it ("150314" over 01.01.2014 is 15.03.14, not 15.03.1414); a click places the
// cursor as in any field. OnForladt is told every leaving of the field for another field or button of
// its window (not a message box or pop-up taking the keyboard for a while), also when nothing was
// typed: a date its check refused is checked again each time.

#include <QLineEdit>
#include <functional>

namespace quarel::ui {

class TDatoEdit : public QLineEdit {
 public:
  explicit TDatoEdit(QWidget* parent = nullptr);

  std::function<void()> OnForladt;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quarel::ui
