#pragma once
// The person and property texts of the printouts, read from the open customer's master data and from a
// property record that the caller passes. Person 1 or 2; the CPR, birth-date and name getters take any
// other value as person 2.

#include <cstdint>
#include <string>

#include "base/postal_data.h"
#include "customer_data/ejendom.h"

namespace quarel::tax_printouts {

// The text, or one blank when it is empty (an empty cell would lose its row height).
std::string TekstEllerBlank(const std::string& s);

// "DDMMYY-NNNN", or the six date digits alone when the serial digits are "0000".
std::string HentCprNrTekst(int person);
// The birth date as day, sep, month, sep, four-digit year; "******-****" when the CPR number does not
// unpack into ten digits.
std::string HentPersonDato(int person, char sep);

double HentPct1(int person);
// 0 for a person who is not a member and left on 1 January of the income year.
double HentPct2(int person);
double HentBegrPct(int person);

std::string HentPersonNavnTilUdskrift(int person);
std::string HentAdresselinje1(int person);
std::string HentAdresselinje2(int person);
std::string HentAdresselinje3(int person);
std::string HentAdresselinje4(int person);
// The postal number (empty when 0), two blanks and the town.
std::string HentPostNrByLinje(int person);
// The name of the person's tax municipality as the municipality data know it.
std::string HentSkatteKommuneNavn(int person);

// A Danish property: the name of its municipality as the municipality data know it in the income year,
// and komNr (in: the record's number) becomes that municipality's current number; a number they do not
// know gives 0 and one blank. Another property: an empty name, komNr unchanged.
std::string HentEjendomPostNrBy(const customer_data::EjdRecType& ejendom, std::uint16_t& komNr,
                                const base::TPostByKomLink* kommuner = base::AktuelPostByKom.get());
// The property number, for a Danish property whose municipality is known preceded by the current
// municipality number and a blank; one blank when empty; at most 12 characters.
std::string HentEjendomAdresse(const customer_data::EjdRecType& ejendom,
                               const base::TPostByKomLink* kommuner = base::AktuelPostByKom.get());

}  // namespace quarel::tax_printouts
