#pragma once
// The typed stream file: a 268-byte text header, the records of streamable objects one after the other,
// and a tail record holding the named bookmarks, closed by a 15-byte trailer that points back at the
// tail. Objects are re-created through the stream's factory: the base library's classes, then the
// loader registries the stream was given, in the order given.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/exceptions.h"
#include "base/obj_base.h"
#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/shared_file.h"
#include "base/untyped_file.h"

namespace quarel::base {

class TBuffDskObj;

// ---- errors

class EStrmDskError : public Exception {
 public:
  using Exception::Exception;
};

// Wrong state and opening errors.
class ESDAccessError : public EStrmDskError {
 public:
  using EStrmDskError::EStrmDskError;
};
class ESDNotWriteMode : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDNotReadMode : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDIsOpen : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDNotOpen : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDFileNotFound : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDFileInUse : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDOtherError : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};
class ESDInvalidHeader : public ESDAccessError {
 public:
  using ESDAccessError::ESDAccessError;
};

// Input/output errors, carrying the system's error code. A read that runs past the end of the file,
// or a count or length larger than the bytes left, is an ESDReadError with code kEndOfFile.
class ESDIOError : public EStrmDskError {
 public:
  static constexpr std::int32_t kEndOfFile = 38;
  ESDIOError(const std::string& message, std::int32_t code) : EStrmDskError(message), code_(code) {}
  std::int32_t Code() const { return code_; }

 private:
  std::int32_t code_;
};
class ESDWriteError : public ESDIOError {
 public:
  using ESDIOError::ESDIOError;
};
class ESDReadError : public ESDIOError {
 public:
  using ESDIOError::ESDIOError;
};
class ESDPosError : public ESDIOError {
 public:
  using ESDIOError::ESDIOError;
};

// Loading errors, carrying the RegId concerned.
class ESDLoadError : public EStrmDskError {
 public:
  ESDLoadError(const std::string& message, std::int32_t regId) : EStrmDskError(message), regId_(regId) {}
  std::int32_t RegId() const { return regId_; }

 private:
  std::int32_t regId_;
};
class ESDIdNotFound : public ESDLoadError {
 public:
  using ESDLoadError::ESDLoadError;
};
class ESDIdWrong : public ESDLoadError {
 public:
  using ESDLoadError::ESDLoadError;
};

// ---- the loaders a stream knows besides the base library's classes

// RegIds are unique within one kind of file only, so each kind of file has its own registry, and a
// stream is given the registries of the files it reads. Register a class with one line:
//   loaders.Register<TFoo>();          // under TFoo::kRegId
class TObjLoaderRegistry {
 public:
  using Factory = std::unique_ptr<TObjStrmBase> (*)(TStrmDskObj& s);
  struct Entry {
    Factory factory;
    std::string className;
  };

  template <class T>
  void Register(std::uint16_t regId = T::kRegId) {
    Register(regId, &LoadAs<T>, ClassNameOf(typeid(T)));
  }
  // The first registration of a RegId holds; a later one is ignored.
  void Register(std::uint16_t regId, Factory factory, std::string className);
  const Entry* Find(std::uint16_t regId) const;

 private:
  template <class T>
  static std::unique_ptr<TObjStrmBase> LoadAs(TStrmDskObj& s) {
    return std::make_unique<T>(s);
  }
  std::unordered_map<std::uint16_t, Entry> entries_;
};

// ---- bookmarks and tail

// A named block of the file. Record: signed 32-bit Position, 16-bit Kind, Name as length byte + text.
class TStrmBookMark : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 110;

  TStrmBookMark() = default;
  explicit TStrmBookMark(TStrmDskObj& s);

  std::int32_t GetPosition() const { return position_; }
  void SetPosition(std::int32_t position) { position_ = position; }
  std::uint16_t GetKind() const { return kind_; }
  void SetKind(std::uint16_t kind) { kind_ = kind; }
  const std::string& GetName() const { return name_; }
  // At most 255 characters.
  void SetName(const std::string& name);

  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::int32_t position_ = 0;
  std::uint16_t kind_ = 0;
  std::string name_;
};

