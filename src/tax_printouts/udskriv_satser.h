#pragma once
// "Satser og grænsebeløb": the persons' municipal and church rates and the income year's rates, limits
// and allowances as the calculation's own tables hold them, so the printout shows exactly what the
// calculation works with. Captions come from the report texts "sats" and "basis".

#include <cstdint>

#include "tax_printouts/print_global.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

class TPrintSatser : public TPrintGlobal {
 public:
  // Built on hp inside a print run (the headers and footers come from its print host). The tables are
  // read from b (its year tables) and from the calculation's constant tables.
  TPrintSatser(print::THiPrintNT& hp, const tax_calc::Beregning& b);

  // The whole document in the language (0 Danish, 1 English) for Person, headers and footers included.
  void Opbyg(std::uint8_t sprog);

 private:
  void SkrivAfsnit();
  void SkrivAfsnit101();
  void SkrivAfsnit102();
  void SkrivAfsnit103();
  void SkrivAfsnit104();
  void SkrivAfsnit105();
  void SkrivAfsnit107();
  void SkrivAfsnit108();
  void SkrivAfsnit109();

  void SkrivFedOverskrift(const std::string& tekst);
  void SkrivKolonneOverskrift();
  void SkrivKolonneStreg();
  // The frame of a section around its lines: kept on one page, heading, closing rule.
  template <class Linjer>
  void Afsnit(std::int32_t nr, Linjer linjer);

  std::string Procent(double pct) const;
  // A rate stored as a fraction, as a percentage.
  std::string Sats(double broek) const { return Procent(broek * 100); }
  std::string Beloeb(double beloeb) const;
  void Linje(std::int32_t nr, const std::string& k1, const std::string& k2, std::uint8_t modus);
  void Linje(std::int32_t nr, const std::string& vaerdi, std::uint8_t modus = 8) { Linje(nr, {}, vaerdi, modus); }

  print::THiPrintNT& hp_;
  const tax_calc::Beregning& b_;
  bool beggePersoner_ = false;
};

// The printout routine of the print run.
void UdskrivSatserTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
