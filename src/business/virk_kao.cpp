/*
 * Computes the year's result, capital return, reserves and business tax for persons under KAO or
 * PSL. Intermediate figures go to each person's OverDisp and final ones to Resultat, and later
 * steps read both back. KAO runs ForberedKAO, then BeregnKAOKerne, then
 * KAOTvungenIndtaegtsfoersel, which repeats the core while a loss calls for more reserves. PSL
 * runs ForberedPSL, the limits on the spouse deduction, then BeregnPSLPerson. The range foerste to
 * sidste names the persons in the run. A KAO person with a PSL spouse also uses that spouse's
 * results, so the PSL side has to be done first.
 */
#include "business/virk_kao.h"

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_tal.h"

namespace quarel::business {
namespace {

using P = Persontype;
using I = InputType;
using H = HovedTalType;
using OD = OverDispType;
using R = ResultType;
using O = OpOvType;
using K = KonjType;

std::string nr(int p) { return base::FormatReal(2, 0, false, p); }

bool AlleAfhaendet(const VirkModul& m, int p) {
  return AlleVirkOmdannet(m, p) || AlleVirkAfstaaet(m, p) || AlleVirkSolgt(m, p);
}

double NettoKapitalindkomst(const VirkModul& m, int p) {
  const KonstVisning<InputType> in = m.Person(p)[P::Input];
  return in[I::Renteind] + in[I::HovedTal][H::AndKapIndkOgEjdAvance] + in[I::HovedTal][H::UdlodInvFor] -
         in[I::Renteud];
}

// AndKapIndkOgEjdAvance is part of the surplus here although it also enters Ki7 as capital income;
// the formulas for PiAarsResult subtract it again.
double OverskudFoerRenter(KonstVisning<HovedTalType> h) {
  return h[H::VResOpg1] + h[H::VKontOgGaver] + h[H::AndKapIndkOgEjdAvance];
}

// What the KAO and the PSL preparation both take from the person: the total of the reserves at the start,
// the capital-income items, and the saved surplus of earlier VSO years, all of it personal income this
// year with its business tax credited.
void ForberedPersonPoster(Visning<Persontype> person) {
  Visning<ResultType> r = person[P::Resultat];
  const KonstVisning<InputType> in = person[P::Input];
  const KonstVisning<HovedTalType> h = in[I::HovedTal];
  // The sum is renewed from the classes first, because KAOTvungenIndtaegtsfoersel uses KonjSum as
  // the ceiling for what can be recognised.
  person[P::KonjPri][K::KonjSum] = SumBeloebsgruppe4(person[P::KonjPri]);
  r[R::Ki3] = static_cast<double>(in[I::Renteind]);
  r[R::Ki4] = static_cast<double>(in[I::Renteud]);
  r[R::Ki7] = h[H::AndKapIndkOgEjdAvance] + h[H::UdlodInvFor];
  // The order matters: the tax is computed from gross amounts already rounded and is then rounded
  // itself, so that it matches the income shown.
  BruttoBeloebsgruppe8(person[P::OpOvPri], r[R::PiOpOvHaev]);
  AfrundBeloebsgruppe8(r[R::PiOpOvHaev]);
  SkatBeloebsgruppe8(r[R::PiOpOvHaev], r[R::VSkatOpOvHaev]);
  AfrundBeloebsgruppe8(r[R::VSkatOpOvHaev]);
}

KAOSpec HentSpec(KonstVisning<InputType> in, DoubleFelt foerste) {
  KAOSpec spec{};
  // The ten items lie one after another as 8-byte doubles, so item i is at foerste.off + 8 * i.
  // The static_assert in KAOSpecBeregnPersoner guards this layout.
  for (std::size_t i = 0; i < spec.size(); ++i)
    spec[i] = in[DoubleFelt{static_cast<std::uint16_t>(foerste.off + 8 * i)}];
  return spec;
}

void GemSpec(Visning<InputType> in, DoubleFelt foerste, const KAOSpec& spec) {
  for (std::size_t i = 0; i < spec.size(); ++i) in[DoubleFelt{static_cast<std::uint16_t>(foerste.off + 8 * i)}] = spec[i];
}

}  // namespace

// ---- KAO

bool HarKAOSpecBeloeb(const KAOSpec& spec) {
  for (const double x : spec)
    if (x != 0) return true;
  return false;
}

void KAOSpecSummer(KAOSpec& s, double& subtotal, double& total, double& finansielle) {
  subtotal = s[4] + s[5] + s[6];
  // Creditors can bring working capital down to zero but not below: 50 + 30 + 20 - 40 gives 60,
  // while creditors of 130 give 0. The total adds s[8] in place of items 5 to 8, so it must be set
  // first.
  s[8] = maks(s[4] + s[5] + s[6] - s[7], 0);
  total = s[0] + s[1] + s[2] + s[3] + s[8] + s[9];
  finansielle = s[3];
}

void KAOSpecBeregnPersoner(VirkModul& m) {
  struct Side {
    DoubleFelt spec1, gr1, gr2, gr3;
    BoolFelt udfyldt;
  };
  static constexpr Side kSider[] = {{I::KAOGrPSpec1, I::KAOGrP1, I::KAOGrP2, I::KAOGrP3, I::SpecPrimo},
                                    {I::KAOGrUSpec1, I::KAOGrU1, I::KAOGrU2, I::KAOGrU3, I::SpecUltimo}};
  static_assert(I::KAOGrPSpec10.off == I::KAOGrPSpec1.off + 72 && I::KAOGrUSpec10.off == I::KAOGrUSpec1.off + 72);
  for (int p = 1; p <= 2; ++p) {
    Visning<InputType> in = m.Person(p)[P::Input];
    for (const Side& side : kSider) {
      KAOSpec spec = HentSpec(in, side.spec1);
      // The flag is set in both directions. Without a specification the three group figures stay
      // as they are, so amounts entered directly survive.
      in[side.udfyldt] = HarKAOSpecBeloeb(spec);
      if (!in[side.udfyldt]) continue;
      double subtotal = 0, total = 0, finansielle = 0;
      KAOSpecSummer(spec, subtotal, total, finansielle);
      GemSpec(in, side.spec1, spec);
      in[side.gr1] = total;
      in[side.gr2] = finansielle;
      in[side.gr3] = 0.0;
    }
  }
}

// For cohabiting spouses KapIndk and KapIndkSkib count for both persons whatever the range, and a
// PSL spouse's net items are added. Otherwise these two fields are read for foerste alone, so the
// callers then pass the same person as both ends.
double KAONegativKapitalindkomst(const VirkModul& m, int foerste, int sidste) {
  double k = 0, skib = 0, sum = 0;
  if (SamlevendeAegtefaeller(m)) {
    for (int p = 1; p <= 2; ++p) {
      k += m.Person(p)[P::Input][I::KapIndk];
      skib += m.Person(p)[P::Input][I::KapIndkSkib];
    }
    Personer psl;
    if (PersonerMedPSL(m, psl)) sum = NettoKapitalindkomst(m, psl.Foerste);
  } else {
    k = m.Person(foerste)[P::Input][I::KapIndk];
    skib = m.Person(foerste)[P::Input][I::KapIndkSkib];
  }
  for (int p = foerste; p <= sidste; ++p) sum += NettoKapitalindkomst(m, p);
  // A negative KapIndkSkib is taken out again, while a positive one changes nothing. With k =
  // -50,000, sum = -20,000 and skib = -10,000 the result is -(-70,000 + 10,000) = 60,000. Positive
  // net capital income gives 0.
  return maks(0, -(k + sum - mindst(skib, 0)));
}

void BeregnKAODisposition(VirkModul& m, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p) {
    if (AlleAfhaendet(m, p)) {
      VisInformation("Person" + nr(p) + " kan ikke henlægge til konjunkturudligning,_" +
                     "da virksomheden sælges/omdannes 100 %__" + "Konj.henl. primo skal til beskatning i afståelsesåret.");
    } else if (m.Person(p)[P::KonjPri][K::Konj30] > 0) {
      VisAdvarsel("Henlæggelse til konjunkturudligning, 30% for person" + nr(p) + " skal hæves senest" +
                  "_i det 10. indkomstår efter henlæggelsesårets udløb," +
                  "_jf. virksomhedsskattelovens § 22b, stk. 4." + "__Henlæggelse på 30% kontoen skal således hæves 2014.");
    }
  }
  ForberedKAO(m, foerste, sidste);
}

