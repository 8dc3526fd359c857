#pragma once
// The title of each kind of business printout, which the simulation windows and dialogs also take as their
// caption.

#include <string>

namespace quarel::business {

// The title of the print kind (1 to 22); empty for a kind without one.
std::string UdskriftTitel(int art);

}  // namespace quarel::business
