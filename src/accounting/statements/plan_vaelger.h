#pragma once
// Which of the customer's work plans "&Arbejdsplan kunde" edits: none is told, one is taken, and of two or
// more the user chooses in "Vælg kundens arbejdsplan", preset to the customer's chosen work plan.

#include <functional>
#include <string>
#include <vector>

#include "base/obj_values.h"

namespace quarel::accounting {

// The chooser: the names in list order and the position preset; the position chosen, -1 when cancelled.
using TPlanVaelger = std::function<int(const std::vector<std::string>& navne, int forvalg)>;

// The position of the chosen work plan among the names; the first when it is not among them.
int ArbejdsplanForvalg(const std::vector<std::string>& navne, const std::string& valgt);

// The position in planer of the work plan to edit; -1 when there is none (told) or the choice was cancelled.
int HentArbejdsplan(const base::TObjStringList* planer, const std::string& valgt, const TPlanVaelger& vaelg);

}  // namespace quarel::accounting
