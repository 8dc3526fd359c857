/*
 * Copies one file, or the files matching a "?" mask, block by block into a work file that replaces
 * the destination only on commit. Before each block the free space is asked for through a
 * replaceable query, and a full disk is reported to the user and returned as its own result.
 * Progress goes to whichever progress object is current, reached through a global pointer. The
 * mask copy builds on the single copy and stops at the first file that fails.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/exceptions.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/shared_file.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::base {

// The progress object created last, or null when none exists. Each one remembers its predecessor,
// so they must be destroyed in reverse order of creation.
TKopiFremdrift* KopiFremdriftVindue = nullptr;

namespace {

constexpr std::int64_t kCopyBlock = 4096;
constexpr std::int64_t kLeastFreeSpace = 8192;  // a block must leave more than this free

std::int64_t fileSystemFreeSpace(const std::string& path) {
  // A negative answer means the space is unknown, and roomForABlock then lets the copy go on.
  return platform::isNetworkFileSystem(path) ? -1 : platform::freeDiskSpace(path);
}

FreeSpaceQuery& freeSpaceQuery() {
  // Created on first use, so it is ready however early SetFreeSpaceQuery is called.
  static FreeSpaceQuery query = fileSystemFreeSpace;
  return query;
}

std::string trimBlanks(const std::string& s) {
  // Bytes up to 32 count as blanks. The unsigned casts keep the bytes of non-ASCII letters, which
  // may be negative as char, from being trimmed.
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

bool roomForABlock(const std::string& dest) {
  const std::int64_t free = freeSpaceQuery()(dest);
  // Exactly 8192 free bytes are too few; 8193 are enough.
  return free < 0 || free > kLeastFreeSpace;
}

void reportDiskFull(const std::string& source, const std::string& dest) {
  auto& ui = platform::userInteraction();
  ui.setBusy(false);
  ui.showMessage(platform::MessageKind::Error, "",
                 "Disken er fuld - Kopieringen afbrudt\r\nKopier fra : " + source + "\r\nKopier til : " + dest);
}

// The name a file found by a "?" mask gets at the destination.
std::string targetName(const std::string& found, const std::string& destName) {
  const std::u32string f = platform::utf8ToCodePoints(found), d = platform::utf8ToCodePoints(destName);
  std::u32string t;
  const auto dotF = f.find(U'.');
  if (dotF == std::u32string::npos) {
    t = d.substr(0, std::min(f.size(), d.size()));
  } else {
    t = d.substr(0, std::min(dotF, d.size())) + U'.';
    const auto dotD = d.find(U'.');
    if (dotD != std::u32string::npos) t += d.substr(dotD + 1, 3);
  }
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // A "?" takes the found name's character at the same position, and vanishes when that name is
    // too short.
    if (t[i] != U'?') platform::utf8Append(out, t[i]);
    else if (i < f.size()) platform::utf8Append(out, f[i]);
  }
  return out;
}

}  // namespace

TKopiFremdrift::TKopiFremdrift(const std::string& caption, std::int64_t totalBytes)
    : maximum_(std::max<std::int64_t>(totalBytes, 0)), previous_(KopiFremdriftVindue) {
  platform::userInteraction().beginProgress(caption);
  KopiFremdriftVindue = this;
}

TKopiFremdrift::~TKopiFremdrift() {
  platform::userInteraction().endProgress();
  KopiFremdriftVindue = previous_;
}

void TKopiFremdrift::Advance(std::int64_t bytes) {
  // Negative amounts count as 0 and the position stops at the total, so a source that grows during
  // the copy cannot push the display past 100 percent.
  position_ = std::min(maximum_, position_ + std::max<std::int64_t>(bytes, 0));
  auto& ui = platform::userInteraction();
  // Position 4096 of 8192 shows 50. A total of 0 shows 100 and avoids the division.
  ui.setProgress(maximum_ > 0 ? static_cast<int>(position_ * 100 / maximum_) : 100);
  ui.processEvents();
}

void SetFreeSpaceQuery(FreeSpaceQuery query) {
  // An empty query brings back the file system's own answer.
  freeSpaceQuery() = query ? std::move(query) : FreeSpaceQuery(fileSystemFreeSpace);
}

namespace {

CopyResult copyFile(const std::string& source, const std::string& dest, bool withProgress, bool destAsSpelt) {
  // Names equal apart from outer blanks mean nothing to copy, which counts as success even if the
  // file does not exist.
  if (trimBlanks(source) == trimBlanks(dest)) return CopyResult::Ok;
  UntypedFile in;
  AssignFile(in, source);
  if (!ResetFile(in, 1, 0, 10)) return CopyResult::Failed;
  const std::string target = destAsSpelt ? dest : platform::resolvePathCase(dest);
  // Another spelling of the source itself: the copy would take its place.
  if (platform::sameFileOnDisk(in.handle.path(), target)) return CopyResult::Ok;
  // Declared before work, so it is destroyed after it on every way out.
  UntypedFile hold;
  std::optional<unsigned> mode;
  if (!HoldCopyDestination(hold, target, 10, mode)) return CopyResult::Failed;
  // The copy is written beside the destination and renamed over it: a failed copy leaves the old file.
  std::unique_ptr<platform::ReplacementFile> work;
  try {
    work = std::make_unique<platform::ReplacementFile>(target, kReplaceWorkSuffix, CopyMode(in.handle.mode()));
  } catch (const platform::IoError&) {  // a missing folder, a read-only file system
    return CopyResult::Failed;
  }
  try {
    std::vector<char> block(kCopyBlock);
    for (;;) {
      const std::int64_t got = BlockRead(in, block.data(), kCopyBlock);
      // An empty source leaves the loop at once, without a space check, and the commit still
      // creates an empty destination.
      if (got == 0) break;
      if (!roomForABlock(target)) {
        // The unfinished copy is given up before the message is shown, not after the user has
        // answered it.
        work.reset();
        reportDiskFull(source, dest);
        return CopyResult::DiskFull;
      }
      const std::int64_t put = work->file().write(block.data(), got);
      if (withProgress && KopiFremdriftVindue) KopiFremdriftVindue->Advance(got);
      if (put < got) return CopyResult::Failed;
    }
    // Inside the try, so a disk that fills up only at this step is reported like one that fills
    // during a write.
    work->commit();
  } catch (const platform::IoError& e) {
    work.reset();
    // Other input and output errors leave as exceptions, so callers meet them besides the three
    // results.
    if (e.code() != platform::oserror::kDiskFull) throw;
    reportDiskFull(source, dest);
    return CopyResult::DiskFull;
  }
  return CopyResult::Ok;
}

}  // namespace

CopyResult CopyFileWithSpaceCheck(const std::string& source, const std::string& dest, bool withProgress) {
  return copyFile(source, dest, withProgress, false);
}

CopyResult CopyFileAsSpelt(const std::string& source, const std::string& dest) {
  return copyFile(source, dest, false, true);
}

int CopyFilesByMask(const std::string& srcFolder, const std::string& dstFolder, const std::string& srcName,
                    const std::string& dstName, bool withProgress) {
  // Only "?" makes a mask; any other name, even one with "*", is taken as a single file.
  if (srcName.find('?') == std::string::npos) {
    const CopyResult r = CopyFileWithSpaceCheck(platform::joinPath(srcFolder, srcName),
                                                platform::joinPath(dstFolder, dstName), withProgress);
    return r == CopyResult::Ok ? 1 : -1;
  }
  std::vector<std::string> found;
  // The list is complete before the first copy, so files created by the copying cannot join it.
  FindFiles(srcFolder, srcName, false, false, false, found);
  int copied = 0;
  for (const std::string& name : found) {
    const std::string source = platform::joinPath(srcFolder, name);
    if (IsDirectory(source)) continue;
    const CopyResult r =
        CopyFileWithSpaceCheck(source, platform::joinPath(dstFolder, targetName(name, dstName)), withProgress);
    // Files already copied stay in place, and their number is lost to the caller. A mask that
    // matches nothing gives 0, not -1.
    if (r != CopyResult::Ok) return -1;
    ++copied;
  }
  return copied;
}

}  // namespace quarel::base
