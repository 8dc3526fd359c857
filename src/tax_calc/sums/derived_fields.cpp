/*
 * Works out each person's contribution bases and contributions from the part-year column, and
 * reads amounts by the rule for an undivided estate. BeregnAfledteFelter starts from an empty
 * record and fills it person by person, so it can be repeated whenever its inputs change. The
 * bases fall into groups A, B and C, whose contributions are calculated piece by piece and then
 * totalled. The derived sums it reads must be in place before the call.
 */
#include "tax_calc/sums/derived_fields.h"

#include <algorithm>
#include <initializer_list>

#include "base/numbers.h"
#include "customer_data/skattepost_felter.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

using customer_data::Blok;
using customer_data::SkatBlok;

constexpr int AfrundNed = 3;
constexpr int Art = 2;

double Felter(const Beregning& b, int p, std::initializer_list<Blok> felter) {
  double s = 0;
  for (Blok f : felter) s += b.SkatRec.Beloeb(f, p, 1);
  return s;
}

double Felt(const Beregning& b, Blok felt, int p) { return b.SkatRec.Beloeb(felt, p, 1); }

// The surviving spouse of an undivided estate carries both persons' amounts.
template <class Vaerdi>
double BoBeloeb(const BeregnParamRec& param, int person, Vaerdi vaerdi) {
  if (param.Doedsfald && param.UskiftetBo) {
    // The other person gets 0, so the joint amount is not counted twice when both persons are
    // added up.
    if (person != param.EfterlevendePerson) return 0;
    // Each person's amount is rounded before the addition, so the result can differ from rounding
    // the sum.
    return base::RoundByMode(1, vaerdi(person)) + base::RoundByMode(1, vaerdi(Aegtefaelle(person)));
  }
  return base::RoundByMode(1, vaerdi(person));
}

