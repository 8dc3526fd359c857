#pragma once
// The customer of a run without "/K=", chosen through the tax module's open command: with a screen the
// shell's own open dialog asks for the customer, and the shell's customer load makes the temporary
// "TEMP<k>_<name>" copy (a batch run never works on the customer's own file). The run converts that copy
// and removes it. Without a screen a user can see, nothing is chosen.

#include <QApplication>
#include <functional>
#include <memory>

#include "batch_converter/konverter.h"
#include "platform/application.h"

namespace quarel::batch_converter {

class AabnKommandoVaelger : public KundeVaelger {
 public:
  using Skaermtjek = std::function<platform::ScreenCheck()>;
  // The program's command line; the application is made on the first choice when none runs yet. skaerm
  // tells whether a user can see the dialog (by default the screen the environment names).
  AabnKommandoVaelger(int& argc, char** argv, Skaermtjek skaerm = {});
  ~AabnKommandoVaelger() override;
  AabnKommandoVaelger(const AabnKommandoVaelger&) = delete;
  AabnKommandoVaelger& operator=(const AabnKommandoVaelger&) = delete;

  std::string HvorforIngenSkaerm() override;
  ValgtKunde VaelgKundefilTilKonvertering() override;

 private:
  int& argc_;
  char** argv_;
  Skaermtjek skaerm_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace quarel::batch_converter
