#pragma once
// The programs' own help viewer: the topic's page of the help folder in one
// window per main window.

#include <string>

class QWidget;

namespace quarel::ui {

// Shows the topic's page (HjaelpSide) in the owner's help window "Hjælp -
// <title>", made on first use; without a page the user is told that the topic
// has no help.
void VisHjaelpEmne(QWidget *ejer, const std::string &hjaelpMappe, int emne, const std::string &titel);

}  // namespace quarel::ui
