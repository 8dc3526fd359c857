#pragma once
// The device mapping of one print run. The document measures and places everything in centimetres and
// sizes fonts in points; TTransObj turns them into units of the output device: printer pixels of the
// printable area, or, in the preview, logical units of 0.01 cm that the canvas maps onto the viewer.
// Text is always measured on the printer (TShadowDC), so that the preview breaks lines as paper does.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/obj_base.h"
#include "print/device.h"

namespace quarel::print {

class TKWPrinter;
class TTransObj;

struct TDeviceSizeRec {
  std::int32_t WidthPx = 0;
  std::int32_t HeightPx = 0;
  double WidthCm = 0;
  double HeightCm = 0;
};

// Preview logical units.
struct TPageRect {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t W = 0;
  std::int32_t H = 0;
};

// The measuring context: the printer's context with a font of its own, sized in printer pixels.
class TShadowDC : public base::TObjBase {
 public:
  explicit TShadowDC(TTransObj& trans) : trans_(&trans) {}

  TDevFont& Font() { return font_; }
  // Name, size, style and colour of font.
  void AssignFont(const TDevFont& font);
  // The font's height for points on the printer.
  void SetFontSize(std::int32_t points);
  // The width of text in the own font, printer pixels; 0 for an empty text or when the printer cannot
  // measure.
  std::int32_t TextWidth(std::string_view text);
  // The same on dc with the font it holds.
  std::int32_t TextWidthDC(TPrintCanvas& dc, std::string_view text);
  // The metrics of the output canvas's current font; false when the device gives none.
  bool GetTextMetrics(TTextMetric& tm);

 private:
  TDevFont font_;
  TTransObj* trans_;
};

class TTransObj : public base::TObjBase {
 public:
  // Preview logical units per point.
  static constexpr double kPointFactor = 3.5277777777777777;

  // canvas nil: a run on the printer. With no printer the printer's capabilities stay 0 (paper 0 cm).
  explicit TTransObj(TPrintCanvas* canvas);
  ~TTransObj() override;

  TKWPrinter& Printer() const { return *printer_; }
  TPrintCanvas* Canvas() const { return canvas_; }
  const TDeviceCapsRec& PrinterCaps() const { return printerCaps_; }
  const TDeviceCapsRec& ScreenCaps() const { return screenCaps_; }
  const TDeviceSizeRec& ScreenClip() const { return screenClip_; }

  void RecreateShadowDC();
  void FreeShadowDC() { shadowDC_.reset(); }
  TShadowDC* ShadowDC() const { return shadowDC_.get(); }

  // Screen clip, paper, window and page rectangles anew, then ApplyMapping.
  void Recompute();
  // Mapping mode, window and viewport of the preview; base-line text, clear brush and transparent text
  // on both devices. The whole-page view (zoom 1) maps isotropically, so a page keeps its proportions.
  void ApplyMapping();
  // Font height for the output device (negative: the character height).
  std::int32_t FontHeight(std::int32_t points) const;
  // The pixels per inch of those heights: the printer's, or 254 on the preview (units of 0.01 cm); 0
  // without a printer.
  std::int32_t FontPixelsPerInch() const { return isPrinter_ ? printerCaps_.LogPixelsY : 254; }
  // A font of the output device sized to points (its height and pixels per inch).
  void SizeFont(TDevFont& font, std::int32_t points) const;
  // The viewer's rectangle on the canvas, device pixels (no recompute).
  void SetViewport(std::int32_t top, std::int32_t left, std::int32_t width, std::int32_t height);

  std::int32_t XLen(double cm) const;
  std::int32_t YLen(double cm) const;
  std::int32_t XPos(double cm) const;
  std::int32_t YPos(double cm) const;
  double XDevToCm(std::int32_t units) const;
  double YDevToCm(std::int32_t units) const;
  // Printer pixels to cm, on both devices (widths measured on the shadow context).
  double PrinterPxToCm(std::int32_t px) const;

  TPrintCanvas& OutputCanvas() const;
  bool IsPrinter() const { return isPrinter_; }
  // The caller recomputes afterwards. Without a canvas the mapping stays on the printer.
  void SetIsPrinter(bool value);
  std::int32_t GetZoom() const { return zoom_; }
  void SetZoom(std::int32_t value);
  bool GetTwoPages() const { return twoPages_; }
  void SetTwoPages(bool value);
  std::uint8_t GetCurPage() const { return curPage_; }
  void SetCurPage(std::int32_t index);
  // The current page's rectangle painted white (preview only).
  void ClearPageRect();
  // The page in screen pixels at actual size, times zoom - 1 above zoom 1; false on the printer, without
  // a canvas or while the screen's size in cm is unknown.
  bool GetZoomedPageSize(std::int32_t& width, std::int32_t& height) const;
  void GetPaperMetrics(TDeviceSizeRec& size) const { size = paper_; }
  const TDeviceSizeRec& Paper() const { return paper_; }
  // Which preview page a point (device pixels) hits and where, in whole percent of the page.
  bool HitTestPercent(std::int32_t x, std::int32_t y, std::int32_t& xPercent, std::int32_t& yPercent,
                      std::int32_t& page) const;

  std::int32_t WindowExtX() const { return windowExtX_; }
  std::int32_t WindowExtY() const { return windowExtY_; }
  const TPageRect& PageRect(std::size_t index) const { return pageRect_.at(index); }

  // How the document measures. While it is built, widths are taken on the printer: on the printer with
  // the output canvas's font, on the preview with that font sized to fontSize on the printer. While it
  // is drawn, on the output canvas.
  double TextWidthCm(std::string_view text, std::int32_t fontSize, bool building);
  // Ascent and descent of the output canvas's current font in cm; false when the device gives none.
  bool FontExtentsCm(double& ascent, double& descent);

 private:
  TPrintCanvas* canvas_;
  TKWPrinter* printer_;
  TDeviceCapsRec screenCaps_;
  TDeviceCapsRec printerCaps_;
  bool isPrinter_;
  TDeviceSizeRec screenClip_;
  TDeviceSizeRec paper_;
  double pointFactor_ = kPointFactor;
  std::int32_t windowExtX_ = 0;
  std::int32_t windowExtY_ = 0;
  std::int32_t zoom_ = 1;
  bool twoPages_ = false;
  std::array<TPageRect, 2> pageRect_{};
  std::uint8_t curPage_ = 0;
  std::int32_t viewTop_ = 0;
  std::int32_t viewLeft_ = 0;
  std::int32_t viewWidth_ = 0;
  std::int32_t viewHeight_ = 0;
  std::unique_ptr<TShadowDC> shadowDC_;
};

}  // namespace quarel::print
