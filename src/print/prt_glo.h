#pragma once
// The exceptions of the print engine's documents and tables, and two small tests that the whole engine
// shares.

#include <string>
#include <string_view>

#include "base/exceptions.h"

namespace quarel::print {

class EPrtError : public base::Exception {
 public:
  using Exception::Exception;
};

class EPrtTableError : public EPrtError {
 public:
  using EPrtError::EPrtError;
};

class EPrtTableWidth : public EPrtTableError {
 public:
  using EPrtTableError::EPrtTableError;
};

// A length counts as zero below 0.001 cm.
inline bool IsZeroCm(double value) { return value > -0.001 && value < 0.001; }

// True when every character is one of "%", "+", ",", "-", ".", "0" to "9"; an empty text counts as a
// number. The document's default test of a cell text that may be filled with asterisks.
bool IsNumberText(std::string_view s);

// A text taken from data (a name, an address, a remark, a line text, a print-code value) for a document
// text: every "#" doubled, so the text prints as it stands and never switches the style. "_" keeps its
// meaning of a line break inside a cell.
std::string EscapeCodes(std::string_view text);

// A modal warning with one OK button, through the user-interaction interface.
void ShowPrtWarning(const std::string& text);

// Where a debug dump named name is written: a name in the form of the original platform (a drive letter
// or backslashes, such as "c:\debug.txt") goes into the user's own settings folder under its last part.
std::string DebugFilePath(const std::string& name);
// A debug dump (names, CPR numbers, amounts): Windows-1252 text in a file only its owner can read,
// replaced whole. A failure follows the process's rule for text outputs (base/text_output.h).
void WriteDebugText(const std::string& path, const std::string& text);

}  // namespace quarel::print
