#include "batch_converter/qt/aabn_kommando.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "customer_data/system_opsaetning.h"
#include "platform/application.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/screen_start.h"

namespace quarel::batch_converter {

AabnKommandoVaelger::AabnKommandoVaelger(int& argc, char** argv, Skaermtjek skaerm)
    : argc_(argc), argv_(argv), skaerm_(skaerm ? std::move(skaerm) : Skaermtjek([] { return platform::screenForUser(); })) {}

AabnKommandoVaelger::~AabnKommandoVaelger() = default;

std::string AabnKommandoVaelger::HvorforIngenSkaerm() {
  const platform::ScreenCheck skaerm = skaerm_();
  return skaerm.answers ? std::string() : skaerm.reason;
}

ValgtKunde AabnKommandoVaelger::VaelgKundefilTilKonvertering() {
  if (QCoreApplication::instance() == nullptr) app_ = ui::StartApplication(argc_, argv_, "QuarelKonverter2014", 1);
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
