#pragma once
// Runs a built program as a script, a scheduler or another system runs it: a separate process with
// standard input closed, a time limit, and the environment of the case. The screen variables of the test's
// own environment never reach it: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are those the case sets, or
// none.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarel::testing {

struct RunEnvironment {
  std::vector<std::pair<std::string, std::string>> set;  // variables set for the run, screen ones included
  std::vector<std::string> unset;                         // further variables the run does without
  std::optional<mode_t> umask;                            // the run's umask; the test's own otherwise
  // Standard output and error as sockets that keep each write apart (ProgramRun's outWrites and
  // errWrites), for a program that writes a few lines.
  bool writesApart = false;
  // File permissions hold for the run also where the test runs as the administrator
  // (support/file_rights.h); a run that cannot be given them ends with kNoOrdinaryFileRights.
  bool ordinaryFileRights = false;
  // The run is sent this signal (unless 0) once signalAfter has passed since its start, unless it has
  // ended by then: a logout or a kill at a moment of its course.
  int signal = 0;
  std::chrono::microseconds signalAfter{0};
};

// The exit code of a run whose ordinaryFileRights could not be given, which no program of the suite ends
// with.
inline constexpr int kNoOrdinaryFileRights = 96;

struct ProgramRun {
  int code = -1;             // the exit code; -1 when it ended by a signal or did not end in time
  int signal = 0;            // the signal that ended it
  bool timedOut = false;     // killed at the time limit
  std::string err;           // what it wrote to standard error
  std::string out;           // what it wrote to standard output
  std::vector<std::string> outWrites, errWrites;  // with writesApart: each write on its own
  long maxResidentKb = 0;    // the most memory it held at once
};

// Starts program with the arguments (program name not included) and waits at most maxSeconds for its
// end, then kills it.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunEnvironment& environment, int maxSeconds);

// A display that does not answer, held for as long as the object lives: a TCP port of this machine's
// loopback address in the X11 range that is bound but never listened on, so every connection to it is
// refused, as a display that is gone refuses it.
class DeadDisplay {
 public:
  DeadDisplay();
  ~DeadDisplay();
  DeadDisplay(const DeadDisplay&) = delete;
  DeadDisplay& operator=(const DeadDisplay&) = delete;
  // The DISPLAY value: "127.0.0.1:<number>".
  const std::string& display() const { return display_; }

 private:
  int fd_ = -1;
  std::string display_;
};

}  // namespace quarel::testing
