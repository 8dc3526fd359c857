/*
 * Derives text measurements from the font's em by plain arithmetic and keeps what is drawn as
 * recordings. A device context made by the printer system gathers pages into a job and hands it to
 * the system's job list when the document ends. The dump functions then turn a recording into text
 * lines or a list of drawing calls. Measuring and dumping use the same character advance, so
 * clipped text in a dump agrees with the measured widths.
 */
#include "print/fixed_metric_device.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/codec.h"
#include "print/engine_context.h"

namespace quarel::print {
namespace {

std::int32_t Chars(std::string_view text) { return static_cast<std::int32_t>(platform::utf8Length(text)); }

// Prints the number without padding, so 0x00FF00 comes out as "FF00" and black as "0".
std::string Hex(COLORREF c) {
  std::ostringstream s;
  s << std::hex << std::uppercase << c;
  return s.str();
}

std::string Point(TDevPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

// A rectangle of logical units in device units.
TDevRect ToDevice(const TMapping& m, const TDevRect& r) {
  // The corners are mapped as they stand and not sorted, so a mapping that flips an axis also
  // swaps the order of those edges.
  const TDevPoint a = m.LPtoDP({r.Left, r.Top});
  const TDevPoint b = m.LPtoDP({r.Right, r.Bottom});
  return {a.X, a.Y, b.X, b.Y};
}

std::string RectText(const TDevRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// One text of the dump: its base line and left edge in device units.
struct TDumpRun {
  std::int32_t Y;
  std::int32_t X;
  std::string Text;
};

// Works out in logical units what a text shows and maps the result to device units at the end.
// Returns false, leaving run untouched, when nothing is to be shown.
bool VisibleRun(const TDrawOp& op, TDumpRun& run) {
  if (op.Text.empty()) return false;
  const TTextMetric tm = FixedFontMetrics(op.Font);
  // Without baseline alignment P1.Y counts as the top of the text: with em 83 the ascent is 63, so
  // a top of 100 gives a base line of 163.
  const std::int32_t baseline = op.Align == TTextAlign::Baseline ? op.P1.Y : op.P1.Y + tm.Ascent;
  std::int32_t x = op.P1.X;
  std::string text = op.Text;
  // Rotated text skips the clipping, since the character boxes below assume a horizontal run; it
  // enters the dump whole.
  if (op.Clipped && op.Font.Escapement == 0) {
    // Text that merely touches the upper or lower clip edge counts as outside.
    if (baseline + tm.Descent <= op.Clip.Top || baseline - tm.Ascent >= op.Clip.Bottom) return false;
    const std::int32_t advance = FixedCharAdvance(op.Font);
    const std::u32string cps = platform::utf8ToCodePoints(op.Text);
    std::u32string shown;
    std::int32_t first = -1;
    for (std::size_t i = 0; i < cps.size(); ++i) {
      const std::int32_t left = op.P1.X + static_cast<std::int32_t>(i) * advance;
      // Partly covered characters stay. With advance 50, a start at 0 and a clip from 60 to 140,
      // the characters at 50 and 100 are shown, those at 0 and 150 are not.
      if (left + advance > op.Clip.Left && left < op.Clip.Right) {
        if (first < 0) first = left;
        shown.push_back(cps[i]);
      }
    }
    if (shown.empty()) return false;
    x = first;
    text = platform::codePointsToUtf8(shown);
  }
  const TDevPoint d = op.Mapping.LPtoDP({x, baseline});
  run = {d.Y, d.X, std::move(text)};
  return true;
}

// Collects the pages of one document in job_ through the hooks of the spooling base class. It
// holds a reference to the printer system, which therefore has to outlive it.
class TFixedPrinterDC : public TSpoolingPrinterDC {
 public:
  TFixedPrinterDC(TFixedMetricPrinterSystem& system, const TDeviceMode* mode, bool informationOnly)
      : TSpoolingPrinterDC(mode, informationOnly),
        system_(system),
        caps_(FixedPrinterCaps(mode != nullptr && mode->Orientation == TDeviceMode::kLandscape)) {}

  TDeviceCapsRec GetDeviceCaps() const override { return caps_; }
  TDevRect DeviceClipRect() const override { return {0, 0, caps_.HorzRes, caps_.VertRes}; }
  std::int32_t MeasureText(const TDevFont& font, std::string_view text) override {
    return FixedTextWidth(font, text);
  }
  bool MeasureFont(const TDevFont& font, TTextMetric& tm) override {
    tm = FixedFontMetrics(font);
    return true;
  }

 protected:
  bool DoStartDoc(const std::string& title, const std::string& outputFile) override {
    // Refusing comes first, so no job is begun.
    if (system_.RefuseJobs) return false;
    job_ = TFixedJob{title, outputFile, {}};
    return true;
  }
  void OutputPage(const TPageRecording& page) override { job_.Pages.push_back(page); }
  bool DoEndDoc() override {
    // A job becomes visible in Jobs here and nowhere else; an aborted one is discarded without a
    // trace.
    system_.Jobs.push_back(std::move(job_));
    job_ = {};
    return true;
  }
  void DoAbortDoc() override { job_ = {}; }

 private:
  TFixedMetricPrinterSystem& system_;
  TDeviceCapsRec caps_;
  TFixedJob job_;
};

}  // namespace

// ---- metrics

std::int32_t FixedCharAdvance(const TDevFont& font) {
  // Rounded to the nearest pixel: em 83 gives 49.8, hence 50. Text widths are multiples of this
  // rounded value, so rounding errors do not vary with the position in a text.
  return static_cast<std::int32_t>(std::lround(0.6 * font.Em()));
}

std::int32_t FixedTextWidth(const TDevFont& font, std::string_view text) {
  return Chars(text) * FixedCharAdvance(font);
}

TTextMetric FixedFontMetrics(const TDevFont& font) {
  const std::int32_t em = font.Em();
  TTextMetric tm;
  tm.Descent = em / 4;
  // Taken as the remainder, so ascent and descent add up to em exactly despite the integer
  // division: 83 splits into 63 and 20.
  tm.Ascent = em - tm.Descent;
  tm.Height = em;
  tm.AveCharWidth = FixedCharAdvance(font);
  tm.MaxCharWidth = tm.AveCharWidth;
  return tm;
}

TDeviceCapsRec FixedPrinterCaps(bool landscape) {
  TDeviceCapsRec c;
  c.Technology = 2;  // a raster printer
  c.HorzSize = landscape ? kFixedPrinterHeightMm : kFixedPrinterWidthMm;
  c.VertSize = landscape ? kFixedPrinterWidthMm : kFixedPrinterHeightMm;
  c.HorzRes = landscape ? kFixedPrinterHeightPx : kFixedPrinterWidthPx;
  c.VertRes = landscape ? kFixedPrinterWidthPx : kFixedPrinterHeightPx;
  c.LogPixelsX = c.LogPixelsY = kFixedPrinterDpi;
  c.BitsPixel = 1;
  c.Planes = 1;
  c.AspectX = c.AspectY = kFixedPrinterDpi;
  return c;
}

TDeviceCapsRec FixedScreenCaps(std::int32_t widthPx, std::int32_t heightPx, std::int32_t dpi) {
  TDeviceCapsRec c;
  c.Technology = 1;  // a raster display
  c.HorzRes = widthPx;
  c.VertRes = heightPx;
  // Pixels to millimetres through inches: 1920 pixels at 96 dpi are 20 inches, or 508 mm. The
  // division needs a dpi other than zero.
  c.HorzSize = static_cast<std::int32_t>(std::lround(widthPx * 25.4 / dpi));
  c.VertSize = static_cast<std::int32_t>(std::lround(heightPx * 25.4 / dpi));
  c.LogPixelsX = c.LogPixelsY = dpi;
  c.BitsPixel = 32;
  c.Planes = 1;
  return c;
}

// ---- dumps

std::vector<std::string> PageLines(const TPageRecording& page, std::int32_t logPixelsX) {
  std::vector<TDumpRun> runs;
  for (const TDrawOp& op : page) {
    TDumpRun run;
    if (op.Op == TDrawOp::Kind::Text && VisibleRun(op, run)) runs.push_back(std::move(run));
  }
  // Sorts by base line, then by left edge. Being stable, it leaves texts at the same point in
  // drawing order.
  std::stable_sort(runs.begin(), runs.end(),
                   [](const TDumpRun& a, const TDumpRun& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  std::vector<std::string> lines;
  const std::int32_t dpi = logPixelsX > 0 ? logPixelsX : kFixedPrinterDpi;
  std::size_t i = 0;
  while (i < runs.size()) {
    std::string line;
    std::size_t length = 0;  // in characters
    const std::int32_t y = runs[i].Y;
    // Texts share a line when their device base lines are exactly equal; one pixel of difference
    // starts a new line.
    for (; i < runs.size() && runs[i].Y == y; ++i) {
      // A left edge beyond the page's left side counts as column 0. The 64-bit type keeps the
      // multiplication by 12 from overflowing.
      const std::int64_t x = std::max<std::int32_t>(0, runs[i].X);
      // At 600 dpi a left edge of 620 gives 7440 / 600, cut to column 12. If the line already
      // holds 15 characters, the text starts at column 15 instead.
      const std::size_t column = std::max<std::size_t>(static_cast<std::size_t>(x * 12 / dpi), length);
      line.append(column - length, ' ');
      line += runs[i].Text;
      // Counted in characters, since the byte length would push the columns after any non-ASCII
      // text too far right.
      length = column + platform::utf8Length(runs[i].Text);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string PageText(const TPageRecording& page, std::int32_t logPixelsX) {
  std::string text;
  for (const std::string& line : PageLines(page, logPixelsX)) text += line + "\n";
  return text;
}

// Lists the calls in recording order. Unlike the text dump, it gives clipped text in full with its
// clip rectangle, even when none of it would show.
std::string PageOps(const TPageRecording& page) {
  std::string out;
  for (const TDrawOp& op : page) {
    const TMapping& m = op.Mapping;
    const std::string pen = " pen " + std::to_string(op.Pen.Width) + " " + Hex(op.Pen.Color);
    const std::string brush = " brush " + Hex(op.Brush.Color);
    switch (op.Op) {
      case TDrawOp::Kind::Text:
        out += "TEXT " + Point(m.LPtoDP(op.P1)) + " \"" + op.Text + "\"";
        if (op.Clipped) out += " clip " + RectText(ToDevice(m, op.Clip));
        break;
      case TDrawOp::Kind::Line:
        out += "LINE " + Point(m.LPtoDP(op.P1)) + "-" + Point(m.LPtoDP(op.P2)) + pen;
        break;
      case TDrawOp::Kind::Rectangle:
        out += "RECT " + Point(m.LPtoDP(op.P1)) + "-" + Point(m.LPtoDP(op.P2)) + pen +
               (op.Brush.Style == bsClear ? std::string(" brush clear") : brush);
        break;
      case TDrawOp::Kind::FillRect:
        // A fill carries its rectangle in Clip rather than in P1 and P2, as does a stretched
        // picture below.
        out += "FILL " + RectText(ToDevice(m, op.Clip)) + brush;
        break;
      case TDrawOp::Kind::Picture:
        out += "PIC " + (op.Stretch ? RectText(ToDevice(m, op.Clip)) : Point(m.LPtoDP(op.P1))) + " \"" + op.Text +
               "\"";
        break;
    }
    out += "\n";
  }
  return out;
}

// ---- canvas

TFixedMetricCanvas::TFixedMetricCanvas(const TDeviceCapsRec& caps)
    : caps_(caps), clip_{0, 0, caps.HorzRes, caps.VertRes} {}

std::int32_t TFixedMetricCanvas::MeasureText(const TDevFont& font, std::string_view text) {
  return FixedTextWidth(font, text);
}

bool TFixedMetricCanvas::MeasureFont(const TDevFont& font, TTextMetric& tm) {
  tm = FixedFontMetrics(font);
  return true;
}

// ---- printers

TFixedMetricPrinterSystem::TFixedMetricPrinterSystem() : Printers{{kFixedPrinterName, "", ""}} {}

// The name must match exactly, including case.
bool TFixedMetricPrinterSystem::Knows(const std::string& device) const {
  return std::any_of(Printers.begin(), Printers.end(), [&](const TSystemPrinter& p) { return p.Name == device; });
}

std::optional<TDeviceMode> TFixedMetricPrinterSystem::OpenPrinter(const std::string& device) {
  if (!Knows(device)) return std::nullopt;
  return TDeviceMode{};
}

std::unique_ptr<TPrinterDC> TFixedMetricPrinterSystem::CreateDC(const std::string& /*driver*/,
                                                                const std::string& device,
                                                                const std::string& /*port*/, const TDeviceMode* mode,
                                                                bool informationOnly) {
  // An unknown name yields no device context; driver and port play no part in the choice.
  if (!Knows(device)) return nullptr;
  return std::make_unique<TFixedPrinterDC>(*this, mode, informationOnly);
}

std::string TFixedMetricPrinterSystem::JobText(const TFixedJob& job) {
  std::string text;
  for (std::size_t i = 0; i < job.Pages.size(); ++i) {
    // The form feed goes between pages, so a one-page job has none, while an empty page still
    // keeps its separators.
    if (i > 0) text += "\f";
    text += PageText(job.Pages[i]);
  }
  return text;
}

std::vector<std::vector<std::string>> TFixedMetricPrinterSystem::JobPages(const TFixedJob& job) {
  std::vector<std::vector<std::string>> pages;
  for (const TPageRecording& page : job.Pages) pages.push_back(PageLines(page));
  return pages;
}

std::string TFixedMetricPrinterSystem::LastJobText() const { return Jobs.empty() ? std::string() : JobText(Jobs.back()); }

std::vector<std::vector<std::string>> TFixedMetricPrinterSystem::LastJobPages() const {
  return Jobs.empty() ? std::vector<std::vector<std::string>>() : JobPages(Jobs.back());
}

TFixedMetricPrinting::TFixedMetricPrinting() {
  auto system = std::make_unique<TFixedMetricPrinterSystem>();
  // The context takes ownership below, so this pointer is valid just as long as the system stays
  // installed there.
  system_ = system.get();
  EngineContext().Reset();
  EngineContext().InstallPrinterSystem(std::move(system));
}

TFixedMetricPrinting::~TFixedMetricPrinting() {
  EngineContext().Reset();
  // Null brings back the system without printers and destroys the fixed one together with its
  // recorded jobs, so read the jobs before this object goes out of scope.
  EngineContext().InstallPrinterSystem(nullptr);
}

}  // namespace quarel::print
