#pragma once
// The text-output device of the printer object (the stream that AssignKWPrn binds): plain text written
// to the printer line by line, inside margins of 10 mm (left, top) and 5 mm (right, bottom) of the
// printable area. A line feed starts a new line, a form feed a new page, a tab moves to the next stop of
// 8 average characters from the left margin, a carriage return writes what came before it and stays on
// the line. A line longer than the page wraps at the last character that fits. The text is drawn in the
// font of the printer's canvas (KWPrinter().GetCanvas().Font()).
//
//   TKWPrnStream prn;
//   prn.Open();                 // the printer's job begins
//   prn << "Kunde\t4711\n";
//   prn.Close();                // the job ends
//
// Errors of the printer (EPrinter) pass out of the writing operations.

#include <array>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "print/device.h"

namespace quarel::print {

class TKWPrnBuffer : public std::streambuf {
 public:
  TKWPrnBuffer();
  void Open();
  void Close();
  bool IsOpen() const { return open_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  void Flush();
  void Output(std::string_view text);
  void WriteRun(std::string_view run);
  void Tab();
  void NewLine();
  void NewPage();

  std::array<char, 128> buffer_{};
  bool open_ = false;
  TDevPoint start_;  // the top left of the text, inside the margins
  TDevPoint cur_;
  TDevPoint finish_;
  std::int32_t height_ = 0;
};

class TKWPrnStream : public std::ostream {
 public:
  TKWPrnStream();
  // A stream still open ends its job.
  ~TKWPrnStream() override;

  // The printer's BeginDoc and a new page record.
  void Open();
  // Writes what is buffered and ends the job (the printer's EndDoc).
  void Close();
  bool IsOpen() const { return buffer_.IsOpen(); }

 private:
  TKWPrnBuffer buffer_;
};

}  // namespace quarel::print
