/*
 * Runs trial calculations on a customer's open calculation: marginal tax along an income scale,
 * the gross salary behind a wanted payout, and the amounts for a tax card that starts during the
 * year. Each feeds trial amounts into the shared Beregning, runs the calculation and reads R3,
 * which the next run overwrites. Scope guards undo the trials on return. BeregnSkattekort differs
 * in that the fields it fills for the person stay in the record, followed by a last calculation.
 */
#include "tax_calc/core/simulation.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/summary.h"
#include "tax_calc/run/tax_card.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using customer_data::FeltKode;
using customer_data::SkatRecType;

double R(double x) { return base::RoundByMode(1, x); }

// While it lives, calculations do not store results into the properties.
class UdenEjendomsGem {
 public:
  explicit UdenEjendomsGem(Beregning& b) : b_(b), gem_(std::exchange(b.Kunde.GemEjendom, nullptr)) {}
  ~UdenEjendomsGem() { b_.Kunde.GemEjendom = std::move(gem_); }
  UdenEjendomsGem(const UdenEjendomsGem&) = delete;
  UdenEjendomsGem& operator=(const UdenEjendomsGem&) = delete;

 private:
  Beregning& b_;
  decltype(AabenKunde::GemEjendom) gem_;
};

// While it lives, the flat tax record may be changed freely: it is put back as it was, and nothing is
// stored into the properties. The result records then hold a trial, not the customer's calculation.
class Afproevning {
 public:
  explicit Afproevning(Beregning& b)
      : b_(b), rec_(b.SkatRec), gemt_(std::make_unique<SkatRecType>(b.SkatRec)), ejd_(b) {}
  // The body runs before the members are destroyed, so the record is back before ejd_ lets results
  // be stored into the properties again. Beregnet is cleared because the result records still come
  // from the last trial.
  ~Afproevning() {
    rec_ = *gemt_;
    b_.Beregnet = false;
  }
  Afproevning(const Afproevning&) = delete;
  Afproevning& operator=(const Afproevning&) = delete;

  const SkatRecType& Oprindelig() const { return *gemt_; }

 private:
  Beregning& b_;
  SkatRecType& rec_;
  std::unique_ptr<SkatRecType> gemt_;
  UdenEjendomsGem ejd_;
};

// The four share and income taxes of a person that the simulation follows.
double SimuleretSkat(const ResultatPerson& r) { return r.IndkomstSkat + r.AktieskatL + r.AktieskatAndenDel + r.AktieskatH; }

// Net salary.

constexpr int MaksEvalueringer = 50;
constexpr int MaksRunder = 50;  // turns between the spouses before the search gives up
constexpr double NettoTolerance = 0.49;
constexpr double TeknikerAndel = 0.25, TeknikerTillaeg = 0.05, TeknikerAarsbeloeb = 8'000;

FeltKode LoenFelt(const NettoloenOenske& o) { return o.AMPligtig ? "1201" : "0250"; }

// The cells of a person that the net-salary search sets.
struct Loencelle {
  FeltKode kode;
  // del belongs to column 1 of the field and hel to column 2; the search adds the period's amount
  // to the first and the amount scaled to 365 days to the second.
  double del = 0, hel = 0;
};
struct Loenceller {
  Loencelle loen, tekniker{"0449"};
};

Loenceller LaesLoenceller(const SkatRecType& rec, int p, const NettoloenOenske& o) {
  Loenceller c{{LoenFelt(o)}};
  for (Loencelle* celle : {&c.loen, &c.tekniker}) {
    celle->del = rec.Beloeb(celle->kode, p, 1);
    celle->hel = rec.Beloeb(celle->kode, p, 2);
  }
  return c;
}

void SaetLoenceller(SkatRecType& rec, int p, const Loenceller& c) {
  for (const Loencelle* celle : {&c.loen, &c.tekniker}) {
    rec.SetBeloeb(celle->kode, p, 1, celle->del);
    rec.SetBeloeb(celle->kode, p, 2, celle->hel);
  }
}

// The person's two tax totals of the result summary: the tax in all and the tax deducted from the pay.
std::pair<double, double> Skatter(const Beregning& b, int p) {
  ResultatOversigtRec oversigt;
  UdfyldResultatOversigt(b, oversigt, b.R3, 1);
  return {oversigt.Felt929[p], oversigt.Felt929Kopi[p]};
}

