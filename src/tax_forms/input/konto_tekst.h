#pragma once
// The tax module's screen texts: the captions of the input and result windows, read by text number from
// "QuarelRada2014.kto" beside the programs (the reader is base/konto_tekster.h).

#include <string>
#include <string_view>

#include "base/exceptions.h"

namespace quarel::tax_forms {

inline constexpr std::string_view kSkaermTekstFil = "QuarelRada2014.kto";

// A screen-text file that does not exist.
class excpKontotekstError : public base::Exception {
 public:
  using Exception::Exception;
};

// The program's folder, "/" and the name.
std::string ProgramMappeFil(std::string_view navn);
// The screen-text file of the tax module beside the programs.
inline std::string SkaermTekstFil() { return ProgramMappeFil(kSkaermTekstFil); }

// "Filen med kontotekster " + the file's name in upper case + " er ikke fundet."
std::string KontoTekstIkkeFundetTekst(const std::string& fil);

// The text of the number: opens the file, looks the number up and closes it again. A number of 0 or less
// gives the empty text; a missing file raises excpKontotekstError, a damaged one the reader's error.
std::string HentKontoTekst(const std::string& fil, int nr);
// A number above 0 takes its text (HentKontoTekst), -1 empties the text, any other number leaves it.
void HentKontoTekstEllerTom(const std::string& fil, int nr, std::string& tekst);

}  // namespace quarel::tax_forms
