#pragma once
// The annex of foreign income, form "04012": one form for each wage component (1, 2) and country
// component (4 to 19) that holds income of the person, with its country and period, the employment
// answers and the amount sections of the component.

#include <memory>

#include "tax_printouts/forms/udland_blanket.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintUdenlandskIndk : public TUdlandBlanket {
 public:
  TPrintUdenlandskIndk(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

 protected:
  int FoersteKomponent() const override { return 1; }
  bool Medtag(int komponent) const override;
  void SkrivPersonBlok() override;
  void SkrivLand(int komponent) override;
  void SkrivKomponent(int komponent) override;

 private:
  void SkrivLoen(int komponent, bool loen);
  // Field 0570 under its own rule, for a component the deduction was apportioned to.
  void SkrivLinje570(int komponent);
  // Lines of a country component, or the same lines with "0" for a wage component.
  std::vector<BlanketLinje> LandLinjer(std::span<const KomponentLinje> tabel, int komponent, bool loen) const;
};

// The printout routine of the print run.
void UdskrivUdenlandskIndk(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
