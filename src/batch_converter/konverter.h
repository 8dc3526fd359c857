#pragma once
// The batch converter: another system starts it with a result file ("/Q=") and a customer file ("/K=")
// and it writes the customer's XML export there, with no user. Every step goes to the general log
// "log.txt" in the user folder; the outcome is also the exit code, so that a script that converts a folder
// of customers, one run per file, can trust it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "customer_data/start_options.h"

namespace quarel::batch_converter {

// The exit codes of a run.
enum KonverterKode : int {
  kResultatDannet = 0,       // the result file was written with export code 0
  kKonverteringFejlet = 1,   // the customer file is missing or lacks a block, or the export failed
  kForkertStart = 2,         // no "/Q=", or a result file without folder or not ending in ".xml"
  kInstallationsfejl = 3,    // the user folder cannot be made, a converter program or the system data is missing
};

struct KonverterUdfald {
  int kode = kResultatDannet;
  // The outcome in the user's words; a failure's after what the modules' export runs said on standard error.
  std::string tekst;
};

struct KonverterStart {
  std::string resultatFil;  // "/Q="
  std::string kundefil;     // "/K=" with "|" turned into blanks; empty when not given
};

// The start options of the parsed command line.
KonverterStart KonverterStartFraKommandolinje(const customer_data::RTParamRec& rec, const std::string& xmlResultatfil);

// The customer chosen through the tax module's open command when no "/K=" is given.
struct ValgtKunde {
  std::string kundefil;  // empty when nothing was chosen
  std::string tempKopi;  // the temporary copy the customer load made; the run removes it at its end
};

class KundeVaelger {
 public:
  virtual ~KundeVaelger() = default;
  // Why no customer can be chosen here (no screen to choose on), in Danish; empty when one can.
  virtual std::string HvorforIngenSkaerm() { return {}; }
  virtual ValgtKunde VaelgKundefilTilKonvertering() = 0;
};

// One run from the start options to the outcome. Logs its lines, from the empty line and the date-time
// line to "INFO End of QuarelKonverter2014" and the dashed line; a user folder that cannot be made ends the
// run before any of them. A file given by "/K=" is never deleted. Once its result file is in place the run
// ends with it: an ending signal no longer ends the process then (platform/ending_signal.h).
KonverterUdfald KoerKonvertering(const KonverterStart& start, KundeVaelger& vaelger);

// The program's own file version without its build number ("2.03 build 4" gives "2.03").
std::string KonverterVersionTekst();
// A version text cut before " build" (found without regard to case) and trimmed.
std::string KlipVedBuild(std::string_view versionTekst);

// The file's modification time as the log shows it: "dd-mm-yyyy hh:nn:ss", the time left out at midnight;
// empty when it cannot be read.
std::string FilTidTekst(const std::string& sti);

// What a start without "/Q=" says on standard error.
inline constexpr const char* kManglerResultatfil =
    "QuarelKonverter2014 kræver en resultatfil: QuarelKonverter2014 /Q=<mappe>/<resultat>.xml /K=<kundefil>. "
    "Intet er konverteret.";

// The program: without "/Q=" it ends at once with kForkertStart, says so and writes nothing; otherwise it runs
// the conversion with the silent user interaction, whose texts go to the log, and with vaelger when no
// "/K=" is given, says the outcome in one line, on standard output for a written result file and on
// standard error for the reason of any other outcome, and answers the exit code.
int KonverterHovedprogram(const std::vector<std::string>& argv, KundeVaelger& vaelger);

// main(): a run that lets the user choose the customer (a result file and no "/K=") on a screen that a
// user can see is handed whole to medSkaerm, the program with the tax module's open command in the
// program's window part; every other run is KonverterHovedprogram here, where no customer can be chosen.
int KonverterProgram(const std::vector<std::string>& argv, const std::function<int()>& medSkaerm);

}  // namespace quarel::batch_converter
