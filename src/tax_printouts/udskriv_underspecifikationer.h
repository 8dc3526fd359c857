#pragma once
// "Underspecifikationer": for one person, every line list the user typed behind an amount of the return,
// each as a small table with its sums, under category and sub-category headings in a fixed order of the
// return's fields, then the lists behind the amounts of a divided estate and those behind the
// foreign-income figures. Headings and column titles come
// from the report texts "USpec", captions from the texts of the return forms and of "brgn".
//
// A field the customer has no field object for counts as one without lines (customers converted from
// earlier years lack some); a list prints whole at any length, and a line that is no plain
// specification line is skipped.

#include <cstdint>
#include <string>

#include "customer_data/linje_lister.h"
#include "print/section_writer.h"
#include "tax_printouts/print_global.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

class TUSpec : public TPrintGlobal {
 public:
  TUSpec(print::THiPrintNT& hp, tax_calc::Beregning& b);

  // The whole printout for Person in the language (0 Danish, 1 English), headers and footers included.
  void Opbyg(std::uint8_t sprog);

  // What one block is given besides its list.
  struct Blok {
    std::string TekstFil;       // the report texts of the caption
    std::int32_t TekstNr = 0;   // the caption's text number
    std::string Prefiks;        // put before the caption (the field number), or empty
    std::uint8_t Art = 3;       // layout: 1, 2, 3, 5 or 6
    std::uint8_t KolonneType = 7;
    bool AlternativTitel = false;  // "USpec" 172 over the amount column in place of 171
    bool HelaarsTitel = false;     // the whole-year column has its title
  };
  // One list as a table kept on one page; the pending headings are printed above it and emptied. A list
  // without lines prints nothing and leaves them pending.
  void SkrivSpecifikation(const customer_data::TSSpcFelt0Obj& liste, const Blok& blok);
  // The styles of the tables; the whole-year column has width 0 without helaar.
  void DefinerTabelSektioner(bool helaar);

  std::string VentendeKategori;
  std::string VentendeUnderkategori;
  // Captions are the estate's screen texts (the estate section), not report texts.
  bool SkiftetBoTekster = false;

 private:
  struct Sum;
  void SkrivSpecifikationer();
  void SkrivGruppe15();
  void SkrivSkiftetBo();
  void SkrivUdland();
  // The field's list of the person and part; a field the customer lacks prints nothing. A failure shows
  // the "SpecKode = " message and is raised again.
  void SkrivFeltSpecifikation(const std::string& kode, std::int32_t part, Blok blok, bool prefiks,
                              bool virksomhedsFilter);
  void SkrivKategori(const std::string& tekst);
  std::string KolonneTekst(std::uint8_t type);
  std::string Titel(std::int32_t nr);
  std::string Tal(double v) const;
  std::string Tal4(double v) const;

  print::THiPrintNT& hp_;
  tax_calc::Beregning& b_;
  std::string formTekstfil_;
  bool helaarsKolonne_ = false;
};

// The printout routine of the print run.
void UdskrivUnderspecifikationerTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
