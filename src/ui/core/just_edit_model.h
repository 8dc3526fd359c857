#pragma once
// The numeric edit's rules and state, without a screen: which keys typing may insert, the display form
// of a number text (decimal separator, fixed decimals, thousands grouping) shown while the control has
// no focus, and the bare editing form shown while the user types. The Qt control (ui/qt/just_edit.h)
// keeps its text here; a test types into it directly. The separators are the fixed Danish ones unless
// CommaChar / ThousandChar name others.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/exceptions.h"

namespace quarel::ui {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TLegalType { liDigits, liLitterals, liBoth };

// Raised by the setters of the numeric edit.
class JustEditException : public base::Exception {
 public:
  using Exception::Exception;
};

class JustEditModel {
 public:
  static constexpr char32_t kSystemDecimalSeparator = U',';
  static constexpr char32_t kSystemThousandSeparator = U'.';
  static constexpr char32_t kBackspace = U'\b';
  static constexpr int kMaxDecimals = 10;

  explicit JustEditModel(std::string name = {}) : Name(std::move(name)) {}

  // The control's name, in front of its error texts.
  std::string Name;
  TAlignment Alignment = TAlignment::taLeftJustify;
  // 0 means no limit; counts characters.
  int MaxLength = 0;
  // Entering selects the whole text.
  bool AutoSelect = true;

  bool Comma() const { return comma_; }
  void SetComma(bool v) { comma_ = v; }
  bool Thousand() const { return thousand_; }
  // True while StripLeadingZero is off raises "Property Thousand cannot be TRUE with property
  // StripLeadingZero being FALSE".
  void SetThousand(bool v);
  int Decimals() const { return decimals_; }
  // Above 10 raises "<Name>: Number of decimals cannot exceed 10!" and keeps the old value.
  void SetDecimals(int v);
  // A blank means the system's separator.
  char32_t CommaChar() const { return commaChar_; }
  void SetCommaChar(char32_t c) { commaChar_ = c; }
  char32_t ThousandChar() const { return thousandChar_; }
  void SetThousandChar(char32_t c) { thousandChar_ = c; }
  bool StripLeadingZero() const { return stripLeadingZero_; }
  void SetStripLeadingZero(bool v) { stripLeadingZero_ = v; }
  bool AllowNegativ() const { return allowNegativ_; }
  void SetAllowNegativ(bool v) { allowNegativ_ = v; }
  TLegalType LegalInput() const { return legalInput_; }
  void SetLegalInput(TLegalType v) { legalInput_ = v; }

  char32_t DecimalSeparator() const { return commaChar_ == U' ' ? kSystemDecimalSeparator : commaChar_; }
  char32_t ThousandSeparator() const { return thousandChar_ == U' ' ? kSystemThousandSeparator : thousandChar_; }

  // True when typing may insert the key (backspace always).
  bool Accepts(char32_t key) const;
  // Trimmed, thousands separators removed, a leading "-" kept with AllowNegativ.
  std::string UnformatText(std::string_view s) const;
  // With StripLeadingZero, leading "0"s go while the text is at least 2 characters long.
  std::string StripZeros(std::string_view s) const;
  // The display form: the decimals filled up or cut (never rounded), grouped by threes from the decimal
  // separator, a leading "-" kept with AllowNegativ and any other "-" dropped.
  std::string FormatText(std::string_view s) const;

  // The text as the control shows it: formatted without focus, bare while being edited.
  std::string GetText() const;
  // Shows the value formatted and sets ValueDouble to the number it reads as (0 when empty or no
  // number). The text already shown changes nothing.
  void SetText(std::string_view value);
  // The number last given through SetText or set directly; typing does not change it.
  double ValueDouble = 0;

  bool Focused() const { return focused_; }
  // Entering shows the bare text (and selects it with AutoSelect); leaving shows it formatted.
  void Enter();
  void Leave();
  // After the form definition is read: the text shown formatted.
  void Loaded();

  // The edit's caret and selection (character positions), as the control reports them.
  int CursorPos() const { return cursor_; }
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetEditState(std::string_view text, int cursor, int selStart, int selLength);
  // One typed key by the typing rules; true when the text changed.
  bool KeyPress(char32_t key);

 private:
  std::u32string text_;
  int cursor_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  bool focused_ = false;
  bool comma_ = false;
  bool thousand_ = true;
  int decimals_ = 0;
  char32_t commaChar_ = U' ';
  char32_t thousandChar_ = U' ';
  bool stripLeadingZero_ = true;
  bool allowNegativ_ = false;
  TLegalType legalInput_ = TLegalType::liDigits;
};

}  // namespace quarel::ui
