#pragma once
// The entry fields of every window refuse what their texts cannot store (ui/core/tegnsaet.h), as the
// grids do: a typed character with a beep and the reason beside the field, a pasted or dropped text with a
// message, the field then as it was. Fields of one line and of several lines alike (a note, the support
// editor's file), these keeping their line breaks and tabs. A field of one line refuses so, in the grids' words,
// what the user brings in beyond its length, which it would otherwise cut without a word; a text the program sets
// is cut to the length as before. The application guards each field as it is first polished, and tells the
// guards while it hands a user's input (keys, the mouse, an input method, a drop) to a window: only what the user
// brings in is refused, never a text the program sets. Fields with a validator or an
// input mask of their own, the toolkit's file and print dialogs (a file name is the file system's) and
// the editors of item views (the grid checks its own cells) are left as they are.

#include <functional>
#include <string>

class QEvent;
class QObject;
class QLineEdit;
class QWidget;

namespace quarel::ui {

// Guards the widget when it is an entry field that takes text; anything else is left.
void VogtTegnsaet(QWidget& widget);
// Guards a field of one line that takes only what its rule allows (a number field), the same way: regel answers
// why a text cannot stand as typed (empty when it can). What the user takes out is never refused, only what
// the user brings in.
void VogtFelt(QLineEdit& felt, std::function<std::string(const std::string& tekst)> regel);
// The most characters the field takes: its maximum length, which the guard takes over from a guarded field.
int Feltlaengde(const QLineEdit& felt);

// While it lives the event is being handled by the receiver; when it is a user's input, what reaches a guarded
// field meanwhile is the user's, and a field of several lines it changed is checked as it ends.
class Brugerinput {
 public:
  Brugerinput(QObject* modtager, const QEvent& event);
  ~Brugerinput();
  Brugerinput(const Brugerinput&) = delete;
  Brugerinput& operator=(const Brugerinput&) = delete;

 private:
  bool input_;
};

}  // namespace quarel::ui
