/*
 * Tests replacing %name% codes in a text with their values. Codes are worked through in the order
 * they were added, so a value may bring in a code that comes later, and ReplaceCodes returns the
 * number of replacements made.
 */
#include "print/kode_parser.h"

#include <gtest/gtest.h>

namespace quarel::print {
namespace {

std::unique_ptr<TKodeParser> Parser(const std::vector<std::pair<std::string, std::string>>& codes) {
  auto parser = std::make_unique<TKodeParser>();
  for (const auto& [name, value] : codes) parser->Codes.AddKode(std::make_unique<TKode>(name, "%" + name + "%", value));
  return parser;
}

// A code in other case is replaced only when an exact one follows it: "%dato%" alone stays, but
// before "%Dato%" both are replaced.
TEST(KodeParser, ReplacesEveryExactOccurrenceAndOtherCasesOnlyBeforeOne) {
  struct Case {
    std::string text;
    std::uint16_t count;
    std::string result;
  };
  const Case cases[] = {
      {"Side %Side% af %Sider ialt%", 2, "Side 2 af 7"},
      {"%dato%", 0, "%dato%"},
      {"%dato% og %Dato%", 2, "1.1 og 1.1"},
      {"%Dato% og %Dato%", 2, "1.1 og 1.1"},
      {"ingen koder", 0, "ingen koder"},
  };
  const auto parser = Parser({{"Side", "2"}, {"Sider ialt", "7"}, {"Dato", "1.1"}});
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(parser->ReplaceCodes(text), c.count) << c.text;
    EXPECT_EQ(text, c.result) << c.text;
  }
}

TEST(KodeParser, AValueHoldingALaterCodeIsReplacedByThatCode) {
  // The order matters: the first value inserts "%Kundenavn 1%", which the second code then finds,
  // giving two replacements.
  const auto parser = Parser({{"Kundenavne", "%Kundenavn 1% og Eva"}, {"Kundenavn 1", "Ole"}});
  std::string text = "%Kundenavne%";
  EXPECT_EQ(parser->ReplaceCodes(text), 2);
  EXPECT_EQ(text, "Ole og Eva");
}

TEST(KodeParser, AValueHoldingItsOwnCodeReplacesEachOriginalOccurrenceOnce) {
  // Inserted text is not searched again for the same code; otherwise a value containing its own
  // code would never finish.
  for (const std::string& value : {std::string("%Dato% igen"), std::string("%dato%")}) {
    const auto parser = Parser({{"Dato", value}});
    std::string text = "%Dato%, %Dato%";
    EXPECT_EQ(parser->ReplaceCodes(text), 2) << value;
    EXPECT_EQ(text, value + ", " + value);
  }
}

TEST(KodeParser, RemovingByNameFoldsOnlyTheLettersAToZ) {
  auto parser = Parser({{"Dato", "x"}, {"Løbenummer", "3"}});
  EXPECT_FALSE(parser->Codes.RemoveKode("dato", true));
  // Fails because Ø and ø are not folded, even though the other letters match.
  EXPECT_FALSE(parser->Codes.RemoveKode("LØBENUMMER", false));
  EXPECT_TRUE(parser->Codes.RemoveKode("dato", false));
  EXPECT_EQ(parser->Codes.Count(), 1);
  EXPECT_EQ(parser->GetCodeText("Løbenummer"), "%Løbenummer%");
  EXPECT_EQ(parser->GetCodeText("Dato"), "");
}

}  // namespace
}  // namespace quarel::print
