#pragma once
// Faults of the file layer for the tests: every file call of the platform that changes something on disk
// (create, write, truncate, sync, rename, unlink, chmod) is counted, and the chosen one fails or ends the
// process. RunAtEveryFileCall drives an action once for each of its calls, so a test shows that the
// action leaves its files whole whichever call goes wrong, however many calls the action makes.

#include <functional>
#include <string>
#include <vector>

#include "platform/file.h"

namespace quarel::testing {

enum class FaultMode {
  FailOnce,      // the chosen call fails with an input/output error; later calls work
  FailFromThen,  // the chosen call and every later one fail (a disk gone full or away)
  Kill,          // the process is killed at the chosen call (run in a child process)
  TornWrite      // the chosen call, a write, puts only its first half on the disk and fails; the process is
                 // killed at the next call (run in a child process)
};

const char* FaultModeName(FaultMode mode);
// The modes that end the process in the middle: the action reports nothing then.
inline bool EndsTheProcess(FaultMode mode) { return mode == FaultMode::Kill || mode == FaultMode::TornWrite; }

// While it lives, the file calls are counted (from 1) and call `at` and, by the mode, those after it
// fail: once with EIO, from then on with err (EIO unless given; ENOSPC for a disk gone full); in Kill mode
// the process is killed with SIGKILL at call `at`.
class FileFaults {
 public:
  FileFaults(FaultMode mode, int at, int err = 0);
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  int Calls() const { return calls_; }
  bool Struck() const { return calls_ >= at_; }
  // "Create <path>", "Write <path>" ... in order.
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  FaultMode mode_;
  int at_;
  int err_;
  int calls_ = 0;
  std::vector<std::string> seen_;
  platform::FileCallHook previous_;
};

std::string FileCallName(platform::FileCall call);

// One run of the action with a fault.
struct FaultRun {
  FaultMode mode;
  int at;             // the call that went wrong
  std::string call;   // which one ("Rename /tmp/.../1234567.4D1")
  bool reported;      // the action reported a failure (FailOnce and FailFromThen only)
};

// For each mode and each call n of the action in turn: prepare(), then the action with call n going
// wrong, then check(run). The action answers whether it succeeded by its own report; an exception counts
// as a reported failure. In Kill and TornWrite mode the action runs in a child process and check runs in
// this one after the child ended; TornWrite tears only the calls that are writes. Ends for a mode at the
// first n that the action no longer reaches; answers the number of calls of the action when nothing goes
// wrong. err is the errno of the calls that fail from one on (EIO unless given). With eachWriteRunOnce a
// run of writes to one file in a row (a copy in blocks) is struck at its first and its last write only:
// the writes between go wrong no differently.
int RunAtEveryFileCall(const std::function<void()>& prepare, const std::function<bool()>& action,
                       const std::function<void(const FaultRun&)>& check, int err = 0,
                       bool eachWriteRunOnce = false);

}  // namespace quarel::testing
