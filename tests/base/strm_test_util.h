#pragma once
// Helpers of the stream tests: byte strings built by hand from the file layout, and records saved to and
// loaded from real stream files.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/strm_dsk.h"
#include "support/temp_dir.h"

namespace quarel::base::testutil {

// Bytes given as numbers, e.g. B({107, 0, 2, 65, 66}).
std::string B(std::initializer_list<int> bytes);
std::string LE16(int v);
std::string LE32(std::int64_t v);

// A 268-byte header record with the user text (Windows-1252 bytes).
std::string HeaderBytes(const std::string& userBytes);
// The 15-byte trailer pointing at tailPos.
std::string TrailerBytes(std::int32_t tailPos);

// The record of a bookmark: 110, position, kind, name.
std::string MarkBytes(std::int32_t position, int kind, const std::string& name);
// The tail record at tailPos holding count bookmark records.
std::string TailBytes(std::int32_t tailPos, int count, const std::string& marks);

// A file of three blocks written by hand: A, a text "aaaa" (10 bytes at 268, kind 1); B, the integer 2
// (6 bytes at 278, kind 2); C, the short text "cc" (5 bytes at 284, kind 3); the tail at 289.
std::string RecA();
std::string RecB();
std::string RecC();
std::string ThreeBlockFile();

// The bytes of obj's record as Save writes them into a stream file.
std::string SaveRecord(const TObjStrmBase& obj);

// A stream file of a header and the given record bytes (no tail), opened for reading with the header
// read, so that the next ReadNext reads the first record.
class RecordReader {
 public:
  explicit RecordReader(const std::string& records, const TObjLoaderRegistry* loaders = nullptr);
  TStrmDskObj& stream() { return stream_; }
  std::unique_ptr<TObjStrmBase> Next() { return stream_.ReadNext(); }

 private:
  testing::TempDir dir_;
  TStrmDskObj stream_;
};

// Saves obj and loads the record back.
std::unique_ptr<TObjStrmBase> RoundTrip(const TObjStrmBase& obj);

}  // namespace quarel::base::testutil
