#include "tax_calc/run/tax_card.h"

#include "tax_calc/run/run_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/dates.h"
#include "base/numbers.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using base::ZeroIfTiny;

constexpr double BSkatMindsteRate = 100;
constexpr double BSkatHoejestTilForhoejelse = 15'000;  // B-tax that a raise may replace under method 0
constexpr double ForhoejelseHoejst = 5;                // points of raise under method 0

// The raising method of field 0340.
constexpr std::uint8_t MetodeUforhoejet = 1, MetodeForhoejet = 2;

double Aar(const AarsTabel& t) { return t.IAar(IndkomstAar); }

// The working values of one person's tax card.
class Skattekort {
 public:
  Skattekort(Beregning& b, int p, ResultatPerson& r) : b_(b), p_(p), r_(r) {}

  void Beregn();

 private:
  // Inlined, so that a literal code is resolved when compiling.
  [[gnu::always_inline]] double Felt(customer_data::FeltKode kode) const { return b_.SkatRec.Beloeb(kode, p_, 1); }
  void Aarsfradrag();
  void TraekOgFradrag();
  void FordelBSkat() { FordelBSkatRater(bskat_, maaneder_, r_); }
  void Frikort();

  Beregning& b_;
  const int p_;
  ResultatPerson& r_;

  double kirkeSats_ = 0;
  bool medlem_ = false;
  double totalSats_ = 0;
  double loftPct_ = 0;
  double beregnetPct_ = 0;
  double grundSkat_ = 0;
  double betalt_ = 0;
  double skat_ = 0;      // the tax still to be collected
  double indkomst_ = 0;  // the income still to be earned
  int dage_ = 0, maaneder_ = 0;
  double fradrag_ = 0;
  double bskat_ = 0;
  double bskatFlyttet_ = 0;  // the whole tax moved to B-tax for lack of withholdable tax
};

