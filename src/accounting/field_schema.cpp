/*
 * Reads and writes strings in fixed-size slots, and moves the stream past data that is not kept.
 */
#include "accounting/field_schema.h"

#include <vector>

#include "customer_data/fixed_record.h"

namespace quarel::accounting::schema::detail {

void ValueOps<std::string>::ReadShort(base::TStrmDskObj& s, std::string& v, std::uint16_t chars) {
  // The extra byte holds the length, so 20 characters occupy 21 bytes.
  std::vector<std::uint8_t> slot(chars + 1u);
  s.Read(slot.data(), static_cast<std::int32_t>(slot.size()));
  v = customer_data::ReadShortString(slot, chars);
}

void ValueOps<std::string>::WriteShort(base::TStrmDskObj& s, const std::string& v, std::uint16_t chars) {
  std::vector<std::uint8_t> slot(chars + 1u);
  customer_data::WriteShortString(slot, chars, v);
  s.Write(slot.data(), static_cast<std::int32_t>(slot.size()));
}

void SkipBytes(base::TStrmDskObj& s, std::uint16_t count) { s.ReadBytes(count); }

// An object has no byte count to skip by, so it is read in full and discarded.
void DropObject(base::TStrmDskObj& s, std::uint16_t regId) { s.ReadNextIDAs<base::TObjStrmBase>(regId); }

}  // namespace quarel::accounting::schema::detail
