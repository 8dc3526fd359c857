#pragma once
// The sign checks: most amounts of the return may not be negative. Each area of the return has its
// list of fields; the first negative amount ends the check with an error that names the field (error
// number 50000 + field code).

#include <cstdint>
#include <string>

#include "tax_calc/checks/check_report.h"
#include "tax_calc/checks/check_services.h"

namespace quarel::tax_calc {

class Beregning;

// One amount of field felt: true when it is not negative (no tolerance). Otherwise the error number is
// felt + 50000 and the message names the field as the return prints it; true leaves both alone.
bool KontrolIkkeNegativ(std::uint16_t felt, std::uint16_t& fejlNr, std::string& meddelelse, double beloeb);

// The return's amounts of the areas selected by omraadeKode (0 all areas).
bool KontrollerFortegn(const Beregning& b, std::uint8_t omraadeKode, KontrolRapport& r);

// The person's part-year amounts of one business-accounts sheet.
bool KontrollerBladFortegn(int person, const VirkRegnskBlad& blad, std::uint16_t& fejlNr, std::string& meddelelse);

// Every business-accounts sheet of the customer (for the codes 0 and 4); bladNr names the failing sheet.
bool KontrollerRegnskabsFortegn(const Beregning& b, std::uint8_t omraadeKode, std::uint16_t& bladNr,
                                KontrolRapport& r);

}  // namespace quarel::tax_calc
