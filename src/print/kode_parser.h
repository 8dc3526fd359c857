#pragma once
// Print codes: named placeholders such as "%Dato%" that a header, footer or heading text holds and that
// are replaced by current values just before the text is printed. A code parser holds the codes in the
// order they were added and applies them in that order. Which codes exist and what their values are is
// up to the caller.

#include <cstdint>
#include <memory>
#include <string>

#include "base/obj_list.h"
#include "base/obj_values.h"

namespace quarel::print {

class TCustomKode : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 11900;

  TCustomKode(std::string name, std::string codeText, std::string value);

  const std::string& GetName() const { return name_.GetValue(); }
  const std::string& GetCodeText() const { return codeText_.GetValue(); }
  const std::string& GetValue() const { return value_.GetValue(); }
  void SetValue(std::string text) { value_.SetValue(std::move(text)); }

  // While the text holds the code text in its exact letter case, the first occurrence in any letter
  // case is replaced by the value; answers the number of replacements. A value that holds the code text
  // itself is never searched again, so every replacement ends.
  std::uint16_t ReplaceIn(std::string& text) const;

  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjString name_;
  base::TObjString codeText_;
  base::TObjString value_;
};

class TKode : public TCustomKode {
 public:
  using TCustomKode::TCustomKode;
};

// An owning list of codes.
class TKodeList : public base::TObjList {
 public:
  std::int32_t AddKode(std::unique_ptr<TCustomKode> code) { return Add(std::move(code)); }
  // The list's index error outside the list.
  TCustomKode& GetKode(std::int32_t index) const { return ItemAs<TCustomKode>(index); }
  // Frees the first code of that name (without regard to the case of a to z unless caseSensitive).
  bool RemoveKode(const std::string& name, bool caseSensitive);
};

class TKodeParser : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 11950;

  TKodeList Codes;

  // The code text of the first code of exactly that name; empty when there is none.
  std::string GetCodeText(const std::string& name) const;
  // Every code in list order on the text as the codes before it left it; the number of replacements.
  std::uint16_t ReplaceCodes(std::string& text) const;

  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::print
