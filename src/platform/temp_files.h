#pragma once
// The temporary files of one run (the copies of a customer a run or an open makes, temporary printouts):
// they live in a folder of this run's own in the temporary folder, "quarel-<uid>-<pid>-" and six random
// characters, made by the system with mode 0700 so that no other user can see, plant or change anything
// in it. The folder goes when the run ends: at exit, at a signal that ends the program (the crash report's
// handler calls removeRunTempFolderNow), and, for a run that was killed outright, at the next run that
// makes a temporary file, which removes every such folder whose run no longer holds it.

#include <string>

namespace quarel::platform {

// The run's folder, made at the first call (and again when the temporary folder has changed). Raises
// IoError when it cannot be made.
std::string runTempFolder();
// Creates a new, empty file (mode 0600) in the run's folder: prefix, six random characters, suffix.
// Answers its full path; raises IoError when none can be made.
std::string createRunTempFile(const std::string& prefix, const std::string& suffix);
// Removes the run's folder and what is in it. Async-signal-safe; only the process that made the folder
// removes it.
void removeRunTempFolderNow();

}  // namespace quarel::platform
