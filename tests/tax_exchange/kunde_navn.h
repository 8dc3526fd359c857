#pragma once
// The file name of the customer that the tests of the exchanges work on.

#include <string>

namespace quarel::tax_exchange::test {

inline const std::string kKunde = "1234567.4D1";

}  // namespace quarel::tax_exchange::test
