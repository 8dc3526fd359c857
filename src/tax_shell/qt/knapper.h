#pragma once
// The buttons of the shell's dialogs: a named push button, and "&Hjælp" opening a help topic.

#include <QString>

class QPushButton;
class QWidget;

namespace quarel::tax_shell {

QPushButton* Knap(QWidget* ejer, const char* navn, const QString& tekst);
QPushButton* HjaelpKnap(QWidget* ejer, int emne, const char* navn = "KWHelp1");

}  // namespace quarel::tax_shell
