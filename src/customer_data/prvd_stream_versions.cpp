/*
 * Asks for the header text of a stream file and takes ten version numbers from it, one per block
 * kind, turning an empty header or a standard exception into false.
 */
#include "customer_data/prvd_stream_versions.h"

#include <exception>

#include "customer_data/prvd_blocks.h"
#include "customer_data/prvd_header.h"

namespace quarel::customer_data {

bool ReadPrvdStreamVersions(const std::string& fileName, std::array<std::int16_t, 10>& versions) {
  try {
    TPrvdStrmObj stream(nullptr);
    const std::string header = stream.GetHeaderStrOf(fileName);
    if (header.empty()) return false;
    // Collected locally, so an exception at kind 7, say, leaves the caller's array without half
    // its numbers replaced.
    std::array<std::int16_t, 10> read{};
    for (int kind = 0; kind < 10; ++kind) {
      std::uint16_t version = 0;
      int typeIndex = 0;
      std::string desc;
      LaesPrvdHeader(header, kind, version, typeIndex, desc);
      read[static_cast<std::size_t>(kind)] = static_cast<std::int16_t>(version);
    }
    versions = read;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace quarel::customer_data
