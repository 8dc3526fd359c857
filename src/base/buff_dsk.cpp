/*
 * Keeps one buffer in step with a file through three numbers: the file position of the buffer's
 * first byte, the bytes it holds and the next unread one. In Read mode the file itself stands
 * behind the buffered bytes, in Write mode in front of them, and the position arithmetic rests on
 * that difference. Transfers try the inline fast path first and only then refill or write out.
 * Waiting bytes must be flushed, or Write mode left, before another file is attached.
 */
#include "base/buff_dsk.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace quarel::base {

TBuffDskObj::TBuffDskObj(std::int32_t size, bool& ok) {
  ok = true;
  if (size < 1) return;
  // A size above the limit skips the allocation and a failed one returns null, so both end in the
  // same unusable state without an exception.
  if (size <= kMaxBufferSize) buffer_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
  if (!buffer_) {
    unusable_ = true;
    ok = false;
    return;
  }
  bufferSize_ = size;
}

bool TBuffDskObj::IsUsable() const { return !unusable_ && file_ != nullptr; }

std::string TBuffDskObj::ModeName(int m) {
  switch (m) {
    case 0: return "Idle";
    case 1: return "Read";
    case 2: return "Write";
    default: return std::to_string(m);
  }
}

void TBuffDskObj::CheckMode(Mode m) const {
  if (mode_ != m)
    throw EBuffDskError("TBuffDskObj.CheckMode:IS: " + ModeName(static_cast<int>(mode_)) +
                        " Should be:" + ModeName(static_cast<int>(m)) + " mode");
}

void TBuffDskObj::clearBuffer() {
  readIndex_ = 0;
  fill_ = 0;
}

void TBuffDskObj::settle() {
  if (!hasFile()) {
    clearBuffer();
    return;
  }
  if (mode_ == Mode::Write && fill_ > 0) {
    writeBuffer(fill_);
  } else if (mode_ == Mode::Read && readIndex_ > 0) {
    // With physPos_ 100 and readIndex_ 11, ten bytes have been consumed and the file goes back to
    // 110. At readIndex_ 0 it already stands at physPos_.
    base::Seek(*file_, physPos_ + readIndex_ - 1);
  }
  clearBuffer();
  physPos_ = FilePos(*file_);
}

void TBuffDskObj::SetMode(Mode m) {
  if (m == mode_) return;
  // Must run before mode_ changes: settle acts on the old mode, and writeBuffer raises outside
  // Write.
  if (buffered()) settle();
  mode_ = m;
}

void TBuffDskObj::SetFile(UntypedFile* f) {
  if (f == file_) return;
  // Waiting bytes are dropped here, not written.
  clearBuffer();
  file_ = f;
  physPos_ = hasFile() ? FilePos(*file_) : 0;
}

void TBuffDskObj::Read(void* buffer, std::int32_t count, std::int32_t& got) {
  if (ReadFromBuffer(buffer, count)) {
    got = count;
    return;
  }
  got = 0;
  if (!IsUsable() || count <= 0) return;
  if (!buffered()) {
    got = static_cast<std::int32_t>(BlockRead(*file_, buffer, count));
    return;
  }
  // Waiting bytes of Write mode must never be passed over, so every buffered read wants Read mode.
  CheckMode(Mode::Read);
  if (count > bufferSize_) {
    // The unread buffered bytes are given up and fetched again from the file, so the large read
    // starts at the logical position.
    settle();
    got = static_cast<std::int32_t>(BlockRead(*file_, buffer, count));
    physPos_ += got;
    return;
  }
  readBuffered(static_cast<std::uint8_t*>(buffer), count, got);
}

void TBuffDskObj::fillFrom(std::int32_t keep) {
  // The file stands behind the valid bytes; the kept ones are the last `keep` of them.
  const std::int64_t fileAt = readIndex_ > 0 ? physPos_ + fill_ : physPos_;
  // Example with a buffer of 10, physPos_ 100, fill_ 10 and readIndex_ 9: two unread bytes move to
  // the front, up to eight are read from 110 on, and physPos_ becomes 108. The regions may
  // overlap, hence memmove.
  if (keep > 0) std::memmove(buffer_.get(), buffer_.get() + (readIndex_ - 1), static_cast<std::size_t>(keep));
  const auto got = static_cast<std::int32_t>(BlockRead(*file_, buffer_.get() + keep, bufferSize_ - keep));
  physPos_ = fileAt - keep;
  fill_ = keep + got;
  readIndex_ = 1;
}

