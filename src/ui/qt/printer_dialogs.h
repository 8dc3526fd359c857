#pragma once
// The printer dialogs of every program on the program's printer (ProgramPrinter, ui/qt/sdi_main.h):
// TPrinterSetupDlg, the printer's set-up, and TPrintDialog, the print dialog with its range, copies,
// collation and print to file. What the user chooses and confirms is the printer the printouts use; a
// cancelled dialog leaves it as it was.

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace quarel::ui {

class TPrinterSetupDlg {
 public:
  int HelpContext = 0;
  // True for OK.
  bool Execute(QWidget* parent = nullptr);
};

// The options of the print dialog; without them it offers no page numbers and no selection. The file
// (PDF) printer is offered unless poDisablePrintToFile forbids it.
enum TPrintDialogOption : unsigned {
  poPrintToFile = 1,
  poPageNums = 2,
  poSelection = 4,
  poWarning = 8,
  poHelp = 16,
  poDisablePrintToFile = 32,
};
enum class TPrintRange { prAllPages, prSelection, prPageNums };

class TPrintDialog {
 public:
  bool Collate = false;
  // 0 keeps the printer's own number.
  int Copies = 0;
  int FromPage = 0;
  int ToPage = 0;
  int MinPage = 0;
  int MaxPage = 0;
  unsigned Options = 0;
  bool PrintToFile = false;
  TPrintRange PrintRange = TPrintRange::prAllPages;
  int HelpContext = 0;

  // True for OK; the properties then hold what was chosen.
  bool Execute(QWidget* parent = nullptr);
  // Called while the dialog is shown (a test answers it through this).
  std::function<void(QPrintDialog&)> VedVisning;
};

// A print dialog on the printer that shows the printer's own choice once it is shown: Qt's dialog opens on
// the system's default printer when the printer is the file (PDF) printer, and would print there when the
// user presses OK.
std::unique_ptr<QPrintDialog> PrintDialogOn(QPrinter& printer, QWidget* parent);

}  // namespace quarel::ui
