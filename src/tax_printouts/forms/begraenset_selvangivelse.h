#pragma once
// The return of a person with limited tax liability to Denmark, form "04009": the person box, the
// return's sections with the form's boxes and the program's fields, the country of residence, the
// part-year period, the marital-status box and the business-accounts annex once per business.

#include <cstdint>
#include <memory>

#include "tax_printouts/forms/selvangivelse_afsnit.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintBegraensetSelvangivelse : public TSelvangivelseAfsnit {
 public:
  TPrintBegraensetSelvangivelse(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  void Opbyg(std::uint8_t sprog);

 private:
  void SkrivBopael();
  void SkrivDelaarsOmregning();
  void SkrivCivilstand();
  void SkrivVirksomhedsfelter();
};

// The printout routine of the print run.
void UdskrivBegraensetSelvangivelse(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
