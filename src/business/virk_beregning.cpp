/*
 * Keeps the businesses, the persons' totals and the results derived from them in step, working in
 * place on the VirkModul. OpdaterVirkPrPerson ties businesses to persons through Driftleder and
 * counts them. BeregnVirkTotaler needs those counts; it carries amounts from the business form to
 * the main figures, sums them per person and derives the deposit account and return basis.
 * ForberedResultat then clears and preloads a person's result, and BeregnResultatPrPerson adds it
 * up once the dispositions are in. The amount groups carry a stored sum that the helpers here
 * rebuild after changing the classes.
 */
#include "business/virk_beregning.h"

#include <string>

#include "base/numbers.h"
#include "business/virk_beskeder.h"
#include "business/virk_tal.h"
#include "tax_calc/checks/consistency_checks.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using P = Persontype;
using OD = OverDispType;
using R = ResultType;
using I = InputType;
using H = HovedTalType;
using S = S569Type;
using VO = VSOOplType;


// The capital return that may be moved to personal income, 2007 to 2019.
const tax_calc::AarsTabel& kapitalafkastTabel() {
  static const tax_calc::AarsTabel t = tax_calc::AarsTabel::Fra2007(
      {46'000, 44'500, 46'000, 46'000, 46'000, 46'000, 46'000, 46'900, 46'900, 46'900, 46'900, 46'900, 46'900});
  return t;
}

// Passes the stored record by reference, so the callback changes the business itself. A business
// whose Driftleder is neither 1 nor 2 is visited for neither person.
template <class F>
void hverVirk(VirkModul& m, int p, F f) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot)
    if (m.Data.Virk(slot)[V::Driftleder] == p) f(m.Data.Virk(slot));
}

// Any of KapitalPost1 and KapitalPost3 to 8 entered.
bool kapitalPostUdfyldt(KonstVisning<S569Type> s) {
  // KapitalPost2 is left out because BeregnVirkFelter fills it from Sum1; testing it would make a
  // form look entered when the user typed none of these items.
  if (!nul(s[S::KapitalPost1])) return true;
  for (int n = 3; n <= 8; ++n)
    if (!nul(s[S::KapitalPost(n)])) return true;
  return false;
}

}  // namespace

// ---- amount groups

double SumBeloebsgruppe8(KonstVisning<OpOvType> g) {
  double sum = 0;
  for (const DoubleFelt k : kOpOvKlasser) sum += g[k];
  return sum;
}

// The sum is rebuilt from the rounded classes instead of being rounded itself, so the total agrees
// with the amounts listed above it.
void AfrundBeloebsgruppe8(Visning<OpOvType> g) {
  for (const DoubleFelt k : kOpOvKlasser) g[k] = rund(g[k]);
  g[OpOvType::OpOvSum] = SumBeloebsgruppe8(g);
}

// Goes from the amount after tax to the amount before tax: at a rate of 25, 75 / (1 - 0.25) gives
// 100. A rate must stay below 100.
void BruttoBeloebsgruppe8(KonstVisning<OpOvType> kilde, Visning<OpOvType> maal) {
  for (std::size_t i = 0; i < kOpOvKlasser.size(); ++i)
    maal[kOpOvKlasser[i]] = kilde[kOpOvKlasser[i]] / (1 - kOpOvSatser[i] / 100);
  maal[OpOvType::OpOvSum] = SumBeloebsgruppe8(maal);
}

// Expects amounts before tax and gives the tax as a negative figure: 100 at a rate of 25 gives
// -25.
void SkatBeloebsgruppe8(KonstVisning<OpOvType> kilde, Visning<OpOvType> maal) {
  for (std::size_t i = 0; i < kOpOvKlasser.size(); ++i)
    maal[kOpOvKlasser[i]] = -(kilde[kOpOvKlasser[i]] * kOpOvSatser[i] / 100);
  maal[OpOvType::OpOvSum] = SumBeloebsgruppe8(maal);
}

// The sum is recomputed from the copied classes, so an outdated sum in the source is not carried
// along.
void KopierBeloebsgruppe8(KonstVisning<OpOvType> kilde, Visning<OpOvType> maal) {
  for (const DoubleFelt k : kOpOvKlasser) maal[k] = kilde[k];
  maal[OpOvType::OpOvSum] = SumBeloebsgruppe8(maal);
}

