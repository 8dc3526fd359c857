/*
 * Keeps record arithmetic on top of a byte-based file handle: counts and positions are multiplied
 * by the record size going in and divided coming out. A record size of 0 or less counts as 1,
 * which also prevents division by zero.
 */
#include "base/untyped_file.h"

namespace quarel::base {

void AssignFile(UntypedFile& f, const std::string& name) {
  // Closing first keeps the handle from staying on the old file under the new name.
  f.handle.close();
  f.name = name;
}

void CloseFile(UntypedFile& f) { f.handle.close(); }

// With 128-byte records, 300 bytes read means stepping back 44 and answering 2.
std::int64_t BlockRead(UntypedFile& f, void* buffer, std::int64_t count) {
  const std::int64_t rs = f.recordSize > 0 ? f.recordSize : 1;
  const std::int64_t got = f.handle.read(buffer, count * rs);
  // A partial record at the end of the file is not delivered; step back over it.
  if (got % rs != 0) f.handle.seek(f.handle.position() - got % rs);
  return got / rs;
}

std::int64_t BlockWrite(UntypedFile& f, const void* buffer, std::int64_t count) {
  const std::int64_t rs = f.recordSize > 0 ? f.recordSize : 1;
  return f.handle.write(buffer, count * rs) / rs;
}

void Seek(UntypedFile& f, std::int64_t record) { f.handle.seek(record * (f.recordSize > 0 ? f.recordSize : 1)); }

std::int64_t FilePos(const UntypedFile& f) { return f.handle.position() / (f.recordSize > 0 ? f.recordSize : 1); }

std::int64_t FileSize(const UntypedFile& f) { return f.handle.size() / (f.recordSize > 0 ? f.recordSize : 1); }

void Truncate(UntypedFile& f) { f.handle.truncate(f.handle.position()); }

}  // namespace quarel::base
