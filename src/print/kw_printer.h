#pragma once
// The printer object of the print engine: the list of the machine's printers, the current printer with
// its device mode, its context and canvas, and the print job. One per program, reached through
// KWPrinter(). It works on a TPrinterSystem (device.h): the Qt printers of print/qt, or the fixed-metric
// printers of the tests.
//
// Besides a job (BeginDoc ... EndDoc) it has a printing state without a job (BeginDocNoSpool ...
// EndDocNoSpool), in which the engine measures on the printer's context for the preview.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/exceptions.h"
#include "print/device.h"

namespace quarel::print {

class EPrinter : public base::Exception {
 public:
  using Exception::Exception;
};

inline constexpr const char* kMsgPrinting = "Udskrivning i gang";
inline constexpr const char* kMsgNotPrinting = "Printer udskriver ikke for øjeblikket";
inline constexpr const char* kMsgInvalidPrinter = "Valgte printer er ugyldig";
inline constexpr const char* kMsgNotSupported = "Operation ikke understøttet på valgte printer";
inline constexpr const char* kMsgIndexRange = "Printer-indeks overskrider værdimængde";
inline constexpr const char* kMsgNoDefault = "Der er ikke valgt en default printer";

// Stored in the device mode as 1 and 2.
enum class TPrinterOrientation : std::uint8_t { poPortrait = 0, poLandscape = 1 };

// Bits of TKWPrinter::Capabilities.
enum TPrinterCapability : std::uint8_t { pcCopies = 1, pcOrientation = 2, pcCollation = 4 };

// One entry of the printer list. Device is the printer's name as the system knows it.
struct TPrinterDevice {
  std::string Driver;
  std::string Device;
  std::string Port;
};

struct TPrinterListItem {
  std::string DisplayName;
  TPrinterDevice Printer;
};

class TKWPrinter;

// The canvas of the printer object: draws on the printer's context, which it takes (as an information
// context when the printer has none) whenever it needs it. Drawing outside the printing state raises
// "Printer udskriver ikke for øjeblikket".
class TPrinterCanvas : public TPrintCanvas {
 public:
  explicit TPrinterCanvas(TKWPrinter& printer) : printer_(&printer) {}

  TDeviceCapsRec GetDeviceCaps() const override;
  TDevRect DeviceClipRect() const override;
  std::int32_t MeasureText(const TDevFont& font, std::string_view text) override;
  bool MeasureFont(const TDevFont& font, TTextMetric& tm) override;
  void Draw(const TDrawOp& op) override;

  // Gives the font the printer's pixels per inch, keeping its size in points.
  void UpdateFont();

 protected:
  void BeforeDraw() override;

 private:
  TPrinterDC& Handle() const;

  TKWPrinter* printer_;
};

class TKWPrinter {
 public:
  explicit TKWPrinter(TPrinterSystem& system);
  // A running job is ended.
  ~TKWPrinter();
  TKWPrinter(const TKWPrinter&) = delete;
  TKWPrinter& operator=(const TKWPrinter&) = delete;

  // The printer list, built at the first call.
  const std::vector<TPrinterListItem>& GetPrinters();
  // Reads the printer list again, so that a printer added while the program runs is offered. The chosen
  // printer stays chosen; one the system no longer lists stays in the list, so that printing on it fails
  // instead of going to another printer.
  void RefreshPrinters();
  // Looks up the default printer first while no printer is chosen (-1).
  std::int32_t GetPrinterIndex();
  // -1 selects the default printer and leaves the printer unchosen, so the next GetPrinterIndex looks
  // the default up anew.
  void SetPrinterIndex(std::int32_t index);
  void GetPrinter(std::string& device, std::string& driver, std::string& port, std::optional<TDeviceMode>& mode);
  // Makes the printer current, appending it to the list ("<device> på <port>") when it is not there.
  // Without a device mode the printer's own is taken.
  void SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                  std::optional<TDeviceMode> mode);

