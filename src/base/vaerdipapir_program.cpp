#include "base/vaerdipapir_program.h"

#include <fstream>
#include <sstream>

#include "base/texts.h"
#include "platform/codec.h"
#include "platform/folders.h"

namespace quarel::base {
namespace {

// One entry of an ini file: sections and keys without regard to case, ";" starts a comment line.
// Only this lookup is needed here until the shared settings routines read the registry first.
std::string LaesIniVaerdi(const std::string& fil, std::string_view sektion, std::string_view noegle) {
  std::ifstream ind(platform::resolvePathCase(fil), std::ios::binary);
  if (!ind) return {};
  std::ostringstream bytes;
  bytes << ind.rdbuf();
  std::istringstream linjer(platform::cp1252ToUtf8(bytes.str()));
  bool iSektion = false;
  for (std::string linje; std::getline(linjer, linje);) {
    const std::string t = TrimBlanks(linje);
    if (t.empty() || t.front() == ';') continue;
    if (t.front() == '[') {
      const std::size_t slut = t.find(']');
      iSektion =
          slut != std::string::npos && platform::sameNameIgnoringCase(TrimBlanks(t.substr(1, slut - 1)), sektion);
      continue;
    }
    const std::size_t lig = t.find('=');
    if (iSektion && lig != std::string::npos && platform::sameNameIgnoringCase(TrimBlanks(t.substr(0, lig)), noegle))
      return TrimBlanks(t.substr(lig + 1));
  }
  return {};
}

}  // namespace

std::string VaerdipapirProgramSti(std::string_view installeretI, bool konverter) {
  if (installeretI.empty()) return {};
  std::string sti(installeretI);
  if (sti.back() != '/' && sti.back() != '\\') sti += '/';
  return sti + (konverter ? "QuarelVP2014Konverter.exe" : "QuarelVP2014.exe");
}

void FindVaerdipapirProgram(bool konverter, std::string& sti) {
  const std::string ini = platform::joinPath(platform::windowsFolder(), "QuarelVP2014.ini");
  sti = VaerdipapirProgramSti(LaesIniVaerdi(ini, "ExePath", "InstalledIn"), konverter);
}

}  // namespace quarel::base
