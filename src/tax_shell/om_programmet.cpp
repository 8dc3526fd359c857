#include "tax_shell/om_programmet.h"

#include "platform/folders.h"

namespace quarel::tax_shell {

ui::TAboutInfo SkattemodulOmInfo(std::function<void()> systemInformation) {
  return ui::ModulOmInfo({{"Skattemodul", ""},
                          {"Virksomhedsmodul", platform::joinPath(platform::programFolder(), "QuarelVirk2014")},
                          {"Regnskabsmodul", platform::joinPath(platform::programFolder(), "QuarelPR2014")}},
                         ui::Versionsform::UdenBuild, std::move(systemInformation));
}

}  // namespace quarel::tax_shell
