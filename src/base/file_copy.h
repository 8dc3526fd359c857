#pragma once
// A copy that keeps the source's date and time (safety copies and backups of customer files), the removal
// of a block of bytes from an open file (deleting or replacing a bookmarked block of a stream file), and
// uniquely named temporary files.

#include <cstdint>
#include <optional>
#include <string>

#include "base/exceptions.h"
#include "base/untyped_file.h"

namespace quarel::base {

// The copy errors. Texts begin with the routine ("OpenReadF:File in use") and end with a line break
// (LF CR) and the file's name where a file is concerned.
class ECopyFile : public Exception {
 public:
  using Exception::Exception;
};
// Opening the source failed.
class ECFOnRead : public ECopyFile {
 public:
  using ECopyFile::ECopyFile;
};
class ECFOnReadFileInUse : public ECFOnRead {
 public:
  using ECFOnRead::ECFOnRead;
};
class ECFOnReadFileNotFound : public ECFOnRead {
 public:
  using ECFOnRead::ECFOnRead;
};
// Creating the destination failed, or a block was written short.
class ECFOnWrite : public ECopyFile {
 public:
  using ECopyFile::ECopyFile;
};
class ECFOnWriteFileInUse : public ECFOnWrite {
 public:
  using ECFOnWrite::ECFOnWrite;
};
class ECFOnWriteFileNotFound : public ECFOnWrite {
 public:
  using ECFOnWrite::ECFOnWrite;
};

// Copies source to dest in blocks of 2,048 bytes and gives dest the source's modification time. True when
// the whole file was copied; a missing source answers false without raising. With raiseErrors the copy
// and input/output errors pass to the caller, without it they make the answer false. The copy is written
// beside dest and renamed over it: dest is the old file or the whole copy, and a link at dest is replaced,
// never followed.
bool CopyFileKeepDate(const std::string& source, const std::string& dest, bool raiseErrors);

// The permission bits of every copy: the source's, so that a copy of a customer file kept for its user
// alone is kept so too, and always readable and writable by its owner (a copy of a read-only file is
// saved under a new name).
inline unsigned CopyMode(unsigned sourceMode) { return (sourceMode & 0777) | 0600; }

// The suffix of the work file beside a file that is replaced by a new one.
inline constexpr const char* kReplaceWorkSuffix = ".~new";

// Replaces dest in one step by a copy of source with the source's date and time (restoring a customer
// file from its backup): the copy is written beside dest and renamed over it, so dest is the old file or
// the whole copy. True when done; false, dest as it was, when the source is missing or the copy could not
// be made.
bool ReplaceFileByCopy(const std::string& source, const std::string& dest);

// Before a copy replaces an existing regular file dest, holds it as a copy in place would open it
// (read-write, others may read and write, retried as ResetFile does): false when another program holds it
// in a way that forbids that (or it is read-only). mode receives its permission bits. A link
// or anything else that cannot be opened is not held: the copy's rename replaces it.
bool HoldCopyDestination(UntypedFile& hold, const std::string& dest, std::int32_t retries,
                         std::optional<unsigned>& mode);

// Removes the len bytes that start at pos from the open byte file f (opened for reading and writing) and
// answers len; the file is left positioned at its new end. A block that does not lie inside the file
// raises run error 255 and leaves the file alone; a short write raises ECFOnWrite.
std::int64_t CutFileBlock(UntypedFile& f, std::int64_t pos, std::int64_t len);

// Creates a new, uniquely named empty file in this run's temporary folder whose name begins with the first
// three characters of prefix; name is its full path. The first argument is not used. False (name empty)
// when no file could be created.
bool GetTempFileNameStr(const std::string& ignored, const std::string& prefix, std::string& name);

// Creates a new, uniquely named empty file (mode 0600) in this run's private temporary folder
// (platform/temp_files.h): prefix, six characters chosen by the system, then suffix. Answers its full
// path, or the empty text when none could be made.
std::string CreateUniqueTempFile(const std::string& prefix, const std::string& suffix);

}  // namespace quarel::base
