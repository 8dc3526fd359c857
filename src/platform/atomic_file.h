#pragma once
// The one way the suite writes a file, so that a link, a pipe or a file of someone else planted under a
// name it writes never turns a write against the user:
//
// - A new version of a file is written into a work file beside it, pushed to the disk and renamed over
//   the old one, so that the name always leads to the old file or the new one. A work file is created
//   exclusively under a name no one can guess, so nothing planted can stand in its way; a link at the
//   target itself is replaced by the rename, never followed.
// - A lock file is opened without following a link and is never emptied (File's OpenAlways).
// - A file that only grows (a log) is opened with File's Append: only a regular file of this user with
//   one name is appended to; anything else is refused with a Danish message naming it.
//
// Small files that several programs rewrite (the registry store, ini files, the customer lists) are also
// locked while they are read and replaced: a reader always sees a whole file, and two writers never lose
// each other's change.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

namespace quarel::platform {

// What a replacement makes sure of on the disk before it answers. For every reader the name leads to the
// old file or the whole new one at any moment; the disk keeps that after a crash of the machine only for
// the work file pushed to it before its rename.
enum class Durability : std::uint8_t {
  // The new file and its name survive a crash from then on: a user's save, a run's result file.
  Durable,
  // After a crash the name leads to the old file or the whole new one, whichever the disk kept: a file a
  // run without a user saves on its way, made again by the next run when it is lost.
  Whole,
  // Nothing is pushed to the disk: a file that another program reads at once and that a durable one
  // replaces after it (the parts of a result file).
  Passing,
};

// The durability of this process's replacements that ask for none, for the lifetime of the object:
// Durable outside any.
class ScopedDurability {
 public:
  explicit ScopedDurability(Durability durability);
  ~ScopedDurability();
  ScopedDurability(const ScopedDurability&) = delete;
  ScopedDurability& operator=(const ScopedDurability&) = delete;

 private:
  Durability before_;
};

// The work file of one replacement, in the target's folder: the target's name, suffix, "." and eight
// characters chosen at random.
class ReplacementFile {
 public:
  // Creates the work file, empty and held exclusively. With mode the work file gets exactly those
  // permission bits (the file it replaces keeps its own); without it those of a new file. Work files of
  // the suffix that an ended writer left in the folder more than an hour ago are removed, by the first
  // writer into the folder in the process (removeOldWorkFilesOnce). A signal that ends the program
  // (platform/ending_signal.h) removes the work file. Raises IoError.
  ReplacementFile(const std::string& target, const std::string& suffix, std::optional<unsigned> mode);
  // Without commit the work file is removed again.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  File& file() { return file_; }
  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }
  // Pushes the work file to the disk, renames it over the target and makes the rename durable, as far as
  // durability (by default the process's, ScopedDurability) asks. Raises IoError up to the rename, the
  // target then unchanged. Once renamed the target is the new file: a folder that cannot be synced is then
  // told to the user (the file is saved; its folder entry may not yet have reached the disk), and commit
  // returns normally.
  void commit(std::optional<Durability> durability = std::nullopt);
  // Removes the work file without renaming it; raises IoError (a Danish message naming it) when it cannot
  // be removed. Nothing happens once committed or discarded.
  void discard();

 private:
  std::string target_;
  std::string path_;
  File file_;
  bool done_ = false;
  int endingSignalSlot_ = -1;
};

// The name of a work file of target with suffix (tests tell work files by it).
bool isWorkFileOf(const std::string& path, const std::string& target, const std::string& suffix);
// Removes the work files of target with suffix that no running writer holds and that were last changed at
// least minAge ago; a removed link is removed itself, never what it points at. The folder is read whole.
void removeLeftoverWorkFiles(const std::string& target, const std::string& suffix,
                             std::chrono::seconds minAge = std::chrono::seconds(0));
// The same for several suffixes in one reading of the folder; answers the work files removed.
std::vector<std::string> removeLeftoverWorkFiles(const std::string& target, const std::vector<std::string>& suffixes,
                                                 std::chrono::seconds minAge = std::chrono::seconds(0));
