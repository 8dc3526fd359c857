#pragma once
// What the whole tax module asks about a household in which somebody died: the predicates over the
// master data's estate codes, the rule that refuses input or display of an area while the estate is
// divided, the choice of the deceased person, and the estate's texts. Nothing here keeps state.
//
// The codes are those of the master data (customer_data/stamdata_rec.h); callers pass the open
// customer's values or those of a dialog not yet saved. They are tested exactly as listed: no other
// value makes anybody deceased.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_forms {

// CivilSt
inline constexpr std::uint8_t kGift = 1, kUgift = 2, kSamboende = 3;
// DodPerson
inline constexpr std::uint8_t kIngenAfdoed = 1, kPerson1Afdoed = 2, kPerson2Afdoed = 3, kBeggeAfdoede = 4;
// DodSkifte
inline constexpr std::uint8_t kSkiftetBo = 1, kUskiftetBo = 2;
// SkiftetBoArt
inline constexpr std::uint8_t kSkattepligtigtBo = 1, kSkattefritagetBo = 2;

// Somebody died (any DodPerson above 1) and the estate is divided.
bool ErSkiftetBoValgt(std::uint8_t dodPerson, std::uint8_t dodSkifte);
// The person (1 or 2) died and the estate is divided, respectively undivided.
bool ErAfdoedMedSkiftetBo(int person, std::uint8_t dodPerson, std::uint8_t dodSkifte);
bool ErAfdoedMedUskiftetBo(int person, std::uint8_t dodPerson, std::uint8_t dodSkifte);
bool BeggeAfdoedeMedSkiftetBo(std::uint8_t dodPerson, std::uint8_t dodSkifte);
bool Person1AfdoedMedSkiftetBo(std::uint8_t dodPerson, std::uint8_t dodSkifte);
// A couple's return stays open while one of them lives; a single person's closes with the death.
bool ErIndtastningTilladtVedBo(std::uint8_t civilSt, std::uint8_t dodPerson, std::uint8_t dodSkifte);
bool ErUskiftetBoForPar(std::uint8_t civilSt, std::uint8_t dodPerson, std::uint8_t dodSkifte);
bool ErSkattepligtigtBo(std::uint8_t skiftetBoArt);

// True when input is allowed (ErIndtastningTilladtVedBo); otherwise tells the user why the area cannot
// be entered (indtast) or shown, and answers false.
bool KontrollerBoAdgang(std::string_view omraade, bool indtast, std::uint8_t civilSt, std::uint8_t dodPerson,
                        std::uint8_t dodSkifte);
// Tells the user that the area cannot be entered or shown for a customer without a customer number.
void VisBoAdgangNaegtet(bool indtast, std::string_view omraade);

// Asks the user to choose between the two persons, given their names: 1 or 2, 0 when cancelled.
using PersonVaelger = std::function<int(const std::string& navn1, const std::string& navn2)>;
// The deceased person whose estate is meant: 1 or 2 by DodPerson; when both died (a couple only, and
// unless spoergIkke) the user chooses; 0 when nobody is meant or the choice is cancelled.
int VaelgAfdoedPerson(bool spoergIkke, const customer_data::StamdataRecType& stamdata, const PersonVaelger& vaelg);

// The account texts of the estate: the screen account-text file beside the program.
std::string SkiftetBoTekstfilNavn();
// A text by number; raises the account-text reader's error when the file is missing.
using KontoTekstOpslag = std::function<std::string(std::int32_t tekstNr)>;

// For a tax-exempt estate the 33 numbers that have a second wording give the next number.
std::int32_t TekstnrForBoArt(std::int32_t tekstNr, std::uint8_t skiftetBoArt);
// The help number of an estate row that has none of its own.
std::int32_t SkiftetBoHjaelpNr(std::int32_t tekstNr, std::uint8_t skiftetBoArt);
// The text with "xx" replaced: for 25913 and 25917 by the collection threshold of a tax-exempt estate
// by the date of death, for 25914 by the smallest refund, otherwise by nothing.
std::string SkiftetBoTekst(std::int32_t tekstNr, base::DayNo doedDato, const KontoTekstOpslag& tekster);
// " (45 dage / 360 dage)"; empty unless both are non-zero.
std::string DageTekst(std::int32_t dage, std::int32_t dageIAlt);
// The text, and when months are given " 3 mdr. á kr. 5300".
std::string MaanedsTekst(std::int32_t tekstNr, double beloeb, double maaneder, const KontoTekstOpslag& tekster);
// The text, DageTekst(dage, 360) and " * " with the amount.
std::string DageBeloebTekst(std::int32_t tekstNr, std::int32_t dage, double beloeb, const KontoTekstOpslag& tekster);
// The four fields that a tax-exempt estate cannot hold, one "· " line each.
std::string SkattefriFelterTekst(std::uint8_t skiftetBoArt, const KontoTekstOpslag& tekster);
// The name of a business tax scheme: 1 "Virksomhedsordning (VSO)", 2 "Kapitalafkastordning (KAO)", 3
// "Personlig skatteloven (PSL)", else "ikke angivet".
std::string VirksomhedsordningNavn(int ordning);
// The next item number (counter incremented first) as text of at most 2 characters.
std::string NaesteNummerTekst(int& taeller);

}  // namespace quarel::tax_forms
