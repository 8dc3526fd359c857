#include "customer_data/prvd_container.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <vector>

#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/shared_file.h"
#include "customer_data/prvd_header.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::customer_data {

namespace {

constexpr std::uint16_t kBufferSize = 4096;
// A file in use is tried again once a second this many times while a block is written.
constexpr std::int32_t kSaveRetries = 5;

// Beside a file while it is being rebuilt, before it is renamed into place.
constexpr const char* kNewSuffix = ".~new";
constexpr const char* kWorkSuffix = ".~blk";
constexpr const char* kSafetySuffix = ".tmp";

std::string BlockName(const base::TObjBase* obj) {
  if (const auto* block = dynamic_cast<const TPrvdDataBlockObj*>(obj)) return block->GetBookMarkStr();
  if (const auto* header = dynamic_cast<const base::TStrmBookMarkHeader*>(obj)) return header->BookMarkStr;
  return {};
}

[[noreturn]] void RaiseOpenFailure(const std::string& routine) {
  switch (base::FileResult) {
    case base::FileInUse: throw base::ESDFileInUse(routine + ": File in use");
    case base::FileNotFound: throw base::ESDFileNotFound(routine + ": File not found");
    default: throw base::ESDOtherError(routine + ": SysMulti.FileResult wrong:" + std::to_string(base::FileResult));
  }
}

// Holds a file open with a share mode for the duration of a write, so that no other program works on it.
class FileHold {
 public:
  FileHold(const std::string& fileName, base::TShareMode mode, std::int32_t retries, const std::string& routine) {
    base::AssignFile(file_, fileName);
    if (!base::ResetFile(file_, 1, mode, retries)) RaiseOpenFailure(routine);
  }
  ~FileHold() { base::CloseFile(file_); }
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;

  base::UntypedFile& File() { return file_; }
  const std::string& Path() const { return file_.handle.path(); }

 private:
  base::UntypedFile file_;
};

void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Puts a finished file in the place of target in one step, after it has reached the disk.
void CommitFile(const std::string& finished, const std::string& target) {
  platform::File f;
  int rc = f.open(finished, platform::FileAccess::Read, platform::FileShare::DenyNone,
                  platform::FileDisposition::OpenExisting);
  if (rc == platform::oserror::kOk) {
    try {
      f.sync();
    } catch (const base::EInOutError& e) {
      rc = e.code();
    }
    f.close();
  }
  if (rc == platform::oserror::kOk && std::rename(finished.c_str(), target.c_str()) != 0)
    rc = platform::osErrorFromErrno(errno);
  if (rc != platform::oserror::kOk) {
    std::remove(finished.c_str());
    throw base::ESDWriteError("TPrivDataObj: IO-error:" + std::to_string(rc) + "\n\r" + target, rc);
  }
  SyncFolderOf(target);
}

// CopyFileKeepDate, the source tried again once a second while another program holds it.
void CopyKeepDateRetrying(const std::string& source, const std::string& dest) {
  std::int32_t retries = kSaveRetries;
  int second = base::CurrentSecond();
  for (;;) {
    try {
      base::CopyFileKeepDate(source, dest, true);
      return;
    } catch (const base::ECFOnReadFileInUse&) {
      if (retries <= 0) throw;
      base::WaitNextSecond(second, retries);
    }
  }
}

// A copy keeping the date that replaces dest in one step; false when it could not be made.
bool CopyReplacing(const std::string& source, const std::string& dest) {
  const std::string partial = dest + kNewSuffix;
  try {
    if (!base::FileExistsAny(source)) return false;
    CopyKeepDateRetrying(source, partial);
    CommitFile(partial, dest);
    return true;
  } catch (const std::exception&) {
    std::remove(partial.c_str());
    return false;
  }
}

// The copy of a held file that an update works on, with the original's permissions.
void CopyHeldFile(base::UntypedFile& from, const std::string& to) {
  base::UntypedFile out;
  base::AssignFile(out, to);
  if (!base::ReWriteFile(out, 1, 0)) RaiseOpenFailure("OpenWriteStrm");
  try {
    struct stat st {};
    if (::stat(from.handle.path().c_str(), &st) == 0) ::chmod(to.c_str(), st.st_mode & 07777);
    std::vector<char> block(65536);
    base::Seek(from, 0);
    for (;;) {
      const std::int64_t got = base::BlockRead(from, block.data(), static_cast<std::int64_t>(block.size()));
      if (got == 0) break;
      if (base::BlockWrite(out, block.data(), got) != got) throw base::EInOutError("BlockWrite", 1000);
    }
  } catch (const base::EInOutError& e) {
    base::CloseFile(out);
    std::remove(to.c_str());
    throw base::ESDWriteError("TPrivDataObj.SaveBlock: Copy IO-error:" + std::to_string(e.code()), e.code());
  }
  base::CloseFile(out);
}

}  // namespace

