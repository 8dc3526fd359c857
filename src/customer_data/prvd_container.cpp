#include "customer_data/prvd_container.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <unordered_set>
#include <vector>

#include "base/log.h"
#include "base/file_copy.h"
#include "base/file_tests.h"
#include "base/shared_file.h"
#include "customer_data/program_environment.h"
#include "customer_data/prvd_header.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/folders.h"

namespace quarel::customer_data {

namespace {

constexpr std::uint16_t kBufferSize = 4096;
// A file in use is tried again once a second this many times while a block is written.
constexpr std::int32_t kSaveRetries = 5;

// Beside the customer file while a save builds the new file, until it is renamed into place.
constexpr const char* kWorkSuffix = base::kReplaceWorkSuffix;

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

[[noreturn]] void RaiseWriteError(const base::EInOutError& e, const std::string& target) {
  throw base::ESDWriteError("TPrivDataObj: IO-error:" + std::to_string(e.code()) + "\n\r" + target, e.code());
}

// The file a write of fileName goes to: the name as it is spelt on disk. A link leads to its file only
// inside the same folder; a link elsewhere (or to nothing) is refused, for a save would change a file
// outside the data area.
std::string WriteTarget(const std::string& fileName) {
  const std::string target = platform::resolvePathCase(fileName);
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
  const std::string real = platform::fullPathName(target);
  struct stat realSt {};
  if (::stat(real.c_str(), &realSt) == 0 && S_ISREG(realSt.st_mode) &&
      platform::folderOfPath(real) == platform::fullPathName(platform::folderOfPath(target)))
    return real;
  throw EPrvdFilHenvisning("Kundefilen " + fileName +
                           " er en henvisning til en fil i en anden mappe. Den gemmes ikke, og filen er ikke ændret.");
}

// Holds a file open with a share mode for the duration of a write, so that no other program works on it.
class FileHold {
 public:
  FileHold(const std::string& fileName, base::TShareMode mode, std::int32_t retries, const std::string& routine) {
    for (int attempt = 0;; ++attempt) {
      base::AssignFile(file_, fileName);
      if (!base::ResetFile(file_, 1, mode, retries)) RaiseOpenFailure(routine);
      // Another program may have put a new file in place while this one waited for the old.
      if (file_.handle.isNamedBy(fileName)) break;
      base::CloseFile(file_);
      if (attempt == 2) throw base::ESDFileInUse(routine + ": File in use");
    }
  }
  ~FileHold() { base::CloseFile(file_); }
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;

  base::UntypedFile& File() { return file_; }

 private:
  base::UntypedFile file_;
};

// The bytes of a held file into the work file of a save.
void CopyHeldFile(base::UntypedFile& from, platform::File& to) {
  constexpr std::int64_t kBlock = 65536;
  const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
  base::Seek(from, 0);
  for (;;) {
    const std::int64_t got = base::BlockRead(from, block.get(), kBlock);
    if (got == 0) break;
    to.write(block.get(), got);
  }
}

// The whole of a draft into the work file of a save, in one write.
void CopyWholeFile(platform::File& from, platform::File& to) {
  const std::int64_t size = from.size();
  const auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
  from.seek(0);
  if (from.read(bytes.get(), size) != size)
    throw base::ESDOtherError("TPrivDataObj: the new file " + from.path() + " was cut short");
  to.write(bytes.get(), size);
}

void RequireDistinctNames(const std::vector<const TPrvdDataBlockObj*>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j)
      if (blocks[i]->GetBookMarkStr() == blocks[j]->GetBookMarkStr())
        throw base::Exception("TPrivDataObj.SaveBlocks: Block " + blocks[i]->GetBookMarkStr() + " given twice");
}

}  // namespace

