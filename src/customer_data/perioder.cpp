#include "customer_data/perioder.h"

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

bool SammeAarFremad(DayNo fra, DayNo til) { return til >= fra && AarAfDagNr(fra) == AarAfDagNr(til); }

// Sums a one-year count over the calendar-year parts of [fra, til].
template <class EtAar>
std::uint16_t OverAar(DayNo fra, DayNo til, EtAar etAar) {
  const int foerste = AarAfDagNr(fra), sidste = AarAfDagNr(til);
  if (sidste < foerste || til < fra) return 0;
  int sum = 0;
  for (int aar = foerste; aar <= sidste; ++aar) {
    const DayNo start = aar == foerste ? fra : base::DMYToDayNo(1, 1, aar);
    const DayNo slut = aar == sidste ? til : base::DMYToDayNo(31, 12, aar);
    sum += etAar(start, slut);
  }
  return static_cast<std::uint16_t>(sum);
}

}  // namespace

int AarAfDagNr(DayNo dato) { return Opdel(dato).aar; }

bool ErSkudaar(int aar) { return base::ValidDMY(29, 2, aar); }

DayNo DagNrAfDMY(int dag, int maaned, int aar) { return base::DMYToDayNo(dag, maaned, aar); }

int DagIAaret(DayNo dato) { return dato - base::DMYToDayNo(1, 1, AarAfDagNr(dato)) + 1; }

std::uint16_t DageMellemDatoerIAar(DayNo fra, DayNo til) {
  if (!SammeAarFremad(fra, til)) return 365;
  const int s = DagIAaret(fra), e = DagIAaret(til);
  int n = e - s + 1;
  if (ErSkudaar(AarAfDagNr(fra))) {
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
  if (!SammeAarFremad(fra, til)) return 365;
  const int s = DagIAaret(fra), e = DagIAaret(til);
  const int n = e - s + 1;
  if (ErSkudaar(AarAfDagNr(fra)) && s <= 60 && e >= 60) return static_cast<std::uint16_t>(n - 1);
  return static_cast<std::uint16_t>(n);
}

std::uint16_t DageUdenSkuddagIPeriode(DayNo fra, DayNo til) { return OverAar(fra, til, DageUdenSkuddag); }

std::uint16_t MaanederIAar(DayNo fra, DayNo til) {
  if (!SammeAarFremad(fra, til)) return 0;
  const DMY f = Opdel(fra), t = Opdel(til);
  return static_cast<std::uint16_t>(t.maaned - f.maaned + (f.dag == 1 ? 1 : 0));
}

std::uint16_t MaanederIPeriode(DayNo fra, DayNo til) { return OverAar(fra, til, MaanederIAar); }

bool SammenlignDatoMedAar(int mode, int aar, DayNo dato) {
  const DMY d = Opdel(dato);
  const int maaned = d.maaned < 1 || d.maaned > 12 ? 1 : d.maaned;
  switch (mode) {
    case 0: return !(d.aar == aar && maaned == 1);
    case 1: return d.aar < aar;
    case 2: return d.aar > aar || (d.aar == aar && maaned >= 2);
    default: return false;
  }
}

}  // namespace quarel::customer_data
