// Stand-in of the letting window until it lands.

#include "accounting/windows/balance_undervinduer.h"

namespace quarel::accounting::windows {

void KoerEjendomUdlejning(TMainForm&, int) {}

}  // namespace quarel::accounting::windows
