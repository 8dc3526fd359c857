#pragma once
// The versions a customer file's header records, read without opening any block.

#include <array>
#include <cstdint>
#include <string>

namespace quarel::customer_data {

// versions[0] := the file's main version, versions[k] := the version of block kind k (1 to 9), as
// LaesPrvdHeader reads them from the header text. False, versions unchanged, when the file is missing,
// is no stream file, cannot be read or has an empty header text.
bool ReadPrvdStreamVersions(const std::string& fileName, std::array<std::int16_t, 10>& versions);

}  // namespace quarel::customer_data
