#pragma once
// The annexes of foreign business income, form "04011", and of foreign pension, form "04064": one form
// per country component that holds such income of the person.

#include <memory>

#include "tax_printouts/forms/udland_blanket.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintUdenlandskVirkIndk : public TUdlandBlanket {
 public:
  TPrintUdenlandskVirkIndk(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

 protected:
  bool Medtag(int komponent) const override;
  void SkrivKomponent(int komponent) override;
};

class TPrintUdenlandskPension : public TUdlandBlanket {
 public:
  TPrintUdenlandskPension(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

 protected:
  bool Medtag(int komponent) const override;
  void SkrivKomponent(int komponent) override;
};

// The printout routines of the print run.
void UdskrivUdenlandskVirkIndk(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivUdenlandskPension(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
