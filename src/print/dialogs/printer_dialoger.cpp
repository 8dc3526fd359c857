/*
 * Carries print choices both ways between the engine's shared printer object, reached through
 * KWPrinter(), and a Qt printer. Both dialogs follow one path: SaetQPrinter fills a fresh QPrinter
 * from the engine, the dialog edits it, and TagQPrinter writes it back only after acceptance, so a
 * cancel hands nothing to the engine. PrinterKlar opens the dialog only when the file printer
 * lacks a file name, and UdskrivTekstlinjer prints through the engine once the user has accepted.
 * InstallerProgramPrinter gives the same functions to the main windows as callbacks.
 */
#include "print/dialogs/printer_dialoger.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "base/texts.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/kw_prn_stream.h"
#include "print/qt/qt_printer.h"
#include "ui/qt/printer_dialogs.h"
#include "ui/qt/sdi_main.h"

namespace quarel::print::dialogs {

void SaetQPrinter(QPrinter& printer) {
  TKWPrinter& kw = KWPrinter();
  // The dialog offers the printers there are now, and so must the engine that takes its choice.
  kw.RefreshPrinters();
  const auto& liste = kw.GetPrinters();
  const std::int32_t i = kw.GetPrinterIndex();
  // An index outside the list counts as the PDF printer: with 2 printers, both -1 and 2 do. The
  // range tests stand first, so the list is not read out of bounds.
  const bool pdf = i < 0 || static_cast<std::size_t>(i) >= liste.size() ||
                   liste[static_cast<std::size_t>(i)].Printer.Device == qt::kPdfPrinterName;
  if (pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string fil = kw.GetOutputFile().empty() ? qt::StandardPdfFil() : kw.GetOutputFile();
    printer.setOutputFileName(QString::fromStdString(fil));
  } else {
    printer.setPrinterName(QString::fromStdString(liste[static_cast<std::size_t>(i)].Printer.Device));
  }
  printer.setPageOrientation(kw.GetOrientation() == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait);
  // Qt gets at least one copy: a stored 0 becomes 1.
  printer.setCopyCount(std::max<std::int32_t>(1, kw.GetCopies()));
  printer.setCollateCopies(kw.GetCollate());
}

void TagQPrinter(const QPrinter& printer) {
  TKWPrinter& kw = KWPrinter();
  const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
  const std::string navn = pdf ? qt::kPdfPrinterName : printer.printerName().toStdString();
  // The search is a lambda because a refresh can change the list. It runs again afterwards, so no
  // pointer found before the refresh is used.
  const auto find = [&kw, &navn]() -> const TPrinterDevice* {
    for (const TPrinterListItem& p : kw.GetPrinters())
      if (p.Printer.Device == navn) return &p.Printer;
    return nullptr;
  };
  // A queue added since the dialog opened is read in; the choice is never left for the one before.
  if (find() == nullptr) kw.RefreshPrinters();
  const TPrinterDevice* valgt = find();
  // The entry is copied out of the list before the engine is changed. A name still not found after
  // the refresh is passed on with an empty driver and port.
  const TPrinterDevice d = valgt != nullptr ? *valgt : TPrinterDevice{"", navn, ""};
  kw.SetPrinter(d.Device, d.Driver, d.Port, std::nullopt);
  // A file belongs to the file printer only: a printer of the system prints on paper again. The dialog
  // has asked before it let an existing file be chosen.
  kw.SetOutputFile(pdf ? printer.outputFileName().toStdString() : std::string(), pdf);
  kw.SetOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                                 : TPrinterOrientation::poPortrait);
  kw.SetCopies(std::max(1, printer.copyCount()));
  kw.SetCollate(printer.collateCopies());
}

bool KoerPrinterDialog(QWidget* parent) {
  QPrinter printer;
  SaetQPrinter(printer);
  const std::unique_ptr<QPrintDialog> dialog = ui::PrintDialogOn(printer, parent);
  if (dialog->exec() != QDialog::Accepted) return false;
  TagQPrinter(printer);
  return true;
}

bool PrinterKlar(QWidget* parent) {
  TKWPrinter& printer = KWPrinter();
  const auto& printere = printer.GetPrinters();
  const std::int32_t valgt = printer.GetPrinterIndex();
  // The same test as in SaetQPrinter, but on the list as it stands, without a refresh. With a
  // system printer or a file name already set, the dialog is not opened.
  const bool filPrinter = valgt < 0 || static_cast<std::size_t>(valgt) >= printere.size() ||
                          printere[static_cast<std::size_t>(valgt)].Printer.Device == qt::kPdfPrinterName;
  return (!filPrinter || !printer.GetOutputFile().empty()) || KoerPrinterDialog(parent);
}

bool KoerPrinterOpsaetning(QWidget* parent) {
  QPrinter printer;
  SaetQPrinter(printer);
  // The set-up chooses the printer and its paper and orientation; pages and copies are the print dialog's.
  const std::unique_ptr<QPrintDialog> shown = ui::PrintDialogOn(printer, parent);
  QPrintDialog& dialog = *shown;
  // setOptions replaces the whole set, so an option not named here is off.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setWindowTitle(QStringLiteral("Printeropsætning"));
  if (auto* knapper = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = knapper->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  if (dialog.exec() != QDialog::Accepted) return false;
  TagQPrinter(printer);
  return true;
}

bool UdskrivTekstlinjer(QWidget* parent, const std::vector<TekstLinje>& linjer, const std::string& titel) {
  if (!KoerPrinterDialog(parent)) return false;
  platform::UserInteraction& ui = platform::userInteraction();
  ui.setBusy(true);
  TKWPrinter& printer = KWPrinter();
  try {
    // Set before Open, so the printout has its name from the start.
    printer.Title = titel;
    TKWPrnStream prn;
    prn.Open();
    for (const TekstLinje& l : linjer) {
      // Text still held by the stream goes out before the font changes; otherwise it could be
      // printed in the next line's font.
      prn.flush();
      TDevFont& font = printer.GetCanvas().Font();
      font.Name = l.Font;
      font.SetSize(l.Punkt);
      font.Style = l.Fed ? fsBold : 0;
      prn << l.Tekst << '\n';
    }
    prn.Close();
  } catch (const std::exception& e) {
    // The busy state ends before the message waits for the user.
    ui.setBusy(false);
    ui.showMessage(platform::MessageKind::Error, "",
                   "Udskrivningen lykkedes ikke.\n\n" + base::StrBeforeNul(e.what()));
    return false;
  }
  ui.setBusy(false);
  return true;
}

void InstallerProgramPrinter() {
  ui::ProgramPrinter p;
  // The callbacks capture nothing. The engine's printer is fetched at each call, so a later choice
  // is seen.
  p.PrintDialog = [](QWidget* parent) { return KoerPrinterDialog(parent); };
  p.Setup = [](QWidget* parent) { return KoerPrinterOpsaetning(parent); };
  p.Apply = [](QPrinter& printer) { SaetQPrinter(printer); };
  p.Take = [](const QPrinter& printer) { TagQPrinter(printer); };
  ui::SetProgramPrinter(std::move(p));
}

}  // namespace quarel::print::dialogs
