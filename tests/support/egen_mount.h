#pragma once
// A folder as one process of a test sees it, in a mount namespace of its own (unshare(1) of util-linux):
// full, a small tmpfs over it filled to the last byte, or read only, the folder bound onto itself read
// only. The test's own process and the rest of the machine see the folder as it is. As root the process
// gets the namespace directly; any other user gets it inside a user namespace of its own, where the
// user's files stay the process's own.

#include <optional>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace quarel::testing {

enum class MappeTilstand { Fuld, KunLaesning };

// Runs program with its arguments as runProgram does, with the folder (which must exist) in the state;
// nothing when this machine gives no process a mount namespace of its own, which then says why in grund.
std::optional<ProgramRun> KoerMedMappe(MappeTilstand tilstand, const std::string& mappe, const std::string& program,
                                       const std::vector<std::string>& argumenter, const RunEnvironment& miljoe,
                                       int maksSekunder, std::string& grund);

}  // namespace quarel::testing
