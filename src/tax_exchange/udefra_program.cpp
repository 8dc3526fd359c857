/*
 * Small helpers for starting an outside program: a time stamp, a private folder, a check of the SE
 * number, a log text with the CPR number masked, and the start itself.
 */
#include "tax_exchange/udefra_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "base/log.h"
#include "base/texts.h"
#include "customer_data/start_options.h"
#include "platform/folders.h"

namespace quarel::tax_exchange {

std::string TidTekst() {
  const std::time_t nu = std::time(nullptr);
  std::tm t{};
  localtime_r(&nu, &t);
  char tekst[32];
  // Local time, for example "20140305-142530".
  std::strftime(tekst, sizeof tekst, "%Y%m%d-%H%M%S", &t);
  return tekst;
}

bool OpretBrugerMappe(const std::string& mappe) { return platform::ensurePrivateFolderTree(mappe); }

std::string GyldigtSENummer(const std::string& seNummer) {
  const std::string se = base::TrimBlanks(seNummer);
  return se.size() == 8 && se != "00000000" ? se : std::string();
}

std::string LogKommandolinje(const std::vector<std::string>& argv, const std::vector<bool>& citeret) {
  std::string cpr;
  for (std::size_t i = 1; i < argv.size(); ++i)
    if (argv[i - 1] == "-cpr") cpr = argv[i];
  // "0101701234" becomes "010170XXXX". The replacement below needs more than six characters, since
  // an empty search text would match everywhere and never end, and it goes on after each mask.
  const std::string maskeret = cpr.substr(0, 6) + "XXXX";
  std::string linje;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    std::string a = argv[i];
    if (i > 0 && argv[i - 1] == "-cpr") a = maskeret;
    // The number also names folders of the viewer.
    for (std::size_t pos = a.find(cpr); cpr.size() > 6 && pos != std::string::npos;
         pos = a.find(cpr, pos + maskeret.size()))
      a.replace(pos, cpr.size(), maskeret);
    if (i < citeret.size() && citeret[i]) a = "\"" + a + "\"";
    linje += (i > 0 ? " " : "") + a;
  }
  return linje;
}

bool StartOgVent(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  struct stat st {};
  // argv[0] must be a path to the file, as stat does not search PATH for a bare name.
  if (::stat(argv[0].c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(argv[0].c_str(), X_OK) != 0)
    return false;
  return customer_data::StartProgramOgVent(argv);
}

}  // namespace quarel::tax_exchange
