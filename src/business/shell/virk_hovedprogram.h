#pragma once
// main() of the business module's two builds up to its windows: the export mode ("/Q=") with neither a
// screen nor an application, a refused start told where a script sees it, and the screen check. Only past
// them do the windows run (business/windows/virksomhedsmodul_start.h), in the program itself or, in the
// converter build, in its window part.

#include <string>

#include "ui/core/vinduesdel.h"

namespace quarel::business::shell {

int VirkHovedprogram(int argc, char** argv, const std::string& programNavn, const ui::Vinduesprogram& vinduer);

}  // namespace quarel::business::shell