// The work files with suffix of every target in the target's folder that were last changed at least
// minAge ago, removed as above; a folder is looked through once in the process, at its first writer, and
// not again within ten minutes of a look by any of the user's programs: writers into a folder of tens of
// thousands of customers or results do not read it at every write, nor at every run.
void removeOldWorkFilesOnce(const std::string& target, const std::string& suffix, std::chrono::seconds minAge);

// Reads the whole file; false when it does not exist. Other failures raise IoError.
bool readWholeFile(const std::string& path, std::string& bytes);
// The same for a file that must be the file itself, never a link to another: a link raises IoError with
// kLinkRefused.
bool readWholeFileNotLink(const std::string& path, std::string& bytes);

// Files that hold customer data or CPR numbers are made for their user alone.
inline constexpr unsigned kPrivateFileMode = 0600;
// The permission bits that a replacement of path gets: those of the regular file there, or newFileMode
// when there is none.
unsigned modeOfReplaced(const std::string& path, unsigned newFileMode);
// Replaces (or creates) the file by bytes in one step, through a work file beside it; raises IoError,
// the old file intact. With mode the file gets exactly those permission bits; without it an existing
// file keeps its own and a new one gets those of a new file. Durability as ReplacementFile::commit.
void replaceWholeFile(const std::string& path, const std::string& bytes, std::optional<unsigned> mode = std::nullopt,
                      std::optional<Durability> durability = std::nullopt);
// Creates an empty file where nothing stands under the name; true when a regular file stands there
// afterwards (a link is not followed, and not taken for one).
bool createFileIfMissing(const std::string& path, unsigned mode = 0666);
// Appends bytes to the file in one write at its end, creating it (with createMode) when missing. A link,
// a file that is not regular, or a file of another user or with a second name raises IoError with the
// Danish text of refusedFileText; other failures raise IoError.
void appendToFile(const std::string& path, const std::string& bytes, unsigned createMode = 0644);
// The same for a file kept to a size (a log): when the append takes it past maxBytes, the file is renamed
// to olderPath, in place of the file there, and the next append begins it anew; so the newest maxBytes
// at least are kept, in the two files. Safe beside other programs appending at the same time: one of them
// moves the file aside, and an append into the file moved aside stays there.
void appendToBoundedFile(const std::string& path, const std::string& bytes, unsigned createMode,
                         std::int64_t maxBytes, const std::string& olderPath);

// One read-modify-write of a file. The constructor takes the file's lock (creating an empty file when it
// is missing) and reads it; commit replaces it. A file without any write permission is read-only, as
// the read-only attribute is on Windows, also for the administrator: commit refuses it.
class LockedFileUpdate {
 public:
  // The suffix of the work file beside the file.
  static constexpr const char* kWorkSuffix = ".new";

  // Waits up to wait (ten seconds unless given) for another writer; raises IoError (kSharingViolation
  // when it waited in vain, kPathNotFound when the folder is missing, kAccessDenied when the file cannot
  // be created, kLinkRefused or kNotRegularFile for what must not be written). Work files that an ended
  // writer left beside the file are removed.
  // A file it creates gets createMode (less the umask).
  explicit LockedFileUpdate(const std::string& path,
                            std::chrono::milliseconds wait = std::chrono::milliseconds(10000),
                            const std::string& workSuffix = kWorkSuffix, unsigned createMode = 0666);
  ~LockedFileUpdate();
  LockedFileUpdate(const LockedFileUpdate&) = delete;
  LockedFileUpdate& operator=(const LockedFileUpdate&) = delete;

  const std::string& contents() const { return contents_; }
  // False when commit would be refused: the file is read-only or this user may not write it.
  bool writable() const;
  // The work file of the new version, made on the first call (with the file's permissions); what is
  // written into it replaces the file at commitReplacement. Raises IoError (kAccessDenied for a read-only
  // file).
  ReplacementFile& replacement();
  // Puts the work file in the file's place, once; raises IoError, the old file intact.
  void commitReplacement();
  // Replaces the file by bytes, once; raises IoError (kAccessDenied for a read-only file), the old file
  // intact.
  void commit(const std::string& bytes);

 private:
  std::string path_;
  std::string workSuffix_;
  std::string contents_;
  std::unique_ptr<ReplacementFile> work_;
  int fd_ = -1;
};

}  // namespace quarel::platform
