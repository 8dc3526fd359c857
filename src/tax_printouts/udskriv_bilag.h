#pragma once
// The annexes of a person's tax return: losses carried forward (form 04055), the artists' equalisation
// scheme (04067), shares and investment certificates (04068) and the locked fields (with the texts of the
// return, 04003). Each is a title, a block with the
// person's municipality and CPR numbers, the sections that have something to show, and a signature.

#include <cstdint>
#include <string>
#include <vector>

#include "tax_printouts/print_global.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

class TPrintBilag : public TPrintGlobal {
 public:
  // fil: the annex's report texts ("04055", "04067", "04068").
  TPrintBilag(print::THiPrintNT& hp, const tax_calc::Beregning& b, std::string fil);

 protected:
  // Title, header block, the annex's sections, signature with the basis text of its last line.
  void Opbyg(std::uint8_t sprog, std::int32_t underskriftTekst);
  virtual void SkrivAfsnit() = 0;
  // The three lines of the form's heading texts above the municipality (not the equalisation annex).
  virtual bool MedFormTekster() const { return true; }
  // The page title's text number in the annex's file.
  virtual std::int32_t TitelTekst() const { return 100; }

  // A text up to 70 from "basis", above from the annex's own file.
  std::string Tekst(std::int32_t nr);
  // The person's part-year amount of the field, a deceased spouse's undivided estate shown with the survivor.
  std::string Beloeb(const char* felt) const;

  struct Linje {
    std::int32_t tekst;
    std::string rubrik, beloeb, felt;
  };
  // Left out when no amount would show with zero lines left out as the setting says.
  bool HarNoget(const std::vector<std::string>& beloeb) const;
  void Afsnit(std::int32_t overskrift, const std::vector<Linje>& linjer);
  void AfsnitStart(std::int32_t overskrift);
  void AfsnitSlut();

  const tax_calc::Beregning& b_;
  std::string fil_;

 private:
  void SkrivHoved();
  print::THiPrintNT& hp_;
};

class TPrintTabUnder : public TPrintBilag {
 public:
  TPrintTabUnder(print::THiPrintNT& hp, const tax_calc::Beregning& b) : TPrintBilag(hp, b, "04055") {}
  void Opbyg(std::uint8_t sprog) { TPrintBilag::Opbyg(sprog, 29); }

 private:
  void SkrivAfsnit() override;
};

class TPrintUdlignOrdn : public TPrintBilag {
 public:
  TPrintUdlignOrdn(print::THiPrintNT& hp, const tax_calc::Beregning& b) : TPrintBilag(hp, b, "04067") {}
  void Opbyg(std::uint8_t sprog) { TPrintBilag::Opbyg(sprog, 13); }

 private:
  void SkrivAfsnit() override;
  bool MedFormTekster() const override { return false; }
};

class TPrintAktierOgInv : public TPrintBilag {
 public:
  TPrintAktierOgInv(print::THiPrintNT& hp, const tax_calc::Beregning& b) : TPrintBilag(hp, b, "04068") {}
  void Opbyg(std::uint8_t sprog) { TPrintBilag::Opbyg(sprog, 13); }

 private:
  void SkrivAfsnit() override;
};

class TPrintLaasteFelter : public TPrintBilag {
 public:
  TPrintLaasteFelter(print::THiPrintNT& hp, const tax_calc::Beregning& b) : TPrintBilag(hp, b, "04003") {}
  void Opbyg(std::uint8_t sprog) { TPrintBilag::Opbyg(sprog, 13); }

 private:
  void SkrivAfsnit() override;
  std::int32_t TitelTekst() const override { return 99; }
  void SkrivOverskriftBlok(std::int32_t tekst);
  // A total, the locked part of it and the captions around them, when the locked part passes the mode.
  void SkrivLaastLinje(std::int32_t tekstA, const std::string& vaerdi1, std::int32_t tekstB,
                       const std::string& vaerdi2, std::int32_t tekstC, std::uint8_t modus);
};

// The printout routines of the print run.
void UdskrivTabUnderTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivUdlignOrdnTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivAktierOgInvTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);
void UdskrivLaasteFelterTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
