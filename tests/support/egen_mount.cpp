#include "support/egen_mount.h"

#include <unistd.h>

#include <filesystem>

namespace quarel::testing {
namespace {

// Set up fails with this code, which no program of the suite ends with.
constexpr int kIngenMount = 97;

const char* kUnshare = "/usr/bin/unshare";

std::vector<std::string> Navnerum() {
  std::vector<std::string> a;
  if (::geteuid() != 0) a = {"--user", "--map-root-user"};
  a.insert(a.end(), {"--mount", "--propagation", "private"});
  return a;
}

std::string Opsaetning(MappeTilstand tilstand) {
  // $1 is the folder; the program and its arguments follow it.
  if (tilstand == MappeTilstand::Fuld)
    return "mount -t tmpfs -o size=64k,mode=0700 tmpfs \"$1\" || exit 97; "
           "cat /dev/zero > \"$1/.fyldt\" 2>/dev/null; shift; exec \"$@\"";
  return "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 97; shift; exec \"$@\"";
}

}  // namespace

std::optional<ProgramRun> KoerMedMappe(MappeTilstand tilstand, const std::string& mappe, const std::string& program,
                                       const std::vector<std::string>& argumenter, const RunEnvironment& miljoe,
                                       int maksSekunder, std::string& grund) {
  if (!std::filesystem::exists(kUnshare)) {
    grund = std::string(kUnshare) + " is missing (util-linux)";
    return std::nullopt;
  }
  std::vector<std::string> args = Navnerum();
  args.insert(args.end(), {"/bin/sh", "-c", Opsaetning(tilstand), "sh", mappe, program});
  args.insert(args.end(), argumenter.begin(), argumenter.end());
  ProgramRun run = runProgram(kUnshare, args, miljoe, maksSekunder);
  // unshare ends with 1 when the kernel gives no namespace; the set-up with its own code.
  if (run.code == kIngenMount || (run.code == 1 && run.err.find("unshare:") != std::string::npos)) {
    grund = "no mount namespace of its own for a process here: " + run.err;
    return std::nullopt;
  }
  return run;
}

}  // namespace quarel::testing
