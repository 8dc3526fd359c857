#pragma once
// One read-or-write buffer in front of an untyped byte file (record size 1) that its owner has opened.
// Many small field reads and writes become few file-system calls, while the owner can still ask for the
// exact logical position and move around in the file. It neither opens nor closes the file.
//
// The owner moves the file only through Seek (or calls Seek after touching the file directly), so that
// the buffer's idea of the file position stays true.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "base/exceptions.h"
#include "base/untyped_file.h"

namespace quarel::base {

// A call made in the wrong mode.
class EBuffDskError : public Exception {
 public:
  using Exception::Exception;
};

class TBuffDskObj {
 public:
  enum class Mode : std::uint8_t { Idle = 0, Read = 1, Write = 2 };

  static constexpr std::int32_t kMaxBufferSize = 65535;

  // Size below 1: no buffer, every call goes to the file (ok true). 1 to 65,535: a buffer of that size
  // (ok false and unusable when it cannot be had). Larger: unusable, ok false.
  TBuffDskObj(std::int32_t size, bool& ok);
  TBuffDskObj(const TBuffDskObj&) = delete;
  TBuffDskObj& operator=(const TBuffDskObj&) = delete;

  // Construction succeeded and a file is attached.
  bool IsUsable() const;
  std::int32_t BufferSize() const { return bufferSize_; }
  Mode GetMode() const { return mode_; }

  // Changes the mode; the logical position is kept. Leaving Write writes the waiting bytes; leaving Read
  // puts the file back at the logical position, so a following write lands where the reading stopped.
  void SetMode(Mode m);
  // Raises EBuffDskError unless the current mode is m.
  void CheckMode(Mode m) const;
  // "Idle", "Read", "Write", or the number for any other value.
  static std::string ModeName(int m);

  // Attaches the file (not owned); another file than before empties the buffer.
  void SetFile(UntypedFile* f);

  // Reads up to count bytes; got is the number delivered, less than count only at the end of the file.
  // Nothing happens when unusable or count is not positive. With a buffer the mode must be Read.
  void Read(void* buffer, std::int32_t count, std::int32_t& got);
  // Writes count bytes; the mode must be Write (also without a buffer). Ignored when unusable.
  void Write(const void* buffer, std::int32_t count);

  // A stream reads and writes a few bytes at a time, thousands of times per customer file. These take
  // the common case inline, where the call is the same as Read or Write without any file work: in Read
  // mode more than count bytes wait in the buffer, or in Write mode count bytes still fit. False (and
  // nothing done) otherwise, so the caller goes on to Read or Write.
  bool ReadFromBuffer(void* out, std::int32_t count) {
    if (mode_ != Mode::Read || readIndex_ <= 0 || count <= 0 || fill_ - readIndex_ + 1 <= count || unusable_ ||
        file_ == nullptr)
      return false;
    std::memcpy(out, buffer_.get() + (readIndex_ - 1), static_cast<std::size_t>(count));
    readIndex_ += count;
    return true;
  }
  bool WriteToBuffer(const void* in, std::int32_t count) {
    if (mode_ != Mode::Write || count <= 0 || count > bufferSize_ - fill_ || unusable_ || file_ == nullptr)
      return false;
    std::memcpy(buffer_.get() + fill_, in, static_cast<std::size_t>(count));
    fill_ += count;
    return true;
  }
  // Mode must be Write. Discard drops the waiting bytes; otherwise they are written. True when bytes were
  // written.
  bool Flush(bool discard);
  // Positions at pos (waiting bytes are written first). Ignored when unusable.
  void Seek(std::int64_t pos);

  // The file position of the next byte the caller reads or writes; -1 without a file.
  std::int64_t GetPos() const;
  // -1 in Idle mode, otherwise GetPos.
  std::int64_t GetPosOrNone() const;
  // The file's own position and size; -1 without a file.
  std::int64_t GetFilePos() const;
  std::int64_t GetFileSize() const;

 private:
  bool hasFile() const { return file_ != nullptr && file_->isOpen(); }
  bool buffered() const { return bufferSize_ > 0; }
  void clearBuffer();
  // Writes the waiting bytes of Write mode, or puts the file back at the logical position in Read mode,
  // and empties the buffer.
  void settle();
  void readBuffered(std::uint8_t* out, std::int32_t count, std::int32_t& got);
  void fillFrom(std::int32_t keep);
  void writeBuffered(const std::uint8_t* in, std::int32_t count);
  void writeBuffer(std::int32_t n);

  Mode mode_ = Mode::Idle;
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::int32_t bufferSize_ = 0;
  UntypedFile* file_ = nullptr;
  std::int32_t readIndex_ = 0;  // 1-based index of the next unread byte; 0 when empty
  std::int32_t fill_ = 0;       // valid bytes (Read) or waiting bytes (Write)
  bool unusable_ = false;
  std::int64_t physPos_ = 0;  // file position of buffer byte 1
};

}  // namespace quarel::base
