#pragma once
// "&Hvad er det?": the pop-up over a dialog's controls that shows the help number a control carries in its
// property kHjaelpTag as popup help. Which control a pop-up belongs to and whose number it shows is the
// dialog's rule; a right click that no control takes for itself reaches the dialog, which finds the control
// under the pointer.

#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace quarel::ui {

// The property that holds a control's help number.
inline constexpr const char* kHjaelpTag = "HelpTag";

// How a control answers a pop-up opened over it.
enum class HjaelpSvar : std::uint8_t {
  Videre,              // no control of the pop-up: the one it lies in answers
  Intet,               // the pop-up's control, with nothing to show
  Egen,                // its own number
  EgenEllerForaelder,  // its own number, or the nearest enclosing control's when it has none
};
using HjaelpRegel = std::function<HjaelpSvar(const QWidget&)>;

// The number of the pop-up over `under` (a widget inside `vindue`) by the rule; -1 when the control has none.
int HjaelpNummerUnder(const QWidget* under, const QWidget* vindue, const HjaelpRegel& regel);

// A group box and a button answer their own number, a check box its own or its group's; any other control
// nothing.
HjaelpSvar GrupperOgKnapper(const QWidget& kontrol);

// The item appended to menu: shown only for a number (not -1), which choosing it shows.
QAction* TilfoejHvadErDet(QMenu& menu, int nummer, const QString& tekst = QStringLiteral("&Hvad er det?"));

// The dialog's pop-up: a right click over a control that has a number by the rule opens a menu with
// "&Hvad er det?".
void InstallerHvadErDet(QWidget& dialog, HjaelpRegel regel, const QString& tekst = QStringLiteral("&Hvad er det?"));

}  // namespace quarel::ui
