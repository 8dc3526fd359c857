// The iteration of the VSO surplus disposition. Each pass runs ten steps j; at each j the steps A to H
// run for the persons in order. Passes 1 to 3 find the minimum and the maximum personal income, pass 4
// seeds the set-aside amount for the wanted income, and from pass 5 on the set-aside is moved by 2 per
// cent of the remaining difference until every person has settled, or pass 201 is done.

#include <array>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_tal.h"
#include "business/virk_vso_disp.h"
#include "business/virk_vso_indtastning.h"

namespace quarel::business {
namespace {

using P = Persontype;
using I = InputType;
using H = HovedTalType;
using VO = VSOOplType;
using OD = OverDispType;
using R = ResultType;
using O = OpOvType;

constexpr double kSats = 24.5;
// Turns an amount before tax into one after tax, and back by division: 10,000 before tax is 7,550
// after.
constexpr double kEfterSkat = 1 - kSats / 100;

double nulSnap(double x) { return base::ZeroIfTiny(x); }

// The run's state of one person.
struct PersonTilstand {
  // The wanted income, kept here because the first step clears VPers while the bounds are being
  // found.
  double GemtVPers = 0;
  double Indskud = 0;
  double NettoHaevning = 0;
  // What this person receives of the spouse's capital return. It is written by TrinD of the
  // spouse, and TrinH of both persons reads it.
  double AegtefaelleAndel = 0;
  // Withdrawals above the surplus. OpOvHaevet is the part covered by savings; the rest is charged
  // to the deposit account.
  double OverHaevning = 0;
  double OpOvHaevet = 0;
  double IndsKtoUltimo = 0;
  // After-tax savings still available; TrinC rebuilds them at every step and TrinE withdraws from
  // them.
  GruppeBytes<OpOvType> RestOpOv{};
  double OmdanOpOv = 0;
  bool Faerdig = false;
};

// Holds one run over the model: results are written through the views into m_, while t_ keeps what
// only the steps need. Both t_ and data_ are indexed by person number, and 3 - p is the spouse,
// whose state is touched even when only one person is computed.
class Kerne {
 public:
  Kerne(VirkModul& m, int foerste, int sidste, VSODispData& data)
      : m_(m), foerste_(foerste), sidste_(sidste), data_(data) {}

  int Koer();

 private:
  Visning<OverDispType> od(int p) { return m_.Person(p)[P::OverDisp]; }
  Visning<ResultType> res(int p) { return m_.Person(p)[P::Resultat]; }
  Visning<VSOOplType> vso(int p) { return m_.Person(p)[P::Input][I::VSOOpl]; }
  KonstVisning<HovedTalType> hovedTal(int p) { return m_.Person(p)[P::Input][I::HovedTal]; }
  PersonTilstand& t(int p) { return t_[static_cast<std::size_t>(p)]; }
  Visning<OpOvType> rest(int p) { return Visning<OpOvType>(t(p).RestOpOv); }

  // A step finishes for both persons before the next one starts. TrinD writes into the spouse's
  // state, so running all steps for one person first would give that person's TrinH an old value.
  template <class F>
  void forPersoner(F f) {
    for (int p = foerste_; p <= sidste_; ++p) f(p);
  }

  void TrinA(int p);
  void TrinB(int p);
  void TrinC(int p);
  void TrinD(int p);
  void TrinE(int p);
  void TrinF(int p);
  void TrinG(int p);
  void TrinH(int p);
  void TrinI(int p);
  void SaetFroe(int p);
  bool IngenSkatteHaevning(int p);