void ForberedKAO(VirkModul& m, int foerste, int sidste) {
  ForberedResultat(m, foerste, sidste);
  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<OverDispType> od = person[P::OverDisp];
    const KonstVisning<InputType> in = person[P::Input];
    ForberedPersonPoster(person);
    od[OD::OvsXKonj] = OverskudFoerRenter(in[I::HovedTal]);
    od[OD::VKapAfkGr] = static_cast<double>(in[I::KAOAfkGrP]);
    od[OD::VForhTal] = base::FormatReal(2, 0, false, in[I::KAOMdiAar]) + "/12";
  }

  if (SamlevendeAegtefaeller(m)) {
    // The couple shares one limit. It is stored with one person and zero with the other, so that
    // it appears only once.
    const double graense = KAONegativKapitalindkomst(m, foerste, sidste);
    if (foerste == 1) {
      m.Person(1)[P::OverDisp][OD::VKapAfkMaxKapKAO] = graense;
      m.Person(2)[P::OverDisp][OD::VKapAfkMaxKapKAO] = 0.0;
    } else if (sidste == 2) {
      m.Person(2)[P::OverDisp][OD::VKapAfkMaxKapKAO] = graense;
      m.Person(1)[P::OverDisp][OD::VKapAfkMaxKapKAO] = 0.0;
    }
    // A spouse under PSL outside the run lends its surplus to the limit, once its disposition is done.
    const int aegtefaelle = foerste == 2 ? 1 : (sidste == 1 ? 2 : 0);
    // aegtefaelle is 1 for a run of 2 to 2, 2 for a run of 1 to 1, and 0 when both are in the run.
    // Until the spouse's disposition is marked OverDispOK only a notice is given, and the
    // VKapAfkMaxOvs that BeregnKAOKerne adds keeps its former value.
    if (aegtefaelle != 0 && AegtefaelleMedPSL(m, aegtefaelle)) {
      Visning<Persontype> a = m.Person(aegtefaelle);
      if (a[P::OverDispOK])
        a[P::OverDisp][OD::VKapAfkMaxOvs] = static_cast<double>(a[P::Resultat][R::PiAarsResult]);
      else
        VisInformation("Overskudsdisponering for person" + nr(aegtefaelle) + " (PSL)" +
                       "_skal gennemføres først for at få en" + "_korrekt beregning for KAO.");
    }
  } else {
    for (int p = foerste; p <= sidste; ++p)
      m.Person(p)[P::OverDisp][OD::VKapAfkMaxKapKAO] = KAONegativKapitalindkomst(m, p, p);
  }
  KAOHenlaeggelsesOrden(m, foerste, sidste);
}

