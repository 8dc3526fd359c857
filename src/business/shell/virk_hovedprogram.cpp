#include "business/shell/virk_hovedprogram.h"

#include <cstdio>
#include <vector>

#include "base/text_output.h"
#include "business/shell/virk_eksport.h"
#include "business/shell/virk_start.h"
#include "platform/application.h"

namespace quarel::business::shell {

int VirkHovedprogram(int argc, char** argv, const std::string& programNavn, const ui::Vinduesprogram& vinduer) {
  const std::vector<std::string> args(argv, argv + argc);
  base::SetTextOutputFailures(TekstudskriftRegel(programNavn));
  // An export needs neither a screen nor an application.
  const VirkKommandolinje k = LaesVirkKommandolinje(args);
  if (k.ErEksport()) return KoerEksport(args, programNavn);
  const std::string afvist = KontrollerStart(k);
  // A refusal that no one would see in its box is told where a script sees it.
  if (!afvist.empty() && !platform::screenForUser().answers) {
    std::fprintf(stderr, "%s: %s\n", programNavn.c_str(), afvist.c_str());
    return kAfvist;
  }
  if (const platform::ScreenCheck skaerm = platform::screenToOpen(); !skaerm.answers) {
    std::fprintf(stderr, "%s\n", ui::NeedsScreenText(programNavn, skaerm.reason).c_str());
    return kAfvist;
  }
  return vinduer(argc, argv, programNavn);
}

}  // namespace quarel::business::shell
