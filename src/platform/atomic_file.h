#pragma once
// Files replaced in one step. A new version of a file is written into a work file beside it, pushed to
// the disk and renamed over the old one, so that the name always leads to the old file or the new one.
// Work files have predictable names; they are created only where no name exists yet and never through a
// link, so that a link planted under such a name cannot redirect a write.
//
// Small files that several programs rewrite (the registry store, ini files) are also locked while they
// are read and replaced: a reader always sees a whole file, and two writers never lose each other's change.

#include <chrono>
#include <optional>
#include <string>

#include "platform/file.h"

namespace quarel::platform {

// The work file of one replacement: target's name with suffix behind it.
class ReplacementFile {
 public:
  // Creates the work file, empty and held exclusively. What already stands under its name is removed
  // first when it is no file that a running writer holds (a link, or what an ended writer left); one that
  // is held raises IoError kSharingViolation. With mode the work file gets exactly those permission bits
  // (the file it replaces keeps its own); without it those of a new file. Other failures raise IoError.
  ReplacementFile(const std::string& target, const std::string& suffix, std::optional<unsigned> mode);
  // Without commit the work file is removed again.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  File& file() { return file_; }
  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }
  // Pushes the work file to the disk, renames it over the target (a link there is replaced, never
  // followed) and makes the rename durable. Raises IoError; once the rename is done the target is the
  // new file even when the folder could not be synced, which is raised all the same.
  void commit();

 private:
  std::string target_;
  std::string path_;
  File file_;
  bool committed_ = false;
};

// Removes what stands under a work file's name unless it is a file that a running writer holds; a
// removed link is removed itself, never what it points at. True when nothing stands there any longer.
bool removeLeftoverWorkFile(const std::string& path);

// Reads the whole file; false when it does not exist. Other failures raise IoError.
bool readWholeFile(const std::string& path, std::string& bytes);
// Replaces (or creates) the file by bytes in one step, through a work file beside it; raises IoError,
// the old file intact.
void replaceWholeFile(const std::string& path, const std::string& bytes);

// One read-modify-write of a file. The constructor takes the file's lock (creating an empty file when it
// is missing) and reads it; commit replaces it. A file without any write permission is read-only, as
// the read-only attribute is on Windows, also for the administrator: commit refuses it.
class LockedFileUpdate {
 public:
  // The suffix of the work file beside the file.
  static constexpr const char* kWorkSuffix = ".new";

  // Waits up to wait (ten seconds unless given) for another writer; raises IoError (kSharingViolation
  // when it waited in vain, kPathNotFound when the folder is missing, kAccessDenied when the file cannot
  // be created).
  explicit LockedFileUpdate(const std::string& path,
                            std::chrono::milliseconds wait = std::chrono::milliseconds(10000));
  ~LockedFileUpdate();
  LockedFileUpdate(const LockedFileUpdate&) = delete;
  LockedFileUpdate& operator=(const LockedFileUpdate&) = delete;

  const std::string& contents() const { return contents_; }
  // False when commit would be refused: the file is read-only or this user may not write it.
  bool writable() const;
  // Replaces the file by bytes, once; raises IoError (kAccessDenied for a read-only file), the old file
  // intact.
  void commit(const std::string& bytes);

 private:
  std::string path_;
  std::string contents_;
  int fd_ = -1;
};

}  // namespace quarel::platform