  VirkModul& m_;
  const int foerste_, sidste_;
  VSODispData& data_;
  std::array<PersonTilstand, 3> t_{};
};

int Kerne::Koer() {
  // If VMedArb has changed since the last run, the earlier wanted income is dropped and the person
  // gets the minimum.
  forPersoner([&](int p) {
    if (nulSnap(od(p)[OD::GemMedarb] - od(p)[OD::VMedArb]) != 0) od(p)[OD::VPers] = 0.0;
  });
  forPersoner([&](int p) { t(p).GemtVPers = od(p)[OD::VPers]; });
  // A person outside the range counts as settled; otherwise a run for one person could not stop
  // before the last pass.
  t(1).Faerdig = foerste_ != 1;
  t(2).Faerdig = sidste_ != 2;

  bool oensketIndkomst = false;
  bool stop = false;
  int gennemloeb = 0;
  while (!stop) {
    ++gennemloeb;
    for (int j = 1; j <= 10; ++j) {
      if (gennemloeb == 1 && j == 1) {
        forPersoner([&](int p) {
          if (od(p)[OD::VPers] > 0) oensketIndkomst = true;
          od(p)[OD::VPers] = 0.0;
        });
      }
      // TrinE reads VTvHvn4 from TrinG and, through SikkerhedsTest, the closing account from
      // TrinF, and both of these run after it. Repeating the sequence within a pass carries such
      // values round before the pass is read off.
      forPersoner([&](int p) { TrinA(p); });
      forPersoner([&](int p) { TrinB(p); });
      forPersoner([&](int p) { TrinC(p); });
      forPersoner([&](int p) { TrinD(p); });
      forPersoner([&](int p) { TrinB(p); });
      forPersoner([&](int p) { TrinE(p); });
      forPersoner([&](int p) { TrinF(p); });
      forPersoner([&](int p) { TrinG(p); });
      // The spouse's capital return that a person passes on is at most what the person withdraws, for
      // both persons whoever is computed.
      for (int p = 1; p <= 2; ++p)
        t(3 - p).AegtefaelleAndel = mindst(t(3 - p).AegtefaelleAndel, od(p)[OD::VKapAfkast]);
      forPersoner([&](int p) { TrinH(p); });

      if (gennemloeb == 1 && j == 10) {
        // Setting aside exactly the minimum makes pass 2 compute the lowest income.
        forPersoner([&](int p) { od(p)[OD::VBerHensat] = static_cast<double>(od(p)[OD::VMinHensat]); });
      } else if (gennemloeb == 2 && j == 10) {
        forPersoner([&](int p) {
          Visning<OverDispType> d = od(p);
          d[OD::VMinPers] = static_cast<double>(res(p)[R::PiSum]);
          d[OD::MaxVirkIndk] = d[OD::VOpSpar] / kEfterSkat;
          // With part of the capital return left in the business, or everything sold without
          // continued separation, the maximum set-aside equals the minimum. Otherwise pass 3 also
          // withdraws all closing savings, in which class 24.5 holds this year's saving.
          if (rund(d[OD::VKapAfkBerVSO]) != rund(d[OD::VKapAfkast]) ||
              (data_[p].AlleSolgt && !data_[p].FortsatAdskillelse)) {
            d[OD::VBerHensat] = static_cast<double>(d[OD::VMinHensat]);
          } else {
            d[OD::OPOvUltFor][O::OpOvSum] = SumBeloebsgruppe8(d[OD::OPOvUltFor]);
            d[OD::OPOvUltAfs][O::OpOvSum] = SumBeloebsgruppe8(d[OD::OPOvUltAfs]);
            d[OD::VBerHensat] = d[OD::VMinHensat] + d[OD::OPOvUltFor][O::OpOvSum] + d[OD::OPOvUltAfs][O::OpOvSum];
          }
          d[OD::VMaxHensat] = static_cast<double>(d[OD::VBerHensat]);
        });
      } else if (gennemloeb == 3 && j == 10) {
        forPersoner([&](int p) {
          Visning<OverDispType> d = od(p);
          d[OD::VMaxPers] = static_cast<double>(res(p)[R::PiSum]);
          d[OD::MinVirkIndk] = d[OD::VOpSpar] / kEfterSkat;
          // The wish is moved into the bounds: 700,000 between 200,000 and 600,000 becomes
          // 600,000. The flag is shared by a couple, so a person without a wish can also come this
          // way, with a saved value of 0.
          d[OD::VPers] = oensketIndkomst ? mindst(d[OD::VMaxPers], maks(d[OD::VMinPers], t(p).GemtVPers))
                                         : static_cast<double>(d[OD::VMinPers]);
          d[OD::VBerHensat] = static_cast<double>(d[OD::VMinHensat]);
        });
      } else if (gennemloeb == 4 && j == 10) {
        forPersoner([&](int p) { SaetFroe(p); });
      } else if (gennemloeb >= 5) {
        // The correction runs at each of the ten steps, so a difference of 10,000 first moves the
        // set-aside by 200. Within half a krone the person is settled. Setting stop ends only the
        // outer loop, and the steps left in the pass still run.
        forPersoner([&](int p) {
          Visning<OverDispType> d = od(p);
          const double forskel = d[OD::VPers] - res(p)[R::PiSum];
          if (std::abs(nulSnap(forskel)) > 0.5) {
            d[OD::VBerHensat] += 0.02 * forskel;
          } else {
            t(p).Faerdig = true;
            if (t(1).Faerdig && t(2).Faerdig) stop = true;
          }
        });
        if (gennemloeb >= kMaksVSOGennemloeb) stop = true;
      }
    }
  }

  forPersoner([&](int p) {
    TrinI(p);
    od(p)[OD::GemMedarb] = static_cast<double>(od(p)[OD::VMedArb]);
    if (!t(p).Faerdig)
      VisInformation("       ADVARSEL BEREGNINGSSTOP !_Hensat til senere hævning for person" +
                     base::FormatReal(2, 0, false, p) + "_er ikke færdigberegnet inden for det maximale_" +
                     "antal gennemløb i beregningsproceduren.__" + "Prøv at vælge en større ønsket personlig indkomst!");
  });
  return gennemloeb;
}

// The set-aside that gives the wanted income when the rest of this year's saving and then the earlier
// savings, oldest first, are withdrawn.
void Kerne::SaetFroe(int p) {
  Visning<OverDispType> d = od(p);
  d[OD::VBerHensat] = static_cast<double>(d[OD::VMinHensat]);
  if (!(d[OD::VPers] > d[OD::VMinPers])) return;
  // Here s is the income reached so far and k the after-tax amount that would close the gap. From
  // 200,000 to a wish of 300,000, k is 75,500; a saving of 37,750 covers half and lifts s to
  // 250,000. Class 50 then needs 25,000 for the remaining 50,000.
  double s = d[OD::VMinPers];
  double k = rund((d[OD::VPers] - s) * kEfterSkat);
  double mm = mindst(k, d[OD::VOpSpar]);
  d[OD::VBerHensat] += mm;
  s += rund(mm / kEfterSkat);
  const KonstVisning<OpOvType> ultFor = d[OD::OPOvUltFor];
  for (std::size_t i = 0; i < kOpOvKlasser.size(); ++i) {
    const double efter = 1 - kOpOvSatser[i] / 100;
    k = rund((d[OD::VPers] - s) * efter);
    mm = mindst(k, ultFor[kOpOvKlasser[i]]);
    d[OD::VBerHensat] += mm;
    s += rund(mm / efter);
  }
}

void Kerne::TrinA(int p) {
  Visning<OverDispType> d = od(p);
  d[OD::VHensatU] = d[OD::VBerHensat] - d[OD::VGenIndsk];
  t(p).Indskud = d[OD::VGenIndsk] + vso(p)[VO::VIndskud];
  BegraensFradragMedarbejdende(m_, p);
  BegraensIndkomstMedarbejdende(m_, p);
}

void Kerne::TrinB(int p) {
  Visning<OverDispType> d = od(p);
  const double haevnTotal = vso(p)[VO::VHaevnTotal];
  d[OD::VHaevning] = haevnTotal + d[OD::VBerHensat];
  t(p).NettoHaevning = haevnTotal - vso(p)[VO::IndsKtoP3] + d[OD::VBerHensat] - d[OD::VMedArb];
}

// Decides how much of the opening savings survives conversion, sale and loss, in that order. It
// starts over from the opening savings at every step, so repeated steps do not take the same share
// twice. restOpOv is after tax throughout; only the loss is set off before tax.
void Kerne::TrinC(int p) {
  Visning<OverDispType> d = od(p);
  Visning<ResultType> r = res(p);
  const VSODispPerson& s = data_[p];
  Visning<OpOvType> restOpOv = rest(p);
  GruppeBytes<OpOvType> tagetBytes{};
  const Visning<OpOvType> taget(tagetBytes);

  d[OD::ModUndsk].Nulstil();
  d[OD::ModOpsOvs].Nulstil();
  d[OD::OPOvBeskatIAarXSkat].Nulstil();
  d[OD::VirkResultat2] = d[OD::VirkResultat1] - d[OD::VMedArb];
  d[OD::VResFModr] = static_cast<double>(d[OD::VirkResultat2]);

  const Visning<OpOvType> pri = d[OD::OPOvPriXSkat];
  HentOpOvPrimoXSkat(m_, p, pri);
  restOpOv.KopierFra(pri);

  if (s.AlleAfstaaet) {
    GruppeBytes<OpOvType> brutto{};
    BruttoBeloebsgruppe8(pri, Visning<OpOvType>(brutto));
    r[R::PIExAarOmdan] = static_cast<double>(Visning<OpOvType>(brutto)[O::OpOvSum]);
    d[OD::VRedOpsOvsOmdan] = static_cast<double>(pri[O::OpOvSum]);
    d[OD::ModUndsk].Nulstil();
    d[OD::ModOpsOvs].Nulstil();
    restOpOv.Nulstil();
  }

  if (!s.AlleSolgt && !s.AlleAfstaaet && (s.AlleOmdannet || s.HarOmdannelse) && s.OmdanAndel > 0) {
    const double reduktion = rund(s.OmdanAndel * pri[O::OpOvSum]);
    const std::uint8_t type = d[OD::OpOvDelOmdanRedukType];
    const Visning<OpOvType> gemt = d[OD::OpOvDelOmdanRedukXSkat];
    // A full conversion takes the oldest first whatever was chosen. For type 3 the stored group is
    // itself rewritten to the takes, which is why only types 0 to 2 are copied into it below.
    if (s.AlleOmdannet || type == 0) ReducerOpOvAeldsteFoerst(taget, restOpOv, reduktion);
    else if (type == 1) ReducerOpOvNyesteFoerst(taget, restOpOv, reduktion);
    else if (type == 2) ReducerOpOvForholdsmaessigt(taget, restOpOv, s.OmdanAndel, reduktion);
    else if (type == 3) ReducerOpOvSpecificeret(gemt, restOpOv, reduktion);
    if (s.HarOmdannelse) {
      if (type <= 2) KopierBeloebsgruppe8(taget, gemt);
      d[OD::VRedOpsOvsDelOmdan] = reduktion;
    }
    d[OD::VRedOpsOvsOmdan] = reduktion;
  }

  if (!s.AlleSolgt && !s.AlleAfstaaet && !s.AlleOmdannet && restOpOv[O::OpOvSum] > 0 && s.SalgsVederlag > 0) {
    // The share is of the opening savings but capped by what the conversion left: half of 100,000
    // is cut to 40,000 when only 40,000 remains.
    const double salg = rund(mindst(pri[O::OpOvSum] * s.SalgsAndel, restOpOv[O::OpOvSum]));
    ReducerOpOvAeldsteFoerst(taget, restOpOv, salg);
    d[OD::VTvHvnOpsDelAfst] = static_cast<double>(taget[O::OpOvSum]);
    KopierBeloebsgruppe8(taget, d[OD::OPOvBeskatIAarXSkat]);
  }

  BruttoBeloebsgruppe8(restOpOv, d[OD::ModOpsOvs]);
  d[OD::VirkResultat3] = static_cast<double>(d[OD::VirkResultat2]);

  if (restOpOv[O::OpOvSum] > 0 && d[OD::VResFModr] < 0) {
    // The loss is set off against the savings before tax, oldest first.
    GruppeBytes<OpOvType> foerSkat{};
    const Visning<OpOvType> kopi(foerSkat);
    kopi.KopierFra(d[OD::ModOpsOvs]);
    // A loss of 30,000 against 20,000 in class 50 and 40,000 in class 38 takes 20,000 and 10,000.
    // VirkResultat3 becomes 0 and class 38 keeps 30,000, or 18,600 after tax. Working on a copy
    // leaves ModOpsOvs at the amounts before the set-off.
    ReducerOpOvAeldsteFoerst(taget, kopi, -d[OD::VirkResultat2]);
    d[OD::VirkResultat3] = d[OD::VirkResultat2] + taget[O::OpOvSum];
    KopierBeloebsgruppe8(taget, d[OD::ModUndsk]);
    OpOvEfterSkat(kopi, restOpOv);
  }

  d[OD::VOverskud] = d[OD::VirkResultat3] + d[OD::VMedArb];

  // In these cases all remaining savings are taxed this year, and clearing restOpOv keeps the
  // conversion block below from taxing them again.
  if ((s.AlleSolgt && !s.FortsatAdskillelse) || (s.AlleOmdannet && s.OmdanRestAndel > 0)) {
    KopierBeloebsgruppe8(restOpOv, d[OD::OPOvBeskatIAarXSkat]);
    KopierBeloebsgruppe8(d[OD::ModUndsk], d[OD::ModOpsOvs]);
    restOpOv.Nulstil();
  }

  t(p).OmdanOpOv = 0;
  if (s.HarOmdannelse && s.OmdanRestAndel > 0 && restOpOv[O::OpOvSum] > 0) {
    const double omdan = mindst(rund(s.OmdanRestAndel * pri[O::OpOvSum]), restOpOv[O::OpOvSum]);
    ReducerOpOvAeldsteFoerst(taget, restOpOv, omdan);
    t(p).OmdanOpOv = taget[O::OpOvSum];
    Visning<OpOvType> modOpsOvs = d[OD::ModOpsOvs];
    Visning<OpOvType> beskat = d[OD::OPOvBeskatIAarXSkat];
    for (std::size_t i = 0; i < kOpOvKlasser.size(); ++i) {
      const DoubleFelt k = kOpOvKlasser[i];
      modOpsOvs[k] -= taget[k] / (1 - kOpOvSatser[i] / 100);
      beskat[k] += taget[k];
    }
    modOpsOvs[O::OpOvSum] = SumBeloebsgruppe8(modOpsOvs);
    beskat[O::OpOvSum] = SumBeloebsgruppe8(beskat);
  }
}

void Kerne::TrinD(int p) {
  Visning<OverDispType> d = od(p);
  const int s = 3 - p;
  // Compared before either value changes: a person who withdraws the full capital return keeps
  // following it when it moves, while a lower choice stands within the limits below.
  const bool lig = rund(d[OD::VKapAfkBerVSO]) == rund(d[OD::VKapAfkast]);
  d[OD::VKapAfkMaxOvs] = static_cast<double>(d[OD::VirkResultat3]);
  d[OD::VKapAfkBerVSO] = maks(mindst(d[OD::VKapAfkMaxOvs], d[OD::VKapAfkFore]), 0);
  const double grundlag = d[OD::VKapAfkGr];
  d[OD::VKapAfkFinVSO] = grundlag > 0 ? mindst(vso(p)[VO::FinAkt] / grundlag, 1) * d[OD::VKapAfkBerVSO] : 0.0;
  t(s).AegtefaelleAndel = mindst(d[OD::VKapAfkBerVSO], data_[s].AegtefaelleAfkast);
  d[OD::VKapAfkBerVSO] = rund(d[OD::VKapAfkBerVSO]);
  d[OD::VKapAfkFinVSO] = rund(d[OD::VKapAfkFinVSO]);
  if (lig) d[OD::VKapAfkast] = static_cast<double>(d[OD::VKapAfkBerVSO]);
  // The floor is applied last, so VKapAfkFinVSO is withdrawn even when less was chosen. With
  // FinAkt a fifth of the basis and a return of 40,000, at least 8,000 is withdrawn.
  d[OD::VKapAfkast] = maks(mindst(d[OD::VKapAfkast], d[OD::VKapAfkBerVSO]), d[OD::VKapAfkFinVSO]);

  double pers = d[OD::VKapAfkPers];
  const double fri = d[OD::VKapAfkast] - t(s).AegtefaelleAndel;
  if (pers < 0) pers = 0;
  if (pers != 0) pers = mindst(pers, mindst(MaksKapitalafkastPersonlig(), fri));
  if (d[OD::VKapAfkast] < 0.5 && fri < 0.5) pers = 0;
  d[OD::VKapAfkPers] = pers;
}

void Kerne::TrinE(int p) {
  Visning<OverDispType> d = od(p);
  PersonTilstand& pt = t(p);
  const VSODispPerson& s = data_[p];
  Visning<OpOvType> restOpOv = rest(p);
  Visning<OpOvType> haev = d[OD::OPOvHaevXSkat];
  Visning<OpOvType> ultFor = d[OD::OPOvUltFor];
  Visning<OpOvType> ultAfs = d[OD::OPOvUltAfs];
  const double v = d[OD::VOverskud], h = d[OD::VHaevning], p3 = vso(p)[VO::IndsKtoP3], mm = d[OD::VMedArb];

  // A surplus of 300,000, withdrawals of 350,000 and 10,000 in IndsKtoP3 give 40,000. When VMedArb
  // exceeds a positive surplus the result may be negative, which the test below treats as no
  // excess.
  if (v > 0 && v - mm >= 0) pt.OverHaevning = maks(0, (h - p3) - v);
  else if (v > 0) pt.OverHaevning = h - (p3 + mm);
  else pt.OverHaevning = maks(0, h - p3 - mm);

  double n;
  if (nulSnap(pt.OverHaevning) > 0) {
    pt.OpOvHaevet = mindst(d[OD::OPOvBeskatIAarXSkat][O::OpOvSum] + restOpOv[O::OpOvSum], pt.OverHaevning);
    n = -pt.OpOvHaevet;
  } else {
    pt.OpOvHaevet = 0;
    n = mindst(maks(maks(v, 0) - maks(h - p3, 0), 0), maks(0, (v - mm - d[OD::VKapAfkast]) * kEfterSkat));
  }
  // From here a positive n is new saving and a negative n is savings to withdraw. VTvHvn4 adds
  // back the savings already taxed through sale or conversion, so they are not withdrawn a second
  // time.
  n += d[OD::VTvHvn4];

  if (rund(n) > 0) {
    double opSpar = n;
    if (nulSnap(s.SalgsVederlag) > 0)
      opSpar = mindst((1 - s.SalgsAndel) * d[OD::VirkResultat3] / kEfterSkat, opSpar / kEfterSkat) * kEfterSkat;
    d[OD::VOpSpar] = opSpar;
    if (SikkerhedsTest(m_, p)) {
      opSpar = mindst(kEfterSkat * hovedTal(p)[H::Overskud10Juni], opSpar);
      if (opSpar < 0) opSpar = 0;
      d[OD::VOpSpar] = opSpar;
    }
    haev.Nulstil();
  } else {
    d[OD::VOpSpar] = 0.0;
    if (rund(n) == 0) n = 0;
    for (std::size_t i = 0; i < 6; ++i) {  // classes 50 to 28
      const DoubleFelt k = kOpOvKlasser[i];
      haev[k] = mindst(restOpOv[k], -n);
      n += haev[k];
    }
    // Class 25 takes whatever is left without a cap, so its closing amount can go negative; a
    // total below zero is caught further down.
    haev[O::OpOv25] = -n;
    haev[O::OpOvSum] = SumBeloebsgruppe8(haev);
  }

  d[OD::VIndsKtoB] = pt.Indskud - (pt.OverHaevning - pt.OpOvHaevet);

  for (std::size_t i = 0; i < 7; ++i) {  // classes 50 to 25
    const DoubleFelt k = kOpOvKlasser[i];
    ultFor[k] = restOpOv[k] - haev[k];
  }
  ultFor[O::OpOv245] = static_cast<double>(d[OD::VOpSpar]);
  if (s.AlleSolgt && s.FortsatAdskillelse) ultAfs.KopierFra(ultFor);
  for (const DoubleFelt k : kOpOvKlasser) ultFor[k] -= ultAfs[k];
  ultFor[O::OpOvSum] = SumBeloebsgruppe8(ultFor);

  if (nulSnap(ultFor[O::OpOvSum]) < 0) {
    // More was withdrawn than all savings: the savings are withdrawn newest first and the rest is
    // charged to the deposit account.
    haev[O::OpOvSum] = SumBeloebsgruppe8(haev);
    // With no new saving, 30,000 withdrawn and a closing total of -5,000, n becomes -25,000: that
    // much is withdrawn from savings and 5,000 is charged to the deposit account.
    n = d[OD::VOpSpar] - haev[O::OpOvSum] - ultFor[O::OpOvSum];
    d[OD::VOpSpar] = 0.0;
    for (std::size_t i = 6; i >= 1; --i) {  // classes 25 to 38
      const DoubleFelt k = kOpOvKlasser[i];
      haev[k] = mindst(restOpOv[k], -n);
      n += haev[k];
    }
    haev[O::OpOv50] = -n;
    haev[O::OpOvSum] = SumBeloebsgruppe8(haev);
    d[OD::VIndsKtoB] += ultFor[O::OpOvSum];
    ultFor.Nulstil();
  }

  // The whole closing balance is written off here, so VIndsKtoU ends at 0.
  if ((s.AlleSolgt && !s.FortsatAdskillelse) || s.AlleOmdannet || s.AlleAfstaaet)
    d[OD::IndsKtoUNedAfstOmdan] = vso(p)[VO::RegIndsKto] + d[OD::VIndsKtoB];
  d[OD::VIndsKtoU] = vso(p)[VO::RegIndsKto] + d[OD::VIndsKtoB] - d[OD::IndsKtoUNedAfstOmdan];
  pt.IndsKtoUltimo = d[OD::VIndsKtoU];
}

void Kerne::TrinF(int p) {
  Visning<OverDispType> d = od(p);
  const PersonTilstand& pt = t(p);
  d[OD::VRKorr111A2] = mindst(pt.IndsKtoUltimo, 0);
  d[OD::VRKorr111A4] = mindst(vso(p)[VO::VAfkastU] - d[OD::VHensatU], 0);
  // The larger of two negative numbers is the one nearer zero: bases down to -80,000 and accounts
  // down to -150,000 give 80,000, and 2 per cent of that is 1,600. Without a negative value in
  // both pairs the correction is 0.
  d[OD::VRKorr111A5] =
      -maks(mindst(d[OD::VRKorr111A4], d[OD::VRKorr111A3]), mindst(d[OD::VRKorr111A2], d[OD::VRKorr111A1]));
  d[OD::VRKorr111B1] = 0.02 * d[OD::VRKorr111A5];
  const KonstVisning<HovedTalType> h = hovedTal(p);
  d[OD::VRKorr111B2] = maks(-(h[H::VResOpg2] - h[H::VResOpg3] + h[H::VResOpg4] + h[H::VResOpg5]), 0);
  d[OD::VRKorr111C] = mindst(d[OD::VRKorr111B1], d[OD::VRKorr111B2]);
  d[OD::VRKorr112A1] = pt.NettoHaevning;
  d[OD::VRKorr112A2] = maks(d[OD::VOverskud] - d[OD::VMedArb], 0);
  d[OD::VRKorr112A3] = maks(pt.OpOvHaevet, 0);
  // Withdrawals of 200,000 against a surplus of 150,000 and 20,000 of savings leave 30,000
  // uncovered. Only the part matched by deposits counts, so with 50,000 deposited the correction
  // is 600.
  d[OD::VRKorr112B1] = -mindst(d[OD::VRKorr112A2] + d[OD::VRKorr112A3] - d[OD::VRKorr112A1], 0);
  d[OD::VRKorr112B2] = pt.Indskud;
  d[OD::VRKorr112C] = mindst(d[OD::VRKorr112B1], pt.Indskud);
  d[OD::VRKorr112D] = 0.02 * d[OD::VRKorr112C];
}

bool Kerne::IngenSkatteHaevning(int p) {
  const VSODispPerson& s = data_[p];
  // Called ahead of the return expression so that its two findings are stored even when an earlier
  // condition decides the answer.
  const bool sikkerhed = SikkerhedsTest(m_, p);
  return !s.FortsatAdskillelse || s.AlleOmdannet || s.AlleAfstaaet ||
         (sikkerhed && !(hovedTal(p)[H::Overskud10Juni] > 0)) || t(p).OmdanOpOv > 0;
}

void Kerne::TrinG(int p) {
  Visning<OverDispType> d = od(p);
  const VSODispPerson& s = data_[p];
  const double sats = kSats / 100;
  d[OD::VTvHvn1] = static_cast<double>(vso(p)[VO::IndsKtoP3]);
  d[OD::VTvHvn2] = static_cast<double>(d[OD::VMedArb]);
  d[OD::VTvHvn5] = static_cast<double>(d[OD::VKapAfkast]);

  const bool ingen = IngenSkatteHaevning(p);
  if (ingen) {
    d[OD::VTvHvn3] = 0.0;
  } else {
    d[OD::VTvHvn3] = maks(0, (d[OD::VirkResultat1] - d[OD::VMedArb] - d[OD::VKapAfkast]) * sats);
    if (nulSnap(s.SalgsVederlag) > 0)
      d[OD::VTvHvn3] =
          maks(0, mindst((1 - s.SalgsAndel) * d[OD::VirkResultat3] / kEfterSkat, d[OD::VTvHvn3] / sats) * sats);
  }
  d[OD::VTvHvnTotal] = d[OD::VTvHvn1] + d[OD::VTvHvn2] + d[OD::VTvHvn3] + d[OD::VTvHvn5];

  if (ingen) {
    d[OD::VTvHvn6] = maks(d[OD::VOverskud] - (d[OD::VTvHvn2] + d[OD::VTvHvn5]), 0);
  } else if (nulSnap(s.SalgsVederlag) > 0) {
    d[OD::VTvHvn6] = maks(d[OD::VirkResultat3] * s.SalgsAndel - d[OD::VTvHvn3] - d[OD::VTvHvn5], 0);
  } else {
    d[OD::VTvHvn6] = -(d[OD::VTvHvnTotal] - mindst(maks(d[OD::VOverskud] - d[OD::VTvHvn2], 0) + d[OD::VTvHvn1] +
                                                      d[OD::VTvHvn2] + d[OD::VTvHvn3] + d[OD::VTvHvn5],
                                                  d[OD::VTvHvnTotal]));
  }
  d[OD::VTvHvnTotal] += d[OD::VTvHvn6];

  const double juni = hovedTal(p)[H::Overskud10Juni];
  if (SikkerhedsTest(m_, p) && juni > 0 && sats * juni < d[OD::VTvHvn3]) {
    // The excess tax is turned back into the income behind it: 24,500 with 60,000 in
    // Overskud10Juni is cut to 14,700, and the remaining 9,800 becomes 40,000 in VTvHvn6.
    d[OD::VTvHvn6] += (d[OD::VTvHvn3] - sats * juni) / sats;
    d[OD::VTvHvn3] = juni * sats;
    d[OD::VTvHvnTotal] = d[OD::VTvHvn1] + d[OD::VTvHvn2] + d[OD::VTvHvn3] + d[OD::VTvHvn5] + d[OD::VTvHvn6];
  }
  d[OD::VTvHvn4] = static_cast<double>(d[OD::OPOvBeskatIAarXSkat][O::OpOvSum]);
  d[OD::VTvHvnTotal] += d[OD::VTvHvn4];
  // Only the shortfall must be set aside: required withdrawals of 250,000 against 180,000 already
  // made leave 70,000.
  d[OD::VMinHensat] = maks(d[OD::VTvHvnTotal] - vso(p)[VO::VHaevnTotal], 0);
}

void Kerne::TrinH(int p) {
  Visning<OverDispType> d = od(p);
  Visning<ResultType> r = res(p);
  const int s = 3 - p;
  d[OD::VKapAfkPers] = mindst(d[OD::VKapAfkast] - t(s).AegtefaelleAndel, d[OD::VKapAfkPers]);
  // The saving is grossed up before it is deducted: 500,000 less 40,000 of capital return and a
  // saving of 75,500, which is 100,000 before tax, gives 360,000.
  r[R::PiAarsResult] = rund(maks(d[OD::VirkResultat1] - d[OD::VKapAfkast] + d[OD::VKapAfkPers] - d[OD::VMedArb] -
                                     d[OD::VOpSpar] / kEfterSkat,
                                 0));
  BruttoBeloebsgruppe8(d[OD::OPOvHaevXSkat], r[R::PiOpOvHaev]);
  AfrundBeloebsgruppe8(r[R::PiOpOvHaev]);
  BruttoBeloebsgruppe8(d[OD::OPOvBeskatIAarXSkat], r[R::PiSalgIAar]);
  AfrundBeloebsgruppe8(r[R::PiSalgIAar]);
  SummerPersonligIndkomst(m_, p);
  r[R::PiRenteKorr] = d[OD::VRKorr111C] + d[OD::VRKorr112D];
  if (foerste_ == 1 && sidste_ == 2) r[R::PiMedarb] = static_cast<double>(od(s)[OD::VMedArb]);
  r[R::Ki1] = d[OD::VKapAfkast] - d[OD::VKapAfkPers];
  // The correction added in PiRenteKorr is deducted here with the opposite sign. Ki5 and Ki6
  // likewise move the spouse's share from one person to the other.
  r[R::Ki2] = -d[OD::VRKorr111C] - d[OD::VRKorr112D];
  r[R::Ki5] = -t(s).AegtefaelleAndel;
  r[R::Ki6] = t(p).AegtefaelleAndel;
}

void Kerne::TrinI(int p) {
  Visning<OverDispType> d = od(p);
  const double hensat = d[OD::VBerHensat];
  // VGenIndsk is part of the set-aside and cannot exceed it: 50,000 against 30,000 becomes 30,000,
  // and a zero or negative set-aside leaves none.
  double gen = mindst(d[OD::VGenIndsk], rund(hensat));
  if (nulSnap(hensat) == 0 || hensat < 0) gen = 0;
  d[OD::VGenIndsk] = gen;
}

}  // namespace

int BeregnVSODispKerne(VirkModul& m, int foerste, int sidste, VSODispData& data) {
  return Kerne(m, foerste, sidste, data).Koer();
}

}  // namespace quarel::business
