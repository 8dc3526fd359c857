#pragma once
// The Qt printers of the print engine: the machine's CUPS printers (through QPrinterInfo) and a PDF file
// printer, which is always listed and is the default when CUPS has none, so a printout can always be
// made and the paper never measures 0 cm. The PDF printer writes to the output file set on the printer
// object (TKWPrinter::SetOutputFile): A4 with 5 mm margins (200 x 287 mm printable) at 600 dpi.

#include <memory>
#include <string>
#include <vector>

#include "print/device.h"

namespace quarel::print::qt {

inline constexpr const char* kPdfPrinterName = "PDF-fil";

class TQtPrinterSystem : public TPrinterSystem {
 public:
  std::vector<TSystemPrinter> EnumPrinters() override;
  // The CUPS default, or the PDF printer when CUPS has none.
  std::string DefaultPrinterName() override;
  std::optional<TDeviceMode> OpenPrinter(const std::string& device) override;
  std::unique_ptr<TPrinterDC> CreateDC(const std::string& driver, const std::string& device,
                                       const std::string& port, const TDeviceMode* mode,
                                       bool informationOnly) override;
  // The PDF printer's StandardPdfFil.
  std::string ProposedOutputFile(const std::string& device) override;
};

// The file the PDF printer writes while the user has named none: "Quarel-udskrift.pdf" in the home folder.
std::string StandardPdfFil();

// Puts the Qt printers and the Qt picture reader in place of the engine's for its lifetime; the engine
// has none again afterwards (before the QGuiApplication goes). Needs a QGuiApplication.
class TQtPrinting {
 public:
  TQtPrinting();
  ~TQtPrinting();
  TQtPrinting(const TQtPrinting&) = delete;
  TQtPrinting& operator=(const TQtPrinting&) = delete;
};

}  // namespace quarel::print::qt
