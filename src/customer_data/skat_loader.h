#pragma once
// The loader of the tax data's classes (RegIds 9010 to 9150). Every program that reads customer files
// adds a TSObjLoad to its loader list at start (customer_data/prvd_blocks.h).

#include <cstdint>
#include <memory>

#include "base/strm_dsk.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

// Registers the tax data's classes, in RegId order. A class of the tax data is added here.
void RegistrerSkatteKlasser(base::TObjLoaderRegistry& loaders);

// The object of a tax-data RegId read through its load constructor; nil for any other RegId.
std::unique_ptr<base::TObjStrmBase> PdsCreateObjById(std::uint16_t regId, base::TStrmDskObj& s);

class TSObjLoad : public TPrvdObjLoad {
 public:
  TSObjLoad() { RegistrerSkatteKlasser(Loaders); }
};

// A loader list of the tax data's classes alone: what the tax data's own block routines read and write
// their blocks with.
const TPrvdLoadListObj& SkatLoadList();

}  // namespace quarel::customer_data