double SumBeloebsgruppe4(KonstVisning<KonjType> g) {
  double sum = 0;
  for (const DoubleFelt k : kKonjKlasser) sum += g[k];
  return sum;
}

void AfrundBeloebsgruppe4(Visning<KonjType> g) {
  for (const DoubleFelt k : kKonjKlasser) g[k] = rund(g[k]);
  g[KonjType::KonjSum] = SumBeloebsgruppe4(g);
}

// The counterpart of SkatBeloebsgruppe8 with its own classes and rates; here too the tax comes out
// negative.
void SkatBeloebsgruppe4(KonstVisning<KonjType> kilde, Visning<KonjType> maal) {
  for (std::size_t i = 0; i < kKonjKlasser.size(); ++i)
    maal[kKonjKlasser[i]] = -(kilde[kKonjKlasser[i]] * kKonjSatser[i] / 100);
  maal[KonjType::KonjSum] = SumBeloebsgruppe4(maal);
}

void KopierBeloebsgruppe(KonstVisning<KonjType> kilde, Visning<KonjType> maal) {
  for (const DoubleFelt k : kKonjKlasser) maal[k] = kilde[k];
  maal[KonjType::KonjSum] = SumBeloebsgruppe4(maal);
}

// ---- persons and owners

void OpdaterVirkPrPerson(VirkModul& m) {
  if (m.Flag.ErUgift) InitPerson(m, 2);
  for (int p = 1; p <= 2; ++p) {
    m.Person(p)[P::PersonHarVirks] = false;
    m.Person(p)[P::AntalVirk] = 0;
  }
  // Without businesses both persons keep false and 0 from the loop above, and the clearing of
  // dispositions and input further down is not reached.
  if (!HarVirk(m)) return;

  for (int p = 1; p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    hverVirk(m, p, [&](VirkRecType& v) {
      person[P::PersonHarVirks] = true;
      person[P::AntalVirk] += 1;
      SaetVirkEjerFraStamdata(m, p, v);
    });
    // Saved surplus of businesses disposed of last year still has to be disposed of.
    AfrundBeloebsgruppe8(person[P::OpOvPriAfs]);
    // PersonHarVirks can therefore be true while AntalVirk is 0, so the flag does not promise that
    // hverVirk finds a business.
    if (person[P::OpOvPriAfs][OpOvType::OpOvSum] > 0) person[P::PersonHarVirks] = true;
  }

  for (int p = 1; p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    if (person[P::PersonHarVirks]) continue;
    // With no business there is nothing to dispose of, so the disposition counts as done. Two
    // capital income fields are read out before Nulstil and put back, since they do not depend on
    // having a business.
    person[P::OverDispOK] = true;
    person[P::OverDisp].Nulstil();
    Visning<InputType> input = person[P::Input];
    const double kapIndk = input[I::KapIndk];
    const double kapIndkSkib = input[I::KapIndkSkib];
    input.Nulstil();
    input[I::KapIndk] = kapIndk;
    input[I::KapIndkSkib] = kapIndkSkib;
  }
}

void SaetVirkEjerFraStamdata(const VirkModul& m, int p, VirkRecType& virk) {
  virk[V::EjerAdr1] = PersonNavn(m, p);
  virk[V::EjerAdr2] = m.Stamdata.Adresse1(p);
  virk[V::EjerAdr3] = std::to_string(m.Stamdata.PostNr(p)) + " " + m.Stamdata.PostBy(p);
  virk[V::VirkAdr1] = static_cast<std::string>(virk[V::VirkNavn]);
}

