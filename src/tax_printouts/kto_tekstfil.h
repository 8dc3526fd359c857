#pragma once
// The report texts of the printouts: numbered captions in Danish or English, one account-text file per
// printout and language beside the program ("04037_14.DK", "basis_14.UK"), plus the shared "basis" and
// the country names "lande".

#include <cstdint>
#include <string>

#include "base/exceptions.h"
#include "base/konto_tekster.h"

namespace quarel::tax_printouts {

// A report-text file that cannot be opened: "Filen med rapporttekster <NAVN> kan ikke åbnes.".
class EReportException : public base::Exception {
 public:
  using base::Exception::Exception;
};

// A reader of one report-text file at a time.
class TKtoTekstfil {
 public:
  base::KtRec Kt;
  bool Aaben = false;

  // Opens the file (a damaged one raises base::EKontoTekstFilBeskadiget naming it); false when it does
  // not exist.
  bool Aabn(const std::string& filNavn);
  void Luk();
};

// The full name of the file of name and language (0 ".DK", 1 ".UK", another an empty extension) in the
// program folder.
std::string RapportTekstFilNavn(const std::string& navn, std::uint8_t sprog);

// Makes the reader hold that file open: nothing when it already does, another file is closed first. A
// file that cannot be opened raises EReportException.
void AabnTekstfil(const std::string& navn, std::uint8_t sprog, TKtoTekstfil& laeser);

// Text nr of that file; "***** FEJL TEKST: <nr> *****" when the file has no such text or it is empty.
std::string HentRapportTekst(const std::string& navn, std::uint8_t sprog, std::int32_t nr, TKtoTekstfil& laeser);

}  // namespace quarel::tax_printouts
