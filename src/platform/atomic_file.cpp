#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <set>
#include <vector>

#include "platform/application.h"
#include "platform/ending_signal.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "platform/user_interaction.h"

namespace quarel::platform {
namespace {

constexpr std::size_t kRandomChars = 8;
// Work files are removed by a later writer only when they are this old: a writer that runs holds its
// own, but in the first moment after creating it not yet.
constexpr std::chrono::seconds kLeftoverAge = std::chrono::hours(1);

[[noreturn]] void fail(const char* op, const std::string& path, int err) {
  throw IoError(std::string(op) + " " + path + ": " + std::strerror(err), osErrorFromErrno(err));
}

[[noreturn]] void failCode(const std::string& what, const std::string& path, int code) {
  const std::string refused = refusedFileText(path, code);
  throw IoError(refused.empty() ? what + " " + path + ": error " + std::to_string(code) : refused, code);
}

void readAll(int fd, const std::string& path, std::string& bytes) {
  bytes.clear();
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("read", path, errno);
    }
    if (n == 0) return;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
}

std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Eight characters no one can guess: from the kernel's random source.
std::string randomChars() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kRandomChars];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("getrandom", "", errno);
    }
    got += static_cast<std::size_t>(n);
  }
  std::string s;
  for (const unsigned char b : bytes) s += kAlphabet[b % (sizeof kAlphabet - 1)];
  return s;
}

