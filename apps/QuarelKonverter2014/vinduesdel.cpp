// The batch converter's window part (ui/core/vinduesdel.h): a run that lets the user choose the customer
// runs here whole, the customer chosen through the tax module's open command.

#include <string>
#include <vector>

#include "batch_converter/konverter.h"
#include "batch_converter/qt/aabn_kommando.h"

extern "C" __attribute__((visibility("default"))) int QuarelVinduesprogram(int argc, char** argv, const char*) {
  const std::vector<std::string> args(argv, argv + argc);
  quarel::batch_converter::AabnKommandoVaelger vaelger(argc, argv);
  return quarel::batch_converter::KonverterHovedprogram(args, vaelger);
}
