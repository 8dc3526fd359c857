/*
 * Loads a person's voluntary payments into a working list, splits each into interest and
 * principal, and writes the list back once the dates are valid. Only the date and the amount paid
 * travel to and from the stored lines; days, interest and principal are derived again on loading.
 * KonfigurerFrivilligeIndbetalinger has to set the first date and the rate beforehand, because the
 * derivations read them. After adding or changing payments the caller must run
 * SummerIndbetalinger, whereas removal totals by itself.
 */
#include "tax_calc/results/voluntary_payments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/dates.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

std::string Dato(base::DayNo d) { return base::DayNoToStr(d, "-", true); }

void MeldUgyldigDato(const FrivilligeIndbetalingerType& f, const FrivilligIndbetalingRec& e) {
  platform::userInteraction().showMessage(
      platform::MessageKind::Error, platform::applicationTitle(),
      "Den frivillige indbetaling den " + Dato(e.Dato) + " ligger uden for perioden " + Dato(f.FoersteDato) +
          " til " + Dato(f.SidsteDato) + ".\r\nRet datoen. Indbetalingerne er ikke gemt.");
}

}  // namespace

void KonfigurerFrivilligeIndbetalinger(FrivilligeIndbetalingerType& f, const AarsTabeller& tabeller) {
  f.FoersteDato = base::DMYToDayNo(1, 1, IndkomstAar + 1);
  f.SidsteDato = base::DMYToDayNo(1, 7, IndkomstAar + 1);
  f.AarsRenteSats = tabeller.FrivilligRenteSats.IAar(IndkomstAar);
}

void IndlaesFrivilligeIndbetalinger(FrivilligeIndbetalingerType& f, const customer_data::TSSpcFelt0Obj& linjer) {
  f.Liste.clear();
  const std::int32_t antal = linjer.Count();
  for (std::int32_t i = 0; i < antal; ++i) {
    const auto* linje = linjer.GetLineAs<customer_data::TSSpcFrivilligIndbetalingAfRestskatObj>(i);
    if (linje != nullptr) TilfoejFrivilligIndbetalingBeloeb(f, linje->Dato, linje->Indbetaling);
  }
  SummerIndbetalinger(f);
}

void IndlaesFrivilligeIndbetalinger(Beregning& b, int person) {
  FrivilligeIndbetalingerType& f = b.FrivilligeIndbetalinger;
  // FrivilligeLinjer can be unset or answer null; both end in an emptied list with zero sums, so
  // the previous person's payments do not linger.
  const customer_data::TSSpcFelt0Obj* linjer = b.Kunde.FrivilligeLinjer ? b.Kunde.FrivilligeLinjer(person) : nullptr;
  if (linjer != nullptr) {
    IndlaesFrivilligeIndbetalinger(f, *linjer);
  } else {
    f.Liste.clear();
    SummerIndbetalinger(f);
  }
}

bool GemFrivilligeIndbetalinger(FrivilligeIndbetalingerType& f, customer_data::TSSpcFelt0Obj& linjer) {
  // The dates are checked before anything is changed, so a refusal leaves both the working list
  // and the stored lines as they were. Payments of 0 are still in the list here and are checked
  // too.
  const auto ugyldig = std::find_if(f.Liste.begin(), f.Liste.end(),
                                    [&](const FrivilligIndbetalingRec& e) { return !IndbetalingHarGyldigDato(f, e); });
  if (ugyldig != f.Liste.end()) {
    MeldUgyldigDato(f, *ugyldig);
    return false;
  }
  FjernTommeIndbetalinger(f);
  SorterIndbetalinger(f);
  linjer.NyListe();
  for (const FrivilligIndbetalingRec& e : f.Liste) {
    auto linje = std::make_unique<customer_data::TSSpcFrivilligIndbetalingAfRestskatObj>();
    linje->Dato = e.Dato;
    linje->Indbetaling = e.Indbetaling;
    linjer.AddLine(std::move(linje));
  }
  return true;
}

int AntalFrivilligeIndbetalinger(const FrivilligeIndbetalingerType& f) { return static_cast<int>(f.Liste.size()); }

void TilfoejFrivilligIndbetalingBeloeb(FrivilligeIndbetalingerType& f, base::DayNo dato, double indbetaling) {
  FrivilligIndbetalingRec& e = f.Liste.emplace_back();
  // The date goes first because it sets Dage, which the next step needs for the interest; Afdrag
  // is still 0 here, so the interim interest is 0.
  SaetIndbetalingsDato(f, e, dato);
  SaetIndbetalingsBeloeb(f, e, indbetaling);
}

