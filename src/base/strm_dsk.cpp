/*
 * Stores objects one after another in a file, each led by a 16-bit id, and ends the file with a
 * tail of named bookmarks. ReadNext reads an id and CreateObjById picks the load constructor,
 * which takes its own fields from the stream and may call back for inner objects. The mode decides
 * what is allowed, and the bytes pass through one buffer that must be flushed before the file is
 * measured or cut. CloseStrm writes the tail of a stream in Write mode; bookmark updates run on a
 * copy held by UpdateScope and write theirs with RewriteTail.
 */
#include "base/strm_dsk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/buff_dsk.h"
#include "base/file_copy.h"
#include "base/obj_format.h"
#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file_info.h"

namespace quarel::base {
namespace {

// Each ident is stored behind a byte that holds its length, so 9 is both that byte's value and the
// number of characters compared. The terminating null is not copied.
constexpr char kHeadIdent[] = "DSTRMHEAD";
constexpr char kTailIdent[] = "DSTRMTAIL";
constexpr std::size_t kIdentLen = 9;
// Deeper nesting than this is a damaged file, not data: it would only exhaust the stack.
constexpr std::int32_t kMaxLoadDepth = 1000;
// The code of a failed write to a trace text file.
constexpr std::int32_t kTraceWriteFault = 101;

std::string Num(std::int64_t v) { return std::to_string(v); }

// A stream reads and writes a few bytes at a time, thousands of times per customer file. These steps
// take them straight through the buffer when no file work is due: the same as the full Read and Write,
// which the caller makes when they answer false. A write needs Write mode, or Read mode of a stream
// opened for update (share mode 11), after which the end of the file must be asked again.
// An open stream (Read or Write mode) always has its buffer object.
inline bool LaesFraBuffer(TBuffDskObj* buff, TStrmMode mode, void* out, std::int32_t count) {
  // The mode is tested before buff is used, because a closed stream has no buffer and passes null
  // here.
  return mode == TStrmMode::Read && buff->ReadFromBuffer(out, count);
}

inline bool SkrivIBuffer(TBuffDskObj* buff, TStrmMode mode, TShareMode share, bool& readEndStale, const void* in,
                         std::int32_t count) {
  if (!(mode == TStrmMode::Write || (mode == TStrmMode::Read && share == 11)) || !buff->WriteToBuffer(in, count))
    return false;
  if (mode == TStrmMode::Read) readEndStale = true;
  return true;
}

void PutU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01. GetU32
// puts it together the same way.
void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Windows-1252 bytes of a text, cut to maxBytes (one byte is one character there).
std::string DiskText(const std::string& text, std::size_t maxBytes) {
  std::string bytes = platform::utf8ToCp1252(text);
  if (bytes.size() > maxBytes) bytes.resize(maxBytes);
  return bytes;
}

// Underlines a trace heading column by column: the blanks stay, so "FILPOS    REGID" gives "------
// -----".
std::string Dashes(const std::string& heading) {
  std::string out = heading;
  for (char& c : out)
    if (c != ' ') c = '-';
  return out;
}

void RequireFile(const std::string& fileName) {
  if (!FileExistsAny(fileName))
    throw ESDFileNotFound("\n\rOpenReadStrm: File not found:\n\r" + fileName + "\n\r");
}

}  // namespace

// ---- TObjLoaderRegistry

void TObjLoaderRegistry::Register(std::uint16_t regId, Factory factory, std::string className) {
  // The first registration of an id stays: emplace leaves an existing entry alone, so a second
  // factory for the same id is ignored without a message.
  entries_.emplace(regId, Entry{factory, std::move(className)});
}

const TObjLoaderRegistry::Entry* TObjLoaderRegistry::Find(std::uint16_t regId) const {
  const auto it = entries_.find(regId);
  return it == entries_.end() ? nullptr : &it->second;
}

// ---- TStrmBookMark

TStrmBookMark::TStrmBookMark(TStrmDskObj& s) : TObjStrmBase(s) {
  // The fields come in the order Save writes them: position, kind, name. The id in front of them
  // has already been taken by the caller that chose this constructor.
  position_ = s.ReadI32();
  kind_ = s.ReadU16();
  name_ = s.ReadShortStr();
}

// A stored name has one length byte, hence 255. ReadBookMark and ReplaceBookMarkBlock cut the name
// they look for in the same way, so a longer name is still found.
void TStrmBookMark::SetName(const std::string& name) {
  std::string cut = platform::utf8Truncate(name, 255);
  if (cut != name_) name_ = std::move(cut);
}

void TStrmBookMark::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TStrmBookMark>(dest);
  d.position_ = position_;
  d.kind_ = kind_;
  d.name_ = name_;
}

void TStrmBookMark::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteI32(position_);
  s.WriteU16(kind_);
  s.WriteShortStr(name_);
}

// ---- TStrmBookMarks

TStrmBookMarks::TStrmBookMarks(TStrmDskObj& s) : TObjStrmBase(s), marks_(std::make_unique<TObjList>()) {
  // Takes only the head of the list record. The items are read here instead of by TObjList, so
  // that the class of each can be checked and a wrapped count can be followed.
  s.ReadNextListHeadInto(*marks_);
  const std::uint16_t stored = s.ReadU16();
  // Every bookmark is at least its RegId, position, kind and name length.
  s.CheckCount(stored, 9);
  const auto readMark = [&] {
    std::unique_ptr<TObjStrmBase> obj = s.ReadNext();
    if (!IsSameClass<TStrmBookMark>(obj.get()))
      throw ESDLoadError("TStrmBookMarks.Load: Not a bookmark: " + obj->ClassNameStr(), TStrmBookMark::kRegId);
    marks_->Add(std::move(obj));
  };
  // The stored count is the true one modulo 65,536. With 70,000 bookmarks it is 4,464: this loop
  // reads those, and the rounds below read the other 65,536.
  for (std::int32_t i = 0; i < stored; ++i) readMark();
  // Beyond 65,535 bookmarks the count has wrapped: the bookmarks of the tail go on up to its reserved byte
  // and trailer, in whole rounds of 65,536.
  constexpr std::int64_t kTailEnd = 1 + TStrmTail::kTrailerSize;
  if (s.Remaining() > kTailEnd && s.PeekU16() == TStrmBookMark::kRegId)
    while (s.Remaining() > kTailEnd)
      for (std::int32_t i = 0; i < 65536; ++i) readMark();
  // Kept as found, so that Save writes the same value back.
  reserved_ = s.ReadU8();
}

// The bookmark stays owned by the list, and the pointer is good until it is removed. An index
// outside the list gives null; loops that stay below Count() use the answer without a test.
TStrmBookMark* TStrmBookMarks::GetMark(std::int32_t index) const {
  // Only bookmarks ever enter the list: the loader checks their class and AddMark makes them.
  return index >= 0 && index < Count() ? static_cast<TStrmBookMark*>(marks_->GetItem(index)) : nullptr;
}

TStrmBookMark& TStrmBookMarks::AddMark() {
  auto mark = std::make_unique<TStrmBookMark>();
  // The reference is taken before the pointer is moved into the list, since mark is null
  // afterwards. The object itself does not move, so the reference stays good.
  TStrmBookMark& ref = *mark;
  marks_->Add(std::move(mark));
  return ref;
}

// Names are compared exactly, upper and lower case included. Where a name occurs twice the first
// in the list is found.
std::int32_t TStrmBookMarks::IndexOfName(const std::string& name) const {
  for (std::int32_t i = 0; i < Count(); ++i)
    if (GetMark(i)->GetName() == name) return i;
  return -1;
}

