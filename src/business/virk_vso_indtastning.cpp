/*
 * Derives the figures that follow from the entered amounts alone, and moves amounts out of the
 * rate classes of saved surplus. The input half copies a group into a work record, derives the
 * rest there and writes it back. When input is specified per business, the businesses are derived
 * first and summed, and the sum replaces the person's own figures. UseVOExAar steers the
 * derivation at both levels. The class half changes the caller's views in place and keeps their
 * totals in step. SikkerhedsTest stands apart and leaves its findings in the person's disposition.
 */
#include "business/virk_vso_indtastning.h"

#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_tal.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using P = Persontype;
using I = InputType;
using VO = VSOOplType;
using OD = OverDispType;
using O = OpOvType;


// The group field of each work-record amount; none for the three values the group does not store.
std::optional<DoubleFelt> gruppeFelt(VA i) {
  switch (i) {
    case VA::IndsKtoP1: return VO::IndsKtoP1;
    case VA::IndsKtoP2: return VO::IndsKtoP2;
    case VA::IndsKtoP3: return VO::IndsKtoP3;
    case VA::IndsKtoP4: return VO::IndsKtoP4;
    case VA::IndsKtoP5: return VO::IndsKtoP5;
    case VA::IndsKtoP6: return VO::IndsKtoP6;
    case VA::IndsKtoBerGrP: return VO::IndsKtoBerGrP;
    case VA::AfkGrP1: return VO::AfkGrP1;
    case VA::AfkGrP2: return VO::AfkGrP2;
    case VA::AfkastGrP: return VO::AfkastGrP;
    case VA::FinAkt: return VO::FinAkt;
    case VA::AfkastGrPAegtef: return VO::AfkastGrPAegtef;
    case VA::IndktoUExAar: return VO::IndktoUExAar;
    case VA::KorrEjd: return VO::KorrEjd;
    case VA::IndKonj: return VO::IndKonj;
    case VA::IndsKtoFReg: return VO::IndsKtoFReg;
    case VA::RegNegIndsKto: return VO::RegNegIndsKto;
    case VA::RegIndsKto: return VO::RegIndsKto;
    case VA::VIndskud: return VO::VIndskud;
    case VA::VHaevn: return VO::VHaevn;
    case VA::VPrvAndel: return VO::VPrvAndel;
    case VA::VHaevnTotal: return VO::VHaevnTotal;
    case VA::Sikkerhed10Juni: return VO::Sikkerhed10Juni;
    case VA::SikkerhedFra11Juni: return VO::SikkerhedFra11Juni;
    case VA::VAfkast1: return VO::VAfkast1;
    case VA::VAfkast2: return VO::VAfkast2;
    case VA::VAfkast3: return VO::VAfkast3;
    case VA::VAfkast4: return VO::VAfkast4;
    case VA::VAfkast5: return VO::VAfkast5;
    case VA::VBeregnGr: return VO::VBeregnGr;
    case VA::VEjendom: return VO::VEjendom;
    case VA::VAfkastU: return VO::VAfkastU;
    case VA::VHensat: return VO::VHensat;
    case VA::FinAktU: return VO::FinAktU;
    // These values end at nullopt, so loops that go through gruppeFelt neither read nor write
    // them. A new amount that the group stores needs its own case, or it is lost on saving.
    case VA::Indgang:
    case VA::Reserve:
    case VA::VKontOgGaver:
    case VA::Antal: break;
  }
  return std::nullopt;
}

template <class F>
void hverVA(F f) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(VA::Antal); ++i) f(static_cast<VA>(i));
}

// A work record from a VSOOpl group and its main figures; the values the group does not store start at 0.
void hent(KonstVisning<VSOOplType> vso, double vKontOgGaver, bool sidsteAarVSO, VSOArbejdsRec& rec) {
  rec = {};
  hverVA([&](VA i) {
    if (const auto f = gruppeFelt(i)) rec[i] = vso[*f];
  });
  rec[VA::VKontOgGaver] = vKontOgGaver;
  rec[VA::VHaevnTotal] = 0;
  if (sidsteAarVSO) rec[VA::KorrEjd] = 0;
}

// The deposit-account and basis formulas that the total record takes again after its sum.
void beregnGrundlag(VSOArbejdsRec& r) {
  // Amounts of 500, 100, 50, 20, 30 and 10 in P1 to P6 give 390. The order of the three formulas
  // matters, as each one reads the result before it.
  r[VA::IndsKtoBerGrP] = r[VA::IndsKtoP1] - r[VA::IndsKtoP2] - r[VA::IndsKtoP3] + r[VA::IndsKtoP4] +
                         r[VA::IndsKtoP5] - r[VA::IndsKtoP6];
  r[VA::AfkGrP1] = r[VA::IndsKtoBerGrP];
  r[VA::AfkastGrP] = r[VA::AfkGrP1] + r[VA::AfkGrP2];
}