void TilfoejFrivilligIndbetaling(FrivilligeIndbetalingerType& f, base::DayNo dato, double afdrag) {
  FrivilligIndbetalingRec& e = f.Liste.emplace_back();
  SaetIndbetalingsDato(f, e, dato);
  SaetIndbetalingsAfdrag(f, e, afdrag);
}

void FjernTommeIndbetalinger(FrivilligeIndbetalingerType& f) {
  int i = 0;
  // i moves on only past a payment that stays: a removal shifts the next one into place i, and the
  // count is read again each round.
  while (i < AntalFrivilligeIndbetalinger(f)) {
    if (f.Liste[static_cast<std::size_t>(i)].Indbetaling != 0)
      ++i;
    else
      FjernIndbetaling(f, i);
  }
}

void FjernIndbetaling(FrivilligeIndbetalingerType& f, int i) {
  if (i < 0 || i >= AntalFrivilligeIndbetalinger(f)) return;
  f.Liste.erase(f.Liste.begin() + i);
  SummerIndbetalinger(f);
}

void SorterIndbetalinger(FrivilligeIndbetalingerType& f) {
  std::stable_sort(f.Liste.begin(), f.Liste.end(),
                   [](const FrivilligIndbetalingRec& a, const FrivilligIndbetalingRec& c) { return a.Dato < c.Dato; });
}

void SummerIndbetalinger(FrivilligeIndbetalingerType& f) {
  f.SumIndbetaling = 0;
  f.SumRente = 0;
  f.SumAfdrag = 0;
  for (const FrivilligIndbetalingRec& e : f.Liste) {
    f.SumIndbetaling += e.Indbetaling;
    f.SumRente += e.Rente;
    f.SumAfdrag += e.Afdrag;
  }
  // Only the principal reduces the residual tax; the interest part does not.
  f.RestskatEfterAfdrag = f.Restskat - f.SumAfdrag;
}

bool AlleIndbetalingsDatoerGyldige(const FrivilligeIndbetalingerType& f) {
  return std::all_of(f.Liste.begin(), f.Liste.end(),
                     [&](const FrivilligIndbetalingRec& e) { return IndbetalingHarGyldigDato(f, e); });
}

bool IndbetalingHarGyldigDato(const FrivilligeIndbetalingerType& f, const FrivilligIndbetalingRec& e) {
  return GyldigIndbetalingsDato(f, e.Dato);
}

bool GyldigIndbetalingsDato(const FrivilligeIndbetalingerType& f, base::DayNo dato) {
  return f.FoersteDato <= dato && dato <= f.SidsteDato;
}

// Holds the principal fixed, so moving the date of an existing payment changes its interest and
// the amount paid. SaetIndbetalingsBeloeb instead holds the amount paid and adjusts the principal.
void SaetIndbetalingsDato(const FrivilligeIndbetalingerType& f, FrivilligIndbetalingRec& e, base::DayNo dato) {
  e.Dato = dato;
  e.Dage = IndbetalingsDage(f, dato);
  e.Rente = RenteAfAfdrag(e.Dage, f.AarsRenteSats, e.Afdrag);
  e.Indbetaling = e.Afdrag + e.Rente;
}

void SaetIndbetalingsBeloeb(const FrivilligeIndbetalingerType& f, FrivilligIndbetalingRec& e, double indbetaling) {
  e.Indbetaling = indbetaling;
  e.Rente = RenteAfIndbetaling(e.Dage, f.AarsRenteSats, indbetaling);
  e.Afdrag = indbetaling - e.Rente;
}

void SaetIndbetalingsAfdrag(const FrivilligeIndbetalingerType& f, FrivilligIndbetalingRec& e, double afdrag) {
  e.Afdrag = afdrag;
  e.Rente = RenteAfAfdrag(e.Dage, f.AarsRenteSats, afdrag);
  e.Indbetaling = afdrag + e.Rente;
}

std::int32_t IndbetalingsDage(const FrivilligeIndbetalingerType& f, base::DayNo dato) {
  // 1 January gives 1 day and 31 January gives 31. The absolute value keeps the count positive for
  // a date before the period as well.
  return std::abs(static_cast<std::int32_t>(dato) - static_cast<std::int32_t>(f.FoersteDato)) + 1;
}

double RenteAfIndbetaling(std::int32_t dage, double sats, double beloeb) {
  // Divides the interest factor out of the amount: 73 days at 0.05 give a factor of 1.01, so 10150
  // contains about 10049.50 of principal, and the remaining 100.495 is cut to 100.
  return std::trunc(beloeb - beloeb / (dage * sats / 365 + 1));
}

// The opposite direction: a principal of 10050 for 73 days at 0.05 gives 100.5, cut to 100, which
// matches the split of 10150.
double RenteAfAfdrag(std::int32_t dage, double sats, double afdrag) { return std::trunc(afdrag * sats * dage / 365); }

}  // namespace quarel::tax_calc