// Takes a bookmark out of the list and, with compact, works out the length of its block: from its
// position to the nearest higher one. Later bookmarks move down by that length. With positions
// 100, 250 and 400, removing the first gives size 150 and leaves 100 and 250. size stays -1 when
// no later bookmark exists or compact is false. The file is not touched here; the caller must cut
// the same bytes to keep the positions true.
std::unique_ptr<TStrmBookMark> TStrmBookMarks::Remove(std::int32_t index, std::int64_t& size, bool compact) {
  size = -1;
  if (index < 0 || index >= Count()) return nullptr;
  std::unique_ptr<TStrmBookMark> removed(static_cast<TStrmBookMark*>(marks_->Delete(index).release()));
  if (compact) {
    // In 64 bits: two positions of a damaged file may lie further apart than 32 bits can tell.
    const std::int64_t p = removed->GetPosition();
    bool found = false;
    std::int64_t next = 0;
    for (std::int32_t i = 0; i < Count(); ++i) {
      const std::int64_t q = GetMark(i)->GetPosition();
      // The list need not be in file order, so the nearest higher position is searched over the
      // whole list. A bookmark at the same position as the removed one is neither the end of the
      // block nor moved.
      if (q > p && (!found || q < next)) {
        next = q;
        found = true;
      }
    }
    if (found) {
      size = next - p;
      for (std::int32_t i = 0; i < Count(); ++i) {
        TStrmBookMark& m = *GetMark(i);
        // The new position is at least p and below the old one, because size is the distance from
        // p to the nearest higher position. It therefore fits 32 bits again.
        if (m.GetPosition() > p) m.SetPosition(static_cast<std::int32_t>(m.GetPosition() - size));
      }
    }
  }
  return removed;
}

// A position equal to end is accepted: it belongs to a bookmark set after the last data, with
// nothing written behind it.
bool TStrmBookMarks::AllWithin(std::int64_t end) const {
  for (std::int32_t i = 0; i < Count(); ++i) {
    const std::int64_t position = GetMark(i)->GetPosition();
    if (position < 0 || position > end) return false;
  }
  return true;
}

void TStrmBookMarks::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TStrmBookMarks>(dest);
  // A deep copy: both objects own their bookmarks, and a change to one list does not show in the
  // other.
  d.marks_ = CloneAs(*marks_);
  d.reserved_ = reserved_;
}

void TStrmBookMarks::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  // The list record as TObjList writes it, but for the count of a list too long for its 16 bits.
  marks_->TObjStrmBase::Save(s);
  // The cast drops the count's higher bits, and the loop below still writes every bookmark. The
  // loader relies on just this to find the rest in whole rounds of 65,536.
  s.WriteU16(static_cast<std::uint16_t>(Count()));
  for (std::int32_t i = 0; i < Count(); ++i) GetMark(i)->Save(s);
  s.WriteU8(reserved_);
}

// ---- TStrmTail

TStrmTail::TStrmTail(TStrmDskObj& s)
    : TObjStrmBase(s), bookMarks_(s.ReadNextIDAs<TStrmBookMarks>(TStrmBookMarks::kRegId)) {
  // The ident is not compared here: ReadTail has matched it with IsTrailer before it loads the
  // tail. Bytes 11 to 14 hold the position where the tail begins.
  std::uint8_t trailer[kTrailerSize];
  s.Read(trailer, kTrailerSize);
  position_ = static_cast<std::int32_t>(GetU32(trailer + 11));
}

// The position must be set before the save, as CloseStrm and RewriteTail do. The trailer has a
// fixed size and comes last, so a reader can find it from the end of the file and go from there to
// the start of the bookmarks.
void TStrmTail::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  bookMarks_->Save(s);
  std::uint8_t trailer[kTrailerSize] = {};
  trailer[0] = kIdentLen;
  std::memcpy(trailer + 1, kTailIdent, kIdentLen);
  PutU32(trailer + 11, static_cast<std::uint32_t>(position_));
  s.Write(trailer, kTrailerSize);
}

// bytes must hold a whole trailer. position is set only when the ident matches; otherwise it keeps
// its value.
bool TStrmTail::IsTrailer(const std::uint8_t* bytes, std::int32_t& position) {
  if (bytes[0] != kIdentLen || std::memcmp(bytes + 1, kTailIdent, kIdentLen) != 0) return false;
  position = static_cast<std::int32_t>(GetU32(bytes + 11));
  return true;
}

// ---- TStrmBookMarkHeader

TStrmBookMarkHeader::TStrmBookMarkHeader(TStrmDskObj& s) : TObjStrmBase(s) {
  // Numbers and strings are mixed in a fixed order that Save must follow step by step. Each string
  // is an object record of its own, and a record with another id there raises an error.
  Version = s.ReadI32();
  BookMarkStr = s.ReadNextIDAs<TObjString>(TObjString::kRegId)->GetValue();
  WrProgId = s.ReadNextIDAs<TObjString>(TObjString::kRegId)->GetValue();
  DescStr = s.ReadNextIDAs<TObjString>(TObjString::kRegId)->GetValue();
  VersionStr = s.ReadNextIDAs<TObjString>(TObjString::kRegId)->GetValue();
  WrProgVersion = s.ReadI32();
  WrDateTime = s.ReadDouble();
}

void TStrmBookMarkHeader::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TStrmBookMarkHeader>(dest);
  d.Version = Version;
  d.WrProgVersion = WrProgVersion;
  d.WrDateTime = WrDateTime;
  d.BookMarkStr = BookMarkStr;
  d.WrProgId = WrProgId;
  d.DescStr = DescStr;
  d.VersionStr = VersionStr;
}

void TStrmBookMarkHeader::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  const std::string in(static_cast<std::size_t>(indent) + 3, ' ');
  f << in << "Version        =" << Version << '\n';
  f << in << "VersionStr     =" << VersionStr << '\n';
  f << in << "BookMarkStr    =" << BookMarkStr << '\n';
  f << in << "WrProgId       =" << WrProgId << '\n';
  f << in << "DescStr        =" << DescStr << '\n';
  f << in << "WrProgVersion  =" << WrProgVersion << '\n';
  f << in << "WrDateTime     =" << objfmt::DateTimeText(WrDateTime) << '\n';
}

void TStrmBookMarkHeader::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteI32(Version);
  TObjString(BookMarkStr).Save(s);
  TObjString(WrProgId).Save(s);
  TObjString(DescStr).Save(s);
  TObjString(VersionStr).Save(s);
  s.WriteI32(WrProgVersion);
  // Every save stamps the time of writing into the object itself, replacing the value it held,
  // although the method is const.
  WrDateTime = objfmt::NowDateTime();
  s.WriteDouble(WrDateTime);
}

// ---- TStrmHeadRec

TStrmHeadRec::TStrmHeadRec() { Reset("DEFAULT TSTRMHEADREC.USERSTR"); }

// Layout of the record: byte 0 the ident's length, 1 to 9 the ident, 10 and 11 the version, 12 the
// length of the user text, and the text from 13 on. The rest is zero.
void TStrmHeadRec::Reset(const std::string& userStr) {
  bytes_.fill(0);
  bytes_[0] = kIdentLen;
  std::memcpy(bytes_.data() + 1, kHeadIdent, kIdentLen);
  PutU16(bytes_.data() + 10, kVersion);
  SetUserStr(userStr);
}

// The version must match exactly, so a record with an older or newer number counts as invalid,
// like one with a wrong ident.
bool TStrmHeadRec::Valid() const {
  return bytes_[0] == kIdentLen && std::memcmp(bytes_.data() + 1, kHeadIdent, kIdentLen) == 0 &&
         (bytes_[10] | bytes_[11] << 8) == kVersion;
}

std::string TStrmHeadRec::UserStr() const {
  return platform::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes_.data()) + 13, bytes_[12]));
}

