#pragma once
// The print dialog's two settings dialogs as models: "Udskriftsmargin" (margins and the distances of
// header and footer from the paper's edge, in millimetres) and "Skrifttype" (the fonts of the printouts'
// text kinds and the typography choices of the print styles). Settings of section "Print".

#include <array>
#include <span>
#include <string>
#include <vector>

#include "accounting/settings.h"

namespace quarel::accounting {

class TMarginModel {
 public:
  explicit TMarginModel(TSettingContainer& c) : c_(c) {}

  // The edits in order: left, right, top, bottom, header, footer.
  static constexpr std::array<const char*, 6> kNavne = {"LeftMargin",   "RightMargin",    "TopMargin",
                                                        "BottomMargin", "HeaderFromEdge", "FooterFromEdge"};
  // Reads the settings into Tekster and keeps them.
  void InitDialog();
  // An edit read as an integer (the kept value when it is none) differs from the kept value.
  bool DialogAendret() const;
  // Stores the edits read the same way; the header and footer distances at least 0, the margins as typed.
  void GemDialog();

  std::array<std::string, 6> Tekster;

 private:
  std::int32_t Laest(std::size_t i) const;

  TSettingContainer& c_;
  std::array<std::int32_t, 6> gemt_{};
};

struct TFontRaekke {
  const char* Tekst;     // the row's caption
  const char* NavnFelt;  // the edits' names
  const char* StrFelt;
  const char* Navn;  // the settings
  const char* Str;
};
std::span<const TFontRaekke> FontRaekker();

struct TTypoValg {
  const char* Kombi;
  const char* Setting;
  const char* Tekst;       // the row's caption
  const char* Overskrift;  // a caption above the row, or nullptr
  std::vector<const char*> Tekster;  // the captions of "Type-1", "Type-2", ...
};
std::span<const TTypoValg> TypoValg();

class TFontModel {
 public:
  explicit TFontModel(TSettingContainer& c) : c_(c) {}

  // The caption of a code of a combo, "" when the code is none of its codes.
  static std::string TypoCaption(const TTypoValg& v, const std::string& kode);
  // The code of a caption, "" when the caption is none of the choices.
  static std::string TypoCode(const TTypoValg& v, const std::string& tekst);

  // The edits (name, size per row) and the combos' captions from the settings.
  void FormCreate();
  // Stores the edits as they stand and the combos' codes; only after OK.
  void Gem();
  // The size edit of a row as an integer, 11 when it is none.
  int Stoerrelse(std::size_t raekke) const;

  std::vector<std::string> Navne, Stoerrelser;
  std::vector<std::string> Typo;  // the captions shown, per combo

 private:
  TSettingContainer& c_;
};

}  // namespace quarel::accounting
