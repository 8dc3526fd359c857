#pragma once
// The printer dialogs on the print engine's printer object: the system's print dialog and the printer
// set-up show the engine's current printer, its orientation, copies and output file, and what the user
// chooses there becomes the engine's, so that every printout goes where the user chose.

#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace quarel::print::dialogs {

// False when the user cancels.
bool KoerPrinterDialog(QWidget* parent);
bool KoerPrinterOpsaetning(QWidget* parent);
// Before a print straight to the program's printer: the file printer needs its file, which the print dialog asks
// for (a machine without printers has only that one). False when the user cancelled it.
bool PrinterKlar(QWidget* parent);

// A Qt printer set to the engine's printer, and the engine's printer set to a Qt printer's choice.
void SaetQPrinter(QPrinter& printer);
void TagQPrinter(const QPrinter& printer);

// One line of a text printout, in its font.
struct TekstLinje {
  std::string Tekst;
  std::string Font = "Courier New";
  int Punkt = 12;
  bool Fed = false;
};
// Prints the lines on the engine's printer as a text device, once the user has chosen the printer in the
// print dialog; false when cancelled or failed, a failure told in Danish. titel: the printout's name.
bool UdskrivTekstlinjer(QWidget* parent, const std::vector<TekstLinje>& linjer, const std::string& titel);

// The program's main windows ("Udskriv...", "Printervalg...") and its plain text printing use the
// engine's printer from now on.
void InstallerProgramPrinter();

}  // namespace quarel::print::dialogs
