#pragma once
// The standard captions of the sections, groups and lines of the three statements, by line number; a number without a
// caption gives the empty text. The two with a column add " I ALT" to the sum line's caption where they say.

#include <cstdint>
#include <string>

namespace quarel::accounting {

std::string HentIndOpgOverskrift(std::uint8_t nr);
std::string HentIndPerTekst(std::uint8_t nr);
std::string HentIndPerIndTekst(std::uint8_t nr);
std::string HentIndPerFraTekst(std::uint8_t nr);
std::string HentIndKaITekst(std::uint8_t nr);
std::string HentIndKaIEjdTekst(std::uint8_t nr);
std::string HentIndKaIAnpTekst(std::uint8_t nr);
std::string HentIndKaIRenteITekst(std::uint8_t nr);
std::string HentIndKaIRenteUTekst(std::uint8_t nr);
std::string HentIndLigTekst(std::uint8_t nr);
std::string HentIndAktTekst(std::uint8_t nr);
std::string HentForOpgTekst(std::uint8_t nr, std::uint8_t kolonne);
std::string HentForAktivTekst(std::uint8_t nr);
std::string HentForPassivTekst(std::uint8_t nr, std::uint8_t kolonne);
std::string HentForHensatTekst(std::uint8_t nr);
std::string HentForEgenkapTekst(std::uint8_t nr);
std::string HentForGaldTekst(std::uint8_t nr);
std::string HentKapForTekst(std::uint8_t nr);
// 1 carries the income year.
std::string HentKapIndTekst(std::uint8_t nr);
// The names of person 1 (0) and person 2 (1) from the open customer's master data.
std::string HentKapIndSkatTekst(std::uint8_t nr);
std::string HentKapIndForbrugTekst(std::uint8_t nr);

}  // namespace quarel::accounting
