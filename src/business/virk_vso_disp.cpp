/*
 * Calculates each person's disposition of the year's result under VSO, in three steps that must
 * follow one another. BeregnVSODisposition clears the disposition, keeps the user's wishes and
 * prepares basis, months and shares for sale and conversion; BeregnVSODispKerne distributes the
 * result; AfslutVSODisp derives the account movements, taxes and result fields from it. The steps
 * share the person's OverDisp and Resultat groups in the module and the VSODispData the caller
 * holds. BeregnVSODisp repeats the last two steps after the user has changed something and reports
 * wishes that could not be kept, while JusterOensketKapitalafkast tries the calculation with
 * different capital returns.
 */
#include "business/virk_vso_disp.h"

#include <array>
#include <string>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_tal.h"
#include "business/virk_vso_indtastning.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using P = Persontype;
using I = InputType;
using H = HovedTalType;
using VO = VSOOplType;
using OD = OverDispType;
using R = ResultType;
using O = OpOvType;

// What is left of 1 krone after the business tax, 0.755. Dividing by it turns an amount after tax
// into the amount before tax: 75,500 / 0.755 = 100,000.
constexpr double kEfterSkat = 1 - 24.5 / 100;


// Calls f for the businesses person p runs, with the record itself, so f can write to it.
template <class F>
void hverVirk(VirkModul& m, int p, F f) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot)
    if (m.Data.Virk(slot)[V::Driftleder] == p) f(m.Data.Virk(slot));
}

// The preparation's values of one person that the state record does not keep.
struct Forberedelse {
  // The greatest number of months among the person's businesses, or 12 when all are sold but the
  // separation continues.
  double Maaneder = 0;
  // The basis of the capital return, lowered step by step during the preparation; the shares are
  // taken at a certain stage of it.
  double Grundlag = 0;
  double OmdanVederlag = 0;
  double OmdanRedGrundlag = 0;
  double OmdanBevGrundlag = 0;
  // These two start true and are cleared only when all the person's businesses are converted, so
  // they say something in that case alone.
  bool IngenOmdanBev = true, IngenOmdanRed = true;
  // The counterpart for a partial conversion: set only when the person has neither converted nor
  // given up everything.
  bool HarOmdanRed = false, HarOmdanBev = false;
};

// The user's choices that a new disposition keeps.
void NulstilDisposition(Visning<OverDispType> od) {
  const double vMedArb = od[OD::VMedArb], vKapAfkPers = od[OD::VKapAfkPers], vKapAfkBerVSO = od[OD::VKapAfkBerVSO],
               vKapAfkast = od[OD::VKapAfkast], vPers = od[OD::VPers], vGenIndsk = od[OD::VGenIndsk];
  const std::uint8_t redukType = od[OD::OpOvDelOmdanRedukType];
  // The group is copied out to bytes of its own, because od is a view and Nulstil() would wipe the
  // values behind it.
  GruppeBytes<OpOvType> reduk{};
  Visning<OpOvType>(reduk).KopierFra(od[OD::OpOvDelOmdanRedukXSkat]);
  od.Nulstil();
  od[OD::VMedArb] = vMedArb;
  od[OD::VKapAfkPers] = vKapAfkPers;
  od[OD::VKapAfkBerVSO] = vKapAfkBerVSO;
  od[OD::VKapAfkast] = vKapAfkast;
  od[OD::VPers] = vPers;
  od[OD::VGenIndsk] = vGenIndsk;
  od[OD::OpOvDelOmdanRedukType] = redukType;
  // The user's own division on classes comes back only with type 3; with another type the group
  // stays zero.
  if (redukType == 3) od[OD::OpOvDelOmdanRedukXSkat].KopierFra(KonstVisning<OpOvType>(reduk));
  od[OD::GemMedarb] = vMedArb;
}

}  // namespace

