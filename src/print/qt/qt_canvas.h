#pragma once
// The Qt painter as a device of the print engine: the canvas the preview draws on, and the one the Qt
// printer plays its pages on. Measuring needs no painter (fonts are sized in pixels of the device);
// drawing needs one attached.
//
// Font names the printouts use are the Windows fonts; they resolve to the metric-compatible Liberation
// fonts ("Times New Roman" to Liberation Serif, "Arial" and "MS Sans Serif" to Liberation Sans, "Courier
// New" to Liberation Mono).

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <cstdint>
#include <list>
#include <string>

#include "print/device.h"

class QPainter;
class QPaintDevice;

namespace quarel::print::qt {

// The Qt family a font name of the printouts resolves to.
QString FontFamily(const std::string& name);
// A font of the engine as a Qt font sized in pixels.
QFont ToQFont(const TDevFont& font);
QColor ToQColor(COLORREF color);

// Pictures larger than this (decoded) are refused.
inline constexpr int kPictureAllocationLimitMb = 128;

// A picture file read through QImageReader within the allocation limit; raises EPrtError when the file
// does not load.
QImage LoadPicture(const std::string& fileName);

class TQtPainterCanvas : public TPrintCanvas {
 public:
  // caps: the device's capabilities; area: its drawable area in device pixels.
  TQtPainterCanvas(const TDeviceCapsRec& caps, const TDevRect& area);

  // The capabilities of a paint device (a widget, an image).
  static TDeviceCapsRec CapsOf(const QPaintDevice& device);

  // The painter of a paint or a job; nil detaches (drawing then does nothing).
  void Attach(QPainter* painter) { painter_ = painter; }
  QPainter* Painter() const { return painter_; }
  void SetDevice(const TDeviceCapsRec& caps, const TDevRect& area);

  TDeviceCapsRec GetDeviceCaps() const override { return caps_; }
  TDevRect DeviceClipRect() const override { return area_; }
  std::int32_t MeasureText(const TDevFont& font, std::string_view text) override;
  bool MeasureFont(const TDevFont& font, TTextMetric& tm) override;
  void Draw(const TDrawOp& op) override;

 private:
  struct TCachedFont {
    TDevFont Key;
    QFont Font;
    QFontMetricsF Metrics;
  };
  // The Qt font and metrics of a font, kept for the fonts used last.
  const TCachedFont& Cached(const TDevFont& font);
  void ApplyMapping(const TMapping& mapping);

  TDeviceCapsRec caps_;
  TDevRect area_;
  QPainter* painter_ = nullptr;
  std::list<TCachedFont> fonts_;
};

}  // namespace quarel::print::qt
