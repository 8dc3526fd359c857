#include "ui/qt/printer_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <algorithm>

#include "platform/user_interaction.h"
#include "ui/qt/sdi_main.h"

namespace quarel::ui {

namespace {

bool NoPrinter() {
  platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                          "Udskrivning er ikke tilgængelig i dette program.");
  return false;
}

}  // namespace

std::unique_ptr<QPrintDialog> PrintDialogOn(QPrinter& printer, QWidget* parent) {
  // Taken first: making the dialog sets the printer to the dialog's first choice.
  const bool file = printer.outputFormat() == QPrinter::PdfFormat;
  const QString name = file ? QPrintDialog::tr("Print to File (PDF)") : printer.printerName();
  const QString fileName = printer.outputFileName();
  auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
  // The dialog lists its file printer once it is shown.
  QTimer::singleShot(0, dialog.get(), [d = dialog.get(), file, name, fileName] {
    auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
    const int index = printers != nullptr ? printers->findText(name) : -1;
    if (index < 0) return;
    printers->setCurrentIndex(index);
    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("filename")); file && edit != nullptr)
      edit->setText(fileName);
  });
  return dialog;
}

bool TPrinterSetupDlg::Execute(QWidget* parent) {
  const ProgramPrinter& p = GetProgramPrinter();
  return p.Setup ? p.Setup(parent) : NoPrinter();
}

bool TPrintDialog::Execute(QWidget* parent) {
  const ProgramPrinter& p = GetProgramPrinter();
  if (!p.Apply || !p.Take) return NoPrinter();
  QPrinter printer;
  p.Apply(printer);
  if (Copies > 0) printer.setCopyCount(Copies);
  printer.setCollateCopies(Collate);
  const std::unique_ptr<QPrintDialog> shown = PrintDialogOn(printer, parent);
  QPrintDialog& dialog = *shown;
  QAbstractPrintDialog::PrintDialogOptions options =
      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
  // The file (PDF) printer is one of the program's printers here, not the
  // system dialog's print to file: it is offered unless the caller forbids
  // files, so that a file printer already chosen stays the choice.
  if ((Options & poDisablePrintToFile) == 0) options |= QAbstractPrintDialog::PrintToFile;
  if ((Options & poPageNums) != 0) options |= QAbstractPrintDialog::PrintPageRange;
  if ((Options & poSelection) != 0) options |= QAbstractPrintDialog::PrintSelection;
  dialog.setOptions(options);
  if ((Options & poPageNums) != 0 && MaxPage >= MinPage && MinPage > 0) {
    dialog.setMinMax(MinPage, MaxPage);
    if (FromPage >= MinPage && ToPage >= FromPage && ToPage <= MaxPage) dialog.setFromTo(FromPage, ToPage);
  }
  const QAbstractPrintDialog::PrintRange range =
      PrintRange == TPrintRange::prSelection  ? QAbstractPrintDialog::Selection
      : PrintRange == TPrintRange::prPageNums ? QAbstractPrintDialog::PageRange
                                              : QAbstractPrintDialog::AllPages;
  if (range == QAbstractPrintDialog::AllPages ||
      dialog.testOption(range == QAbstractPrintDialog::Selection ? QAbstractPrintDialog::PrintSelection
                                                                 : QAbstractPrintDialog::PrintPageRange))
    dialog.setPrintRange(range);
  if (VedVisning) QTimer::singleShot(0, &dialog, [this, &dialog] { VedVisning(dialog); });
  if (dialog.exec() != QDialog::Accepted) return false;
  p.Take(printer);
  Collate = printer.collateCopies();
  PrintToFile = !printer.outputFileName().isEmpty();
  switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection: PrintRange = TPrintRange::prSelection; break;
    case QAbstractPrintDialog::PageRange: PrintRange = TPrintRange::prPageNums; break;
    default: PrintRange = TPrintRange::prAllPages; break;
  }
  FromPage = printer.fromPage();
  ToPage = printer.toPage();
  Copies = std::max(1, printer.copyCount());
  return true;
}

}  // namespace quarel::ui
