#pragma once
// The untyped record file that the base routines work on: a name assigned first, then opened by the
// shared-open routines, then read and written in records of a fixed size (1 for byte files).

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace quarel::base {

struct UntypedFile {
  std::string name;
  std::int32_t recordSize = 1;
  platform::File handle;

  bool isOpen() const { return handle.isOpen(); }
};

void AssignFile(UntypedFile& f, const std::string& name);
void CloseFile(UntypedFile& f);

// Reads up to count records; answers the number of whole records read (less only at the end).
// Input/output errors raise EInOutError.
std::int64_t BlockRead(UntypedFile& f, void* buffer, std::int64_t count);
// Writes count records; answers the number written.
std::int64_t BlockWrite(UntypedFile& f, const void* buffer, std::int64_t count);
// Positions and sizes in records.
void Seek(UntypedFile& f, std::int64_t record);
std::int64_t FilePos(const UntypedFile& f);
std::int64_t FileSize(const UntypedFile& f);
// Cuts the file at the current position.
void Truncate(UntypedFile& f);

}  // namespace quarel::base
