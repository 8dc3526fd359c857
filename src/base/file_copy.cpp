#include "base/file_copy.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "base/shared_file.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file_info.h"
#include "platform/folders.h"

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
  UntypedFile in, out;
  openSource(in, source);
  const std::int64_t stamp = in.handle.modificationTime();
  AssignFile(out, dest);
  // Copying a file onto itself would only empty it.
  if (platform::sameFileOnDisk(in.handle.path(), platform::resolvePathCase(dest))) return;
  if (!ReWriteFile(out, 1, 0))
    raiseOpenFailure<ECFOnWrite, ECFOnWriteFileInUse, ECFOnWriteFileNotFound>("OpenWriteF", "ReWritefile", dest);
  try {
    copyBlocks(in, out.handle);
    CloseFile(in);
    out.handle.setModificationTime(stamp);
    CloseFile(out);
  } catch (...) {
    const std::string created = out.handle.path();
    CloseFile(out);
    platform::eraseFile(created);
    throw;
  }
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
    UntypedFile in;
    openSource(in, source);
    const std::string target = platform::resolvePathCase(dest);
    if (platform::sameFileOnDisk(in.handle.path(), target)) return true;
    struct stat st {};
    std::optional<unsigned> mode;
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    platform::ReplacementFile work(target, kReplaceWorkSuffix, mode);
    copyBlocks(in, work.file());
    work.file().setModificationTime(in.handle.modificationTime());
    work.commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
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
  std::string pattern = platform::joinPath(platform::tempFolder(), prefix + "XXXXXX" + suffix);
  const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return {};
  ::close(fd);
  return pattern;
}

}  // namespace quarel::base
