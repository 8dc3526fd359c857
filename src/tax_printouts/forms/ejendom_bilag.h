#pragma once
// The property annex of the return: one form per property that the person owns and whose values differ
// from the tax authority's registration, the Danish properties on form "04052", the properties abroad on
// "04053". Each property begins a page of its own.

#include <cstdint>
#include <memory>
#include <string>

#include "customer_data/ejendom.h"
#include "tax_printouts/forms/blanket_udskrift.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintEjendom : public TBlanketUdskrift {
 public:
  TPrintEjendom(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  // 1: the Danish properties, 0: those abroad.
  std::uint8_t DanskBilag = 1;

  void Opbyg(std::uint8_t sprog);

 private:
  bool Dansk() const { return DanskBilag != 0; }
  // The box on this form and the field of a line's text.
  std::string Rubrik(std::int32_t tekst) const;
  static std::string Felt(std::int32_t tekst);
  // A line of the table; an absent value prints empty under zero lines and is left out otherwise.
  BlanketLinje Beloeb(std::int32_t tekst, const std::string& vaerdi, bool til = true) const;
  BlanketLinje Tekst(std::int32_t tekst, const std::string& vaerdi, bool til = true) const;

  void SkrivEjendommen();
  void SkrivPersonOgEjendom();
  void SkrivIdentifikation();
  void SkrivEjendomstype();
  void SkrivKoebEllerSalg(std::int32_t overskrift, bool sket, std::int32_t datoTekst, std::int32_t flytTekst,
                          base::DayNo ejerDato, base::DayNo flytDato, bool medFlytSvar);

  customer_data::EjdRecType ejd_;
};

// The printout routines of the print run: the Danish properties and the properties abroad.
void UdskrivEjendomDansk(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivEjendomUdland(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
