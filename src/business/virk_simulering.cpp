/*
 * Recalculates the year's tax with a changed scheme choice or amount each time and collects the
 * results in tables. The choice is written into m.Data, the business figures are recalculated
 * where needed, the transfer carries them into the tax data, and the results are read from there.
 * These steps share m.Data, so each simulation copies it first, puts the copy back when its loop
 * ends and then saves. The top-tax search repeats the personal-income simulation, each pass
 * starting from the limits the pass before returned.
 */
#include "business/virk_simulering.h"

#include <string_view>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_kao.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_skatteoverfoersel.h"
#include "business/virk_tal.h"
#include "business/virk_vso_disp.h"
#include "platform/user_interaction.h"

namespace quarel::business {
namespace {

using P = Persontype;
using I = InputType;
using OD = OverDispType;
using R = ResultType;
using K = KonjType;


// The waiting text while a simulation calculates, also when a step throws.
class Vent {
 public:
  Vent() { platform::userInteraction().showWaiting("Beregning - vent et øjeblik..."); }
  ~Vent() { platform::userInteraction().hideWaiting(); }
  // A copy would take the waiting text down a second time, while the first object is still in
  // scope.
  Vent(const Vent&) = delete;
  Vent& operator=(const Vent&) = delete;
};

// The deferred amounts of class amounts g at their rates.
template <std::size_t N>
void Udskudt(const VirkModul& m, const std::array<double, N>& beloeb, const std::array<double, N>& satser,
             double& skat, double& bidrag) {
  skat = 0;
  bidrag = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const double g = beloeb[i];
    // The module's rates are fractions, the class rates are percentages. With g = 1,000, a
    // contribution rate of 0.08, a tax rate of 0.50 and a class rate of 25, b is 80 and the tax is
    // 920 * 0.50 - 250 = 210. Nothing stops at zero: a class rate above the deferred rate gives a
    // negative share that reduces the sum.
    const double b = g * m.UdskudtAMBidragPct;
    skat += (g - b) * m.UdskudtSkatPct - g * satser[i] / 100;
    bidrag += b;
  }
}

// The person's deferred tax plus contribution under the scheme it has.
double UdskudtIalt(const VirkModul& m, int p, std::uint8_t ordning) {
  // PSL matches neither branch below, so these zeros are its answer.
  double skat = 0, bidrag = 0;
  if (ordning == kVSO) UdskudtSkatVSO(m, p, skat, bidrag);
  else if (ordning == kKAO) UdskudtSkatKAO(m, p, skat, bidrag);
  return skat + bidrag;
}

// The scheme codes of the tax data: a person without businesses is taxed under the ordinary rules.
Ordninger SkatteOrdninger(const VirkModul& m, std::uint8_t s1, std::uint8_t s2) {
  return {m.Person(1)[P::PersonHarVirks] ? s1 : kPSL, m.Person(2)[P::PersonHarVirks] ? s2 : kPSL};
}

// The tax data of the work area and the module's calculation.
bool BeregnSkatteData(VirkModul& m, VirkSkatteOmraader& omr, Ordninger ordninger, bool advar, bool vis) {
  // The transfer comes first, because the tax calculation works on the data it leaves in omr.
  HentSkatOgOverfoerVirk(m, omr, ordninger, advar);
  return tax_calc::KaldBeregnSkat(omr.Beregning(), vis);
}

// The reference points into the work area, where the next calculation puts its own results, so
// callers copy the figures out before they go on.
const tax_calc::ResultatPerson& Resultat(VirkSkatteOmraader& omr, int p) { return omr.Beregning().R3[p]; }

void Gem(VirkModul& m) {
  // The save is a callback that may be unset; the simulation then ends without saving.
  if (m.GemVirksomhedsdata) m.GemVirksomhedsdata();
}

// ---- the scheme choice

struct Kombination {
  std::string_view navn;
  std::uint8_t s1, s2;
  int skatPost;                   // tax; the next three deferred tax, contribution and total (not PSL/PSL)
  // For VSO/VSO, entry 1 is the tax, 2 the deferred tax, 3 the contribution and 4 the total, while
  // entry 44 repeats 2 + 3. Entries 44 to 51 gather these sums for the eight combinations that
  // have them.
  int udskudtPost;                // deferred tax + contribution, 0 for PSL/PSL
  std::array<int, 2> omdanPost;   // the person's PIExAarOmdan, per person (0: none)
  std::array<int, 2> konjPost;    // the person's KonjPri.KonjSum, per person (0: none)
};

// The position in this table is the case number in ForberedKombination, so both must change
// together. The first three give both persons the same scheme; SimulerValgAfOrdning relies on the
// mixed ones starting at index 3.
constexpr Kombination kKombinationer[] = {
    {"VSO/VSO", kVSO, kVSO, 1, 44, {5, 5}, {0, 0}},   {"KAO/KAO", kKAO, kKAO, 6, 47, {0, 0}, {0, 0}},
    {"PSL/PSL", kPSL, kPSL, 10, 0, {0, 0}, {11, 11}}, {"VSO/KAO", kVSO, kKAO, 12, 45, {16, 0}, {0, 0}},
    {"KAO/VSO", kKAO, kVSO, 17, 48, {0, 21}, {0, 0}}, {"VSO/PSL", kVSO, kPSL, 22, 46, {27, 0}, {0, 26}},
    {"PSL/VSO", kPSL, kVSO, 28, 50, {0, 33}, {32, 0}}, {"KAO/PSL", kKAO, kPSL, 34, 49, {0, 0}, {0, 38}},
    {"PSL/KAO", kPSL, kKAO, 39, 51, {0, 0}, {43, 0}}};

void SaetOrdning(VirkModul& m, std::uint8_t s1, std::uint8_t s2) {
  m.Person(1)[P::UseVOiAar] = s1;
  m.Person(2)[P::UseVOiAar] = s2;
}

// The business data of a combination, from the work area as the snapshot left it.
void ForberedKombination(VirkModul& m, std::size_t nr, const VirkData& snapshot, Personer pv) {
  const auto kao = [&](int p) { BeregnKAOFuld(m, p, p); };
  const auto psl = [&](int p) { BeregnPSLFuld(m, p, p); };
  const bool foerste1 = pv.Foerste == 1, sidste2 = pv.Sidste == 2;
  // Numbers 0 and 1 work on the data as it stands. From 2 on the snapshot is put back first, so
  // scheme codes and amounts set for one combination do not carry over into the next.
  if (nr >= 2) m.Data = snapshot;
  switch (nr) {
    // Nothing is recalculated here: VSO/VSO uses the figures already in the work area. The mixed
    // cases with VSO do the same for their VSO person and recalculate only the other one.
    case 0: break;
    case 1:
      SaetOrdning(m, kKAO, kKAO);
      BeregnKAOFuld(m, pv.Foerste, pv.Sidste);
      break;
    case 2: BeregnPSLFuld(m, pv.Foerste, pv.Sidste); break;
    case 3:
      SaetOrdning(m, kVSO, kKAO);
      if (sidste2) kao(2);
      break;
    case 4:
      SaetOrdning(m, kKAO, kVSO);
      if (foerste1) kao(1);
      break;
    case 5:
      SaetOrdning(m, kVSO, kPSL);
      if (sidste2) psl(2);
      break;
    case 6:
      SaetOrdning(m, kPSL, kVSO);
      if (foerste1) psl(1);
      break;
    case 7:
      // Neither person uses VSO in this case or the next, so both are recalculated.
      SaetOrdning(m, kKAO, kPSL);
      psl(2);
      kao(1);
      break;
    case 8:
      SaetOrdning(m, kPSL, kKAO);
      psl(1);
      kao(2);
      break;
    default: break;
  }
}

void UdfyldKombination(const VirkModul& m, VirkSkatteOmraader& omr, const Kombination& k, int antal,
                       OrdningsValgTabel& t) {
  for (int p = 1; p <= antal; ++p) {
    const std::uint8_t ordning = p == 1 ? k.s1 : k.s2;
    const double skat = Resultat(omr, p).SamletSkat;
    t(p, k.skatPost) = skat;
    if (k.udskudtPost != 0) {
      // For a PSL person in a mixed combination both stay 0, so the deferred entries are 0 and the
      // total equals the tax.
      double udskudt = 0, bidrag = 0;
      if (ordning == kVSO) UdskudtSkatVSO(m, p, udskudt, bidrag);
      else if (ordning == kKAO) UdskudtSkatKAO(m, p, udskudt, bidrag);
      t(p, k.skatPost + 1) = udskudt;
      t(p, k.skatPost + 2) = bidrag;
      t(p, k.skatPost + 3) = skat + udskudt + bidrag;
      t(p, k.udskudtPost) = udskudt + bidrag;
    }
    const std::size_t i = static_cast<std::size_t>(p - 1);
    if (k.omdanPost[i] != 0) t(p, k.omdanPost[i]) = m.Person(p)[P::Resultat][R::PIExAarOmdan];
    if (k.konjPost[i] != 0) t(p, k.konjPost[i]) = m.Person(p)[P::KonjPri][K::KonjSum];
  }
}

// ---- the interval simulations

// The taxes of a point for the person and the spouse.
void UdfyldRaekke(const VirkModul& m, VirkSkatteOmraader& omr, int p, int art, SimRaekke& r) {
  // Person numbers are 1 and 2, so 3 - p gives the other one.
  const int s = 3 - p;
  const tax_calc::ResultatPerson &rp = Resultat(omr, p), &rs = Resultat(omr, s);
  switch (art) {
    case 17:
      // Kind 17 shows an income in A, not a tax; only B is a tax here. Kinds 17 to 22 that have
      // their own case leave C and D at 0.
      r.A = m.Person(p)[P::OverDisp][OD::VPers];
      r.B = rp.TopSkat;
      return;
    case 18:
    case 20:
      r.A = rp.TopSkat;
      r.B = r.A + rs.TopSkat;
      return;
    case 22:
      r.A = rp.TopskatPIEfterLoft;
      r.B = r.A + rs.TopskatPIEfterLoft;
      return;
    default:
      // Reached by kinds 12, 15 and 19. With own tax 100, own deferred 20, spouse's tax 50 and
      // spouse's deferred 5, the row becomes A 100, B 120, C 150 and D 175.
      r.A = rp.SamletSkat;
      r.B = r.A + UdskudtIalt(m, p, m.Person(p)[P::UseVOiAar]);
      r.C = r.A + rs.SamletSkat;
      r.D = r.B + rs.SamletSkat + UdskudtIalt(m, s, m.Person(s)[P::UseVOiAar]);
  }
}

// The frame of the three interval simulations: 21 points from nedre to oevre, the work area put back and
// saved at the end. saet sets point k and answers the row it fills; efter gives the row its value once
// the disposition has run; afvist decides what a failed point does (true: the simulation ends).
template <class Saet, class Efter, class Afvist>
bool SimulerInterval(VirkModul& m, VirkSkatteOmraader& omr, int p, SimTabel& tabel, int art, double nedre,
                     double oevre, bool vis, Saet saet, Efter efter, Afvist afvist) {
  const Vent vent;
  // Twenty steps give 21 points with both ends included: 0 to 100,000 moves by 5,000.
  const double skridt = (oevre - nedre) / 20;
  const Personer pv = PersonerMedVirk(m);
  // The whole work area: the disposition also writes into the businesses.
  const VirkData snapshot = m.Data;
  const Ordninger ordninger = SkatteOrdninger(m, m.Person(1)[P::UseVOiAar], m.Person(2)[P::UseVOiAar]);
  // Clearing the table means that points after an early stop show zeros, not results of an earlier
  // simulation.
  tabel = {};
  bool beregnet = false;
  for (int k = 0; k <= 20; ++k) {
    // saet must write its amounts before the disposition runs on them. The work area is not reset
    // between points, so saet has to set every field it varies each time; it gets the snapshot for
    // values that earlier points have overwritten.
    SimRaekke& r = tabel[saet(k, skridt, snapshot)];
    BeregnVSODispFuld(m, pv.Foerste, pv.Sidste);
    // Runs before the tax calculation, so a row whose calculation fails still has its value when
    // afvist gets it.
    efter(r);
    if (BeregnSkatteData(m, omr, ordninger, false, vis)) {
      UdfyldRaekke(m, omr, p, art, r);
      beregnet = true;
    } else if (afvist(r)) {
      break;
    }
  }
  // Also reached after a break, so a stopped simulation restores and saves like a complete one.
  m.Data = snapshot;
  Gem(m);
  return beregnet;
}

// A failed point ends the simulation.
bool Afbryd(SimRaekke&) {
  // Rows filled before the failure stay in the table, and SimulerInterval still answers true if
  // there were any.
  VisSimuleringFejlet();
  return true;
}

}  // namespace

