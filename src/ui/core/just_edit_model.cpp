#include "ui/core/just_edit_model.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "ui/core/tegnsaet.h"

namespace quarel::ui {

namespace {

std::u32string Cps(std::string_view s) { return platform::utf8ToCodePoints(s); }
std::string Utf8(const std::u32string& s) { return platform::codePointsToUtf8(s); }

}  // namespace

void JustEditModel::SetThousand(bool v) {
  if (v && !stripLeadingZero_)
    throw JustEditException("Property Thousand cannot be TRUE with property StripLeadingZero being FALSE");
  thousand_ = v;
}

void JustEditModel::SetDecimals(int v) {
  if (v > kMaxDecimals) throw JustEditException(Name + ": Number of decimals cannot exceed 10!");
  decimals_ = v < 0 ? 0 : v;
}

bool JustEditModel::Accepts(char32_t key) const {
  if (key == kBackspace) return true;
  const bool digit = key >= U'0' && key <= U'9';
  // Characters outside the single-byte code page can never be stored.
  const bool printable = KanGemmes(key);
  bool accepted = false;
  switch (legalInput_) {
    case TLegalType::liDigits: accepted = digit; break;
    case TLegalType::liLitterals: accepted = printable && !digit; break;
    case TLegalType::liBoth: accepted = printable; break;
  }
  // The extra characters follow the separators in force, whichever property was set last.
  if (comma_ && key == DecimalSeparator()) accepted = true;
  if (thousand_ && key == ThousandSeparator()) accepted = true;
  if (allowNegativ_ && key == U'-') accepted = true;
  return accepted;
}

std::string JustEditModel::UnformatText(std::string_view s) const {
  std::u32string t = Cps(base::TrimBlanks(s));
  bool negative = false;
  if (allowNegativ_ && !t.empty() && t.front() == U'-') {
    negative = true;
    t.erase(0, 1);
  }
  std::erase(t, ThousandSeparator());
  if (negative) t.insert(t.begin(), U'-');
  return Utf8(t);
}

std::string JustEditModel::StripZeros(std::string_view s) const {
  std::u32string t = Cps(s);
  if (stripLeadingZero_)
    while (t.size() >= 2 && t.front() == U'0') t.erase(0, 1);
  return Utf8(t);
}

std::string JustEditModel::FormatText(std::string_view s) const {
  std::u32string t = Cps(s);
  bool negative = false;
  if (allowNegativ_) {
    const std::size_t minus = t.find(U'-');
    if (minus == 0) {
      negative = true;
      t.erase(0, 1);
    } else if (minus != std::u32string::npos) {
      t.erase(minus, 1);
    }
  }
  t = Cps(StripZeros(UnformatText(Utf8(t))));

  const char32_t sep = DecimalSeparator();
  // p is the 1-based position of the decimal separator, 0 when there is none.
  const std::size_t found = t.find(sep);
  std::size_t p = found == std::u32string::npos ? 0 : found + 1;
  if (comma_) {
    const std::u32string zeros(static_cast<std::size_t>(decimals_), U'0');
    if (p == 1) {
      t = U"0" + t + zeros;
    } else if (p > 1) {
      t += zeros;
    } else if (!t.empty()) {
      p = t.size() + 1;
      t += sep;
      t += zeros;
    } else {
      t = U"0";
      t += sep;
      t += zeros;
    }
    // Decimals beyond the number asked for are cut off, never rounded.
    const std::size_t first = t.find(sep);
    if (first != std::u32string::npos && t.size() > first + 1 + static_cast<std::size_t>(decimals_))
      t.resize(first + 1 + static_cast<std::size_t>(decimals_));
  }
  if (thousand_) {
    if (!comma_) p = t.size() + 1;
    long q = static_cast<long>(p) - 3;
    while (q > 1) {
      t.insert(static_cast<std::size_t>(q - 1), 1, ThousandSeparator());
      q -= 3;
    }
  }
  if (negative) t.insert(t.begin(), U'-');
  return Utf8(t);
}

std::string JustEditModel::GetText() const { return Utf8(text_); }

void JustEditModel::SetText(std::string_view value) {
  if (value == GetText()) return;
  text_ = Cps(FormatText(value));
  cursor_ = static_cast<int>(text_.size());
  selStart_ = selLength_ = 0;
  ValueDouble = value.empty() ? 0.0 : base::StrToFloatDef(UnformatText(value), 0.0);
}

void JustEditModel::Enter() {
  focused_ = true;
  text_ = Cps(UnformatText(Utf8(text_)));
  cursor_ = static_cast<int>(text_.size());
  selStart_ = 0;
  selLength_ = AutoSelect ? cursor_ : 0;
}

void JustEditModel::Leave() {
  focused_ = false;
  text_ = Cps(FormatText(Utf8(text_)));
  cursor_ = static_cast<int>(text_.size());
  selStart_ = selLength_ = 0;
}

void JustEditModel::Loaded() { text_ = Cps(FormatText(Utf8(text_))); }

void JustEditModel::SetEditState(std::string_view text, int cursor, int selStart, int selLength) {
  text_ = Cps(text);
  const int n = static_cast<int>(text_.size());
  cursor_ = std::clamp(cursor, 0, n);
  selStart_ = std::clamp(selStart, 0, n);
  selLength_ = std::clamp(selLength, 0, n - selStart_);
}

bool JustEditModel::KeyPress(char32_t key) {
  if (!Accepts(key)) return false;
  const bool selected = selLength_ > 0;
  if (key == U'-') {
    if (!allowNegativ_) return false;
    if (text_.find(U'-') != std::u32string::npos && !selected) return false;
  }
  if (comma_) {
    const char32_t sep = DecimalSeparator();
    const bool hasSep = text_.find(sep) != std::u32string::npos;
    // The whole part has reached its room: typing goes on in the decimals.
    if (key != sep && !hasSep && MaxLength > 0 &&
        static_cast<int>(text_.size()) + 1 + decimals_ >= MaxLength && !selected && !text_.empty() &&
        key != kBackspace)
      key = sep;
    if (key == sep && hasSep && !selected) return false;
  }
  if (key == kBackspace) {
    if (selected) {
      text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
      cursor_ = selStart_;
    } else if (cursor_ > 0) {
      text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
      --cursor_;
    } else {
      return false;
    }
  } else {
    const int length = static_cast<int>(text_.size()) - selLength_ + 1;
    if (MaxLength > 0 && length > MaxLength) return false;
    if (selected) {
      text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
      cursor_ = selStart_;
    }
    text_.insert(static_cast<std::size_t>(cursor_), 1, key);
    ++cursor_;
  }
  selStart_ = cursor_;
  selLength_ = 0;
  return true;
}

}  // namespace quarel::ui