void beregnHaevnTotal(VSOArbejdsRec& r) { r[VA::VHaevnTotal] = r[VA::VHaevn] + r[VA::VKontOgGaver] + r[VA::VPrvAndel]; }

// The classes of saved surplus that the four take-outs touch, newest first.
constexpr std::array<std::size_t, 7> kNyesteFoerst{6, 5, 4, 3, 2, 1, 0};
constexpr std::array<std::size_t, 7> kAeldsteFoerst{0, 1, 2, 3, 4, 5, 6};

void summer(Visning<OpOvType> g) { g[O::OpOvSum] = SumBeloebsgruppe8(g); }

// Walks the classes in the given order until the amount is used up. With 100 in class 50 and 50 in
// class 38, taking 120 oldest first empties class 50 and takes 20 from class 38. An amount above
// what the classes hold is cut, so the total of taget tells what was really taken. The two views
// must not share storage, as taget is cleared first.
void reducerIRaekkefoelge(const std::array<std::size_t, 7>& orden, Visning<OpOvType> taget,
                          Visning<OpOvType> klasser, double beloeb) {
  for (const DoubleFelt k : kOpOvKlasser) taget[k] = 0.0;
  double rest = beloeb;
  for (const std::size_t i : orden) {
    const DoubleFelt k = kOpOvKlasser[i];
    const double tag = rund(base::MinDouble(rest, klasser[k]));
    taget[k] = tag;
    klasser[k] -= tag;
    rest = base::MaxDouble(rest - tag, 0);
    // While more is wanted the class is used up, so the fraction left by rounding is cleared:
    // 100.4 gives 100 and ends at 0.
    if (rest > 0) klasser[k] = 0.0;
  }
  summer(taget);
  summer(klasser);
}

}  // namespace

// ---- the input computations

void BeregnVSOIndtastningPersoner(VirkModul& m, int foerste, int sidste) {
  for (int p = 1; p <= 2; ++p)
    if (m.Person(p)[P::AntalVirk] == 0) m.Person(p)[P::Input][I::SpecVirk] = false;
  for (int p = foerste; p <= sidste; ++p)
    if (m.Person(p)[P::Input][I::SpecVirk]) BeregnVSOIndtastning(m, p);
}

// The person's own record is read first because its VHensat and VKontOgGaver are carried into the
// total that then replaces it.
void BeregnVSOIndtastning(VirkModul& m, int p) {
  VSOArbejdsRec person;
  HentVSOIndtastning(m, p, person);
  const bool specVirk = m.Person(p)[P::Input][I::SpecVirk];
  BeregnVSOFelter(m, p, person);
  VirkVSOArbejdsRecs virk{};
  HentVirkVSOIndtastning(m, p, virk);
  VSOArbejdsRec total;
  BeregnVirkVSOFelter(m, p, person, virk, total);
  GemVirkVSOIndtastning(m, p, person, virk, total);
  m.Person(p)[P::Input][I::SpecVirk] = specVirk;
}

void HentVSOIndtastning(const VirkModul& m, int p, VSOArbejdsRec& rec) {
  const KonstVisning<Persontype> person = m.Person(p);
  hent(person[P::Input][I::VSOOpl], person[P::Input][I::HovedTal][HovedTalType::VKontOgGaver],
       person[P::UseVOExAar] == kVSO, rec);
}

// The order is fixed: the basis feeds Indgang, Indgang feeds IndsKtoFReg, and the sign of that
// decides RegNegIndsKto. Amounts that do not apply under last year's scheme are set to 0, so a
// stored leftover cannot enter the sums.
void BeregnVSOFelter(const VirkModul& m, int p, VSOArbejdsRec& r, const VirkRecType* virk) {
  const std::uint8_t sidsteAar = m.Person(p)[P::UseVOExAar];
  r[VA::Reserve] = 0;
  if (sidsteAar != kVSO) {
    r[VA::IndsKtoP2] = 0;
    r[VA::IndsKtoP3] = 0;
  }
  beregnGrundlag(r);
  if (virk != nullptr) {
    const double andel1 = (*virk)[V::EjerAndel1];
    const std::uint8_t leder = (*virk)[V::Driftleder];
    // EjerAndel1 is person 1's percentage. At 60 per cent and a basis of 200,000 the spouse's
    // share is 80,000 when person 1 runs the business and 120,000 when person 2 does.
    if (leder == 1) r[VA::AfkastGrPAegtef] = (100 - andel1) / 100 * r[VA::AfkastGrP];
    else if (leder == 2) r[VA::AfkastGrPAegtef] = andel1 / 100 * r[VA::AfkastGrP];
  }
  // One of IndktoUExAar and Indgang is always 0, so the opening account is not counted twice.
  if (sidsteAar == kVSO) {
    r[VA::Indgang] = 0;
    r[VA::KorrEjd] = 0;
  } else {
    r[VA::IndktoUExAar] = 0;
    r[VA::Indgang] = r[VA::IndsKtoBerGrP];
  }
  if (sidsteAar != kKAO) r[VA::IndKonj] = 0;
  r[VA::IndsKtoFReg] = r[VA::IndktoUExAar] + r[VA::Indgang] + r[VA::KorrEjd] - r[VA::IndKonj];
  // The regulation survives only when the account is negative and last year was outside the
  // scheme: -50,000 with 30,000 entered gives a RegIndsKto of -20,000.
  if (sidsteAar == kVSO || r[VA::IndsKtoFReg] >= 0) r[VA::RegNegIndsKto] = 0;
  r[VA::RegIndsKto] = r[VA::IndsKtoFReg] + r[VA::RegNegIndsKto];
  beregnHaevnTotal(r);
  r[VA::VBeregnGr] = r[VA::VAfkast1] - r[VA::VAfkast2] + r[VA::VAfkast3] + r[VA::VAfkast4] - r[VA::VAfkast5];
  r[VA::VAfkastU] = r[VA::VBeregnGr] + r[VA::VEjendom];
}

