/*
 * Takes a fresh printer through the program's printer settings and the print dialog, then lays the
 * whole text out as one document and prints it before the call returns.
 */
#include "ui/qt/text_printing.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "ui/qt/printer_dialogs.h"
#include "ui/qt/sdi_main.h"

namespace quarel::ui {

bool PrintPlainText(QWidget* parent, QWidget* button, const QString& text, int pointSize) {
  QPrinter printer;
  const ProgramPrinter& program = GetProgramPrinter();
  // Either hook may be unset. Take runs only after acceptance, so a cancelled dialog passes
  // nothing back.
  if (program.Apply) program.Apply(printer);
  if (PrintDialogOn(printer, parent)->exec() != QDialog::Accepted) return false;
  if (program.Take) program.Take(printer);
  if (button != nullptr) button->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor runs on an exception too, and enables the button whatever its state was before.
  struct Restore {
    QWidget* button;
    ~Restore() {
      QApplication::restoreOverrideCursor();
      if (button != nullptr) button->setEnabled(true);
    }
  } restore{button};
  // The job and the PDF file are named after the window that prints.
  if (parent != nullptr) printer.setDocName(parent->window()->windowTitle());
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("Courier"), pointSize));
  document.setPlainText(text);
  document.print(&printer);
  return true;
}

}  // namespace quarel::ui
