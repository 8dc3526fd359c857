/*
 * Turns canvas calls into self-contained drawing records and converts between logical units,
 * device pixels and font points. Each drawing method has MakeOp copy the current font, pen, brush
 * and mapping into a record, adds its own coordinates or text, and hands it to the device's Draw.
 * Since a record carries its state, later changes to the canvas do not affect it, and ReplayPage
 * can play it on another canvas.
 */
#include "print/device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quarel::print {
namespace {

// Computes a * b / c, with halves rounded away from zero: 5 * 1 / 2 gives 3, and -5 * 1 / 2 gives
// -3. A zero divisor gives 0.
std::int32_t MulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return 0;
  const long double v = static_cast<long double>(a) * static_cast<long double>(b) / static_cast<long double>(c);
  return static_cast<std::int32_t>(std::llround(v));
}

}  // namespace

COLORREF ResolveColor(COLORREF color) {
  // The top byte of a plain colour is dropped, so 0x02FF0000 becomes 0xFF0000.
  if ((color & kSystemColorFlag) == 0) return color & 0xFFFFFF;
  return color == kSystemColorWindow ? kColorWhite : kColorBlack;
}

std::int32_t TDevFont::Em() const { return std::max<std::int32_t>(1, std::abs(Height)); }

// The sign flips because a character height is negative: at 96 pixels per inch, -11 gives 8.25,
// rounded to 8 points, and SetSize(8) gives -11 again. A positive Height yields a negative size.
std::int32_t TDevFont::GetSize() const { return -MulDivRound(Height, 72, PixelsPerInch); }

void TDevFont::SetSize(std::int32_t points) { Height = -MulDivRound(points, PixelsPerInch, 72); }

// ---- mapping

double TMapping::XScale() const {
  if (Mode == TMapMode::Text || WindowExt.X == 0) return 1.0;
  return static_cast<double>(ViewportExt.X) / WindowExt.X;
}

double TMapping::YScale() const {
  if (Mode == TMapMode::Text || WindowExt.Y == 0) return 1.0;
  return static_cast<double>(ViewportExt.Y) / WindowExt.Y;
}

TDevPoint TMapping::LPtoDP(TDevPoint p) const {
  if (Mode == TMapMode::Text) return p;
  return {ViewportOrg.X + MulDivRound(p.X, ViewportExt.X, WindowExt.X),
          ViewportOrg.Y + MulDivRound(p.Y, ViewportExt.Y, WindowExt.Y)};
}

// Rounding makes this only an approximate inverse of LPtoDP: with a window extent of 1000 and a
// viewport extent of 600, logical 1 maps to pixel 1, which maps back to 2.
TDevPoint TMapping::DPtoLP(TDevPoint p) const {
  if (Mode == TMapMode::Text) return p;
  return {MulDivRound(p.X - ViewportOrg.X, WindowExt.X, ViewportExt.X),
          MulDivRound(p.Y - ViewportOrg.Y, WindowExt.Y, ViewportExt.Y)};
}

// ---- canvas

void TPrintCanvas::SetMapMode(TMapMode mode) { mapping_.Mode = mode; }

void TPrintCanvas::SetWindowExt(std::int32_t cx, std::int32_t cy) {
  if (cx == 0 || cy == 0) return;  // refused, as the platform refuses an empty extent
  mapping_.WindowExt = {cx, cy};
}

void TPrintCanvas::SetViewportOrg(std::int32_t x, std::int32_t y) { mapping_.ViewportOrg = {x, y}; }