// Corrects the entered amounts in place, so it runs at the end of ForberedKAO and again at the
// start of BeregnKAOKerne. With opening classes of 100, 50 and 80, a recognition of 120 entered in
// Konj30 alone becomes 100 there and 20 in Konj28; as 20 is below 50, Konj25 becomes 0, and the
// sum is 120.
void KAOHenlaeggelsesOrden(VirkModul& m, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<OverDispType> od = person[P::OverDisp];
    const KonstVisning<KonjType> pri = person[P::KonjPri];
    Visning<KonjType> haev = od[OD::KonjHaev];
    if (AlleAfhaendet(m, p)) {
      haev.KopierFra(pri);
      od[OD::Konj] = 0.0;
    } else {
      // A recognition beyond a class moves on to the next younger one.
      if (haev[K::Konj30] > pri[K::Konj30]) {
        haev[K::Konj28] += haev[K::Konj30] - pri[K::Konj30];
        haev[K::Konj30] = static_cast<double>(pri[K::Konj30]);
      }
      if (haev[K::Konj28] > pri[K::Konj28]) {
        haev[K::Konj25] += haev[K::Konj28] - pri[K::Konj28];
        haev[K::Konj28] = static_cast<double>(pri[K::Konj28]);
      }
      if (haev[K::Konj25] > pri[K::Konj25]) haev[K::Konj25] = static_cast<double>(pri[K::Konj25]);
      // A younger reserve is recognised only after the older ones in full.
      if (haev[K::Konj30] < pri[K::Konj30]) {
        haev[K::Konj28] = 0.0;
        haev[K::Konj25] = 0.0;
      }
      if (haev[K::Konj28] < pri[K::Konj28]) haev[K::Konj25] = 0.0;
      haev[K::KonjSum] = SumBeloebsgruppe4(haev);
    }
    // Tested last, because the steps above can change the recognition. A reserve of 5,000 stands,
    // while 4,999 becomes 0.
    if (haev[K::KonjSum] > 0 || od[OD::Konj] < 5'000) od[OD::Konj] = 0.0;
  }
}

