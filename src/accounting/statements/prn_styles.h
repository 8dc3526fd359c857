#pragma once
// The print styles of the statements: named section definitions built from the font and typography settings, each in
// a "_YES" variant (five cells, last year's figure in the fifth) and a "_NO" variant (four cells). One shared
// instance holds them; whoever prints copies the styles it needs into its own section writer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/section_writer.h"

namespace quarel::accounting {

// The width of the first cell of "PAGEHEADER" and of the note cell of every line style, in cm.
inline constexpr double kNoteColumnWidth = 1.5;

class TfPRPrnDf {
 public:
  // The upper-cased style names in the order of definition, each with its definition.
  struct Style {
    std::string Name;
    std::unique_ptr<print::TSectionDef> Def;
  };

  // Rebuilds every style from the current settings.
  void BuildStyles();
  // Copies the blank line and the named style with the ending of exYear into writer when it lacks them; false when
  // the style is not known.
  bool EnsureStyle(const std::string& name, print::THiPrintNT& writer, bool exYear) const;
  const std::vector<Style>& StyleList() const { return styles_; }
  const print::TSectionDef* FindStyle(const std::string& upperName) const;

  // Fonts from the settings "GenerelFont"/"GenerelStr" and "UdskOverFont"/"UdskOverStr".
  static print::THiFont LoadGeneralFont();
  static print::THiFont LoadHeadingFont();

 private:
  std::vector<Style> styles_;
};

// The shared instance: nil until someone made it.
std::unique_ptr<TfPRPrnDf>& PRPrnDfInstance();
// The shared instance, made and built when missing.
TfPRPrnDf& PRPrnDf();
// The shared instance rebuilt (made when missing).
TfPRPrnDf& RebuildPRPrnDf();

// The title line's style by the setting "UdskOverTypo"; empty for an unknown value.
std::string HeadingStyleName();

}  // namespace quarel::accounting
