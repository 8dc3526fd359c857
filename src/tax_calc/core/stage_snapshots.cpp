/*
 * Copies the taxes of both persons into the fields of each stage, and later subtracts neighbouring
 * stages to show what a step took off a tax. The GemTrin functions share one helper that works
 * from lists of member pointers, while BeregnGennemsnitssatser writes the stage X copies itself,
 * once the reduced taxes are in the record. BeregnTrinForskelle reads what the others have stored,
 * so it belongs after them, and it also needs stage H in b.R3. Data passes between the steps only
 * through fields of the records; nothing is remembered here between calls.
 */
#include "tax_calc/core/stage_snapshots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/run/result_transfer.h"
#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {
namespace {

// Snapshots, differences and allowance values share this one rounding mode; a different mode in
// one of them would make the figures disagree by a krone.
double R(double x) { return base::RoundByMode(1, x); }

using Felt = double ResultatPerson::*;

// The limit only decides whether a warning is shown: the comparison is strict, so exactly 5 passes
// silently, and a larger difference is still distributed.
constexpr double StoerstTilladteDifference = 5;

// Snapshot fields in the order BundSkat, TopSkat, KommSkat, KirkeSkat, SundSkat, UdlignSkat, AktieskatH;
// nullptr where the stage does not capture the tax.
struct Trin {
  // The position carries the meaning: a pointer in the wrong place compiles, but stores one tax
  // under the name of another.
  Felt Bund, Top, Komm, Kirke, Sund, Udlign, AktieH;
};

// The live taxes, index for index in the order of Trin; GemTrin pairs the two lists by index, so
// they must be reordered together.
constexpr std::array<Felt, 7> Skatter = {
    &ResultatPerson::BundSkat, &ResultatPerson::TopSkat,    &ResultatPerson::KommSkat,  &ResultatPerson::KirkeSkat,
    &ResultatPerson::SundSkat, &ResultatPerson::UdlignSkat, &ResultatPerson::AktieskatH};

// Inlined into each stage, so that the fields are fixed when compiling.
[[gnu::always_inline]] inline void GemTrin(ResultatRec& rec, const Trin& trin) {
  const std::array<Felt, 7> felter = {trin.Bund, trin.Top, trin.Komm, trin.Kirke, trin.Sund, trin.Udlign, trin.AktieH};
  for (int p = 1; p <= 2; ++p) {
    for (std::size_t i = 0; i < felter.size(); ++i) {
      // A skipped tax leaves its stage field as it was; it is not set to 0.
      if (felter[i] != nullptr) rec[p].*felter[i] = R(rec[p].*Skatter[i]);
    }
  }
}

// Differences along a chain of stages: diff[i] := R(stage i - stage i + 1), the last stage read from
// slut. Inlined with constant lists, so that every field is a fixed offset.
template <std::size_t N>
[[gnu::always_inline]] inline void Kaede(ResultatPerson& r, const ResultatPerson& slut, const std::array<Felt, N>& trin,
                                         const std::array<Felt, N - 1>& diff) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    // Only the end of the chain comes from slut: with N = 4 the passes i = 0 and 1 read r, and i =
    // 2 reads trin[3] from slut. A difference is positive when the tax fell, so 1000 followed by
    // 900 gives 100.
    const double til = i + 2 == N ? slut.*trin[i + 1] : r.*trin[i + 1];
    r.*diff[i] = R(r.*trin[i] - til);
  }
}

// The six allowance values in whole kroner: each is the allowance's value at its rate, rounded, and what
// the roundings lose against the rounded total of the six goes onto the largest. What each tax fell by is
// the stages' business.
void FordelSkattevaerdier(const BeregnArbejdsRec& a, int p, ResultatPerson& r) {
  const std::array<double, 6> vaerdi = {a.SkatteVaerdiBund1[p], a.SkatteVaerdiSund1[p], a.SkatteVaerdiKomm1[p],
                                        a.SkatteVaerdiBund2[p], a.SkatteVaerdiSund2[p], a.SkatteVaerdiKomm2[p]};
  // Ten places because FordelAfrundingsdifference takes that size; the four unused ones stay 0, so
  // they add nothing to the sum and are never picked as the largest.
  std::array<double, 10> ud{};
  double total = 0;
  for (std::size_t i = 0; i < vaerdi.size(); ++i) {
    ud[i] = R(vaerdi[i]);
    // The unrounded values are summed, so the total is rounded once. Values 100.4, 200.4 and 300.4
    // round to 600 together, but their total 601.2 rounds to 601; the missing krone makes the
    // largest 301.
    total += vaerdi[i];
  }
  FordelAfrundingsdifference(ud, R(total));
  r.SkatteVaerdiBund1 = ud[0];
  r.SkatteVaerdiSund1 = ud[1];
  r.SkatteVaerdiKomm1 = ud[2];
  r.SkatteVaerdiBund2 = ud[3];
  r.SkatteVaerdiSund2 = ud[4];
  r.SkatteVaerdiKomm2 = ud[5];
}

}  // namespace

