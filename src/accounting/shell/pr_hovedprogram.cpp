#include "accounting/shell/pr_hovedprogram.h"

#include <cstdio>
#include <vector>

#include "accounting/shell/pr_eksport.h"
#include "accounting/shell/pr_start.h"
#include "customer_data/modul_start.h"
#include "platform/application.h"

namespace quarel::accounting {

base::TextOutputFailures PRTekstudskriftRegel(std::string_view programNavn) {
  return programNavn == kPRKonverterNavn ? base::TextOutputFailures::Reported : base::TextOutputFailures::Ignored;
}

int PRHovedprogram(int argc, char** argv, const std::string& programNavn, const ui::Vinduesprogram& vinduer) {
  const std::vector<std::string> args(argv, argv + argc);
  base::SetTextOutputFailures(PRTekstudskriftRegel(programNavn));
  // An export needs neither a screen nor an application.
  const PRKommandolinje k = LaesPRKommandolinje(args);
  if (k.ErEksport()) return KoerPREksport(args, programNavn);
  // A refusal that no one would see in its box is told where a script sees it.
  if (const std::string afvist = KontrollerPRStart(k); !afvist.empty() && !platform::screenForUser().answers) {
    MeldAfvistStart();
    std::fprintf(stderr, "%s: %s\n", programNavn.c_str(), afvist.c_str());
    return customer_data::kModulAfvist;
  }
  if (const platform::ScreenCheck skaerm = platform::screenToOpen(); !skaerm.answers) {
    std::fprintf(stderr, "%s\n", ui::NeedsScreenText(programNavn, skaerm.reason).c_str());
    return customer_data::kModulAfvist;
  }
  return vinduer(argc, argv, programNavn);
}

}  // namespace quarel::accounting