// The gross salary of one person that leaves the wanted payout; the salary cells found are handed back.
std::uint8_t LoesBruttoloen(Beregning& b, int p, const NettoloenOenske& o, std::uint8_t maade,
                            const SkatRecType& oprindelig, NettoloenResultat& resultat, Loenceller& loesning) {
  // The search guesses x, the gross amount on top of the salary already in the cells, calculates,
  // and corrects the guess until x less the deducted tax meets the wanted payout. It answers 0
  // when a calculation fails or the guesses run out, and loesning then holds zero amounts.
  SkatRecType& rec = b.SkatRec;
  const int dage = b.PersonGrundlag.DageIPerioden[p];
  loesning = Loenceller{{LoenFelt(o)}};
  // Going on without days would divide by zero in the scaling below.
  if (dage == 0) return 0;

  if (!o.AMPligtig) {
    rec.SetBeloeb("3490", p, 1, oprindelig.Beloeb("3490", p, 1));
    rec.SetBeloeb("3490", p, 2, oprindelig.Beloeb("3490", p, 2));
  }
  const Loenceller gemt = LaesLoenceller(rec, p, o);

  // The baseline run must come before a trial salary is written: a0 and b0 are the taxes without
  // x.
  if (!KaldBeregnSkat(b, false)) return 0;
  const auto [a0, b0] = Skatter(b, p);

  const AarsTabeller& t = b.Aarstabeller;
  double x = o.Udbetaling, xForrige = 0, nForrige = 0;
  for (int i = 0; i < MaksEvalueringer; ++i) {
    Loenceller c = gemt;
    c.loen.del = R(gemt.loen.del + x);
    if (o.AMPligtig) {
      const double bidrag = BeregnBidragAfGrundlag(b, p, IndkomstAar, true, x, true, 1, 3);
      c.loen.hel = R(gemt.loen.hel + bidrag + (x - bidrag) / dage * 365);
    } else {
      // 20,000 earned over 73 days gives 20,000 / 73 * 365 = 100,000 for the year.
      c.loen.hel = R(gemt.loen.hel + x / dage * 365);
    }
    double q = 0;
    if (o.Tekniker) {
      const int periodeDage = customer_data::PeriodeDage(p, b.Stamdata);
      // The smaller of a quarter of x and a limit that follows the days: at x = 100,000 and 365
      // days it is 25,000 against 8,000 + 5,000, so q starts as 13,000.
      q = std::max(0.0, std::min(TeknikerAndel * x, periodeDage * TeknikerAarsbeloeb / 365 + TeknikerTillaeg * x));
      if (gemt.tekniker.del <= 0) q = std::max(0.0, q - t.TeknikerBundfradrag.IAar(IndkomstAar));
      c.tekniker.del = R(gemt.tekniker.del + q);
      c.tekniker.hel = R(gemt.tekniker.hel + q / dage * 365);
    }
    SaetLoenceller(rec, p, c);

    if (!KaldBeregnSkat(b, false)) return 0;
    const auto [a, bb] = Skatter(b, p);
    double skatIAlt = a, fratrukket = bb;
    if (maade == NettoloenMerskat) {
      skatIAlt = a - a0;
      fratrukket = bb - b0;
    } else if (maade == NettoloenUdenAndenSkat) {
      // The other tax counts for no more than the baseline run charged: with a0 = 30,000 and
      // AndenSkat = 40,000, only 30,000 comes off.
      skatIAlt = a - std::min(a0, o.AndenSkat);
      fratrukket = bb - std::min(b0, o.AndenSkat);
    }
    const double netto = x - fratrukket;
    // Gross needed per unit of net, taken from the last two guesses. It is 1 at first, when x did
    // not rise, and when net did not move, which would divide by zero. Wanted 10,000 with 40 per
    // cent deducted: x = 10,000 leaves 6,000, so x becomes 14,000 and leaves 8,400; the slope
    // 4,000 / 2,400 then gives x = 16,667, which leaves 10,000.
    const double haeldning = i >= 1 && x - xForrige > 0 && netto - nForrige != 0 ? (x - xForrige) / (netto - nForrige) : 1;
    if (-NettoTolerance < netto - o.Udbetaling && netto - o.Udbetaling < NettoTolerance) {
      resultat.BruttoAM = o.AMPligtig ? R(x) : 0;
      resultat.BruttoOevrig = o.AMPligtig ? 0 : R(x);
      resultat.Teknikerfradrag = R(q);
      resultat.SkatIAlt = R(skatIAlt);
      resultat.SkatFratrukket = R(fratrukket);
      resultat.Forskel = resultat.SkatFratrukket - resultat.SkatIAlt;
      loesning = c;
      return 1;
    }
    xForrige = x;
    nForrige = netto;
    x = (o.Udbetaling - netto) * haeldning + x;
  }
  return 0;
}

