#include "tax_shell/om_programmet.h"

#include "base/shared_file.h"
#include "base/vaerdipapir_program.h"
#include "base/version_info.h"
#include "platform/application.h"
#include "platform/folders.h"

namespace quarel::tax_shell {
namespace {

void ModulLinje(ui::TAboutInfo& info, const std::string& modul, const std::string& fil) {
  if (!fil.empty() && base::FileExistsAny(fil)) info.ExtraLines.push_back(modul + " version " + base::GetFileVersionStr(fil));
}

}  // namespace

ui::TAboutInfo SkattemodulOmInfo(std::function<void()> systemInformation) {
  ui::TAboutInfo info;
  info.Title = platform::applicationTitle();
  info.Version = base::GetFileVersionStr();
  info.FirstYear = 2013;
  info.LastYear = 2014;
  info.SystemInformation = std::move(systemInformation);
  info.ExtraLines.push_back("Skattemodul version " + info.Version);
  ModulLinje(info, "Virksomhedsmodul", platform::joinPath(platform::programFolder(), "QuarelVirk2014"));
  ModulLinje(info, "Regnskabsmodul", platform::joinPath(platform::programFolder(), "QuarelPR2014"));
  std::string vaerdipapir;
  base::FindVaerdipapirProgram(false, vaerdipapir);
  ModulLinje(info, "Værdipapirmodul", vaerdipapir);
  return info;
}

}  // namespace quarel::tax_shell
