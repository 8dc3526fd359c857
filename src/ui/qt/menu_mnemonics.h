#pragma once
// Accelerators that lead somewhere: in one menu (and on the menu bar) no two items share the letter
// after "&", since Alt and that letter would then only move between them and run neither. Captions are
// kept as written where they do not clash; a later item that clashes takes the first free letter of its
// caption (a word's first letter before any other), and a caption with two "&" keeps only the first.

#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;

namespace quarel::ui {

// The captions with unique accelerators, in their order; "&&" stays a written ampersand, and a caption
// written without an accelerator keeps none.
QStringList UniqueMnemonics(const QStringList& captions);
// The accelerator letter of a caption (lower case), a null character for none.
QChar MnemonicOf(const QString& caption);
// Gives the menu's items unique accelerators now and each time the menu is about to show (its items
// change while the program runs), its sub-menus too.
void KeepMnemonicsUnique(QMenu* menu);
// The same for the menu bar's own items and every menu on it, also menus added later.
void KeepMnemonicsUnique(QMenuBar* bar);

}  // namespace quarel::ui