void Skattekort::Beregn() {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  const BeregnParamRec& param = b_.Param;

  r_.SkattekortBeregnet = (param.SkiftetBo != 0 || param.UskiftetBo != 0) ? 0 : 1;

  double amt = 0, komm = 0;
  if (param.BegrSkattepligt != 0) {
    komm = sd.BegrPct(p_) / 100;
  } else {
    amt = sd.Pct3(p_) / 100;
    komm = sd.Pct1(p_) / 100;
    kirkeSats_ = sd.Pct2(p_) / 100;
  }
  b_.Koerselssatser.AmtsSkatSats[p_] = amt;
  b_.Koerselssatser.KommuneSkatSats[p_] = komm;
  b_.Koerselssatser.KirkeSkatSats[p_] = kirkeSats_;

  const std::string dato = base::DayNoToStr(b_.SkatRec.Dato("0366", p_), "", false);
  loftPct_ = 100 * Aar(Skattetabeller().SkatteloftPI);
  dage_ = DageTilPeriodeslut(p_, dato, sd);
  maaneder_ = MaanederTilPeriodeslut(p_, dato, sd);

  double satsUdenBund = (IndkomstAar >= 2007 ? HentAarsKonstant(b_, sd.SkatKomNr(p_)) : amt) + komm;
  medlem_ = sd.Medlem(p_);
  if (medlem_) {
    satsUdenBund += kirkeSats_;
    loftPct_ += 100 * kirkeSats_;
  }
  totalSats_ = satsUdenBund + Aar(Skattetabeller().BundskatSats);

  double ekstraSats = 0;
  const double topGrundlag = ZeroIfTiny(r_.TopskatBeregningsgrundlag + r_.KapitalIndkomstTopskat);
  if (topGrundlag > 0)
    ekstraSats = std::max((r_.TopskatPIEfterLoft + r_.TopskatKIEfterLoft) / topGrundlag, 0.0);
  beregnetPct_ = ZeroIfTiny(ekstraSats * 100) != 0 ? Afrund2Dec(totalSats_ * 100) + Afrund2Dec(ekstraSats * 100)
                                                   : totalSats_ * 100;
  r_.TraekPct = beregnetPct_;

  grundSkat_ = r_.SamletSkat - r_.ArbejdsmBidr - r_.EndeligSkatUdbytte - r_.EndeligSkatRente + Felt("0364");
  skat_ = r_.EjdSkat > 0 ? std::max(r_.EjdSkat, grundSkat_) : grundSkat_;
  const double traekbarSkat = r_.StatsSkat + r_.KommSkat + r_.KirkeSkat + r_.VirkSkat1 + r_.VirkSkat2 +
                              r_.VirkSkat3 + r_.VirkSkat4;
  betalt_ = Felt("0361") + Felt("0342") + Felt("0365") + Felt("2003") + Felt("1003") + Felt("1004") +
            r_.PaaregnetBetalt;
  skat_ -= betalt_;

  const PersonGrundlagRec& g = b_.PersonGrundlag;
  const double nettoSats = 1 - PersonSatsPct(b_, p_, IndkomstAar, true, true, 1);
  // The card's deduction is taken off pay after the labour-market contribution, so the income to come is
  // the wage after it; what was earned so far (0360) is before it, hence the net rate.
  indkomst_ = g.HelaarsIndkomstOevrig[p_] + g.HelaarsIndkomst353[p_] - (nettoSats * Felt("0360") + Felt("0353"));
  // The contribution is no income tax: the year's whole contribution is out of the tax above. What no payer
  // withholds (on business, B- and foreign income) is collected with the card; what was paid of it so far
  // was paid with the B-tax, which is among the payments above. The contribution that payers withheld so
  // far (0341) is neither, and never lowers what is left to collect.
  skat_ += std::max(r_.AMBidragC + Felt("4207") + Felt("4210") + Felt("4282") + Felt("4286") - r_.LempelseAMBidrag,
                    0.0);

  if (skat_ <= 0) {
    if (b_.SkatRec.JaNej("0343", p_) != 0) {
      r_.SkatTilUdbetaling = -skat_ - r_.PaaregnetBetalt;
      skat_ += r_.SkatTilUdbetaling;
    }
    if (indkomst_ > 0) Frikort();
  } else if (indkomst_ > 0) {
    if (traekbarSkat > 0) {
      TraekOgFradrag();
    } else {
      bskat_ = skat_;
      bskatFlyttet_ = skat_;
      FordelBSkat();
      skat_ = 0;
      Frikort();
    }
  } else {
    // Nothing more is earned from which tax could be withheld: the whole tax is B-tax.
    bskat_ = skat_;
    FordelBSkat();
  }

  r_.BSkatRate = std::trunc(r_.BSkatRate);
  r_.MdlFradr = std::trunc(r_.MdlFradr);
  r_.UgeFradr = std::trunc(r_.UgeFradr);
  r_.FjortendagsFradr = std::trunc(r_.FjortendagsFradr);
  r_.DagFradr = std::trunc(r_.DagFradr);

  r_.TraekPct = std::min(r_.TraekPct, loftPct_);
  const double uforhoejet = OprundProcent(r_.TraekPct);

  r_.FriKort = std::trunc(r_.FriKort);
  r_.SkatTilUdbetaling = std::trunc(r_.SkatTilUdbetaling);
  if (r_.BSkatRate == 0) r_.BSkatAntalRater = 0;

  // Small B-tax instalments are replaced by a raise of the withholding percentage.
  const std::uint8_t metode = b_.SkatRec.Tal("0340", p_);
  const double bskatIAlt = r_.BSkatAntalRater * r_.BSkatRate;
  const double tillaeg = indkomst_ / 100 > 0 ? bskatIAlt / (indkomst_ / 100) : 0;
  const double graense = metode == MetodeForhoejet ? 100 : r_.TraekPct + ForhoejelseHoejst;
  const double ny = r_.TraekPct + tillaeg;
  const bool forhoej = !(r_.FriKort > 0 || (metode != MetodeForhoejet && bskatIAlt > BSkatHoejestTilForhoejelse) ||
                         indkomst_ <= 0 || ny > graense || ny > loftPct_ || metode == MetodeUforhoejet);
  if (forhoej) {
    r_.TraekPct = ny;
    r_.BSkatAntalRater = 0;
    r_.BSkatRate = 0;
  }

  r_.TraekPct = OprundProcent(std::min(r_.TraekPct, loftPct_));
  r_.TraekPctForhoejelse = std::max(r_.TraekPct - uforhoejet, 0.0);
}

void Skattekort::Aarsfradrag() {
  fradrag_ = ZeroIfTiny(beregnetPct_) != 0 ? indkomst_ - skat_ * 100 / beregnetPct_ : 0;
}

void Skattekort::TraekOgFradrag() {
  Aarsfradrag();
  if (fradrag_ < 0) {
    bskat_ = skat_ - indkomst_ * r_.TraekPct / 100;
    FordelBSkat();
    return;
  }
  if (b_.SkatRec.JaNej("2106", p_) != 0 && skat_ >= 0 && indkomst_ > 0) {
    r_.TraekPct = Afrund2Dec(skat_ * 100 / indkomst_);
    return;
  }
  r_.AarsFradr = base::RoundByMode(3, fradrag_);
  // A tax-card date after the end of the period leaves no days to spread the deduction over.
  r_.DagFradr = dage_ > 0 ? fradrag_ / dage_ : 0;
  r_.BSkatAntalRater = 0;
  r_.MdlFradr = r_.DagFradr * 365 / 12;
  r_.UgeFradr = r_.DagFradr * 365 / 52;
  r_.FjortendagsFradr = r_.DagFradr * 365 / 26;
}

