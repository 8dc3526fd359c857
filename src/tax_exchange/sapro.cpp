#include "tax_exchange/sapro.h"

#include <vector>

#include "base/log.h"
#include "platform/user_interaction.h"
#include "tax_exchange/udefra_program.h"

namespace quarel::tax_exchange {

TSAProExporter::TSAProExporter(const std::string& brugerMappe, const std::string& programMappe)
    : brugerMappe_(brugerMappe), programMappe_(programMappe) {}

bool TSAProExporter::Export(int person) {
  const std::string tid = TidTekst();
  std::vector<std::string> argv = {ProgramSti(), "-data",   DataPath,   "-layout", LayoutPath(),
                                   "-cpr",       Cpr,       "-aar",     "2014",    "-person",
                                   std::to_string(person), "-production", Production ? "true" : "false"};
  std::vector<bool> citeret = {false, false, true, false, true, false, false, false, false, false, false, false,
                               false};
  if (TestMsg) {
    argv.insert(argv.end(), {"-testmsg", "yes"});
    citeret.insert(citeret.end(), {false, false});
  }
  if (!LogMappe().empty()) {
    argv.insert(argv.end(), {"-logpath", LogMappe()});
    citeret.insert(citeret.end(), {false, true});
  }
  if (const std::string se = GyldigtSENummer(FirmaSEnummer); !se.empty()) {
    argv.insert(argv.end(), {"-se_nummer", se});
    citeret.insert(citeret.end(), {false, false});
  }

  OpretBrugerMappe(LogMappe());
  base::SkrivLogLinje(LogPath(), tid, false);
  base::SkrivLogLinje(LogPath(), LogKommandolinje(argv, citeret), false);
  const bool startet = StartOgVent(argv);
  base::SkrivLogLinje(LogPath(), startet ? "CallBackendBig result OK" : "CallBackendBig result NOT OK", false);
  if (!startet)
    platform::userInteraction().showMessage(platform::MessageKind::Error, "Indberetning",
                                            "Indberetningsprogrammet kunne ikke startes:\r\n" + ProgramSti());
  return startet;
}

std::string SAProLogFil(const std::string& brugerMappe) { return brugerMappe + "/SAPro/Log.txt"; }

std::string TSAProExporter::LogPath() const { return SAProLogFil(brugerMappe_); }

std::string SAProDataFil(const std::string& brugerMappe, const std::string& kundeFil) {
  std::string navn = kundeFil;
  const std::size_t punkt = navn.rfind('.');
  if (punkt != std::string::npos) navn.resize(punkt);
  return brugerMappe + "/SAPro/" + navn + ".xml";
}

}  // namespace quarel::tax_exchange
