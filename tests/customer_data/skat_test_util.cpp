/*
 * Implements the two directions the tax data tests need: an object saved to a stream file and cut
 * down to its record bytes, and hand-built record bytes wrapped in a file header and read back as
 * objects. Both rely on records starting at byte 268. The small builders compose expected bytes,
 * and the rest handles scrambled amounts, the global block version and XML ids.
 */
#include "skat_test_util.h"

#include <cstring>
#include <regex>

#include "customer_data/beloeb_blok.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_loader.h"

namespace quarel::customer_data::testutil {

const TPrvdLoadListObj& SkatLoaders() {
  static TPrvdLoadListObj loaders;
  // A static initialiser runs once, so the loader is added on the first call only and later calls
  // get the same list.
  static const bool registered = [] {
    loaders.Add(std::make_unique<TSObjLoad>());
    return true;
  }();
  (void)registered;
  return loaders;
}

std::string GemPost(const base::TObjStrmBase& obj) {
  quarel::testing::TempDir dir;
  const std::string file = dir.file("post.dat");
  base::TStrmDskObj s;
  s.OpenWriteStrm(file);
  s.WriteHeaderStr("");
  obj.Save(s);
  // The file is read only after closing, when its last four bytes give the tail's position.
  // Records fill the space from 268 up to there: a 50-byte record puts the tail at 318.
  s.CloseStrm();
  const std::string bytes = quarel::testing::readFileBytes(file);
  // The tail's position stands in the last four bytes of the file.
  std::int32_t tail = 0;
  std::memcpy(&tail, bytes.data() + bytes.size() - 4, 4);
  return bytes.substr(268, static_cast<std::size_t>(tail) - 268);
}

// The stream is given the list's address, so a list passed in has to outlive the reader.
PostLaeser::PostLaeser(const std::string& records, const TPrvdLoadListObj& loaders) : stream_(&loaders) {
  // The length byte 9 is a literal of its own, because "\x09D" would be read as one longer hex
  // escape. The header is then padded with zeros to 268 bytes.
  std::string file = std::string("\x09") + "DSTRMHEAD" + LE16(100);
  file.resize(268, '\0');
  quarel::testing::writeFileBytes(dir_.file("post.dat"), file + records);
  stream_.OpenReadStrm(dir_.file("post.dat"));
  stream_.ReadHeaderStr();
}

// The version is a global, so guards must end in reverse order of creation, as scopes do, for the
// first value to come back.
BlokVersion::BlokVersion(std::uint16_t version) : saved_(SidsteBlokVersion) { SidsteBlokVersion = version; }
BlokVersion::~BlokVersion() { SidsteBlokVersion = saved_; }

std::string Dbl(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);
  return s;
}

std::string TekstPost(const std::string& bytes) { return LE16(107) + Short(bytes); }

std::string TomListe() { return LE16(105) + LE16(0); }

std::string SpcFeltPost(double total) { return LE16(9050) + TomListe() + Dbl(total); }

// Works byte by byte without calling XorDouble, which gives tests an expected value independent of
// it.
std::string XorBytes(double v) {
  std::string s = Dbl(v);
  for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) ^ kBeloebScrambleByte);
  return s;
}

double HeldBeloeb(double plain) {
  const std::string b = XorBytes(plain);
  double v;
  std::memcpy(&v, b.data(), 8);
  return v;
}

std::uint64_t BitsAf(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  return bits;
}

std::vector<std::string> FeltIds(const std::string& xml) {
  // The raw string needs its "re" delimiter because the pattern itself contains )". Group 3 is the
  // person, so an element without one yields the bare id.
  static const std::regex felt(R"re(<Felt id="([^"]*)"( person="([12])")?>)re");
  std::vector<std::string> ids;
  for (std::sregex_iterator it(xml.begin(), xml.end(), felt), end; it != end; ++it)
    ids.push_back((*it)[1].str() + ((*it)[3].matched ? " p" + (*it)[3].str() : ""));
  return ids;
}

}  // namespace quarel::customer_data::testutil
