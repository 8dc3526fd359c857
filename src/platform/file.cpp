/*
 * Files are opened, read and written through POSIX calls, with Windows-like sharing and error
 * codes laid over them; a second kind keeps its bytes in memory. An open gets a descriptor, has it
 * checked, and then, under a brief flock, looks for other opens' marks on four lock bytes and
 * leaves its own; only then is an existing file emptied. The later calls work on the descriptor or
 * the memory block, whichever the object holds. One hook shared by the process can make changing
 * calls fail, and errno values are turned into Windows-style codes for the callers.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

namespace quarel::platform {
namespace {

// The lock bytes lie far beyond any real data; advisory locks do not hinder reading or writing.
constexpr off_t kLockBase = static_cast<off_t>(0x7FFFFFFF00000000LL);

// The four lock bytes (has read, has write, denies read, denies write) as bits, bit i for the byte
// kLockBase + i.
constexpr unsigned kBitHasRead = 1u << 0;
constexpr unsigned kBitHasWrite = 1u << 1;
constexpr unsigned kBitDeniesRead = 1u << 2;
constexpr unsigned kBitDeniesWrite = 1u << 3;

// Calls f(first byte, length) for each run of adjacent bytes in bits: one lock call covers a run.
template <class F>
bool forEachRun(unsigned bits, F f) {
  // The loop has no step of its own: a clear bit moves on by one, a run by its length. Bits 0b1001
  // give two calls of length 1 (bytes 0 and 3), bits 0b0110 one call of length 2 from byte 1.
  for (unsigned i = 0; i < 4;) {
    if ((bits & (1u << i)) == 0) {
      ++i;
      continue;
    }
    unsigned n = 1;
    while (i + n < 4 && (bits & (1u << (i + n))) != 0) ++n;
    // A false from f ends the walk and undoes nothing, so locks taken for earlier runs stay until
    // the descriptor is closed.
    if (!f(kLockBase + static_cast<off_t>(i), static_cast<off_t>(n))) return false;
    i += n;
  }
  return true;
}

// True when another open holds a lock on any of the bytes.
bool lockHeldByOther(int fd, unsigned bits) {
  // The lambda answers true for a free run, so the walk stops at the first held one. It asks about
  // a write lock because holders take read locks, which a read-lock query would not clash with.
  // Open-file-description locks belong to the open, so this descriptor's own locks are not
  // reported, while those of another open in the same process are.
  return !forEachRun(bits, [fd](off_t start, off_t len) {
    // The empty braces matter: the F_OFD_ commands demand that l_pid is 0.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return true;
    return fl.l_type == F_UNLCK;
  });
}

// Read locks let many opens mark the same byte, as two readers do with the has-read byte.
// F_OFD_SETLK does not wait, so a clash comes back as false at once.
bool takeSharedLocks(int fd, unsigned bits) {
  return forEachRun(bits, [fd](off_t start, off_t len) {
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
  });
}

// Serialises the check-and-take of the share locks between openers of one file. Held for microseconds;
// a holder that does not let go within two seconds counts as a sharing violation.
bool lockOpenMutex(int fd) {
  // The steady clock keeps the limit at two seconds even when the system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means another opener holds the lock and EINTR that a signal came; both are tried
    // again, while other errors end the wait at once.
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string errText(const char* op, const std::string& path, int err) {
  return std::string(op) + " " + path + ": " + std::strerror(err);
}

// A static inside the function is built at first use, so the slot exists even for calls made
// during static initialisation. It has no lock of its own: replace the hook while no other thread
// makes file calls.
FileCallHook& hookSlot() {
  static FileCallHook hook;
  return hook;
}

// The errno a changing call is to fail with (the test seam), or 0.
int injectedError(FileCall call, const std::string& path) {
  const FileCallHook& hook = hookSlot();
  return hook ? hook(call, path) : 0;
}

// err arrives by value, so building the text cannot change the number that the code is derived
// from.
[[noreturn]] void failCall(const char* op, const std::string& path, int err) {
  throw IoError(errText(op, path, err), osErrorFromErrno(err));
}

bool isLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

// Looks at the descriptor instead of the path, so the file that was checked is the one used, even
// if the name is given to another file meanwhile. Folders are sorted out before the general test,
// which would otherwise give them kNotRegularFile.
int checkOpenedFile(int fd, bool ownSingleName) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return oserror::kAccessDenied;
  if (S_ISDIR(st.st_mode)) return oserror::kAccessDenied;
  if (!S_ISREG(st.st_mode)) return oserror::kNotRegularFile;
  // A link count of 0, a file whose name was removed after the open, is refused just like a count
  // of 2.
  if (ownSingleName && (st.st_uid != ::geteuid() || st.st_nlink != 1)) return oserror::kNotOwnFile;
  return oserror::kOk;
}

int openAppendDescriptor(const char* path, unsigned mode) {
  // O_NONBLOCK keeps the open from waiting on a pipe and is taken off again once the file has
  // passed the check. No share marks are looked for or left here, so deny modes and this
  // descriptor do not notice each other.
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        static_cast<mode_t>(mode));
  if (fd < 0) return -1;
  if (checkOpenedFile(fd, true) != oserror::kOk) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::string refusedFileText(const std::string& path, int code) {
  switch (code) {
    case oserror::kLinkRefused:
      return "Filen " + path + " er en henvisning (et link) til en anden fil. Programmet skriver ikke gennem den.";
    case oserror::kNotRegularFile:
      return "Filen " + path + " er ikke en almindelig fil (men fx en navngivet pipe). Programmet skriver ikke i den.";
    case oserror::kNotOwnFile:
      return "Filen " + path +
             " tilhører en anden bruger eller har flere navne (hårde links). Programmet skriver ikke i den.";
    default: return {};
  }
}

std::string writeFailureText(const std::string& folder, int code) {
  switch (code) {
    // An exhausted quota lands here too, since osErrorFromErrno maps both ENOSPC and EDQUOT to
    // kDiskFull.
    case oserror::kDiskFull:
      return "Der er ikke mere plads på disken med mappen " + folder + ". Frigør plads på disken, og prøv igen.";
    case oserror::kAccessDenied:
      return "Du har ikke skriveadgang til mappen " + folder +
             ". Bed om skriveadgang til mappen, eller brug en mappe, du kan skrive i.";
    case oserror::kWriteProtect:
      return "Mappen " + folder + " ligger på et drev, der kun kan læses. Brug en mappe på et drev, der kan skrives på.";
    default: return {};
  }
}

FileCallHook setFileCallHook(FileCallHook hook) {
  // The move leaves the slot in an unspecified state, so the assignment on the next line must
  // follow even when the new hook is empty.
  FileCallHook old = std::move(hookSlot());
  hookSlot() = std::move(hook);
  return old;
}

int osErrorFromErrno(int err) {
  switch (err) {
    case 0: return oserror::kOk;
    case ENOENT: return oserror::kFileNotFound;
    case ENOTDIR: return oserror::kPathNotFound;
    case EACCES:
    case EPERM:
    // Opening a folder for writing fails with EISDIR; this gives it the same code that
    // checkOpenedFile gives a folder opened for reading.
    case EISDIR: return oserror::kAccessDenied;
    case EBADF: return oserror::kInvalidHandle;
    case EROFS: return oserror::kWriteProtect;
    case EEXIST: return oserror::kFileExists;
    case ENOSPC:
    case EDQUOT: return oserror::kDiskFull;
    case EINVAL: return oserror::kNegativeSeek;
    // The offset keeps raw numbers apart from the Windows-style ones: EIO is 5 on Linux and
    // becomes 1005, not kAccessDenied, which is 5.
    default: return 1000 + err;
  }
}

File::~File() { close(); }

File::File(File&& other) noexcept
    : fd_(other.fd_), memory_(std::move(other.memory_)), path_(std::move(other.path_)), access_(other.access_) {
  // Without this both objects would close the same descriptor. The move has already emptied
  // other.memory_, so other now counts as closed.
  other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
  // A self-move must not get as far as close(), which would drop the very file being kept.
  if (this != &other) {
    close();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    access_ = other.access_;
    memory_ = std::move(other.memory_);
    other.fd_ = -1;
  }
  return *this;
}

int File::open(const std::string& path, FileAccess access, FileShare share, FileDisposition disposition,
               unsigned createMode) {
  // Closing first also frees this object's own share marks, which could otherwise refuse a
  // reopening of the same path.
  close();
  // Write access opens read-write too: the share locks need a descriptor that can read. A pipe is
  // opened without waiting, and then refused.
  int flags = O_CLOEXEC | O_NONBLOCK | (access == FileAccess::Read ? O_RDONLY : O_RDWR);
  const bool creates = disposition != FileDisposition::OpenExisting;
  if (creates) flags |= O_CREAT;
  // Only a plain read of an existing file follows a link at the end of the path.
  if (creates || access != FileAccess::Read) flags |= O_NOFOLLOW;
  if (disposition == FileDisposition::CreateNew) flags |= O_EXCL;
  if (disposition == FileDisposition::Append) flags |= O_APPEND;
  // Asked before ::open, so a Create that is made to fail leaves no new file behind.
  if (const int err = creates ? injectedError(FileCall::Create, path) : 0) return osErrorFromErrno(err);
  const int fd = ::open(path.c_str(), flags, static_cast<mode_t>(createMode));
  if (fd < 0) {
    const int err = errno;
    // ELOOP also arises from a loop of links among the folders of the path; isLink tells whether
    // the last name itself is the link.
    if (err == ELOOP && (flags & O_NOFOLLOW) != 0 && isLink(path)) return oserror::kLinkRefused;
    // A missing folder on the way is "path not found", as Windows tells it.
    if (err == ENOENT && creates) return oserror::kPathNotFound;
    return osErrorFromErrno(err);
  }
  // CreateNew needs no owner check, because O_EXCL guarantees that the file is new.
  const bool changesInPlace =
      disposition == FileDisposition::CreateAlways || disposition == FileDisposition::Append;
  if (const int refused = checkOpenedFile(fd, changesInPlace); refused != oserror::kOk) {
    ::close(fd);
    return refused;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Looking for marks and leaving them are separate calls. Without this lock two exclusive openers
  // could both find the bytes free and then both mark them, since read locks do not exclude each
  // other.
  if (!lockOpenMutex(fd)) {
    ::close(fd);
    return oserror::kSharingViolation;
  }
  const bool reads = access != FileAccess::Write;
  const bool writes = access != FileAccess::Read;
  const bool deniesRead = share == FileShare::DenyRead || share == FileShare::Exclusive;
  const bool deniesWrite = share == FileShare::DenyWrite || share == FileShare::Exclusive;
  // An open looks for the counterpart of what it marks. Read with DenyWrite looks for 4 \| 2 = 6
  // and marks 1 \| 8 = 9, so two such opens get along; a ReadWrite open with DenyNone looks for 4
  // \| 8 = 12, meets the 8 and is refused.
  const unsigned conflicting = (reads ? kBitDeniesRead : 0) | (writes ? kBitDeniesWrite : 0) |
                               (deniesRead ? kBitHasRead : 0) | (deniesWrite ? kBitHasWrite : 0);
  const unsigned marks = (reads ? kBitHasRead : 0) | (writes ? kBitHasWrite : 0) |
                         (deniesRead ? kBitDeniesRead : 0) | (deniesWrite ? kBitDeniesWrite : 0);
  // Each open marks its access and its deny mode; an exclusive open thereby notices any holder.
  const bool conflict = lockHeldByOther(fd, conflicting) || !takeSharedLocks(fd, marks);
  ::flock(fd, LOCK_UN);
  // Closing the descriptor also drops marks already taken when a later run failed.
  if (conflict) {
    ::close(fd);
    return oserror::kSharingViolation;
  }
  // O_TRUNC is not among the flags because it would empty the file inside ::open, ahead of the
  // owner and share checks.
  if (disposition == FileDisposition::CreateAlways) {
    int err = injectedError(FileCall::Truncate, path);
    if (err == 0 && ::ftruncate(fd, 0) != 0) err = errno;
    if (err != 0) {
      ::close(fd);
      return osErrorFromErrno(err);
    }
  }
  // The descriptor is stored only now, so each failing return above leaves the object closed.
  fd_ = fd;
  path_ = path;
  access_ = access;
  return oserror::kOk;
}

int File::openInMemory(const std::string& name) {
  close();
  try {
    memory_ = std::make_shared<Memory>();
    memory_->modified = static_cast<std::int64_t>(::time(nullptr));
  } catch (const std::bad_alloc&) {
    // ENOMEM has no case of its own, so the answer is 1000 + ENOMEM; memory_ is still empty and
    // the file counts as closed.
    return osErrorFromErrno(ENOMEM);
  }
  path_ = name;
  access_ = FileAccess::ReadWrite;
  return oserror::kOk;
}

int File::injected(FileCall call) const { return memory_ ? 0 : injectedError(call, path_); }

// May be called repeatedly. Share locks and memory bytes live on while a duplicate still holds
// them, and path_ and access_ keep their last values.
void File::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memory_.reset();
}

void File::requireOpen(const char* op) const {
  if (!isOpen()) throw IoError(std::string(op) + ": file not open", oserror::kInvalidHandle);
}

std::int64_t File::read(void* buffer, std::int64_t n) {
  requireOpen("read");
  if (access_ == FileAccess::Write) throw IoError("read: file opened for writing only", oserror::kAccessDenied);
  if (memory_) {
    Memory& m = *memory_;
    const std::int64_t size = static_cast<std::int64_t>(m.bytes.size());
    // A seek may have put the position beyond the end, which reads as 0 bytes. With 10 bytes,
    // position 8 and n = 5, min(5, 2) gives 2 and the position becomes 10.
    const std::int64_t got = n <= 0 || m.position >= size ? 0 : std::min(n, size - m.position);
    if (got > 0) std::memcpy(buffer, m.bytes.data() + m.position, static_cast<std::size_t>(got));
    m.position += got;
    return got;
  }
  std::int64_t done = 0;
  auto* p = static_cast<char*>(buffer);
  // One ::read may deliver less than asked for, so the loop goes on until n bytes or the end (0).
  // After an error the bytes already read are not reported, though the position has moved past
  // them.
  while (done < n) {
    const ssize_t r = ::read(fd_, p + done, static_cast<std::size_t>(n - done));
    if (r < 0) {
      if (errno == EINTR) continue;
      throw IoError(errText("read", path_, errno), osErrorFromErrno(errno));
    }
    if (r == 0) break;
    done += r;
  }
  return done;
}

std::int64_t File::write(const void* buffer, std::int64_t n) {
  requireOpen("write");
  if (access_ == FileAccess::Read) throw IoError("write: file opened for reading only", oserror::kAccessDenied);
  // What the disk has room for.
  std::int64_t room = n;
  if (const int err = injected(FileCall::Write); err == kWriteFillsDisk) {
    room = n / 2;
  } else if (err != 0) {
    // A torn write leaves its first half in the file, and cutOffAppended is not called for it. n >
    // 1 makes sure that half is at least one byte.
    if (err == kTearWrite && fd_ >= 0 && n > 1 && ::write(fd_, buffer, static_cast<std::size_t>(n / 2)) < 0)
      failCall("write", path_, errno);
    failCall("write", path_, err == kTearWrite ? EIO : err);
  }
  if (memory_) {
    if (n <= 0) return 0;
    Memory& m = *memory_;
    const auto* p = static_cast<const char*>(buffer);
    const auto at = static_cast<std::size_t>(m.position);
    const auto count = static_cast<std::size_t>(n);
    try {
      // Bytes written beyond the end leave a gap of zeros, as in a file.
      if (at > m.bytes.size()) m.bytes.resize(at);
      // Splits the data into the part that overwrites and the part that extends: with 10 bytes,
      // position 8 and n = 5, two bytes are replaced and three appended, giving 13.
      const std::size_t over = std::min(count, m.bytes.size() - at);
      m.bytes.replace(at, over, p, over);
      m.bytes.append(p + over, count - over);
    } catch (const std::bad_alloc&) {
      throw IoError(errText("write", path_, ENOMEM), osErrorFromErrno(ENOMEM));
    }
    m.position += n;
    return n;
  }
  std::int64_t done = 0;
  const auto* p = static_cast<const char*>(buffer);
  while (done < n) {
    ssize_t w = -1;
    // room equals n unless the hook fills the disk. With n = 10 it is then 5: five bytes are
    // really written, and the next round fails with ENOSPC without a system call.
    if (done < room)
      w = ::write(fd_, p + done, static_cast<std::size_t>(room - done));
    else
      errno = ENOSPC;
    if (w < 0) {
      if (errno == EINTR) continue;
      // Saved first, because the calls in cutOffAppended may change errno.
      const int err = errno;
      // Only appended bytes can be taken back by cutting; a write elsewhere may have replaced old
      // bytes that a cut would not restore.
      if (done > 0 && (::fcntl(fd_, F_GETFL) & O_APPEND) != 0) cutOffAppended(done);
      throw IoError(errText("write", path_, err), osErrorFromErrno(err));
    }
    done += w;
  }
  return done;
}

void File::cutOffAppended(std::int64_t count) {
  // An append ends where this descriptor's position stands; bytes of another writer after it stay.
  const off_t end = ::lseek(fd_, 0, SEEK_CUR);
  struct stat st {};
  // If 5 bytes were appended to 100, end and size are both 105 and the file is cut to 100; had
  // another writer added 20, the size would be 125 and nothing is cut. A failed lseek gives -1,
  // which is below count and also ends here.
  if (end < count || ::fstat(fd_, &st) != 0 || st.st_size != end) return;
  // A cut that fails leaves them: the write's own error is raised all the same.
  [[maybe_unused]] const int cut = ::ftruncate(fd_, end - count);
}

void File::seek(std::int64_t position) {
  requireOpen("seek");
  // A negative position in memory falls through to the common check below, which throws before
  // lseek is reached. Seeking past the end is allowed and adds no bytes by itself.
  if (memory_ && position >= 0) {
    memory_->position = position;
    return;
  }
  if (position < 0 || ::lseek(fd_, position, SEEK_SET) < 0)
    throw IoError("seek: " + path_, oserror::kNegativeSeek);
}

std::int64_t File::position() const {
  requireOpen("position");
  if (memory_) return memory_->position;
  const off_t p = ::lseek(fd_, 0, SEEK_CUR);
  if (p < 0) throw IoError(errText("position", path_, errno), osErrorFromErrno(errno));
  return p;
}

std::int64_t File::size() const {
  requireOpen("size");
  if (memory_) return static_cast<std::int64_t>(memory_->bytes.size());
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw IoError(errText("size", path_, errno), osErrorFromErrno(errno));
  return st.st_size;
}

void File::truncate(std::int64_t position) {
  requireOpen("truncate");
  if (const int err = injected(FileCall::Truncate)) failCall("truncate", path_, err);
  if (memory_ && position >= 0) {
    try {
      // A position beyond the end lengthens the data with zeros, as ftruncate does. The read and
      // write position stays, so after shortening it may lie past the end.
      memory_->bytes.resize(static_cast<std::size_t>(position));
    } catch (const std::bad_alloc&) {
      failCall("truncate", path_, ENOMEM);
    }
    return;
  }
  if (::ftruncate(fd_, position) != 0) failCall("truncate", path_, errno);
}

void File::sync() {
  requireOpen("sync");
  if (const int err = injected(FileCall::Sync)) failCall("sync", path_, err);
  if (memory_) return;
  if (::fsync(fd_) != 0) failCall("sync", path_, errno);
}

std::int64_t File::modificationTime() const {
  requireOpen("modificationTime");
  // Set on opening and by setModificationTime; writes to a file in memory do not move it.
  if (memory_) return memory_->modified;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw IoError(errText("stat", path_, errno), osErrorFromErrno(errno));
  return st.st_mtim.tv_sec;
}

void File::setModificationTime(std::int64_t secondsSinceEpoch) {
  requireOpen("setModificationTime");
  if (const int err = injected(FileCall::Chmod)) failCall("futimens", path_, err);
  if (memory_) {
    memory_->modified = secondsSinceEpoch;
    return;
  }
  struct timespec times[2];
  times[0].tv_sec = secondsSinceEpoch;
  times[0].tv_nsec = 0;
  // futimens takes the access time first and the modification time second; both get the same
  // value.
  times[1] = times[0];
  if (::futimens(fd_, times) != 0) throw IoError(errText("futimens", path_, errno), osErrorFromErrno(errno));
}

unsigned File::mode() const {
  requireOpen("mode");
  if (memory_) return memory_->mode;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) failCall("stat", path_, errno);
  return st.st_mode & 07777;
}

void File::setMode(unsigned mode) {
  requireOpen("setMode");
  if (const int err = injected(FileCall::Chmod)) failCall("chmod", path_, err);
  if (memory_) {
    memory_->mode = mode & 07777;
    return;
  }
  if (::fchmod(fd_, static_cast<mode_t>(mode)) != 0) failCall("chmod", path_, errno);
}

File File::duplicate() const {
  requireOpen("duplicate");
  File copy;
  if (memory_) {
    copy.memory_ = memory_;
  } else {
    // A plain dup would leave close-on-exec off in the copy. Should the call fail, copy.fd_ is -1
    // and its destructor has nothing to close.
    copy.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (copy.fd_ < 0) failCall("dup", path_, errno);
  }
  copy.path_ = path_;
  copy.access_ = access_;
  return copy;
}

// Device and inode number together identify a file, so the answer turns false once a rename has
// put another file under the name. A file in memory has no descriptor and is never named by a
// path.
bool File::isNamedBy(const std::string& path) const {
  struct stat mine {}, named {};
  return fd_ >= 0 && ::fstat(fd_, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
         mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

bool fileIsOpenElsewhere(const std::string& path) {
  File probe;
  // An exclusive read looks for has-read, has-write and denies-read, and every File open marks at
  // least one of the first two. This process's own opens count as well; the probe's marks go when
  // it is destroyed. A missing file answers false.
  const int rc = probe.open(path, FileAccess::Read, FileShare::Exclusive, FileDisposition::OpenExisting);
  return rc == oserror::kSharingViolation;
}

int eraseFile(const std::string& path) {
  // Hold the file exclusively while unlinking it, so nobody opens it in between.
  File guard;
  const int rc = guard.open(path, FileAccess::Read, FileShare::Exclusive, FileDisposition::OpenExisting);
  // Access denied does not stop the deletion: unlinking depends on rights to the folder, not on
  // being able to read the file.
  if (rc != oserror::kOk && rc != oserror::kAccessDenied) return rc;
  return removeFile(path);
}

int removeFile(const std::string& path) {
  if (const int err = injectedError(FileCall::Unlink, path)) return osErrorFromErrno(err);
  return ::unlink(path.c_str()) == 0 ? oserror::kOk : osErrorFromErrno(errno);
}

int renameFile(const std::string& from, const std::string& to) {
  // The hook is given the target name, not the source.
  if (const int err = injectedError(FileCall::Rename, to)) return osErrorFromErrno(err);
  return ::rename(from.c_str(), to.c_str()) == 0 ? oserror::kOk : osErrorFromErrno(errno);
}

std::string folderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "b" gives ".", "/b" gives "/" and "/a/b" gives "/a".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void syncFolderOf(const std::string& path) {
  const std::string folder = folderOfPath(path);
  int err = injectedError(FileCall::Sync, folder);
  if (err == 0) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      err = errno;
    } else {
      // The error is stored before ::close, which could overwrite errno.
      if (::fsync(fd) != 0) err = errno;
      ::close(fd);
    }
  }
  // A file system that cannot sync a folder at all makes its renames durable by itself.
  if (err != 0 && err != EINVAL && err != ENOTSUP) failCall("sync", folder, err);
}

}  // namespace quarel::platform
