#pragma once
// The capital explanation of one person, form "04037": the wealth at the start and end of the year, then
// box 1, income, expenses, wealth adjustments, private consumption, box 51 and box 71, each box in two
// amount columns.

#include <cstdint>
#include <memory>
#include <string>

#include "tax_printouts/forms/blanket_udskrift.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintKapitalForklaring : public TBlanketUdskrift {
 public:
  TPrintKapitalForklaring(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  void Opbyg(std::uint8_t sprog);

 private:
  // A box line: label, the two columns, mode, bold.
  struct Boks {
    std::int32_t nr;
    std::string kolonne1, kolonne2;
    std::uint8_t modus = 0;
    bool fed = false;
  };
  // The person's first (start of year, or expense) and second (end of year, or income) cell of a field.
  std::string Foerste(int felt);
  std::string Anden(int felt);
  void SkrivPersonBoks();
  void SkrivKolonneOverskrift(const std::string& a, std::int32_t b, std::int32_t c);
  // The section when one of its columns passes its line's mode, or always.
  void SkrivAfsnit2(const std::string& overskrift, std::int32_t b, std::int32_t c, const std::vector<Boks>& linjer,
                    bool altid = false);
};

// The printout routine of the print run.
void UdskrivKapitalForklaring(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
