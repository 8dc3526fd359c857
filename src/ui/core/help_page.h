#pragma once
// The help of the programs: one page per topic number in the user's help
// folder.

#include <string>

namespace quarel::ui {

// The page of a help topic in the help folder ("<topic>.html", else
// "<topic>.htm"), empty when there is none.
std::string HjaelpSide(const std::string &hjaelpMappe, int emne);

}  // namespace quarel::ui
