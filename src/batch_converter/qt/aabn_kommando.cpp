#include "batch_converter/qt/aabn_kommando.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "customer_data/system_opsaetning.h"
#include "platform/application.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/application.h"

namespace quarel::batch_converter {

bool HarSkaerm() {
  const auto sat = [](const char* navn) {
    const char* v = std::getenv(navn);
    return v != nullptr && *v != '\0';
  };
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return sat("DISPLAY") || sat("WAYLAND_DISPLAY") || (platform != nullptr && std::string_view(platform) == "offscreen");
}

AabnKommandoVaelger::AabnKommandoVaelger(int& argc, char** argv) : argc_(argc), argv_(argv) {}

AabnKommandoVaelger::~AabnKommandoVaelger() = default;

ValgtKunde AabnKommandoVaelger::VaelgKundefilTilKonvertering() {
  if (!HarSkaerm()) return {};
  if (QCoreApplication::instance() == nullptr) app_ = std::make_unique<ui::QuarelApplication>(argc_, argv_);
  // The main window names the program after the tax module; the export names the converter.
  const std::string titel = platform::applicationTitle();
  ValgtKunde valgt;
  try {
    // Never shown: only its open command, with its dialogs, is used.
    tax_shell::TMainForm vindue(std::vector<std::string>(argv_, argv_ + argc_));
    tax_shell::TMainFormModel& model = vindue.Model();
    if (customer_data::KontrollerDataSti(model.BrugKundeliste())) {
      model.AabnKundeKommando();
      // Only the load's own copy is converted, never the customer's file.
      if (model.FKundeAaben) valgt.kundefil = model.FTempKopi;
      valgt.tempKopi = model.FTempKopi;
      // Closing lets go of the lock, the working copy and the backup; the export reads the copy itself.
      model.miCloseFileClick();
    }
  } catch (const std::exception& e) {
    base::SkrivLogLinje("", std::string("ERROR ") + e.what(), false);
  }
  platform::setApplicationTitle(titel);
  return valgt;
}

}  // namespace quarel::batch_converter