// Works in passes over the persons, because a couple's capital return depends on both surpluses:
// first each surplus and its limits, then the shared return, then results, tax and closing
// reserves. With udenMedArbJustering the call that updates the spouse deduction is skipped, but
// its limit still applies.
void BeregnKAOKerne(VirkModul& m, int foerste, int sidste, bool udenMedArbJustering) {
  KAOHenlaeggelsesOrden(m, foerste, sidste);

  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<OverDispType> od = person[P::OverDisp];
    const KonstVisning<ResultType> r = person[P::Resultat];
    const KonstVisning<HovedTalType> h = person[P::Input][I::HovedTal];
    od[OD::VOvsXRente] = OverskudFoerRenter(h) - od[OD::Konj] + od[OD::KonjHaev][K::KonjSum];
    if (!udenMedArbJustering) OpdaterMaksFradragMedarbejdende(m, p);
    BegraensFradragMedarbejdende(m, p);
    // VMedArb must already be within its limit here. AndKapIndkOgEjdAvance is removed because it
    // is capital income, and the taxed saved surplus counts because it is personal income this
    // year.
    od[OD::VKapAfkMaxOvs] = od[OD::VOvsXRente] - h[H::AndKapIndkOgEjdAvance] - od[OD::VMedArb] +
                            r[R::PiOpOvHaev][O::OpOvSum] + r[R::PiSalgExAar][O::OpOvSum];
    if (AegtefaelleMedPSL(m, 3 - p)) {
      const KonstVisning<Persontype> a = m.Person(3 - p);
      od[OD::VKapAfkMaxOvs] += a[P::OverDisp][OD::VKapAfkMaxOvs] + a[P::Resultat][R::PiOpOvHaev][O::OpOvSum] +
                               a[P::Resultat][R::PiSalgExAar][O::OpOvSum];
    }
    BegraensIndkomstMedarbejdende(m, p);
  }

  const auto fore = [&](int p) {
    const KonstVisning<InputType> in = m.Person(p)[P::Input];
    // Two percent of the basis, in proportion to the months: 600,000 for 6 months gives 0.02 *
    // 300,000 = 6,000. A negative basis gives 0.
    const double v = 0.02 * maks(in[I::KAOAfkGrP] * in[I::KAOMdiAar] / 12, 0);
    m.Person(p)[P::OverDisp][OD::VKapAfkFore] = v;
    return v;
  };
  if (SamlevendeAegtefaeller(m)) {
    double sumFore = 0, sumMax = 0;
    for (int p = foerste; p <= sidste; ++p) {
      sumFore += fore(p);
      sumMax += m.Person(p)[P::OverDisp][OD::VKapAfkMaxOvs];
    }
    // The larger limit applies, not the sum: 10,000 of negative capital income and 8,000 of
    // surplus allow 10,000.
    const double graense = rund(maks(KAONegativKapitalindkomst(m, foerste, sidste), maks(sumMax, 0)));
    for (int p = foerste; p <= sidste; ++p) {
      Visning<OverDispType> od = m.Person(p)[P::OverDisp];
      // The limit is shared in proportion to VKapAfkFore: 12,000 and 6,000 under a limit of 9,000
      // give 6,000 and 3,000. A limit of 30,000 would give 20,000 and 10,000, which the next line
      // brings down to 12,000 and 6,000.
      if (sumFore > 0) od[OD::VKapAfkast] = od[OD::VKapAfkFore] * graense / sumFore;
      od[OD::VKapAfkast] = rund(mindst(od[OD::VKapAfkast], od[OD::VKapAfkFore]));
    }
    auto afkast2 = m.Person(2)[P::OverDisp][OD::VKapAfkast];
    const double afkast1 = m.Person(1)[P::OverDisp][OD::VKapAfkast];
    // Rounding both shares up can pass the limit: 51.5 each under a limit of 103 become 52 + 52 =
    // 104, so person 2 takes the remaining 51.
    if (foerste == 1 && sidste == 2 && afkast1 + afkast2 > graense) afkast2 = graense - afkast1;
  } else {
    for (int p = foerste; p <= sidste; ++p) {
      Visning<OverDispType> od = m.Person(p)[P::OverDisp];
      const double f = fore(p);
      const double graense = maks(KAONegativKapitalindkomst(m, p, p), maks(od[OD::VKapAfkMaxOvs], 0));
      if (f > 0) od[OD::VKapAfkast] = f * graense / f;
      od[OD::VKapAfkast] = rund(mindst(od[OD::VKapAfkast], f));
    }
  }

  for (int p = foerste; p <= sidste; ++p) {
    Visning<OverDispType> od = m.Person(p)[P::OverDisp];
    // VKapAfkPers is the part of the return that stays in personal income, so it cannot exist
    // without a return or exceed it.
    if (!(od[OD::VKapAfkast] > 0)) od[OD::VKapAfkPers] = 0.0;
    if (od[OD::VKapAfkPers] != 0)
      od[OD::VKapAfkPers] = mindst(od[OD::VKapAfkPers], mindst(MaksKapitalafkastPersonlig(), od[OD::VKapAfkast]));
  }

  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<OverDispType> od = person[P::OverDisp];
    Visning<ResultType> r = person[P::Resultat];
    const KonstVisning<HovedTalType> h = person[P::Input][I::HovedTal];
    // Recognised reserves are part of VOvsXRente but are subtracted here, because PiKonjHaev
    // carries them separately. Of a return of 10,000 with 2,000 in VKapAfkPers, 8,000 leaves
    // personal income and enters Ki1.
    r[R::PiAarsResult] = od[OD::VOvsXRente] - h[H::AndKapIndkOgEjdAvance] - od[OD::KonjHaev][K::KonjSum] -
                         od[OD::VMedArb] - od[OD::VKapAfkast] + od[OD::VKapAfkPers];
    r[R::PiKonjHaev].KopierFra(od[OD::KonjHaev]);
    r[R::Ki1] = od[OD::VKapAfkast] - od[OD::VKapAfkPers];
    // The new reserve was deducted in VOvsXRente and bears business tax here instead, 2,450 for a
    // reserve of 10,000.
    r[R::VSkatKonj] = od[OD::Konj] * 24.5 / 100;
    SkatBeloebsgruppe4(od[OD::KonjHaev], r[R::VSkatKonjHaev]);
    r[R::VirkSkat] = r[R::VSkatOpOvHaev][O::OpOvSum] + r[R::VSkatSalgExAar][O::OpOvSum] + r[R::VSkatKonj] +
                     r[R::VSkatKonjHaev][K::KonjSum];

    const KonstVisning<KonjType> pri = person[P::KonjPri];
    const KonstVisning<KonjType> haev = od[OD::KonjHaev];
    Visning<KonjType> ult = od[OD::KonjUlt];
    // KAOHenlaeggelsesOrden has capped each recognised class at its opening amount, so recognition
    // cannot take more than a class holds.
    for (const DoubleFelt k : {K::Konj30, K::Konj28, K::Konj25}) ult[k] = pri[k] - haev[k];
    ult[K::Konj245] = static_cast<double>(od[OD::Konj]);
    ult[K::KonjSum] = SumBeloebsgruppe4(ult);
  }
}

