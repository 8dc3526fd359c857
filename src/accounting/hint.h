#pragma once
// Input tips: one tip per input window, numbered by the window's screen type, shown in a small modal
// dialog. A tip line may pick out one run of words with codes of "#" and a letter in front of and
// behind it ("Klik på #F#BOpl.seddel#F#B for ..."): F bold, B blue, R red, T indented 9 pixels further,
// K, U and G accepted without effect. A faulty line (an odd number of codes, or an opening letter outside
// "FKURBGT") is drawn as written and reported once when the tip is shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/core/grid_model.h"

namespace quarel::accounting {

struct THintObj {
  std::uint8_t Number = 0;  // the screen type of the window
  bool Shown = true;
  std::vector<std::string> Lines;
};

// One run of a tip line, drawn after the one before it, shifted right by Indent pixels.
struct THintRun {
  std::string Text;
  bool Bold = false;
  ui::TColor Color = ui::clBlack;
  std::int32_t Indent = 0;
  bool operator==(const THintRun&) const = default;
};

struct THintLine {
  std::vector<THintRun> Runs;  // empty for an empty line
  // Why the line is drawn as written; empty for a sound line.
  std::string Fault;
};

inline constexpr std::int32_t kHintLeft = 2;     // pixels from the list's left edge
inline constexpr std::int32_t kHintIndent = 9;   // per "T" code
inline constexpr ui::TColor kHintBlue = 0xFF0000;  // $00BBGGRR
inline constexpr ui::TColor kHintRed = 0x0000FF;

THintLine ParseHintLine(const std::string& line);

class THint;
// Shows the dialog for a tip modally (installed by the window library).
using THintDialogRunner = std::function<void(THint& hint, const THintObj& tip, const std::vector<THintLine>& lines)>;

class THint {
 public:
  const std::vector<THintObj>* HintList = nullptr;  // not owned
  std::int32_t HintIndex = 0;
  std::string CheckboxTekst;
  bool VisCheckbox = true;
  bool Vis = false;

  // The first shown tip of that number, or nil.
  const THintObj* FindTip(std::int32_t number) const;
  // Shows the tip of that number (nothing when there is none); raises without a HintList. Faulty lines
  // are reported once, before the dialog opens.
  void Execute(std::int32_t number);

  static void SetDialogRunner(THintDialogRunner runner);
};

}  // namespace quarel::accounting