// Only the length and the text are set. After a shorter text the end of the former one stays in
// the record, but UserStr reads no further than byte 12 tells.
void TStrmHeadRec::SetUserStr(const std::string& userStr) {
  const std::string bytes = DiskText(userStr, 255);
  bytes_[12] = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(bytes_.data() + 13, bytes.data(), bytes.size());
}

// ---- TStrmDskObj: the update of a file beside the original

// Holds the original exclusively while the stream works on a copy of it beside it; Commit puts the copy
// in the original's place in one rename. Without Commit the copy is removed and the original is as it was.
class TStrmDskObj::UpdateScope {
 public:
  // Only remembers the state. The work is left to Begin, so that an exception there meets a
  // finished object whose destructor puts everything back.
  explicit UpdateScope(TStrmDskObj& s) : s_(s), savedShareMode_(s.shareMode_) {}

  // Takes the original and opens the stream on a copy of it (its tail removed when removeTail is set).
  // A file whose tail is there but cannot be read is refused: its blocks would be cut by wrong sizes.
  void Begin(const std::string& fileName, bool removeTail, const std::string& meth) {
    RequireFile(fileName);
    // Share mode 11 is read and write with nothing left to others, which keeps other openers away
    // until the destructor closes the original.
    s_.OpenFile(original_, fileName, 11, s_.openRetries_, "OpenReadStrm");
    const std::string target = platform::fullPathName(original_.handle.path());
    // While the original is held no other update of it runs: a copy beside it is what an ended one left.
    platform::removeLeftoverWorkFiles(target, kUpdateSuffix);
    try {
      work_ = std::make_unique<platform::ReplacementFile>(target, kUpdateSuffix, original_.handle.mode());
      CopyOriginal();
      // Must be set before the stream is used: a stream in Read mode accepts writes only with
      // share mode 11. The destructor restores the caller's value.
      s_.shareMode_ = 11;
      // The stream gets a duplicate handle, because Commit closes the stream first and needs the
      // work file after that.
      s_.OpenReadStrmOn(work_->file().duplicate());
    } catch (const EInOutError& e) {
      throw ESDWriteError("TStrmDskObj.Update: Copy IO-error:" + Num(e.code()), e.code());
    }
    if (s_.tailFoundAtOpen_ && !s_.tailIntactAtOpen_) throw ESDOtherError(meth + ": Damaged tail");
    // The tail leaves only the file. Its bookmarks were read into tail_ at the open and are
    // written back later by RewriteTail.
    if (removeTail && !s_.DeleteTail()) throw ESDOtherError(meth + ": Error deleting tail");
  }

  ~UpdateScope() {
    if (!committed_) {
      try {
        s_.CloseStrm();
      } catch (...) {  // the copy is thrown away anyway
        s_.ReleaseFile();
      }
      work_.reset();
    }
    // Runs after a commit as well as after a failure, so the stream object always gets its share
    // mode back. The original is let go last, when the rename is done or the copy is gone.
    s_.shareMode_ = savedShareMode_;
    CloseFile(original_);
  }

  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

  void Commit() {
    // Closing first brings the buffered bytes into the work file before it is renamed. The stream
    // is in Read mode here, so no tail is added: RewriteTail must have written it already.
    s_.CloseStrm();
    try {
      work_->commit();
    } catch (const EInOutError& e) {
      throw ESDWriteError("TStrmDskObj.Update: Rename IO-error:" + Num(e.code()), e.code());
    }
    // Set only when the rename has succeeded. After a failed one the destructor still removes the
    // copy.
    committed_ = true;
  }

 private:
  void CopyOriginal() {
    std::vector<char> block(65536);
    original_.handle.seek(0);
    for (;;) {
      const std::int64_t got = original_.handle.read(block.data(), static_cast<std::int64_t>(block.size()));
      if (got == 0) break;
      work_->file().write(block.data(), got);
    }
  }

  TStrmDskObj& s_;
  TShareMode savedShareMode_;
  UntypedFile original_;
  std::unique_ptr<platform::ReplacementFile> work_;
  bool committed_ = false;
};

// ---- TStrmDskObj: construction and state

TStrmDskObj::TStrmDskObj() : tail_(std::make_unique<TStrmTail>()) {}

TStrmDskObj::TStrmDskObj(const TObjLoaderRegistry& loaders) : TStrmDskObj() { AddLoaders(loaders); }

TStrmDskObj::~TStrmDskObj() {
  try {
    // A stream in Write mode that was never closed still gets its tail here, but an error in
    // writing it is lost. Call CloseStrm to learn of errors.
    CloseStrm();
  } catch (...) {  // a destructor cannot report; the file is closed all the same
    ReleaseFile();
  }
}

// Only the address is kept, so the registry must outlive the stream. Registries are searched in
// the order they were added.
void TStrmDskObj::AddLoaders(const TObjLoaderRegistry& loaders) { loaders_.push_back(&loaders); }

std::int64_t TStrmDskObj::GetStrmPos() const {
  if (mode_ == TStrmMode::Closed) throw ESDNotOpen("TStrmDskObj.GetStrmPos: Streamfile not open");
  try {
    return buff_->GetPos();
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.GetStrmPos: FilePos IO-error:" + Num(e.code()), e.code());
  }
}

void TStrmDskObj::SeekStrm(std::int64_t position) {
  if (mode_ == TStrmMode::Closed) throw ESDNotOpen("TStrmDskObj.SeekStrm: Streamfile not open");
  RawSeek(position);
}

// The seek without a check of the mode, for steps that know the stream is open. It only turns the
// error into the stream's own kind.
void TStrmDskObj::RawSeek(std::int64_t position) {
  try {
    buff_->Seek(position);
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.Seek: IO-error:" + Num(e.code()), e.code());
  }
}

// ---- opening and closing

void TStrmDskObj::OpenFile(UntypedFile& f, const std::string& fileName, TShareMode mode, std::int32_t retries,
                           const char* prefix) {
  AssignFile(f, fileName);
  // Record size 1 makes all sizes and positions of the file count in bytes. On failure the reason
  // lies in the global FileResult, which is read before another open can change it.
  if (ResetFile(f, 1, mode, retries)) return;
  const std::string p = prefix;
  switch (FileResult) {
    case FileOk: throw ESDOtherError(p + ": Resetfile=false,FileResult=FileOk");
    case FileInUse: throw ESDFileInUse(p + ": File in use");
    case FileNotFound: throw ESDFileNotFound(p + ": File not found");
    default: throw ESDOtherError(p + ": SysMulti.FileResult wrong:" + Num(FileResult));
  }
}

void TStrmDskObj::AttachBuffer(int mode) {
  bool ok = false;
  buff_ = std::make_unique<TBuffDskObj>(bufferSize_, ok);
  // When the wanted buffer cannot be had, the stream goes on with one of size 0. The size is
  // remembered as 0, so later opens do not try the large one again.
  if (!ok) {
    buff_ = std::make_unique<TBuffDskObj>(0, ok);
    bufferSize_ = 0;
  }
  buff_->SetMode(static_cast<TBuffDskObj::Mode>(mode));
  buff_->SetFile(&file_);
}

// Closes without writing a tail or asking for a flush; CloseStrm does both before it comes here.
// The buffer goes before the file, since it works on file_ through a pointer. Calling it on a
// closed stream leaves it closed.
void TStrmDskObj::ReleaseFile() {
  buff_.reset();
  CloseFile(file_);
  mode_ = TStrmMode::Closed;
}

void TStrmDskObj::OpenReadStrm(const std::string& fileName) {
  // Comes before the check of the mode, so a missing file is reported as such even when the stream
  // is already open.
  RequireFile(fileName);
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen("OpenReadStrm: Stream already open");
  OpenFile(file_, fileName, shareMode_, openRetries_, "OpenReadStrm");
  StartReading();
}

