/*
 * Nets capital income within a couple and then spends each person's pool on capital and personal
 * income. FlytKapitalIndkomst rewrites the net amounts in the work record, whereas the estate's
 * netting in BeregnKapitalReduktion works on local copies. Own income is reduced before the
 * spouse's and capital income before personal income, and each stage gets just what the one before
 * left in the pool.
 */
#include "tax_calc/run/spouse_capital.h"

#include <algorithm>

namespace quarel::tax_calc {

void FlytKapitalIndkomst(BeregnArbejdsRec& arbejd, int i) {
  const int j = Aegtefaelle(i);
  ParOgPersoner<double>& n = arbejd.KapitalIndkomstNetto;
  // Element 0 is the couple's sum and must already match both persons. With -30 for i and 100 for
  // j it is 70: j gets 70, i gets 0, and the moves recorded are -30 and 30.
  const double par = n[0];
  if (par > 0) {
    arbejd.KapitalIndkomstFlyttet[i] = n[i];
    arbejd.KapitalIndkomstFlyttet[j] = -n[i];
    n[j] = par;
    n[i] = 0;
  } else {
    arbejd.KapitalIndkomstFlyttet[j] = n[j];
    arbejd.KapitalIndkomstFlyttet[i] = -n[j];
    n[i] = par;
    n[j] = 0;
  }
}

void ModregnKapitalIndkomstPar(Beregning& b) {
  if (b.Param.Sambeskatning == 0) return;
  BeregnArbejdsRec& a = b.Arbejd;
  if (a.KapitalIndkomstNetto[1] <= 0 && a.KapitalIndkomstNetto[2] > 0) FlytKapitalIndkomst(a, 1);
  // Cannot follow a move by the line above, which leaves person 1 at zero or below.
  if (a.KapitalIndkomstNetto[1] > 0 && a.KapitalIndkomstNetto[2] < 0) FlytKapitalIndkomst(a, 2);
}

namespace {

// Undivided estate: a positive amount of one person and a negative amount of the spouse become their
// sum on the side of its sign.
void NetAfUskiftetBo(PersonPar<double>& x) {
  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    if (x[p] > 0 && x[s] < 0) {
      // 100 and -30 become 70 and 0; 100 and -130 become 0 and -30.
      const double sum = x[p] + x[s];
      if (sum > 0) {
        x[p] = sum;
        x[s] = 0;
      } else {
        x[s] = sum;
        x[p] = 0;
      }
    }
  }
}

}  // namespace

void BeregnKapitalReduktion(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const bool sambeskatning = b.Param.Sambeskatning != 0;
  const bool uskiftetBo = b.Param.UskiftetBo != 0;
  const bool medAegtefaelle = sambeskatning || uskiftetBo;

  for (int p = 1; p <= 2; ++p) {
    a.KapitalReduktion[p] = 0;
    a.PuljeBrugtKapital[p] = 0;
    a.PersonligReduktion[p] = 0;
    a.PuljeBrugtPersonlig[p] = 0;
  }
  a.AntalPersonerIKoersel = sambeskatning ? 2 : 1;
  const int antal = a.AntalPersonerIKoersel;

  // A person outside the run counts with 0 everywhere.
  PersonPar<double> pulje, hel, del, loft, dage;
  for (int p = 1; p <= antal; ++p) {
    pulje[p] = g.Sum45[p];
    hel[p] = a.KapitalIndkomstArbejd1[p];
    dage[p] = g.DageIPerioden[p];
    del[p] = hel[p] / 365 * dage[p];
    loft[p] = del[p];
  }

  if (uskiftetBo) {
    NetAfUskiftetBo(del);
    NetAfUskiftetBo(hel);
    for (int p = 1; p <= 2; ++p) loft[p] = std::max(std::min(hel[p], del[p]), 0.0);
  }

  // The couple's capital income caps what the pools may take from it.
  const auto parLoft = [&](int p) { return std::max(loft[p] + loft[Aegtefaelle(p)], 0.0); };

  for (int p = 1; p <= antal; ++p) {
    double r = std::max(std::min(pulje[p], loft[p]), 0.0);
    if (medAegtefaelle) r = std::min(r, parLoft(p));
    pulje[p] -= r;
    a.KapitalReduktion[p] += r;
    a.PuljeBrugtKapital[p] += r;
  }
  if (medAegtefaelle) {
    for (int p = 1; p <= antal; ++p) {
      const int s = Aegtefaelle(p);
      // loft is not lowered by the loop above, so what the spouse's own pool took is subtracted
      // here. The use is booked on the pool's owner, the reduction on the income's owner.
      const double r =
          std::min(std::max(std::min(pulje[p], loft[s] - a.KapitalReduktion[s]), 0.0), parLoft(p));
      pulje[p] -= r;
      a.KapitalReduktion[s] += r;
      a.PuljeBrugtKapital[p] += r;
    }
  }

  // Reads the base at each call, so a later pool meets a base already lowered by an earlier one.
  const auto periodensIndkomst = [&](int p) { return a.PersonligIndkomstGrundlag[p] / 365 * dage[p]; };
  for (int p = 1; p <= antal; ++p) {
    const double r = std::max(std::min(pulje[p], periodensIndkomst(p)), 0.0);
    a.PersonligIndkomstGrundlag[p] -= r;
    a.PersonligReduktion[p] += r;
    a.PuljeBrugtPersonlig[p] += r;
    pulje[p] -= r;
  }
  if (sambeskatning) {
    for (int p = 1; p <= antal; ++p) {
      const int s = Aegtefaelle(p);
      const double r = std::max(std::min(pulje[p], periodensIndkomst(s)), 0.0);
      a.PersonligIndkomstGrundlag[s] -= r;
      a.PersonligReduktion[s] += r;
      a.PuljeBrugtPersonlig[p] += r;
      pulje[p] -= r;
    }
  }
}

}  // namespace quarel::tax_calc
