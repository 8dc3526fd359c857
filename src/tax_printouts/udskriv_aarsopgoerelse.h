#pragma once
// The annual tax statement of one person: the municipality box and address, the residual or overpaid
// tax at the top, the income and deduction blocks, the business amounts (of both persons under an
// undivided estate), the part-year block, and the tax computation with payments, overview and the
// settlement of overpaid or residual tax.

#include <cstdint>

#include "tax_printouts/udskrift_rutiner.h"
#include "tax_printouts/virksomheds_beloeb.h"

namespace quarel::tax_printouts {

class TPrintAarsopgoerelse : public TVirksomhedsBeloeb {
 public:
  using TVirksomhedsBeloeb::TVirksomhedsBeloeb;
  void Opbyg(std::uint8_t sprog);

 private:
  void SkrivIndledning();
  void SkrivAfsnit115();
  void SkrivBlok15015();
  void SkrivBlok18917();
  void SkrivBlok18918();
  void SkrivBlok13054();
  void SkrivBlok18959();
  void SkrivBlok18979();
  void SkrivBlok10230();
  void SkrivBlok10231();
  void SkrivSum10234();
  void SkrivAfsnit117();
  void SkrivAfsnit118();
  void SkrivAfsnit120();
  void SkrivAfsnit102();
  void SkrivAfsnit103();
  void SkrivFrivilligeIndbetalinger();
  void SkrivAfsnit104();
  void SkrivAfsnit105();

  // Lines in column 1, each only when not zero; a rule when one of them printed, then the bold total.
  void SkrivBlokMedTotal(const std::vector<Post>& linjer, std::int32_t totalTekst, const std::string& total);
  // A share-income block: after a blank, as above, and nothing at all when every line is zero.
  void SkrivAktieBlok(const std::vector<Post>& linjer, std::int32_t totalTekst, const std::string& total);
  // A sub-block of the first block: printed when any amount is not zero.
  void SkrivDelblok(const std::vector<Post>& linjer, std::int32_t totalTekst, const std::string& total);
};

void UdskrivAarsopgoerelseTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
