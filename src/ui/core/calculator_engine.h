#pragma once
// The pocket calculator's arithmetic and display, without a screen: keys in, display text out. Each
// operator applies the pending one to the accumulator and the display's value; "=" leaves itself
// pending, so a following operator starts from the shown result. The display shows the number with
// the Danish separators and exactly the chosen decimals (0 to 6); what is carried on is the value the
// display shows, so with 2 decimals 1 / 3 = gives 0,33 and then * 3 = gives 0,99.

#include <array>
#include <functional>
#include <string>

namespace quarel::ui {

class CalculatorEngine {
 public:
  enum class Status { NewNumber = 0, Typing = 1, Error = 2 };
  static constexpr char32_t kDecimalSeparator = U',';
  static constexpr char32_t kBackspace = U'\b';
  static constexpr int kMaxDecimals = 6;

  CalculatorEngine() { Clear(); }

  // Raises base::Exception "Number of significant decimals must be in range 0..6" outside 0 to 6.
  static void CheckDecimals(int decimals);

  int Decimals() const { return decimals_; }
  // Checked as CheckDecimals.
  void SetDecimals(int decimals);

  // The display: "Error" while in the error status.
  std::string Display() const;
  Status GetStatus() const { return status_; }
  // The display read as a number: thousands points dropped, "," as the decimal separator; a text that
  // is no number (a lone "-") reads as 0.
  double DisplayValue() const;

  // A key typed or sent by a button: "0"-"9", the decimal separator, backspace, "#" (change sign),
  // "+", "-", "*", "/", "=", "C" (clear; lower case too). Any other key is ignored; in the error status
  // every key but "C" is.
  void Key(char32_t key);
  // Status 0, display "0", accumulator 0, no pending operator.
  void Clear();
  // The decimals spin: clears, then one decimal less (at least 0) or more (at most 6).
  void StepDecimals(int delta);

  // Memories 1 to 3: store the display's value (the label shows the display text), recall it as a
  // value is shown (the status stays), clear all three.
  void Store(int n);
  void Recall(int n);
  void ClearMemories();
  double Memory(int n) const;
  const std::string& MemoryText(int n) const;

  // Sounds when a text is too long for the display.
  std::function<void()> OnBeep;

 private:
  void ShowValue(double value);
  // A text longer than decimals + 15 characters is not shown: beep and the error status.
  void ShowText(const std::string& text);
  void Operator(char32_t op);

  Status status_ = Status::NewNumber;
  int decimals_ = 0;
  double accumulator_ = 0;
  char32_t pending_ = 0;
  std::string display_;
  std::array<double, 3> memories_{};
  std::array<std::string, 3> memoryTexts_{"0", "0", "0"};
};

}  // namespace quarel::ui