void GemVSOIndtastning(VirkModul& m, int p, const VSOArbejdsRec& rec) {
  Visning<VSOOplType> vso = m.Person(p)[P::Input][I::VSOOpl];
  hverVA([&](VA i) {
    // Left out so that saving the input does not overwrite the person's stored set-aside.
    if (i == VA::VHensat) return;
    if (const auto f = gruppeFelt(i)) vso[*f] = rec[i];
  });
}

void HentVirkVSOIndtastning(const VirkModul& m, int p, VirkVSOArbejdsRecs& recs) {
  const bool sidsteAarVSO = m.Person(p)[P::UseVOExAar] == kVSO;
  for (int slot = 1; slot <= m.Data.Antal() && slot <= kMaksVirk; ++slot) {
    VSOArbejdsRec& rec = recs[static_cast<std::size_t>(slot - 1)];
    rec = {};
    const VirkRecType& v = m.Data.Virk(slot);
    if (v[V::Driftleder] == p) hent(v[V::VSOOpl], v[V::HovedTal][HovedTalType::VKontOgGaver], sidsteAarVSO, rec);
  }
}

void BeregnVirkVSOFelter(const VirkModul& m, int p, const VSOArbejdsRec& personRec, VirkVSOArbejdsRecs& recs,
                         VSOArbejdsRec& total) {
  total = {};
  total[VA::VKontOgGaver] = personRec[VA::VKontOgGaver];
  total[VA::VHensat] = personRec[VA::VHensat];
  for (int slot = 1; slot <= m.Data.Antal() && slot <= kMaksVirk; ++slot) {
    const VirkRecType& v = m.Data.Virk(slot);
    if (v[V::Driftleder] != p) continue;
    VSOArbejdsRec& rec = recs[static_cast<std::size_t>(slot - 1)];
    BeregnVSOFelter(m, p, rec, &v);
    hverVA([&](VA i) {
      // The skipped amounts are either formulas taken again below from the summed parts, or the
      // person's own values already placed in the total, which the businesses' amounts must not be
      // mixed into.
      switch (i) {
        case VA::IndsKtoBerGrP:
        case VA::AfkGrP1:
        case VA::AfkastGrP:
        case VA::VHaevnTotal:
        case VA::VKontOgGaver:
        case VA::VHensat: return;
        default: total[i] += rec[i];
      }
    });
  }
  beregnGrundlag(total);
  beregnHaevnTotal(total);
}

void GemVirkVSOIndtastning(VirkModul& m, int p, VSOArbejdsRec& personRec, const VirkVSOArbejdsRecs& recs,
                           const VSOArbejdsRec& total) {
  for (int slot = 1; slot <= m.Data.Antal() && slot <= kMaksVirk; ++slot) {
    VirkRecType& v = m.Data.Virk(slot);
    if (v[V::Driftleder] != p) continue;
    Visning<VSOOplType> vso = v[V::VSOOpl];
    const VSOArbejdsRec& rec = recs[static_cast<std::size_t>(slot - 1)];
    hverVA([&](VA i) {
      if (const auto f = gruppeFelt(i)) vso[*f] = rec[i];
    });
  }
  personRec = total;
  // The sum is derived again because its sign can differ from that of the businesses: accounts of
  // -30,000 and 50,000 sum to 20,000, and a regulation entered for the first is then cleared for
  // the person.
  BeregnVSOFelter(m, p, personRec);
  GemVSOIndtastning(m, p, personRec);
}

// ---- saved surplus by rate class

