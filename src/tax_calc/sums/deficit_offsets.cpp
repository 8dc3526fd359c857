#include "tax_calc/sums/deficit_offsets.h"

#include <initializer_list>

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

using base::MaxDouble;
using base::MinDouble;
using base::ZeroIfTiny;
using Par = PersonPar<double>;

constexpr int HeltAar = 365;

struct Input {
  PersonPar<int> D;  // days when the person's amounts are converted to a whole year, else 365
  Par K, KH;         // capital income, part-year and whole-year
  Par V, VH;         // business personal base, part-year and whole-year
};

// Where one offset run puts its amounts. The whole-year run of a divided estate keeps no total.
struct Maal {
  Par& kapital;
  Par& personlig;
  Par* iAlt;
};

// One offset run. joint: both persons together; otherwise person p alone.
void Koersel(bool joint, int p, Par kc, const Par& vc, Maal maal) {
  Par w, ak, ap;
  for (int k = 1; k <= 2; ++k) w[k] = -MinDouble(vc[k], 0);
  if (joint) {
    const double s = MaxDouble(0, kc[1] + kc[2]);
    for (int k = 1; k <= 2; ++k) {
      // A spouse's negative capital income is netted against the other's positive one.
      if (kc[k] < 0) {
        kc[Aegtefaelle(k)] = s;
        kc[k] = 0;
      }
    }
    const double wt = w[1] + w[2];
    const double ko = MinDouble(wt, s);
    const double rest = wt - ko;
    if (ZeroIfTiny(wt) != 0 && ko > 0) {
      // Each person's own capital income first, then what the couple still has, person 1 first.
      for (int k = 1; k <= 2; ++k) ak[k] = MinDouble(w[k], MaxDouble(0, kc[k]));
      for (int k = 1; k <= 2; ++k) ak[k] += MinDouble(w[k] - ak[k], MaxDouble(0, kc[1] + kc[2] - ak[1] - ak[2]));
    }
    if (rest > 0)
      for (int k = 1; k <= 2; ++k) ap[k] = w[k] - ak[k];
  } else {
    const double ko = MinDouble(w[p], MaxDouble(0, kc[p]));
    const double rest = w[p] - ko;
    if (ZeroIfTiny(w[p]) != 0 && ko > 0) ak[p] = ko;
    if (rest > 0) ap[p] = rest;
  }
  for (int k = 1; k <= 2; ++k) {
    maal.kapital[k] += ak[k];
    maal.personlig[k] += ap[k];
    if (maal.iAlt != nullptr) (*maal.iAlt)[k] = ak[k] + ap[k];
  }
}

void NulstilPerson(UnderskudRec& u, int p) {
  for (Par* par : {&u.ModregnetUnderskudOevrig, &u.ModregnetUnderskudKapital, &u.ModregnetUnderskudVirk,
                   &u.ModregnetUnderskudIAlt, &u.ModregnetUnderskudIAlt2, &u.ModregnetUnderskudOevrigHelaar,
                   &u.ModregnetUnderskudKapitalHelaar, &u.ModregnetUnderskudVirkHelaar, &u.UdaekketUnderskud,
                   &u.ModregnetUnderskudIAltHelaar, &u.ModregnetUnderskudIAlt2Helaar}) {
    (*par)[p] = 0;
  }
}

// A part-year amount as a whole-year amount; a period without days gives 0.
double Helaar(double vaerdi, int dage) { return dage == 0 ? 0 : vaerdi / dage * HeltAar; }

// One pass over the treated persons: person p alone, or both (p = 0).
void Pas(UnderskudRec& u, const BeregnParamRec& param, const Input& in, int p) {
  const bool joint = p == 0;
  const auto behandlede = [&](auto&& f) {
    for (int k = 1; k <= 2; ++k)
      if (joint || k == p) f(k);
  };

  behandlede([&](int k) { NulstilPerson(u, k); });

  Koersel(joint, p, in.K, in.V, {u.ModregnetUnderskudKapital, u.ModregnetUnderskudVirk, &u.ModregnetUnderskudIAlt});
  const bool skiftetBo = !joint && param.SkiftetBo;
  if (skiftetBo) {
    Koersel(false, p, in.KH, in.VH, {u.ModregnetUnderskudKapitalHelaar, u.ModregnetUnderskudVirkHelaar, nullptr});
  } else {
    behandlede([&](int k) {
      const int d = in.D[k];
      u.ModregnetUnderskudOevrigHelaar[k] = Helaar(u.ModregnetUnderskudOevrig[k], d);
      u.ModregnetUnderskudKapitalHelaar[k] = Helaar(u.ModregnetUnderskudKapital[k], d);
      u.ModregnetUnderskudVirkHelaar[k] = Helaar(u.ModregnetUnderskudVirk[k], d);
      u.ModregnetUnderskudIAltHelaar[k] = Helaar(u.ModregnetUnderskudIAlt[k], d);
      u.ModregnetUnderskudIAlt2Helaar[k] = Helaar(u.ModregnetUnderskudIAlt2[k], d);
    });
  }

  behandlede([&](int k) {
    u.UdaekketUnderskud[k] =
        MaxDouble(0, -(u.ModregnetUnderskudKapitalHelaar[k] + u.ModregnetUnderskudVirkHelaar[k] + in.VH[k]));
  });
}

}  // namespace

void BeregnUnderskudsModregning(Beregning& b) {
  const BeregnParamRec& param = b.Param;
  const bool toPersoner = param.Gift || param.Samboende;

  Input in;
  for (int p = 1; p <= 2; ++p) {
    in.D[p] = HeltAar;
    if (p == 2 && !toPersoner) continue;
    in.D[p] = customer_data::PeriodeDageVedOmregning(p, b.Stamdata);
    in.K[p] = b.Summer(sum::Kapitalindkomst, p, 1);
    in.KH[p] = b.Summer(sum::Kapitalindkomst, p, 2);
    in.V[p] = b.Summer(sum::VirkPersonligGrundlag, p, 1);
    in.VH[p] = in.D[p] < HeltAar ? b.Summer(sum::VirkPersonligGrundlag, p, 2) : in.V[p];
  }

  if (param.Sambeskatning) {
    Pas(b.Underskud, param, in, 0);
  } else if (!toPersoner) {
    Pas(b.Underskud, param, in, 1);
  } else {
    Pas(b.Underskud, param, in, 2);
    Pas(b.Underskud, param, in, 1);
  }
}

}  // namespace quarel::tax_calc
