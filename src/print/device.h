#pragma once
// The device layer of the print engine: what every output device offers the engine. A device is a
// canvas in the manner of the platform's device contexts: a current font, pen and brush, a text
// alignment, a mapping of logical units onto device pixels, measuring of texts and fonts, and drawing.
// Implementations: the Qt printer and the Qt painter the preview draws on (print/qt), and the
// fixed-metric device of the tests (fixed_metric_device.h).
//
// Every drawing call becomes one TDrawOp that carries the state it was made with, so that a device can
// record a page and play it again (copies, the test device's dumps).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::print {

// A colour value of the platform: 0x00BBGGRR, or a system colour (0x80000000 + the colour's index).
using COLORREF = std::uint32_t;

constexpr COLORREF kColorBlack = 0x000000;
constexpr COLORREF kColorWhite = 0xFFFFFF;
constexpr COLORREF kSystemColorFlag = 0x80000000;
constexpr COLORREF kSystemColorWindow = kSystemColorFlag | 5;
constexpr COLORREF kSystemColorWindowText = kSystemColorFlag | 8;

// A system colour as the plain colour it prints in: the window colour white, every other one black.
COLORREF ResolveColor(COLORREF color);

// Style bits of a font.
enum TFontStyleBits : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum TFontPitch : std::uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

// A font as a canvas holds it. Height is in logical units of the canvas: negative, the character height
// (the em of the font); positive, the cell height, taken as the em as well. Size and height are two views
// of one value through PixelsPerInch.
struct TDevFont {
  std::string Name = "MS Sans Serif";
  std::int32_t Height = -11;
  std::int32_t PixelsPerInch = 96;
  std::uint8_t Style = 0;
  COLORREF Color = kSystemColorWindowText;
  std::int32_t Escapement = 0;  // tenths of a degree, counter-clockwise
  std::uint8_t Pitch = fpDefault;
  std::uint8_t CharSet = 1;  // the platform's default character set

  // The em in logical units (at least 1).
  std::int32_t Em() const;
  // The size in points through PixelsPerInch, rounded; SetSize sets Height from it.
  std::int32_t GetSize() const;
  void SetSize(std::int32_t points);

  bool operator==(const TDevFont&) const = default;
};

enum TPenStyle : std::uint8_t {
  psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5, psInsideFrame = 6
};

struct TDevPen {
  std::uint8_t Style = psSolid;
  COLORREF Color = kColorBlack;
  std::int32_t Width = 1;
  bool operator==(const TDevPen&) const = default;
};

enum TBrushStyle : std::uint8_t { bsSolid = 0, bsClear = 1 };

struct TDevBrush {
  std::uint8_t Style = bsSolid;
  COLORREF Color = kColorWhite;
  bool operator==(const TDevBrush&) const = default;
};

struct TDevPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TDevPoint&) const = default;
};

// Right and Bottom lie outside the rectangle, as on the platform.
struct TDevRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TDevRect&) const = default;
};

// The metrics of a font in logical units.
struct TTextMetric {
  std::int32_t Height = 0;  // Ascent + Descent
  std::int32_t Ascent = 0;
  std::int32_t Descent = 0;
  std::int32_t InternalLeading = 0;
  std::int32_t ExternalLeading = 0;
  std::int32_t AveCharWidth = 0;
  std::int32_t MaxCharWidth = 0;
};

// The 28 capability values of a device, in the platform's order. The engine uses the sizes, the
// resolutions and the pixels per inch; a device fills in what it knows and leaves the rest 0.
struct TDeviceCapsRec {
  std::int32_t DriverVersion = 0, Technology = 0, HorzSize = 0, VertSize = 0, HorzRes = 0, VertRes = 0,
               LogPixelsX = 0, LogPixelsY = 0, BitsPixel = 0, Planes = 0, NumBrushes = 0, NumPens = 0,
               NumMarkers = 0, NumFonts = 0, NumColors = 0, AspectX = 0, AspectY = 0, AspectXY = 0,
               PDeviceSize = 0, ClipCaps = 0, SizePalette = 0, NumReserved = 0, ColorRes = 0, RasterCaps = 0,
               CurveCaps = 0, LineCaps = 0, PolygonalCaps = 0, TextCaps = 0;
  bool operator==(const TDeviceCapsRec&) const = default;
};

