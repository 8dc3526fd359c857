// Stand-ins until the slip dialog and the back-shifted year's window are merged in: they open nothing.

#include "accounting/windows/ind_lon_undervinduer.h"

namespace quarel::accounting::windows {

void KoerBagudforskudtAar(TMainForm&, int) {}

}  // namespace quarel::accounting::windows