// Tax card.

constexpr std::array<FeltKode, 5> SkattekortFelter = {"0341", "0353", "0360", "1131", "1134"};

// The tax-card fields and dates of both persons, put back when it goes out of scope; the result records
// then hold a trial, not the customer's calculation.
class GemteSkattekortFelter {
 public:
  explicit GemteSkattekortFelter(Beregning& b) : b_(b), rec_(b.SkatRec) {
    const SkatRecType& rec = rec_;
    for (std::size_t i = 0; i < SkattekortFelter.size(); ++i) {
      const auto kilde = rec.FeltBlok(SkattekortFelter[i]).Bytes();
      std::copy(kilde.begin(), kilde.end(), blokke_[i].begin());
    }
    for (int p = 1; p <= 2; ++p) datoer_[p] = rec.Dato("0366", p);
  }
  ~GemteSkattekortFelter() {
    for (std::size_t i = 0; i < SkattekortFelter.size(); ++i) {
      const auto maal = rec_.FeltBlok(SkattekortFelter[i]).Bytes();
      std::copy(blokke_[i].begin(), blokke_[i].end(), maal.begin());
    }
    for (int p = 1; p <= 2; ++p) rec_.SetDato("0366", p, datoer_[p]);
    b_.Beregnet = false;
  }
  GemteSkattekortFelter(const GemteSkattekortFelter&) = delete;
  GemteSkattekortFelter& operator=(const GemteSkattekortFelter&) = delete;

 private:
  Beregning& b_;
  SkatRecType& rec_;
  std::array<customer_data::Blok48, SkattekortFelter.size()> blokke_{};
  PersonPar<base::DayNo> datoer_;
};

int SkattekortDage(const Beregning& b, int p) {
  return DageTilPeriodeslut(p, base::DayNoToStr(b.SkatRec.Dato("0366", p), "", false), b.Stamdata);
}

}  // namespace

void BeregnSimulering(Beregning& b, std::uint8_t person, std::uint8_t konsekvens, std::uint8_t indkomsttype,
                      double foerste, double sidste) {
  const Afproevning afproevning(b);
  const double skridt = (sidste - foerste) / 20;
  // Width of the interval around x: a range from 0 to 100,000 gives skridt 5,000 and d 2,000.
  const double d = skridt >= 10'000 ? 10'000 : skridt >= 1'000 ? 2'000 : 1'000;
  const int partner = person == 1 ? 2 : 1;
  const auto skat = [&] {
    double t = SimuleretSkat(b.R3[person]);
    if (konsekvens == 2) t += SimuleretSkat(b.R3[partner]);
    return t;
  };
  for (std::size_t k = 0; k < b.Simulering.size(); ++k) {
    const double x = foerste + static_cast<double>(k) * skridt;
    // The tax is taken on both sides of x, the first sum before the second run overwrites R3. With
    // d = 2,000 and taxes of 50,000 and 50,800, m is 800 * 100 / 2,000 = 40 per cent.
    KaldBeregnKerne(b, person, indkomsttype, x - d / 2);
    const double t1 = skat();
    KaldBeregnKerne(b, person, indkomsttype, x + d / 2);
    const double t2 = skat();
    const double m = (t2 - t1) * 100 / d;
    // A larger deduction lowers the tax, so the sign is turned to show the saving as a positive
    // rate.
    b.Simulering[k] = {x, indkomsttype == SimLigningsFradrag ? -m : m};
  }
}

std::uint8_t BeregnNettoloen(Beregning& b, const PersonPar<NettoloenOenske>& oensker, std::uint8_t beregningsmaade,
                             PersonPar<NettoloenResultat>& resultat) {
  const Afproevning afproevning(b);
  const SkatRecType& oprindelig = afproevning.Oprindelig();
  resultat = {};
  PersonPar<bool> faerdig;
  PersonPar<std::optional<double>> forrigeBrutto;
  std::uint8_t svar = 0;
  // One spouse's salary can change the other's tax, so the two are searched in turn until each
  // gross amount repeats. If neither wants a payout, no search runs and svar stays 0.
  for (int runde = 0; !(faerdig[1] && faerdig[2]); ++runde) {
    if (runde == MaksRunder) return 0;
    for (int p = 1; p <= 2; ++p) {
      if (faerdig[p]) continue;
      const NettoloenOenske& o = oensker[p];
      if (o.Udbetaling <= 0) {
        faerdig[p] = true;
        continue;
      }
      // Each search starts from the customer's own salary; the partner's salary found so far stays.
      SaetLoenceller(b.SkatRec, p, LaesLoenceller(oprindelig, p, o));
      Loenceller loesning;
      svar = LoesBruttoloen(b, p, o, beregningsmaade, oprindelig, resultat[p], loesning);
      if (svar == 0) return 0;
      SaetLoenceller(b.SkatRec, p, loesning);
      const double brutto = resultat[p].BruttoAM + resultat[p].BruttoOevrig;
      // The first round cannot match, as forrigeBrutto is still empty, so reaching a result takes
      // at least two searches per person. Exact comparison works because the amounts are rounded.
      if (forrigeBrutto[p] == brutto) faerdig[p] = true;
      forrigeBrutto[p] = brutto;
    }
  }
  return svar;
}

