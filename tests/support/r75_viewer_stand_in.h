#pragma once
// The outside R75 viewer of the tests: it writes its arguments, one a line, to $QUAREL_OPTAG, adds "cache
// findes" when its -cache file is there at its start, copies $QUAREL_R75_RESULTAT (when that file exists)
// to its -out file, and ends with exitCode.

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace quarel::testing {

inline void InstallerR75Viewer(const std::string& programMappe, int exitCode = 0) {
  std::filesystem::create_directories(programMappe + "/R75Viewer");
  const std::string viewer = programMappe + "/R75Viewer/R75Viewer";
  writeFileBytes(viewer,
                 "#!/bin/sh\n"
                 ": > \"$QUAREL_OPTAG\"\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$QUAREL_OPTAG\"; done\n"
                 "while [ $# -gt 1 ]; do\n"
                 "  case \"$1\" in -out) out=\"$2\";; -cache) cache=\"$2\";; esac\n"
                 "  shift\n"
                 "done\n"
                 "[ -e \"$cache\" ] && echo 'cache findes' >> \"$QUAREL_OPTAG\"\n"
                 "[ -e \"$QUAREL_R75_RESULTAT\" ] && cp \"$QUAREL_R75_RESULTAT\" \"$out\"\n"
                 "exit " +
                     std::to_string(exitCode) + "\n");
  std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
}

}  // namespace quarel::testing
