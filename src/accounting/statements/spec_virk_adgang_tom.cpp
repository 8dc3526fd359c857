// Until the business printouts are registered: no printout name is known.
#include "accounting/statements/virk_spec_adgang.h"

#include "base/exceptions.h"

namespace quarel::accounting {

std::unique_ptr<TBaseSpecObj> OpretVirkSpecSide(const std::string&, bool, print::THiPrintNT&) {
  throw base::Exception("Fejl : Spectype ikke defineret");
}

std::string VirkSpecTitel(const std::string&, std::int32_t) { return {}; }

}  // namespace quarel::accounting
