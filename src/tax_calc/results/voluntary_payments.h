#pragma once
// Voluntary payments of residual tax. A person who expects residual tax can pay it in the first half
// of the following year; a payment carries day-to-day interest from 1 January to its date. Each payment
// splits into the part that reduces the residual tax (Afdrag) and the interest (Rente). The list holds
// the payments of the person last loaded; the per-person column, the payments window, the comma-file
// import and the printouts load it from and store it into the person's line list.
//
// Interest is whole kroner, truncated; the year counts 365 days, also in a leap year.

#include <cstdint>
#include <vector>

#include "base/dates.h"
#include "customer_data/linje_lister.h"

namespace quarel::tax_calc {

struct AarsTabeller;
class Beregning;

struct FrivilligIndbetalingRec {
  base::DayNo Dato = 0;
  std::int32_t Dage = 0;  // interest days, IndbetalingsDage(Dato)
  double Indbetaling = 0;  // Afdrag + Rente
  double Rente = 0;
  double Afdrag = 0;
  bool operator==(const FrivilligIndbetalingRec&) const = default;
};

struct FrivilligeIndbetalingerType {
  std::vector<FrivilligIndbetalingRec> Liste;
  base::DayNo FoersteDato = 0;  // first allowed payment date
  base::DayNo SidsteDato = 0;   // last allowed payment date
  double AarsRenteSats = 0;     // a fraction
  double Restskat = 0;          // the residual tax before the payments, set by the window
  double RestskatEfterAfdrag = 0;
  double SumIndbetaling = 0;
  double SumRente = 0;
  double SumAfdrag = 0;
};

// The allowed period (1 January to 1 July of the year after the income year) and the interest rate of
// the income year. A Beregning sets them when it is created.
void KonfigurerFrivilligeIndbetalinger(FrivilligeIndbetalingerType& f, const AarsTabeller& tabeller);

// Empties the list, takes every payment line in list order and totals.
void IndlaesFrivilligeIndbetalinger(FrivilligeIndbetalingerType& f, const customer_data::TSSpcFelt0Obj& linjer);
// The same from the open customer's lines of the person; an empty list when the customer has none.
void IndlaesFrivilligeIndbetalinger(Beregning& b, int person);

// Stores the list into the line list: empty payments dropped, sorted by date, the old lines replaced.
// A date outside the allowed period stores nothing, keeps the old lines, tells the user which payment
// is out of range and answers false.
bool GemFrivilligeIndbetalinger(FrivilligeIndbetalingerType& f, customer_data::TSSpcFelt0Obj& linjer);

int AntalFrivilligeIndbetalinger(const FrivilligeIndbetalingerType& f);
// Appends a payment given by the amount paid, or by the part that reduces the residual tax. Neither
// totals the list.
void TilfoejFrivilligIndbetalingBeloeb(FrivilligeIndbetalingerType& f, base::DayNo dato, double indbetaling);
void TilfoejFrivilligIndbetaling(FrivilligeIndbetalingerType& f, base::DayNo dato, double afdrag);
// Removes every payment whose amount is exactly 0.
void FjernTommeIndbetalinger(FrivilligeIndbetalingerType& f);
// Removes payment i (0-based; nothing for an i outside the list) and totals.
void FjernIndbetaling(FrivilligeIndbetalingerType& f, int i);
// By date, ascending; payments of the same date keep their order.
void SorterIndbetalinger(FrivilligeIndbetalingerType& f);
void SummerIndbetalinger(FrivilligeIndbetalingerType& f);

bool AlleIndbetalingsDatoerGyldige(const FrivilligeIndbetalingerType& f);
bool IndbetalingHarGyldigDato(const FrivilligeIndbetalingerType& f, const FrivilligIndbetalingRec& e);
bool GyldigIndbetalingsDato(const FrivilligeIndbetalingerType& f, base::DayNo dato);

// Set one value of a payment and derive the others at the year's rate.
void SaetIndbetalingsDato(const FrivilligeIndbetalingerType& f, FrivilligIndbetalingRec& e, base::DayNo dato);
void SaetIndbetalingsBeloeb(const FrivilligeIndbetalingerType& f, FrivilligIndbetalingRec& e, double indbetaling);
void SaetIndbetalingsAfdrag(const FrivilligeIndbetalingerType& f, FrivilligIndbetalingRec& e, double afdrag);

// Interest days of a payment date: both the first allowed date and the payment date count.
std::int32_t IndbetalingsDage(const FrivilligeIndbetalingerType& f, base::DayNo dato);
// The interest contained in an amount paid, and the interest on a principal.
double RenteAfIndbetaling(std::int32_t dage, double sats, double beloeb);
double RenteAfAfdrag(std::int32_t dage, double sats, double afdrag);

}  // namespace quarel::tax_calc
