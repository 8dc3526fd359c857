#pragma once
// The preliminary tax assessment of one person: the municipality box and address, the tax card (when the
// calculation made one for the person), the taxes and the resulting preliminary tax, then on a new page
// the income, deduction and capital blocks behind them, the business amounts and, for a liability
// period shorter than the year, the part-year lines.

#include <cstdint>
#include <string>
#include <vector>

#include "tax_printouts/udskrift_rutiner.h"
#include "tax_printouts/virksomheds_beloeb.h"

namespace quarel::tax_printouts {

class TPrintForskudsOpgoerelse : public TVirksomhedsBeloeb {
 public:
  using TVirksomhedsBeloeb::TVirksomhedsBeloeb;
  void Opbyg(std::uint8_t sprog);

 private:
  void SkrivSkattekort();
  void SkrivKolonneOverskrifter(const std::vector<std::int32_t>& basisTekster);
  void SkrivAfsnit103();
  void SkrivAfsnit105();
  void SkrivBlok18927();
  void SkrivBlok13054();
  void SkrivBlok18959();
  void SkrivFelt0344();
  void SkrivBlok10230();
  void SkrivBlok10231();
  void SkrivSum10234();
  void SkrivFelt0559();
  void SkrivPost18935();
  void SkrivAfsnit106();
  void SkrivAfsnit107();
  void SkrivAfsnit114();

  // The shape of the field blocks: the lines in column 1 (each only when not zero), a rule when one of
  // them printed, the bold total, and the closing rule where there is one.
  struct Blok {
    std::vector<Post> linjer;
    bool altid;                 // printed even when every line is zero
    std::string aabningsFil;    // a centred heading of this file, else a blank line
    std::int32_t aabning = 0;
    bool stregUnderTotal;       // the rule before the total stands under the total column
    std::int32_t totalTekst;
    std::string total;
    bool lukkestreg = false;
  };
  void SkrivBlok(const Blok& blok);
  // One line in column 2 whose amount decides, alone, whether its small section prints.
  void SkrivEnkeltLinje(std::int32_t tekst, const std::string& beloeb, bool luftFoer, bool luftEfter);
};

void UdskrivForskudsOpgoerelseTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