// The bookmark list. Record: the complete TObjList record of TStrmBookMark records, then a reserved byte.
// The list's count has 16 bits: a list of more bookmarks stores their number's low 16 bits, and is read
// back whole because in the tail its bookmarks run on to the reserved byte before the trailer.
class TStrmBookMarks : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 115;

  TStrmBookMarks() : marks_(std::make_unique<TObjList>()) {}
  explicit TStrmBookMarks(TStrmDskObj& s);

  std::int32_t Count() const { return marks_->Count(); }
  // Nil when index is outside 0 to Count - 1.
  TStrmBookMark* GetMark(std::int32_t index) const;
  // Appends a new empty bookmark.
  TStrmBookMark& AddMark();
  // The first bookmark whose name equals name exactly, or -1.
  std::int32_t IndexOfName(const std::string& name) const;
  // Takes bookmark index out of the list and hands it back (nil when index is not below Count). With
  // compact, size is the length of its block up to the next block, every later bookmark moves down by
  // it, and size is -1 for the block that runs to the end of the data.
  std::unique_ptr<TStrmBookMark> Remove(std::int32_t index, std::int64_t& size, bool compact);
  // True when every bookmark lies between the start of the file and end.
  bool AllWithin(std::int64_t end) const;
  std::uint8_t GetReserved() const { return reserved_; }

  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::unique_ptr<TObjList> marks_;
  std::uint8_t reserved_ = 0;
};

// The tail record: the bookmarks and the 15-byte trailer (byte 9, "DSTRMTAIL", byte 0, the tail's own
// position as signed 32 bits).
class TStrmTail : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 120;
  static constexpr std::int32_t kTrailerSize = 15;

  TStrmTail() : bookMarks_(std::make_unique<TStrmBookMarks>()) {}
  explicit TStrmTail(TStrmDskObj& s);

  TStrmBookMarks& BookMarks() { return *bookMarks_; }
  const TStrmBookMarks& BookMarks() const { return *bookMarks_; }
  std::int32_t GetPosition() const { return position_; }
  void SetPosition(std::int32_t position) { position_ = position; }

  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  // True when the 15 bytes are a trailer; position then holds the tail position it points at.
  static bool IsTrailer(const std::uint8_t* bytes, std::int32_t& position);

 private:
  std::unique_ptr<TStrmBookMarks> bookMarks_;
  std::int32_t position_ = 0;
};

// A descriptive record that may stand at a bookmark directly before the block's object.
class TStrmBookMarkHeader : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 131;
  // 0001-01-01 00:00:00 as a date-time number.
  static constexpr double kNoDateTime = -693593.0;

  TStrmBookMarkHeader() = default;
  explicit TStrmBookMarkHeader(TStrmDskObj& s);

  std::int32_t Version = 0;
  std::string BookMarkStr;
  std::string WrProgId;
  std::string DescStr;
  std::string VersionStr;
  std::int32_t WrProgVersion = 0;
  // Days since 1899-12-30, the fraction the time of day; set to the current local time by Save.
  mutable double WrDateTime = kNoDateTime;

  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The 268-byte header record: length 9, "DSTRMHEAD", version 100, the user text as length byte and 255
// bytes of Windows-1252 text.
class TStrmHeadRec {
 public:
  static constexpr std::int32_t kSize = 268;
  static constexpr std::uint16_t kVersion = 100;

  TStrmHeadRec();
  // Zeros, the identifier, the version and the user text.
  void Reset(const std::string& userStr);
  bool Valid() const;
  std::string UserStr() const;
  // Replaces the text; the bytes after it keep what they held.
  void SetUserStr(const std::string& userStr);
  std::array<std::uint8_t, kSize>& Bytes() { return bytes_; }
  const std::array<std::uint8_t, kSize>& Bytes() const { return bytes_; }

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

enum class TStrmMode : std::uint8_t { Closed = 0, Read = 1, Write = 2 };

// The typed stream file. One stream object is used by one thread at a time.
class TStrmDskObj {
 public:
  TStrmDskObj();
  explicit TStrmDskObj(const TObjLoaderRegistry& loaders);
  virtual ~TStrmDskObj();
  TStrmDskObj(const TStrmDskObj&) = delete;
  TStrmDskObj& operator=(const TStrmDskObj&) = delete;

