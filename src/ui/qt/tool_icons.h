#pragma once
// The images of the tool bars and menus. A command with a standard meaning (open, save, print, help)
// takes the freedesktop icon of that name from the desktop's icon theme, Adwaita when the desktop
// names none (the icon theme Debian's desktop ships; scripts/install-deps.sh installs it). A command of
// the program's own (a tax form, a result window) has no standard icon: it is drawn here as a form
// sheet with a coloured head and a short mark, so that each one reads apart at tool-bar size.

#include <QColor>
#include <QIcon>
#include <QString>

namespace quarel::ui {

// The theme's icon of the freedesktop name; a drawn sheet with the mark when no theme holds it.
QIcon StandardIcon(const char* freedesktopName, const QString& mark, QColor color);
// A form sheet with the mark (one to three characters) in the colour, drawn at the sizes menus and
// tool bars ask for.
QIcon FormSheetIcon(const QString& mark, QColor color);

}  // namespace quarel::ui
