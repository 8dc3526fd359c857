#pragma once
// Shared opens of the suite's files. Customer files and lists lie in shared folders and are opened by
// several users and programs at once: a file is opened with an explicit sharing mode, a busy file is
// retried once a second, and the outcome of the last open is left in FileResult.

#include <cstdint>
#include <functional>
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

// ---- Copying files between data areas ----

// The outcome of one copy. (The routine this replaces answered true on failure and false on success,
// which read the wrong way round at every call; the outcome is now named.)
enum class CopyResult {
  Ok,       // copied, or source and destination are the same file
  Failed,   // the source could not be opened, the destination not created, or a block was written short
  DiskFull  // the destination's disk ran full; the user was told
};

// The progress gauge of a long copy. The program shell opens one around a copy of many files (it becomes
// KopiFremdriftVindue while it lives); a copy with progress advances it by every block copied. It shows
// itself through the installed user interaction, so logic never opens a window.
class TKopiFremdrift {
 public:
  TKopiFremdrift(const std::string& caption, std::int64_t totalBytes);
  ~TKopiFremdrift();
  TKopiFremdrift(const TKopiFremdrift&) = delete;
  TKopiFremdrift& operator=(const TKopiFremdrift&) = delete;

  // Moves the gauge on by bytes (a count that reaches the maximum fills it) and lets the window repaint.
  void Advance(std::int64_t bytes);
  std::int64_t Position() const { return position_; }
  std::int64_t Maximum() const { return maximum_; }

 private:
  std::int64_t maximum_;
  std::int64_t position_ = 0;
  TKopiFremdrift* previous_;
};

// The open copy progress gauge; nullptr when none is open.
extern TKopiFremdrift* KopiFremdriftVindue;

// Bytes free for a file at path, or -1 when it cannot be told (a network file system counts as that:
// it is not guarded). Tests install their own; an empty function restores the file system's answer.
using FreeSpaceQuery = std::function<std::int64_t(const std::string& path)>;
void SetFreeSpaceQuery(FreeSpaceQuery query);

// Copies one file in blocks of 4,096 bytes, the source opened read/deny-none and both files retried for
// up to ten seconds while busy. Before each block the destination's file system must have more than
// 8,192 bytes free; otherwise the partial copy is erased, the user is told "Disken er fuld - Kopieringen
// afbrudt" with both names, and the answer is DiskFull. The copy is written beside the destination and
// renamed over it, so a failed copy leaves the destination as it was, and a link there is replaced, never
// followed. With progress, the open KopiFremdriftVindue is advanced by every block. Input/output errors
// other than a full disk raise EInOutError (the partial copy removed first).
CopyResult CopyFileWithSpaceCheck(const std::string& source, const std::string& dest, bool withProgress);
// The same without progress, for a destination spelt as its folder holds the name, or as the new file is
// to be named when the folder holds no spelling of it: a caller that has read the folder's names saves a
// read of a folder of thousands at every new file.
CopyResult CopyFileAsSpelt(const std::string& source, const std::string& dest);

// Copies srcFolder/srcName to dstFolder/dstName and answers 1, or -1 when the copy fails. A source name
// with "?" copies every matching file: the target keeps the destination name's stem up to the length of
// the found name's stem, its extension up to three characters, and each "?" takes the found name's
// character at that position ("1234567.4D?" to "7654321.4D?" copies 1234567.4D1 to 7654321.4D1 and so
// on). Answers the number copied; the first copy that fails or meets a full disk stops the run with -1.
int CopyFilesByMask(const std::string& srcFolder, const std::string& dstFolder, const std::string& srcName,
                    const std::string& dstName, bool withProgress);

}  // namespace quarel::base