// Brings the spouse amounts and ownership shares into line with the couple's current status. True
// means something changed, and the calculated results have then been cleared and must be computed
// again.
bool TilpasPersonData(VirkModul& m) {
  if (!HarVirk(m)) return false;
  bool aendret = false;
  if (AegtefaelleReglerGaelder(m)) {
    // In this case PiMedarb has no spouse's deduction to follow and is kept as it stands;
    // NulstilPersonBeregning, ForberedResultat and BeregnResultatPrPerson make the same exception.
    if (!m.Flag.SkiftetBoMedOverlevende) {
      for (int p = 1; p <= 2; ++p) {
        auto piMedarb = m.Person(p)[P::Resultat][R::PiMedarb];
        // One person's income is the other's deduction, and 3 - p picks the other: 50,000 in
        // person 2's VMedArb must stand as 50,000 in person 1's PiMedarb.
        const double aegtefaelle = m.Person(3 - p)[P::OverDisp][OD::VMedArb];
        if (piMedarb != aegtefaelle) {
          piMedarb = aegtefaelle;
          aendret = true;
        }
      }
    }
  } else {
    for (int p = 1; p <= 2; ++p) {
      auto vMedArb = m.Person(p)[P::OverDisp][OD::VMedArb];
      auto piMedarb = m.Person(p)[P::Resultat][R::PiMedarb];
      // Only an amount other than zero counts as a change, so a repeated call does not clear the
      // results for nothing.
      if (vMedArb != 0.0) {
        vMedArb = 0.0;
        aendret = true;
      }
      if (piMedarb != 0.0) {
        piMedarb = 0.0;
        aendret = true;
      }
    }
  }
  if (!SamlevendeAegtefaeller(m)) {
    for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
      VirkRecType& v = m.Data.Virk(slot);
      // The share goes through a local double because NormaliserEjerAndel needs a plain reference,
      // and it is written back only when it was changed.
      double andel = v[V::EjerAndel1];
      if (NormaliserEjerAndel(m, v[V::Driftleder], andel)) {
        v[V::EjerAndel1] = andel;
        aendret = true;
      }
    }
  }
  if (aendret) NulstilPersonBeregning(m);
  return aendret;
}

// The share is person 1's percentage. Where the couple is not living together the manager owns
// everything, so a business run by person 1 gets 100 and one run by person 2 gets 0. The result is
// true only if the share was different before.
bool NormaliserEjerAndel(const VirkModul& m, int p, double& andel) {
  if (SamlevendeAegtefaeller(m) || (p != 1 && p != 2)) return false;
  const double maal = p == 1 ? 100.0 : 0.0;
  if (andel == maal) return false;
  andel = maal;
  return true;
}

// Balances brought forward belong to last year's scheme: KonjPri survives only after KAO, the two
// OpOv groups only after VSO. An n above 2 is cut to two persons.
void NulstilOrdningsFelter(VirkModul& m, int n) {
  for (int p = 1; p <= n && p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    if (person[P::UseVOExAar] != kKAO) person[P::KonjPri].Nulstil();
    if (person[P::UseVOExAar] != kVSO) {
      person[P::OpOvPri].Nulstil();
      person[P::OpOvPriAfs].Nulstil();
    }
  }
}

// Clears what was calculated but keeps the disposition amounts that were chosen. PiMedarb is
// normally lost here as well; ForberedResultat fetches it again from the spouse's VMedArb, which
// is kept.
void NulstilPersonBeregning(VirkModul& m) {
  for (int p = 1; p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    const double piMedarb = person[P::Resultat][R::PiMedarb];
    person[P::OverDispOK] = false;
    person[P::Resultat].Nulstil();
    if (m.Flag.SkiftetBoMedOverlevende) person[P::Resultat][R::PiMedarb] = piMedarb;
    if (m.Data.Antal() != 0) person[P::Input][I::VSOOpl][VO::VHensat] = 0.0;
  }
  for (int p = 1; p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<OverDispType> od = person[P::OverDisp];
    const double vMedArb = od[OD::VMedArb];
    const double vKapAfkPers = od[OD::VKapAfkPers];
    const double konj = od[OD::Konj];
    // The group needs storage of its own, because a view into the disposition would read zeros
    // after Nulstil.
    GruppeBytes<KonjType> konjHaev{};
    Visning<KonjType>(konjHaev).KopierFra(od[OD::KonjHaev]);
    od.Nulstil();
    od[OD::VMedArb] = vMedArb;
    od[OD::VKapAfkPers] = vKapAfkPers;
    // Konj and KonjHaev belong to KAO and are put back only if that is this year's scheme; under
    // another one they stay zero.
    if (person[P::UseVOiAar] == kKAO) {
      od[OD::Konj] = konj;
      KopierBeloebsgruppe(KonstVisning<KonjType>(konjHaev), od[OD::KonjHaev]);
    }
  }
}

void NulstilVSOVirkData(VirkModul& m, int p) {
  hverVirk(m, p, [](VirkRecType& v) { v[V::VSOOpl].Nulstil(); });
}