// One read of a container file: the stream opened with the container's loaders, its list of blocks
// found intact, and the header text read.
class TPrivDataObj::Session {
 public:
  // forWrite: the header check of a write (no load trace; an invalid stream header raises).
  Session(const TPrivDataObj& owner, const std::string& fileName, std::int32_t retries, bool forWrite)
      : stream(owner.loaders_) {
    stream.SetBufferSize(kBufferSize);
    stream.SetOpenRetries(retries);
    if (!forWrite && !owner.StrmLoadFile.empty()) {
      trace_.open(owner.StrmLoadFile, std::ios::out | std::ios::trunc);
      stream.SetLoadTrace(true, &trace_);
    }
    stream.OpenRead(fileName);
    // Without its list of blocks a file would read as empty, and the next write would leave its
    // blocks unreachable.
    if (!stream.HasTail() || !stream.ReadTail())
      throw EPrvdFilBeskadiget("Filen " + fileName +
                               " er beskadiget eller er ikke en kundefil: oversigten over filens datablokke "
                               "mangler eller kan ikke læses. Filen er ikke ændret.");
    try {
      headerText = stream.ReadHeaderStr();
    } catch (const base::ESDInvalidHeader&) {
      if (forWrite) throw;
    }
  }
  ~Session() {
    try {
      stream.CloseStrm();
    } catch (const std::exception&) {  // a read leaves nothing to flush
    }
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  std::ofstream trace_;

 public:
  TPrvdStrmObj stream;
  std::string headerText;
};

TPrivDataObj::TPrivDataObj(const TPrvdLoadListObj* loaders)
    : loaders_(loaders), blocks_(std::make_unique<base::TObjList>()) {}

TPrivDataObj::~TPrivDataObj() = default;

void TPrivDataObj::CopyTo(base::TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TPrivDataObj>(dest);
  d.blocks_ = base::CloneAs(*blocks_);
  d.StrmLoadFile = StrmLoadFile;
  d.StrmSaveFile = StrmSaveFile;
  d.HeaderDescStr = HeaderDescStr;
}

std::unique_ptr<base::TObjBase> TPrivDataObj::Clone() const {
  auto copy = std::make_unique<TPrivDataObj>(loaders_);
  CopyTo(*copy);
  return copy;
}

void TPrivDataObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  const std::string pad(static_cast<std::size_t>(indent) + 3, ' ');
  f << pad << "StrmLoadFile =" << StrmLoadFile << '\n';
  f << pad << "StrmSaveFile =" << StrmSaveFile << '\n';
  blocks_->WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
}

base::TObjBase* TPrivDataObj::GetBlock(std::int32_t index) const {
  return index >= 0 && index < blocks_->Count() ? blocks_->GetItem(index) : nullptr;
}

void TPrivDataObj::AddBlock(std::unique_ptr<base::TObjBase> block) { blocks_->Add(std::move(block)); }

std::int32_t TPrivDataObj::IndexOfBlock(const std::string& name) const {
  for (std::int32_t i = 0; i < blocks_->Count(); ++i)
    if (BlockName(blocks_->GetItem(i)) == name) return i;
  return -1;
}

bool TPrivDataObj::KontrollerBlokVersion(std::string_view headerText, int kind, std::uint16_t& version) {
  return KontrollerPrvdHeader(headerText, kind, version);
}

bool TPrivDataObj::LoadAllFromFile(const std::string& fileName) {
  Session s(*this, fileName, 0, false);
  std::uint16_t version = 0;
  if (!KontrollerBlokVersion(s.headerText, kBlokTypeHoved, version)) return false;
  auto list = std::make_unique<base::TObjList>();
  for (std::uint16_t i = 0; i < s.stream.BookMarks().Count(); ++i) {
    // By name, as every reader finds a block: a name stored twice gives the first block twice.
    const std::string name = s.stream.BookMarks().GetMark(i)->GetName();
    if (auto obj = s.stream.ReadBookMark(name)) list->Add(std::move(obj));
  }
  blocks_ = std::move(list);
  return true;
}

bool TPrivDataObj::SaveAllToFile(const std::string& fileName) {
  std::vector<const base::TObjBase*> blocks;
  for (std::int32_t i = 0; i < blocks_->Count(); ++i) blocks.push_back(blocks_->GetItem(i));
  WriteNewFile(fileName, blocks);
  return true;
}

std::unique_ptr<base::TObjStrmBase> TPrivDataObj::LoadBlock(const std::string& fileName,
                                                            const std::string& blockName) {
  Session s(*this, fileName, 0, false);
  std::uint16_t version = 0;
  const bool accepted = KontrollerBlokVersion(s.headerText, BlokNavnTilType(blockName), version);
  BlockVersion = version;
  HeaderOk = accepted ? 1 : 0;
  if (!accepted) return nullptr;
  return s.stream.ReadBookMark(blockName);
}

