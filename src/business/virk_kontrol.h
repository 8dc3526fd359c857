#pragma once
// The checks of the business input: the sign checks (an amount that must not be negative, numbered
// 50,000 + the number of the field's caption text) and the consistency checks (ranges and sums), each on
// one business or one person and one input area given by its area code; the error texts with which the
// screens and the dispositions report a failure; and the validation before each disposition.
//
// Area codes: 0 and 1 persons' basic information, 2 main figures, 3 property entries, 4 business form,
// 5 person's VSO information, 9 KAO information, 10 KAO specification, 11 VSO disposition, 12 KAO
// disposition, 13 PSL disposition, 20 business's VSO information, 21 business master data, and 100 to
// 104 the combined areas of the validations. The second argument is the business slot for the business
// areas and the person (1 or 2) for the person areas.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/konto_tekster.h"
#include "business/virk_modul.h"

namespace quarel::business {

// Filled by the checks; cleared at their start.
struct VirkKontrolResultat {
  static constexpr std::size_t kOmraadeTegn = 24;
  static constexpr std::size_t kTekstTegn = 64;

  std::uint16_t FejlNr = 0;  // 0 while nothing failed
  std::string Omraade;
  std::string Tekst1, Tekst2;  // the field's caption (sign checks only)
  std::string Meddelelse;
};

// The module's screen texts, opened at the first look-up and closed with the object. A file that is
// missing or cannot be read gives empty captions.
class SkaermTekster {
 public:
  explicit SkaermTekster(const VirkModul& m);
  ~SkaermTekster();
  SkaermTekster(const SkaermTekster&) = delete;
  SkaermTekster& operator=(const SkaermTekster&) = delete;

  std::string Tekst(int nr);

 private:
  base::KtRec kt_;
  bool forsoegt_ = false;
};

// The sign check of one amount: false when x is 0 or more; otherwise the result gets the error number
// nr + 50,000, the caption of text nr (characters 1-64 and 65-128, without leading blanks) and the
// message ":_Beløbet må ikke være negativt", and the answer is true.
bool KontrollerIkkeNegativ(SkaermTekster& tekster, int nr, double x, VirkKontrolResultat& r);
// All sign checks of the area; true when they pass.
bool KontrollerVirkIndtastning(const VirkModul& m, int kode, int nr, VirkKontrolResultat& r);
// All consistency checks of the area; true when they pass.
bool KontrollerVirkSkema(const VirkModul& m, int kode, int nr, VirkKontrolResultat& r);

// The error text of a business (virkNr 0: no business line), shown in an error box.
std::string VirkFejlTekst(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, int virkNr,
                          std::string_view tekst1, std::string_view tekst2, std::string_view meddelelse);
void VisVirkFejl(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, int virkNr,
                 std::string_view tekst1, std::string_view tekst2, std::string_view meddelelse);
// The same text asking whether to save anyway: 1 for Yes, 3 for Cancel.
std::uint8_t BekraeftGemTrodsFejl(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, int virkNr,
                                  std::string_view tekst1, std::string_view tekst2, std::string_view meddelelse);

// The validation before a disposition: every business, then both persons; the first failure is shown and
// the answer is false.
bool KontrollerFoerVSODisp(const VirkModul& m);
bool KontrollerFoerKAODisp(const VirkModul& m);
bool KontrollerFoerPSLDisp(const VirkModul& m);

}  // namespace quarel::business