// ---- derived fields and totals

void BeregnVirkFelter(VirkRecType& virk) {
  // The sums build on each other, Sum1 before Sum2 and Sum3 before Sum4, so the order must stay.
  // Derived fields are overwritten and not added to, so the function can be run repeatedly with
  // the same result.
  Visning<S569Type> s = virk[V::S569];
  double sum1 = s[S::DriftsResultat(1)];
  for (int n = 2; n <= 7; ++n) sum1 -= s[S::DriftsResultat(n)];
  sum1 += s[S::DriftsResultat8] - s[S::DriftsResultat9] + s[S::DriftsResultat10] - s[S::DriftsResultat11] +
          s[S::AndKapIndk] + s[S::UdlodInvFor] + s[S::AndKapIndkEjdAvanceMv];
  s[S::Sum1] = sum1;

  s[S::SkatResultat1] = static_cast<double>(s[S::DriftsResultat7]);
  s[S::SkatResultat3] = 0.0;
  // Adds back DriftsResultat7, which Sum1 had deducted: with 100 in item 1 and 10 in item 7, Sum1
  // is 90 and this gives 100 before the other corrections.
  double sum2 = sum1 + s[S::SkatResultat1] - s[S::SkatResultat2];
  for (int n = 3; n <= 14; ++n) sum2 += s[S::SkatResultat(n)];
  if (virk[V::Udenlandsk]) s[S::GaverKultur] = 0.0;
  s[S::Sum2] = sum2 + s[S::GaverKultur];

  double aktiver = 0, passiver = 0;
  for (int n = 1; n <= 5; ++n) aktiver += s[S::DriftEgenKap(n)];
  for (int n = 6; n <= 10; ++n) passiver += s[S::DriftEgenKap(n)];
  // Equity is the difference, and adding it to the liabilities makes both sides equal: assets of
  // 500 and liabilities of 300 give Sum3 200 and PassiverIalt 500.
  const double sum3 = aktiver - passiver;
  s[S::Sum3] = sum3;
  s[S::AktiverIalt] = aktiver;
  s[S::PassiverIalt] = passiver + sum3;

  s[S::SkatEgenKap1] = static_cast<double>(s[S::DriftEgenKap1]);
  s[S::SkatEgenKap8] = static_cast<double>(s[S::DriftEgenKap7]);
  // Takes item 1 out of the equity, while the loop adds item 7 back through SkatEgenKap8. With
  // assets of 100 in item 1 and 300 in item 2, and 40 in item 7, Sum3 is 360 and Sum4 becomes 360
  // - 100 + 40 = 300.
  double sum4 = sum3 - s[S::SkatEgenKap1];
  for (int n = 2; n <= 11; ++n) sum4 += s[S::SkatEgenKap(n)];
  s[S::Sum4] = sum4;

  s[S::KapitalPost2] = sum1;
  s[S::Sum5] = s[S::KapitalPost1] + s[S::KapitalPost2] + s[S::KapitalPost3] + s[S::KapitalPost4] -
               s[S::KapitalPost5] - s[S::KapitalPost6] + s[S::KapitalPost7] - s[S::KapitalPost8];
  s[S::Afstem] = sum3;
}