// AktieskatH is left out here; its stage A field is filled by GemAktieTrinA, and the share-tax
// chain in BeregnTrinForskelle reads it, so both calls are needed.
void GemTrinA(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinA, &P::TopSkatTrinA, &P::KommSkatTrinA, &P::KirkeSkatTrinA, &P::SundSkatTrinA,
                &P::UdlignSkatTrinA, nullptr});
}

void GemAktieTrinA(ResultatRec& rec) {
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = rec[p];
    r.AktieskatLTrinA = R(r.AktieskatL);
    r.AktieskatAndenDelTrinA = R(r.AktieskatAndenDel);
    r.AktieskatHTrinA = R(r.AktieskatH);
  }
}

void GemTrinB(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinB, &P::TopSkatTrinB, &P::KommSkatTrinB, &P::KirkeSkatTrinB, &P::SundSkatTrinB,
                &P::UdlignSkatTrinB, &P::AktieskatHTrinB});
}

// The stage C and D fields are not part of the chains in BeregnTrinForskelle, which go from B by
// way of X to E.
void GemTrinC(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinC, &P::TopSkatTrinC, &P::KommSkatTrinC, &P::KirkeSkatTrinC, &P::SundSkatTrinC,
                &P::UdlignSkatTrinC, nullptr});
}

void GemTrinD(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinD, &P::TopSkatTrinD, &P::KommSkatTrinD, &P::KirkeSkatTrinD, &P::SundSkatTrinD,
                &P::UdlignSkatTrinD, nullptr});
}

// UdlignSkat has no snapshot in stages E, F and G, which is why its chain steps straight from X to
// H.
void GemTrinE(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinE, &P::TopSkatTrinE, &P::KommSkatTrinE, &P::KirkeSkatTrinE, &P::SundSkatTrinE, nullptr,
                &P::AktieskatHTrinE});
}

void GemTrinF(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinF, &P::TopSkatTrinF, &P::KommSkatTrinF, &P::KirkeSkatTrinF, &P::SundSkatTrinF, nullptr,
                &P::AktieskatHTrinF});
}

void GemTrinG(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinG, &P::TopSkatTrinG, &P::KommSkatTrinG, &P::KirkeSkatTrinG, &P::SundSkatTrinG, nullptr,
                &P::AktieskatHTrinG});
}

// BeregnTrinForskelle looks up stage H in b.R3 whatever record it is given, so this must have run
// on b.R3 before the differences are taken.
void GemTrinH(ResultatRec& rec) {
  using P = ResultatPerson;
  GemTrin(rec, {&P::BundSkatTrinH, &P::TopSkatTrinH, &P::KommSkatTrinH, &P::KirkeSkatTrinH, &P::SundSkatTrinH,
                &P::UdlignSkatTrinH, &P::AktieskatHTrinH});
}

void FordelAfrundingsdifference(std::array<double, 10>& items, double total) {
  double sum = 0;
  std::size_t stoerst = 0;
  double stoerstVaerdi = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    sum += items[i];
    // Strictly greater, starting from 0: equal items keep the first one, and negative items are
    // never chosen over index 0.
    if (items[i] > stoerstVaerdi) {
      stoerst = i;
      stoerstVaerdi = items[i];
    }
  }
  const double diff = total - sum;
  if (diff > StoerstTilladteDifference || diff < -StoerstTilladteDifference) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, std::string(ProgramTitel),
                                            "Diff. er for stor " + base::FormatReal(0, 0, false, diff) + " ");
  }
  // With a sum of 0 there is no item to carry the difference, so it is dropped and the items do
  // not reach total. Otherwise 30, 50, 50 with total 131 becomes 30, 51, 50.
  if (sum != 0) items[stoerst] += diff;
}