void TStrmDskObj::OpenReadStrmOn(platform::File file) {
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen("OpenReadStrm: Stream already open");
  // The path is taken before the handle is moved away in the next step.
  AssignFile(file_, file.path());
  file_.handle = std::move(file);
  StartReading();
}

void TStrmDskObj::StartReading() {
  // A handle the caller used before may stand anywhere.
  Seek(file_, 0);
  // The size at the open is kept apart from readEnd_: ReadTail looks for the trailer there, while
  // readEnd_ follows the file as it is written.
  openedSize_ = FileSize(file_);
  readEnd_ = openedSize_;
  readEndStale_ = false;
  // The mode is set before ReadTail is called, which does nothing in any other mode.
  mode_ = TStrmMode::Read;
  AttachBuffer(static_cast<int>(TBuffDskObj::Mode::Read));
  // A file without a tail must not show the bookmarks of the file opened before it.
  tail_ = std::make_unique<TStrmTail>();
  // ReadTail also answers true when there is no tail, so the second test limits "intact" to a tail
  // that was found. It reads the flag only after ReadTail has set it.
  tailIntactAtOpen_ = ReadTail(tailFoundAtOpen_) && tailFoundAtOpen_;
}

void TStrmDskObj::OpenShared(const std::string& fileName, TShareMode mode) {
  shareMode_ = mode;
  OpenUpdate(fileName);
  // Modes 4 to 11 include writing, and the tail is taken off so that new data can follow the old.
  // Its bookmarks stay in memory for RewriteTail.
  if (mode >= 4 && mode <= 11) DeleteTail();
}

void TStrmDskObj::OpenWriteStrm(const std::string& fileName) {
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen("OpenWriteStrm: Stream already open");
  AssignFile(file_, fileName);
  if (!ReWriteFile(file_, 1, createRetries_)) {
    switch (FileResult) {
      case FileOk: throw ESDOtherError("OpenWriteStrm: ReWritefile=false,FileResult=FileOk");
      case FileInUse: throw ESDFileInUse("OpenWriteStrm: File in use");
      case FileNotFound: throw ESDFileNotFound("OpenWriteStrm: File not found");
      default: throw ESDOtherError("OpenWriteStrm: SysMulti.FileResult wrong:" + Num(FileResult));
    }
  }
  StartWriting();
}

// Takes over the handle and writes from its first byte. The file is not emptied, and CloseStrm
// puts the tail after whatever the file then holds, so hand over an empty file.
void TStrmDskObj::OpenWriteStrmOn(platform::File file) {
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen("OpenWriteStrm: Stream already open");
  AssignFile(file_, file.path());
  file_.handle = std::move(file);
  StartWriting();
}

void TStrmDskObj::StartWriting() {
  Seek(file_, 0);
  mode_ = TStrmMode::Write;
  AttachBuffer(static_cast<int>(TBuffDskObj::Mode::Write));
  // Starts with no bookmarks; those of a file read before with the same object are dropped.
  tail_ = std::make_unique<TStrmTail>();
}

void TStrmDskObj::CloseStrm() {
  if (mode_ == TStrmMode::Closed) return;
  try {
    if (mode_ == TStrmMode::Write) {
      // FileSizeNow flushes first, so buffered bytes count. The seek that follows matters when the
      // caller has gone back in the file: the tail must stand at its very end.
      const std::int64_t end = FileSizeNow();
      RawSeek(end);
      tail_->SetPosition(static_cast<std::int32_t>(end));
      tail_->Save(*this);
    }
    // Also needed in Read mode, where an update may have left written bytes in the buffer. If this
    // or the tail fails, the file is closed all the same before the error goes on.
    FlushIfWriting();
  } catch (const EInOutError& e) {
    ReleaseFile();
    throw ESDWriteError("TStrmDskObj.CloseStrm: IO-error:" + Num(e.code()), e.code());
  } catch (...) {
    ReleaseFile();
    throw;
  }
  ReleaseFile();
}

// ---- header

void TStrmDskObj::WriteHeaderStr(const std::string& text) {
  // The header is written at the current position, so this must be the first write after the open:
  // ReadHeaderStr reads at its own current position and RewriteHeaderStr expects the record at 0.
  if (mode_ != TStrmMode::Write) throw ESDNotWriteMode("TStrmDskObj.WriteHeaderStr: Not in write mode");
  header_.Reset(text);
  Write(header_.Bytes().data(), TStrmHeadRec::kSize);
}

std::string TStrmDskObj::ReadHeaderStr() {
  if (mode_ != TStrmMode::Read) throw ESDNotReadMode("TStrmDskObj.ReadHeaderStr: Not in readmode");
  Read(header_.Bytes().data(), TStrmHeadRec::kSize);
  if (!header_.Valid()) throw ESDInvalidHeader("TStrmDskObj.ReadHeaderStr: Invalid stream header");
  return header_.UserStr();
}

std::string TStrmDskObj::GetHeaderStrOf(const std::string& fileName) {
  // Stands outside the try: if the stream is already open the exception passes straight on, and
  // the handler below does not close the file in use.
  OpenRead(fileName);
  try {
    std::string text = ReadHeaderStr();
    CloseStrm();
    return text;
  } catch (...) {
    ReleaseFile();
    throw;
  }
}

void TStrmDskObj::ReplaceHeaderStr(const std::string& fileName, const std::string& newText) {
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen("OpenReadStrm: Stream already open");
  const TShareMode savedShare = shareMode_;
  const std::uint16_t savedBuffer = bufferSize_;
  // The file is opened for reading, but share mode 11 lets Write accept the changed record. Both
  // settings are put back on success and on failure, so the next open behaves as before.
  shareMode_ = 11;
  bufferSize_ = 0;
  try {
    OpenRead(fileName);
    RewriteHeaderStr(newText);
    CloseStrm();
  } catch (...) {
    ReleaseFile();
    shareMode_ = savedShare;
    bufferSize_ = savedBuffer;
    throw;
  }
  shareMode_ = savedShare;
  bufferSize_ = savedBuffer;
}

// Changes the header in place. The record has a fixed size, so nothing behind it moves and the
// bookmarks stay true. The stream is left just after the header.
void TStrmDskObj::RewriteHeaderStr(const std::string& newText) {
  RawSeek(0);
  Read(header_.Bytes().data(), TStrmHeadRec::kSize);
  header_.SetUserStr(newText);
  // The read has moved the position past the record, so it is set back before the record is
  // written over itself.
  RawSeek(0);
  Write(header_.Bytes().data(), TStrmHeadRec::kSize);
  try {
    FlushIfWriting();
  } catch (const EInOutError& e) {
    throw ESDWriteError("TStrmDskObj.Write: IO-error:" + Num(e.code()), e.code());
  }
}

// ---- bytes

void TStrmDskObj::Write(const void* buf, std::int32_t count) {
  if (SkrivIBuffer(buff_.get(), mode_, shareMode_, readEndStale_, buf, count)) return;
  if (mode_ == TStrmMode::Closed || (mode_ != TStrmMode::Write && shareMode_ != 11))
    throw ESDNotWriteMode("TStrmDskObj.Write: Not in writemode");
  try {
    // An update mixes reading and writing on one buffer, so its direction is switched when the
    // last use was the other one. Read does the reverse.
    if (buff_->GetMode() != TBuffDskObj::Mode::Write) buff_->SetMode(TBuffDskObj::Mode::Write);
    buff_->Write(buf, count);
  } catch (const EInOutError& e) {
    throw ESDWriteError("TStrmDskObj.Write: IO-error:" + Num(e.code()), e.code());
  }
  // The write may have made the file longer, so Remaining must ask for its end again.
  if (mode_ == TStrmMode::Read) readEndStale_ = true;
}