void OpOvEfterSkat(KonstVisning<OpOvType> foer, Visning<OpOvType> efter) {
  for (std::size_t i = 0; i < kOpOvKlasser.size(); ++i)
    efter[kOpOvKlasser[i]] = foer[kOpOvKlasser[i]] * (1 - kOpOvSatser[i] / 100);
  summer(efter);
}

void HentOpOvPrimoXSkat(const VirkModul& m, int p, Visning<OpOvType> klasser) {
  const KonstVisning<Persontype> person = m.Person(p);
  const KonstVisning<OpOvType> opOv = person[P::OpOvPri];
  const KonstVisning<KonjType> konj = person[P::KonjPri];
  for (const DoubleFelt k : {O::OpOv50, O::OpOv38, O::OpOv34, O::OpOv32}) klasser[k] = opOv[k];
  // The reserves are held before tax while the saved surplus is already after tax, so 1,000 in
  // Konj30 joins class 30 as 700.
  klasser[O::OpOv30] = opOv[O::OpOv30] + rund(konj[KonjType::Konj30] * (1 - 30.0 / 100));
  klasser[O::OpOv28] = opOv[O::OpOv28] + rund(konj[KonjType::Konj28] * (1 - 28.0 / 100));
  klasser[O::OpOv25] = opOv[O::OpOv25] + rund(konj[KonjType::Konj25] * (1 - 25.0 / 100));
  klasser[O::OpOv245] = 0.0;
  summer(klasser);
}

void ReducerOpOvNyesteFoerst(Visning<OpOvType> taget, Visning<OpOvType> klasser, double beloeb) {
  reducerIRaekkefoelge(kNyesteFoerst, taget, klasser, beloeb);
}

void ReducerOpOvAeldsteFoerst(Visning<OpOvType> taget, Visning<OpOvType> klasser, double beloeb) {
  reducerIRaekkefoelge(kAeldsteFoerst, taget, klasser, beloeb);
}

void ReducerOpOvForholdsmaessigt(Visning<OpOvType> taget, Visning<OpOvType> klasser, double andel, double beloeb) {
  for (const DoubleFelt k : kOpOvKlasser) taget[k] = 0.0;
  double ialt = 0;
  for (const std::size_t i : kAeldsteFoerst) {
    const DoubleFelt k = kOpOvKlasser[i];
    taget[k] = rund(base::MinDouble(andel * klasser[k], klasser[k]));
    ialt += taget[k];
  }
  // The rounding difference is settled before klasser are reduced, so that both groups agree. With
  // 104 in classes 50 and 25, andel 0.1 and beloeb 21, each class gives 10 and class 25 takes the
  // missing 1.
  if (ialt < beloeb) taget[O::OpOv25] += beloeb - ialt;
  else if (ialt > beloeb) taget[O::OpOv50] -= ialt - beloeb;
  for (const std::size_t i : kAeldsteFoerst) klasser[kOpOvKlasser[i]] -= taget[kOpOvKlasser[i]];
  summer(taget);
  summer(klasser);
}

void ReducerOpOvSpecificeret(Visning<OpOvType> oensket, Visning<OpOvType> klasser, double beloeb) {
  for (const std::size_t i : kAeldsteFoerst) {
    const DoubleFelt k = kOpOvKlasser[i];
    const double tag = rund(base::MinDouble(beloeb, base::MinDouble(klasser[k], oensket[k])));
    // The wish is overwritten by the take, so a repeat with the same classes and amount gives the
    // same result.
    oensket[k] = tag;
    klasser[k] -= tag;
  }
  summer(oensket);
  summer(klasser);
}

bool SikkerhedsTest(VirkModul& m, int p) {
  Visning<Persontype> person = m.Person(p);
  Visning<OverDispType> od = person[P::OverDisp];
  const double a = od[OD::VRKorr111A1];
  const double b = od[OD::VRKorr111A2];
  const double s = person[P::Input][I::VSOOpl][VO::Sikkerhed10Juni];
  // Both findings are reset before the early return, so an account that is no longer negative
  // leaves no old 2 behind.
  od[OD::SikkerhedNegKto] = 1;
  od[OD::SikkerhedGraense] = 1;
  if (a >= 0 && b >= 0) return false;
  const bool overGraense = std::fabs(a) + s > 500'000 || std::fabs(b) + s > 500'000;
  bool resultat = false;
  // An account that sinks from -100,000 to -150,000 is caught here; one that improves to -80,000
  // can only be caught by the limit. There, -450,000 with a provision of 60,000 counts as 510,000
  // and exceeds 500,000.
  if ((b < 0 && a == 0) || (a < 0 && b < 0 && std::fabs(b) > std::fabs(a))) {
    od[OD::SikkerhedNegKto] = 2;
    resultat = true;
  } else if (overGraense) {
    resultat = true;
  }
  if (overGraense) od[OD::SikkerhedGraense] = 2;
  return resultat;
}

}  // namespace quarel::business