// The VaerdiKorrektion fields are read from rec, not from the work record, so they must be set
// before this call.
void BeregnGennemsnitssatser(Beregning& b, ResultatRec& rec) {
  const BeregnArbejdsRec& a = b.Arbejd;
  const KoerselsSatser& s = b.Koerselssatser;
  const double bund = Skattetabeller().BundskatSats.VedIndeks(a.AarIdx);
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = rec[p];
    r.VaerdiIAlt = a.VaerdiIAlt[p];
    r.VaerdiBund = a.VaerdiBund[p];
    r.VaerdiSund = a.VaerdiSund[p];
    r.VaerdiKomm = a.VaerdiKomm[p];
    r.VaerdiBrugtBund = a.VaerdiBrugtBund[p];
    r.VaerdiBrugtSund = a.VaerdiBrugtSund[p];
    r.VaerdiBrugtKomm = a.VaerdiBrugtKomm[p];
    r.VaerdiKoersel = a.VaerdiKoersel[p];

    const double sund = s.SundhedsbidragSats[p];
    const double komm = s.AmtsSkatSats[p] + s.KommuneSkatSats[p] + s.KirkeSkatSatsDage[p];
    // The value left after use and correction, divided by the rate, gives the income base it
    // stands for: 1200 left at a rate of 0.12 is a base of 10,000. A rate of 0 gives base 0
    // instead of a division by zero, and an overused value is cut off at 0.
    const double restBund = r.VaerdiBund - r.VaerdiBrugtBund - r.VaerdiKorrektionBund;
    const double restSund = r.VaerdiSund - r.VaerdiBrugtSund - r.VaerdiKorrektionSund;
    const double restKomm = r.VaerdiKomm - r.VaerdiBrugtKomm - r.VaerdiKorrektionKomm;
    r.UudnyttetGrundlagBund = bund > 0 ? std::max(0.0, restBund / bund) : 0;
    r.UudnyttetGrundlagSund = sund > 0 ? std::max(0.0, restSund / sund) : 0;
    r.UudnyttetGrundlagKomm = komm > 0 ? std::max(0.0, restKomm / komm) : 0;
    const double satser = bund + sund + komm;
    // The three remainders are netted before the cut-off at 0, so an overused value in one tax
    // lowers the total, and this need not agree with the three bases above.
    r.UudnyttetGrundlagIAlt = std::max(0.0, (restBund + restSund + restKomm) / satser);
    r.VaerdiAfrundet = R(a.VaerdiTotal);
    // The SatsVaerdi figures averaged with the rates as weights: rates 0.1, 0.1 and 0.3 with
    // figures 50, 40 and 30 give 18 / 0.5 = 36.
    r.GennemsnitsSats = (s.SatsVaerdiBund[p] * bund + s.SatsVaerdiSund[p] * sund + komm * s.SatsVaerdiKomm[p]) / satser;

    // The business-tax lines and the flat-rate tax are whole kroner already.
    SkrivIndkomstskat(a, p, r);
    r.AktieskatH = R(a.AktieskatHoejEfterDeling[p]);

    FordelSkattevaerdier(a, p, r);

    // Stage X must be copied after the taxes above are written, or it would hold the values from
    // before the reduction.
    r.BundSkatTrinX = r.BundSkat;
    r.SundSkatTrinX = r.SundSkat;
    r.UdlignSkatTrinX = r.UdlignSkat;
    r.TopSkatTrinX = r.TopSkat;
    r.KommSkatTrinX = r.KommSkat;
    r.KirkeSkatTrinX = r.KirkeSkat;
    r.AktieskatHTrinX = r.AktieskatH;

    const std::int32_t dage = r.KirkeDageRes;
    // Church tax for part of a year is scaled up by days, unrounded: 3000 for 150 days becomes
    // 7300. A day count of 0 or less, or of 365 or more, leaves the tax as it is.
    r.KirkeSkatHelaar = dage > 0 && dage < 365 ? r.KirkeSkat / dage * 365 : r.KirkeSkat;
  }
}