// The part b makes up of a, held within 0 and 1. For a = 400, b = 100 gives 0.25 and b = 500 gives
// 1. With a negative a the share still grows with b: for a = -100, b = -40 gives 0.6, any b from 0
// up gives 1 and b = -100 gives 0. When a is 0 the sign of b decides, which avoids a division by
// zero.
double BeregnAndel(double a, double b) {
  double andel;
  if (a > 0) andel = b / a;
  else if (a < 0) andel = (a - b) / a;
  else andel = b >= 0 ? 1 : 0;
  return maks(mindst(1, andel), 0);
}

// Starts a new disposition: data is overwritten, and of OverDisp only what NulstilDisposition
// keeps survives. The persons are prepared one by one, and the spouse's capital return follows in
// a loop of its own.
void BeregnVSODisposition(VirkModul& m, int foerste, int sidste, VSODispData& data) {
  ForberedResultat(m, foerste, sidste);
  data = {};
  std::array<Forberedelse, 3> f{};

  for (int q = foerste; q <= sidste; ++q) {
    Visning<Persontype> person = m.Person(q);
    Visning<OverDispType> od = person[P::OverDisp];
    VSODispPerson& s = data[q];
    Forberedelse& w = f[static_cast<std::size_t>(q)];
    NulstilDisposition(od);

    s.FortsatAdskillelse = true;
    s.AlleSolgt = AlleVirkSolgt(m, q);
    s.AlleOmdannet = AlleVirkOmdannet(m, q);
    s.AlleAfstaaet = AlleVirkAfstaaet(m, q);
    const bool helt = s.AlleOmdannet || s.AlleAfstaaet;

    // The greatest number of months must be known for all the businesses before any one of them is
    // compared with it further down.
    hverVirk(m, q, [&](VirkRecType& v) { w.Maaneder = maks(w.Maaneder, v[V::AntMdiAar]); });
    hverVirk(m, q, [&](VirkRecType& v) {
      // When everything is sold, the only question is whether the separation goes on, and one
      // business without AdskPriv is enough to end it. Sales and conversion amounts are not
      // gathered then.
      if (s.AlleSolgt) {
        if (!v[V::AdskPriv]) s.FortsatAdskillelse = false;
        return;
      }
      if (v[V::Omdannet]) {
        // Converted businesses fall into two groups by OmdanNedOpsOvs, and their bases are summed
        // apart so that each group's share can be found.
        if (v[V::OmdanNedOpsOvs]) {
          w.OmdanRedGrundlag += v[V::OmdanAfkGrund];
          if (!helt) w.HarOmdanRed = true;
          if (s.AlleOmdannet) w.IngenOmdanRed = false;
        } else {
          w.OmdanBevGrundlag += v[V::OmdanAfkGrund];
          if (!helt) w.HarOmdanBev = true;
          if (s.AlleOmdannet) w.IngenOmdanBev = false;
        }
      }
      // The payments below belong to a partial sale or conversion. When all is converted or given
      // up they stay 0 and the basis is not lowered by them.
      if (helt) return;
      if (v[V::SolgtiAar]) s.SalgsVederlag += v[V::KtVed];
      if (v[V::Omdannet]) {
        s.HarOmdannelse = true;
        w.OmdanVederlag += v[V::OmdanKtVed];
      }
    });

    // A business started this year that ran fewer months than the person's others gets no capital
    // return on its basis.
    od[OD::RedKapAfkGrNyVirk] = 0.0;
    // Cleared in all the person's businesses first, since the next pass writes only where its
    // condition holds and last time's value would otherwise remain.
    hverVirk(m, q, [](VirkRecType& v) { v[V::RedKapAfkGrNyVirk] = 0.0; });
    const KonstVisning<VSOOplType> vso = person[P::Input][I::VSOOpl];
    w.Grundlag = vso[VO::AfkastGrP];
    hverVirk(m, q, [&](VirkRecType& v) {
      // Example: one business ran 12 months, a new one 5 months with a basis of 200,000. If
      // SpecVirk is set, the 200,000 leaves the person's basis, so 1,000,000 becomes 800,000. With
      // a single business nothing is taken out.
      if (v[V::NyVirk] && v[V::AntMdiAar] < w.Maaneder && person[P::AntalVirk] > 1 && person[P::Input][I::SpecVirk]) {
        v[V::RedKapAfkGrNyVirk] = static_cast<double>(v[V::VSOOpl][VO::AfkastGrP]);
        od[OD::RedKapAfkGrNyVirk] += v[V::RedKapAfkGrNyVirk];
        w.Grundlag -= v[V::RedKapAfkGrNyVirk];
      }
    });

    // The cases are tried in this order and exclude each other; the total sale goes before total
    // conversion, and partial sale or conversion is what remains.
    if (s.AlleSolgt) {
      if (s.FortsatAdskillelse) w.Maaneder = 12;
      else s.SalgsAndel = 1;
    } else if (s.AlleOmdannet) {
      // With businesses of one group only, the share is set to 1 or 0 directly and does not depend
      // on the basis. With both groups it is a proportion: 100,000 of 400,000 gives 0.25, and the
      // rest share becomes 0.75.
      if (w.IngenOmdanBev) s.OmdanAndel = 1;
      else if (w.IngenOmdanRed) s.OmdanAndel = 0;
      else s.OmdanAndel = BeregnAndel(w.Grundlag, w.OmdanRedGrundlag);
      s.OmdanRestAndel = 1 - s.OmdanAndel;
    } else if (s.AlleAfstaaet) {
      s.OmdanAndel = 1;
    } else {
      // A payment of 300,000 on a basis of 1,200,000 gives the share 0.25. A payment above the
      // basis, or a basis of zero or less, gives 1.
      if (s.SalgsVederlag > 0) s.SalgsAndel = w.Grundlag > 0 ? mindst(1, s.SalgsVederlag / w.Grundlag) : 1;
      if (s.HarOmdannelse) {
        if (w.HarOmdanRed) {
          s.OmdanAndel = BeregnAndel(w.Grundlag, w.OmdanRedGrundlag);
          // At 0 or 1 there is nothing to divide, so the kept choice of reduction type is dropped.
          if (s.OmdanAndel == 0 || s.OmdanAndel == 1) od[OD::OpOvDelOmdanRedukType] = 0;
        }
        if (w.HarOmdanBev) s.OmdanRestAndel = BeregnAndel(w.Grundlag, w.OmdanBevGrundlag);
      }
      // Comes after the shares, which are measured on the basis before the payments are taken out.
      // In the example above, 900,000 remains for the capital return.
      w.Grundlag = w.Grundlag - s.SalgsVederlag - w.OmdanVederlag;
      od[OD::IndsKtoUNedAfstOmdan] = s.SalgsVederlag + w.OmdanVederlag;
    }

    const KonstVisning<HovedTalType> h = person[P::Input][I::HovedTal];
    od[OD::VOvsXRente] = h[H::VResOpg1] + h[H::VKontOgGaver] + h[H::AndKapIndkOgEjdAvance];
    od[OD::VirkResultat1] = h[H::VResTotal2] + h[H::AndKapIndkOgEjdAvance] + h[H::UdlodInvFor];
    person[P::Resultat][R::Ki7] = 0.0;

    od[OD::VKapAfkGr] = w.Grundlag;
    od[OD::VForhTal] = base::FormatReal(2, 0, false, w.Maaneder) + "/12";
    // Two per cent of the basis, in proportion to the months: 900,000 for 6 months gives 9,000. A
    // negative basis gives 0.
    od[OD::VKapAfkFore] = 0.02 * maks(w.Maaneder / 12 * w.Grundlag, 0);
    // Only a negative remainder is kept: 100,000 on the account less payments of 150,000 gives
    // -50,000, a positive remainder gives 0. The next line treats the basis likewise.
    od[OD::VRKorr111A1] = mindst(vso[VO::RegIndsKto] - s.SalgsVederlag - w.OmdanVederlag, 0);
    od[OD::VRKorr111A3] = mindst(w.Grundlag, 0);
  }

  // The capital return of each person's share in the businesses the spouse runs, less the shares of
  // what was sold or converted.
  data[1].AegtefaelleAfkast = m.Person(2)[P::Input][I::VSOOpl][VO::AfkastGrPAegtef];
  data[2].AegtefaelleAfkast = m.Person(1)[P::Input][I::VSOOpl][VO::AfkastGrPAegtef];
  for (int p = foerste; p <= sidste; ++p) {
    // With persons 1 and 2, 3 - p is the other one. The loop goes through the businesses p runs
    // but adjusts the spouse's amount.
    VSODispPerson& aegtefaelle = data[3 - p];
    if (!data[p].AlleSolgt && !data[p].AlleOmdannet && !data[p].AlleAfstaaet) {
      hverVirk(m, p, [&](VirkRecType& v) {
        // EjerAndel1 is person 1's percentage whoever runs the business. If person 1 runs it with
        // 60, the spouse's share is 0.4, and a payment of 100,000 takes 40,000 off the spouse's
        // basis.
        const double andel = p == 1 ? (100 - v[V::EjerAndel1]) / 100 : v[V::EjerAndel1] / 100;
        if (v[V::SolgtiAar]) aegtefaelle.AegtefaelleAfkast -= andel * v[V::KtVed];
        if (v[V::Omdannet]) aegtefaelle.AegtefaelleAfkast -= andel * v[V::OmdanKtVed];
      });
    }
    // Until here the field held a basis; now it becomes the return of 2 per cent, at least 0 and
    // in whole kroner. The deductions above must therefore be finished first.
    aegtefaelle.AegtefaelleAfkast = rund(maks(0.02 * aegtefaelle.AegtefaelleAfkast, 0));
  }
}

