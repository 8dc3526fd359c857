#pragma once
// Small files that several programs rewrite (the registry store, ini files): a reader always sees a whole
// file, and two writers never lose each other's change. A writer locks the file, reads it, and replaces it
// by writing a new file beside it and renaming that over the old one.

#include <string>

#include "platform/file.h"

namespace quarel::platform {

// Reads the whole file; false when it does not exist. Other failures raise IoError.
bool readWholeFile(const std::string& path, std::string& bytes);

// Replaces the file by bytes: a new file beside it is written, synced and renamed over it, so the old file
// stays whole when anything fails. mode: the new file's permission bits; -1 those of a new file under the
// process's umask. Raises IoError.
void replaceFileContents(const std::string& path, const std::string& bytes, int mode = -1);

// One read-modify-write of a file. The constructor takes the file's lock (creating an empty file when it
// is missing) and reads it; commit replaces it. A file without any write permission is read-only, as
// the read-only attribute is on Windows, also for the administrator: commit refuses it.
class LockedFileUpdate {
 public:
  // Waits up to ten seconds for another writer; raises IoError (kSharingViolation when it waited in vain,
  // kPathNotFound when the folder is missing, kAccessDenied when the file cannot be created).
  explicit LockedFileUpdate(const std::string& path);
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