void BeregnKAOOgOpdater(VirkModul& m, int foerste, int sidste, bool udenMedArbJustering) {
  BeregnKAOKerne(m, foerste, sidste, udenMedArbJustering);
  BeregnResultatPrPerson(m);
}

// Runs in a loop because a new recognition changes the surplus, and with it the spouse deduction
// and the capital return, which can change the loss again.
bool KAOTvungenIndtaegtsfoersel(VirkModul& m, int foerste, int sidste, bool udenMedArbJustering) {
  bool sket = false, kanReduceres = false;
  for (;;) {
    bool genberegn = false;
    for (int p = foerste; p <= sidste; ++p) {
      Visning<Persontype> person = m.Person(p);
      const KonstVisning<KonjType> pri = person[P::KonjPri];
      if (!(pri[K::KonjSum] > 0)) continue;
      Visning<OverDispType> od = person[P::OverDisp];
      const KonstVisning<HovedTalType> h = person[P::Input][I::HovedTal];
      const double piMedarb = person[P::Resultat][R::PiMedarb];
      // The loss is measured without this year's reserve or recognition, so it shows the whole
      // need and not what an earlier pass left over.
      const double e = h[H::VResOpg1] + h[H::VKontOgGaver] - od[OD::VMedArb] - od[OD::VKapAfkast] +
                       od[OD::VKapAfkPers] + piMedarb;
      if (!(e < 0)) continue;
      const double f = mindst(-e, pri[K::KonjSum]);
      Visning<KonjType> haev = od[OD::KonjHaev];
      // A recognition that already covers the need is left alone, even when it is larger.
      if (!(f > haev[K::KonjSum])) continue;
      GruppeBytes<KonjType> foer{};
      Visning<KonjType>(foer).KopierFra(haev);
      const double konjFoer = od[OD::Konj];
      // The oldest class is used first: a need of 150 with opening classes of 100, 80 and 70
      // becomes 100, 50 and 0. KonjSum is renewed by the next BeregnKAOKerne.
      haev[K::Konj30] = mindst(pri[K::Konj30], f);
      haev[K::Konj28] = mindst(pri[K::Konj28], maks(f - haev[K::Konj30], 0));
      haev[K::Konj25] = mindst(pri[K::Konj25], maks(f - haev[K::Konj30] - haev[K::Konj28], 0));
      od[OD::Konj] = 0.0;
      if (AegtefaelleReglerGaelder(m) && MaksMedarbejdendeAegtefaelle() > piMedarb) kanReduceres = true;
      // Reserves the three classes cannot give (a 24.5 % reserve at the start) would ask for the same
      // recognition again and again: only a change is recomputed.
      if (!std::ranges::equal(haev.Bytes(), foer) || od[OD::Konj] != konjFoer) genberegn = true;
    }
    if (!genberegn) break;
    sket = true;
    BeregnKAOKerne(m, foerste, sidste, udenMedArbJustering);
  }
  if (sket) {
    VisInformation(
        "Der sker tvunget indtægtsførsel af henlæggelser_til konjunkturudligning, jf. § 22b, stk. 7,_og eventuelle "
        "henlæggelser i år nulstilles.");
    if (kanReduceres)
      VisInformation(
          "Den tvungne indtægtsførsel af henlæggelser_kan evt. reduceres ved at øge indkomst_som medarbejdende "
          "ægtefælle.");
  }
  return sket;
}

