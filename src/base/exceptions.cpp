#include "base/exceptions.h"

namespace quarel::base {

void RaiseRunError(int code) { throw Exception("RunError:" + std::to_string(code)); }

}  // namespace quarel::base