bool isRandomPart(std::string_view s) {
  if (s.size() != kRandomChars) return false;
  for (const char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool isWorkFileName(std::string_view name, const std::string& targetName, const std::string& suffix) {
  const std::string stem = targetName + suffix + ".";
  return name.size() == stem.size() + kRandomChars && name.substr(0, stem.size()) == stem &&
         isRandomPart(name.substr(stem.size()));
}

void writeAll(File& file, const std::string& bytes, const std::string& path) {
  const auto n = static_cast<std::int64_t>(bytes.size());
  if (file.write(bytes.data(), n) != n) throw IoError("Filen " + path + " kunne ikke skrives.", oserror::kDiskFull);
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

namespace {

bool readWhole(const std::string& path, std::string& bytes, bool followLink) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    struct stat st {};
    if (!followLink && errno == ELOOP && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
      failCode("open", path, oserror::kLinkRefused);
    fail("open", path, errno);
  }
  try {
    if (const int refused = checkOpenedFile(fd, false); refused != oserror::kOk) failCode("open", path, refused);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    readAll(fd, path, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return true;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes) { return readWhole(path, bytes, true); }

bool readWholeFileNotLink(const std::string& path, std::string& bytes) { return readWhole(path, bytes, false); }

unsigned modeOfReplaced(const std::string& path, unsigned newFileMode) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_mode & 07777 : newFileMode;
}

void replaceWholeFile(const std::string& path, const std::string& bytes, std::optional<unsigned> mode,
                      std::optional<Durability> durability) {
  if (!mode) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
  }
  ReplacementFile work(path, ".new", mode);
  writeAll(work.file(), bytes, path);
  work.commit(durability);
}

bool createFileIfMissing(const std::string& path, unsigned mode) {
  File f;
  const int rc = f.open(path, FileAccess::Write, FileShare::DenyNone, FileDisposition::CreateNew, mode);
  if (rc == oserror::kOk) return true;
  struct stat st {};
  return rc == oserror::kFileExists && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Appends and answers the file's size afterwards.
std::int64_t appendBytes(const std::string& path, const std::string& bytes, unsigned createMode) {
  File f;
  const int rc = f.open(path, FileAccess::Write, FileShare::DenyNone, FileDisposition::Append, createMode);
  if (rc != oserror::kOk) failCode("open", path, rc);
  // One write at the end keeps whole lines even beside another program's lines.
  writeAll(f, bytes, path);
  return f.size();
}

}  // namespace

void appendToFile(const std::string& path, const std::string& bytes, unsigned createMode) {
  appendBytes(path, bytes, createMode);
}

void appendToBoundedFile(const std::string& path, const std::string& bytes, unsigned createMode,
                         std::int64_t maxBytes, const std::string& olderPath) {
  if (appendBytes(path, bytes, createMode) <= maxBytes) return;
  // One of the programs that write the file side by side moves it aside, under its lock and only while
  // the name still leads to the full file; the others find the new one at their next append. A program
  // that still holds the file moved aside appends there: no line is lost.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {}, named {};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
      held.st_size > maxBytes && ::lstat(path.c_str(), &named) == 0 && sameFile(held, named))
    renameFile(path, olderPath);
  ::close(fd);
}

// ---- LockedFileUpdate

LockedFileUpdate::LockedFileUpdate(const std::string& path, std::chrono::milliseconds wait,
                                   const std::string& workSuffix, unsigned createMode)
    : path_(path), workSuffix_(workSuffix) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // The lock is held on the file itself: never through a link, and never emptying it.
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(createMode));
    if (fd < 0) {
      const int err = errno;
      struct stat st {};
      if (err == ELOOP && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        failCode("open", path, oserror::kLinkRefused);
      if (err == ENOENT) throw IoError("open " + path + ": folder not found", oserror::kPathNotFound);
      fail("open", path, err);
    }
    if (const int refused = checkOpenedFile(fd, false); refused != oserror::kOk) {
      ::close(fd);
      failCode("open", path, refused);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        const int err = errno;
        ::close(fd);
        fail("lock", path, err);
      }
      if (std::chrono::steady_clock::now() > deadline) {
        ::close(fd);
        throw IoError("lock " + path + ": held by another program", oserror::kSharingViolation);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The lock counts only while the name still leads to the locked file: another writer may have
    // replaced it while this one waited.
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(locked, named)) {
      fd_ = fd;
      break;
    }
    ::close(fd);
  }
  try {
    readAll(fd_, path_, contents_);
    // Under the lock no other writer of the file runs: what lies beside it is left over.
    removeLeftoverWorkFiles(path_, workSuffix_);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

LockedFileUpdate::~LockedFileUpdate() {
  // The work file goes before the lock: the next writer must not meet it.
  work_.reset();
  if (fd_ >= 0) ::close(fd_);
}

bool LockedFileUpdate::writable() const {
  struct stat st {};
  // The new file is made beside the old one, so the folder must take it too.
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 && (st.st_mode & 0222) != 0 && ::access(path_.c_str(), W_OK) == 0 &&
         ::access(folderOfPath(path_).c_str(), W_OK | X_OK) == 0;
}

ReplacementFile& LockedFileUpdate::replacement() {
  if (work_) return *work_;
  if (fd_ < 0) throw IoError("write " + path_ + ": the update is already committed", oserror::kInvalidHandle);
  if (!writable()) throw IoError("write " + path_ + ": the file is read-only", oserror::kAccessDenied);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail("stat", path_, errno);
  work_ = std::make_unique<ReplacementFile>(path_, workSuffix_, st.st_mode & 07777);
  return *work_;
}

void LockedFileUpdate::commitReplacement() {
  ReplacementFile& work = replacement();
  work.commit();
  work_.reset();
  // The lock went with the replaced file; a further change needs a new update.
  ::close(fd_);
  fd_ = -1;
}

void LockedFileUpdate::commit(const std::string& bytes) {
  ReplacementFile& work = replacement();
  writeAll(work.file(), bytes, path_);
  commitReplacement();
  contents_ = bytes;
}

// ---- ReplacementFile

bool isWorkFileOf(const std::string& path, const std::string& target, const std::string& suffix) {
  return folderOfPath(path) == folderOfPath(target) && isWorkFileName(baseName(path), baseName(target), suffix);
}

namespace {

// Removes the work file at path unless a running writer holds it or it changed less than minAge ago; true
// when it was removed.
bool removeIfLeftover(const std::string& path, std::chrono::seconds minAge, std::time_t now) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  // A file's time can stand a second ahead of time(): with no age asked for, it does not count.
  if (minAge.count() > 0 && now - st.st_mtime < minAge.count()) return false;
  // A writer holds its work file exclusively for as long as it runs.
  if (S_ISREG(st.st_mode) && fileIsOpenElsewhere(path)) return false;
  return removeFile(path) == oserror::kOk;
}

// The names of the folder that pick accepts, read in one pass.
std::vector<std::string> namesIn(const std::string& folder, const std::function<bool(std::string_view)>& pick) {
  std::vector<std::string> found;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* e = ::readdir(dir))
      if (pick(e->d_name)) found.push_back(joinPath(folder, e->d_name));
    ::closedir(dir);
  }
  return found;
}

// The folders, with the suffixes, that a writer of this process has looked through for old work files.
std::mutex sweptMutex;
std::set<std::pair<std::string, std::string>> swept;

// A look for work files an hour old need not be repeated within minutes: a folder that one of the user's
// programs looked through lately is left alone, so that runs of one process per customer do not each read a
// folder of thousands of customers or results. The time of the last look is a mark in the user's private
// folder of the programs' locks.
constexpr std::time_t kSweepInterval = 600;

bool sweptLately(const std::string& folder, const std::string& suffix) {
  std::string mark;
  try {
    char name[32];
    std::snprintf(name, sizeof name, "sweep-%016zx", std::hash<std::string>{}(folder + '\n' + suffix));
    mark = joinPath(channelFolder(), name);
  } catch (const std::exception&) {
    return false;
  }
  const std::time_t now = std::time(nullptr);
  struct stat st {};
  if (::lstat(mark.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime <= now &&
      now - st.st_mtime < kSweepInterval)
    return true;
  const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::futimens(fd, nullptr);
    ::close(fd);
  }
  return false;
}

}  // namespace

