#include "accounting/statements/plan_vaelger.h"

#include <algorithm>

#include "platform/user_interaction.h"

namespace quarel::accounting {

int ArbejdsplanForvalg(const std::vector<std::string>& navne, const std::string& valgt) {
  const auto it = std::find(navne.begin(), navne.end(), valgt);
  return it == navne.end() ? 0 : static_cast<int>(it - navne.begin());
}

int HentArbejdsplan(const base::TObjStringList* planer, const std::string& valgt, const TPlanVaelger& vaelg) {
  const int antal = planer != nullptr ? planer->Count() : 0;
  if (antal == 0) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Der er ingen arbejdsplan på kunden");
    return -1;
  }
  if (antal == 1) return 0;
  std::vector<std::string> navne;
  for (int i = 0; i < antal; ++i) navne.push_back(planer->GetString(static_cast<std::uint16_t>(i)));
  const int valg = vaelg ? vaelg(navne, ArbejdsplanForvalg(navne, valgt)) : -1;
  return valg >= 0 && valg < antal ? valg : -1;
}

}  // namespace quarel::accounting
