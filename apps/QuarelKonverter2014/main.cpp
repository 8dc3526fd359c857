// The batch converter: one customer file to one XML result file, with no user (batch_converter/konverter.h).
// Without "/K=" the customer is chosen through the tax module's open command when a screen is there.

#include <string>
#include <vector>

#include "batch_converter/konverter.h"
#include "batch_converter/qt/aabn_kommando.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  quarel::batch_converter::AabnKommandoVaelger vaelger(argc, argv);
  return quarel::batch_converter::KonverterHovedprogram(args, vaelger);
}