bool BeregnKAOFuld(VirkModul& m, int foerste, int sidste) {
  ForberedKAO(m, foerste, sidste);
  BeregnKAOOgOpdater(m, foerste, sidste, false);
  return KAOTvungenIndtaegtsfoersel(m, foerste, sidste, false);
}

void KontrollerKAOHenlaeggelse(const VirkModul& m, int p) {
  const KonstVisning<Persontype> person = m.Person(p);
  const double konj = person[P::OverDisp][OD::Konj];
  // konj is itself an operand, so the limit falls below it only when 25 % is exceeded. With a
  // surplus of 100,000, a reserve of 30,000 gives 25,000 and a warning, while 20,000 gives 20,000
  // and none. A negative surplus gives 0.
  const double graense = rund(mindst(maks(0.25 * OverskudFoerRenter(person[P::Input][I::HovedTal]), 0), konj));
  if (konj > graense)
    VisAdvarsel("Henlæggelsen for person" + nr(p) + "_overstiger 25 % af overskud" + "_før renter:" +
                base::FormatReal(17, 0, true, graense));
}

// ---- PSL

void ForberedPSL(VirkModul& m, int foerste, int sidste) {
  ForberedResultat(m, foerste, sidste);
  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<ResultType> r = person[P::Resultat];
    const KonstVisning<HovedTalType> h = person[P::Input][I::HovedTal];
    ForberedPersonPoster(person);
    person[P::OverDisp][OD::VOvsXRente] = OverskudFoerRenter(h);
    r[R::VirkRes] = h[H::VResTotal2] + r[R::Ki7];
    r[R::VirkSkat] = r[R::VSkatOpOvHaev][O::OpOvSum] + r[R::VSkatSalgExAar][O::OpOvSum];
  }
}

