#pragma once
// The printer system of one test, never the machine's: CUPS is asked at a socket in a folder of the
// test's own where no server listens, so the test sees no printer, as on a machine without CUPS; or, when
// the environment variable QUAREL_TEST_CUPS_STANDARD names a queue, a CUPS server of the test's own
// whose default printer is that queue, as on an accountant's desktop. LPDEST and PRINTER, which name a
// user's default printer, are unset. Everything goes back as it was when the object goes, so tests that
// share one process each get their own. Every test program gives each of its tests one
// (printersystem_pr_test.cpp).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace quarel::testing {

class PrivatCups;

class EgetPrintersystem {
 public:
  EgetPrintersystem();
  ~EgetPrintersystem();
  EgetPrintersystem(const EgetPrintersystem&) = delete;
  EgetPrintersystem& operator=(const EgetPrintersystem&) = delete;

  // Why the server of QUAREL_TEST_CUPS_STANDARD could not start; empty when it runs or none was asked for.
  const std::string& Fejl() const { return fejl_; }

 private:
  struct Variabel {
    const char* navn;
    std::optional<std::string> gammel;
  };
  void Saet(const char* navn, const std::optional<std::string>& vaerdi);

  TempDir mappe_;
  std::vector<Variabel> gamle_;
  std::unique_ptr<PrivatCups> cups_;
  std::string fejl_;
};

// CUPS's library keeps the server it read from CUPS_SERVER for the rest of the process: after this it
// reads the variable again at its next call. Nothing happens while no part of the process has loaded it.
void GlemCupsServer();

}  // namespace quarel::testing
