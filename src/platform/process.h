#pragma once
// Starting other programs: always an argument vector, never a shell or one joined command string.

#include <functional>
#include <string>
#include <vector>

namespace quarel::platform {

struct ProcessResult {
  bool started = false;
  bool timedOut = false;  // it was still running when the wait ran out, and was stopped
  int exitCode = -1;      // -1 when the process did not end normally
};

// Starts program with args (not including the program itself) and waits for its end, calling
// whileWaiting at once and then every 100 ms so that the caller's event loop keeps running; it is called
// at least once, also for a program that ends at once. With maxWaitMs at 0 or
// above, a program still running after that long is killed, and the result says so. Once the session
// has ended (sessionEnded) nothing is started; a program already running is sent SIGTERM, as the
// session's end reaches a program, and killed when it has not ended within 30 seconds (exitCode -1).
ProcessResult runProcessAndWait(const std::string& program, const std::vector<std::string>& args,
                                const std::function<void()>& whileWaiting = {}, int maxWaitMs = -1);

// Starts program with args and does not wait for it: the program runs on when this one ends. 0 when it
// started, else the reason (an errno value: no such file, not executable, ...).
int startDetached(const std::string& program, const std::vector<std::string>& args);

// A program's file found in the absolute folders of PATH; empty when none is executable.
std::string findProgramInPath(const std::string& name);

}  // namespace quarel::platform
