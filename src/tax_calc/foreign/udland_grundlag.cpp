/*
 * Turns the foreign-income record into one set of amounts per component, person and column, and
 * then splits these per income kind. BeregnUdlandGrundlag drives the first half: one sweep finds
 * gross and business income, two steps spread the Danish deductions and the business contribution
 * over them, and a second sweep builds the final entries from those shares. The steps communicate
 * through arb, where a later one reads what an earlier one left. Net wages and property sums also
 * go back into rec. BeregnDanskRest and FordelPaaArter work on the finished entries, and the
 * former must fill slot 0 before the latter reads it.
 */
#include "tax_calc/foreign/udland_grundlag.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "customer_data/ejendom.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

using customer_data::ConstUdlandBlok;
using customer_data::UdlandBlok;
using customer_data::UdlandRecType;
namespace loen = customer_data::loen;
namespace land = customer_data::land;
namespace udl = customer_data::udland;

namespace {

constexpr int kKomponenter = udl::kAntalKomponenter;

// Calls f(k, c, p) for every column, component and person where the component is marked for the person.
template <class F>
void ForMarkerede(const UdlandRecType& rec, F&& f) {
  // The column is the outermost loop, so the marked components are done for column 1 before column
  // 2 is touched. A callback working on column 1 cannot count on anything in arb for column 2.
  for (int k = 1; k <= 2; ++k)
    for (int c = 1; c <= kKomponenter; ++c)
      for (int p = 1; p <= 2; ++p)
        if (rec.Markering(c, p) != 0) f(k, c, p);
}

// The contribution of the person's part-year cell of kilde, into both of the person's cells of maal.
void AMBidragAf(const Beregning& b, UdlandBlok blok, std::size_t kilde, std::size_t maal, int p) {
  // BeregnPersonSatsBeloeb takes the cells of both persons in one array, indexed 2 * (q - 1) + (k
  // - 1): person 1 has places 0 and 1, person 2 has 2 and 3. til starts as the present target
  // cells.
  std::array<double, 4> fra{}, til{};
  for (int q = 1; q <= 2; ++q)
    for (int k = 1; k <= 2; ++k) {
      const auto i = static_cast<std::size_t>(2 * (q - 1) + (k - 1));
      fra[i] = blok.Beloeb(kilde, q, k);
      til[i] = blok.Beloeb(maal, q, k);
    }
  BeregnPersonSatsBeloeb(b, p, fra, til);
  // Only the cells of p are written back, so the other person's stored contribution is left as it
  // was.
  for (int k = 1; k <= 2; ++k) blok.SetBeloeb(maal, p, k, til[static_cast<std::size_t>(2 * (p - 1) + (k - 1))]);
}

// A wage line of a block: the contribution of the gross amount is stored and added to the component's
// contribution, the gross amount to its wages; answers the amount after the contribution.
double LoenLinje(const Beregning& b, UdlandArbejdsRec& arb, UdlandBlok blok, int c, int p, int k, std::size_t brutto,
                 std::size_t bidrag) {
  // The += lets several wage lines of one component add up, so these entries must be zero before a
  // sweep starts. AMBidragAf has to run before the contribution is read. It sets both columns, but
  // only column k is added here, because the sweep comes back for the other one.
  arb(c, ua::LoenFoerAM)(p, k) += blok.Beloeb(brutto, p, k);
  AMBidragAf(b, blok, brutto, bidrag, p);
  arb(c, ua::AMBidrag)(p, k) += blok.Beloeb(bidrag, p, k);
  return blok.Beloeb(brutto, p, k) - blok.Beloeb(bidrag, p, k);
}

// The wage of a § 33 A block, as both sweeps compute it.
void Pgf33ALoen(const Beregning& b, UdlandArbejdsRec& arb, UdlandBlok f, int c, int p, int k) {
  using namespace loen;
  // Example: kBdrPlLnFr 100,000 with a contribution of 8,000 and kEjBdrPlLn 5,000 gives kBdrPlLnEf
  // 92,000 and kBruttLn 97,000. The order matters, as kBruttLn is built from the kBdrPlLnEf just
  // stored.
  f.SetBeloeb(kBdrPlLnEf, p, k, LoenLinje(b, arb, f, c, p, k, kBdrPlLnFr, kArbmBdrLn));
  arb(c, ua::EjAMLoen)(p, k) += f.Beloeb(kEjBdrPlLn, p, k);
  f.SetBeloeb(kBruttLn, p, k, f.Beloeb(kBdrPlLnEf, p, k) + f.Beloeb(kEjBdrPlLn, p, k));
}

// For countries 33 and 63 both sweeps keep the board fees out of the income, and the second sweep
// also leaves out the business interest.
bool UdenBestyrelseOgRenter(ConstUdlandBlok f) {
  const std::int32_t landId = f.Heltal(land::kLandId);
  return landId == 33 || landId == 63;
}

// The pensions of a country block whose pension code is 0, and the contributions that go with them.
double Pensioner(ConstUdlandBlok f, int p, int k, bool bidrag) {
  using namespace land;
  // A pension with code 1, 2 or 3 adds nothing, and its contribution drops out with it because
  // both are tested on the same code. The codes must be current, so both sweeps call
  // OpdaterPensionsKoder first.
  double s = 0;
  if (f.Byte(kPensInfoPrivat) == 0) s += f.Beloeb(bidrag ? kPIPensionOblPrivat : kPIPensionPrivat, p, k);
  if (f.Byte(kPensInfoSocial) == 0) s += f.Beloeb(bidrag ? kPIPensionOblSocial : kPIPensionSocial, p, k);
  if (f.Byte(kPensInfoOffentlig) == 0) s += f.Beloeb(bidrag ? kPIPensionOblOffentlig : kPIPensionOffentlig, p, k);
  return s;
}

// Fills BruttoIndkomst and the business entries, the keys by which the deduction and the business
// contribution are shared out afterwards. The properties go into the blocks before the loop, and
// the second sweep reads kKIndkomstFraEjd from there.
void FoersteSweep(const Beregning& b, UdlandArbejdsRec& arb, UdlandRecType& rec,
                  const PersonPar<std::uint8_t>& ordning) {
  // The properties are added once per marked country component; the sums do not depend on the person.
  for (int c = 4; c <= 19; ++c)
    if (rec.Markering(c, 1) != 0 || rec.Markering(c, 2) != 0) TilfoejUdlandEjendomme(b, c, rec.Blok(c));
  ForMarkerede(rec, [&](int k, int c, int p) {
    const UdlandBlok f = rec.Blok(c);
    UdlandArbejdsRec& w = arb;
    if (udl::ErLoenKomponent(c)) {
      Pgf33ALoen(b, arb, f, c, p, k);
      w(c, ua::BruttoIndkomst)(p, k) = f.Beloeb(loen::kBruttLn, p, k);
      return;
    }
    // Components 3 and 20 get a gross income of 0, so the proportional deduction gives them no
    // share.
    if (!udl::ErLandKomponent(c)) {
      w(c, ua::BruttoIndkomst)(p, k) = 0;
      return;
    }
    using namespace land;
    OpdaterPensionsKoder(f);
    // The net wage is stored in both kLnBdrPlEf and kPILn before the gross income is summed,
    // because that sum reads kPILn.
    const double netto = LoenLinje(b, arb, f, c, p, k, kLnBdrPlFr, kLnArbmBdr);
    f.SetBeloeb(kLnBdrPlEf, p, k, netto);
    f.SetBeloeb(kPILn, p, k, netto);
    double brutto = f.Beloeb(kPILn, p, k) + f.Beloeb(kPIAndnEjBdrPl, p, k) + Pensioner(f, p, k, false);
    if (!UdenBestyrelseOgRenter(f)) brutto += f.Beloeb(kPIBestHonorarFr, p, k) - f.Beloeb(kPIBestHonorarBdr, p, k);
    w(c, ua::BruttoIndkomst)(p, k) = brutto;
    const auto v = [&](std::size_t felt) { return f.Beloeb(felt, p, k); };
    // Example for scheme 1: surplus 500, interest -50, capital return 30 and scheme income 100
    // give VirkPersonlig 320; a correction of 10 is kept apart and brings VirkIAlt to 330. Scheme
    // 2 leaves interest and correction out, giving 370, and scheme 3 takes the 500 alone. Any
    // other value leaves the zeros from the reset.
    switch (ordning[p]) {
      case 1:
        w(c, ua::VirkPersonlig)(p, k) = v(kPIVrkOv) + v(kPIVrkRnt) - v(kVOKptlAfkst) - v(kVOIndkVrkshsOrd);
        w(c, ua::VirkRentekorrektion)(p, k) = v(kVORntKrrktn);
        break;
      case 2: w(c, ua::VirkPersonlig)(p, k) = v(kPIVrkOv) - v(kVOKptlAfkst) - v(kVOIndkVrkshsOrd); break;
      case 3: w(c, ua::VirkPersonlig)(p, k) = v(kPIVrkOv); break;
      default: break;
    }
    w(c, ua::VirkIAlt)(p, k) = w(c, ua::VirkPersonlig)(p, k) + w(c, ua::VirkRentekorrektion)(p, k);
    // Losses are cut to 0 here while VirkIAlt keeps them. BeregnVirkAMBidrag needs both sums to
    // spread a loss over the components with a profit.
    w(c, ua::VirkPositiv)(p, k) = std::max(w(c, ua::VirkIAlt)(p, k), 0.0);
  });
}

// Moves a withholding amount into another entry when its relief rate says it is taxed as ordinary income.
void Fold(UdlandArbejdsRec& w, int c, int p, int k, int fra, int til) {
  // Adding before clearing keeps the component's total unchanged: dividends of 2,000 beside
  // capital income of 500 become 0 and 2,500.
  w(c, til)(p, k) += w(c, fra)(p, k);
  w(c, fra)(p, k) = 0;
}

void AndenSweep(const Beregning& b, UdlandArbejdsRec& arb, UdlandRecType& rec, const PersonPar<std::uint8_t>& ordning) {
  // LoenLinje and Pgf33ALoen add to their entries and have already run in the first sweep, so
  // without this reset wages and contributions would count twice.
  for (int c = 1; c <= kKomponenter; ++c)
    for (int post : {ua::LoenFoerAM, 1, ua::EjAMLoen, ua::AMBidrag, ua::AndenPersonlig}) arb(c, post) = {};
  ForMarkerede(rec, [&](int k, int c, int p) {
    UdlandArbejdsRec& w = arb;
    const UdlandBlok f = rec.Blok(c);
    const auto v = [&](std::size_t felt) { return f.Beloeb(felt, p, k); };
    if (udl::ErLoenKomponent(c)) {
      using namespace loen;
      Pgf33ALoen(b, arb, f, c, p, k);
      w(c, ua::PersonligIndkomst)(p, k) = v(kBruttLn) - v(kOblSocB);
      // The base amount lowers the deduction, and the share left in arb by BeregnForholdsFradrag
      // raises it: amounts of 10,000, a base amount of 4,000 and a share of 1,500 give 7,500.
      w(c, ua::Fradrag)(p, k) = v(kStdFrdr) + v(kForsikr) + v(kAndrFrd) + v(kKost) + v(kLogi) + v(kBefordr) -
                                v(kBundFrd) + w(c, ua::ForholdsFradrag)(p, k);
      w(c, ua::Bundfradrag)(p, k) = v(kBundFrd);
      w(c, ua::ArbAdmKPension)(p, k) = v(kArbAdmKPens);
    } else if (c == 3) {
      using namespace customer_data::dis;
      w(c, ua::PersonligIndkomst)(p, k) = v(kDISIndkomst) + b.Summer(UdlandKomp3SumGruppe, p, k);
      w(c, ua::Fradrag)(p, k) = v(kDISFradrag);
      w(c, ua::ArbAdmKPension)(p, k) = v(kDISFelt0519);
    } else if (c == 20) {
      w(c, ua::PersonligIndkomst)(p, k) = v(customer_data::komp20::kKomp20Felt1025);
    } else {
      using namespace land;
      OpdaterPensionsKoder(f);
      const double netto = LoenLinje(b, arb, f, c, p, k, kLnBdrPlFr, kLnArbmBdr);
      f.SetBeloeb(kLnBdrPlEf, p, k, netto);
      f.SetBeloeb(kPILn, p, k, netto);
      // This is the income that bears contribution, net of it. The entry AndenPersonlig below
      // takes another amount, kPIAndnEjBdrPl; both end up in the personal income.
      const double andenPersonlig = LoenLinje(b, arb, f, c, p, k, kAndnBdrPlFr, kAndnArbmBdr);
      f.SetBeloeb(kPIBestHonorarEf, p, k, LoenLinje(b, arb, f, c, p, k, kPIBestHonorarFr, kPIBestHonorarBdr));
      // Amounts that the person's scheme does not use are cleared in the record itself, before v()
      // reads them below. Scheme 3 clears all three, scheme 2 only the interest correction.
      if (ordning[p] == 3) {
        f.SetBeloeb(kVOKptlAfkst, p, k, 0);
        f.SetBeloeb(kVOIndkVrkshsOrd, p, k, 0);
      }
      if (ordning[p] == 2 || ordning[p] == 3) f.SetBeloeb(kVORntKrrktn, p, k, 0);
      w(c, ua::AndenPersonlig)(p, k) = v(kPIAndnEjBdrPl);
      w(c, ua::Udbytter)(p, k) = v(kKIUdbtt);
      w(c, ua::Renter)(p, k) = v(kKIRntInd) - v(kKIRntUdg);
      w(c, ua::Royalty)(p, k) = v(kPIRlty);
      const std::uint8_t art = f.Byte(kIndkLempelse);
      // Component 4 counts as credit (3) whatever its own relief kind says. Another component with
      // relief kind 0 gets metode 0, and its pensions then go into none of the entries by method.
      const int metode = c == 4 || art == 3 ? 3 : (art == 1 || art == 2 ? art : 0);
      if (metode != 0) {
        // The three entries lie one after another, so metode 3 lands in PensionMetode1 + 2, which
        // FordelPaaArter copies to kind 15.
        w(c, ua::PensionMetode1 + metode - 1)(p, k) = Pensioner(f, p, k, false);
        w(c, ua::PensionBidragMetode1 + metode - 1)(p, k) = Pensioner(f, p, k, true);
      }
      w(c, ua::SocPensionCredit)(p, k) = v(kPIPensionSoCredit);
      w(c, ua::SocPensionExemption)(p, k) = v(kPIPensionSoExemption);
      w(c, ua::SocPensionBidragCredit)(p, k) = v(kPIPensionOblSoCredit);
      w(c, ua::SocPensionBidragExemption)(p, k) = v(kPIPensionOblSoExemption);
      // A component without a relief kind skips this block: its personal, capital and business
      // income stay 0 from the reset, while the dividends, interest and royalty set above remain.
      if (c == 4 || art == 1 || art == 2 || art == 3) {
        const bool medBestyrelseOgRenter = !UdenBestyrelseOgRenter(f);
        // Wages, other income and board fees enter net of contribution. Pensions are not in this
        // sum, since they have entries of their own.
        w(c, ua::PersonligIndkomst)(p, k) = v(kPILn) + v(kPIAndnEjBdrPl) + andenPersonlig - v(kOblSocB) +
                                            (medBestyrelseOgRenter ? v(kPIBestHonorarEf) : 0);
        w(c, ua::Kapitalindkomst)(p, k) = v(kKIAndn) - v(kKIAndrFrdr) + v(kKIVrdStgnPens) + v(kKIndkomstFraEjd);
        w(c, ua::Fradrag)(p, k) = v(kLIStdLn) + v(kLIArbjdsLsh) + v(kLIKost) + v(kLILogi) + v(kLIBefordr) +
                                  v(kLIAndr) - v(kLIBund) + w(c, ua::ForholdsFradrag)(p, k);
        w(c, ua::Virksomhedsindkomst)(p, k) = v(kPIVrkOv) - w(c, ua::VirkAMBidrag)(p, k);
        w(c, ua::VirkKonto)(p, k) = v(kPIVrkKnt);
        w(c, ua::VirkOrdningIndkomst)(p, k) = v(kVOIndkVrkshsOrd);
        w(c, ua::Bundfradrag)(p, k) = v(kLIBund);
        // Component 4 taxes dividends, interest and royalty as ordinary income where the rate is 0; an
        // exemption country does so where the rate is 100.
        const std::int32_t fold = c == 4 ? 0 : (art == 1 || art == 2 ? 100 : -1);
        // The -1 of a credit country matches no rate from 0 to 100, so nothing moves. These lines
        // must follow the assignments above, which would otherwise overwrite the moved amounts.
        // BeregnDanskRest subtracts source and target in the same group, so a move does not change
        // the domestic remainder.
        if (f.Heltal(kMxUdbtt) == fold) Fold(w, c, p, k, ua::Udbytter, ua::Kapitalindkomst);
        if (f.Heltal(kMxRntIndtgtr) == fold) Fold(w, c, p, k, ua::Renter, ua::Kapitalindkomst);
        if (f.Heltal(kMxRlty) == fold) Fold(w, c, p, k, ua::Royalty, ua::PersonligIndkomst);
        const double renter = medBestyrelseOgRenter ? v(kPIVrkRnt) : 0;
        if (ordning[p] == 1) {
          // Capital return and interest correction only shift income between the two entries and
          // cancel in their total. Surplus 500 without contribution, interest -50, return 30,
          // scheme income 100 and correction 10 give business income 330 and Kapitalafkast 20,
          // together 350.
          w(c, ua::Virksomhedsindkomst)(p, k) += v(kVORntKrrktn) - v(kVOKptlAfkst) - v(kVOIndkVrkshsOrd) + renter;
          w(c, ua::Kapitalafkast)(p, k) += v(kVOKptlAfkst) - v(kVORntKrrktn);
        } else if (ordning[p] == 2 || ordning[p] == 3) {
          // In these schemes the interest belongs to the capital side. Under scheme 2 a surplus of
          // 500, interest of -50 and a return of 30 give business income 470 and Kapitalafkast
          // -20; under scheme 3 they give 500 and -50.
          w(c, ua::Kapitalafkast)(p, k) += renter;
          if (ordning[p] == 2) {
            w(c, ua::Virksomhedsindkomst)(p, k) -= v(kVOKptlAfkst);
            w(c, ua::Kapitalafkast)(p, k) += v(kVOKptlAfkst);
          }
        }
      }
      w(c, ua::AktieUdbytte)(p, k) = v(kAKUdbytteNot) + v(kAKUdbytteDKDepot) + v(kAKUdbytteUNot);
      w(c, ua::AktieUdbytteSkat)(p, k) = v(kAKBenUdbSkat);
      w(c, ua::ArbAdmKPension)(p, k) = v(kArbAdmKPens);
    }
    w(c, ua::NettoPersonlig)(p, k) = w(c, ua::PersonligIndkomst)(p, k) - w(c, ua::Fradrag)(p, k);
    w(c, ua::VirkNetto)(p, k) = w(c, ua::Virksomhedsindkomst)(p, k) - w(c, ua::VirkKonto)(p, k);
  });
}

}  // namespace

