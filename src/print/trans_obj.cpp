/*
 * Turns centimetres and points into device units for one print run, either on the printer or on a
 * preview canvas. The constructor reads the device capabilities, creates the measuring context and
 * calls Recompute, which derives paper size, window extent and page rectangles and ends in
 * ApplyMapping. Changes of zoom or of the two-page view go through Recompute again, while
 * SetViewport and SetIsPrinter only store values, so their caller has to follow up. The length and
 * position conversions read these derived values and branch on isPrinter_.
 */
#include "print/trans_obj.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/numbers.h"
#include "print/kw_printer.h"

namespace quarel::print {
namespace {

// The window's margin around the page; an extended-precision constant.
constexpr long double kMarginFactor = 1.1L;

// The cast drops the fraction: 15 gives 16.5 and so 16.
std::int32_t TruncMargin(std::int32_t v) { return static_cast<std::int32_t>(v * kMarginFactor); }

std::int32_t RoundEven(double v) { return static_cast<std::int32_t>(base::RoundHalfEven(v)); }

}  // namespace

// ---- TShadowDC

void TShadowDC::AssignFont(const TDevFont& font) {
  // PixelsPerInch is not copied; the value already in font_ stays.
  font_.Name = font.Name;
  font_.Height = font.Height;
  font_.Style = font.Style;
  font_.Color = font.Color;
}

void TShadowDC::SetFontSize(std::int32_t points) {
  // The same formula as the printer branch of FontHeight. If the two differ, the preview measures
  // text in another height than the paper gets.
  font_.Height = -static_cast<std::int32_t>(trans_->PrinterCaps().LogPixelsY * (points / 72.0));
}

std::int32_t TShadowDC::TextWidth(std::string_view text) {
  if (text.empty()) return 0;
  try {
    return trans_->Printer().GetHandle().MeasureText(font_, text);
  } catch (const std::exception&) {
    return 0;
  }
}

std::int32_t TShadowDC::TextWidthDC(TPrintCanvas& dc, std::string_view text) {
  if (text.empty()) return 0;
  try {
    return dc.TextWidth(text);
  } catch (const std::exception&) {
    return 0;
  }
}

bool TShadowDC::GetTextMetrics(TTextMetric& tm) {
  try {
    return trans_->OutputCanvas().GetTextMetrics(tm);
  } catch (const std::exception&) {
    return false;
  }
}

// ---- TTransObj

TTransObj::TTransObj(TPrintCanvas* canvas) : canvas_(canvas), printer_(&KWPrinter()), isPrinter_(canvas == nullptr) {
  try {
    printerCaps_ = printer_->GetHandle().GetDeviceCaps();
  } catch (const std::exception&) {
    printerCaps_ = {};  // no printer: the paper measures 0 cm
  }
  if (canvas_ != nullptr) screenCaps_ = canvas_->GetDeviceCaps();
  RecreateShadowDC();
  // The new context starts with a default font, so the printer's resolution is filled in
  // afterwards.
  shadowDC_->Font().PixelsPerInch = printerCaps_.LogPixelsX;
  Recompute();
}

TTransObj::~TTransObj() = default;

void TTransObj::RecreateShadowDC() { shadowDC_ = std::make_unique<TShadowDC>(*this); }

void TTransObj::Recompute() {
  if (!isPrinter_ && canvas_ != nullptr) {
    const TDevRect clip = canvas_->DeviceClipRect();
    screenClip_.WidthPx = clip.Right - clip.Left + 1;
    screenClip_.HeightPx = clip.Bottom - clip.Top;
    // The share of the screen's pixels times its size in mm / 10: 960 of 1920 pixels on a screen
    // 520 mm wide are 26 cm.
    screenClip_.WidthCm =
        screenCaps_.HorzRes != 0 ? static_cast<double>(screenClip_.WidthPx) / screenCaps_.HorzRes * (screenCaps_.HorzSize / 10.0) : 0;
    screenClip_.HeightCm =
        screenCaps_.VertRes != 0 ? static_cast<double>(screenClip_.HeightPx) / screenCaps_.VertRes * (screenCaps_.VertSize / 10.0) : 0;
  }
  paper_ = {printerCaps_.HorzRes, printerCaps_.VertRes, printerCaps_.HorzSize / 10.0, printerCaps_.VertSize / 10.0};

  // Millimetres times 10 are units of 0.01 cm: 210 mm give 2100.
  const std::int32_t w = printerCaps_.HorzSize * 10;
  const std::int32_t h = printerCaps_.VertSize * 10;
  pageRect_ = {};
  if (isPrinter_ || canvas_ == nullptr) {
    windowExtX_ = w;
    windowExtY_ = h;
    pageRect_[0] = {0, 0, w, h};
  } else if (twoPages_) {
    // The spare width is split into four parts, one outside each page and two between them. For w
    // 2100 and h 2970, s is 4620 and g 105: the pages start at 105 and 2415, and both at 825 from
    // the top.
    const std::int32_t s = std::max(TruncMargin(2 * w), TruncMargin(h));
    const std::int32_t g = (s - 2 * w) / 4;
    pageRect_[0] = {g, (s - h) / 2, w, h};
    pageRect_[1] = {3 * g + w, (s - h) / 2, w, h};
    windowExtX_ = windowExtY_ = s;
  } else if (zoom_ > 1) {
    // No margin above zoom 1: the window is the page itself, and the enlarging comes from the
    // viewport given to SetViewport.
    windowExtX_ = w;
    windowExtY_ = h;
    pageRect_[0] = {0, 0, w, h};
  } else {
    // The page centred in a square with a margin of 10 %.
    const std::int32_t s = std::max(TruncMargin(w), TruncMargin(h));
    // For w 2100 and h 2970, s is 3267, which puts the page at 583, 148.
    pageRect_[0] = {(s - w) / 2, (s - h) / 2, w, h};
    windowExtX_ = windowExtY_ = s;
  }
  pointFactor_ = kPointFactor;
  ApplyMapping();
}

void TTransObj::ApplyMapping() {
  TPrintCanvas& c = OutputCanvas();
  // The printer gets no mapping, because XLen and YLen already return its pixels.
  if (!isPrinter_) {
    c.SetMapMode(zoom_ <= 1 ? TMapMode::Isotropic : TMapMode::Anisotropic);
    c.SetWindowExt(windowExtX_, windowExtY_);
    c.SetViewportOrg(viewLeft_, viewTop_);
    c.SetViewportExt(viewWidth_, viewHeight_);
  }
  c.SetTextAlign(TTextAlign::Baseline);
  c.Brush().Style = bsClear;
  c.SetBkTransparent(true);
}

std::int32_t TTransObj::FontHeight(std::int32_t points) const {
  // The preview rounds and the printer cuts: 10 points give -35 here and, at 600 pixels per inch,
  // -83 below.
  if (!isPrinter_) return -RoundEven(points * pointFactor_);
  return -static_cast<std::int32_t>(printerCaps_.LogPixelsY * (points / 72.0));
}

void TTransObj::SizeFont(TDevFont& font, std::int32_t points) const {
  font.Height = FontHeight(points);
  // A height in the device's units keeps its size when the printer canvas takes the printer's resolution.
  if (FontPixelsPerInch() > 0) font.PixelsPerInch = FontPixelsPerInch();
}

// Top comes before left. The canvas gets the new values with the next ApplyMapping, but
// HitTestPercent uses them at once.
void TTransObj::SetViewport(std::int32_t top, std::int32_t left, std::int32_t width, std::int32_t height) {
  viewTop_ = top;
  viewLeft_ = left;
  viewWidth_ = width;
  viewHeight_ = height;
}

std::int32_t TTransObj::XLen(double cm) const {
  // The printer keeps the sign of a negative length, the preview makes it 0. With 4800 pixels on
  // 20 cm, 2.5 cm are 600 pixels; on the preview they are 250 units. A paper of 0 cm gives 0
  // instead of a division by zero.
  if (isPrinter_) return paper_.WidthCm == 0 ? 0 : RoundEven(cm * paper_.WidthPx / paper_.WidthCm);
  return cm >= 0 ? static_cast<std::int32_t>(cm * 100) : 0;
}

std::int32_t TTransObj::YLen(double cm) const {
  if (isPrinter_) return paper_.HeightCm == 0 ? 0 : RoundEven(cm * paper_.HeightPx / paper_.HeightCm);
  return cm >= 0 ? static_cast<std::int32_t>(cm * 100) : 0;
}

// Only the preview adds the corner of the current page, so SetCurPage has to come before positions
// are asked for.
std::int32_t TTransObj::XPos(double cm) const { return XLen(cm) + (isPrinter_ ? 0 : pageRect_[curPage_].X); }

std::int32_t TTransObj::YPos(double cm) const { return YLen(cm) + (isPrinter_ ? 0 : pageRect_[curPage_].Y); }

double TTransObj::XDevToCm(std::int32_t units) const {
  if (!isPrinter_) return units / 100.0;
  return paper_.WidthPx == 0 ? 0 : units * paper_.WidthCm / paper_.WidthPx;
}

double TTransObj::YDevToCm(std::int32_t units) const {
  if (!isPrinter_) return units / 100.0;
  return paper_.HeightPx == 0 ? 0 : units * paper_.HeightCm / paper_.HeightPx;
}

double TTransObj::PrinterPxToCm(std::int32_t px) const {
  return paper_.WidthPx == 0 ? 0 : px * paper_.WidthCm / paper_.WidthPx;
}

TPrintCanvas& TTransObj::OutputCanvas() const {
  if (!isPrinter_ && canvas_ != nullptr) return *canvas_;
  return printer_->GetCanvas();
}

void TTransObj::SetIsPrinter(bool value) { isPrinter_ = value || canvas_ == nullptr; }

void TTransObj::SetZoom(std::int32_t value) {
  // The two-page view stays at zoom 1, which SetTwoPages has set.
  if (canvas_ == nullptr || twoPages_ || value == zoom_) return;
  zoom_ = value;
  Recompute();
}

void TTransObj::SetTwoPages(bool value) {
  if (canvas_ == nullptr || value == twoPages_) return;
  twoPages_ = value;
  // Reset in both directions: leaving the two-page view does not bring back an earlier zoom.
  zoom_ = 1;
  SetCurPage(0);
  Recompute();
}

void TTransObj::SetCurPage(std::int32_t index) {
  // Page 1 can be current in the two-page view only. Every other index becomes 0, which keeps
  // pageRect_[curPage_] within its two entries.
  curPage_ = twoPages_ && (index == 0 || index == 1) ? static_cast<std::uint8_t>(index) : 0;
}

void TTransObj::ClearPageRect() {
  if (isPrinter_ || canvas_ == nullptr) return;
  const TPageRect& r = pageRect_[curPage_];
  // A copy, not a reference, since the canvas's brush is overwritten on the next line.
  const TDevBrush saved = canvas_->Brush();
  canvas_->Brush() = {bsSolid, kColorWhite};
  canvas_->FillRect({r.X, r.Y, r.X + r.W, r.Y + r.H});
  canvas_->Brush() = saved;
}

bool TTransObj::GetZoomedPageSize(std::int32_t& width, std::int32_t& height) const {
  if (isPrinter_ || canvas_ == nullptr || screenClip_.WidthCm == 0 || screenClip_.HeightCm == 0) return false;
  // 21 cm of paper against a clip of 26 cm and 1000 pixels give 807 pixels. Zoom 2 keeps that
  // size, zoom 3 doubles it to 1614.
  width = static_cast<std::int32_t>(paper_.WidthCm / screenClip_.WidthCm * screenClip_.WidthPx);
  height = static_cast<std::int32_t>(paper_.HeightCm / screenClip_.HeightCm * screenClip_.HeightPx);
  if (zoom_ > 1) {
    width *= zoom_ - 1;
    height *= zoom_ - 1;
  }
  return true;
}

bool TTransObj::HitTestPercent(std::int32_t x, std::int32_t y, std::int32_t& xPercent, std::int32_t& yPercent,
                               std::int32_t& page) const {
  if (zoom_ == 1) {
    if (viewWidth_ == 0 || viewHeight_ == 0) return false;
    // Scales the point from the viewport back to window units, in 64 bits because the product can
    // outgrow 32.
    const auto xl = static_cast<std::int32_t>(static_cast<std::int64_t>(x - viewLeft_) * windowExtX_ / viewWidth_);
    const auto yl = static_cast<std::int32_t>(static_cast<std::int64_t>(y - viewTop_) * windowExtY_ / viewHeight_);
    const int pages = twoPages_ ? 2 : 1;
    for (int p = 0; p < pages; ++p) {
      const TPageRect& r = pageRect_[static_cast<std::size_t>(p)];
      if (r.W <= 0 || r.H <= 0) continue;
      if (xl >= r.X && xl <= r.X + r.W - 1 && yl >= r.Y && yl <= r.Y + r.H - 1) {
        // The hit test stops at W - 1, so the percentage runs from 0 to 99.
        xPercent = static_cast<std::int32_t>(static_cast<std::int64_t>(xl - r.X) * 100 / r.W);
        yPercent = static_cast<std::int32_t>(static_cast<std::int64_t>(yl - r.Y) * 100 / r.H);
        page = p;
        return true;
      }
    }
    return false;
  }
  if (canvas_ == nullptr) return false;
  const TDevRect clip = canvas_->DeviceClipRect();
  if (x < clip.Left || x > clip.Right || y < clip.Top || y > clip.Bottom) return false;
  const std::int32_t w = clip.Right - clip.Left + 1;
  const std::int32_t h = clip.Bottom - clip.Top + 1;
  xPercent = static_cast<std::int32_t>(static_cast<std::int64_t>(x) * 100 / w);
  yPercent = static_cast<std::int32_t>(static_cast<std::int64_t>(y) * 100 / h);
  page = 0;
  return true;
}

double TTransObj::TextWidthCm(std::string_view text, std::int32_t fontSize, bool building) {
  if (text.empty()) return 0;
  if (!building) {
    std::int32_t width = 0;
    try {
      width = OutputCanvas().TextWidth(text);
    } catch (const std::exception&) {
      width = 0;
    }
    // The width is in printer pixels or in preview units, so each needs its own conversion.
    return isPrinter_ ? PrinterPxToCm(width) : XDevToCm(width);
  }
  if (!shadowDC_) return 0;
  if (isPrinter_) return PrinterPxToCm(shadowDC_->TextWidthDC(printer_->GetCanvas(), text));
  // The canvas font's height is in preview units. AssignFont copies it, so SetFontSize has to come
  // second to replace it with printer pixels.
  shadowDC_->AssignFont(OutputCanvas().Font());
  shadowDC_->SetFontSize(fontSize);
  return PrinterPxToCm(shadowDC_->TextWidth(text));
}

bool TTransObj::FontExtentsCm(double& ascent, double& descent) {
  TTextMetric tm;
  // After FreeShadowDC this is false, although the metrics themselves come from the output canvas.
  if (!shadowDC_ || !shadowDC_->GetTextMetrics(tm)) return false;
  ascent = YDevToCm(tm.Ascent);
  descent = YDevToCm(tm.Descent);
  return true;
}

}  // namespace quarel::print
