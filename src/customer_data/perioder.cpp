/*
 * Counts the days and months of periods and works out ages and pension codes from CPR numbers. The
 * one-year functions count within a single calendar year; their period versions cut the span at
 * each New Year through ForHverAarsdel and add up the parts. The answer for a backwards period
 * differs: DageMellemDatoerIAar and DageUdenSkuddag give 365, MaanederIAar and the period versions
 * 0.
 */
#include "customer_data/perioder.h"

#include <algorithm>
#include <string>

#include "platform/codec.h"

namespace quarel::customer_data {
namespace {

struct DMY {
  int dag, maaned, aar;
};

DMY Opdel(DayNo dato) {
  DMY d{};
  base::DayNoToDMY(dato, d.dag, d.maaned, d.aar);
  return d;
}

// Both dates decomposed when they lie in one year, in order; false otherwise.
bool SammeAarFremad(DayNo fra, DayNo til, DMY& f, DMY& t) {
  if (til < fra) return false;
  f = Opdel(fra);
  t = Opdel(til);
  return f.aar == t.aar;
}

// Calls del(start, slut, foerste, sidste) for each calendar-year part of [fra, til]; false (and no call)
// when the period runs backwards.
template <class Del>
bool ForHverAarsdel(DayNo fra, DayNo til, Del del) {
  const int foerste = AarAfDagNr(fra), sidste = AarAfDagNr(til);
  if (sidste < foerste || til < fra) return false;
  // 15 Nov 2013 to 10 Feb 2015 gives three calls: to 31 Dec 2013, all of 2014, and from 1 Jan
  // 2015. Within one year the single call has both flags set.
  for (int aar = foerste; aar <= sidste; ++aar) {
    const DayNo start = aar == foerste ? fra : base::DMYToDayNo(1, 1, aar);
    const DayNo slut = aar == sidste ? til : base::DMYToDayNo(31, 12, aar);
    del(start, slut, aar == foerste, aar == sidste);
  }
  return true;
}

// Sums a one-year count over the calendar-year parts of [fra, til].
template <class EtAar>
std::uint16_t OverAar(DayNo fra, DayNo til, EtAar etAar) {
  int sum = 0;
  ForHverAarsdel(fra, til, [&](DayNo start, DayNo slut, bool, bool) { sum += etAar(start, slut); });
  return static_cast<std::uint16_t>(sum);
}

int DageIMaaned(int maaned, int aar) {
  switch (maaned) {
    case 2: return ErSkudaar(aar) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

// Two digits of the text from pos as a number; 0 when they are not digits.
int ToCifre(std::string_view tekst, std::size_t pos) {
  if (tekst.size() < pos + 2) return 0;
  const char a = tekst[pos], b = tekst[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

int AarAfDagNr(DayNo dato) { return Opdel(dato).aar; }

bool ErSkudaar(int aar) { return base::ValidDMY(29, 2, aar); }

DayNo DagNrAfDMY(int dag, int maaned, int aar) { return base::DMYToDayNo(dag, maaned, aar); }

int DagIAaret(DayNo dato) { return dato - base::DMYToDayNo(1, 1, AarAfDagNr(dato)) + 1; }

std::uint16_t DageMellemDatoerIAar(DayNo fra, DayNo til) {
  DMY f{}, t{};
  if (!SammeAarFremad(fra, til, f, t)) return 365;
  const DayNo jan1 = base::DMYToDayNo(1, 1, f.aar);
  const int s = fra - jan1 + 1, e = til - jan1 + 1;
  int n = e - s + 1;
  // Day 60 of a leap year is 29 February. 1 Jan to 29 Feb 2012 gives 59 and the whole year 365,
  // but 1 Feb to 31 Mar gives 60, as a leap day inside such a period counts.
  if (ErSkudaar(f.aar)) {
    if (s == 60) --n;
    if (e == 60) --n;
    if (s == 1 && e == 366) --n;
    if (s == 2 && e == 366) --n;
    if (s == 1 && e == 365) --n;
  }
  return static_cast<std::uint16_t>(n);
}

std::uint16_t DageIPeriode(DayNo fra, DayNo til) { return OverAar(fra, til, DageMellemDatoerIAar); }

std::uint16_t DageUdenSkuddag(DayNo fra, DayNo til) {
  DMY f{}, t{};
  if (!SammeAarFremad(fra, til, f, t)) return 365;
  const DayNo jan1 = base::DMYToDayNo(1, 1, f.aar);
  const int s = fra - jan1 + 1, e = til - jan1 + 1;
  const int n = e - s + 1;
  // Here the leap day is left out wherever it lies: 1 Feb to 31 Mar 2012 gives 59.
  if (ErSkudaar(f.aar) && s <= 60 && e >= 60) return static_cast<std::uint16_t>(n - 1);
  return static_cast<std::uint16_t>(n);
}

std::uint16_t DageUdenSkuddagIPeriode(DayNo fra, DayNo til) { return OverAar(fra, til, DageUdenSkuddag); }

std::uint16_t MaanederIAar(DayNo fra, DayNo til) {
  DMY f{}, t{};
  if (!SammeAarFremad(fra, til, f, t)) return 0;
  // The number of month firsts in the period: 15 Mar to 10 Jun gives 3, 1 Mar to 10 Jun 4. The end
  // day has no influence.
  return static_cast<std::uint16_t>(t.maaned - f.maaned + (f.dag == 1 ? 1 : 0));
}

std::uint16_t MaanederIPeriode(DayNo fra, DayNo til) { return OverAar(fra, til, MaanederIAar); }

std::uint16_t Dage360IAar(DayNo fra, DayNo til, DayNo nedre, DayNo oevre) {
  const DMY s = Opdel(nedre != 0 && fra < nedre ? nedre : fra);
  const DMY e = Opdel(oevre != 0 && til > oevre ? oevre : til);
  // The 31st counts as the 30th: 15 Jan to 31 Mar gives 90 - 15 + 1 = 76. The year is not in the
  // formula, so both dates must lie in the same one.
  const int dage = (std::min(e.dag, 30) + 30 * (e.maaned - 1)) - (std::min(s.dag, 30) + 30 * (s.maaned - 1)) + 1;
  return static_cast<std::uint16_t>(std::clamp(dage, 0, 360));
}

std::uint16_t Dage360(DayNo fra, DayNo til, DayNo nedre, DayNo oevre) {
  int sum = 0;
  // The limits, not the period, are cut into years; each part then clips the period.
  ForHverAarsdel(nedre, oevre, [&](DayNo start, DayNo slut, bool, bool) {
    sum += Dage360IAar(fra, til, start, slut);
    // February counts 30 days when a part ends with it.
    const DMY e = Opdel(slut);
    if (e.maaned == 2 && e.dag == DageIMaaned(2, e.aar)) sum += ErSkudaar(e.aar) ? 1 : 2;
  });
  return static_cast<std::uint16_t>(std::min(sum, 360));
}

// 15 Mar to 10 Jun gives 17 days, 2 whole months and 10 days: the month difference 3 loses one
// because June is not complete.
MaanedsOpdeling OpdelMaaned(DayNo fra, DayNo til) {
  MaanedsOpdeling r;
  DMY f{}, t{};
  if (!SammeAarFremad(fra, til, f, t)) return r;
  r.dageIStartMaaned = static_cast<std::uint16_t>(DageIMaaned(f.maaned, f.aar));
  r.dageISlutMaaned = static_cast<std::uint16_t>(DageIMaaned(t.maaned, t.aar));
  int hele = t.maaned - f.maaned;
  if (f.dag == 1)
    ++hele;
  else
    r.foersteDelDage = static_cast<std::uint16_t>(r.dageIStartMaaned - f.dag + 1);
  if (t.dag < r.dageISlutMaaned) {
    r.sidsteDelDage = static_cast<std::uint16_t>(t.dag);
    if (hele != 0) --hele;
  }
  // Comes last because it overrides the counts above: within one month all days go into
  // foersteDelDage, so 1 to 31 March gives 31 days and no whole month.
  if (f.maaned == t.maaned) {
    r.foersteDelDage = static_cast<std::uint16_t>(til - fra + 1);
    r.sidsteDelDage = 0;
    hele = 0;
  }
  r.heleMaaneder = static_cast<std::uint16_t>(hele);
  return r;
}

MaanedsOpdeling OpdelPeriodePaaAar(DayNo fra, DayNo til) {
  MaanedsOpdeling r;
  ForHverAarsdel(fra, til, [&](DayNo start, DayNo slut, bool foerste, bool sidste) {
    const MaanedsOpdeling del = OpdelMaaned(start, slut);
    if (foerste) {
      r.dageIStartMaaned = del.dageIStartMaaned;
      r.foersteDelDage = del.foersteDelDage;
    }
    // 15 Nov 2013 to 10 Feb 2015 gives 1 + 12 + 1 = 14 whole months, with 16 days before and 10
    // after.
    r.heleMaaneder = static_cast<std::uint16_t>(r.heleMaaneder + del.heleMaaneder);
    if (sidste) {
      r.dageISlutMaaned = del.dageISlutMaaned;
      r.sidsteDelDage = del.sidsteDelDage;
    }
  });
  return r;
}

CprFoedsel FoedselAfCpr(std::string_view cpr) {
  const std::string tekst = platform::utf8Truncate(cpr, 11);
  // A day or month that is not two digits becomes 0.
  return {ToCifre(tekst, 0), ToCifre(tekst, 2), base::CprBirthYear(tekst)};
}

int AlderVedDato(int dag, int maaned, int aar, const CprFoedsel& f) {
  const int alder = aar - f.aar;
  // The birthday itself counts: someone born 15 Mar 1950 is 63 on 14 Mar 2014 and 64 the day
  // after.
  return f.maaned < maaned || (f.maaned == maaned && dag >= f.dag) ? alder : alder - 1;
}

// The border lies inside 1939: born 30 June gives 'C', born 1 July 'A'.
char PensionKode(const CprFoedsel& f) { return f.aar > 1939 || (f.aar == 1939 && f.maaned >= 7) ? 'A' : 'C'; }

int AlderVedDato(DayNo dato, const CprFoedsel& f) {
  const DMY d = Opdel(dato);
  return AlderVedDato(d.dag, d.maaned, d.aar, f);
}

int AlderVedDato(DayNo dato, std::string_view cpr) { return AlderVedDato(dato, FoedselAfCpr(cpr)); }

char PensionKodeFraCpr(std::string_view cpr) { return PensionKode(FoedselAfCpr(cpr)); }

bool SammenlignDatoMedAar(int mode, int aar, DayNo dato) {
  const DMY d = Opdel(dato);
  // A month outside 1 to 12 is treated as January.
  const int maaned = d.maaned < 1 || d.maaned > 12 ? 1 : d.maaned;
  // For aar 2014, 31 Dec 2013 is true in modes 0 and 1, 1 Feb 2014 in modes 0 and 2, and a day in
  // January 2014 in none.
  switch (mode) {
    case 0: return !(d.aar == aar && maaned == 1);
    case 1: return d.aar < aar;
    case 2: return d.aar > aar || (d.aar == aar && maaned >= 2);
    default: return false;
  }
}

}  // namespace quarel::customer_data
