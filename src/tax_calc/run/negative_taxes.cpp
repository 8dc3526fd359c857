/*
 * Evens out negative taxes against positive ones in b.Arbejd, which both functions change in
 * place. ModregnNegativTopskat works on the state taxes of the two spouses, while
 * ModregnNegativeSkatter takes one person at a time through a fixed order: the deficit value, the
 * share tax, then the two tax groups against each other. PersonSkatter is the second function's
 * view of those groups; its stored totals must be refreshed after a change before the next
 * decision reads them.
 */
#include "tax_calc/run/negative_taxes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "tax_calc/run/negative_income.h"
#include "tax_calc/run/run_helpers.h"

namespace quarel::tax_calc {
namespace {

using std::max;
using std::min;

// The six taxes of one person: the personal-income group and the taxable-income group.
struct PersonSkatter {
  // The groups hold addresses of entries in a, so Fordel, Skaler and Nulstil change the record
  // itself; the object must not outlive it.
  PersonSkatter(BeregnArbejdsRec& a, int p)
      : a_(a),
        p_(p),
        personligGruppe{&a.Bundskat[p], &a.Udligningsskat[p], &a.Topskat[p]},
        skattepligtigGruppe{&a.Sundhedsbidrag[p], &a.Kommuneskat[p], &a.Kirkeskat[p]} {}

  double Personlig() const { return Sum(personligGruppe); }
  double Skattepligtig() const { return Sum(skattepligtigGruppe); }

  // Stores the two group totals and the person's total, each through ZeroIfTiny.
  void GemTotaler(double personlig, double skattepligtig) {
    a_.SkatPersonligIndkIAlt[p_] = base::ZeroIfTiny(personlig);
    a_.SkatSkattepligtigIndkIAlt[p_] = base::ZeroIfTiny(skattepligtig);
    a_.SkatIAlt[p_] = base::ZeroIfTiny(personlig + skattepligtig);
  }
  void DanTotaler() { GemTotaler(Personlig(), Skattepligtig()); }
  // P, S and IAlt read the stored totals, which lag behind the taxes until DanTotaler or
  // GemTotaler runs.
  double P() const { return a_.SkatPersonligIndkIAlt[p_]; }
  double S() const { return a_.SkatSkattepligtigIndkIAlt[p_]; }
  double IAlt() const { return a_.SkatIAlt[p_]; }

  // Each tax of the group rises by q times its share of the divisor.
  static void Fordel(const std::array<double*, 3>& gruppe, double q, double divisor) {
    // With the group's own sum as divisor the sum rises by q: -60, -30 and -10 with q 50 and
    // divisor -100 become -30, -15 and -5.
    for (double* x : gruppe) *x += q * *x / divisor;
  }
  void FordelAlle(double q, double divisor) {
    Fordel(personligGruppe, q, divisor);
    Fordel(skattepligtigGruppe, q, divisor);
  }
  void Skaler(double faktor) {
    for (double* x : personligGruppe) *x *= faktor;
    for (double* x : skattepligtigGruppe) *x *= faktor;
  }
  static void Nulstil(const std::array<double*, 3>& gruppe) {
    for (double* x : gruppe) *x = 0;
  }

  static double Sum(const std::array<double*, 3>& gruppe) { return *gruppe[0] + *gruppe[1] + *gruppe[2]; }