void TPrintCanvas::SetViewportExt(std::int32_t cx, std::int32_t cy) {
  if (cx == 0 || cy == 0) return;
  // Uses the window extent as it is now, so mode and window extent must be set first; changing
  // them later does not refit the viewport. With a 1000 x 1000 window, (600, -400) has scales 0.6
  // and 0.4 and becomes (400, -400).
  if (mapping_.Mode == TMapMode::Isotropic) {
    // Both axes take the smaller of the two scales, each keeping its sign.
    const double sx = std::abs(static_cast<double>(cx) / mapping_.WindowExt.X);
    const double sy = std::abs(static_cast<double>(cy) / mapping_.WindowExt.Y);
    if (sx < sy)
      cy = (cy < 0 ? -1 : 1) * static_cast<std::int32_t>(std::lround(std::abs(mapping_.WindowExt.Y) * sx));
    else if (sy < sx)
      cx = (cx < 0 ? -1 : 1) * static_cast<std::int32_t>(std::lround(std::abs(mapping_.WindowExt.X) * sy));
    // Shrinking can round an extent to 0, which would be a zero divisor in DPtoLP.
    if (cx == 0) cx = 1;
    if (cy == 0) cy = 1;
  }
  mapping_.ViewportExt = {cx, cy};
}

TDevRect TPrintCanvas::GetClipBox() const {
  const TDevRect d = DeviceClipRect();
  const TDevPoint a = mapping_.DPtoLP({d.Left, d.Top});
  const TDevPoint b = mapping_.DPtoLP({d.Right, d.Bottom});
  // A negative extent mirrors its axis, so the corners are sorted again.
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

std::int32_t TPrintCanvas::TextHeight() {
  TTextMetric tm;
  return GetTextMetrics(tm) ? tm.Height : 0;
}

TDrawOp TPrintCanvas::MakeOp(TDrawOp::Kind kind) {
  // Runs before the state is copied, so a state change made by the hook still reaches the record.
  BeforeDraw();
  TDrawOp op;
  op.Op = kind;
  op.Font = font_;
  op.Pen = pen_;
  op.Brush = brush_;
  op.Align = align_;
  op.Transparent = transparent_;
  op.Mapping = mapping_;
  return op;
}

void TPrintCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  TDrawOp op = MakeOp(TDrawOp::Kind::Text);
  op.P1 = {x, y};
  op.Text = text;
  Draw(op);
}

void TPrintCanvas::TextRect(const TDevRect& clip, std::int32_t x, std::int32_t y, std::string_view text) {
  TDrawOp op = MakeOp(TDrawOp::Kind::Text);
  op.P1 = {x, y};
  op.Clipped = true;
  op.Clip = clip;
  op.Text = text;
  Draw(op);
}

void TPrintCanvas::LineTo(std::int32_t x, std::int32_t y) {
  TDrawOp op = MakeOp(TDrawOp::Kind::Line);
  op.P1 = penPos_;
  op.P2 = {x, y};
  penPos_ = {x, y};
  Draw(op);
}

void TPrintCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  TDrawOp op = MakeOp(TDrawOp::Kind::Rectangle);
  op.P1 = {x1, y1};
  op.P2 = {x2, y2};
  Draw(op);
}

void TPrintCanvas::FillRect(const TDevRect& rect) {
  TDrawOp op = MakeOp(TDrawOp::Kind::FillRect);
  // The area travels in Clip while Clipped stays false; Draw must go by the kind.
  op.Clip = rect;
  Draw(op);
}

void TPrintCanvas::DrawPicture(std::int32_t x, std::int32_t y, const std::string& fileName) {
  TDrawOp op = MakeOp(TDrawOp::Kind::Picture);
  op.P1 = {x, y};
  op.Text = fileName;
  Draw(op);
}

void TPrintCanvas::StretchPicture(const TDevRect& rect, const std::string& fileName) {
  TDrawOp op = MakeOp(TDrawOp::Kind::Picture);
  op.Stretch = true;
  op.Clip = rect;
  op.P1 = {rect.Left, rect.Top};
  op.Text = fileName;
  Draw(op);
}

void ReplayPage(const TPageRecording& page, TPrintCanvas& target) {
  // Goes straight to Draw, bypassing MakeOp and with it BeforeDraw and the target's current state.
  for (const TDrawOp& op : page) target.Draw(op);
}

}  // namespace quarel::print
