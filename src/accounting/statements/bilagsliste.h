#pragma once
// The voucher list: every non-empty accounting item with its voucher number, person, area, text, up to three year
// amounts, done mark and note, sorted by voucher number and area; or only the voucher numbers used more than once.
// Also the private consumption of the last five years shown beside it.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "base/obj_values.h"

namespace quarel::accounting {

class TBilagException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};


struct TBilagLinje {
  std::string BilagNr;             // the voucher number, trimmed
  std::string Person;              // "1", "2" or empty
  std::string Tekst;               // the area's title, " - " and the item's text
  std::array<double, 3> Beloeb{};  // this year, last year, the year before
  bool Faerdig = false;
  std::string Note;

  // Index 1 to 3: whole kroner with "." grouping.
  std::string GetBeloebTekst(int index) const;
  std::string GetFaerdigTekst() const { return Faerdig ? "X" : ""; }
};

// "Note: " and the first line, then each further non-blank line after a blank; empty without lines.
std::string HentNoteTekst(const base::TObjStringList* note);

// The lines sorted by voucher number (right-aligned, so 7 before 12) and then the area's title, without regard to
// case; lines of equal keys keep the order they were collected in. kunDubletter keeps only voucher numbers that occur
// more than once.
std::vector<TBilagLinje> OpbygBilagsListe(const TAcctContext& k, bool kunDubletter);

// The private consumption of both persons: 1 last year, 2 the year before, 3 to 5 the years before that.
std::array<std::string, 5> HentPrivatforbrugTal(const TRKundeObj& kunde);

}  // namespace quarel::accounting
