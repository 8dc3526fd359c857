/*
 * Declares the functions that give a business printout's page object and its title from the
 * printout name.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "accounting/statements/stmt_spec.h"
namespace quarel::accounting {
std::unique_ptr<TBaseSpecObj> OpretVirkSpecSide(const std::string& name, bool twoYears, print::THiPrintNT& writer);
std::string VirkSpecTitel(const std::string& name, std::int32_t person);
}