  BeregnArbejdsRec& a_;
  const int p_;
  const std::array<double*, 3> personligGruppe, skattepligtigGruppe;
};

}  // namespace

void ModregnNegativTopskat(Beregning& b, int foerst, int anden) {
  BeregnArbejdsRec& a = b.Arbejd;
  double& top = a.Topskat[anden];
  double& bund = a.Bundskat[anden];
  double& udl = a.Udligningsskat[anden];
  if (top >= 0) return;
  // The person's own taxes can carry it: top -100, bottom 60 and equalization 70 end as 0, 0 and
  // 30.
  if (top + udl + bund >= 0) {
    bund += top;
    top = 0;
    if (bund < 0) {
      udl += bund;
      bund = 0;
    }
    return;
  }
  // The own taxes fall short, so the net deficit goes to foerst and passes there from top to
  // bottom to equalization tax, which may end negative.
  a.Topskat[foerst] += top + udl + bund;
  top = bund = udl = 0;
  if (a.Topskat[foerst] < 0) {
    a.Bundskat[foerst] += a.Topskat[foerst];
    a.Topskat[foerst] = 0;
  }
  if (a.Bundskat[foerst] < 0) {
    a.Udligningsskat[foerst] += a.Bundskat[foerst];
    a.Bundskat[foerst] = 0;
  }
}

void ModregnNegativeSkatter(Beregning& b, int flag) {
  BeregnArbejdsRec& a = b.Arbejd;
  for (int p = 1; p <= a.AntalPersonerIKoersel; ++p) {
    const double r = ProportionalSats(b, p);
    PersonSkatter s(a, p);
    double& aktieskat = a.AktieskatHoejEfterDeling[p];

    // The share-tax value of the deficit moves into the taxes in proportion.
    const double vaerdi = a.UnderskudAktieskatVaerdi[p];
    if (vaerdi > 0) {
      const double total = s.Personlig() + s.Skattepligtig();
      // Scaling adds vaerdi to the sum whatever its sign: total -200 and vaerdi 50 give factor
      // 0.75 and sum -150.
      if (total != 0) s.Skaler(1 + vaerdi / total);
      ModregnBeloeb(aktieskat, vaerdi);
      a.UnderskudAktieskatVaerdi[p] = 0;
    }

    s.DanTotaler();
    // Decided before the share tax is used and kept for both steps below; q is capped at the
    // deficit, so the total rises to 0 at most.
    const bool negativ = s.IAlt() < 0;
    if (negativ && aktieskat > 0) {
      const double q = min(aktieskat, -s.IAlt());
      if (s.P() < 0 && s.S() < 0) {
        s.FordelAlle(q, s.IAlt());
      } else if (s.P() >= 0 && s.S() < 0) {
        PersonSkatter::Fordel(s.skattepligtigGruppe, q, s.S());
      } else if (s.P() < 0 && s.S() >= 0) {
        PersonSkatter::Fordel(s.personligGruppe, q, s.P());
      }
      s.DanTotaler();
      ModregnBeloeb(aktieskat, q);
      if (flag != 0) a.AktieskatHModregnet[p] -= q;
    }
    // The total is not above 0 here, so q is the whole of P and the personal group can be cleared:
    // P 30 and S -100 become 0 and -70.
    if (negativ && s.S() < 0 && s.P() > 0) {
      const double q = min(s.P(), -s.S());
      a.StatsskatDaekning[p] += Kvotient(q, r);
      PersonSkatter::Fordel(s.skattepligtigGruppe, q, s.S());
      PersonSkatter::Nulstil(s.personligGruppe);
      s.GemTotaler(0, s.Skattepligtig());
    }

    if (s.IAlt() <= -0.5) continue;
    double personlig = s.P();
    double skattepligtig = s.S();
    if (skattepligtig < 0 && personlig > 0) {
      a.StatsskatDaekning[p] += Kvotient(min(personlig, -skattepligtig), r);
      personlig += skattepligtig;
      // Bottom tax pays first, then top, then equalization tax: 50, 30 and 0 against -60 become 0,
      // 20 and 0.
      a.Bundskat[p] += skattepligtig;
      PersonSkatter::Nulstil(s.skattepligtigGruppe);
      skattepligtig = 0;
      if (a.Bundskat[p] < 0) {
        a.Topskat[p] += a.Bundskat[p];
        a.Bundskat[p] = 0;
      }
      if (a.Topskat[p] < 0) {
        a.Udligningsskat[p] += a.Topskat[p];
        a.Topskat[p] = 0;
      }
    }
    if (skattepligtig > 0 && personlig < 0) {
      skattepligtig += personlig;
      a.Sundhedsbidrag[p] += personlig;
      PersonSkatter::Nulstil(s.personligGruppe);
      personlig = 0;
      if (a.Sundhedsbidrag[p] < 0) {
        // The municipal and church tax take the rest in proportion; with neither there is nothing to
        // spread it on.
        const double kommKirke = a.Kommuneskat[p] + a.Kirkeskat[p];
        if (kommKirke != 0) {
          // Health 20, municipal 90 and church 10 against -70 leave -50 after the health
          // contribution, so d is 0.5 and the two fall to 45 and 5.
          const double d = std::fabs(a.Sundhedsbidrag[p]) / kommKirke;
          a.Kommuneskat[p] -= a.Kommuneskat[p] * d;
          a.Kirkeskat[p] -= a.Kirkeskat[p] * d;
        }
        a.Sundhedsbidrag[p] = 0;
      }
    }
    s.GemTotaler(personlig, skattepligtig);
  }
}

}  // namespace quarel::tax_calc
