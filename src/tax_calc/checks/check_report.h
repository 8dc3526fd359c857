#pragma once
// The report that every check before a calculation fills, and the error boxes that show it. A failed
// check is a normal answer (false) with the report telling which rule failed, where and why, so that an
// input window can put the cursor on the cell and a batch run can log the text.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarel::tax_calc {

class Beregning;

struct KontrolRapport {
  static constexpr std::size_t OmraadeTegn = 30;
  static constexpr std::size_t TekstTegn = 64;

  std::uint16_t FejlNr = 0;  // 0 while nothing failed
  std::uint8_t Kolonne = 0;  // 1 the part-year cell, 2 the whole-year cell, 0 none
  std::string Omraade;       // the area of the return the rule lies in
  std::uint8_t Person = 0;   // 1 or 2, 0 for none
  // The message in three parts, shown one after the other without separator.
  std::string Meddelelse, Tekst1, Tekst2;

  void Nulstil() { *this = KontrolRapport{}; }
  // Sets the area, cut to its capacity.
  void SaetOmraade(std::string_view omraade);
  // Sets the error number and the three parts (each cut to 64 characters) and answers false, so that a
  // rule can end its check with `return r.Fejl(...)`.
  bool Fejl(std::uint16_t nr, std::string_view meddelelse, std::string_view tekst1 = {},
            std::string_view tekst2 = {});
  // The message parts joined as they are shown.
  std::string Besked() const { return Meddelelse + Tekst1 + Tekst2; }

  bool operator==(const KontrolRapport&) const = default;
};

// The text at most n characters long (cut at a character boundary).
std::string Klip(std::string_view tekst, std::size_t n);

// The program title that heads the error boxes of the checks.
inline constexpr std::string_view ProgramTitel = "Quarel:Zori 2014";

// The text of an error box: the title's first 20 characters, "Fejl " and the number, the area, the
// person (left out for person 0), then the message; every "_" a line break. The text is cut after the
// area at 122 characters, after the person at 131 and after the message at 197; the two further parts
// follow in full.
std::string FejlMeddelelsesTekst(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                                 std::uint8_t person, std::string_view meddelelse, std::string_view tekst1,
                                 std::string_view tekst2);

// The same text with the line after the area given as it stands ("Person 1", "Virksomhed 2"; left out
// when empty).
std::string FejlTekstMedEmne(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                             std::string_view emne, std::string_view meddelelse, std::string_view tekst1,
                             std::string_view tekst2);

// Shows an error text followed by the question whether to save anyway; 1 for Yes (also what a run without
// a user takes), 3 for Cancel or a box closed without an answer, 0 for any other answer.
std::uint8_t SpoergGemTrodsFejl(std::string_view titel, const std::string& fejlTekst);

// Shows the failure in an error box with an OK button.
void VisFejlMeddelelse(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, std::uint8_t person,
                       std::string_view meddelelse, std::string_view tekst1, std::string_view tekst2);
void VisFejlMeddelelse(std::string_view titel, const KontrolRapport& r);

// The same text followed by the question whether to save anyway; 1 for Yes (also what a run without a
// user takes), 3 for Cancel or a box closed without an answer, 0 for any other answer.
std::uint8_t VisFejlSpoergGem(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                              std::uint8_t person, std::string_view meddelelse, std::string_view tekst1,
                              std::string_view tekst2);
std::uint8_t VisFejlSpoergGem(std::string_view titel, const KontrolRapport& r);

// The area "Diverse", which holds no rule for 2014: it walks the cells like the other checks and passes.
bool KontrollerDiverse(const Beregning& b, std::uint8_t omraadeKode, KontrolRapport& r);

}  // namespace quarel::tax_calc
