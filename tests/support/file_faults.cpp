/*
 * Hooks into the platform's file calls to count them and make a chosen one go wrong, then repeats
 * an action with the fault moved one call further each time. A first run without a fault records
 * the calls; that list tells which ones are writes and names the call in the modes where the
 * process dies. Faults that kill strike in a forked child, so the test survives to check the files
 * left behind.
 */
#include "support/file_faults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quarel::testing {
namespace {

// More calls than any save makes: a run that never ends its loop is a fault of the test.
constexpr int kMostCalls = 10000;

}  // namespace

const char* FaultModeName(FaultMode mode) {
  switch (mode) {
    case FaultMode::FailOnce: return "the call fails";
    case FaultMode::FailFromThen: return "the call and all after it fail";
    case FaultMode::Kill: return "the process is killed at the call";
    case FaultMode::TornWrite: return "the write is torn and the process killed at the next call";
  }
  return "?";
}

std::string FileCallName(platform::FileCall call) {
  switch (call) {
    case platform::FileCall::Create: return "Create";
    case platform::FileCall::Write: return "Write";
    case platform::FileCall::Truncate: return "Truncate";
    case platform::FileCall::Sync: return "Sync";
    case platform::FileCall::Rename: return "Rename";
    case platform::FileCall::Unlink: return "Unlink";
    case platform::FileCall::Chmod: return "Chmod";
  }
  return "?";
}

FileFaults::FileFaults(FaultMode mode, int at, int err) : mode_(mode), at_(at), err_(err != 0 ? err : EIO) {
  // The hook holds this object's address, so it must be taken out before the object goes; the
  // destructor does so by putting the previous one back.
  previous_ = platform::setFileCallHook([this](platform::FileCall call, const std::string& path) {
    ++calls_;
    seen_.push_back(FileCallName(call) + " " + path);
    // Zero lets the call go ahead; another value makes it fail with that errno, apart from
    // kTearWrite, which asks for half a write.
    if (calls_ < at_) return 0;
    if (mode_ == FaultMode::TornWrite) {
      if (calls_ == at_) return platform::kTearWrite;
      ::kill(::getpid(), SIGKILL);
    }
    if (mode_ == FaultMode::Kill) ::kill(::getpid(), SIGKILL);
    if (mode_ == FaultMode::FailFromThen) return err_;
    if (calls_ == at_) return EIO;
    return 0;
  });
}

FileFaults::~FileFaults() { platform::setFileCallHook(std::move(previous_)); }

int RunAtEveryFileCall(const std::function<void()>& prepare, const std::function<bool()>& action,
                       const std::function<void(const FaultRun&)>& check, int err, bool eachWriteRunOnce) {
  const auto guarded = [&] {
    try {
      return action();
    } catch (const std::exception&) {
      return false;
    }
  };
  std::vector<std::string> calls;
  {
    prepare();
    // The fault lies one past kMostCalls, so it does not strike in a run of up to 10000 calls and
    // only the counting is left.
    FileFaults counting(FaultMode::FailOnce, kMostCalls + 1);
    EXPECT_TRUE(guarded()) << "the action fails without a fault";
    calls = counting.Seen();
  }
  const int undisturbed = static_cast<int>(calls.size());
  for (const FaultMode mode : {FaultMode::FailOnce, FaultMode::FailFromThen, FaultMode::Kill, FaultMode::TornWrite}) {
    for (int at = 1; at <= kMostCalls; ++at) {
      const bool inChild = mode == FaultMode::Kill || mode == FaultMode::TornWrite;
      if (mode == FaultMode::TornWrite) {
        // A torn write always counts as struck further down, so this mode has to end by the
        // recorded number of calls.
        if (at > undisturbed) break;
        if (calls[static_cast<std::size_t>(at - 1)].rfind("Write ", 0) != 0) continue;
      }
      // The bounds keep both neighbours inside the list. For Create, Write, Write, Write, Rename
      // with the three writes to one file, call 3 is skipped, while 2 and 4 are struck.
      if (eachWriteRunOnce && at > 1 && at < undisturbed) {
        const auto& c = calls;
        const auto i = static_cast<std::size_t>(at - 1);
        if (c[i].rfind("Write ", 0) == 0 && c[i - 1] == c[i] && c[i + 1] == c[i]) continue;
      }
      SCOPED_TRACE(std::string(FaultModeName(mode)) + ", call " + std::to_string(at));
      prepare();
      FaultRun run{mode, at, "", false};
      bool struck = false;
      if (inChild) {
        const pid_t pid = ::fork();
        // The child reaches its exit with 0 only if no call killed it. In Kill mode that means the
        // action has fewer than at calls, which ends the mode.
        if (pid == 0) {
          FileFaults faults(mode, at);
          guarded();
          ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        struck = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!struck) {
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // A torn last write ends the action without a further call: it was struck all the same.
        if (mode == FaultMode::TornWrite) struck = true;
        // The child makes the calls of the undisturbed run, which this process saw.
        if (struck && at <= undisturbed) run.call = calls[static_cast<std::size_t>(at - 1)];
      } else {
        // Lives only in this block, so the hook is gone before check looks at the files.
        FileFaults faults(mode, at, err);
        run.reported = !guarded();
        struck = faults.Struck();
        // Named from this run's own list, since an action may make other calls after a failure
        // than it does undisturbed.
        if (struck) run.call = faults.Seen().at(static_cast<std::size_t>(at - 1));
      }
      if (!struck) break;
      SCOPED_TRACE(run.call);
      check(run);
    }
  }
  return undisturbed;
}

}  // namespace quarel::testing
