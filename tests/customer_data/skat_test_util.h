#pragma once
// Helpers of the tax data tests: records as Save writes them, records read back through a customer-file
// stream that knows the tax data's classes, byte strings built by hand from the record layouts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/strm_dsk.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::customer_data::testutil {

// The loader list of a program that reads tax data.
const TPrvdLoadListObj& SkatLoaders();

// The bytes of obj's record as Save writes them into a stream file.
std::string GemPost(const base::TObjStrmBase& obj);

// A stream file of a header and the given record bytes, opened for reading at the first record with the
// given loaders.
class PostLaeser {
 public:
  explicit PostLaeser(const std::string& records, const TPrvdLoadListObj& loaders = SkatLoaders());
  TPrvdStrmObj& stream() { return stream_; }
  std::unique_ptr<base::TObjStrmBase> Next() { return stream_.ReadNext(); }
  template <class T>
  std::unique_ptr<T> NextAs() {
    return stream_.ReadNextAs<T>();
  }

 private:
  quarel::testing::TempDir dir_;
  TPrvdStrmObj stream_;
};

// Saves obj and loads the record back as the same class.
template <class T>
std::unique_ptr<T> Rundtur(const T& obj) {
  PostLaeser laeser(GemPost(obj));
  return laeser.NextAs<T>();
}

// Holds the block version that versioned loaders read, and restores it afterwards.
class BlokVersion {
 public:
  explicit BlokVersion(std::uint16_t version);
  ~BlokVersion();
  BlokVersion(const BlokVersion&) = delete;
  BlokVersion& operator=(const BlokVersion&) = delete;

 private:
  std::uint16_t saved_;
};

// Records built by hand: an 8-byte little-endian double; a short text record (RegId 107); an empty
// object list record; a line list with total (RegId 9050) without lines.
std::string Dbl(double v);
std::string TekstPost(const std::string& bytes);
std::string TomListe();
std::string SpcFeltPost(double total);
// The held form of an amount: each of the eight bytes of v exclusive-or the scramble byte; the same as
// a double.
std::string XorBytes(double v);
double HeldBeloeb(double plain);
// The bits of a double, to compare amounts bit for bit.
std::uint64_t BitsAf(double v);

// The ids of the "Felt" elements in an XML text, in order, each with " p" + person when it has one.
std::vector<std::string> FeltIds(const std::string& xml);

}  // namespace quarel::customer_data::testutil
