#pragma once
// Yes/no values that arrive as lines of a comma-file import.

#include <cstdint>
#include <string_view>

#include "customer_data/skat_rec.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::customer_data {

class UdlandRecType;  // the foreign-income record

// Sets the value named by a comma-file field code: true for the value "JA" exactly, false for any other.
// - "142", "155", "343", "2106" to "2109", "2113", "2116", "2117": the person's yes/no field of the flat
//   tax record ("142" is field 0142).
// - "16106" (country entries 1 and 2), "16107" (entries 4 to 19) and "14001" to "14008" (entries 1, 2
//   and 4 to 19): the person's value in that country entry of the foreign-income record; nothing while
//   no foreign-income record is given.
// - "SAMMEADRESSE": the master data's flag that both persons live at the same address.
// Other codes, persons other than 1 and 2, and entries outside those ranges change nothing.
void SaetJaNejFelt(std::string_view kode, std::uint8_t person, std::uint8_t indgang, std::string_view vaerdi,
                   SkatRecType& skat, UdlandRecType* udland, StamdataRecType& stamdata);

}  // namespace quarel::customer_data