// Derives the remaining fields from a calculated disposition. It reads values such as VOpSpar and
// VirkResultat3 without calculating them, so BeregnVSODispKerne must have run on the same persons.
void AfslutVSODisp(VirkModul& m, int foerste, int sidste) {
  // All businesses are cleared, also those of a person outside the interval; the payments are put
  // back only where the person has not sold, converted or given up everything.
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    m.Data.Virk(slot)[V::KorrKtVed] = 0.0;
    m.Data.Virk(slot)[V::KorrOmdanKtVed] = 0.0;
  }
  for (int p = foerste; p <= sidste; ++p) {
    Visning<Persontype> person = m.Person(p);
    Visning<OverDispType> od = person[P::OverDisp];
    Visning<ResultType> r = person[P::Resultat];
    Visning<VSOOplType> vso = person[P::Input][I::VSOOpl];

    od[OD::KorrKtVed] = 0.0;
    od[OD::KorrOmdanKtVed] = 0.0;
    if (!AlleVirkSolgt(m, p) && !AlleVirkOmdannet(m, p) && !AlleVirkAfstaaet(m, p)) {
      hverVirk(m, p, [&](VirkRecType& v) {
        v[V::KorrKtVed] = static_cast<double>(v[V::KtVed]);
        v[V::KorrOmdanKtVed] = static_cast<double>(v[V::OmdanKtVed]);
        od[OD::KorrKtVed] += v[V::KorrKtVed];
        od[OD::KorrOmdanKtVed] += v[V::KorrOmdanKtVed];
      });
    }

    od[OD::MaxMedArb] = MedarbejdendeGraense(od[OD::VOvsXRente]);
    od[OD::ResultAar] = maks(od[OD::VirkResultat3], 0);
    od[OD::HvnRelevantAar] = maks(od[OD::VHaevning] - vso[VO::IndsKtoP3] - od[OD::VMedArb], 0);
    // Can be negative: a result of 300,000 with relevant withdrawals of 450,000 gives -150,000, a
    // draw on earlier savings.
    od[OD::OpsOvsAar] = od[OD::ResultAar] - od[OD::HvnRelevantAar];

    OpOvEfterSkat(od[OD::ModUndsk], od[OD::ModUndskXSkat]);
    for (const auto g : {OD::OPOvUltFor, OD::OPOvUltAfs}) od[g][O::OpOvSum] = SumBeloebsgruppe8(od[g]);

    od[OD::IndsKtoPri] = static_cast<double>(vso[VO::RegIndsKto]);
    od[OD::IndsKtoIndskud] = vso[VO::VIndskud] + od[OD::VGenIndsk];
    // A net withdrawal from the account is held as a negative number and a net deposit as 0.
    // Subtracting it in OpOvOpsparOrHaev below therefore raises that amount.
    od[OD::IndsKtoHaev] = mindst(od[OD::VIndsKtoB] - od[OD::IndsKtoIndskud], 0);

    od[OD::OPOvHaevXSkat][O::OpOvSum] = SumBeloebsgruppe8(od[OD::OPOvHaevXSkat]);
    od[OD::IndOpOvHaev] = od[OD::OPOvHaevXSkat][O::OpOvSum] + od[OD::VTvHvn4];
    od[OD::OpOvOpsparOrHaev] = od[OD::VTvHvn4] + (od[OD::OpsOvsAar] - od[OD::IndsKtoHaev]);
    od[OD::VTvHvnOpsTotAfst] = od[OD::VTvHvn4] - od[OD::VTvHvnOpsDelAfst];

    const std::pair<GruppeFelt<OpOvType>, GruppeFelt<OpOvType>> brutto[] = {
        {OD::OPOvPriXSkat, OD::OPOvPriMSkat}, {OD::OPOvUltFor, OD::OPOvUltForMSkat}, {OD::OPOvUltAfs, OD::OPOvUltAfsMSkat}};
    // The groups after tax are turned into groups before tax and then rounded. The sums of the two
    // closing groups have to be set before this, as done above.
    for (const auto& [efter, foer] : brutto) {
      BruttoBeloebsgruppe8(od[efter], od[foer]);
      AfrundBeloebsgruppe8(od[foer]);
    }

    r[R::PiSikkerhedFra11Juni] = static_cast<double>(vso[VO::SikkerhedFra11Juni]);
    od[OD::HavningIalt] = vso[VO::VHaevnTotal] + od[OD::VHensatU] + od[OD::VGenIndsk];

    r[R::SkfHaevn1] = static_cast<double>(vso[VO::IndsKtoP3]);
    // The tax on the year's saving, found from the amount before tax: 75,500 after tax is 100,000
    // before, and the tax 24,500. It is still unrounded here, and SkfHaevn2 and SkfHvn take it so;
    // the rounding follows further down.
    r[R::VSkatAarsResult] = 24.5 * (od[OD::VOpSpar] / kEfterSkat) / 100;
    r[R::SkfHaevn2] = static_cast<double>(r[R::VSkatAarsResult]);
    r[R::SkfHvn] = r[R::SkfHaevn1] + r[R::VSkatAarsResult];

    r[R::UnTal1] = -mindst(od[OD::VirkResultat2], 0);
    od[OD::ModUndsk][O::OpOvSum] = SumBeloebsgruppe8(od[OD::ModUndsk]);
    r[R::UnTal2] = static_cast<double>(od[OD::ModUndsk][O::OpOvSum]);
    r[R::UudnUndIalt] = r[R::UnTal1] - od[OD::ModUndsk][O::OpOvSum];

    const std::pair<KonstVisning<OpOvType>, GruppeFelt<OpOvType>> skat[] = {
        {od[OD::ModUndsk], R::VSkatModUndsk}, {r[R::PiOpOvHaev], R::VSkatOpOvHaev}, {r[R::PiSalgIAar], R::VSkatSalgIAar}};
    // Fills three of the four tax groups that enter VirkSkat below. The fourth, VSkatSalgExAar, is
    // added with the value it already has.
    for (const auto& [kilde, maal] : skat) {
      SkatBeloebsgruppe8(kilde, r[maal]);
      AfrundBeloebsgruppe8(r[maal]);
    }

    r[R::VSkatAarsResult] = rund(r[R::VSkatAarsResult]);
    r[R::VirkSkat] = r[R::VSkatAarsResult] + r[R::VSkatModUndsk][O::OpOvSum] + r[R::VSkatOpOvHaev][O::OpOvSum] +
                     r[R::VSkatSalgExAar][O::OpOvSum] + r[R::VSkatSalgIAar][O::OpOvSum];
    // The withdrawals before interest take this step's business tax of the year's saving, so that the
    // first result after opening equals every later one on unchanged input.
    od[OD::HvnFoerRk] = od[OD::VTvHvn1] + od[OD::VTvHvn2] + r[R::VSkatAarsResult] + od[OD::VTvHvnOpsDelAfst];
    // What remains of the total withdrawals after those before interest. OverfoerPerson adds it to
    // the year's business tax in field 0895.
    od[OD::HvnIRk] = od[OD::HavningIalt] - od[OD::HvnFoerRk];

    r[R::VOpsparMedSkat] = rund(od[OD::VOpSpar] / kEfterSkat);
    vso[VO::VHensat] = rund(od[OD::VHensatU]);
    // The person's amount is also kept on the first business the person runs; slot 0 means there
    // is none.
    if (const int slot = FoersteVirkForPerson(m, p); slot != 0)
      m.Data.Virk(slot)[V::VSOOpl][VO::VHensat] = static_cast<double>(vso[VO::VHensat]);
  }
  // Placed after the loop, so that the results of all the persons handled are in place when it
  // runs.
  BeregnResultatPrPerson(m);
}