void TStrmDskObj::Read(void* buf, std::int32_t count) {
  if (LaesFraBuffer(buff_.get(), mode_, buf, count)) return;
  if (mode_ != TStrmMode::Read) throw ESDNotReadMode("TStrmDskObj.Read: Not in readmode");
  // Tested after the mode, so reading nothing from a closed stream is still an error.
  if (count <= 0) return;
  std::int32_t got = 0;
  try {
    if (buff_->GetMode() != TBuffDskObj::Mode::Read) buff_->SetMode(TBuffDskObj::Mode::Read);
    buff_->Read(buf, count, got);
  } catch (const EInOutError& e) {
    throw ESDReadError("TStrmDskObj.Read: IO-error:" + Num(e.code()), e.code());
  }
  // A short read counts as an error with the end-of-file code. Callers can rely on a full buffer
  // whenever Read returns.
  if (got < count)
    throw ESDReadError("TStrmDskObj.Read: IO-error:" + Num(ESDIOError::kEndOfFile), ESDIOError::kEndOfFile);
}

void TStrmDskObj::WriteRegId(std::uint16_t regId) {
  // Traced before the id is written, so the line shows the position where the record begins.
  if (saveTraceOn_) WrSaveTxt(Num(regId), "");
  WriteU16(regId);
}

void TStrmDskObj::WriteRegIdTxt(std::uint16_t regId, const std::string& label) {
  if (saveTraceOn_) WrSaveTxt(Num(regId), label);
  WriteU16(regId);
}

// The fixed sizes take the buffer step with a constant count, a plain move of the bytes.
void TStrmDskObj::WriteU8(std::uint8_t v) {
  if (SkrivIBuffer(buff_.get(), mode_, shareMode_, readEndStale_, &v, 1)) return;
  Write(&v, 1);
}

void TStrmDskObj::WriteU16(std::uint16_t v) {
  std::uint8_t b[2];
  PutU16(b, v);
  if (SkrivIBuffer(buff_.get(), mode_, shareMode_, readEndStale_, b, 2)) return;
  Write(b, 2);
}

void TStrmDskObj::WriteU32(std::uint32_t v) {
  std::uint8_t b[4];
  PutU32(b, v);
  if (SkrivIBuffer(buff_.get(), mode_, shareMode_, readEndStale_, b, 4)) return;
  Write(b, 4);
}

void TStrmDskObj::WriteI64(std::int64_t v) {
  std::uint8_t b[8];
  const auto u = static_cast<std::uint64_t>(v);
  // The low half goes first, so the eight bytes run from lowest to highest, as ReadI64 expects.
  PutU32(b, static_cast<std::uint32_t>(u));
  PutU32(b + 4, static_cast<std::uint32_t>(u >> 32));
  if (SkrivIBuffer(buff_.get(), mode_, shareMode_, readEndStale_, b, 8)) return;
  Write(b, 8);
}

void TStrmDskObj::WriteDouble(double v) {
  std::int64_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  // The bits are copied, not the value converted, so ReadDouble gets back exactly the number that
  // was written.
  std::memcpy(&bits, &v, sizeof v);
  WriteI64(bits);
}

// Writes a length byte and then the text, without filling up to maxChars: "AB" takes three bytes,
// 02 41 42. The text is cut at 255 bytes at most, the largest length that byte can hold.
void TStrmDskObj::WriteShortStr(const std::string& text, std::size_t maxChars) {
  const std::string bytes = DiskText(text, std::min<std::size_t>(maxChars, 255));
  std::uint8_t rec[256];
  rec[0] = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(rec + 1, bytes.data(), bytes.size());
  Write(rec, static_cast<std::int32_t>(bytes.size() + 1));
}

