#pragma once
// A binary file opened with Windows-style access and sharing. The share modes are emulated with
// open-file-description locks that every program of the suite takes, so a second open that the
// first one's deny mode forbids is refused with a sharing violation, also inside one process.
// A crashed holder's locks go with its process.
//
// Data folders may be shared with other users, who could plant a link or a named pipe under a name the
// suite writes. So an open that may write or create never follows a link at the last part of the path,
// every open accepts only a regular file (a pipe would make it wait for ever), and an open that empties
// a file or appends to it accepts only a file of this user that has no other name (a hard link).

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
constexpr int kNotRegularFile = 222;  // a pipe, a device or a socket stands under the name
constexpr int kNotOwnFile = 1307;     // the file belongs to another user or has more than one name
constexpr int kLinkRefused = 1921;    // the name is a link, which a write does not follow
}  // namespace oserror

// The Danish text of a refused file ("Filen X er en henvisning ..."), naming it, for the three codes above;
// empty for any other code.
std::string refusedFileText(const std::string& path, int code);

// The Danish cause of a write or a new file that failed in folder with the Windows-style code, with what
// to do: for a full disk, a missing permission and a drive that is read only; empty for any other code.
std::string writeFailureText(const std::string& folder, int code);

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
  CreateNew,     // creates a file that must not exist yet (kFileExists otherwise)
  Append         // opens, creating when missing; every write goes to the end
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
  // the umask. With write access or a creating disposition a link is refused (kLinkRefused); anything
  // but a regular file is refused (kAccessDenied for a folder, kNotRegularFile otherwise); CreateAlways
  // and Append refuse a file of another user or with a second name (kNotOwnFile) before changing it.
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
  // Writes n bytes at the current position; answers the number written. An append (FileDisposition::Append)
  // is written whole or not at all: what a full disk took of it is cut off again before IoError is raised,
  // unless another writer's bytes followed it meanwhile.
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
  // Cuts the last count bytes this descriptor appended off the file while they are still its end.
  void cutOffAppended(std::int64_t count);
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

// The checks of an opened descriptor, for code that cannot use File (a signal handler): kOk for a regular
// file (with ownSingleName also of this user and with one name), else the refusal's code. Async-signal-safe.
int checkOpenedFile(int fd, bool ownSingleName);
// Opens path for appending, created with mode when missing, as File's Append does: answers the descriptor,
// or -1 when it cannot be opened or is refused. Async-signal-safe; no test seam.
int openAppendDescriptor(const char* path, unsigned mode);

// ---- a seam for tests
// Every file call of the platform that changes something on disk asks the hook first. An answer of 0 lets
// the call run; any other answer is the errno the call fails with. Tests make the Nth call fail, or end
// the process there, to show that a save leaves the old file or the new one.
enum class FileCall : std::uint8_t { Create, Write, Truncate, Sync, Rename, Unlink, Chmod };
// A hook's answer for a Write that tears it: only the first half of the bytes is written, then the write
// fails with EIO (a crash in the middle of a write, once the hook ends the process at the next call).
constexpr int kTearWrite = -1;
// A hook's answer for a Write that fills the disk: the disk takes only the first half of the bytes, and
// the write goes on to fail as at a full disk (ENOSPC), as the system fails it.
constexpr int kWriteFillsDisk = -2;
using FileCallHook = std::function<int(FileCall call, const std::string& path)>;
// Installs the hook (an empty one removes it); answers the one it replaces.
FileCallHook setFileCallHook(FileCallHook hook);

}  // namespace quarel::platform