void BeregnTrinForskelle(Beregning& b, ResultatRec& rec) {
  using P = ResultatPerson;
  for (int p = 1; p <= 2; ++p) {
    P& r = rec[p];
    // When rec is b.R3 itself, r and h are the same person and the chains simply stay within one
    // record.
    const P& h = b.R3[p];
    r.SamletSkatNetto = r.SamletSkat - r.PaaregnetBetalt - r.Felt8888Beloeb;
    r.TopskatFuldSatsIAlt = R(r.TopskatFuldSatsRes + r.TopskatKapitalRes);
    // Only bottom, top, equalisation and high-rate share tax have stages 1 and 2; the other chains
    // begin at A. Each list of differences is one shorter than its list of stages and must follow
    // the same order.
    Kaede(r, h,
          std::array<Felt, 9>{&P::BundSkatTrin1, &P::BundSkatTrin2, &P::BundSkatTrinA, &P::BundSkatTrinB,
                              &P::BundSkatTrinX, &P::BundSkatTrinE, &P::BundSkatTrinF, &P::BundSkatTrinG,
                              &P::BundSkatTrinH},
          std::array<Felt, 8>{&P::BundSkatDiff12, &P::BundSkatDiff2A, &P::BundSkatDiffAB, &P::BundSkatDiffBX,
                              &P::BundSkatDiffXE, &P::BundSkatDiffEF, &P::BundSkatDiffFG, &P::BundSkatDiffGH});
    Kaede(r, h,
          std::array<Felt, 7>{&P::SundSkatTrinA, &P::SundSkatTrinB, &P::SundSkatTrinX, &P::SundSkatTrinE,
                              &P::SundSkatTrinF, &P::SundSkatTrinG, &P::SundSkatTrinH},
          std::array<Felt, 6>{&P::SundSkatDiffAB, &P::SundSkatDiffBX, &P::SundSkatDiffXE, &P::SundSkatDiffEF,
                              &P::SundSkatDiffFG, &P::SundSkatDiffGH});
    Kaede(r, h,
          std::array<Felt, 9>{&P::TopSkatTrin1, &P::TopSkatTrin2, &P::TopSkatTrinA, &P::TopSkatTrinB, &P::TopSkatTrinX,
                              &P::TopSkatTrinE, &P::TopSkatTrinF, &P::TopSkatTrinG, &P::TopSkatTrinH},
          std::array<Felt, 8>{&P::TopSkatDiff12, &P::TopSkatDiff2A, &P::TopSkatDiffAB, &P::TopSkatDiffBX,
                              &P::TopSkatDiffXE, &P::TopSkatDiffEF, &P::TopSkatDiffFG, &P::TopSkatDiffGH});
    Kaede(r, h,
          std::array<Felt, 7>{&P::KommSkatTrinA, &P::KommSkatTrinB, &P::KommSkatTrinX, &P::KommSkatTrinE,
                              &P::KommSkatTrinF, &P::KommSkatTrinG, &P::KommSkatTrinH},
          std::array<Felt, 6>{&P::KommSkatDiffAB, &P::KommSkatDiffBX, &P::KommSkatDiffXE, &P::KommSkatDiffEF,
                              &P::KommSkatDiffFG, &P::KommSkatDiffGH});
    Kaede(r, h,
          std::array<Felt, 7>{&P::KirkeSkatTrinA, &P::KirkeSkatTrinB, &P::KirkeSkatTrinX, &P::KirkeSkatTrinE,
                              &P::KirkeSkatTrinF, &P::KirkeSkatTrinG, &P::KirkeSkatTrinH},
          std::array<Felt, 6>{&P::KirkeSkatDiffAB, &P::KirkeSkatDiffBX, &P::KirkeSkatDiffXE, &P::KirkeSkatDiffEF,
                              &P::KirkeSkatDiffFG, &P::KirkeSkatDiffGH});
    // The high-rate share tax has no link from stage B to stage E.
    Kaede(r, r, std::array<Felt, 4>{&P::AktieskatHTrin1, &P::AktieskatHTrin2, &P::AktieskatHTrinA, &P::AktieskatHTrinB},
          std::array<Felt, 3>{&P::AktieskatHDiff12, &P::AktieskatHDiff2A, &P::AktieskatHDiffAB});
    Kaede(r, h, std::array<Felt, 4>{&P::AktieskatHTrinE, &P::AktieskatHTrinF, &P::AktieskatHTrinG, &P::AktieskatHTrinH},
          std::array<Felt, 3>{&P::AktieskatHDiffEF, &P::AktieskatHDiffFG, &P::AktieskatHDiffGH});
    Kaede(r, h,
          std::array<Felt, 6>{&P::UdlignSkatTrin1, &P::UdlignSkatTrin2, &P::UdlignSkatTrinA, &P::UdlignSkatTrinB,
                              &P::UdlignSkatTrinX, &P::UdlignSkatTrinH},
          std::array<Felt, 5>{&P::UdlignSkatDiff12, &P::UdlignSkatDiff2A, &P::UdlignSkatDiffAB, &P::UdlignSkatDiffBX,
                              &P::UdlignSkatDiffXH});
    // TrinSumA collects the step from stage 1 to 2 and TrinSumB the step from 2 to A, over the
    // four taxes that have those stages; the chains above must have run first.
    r.TrinSumA = r.BundSkatDiff12 + r.TopSkatDiff12 + r.UdlignSkatDiff12 + r.AktieskatHDiff12;
    r.TrinSumB = r.BundSkatDiff2A + r.TopSkatDiff2A + r.UdlignSkatDiff2A + r.AktieskatHDiff2A;
  }
}

}  // namespace quarel::tax_calc
