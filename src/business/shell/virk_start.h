#pragma once
// The start of the business module: the command line the tax module writes, the
// start-mode and version gates, the installation's folders and firm details,
// and the exit codes every sibling of the tax module ends with. Also the
// module's small text and file routines.

#include <string>
#include <string_view>
#include <vector>

#include "base/text_output.h"
#include "customer_data/modul_start.h"
#include "customer_data/start_options.h"

namespace quarel::business::shell {

inline constexpr const char* kProgramNavn = "QuarelVirk2014";
inline constexpr const char* kKonverterNavn = "QuarelVirk2014Konverter";
// The module's own version, which the caller's "/M=" .. "/X=" must hold.
inline constexpr std::string_view kModulVersion = "2.03";

// What the build does when a text output that holds no data cannot be
// written (base/text_output.h): the module passes over it, its converter
// reports it as the tax module does.
base::TextOutputFailures TekstudskriftRegel(std::string_view programNavn);

// 0 it ran (an export: its file complete), 18 it refused its start, 1 any other
// failure.
inline constexpr int kKoerte = customer_data::kModulKoerte;
inline constexpr int kFejlede = customer_data::kModulFejlede;
inline constexpr int kAfvist = customer_data::kModulAfvist;

// "<title> kan kun startes via Quarel:Zori 2014 Skattemodul."
std::string StartTilstandTekst();
// The version gate's message for the caller's window.
std::string ForkertVersionTekst(std::string_view minVersion, std::string_view maxVersion);

// The command line as the module reads it.
using VirkKommandolinje = customer_data::ModulKommandolinje;
// Reads argv (argv[0] the program) with the suite's parser
// (customer_data::LaesKommandolinje).
VirkKommandolinje LaesVirkKommandolinje(const std::vector<std::string>& argv);

// The two gates in order; empty when the start may go on, else the message that
// refuses it.
std::string KontrollerStart(const VirkKommandolinje& k);

// The installation's folders and the firm's details.
using VirkOpsaetning = customer_data::ModulOpsaetning;
// Reads the settings. A missing system folder raises base::Exception with the
// message that ends the program.
VirkOpsaetning IndlaesVirkSystemOpsaetning(const VirkKommandolinje& k);

// Last year's header and footer definitions of the printouts carried over into
// the settings folder
// ("HeadVI13.dat" to "HeadVI14.dat", "FootVI13.dat" to "FootVI14.dat") from the
// settings of last year's tax module, each only when the source is a regular
// file and nothing stands under the new name.
void KopierSidehovedFiler(const std::string& indstillinger);

// ---- routines

// The digits of a text, in order.
std::string KunCifre(std::string_view s);
// The text without the characters of tegn.
std::string FjernTegn(std::string_view kilde, std::string_view tegn);
// Blanks trimmed and one trailing separator removed.
std::string FjernSidsteBackslash(std::string_view s);
// The file of the same customer in another year's folder: the extension's first
// character replaced by the year's digit (".4D1" in folder F with '3' gives
// "F/<name>.3D1").
std::string KundefilIAndenMappe(const std::string& mappe, const std::string& filNavn, char aarTegn);
// The address of the help menu's portal item: -1 the maker's home page (only an
// http or https address of the settings is used), the law references 1..12 and
// the treaty searches, each part URL-encoded.
std::string PortalLinkUrl(int tag, const std::string& caption);

}  // namespace quarel::business::shell

namespace quarel::business::shell {

// The module's own settings ("Systemopsætning"): the Boolean values "AutoEnter"
// and "AlwaysMax" under the program's key "Settings" of the current user, off
// when missing.
struct VirkIndstillinger {
  bool AutoEnter = false;
  bool AlwaysMax = false;
  static VirkIndstillinger Laes();
  void Gem() const;
};

}  // namespace quarel::business::shell
