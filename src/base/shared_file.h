#pragma once
// Shared opens of the suite's files. Customer files and lists lie in shared folders and are opened by
// several users and programs at once: a file is opened with an explicit sharing mode, a busy file is
// retried once a second, and the outcome of the last open is left in FileResult.

#include <cstdint>
#include <string>

#include "base/untyped_file.h"

namespace quarel::base {

// Index 0 to 11 of the access and sharing wanted when a file is opened for reading:
// 0-3 read, 4-7 write, 8-11 read-write; within each group others may read and write, write only,
// read only, nothing.
using TShareMode = std::uint8_t;

constexpr std::uint8_t FileOk = 0;
constexpr std::uint8_t FileInUse = 1;     // access denied or sharing violation, also after the last retry
constexpr std::uint8_t FileNotFound = 2;

// The outcome of the last ResetFile or ReWriteFile of the program.
extern std::uint8_t FileResult;

// The traditional DOS sharing byte of a share mode: low nibble 0 read, 1 write, 2 read-write; high
// nibble 4 deny none, 3 deny read, 2 deny write, 1 exclusive. A mode above 11 raises run error 255.
std::uint8_t ShareModeToFileMode(TShareMode mode);

// Opens the assigned file for reading with the share mode and record size. A busy file is tried again
// each time the clock's second changes, at most `retries` more times (so 10 retries wait up to about ten
// seconds; 0 gives one attempt). False with FileResult FileNotFound or FileInUse; any other system error
// raises the run error with its code.
bool ResetFile(UntypedFile& f, std::int32_t recordSize, TShareMode mode, std::int32_t retries);

// Creates or empties the assigned file for reading and writing, others may read and write. A busy file
// is retried as in ResetFile; every other error, a missing folder included, raises the run error.
bool ReWriteFile(UntypedFile& f, std::int32_t recordSize, std::int32_t retries);

// The seconds field (0-59) of the current time.
int CurrentSecond();

// Waits, sleeping in short steps, until the seconds field of the clock differs from lastSecond; stores
// the new second and uses up one retry.
void WaitNextSecond(int& lastSecond, std::int32_t& retries);

// True when a file or folder of that name exists (any attributes; names are matched case-insensitively
// where the exact spelling does not exist).
bool FileExistsAny(const std::string& name);

// The calls that on the original platform kept the system's critical-error boxes (no disk, drive not
// ready) away during a file access. There are no such boxes here; the calls keep their shape so callers
// read the same. SuppressCriticalErrors answers the previous mode, RestoreErrorMode puts it back.
std::uint32_t SuppressCriticalErrors();
void RestoreErrorMode();

}  // namespace quarel::base
