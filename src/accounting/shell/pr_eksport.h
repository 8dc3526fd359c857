#pragma once
// Export mode ("/Q=<result file>"): the accounting module without a display or a user. It runs the start's
// steps in their order (the gates, the folders, the settings with the standard's import, the old standard
// texts, the first start, the opening) with the export's answers (No to anything that would change data,
// Cancel to dialogs; texts to the log and standard error), then writes the customer's accounts as XML and
// ends. An export never writes the customer file.

#include <string>
#include <vector>

namespace quarel::accounting {

// The whole run for argv (argv[0] the program); answers the exit code: 0 with the result file complete,
// 18 when a gate, the folders or the opening refused, 1 when anything else failed.
int KoerPREksport(const std::vector<std::string>& argv, const std::string& programNavn);

}  // namespace quarel::accounting
