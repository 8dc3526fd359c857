/*
 * Turns keys into a display text and calculates strictly from left to right, so 2 + 3 * 4 = gives
 * 20. Key edits the text or hands over to Operator, whose result passes through ShowValue for
 * formatting and ShowText for the length check. The text is also the operand, read back by
 * DisplayValue, and the status tells whether the next digit starts a new number.
 */
#include "ui/core/calculator_engine.h"

#include <algorithm>
#include <cmath>

#include "base/exceptions.h"
#include "base/numbers.h"
#include "platform/codec.h"

namespace quarel::ui {

void CalculatorEngine::CheckDecimals(int decimals) {
  if (decimals < 0 || decimals > kMaxDecimals)
    throw base::Exception("Number of significant decimals must be in range 0..6");
}

// The shown text stays as it is; the new count applies from the next formatted value.
void CalculatorEngine::SetDecimals(int decimals) {
  CheckDecimals(decimals);
  decimals_ = decimals;
}

std::string CalculatorEngine::Display() const { return status_ == Status::Error ? "Error" : display_; }

double CalculatorEngine::DisplayValue() const { return base::TekstTilTal(display_); }

void CalculatorEngine::Clear() {
  status_ = Status::NewNumber;
  display_ = "0";
  accumulator_ = 0;
  pending_ = 0;
}

void CalculatorEngine::StepDecimals(int delta) {
  Clear();
  decimals_ = std::clamp(decimals_ + delta, 0, kMaxDecimals);
}

void CalculatorEngine::ShowText(const std::string& text) {
  // With 2 decimals 17 characters fit and 18 do not, separators included. On failure display_
  // keeps its former text.
  if (platform::utf8Length(text) > static_cast<std::size_t>(decimals_) + 15) {
    if (OnBeep) OnBeep();
    status_ = Status::Error;
    return;
  }
  display_ = text;
}

void CalculatorEngine::ShowValue(double value) {
  if (!std::isfinite(value)) {
    if (OnBeep) OnBeep();
    status_ = Status::Error;
    return;
  }
  ShowText(base::FormatReal(0, decimals_, true, value));
}

// Two operators in a row also calculate: 5 + * applies the + to the shown 5 and gives 10.
void CalculatorEngine::Operator(char32_t op) {
  const double a = accumulator_;
  const double v = DisplayValue();
  switch (pending_) {
    case U'*': ShowValue(a * v); break;
    case U'+': ShowValue(v + a); break;
    case U'-': ShowValue(a - v); break;
    case U'/':
      if (v == 0)
        status_ = Status::Error;
      else
        ShowValue(a / v);
      break;
    default: break;  // none pending, or "="
  }
  // The accumulator and pending operator may stay stale here, since only C is accepted next and it
  // resets both.
  if (status_ == Status::Error) return;
  status_ = Status::NewNumber;
  accumulator_ = DisplayValue();
  pending_ = op;
}

void CalculatorEngine::Key(char32_t key) {
  if (key >= U'a' && key <= U'z') key = key - U'a' + U'A';
  if (status_ == Status::Error && key != U'C') return;
  if (key >= U'0' && key <= U'9') {
    if (status_ == Status::NewNumber || display_ == "0") display_.clear();
    // Set before ShowText, which may change it to Error; the other order would hide that.
    status_ = Status::Typing;
    ShowText(display_ + static_cast<char>(key));
  } else if (key == kBackspace) {
    if (!display_.empty()) {
      std::u32string cps = platform::utf8ToCodePoints(display_);
      cps.pop_back();
      display_ = platform::codePointsToUtf8(cps);
    }
    if (display_.empty()) display_ = "0";
    // A result can be edited too: 12, backspace, 5 gives 15.
    status_ = Status::Typing;
  } else if (key == U'#') {
    // The status stays, so after a result the next digit replaces the negated number.
    ShowValue(-DisplayValue());
  } else if (key == U'*' || key == U'+' || key == U'-' || key == U'/' || key == U'=') {
    Operator(key);
  } else if (key == U'C') {
    Clear();
  } else if (key == kDecimalSeparator) {
    if (display_.find(',') == std::string::npos) {
      // Continues the shown text: from the initial 0, the separator and 5 give 0,5.
      display_ += ',';
      status_ = Status::Typing;
    }
  }
}

void CalculatorEngine::Store(int n) {
  if (n < 1 || n > 3) return;
  memories_[static_cast<std::size_t>(n - 1)] = DisplayValue();
  memoryTexts_[static_cast<std::size_t>(n - 1)] = display_;
}

void CalculatorEngine::Recall(int n) {
  if (n < 1 || n > 3 || status_ == Status::Error) return;
  // Formatted with the present decimals: 0,33 stored at 2 decimals is recalled as 0 at 0 decimals.
  ShowValue(memories_[static_cast<std::size_t>(n - 1)]);
}

void CalculatorEngine::ClearMemories() {
  memories_ = {};
  memoryTexts_ = {"0", "0", "0"};
}

double CalculatorEngine::Memory(int n) const { return n >= 1 && n <= 3 ? memories_[static_cast<std::size_t>(n - 1)] : 0; }

const std::string& CalculatorEngine::MemoryText(int n) const {
  // Static, so the returned reference stays valid.
  static const std::string none;
  return n >= 1 && n <= 3 ? memoryTexts_[static_cast<std::size_t>(n - 1)] : none;
}

}  // namespace quarel::ui
