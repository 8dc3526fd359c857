#pragma once
// The business printouts' entry for the statement notes: the page of a printout name and its title.

#include <cstdint>
#include <memory>
#include <string>

#include "accounting/statements/stmt_spec.h"
#include "print/section_writer.h"

namespace quarel::accounting {
std::unique_ptr<TBaseSpecObj> OpretVirkSpecSide(const std::string& name, bool twoYears, print::THiPrintNT& writer);
std::string VirkSpecTitel(const std::string& name, std::int32_t person);
}  // namespace quarel::accounting
