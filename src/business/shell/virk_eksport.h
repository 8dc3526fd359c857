#pragma once
// Export mode ("/Q=<result file>"): the business module without a display or a
// user. It passes the same gates and opens the customer as a start from the tax
// module does, the opening's save included, and then writes the customer's
// business data as saved into the result file as XML and ends. Questions get
// the export's answers (No to anything that would change data, Cancel to
// dialogs) and messages go to standard error.

#include <string>
#include <vector>

#include "ui/core/eksport_dialog.h"

namespace quarel::business::shell {

// The silent interaction of an export run: every text to standard error under
// the program's name, No (or Cancel) to every question.
using ui::EksportBrugerdialog;

// The whole run for argv (argv[0] the program); answers the exit code: 0 with
// the result file complete, 18 when a gate or the opening refused, 1 when
// anything else failed (the result file then empty).
int KoerEksport(const std::vector<std::string>& argv, const std::string& programNavn);

}  // namespace quarel::business::shell
