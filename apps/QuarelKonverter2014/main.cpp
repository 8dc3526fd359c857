// The batch converter: one customer file to one XML result file, with no user (batch_converter/konverter.h).

#include <string>
#include <vector>

#include "batch_converter/konverter.h"

int main(int argc, char** argv) {
  return quarel::batch_converter::KonverterHovedprogram(std::vector<std::string>(argv, argv + argc));
}