  // Adds a registry to ask after the base library's classes and the registries added before it. The
  // registry must outlive the stream.
  void AddLoaders(const TObjLoaderRegistry& loaders);

  // ---- settings (they survive closing)
  TStrmMode Mode() const { return mode_; }
  TShareMode GetShareMode() const { return shareMode_; }
  void SetShareMode(TShareMode mode) { shareMode_ = mode; }
  std::uint16_t GetBufferSize() const { return bufferSize_; }
  void SetBufferSize(std::uint16_t size) { bufferSize_ = size; }
  std::int32_t GetOpenRetries() const { return openRetries_; }
  void SetOpenRetries(std::int32_t n) { openRetries_ = n; }
  std::int32_t GetCreateRetries() const { return createRetries_; }
  void SetCreateRetries(std::int32_t n) { createRetries_ = n; }
  bool TraceDetail() const { return traceDetail_; }
  void SetTraceDetail(bool on) { traceDetail_ = on; }
  bool HookOn() const { return hookOn_; }
  void SetHookOn(bool on) { hookOn_ = on; }
  std::uint8_t GetLevelIndent() const { return levelIndent_; }
  void SetLevelIndent(std::uint8_t n) { levelIndent_ = n; }
  // The file size when it was opened for reading.
  std::int64_t OpenedSize() const { return openedSize_; }
  // The logical position; ESDNotOpen when closed.
  std::int64_t GetStrmPos() const;
  // Moves the logical position (read mode).
  void SeekStrm(std::int64_t position);

  // ---- opening and closing
  void OpenReadStrm(const std::string& fileName);
  void OpenRead(const std::string& fileName) { OpenReadStrm(fileName); }
  void OpenUpdate(const std::string& fileName) { OpenReadStrm(fileName); }
  // Opens with the share mode; a mode with write access (4 to 11) removes the tail at once so that
  // records can be appended.
  void OpenShared(const std::string& fileName, TShareMode mode);
  // Creates or empties the file; the caller writes the header first.
  void OpenWriteStrm(const std::string& fileName);
  // The same two openings on a file the caller already has open (a work file it made itself); the
  // stream takes the handle and closes it.
  void OpenReadStrmOn(platform::File file);
  void OpenWriteStrmOn(platform::File file);
  // In write mode appends the tail. Closing a closed stream does nothing.
  void CloseStrm();

  // ---- header
  void WriteHeaderStr(const std::string& text);
  std::string ReadHeaderStr();
  bool HeaderValid() const { return header_.Valid(); }
  const TStrmHeadRec& Header() const { return header_; }
  std::string GetHeaderStrOf(const std::string& fileName);
  void ReplaceHeaderStr(const std::string& fileName, const std::string& newText);
  // ReplaceHeaderStr on this stream, open for update (share mode 11): the text replaced, the bytes after
  // it kept.
  void RewriteHeaderStr(const std::string& newText);

  // ---- bytes
  void Write(const void* buf, std::int32_t count);
  // Reads exactly count bytes; fewer left in the file is an ESDReadError.
  void Read(void* buf, std::int32_t count);
  void WriteRegId(std::uint16_t regId);
  void WriteRegIdTxt(std::uint16_t regId, const std::string& label);

  // Typed fields, little-endian. Texts are UTF-8 here and Windows-1252 in the file.
  void WriteU8(std::uint8_t v);
  void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
  void WriteU16(std::uint16_t v);
  void WriteI16(std::int16_t v) { WriteU16(static_cast<std::uint16_t>(v)); }
  void WriteU32(std::uint32_t v);
  void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
  void WriteI64(std::int64_t v);
  void WriteDouble(double v);
  // Length byte and at most maxChars (up to 255) characters; a longer text is cut.
  void WriteShortStr(const std::string& text, std::size_t maxChars = 255);
  // Signed 32-bit length and the characters.
  void WriteLongStr(const std::string& text);

  std::uint8_t ReadU8();
  bool ReadBool() { return ReadU8() != 0; }
  std::uint16_t ReadU16();
  std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
  std::uint32_t ReadU32();
  std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
  std::int64_t ReadI64();
  double ReadDouble();
  std::string ReadShortStr();
  // A length of 0 or less gives the empty text and reads nothing more.
  std::string ReadLongStr();
  // count raw bytes.
  std::string ReadBytes(std::int32_t count);

