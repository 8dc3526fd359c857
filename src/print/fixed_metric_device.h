#pragma once
// The fixed-metric device: a printer and a canvas whose measurements are simple fixed fractions of the
// font size, so that every position of a printout can be worked out by hand, and which record what is
// drawn so that a test can read each page back as text. For the tests of every area.
//
// The metrics. A font of em pixels (the absolute value of its height):
//   - every character (every UTF-8 code point) advances Round(0.6 * em) pixels, in every style;
//   - ascent em - em div 4, descent em div 4, no internal or external leading; the average and the widest
//     character width are the advance.
// The printer: 600 dots per inch, a printable area of 200 x 287 mm = 4724 x 6780 pixels (portrait;
// landscape the other way round). A 10-point font there has em 83 (600 * 10 / 72, cut) and advances 50
// pixels, 1/12 inch: one column of the text dump.
//
// The text dump of a page: one line per base line from top to bottom, the texts of that base line at
// their column, a column being 1/12 inch of the device (50 pixels at 600 dpi; the column of a text is its
// left edge divided by the column width, cut). A text that would start inside the text before it on the
// line starts right after it. Clipped texts show the characters that lie at least partly inside the clip
// rectangle. Lines, frames, fills and pictures are not in the text dump (see PageOps). Pages are
// separated by a form feed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/device.h"
#include "print/spooling_dc.h"

namespace quarel::print {

// ---- the metrics
std::int32_t FixedCharAdvance(const TDevFont& font);
std::int32_t FixedTextWidth(const TDevFont& font, std::string_view text);
TTextMetric FixedFontMetrics(const TDevFont& font);

inline constexpr std::int32_t kFixedPrinterDpi = 600;
inline constexpr std::int32_t kFixedPrinterWidthMm = 200;
inline constexpr std::int32_t kFixedPrinterHeightMm = 287;
inline constexpr std::int32_t kFixedPrinterWidthPx = 4724;
inline constexpr std::int32_t kFixedPrinterHeightPx = 6780;
inline constexpr const char* kFixedPrinterName = "Testprinter";

// The capabilities of the fixed printer in an orientation.
TDeviceCapsRec FixedPrinterCaps(bool landscape = false);
// The capabilities of a screen of widthPx x heightPx pixels at dpi dots per inch (the preview's side).
TDeviceCapsRec FixedScreenCaps(std::int32_t widthPx, std::int32_t heightPx, std::int32_t dpi = 96);

// ---- the dumps
// The text dump of a page drawn on a device of logPixelsX dots per inch.
std::string PageText(const TPageRecording& page, std::int32_t logPixelsX = kFixedPrinterDpi);
// The lines of PageText.
std::vector<std::string> PageLines(const TPageRecording& page, std::int32_t logPixelsX = kFixedPrinterDpi);
// Every drawing call of a page, one a line, in device units:
//   TEXT x,y "text"            (x, y the reference point; with " clip l,t,r,b" when clipped)
//   LINE x1,y1-x2,y2 pen w c   RECT x1,y1-x2,y2 pen w c brush c   FILL l,t,r,b brush c
//   PIC x,y "file"             PIC l,t,r,b "file" (stretched)
std::string PageOps(const TPageRecording& page);

// ---- a canvas that records (the preview's stand-in)
class TFixedMetricCanvas : public TPrintCanvas {
 public:
  // The drawable area is the device's whole area (0, 0, HorzRes, VertRes).
  explicit TFixedMetricCanvas(const TDeviceCapsRec& caps);

  TDeviceCapsRec GetDeviceCaps() const override { return caps_; }
  TDevRect DeviceClipRect() const override { return clip_; }
  void SetDeviceClipRect(const TDevRect& rect) { clip_ = rect; }
  std::int32_t MeasureText(const TDevFont& font, std::string_view text) override;
  bool MeasureFont(const TDevFont& font, TTextMetric& tm) override;
  void Draw(const TDrawOp& op) override { recording_.push_back(op); }

  const TPageRecording& Recording() const { return recording_; }
  void ClearRecording() { recording_.clear(); }

 private:
  TDeviceCapsRec caps_;
  TDevRect clip_;
  TPageRecording recording_;
};

// ---- the fixed printers
struct TFixedJob {
  std::string Title;
  std::string OutputFile;
  std::vector<TPageRecording> Pages;  // as they came out, copies included
};

// The printers of the fixed device. By default one printer, "Testprinter", which is the default.
class TFixedMetricPrinterSystem : public TPrinterSystem {
 public:
  TFixedMetricPrinterSystem();

  std::vector<TSystemPrinter> Printers;
  std::string DefaultPrinter = kFixedPrinterName;
  // Jobs cannot start (as a printer that refuses its output file).
  bool RefuseJobs = false;
  // The finished jobs, in order.
  std::vector<TFixedJob> Jobs;

  std::vector<TSystemPrinter> EnumPrinters() override { return Printers; }
  std::string DefaultPrinterName() override { return DefaultPrinter; }
  std::optional<TDeviceMode> OpenPrinter(const std::string& device) override;
  std::unique_ptr<TPrinterDC> CreateDC(const std::string& driver, const std::string& device,
                                       const std::string& port, const TDeviceMode* mode,
                                       bool informationOnly) override;

  // The text dump of a job: its pages separated by form feeds.
  static std::string JobText(const TFixedJob& job);
  // The text dump of a job as lines, page by page.
  static std::vector<std::vector<std::string>> JobPages(const TFixedJob& job);
  // The same of the last finished job; empty when there is none.
  std::string LastJobText() const;
  std::vector<std::vector<std::string>> LastJobPages() const;

 private:
  bool Knows(const std::string& device) const;
};

// Puts fixed printers in place of the engine's printer system for its lifetime and resets the engine
// afterwards (no printers).
class TFixedMetricPrinting {
 public:
  TFixedMetricPrinting();
  ~TFixedMetricPrinting();
  TFixedMetricPrinting(const TFixedMetricPrinting&) = delete;
  TFixedMetricPrinting& operator=(const TFixedMetricPrinting&) = delete;

  TFixedMetricPrinterSystem& System() { return *system_; }

 private:
  TFixedMetricPrinterSystem* system_;
};

}  // namespace quarel::print