void BeregnVirkTotaler(VirkModul& m) {
  // 1. Main figures from the business form. The form's sums are brought up to date first: they are read
  // here, and a form filled without its own screen (the comma import) has none yet.
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    VirkRecType& v = m.Data.Virk(slot);
    // Only these businesses get their main figures from the form; for the others the figures
    // already in HovedTal are kept.
    if (v[V::Skema569] != 2) continue;
    BeregnVirkFelter(v);
    Visning<HovedTalType> h = v[V::HovedTal];
    Visning<S569Type> s = v[V::S569];
    // The form has no source for this amount, so it must be carried past Nulstil.
    const double overskud10Juni = h[H::Overskud10Juni];
    h.Nulstil();
    h[H::Overskud10Juni] = overskud10Juni;
    if (v[V::Udenlandsk]) s[S::GaverKultur] = 0.0;
    const double a = s[S::DriftsResultat10] + s[S::SkatResultat13];
    const double d = s[S::DriftsResultat11] - s[S::SkatResultat14];
    h[H::VResOpg2] = a;
    h[H::VResOpg3] = d;
    // Takes out the parts that get fields of their own, so that step 2 can add them again.
    // VResOpg4 and VResOpg5 are zero after Nulstil, so VirkResultatVSO ends up equal to Sum2; a
    // part removed here but not stored below would break that.
    h[H::VResOpg1] = s[S::Sum2] - s[S::AndKapIndk] - s[S::AndKapIndkEjdAvanceMv] - s[S::UdlodInvFor] -
                     s[S::SkatResultat10] - s[S::GaverKultur] - a + d;
    h[H::AndKapIndk] = static_cast<double>(s[S::AndKapIndk]);
    h[H::AndKapIndkEjdAvanceMv] = static_cast<double>(s[S::AndKapIndkEjdAvanceMv]);
    h[H::UdlodInvFor] = static_cast<double>(s[S::UdlodInvFor]);
    h[H::GaverKultur] = static_cast<double>(s[S::GaverKultur]);
    h[H::VKont] = static_cast<double>(s[S::SkatResultat10]);
    h[H::VIndest2] = static_cast<double>(s[S::SkatEgenKap8]);
    h[H::VIndest1] = s[S::Sum4] - h[H::VIndest2];
  }

  // 2. Main-figure totals of every business.
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    VirkRecType& v = m.Data.Virk(slot);
    Visning<HovedTalType> h = v[V::HovedTal];
    h[H::VResTotal1] = h[H::VResOpg1] + h[H::VResOpg2] - h[H::VResOpg3] + h[H::VResOpg4] + h[H::VResOpg5];
    if (v[V::Udenlandsk]) h[H::GaverKultur] = 0.0;
    h[H::VKontOgGaver] = h[H::VKont] + h[H::GaverKultur];
    h[H::AndKapIndkOgEjdAvance] = h[H::AndKapIndk] + h[H::AndKapIndkEjdAvanceMv];
    h[H::VResTotal2] = h[H::VResTotal1] + h[H::VKontOgGaver];
    h[H::VirkResultatVSO] = h[H::VResTotal2] + h[H::AndKapIndkOgEjdAvance] + h[H::UdlodInvFor];
    h[H::VSkmIndest] = h[H::VIndest1] + h[H::VIndest2];
  }

  // 3. The persons' main figures and interest are the sums over their businesses.
  for (int p = 1; p <= 2; ++p) {
    Visning<InputType> input = m.Person(p)[P::Input];
    Visning<HovedTalType> ph = input[I::HovedTal];
    // The totals are added up from zero, otherwise a second run would double them.
    ph.Nulstil();
    input[I::Renteind] = 0.0;
    input[I::Renteud] = 0.0;
    hverVirk(m, p, [&](VirkRecType& v) {
      const KonstVisning<HovedTalType> h = v[V::HovedTal];
      // Goes through the field table, so a new Double field is summed without a change here. The
      // totals from step 2 are included, which is why that step must come first.
      for (const FeltInfo& f : HovedTalType::kFelter)
        if (f.art == FeltArt::Double) ph[DoubleFelt{f.off}] += h[DoubleFelt{f.off}];
      // VResOpg4 and VResOpg5 may have either sign: a positive amount counts as interest income, a
      // negative one as expense with its sign turned. -300 adds 0 to Renteind and 300 to Renteud.
      input[I::Renteind] += h[H::VResOpg2] + base::MaxDouble(h[H::VResOpg4], 0) + base::MaxDouble(h[H::VResOpg5], 0);
      input[I::Renteud] += h[H::VResOpg3] - base::MinDouble(h[H::VResOpg4], 0) - base::MinDouble(h[H::VResOpg5], 0);
    });
  }

  // 4. and 5. The businesses' VSO figures and the persons' sums of them.
  for (int p = 1; p <= 2; ++p) {
    for (int slot = 1; slot <= m.Data.Antal(); ++slot) BeregnVirkFelter(m.Data.Virk(slot));
    double haevn = 0, indskud = 0, prvAndel = 0;
    hverVirk(m, p, [&](VirkRecType& v) {
      Visning<VSOOplType> vso = v[V::VSOOpl];
      const KonstVisning<S569Type> s = v[V::S569];
      // The form replaces the VSO figures only if some capital item is entered; an empty form
      // leaves the existing figures alone.
      if (v[V::Skema569] == 2 && kapitalPostUdfyldt(s)) {
        vso[VO::VPrvAndel] = static_cast<double>(s[S::KapitalPost6]);
        vso[VO::VIndskud] = s[S::KapitalPost3] + s[S::KapitalPost4];
        vso[VO::VHaevn] = static_cast<double>(s[S::KapitalPost5]);
      }
      vso[VO::VHaevnTotal] = vso[VO::VHaevn] + vso[VO::VPrvAndel] + v[V::HovedTal][H::VKontOgGaver];
      haevn += vso[VO::VHaevn];
      indskud += vso[VO::VIndskud];
      prvAndel += vso[VO::VPrvAndel];
      vso[VO::VAfkast1] = static_cast<double>(v[V::HovedTal][H::VSkmIndest]);
      vso[VO::VAfkast2] = static_cast<double>(v[V::HovedTal][H::VIndest2]);
      vso[VO::VBeregnGr] =
          vso[VO::VAfkast1] - vso[VO::VAfkast2] + vso[VO::VAfkast3] + vso[VO::VAfkast4] - vso[VO::VAfkast5];
      vso[VO::VAfkastU] = vso[VO::VBeregnGr] + vso[VO::VEjendom];
    });

    Visning<InputType> input = m.Person(p)[P::Input];
    Visning<VSOOplType> vso = input[I::VSOOpl];
    // The person's own figures are replaced by the sums only if the businesses are specified or
    // have all filled in the form; otherwise the sums may be incomplete and the existing figures
    // stand.
    if (input[I::SpecVirk] || PersonAlleVirkSkema569Udfyldt(m, p)) {
      vso[VO::VPrvAndel] = prvAndel;
      vso[VO::VIndskud] = indskud;
      vso[VO::VHaevn] = haevn;
    }
    // Must be set before BeregnIndskudskonto, which derives VBeregnGr and VAfkastU from them.
    vso[VO::VAfkast1] = static_cast<double>(input[I::HovedTal][H::VSkmIndest]);
    vso[VO::VAfkast2] = static_cast<double>(input[I::HovedTal][H::VIndest2]);
    BeregnIndskudskonto(m, p);
  }

  // 6. The spouse's share of the capital-return basis.
  for (int p = 1; p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<VSOOplType> vso = person[P::Input][I::VSOOpl];
    if (!DelvisEjetAfAegtefaelle(m, p)) {
      vso[VO::AfkastGrPAegtef] = 0.0;
      continue;
    }
    // With several businesses and no specification per business the share cannot be split, so the
    // amount already there is left unchanged.
    if (!person[P::Input][I::SpecVirk] && person[P::AntalVirk] != 1) continue;
    vso[VO::AfkastGrPAegtef] = 0.0;
    hverVirk(m, p, [&](VirkRecType& v) {
      // EjerAndel1 is person 1's percentage, so the spouse's part depends on who manages: 70 gives
      // 0.3 when person 1 does and 0.7 when person 2 does.
      const double andel = p == 1 ? 1 - v[V::EjerAndel1] / 100 : v[V::EjerAndel1] / 100;
      // A single business uses the person's own AfkastGrP, which BeregnIndskudskonto has just
      // computed in step 5; several businesses use their own bases and are summed.
      if (person[P::AntalVirk] == 1) {
        vso[VO::AfkastGrPAegtef] = andel * vso[VO::AfkastGrP];
      } else {
        Visning<VSOOplType> virkVso = v[V::VSOOpl];
        virkVso[VO::AfkastGrPAegtef] = andel * virkVso[VO::AfkastGrP];
        vso[VO::AfkastGrPAegtef] += virkVso[VO::AfkastGrPAegtef];
      }
    });
  }
}

