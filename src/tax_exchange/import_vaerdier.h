#pragma once
// The value layer of the comma-file import: the checks of keyword values, the field numbers as the file
// may write them, the lists that sort them into kinds, and the storing of one amount into the flat tax
// record or the foreign-income record of the open customer. The engine that reads the file keeps the
// current person, line and whole-year choices and passes them in.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "customer_data/beloeb_blok.h"
#include "customer_data/skat_rec.h"
#include "customer_data/stamdata_rec.h"
#include "customer_data/udland_rec.h"

namespace quarel::tax_exchange {

// Keyword values, compared exactly.
bool ErGyldigCivilstand(std::string_view tekst);  // GIFT, UGIFT, SAMBOENDE
bool ErGyldigSkatteart(std::string_view tekst);   // FORSKUDSSKAT, SLUTSKAT
bool ErGyldigHelDel(std::string_view tekst);      // HEL, DEL
bool ErGyldigJaNej(std::string_view tekst);       // JA, NEJ

// A field number as the file writes it rewritten to the number the program keeps: the lettered fields
// ("892b" is 2892), the old short numbers ("202" is 1201), and a leading "0" of four digits dropped.
void NormaliserFeltNummer(std::string& feltTekst);
// The normalised number of a copy of the text; false when it is no number.
bool FeltNummerTilTal(std::string_view feltTekst, std::int32_t& feltNr);
// Each normalises the text in place and tells whether the field takes a code, a text or a yes/no value.
bool ErValgFeltNr(std::string& feltTekst);
bool ErTekstFeltNr(std::string& feltTekst);
bool ErSaerFeltNr(std::string& feltTekst);
// The fields that cannot be imported; flag is set to 0.
bool ErIkkeImportFelt(std::int32_t feltNr, std::uint8_t& flag);

// "J" 2, "N" 1, anything else 0.
std::uint8_t JaNejKode(char ch);
bool ErGyldigImportDato(std::string_view tekst);
// til is not before fra.
bool ErIkkeFoer(std::uint16_t fra, std::uint16_t til);

// Stores an amount of a person into a 48-byte block of the flat record: the whole-year cell when
// helaar, else the part-year cell with the whole-year value computed from the open customer's periods.
// The part-year lines of the field are deleted, as the amount replaces them. A field that is never
// scaled refuses a whole-year amount with a warning naming the line, and stores nothing (false).
bool GemImportBeloeb(customer_data::BeloebBlok blok, std::uint16_t feltNr, int person, const std::string& linjeTekst,
                     bool helaar, double beloeb);
// The same on a 32-byte block of the foreign-income record.
bool GemImportBeloeb32(std::span<std::uint8_t, customer_data::kBlok32> blok, std::uint16_t feltNr, int person,
                       const std::string& linjeTekst, bool helaar, double beloeb);

// Stores an amount of a tax-return field (or, for 16000..16999, of a foreign-income field on the line)
// of the person; false for a number it does not know.
bool ImporterFeltVaerdi(int person, int linje, const std::string& linjeTekst, customer_data::UdlandRecType& udland,
                        customer_data::SkatRecType& skat, bool helaar, double beloeb, std::int32_t feltNr);
// The foreign-income part: lines 1 and 2 are wage sections, 4 to 19 country sections; the line is
// marked for the person, and a country section's country data and field 16085 are brought up to date.
bool ImporterUdlandVaerdi(int person, int linje, std::int32_t feltNr, const std::string& linjeTekst,
                          customer_data::UdlandRecType& udland, bool helaar, double beloeb);

// Master data and flat record at the start of an import: both persons liable for the whole year of
// yearText ("2014"), unlimited, field 2901 on; the engine's person, flag and whole-year choices reset.
void NulstilImportPerioder(bool& personValgt, int& person, std::uint8_t& flag, std::string_view aarTekst,
                           customer_data::SkatRecType& skat, customer_data::StamdataRecType& sd, bool (&helaar)[2]);
// The person's liability runs through the whole year and periodeTekst is "HEL".
bool ErHelaarsImportPeriode(const customer_data::StamdataRecType& sd, std::string_view periodeTekst, int person,
                            std::string_view aarTekst);

// A value of business virkNr (1..999; any other number is ignored and counts as handled) of the open
// customer; the missing business-accounts objects up to virkNr are appended first. vaerdiTekst is the
// value upper-cased without blanks; the number 602 takes vaerdiSomSkrevet.
bool ImporterFeltVaerdiA(int person, std::int32_t virkNr, std::int32_t feltNr, const std::string& linjeTekst,
                         double beloeb, std::string_view vaerdiSomSkrevet, std::string_view vaerdiTekst);
// A value of property ejdNr (1..999, as above) of the open customer; the household data the record
// keeps are refreshed first.
bool ImporterFeltVaerdiB(int person, std::int32_t ejdNr, std::int32_t feltNr, const std::string& linjeTekst,
                         double beloeb, std::string_view vaerdiSomSkrevet, std::string_view vaerdiStore,
                         std::string_view vaerdiTekst);

}  // namespace quarel::tax_exchange
