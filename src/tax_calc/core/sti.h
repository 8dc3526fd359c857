#pragma once
// Folder paths as the input forms, printouts and exports of the tax module combine them.

#include <string>
#include <string_view>

namespace quarel::tax_calc {

// The path without blanks and control characters at both ends and without one trailing separator
// ("\" as the customer's settings may still hold it, or "/"), so that a file name can be added after a
// separator of the caller's own.
std::string TrimSti(std::string_view sti);

}  // namespace quarel::tax_calc