void TilfoejUdlandEjendomme(const Beregning& b, int j, UdlandBlok f) {
  using namespace land;
  // Clearing first makes the call repeatable: a second run replaces the sums instead of doubling
  // them, and a component without linked properties ends at 0.
  for (std::size_t felt : {kKIndkomstFraEjd, kSKBtltSkatFraEjd, kFelt672FraEjd, kFelt673FraEjd, kFelt674FraEjd,
                           kSKBtltSkatEjendomme})
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) f.SetBeloeb(felt, p, k, 0);
  // HarEjendomme supplies the count and HentEjendom the records. If either callback is unset the
  // count is 0, and only the clearing takes effect.
  const int antal = b.Kunde.HarEjendomme && b.Kunde.HentEjendom ? b.Kunde.HarEjendomme() : 0;
  namespace ejd = customer_data::ejd;
  for (int n = 1; n <= antal; ++n) {
    const customer_data::EjdRecType e = b.Kunde.HentEjendom(n);
    if (e.Get<std::int32_t>(ejd::UdlandTilknytning.offset) != j) continue;
    for (int p = 1; p <= 2; ++p) {
      const double andel = e.Get<double>(ejd::Andel.Nr(p));
      // Each owner's part is rounded per property before it is added, so the sum may differ from
      // the same share of the total tax. A tax of 3,000 with a share of 25 gives 750.
      const double skatEjendom = base::RoundByMode(1, e.Get<double>(ejd::EjdSkatUdl.offset) * andel / 100);
      for (int k = 1; k <= 2; ++k) {
        // Capital income is held per person and column, so person 2 in column 1 is number 2 * 1 +
        // 1 = 3. The amounts below are held per person and go alike into both columns.
        f.LaegTil(kKIndkomstFraEjd, p, k, e.Get<double>(ejd::KapitalIndkomst.Nr(2 * (p - 1) + k)));
        f.LaegTil(kSKBtltSkatFraEjd, p, k, e.Get<double>(ejd::BetaltSkatVedrKapIndk.Nr(p)));
        f.LaegTil(kFelt672FraEjd, p, k, e.Get<double>(ejd::Felt672.Nr(p)));
        f.LaegTil(kFelt673FraEjd, p, k, e.Get<double>(ejd::Felt673.Nr(p)));
        f.LaegTil(kFelt674FraEjd, p, k, e.Get<double>(ejd::Felt674.Nr(p)));
        f.LaegTil(kSKBtltSkatEjendomme, p, k, skatEjendom);
      }
    }
  }
}

