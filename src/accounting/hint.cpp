/*
 * Turns the coded lines of a tip into styled runs of text and passes them to the installed dialog
 * runner. Execute finds the tip, parses its lines, reports their faults in one message and then
 * calls the runner. Within a line the codes are paired by count alone: the first half opens, the
 * second half closes, and everything between the first and the last code becomes one run.
 */
#include "accounting/hint.h"

#include <cctype>
#include <stdexcept>

#include "platform/user_interaction.h"

namespace quarel::accounting {

namespace {

// Created at first use, so a runner can be installed even during static initialisation.
THintDialogRunner& Runner() {
  static THintDialogRunner runner;
  return runner;
}

// Needs i inside the line. A "#" before a digit, a blank or another "#" is ordinary text.
bool IsCodeAt(const std::string& line, std::size_t i) {
  return line[i] == '#' && i + 1 < line.size() && std::isalpha(static_cast<unsigned char>(line[i + 1])) != 0;
}

THintLine Plain(const std::string& line, std::string fault = {}) {
  return THintLine{{THintRun{line, false, ui::clBlack, 0}}, std::move(fault)};
}

}  // namespace

THintLine ParseHintLine(const std::string& line) {
  if (line.empty()) return {};
  if (line.find('#') == std::string::npos) return Plain(line);
  std::vector<std::size_t> codes;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    if (IsCodeAt(line, i)) {
      codes.push_back(i);
      ++i;
    }
  if (codes.empty()) return Plain(line);
  if (codes.size() % 2 != 0) return Plain(line, "Ikke lige antal start og slut tokens i Hint-tekst - " + line);
  const std::size_t half = codes.size() / 2;
  for (std::size_t k = 0; k < half; ++k) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(line[codes[k] + 1])));
    if (std::string("FKURBGT").find(letter) == std::string::npos)
      return Plain(line, std::string("Ulovlig kode fundet: #") + line[codes[k] + 1]);
  }
  const std::size_t first = codes.front();
  // Takes in the last code's two characters. "Se #Fnu#F her" has first 3 and end 9, giving "Se ",
  // a bold "nu" and " her".
  const std::size_t end = codes.back() + 2;
  THintLine result;
  if (first > 0) result.Runs.push_back(THintRun{line.substr(0, first), false, ui::clBlack, 0});

  THintRun run;
  std::string text = line.substr(first, end - first);
  // Only codes at the very front take effect: "#Fab#Bcd#F#B" becomes a bold "abcd" without blue.
  // Of several colours the last wins, while each T adds its indent.
  for (std::size_t k = 0; k < half && text.size() >= 2 && IsCodeAt(text, 0); ++k) {
    switch (std::toupper(static_cast<unsigned char>(text[1]))) {
      case 'F': run.Bold = true; break;
      case 'B': run.Color = kHintBlue; break;
      case 'R': run.Color = kHintRed; break;
      case 'T': run.Indent += kHintIndent; break;
      default: break;
    }
    text.erase(0, 2);
  }
  // After an erase i stays put, since the next code may have moved into that place.
  for (std::size_t i = 0; i < text.size();) {
    if (IsCodeAt(text, i))
      text.erase(i, 2);
    else
      ++i;
  }
  run.Text = text;
  result.Runs.push_back(run);
  if (end < line.size()) result.Runs.push_back(THintRun{line.substr(end), false, ui::clBlack, 0});
  return result;
}

const THintObj* THint::FindTip(std::int32_t number) const {
  if (HintList == nullptr) return nullptr;
  for (const THintObj& tip : *HintList)
    if (tip.Number == number && tip.Shown) return &tip;
  return nullptr;
}

void THint::Execute(std::int32_t number) {
  if (HintList == nullptr)
    throw std::runtime_error("Fejl i cHintDlg-komponent: Der mangler assignment til property HintList");
  // Set before the search, so it holds the requested number even when no tip is found.
  HintIndex = number;
  const THintObj* tip = FindTip(number);
  if (tip == nullptr) return;
  std::vector<THintLine> lines;
  std::string faults;
  for (const std::string& text : tip->Lines) {
    lines.push_back(ParseHintLine(text));
    if (!lines.back().Fault.empty()) faults += (faults.empty() ? "" : "\n") + lines.back().Fault;
  }
  if (!faults.empty()) platform::userInteraction().showMessage(platform::MessageKind::Error, "", faults);
  // The tip and the lines are passed by reference, and the lines die with this call, so a runner
  // must copy what it keeps.
  if (Runner()) Runner()(*this, *tip, lines);
}

void THint::SetDialogRunner(THintDialogRunner runner) { Runner() = std::move(runner); }

}  // namespace quarel::accounting
