#pragma once
// The printouts of the simulations: the scheme comparison (print kind 10) from its table, and the grid of
// an interval simulation (kinds 12, 15, 17 to 20 and 22) from its 21 steps. Each runs as the body of the
// print form in its own mode and starts a run of its own.

#include <memory>
#include <vector>

#include "business/printouts/udskrift_linjer.h"
#include "business/virk_simulering.h"

namespace quarel::print {
class TViewPrint0;
}

namespace quarel::business::printouts {

// The sections C0.. of the comparison: C4 to C9 only for a couple who both run businesses.
std::vector<Linjer> OrdningsValgSektioner(const VirkModul& m, const OrdningsValgTabel& t);
// The body of the comparison (mode 2) and of the grid (mode 3).
void UdskrivOrdningsValg(const OrdningsValgTabel& t);
void UdskrivSimTabel(int art, int p, const SimTabel& t);

// Prints (or previews with visning) a simulation's printout through the print form. The simulation
// windows call these from their print buttons, with graphic printing on for the print.
void PrintOrdningsValg(VirkModul& m, const OrdningsValgTabel& t, std::unique_ptr<print::TViewPrint0> visning = nullptr);
void PrintSimTabel(VirkModul& m, int art, int p, const SimTabel& t,
                   std::unique_ptr<print::TViewPrint0> visning = nullptr);

}  // namespace quarel::business::printouts