void BeregnForholdsFradrag(UdlandArbejdsRec& arb, const UdlandGrundlagRec& g, const UdlandRecType& rec,
                           UdlandBeregningRec* spec) {
  ForMarkerede(rec, [&](int k, int c, int p) {
    const double naevner = g[6](p, k) + g[7](p, k);
    // With g[5] 10,000, a gross income of 150,000 and a denominator of 500,000 the share is 3,000.
    // When the division is skipped the entry keeps what it held, which is 0 after the reset in
    // BeregnUdlandGrundlag.
    if (naevner > 0.5) arb(c, ua::ForholdsFradrag)(p, k) = g[5](p, k) * arb(c, ua::BruttoIndkomst)(p, k) / naevner;
    if (spec != nullptr && k == 1)
      spec->KompPar[UdlandBeregningRec::ForholdsFradrag][static_cast<std::size_t>(c)][p] =
          arb(c, ua::ForholdsFradrag)(p, 1);
  });
}

void BeregnVirkAMBidrag(const Beregning& b, UdlandArbejdsRec& arb, const UdlandGrundlagRec& g,
                        const UdlandRecType& rec, UdlandBeregningRec* spec) {
  UdlandCeller faktor;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      // The factor depends on the person's total, so both sums must be complete before the loop
      // below calculates a contribution.
      double s6 = 0, s7 = 0;
      for (int c = 1; c <= kKomponenter; ++c)
        if (rec.Markering(c, p) != 0) {
          s6 += arb(c, ua::VirkIAlt)(p, k);
          s7 += arb(c, ua::VirkPositiv)(p, k);
        }
      const double a = g[24](p, k);
      // a - s6 is the domestic part of the business base, counted only when positive, and s7 adds
      // the profitable components. With a = 100 and components of 80 and -30, s6 is 50 and s7 is
      // 80, so e is 130 and the factor about 0.77: the loss of 30 is spread over the profits in
      // proportion. An e of 0.5 or less gives 0, which also avoids dividing by zero.
      const double e = std::max(a - s6, 0.0) + s7;
      faktor(p, k) = e > 0.5 ? std::min(a / e, 1.0) : 0.0;
    }
  ForMarkerede(rec, [&](int k, int c, int p) {
    const double sats = PersonSatsPct(b, p, IndkomstAar, true, true, 2);
    // A component with a loss gets no contribution. The income comes from column 1 for both
    // columns; only the factor belongs to column k.
    const double bidrag = std::max(sats * arb(c, ua::VirkIAlt)(p, 1), 0.0) * faktor(p, k);
    arb(c, ua::VirkAMBidrag)(p, k) = bidrag;
    arb(c, ua::VirkEfterAM)(p, k) = arb(c, ua::VirkIAlt)(p, k) - bidrag;
    if (spec != nullptr && k == 1) {
      spec->KompPar[UdlandBeregningRec::VirkIAlt][static_cast<std::size_t>(c)][p] = arb(c, ua::VirkIAlt)(p, 1);
      spec->KompPar[UdlandBeregningRec::VirkAMBidrag][static_cast<std::size_t>(c)][p] = bidrag;
    }
  });
}

