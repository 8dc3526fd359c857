#include "base/vaerdipapir_program.h"

#include "base/settings.h"
#include "base/sys_ini.h"

namespace quarel::base {

std::string VaerdipapirProgramSti(std::string_view installeretI, bool konverter) {
  if (installeretI.empty()) return {};
  std::string sti(installeretI);
  if (sti.back() != '/' && sti.back() != '\\') sti += '/';
  return sti + (konverter ? "QuarelVP2014Konverter.exe" : "QuarelVP2014.exe");
}

void FindVaerdipapirProgram(bool konverter, std::string& sti) {
  std::string installeretI;
  try {
    // The securities program's own registry key first, then its ini file in the Windows folder.
    ReadStrSetting(0, "Quarel:Værdipapir 2014", 2, "ProgramInfo", "InstalledIn", GetWindowsDir() + "QuarelVP2014.ini",
                   "ExePath", "InstalledIn", false, "", installeretI);
  } catch (const std::exception&) {
    installeretI.clear();  // a damaged registry counts as no installation
  }
  sti = VaerdipapirProgramSti(installeretI, konverter);
}

}  // namespace quarel::base
