#include "tax_forms/input/konto_tekst.h"

#include "base/konto_tekster.h"
#include "base/texts.h"
#include "platform/folders.h"

namespace quarel::tax_forms {

std::string ProgramMappeFil(std::string_view navn) { return platform::programFolder() + "/" + std::string(navn); }

std::string KontoTekstIkkeFundetTekst(const std::string& fil) {
  const std::size_t skel = fil.find_last_of("/\\");
  return "Filen med kontotekster " + base::UpperStr(skel == std::string::npos ? fil : fil.substr(skel + 1)) +
         " er ikke fundet.";
}

std::string HentKontoTekst(const std::string& fil, int nr) {
  if (nr <= 0) return {};
  base::KtRec kt(fil);
  if (!base::AabnKontoTekstFil(kt)) throw excpKontotekstError(KontoTekstIkkeFundetTekst(fil));
  std::string tekst;
  base::LaesKontoTekst(kt, nr, tekst);
  base::LukKontoTekstFil(kt);
  return tekst;
}

void HentKontoTekstEllerTom(const std::string& fil, int nr, std::string& tekst) {
  if (nr > 0)
    tekst = HentKontoTekst(fil, nr);
  else if (nr == -1)
    tekst.clear();
}

}  // namespace quarel::tax_forms
