#pragma once
// "Detaljeret ejendomsværdiskat": property by property, what the tax module knows of the customer's real
// property and how each property's value tax came about, as the tax calculation left the property
// records. Captions come from the report texts "ejber" and "brgn".
//
// With both calculation flags of a property set, its calculation follows the printout's person; with one
// set, it shows that person's figures whichever person the printout is for.

#include <array>
#include <cstdint>
#include <string>

#include "customer_data/ejendom.h"
#include "print/section_writer.h"
#include "tax_printouts/print_global.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

class TPrintDetaljeretEjendomme : public TPrintGlobal {
 public:
  TPrintDetaljeretEjendomme(print::THiPrintNT& hp, const tax_calc::Beregning& b);

  // The whole document for Person in the language (0 Danish, 1 English); without versionsLinje the
  // program's version line is left out of the head (the tests).
  void Opbyg(std::uint8_t sprog, bool versionsLinje = true);

 private:
  using Par = std::array<std::string, 2>;

  bool SkalEjendomUdskrives() const;
  void SkrivPersonHoved();
  void SkrivEjendomOplysninger();
  void SkrivBeregningsgrundlag();
  void SkrivTofamilieshus();
  void SkrivManuelSkat();
  void SkrivKoeb();
  void SkrivSalg();
  void SkrivFastfrossetNedslag();
  void SkrivSidsteAarsSkat();
  void SkrivDelvisUdlejning();
  void SkrivErhvervsmaessigAnvendelse();
  void SkrivErhvervsmaessigUdlejning();
  void SkrivUbeboelig();
  void SkrivUdenlandskEjendom();
  void SkrivSupplerendeOplysninger();
  void SkrivSkatteberegning();
  void SkrivFordeling();

  // The frame of a section: kept on one page, a blank line, the bold heading, its lines, a blank line
  // (unless tomLinjeFoerStreg is false) and the closing rule.
  template <class Linjer>
  void Afsnit(std::int32_t nr, Linjer linjer, bool tomLinjeFoerStreg = true);
  Par FormaterBeloebPar(std::uint8_t decimaler, double v1, double v2, bool negativ) const;
  // The printout's person's element first, the other person's second.
  Par FormaterPersonPar(customer_data::EjdFelt felt, std::uint8_t decimaler, bool negativ) const;
  void SkrivBeloebPar(const std::string& fil, std::int32_t nr, const Par& t, std::uint8_t modus);
  void SkrivKolonneOverskrift(const std::string& tekst);
  void SkrivKolonneStreg();
  void SkrivFedOverskrift(const std::string& tekst);
  void SkrivStreg(bool altidK2 = false);
  void SkrivDobbeltStreg(bool altidK2 = false);
  void Beloeb(const std::string& fil, std::int32_t nr, double v, std::uint8_t modus, std::uint8_t decimaler = 0);
  void JaNej(std::int32_t nr, bool ja);
  void Dato(std::int32_t nr, customer_data::EjdFelt felt);

  double Tal(customer_data::EjdFelt f, int n = 1) const;
  bool Flag(customer_data::EjdFelt f) const;
  std::string Tekst(std::int32_t nr);

  print::THiPrintNT& hp_;
  const tax_calc::Beregning& b_;
  bool beggePersoner_ = false;
  bool versionsLinje_ = true;
  customer_data::EjdRecType ejendom_{};
};

// The printout routine of the print run.
void UdskrivDetaljeretEjendommeTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
