#pragma once
// The customer-level routines of the main window: the check of a customer number typed for a new file
// ("Gem kunde"), the questions that move a customer or the default for new customers from preliminary to
// final tax, and the master data taken over from another income year's file, moved into 2014.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_shell {

inline constexpr int kIndkomstAar = 2014;
inline constexpr const char* kAarCiffer = "4";
// The longest path of a customer file that the other programs of the suite handle.
inline constexpr std::size_t kMaksStiLaengde = 80;
// The longest customer number the dialog takes.
inline constexpr std::size_t kMaksKundeNrLaengde = 76;
// The program's release, compared with 200 before the questions about final tax.
inline constexpr int kProgramRelease = 203;

// ---- the customer number of a new file (TfNytKundeNr)

// Checks the typed number for a file in the data year folder: every "." removed, not empty, none of
// \ / : * ? " < > |, the file's full path at most 80 characters, and (with skalVaereNy) no file of that
// name yet. A refused number is shown to the user as an error and the answer is false; an accepted one is
// left in tekst without its full stops.
bool KontrollerKundeNr(std::string& tekst, const std::string& dataAarMappe, std::string_view aarCiffer = kAarCiffer,
                       bool skalVaereNy = true);
// The file of løbenummer 1: the number, ".", the year digit and "D1".
std::string NytKundeNrFilnavn(const std::string& tekst, std::string_view aarCiffer = kAarCiffer);
// The file of a customer number typed to open a customer: every "." removed, then the file of
// løbenummer 1 in upper case; empty when nothing is left (the caller then shows the customer list).
std::string TastetKundefil(const std::string& tekst, std::string_view aarCiffer = kAarCiffer);

// ---- final or preliminary tax (TfSkatType)

// The dialog "Beregningstype": question 0 for the default of new customers, 1 for the open customer. The
// answer is "&Ja"; kontrollerIkkeIgen is the box "Kontrollér ikke dette igen" (ticked when shown).
using SkatTypeSpoergsmaal = std::function<bool(int spoergsmaal, bool& kontrollerIkkeIgen)>;

// At start: when the default for new customers is preliminary tax and the setting "Kontroller" is on,
// asks whether it is to be final tax.
void SpoergOmStandardBeregningstype(const SkatTypeSpoergsmaal& spoerg);
// After a customer was opened: when it is calculated for preliminary tax and its own ask flag is set,
// asks whether it is to be final tax. True when the customer's data changed (the caller saves it).
// beregningstype and spoergFlag are the customer's type byte and ask flag; both are updated.
bool SpoergOmKundensBeregningstype(const SkatTypeSpoergsmaal& spoerg, std::uint8_t& beregningstype,
                                   bool& spoergFlag);

// ---- master data of another income year

// The year of a text "dd.mm.yyyy" (its characters from the seventh on); 0 when that is no number.
int AarAfDato(std::string_view dato);
// The same day and month that many years later (earlier when negative). 29 February in a year without
// it becomes 28 February; a date that is none (0 or kNoDayNo) or that would fall outside the day
// numbers stays as it is.
std::uint32_t FlytDatoAar(std::uint32_t dato, int aar);
// The year of the text less the year of the day number.
int AarForskel(base::DayNo dato, std::string_view aarTekst);

// Adapts master data taken over from the file of andetAar to the income year aarTekst. The years to
// move are the income year less the year of person 1's start of liability, or less andetAar when that
// date is not given. Without beholdPersondata, both persons' dates become the whole income year and
// the death and estate codes those of a living customer. The accounting period is moved by the years:
// a whole year stays a whole year, any other period moves date by date.
void FlytStamdataTilAar(bool beholdPersondata, std::string_view aarTekst, customer_data::StamdataRecType& sd,
                        int andetAar);

}  // namespace quarel::tax_shell
