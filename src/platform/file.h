#pragma once
// A binary file opened with Windows-style access and sharing. The share modes are emulated with
// open-file-description locks that every program of the suite takes, so a second open that the
// first one's deny mode forbids is refused with a sharing violation, also inside one process.
// A crashed holder's locks go with its process.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarel::platform {

// Windows-style system error codes; the shared-open retry rules of the suite are written in them.
namespace oserror {
constexpr int kOk = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kWriteProtect = 19;
constexpr int kSharingViolation = 32;
constexpr int kLockViolation = 33;
constexpr int kFileExists = 80;
constexpr int kDiskFull = 112;
constexpr int kNegativeSeek = 131;
}  // namespace oserror

// The Windows-style code of an errno value (unknown values become 1000 + errno).
int osErrorFromErrno(int err);

// An input/output error of the file system, carrying its Windows-style code.
class IoError : public std::runtime_error {
 public:
  IoError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

enum class FileAccess : std::uint8_t { Read, Write, ReadWrite };
enum class FileShare : std::uint8_t { DenyNone, DenyRead, DenyWrite, Exclusive };
enum class FileDisposition : std::uint8_t {
  OpenExisting,  // fails with kFileNotFound when missing
  CreateAlways,  // creates or empties (emptied only once the share check has passed)
  OpenAlways,    // opens, creating when missing
  CreateNew      // creates a file that must not exist yet, never through a link (kFileExists otherwise)
};

enum class FileCall : std::uint8_t;

class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens path; answers kOk or the Windows-style error (kSharingViolation while another open's deny mode
  // or access conflicts). The file stays closed on failure. A file that is created gets createMode less
  // the umask.
  int open(const std::string& path, FileAccess access, FileShare share, FileDisposition disposition,
           unsigned createMode = 0666);
  // A file that lives in this process's memory only (a draft built before anything is written to disk);
  // name stands in messages. Its calls make no system call and pass no test seam, since none of them
  // reaches the disk; its duplicates share its bytes and its position.
  int openInMemory(const std::string& name);
  void close();
  bool isOpen() const { return fd_ >= 0 || memory_ != nullptr; }
  const std::string& path() const { return path_; }
  FileAccess access() const { return access_; }

  // Reads up to n bytes at the current position; answers the number read (less only at the end).
  std::int64_t read(void* buffer, std::int64_t n);
  // Writes n bytes at the current position; answers the number written.
  std::int64_t write(const void* buffer, std::int64_t n);
  void seek(std::int64_t position);
  std::int64_t position() const;
  std::int64_t size() const;
  // Cuts the file at position (the current position is not moved).
  void truncate(std::int64_t position);
  // Pushes written data to the disk.
  void sync();

  // Modification time as seconds since the epoch, and setting it (keeps a copy's date).
  std::int64_t modificationTime() const;
  void setModificationTime(std::int64_t secondsSinceEpoch);
  // The permission bits (07777), and setting them on the open file.
  unsigned mode() const;
  void setMode(unsigned mode);

  // A second handle of the same open file: it shares the position and the share locks of this one.
  File duplicate() const;
  // True when path itself (a link is not followed) is this open file.
  bool isNamedBy(const std::string& path) const;

 private:
  void requireOpen(const char* op) const;
  // The test seam's answer for a call on this file (0 for a file in memory).
  int injected(FileCall call) const;
  struct Memory {
    std::string bytes;
    std::int64_t position = 0;
    std::int64_t modified = 0;
    unsigned mode = 0600;
  };
  int fd_ = -1;
  std::shared_ptr<Memory> memory_;
  std::string path_;
  FileAccess access_ = FileAccess::Read;
};

// True when some open of the suite holds the file (any access); used where Windows refuses to delete
// or replace a file that is open.
bool fileIsOpenElsewhere(const std::string& path);

// Deletes a file unless it is open (a sharing violation, as on Windows); answers the Windows-style code.
int eraseFile(const std::string& path);

// Removes the name path (a link itself, never what it points at); answers the Windows-style code.
int removeFile(const std::string& path);
// Renames from to to in one step, replacing what to named; answers the Windows-style code.
int renameFile(const std::string& from, const std::string& to);
// Makes the names of the folder that holds path durable (after a rename into it); raises IoError.
void syncFolderOf(const std::string& path);
// The folder part of a path ("." for a bare name).
std::string folderOfPath(const std::string& path);

// ---- a seam for tests
// Every file call of the platform that changes something on disk asks the hook first. An answer of 0 lets
// the call run; any other answer is the errno the call fails with. Tests make the Nth call fail, or end
// the process there, to show that a save leaves the old file or the new one.
enum class FileCall : std::uint8_t { Create, Write, Truncate, Sync, Rename, Unlink, Chmod };
using FileCallHook = std::function<int(FileCall call, const std::string& path)>;
// Installs the hook (an empty one removes it); answers the one it replaces.
FileCallHook setFileCallHook(FileCallHook hook);

}  // namespace quarel::platform