void TBuffDskObj::readBuffered(std::uint8_t* out, std::int32_t count, std::int32_t& got) {
  if (readIndex_ == 0) {
    fillFrom(0);
  } else {
    const std::int32_t unread = fill_ - readIndex_ + 1;
    if (unread < count) fillFrom(unread);
  }
  const std::int32_t n = std::min(count, fill_ - readIndex_ + 1);
  if (n > 0) std::memcpy(out, buffer_.get() + (readIndex_ - 1), static_cast<std::size_t>(n));
  got = n;
  readIndex_ += n;
  if (readIndex_ > fill_) {
    // Must precede clearBuffer, which zeroes fill_. At the end of the file fill_ may be 0, and the
    // position then stays put.
    physPos_ += fill_;  // the file position: just behind the last valid byte
    clearBuffer();
  }
}

void TBuffDskObj::Write(const void* buffer, std::int32_t count) {
  if (WriteToBuffer(buffer, count)) return;
  // Checked before usability and count, so a wrong mode raises even when nothing would be written.
  CheckMode(Mode::Write);
  if (!IsUsable() || count <= 0) return;
  if (!buffered()) {
    BlockWrite(*file_, buffer, count);
    return;
  }
  if (count > bufferSize_) {
    // Earlier waiting bytes go out first, or the large block would land in front of them.
    Flush(false);
    BlockWrite(*file_, buffer, count);
    physPos_ += count;
    return;
  }
  writeBuffered(static_cast<const std::uint8_t*>(buffer), count);
}

void TBuffDskObj::writeBuffered(const std::uint8_t* in, std::int32_t count) {
  CheckMode(Mode::Write);
  // A buffer filled exactly stays waiting until the next write. With size 10, fill_ 8 and count 4,
  // the eight bytes are written and the four start a new buffer.
  if (count > bufferSize_ - fill_) {
    writeBuffer(fill_);
    clearBuffer();
  }
  std::memcpy(buffer_.get() + fill_, in, static_cast<std::size_t>(count));
  fill_ += count;
}

void TBuffDskObj::writeBuffer(std::int32_t n) {
  CheckMode(Mode::Write);
  if (n <= 0) return;
  BlockWrite(*file_, buffer_.get(), n);
  // fill_ is left alone, so callers clear the buffer afterwards; otherwise the same bytes would be
  // written twice and counted twice in GetPos.
  physPos_ += n;
}

bool TBuffDskObj::Flush(bool discard) {
  CheckMode(Mode::Write);
  if (!hasFile() || !buffered()) return false;
  if (discard) {
    clearBuffer();
    base::Seek(*file_, physPos_);
    return false;
  }
  if (fill_ == 0) return false;
  writeBuffer(fill_);
  clearBuffer();
  return true;
}

void TBuffDskObj::Seek(std::int64_t pos) {
  if (!IsUsable()) return;
  if (buffered()) {
    // Waiting bytes belong to the old position, so they are written before the file moves.
    if (mode_ == Mode::Write && fill_ > 0) writeBuffer(fill_);
    clearBuffer();
    base::Seek(*file_, pos);
    physPos_ = pos;
  } else {
    base::Seek(*file_, pos);
  }
}

std::int64_t TBuffDskObj::GetPos() const {
  if (!hasFile()) return -1;
  if (!buffered()) return FilePos(*file_);
  if (mode_ == Mode::Read) return readIndex_ > 0 ? physPos_ + readIndex_ - 1 : physPos_;
  if (mode_ == Mode::Write) return physPos_ + fill_;
  return physPos_;
}

std::int64_t TBuffDskObj::GetPosOrNone() const { return mode_ == Mode::Idle ? -1 : GetPos(); }

std::int64_t TBuffDskObj::GetFilePos() const { return hasFile() ? FilePos(*file_) : -1; }

std::int64_t TBuffDskObj::GetFileSize() const { return hasFile() ? FileSize(*file_) : -1; }

}  // namespace quarel::base
