#pragma once
// The customer of a run without "/K=", chosen through the tax module's open command: with a screen the
// shell's own open dialog asks for the customer, and the shell's customer load makes the temporary
// "TEMP<k>_<name>" copy (a batch run never works on the customer's own file). The run converts that copy
// and removes it. Without a screen nothing is chosen.

#include <QApplication>
#include <memory>

#include "batch_converter/konverter.h"

namespace quarel::batch_converter {

// Whether windows can be shown: a display, or Qt's offscreen platform.
bool HarSkaerm();

class AabnKommandoVaelger : public KundeVaelger {
 public:
  // The program's command line; the application is made on the first choice when none runs yet.
  AabnKommandoVaelger(int& argc, char** argv);
  ~AabnKommandoVaelger() override;
  AabnKommandoVaelger(const AabnKommandoVaelger&) = delete;
  AabnKommandoVaelger& operator=(const AabnKommandoVaelger&) = delete;

  ValgtKunde VaelgKundefilTilKonvertering() override;

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace quarel::batch_converter