// Last year's scheme decides where the deposit account comes from: after VSO it is carried over
// from IndktoUExAar, otherwise it is worked out from the entered items. Fields belonging to the
// other route are set to zero so that no old amount remains.
void BeregnIndskudskonto(VirkModul& m, int p) {
  Visning<Persontype> person = m.Person(p);
  Visning<VSOOplType> v = person[P::Input][I::VSOOpl];
  const std::uint8_t sidsteAar = person[P::UseVOExAar];
  if (sidsteAar != kVSO) {
    v[VO::IndsKtoP2] = 0.0;
    v[VO::IndsKtoP3] = 0.0;
  }
  v[VO::IndsKtoBerGrP] =
      v[VO::IndsKtoP1] - v[VO::IndsKtoP2] - v[VO::IndsKtoP3] + v[VO::IndsKtoP4] + v[VO::IndsKtoP5] - v[VO::IndsKtoP6];
  v[VO::AfkGrP1] = static_cast<double>(v[VO::IndsKtoBerGrP]);
  v[VO::AfkastGrP] = v[VO::IndsKtoBerGrP] + v[VO::AfkGrP2];
  // Has to precede the computation of IndsKtoFReg, which deducts this amount.
  if (sidsteAar != kKAO) v[VO::IndKonj] = 0.0;
  if (sidsteAar == kVSO) {
    v[VO::KorrEjd] = 0.0;
    v[VO::IndsKtoFReg] = static_cast<double>(v[VO::IndktoUExAar]);
    v[VO::RegNegIndsKto] = 0.0;
    v[VO::RegIndsKto] = static_cast<double>(v[VO::IndktoUExAar]);
  } else {
    v[VO::IndktoUExAar] = 0.0;
    v[VO::IndsKtoFReg] = v[VO::IndsKtoBerGrP] + v[VO::KorrEjd] - v[VO::IndKonj];
    // The correction applies only to a negative account. With a basis of 100, no KorrEjd and
    // IndKonj 150 the account is -50, and an entered correction of 50 brings RegIndsKto to 0.
    if (v[VO::IndsKtoFReg] >= 0) v[VO::RegNegIndsKto] = 0.0;
    v[VO::RegIndsKto] = v[VO::IndsKtoFReg] + v[VO::RegNegIndsKto];
  }
  v[VO::VHaevnTotal] = v[VO::VHaevn] + person[P::Input][I::HovedTal][H::VKontOgGaver] + v[VO::VPrvAndel];
  v[VO::VBeregnGr] = v[VO::VAfkast1] - v[VO::VAfkast2] + v[VO::VAfkast3] + v[VO::VAfkast4] - v[VO::VAfkast5];
  v[VO::VAfkastU] = v[VO::VBeregnGr] + v[VO::VEjendom];
}

