/*
 * Works out, for one kind of deficit at a time, what each person uses of the amount brought
 * forward and what goes on to the next year. BeregnArt reads the customer's fields, the sums and
 * R3, and returns its figures without changing anything, so R3 must already hold the year's
 * amounts. BeregnFremfoertUnderskud then limits the use to what is available, stores the figures
 * in FremfoertUnderskud and, for an undivided estate, moves the deceased's carried amounts to the
 * survivor.
 */
#include "tax_calc/core/carried_deficits.h"

#include <algorithm>

#include "base/numbers.h"
#include "customer_data/skattepost_felter.h"

namespace quarel::tax_calc {
namespace {

using std::max;
using std::min;
using customer_data::SkatBlok;

// One kind of one person: brought forward (T), debt-settlement reduction (D), available (B), the new
// deficit (N) and what may be used of the earlier one (C).
struct Underskud {
  double T = 0, D = 0, B = 0, N = 0, C = 0;
};

Underskud BeregnArt(const Beregning& b, int art, std::uint8_t aarIdx, int p, const ForretningsResultat& felt019Kopi) {
  const auto felt = [&](customer_data::Blok blok) { return b.SkatRec.Beloeb(blok, p, 1); };
  const auto summer = [&](int gruppe) { return b.Summer(gruppe, p, 1); };
  const ResultatPerson& r = b.R3[p];
  Underskud u;
  switch (art) {
    case 1: {
      u.T = felt(SkatBlok("0454"));
      u.D = summer(sum::Sum107);
      u.B = felt(SkatBlok("0454")) - summer(sum::Sum107);
      const double a = max(0.0, r.RestPersonfradrag);
      const double h = max(0.0, b.PersonGrundlag.Sum44[p]);
      // At most one of N and C is above zero. With a = 100 and h = 60 the new deficit is 40 and C
      // is 0; with a = 30 and h = 100 there is no new deficit and C is 70.
      u.N = max(0.0, a - h);
      u.C = max(0.0, h - max(0.0, a - max(0.0, u.N)));
      break;
    }
    case 2:
      u.T = felt(SkatBlok("0455"));
      u.D = summer(sum::Sum108);
      u.B = felt(SkatBlok("0455")) - summer(sum::Sum108);
      u.N = max(0.0, r.NegPersIndk);
      u.C = r.PuljeBrugtPersonligRes + r.PuljeBrugtKapitalRes;
      break;
    case 3:
      u.T = felt(SkatBlok("0467"));
      u.B = felt(SkatBlok("0467"));
      // The sign turns here: a negative business result becomes a positive deficit, and a profit
      // gives 0.
      u.N = max(0.0, -felt019Kopi(b, p));
      u.C = summer(sum::Fordelt467);
      break;
    case 5: {
      const double sats = b.Aarstabeller.FordelingsSats.VedIndeks(aarIdx);
      u.T = felt(SkatBlok("0576"));
      u.D = summer(sum::Sum109) * sats;
      // Only B is rounded; D keeps its decimals, so T - D can differ slightly from B.
      u.B = base::RoundByMode(0, felt(SkatBlok("0576")) - summer(sum::Sum109) * sats);
      const double s = min(0.0, r.AktieskatH) + min(0.0, r.AktieskatL) + min(0.0, r.AktieskatAndenDel) +
                       r.ModregningIndkomstSkat;
      // The share taxes are negative amounts here, hence the minus signs. v is what is consumed in
      // the year: this year's negative tax plus the earlier one, less what is carried on.
      const double v = max(0.0, -min(s, 0.0) - min(0.0, r.AktSkatTidl) - max(0.0, r.AktSkatFremf));
      // The earlier amount is consumed first and only the rest of v reduces this year's. With s =
      // -100, AktSkatTidl = -50 and AktSkatFremf = 30, v is 120, C is 50 and N is 100 - 70 = 30.
      u.C = min(max(v, 0.0), -min(0.0, r.AktSkatTidl));
      u.N = max(0.0, -min(s, 0.0) - (v - u.C));
      break;
    }
    default:
      break;
  }
  // Under the researcher scheme the new deficit is capped; the use of the earlier one is not.
  const int s = Aegtefaelle(p);
  // Under joint taxation the spouse's value 2 is enough to bring this person under the cap as
  // well.
  const bool forsker =
      b.Param.Forskerordning[p] == 2 || (b.Param.Sambeskatning != 0 && b.Param.Forskerordning[s] == 2);
  if (forsker && (art == 1 || art == 2)) {
    const double loft = summer(art == 1 ? sum::ForskerAndelKopi : sum::ForskerAndel2Kopi);
    if (u.N > loft) u.N = loft;
  }
  return u;
}

}  // namespace

void BeregnFremfoertUnderskud(Beregning& b, int art, std::uint8_t aarIdx, const ForretningsResultat& felt019Kopi) {
  FremfoertUnderskudRec& f = b.FremfoertUnderskud;
  for (int p = 1; p <= 2; ++p) {
    if (art == 4) {
      // Kind 4 has no calculation; its run clears the entries of both 4 and 6, so nothing from an
      // earlier run remains there.
      for (int k : {4, 6}) {
        f.UnderskudFremfoert[k][1][p] = 0;
        f.UnderskudFremfoert[k][2][p] = 0;
        f.UnderskudTidligereAar[k][p] = 0;
        f.GaeldssaneringReduktion[k][p] = 0;
        f.UnderskudTilRaadighed[k][p] = 0;
        f.UnderskudAnvendt[k][p] = 0;
        f.UnderskudIkkeAnvendeligt[k][p] = 0;
      }
      continue;
    }
    const Underskud u = BeregnArt(b, art, aarIdx, p, felt019Kopi);
    // C says what could be used and B what there is. With B = 80 and C = 50, 50 is used and 30 is
    // left; a negative B gives a use of 0.
    const double anvendt = max(0.0, min(u.B, u.C));
    f.UnderskudFremfoert[art][1][p] = u.N;
    f.UnderskudFremfoert[art][2][p] = u.B - anvendt;
    f.UnderskudTidligereAar[art][p] = u.T;
    f.GaeldssaneringReduktion[art][p] = u.D;
    f.UnderskudTilRaadighed[art][p] = u.B;
    f.UnderskudAnvendt[art][p] = anvendt;
    f.UnderskudIkkeAnvendeligt[art][p] = 0;

    // The contribution-base deficit never carries forward more than the personal-income deficit.
    if (art == 3) {
      for (int oprindelse = 1; oprindelse <= 2; ++oprindelse) {
        // Origin 1 is the new deficit and origin 2 the rest of the earlier one, and each is
        // compared with its own kind 2 entry. With 100 against 60, 60 is carried on and 40 is
        // recorded as not usable.
        const double x = max(0.0, f.UnderskudFremfoert[3][oprindelse][p] - f.UnderskudFremfoert[2][oprindelse][p]);
        if (x > 0) {
          f.UnderskudFremfoert[3][oprindelse][p] -= x;
          f.UnderskudIkkeAnvendeligt[3][p] = x;
        }
      }
    }
  }

  const int efterlevende = b.Param.EfterlevendePerson;
  if (art == 4 || b.Param.UskiftetBo == 0 || (efterlevende != 1 && efterlevende != 2)) return;
  const int afdoed = Aegtefaelle(efterlevende);
  if (art == 1) {
    // Must come before the loop below, which clears the deceased's entries. A deceased with 70 new
    // and 30 left gives the survivor -100, and the deceased gets the opposite sign further down.
    b.R3[efterlevende].UnderskudOverfoertVedDoed =
        0 - f.UnderskudFremfoert[1][1][afdoed] - f.UnderskudFremfoert[1][2][afdoed];
  }
  for (int oprindelse = 1; oprindelse <= 2; ++oprindelse) {
    PersonPar<double>& fremfoert = f.UnderskudFremfoert[art][oprindelse];
    // Only the carried-forward amounts move; the use, the reduction and the available amount stay
    // with the person they were calculated for.
    fremfoert[efterlevende] += fremfoert[afdoed];
    fremfoert[afdoed] = 0;
  }
  if (art == 1) {
    b.R3[afdoed].UnderskudOverfoertVedDoed = -b.R3[efterlevende].UnderskudOverfoertVedDoed;
    b.R2[efterlevende].UnderskudOverfoertVedDoed = b.R3[efterlevende].UnderskudOverfoertVedDoed;
    b.R2[afdoed].UnderskudOverfoertVedDoed = -b.R2[efterlevende].UnderskudOverfoertVedDoed;
  }
}

}  // namespace quarel::tax_calc
