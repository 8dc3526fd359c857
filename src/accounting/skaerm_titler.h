#pragma once
// The titles of the accounting module's input screens by their one-byte type: the windows' captions and the
// voucher list's areas. "Header mangler" for a type without a title.

#include <cstdint>
#include <string>

namespace quarel::accounting {

std::string HentSkaermTitel(std::uint8_t type);

}  // namespace quarel::accounting
