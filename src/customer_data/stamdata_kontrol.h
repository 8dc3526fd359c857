#pragma once
// The consistency checks of a customer's master data, run before every tax calculation and when the
// master-data window is confirmed. The first failing rule ends the check; the caller shows its message
// and puts the user on the field.

#include <cstdint>
#include <string>

#include "customer_data/beregnings_udgave.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::customer_data {

struct StamdataFejl {
  std::uint16_t nr = 0;      // 0 when the data pass
  std::string omraade;       // "Faste stamdata" or "Stamdata " + income year; at most 20 characters
  std::uint8_t person = 0;   // 0 for a general rule, 1 or 2 for a rule about one person
  std::string tekst1, tekst2, tekst3;  // the message in up to three parts of at most 64 characters

  // The parts joined as they are shown.
  std::string Besked() const { return tekst1 + tekst2 + tekst3; }
};

// True when every rule passes; otherwise false with the first failure in fejl. fejl is cleared first.
// The income year must lie from 1901 to 2078 (run-time error 255 otherwise). The build decides the rules
// for a deceased person with a divided estate.
bool KontrollerStamdata(const StamdataRecType& stamdata, std::uint16_t indkomstAar, StamdataFejl& fejl,
                        const BeregningsUdgave& udgave = {});

}  // namespace quarel::customer_data
