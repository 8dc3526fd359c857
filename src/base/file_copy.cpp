#include "base/file_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/shared_file.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/temp_files.h"

namespace quarel::base {
namespace {

constexpr std::int64_t kCopyBlock = 2048;
constexpr std::int64_t kCutBlock = 4096;

// Raises the error of a failed open by the file result it left: the routine's own class for an
// impossible result, the in-use and not-found classes for those.
template <class Other, class InUse, class NotFound>
[[noreturn]] void raiseOpenFailure(const std::string& routine, const std::string& openName,
                                   const std::string& fileName) {
  const std::string tail = "\n\r" + fileName;
  switch (FileResult) {
    case FileOk: throw Other(routine + ":" + openName + " false, men Fileresult=FileOk" + tail);
    case FileInUse: throw InUse(routine + ":File in use" + tail);
    case FileNotFound: throw NotFound(routine + ":File not found" + tail);
    default: throw Other(routine + ": SysMulti.FileResult wrong" + tail);
  }
}

void openSource(UntypedFile& in, const std::string& source) {
  AssignFile(in, source);
  if (!ResetFile(in, 1, 0, 0))
    raiseOpenFailure<ECFOnRead, ECFOnReadFileInUse, ECFOnReadFileNotFound>("OpenReadF", "Resetfile", source);
}

void copyBlocks(UntypedFile& in, platform::File& out) {
  std::vector<char> block(kCopyBlock);
  for (;;) {
    const std::int64_t got = BlockRead(in, block.data(), kCopyBlock);
    if (got == 0) break;
    if (out.write(block.data(), got) != got) throw ECFOnWrite("BlockWrite error: M<>N");
  }
}

void copyKeepingDate(const std::string& source, const std::string& dest) {
  UntypedFile in;
  openSource(in, source);
  const std::string target = platform::resolvePathCase(dest);
  // Copying a file onto itself would only empty it.
  if (platform::sameFileOnDisk(in.handle.path(), target)) return;
  std::optional<unsigned> mode;
  UntypedFile hold;
  if (!HoldCopyDestination(hold, target, 0, mode))
    raiseOpenFailure<ECFOnWrite, ECFOnWriteFileInUse, ECFOnWriteFileNotFound>("OpenWriteF", "ReWritefile", dest);
  std::unique_ptr<platform::ReplacementFile> made;
  try {
    made = std::make_unique<platform::ReplacementFile>(target, kReplaceWorkSuffix, CopyMode(in.handle.mode()));
  } catch (const platform::IoError& e) {
    const std::string tail = "\n\r" + dest;
    if (e.code() == platform::oserror::kPathNotFound) throw ECFOnWriteFileNotFound("OpenWriteF:File not found" + tail);
    throw ECFOnWrite("OpenWriteF:" + std::string(e.what()) + tail);
  }
  platform::ReplacementFile& work = *made;
  copyBlocks(in, work.file());
  work.file().setModificationTime(in.handle.modificationTime());
  work.commit();
}

}  // namespace

bool CopyFileKeepDate(const std::string& source, const std::string& dest, bool raiseErrors) {
  if (!FileExistsAny(source)) return false;
  if (raiseErrors) {
    copyKeepingDate(source, dest);
    return true;
  }
  try {
    copyKeepingDate(source, dest);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ReplaceFileByCopy(const std::string& source, const std::string& dest) {
  if (!FileExistsAny(source)) return false;
  try {
    copyKeepingDate(source, dest);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool HoldCopyDestination(UntypedFile& hold, const std::string& dest, std::int32_t retries,
                         std::optional<unsigned>& mode) {
  mode.reset();
  struct stat st {};
  if (::lstat(dest.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  AssignFile(hold, dest);
  try {
    // As the copy in place opened it: read-write, others may read and write.
    if (!ResetFile(hold, 1, 8, retries)) return FileResult == FileNotFound;
  } catch (const Exception&) {  // what cannot be opened at all is replaced by the rename
    return true;
  }
  mode = st.st_mode & 07777;
  return true;
}

std::int64_t CutFileBlock(UntypedFile& f, std::int64_t pos, std::int64_t len) {
  const std::int64_t size = f.handle.size();
  if (pos < 0 || len < 0 || pos > size || len > size - pos) RaiseRunError(255);
  std::vector<char> block(kCutBlock);
  for (;;) {
    f.handle.seek(pos + len);
    const std::int64_t got = f.handle.read(block.data(), kCutBlock);
    f.handle.seek(pos);
    if (f.handle.write(block.data(), got) != got) throw ECFOnWrite("BlockWrite error: M<>N");
    pos += got;
    if (got < kCutBlock) break;
  }
  f.handle.seek(size - len);
  f.handle.truncate(size - len);
  return len;
}

bool GetTempFileNameStr(const std::string& /*ignored*/, const std::string& prefix, std::string& name) {
  name = CreateUniqueTempFile(platform::utf8Truncate(prefix, 3), ".TMP");
  return !name.empty();
}

std::string CreateUniqueTempFile(const std::string& prefix, const std::string& suffix) {
  try {
    return platform::createRunTempFile(prefix, suffix);
  } catch (const platform::IoError&) {
    return {};
  }
}

}  // namespace quarel::base