// One read of a container file: the stream opened with the container's loaders, its list of blocks
// found intact, and the header text read.
class TPrivDataObj::Session {
 public:
  // forWrite: the header check of a write (no load trace; an invalid stream header raises).
  Session(const TPrivDataObj& owner, const std::string& fileName, std::int32_t retries, bool forWrite)
      : stream(owner.loaders_) {
    Prepare(owner, retries, forWrite);
    stream.OpenRead(fileName);
    Check(fileName, forWrite);
  }
  // The same on a file open already (the work file or the draft of a save); fileName names it in messages.
  Session(const TPrivDataObj& owner, platform::File file, bool forWrite, const std::string& fileName)
      : stream(owner.loaders_) {
    Prepare(owner, 0, forWrite);
    stream.OpenReadStrmOn(std::move(file));
    Check(fileName, forWrite);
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
  void Prepare(const TPrivDataObj& owner, std::int32_t retries, bool forWrite) {
    stream.SetBufferSize(kBufferSize);
    stream.SetOpenRetries(retries);
    if (!forWrite && !owner.StrmLoadFile.empty()) {
      trace_.open(owner.StrmLoadFile);
      stream.SetLoadTrace(true, &trace_);
    }
  }

  void Check(const std::string& fileName, bool forWrite) {
    // Without its list of blocks a file would read as empty, and the next write would leave its
    // blocks unreachable; a list pointing outside the file is as damaged.
    if (!stream.TailIntactAtOpen())
      throw EPrvdFilBeskadiget("Filen " + fileName +
                               " er beskadiget eller er ikke en kundefil: oversigten over filens datablokke "
                               "mangler eller kan ikke læses. Filen er ikke ændret.");
    try {
      headerText = stream.ReadHeaderStr();
    } catch (const base::ESDInvalidHeader&) {
      if (forWrite) throw;
    }
  }

  base::TraceFile trace_;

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
  base::TStrmBookMarks& marks = s.stream.BookMarks();
  // The first bookmark of each name, read in the order of their positions; what lies inside a block
  // already read is not read again. Files of this system name each block once, one after the other.
  std::vector<std::int32_t> first;
  std::unordered_set<std::string> names;
  for (std::int32_t i = 0; i < marks.Count(); ++i)
    if (names.insert(marks.GetMark(i)->GetName()).second) first.push_back(i);
  std::vector<std::int32_t> byPosition = first;
  std::stable_sort(byPosition.begin(), byPosition.end(), [&](std::int32_t a, std::int32_t b) {
    return marks.GetMark(a)->GetPosition() < marks.GetMark(b)->GetPosition();
  });
  std::vector<std::unique_ptr<base::TObjStrmBase>> loaded(marks.Count());
  std::int64_t readTo = -1;
  for (const std::int32_t i : byPosition) {
    const std::int64_t position = marks.GetMark(i)->GetPosition();
    if (position < readTo) continue;
    s.stream.SeekStrm(position);
    loaded[i] = s.stream.ReadNext();
    readTo = s.stream.GetStrmPos();
  }
  auto list = std::make_unique<base::TObjList>();
  for (const std::int32_t i : first)
    if (loaded[i]) list->Add(std::move(loaded[i]));
  blocks_ = std::move(list);
  return true;
}

bool TPrivDataObj::SaveAllToFile(const std::string& fileName) {
  std::vector<const base::TObjBase*> blocks;
  for (std::int32_t i = 0; i < blocks_->Count(); ++i) blocks.push_back(blocks_->GetItem(i));
  const std::string target = WriteTarget(fileName);
  // An existing file is replaced only when no other program holds it exclusively.
  if (!base::FileExistsAny(target)) return WriteNewFile(target, blocks, platform::kPrivateFileMode);
  FileHold hold(target, 8, 0, "OpenWriteStrm");
  return WriteNewFile(target, blocks, hold.File().handle.mode());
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

std::uint16_t TPrivDataObj::StoredBlockVersion(const std::string& fileName, const std::string& blockName) {
  Session s(*this, fileName, 0, false);
  std::uint16_t version = 100;
  int typeIndex = 0;
  std::string desc;
  LaesPrvdHeader(s.headerText, BlokNavnTilType(blockName), version, typeIndex, desc);
  return version;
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

void TPrivDataObj::StartSaveTrace(base::TStrmDskObj& stream, base::TraceFile& trace) const {
  if (StrmSaveFile.empty()) return;
  trace.open(StrmSaveFile);
  stream.SetSaveTrace(true, &trace);
}

bool TPrivDataObj::Publish(const std::string& target, std::optional<unsigned> mode,
                           const std::function<void(platform::File& work)>& fill, bool checked) const {
  // Named to the run's trace before its work file exists: a run killed in the middle leaves it there.
  KundefilSkrives(target);
  try {
    for (int attempt = 0; attempt < 2; ++attempt) {
      platform::ReplacementFile work(target, kWorkSuffix, mode);
      fill(work.file());
      if (checked || Verify(work.file())) {
        work.commit();
        return true;
      }
    }
  } catch (const base::EInOutError& e) {
    RaiseWriteError(e, target);
  }
  return false;
}

bool TPrivDataObj::WriteNewFile(const std::string& target, const std::vector<const base::TObjBase*>& blocks,
                                std::optional<unsigned> mode) {
  const std::string header = NyPrvdHeader(HeaderDescStr);
  return Publish(target, mode, [&](platform::File& work) {
    base::TraceFile trace;
    TPrvdStrmObj stream(loaders_);
    stream.SetBufferSize(kBufferSize);
    StartSaveTrace(stream, trace);
    stream.OpenWriteStrmOn(work.duplicate());
    stream.WriteHeaderStr(header);
    for (const base::TObjBase* item : blocks) {
      const auto* obj = dynamic_cast<const base::TObjStrmBase*>(item);
      if (obj == nullptr) throw base::EInvalidCast("Invalid class typecast");
      stream.AddBookMark(0, BlockName(item));
      obj->Save(stream);
    }
    stream.CloseStrm();
  });
}

void TPrivDataObj::ReplaceBlocks(platform::File work, const std::vector<const TPrvdDataBlockObj*>& blocks,
                                 const std::string& headerText) const {
  base::TraceFile trace;
  TPrvdStrmObj stream(loaders_);
  stream.SetBufferSize(kBufferSize);
  stream.SetShareMode(11);
  StartSaveTrace(stream, trace);
  stream.OpenReadStrmOn(std::move(work));
  // One block after the other, as single saves would place them: each moves to the end of the file.
  for (const TPrvdDataBlockObj* block : blocks) stream.ReplaceBookMarkBlock(block->GetBookMarkStr(), *block, nullptr);
  stream.RewriteHeaderStr(headerText);
  stream.CloseStrm();
}

bool TPrivDataObj::Verify(const platform::File& written) const {
  try {
    Session s(*this, written.duplicate(), true, written.path());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TPrivDataObj::SaveBlock(const std::string& fileName, bool isNew, bool checkVersion,
                             const TPrvdDataBlockObj& block) {
  return SaveBlocks(fileName, isNew, checkVersion, {&block});
}

bool TPrivDataObj::SaveBlocks(const std::string& fileName, bool isNew, bool checkVersion,
                              const std::vector<const TPrvdDataBlockObj*>& blocks) {
  RequireDistinctNames(blocks);
  const std::string target = WriteTarget(fileName);
  if (isNew)
    return WriteNewFile(target, std::vector<const base::TObjBase*>(blocks.begin(), blocks.end()), platform::kPrivateFileMode);

  // The file is held from the header check to the rename: nobody changes it in between. It is read
  // once, into the draft in memory that becomes the new file; the header check reads the draft.
  FileHold hold(target, 11, kSaveRetries, "OpenReadStrm");
  // Held so, no other save of the file runs: what lies beside it an ended one left.
  RydKundefilensArbejdsfiler(target);
  platform::File draft;
  if (const int rc = draft.openInMemory(target + kWorkSuffix); rc != platform::oserror::kOk)
    throw base::ESDOtherError("TPrivDataObj.SaveBlocks: no memory for the new file:" + std::to_string(rc));
  try {
    CopyHeldFile(hold.File(), draft);
  } catch (const base::EInOutError& e) {
    RaiseWriteError(e, target);
  }
  std::string headerText;
  {
    Session s(*this, draft.duplicate(), true, target);
    headerText = s.headerText;
  }
  // Each kind written gets its written version in the header; the other kinds and the description stay.
  std::string newHeaderText = headerText;
  for (const TPrvdDataBlockObj* block : blocks) {
    const int kind = BlokNavnTilType(block->GetBookMarkStr());
    if (checkVersion) {
      std::uint16_t version = 0;
      const bool accepted = KontrollerBlokVersion(headerText, kind, version);
      BlockVersion = version;
      HeaderOk = accepted ? 1 : 0;
      // A version this program does not know is left alone: writing would spoil the newer data.
      if (!accepted) return false;
    }
    newHeaderText = SaetPrvdHeaderKindVersion(newHeaderText, kind);
  }

  // The new file is put together in memory, checked there, and reaches the disk in one write.
  try {
    ReplaceBlocks(draft.duplicate(), blocks, newHeaderText);
  } catch (const base::EInOutError& e) {
    RaiseWriteError(e, target);
  }
  if (!Verify(draft)) return false;
  return Publish(target, hold.File().handle.mode(), [&](platform::File& work) { CopyWholeFile(draft, work); }, true);
}

bool GemPrvdBlok(const std::string& fileName, const TPrvdDataBlockObj& block, const TPrvdLoadListObj* loaders) {
  return GemPrvdBlokke(fileName, {&block}, loaders);
}

bool GemPrvdBlokke(const std::string& fileName, const std::vector<const TPrvdDataBlockObj*>& blocks,
                   const TPrvdLoadListObj* loaders) {
  TPrivDataObj container(loaders);
  const bool exists = base::FileExistsAny(fileName);
  return container.SaveBlocks(fileName, !exists, exists, blocks);
}

std::string KundefilFejltekst(const std::string& fil, const std::exception& e) {
  const std::string kundefil = "Kundefilen " + fil;
  std::error_code ec;
  if (std::filesystem::is_regular_file(fil, ec) && std::filesystem::file_size(fil, ec) == 0 && !ec)
    return kundefil + " er tom (0 byte) og holder ingen kundedata. Filen er ikke ændret; brug en sikkerhedskopi af "
                      "kunden.";
  // These carry the Danish message themselves.
  if (dynamic_cast<const EPrvdFilBeskadiget*>(&e) != nullptr || dynamic_cast<const EPrvdFilHenvisning*>(&e) != nullptr)
    return e.what();
  // A file the user may not read is refused with the same code as one that another program holds.
  if (dynamic_cast<const base::ESDFileInUse*>(&e) != nullptr) {
    if (const std::string grund = platform::unreadableFileReason(fil); !grund.empty())
      return kundefil + " " + grund + ".";
    return kundefil + " er i brug af et andet program. Prøv igen, når programmet har lukket den.";
  }
  if (dynamic_cast<const base::ESDFileNotFound*>(&e) != nullptr) {
    const std::string grund = platform::unreadableFileReason(fil);
    return kundefil + " " + (grund.empty() ? "eksisterer ikke" : grund) + ".";
  }
  if (dynamic_cast<const base::ESDInvalidHeader*>(&e) != nullptr)
    return "Filen " + fil + " er ikke en kundefil: den begynder ikke, som en kundefil gør.";
  if (dynamic_cast<const base::ESDLoadError*>(&e) != nullptr ||
      dynamic_cast<const base::ESDReadError*>(&e) != nullptr || dynamic_cast<const base::ESDPosError*>(&e) != nullptr)
    return kundefil + " er beskadiget: dens indhold kan ikke læses helt. Brug en sikkerhedskopi af kunden.";
  if (const auto* io = dynamic_cast<const platform::IoError*>(&e)) {
    if (const std::string afvist = platform::refusedFileText(fil, io->code()); !afvist.empty()) return afvist;
    if (const std::string grund = platform::unreadableFileReason(fil); !grund.empty())
      return kundefil + " " + grund + ".";
  }
  if (const std::string aarsag = SkrivefejlTekst(fil, e); !aarsag.empty())
    return kundefil + " kan ikke skrives. " + aarsag;
  if (dynamic_cast<const base::ESDWriteError*>(&e) != nullptr)
    return kundefil + " kan ikke skrives (disken er fuld, eller mappen kan ikke skrives i).";
  return kundefil + " kan ikke læses eller skrives.";
}

std::string SkrivefejlTekst(const std::string& fil, const std::exception& e) {
  int kode = 0;
  if (const auto* io = dynamic_cast<const platform::IoError*>(&e))
    kode = io->code();
  else if (const auto* strm = dynamic_cast<const base::ESDIOError*>(&e))
    kode = strm->Code();
  return platform::writeFailureText(platform::folderOfPath(fil), kode);
}

std::string AndenBrugersKundefilTekst(const std::string& fil) {
  return "Kundefilen " + fil + " tilhører en anden bruger, og programmet gemmer ikke i en anden brugers fil.";
}

std::vector<std::string> RydKundefilensArbejdsfiler(const std::string& fileName) {
  // Both kinds in one reading of the folder, which may hold the files of thousands of customers.
  return platform::removeLeftoverWorkFiles(platform::resolvePathCase(fileName),
                                           std::vector<std::string>{kWorkSuffix, base::TStrmDskObj::kUpdateSuffix});
}

}  // namespace quarel::customer_data