enum class TMapMode : std::uint8_t { Text, Isotropic, Anisotropic };

// Logical units to device pixels: device = ViewportOrg + logical * ViewportExt / WindowExt (the window
// origin is always 0). In MM_TEXT logical units are device pixels. In the isotropic mode the viewport
// extent is shrunk on one axis when it is set, so that both axes scale alike.
struct TMapping {
  TMapMode Mode = TMapMode::Text;
  TDevPoint WindowExt{1, 1};
  TDevPoint ViewportOrg{0, 0};
  TDevPoint ViewportExt{1, 1};

  TDevPoint LPtoDP(TDevPoint p) const;
  TDevPoint DPtoLP(TDevPoint p) const;
  // The same for lengths (no origin).
  double XScale() const;
  double YScale() const;
  bool operator==(const TMapping&) const = default;
};

enum class TTextAlign : std::uint8_t { Top, Baseline };

// One drawing call with the canvas state it was made with. Coordinates are logical units.
struct TDrawOp {
  enum class Kind : std::uint8_t {
    Text,       // Text at P1; with Clipped, cut to Clip
    Line,       // from P1 to P2 (P2 not drawn)
    Rectangle,  // frame with the pen and interior with the brush, corners P1 and P2 (P2 outside)
    FillRect,   // Clip filled with the brush, no frame
    Picture,    // the picture file Text at P1 in its own size, or stretched into Clip with Stretch
  };
  Kind Op = Kind::Text;
  TDevFont Font;
  TDevPen Pen;
  TDevBrush Brush;
  TTextAlign Align = TTextAlign::Top;
  bool Transparent = false;  // text drawn without filling its background
  TMapping Mapping;
  TDevPoint P1, P2;
  bool Clipped = false;
  bool Stretch = false;
  TDevRect Clip;
  std::string Text;
};

// The drawing calls of one page, in order.
using TPageRecording = std::vector<TDrawOp>;

// The common canvas: its state and the drawing calls, which hand each call as a TDrawOp to Draw.
class TPrintCanvas {
 public:
  TPrintCanvas() = default;
  virtual ~TPrintCanvas() = default;
  TPrintCanvas(const TPrintCanvas&) = delete;
  TPrintCanvas& operator=(const TPrintCanvas&) = delete;

  // ---- state
  TDevFont& Font() { return font_; }
  const TDevFont& Font() const { return font_; }
  TDevPen& Pen() { return pen_; }
  const TDevPen& Pen() const { return pen_; }
  TDevBrush& Brush() { return brush_; }
  const TDevBrush& Brush() const { return brush_; }
  TTextAlign GetTextAlign() const { return align_; }
  void SetTextAlign(TTextAlign align) { align_ = align; }
  bool GetBkTransparent() const { return transparent_; }
  void SetBkTransparent(bool on) { transparent_ = on; }
  TDevPoint PenPos() const { return penPos_; }
  void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }

  // ---- mapping
  const TMapping& Mapping() const { return mapping_; }
  void SetMapMode(TMapMode mode);
  void SetWindowExt(std::int32_t cx, std::int32_t cy);
  void SetViewportOrg(std::int32_t x, std::int32_t y);
  void SetViewportExt(std::int32_t cx, std::int32_t cy);
  // The clip box in logical units: the device's drawable area seen through the mapping.
  TDevRect GetClipBox() const;

  // ---- the device
  virtual TDeviceCapsRec GetDeviceCaps() const = 0;
  // The drawable area in device pixels.
  virtual TDevRect DeviceClipRect() const = 0;

  // ---- measuring, in the logical units of the font's height. False / 0 when the device cannot measure.
  virtual std::int32_t MeasureText(const TDevFont& font, std::string_view text) = 0;
  virtual bool MeasureFont(const TDevFont& font, TTextMetric& tm) = 0;
  std::int32_t TextWidth(std::string_view text) { return text.empty() ? 0 : MeasureText(Font(), text); }
  bool GetTextMetrics(TTextMetric& tm) { return MeasureFont(Font(), tm); }
  // The cell height of the current font.
  std::int32_t TextHeight();

  // ---- drawing, in logical units
  // The text at (x, y): the top left corner, or the base line with TTextAlign::Baseline.
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
  // The same, cut to clip.
  void TextRect(const TDevRect& clip, std::int32_t x, std::int32_t y, std::string_view text);
  // A line from the pen position to (x, y), which becomes the pen position.
  void LineTo(std::int32_t x, std::int32_t y);
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void FillRect(const TDevRect& rect);
  // A picture file in its own pixel size at (x, y), or stretched into rect. A file that does not load
  // raises (see picture_reader.h).
  void DrawPicture(std::int32_t x, std::int32_t y, const std::string& fileName);
  void StretchPicture(const TDevRect& rect, const std::string& fileName);

  // Carries out one drawing call (also one played back from a recording).
  virtual void Draw(const TDrawOp& op) = 0;

 protected:
  // Runs before a drawing call takes the state; the printer's canvas checks the printing state here.
  virtual void BeforeDraw() {}

 private:
  TDrawOp MakeOp(TDrawOp::Kind kind);

  TDevFont font_;
  TDevPen pen_;
  TDevBrush brush_;
  TTextAlign align_ = TTextAlign::Top;
  bool transparent_ = false;
  TDevPoint penPos_;
  TMapping mapping_;
};

