/*
 * Offers the system's printers and a PDF file printer to the print engine and plays recorded pages
 * on them. TQtPrinting installs the printer system and the picture reader; the printer system
 * hands out a device context, which sets up a QPrinter, takes its capabilities from the finished
 * page layout and measures through a canvas of its own. A job runs from DoStartDoc through
 * OutputPage for each page to DoEndDoc or DoAbortDoc, and the canvas has a painter only in
 * between. A PDF is written to a work file that replaces the chosen file only when the job ends
 * well.
 */
#include "print/qt/qt_printer.h"

#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <memory>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "print/engine_context.h"
#include "print/qt/qt_canvas.h"
#include "print/spooling_dc.h"

namespace quarel::print::qt {
namespace {

constexpr int kPdfResolution = 600;
constexpr double kPdfMarginMm = 5.0;

bool IsCupsPrinter(const std::string& device) {
  return QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(device));
}

// Sizes are those of the printable area, without the margins, in pixels at the printer's
// resolution and in whole millimetres. They describe the layout at the moment of the call, so
// printer, paper and orientation must be set before.
TDeviceCapsRec CapsOf(QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRect px = layout.paintRectPixels(printer.resolution());
  const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
  TDeviceCapsRec c;
  c.Technology = 2;
  c.HorzRes = px.width();
  c.VertRes = px.height();
  c.HorzSize = static_cast<std::int32_t>(std::lround(mm.width()));
  c.VertSize = static_cast<std::int32_t>(std::lround(mm.height()));
  c.LogPixelsX = c.LogPixelsY = printer.resolution();
  c.BitsPixel = 24;
  c.Planes = 1;
  c.AspectX = c.AspectY = printer.resolution();
  return c;
}

class TQtPrinterDC : public TSpoolingPrinterDC {
 public:
  TQtPrinterDC(const std::string& device, const TDeviceMode* mode, bool informationOnly)
      : TSpoolingPrinterDC(mode, informationOnly),
        pdf_(device == kPdfPrinterName),
        printer_(QPrinter::HighResolution),
        canvas_({}, {}) {
    if (pdf_) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setResolution(kPdfResolution);
      printer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                         QPageLayout::Millimeter));
    } else {
      printer_.setPrinterName(QString::fromStdString(device));
    }
    // Orientation counts only when the mode's Fields marks it as set; without a mode, or without
    // that bit, the page is portrait.
    const bool landscape = mode != nullptr && (mode->Fields & TDeviceMode::kFieldOrientation) != 0 &&
                           mode->Orientation == TDeviceMode::kLandscape;
    printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The pages are repeated here for the copies; the printer makes none itself.
    printer_.setCopyCount(1);
    // Read last, since landscape swaps width and height. The canvas starts with empty capabilities
    // and gets the real ones here; its area begins at 0, 0 because positions count from the corner
    // of the printable area.
    const TDeviceCapsRec caps = CapsOf(printer_);
    canvas_.SetDevice(caps, {0, 0, caps.HorzRes, caps.VertRes});
  }

  ~TQtPrinterDC() override {
    // The canvas holds a bare pointer to painter_, so it lets go before the painter is ended. A
    // job still open here is ended without a commit.
    canvas_.Attach(nullptr);
    if (painter_.isActive()) painter_.end();
  }

  bool Valid() const { return pdf_ || printer_.isValid(); }

  TDeviceCapsRec GetDeviceCaps() const override { return canvas_.GetDeviceCaps(); }
  TDevRect DeviceClipRect() const override { return canvas_.DeviceClipRect(); }
  std::int32_t MeasureText(const TDevFont& font, std::string_view text) override {
    return canvas_.MeasureText(font, text);
  }
  bool MeasureFont(const TDevFont& font, TTextMetric& tm) override { return canvas_.MeasureFont(font, tm); }

 protected:
  bool DoStartDoc(const std::string& title, const std::string& outputFile) override {
    // The file belongs to the file printer; a printer of the system prints on paper whatever file was
    // named before.
    if (pdf_ && outputFile.empty()) return false;
    if (pdf_) {
      // The printout goes to a new file of its own beside the chosen one and takes its name when it is
      // whole: a link under the chosen name is replaced, never written through.
      try {
        // A printout holds customer data: a new file is its user's alone.
        work_ = std::make_unique<platform::ReplacementFile>(
            outputFile, ".~pdf", platform::modeOfReplaced(outputFile, platform::kPrivateFileMode));
      } catch (const platform::IoError&) {
        return false;
      }
      printer_.setOutputFileName(QString::fromStdString(work_->path()));
    }
    printer_.setDocName(QString::fromStdString(title));
    if (!painter_.begin(&printer_)) {
      // The work file is given up at once, so a failed start leaves no job state behind and the
      // chosen file as it was.
      work_.reset();
      return false;
    }
    canvas_.Attach(&painter_);
    firstPage_ = true;
    return true;
  }

  void OutputPage(const TPageRecording& page) override {
    // Beginning the painter already opened the first page, so newPage comes only before the later
    // ones: three pages take two calls. Calling it for the first would put a blank sheet in front.
    if (!firstPage_) printer_.newPage();
    firstPage_ = false;
    ReplayPage(page, canvas_);
  }

  bool DoEndDoc() override {
    canvas_.Attach(nullptr);
    // Ending the painter is what completes the PDF, so it must come before the commit; a failure
    // here drops the work file and the chosen file is not replaced.
    if (!painter_.end()) {
      work_.reset();
      return false;
    }
    // A job on a system printer has no work file and is done once the painter has ended.
    if (!work_) return true;
    try {
      work_->commit();
    } catch (const platform::IoError&) {
      work_.reset();
      return false;
    }
    work_.reset();
    return true;
  }

  void DoAbortDoc() override {
    canvas_.Attach(nullptr);
    // The printer is aborted while the painter is still active, so that ending the painter does
    // not complete the job.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    // What was chosen stays as it was; only the unfinished printout goes.
    work_.reset();
  }

 private:
  bool pdf_;
  // printer_ is declared before painter_ and so is destroyed after it; a painter must not outlive
  // the device it paints on.
  QPrinter printer_;
  QPainter painter_;
  TQtPainterCanvas canvas_;
  std::unique_ptr<platform::ReplacementFile> work_;
  bool firstPage_ = true;
};

