/*
 * Turns the engine's drawing operations into QPainter calls and answers its questions about text
 * sizes with Qt font metrics. Measuring and drawing take their fonts from one small cache, so a
 * text is drawn with a font built exactly like the one it was measured with. Measuring works at
 * any time; Draw does nothing until Attach has supplied a painter, which the canvas only borrows.
 * Draw saves the painter, sets the coordinate mapping, draws and restores, so no operation leaves
 * its pen, clip or transform behind for the next.
 */
#include "print/qt/qt_canvas.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

#include "print/prt_glo.h"

namespace quarel::print::qt {
namespace {

constexpr std::size_t kFontCacheSize = 8;

// Color and Escapement stay out of the key because Draw applies them itself: a red and a black
// text in the same font share one entry. A further field that ToQFont comes to read must be
// compared here too, or Cached returns the wrong font.
bool SameFontKey(const TDevFont& a, const TDevFont& b) {
  return a.Height == b.Height && a.Style == b.Style && a.Name == b.Name;
}

Qt::PenStyle ToQtPenStyle(std::uint8_t style) {
  switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

QPen ToQPen(const TDevPen& pen) {
  QPen p(ToQColor(pen.Color));
  p.setStyle(ToQtPenStyle(pen.Style));
  // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transform; negative widths are
  // clamped to it.
  p.setWidth(std::max(0, pen.Width));
  return p;
}

QBrush ToQBrush(const TDevBrush& brush) {
  return brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.Color));
}

// Right and Bottom lie outside the rectangle.
QRect ToQRect(const TDevRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

// The whole name is compared without regard to case: "ARIAL" is mapped, while "Arial Narrow"
// passes through unchanged and is left to Qt's own font matching.
QString FontFamily(const std::string& name) {
  const QString n = QString::fromStdString(name);
  if (n.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
  if (n.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 ||
      n.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  if (n.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
  return n;
}

QFont ToQFont(const TDevFont& font) {
  QFont f(FontFamily(font.Name));
  f.setPixelSize(font.Em());
  f.setBold((font.Style & fsBold) != 0);
  f.setItalic((font.Style & fsItalic) != 0);
  f.setUnderline((font.Style & fsUnderline) != 0);
  f.setStrikeOut((font.Style & fsStrikeOut) != 0);
  // Measured widths must be the drawn ones on every device.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QColor ToQColor(COLORREF color) {
  const COLORREF c = ResolveColor(color);
  // Red is the low byte and blue the third: a resolved 0x0000FF gives QColor(255, 0, 0).
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QImage LoadPicture(const std::string& fileName) {
  // The limit is global to QImageReader, not part of this reader, so it is set before each read. A
  // file that is missing, unreadable or over the limit then gives a null image.
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
  QImageReader reader(QString::fromStdString(fileName));
  QImage image = reader.read();
  if (image.isNull()) throw EPrtError("Billedfilen kan ikke læses: " + fileName);
  return image;
}

TQtPainterCanvas::TQtPainterCanvas(const TDeviceCapsRec& caps, const TDevRect& area) : caps_(caps), area_(area) {}

TDeviceCapsRec TQtPainterCanvas::CapsOf(const QPaintDevice& device) {
  TDeviceCapsRec c;
  c.Technology = 1;
  c.HorzRes = device.width();
  c.VertRes = device.height();
  c.HorzSize = device.widthMM();
  c.VertSize = device.heightMM();
  c.LogPixelsX = device.logicalDpiX();
  c.LogPixelsY = device.logicalDpiY();
  c.BitsPixel = device.depth();
  c.Planes = 1;
  return c;
}

void TQtPainterCanvas::SetDevice(const TDeviceCapsRec& caps, const TDevRect& area) {
  caps_ = caps;
  area_ = area;
}

// The list runs from most to least recently used. A hit is moved to the front by splice, which
// relinks the node without copying it; a miss is built in front and the ninth entry drops off the
// end. The reference stays valid until its entry is dropped, so use it before asking for other
// fonts.
const TQtPainterCanvas::TCachedFont& TQtPainterCanvas::Cached(const TDevFont& font) {
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (SameFontKey(it->Key, font)) {
      if (it != fonts_.begin()) fonts_.splice(fonts_.begin(), fonts_, it);
      return fonts_.front();
    }
  QFont f = ToQFont(font);
  fonts_.push_front(TCachedFont{font, f, QFontMetricsF(f)});
  if (fonts_.size() > kFontCacheSize) fonts_.pop_back();
  return fonts_.front();
}

std::int32_t TQtPainterCanvas::MeasureText(const TDevFont& font, std::string_view text) {
  if (text.empty()) return 0;
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return static_cast<std::int32_t>(std::lround(Cached(font).Metrics.horizontalAdvance(s)));
}

bool TQtPainterCanvas::MeasureFont(const TDevFont& font, TTextMetric& tm) {
  const QFontMetricsF& m = Cached(font).Metrics;
  tm.Ascent = static_cast<std::int32_t>(std::lround(m.ascent()));
  tm.Descent = static_cast<std::int32_t>(std::lround(m.descent()));
  // The height is the sum of the rounded parts, so the three values always agree: ascent 14.6 and
  // descent 3.6 give 15 + 4 = 19, where rounding their sum would give 18.
  tm.Height = tm.Ascent + tm.Descent;
  tm.InternalLeading = std::max(0, tm.Height - font.Em());
  tm.ExternalLeading = static_cast<std::int32_t>(std::lround(m.leading()));
  tm.AveCharWidth = static_cast<std::int32_t>(std::lround(m.averageCharWidth()));
  tm.MaxCharWidth = static_cast<std::int32_t>(std::lround(m.maxWidth()));
  return true;
}

void TQtPainterCanvas::ApplyMapping(const TMapping& mapping) {
  if (mapping.Mode == TMapMode::Text) {
    painter_->setViewTransformEnabled(false);
    return;
  }
  // The window is stretched onto the viewport: with a window 2000 wide and a viewport 1000 wide at
  // origin 50, x = 400 lands on device pixel 250.
  painter_->setWindow(0, 0, mapping.WindowExt.X, mapping.WindowExt.Y);
  painter_->setViewport(mapping.ViewportOrg.X, mapping.ViewportOrg.Y, mapping.ViewportExt.X, mapping.ViewportExt.Y);
  painter_->setViewTransformEnabled(true);
}

void TQtPainterCanvas::Draw(const TDrawOp& op) {
  if (painter_ == nullptr) return;
  // A picture that does not load raises before the painter's state is touched.
  const QImage image = op.Op == TDrawOp::Kind::Picture ? LoadPicture(op.Text) : QImage();
  QPainter& p = *painter_;
  p.save();
  ApplyMapping(op.Mapping);
  switch (op.Op) {
    case TDrawOp::Kind::Text: {
      if (op.Text.empty()) break;
      const TCachedFont& f = Cached(op.Font);
      p.setFont(f.Font);
      p.setPen(ToQColor(op.Font.Color));
      if (op.Clipped) p.setClipRect(ToQRect(op.Clip));
      // drawText expects the baseline, so a text placed by its top edge is moved down by the
      // ascent.
      const double y = op.Align == TTextAlign::Baseline ? op.P1.Y : op.P1.Y + f.Metrics.ascent();
      const QString text = QString::fromStdString(op.Text);
      if (op.Font.Escapement != 0) {
        p.translate(op.P1.X, y);
        // Escapement counts tenths of a degree counterclockwise, while rotate turns clockwise: 900
        // becomes -90 and the text runs upwards. The origin is moved to the text's start first, so
        // it turns about that point.
        p.rotate(-op.Font.Escapement / 10.0);
        p.drawText(QPointF(0, 0), text);
      } else {
        p.drawText(QPointF(op.P1.X, y), text);
      }
      break;
    }
    case TDrawOp::Kind::Line:
      p.setPen(ToQPen(op.Pen));
      p.drawLine(op.P1.X, op.P1.Y, op.P2.X, op.P2.Y);
      break;
    case TDrawOp::Kind::Rectangle:
      p.setPen(ToQPen(op.Pen));
      p.setBrush(ToQBrush(op.Brush));
      // This QRect constructor counts both corners as inside, so the - 1 makes the width P2.X -
      // P1.X: from 10 to 20 it is 10.
      p.drawRect(QRect(QPoint(op.P1.X, op.P1.Y), QPoint(op.P2.X - 1, op.P2.Y - 1)));
      break;
    case TDrawOp::Kind::FillRect:
      // The target is op.Clip, not P1 and P2; a stretched picture takes its target from there too.
      if (op.Brush.Style != bsClear) p.fillRect(ToQRect(op.Clip), ToQColor(op.Brush.Color));
      break;
    case TDrawOp::Kind::Picture:
      if (op.Stretch)
        p.drawImage(ToQRect(op.Clip), image);
      else
        p.drawImage(QPoint(op.P1.X, op.P1.Y), image);
      break;
  }
  p.restore();
}

}  // namespace quarel::print::qt