// Plays a recorded page on a canvas.
void ReplayPage(const TPageRecording& page, TPrintCanvas& target);

// The settings of a printer that the platform keeps in its device mode.
struct TDeviceMode {
  static constexpr std::uint32_t kFieldOrientation = 0x1;
  static constexpr std::uint32_t kFieldCopies = 0x100;
  static constexpr std::uint32_t kFieldCollate = 0x8000;
  static constexpr std::int16_t kPortrait = 1;
  static constexpr std::int16_t kLandscape = 2;

  std::uint32_t Fields = kFieldOrientation | kFieldCopies | kFieldCollate;
  std::int16_t Orientation = kPortrait;
  std::int16_t Copies = 1;
  bool Collate = false;
  bool operator==(const TDeviceMode&) const = default;
};

// A device context of a printer: an information context measures only; a device context also runs a
// job. The job calls answer false when they fail.
class TPrinterDC : public TPrintCanvas {
 public:
  // Starts a job; outputFile, when not empty, is the file the job writes instead of the printer.
  virtual bool StartDoc(const std::string& title, const std::string& outputFile) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDoc() = 0;
  // Ends the job without output.
  virtual void AbortDoc() = 0;
  virtual bool InJob() const = 0;
};

// One printer as the system lists it. Ports is a comma-separated list, empty when the system names
// printers without ports.
struct TSystemPrinter {
  std::string Name;
  std::string Driver;
  std::string Ports;
};

// The machine's printers: the spooler and device contexts of the platform.
class TPrinterSystem {
 public:
  virtual ~TPrinterSystem() = default;
  virtual std::vector<TSystemPrinter> EnumPrinters() = 0;
  // The name of the default printer; empty when there is none.
  virtual std::string DefaultPrinterName() = 0;
  // The printer's own device mode; nothing when the printer cannot be opened.
  virtual std::optional<TDeviceMode> OpenPrinter(const std::string& device) = 0;
  // A context for the printer with the device mode (nil: the printer's defaults); nil when it cannot
  // be made.
  virtual std::unique_ptr<TPrinterDC> CreateDC(const std::string& driver, const std::string& device,
                                               const std::string& port, const TDeviceMode* mode,
                                               bool informationOnly) = 0;
  // The file that a printer writing files proposes while none is named; empty for a printer of paper.
  virtual std::string ProposedOutputFile(const std::string& /*device*/) { return {}; }
};

// A system without printers (until a program installs its own, engine_context.h).
class TNoPrinterSystem : public TPrinterSystem {
 public:
  std::vector<TSystemPrinter> EnumPrinters() override { return {}; }
  std::string DefaultPrinterName() override { return {}; }
  std::optional<TDeviceMode> OpenPrinter(const std::string&) override { return std::nullopt; }
  std::unique_ptr<TPrinterDC> CreateDC(const std::string&, const std::string&, const std::string&,
                                       const TDeviceMode*, bool) override {
    return nullptr;
  }
};

}  // namespace quarel::print