void PSLFaellesTrin(VirkModul& m, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p) {
    BegraensFradragMedarbejdende(m, p);
    BegraensIndkomstMedarbejdende(m, p);
  }
}

void BeregnPSLDisposition(VirkModul& m, int foerste, int sidste) {
  ForberedPSL(m, foerste, sidste);
  PSLFaellesTrin(m, foerste, sidste);
}

void BeregnPSLPerson(VirkModul& m, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    const KonstVisning<OverDispType> od = person[P::OverDisp];
    Visning<ResultType> r = person[P::Resultat];
    // ForberedKAO reads this figure when the other spouse is under KAO. AndKapIndkOgEjdAvance is
    // left out because Ki7 already holds it.
    r[R::PiAarsResult] =
        od[OD::VOvsXRente] - person[P::Input][I::HovedTal][H::AndKapIndkOgEjdAvance] - od[OD::VMedArb];
    r[R::VResEfMedarb] = r[R::VirkRes] - od[OD::VMedArb];
  }
  BeregnResultatPrPerson(m);
}

void BeregnPSLFuld(VirkModul& m, int foerste, int sidste) {
  ForberedPSL(m, foerste, sidste);
  for (int p = foerste; p <= sidste; ++p) {
    // Unlike PSLFaellesTrin, this run updates the deduction before limiting it. ForberedPSL must
    // have set VOvsXRente by then.
    OpdaterMaksFradragMedarbejdende(m, p);
    BegraensFradragMedarbejdende(m, p);
  }
  BeregnPSLPerson(m, foerste, sidste);
}

}  // namespace quarel::business