void TStrmDskObj::WriteLongStr(const std::string& text) {
  const std::string bytes = platform::utf8ToCp1252(text);
  // Checked before anything is written, so a text too long for the 32-bit length leaves the stream
  // as it was.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw ESDWriteError("TStrmDskObj.WriteLongStr: Text too long", ESDIOError::kEndOfFile);
  WriteI32(static_cast<std::int32_t>(bytes.size()));
  Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

std::uint8_t TStrmDskObj::ReadU8() {
  std::uint8_t v = 0;
  if (!LaesFraBuffer(buff_.get(), mode_, &v, 1)) Read(&v, 1);
  return v;
}

std::uint16_t TStrmDskObj::ReadU16() {
  std::uint8_t b[2];
  if (!LaesFraBuffer(buff_.get(), mode_, b, 2)) Read(b, 2);
  return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t TStrmDskObj::ReadU32() {
  std::uint8_t b[4];
  if (!LaesFraBuffer(buff_.get(), mode_, b, 4)) Read(b, 4);
  return GetU32(b);
}

std::int64_t TStrmDskObj::ReadI64() {
  std::uint8_t b[8];
  if (!LaesFraBuffer(buff_.get(), mode_, b, 8)) Read(b, 8);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(GetU32(b)) |
                                   static_cast<std::uint64_t>(GetU32(b + 4)) << 32);
}

double TStrmDskObj::ReadDouble() {
  const std::int64_t bits = ReadI64();
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string TStrmDskObj::ReadShortStr() {
  const std::uint8_t n = ReadU8();
  return platform::cp1252ToUtf8(ReadBytes(n));
}

std::string TStrmDskObj::ReadLongStr() {
  const std::int32_t n = ReadI32();
  // A length of 0 or below gives an empty text and reads nothing more.
  if (n <= 0) return std::string();
  return platform::cp1252ToUtf8(ReadBytes(n));
}

std::string TStrmDskObj::ReadBytes(std::int32_t count) {
  if (count <= 0) return std::string();
  // Compares the length with the bytes left before memory is taken, so a damaged length cannot ask
  // for up to 2 GB.
  CheckCount(count, 1);
  std::string bytes(static_cast<std::size_t>(count), '\0');
  Read(bytes.data(), count);
  return bytes;
}

std::int64_t TStrmDskObj::Remaining() {
  if (mode_ != TStrmMode::Read) throw ESDNotReadMode("TStrmDskObj.Read: Not in readmode");
  // The end of the file is remembered and asked again only after a write or a cut, because loading
  // checks counts often and each question would flush and measure the file.
  if (readEndStale_) {
    readEnd_ = FileSizeNow();
    readEndStale_ = false;
  }
  return readEnd_ - GetStrmPos();
}

// Refuses a count that the rest of the file cannot hold. It divides instead of multiplying, so a
// huge count cannot overflow: with 100 bytes left and 9 each, 100 / 9 is 11, so 12 is refused. A
// bytesEach below 1 is taken as 1, which also avoids dividing by zero.
void TStrmDskObj::CheckCount(std::int64_t count, std::int64_t bytesEach) {
  if (count > 0 && count > Remaining() / std::max<std::int64_t>(bytesEach, 1))
    throw ESDReadError("TStrmDskObj.Read: Count exceeds the bytes left:" + Num(count), ESDIOError::kEndOfFile);
}

// Asks the buffer's mode, not the stream's: a stream open for update is in Read mode and may still
// hold written bytes.
void TStrmDskObj::FlushIfWriting() {
  if (buff_->GetMode() == TBuffDskObj::Mode::Write) buff_->Flush(false);
}

std::int64_t TStrmDskObj::FileSizeNow() {
  try {
    // Without the flush the size would leave out bytes still in the buffer, and a tail or bookmark
    // placed by it would be wrong.
    FlushIfWriting();
    return buff_->GetFileSize();
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.FileSize: IO-error:" + Num(e.code()), e.code());
  }
}

// ---- objects

std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadNext() {
  std::int64_t position = 0;
  if (loadTraceOn_) {
    try {
      // Taken before the id is read, so the trace shows where the record begins. A closed stream
      // has no buffer and gives 0 here; the read that follows then raises the error.
      position = buff_ ? buff_->GetPos() : 0;
    } catch (const EInOutError& e) {
      char text[96];
      std::snprintf(text, sizeof text, "%sFilepod-error:%d", "TStrmDskObj.ReadNext: ", e.code());
      throw ESDIdNotFound(text, e.code());
    }
  }
  const std::uint16_t regId = ReadU16();
  // Written before the object is made, so a container's line comes before those of its contents.
  if (loadTraceOn_) WrLoadTxt(position, regId);
  return CreateTraced(regId, "TStrmDskObj.ReadNext: ");
}

void TStrmDskObj::ReadExpectedId(std::uint16_t regId, const char* prefix) {
  // The position of the id is asked only to go back to it or to trace it: the two bytes just read. A
  // closed stream still fails as asking it first does.
  if (mode_ == TStrmMode::Closed) GetStrmPos();
  const std::uint16_t found = ReadU16();
  char text[96];
  if (found != regId) {
    // Goes back over the two bytes of the id, so after the error the caller can still read the
    // record as something else.
    const std::int64_t position = GetStrmPos() - 2;
    try {
      buff_->Seek(position);
    } catch (const EInOutError& e) {
      std::snprintf(text, sizeof text, "%sIO-Error:%d", prefix, static_cast<int>(regId));
      throw ESDPosError(text, e.code());
    }
    std::snprintf(text, sizeof text, "%sID wrong:RegId=%d", prefix, static_cast<int>(regId));
    // The text names the id that was wanted, while the code of the error is the one that was
    // found.
    throw ESDIdWrong(text, found);
  }
  if (loadTraceOn_) WrLoadTxt(GetStrmPos() - 2, found);
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadNextIDRaising(std::uint16_t regId) {
  const char* prefix = "TStrmDskObj.ReadNextID: ";
  ReadExpectedId(regId, prefix);
  return CreateTraced(regId, prefix);
}

// One object being loaded: the depth of nesting (and the trace's level) for its lifetime, and the guard
// against records nested without end.
class TStrmDskObj::Nesting {
 public:
  // Remembers whether the trace was on at the start, so Leave lowers the level only if it was
  // raised, even when the trace is switched during the load.
  Nesting(TStrmDskObj& s, std::uint16_t regId, const char* prefix) : s_(s), traced_(s.loadTraceOn_) {
    ++s_.loadDepth_;
    if (traced_) ++s_.loadLevel_;
    if (s_.loadDepth_ > kMaxLoadDepth) {
      char text[96];
      std::snprintf(text, sizeof text, "%sObjects nested too deep:%d", prefix, static_cast<int>(regId));
      // An exception in a constructor keeps the destructor from running, so the counters are put
      // back here by hand. Otherwise the stream would stay one level too deep for later loads.
      Leave();
      throw ESDLoadError(text, regId);
    }
  }
  ~Nesting() {
    if (!left_) Leave();
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  void Leave() {
    --s_.loadDepth_;
    if (traced_) --s_.loadLevel_;
    left_ = true;
  }
  TStrmDskObj& s_;
  bool traced_;
  bool left_ = false;
};

// Fills a list the caller already has instead of making a new one through CreateObjById. The id
// check, nesting guard, trace and hook are repeated here so that the load looks the same from
// outside.
void TStrmDskObj::ReadNextListInto(TObjList& list) {
  const char* prefix = "TStrmDskObj.ReadNextID: ";
  ReadExpectedId(TObjList::kRegId, prefix);
  Nesting nesting(*this, TObjList::kRegId, prefix);
  if (loadTraceOn_ && traceDetail_) loadingClass_ = ClassNameOf(typeid(TObjList));
  // What the load constructors of TObjStrmBase and TObjList do.
  LoadConstructed(&list);
  list.ReadItems(*this);
  if (hookOn_) ObjLoaded();
}

// Stops after the list's id: the caller must go on to read the count and the items itself, as
// TStrmBookMarks does. The hook is not called, since the list is not yet loaded.
void TStrmDskObj::ReadNextListHeadInto(TObjList& list) {
  ReadExpectedId(TObjList::kRegId, "TStrmDskObj.ReadNextID: ");
  if (loadTraceOn_ && traceDetail_) loadingClass_ = ClassNameOf(typeid(TObjList));
  LoadConstructed(&list);
}

std::uint16_t TStrmDskObj::PeekU16() {
  const std::int64_t position = GetStrmPos();
  const std::uint16_t v = ReadU16();
  // Puts the position back, so the next read sees the same two bytes.
  RawSeek(position);
  return v;
}

// Turns a stream error into null. After a wrong id the position is back at the record, but after a
// load that failed halfway it may be anywhere, so a caller that goes on must seek, as ReadTail
// does.
std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadNextID(std::uint16_t regId) {
  try {
    return ReadNextIDRaising(regId);
  } catch (const ESDIOError&) {
    return nullptr;
  }
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::CreateTraced(std::uint16_t regId, const char* prefix) {
  Nesting nesting(*this, regId, prefix);
  char text[96];
  std::unique_ptr<TObjStrmBase> obj = CreateObjById(regId);
  // Inner objects are loaded within the constructor of the outer one, so the hook runs for them
  // before it runs for their container.
  if (obj && hookOn_) ObjLoaded();
  if (!obj) {
    std::snprintf(text, sizeof text, "%sID not found:%d", prefix, static_cast<int>(regId));
    throw ESDIdNotFound(text, regId);
  }
  return obj;
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::CreateObjById(std::uint16_t regId) {
  const bool named = loadTraceOn_ && traceDetail_;
  auto make = [&]<class T>() -> std::unique_ptr<TObjStrmBase> {
    // Set before the object is made, because its constructor writes the class name to the trace
    // through LoadConstructed.
    if (named) loadingClass_ = ClassNameOf(typeid(T));
    return std::make_unique<T>(*this);
  };
  // The built-in ids are tried first, so a registry cannot replace the loader of one of them.
  switch (regId) {
    case TObjStrmBase::kRegId: return make.template operator()<TObjStrmBase>();
    case TObjNil::kRegId: return make.template operator()<TObjNil>();
    case TObjInteger::kRegId: return make.template operator()<TObjInteger>();
    case TObjList::kRegId: return make.template operator()<TObjList>();
    case TObjWordList::kRegId: return make.template operator()<TObjWordList>();
    case TObjShortString::kRegId: return make.template operator()<TObjShortString>();
    case TObjLongList::kRegId: return make.template operator()<TObjLongList>();
    case TObjLongSet::kRegId: return make.template operator()<TObjLongSet>();
    case TStrmBookMark::kRegId: return make.template operator()<TStrmBookMark>();
    case TObjStringList::kRegId: return make.template operator()<TObjStringList>();
    case TObjString::kRegId: return make.template operator()<TObjString>();
    case TObjStringListItem::kRegId: return make.template operator()<TObjStringListItem>();
    case TObjFont::kRegId: return make.template operator()<TObjFont>();
    case TStrmBookMarks::kRegId: return make.template operator()<TStrmBookMarks>();
    case TObjDoubleList::kRegId: return make.template operator()<TObjDoubleList>();
    case TStrmTail::kRegId: return make.template operator()<TStrmTail>();
    case TObjBuffer::kRegId: return make.template operator()<TObjBuffer>();
    case TStrmBookMarkHeader::kRegId: return make.template operator()<TStrmBookMarkHeader>();
    default: break;
  }
  // The first registry that knows the id decides. When none does the answer is null, which
  // CreateTraced turns into an error.
  for (const TObjLoaderRegistry* loaders : loaders_) {
    if (const TObjLoaderRegistry::Entry* entry = loaders->Find(regId)) {
      if (named) loadingClass_ = entry->className;
      return entry->factory(*this);
    }
  }
  return nullptr;
}

// Does nothing here. CreateTraced and ReadNextListInto call it after a load while hookOn_ is set.
void TStrmDskObj::ObjLoaded() {}

// ---- bookmarks

std::int32_t TStrmDskObj::PositionForBookMark() {
  const std::int64_t position = GetStrmPos();
  // Bookmarks hold 32-bit positions: 2,147,483,647 is the last one accepted.
  if (position > std::numeric_limits<std::int32_t>::max())
    throw ESDPosError("TStrmDskObj.AddBookMark: Position beyond 2 GB:" + Num(position), ESDIOError::kEndOfFile);
  return static_cast<std::int32_t>(position);
}

TStrmBookMark& TStrmDskObj::AddBookMark(std::uint16_t kind, const std::string& name) {
  if (mode_ == TStrmMode::Closed) throw ESDNotWriteMode("AddBookMark: Not in write mode");
  // Asked before the bookmark is made, so a position that is too large leaves no empty bookmark in
  // the list.
  const std::int32_t position = PositionForBookMark();
  // The bookmark marks the current position, so call this just before the object is written. It
  // exists only in memory until the tail is saved, and a name already in use is not refused.
  TStrmBookMark& mark = BookMarks().AddMark();
  mark.SetKind(kind);
  mark.SetName(name);
  mark.SetPosition(position);
  return mark;
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadBookMark(const std::string& name) {
  if (mode_ != TStrmMode::Read) throw ESDNotReadMode("TStrmDskObj.ReadBookMark: Not in read mode");
  const std::int32_t index = BookMarks().IndexOfName(platform::utf8Truncate(name, 255));
  // An unknown name gives null and leaves the position alone; otherwise the stream ends up behind
  // the object that was read.
  if (index < 0) return nullptr;
  SeekStrm(BookMarks().GetMark(index)->GetPosition());
  return ReadNext();
}

std::unique_ptr<TStrmBookMarkHeader> TStrmDskObj::ReadBookMarkHeader(const std::string& name) {
  if (mode_ != TStrmMode::Read) throw ESDNotReadMode("TStrmDskObj.ReadBookMarkHeader: Not in read mode");
  try {
    std::unique_ptr<TObjStrmBase> obj = ReadBookMark(name);
    // The exact class is required, which makes the cast below valid. A bookmark that points at an
    // object of another class gives null, as a failed read does.
    if (!IsSameClass<TStrmBookMarkHeader>(obj.get())) return nullptr;
    return std::unique_ptr<TStrmBookMarkHeader>(static_cast<TStrmBookMarkHeader*>(obj.release()));
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TStrmDskObj::UpdateBookMarkExt(const std::string& fileName, const std::string& name, const TObjStrmBase& obj,
                                    TStrmBookMarkHeader* header) {
  static const std::string meth = "TStrmDskObj.UpdateBookMarkExt";
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen(meth + ": Not in closed mode");
  UpdateScope scope(*this);
  scope.Begin(fileName, true, meth);
  ReplaceBookMarkBlock(name, obj, header);
  scope.Commit();
  return true;
}

// Cuts the old block, if there is one, and appends the new one at the end under the old kind, so
// the order of blocks changes. With A at 0 and B at 100 in 300 bytes, replacing A moves B to 0 and
// puts the new A at 200. Works on the file the stream has open, without a copy of its own.
void TStrmDskObj::ReplaceBookMarkBlock(const std::string& name, const TObjStrmBase& obj, TStrmBookMarkHeader* header) {
  static const std::string meth = "TStrmDskObj.UpdateBookMarkExt";
  if (mode_ != TStrmMode::Read || shareMode_ != 11) throw ESDNotWriteMode(meth + ": Not in update mode");
  const std::int32_t index = BookMarks().IndexOfName(platform::utf8Truncate(name, 255));
  std::uint16_t kind = 0;
  const char* step = "(2)";
  if (index >= 0) {
    step = "(1)";
    // Cutting the block also removes the tail from the file. For a new name the branch below must
    // do that itself, so that the new data does not land behind the old tail.
    kind = CutBookMarkBlock(index, meth, step)->GetKind();
  } else if (!DeleteTail()) {
    throw ESDOtherError(meth + ": Error deleting tail(2)");
  }
  try {
    if (buff_->GetMode() != TBuffDskObj::Mode::Write) buff_->SetMode(TBuffDskObj::Mode::Write);
    buff_->Flush(true);
  } catch (const EInOutError& e) {
    throw ESDPosError(meth + ": IO-error:" + Num(e.code()), e.code());
  }
  // The seek must come before AddBookMark, which takes the current position as the start of the
  // new block.
  RawSeek(FileSizeNow());
  AddBookMark(0, name).SetKind(kind);
  // With a header the bookmark points at the header and the object follows it, so one ReadBookMark
  // gives the header and a ReadNext after it the object. Saving also sets the name and time in the
  // caller's header.
  if (header != nullptr) {
    header->BookMarkStr = name;
    header->Save(*this);
  }
  obj.Save(*this);
  if (!RewriteTail()) throw ESDOtherError(meth + ": Error writing tail" + step);
}

bool TStrmDskObj::DeleteBookMark(const std::string& fileName, const std::string& name) {
  static const std::string meth = "TStrmDskObj.DeleteBookMark";
  if (mode_ != TStrmMode::Closed) throw ESDIsOpen(meth + ": Not in closed mode");
  UpdateScope scope(*this);
  // The tail is left in place here, because CutBookMarkBlock removes it.
  scope.Begin(fileName, false, meth);
  const std::int32_t index = BookMarks().IndexOfName(name);
  // Leaves without a commit, so the copy is thrown away and the original is not written at all.
  if (index < 0) return false;
  CutBookMarkBlock(index, meth, "");
  if (!RewriteTail()) throw ESDOtherError(meth + ": Error writing tail");
  scope.Commit();
  return true;
}

std::unique_ptr<TStrmBookMark> TStrmDskObj::CutBookMarkBlock(std::int32_t index, const std::string& meth,
                                                             const char* step) {
  // The order matters. Remove gives the block's length and moves the later bookmarks in memory,
  // then the tail goes, and only then is the file's end the end of the data. The last block has no
  // bookmark behind it: at position 250 with data up to 400 its length becomes 150.
  std::int64_t size = -1;
  std::unique_ptr<TStrmBookMark> old = BookMarks().Remove(index, size, true);
  if (!DeleteTail()) throw ESDOtherError(meth + ": Error deleting tail" + step);
  const std::int64_t end = FileSizeNow();
  if (size == -1) size = end - old->GetPosition();
  // Positions outside the data are a damaged file, not a block to cut.
  if (old->GetPosition() < 0 || size < 0 || old->GetPosition() + size > end)
    throw ESDOtherError(meth + ": Bookmark outside the file:" + Num(old->GetPosition()));
  CutBlock(old->GetPosition(), size);
  return old;
}

void TStrmDskObj::CutBlock(std::int64_t pos, std::int64_t len) {
  try {
    // The cut works on the file directly, past the buffer, so written bytes must be in the file
    // first. The buffer is then told where the file stands.
    FlushIfWriting();
    CutFileBlock(file_, pos, len);
    buff_->Seek(FilePos(file_));
  } catch (const EInOutError& e) {
    throw ESDWriteError("TStrmDskObj.CutBlock: IO-error:" + Num(e.code()), e.code());
  }
  readEndStale_ = true;
}

// ---- tail

bool TStrmDskObj::ReadTrailerAt(std::int64_t size, std::int32_t& tailPos) {
  if (size < TStrmTail::kTrailerSize) return false;
  std::uint8_t trailer[TStrmTail::kTrailerSize];
  std::int32_t got = 0;
  try {
    if (buff_->GetMode() != TBuffDskObj::Mode::Read) buff_->SetMode(TBuffDskObj::Mode::Read);
    buff_->Seek(size - TStrmTail::kTrailerSize);
    buff_->Read(trailer, TStrmTail::kTrailerSize, got);
  } catch (const EInOutError& e) {
    throw ESDReadError("TStrmDskObj.ReadTail: IO-error:" + Num(e.code()), e.code());
  }
  return got == TStrmTail::kTrailerSize && TStrmTail::IsTrailer(trailer, tailPos);
}

bool TStrmDskObj::ReadTail() {
  bool found = false;
  return ReadTail(found);
}

// True means that nothing is wrong, which includes a file without a tail; found tells the two
// apart. On false the bookmarks must not be relied on, since the tail was damaged or could not be
// read.
bool TStrmDskObj::ReadTail(bool& found) {
  found = false;
  if (mode_ != TStrmMode::Read || openedSize_ < TStrmTail::kTrailerSize) return true;
  try {
    const std::int64_t saved = GetStrmPos();
    std::int32_t tailPos = 0;
    bool ok = true;
    if (ReadTrailerAt(openedSize_, tailPos)) {
      found = true;
      try {
        // The trailer tells where the tail begins. ReadNextID checks the id there, which makes the
        // casts below valid.
        RawSeek(tailPos);
        std::unique_ptr<TObjStrmBase> obj = ReadNextID(TStrmTail::kRegId);
        // A bookmark outside the data marks the tail as damaged as a tail that cannot be read.
        ok = obj != nullptr && static_cast<TStrmTail&>(*obj).BookMarks().AllWithin(tailPos);
        tail_ = ok ? std::unique_ptr<TStrmTail>(static_cast<TStrmTail*>(obj.release())) : std::make_unique<TStrmTail>();
      } catch (const std::exception&) {
        tail_ = std::make_unique<TStrmTail>();
        ok = false;
      }
    }
    // Done for a good and a bad tail alike, so opening a file leaves it ready to be read from its
    // start.
    RawSeek(saved);
    return ok;
  } catch (const std::exception&) {
    return false;
  }
}

bool TStrmDskObj::HasTail() {
  if (mode_ == TStrmMode::Closed) return false;
  try {
    const std::int64_t saved = GetStrmPos();
    std::int32_t tailPos = 0;
    // Measures the file as it is now, unlike ReadTail, so a tail written or removed since the open
    // is seen correctly.
    const bool has = ReadTrailerAt(FileSizeNow(), tailPos);
    RawSeek(saved);
    return has;
  } catch (const std::exception&) {
    return false;
  }
}

// True means that no tail is left, also when there was none or the stream is closed. The bookmarks
// in tail_ are kept.
bool TStrmDskObj::DeleteTail() {
  if (mode_ == TStrmMode::Closed) return true;
  try {
    const std::int64_t saved = GetStrmPos();
    std::int32_t tailPos = 0;
    const std::int64_t size = FileSizeNow();
    if (ReadTrailerAt(size, tailPos)) {
      // A trailer that points outside the file is damage: cutting there would make the file longer.
      if (tailPos < 0 || tailPos > size - TStrmTail::kTrailerSize) {
        RawSeek(saved);
        return false;
      }
      // Truncate cuts at the file's current position, so the seek must come first. Buffered bytes
      // were already flushed when the size was asked.
      buff_->Seek(tailPos);
      Truncate(file_);
      readEndStale_ = true;
    }
    RawSeek(saved);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Replaces the tail on disk with the one in memory. Writing needs Write mode or share mode 11;
// without either the answer is false, as for other failures. The position is left at the end of
// the file, not restored.
bool TStrmDskObj::RewriteTail() {
  if (mode_ == TStrmMode::Closed) return true;
  try {
    const TBuffDskObj::Mode savedMode = buff_->GetMode();
    // Flushed before the buffer is turned to reading, so that HasTail sees all that was written.
    if (savedMode == TBuffDskObj::Mode::Write) buff_->Flush(false);
    buff_->SetMode(TBuffDskObj::Mode::Read);
    const bool has = HasTail();
    buff_->SetMode(savedMode);
    if (has && !DeleteTail()) return false;
    const std::int64_t end = FileSizeNow();
    RawSeek(end);
    // The tail now begins at a new place, so its own position is renewed before the save; a
    // trailer with the old one would lead readers to the wrong bytes.
    tail_->SetPosition(static_cast<std::int32_t>(end));
    tail_->Save(*this);
    FlushIfWriting();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- traces

void TStrmDskObj::WriteTraceLine(std::ostream* f, const std::string& line, bool endLine, const char* op) {
  *f << line;
  // A line may be left open on purpose: with details on, WrLoadTxt leaves it for LoadConstructed
  // to finish with the object's address and class.
  if (endLine) *f << '\n';
  if (!*f) throw ESDWriteError(std::string("TStrmDskObj.") + op + ": IO-error:" + Num(kTraceWriteFault), kTraceWriteFault);
}

void TStrmDskObj::SetSaveTrace(bool on, std::ostream* f) {
  // A null stream counts as off. The stream is not owned, so it must live as long as the trace is
  // on.
  saveTraceOn_ = on && f != nullptr;
  if (!saveTraceOn_) return;
  saveTrace_ = f;
  const std::string heading = OverlayStr("FILPOS", "REGID", 10);
  WriteTraceLine(saveTrace_, heading, true, "SetSaveTrace");
  WriteTraceLine(saveTrace_, Dashes(heading), true, "SetSaveTrace");
}

void TStrmDskObj::SetLoadTrace(bool on, std::ostream* f) {
  loadTraceOn_ = on && f != nullptr;
  if (!loadTraceOn_) return;
  loadTrace_ = f;
  const std::string heading = OverlayStr(OverlayStr("FILPOS", "LEVEL", 10), "REGID", 16);
  WriteTraceLine(loadTrace_, heading, true, "SetLoadTrace");
  WriteTraceLine(loadTrace_, Dashes(heading), true, "SetLoadTrace");
}

void TStrmDskObj::WrSaveTxt(const std::string& label1, const std::string& label2) {
  if (!saveTraceOn_) return;
  WriteTraceLine(saveTrace_, OverlayStr(Num(GetStrmPos()), label1, 10) + label2, true, "WrSaveTxt");
}

void TStrmDskObj::WrLoadTxt(std::int64_t position, std::uint16_t regId) {
  if (!loadTraceOn_) return;
  // The id moves to the right with the level: with an indent of 2 at level 3 it starts at 16 + 6 =
  // 22.
  const std::string text = OverlayStr(OverlayStr(Num(position), Num(loadLevel_), 10), Num(regId),
                                              16 + levelIndent_ * loadLevel_);
  WriteTraceLine(loadTrace_, text, !traceDetail_, "WrLoadTxt");
}

void TStrmDskObj::WrLoadTxtLine(const std::string& text) {
  if (loadTraceOn_ && traceDetail_) WriteTraceLine(loadTrace_, text, true, "WrLoadTxtLine");
}

void TStrmDskObj::LoadConstructed(const TObjStrmBase* obj) {
  if (loadTraceOn_ && traceDetail_) WrLoadTxtLine(std::string(" ") + objfmt::PointerText(obj) + " " + loadingClass_);
}

}  // namespace quarel::base