void BeregnUdlandGrundlag(const Beregning& b, UdlandArbejdsRec& arb, const UdlandGrundlagRec& g, UdlandRecType& rec,
                          const PersonPar<std::uint8_t>& ordning, UdlandBeregningRec* spec) {
  // The reset comes first because the sweeps fill only marked components and build some entries
  // with +=. BeregnForholdsFradrag then needs BruttoIndkomst, BeregnVirkAMBidrag needs VirkIAlt
  // and VirkPositiv, and the second sweep uses the results of both.
  arb.Nulstil();
  FoersteSweep(b, arb, rec, ordning);
  BeregnForholdsFradrag(arb, g, rec, spec);
  BeregnVirkAMBidrag(b, arb, g, rec, spec);
  AndenSweep(b, arb, rec, ordning);
}

void BeregnDanskRest(UdlandArbejdsRec& arb, const PersonPar<bool>& med, const UdlandRecType& rec,
                     const UdlandGrundlagRec& g) {
  for (int p = 1; p <= 2; ++p) {
    if (!med[p]) continue;
    for (int k = 1; k <= 2; ++k) {
      const auto sum = [&](std::initializer_list<int> poster) {
        double s = 0;
        for (int c = 1; c <= kKomponenter; ++c)
          if (rec.Markering(c, p) != 0)
            for (int post : poster) s += arb(c, post)(p, k);
        return s;
      };
      // Royalty and business income are subtracted from the same Danish result as personal income.
      // With g[0] at 600,000 and foreign amounts of 200,000, 10,000 and 50,000 the remainder is
      // 340,000. It is not limited at 0, so larger foreign amounts make it negative.
      arb(0, ua::PersonligIndkomst)(p, k) =
          g[0](p, k) - sum({ua::PersonligIndkomst, ua::Royalty, ua::Virksomhedsindkomst});
      arb(0, ua::Kapitalindkomst)(p, k) =
          g[1](p, k) - sum({ua::Kapitalindkomst, ua::Udbytter, ua::Renter, ua::Kapitalafkast});
      arb(0, ua::Fradrag)(p, k) = g[2](p, k) - sum({ua::Fradrag});
      arb(0, ua::VirkOrdningIndkomst)(p, k) = g[23](p, k) - sum({ua::VirkOrdningIndkomst});
      // The domestic remainder is held as personal and capital income without a finer split, so
      // these entries are set to 0 and FordelPaaArter finds nothing in them for slot 0.
      for (int post : {ua::Udbytter, ua::Renter, ua::Royalty, ua::Virksomhedsindkomst, ua::Kapitalafkast,
                       ua::VirkKonto})
        arb(0, post)(p, k) = 0;
    }
  }
}