// ---- the shared steps of the dispositions

void ForberedResultat(VirkModul& m, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<Persontype> aegtefaelle = m.Person(3 - p);
    // Ki6 below reads the spouse's Ki5, so an old result must not remain for a spouse without
    // businesses.
    if (!aegtefaelle[P::PersonHarVirks]) aegtefaelle[P::Resultat].Nulstil();
    Visning<ResultType> r = person[P::Resultat];
    const double piMedarb = r[R::PiMedarb];
    r.Nulstil();
    if (!AegtefaelleReglerGaelder(m))
      r[R::PiMedarb] = 0.0;
    else if (m.Flag.SkiftetBoMedOverlevende)
      r[R::PiMedarb] = piMedarb;
    else
      r[R::PiMedarb] = static_cast<double>(aegtefaelle[P::OverDisp][OD::VMedArb]);
    if (SamlevendeAegtefaeller(m))
      r[R::Ki6] = aegtefaelle[P::UseVOiAar] == kVSO ? -aegtefaelle[P::Resultat][R::Ki5] : 0.0;
    // The stored amounts are after tax. They are raised to the amounts before tax and rounded, and
    // the tax is taken from the rounded ones, so the two groups fit together.
    BruttoBeloebsgruppe8(person[P::OpOvPriAfs], r[R::PiSalgExAar]);
    AfrundBeloebsgruppe8(r[R::PiSalgExAar]);
    SkatBeloebsgruppe8(r[R::PiSalgExAar], r[R::VSkatSalgExAar]);
    AfrundBeloebsgruppe8(r[R::VSkatSalgExAar]);
  }
}

// Adds the groups' stored sums and not their classes, so those sums must be current before the
// call.
void SummerPersonligIndkomst(VirkModul& m, int p) {
  Visning<ResultType> r = m.Person(p)[P::Resultat];
  r[R::PiSum] = r[R::PiAarsResult] + r[R::PiOpOvHaev][OpOvType::OpOvSum] + r[R::PiSalgExAar][OpOvType::OpOvSum] +
                r[R::PiSalgIAar][OpOvType::OpOvSum] + r[R::PiKonjHaev][KonjType::KonjSum];
}