  TPrinterOrientation GetOrientation();
  void SetOrientation(TPrinterOrientation orientation);
  std::int32_t GetCopies();
  void SetCopies(std::int32_t copies);
  // Copies as whole sets (collated) or each page its copies in a row.
  bool GetCollate();
  void SetCollate(bool collate);

  // The file the next job writes instead of the printer; the PDF file printer needs one. confirmed: the
  // user has agreed to replace the file as it is now (the print dialog asks when it exists).
  const std::string& GetOutputFile() const { return outputFile_; }
  void SetOutputFile(const std::string& fileName, bool confirmed = false);
  // Whether the next job may write its file: true without a file, for a file that does not exist or
  // that the user agreed to replace; otherwise the user is asked, as the print dialog asks.
  bool MayWriteOutputFile();
  // A printer that writes files and has none named takes the one the print dialog proposes, so that a print
  // without the dialog goes where the dialog would have sent it.
  void ProposeOutputFile();
  // The proposed file once a job has written it, for the user to be told where the print went; empty
  // afterwards, and for a file the user named.
  std::string TakeWrittenProposal();

  TPrinterCanvas& GetCanvas();
  // The printer's context: an information context when it has none.
  TPrinterDC& GetHandle();
  // The printable area in printer pixels.
  std::int32_t GetPageWidth();
  std::int32_t GetPageHeight();

  // A job and its first page. A job the printer cannot start raises "Valgte printer er ugyldig".
  void BeginDoc();
  // The printing state and a device context without a job.
  void BeginDocNoSpool();
  void NewPage();
  // Ends the page and the job. A job whose output cannot be completed raises "Valgte printer er ugyldig"
  // after the printing state has ended.
  void EndDoc();
  void EndDocNoSpool();
  // Ends the job without output (a print that failed on its way).
  void Abort();

  // One job for several prints, as a print run into one file: between BeginCombinedJob and
  // EndCombinedJob the first BeginDoc starts the job, every later one only its first page, and EndDoc
  // ends the print's last page but leaves the job open. The printer's context, and so its settings, stay
  // as the first print found them until the job ends. EndCombinedJob ends the job that is open (a print
  // that failed before its pages leaves the earlier prints in it); its failure raises "Valgte printer er
  // ugyldig". An aborted print ends the combined job.
  void BeginCombinedJob();
  void EndCombinedJob();

  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  std::int32_t PageNumber() const { return pageNumber_; }
  std::uint8_t Capabilities() const { return capabilities_; }
  // The job's document name.
  std::string Title;

 private:
  enum class TState : std::uint8_t { NoHandle, InfoContext, DeviceContext };

  void SetState(TState target);
  void CheckPrinting(bool expected) const;
  // A device context with the canvas font at the printer's resolution, outside the printing state.
  void PrepareDeviceContext();
  // Printing on (page 1) or off (page 0), not aborted.
  void SetPrintingState(bool on);
  void SetToDefaultPrinter();
  void SetCapabilities();
  TDeviceMode& RequireDeviceMode();

  TPrinterSystem* system_;
  std::unique_ptr<TPrinterCanvas> canvas_;
  std::int32_t pageNumber_ = 0;
  std::optional<std::vector<TPrinterListItem>> printers_;
  std::int32_t printerIndex_ = -1;
  bool printing_ = false;
  bool aborted_ = false;
  bool combined_ = false;      // between BeginCombinedJob and EndCombinedJob
  bool combinedOpen_ = false;  // and its job has been started
  std::uint8_t capabilities_ = 0;
  TState state_ = TState::NoHandle;
  std::unique_ptr<TPrinterDC> dc_;
  std::optional<TDeviceMode> deviceMode_;
  std::string outputFile_;
  // A file's time of writing and size; nothing for a file that does not exist.
  using TFileState = std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>>;
  static TFileState FileState(const std::string& name);
  // The output file as it was when the user agreed to replace it; unset while the user has not agreed.
  std::optional<TFileState> confirmedFile_;
  // The output file is the proposed one and the user has not been told of it yet.
  bool proposalUntold_ = false;
};

// The program's printer object (engine_context.h).
TKWPrinter& KWPrinter();

}  // namespace quarel::print