// ---- deferred tax

void UdskudtSkatVSO(const VirkModul& m, int p, double& skat, double& bidrag) {
  const KonstVisning<OverDispType> od = m.Person(p)[P::OverDisp];
  std::array<double, 8> beloeb{}, satser{};
  // The classes from 24.5 up to 50 per cent.
  for (std::size_t i = 0; i < 8; ++i) {
    const std::size_t k = 7 - i;
    satser[i] = kOpOvSatser[k];
    // The stored amounts are what is left after the class rate, so dividing brings back the full
    // amount: 750 at 25 per cent becomes 750 / 0.75 = 1,000. Udskudt then subtracts the 250
    // already covered.
    beloeb[i] = (od[OD::OPOvUltFor][kOpOvKlasser[k]] + od[OD::OPOvUltAfs][kOpOvKlasser[k]]) / (1 - satser[i] / 100);
  }
  Udskudt(m, beloeb, satser, skat, bidrag);
}

void UdskudtSkatKAO(const VirkModul& m, int p, double& skat, double& bidrag) {
  const KonstVisning<KonjType> ult = m.Person(p)[P::OverDisp][OD::KonjUlt];
  std::array<double, 4> beloeb{}, satser{};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t k = 3 - i;
    satser[i] = kKonjSatser[k];
    // Reserves go in as stored, without the division used for VSO. Amount and rate must share the
    // index i, since Udskudt pairs them by position.
    beloeb[i] = ult[kKonjKlasser[k]];
  }
  Udskudt(m, beloeb, satser, skat, bidrag);
}