void Person(Beregning& b, int p) {
  PersonAfledtBlok& a = b.PersonAfledt[p];
  const AarsTabeller& t = b.Aarstabeller;
  const double graense25500 = t.Graense25500.IAar(IndkomstAar);
  const double graense8000 = t.Graense8000.IAar(IndkomstAar);
  const bool forsker = b.Stamdata.Pgf48E(p);
  // The labour-market contribution of a base, rounded down; nothing of a negative base.
  const auto c = [&](double grundlag) {
    return BeregnBidragAfGrundlag(b.Satsraekker, p, IndkomstAar, true, grundlag, false, Art, AfrundNed);
  };
  const auto f = [&](Blok felt) { return Felt(b, felt, p); };

  const double samlevendeFradrag = b.Summer(sum::SamlevendeFradrag, p, 1);
  // Negative when the amount stays below the limit. With a limit of 20000, 30000 on field 0260 and
  // 2000 and 1000 on the other two give 7000, while 15000 on field 0260 alone gives -5000, on
  // which c charges nothing.
  const double over25500 = f(SkatBlok("0260")) - f(SkatBlok("0258")) - f(SkatBlok("0259")) - graense25500;
  const double over8000 = f(SkatBlok("0243")) - f(SkatBlok("0568")) - f(SkatBlok("0569")) - graense8000;
  const double forskerOver8000 = f(SkatBlok("0336")) - f(SkatBlok("0337")) - graense8000;

  const double grundlag = f(SkatBlok("1201")) - samlevendeFradrag - f(SkatBlok("0437")) - f(SkatBlok("0491"));
  // The first two terms come down to the contribution of grundlag plus field 1311, so a negative
  // grundlag reduces what field 1311 is charged: -2000 and 5000 are charged as 3000. The remaining
  // amounts are charged one by one, and a negative one does not lower the others.
  a.AMBidragA = c(grundlag) + (c(grundlag + f(SkatBlok("1311"))) - c(grundlag)) + c(f(SkatBlok("0272"))) +
                c(f(SkatBlok("0281"))) + c(f(SkatBlok("0287"))) + c(f(SkatBlok("0294"))) + c(f(SkatBlok("0299"))) +
                c(f(SkatBlok("0282"))) + c(f(SkatBlok("0286"))) + c(over25500) + c(over8000);
  if (forsker) a.AMBidragA += c(f(SkatBlok("0334"))) + c(forskerOver8000);
  a.AMBidragB = c(f(SkatBlok("1207"))) + c(f(SkatBlok("1164"))) + c(f(SkatBlok("1210")));

  a.AMGrundlagLoen = f(SkatBlok("1201")) - samlevendeFradrag + f(SkatBlok("0272"));
  // Kept with the sign reversed, so that AMGrundlagA is a plain sum of its parts.
  a.AMFradragPension = -f(SkatBlok("0437")) - f(SkatBlok("0491"));
  a.AfledtA = forsker ? f(SkatBlok("0334")) : 0;
  // Each excess is floored before the addition: -4000 and 3000 give 3000, not -1000.
  a.AMGrundlagOverGraense = std::max(0.0, over25500) + std::max(0.0, over8000);
  a.AfledtB = forsker ? std::max(0.0, forskerOver8000) : 0;
  a.AMGrundlag1311 = f(SkatBlok("1311"));
  a.AMGrundlagB = Felter(b, p, {SkatBlok("1207"), SkatBlok("1164"), SkatBlok("1210")});
  a.AMGrundlagUdland = Felter(b, p,
                              {SkatBlok("0281"), SkatBlok("0287"), SkatBlok("0294"), SkatBlok("0299"),
                               SkatBlok("0282"), SkatBlok("0286")});
  a.AMGrundlagA = a.AMGrundlagLoen + a.AMFradragPension + a.AfledtA + a.AMGrundlagOverGraense + a.AfledtB +
                  a.AMGrundlagUdland + a.AMGrundlag1311;
  a.AMGrundlagBKopi = a.AMGrundlagB;
  a.AMGrundlagC1 = b.Summer(sum::VirkAMGrundlag, p, 1);
  a.AMGrundlagC2 = b.Summer(sum::AMGrundlag7473, p, 1);
  a.AMGrundlagC3 = b.Summer(sum::AMGrundlag280, p, 1);
  a.AMGrundlagC4 = b.Summer(sum::AMGrundlag232, p, 1);
  a.AMIndeholdtA = Felter(b, p, {SkatBlok("1358"), SkatBlok("3358"), SkatBlok("8358")});
  a.AMIndeholdtB = Felter(b, p, {SkatBlok("2358"), SkatBlok("5358")});
  a.AMIndeholdtC = f(SkatBlok("4358"));
  a.AMIndeholdtIAlt = f(SkatBlok("9358"));

  // The first part of the third group takes what is left, so that the four parts add up to the total.
  a.AfledtD = std::max(0.0, a.AMGrundlagC1 + a.AMGrundlagC2 + a.AMGrundlagC3 + a.AMGrundlagC4);
  // Parts of -500, 300, 100 and 0 total -100, so AfledtD is 0 and the first part becomes 0 - 300 -
  // 100 - 0 = -400.
  a.AMGrundlagC1 = a.AfledtD - a.AMGrundlagC2 - a.AMGrundlagC3 - a.AMGrundlagC4;
  a.AfledtC = a.AMGrundlagA + a.AMGrundlagBKopi + a.AfledtD;

  const double total = c(a.AfledtD);
  a.AMBidragC2 = c(a.AMGrundlagC2);
  a.AMBidragC3 = c(a.AMGrundlagC3);
  a.AMBidragC4 = c(a.AMGrundlagC4);
  // The first part also absorbs the rounding differences: a total of 80 with 24, 15 and 0 for the
  // others leaves 41.
  a.AMBidragC1 = total - a.AMBidragC2 - a.AMBidragC3 - a.AMBidragC4;
  a.AMBidragC = a.AMBidragC1 + a.AMBidragC2 + a.AMBidragC3 + a.AMBidragC4;
  a.AMBidragIAlt = a.AMBidragA + a.AMBidragB + a.AMBidragC;
}

}  // namespace

void BeregnAfledteFelter(Beregning& b) {
  b.PersonAfledt = PersonAfledtRec{};
  for (int p = 1; p <= 2; ++p) Person(b, p);
  if (!b.Omraader.Udgave.NulstilSkattegrundlagSkiftetBo) return;
  // Emptied only after both persons are calculated, and only under the setting tested above;
  // otherwise the deceased person of a divided estate keeps the calculated amounts.
  for (int p = 1; p <= 2; ++p)
    if (b.Stamdata.PersonAfdoedSkiftetBo(p)) b.PersonAfledt[p] = PersonAfledtBlok{};
}

// The estate rule reads the same column for both persons, so the surviving spouse's result never
// mixes part-year and whole-year amounts.
double HentBoFeltBeloeb(const BeregnParamRec& param, customer_data::ConstBeloebBlok felt, int person, int kolonne) {
  return BoBeloeb(param, person, [&](int p) { return felt.Beloeb(p, kolonne); });
}

double HentBoParBeloeb(const BeregnParamRec& param, const PersonPar<double>& par, int person) {
  return BoBeloeb(param, person, [&](int p) { return par[p]; });
}

}  // namespace quarel::tax_calc
