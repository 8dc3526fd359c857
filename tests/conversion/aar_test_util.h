#pragma once
// Helpers of the year-conversion tests: customer files of an earlier year written with that year's
// classes under a chosen block version, and the year's current block version held for one test.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "customer_data/prvd_blocks.h"
#include "customer_data/sind_obj.h"

namespace quarel::conversion::testutil {

// Writes a customer file holding the blocks, each as its own class saves it, whose header gives the block
// kind the version (every other kind the version 2014 writes).
void SkrivKundefil(const std::string& path, int kind, int version,
                   std::initializer_list<const customer_data::TPrvdDataBlockObj*> blokke);

// Takes every field of the code out of the return.
void FjernFelt(customer_data::TSIndObj& ind, std::string_view kode);

// Holds a year's current block version for the life of the object.
class AarsBlokVersion {
 public:
  AarsBlokVersion(std::uint16_t& variabel, std::uint16_t version) : variabel_(variabel), gemt_(variabel) {
    variabel_ = version;
  }
  ~AarsBlokVersion() { variabel_ = gemt_; }
  AarsBlokVersion(const AarsBlokVersion&) = delete;
  AarsBlokVersion& operator=(const AarsBlokVersion&) = delete;

 private:
  std::uint16_t& variabel_;
  std::uint16_t gemt_;
};

}  // namespace quarel::conversion::testutil