  // The bytes left from the logical position to the end of the file (read mode).
  std::int64_t Remaining();
  // Raises ESDReadError when count items of at least bytesEach bytes cannot fit in what is left.
  void CheckCount(std::int64_t count, std::int64_t bytesEach);

  // ---- objects
  // Reads the next record and answers the new object; an unknown RegId raises ESDIdNotFound.
  std::unique_ptr<TObjStrmBase> ReadNext();
  // Reads the next record when it carries regId. Another RegId raises ESDIdWrong and leaves the position
  // unchanged; an input/output error (a short file too) answers nil.
  std::unique_ptr<TObjStrmBase> ReadNextID(std::uint16_t regId);
  // A required nested object of class T: like ReadNextID, but an input/output error or an object of
  // another class raises.
  template <class T>
  std::unique_ptr<T> ReadNextIDAs(std::uint16_t regId) {
    return CastLoaded<T>(ReadNextIDRaising(regId), regId);
  }
  // A required nested object of any class that is a T.
  template <class T>
  std::unique_ptr<T> ReadNextAs() {
    return CastLoaded<T>(ReadNext(), 0);
  }
  // A required nested list record read into an empty list that its owner holds by value: ReadNextIDAs
  // of TObjList (the base library's class, whatever the registries say) without a new object.
  void ReadNextListInto(TObjList& list);
  // The RegId of a list record, for an owner that reads the list's count and items itself.
  void ReadNextListHeadInto(TObjList& list);
  // The next 2 bytes, the position left where it was.
  std::uint16_t PeekU16();
  // The factory: the base library's classes, then each registry in turn; nil for an unknown RegId.
  virtual std::unique_ptr<TObjStrmBase> CreateObjById(std::uint16_t regId);
  // Called after each object ReadNext or ReadNextID created, when HookOn is set.
  virtual void ObjLoaded();

  // ---- bookmarks
  TStrmBookMarks& BookMarks() { return tail_->BookMarks(); }
  TStrmTail& Tail() { return *tail_; }
  // Appends a bookmark at the current position (either open mode; writers call it just before saving
  // the block's object).
  TStrmBookMark& AddBookMark(std::uint16_t kind, const std::string& name);
  // A copy of the bookmarks of the file, read on this closed stream, which is closed again in every case;
  // the errors of opening pass to the caller.
  std::unique_ptr<TStrmBookMarks> GetBookMarksOf(const std::string& fileName);
  // The object stored under name, or nil when there is no such bookmark.
  std::unique_ptr<TObjStrmBase> ReadBookMark(const std::string& name);
  // The header record stored at the bookmark, or nil; the stream then stands at the block's object.
  std::unique_ptr<TStrmBookMarkHeader> ReadBookMarkHeader(const std::string& name);
  // Replaces the block stored under name, or appends it when there is none: the block moves to the end
  // of the file and later blocks move down. The file is rebuilt beside the original and put in its
  // place in one step, so an interruption leaves the old file or the new one.
  bool UpdateBookMarkExt(const std::string& fileName, const std::string& name, const TObjStrmBase& obj,
                         TStrmBookMarkHeader* header);
  bool UpdateBookMark(const std::string& fileName, const std::string& name, const TObjStrmBase& obj) {
    return UpdateBookMarkExt(fileName, name, obj, nullptr);
  }
  // Removes a bookmarked block and its bytes; the same safety as UpdateBookMarkExt.
  bool DeleteBookMark(const std::string& fileName, const std::string& name);
  // The replace of UpdateBookMarkExt done in this stream, open for update (share mode 11) on a file
  // nobody else sees yet, e.g. the work file of a save that replaces several blocks in one step. The
  // tail is rewritten after the block.
  void ReplaceBookMarkBlock(const std::string& name, const TObjStrmBase& obj, TStrmBookMarkHeader* header);

  // ---- tail
  bool ReadTail();
  bool HasTail();
  // Whether the stream, opened for reading, found its tail and read it intact at opening: HasTail and
  // ReadTail together without reading the tail again.
  bool TailIntactAtOpen() const { return tailIntactAtOpen_; }
  // Cuts the file at its tail; false (the file unchanged) on an error or when the trailer points outside
  // the file.
  bool DeleteTail();
  bool RewriteTail();

