/*
 * Builds stream files byte by byte, so that tests can compare what the stream class writes with
 * bytes it had no part in. The number helpers feed the record builders, which are strung together
 * into a whole file. The last functions take objects through real files in a temporary folder.
 */
#include "base/strm_test_util.h"

namespace quarel::base::testutil {

std::string B(std::initializer_list<int> bytes) {
  std::string out;
  for (const int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

std::string LE16(int v) { return B({v & 0xFF, (v >> 8) & 0xFF}); }

std::string LE32(std::int64_t v) {
  // The low byte comes first: 289 gives 33, 1, 0, 0, and -2147483648 gives 0, 0, 0, 128.
  return B({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
            static_cast<int>((v >> 24) & 0xFF)});
}

std::string HeaderBytes(const std::string& userBytes) {
  // The fields before the text take 13 bytes, so 268 leaves room for 255 bytes of text, the most
  // its length byte can hold.
  std::string h = B({9}) + "DSTRMHEAD" + LE16(100) + B({static_cast<int>(userBytes.size())}) + userBytes;
  h.resize(268, '\0');
  return h;
}

std::string TrailerBytes(std::int32_t tailPos) { return B({9}) + "DSTRMTAIL" + B({0}) + LE32(tailPos); }

std::string MarkBytes(std::int32_t position, int kind, const std::string& name) {
  return LE16(110) + LE32(position) + LE16(kind) + B({static_cast<int>(name.size())}) + name;
}

std::string TailBytes(std::int32_t tailPos, int count, const std::string& marks) {
  return LE16(120) + LE16(115) + LE16(105) + LE16(count) + marks + B({0}) + TrailerBytes(tailPos);
}

std::string RecA() { return LE16(112) + LE32(4) + "aaaa"; }
std::string RecB() { return LE16(102) + LE32(2); }
std::string RecC() { return LE16(107) + B({2}) + "cc"; }

std::string ThreeBlockFile() {
  return HeaderBytes("TRE") + RecA() + RecB() + RecC() +
         TailBytes(289, 3, MarkBytes(268, 1, "A") + MarkBytes(278, 2, "B") + MarkBytes(284, 3, "C"));
}

std::string SaveRecord(const TObjStrmBase& obj) {
  testing::TempDir dir;
  const std::string path = dir.file("rec.dat");
  TStrmDskObj s;
  s.OpenWriteStrm(path);
  s.WriteHeaderStr("");
  obj.Save(s);
  // Taken before closing, so that anything CloseStrm adds behind the record is left out.
  const auto end = s.GetStrmPos();
  s.CloseStrm();
  return testing::readFileBytes(path).substr(268, static_cast<std::size_t>(end - 268));
}

RecordReader::RecordReader(const std::string& records, const TObjLoaderRegistry* loaders) {
  if (loaders != nullptr) stream_.AddLoaders(*loaders);
  const std::string path = dir_.file("in.dat");
  testing::writeFileBytes(path, HeaderBytes("") + records);
  stream_.OpenRead(path);
  stream_.ReadHeaderStr();
}

std::unique_ptr<TObjStrmBase> RoundTrip(const TObjStrmBase& obj) {
  // No loaders are passed, so obj must be of a type the stream can load without AddLoaders.
  RecordReader r(SaveRecord(obj));
  return r.Next();
}

}  // namespace quarel::base::testutil
