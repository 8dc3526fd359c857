#pragma once
// Prints plain text lines in a fixed font on the main window's printer after its print dialog.

#include <QString>

class QWidget;

namespace quarel::ui {

// Shows the print dialog over parent and prints the text in Courier of the given size; the hourglass
// shows and button (when given) is disabled meanwhile, both restored also when printing fails. False
// when the dialog was cancelled.
bool PrintPlainText(QWidget* parent, QWidget* button, const QString& text, int pointSize);

}  // namespace quarel::ui
