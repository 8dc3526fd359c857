#pragma once
// The exceptions of the print engine's documents and tables, and two small tests that the whole engine
// shares.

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

}  // namespace quarel::print
