#pragma once
// The full tax return of one person, form "04003": the person box, the remarks, one section per group of
// the return's fields (caption, the form's box, amount or answer, the program's field), the business-
// accounts annex once per business, the part-year liability and the signature.

#include <cstdint>
#include <memory>
#include <string>

#include "tax_printouts/forms/selvangivelse_afsnit.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintUdvidetSelvangivelse : public TSelvangivelseAfsnit {
 public:
  TPrintUdvidetSelvangivelse(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  // The whole printout for Person in the language, headers and footers aside.
  void Opbyg(std::uint8_t sprog);

 private:
  void SkrivBemaerkninger();
  void SkrivKapitalOgFradrag();
  void SkrivDelaar();
};

// The printout routine of the print run: the form of the task's person in its language, with the print
// host's headers and footers.
void UdskrivUdvidetSelvangivelse(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