void BeregnOgAfslutVSODisp(VirkModul& m, int foerste, int sidste, VSODispData& data) {
  BeregnVSODispKerne(m, foerste, sidste, data);
  AfslutVSODisp(m, foerste, sidste);
}

// Repeats the calculation on an existing disposition. The wishes are noted beforehand, because the
// calculation may overwrite them with what is possible, and the user is told of each one that
// changed.
void BeregnVSODisp(VirkModul& m, int foerste, int sidste, VSODispData& data) {
  struct Oensket {
    std::string_view tekst;
    DoubleFelt felt;
    // Tells which group the field lies in: Resultat when true, otherwise OverDisp.
    bool resultat;
  };
  static constexpr Oensket kOensket[] = {
      {"Overført til medarbejdende ægtefælle", OD::VMedArb, false},
      {"Faktisk ønsket hævet kapitalafkast", OD::VKapAfkast, false},
      {"Kapitalafkast overført til personlig indkomst", OD::VKapAfkPers, false},
      {"Ønsket personlig indkomst", OD::VPers, false},
      {"Ønsket hævning og genindskud i året", OD::VGenIndsk, false},
      {"Indkomst som medarbejdende ægtefælle", R::PiMedarb, true}};
  const auto vaerdi = [&](int p, const Oensket& o) -> double {
    return o.resultat ? m.Person(p)[P::Resultat][o.felt] : m.Person(p)[P::OverDisp][o.felt];
  };

  std::array<std::array<double, std::size(kOensket)>, 3> foer{};
  for (int p = foerste; p <= sidste; ++p)
    for (std::size_t i = 0; i < std::size(kOensket); ++i) foer[p][i] = vaerdi(p, kOensket[i]);

  BeregnOgAfslutVSODisp(m, foerste, sidste, data);

  bool meldt = false;
  for (int p = foerste; p <= sidste; ++p) {
    for (std::size_t i = 0; i < std::size(kOensket); ++i) {
      const double gammel = foer[p][i], ny = vaerdi(p, kOensket[i]);
      // A wish of 0 counts as no wish and is not reported. The comparison is in whole kroner, so a
      // change from 1000.4 to 1000.3 passes in silence.
      if (rund(gammel) != 0 && rund(gammel) != rund(ny)) {
        VisAendretVaerdi(kOensket[i].tekst, p, gammel, ny);
        meldt = true;
      }
    }
  }
  // One more run with the changed values as input, so that the rest of the disposition agrees with
  // them. Its outcome is not compared again, so there are at most two runs.
  if (meldt) BeregnOgAfslutVSODisp(m, foerste, sidste, data);
}