void Skattekort::Frikort() {
  if (indkomst_ <= 0) return;
  double kredit = std::max(r_.VaerdiBund + r_.VaerdiSund + r_.VaerdiKomm - r_.VaerdiBrugtBund -
                               r_.VaerdiBrugtSund - r_.VaerdiBrugtKomm,
                           0.0);
  const auto rundet = [](double v) { return base::RoundByMode(1, v) != 0; };
  if (rundet(r_.VaerdiKorrektionBund) || rundet(r_.VaerdiKorrektionSund) || rundet(r_.VaerdiKorrektionKomm))
    kredit = 0;
  const double kreditIndkomst = totalSats_ > 0 ? kredit / totalSats_ : 0;

  if (skat_ >= 0) {
    Aarsfradrag();
    r_.FriKort = std::max(fradrag_, 0.0) + kreditIndkomst;
  } else {
    // A surplus becomes income that can be earned free of tax: first at the proportional rate up to the
    // top-tax threshold, then at the rate with top tax.
    const double r = totalSats_;
    const double s = std::min(r + Aar(Skattetabeller().TopskatSats), Aar(Skattetabeller().SkatteloftPI) + (medlem_ ? kirkeSats_ : 0));
    const double rum = std::max(Aar(Skattetabeller().TopskatGraense) - std::max(0.0, r_.TopskatGrundlagIAltRes), 0.0);
    double overskud = -skat_;
    const double del1 = r > 0 ? std::min(rum * r, overskud) / r : 0;
    overskud = std::max(overskud - rum * r, 0.0);
    const double del2 = s > 0 ? overskud / s : 0;
    r_.FriKort = indkomst_ + del1 + del2 + kreditIndkomst;
  }

  const double rest = std::max(grundSkat_ - betalt_, 0.0);
  if (bskatFlyttet_ > rest && totalSats_ != 0) r_.FriKort += (bskatFlyttet_ - rest) / totalSats_;
}

}  // namespace

int DageTilPeriodeslut(int person, std::string_view dato, const customer_data::StamdataRecType& stamdata) {
  const std::int32_t fra = base::StrToDayNo(dato);
  if (fra < 0) return 0;
  return std::min(static_cast<int>(stamdata.SkplSlut(person)) - fra + 1, 365);
}

int MaanederTilPeriodeslut(int person, std::string_view dato, const customer_data::StamdataRecType& stamdata) {
  int dag = 0, maaned = 0, aar = 0;
  if (!base::StrToDMY(dato, dag, maaned, aar)) return 0;
  int slutDag = 0, slutMaaned = 0, slutAar = 0;
  base::DayNoToDMY(stamdata.SkplSlut(person), slutDag, slutMaaned, slutAar);
  return slutMaaned - maaned + (dag == 1 ? 1 : 0);
}

double Afrund2Dec(double x) { return std::trunc(x * 100 + 0.5) / 100; }

double Afrund4Dec(double x) { return std::trunc(x * 10'000 + 0.5) / 10'000; }

double OprundProcent(double x) { return std::trunc(Afrund4Dec(x) + 0.9999); }

void FordelBSkatRater(double bskat, int maaneder, ResultatPerson& r) {
  double antal = r.BSkatAntalRater;
  if (maaneder > 6)
    antal = maaneder - 2;
  else if (maaneder >= 2)
    antal = maaneder - 1;
  if (bskat < BSkatMindsteRate) bskat = 0;
  if (bskat > 0) {
    antal = std::max(antal, 1.0);
    double rate = bskat / antal;
    while (rate < BSkatMindsteRate && antal != 1) {
      antal -= 1;
      rate = bskat / antal;
    }
    r.BSkatAntalRater = antal;
    r.BSkatRate = rate;
  } else {
    r.BSkatAntalRater = 0;
    r.BSkatRate = 0;
  }
}

void BeregnEfterbehandling(Beregning& b, ResultatRec& res) {
  const std::uint8_t civil = b.Stamdata.CivilSt();
  const int antal = civil == 1 || civil == 3 ? 2 : 1;
  for (int p = 1; p <= antal; ++p) Skattekort(b, p, res[p]).Beregn();
}

}  // namespace quarel::tax_calc