void FordelPaaArter(UdlandArbejdsRec& arb, const PersonPar<bool>& med, const UdlandRecType& rec) {
  // Kind, the entry it takes, whether it is a capital part.
  struct Fordeling {
    int art, post;
    bool kapital;
  };
  // A kind that has no row, such as 2 or 4, is cleared below and gets nothing. The flag chooses
  // which of the two parts receives the amount; the other part stays 0.
  constexpr Fordeling kFordeling[] = {
      {1, ua::PersonligIndkomst, false}, {3, ua::Kapitalindkomst, true},     {5, ua::Udbytter, true},
      {6, ua::Renter, true},             {7, ua::Royalty, false},            {8, ua::Virksomhedsindkomst, false},
      {10, ua::Kapitalafkast, true},     {13, ua::PensionMetode1, false},    {14, ua::PensionMetode1 + 1, false},
      {15, ua::PensionMetode1 + 2, false}, {16, ua::SocPensionCredit, false}, {17, ua::SocPensionExemption, false},
  };
  for (int p = 1; p <= 2; ++p) {
    if (!med[p]) continue;
    for (int slot = 0; slot <= kKomponenter; ++slot) {
      // Slot 0 has no marking and is handled for each person taking part. An unmarked component is
      // skipped, so its parts keep what they held.
      if (slot != 0 && rec.Markering(slot, p) == 0) continue;
      for (int k = 1; k <= 2; ++k) {
        for (int art = 1; art <= ua::AntalIndkomstArter; ++art) {
          arb(slot, ua::PersonligDel(art))(p, k) = 0;
          arb(slot, ua::KapitalDel(art))(p, k) = 0;
        }
        for (const Fordeling& f : kFordeling)
          arb(slot, f.kapital ? ua::KapitalDel(f.art) : ua::PersonligDel(f.art))(p, k) = arb(slot, f.post)(p, k);
      }
    }
  }
}

}  // namespace quarel::tax_calc