// Preparation, distribution and conclusion in one go on a VSODispData that is dropped afterwards;
// no changed wishes are reported.
void BeregnVSODispFuld(VirkModul& m, int foerste, int sidste) {
  VSODispData data;
  BeregnVSODisposition(m, foerste, sidste, data);
  BeregnOgAfslutVSODisp(m, foerste, sidste, data);
}

// Checks whether the wish to leave part of the capital return in the business can stand. It runs
// only the core, so the fields AfslutVSODisp derives are not updated here.
void JusterOensketKapitalafkast(VirkModul& m, int p, int foerste, int sidste, bool orienter, VSODispData& data) {
  Visning<OverDispType> od = m.Person(p)[P::OverDisp];
  const double vPers = od[OD::VPers], vKapAfkPers = od[OD::VKapAfkPers];
  if (od[OD::VKapAfkast] >= od[OD::VKapAfkBerVSO]) return;

  // The wish is first raised to the lower limit VKapAfkFinVSO if it lies below it.
  if (od[OD::VKapAfkast] < od[OD::VKapAfkFinVSO]) od[OD::VKapAfkast] = static_cast<double>(od[OD::VKapAfkFinVSO]);
  const double oensket = od[OD::VKapAfkast];
  // A trial with the full calculated return gives the minimum personal income to compare with. The
  // wish is then put back and the core run again, so that the disposition matches the wish when it
  // is accepted.
  od[OD::VKapAfkast] = static_cast<double>(od[OD::VKapAfkBerVSO]);
  BeregnVSODispKerne(m, foerste, sidste, data);
  const double minimumVedBeregnet = od[OD::VMinPers];
  od[OD::VKapAfkast] = oensket;
  BeregnVSODispKerne(m, foerste, sidste, data);

  // Example: a minimum of 200,000 with the full return and 230,000 with the wish means that the
  // wish forces more personal income, and it is replaced by the calculated return.
  if (rund(minimumVedBeregnet) < rund(od[OD::VMinPers])) {
    // The trial runs may have changed the wishes, so the values saved on entry are used. The part
    // moved to personal income cannot exceed the return withdrawn.
    od[OD::VPers] = vPers;
    od[OD::VKapAfkast] = static_cast<double>(od[OD::VKapAfkBerVSO]);
    od[OD::VKapAfkPers] = mindst(od[OD::VKapAfkast], vKapAfkPers);
    BeregnVSODispKerne(m, foerste, sidste, data);
    // The minimum is known only after the run above; a second run is needed to distribute the
    // result with it as the wanted personal income.
    od[OD::VPers] = static_cast<double>(od[OD::VMinPers]);
    BeregnVSODispKerne(m, foerste, sidste, data);
    VisInformation(
        "Der gøres opmærksom på at ønsket hævet kapitalafkast_er ændret til beregnet kapitalafkast. Den gemte_ønskede "
        "opsparing af kapitalafkast er ikke mulig, da_nettohævning overstiger ønsket hævet kapitalafkast.");
  } else if (orienter) {
    const KonstVisning<ResultType> r = m.Person(p)[P::Resultat];
    // Zero here means that the highest possible personal income consists only of the transferred
    // capital return and the amounts from sales, leaving nothing of the year's profit to withdraw.
    if (rund(od[OD::VMaxPers] - od[OD::VKapAfkPers] - r[R::PiSalgExAar][O::OpOvSum] - r[R::PiSalgIAar][O::OpOvSum]) ==
        0)
      VisInformation(
          "ORIENTERING!_Da kapitalafkast ønskes opsparet,_kan der ikke hæves af årets overskud_som personlig "
          "indkomst_(bortset fra overførsel efter § 23a).__Ønskes en del af årets overskud_beskattet som personlig "
          "indkomst,_skal hele kapitalafkastet først hæves.");
  }
}

// Calculates nothing and reads the stored results, so the disposition must be up to date. Each
// person with a positive amount gets a warning of their own.
void VisSidsteAarsPersonligIndkomst(const VirkModul& m, int foerste, int sidste) {
  for (int p = foerste; p <= sidste; ++p) {
    const double pi = m.Person(p)[P::Resultat][R::PIExAarOmdan];
    if (pi > 0)
      VisAdvarsel(
          "Opsparet overskud skal til beskatning som personlig indkomst sidste år,_da der er delvis skattefri "
          "virksomhedsomdannelse med totalophør for person" +
          base::FormatReal(2, 0, false, p) + "." + "__Personlig indkomst til beskatning sidste år: " +
          base::FormatReal(17, 0, true, pi));
  }
}

}  // namespace quarel::business