void BeregnResultatPrPerson(VirkModul& m) {
  for (int p = 1; p <= 2; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<Persontype> aegtefaelle = m.Person(3 - p);
    Visning<ResultType> r = person[P::Resultat];
    SummerPersonligIndkomst(m, p);
    if (AegtefaelleReglerGaelder(m) && !m.Flag.SkiftetBoMedOverlevende)
      r[R::PiMedarb] = static_cast<double>(aegtefaelle[P::OverDisp][OD::VMedArb]);
    r[R::PerIndkVirk] = r[R::PiSum] + r[R::PiMedarb] + r[R::PiRenteKorr] + r[R::PiSikkerhedFra11Juni];
    // Set again because ForberedResultat ran before the dispositions could give the spouse a Ki5.
    // The two amounts cancel within the couple: 5,000 in one person's Ki5 is -5,000 in the other's
    // Ki6.
    if (SamlevendeAegtefaeller(m) && aegtefaelle[P::UseVOiAar] == kVSO)
      r[R::Ki6] = -aegtefaelle[P::Resultat][R::Ki5];
    r[R::KapIndkvirk] = r[R::Ki1] + r[R::Ki2] + r[R::Ki3] - r[R::Ki4] + r[R::Ki5] + r[R::Ki6] + r[R::Ki7];
    r[R::SkplIndkVirk] = r[R::PerIndkVirk] + r[R::KapIndkvirk] - person[P::Input][I::HovedTal][H::VKontOgGaver];
  }
}

double MaksMedarbejdendeAegtefaelle() {
  return tax_calc::SammenhaengsTabeller().MedarbejdendeAegtefaelleMaksimum.IAar(tax_calc::IndkomstAar);
}

double MaksKapitalafkastPersonlig() { return kapitalafkastTabel().IAar(tax_calc::IndkomstAar); }

// At most half the surplus, never below zero and never above the year's maximum: a surplus of
// 100,000 gives 50,000 if the maximum allows it, and -10,000 gives 0.
double MedarbejdendeGraense(double vOvsXRente) {
  return base::MinDouble(MaksMedarbejdendeAegtefaelle(), base::MaxDouble(rund(vOvsXRente / 2), 0));
}

// A deduction standing at the old maximum follows the new limit, while a different amount is taken
// as the user's choice and kept. MaxMedArb must therefore still hold the old limit when this is
// called.
void OpdaterMaksFradragMedarbejdende(VirkModul& m, int p) {
  if (!AegtefaelleReglerGaelder(m)) return;
  Visning<OverDispType> od = m.Person(p)[P::OverDisp];
  if (od[OD::VMedArb] == od[OD::MaxMedArb]) od[OD::VMedArb] = MedarbejdendeGraense(od[OD::VOvsXRente]);
}

// Only lowers the deduction: 60,000 against a surplus of 100,000 becomes 50,000 when the year's
// maximum is no lower, while 40,000 stays.
void BegraensFradragMedarbejdende(VirkModul& m, int p) {
  Visning<OverDispType> od = m.Person(p)[P::OverDisp];
  if (od[OD::VMedArb] == 0.0) return;
  double v = base::MinDouble(od[OD::VMedArb], MedarbejdendeGraense(od[OD::VOvsXRente]));
  if (!AegtefaelleReglerGaelder(m) || v < 0) v = 0;
  od[OD::VMedArb] = v;
}

// Checks the income against the year's maximum alone; the half-surplus limit is applied to the
// deduction in BegraensFradragMedarbejdende.
void BegraensIndkomstMedarbejdende(VirkModul& m, int p) {
  Visning<ResultType> r = m.Person(p)[P::Resultat];
  if (r[R::PiMedarb] == 0.0) return;
  double v = base::MinDouble(r[R::PiMedarb], MaksMedarbejdendeAegtefaelle());
  if (!AegtefaelleReglerGaelder(m) || v < 0) v = 0;
  r[R::PiMedarb] = v;
}

void VisAendretVaerdi(std::string_view tekst, int p, double gammel, double ny) {
  VisInformation("Person" + base::FormatReal(2, 0, false, p) + "_" + std::string(tekst) + "_er ændret_fra" +
                 base::FormatReal(17, 0, true, gammel) + "_til" + base::FormatReal(17, 0, true, ny));
}

}  // namespace quarel::business