  // ---- traces (text lines to an open stream, or off)
  void SetSaveTrace(bool on, std::ostream* f);
  void SetLoadTrace(bool on, std::ostream* f);
  bool SaveTraceOn() const { return saveTraceOn_; }
  bool LoadTraceOn() const { return loadTraceOn_; }
  void WrSaveTxt(const std::string& label1, const std::string& label2);
  void WrLoadTxt(std::int64_t position, std::uint16_t regId);
  void WrLoadTxtLine(const std::string& text);
  // Called by TObjStrmBase's load constructor: completes the load trace line of the object.
  void LoadConstructed(const TObjStrmBase* obj);

  // The suffix of the work file an update builds beside its file.
  static constexpr const char* kUpdateSuffix = ".~upd";

 private:
  class UpdateScope;
  friend class UpdateScope;

  std::unique_ptr<TObjStrmBase> ReadNextIDRaising(std::uint16_t regId);
  // Reads the next RegId and checks that it is regId; else goes back to it and raises ESDIdWrong.
  void ReadExpectedId(std::uint16_t regId, const char* prefix);
  class Nesting;
  std::unique_ptr<TObjStrmBase> CreateTraced(std::uint16_t regId, const char* prefix);
  template <class T>
  static std::unique_ptr<T> CastLoaded(std::unique_ptr<TObjStrmBase> obj, std::uint16_t regId) {
    // Nearly every object read is of exactly the class asked for; the typeid test spares the dynamic
    // cast's walk of the class tree.
    T* p = obj && typeid(*obj) == typeid(T) ? static_cast<T*>(obj.get()) : dynamic_cast<T*>(obj.get());
    if (p == nullptr)
      throw ESDIdWrong("TStrmDskObj.ReadNext: Object of class " + (obj ? obj->ClassNameStr() : std::string("nil")) +
                           " where " + ClassNameOf(typeid(T)) + " was expected",
                       regId);
    obj.release();
    return std::unique_ptr<T>(p);
  }
  void OpenFile(UntypedFile& f, const std::string& fileName, TShareMode mode, std::int32_t retries,
                const char* prefix);
  void StartReading();
  void StartWriting();
  // The block under bookmark index cut out of the file and its bookmark taken out of the list.
  std::unique_ptr<TStrmBookMark> CutBookMarkBlock(std::int32_t index, const std::string& meth, const char* step);
  void AttachBuffer(int mode);
  void ReleaseFile();
  void RawSeek(std::int64_t position);
  std::int64_t FileSizeNow();
  void FlushIfWriting();
  bool ReadTrailerAt(std::int64_t size, std::int32_t& tailPos);
  // ReadTail, saying also whether the file has a trailer at all.
  bool ReadTail(bool& found);
  void CutBlock(std::int64_t pos, std::int64_t len);
  void WriteTraceLine(std::ostream* f, const std::string& line, bool endLine, const char* op);
  std::int32_t PositionForBookMark();

  TStrmMode mode_ = TStrmMode::Closed;
  UntypedFile file_;
  bool saveTraceOn_ = false;
  std::ostream* saveTrace_ = nullptr;
  bool loadTraceOn_ = false;
  std::ostream* loadTrace_ = nullptr;
  std::int32_t loadLevel_ = 0;
  std::uint8_t levelIndent_ = 1;
  TShareMode shareMode_ = 0;
  bool traceDetail_ = false;
  TStrmHeadRec header_;
  std::unique_ptr<TBuffDskObj> buff_;
  std::uint16_t bufferSize_ = 0;
  bool hookOn_ = false;
  std::int64_t openedSize_ = 0;
  bool tailFoundAtOpen_ = false;
  bool tailIntactAtOpen_ = false;
  std::unique_ptr<TStrmTail> tail_;
  std::int32_t openRetries_ = 0;
  std::int32_t createRetries_ = 0;

  std::vector<const TObjLoaderRegistry*> loaders_;
  // The file size as far as reads are concerned; refreshed after the stream changed the file.
  std::int64_t readEnd_ = 0;
  bool readEndStale_ = false;
  std::int32_t loadDepth_ = 0;
  std::string loadingClass_;
};

}  // namespace quarel::base
