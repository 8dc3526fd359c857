// Tip look-up and the mark-up of tip lines.
#include "accounting/hint.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

// The run expected for text outside any code: black, unmarked and not indented.
THintRun Plain(const std::string& text) { return {text, false, ui::clBlack, 0}; }

TEST(HintMarkup, RunsOfALine) {
  struct Case {
    std::string line;
    std::vector<THintRun> runs;
  };
  // Codes come in pairs around the text, and the closing ones may stand in either order: #F#B
  // closes with #F#B, #F#R with #R#F. Two #T indent by 18, while #K and #U leave no trace in the
  // run.
  const std::vector<Case> cases = {
      {"INDTASTNINGSTIPS", {Plain("INDTASTNINGSTIPS")}},
      {"Klik på #F#BOpl.seddel#F#B for Oplysningssedler",
       {Plain("Klik på "), {"Opl.seddel", true, kHintBlue, 0}, Plain(" for Oplysningssedler")}},
      {"#F#RPlacering i kapitalforklaringen:#R#F", {{"Placering i kapitalforklaringen:", true, kHintRed, 0}}},
      {"#T#T- Jubilæumsgratiale#T#T", {{"- Jubilæumsgratiale", false, ui::clBlack, 18}}},
      {"#K#Ustille#U#K", {{"stille", false, ui::clBlack, 0}}},
  };
  for (const Case& c : cases) {
    const THintLine line = ParseHintLine(c.line);
    EXPECT_EQ(line.Runs, c.runs) << c.line;
    EXPECT_TRUE(line.Fault.empty()) << c.line;
  }
  EXPECT_TRUE(ParseHintLine("").Runs.empty());
}

TEST(HintMarkup, FaultyLinesAreDrawnAsWritten) {
  // #F occurs twice but #B once, so the line has no valid pairing and comes back as one plain run,
  // codes included.
  const THintLine odd = ParseHintLine("#F#BOpl.seddel#F");
  EXPECT_EQ(odd.Runs, (std::vector<THintRun>{Plain("#F#BOpl.seddel#F")}));
  EXPECT_EQ(odd.Fault, "Ikke lige antal start og slut tokens i Hint-tekst - #F#BOpl.seddel#F");
  // Here the count is even, but #X is not a known code, which gives its own message.
  const THintLine wrong = ParseHintLine("#Xord#X");
  EXPECT_EQ(wrong.Runs, (std::vector<THintRun>{Plain("#Xord#X")}));
  EXPECT_EQ(wrong.Fault, "Ulovlig kode fundet: #X");
}

TEST(Hint, ExecuteFindsTheFirstShownTipAndReportsFaultsOnce) {
  // Both tips have number 4; the first is not shown, so the look-up must go on to the second.
  const std::vector<THintObj> tips = {{4, false, {"skjult"}}, {4, true, {"vist", "#F#Bto#F", "#Fen#F#B"}}};
  THint hint;
  EXPECT_THROW(hint.Execute(4), std::runtime_error);
  hint.HintList = &tips;
  std::vector<std::string> shown;
  THint::SetDialogRunner([&](THint&, const THintObj& tip, const std::vector<THintLine>&) { shown = tip.Lines; });
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  hint.Execute(7);
  EXPECT_TRUE(shown.empty());
  // A number without a tip opens no dialog but is still remembered.
  EXPECT_EQ(hint.HintIndex, 7);
  hint.Execute(4);
  EXPECT_EQ(shown, tips[1].Lines);
  // Both faulty lines end up in one message, one per row.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Ikke lige antal start og slut tokens i Hint-tekst - #F#Bto#F\n"
            "Ikke lige antal start og slut tokens i Hint-tekst - #Fen#F#B");
  // The runner is set for the class and refers to this test's local variables, so it is removed
  // before they go.
  THint::SetDialogRunner(nullptr);
}

}  // namespace
}  // namespace quarel::accounting