// ---- the scheme choice

bool KontrollerSimValg(const VirkModul& m) {
  const Personer pv = PersonerMedVirk(m);
  for (int p = pv.Foerste; p <= pv.Sidste; ++p) {
    const KonstVisning<Persontype> person = m.Person(p);
    if (person[P::AntalVirk] == 0) continue;
    const KonstVisning<InputType> in = person[P::Input];
    const bool grundlag = in[I::KAOGrP1] != 0 || in[I::KAOGrP2] != 0 || in[I::KAOGrP3] != 0;
    // One non-zero basis is enough, but KAOMdiAar must be filled in too; otherwise the question is
    // asked. It can come once per person, and the first no ends the check.
    if (grundlag && in[I::KAOMdiAar] != 0) continue;
    if (!BekraeftJaNej("Kapitalafkastgrundlaget primo i KAO oplysninger_er ikke udfyldt for person" +
                       base::FormatReal(2, 0, false, p) + ". __" + "Skal simuleringen gennemføres alligevel?"))
      return false;
  }
  return true;
}

void SimulerValgAfOrdning(VirkModul& m, VirkSkatteOmraader& omr, OrdningsValgTabel& tabel) {
  const Vent vent;
  tabel = {};
  const Personer pv = PersonerMedVirk(m);
  for (int p = pv.Foerste; p <= pv.Sidste; ++p) {
    // konj refers to the field itself, so the assignment changes the data: 4,999 becomes 0, 5,000
    // stays. The loop must run before the snapshot is taken, or the final restore would undo it.
    auto konj = m.Person(p)[P::OverDisp][OD::Konj];
    if (konj < 5'000) konj = 0.0;
    KontrollerKAOHenlaeggelse(m, p);
  }
  const VirkData snapshot = m.Data;
  const int antal = AntalPersonerVirk(m);
  const bool blandede = BeggePersonerHarVirk(m);

  for (std::size_t nr = 0; nr < std::size(kKombinationer); ++nr) {
    const Kombination& k = kKombinationer[nr];
    // Mixed combinations need two persons with businesses. Since the rest of the table is mixed,
    // the loop can stop here.
    if (nr >= 3 && !blandede) break;
    ForberedKombination(m, nr, snapshot, pv);
    // Only the first combination passes true for advar. If a calculation fails, its entries stay 0
    // and the loop goes on to the next combination.
    if (BeregnSkatteData(m, omr, SkatteOrdninger(m, k.s1, k.s2), nr == 0, true))
      UdfyldKombination(m, omr, k, nr >= 3 ? 2 : antal, tabel);
    else
      VisInformation("Skatten for " + std::string(k.navn) + " kan ikke beregnes.");
  }

  m.Data = snapshot;
  Gem(m);
  // Sums must wait until the combinations are done. A person column that was not filled adds 0.
  for (int post = 1; post <= 51; ++post) tabel(3, post) = tabel(1, post) + tabel(2, post);
}

// ---- the interval simulations

bool KanSimulereMedarbejdende(const VirkModul& m, int p, double nedre, double oevre) {
  if (AegtefaelleReglerGaelder(m) && m.Person(p)[P::OverDisp][OD::MaxMedArb] > 0 && !nul(oevre - nedre))
    return true;
  VisIntetInterval();
  return false;
}

bool IntervalGyldigt(double nedre, double oevre) {
  if (!nul(oevre - nedre)) return true;
  VisIntetInterval();
  return false;
}

bool SimulerMedarbejdendeAegtefaelle(VirkModul& m, VirkSkatteOmraader& omr, int p, SimTabel& tabel, int mode,
                                     double nedre, double oevre) {
  return SimulerInterval(
      m, omr, p, tabel, mode == 2 ? 18 : 12, nedre, oevre, true,
      [&](int k, double skridt, const VirkData& snapshot) {
        Visning<OverDispType> od = m.Person(p)[P::OverDisp];
        // Only the distance from nedre is rounded, so the first point is exactly nedre. The row's
        // value is read back after the disposition has run.
        od[OD::VMedArb] = nedre + rund(k * skridt);
        // A wanted personal income stays; one at the minimum follows the minimum of the new transfer.
        const KonstVisning<OverDispType> foer = snapshot.KundeRec.Person(p)[P::OverDisp];
        od[OD::VPers] = nul(foer[OD::VPers] - foer[OD::VMinPers]) ? 0.0 : static_cast<double>(foer[OD::VPers]);
        return k + 1;
      },
      [&](SimRaekke& r) { r.Vaerdi = m.Person(p)[P::OverDisp][OD::VMedArb]; }, Afbryd);
}

bool SimulerOpsparetOverskud(VirkModul& m, VirkSkatteOmraader& omr, int p, SimTabel& tabel, int mode, double nedre,
                             double oevre) {
  return SimulerInterval(
      m, omr, p, tabel, mode == 2 ? 17 : 15, nedre, oevre, true,
      [&](int k, double skridt, const VirkData&) {
        Visning<OverDispType> od = m.Person(p)[P::OverDisp];
        // The saved surplus falls while k rises, and rows are filled from 21 down to 1, so the
        // finished table still runs from nedre to oevre.
        tabel[21 - k].Vaerdi = oevre - k * skridt;
        // What is not saved becomes personal income. With an interval of 0 to 100,000, MaxVirkIndk
        // 100,000 and VMinPers 40,000, k = 5 gives a surplus of 75,000 in row 16 and a personal
        // income of 65,000.
        od[OD::VPers] = rund(k * skridt) + od[OD::VMinPers] + od[OD::MaxVirkIndk] - oevre;
        return 21 - k;
      },
      [](SimRaekke&) {}, Afbryd);
}

bool SimulerPersonligIndkomst(VirkModul& m, VirkSkatteOmraader& omr, int p, bool meddel, SimTabel& tabel, int mode,
                              double nedre, double oevre) {
  return SimulerInterval(
      m, omr, p, tabel, mode == 3 ? 22 : (mode == 2 ? 20 : 19), nedre, oevre, meddel,
      [&](int k, double skridt, const VirkData&) {
        m.Person(p)[P::OverDisp][OD::VPers] = nedre + rund(k * skridt);
        return k + 1;
      },
      [&](SimRaekke& r) { r.Vaerdi = m.Person(p)[P::OverDisp][OD::VPers]; },
      [&](SimRaekke& r) {
        // A failed point is marked and the simulation continues, unlike the other two. The mark is
        // negative, which lets SoegTopskatGraense tell it from a calculated zero.
        r.A = r.B = r.C = r.D = kSimFejlet;
        if (meddel)
          VisInformation("Simuleringen kan ikke gennemføres_ved en personlig indkomst fra virksomhed på" +
                         base::FormatReal(17, 0, true, r.Vaerdi) + "_Resultatet vises i tabellen som: " +
                         base::FormatReal(17, 0, true, kSimFejlet));
        return false;
      });
}

// ---- the top-tax limit

bool SoegTopskatGraense(VirkModul& m, int p, int soegning, double& nedre, double& oevre) {
  if (!IntervalGyldigt(nedre, oevre)) return true;
  SimTabel t;
  bool beregnet = false;
  {
    // The block closes this work area before any message is shown or VPers is written, so the
    // earlier coupling is back by then.
    VirkSkatteOmraader omr(m);
    beregnet = SimulerPersonligIndkomst(m, omr, p, false, t, soegning == 3 ? 3 : 2, nedre, oevre);
  }
  if (!beregnet) {
    VisSimuleringFejlet();
    return true;
  }
  // Set only after the simulation, whose restore of m.Data would otherwise wipe out the result.
  auto vPers = m.Person(p)[P::OverDisp][OD::VPers];
  // Top tax is already due at the lowest point, so the search cannot go lower and settles on
  // nedre.
  if (t[1].A > 0) {
    vPers = nedre;
    return true;
  }
  // No top tax even at the highest point, so oevre is the answer. A failed last point is negative
  // and does not end the search here.
  if (t[21].A == 0) {
    vPers = oevre;
    return true;
  }
  // Finds the first row with top tax, passing over both zero and failed rows. If 0 to 100,000
  // first shows top tax at 60,000, in row 13, the next interval is 55,000 to 60,000 with steps of
  // 250.
  int j = 2;
  while (j <= 21 && !(t[j].A > 0)) ++j;
  double nyNedre = 0, nyOevre = 0;
  bool slut = false;
  if (j <= 21) {
    // A failed row is no proof of an income free of top tax, so the new lower limit starts one
    // above it.
    const bool fejletFoer = t[j - 1].A < 0;
    nyNedre = fejletFoer ? t[j - 1].Vaerdi + 1 : t[j - 1].Vaerdi;
    nyOevre = t[j].Vaerdi;
    // Normally the search ends when the limits are 1 apart: the lower is free of top tax, the
    // upper is not. After a failed row it ends when they meet.
    slut = fejletFoer ? nyNedre == nyOevre : nyNedre + 1 == nyOevre;
  }
  // No point with top tax while the last one failed, or an interval that did not narrow: another pass
  // would calculate the same points again.
  if (j > 21 || (!slut && nyNedre == nedre && nyOevre == oevre)) {
    VisSimuleringFejlet();
    return true;
  }
  nedre = nyNedre;
  oevre = nyOevre;
  vPers = nedre;
  return slut;
}

void KoerSimuleringMedVent(VirkModul& m, int p, int soegning) {
  if (!KanBeregneIkkeSkiftetBo(m)) return;
  const KonstVisning<OverDispType> od = m.Person(p)[P::OverDisp];
  double nedre = od[OD::VMinPers], oevre = od[OD::VMaxPers];
  if (nedre == oevre) return;
  const Vent vent;
  // The work happens in the condition. A pass that returns false has moved at least one limit, so
  // the same interval is not run twice in a row.
  while (!SoegTopskatGraense(m, p, soegning, nedre, oevre)) {
  }
}

bool KanBeregneIkkeSkiftetBo(const VirkModul& m) {
  if (!m.Flag.SkiftetBoMedOverlevende) return true;
  VisAdvarsel("Beregningen kan ikke foretages,__da der er skiftet bo.");
  return false;
}

SimKolonner SimKolonneTekster(int art, std::string vaerdiTekst) {
  static constexpr std::string_view kSkat = "Samlet skat i år", kUdskudt = "Samlet skat og udskudt skat";
  SimKolonner s;
  auto& t = s.Tekster;
  t = {std::move(vaerdiTekst), std::string(kSkat) + " person", std::string(kUdskudt) + " person",
       std::string(kSkat) + " begge", std::string(kUdskudt) + " begge"};
  const auto top = [&](std::string_view a, std::string_view b) {
    t[1] = a;
    t[2] = b;
    // These kinds fill only A and B, so the captions of C and D are emptied.
    t[3].clear();
    t[4].clear();
  };
  switch (art) {
    case 12: t[0] = "Overførsel til medarbejdende ægtefælle"; break;
    case 15: t[0] = "Virksomheds- indkomst"; break;
    case 17:
      t[0] = "Virksomheds- indkomst";
      top("Personlig indkomst", "Topskat");
      break;
    case 18:
      t[0] = "Overførsel til medarbejdende ægtefælle";
      top("Topskat person", "Topskat begge");
      break;
    case 19: t[0] = "Personlig indkomst"; break;
    case 20:
      t[0] = "Personlig indkomst";
      top("Topskat person", "Topskat begge");
      break;
    case 22:
      t[0] = "Personlig indkomst";
      top("Topskat personlig indkomst person", "Topskat personlig indkomst begge");
      break;
    default: break;
  }
  // Empty captions keep their separators, so the text has five fields for each kind: kind 20 gives
  // "Personlig indkomst/Topskat person/Topskat begge//".
  s.Samlet = t[0] + "/" + t[1] + "/" + t[2] + "/" + t[3] + "/" + t[4];
  return s;
}

void VisIntetInterval() { VisInformation("Intet interval at simulere over."); }
void VisSimuleringFejlet() { VisInformation("Simuleringen kan ikke gennemføres."); }

}  // namespace quarel::business
