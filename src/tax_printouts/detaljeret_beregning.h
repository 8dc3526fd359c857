#pragma once
// "Detaljeret skatteberegning" and its short form "Koncentreret skatteberegning": the calculation of the
// printout's person, step by step from income to residual tax, with the spouse of a couple computed
// together in a second amount column. Most sections are tables of line descriptors
// (detaljeret_linjer.h); the sections with their own rules are written here. Captions come from the
// report texts "skber" (headings), "brgn" (line labels) and "basis".

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "tax_calc/results/summary.h"
#include "tax_printouts/detaljeret_linjer.h"
#include "tax_printouts/udskrift_rutiner.h"
#include "tax_printouts/virksomheds_beloeb.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

class TPrintDetaljeretSkatteberegning : public TVirksomhedsBeloeb {
 public:
  TPrintDetaljeretSkatteberegning(print::THiPrintNT& hp, tax_calc::Beregning& b);

  void OpbygDetaljeret(std::uint8_t sprog);
  void OpbygKoncentreret(std::uint8_t sprog);

  // A couple computed together in one estate: two amount columns, the printout's person first.
  bool ToPersoner = false;

  // ---- formatters: a formatter only ever sets vist

  // Two texts, the printout's person's value and (ToPersoner) the other person's.
  std::pair<std::string, std::string> FormaterVaerdi(const Vaerdi& v, bool negativ, std::uint8_t modus,
                                                     bool& vist, std::uint8_t decimaler = 0) const;
  std::pair<std::string, std::string> FormaterBeloebTo(double egen, double anden, std::uint8_t decimaler,
                                                       bool negativ, std::uint8_t modus, bool& vist) const;
  BeregningsTekster FormaterTekstBeloeb(const std::string& egenTekst, const std::string& andenTekst, double egen,
                                        double anden, bool negativ, std::uint8_t modus, bool& vist) const;
  static std::string FormaterForhold(double a, double b, double c);
  static std::string FormaterForholdHeltal(double a, double b, double c);

  // ---- line writers

  void SkrivAfsnitHoved(const std::string& overskrift);
  void SkrivKolonneStreg();
  void SkrivSumStreg();
  void SkrivDobbeltStreg();
  void SkrivSumStregK2();
  void SkrivDobbeltStregK2();
  void SkrivFedTekst(const std::string& tekst);
  void SkrivLinje(const std::string& fil, std::int32_t nr, const std::pair<std::string, std::string>& t,
                  std::uint8_t modus);
  void SkrivTekstBeloebLinje(const std::string& tekst, const std::pair<std::string, std::string>& t,
                             std::uint8_t modus);
  void SkrivBeregningLinjeBegge(std::int32_t nr, const BeregningsTekster& t, std::uint8_t modus);
  void SkrivBeregningLinje(std::int32_t nr, const BeregningsTekster& t, std::uint8_t modus);
  void SkrivAfsnitsBundstreg();
  // A line of a section table, under its own caption where it has one.
  void SkrivTabelLinje(const LinjeBeskrivelse& l, const std::pair<std::string, std::string>& t);
  // A section kept on one page: an empty line and the heading with the column captions; closed by the
  // section's bottom rule.
  void AabnAfsnit(const std::string& overskrift);
  void AabnAfsnit(std::int32_t overskrift);  // "skber" text + ":"
  void LukAfsnit();

  // The value of a line for person p (1 or 2).
  double Hent(const Vaerdi& v, int p) const;
  // The description of a section holds in this printout.
  bool Gaelder(Betingelse b) const;
  // The part-year test of the income sections.
  bool Delaar() const;
  // Share income of the printout's person or of the other person: the share-income and share-tax sections.
  bool HarAktieindkomst() const;
  // The amount does not print as 0.
  bool VistSomTal(double beloeb) const;
  // Spouses living together and taxed as one household: their deficits and capital income are pooled.
  bool AegtefaelleBeskatning() const;
  // A deficit of personal income from earlier years (field 0455) of either person.
  bool HarTidligereUnderskud() const;

 private:
  // Language, summaries, columns, headers and footers, styles, the title and the head.
  void Forbered(std::uint8_t sprog, std::int32_t titel);
  void SkrivHoved();
  void SkrivEfter(std::uint8_t foelger);
  // A section of descriptors: formatted first with one shown flag, written whole or not at all.
  // A column whose flag is off stays empty on every line.
  void SkrivTabelAfsnit(const AfsnitBeskrivelse& afsnit, bool egenKolonne = true, bool andenKolonne = true);

  void SkrivPersonoplysninger();
  // The income bases (detaljeret_grundlag.cpp).
  void SkrivAfsnit107();
  void SkrivAfsnit107B();
  void SkrivAfsnit109();
  void SkrivAfsnit110();
  void SkrivAfsnit111();
  void SkrivAfsnit112();
  void SkrivAfsnit114();
  void SkrivBundskat();
  void SkrivTopskat();  // detaljeret_topskat.cpp
  void SkrivTopskatDelaar();
  // The tax cascades (detaljeret_skatter.cpp).
  void SkrivKaskade(const KaskadeBeskrivelse& kaskade);
  // The stages of a tax that its tests let through, with the rules their lines call for.
  void SkrivTrinBlokke(std::span<const TrinBlok> blokke, bool& vist);
  bool BlokVises(const TrinBlok& blok) const;
  void SkrivAfsnit116();
  // The share income and the share tax (detaljeret_aktie.cpp).
  void SkrivAktieindkomst();
  void SkrivAktieindkomstSpecifikation(const AktieSpecifikation& spec);
  void SkrivAktieskat();
  void SkrivAfsnit126Og127(bool endelig);
  void SkrivAfsnit130(int vist);
  // The business-scheme amounts of either person, kept on one page.
  void SkrivVirksomhedsBlok();

  // The foreign-income block (detaljeret_udland.cpp).
  void SkrivUdenlandskIndkomst();
  void SkrivUdlandKomponentHoved(int komp);
  void SkrivUdlandLempelsesform(int komp);
  void SkrivUdlandArter(int komp);
  void SkrivUdlandArtBeregning(int komp, int noegle);
  void SkrivUdlandLempelse(int komp);
  void SkrivAfsnit144();
  void SkrivAfsnit145();
  bool UdlandMarkeret(int komp) const;
  // Either column's person passes "non-zero".
  bool Enten(double v1, double v2) const;
  std::pair<double, double> Kolonner(const tax_calc::PersonPar<double>& par) const;

  tax_calc::ResultatOversigtRec oversigt1_{}, oversigt2_{}, oversigt3_{};

  friend struct LinjeKontekst;
};

// The printout routines of the print run.
void UdskrivDetaljeretSkatteberegningTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivKoncentreretSkatteberegningTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
