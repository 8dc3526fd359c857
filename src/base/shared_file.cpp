/*
 * Opens untyped files that others may hold open, and reports the outcome in FileResult. ResetFile
 * and ReWriteFile differ only in what they pass to openWithRetries, which repeats the attempt
 * while the file is in use. Other failures go to RaiseRunError, except that ResetFile answers a
 * missing file with false.
 */
#include "base/shared_file.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "base/exceptions.h"
#include "platform/folders.h"

namespace quarel::base {

// Shared by all opens, so read it before the next one replaces it.
std::uint8_t FileResult = FileOk;

namespace {

std::uint32_t g_savedErrorMode = 0;

// Denied access counts as in use, so a file the user has no rights to also goes through all the
// retries.
bool isInUseCode(int code) {
  return code == platform::oserror::kAccessDenied || code == platform::oserror::kSharingViolation ||
         code == platform::oserror::kLockViolation;
}

bool isNotFoundCode(int code) {
  return code == platform::oserror::kFileNotFound || code == platform::oserror::kPathNotFound;
}

platform::FileAccess accessOf(std::uint8_t fileMode) {
  switch (fileMode & 0x0F) {
    case 0: return platform::FileAccess::Read;
    case 1: return platform::FileAccess::Write;
    default: return platform::FileAccess::ReadWrite;
  }
}

platform::FileShare shareOf(std::uint8_t fileMode) {
  switch (fileMode >> 4) {
    case 1: return platform::FileShare::Exclusive;
    case 2: return platform::FileShare::DenyWrite;
    case 3: return platform::FileShare::DenyRead;
    default: return platform::FileShare::DenyNone;
  }
}

// The common retry loop of both opens: one attempt, then one more after each change of the clock's second
// while retries last.
bool openWithRetries(UntypedFile& f, std::int32_t recordSize, platform::FileAccess access,
                     platform::FileShare share, platform::FileDisposition disposition, bool notFoundIsAnAnswer,
                     std::int32_t retries) {
  // Taken before the first attempt, so the first wait may be much shorter than a second. With
  // retries at 2 there are up to three attempts.
  int lastSecond = retries > 0 ? CurrentSecond() : 0;
  const std::string path = platform::resolvePathCase(f.name);
  for (;;) {
    SuppressCriticalErrors();
    const int code = f.handle.open(path, access, share, disposition);
    RestoreErrorMode();
    if (code == platform::oserror::kOk) {
      f.recordSize = recordSize;
      FileResult = FileOk;
      return true;
    }
    // ReWriteFile creates its file, so for it a missing path is an error and goes on to
    // RaiseRunError.
    if (notFoundIsAnAnswer && isNotFoundCode(code)) {
      FileResult = FileNotFound;
      return false;
    }
    if (!isInUseCode(code)) RaiseRunError(code);
    FileResult = FileInUse;
    if (retries <= 0) return false;
    WaitNextSecond(lastSecond, retries);
  }
}

}  // namespace

std::uint8_t ShareModeToFileMode(TShareMode mode) {
  // Modes 0 to 11 are three accesses times four sharing rules. Mode 5 gives 0x30 | 1 = 0x31: write
  // access, denying others reading.
  if (mode > 11) RaiseRunError(255);
  static constexpr std::uint8_t kDeny[4] = {0x40, 0x30, 0x20, 0x10};
  return static_cast<std::uint8_t>(kDeny[mode % 4] | (mode / 4));
}

bool ResetFile(UntypedFile& f, std::int32_t recordSize, TShareMode mode, std::int32_t retries) {
  const std::uint8_t fileMode = ShareModeToFileMode(mode);
  return openWithRetries(f, recordSize, accessOf(fileMode), shareOf(fileMode),
                         platform::FileDisposition::OpenExisting, true, retries);
}

bool ReWriteFile(UntypedFile& f, std::int32_t recordSize, std::int32_t retries) {
  return openWithRetries(f, recordSize, platform::FileAccess::ReadWrite, platform::FileShare::DenyNone,
                         platform::FileDisposition::CreateAlways, false, retries);
}

int CurrentSecond() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60);
}

void WaitNextSecond(int& lastSecond, std::int32_t& retries) {
  int now = CurrentSecond();
  // Tests for a difference, not an increase, so the step from 59 to 0 ends the wait too.
  while (now == lastSecond) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    now = CurrentSecond();
  }
  lastSecond = now;
  --retries;
}

bool FileExistsAny(const std::string& name) {
  if (name.empty()) return false;
  struct stat st {};
  // Succeeds for a folder as well as a file.
  return ::stat(platform::resolvePathCase(name).c_str(), &st) == 0;
}

std::uint32_t SuppressCriticalErrors() { return g_savedErrorMode; }

void RestoreErrorMode() { g_savedErrorMode = 0; }

}  // namespace quarel::base
