/*
 * Builds container files in memory: the small encoders make up the records, ContainerFile works
 * out where each record starts, and ContainerFileMarked puts the header and the tail around them.
 */
#include "customer_data/prvd_test_util.h"

#include <algorithm>
#include <filesystem>

namespace quarel::customer_data::testutil {

std::string LE16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// Takes 64 bits so that signed and unsigned 32-bit values both fit; the low four bytes are
// written, and -1 gives FF FF FF FF.
std::string LE32(std::int64_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// One byte holds the length, so the text can have at most 255 bytes.
std::string Short(const std::string& bytes) { return static_cast<char>(bytes.size()) + bytes; }

std::string Fields(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i > 0 ? "\x02" : "") + fields[i];
  return text;
}

std::string NewHeaderText(const std::string& desc) {
  return Fields({"PRVD STREAM", "100", "NORM", "100", "100", "102", "103", "100", "220", "102", "100", "100", desc});
}

std::string DataBlockRecord(int regId, const std::string& nameBytes, std::int32_t version,
                            const std::string& payload) {
  return LE16(regId) + Short("") + Short(nameBytes) + LE32(version) + payload;
}

std::string ContainerFile(const std::string& headerTextBytes, const std::vector<StoredBlock>& blocks) {
  std::string body;
  std::vector<Mark> marks;
  for (const auto& b : blocks) {
    // Taken before the record is appended: the first block is at 268, and after a 100-byte record
    // the next is at 368.
    marks.push_back({b.nameBytes, 268 + static_cast<std::int64_t>(body.size())});
    body += b.record;
  }
  return ContainerFileMarked(headerTextBytes, body, marks);
}

std::string ContainerFileMarked(const std::string& headerTextBytes, const std::string& body,
                                const std::vector<Mark>& marks) {
  // The 09h is a literal of its own because D is a hex digit and would be read into the escape.
  // What stands before the text takes 13 bytes, so a text of 255 fills the 268 exactly.
  std::string file = std::string("\x09") + "DSTRMHEAD" + LE16(100) + Short(headerTextBytes);
  file.resize(268, '\0');
  file += body;
  // Kept before the tail is added, since the last four bytes of the file point back to it.
  const std::int64_t tailPos = static_cast<std::int64_t>(file.size());
  file += LE16(120) + LE16(115) + LE16(105) + LE16(static_cast<int>(marks.size()));
  for (const auto& m : marks) file += LE16(110) + LE32(m.position) + LE16(0) + Short(m.nameBytes);
  file += '\0';
  file += std::string("\x09") + "DSTRMTAIL" + '\0' + LE32(tailPos);
  return file;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory iterator gives the names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quarel::customer_data::testutil
