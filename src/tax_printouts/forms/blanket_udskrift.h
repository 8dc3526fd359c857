#pragma once
// What the printouts of the official forms share: the form's own report-text file beside "basis", the
// section heading of four cells, and the standard section of form lines, kept on one page and left out
// when none of its values passes the zero test.

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "customer_data/ejendom.h"
#include "print/section_writer.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/print_global.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

// One line of a form: caption text, box ("rubrik"), value, printed field number.
struct BlanketLinje {
  enum class Art : std::uint8_t {
    Test,   // written when the value passes the zero test under the mode
    Altid,  // written whatever the value
  };
  std::int32_t tekst = 0;
  std::string rubrik;
  std::string vaerdi;
  std::string felt;
  std::uint8_t modus = 0;
  Art art = Art::Test;
  // Texts for the caption's "<<...>>" marks.
  std::vector<std::string> indsaet = {};
};

// A line of a form read from the flat tax record: its text, the form's box, the amount field it shows
// (0: the text's number), the zero-test mode and the printed field (0: the text's number).
struct FeltLinje {
  std::int32_t tekst;
  const char* rubrik;
  std::int32_t kilde = 0;
  std::uint8_t modus = 0;
  std::int32_t felt = 0;
};

// A box cell of blanks, for a line the authority's form gives no box.
inline constexpr const char* kBlankRubrik = "  ";
inline constexpr const char* kBlankRubrik3 = "   ";

// The lines of a table, each valued by fmt from the amount field it shows.
template <class Fmt>
std::vector<BlanketLinje> Linjer(std::span<const FeltLinje> tabel, Fmt fmt) {
  std::vector<BlanketLinje> ud;
  for (const FeltLinje& l : tabel)
    ud.push_back({l.tekst, l.rubrik, fmt(l.kilde != 0 ? l.kilde : l.tekst),
                  std::to_string(l.felt != 0 ? l.felt : l.tekst), l.modus});
  return ud;
}

inline void Tilfoej(std::vector<BlanketLinje>& til, std::vector<BlanketLinje> fra) {
  til.insert(til.end(), std::make_move_iterator(fra.begin()), std::make_move_iterator(fra.end()));
}

// A line written whatever its value.
inline BlanketLinje Altid(std::int32_t tekst, std::string rubrik, std::string vaerdi, std::string felt) {
  return {tekst, std::move(rubrik), std::move(vaerdi), std::move(felt), 0, BlanketLinje::Art::Altid};
}

// The third cell of a section heading: a basis text number, or one of these.
inline constexpr std::int32_t kOverskriftTom = 0;     // an empty cell
inline constexpr std::int32_t kOverskriftBlank = -1;  // one blank

class TBlanketUdskrift : public TPrintGlobal {
 public:
  TBlanketUdskrift(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b, std::string fil);

  const std::string& Fil() const { return fil_; }
  // The form whose report texts the following lines take.
  void SaetFil(std::string fil) { fil_ = std::move(fil); }
  // Text 70 or less from "basis", a larger one from the form's own file, in the printout's language.
  std::string HentTekstNr(std::int32_t nr);
  // Heading cells: the caption, basis text 3, the third cell, basis text 5.
  void SkrivAfsnitOverskrift4(const std::string& tekst, std::int32_t celle3 = 4);

  // The person box's lines: with the opening, the three opening lines (basis texts 32 to 34), and with the
  // municipality its name; the person's CPR, the spouse's of a married couple, and the box's bottom rule.
  void SkrivCprLinjer(bool medAabning, bool medKommune);
  void SkrivCprLinjer(bool medKommune) { SkrivCprLinjer(medKommune, medKommune); }
  // The person box with its opening kept on one page after a blank, then name and address. The return
  // under limited liability has no municipality to name.
  void SkrivPersonBoksOgAdresse(bool medKommune = true);
  // Each property of the open customer that the person owns a share of and whose values differ from
  // the registration and that medtag accepts, into ejd: the page title before the first, a page of its
  // own for each further one, then skriv.
  void ForHverEjendom(customer_data::EjdRecType& ejd, const std::function<bool()>& medtag,
                      const std::function<void()>& skriv);

  // A page break after which the page title is no longer repeated: a blank head of no height takes the
  // title's place as the head of the table.
  void NySideUdenTitel();

  // Whether a value passes the zero test under the mode.
  bool Vises(const std::string& vaerdi, std::uint8_t modus) const;
  // Whether one of the lines marked Test passes the zero test.
  bool NogenVises(const std::vector<BlanketLinje>& linjer) const;

  // The lines under heading text nr (followed by ":"): a blank of 0.2, the heading, the lines and the
  // section's bottom rule, kept together. Without altid the section is left out when NogenVises fails.
  void SkrivAfsnit(std::int32_t overskrift, const std::vector<BlanketLinje>& linjer, bool altid = false,
                   std::int32_t celle3 = 4);
  void SkrivLinje(const BlanketLinje& linje);

  // An amount field of the flat tax record by number, column 1, no decimals, through the distribution
  // rule of an undivided estate (code 20001).
  std::string FeltBeloeb(int feltNr);
  std::vector<BlanketLinje> FeltLinjer(std::span<const FeltLinje> tabel) {
    return Linjer(tabel, [this](int nr) { return FeltBeloeb(nr); });
  }

 protected:
  const tax_calc::Beregning& b_;

 private:
  std::string fil_;
};

// The printout routine of a form for the print run: the print host's headers and footers, then the form
// of the task's person in its language on its own section writer over hp.
template <class Blanket>
void UdskrivBlanket(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TilfoejSidehovedOgFod(hp, opgave.Sprog);
  Blanket blanket(std::make_unique<THiPrintSkriver>(hp), opgave.Beregning);
  blanket.Person = opgave.Person;
  blanket.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
