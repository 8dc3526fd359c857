#pragma once
// One running copy of a program per user. The first copy holds a lock file
// named after the upper-cased program name for as long as it runs; a second
// copy finds it held, brings the running copy forward by the message channel
// (only a notice to raise its window), and ends without a main window.

#include <memory>
#include <string>

#include "platform/single_instance.h"

namespace quarel::ui {

struct AndenInstansValg {
  // The name the running copy listens under and, upper-cased, the lock file's
  // name.
  std::string ProgramNavn;
  // The customer file named on the command line (empty: none). With
  // SpoergFoerst the user is told that it cannot be opened before the running
  // copy is closed, and the copy comes forward only on OK.
  std::string Kundefil;
  bool SpoergFoerst = true;
  // A script's run: it learns why on standard error; nobody is asked and
  // nothing comes forward.
  bool Testkoersel = false;
  std::string LaasMappe;
};

// True when another copy runs and this one is to end; laas receives the lock,
// which the first copy keeps until it ends. A lock that cannot be taken at all
// (no private folder) is told to the user and also ends this copy; a private
// folder used in place of the shared one is noted in the log.
bool ErAndenInstansAktiv(const AndenInstansValg &valg, std::unique_ptr<platform::SingleInstanceLock> &laas);

// The box's text for the file as it was named.
std::string AndenInstansTekst(const std::string &kundefil);

}  // namespace quarel::ui
