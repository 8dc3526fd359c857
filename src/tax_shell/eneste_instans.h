#pragma once
// One running tax module per user. The first copy holds a lock file named after
// the upper-cased program name ("QUARELRADA2014") for as long as it runs; a
// second copy finds it held, offers to bring the running copy forward when it
// was given a customer file, and ends without a main window.

#include <memory>
#include <string>
#include <vector>

#include "platform/single_instance.h"
#include "ui/core/eneste_instans.h"

namespace quarel::tax_shell {

// True when another copy runs and this one is to end. laas receives the lock,
// which the first copy keeps until it ends. When a customer file was named on
// the command line (argv), the user is told that it cannot be opened before the
// running copy is closed; on OK the running copy is asked to come forward.
// programNavn is the name the running copy listens under and, upper-cased, the
// lock file's name. A lock that cannot be taken at all (no private folder) is
// told to the user and also ends this copy; a private folder used in place of
// the shared one is noted in the log.
bool ErAndenInstansAktiv(const std::vector<std::string> &argv, std::unique_ptr<platform::SingleInstanceLock> &laas,
                         const std::string &programNavn, const std::string &laasMappe = {});

using ui::AndenInstansTekst;

}  // namespace quarel::tax_shell