std::vector<std::string> removeLeftoverWorkFiles(const std::string& target, const std::vector<std::string>& suffixes,
                                                 std::chrono::seconds minAge) {
  const std::string name = baseName(target);
  // A folder may hold the files of tens of thousands of customers: most names fail at their first
  // characters.
  const std::vector<std::string> found = namesIn(folderOfPath(target), [&](std::string_view entry) {
    if (entry.size() <= name.size() || entry.compare(0, name.size(), name) != 0) return false;
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const std::string& suffix) { return isWorkFileName(entry, name, suffix); });
  });
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> removed;
  for (const std::string& path : found)
    if (removeIfLeftover(path, minAge, now)) removed.push_back(path);
  return removed;
}

void removeLeftoverWorkFiles(const std::string& target, const std::string& suffix, std::chrono::seconds minAge) {
  removeLeftoverWorkFiles(target, std::vector<std::string>{suffix}, minAge);
}

void removeOldWorkFilesOnce(const std::string& target, const std::string& suffix, std::chrono::seconds minAge) {
  const std::string folder = folderOfPath(target);
  {
    const std::lock_guard<std::mutex> lock(sweptMutex);
    if (!swept.emplace(folder, suffix).second) return;
  }
  if (sweptLately(folder, suffix)) return;
  // The work files of every target in the folder: "<name><suffix>.<random part>".
  const std::vector<std::string> found = namesIn(folder, [&](std::string_view entry) {
    if (entry.size() <= suffix.size() + kRandomChars + 1) return false;
    const std::size_t dot = entry.size() - kRandomChars - 1;
    return entry[dot] == '.' && isRandomPart(entry.substr(dot + 1)) &&
           entry.substr(dot - suffix.size(), suffix.size()) == suffix;
  });
  const std::time_t now = std::time(nullptr);
  for (const std::string& path : found) removeIfLeftover(path, minAge, now);
}

ReplacementFile::ReplacementFile(const std::string& target, const std::string& suffix, std::optional<unsigned> mode)
    : target_(target) {
  removeOldWorkFilesOnce(target, suffix, kLeftoverAge);
  // A new file is made readable for the owner only until it has its final permissions.
  const unsigned createMode = mode ? 0600 : 0666;
  // A signal that ends the program takes the work file along: none comes between its making and its
  // registration.
  const EndingSignalsHeld held;
  int rc = oserror::kFileExists;
  // A name taken already is another writer's (or a planted one): the next random name is free.
  for (int attempt = 0; attempt < 10 && rc == oserror::kFileExists; ++attempt) {
    path_ = target + suffix + "." + randomChars();
    rc = file_.open(path_, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::CreateNew, createMode);
  }
  if (rc != oserror::kOk) throw IoError("create " + path_ + ": error " + std::to_string(rc), rc);
  try {
    if (mode) file_.setMode(*mode);
  } catch (...) {
    file_.close();
    removeFile(path_);
    throw;
  }
  endingSignalSlot_ = removeAtEndingSignal(path_);
}

ReplacementFile::~ReplacementFile() {
  try {
    discard();
  } catch (const IoError&) {  // a destructor cannot report; discard() is there for those who must know
  }
}

void ReplacementFile::discard() {
  if (done_) return;
  done_ = true;
  // Only the file made here is removed: the name may have been taken over in the meantime. The name goes
  // before the registration, so that a signal meanwhile still takes the file, and the file last.
  const int rc = file_.isNamedBy(path_) ? removeFile(path_) : oserror::kOk;
  forgetAtEndingSignal(endingSignalSlot_);
  file_.close();
  if (rc != oserror::kOk && rc != oserror::kFileNotFound)
    throw IoError("Arbejdsfilen " + path_ + " kunne ikke fjernes (fejl " + std::to_string(rc) + ").", rc);
}

namespace {
std::atomic<Durability> g_durability{Durability::Durable};
}  // namespace

ScopedDurability::ScopedDurability(Durability durability) : before_(g_durability.exchange(durability)) {}

ScopedDurability::~ScopedDurability() { g_durability = before_; }

void ReplacementFile::commit(std::optional<Durability> durability) {
  if (done_) throw IoError("rename " + path_ + ": already renamed", oserror::kInvalidHandle);
  const Durability d = durability.value_or(g_durability.load());
  if (d != Durability::Passing) file_.sync();
  if (!file_.isNamedBy(path_))
    throw IoError("rename " + path_ + ": the work file was replaced by another", oserror::kAccessDenied);
  const int rc = renameFile(path_, target_);
  if (rc != oserror::kOk) throw IoError("rename " + path_ + " " + target_ + ": error " + std::to_string(rc), rc);
  done_ = true;
  forgetAtEndingSignal(endingSignalSlot_);
  file_.close();
  if (d != Durability::Durable) return;
  try {
    syncFolderOf(target_);
  } catch (const IoError& e) {
    // The new file is in place: the save is done, only its durability is not sure.
    userInteraction().showMessage(MessageKind::Warning, applicationTitle(),
                                  "Filen " + target_ + " er gemt, men mappen " + folderOfPath(target_) +
                                      " kunne ikke skrives helt til disken (" + e.what() +
                                      "). Efter et strømsvigt kan filen stå som før gemningen.");
  }
}

}  // namespace quarel::platform
