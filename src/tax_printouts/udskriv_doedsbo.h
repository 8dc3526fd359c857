#pragma once
// The papers of a deceased person's divided estate ("skiftet bo"), in three variants: the estate's tax
// return (0), the saved business surplus (1) and the estate's annual statement with its foreign-income
// relief (2). The figures are those of the estate statement computed for the person from the open
// customer's estate block; the captions are the estate's screen texts (QuarelRada2014.kto), which a
// tax-exempt estate takes in their second wording (TekstnrForBoArt), and the page titles the report
// texts "Doed". The papers are always Danish.
//
// Printing never writes the customer file: a file without an estate block prints an empty estate.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "print/section_writer.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_printouts/print_global.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

class TDoed : public TPrintGlobal {
 public:
  TDoed(print::THiPrintNT& hp, tax_calc::Beregning& b);
  ~TDoed() override;

  // 0 the estate's return, 1 the saved surplus, 2 the annual statement.
  std::uint8_t Variant = 0;
  // Leave out the item and table lines whose amounts are all zero (variants 0 and 1).
  bool UdeladNullinjer = false;

  // The whole printout of the variant for Person, headers and footers included.
  void Opbyg(std::uint8_t sprog);

  // The estate statement printed (after Opbyg).
  const tax_forms::SkiftetBoPoster& Poster() const { return bo_.Poster; }

 private:
  using Beloeb = std::optional<double>;

  void DefinerStile();
  void SkrivIndhold();
  // Page heads.
  void SkrivHovedSelvangivelse();
  void SkrivHovedOpsparing();
  void SkrivHovedAarsopgoerelse();
  void SkrivBoetsNavn();
  void SkrivUnderskrift();
  // Variant bodies.
  void SkrivSelvangivelse();
  void SkrivOpsparetOverskud();
  void SkrivAarsopgoerelse();
  void SkrivLempelse();
  void SkrivLandOverskrift(int land);
  void SkrivLandIndkomst(int land);
  void SkrivLandBeregning(int land);

  // Line writers: a label of text 0 is linjeTekst_, which every writer empties.
  void SkrivPunktLinje(const std::string& punkt, std::int32_t tekst, Beloeb a, Beloeb b);
  void SkrivLinje(std::int32_t tekst, Beloeb a, Beloeb b);
  void SkrivAarLinje(std::int32_t tekst, bool udeladNul, Beloeb a, Beloeb b);
  void SkrivSpecPunkt(std::int32_t tekst, std::uint8_t ordning);
  void SkrivTabelLinje(const std::string& stil, const std::vector<std::string>& celler);
  void SaetOverskrift(std::int32_t tekst, const std::string& bogstavelig = {});
  void SkrivVentendeOverskrift();
  void AabnGruppe();
  void NulstilGruppe();
  // The next line as a sum line (Tving: forced even when zero).
  void SumLinje(bool tving = false);
  void SlutSumLinje();
  // An item number: the next of the variant's counter.
  std::string NytPunkt();

  std::string Tekst(std::int32_t nr);
  std::string Etiket(std::int32_t nr);
  std::string Tal(double v) const;
  std::string Celle(const Beloeb& v) const;
  std::string Cpr() const;
  std::string Dato(base::DayNo d) const;
  bool Skattepligtigt() const;
  bool TidligPeriode() const;
  void Blank(double hoejde);
  void Raekke(const std::string& stil, const std::vector<std::string>& celler);

  print::THiPrintNT& hp_;
  tax_calc::Beregning& b_;
  tax_forms::SkiftetBo bo_;
  std::map<std::int32_t, std::string> tekster_;

  bool overskriftVenter_ = false;
  std::string overskriftTekst_;
  std::string punktNr_;
  int punktTaeller_ = 0;
  bool soejle2Streg_ = false, soejle3Streg_ = false;
  bool tving_ = false;
  bool sumLinje_ = false;
  bool gruppeAaben_ = false;
  bool gruppeSkrevet_ = false;
  std::string linjeTekst_;
  // The relief specification's heading is still to come.
  bool foersteLand_ = true;
};

// Whether the deceased person's estate block in the open customer's file holds any saved-surplus amount;
// false when there is no file, no block or no such amount.
bool SkiftetBoHarOpsparetOverskud(int person);

// The print run's routines of the three variants.
void UdskrivDoedsbo1Til(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivDoedsbo2Til(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivDoedsbo3Til(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
