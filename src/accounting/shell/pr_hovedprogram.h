#pragma once
// main() of the accounting module's two builds up to its windows: the export mode ("/Q=") with neither a
// screen nor an application, a refused start told where a script sees it, and the screen check. Only past
// them do the windows run (accounting/windows/regnskabsmodul_start.h), in the program itself or, in the
// converter build, in its window part.

#include <string>
#include <string_view>

#include "base/text_output.h"
#include "ui/core/vinduesdel.h"

namespace quarel::accounting {

// The module passes over a text output that holds no data and cannot be written; its converter reports it.
base::TextOutputFailures PRTekstudskriftRegel(std::string_view programNavn);

int PRHovedprogram(int argc, char** argv, const std::string& programNavn, const ui::Vinduesprogram& vinduer);

}  // namespace quarel::accounting
