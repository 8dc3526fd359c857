#pragma once
// The loader of the accounting classes (type ids 11010 to 11108): the accounting shell adds a TRObjLoad to
// its loader list at start, after the loaders of the tax data and the calculation results.

#include "base/strm_dsk.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::accounting {

// Registers the 52 accounting classes; a new accounting class is added here.
void RegistrerRegnskabsKlasser(base::TObjLoaderRegistry& loaders);

class TRObjLoad : public customer_data::TPrvdObjLoad {
 public:
  TRObjLoad() { RegistrerRegnskabsKlasser(Loaders); }
};

// A loader list of the accounting classes alone: what "PRKUNDE" is read and written with by default.
const customer_data::TPrvdLoadListObj& PRLoadList();

}  // namespace quarel::accounting
