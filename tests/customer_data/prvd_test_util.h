#pragma once
// Customer container files built byte by byte from the file layout, for the container tests to compare
// against and to read.

#include <cstdint>
#include <string>
#include <vector>

namespace quarel::customer_data::testutil {

std::string LE16(int v);
std::string LE32(std::int64_t v);
// A length byte and the bytes.
std::string Short(const std::string& bytes);

// Header text fields joined by 02h.
std::string Fields(const std::vector<std::string>& fields);
// The header text of a new file: the written versions of every kind and the description.
std::string NewHeaderText(const std::string& desc = "");

// The record of a data block: RegId, an empty description, the name, the version, then the payload.
std::string DataBlockRecord(int regId, const std::string& nameBytes, std::int32_t version,
                            const std::string& payload);

struct StoredBlock {
  std::string nameBytes;  // the bookmark name as it stands in the file (Windows-1252)
  std::string record;     // the block's complete record
};

// A whole container file: the 268-byte header with the header text (Windows-1252 bytes), the block
// records one after the other, and the tail with a bookmark of kind 0 for each, closed by the trailer.
std::string ContainerFile(const std::string& headerTextBytes, const std::vector<StoredBlock>& blocks);

struct Mark {
  std::string nameBytes;
  std::int64_t position;  // stored as a signed 32-bit number
};
// The same with the records given as one body after the header and bookmarks of kind 0 as given.
std::string ContainerFileMarked(const std::string& headerTextBytes, const std::string& body,
                                const std::vector<Mark>& marks);

// The names of the files in a folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder);

}  // namespace quarel::customer_data::testutil