std::uint8_t ForberedSkattekortPerioder(Beregning& b, SkattekortPerioder& perioder) {
  const GemteSkattekortFelter gemt(b);
  const base::DayNo nytaar = base::DMYToDayNo(1, 1, IndkomstAar);
  // Both persons' card fields are emptied and their dates moved to 1 January, so the run gives
  // whole-year figures unaffected by amounts already entered.
  for (const FeltKode kode : SkattekortFelter) {
    for (int p = 1; p <= 2; ++p) {
      b.SkatRec.FeltBlok(kode).NulstilCelle(p, 1);
      b.SkatRec.FeltBlok(kode).NulstilCelle(p, 2);
    }
  }
  for (int p = 1; p <= 2; ++p) b.SkatRec.SetDato("0366", p, nytaar);
  if (!KaldBeregnSkat(b, false)) return 0;
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = b.R3[p];
    // BeregnSkattekort picks values by position, 0 and 5 to 8, so this order must stay. The guard
    // restores the record's fields, while R3 keeps the trial.
    perioder[p] = {r.AarsFradr, r.MdlFradr,       r.UgeFradr, r.FjortendagsFradr, r.DagFradr, r.BSkatRate,
                   r.BSkatAntalRater, r.TraekPct, r.FriKort,  r.SkatTilUdbetaling, 0, 0};
  }
  return 1;
}

bool BeregnSkattekort(Beregning& b, int person) {
  {
    const UdenEjendomsGem ejendomme(b);
    if (!KaldBeregnSkat(b, false)) return false;
    PersonPar<double> rater;
    PersonPar<int> dage;
    for (int p = 1; p <= 2; ++p) {
      // Copied now because the period run below overwrites R3.
      rater[p] = b.R3[p].BSkatAntalRater;
      dage[p] = SkattekortDage(b, p);
    }

    SkattekortPerioder z{};
    {
      const GemteAarsTabeller tabeller(b.Aarstabeller);
      b.Aarstabeller.PensionSats.SaetIAar(IndkomstAar, 0.01);
      b.Aarstabeller.LoftB.SaetIAar(IndkomstAar, 6'000);
      if (ForberedSkattekortPerioder(b, z) == 0) return false;
    }

    // The part of the year before the card's date.
    const int p = person;
    const auto& zp = z[p];
    const double aarsFradr = zp[0], bskatRate = zp[5], bskatAntal = zp[6], traekPct = zp[7], friKort = zp[8];
    const PersonGrundlagRec& g = b.PersonGrundlag;
    // With dage at 146, andel is 219 / 365 = 0.6, and a whole-year pay of 300,000 puts 180,000 in
    // field 0360.
    const double andel = (365.0 - dage[p]) / 365;
    const auto saet = [&](const char* kode, double v) {
      b.SkatRec.SetBeloeb(kode, p, 1, v);
      b.SkatRec.SetBeloeb(kode, p, 2, v);
    };
    const double loen = R(g.HelaarsIndkomst360[p] * andel);
    saet("0360", loen);
    saet("0353", R(g.HelaarsIndkomst353[p] * andel));
    saet("1131", R((std::max(0.0, g.HelaarsIndkomstOevrig[p] + g.HelaarsIndkomst353[p] - friKort) - aarsFradr) *
                   traekPct / 100 * andel));
    // Instalments of the whole-year run less those of the current card: 10 against 4 at 2,000 each
    // gives 12,000.
    saet("1134", (bskatAntal - rater[p]) * bskatRate);
    // What the payers withheld of that pay.
    saet("0341", BeregnBidragAfGrundlag(b, p, IndkomstAar, true, loen, false, 1, 3));
  }
  // Runs after the block has ended, so results can be stored into the properties again and R3 is
  // calculated from the fields just written instead of the period trial.
  KaldBeregnSkat(b, false);
  return true;
}

}  // namespace quarel::tax_calc
