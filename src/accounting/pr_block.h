#pragma once
// The accounting module's block "PRKUNDE" (block kind 6) of the customer container file, holding the
// customer's accounting data, and the two routines that read and write it.

#include <cstdint>
#include <memory>
#include <string>

#include "accounting/customer.h"
#include "accounting/obj_loader.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::accounting {

class TPrvdPRKundeObj : public TSchemaObj<TPrvdPRKundeObj, customer_data::TPrvdDataBlockObj> {
 public:
  static constexpr std::uint16_t kRegId = 11100;

  // Named "PRKUNDE", holding a new empty customer.
  TPrvdPRKundeObj();
  explicit TPrvdPRKundeObj(base::TStrmDskObj& s) : TSchemaObj(s) { LoadFields(s); }
  static schema::Table<TPrvdPRKundeObj> Fields();

  TRKundeObj& GetRKunde() const { return *RKunde; }

  std::unique_ptr<TRKundeObj> RKunde;
};

// The "PRKUNDE" block of the customer file; nil when the file has no such block or the version of block
// kind 6 is not accepted. Stream errors (an unknown type id, a wrong nested record, a short file) and the
// errors of opening the file pass to the caller; nothing half-read is returned.
std::unique_ptr<TPrvdPRKundeObj> LaesPRKundeBlok(const std::string& fileName,
                                                 const customer_data::TPrvdLoadListObj& loaders = PRLoadList());

// Writes block into the customer file, created when it does not exist, otherwise with the block replaced
// in place; true on success.
bool GemPRKundeBlok(const std::string& fileName, const TPrvdPRKundeObj& block,
                    const customer_data::TPrvdLoadListObj& loaders = PRLoadList());

}  // namespace quarel::accounting
