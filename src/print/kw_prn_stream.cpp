#include "print/kw_prn_stream.h"

#include <algorithm>

#include "print/kw_printer.h"

namespace quarel::print {
namespace {

// The length of text without its last character (a multi-byte character is stepped over whole).
std::size_t WithoutLastChar(std::string_view text) {
  std::size_t n = text.size();
  if (n == 0) return 0;
  --n;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

// Inside the printer's printable area the text keeps a margin of its own, so that a plain printout does
// not start at the edge of what the printer can reach: 10 mm left and top, 5 mm right and bottom.
constexpr double kMargenVenstreTopMm = 10, kMargenHoejreBundMm = 5;

std::int32_t Pixels(double mm, std::int32_t pixelsPrTomme) {
  return static_cast<std::int32_t>(mm / 25.4 * pixelsPrTomme + 0.5);
}

std::size_t FirstCharLength(std::string_view text) {
  std::size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n;
}

TPrintCanvas& Canvas() { return KWPrinter().GetCanvas(); }

}  // namespace

TKWPrnBuffer::TKWPrnBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

void TKWPrnBuffer::Open() {
  TKWPrinter& printer = KWPrinter();
  printer.BeginDoc();
  open_ = true;
  Canvas().SetTextAlign(TTextAlign::Top);
  const TDeviceCapsRec caps = printer.GetHandle().GetDeviceCaps();
  start_ = {Pixels(kMargenVenstreTopMm, caps.LogPixelsX), Pixels(kMargenVenstreTopMm, caps.LogPixelsY)};
  cur_ = start_;
  finish_ = {printer.GetPageWidth() - Pixels(kMargenHoejreBundMm, caps.LogPixelsX),
             printer.GetPageHeight() - Pixels(kMargenHoejreBundMm, caps.LogPixelsY)};
  height_ = 0;
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void TKWPrnBuffer::Close() {
  if (!open_) return;
  open_ = false;
  try {
    Flush();
  } catch (...) {
    KWPrinter().EndDoc();
    throw;
  }
  KWPrinter().EndDoc();
}

TKWPrnBuffer::int_type TKWPrnBuffer::overflow(int_type ch) {
  Flush();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int TKWPrnBuffer::sync() {
  Flush();
  return 0;
}

void TKWPrnBuffer::Flush() {
  const std::string_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  // Text written while the stream is closed goes nowhere, as to a closed file.
  if (open_ && !text.empty()) Output(text);
}

void TKWPrnBuffer::Output(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    const char c = end ? '\0' : text[i];
    if (!end && static_cast<unsigned char>(c) >= 32) continue;
    if (!end && c != '\t' && c != '\n' && c != '\f' && c != '\r') continue;
    WriteRun(text.substr(start, i - start));
    start = i + 1;
    if (end) break;
    if (c == '\t') Tab();
    if (c == '\n') NewLine();
    if (c == '\f') NewPage();
  }
}

void TKWPrnBuffer::WriteRun(std::string_view run) {
  TPrintCanvas& canvas = Canvas();
  while (!run.empty()) {
    std::size_t n = run.size();
    std::int32_t width = canvas.TextWidth(run);
    while (n > 0 && cur_.X + width > finish_.X) {
      n = WithoutLastChar(run.substr(0, n));
      width = canvas.TextWidth(run.substr(0, n));
    }
    if (n == 0) {
      // Nothing fits behind what the line holds: on a new line. A character wider than the whole page
      // is written alone, so the text is never lost and the loop always moves on.
      if (cur_.X > start_.X) {
        NewLine();
        continue;
      }
      n = FirstCharLength(run);
      width = canvas.TextWidth(run.substr(0, n));
    }
    const std::int32_t h = canvas.TextHeight();
    if (height_ < h) height_ = h + 2;
    canvas.TextOut(cur_.X, cur_.Y, run.substr(0, n));
    run.remove_prefix(n);
    if (!run.empty())
      NewLine();
    else
      cur_.X += width;
  }
}

void TKWPrnBuffer::Tab() {
  TTextMetric tm;
  const std::int32_t width = Canvas().GetTextMetrics(tm) ? 8 * tm.AveCharWidth : 0;
  if (width <= 0) return;
  const std::int32_t x = cur_.X - start_.X;
  cur_.X = start_.X + x + width - ((x + width + 1) % width) + 1;
  if (cur_.X > finish_.X) NewLine();
}

void TKWPrnBuffer::NewLine() {
  const std::int32_t lineHeight = height_ > 0 ? height_ : Canvas().TextHeight();
  cur_.X = start_.X;
  cur_.Y += lineHeight;
  // The next line must fit below: an empty line is checked with the font's height too, so no text is
  // drawn beyond the page's end.
  if (cur_.Y > finish_.Y - 2 * lineHeight) NewPage();
  height_ = 0;
}

void TKWPrnBuffer::NewPage() {
  cur_ = start_;
  KWPrinter().NewPage();
}

TKWPrnStream::TKWPrnStream() : std::ostream(&buffer_) { exceptions(std::ios::badbit); }

TKWPrnStream::~TKWPrnStream() {
  try {
    buffer_.Close();
  } catch (...) {
    // a destructor cannot report the printer's error
  }
}

void TKWPrnStream::Open() {
  clear();
  buffer_.Open();
}

void TKWPrnStream::Close() {
  flush();
  buffer_.Close();
}

}  // namespace quarel::print