class TQtPictureReader : public TPictureReader {
 public:
  bool PictureSize(const std::string& fileName, std::int32_t& width, std::int32_t& height) override {
    QImageReader reader(QString::fromStdString(fileName));
    // The size is asked for without decoding the picture. A format that does not report its size
    // counts as unreadable, and width and height are then left untouched.
    const QSize size = reader.size();
    if (!size.isValid() || !reader.canRead()) return false;
    width = size.width();
    height = size.height();
    return true;
  }
};

}  // namespace

std::vector<TSystemPrinter> TQtPrinterSystem::EnumPrinters() {
  std::vector<TSystemPrinter> list;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    list.push_back({info.printerName().toStdString(), info.makeAndModel().toStdString(), ""});
  // Added after the system's printers, so the list is never empty.
  list.push_back({kPdfPrinterName, "", ""});
  return list;
}

std::string TQtPrinterSystem::DefaultPrinterName() {
  const QString name = QPrinterInfo::defaultPrinterName();
  return name.isEmpty() ? std::string(kPdfPrinterName) : name.toStdString();
}

std::optional<TDeviceMode> TQtPrinterSystem::OpenPrinter(const std::string& device) {
  if (device != kPdfPrinterName && !IsCupsPrinter(device)) return std::nullopt;
  // A known printer gets a default mode; its own settings are not read. An empty optional means
  // the name is unknown.
  return TDeviceMode{};
}

std::unique_ptr<TPrinterDC> TQtPrinterSystem::CreateDC(const std::string& /*driver*/, const std::string& device,
                                                       const std::string& /*port*/, const TDeviceMode* mode,
                                                       bool informationOnly) {
  // The name is checked before a QPrinter is set up for it; Valid then catches a listed printer
  // that Qt cannot use. Both cases give a null pointer, not an exception.
  if (device != kPdfPrinterName && !IsCupsPrinter(device)) return nullptr;
  auto dc = std::make_unique<TQtPrinterDC>(device, mode, informationOnly);
  if (!dc->Valid()) return nullptr;
  return dc;
}

std::string TQtPrinterSystem::ProposedOutputFile(const std::string& device) {
  return device == kPdfPrinterName ? StandardPdfFil() : std::string();
}

std::string StandardPdfFil() { return platform::joinPath(platform::userProfileFolder(), "Quarel-udskrift.pdf"); }

TQtPrinting::TQtPrinting() {
  // This limit is global to Qt's image reading and stays in force after the destructor.
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
  EngineContext().Reset();
  EngineContext().InstallPrinterSystem(std::make_unique<TQtPrinterSystem>());
  EngineContext().InstallPictureReader(std::make_unique<TQtPictureReader>());
}

TQtPrinting::~TQtPrinting() {
  // Same order as in the constructor: the context is reset before its printer system and picture
  // reader are exchanged, here for none.
  EngineContext().Reset();
  EngineContext().InstallPrinterSystem(nullptr);
  EngineContext().InstallPictureReader(nullptr);
}

}  // namespace quarel::print::qt
