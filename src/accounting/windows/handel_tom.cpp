#include "accounting/windows/balance_undervinduer.h"

namespace quarel::accounting::windows {

// Until the trade window is built: nothing to show.
void KoerVPapirHandler(TMainForm&, VPapirArt, int) {}

}  // namespace quarel::accounting::windows
