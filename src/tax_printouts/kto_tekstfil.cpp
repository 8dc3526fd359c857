/*
 * Keeps one report-text file open per reader and swaps it when another name or language is asked
 * for. HentRapportTekst goes through AabnTekstfil on each call, so callers need not open anything,
 * but they do end with Luk.
 */
#include "tax_printouts/kto_tekstfil.h"

#include "base/texts.h"
#include "platform/folders.h"

namespace quarel::tax_printouts {

bool TKtoTekstfil::Aabn(const std::string& filNavn) {
  // The name is stored before opening, because the open works from the record and AabnTekstfil
  // later compares against it.
  Kt.FilNavn = filNavn;
  Aaben = base::AabnKontoTekstFil(Kt);
  return Aaben;
}

void TKtoTekstfil::Luk() {
  // Makes closing repeatable, so AabnTekstfil can call it on a reader that never opened.
  if (!Aaben) return;
  base::LukKontoTekstFil(Kt);
  Aaben = false;
}

std::string RapportTekstFilNavn(const std::string& navn, std::uint8_t sprog) {
  const char* endelse = sprog == 0 ? "DK" : sprog == 1 ? "UK" : "";
  return platform::programFolder() + "/" + navn + "_14." + endelse;
}

void AabnTekstfil(const std::string& navn, std::uint8_t sprog, TKtoTekstfil& laeser) {
  const std::string fil = RapportTekstFilNavn(navn, sprog);
  if (laeser.Aaben && laeser.Kt.FilNavn == fil) return;
  laeser.Luk();
  if (!laeser.Aabn(fil))
    throw EReportException("Filen med rapporttekster " + base::UpperStr(fil) + " kan ikke åbnes.");
}

std::string HentRapportTekst(const std::string& navn, std::uint8_t sprog, std::int32_t nr, TKtoTekstfil& laeser) {
  AabnTekstfil(navn, sprog, laeser);
  std::string tekst;
  if (!base::LaesKontoTekst(laeser.Kt, nr, tekst)) return "***** FEJL TEKST: " + std::to_string(nr) + " *****";
  return tekst;
}

}  // namespace quarel::tax_printouts
