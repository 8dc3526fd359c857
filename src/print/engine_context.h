#pragma once
// The process-wide state of the print engine, held in one object that a test can reset: the printer
// object and the printer system it works on, the picture reader, the document's building flag, the
// print component whose run is open, the table-drawing state between rows and the rules switches.
// Main thread only; one document is built or drawn at a time.

#include <cstdint>
#include <memory>
#include <string>

#include "print/device.h"
#include "print/kw_printer.h"

namespace quarel::print {

// Reads picture files for the picture codes. A program installs the Qt reader (print/qt); without one
// no file loads as a picture.
class TPictureReader {
 public:
  virtual ~TPictureReader() = default;
  // The picture's width and height in pixels; false when the file does not load as a picture.
  virtual bool PictureSize(const std::string& fileName, std::int32_t& width, std::int32_t& height) = 0;
};

// The print component whose run is open: the settings of a new document position take its side
// margins and orientation, a starting document takes its stored margins, and the pagination asks it
// where the form footer goes.
class TPrintComponentLink {
 public:
  virtual ~TPrintComponentLink() = default;
  virtual double GetLeftMargin() const = 0;
  virtual double GetRightMargin() const = 0;
  virtual TPrinterOrientation GetPrintOrient() const = 0;
  // The stored margins into the document (recorded as codes).
  virtual void TransferStoredMargins() {}
  // The form footer goes on the first page instead of the last.
  virtual bool GetFormFooterOnFirstPage() const { return false; }
};

// What a table definition keeps between the rows it draws (device units).
struct TTableDrawState {
  bool HasLastRow = false;
  std::int32_t LastRowBottom = 0;
  bool HasBottomLine = false;
  std::int32_t BottomLineY = 0;
  std::int32_t BottomLineX = 0;
  std::int32_t BottomLineLength = 0;
  std::int32_t BottomLineWidth = 0;
};

class TPrintEngineContext {
 public:
  TPrintEngineContext();
  ~TPrintEngineContext();
  TPrintEngineContext(const TPrintEngineContext&) = delete;
  TPrintEngineContext& operator=(const TPrintEngineContext&) = delete;

  // The document is being built (the document sets it between the start and the end of building).
  bool Building = false;
  // The print component whose run is open, or nil.
  const TPrintComponentLink* CurrentComponent = nullptr;
  TTableDrawState TableDraw;
  // Table rules are drawn at all (the printouts set it from the "Grafik" setting).
  bool RulesEnabled = true;
  // The rules state of the row being drawn.
  bool RulesOn = true;
  // A printout of the dispatcher is being produced.
  bool PrintoutRunning = false;

  // The printer object, made on first use on the installed printer system.
  TKWPrinter& Printer();
  TPrinterSystem& PrinterSystem() { return *system_; }
  // Puts a printer system in place; the printer object is made anew on it.
  void InstallPrinterSystem(std::unique_ptr<TPrinterSystem> system);
  TPictureReader& Pictures();
  void InstallPictureReader(std::unique_ptr<TPictureReader> reader);

  // Every flag and state back to its start value and a new printer object; the installed printer
  // system and picture reader stay.
  void Reset();

 private:
  std::unique_ptr<TPrinterSystem> system_;
  std::unique_ptr<TKWPrinter> printer_;
  std::unique_ptr<TPictureReader> pictures_;
};

TPrintEngineContext& EngineContext();

}  // namespace quarel::print