std::unique_ptr<base::TObjStrmBase> TPrivDataObj::LoadBlockValidated(
    const std::string& fileName, const std::string& blockName, const TPrvdBlockHeaderValidatorObj& validator,
    std::unique_ptr<base::TStrmBookMarkHeader>& header) {
  Session s(*this, fileName, 0, false);
  bookMarkHeader_.reset();
  header = s.stream.ReadBookMarkHeader(blockName);
  if (!header) return nullptr;
  if (!validator.IsValid(s.headerText, *header)) {
    HeaderOk = 0;
    return nullptr;
  }
  HeaderOk = 1;
  bookMarkHeader_ = base::CloneAs(*header);
  std::unique_ptr<base::TObjStrmBase> block;
  try {
    block = s.stream.ReadNext();
  } catch (...) {
    bookMarkHeader_.reset();
    throw;
  }
  bookMarkHeader_.reset();
  return block;
}

void TPrivDataObj::WriteNewFile(const std::string& fileName, const std::vector<const base::TObjBase*>& blocks) {
  const std::string header = NyPrvdHeader(HeaderDescStr);
  std::string target = platform::resolvePathCase(fileName);
  // An existing file is replaced only when no other program holds it exclusively.
  std::unique_ptr<FileHold> hold;
  if (base::FileExistsAny(target)) {
    hold = std::make_unique<FileHold>(target, 8, 0, "OpenWriteStrm");
    target = hold->Path();
  }
  const std::string partial = target + kNewSuffix;
  try {
    std::ofstream trace;
    TPrvdStrmObj stream(loaders_);
    stream.SetBufferSize(kBufferSize);
    if (!StrmSaveFile.empty()) {
      trace.open(StrmSaveFile, std::ios::out | std::ios::trunc);
      stream.SetSaveTrace(true, &trace);
    }
    stream.OpenWriteStrm(partial);
    stream.WriteHeaderStr(header);
    for (const base::TObjBase* item : blocks) {
      const auto* obj = dynamic_cast<const base::TObjStrmBase*>(item);
      if (obj == nullptr) throw base::EInvalidCast("Invalid class typecast");
      stream.AddBookMark(0, BlockName(item));
      obj->Save(stream);
    }
    stream.CloseStrm();
  } catch (...) {
    std::remove(partial.c_str());
    throw;
  }
  CommitFile(partial, target);
}

void TPrivDataObj::ReplaceBlock(const std::string& fileName, const std::string& headerText, int kind,
                                const TPrvdDataBlockObj& block, bool& replaced) {
  FileHold hold(fileName, 11, kSaveRetries, "OpenReadStrm");
  const std::string target = hold.Path();
  const std::string work = target + kWorkSuffix;
  try {
    CopyHeldFile(hold.File(), work);
    std::ofstream trace;
    TPrvdStrmObj stream(loaders_);
    stream.SetBufferSize(kBufferSize);
    stream.SetOpenRetries(kSaveRetries);
    if (!StrmSaveFile.empty()) {
      trace.open(StrmSaveFile, std::ios::out | std::ios::trunc);
      stream.SetSaveTrace(true, &trace);
    }
    replaced = stream.UpdateBookMark(work, block.GetBookMarkStr(), block);
    if (replaced) {
      // The block and the header's version of its kind change together, in the one rename below.
      stream.ReplaceHeaderStr(work, SaetPrvdHeaderKindVersion(headerText, kind));
      CommitFile(work, target);
    }
  } catch (...) {
    std::remove(work.c_str());
    throw;
  }
  std::remove(work.c_str());
}

bool TPrivDataObj::Verify(const std::string& fileName) const {
  try {
    Session s(*this, fileName, kSaveRetries, true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TPrivDataObj::SaveBlock(const std::string& fileName, bool isNew, bool checkVersion,
                             const TPrvdDataBlockObj& block) {
  if (isNew) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      WriteNewFile(fileName, {&block});
      if (Verify(fileName)) return true;
    }
    base::EraseFileOk(platform::resolvePathCase(fileName));
    return false;
  }

  const int kind = BlokNavnTilType(block.GetBookMarkStr());
  std::string headerText;
  {
    Session s(*this, fileName, kSaveRetries, true);
    headerText = s.headerText;
  }
  if (checkVersion) {
    std::uint16_t version = 0;
    const bool accepted = KontrollerBlokVersion(headerText, kind, version);
    BlockVersion = version;
    HeaderOk = accepted ? 1 : 0;
    // A version this program does not know is left alone: writing would spoil the newer data.
    if (!accepted) return false;
  }

  const std::string target = platform::resolvePathCase(fileName);
  const std::string safety = target + kSafetySuffix;
  CopyReplacing(target, safety);
  bool result = false;
  try {
    for (int attempt = 0; attempt < 2; ++attempt) {
      ReplaceBlock(target, headerText, kind, block, result);
      if (Verify(target)) break;
      if (attempt == 1) {
        CopyReplacing(safety, target);
        result = false;
      }
    }
  } catch (...) {
    base::EraseFileOk(safety);
    throw;
  }
  base::EraseFileOk(safety);
  return result;
}

bool GemPrvdBlok(const std::string& fileName, const TPrvdDataBlockObj& block, const TPrvdLoadListObj* loaders) {
  TPrivDataObj container(loaders);
  const bool exists = base::FileExistsAny(fileName);
  return container.SaveBlock(fileName, !exists, exists, block);
}

}  // namespace quarel::customer_data
