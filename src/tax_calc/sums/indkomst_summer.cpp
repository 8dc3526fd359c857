/*
 * Works out one person's income sums for one column, reading and writing the shared tax record and
 * sum table through Celler, so the order of the steps matters. The business part runs twice: the
 * first pass finds the labour-market contribution and writes the profit less that contribution
 * back into the record, and the second builds the business sums again from it. Personal income,
 * capital income, deductions and taxable income then follow, each step reading sums stored by
 * earlier ones. The contribution is taken from the part-year bases, so the whole-year column
 * depends on the part-year column having been run first.
 */
#include "tax_calc/sums/indkomst_summer.h"

#include <algorithm>

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

// The business amounts on which the labour-market contribution falls.
constexpr auto kB13 = SkatFelter<13>("0278 0277 0276 0269 0236 0257 0270 0205 0226 0227 0209 0211 0220");

constexpr auto kPersonligPlus = SkatFelter<18>(
    "7243 7256 7260 0253 0250 5210 0212 5304 0229 0347 5207 1025 0355 0356 0533 0530 0215 0235");
// 0280, 0292 and 0232 stand here before contribution, which PersonligIndkomst takes off
// afterwards; 5473 is already net of it, from Bidrag.
constexpr auto kPersonligVirk = SkatFelter<4>("5473 0280 0292 0232");
constexpr auto kPersonligMinus = SkatFelter<12>("2416 0436 0444 0477 0425 0426 0437 0491 0475 0459 0835 0422");
constexpr auto kPersonligDel = SkatFelter<11>("5281 5287 0290 1290 0320 0223 0225 5282 5294 0293 5286");
// Counted in PersonligIndkomstIAlt but left out of PersonligIndkomstDel, whereas kPersonligDel
// goes into both.
constexpr auto kPersonligRest = SkatFelter<3>("5299 0295 1295");
constexpr auto kKapitalPlus = SkatFelter<12>("0233 0327 0328 0239 0330 0214 0247 0217 0218 0346 0249 0254");
constexpr auto kKapitalMinus = SkatFelter<5>("0483 0481 0482 0489 8485");
// 2460, 2458, 8411 and 2412 are the capped or effective amounts that BeregnFradragsLofter writes
// just before these sums, so the raw fields must not be added beside them.
constexpr auto kFradrag = SkatFelter<20>(
    "0417 0439 0456 2460 2458 0419 0464 0497 0595 0449 0429 8411 2412 0447 0448 0472 0438 1438 0450 0453");
constexpr auto kFradragUden413 = SkatFelter<4>("0414 0493 0495 0496");
constexpr auto kPensionsUdligning = SkatFelter<11>("0303 0307 0309 5311 0317 0223 0225 0228 0290 0295 0320");

struct Kopi {
  int gruppe;
  Blok felt;
};
// Plain one-to-one copies. 0434, 0445, 0289 and 0291 are handled in Kopier itself, because the
// first two are stored with another field added.
constexpr Kopi kKopier[] = {
    {Kopi0424, SkatFelt("0424")}, {Kopi0422, SkatFelt("0422")}, {Kopi0278, SkatFelt("0278")},
    {Kopi0277, SkatFelt("0277")}, {Kopi0276, SkatFelt("0276")}, {Kopi0270, SkatFelt("0270")},
    {Kopi0269, SkatFelt("0269")}, {Kopi0257, SkatFelt("0257")}, {Kopi0236, SkatFelt("0236")},
    {Kopi0227, SkatFelt("0227")}, {Kopi0226, SkatFelt("0226")}, {Kopi0205, SkatFelt("0205")},
    {Kopi0220, SkatFelt("0220")}, {Kopi0211, SkatFelt("0211")}, {Kopi0209, SkatFelt("0209")},
    {Kopi0208, SkatFelt("0208")}, {Kopi0206, SkatFelt("0206")}, {Kopi0203, SkatFelt("0203")},
};

double Afrund(double x) { return base::RoundByMode(1, x); }

// A part-year amount as a whole-year amount; 0 for a period of no days.
double HeltAar(double beloeb, int dage) { return dage == 0 ? 0.0 : beloeb / dage * 365; }

// Business tax schemes (field 0184).
constexpr int Virksomhedsordning = 1;
constexpr int Kapitalafkastordning = 2;
constexpr int PersonskatteLoven = 3;

// Made for a single call of Beregn: the scheme and the sum of the 13 business fields are read once
// in the constructor and not refreshed if the record changes later.
class IndkomstSummer {
 public:
  IndkomstSummer(Beregning& b, int person, int kolonne)
      : b_(b),
        f_(b, person, kolonne),
        // The deceased person of an undivided estate keeps the business amounts of the part-year.
        fv_(b, person, ErAfdoedIUskiftetBo(b.Param, person) ? 1 : kolonne),
        p_(person),
        k_(kolonne),
        ordning_(b.SkatRec.Toggle("0184", person)),
        b13_(f_.Sum(kB13)) {}

  void Beregn() {
    f_.SaetS(Felt454Rest, f_(SkatFelt("0454")) - f_.S(Sum107));
    f_.SaetS(Felt455Rest, f_(SkatFelt("0455")) - f_.S(Sum108));
    f_.SaetS(Felt576Rest, f_(SkatFelt("0576")) - f_.S(Sum110));
    f_.SaetS(Felt465RestA, f_(SkatFelt("0465")) - f_.S(Sum107) - f_.S(Sum109));
    f_.SaetS(Felt465RestB, f_(SkatFelt("0465")) - f_.S(Sum108));
    // Must be stored before the passes, since Bidrag caps its business contribution by the
    // part-year value of this sum.
    f_.SaetS(AMGrundlag, b13_);

    // The first pass works out the contribution and writes the profit after it into the record; the
    // second computes the business sums again from that profit.
    for (int gang = 1; gang <= 2; ++gang) {
      const bool foerste = gang == 1;
      if (foerste) OverskudOgOrdning();
      // What the spouse transfers in 0473 arrives here as 7473. It is fetched in the part-year
      // column only, and the surviving person of a divided estate keeps the 7473 already in the
      // record.
      if (k_ == 1 && !(b_.Param.SkiftetBo && p_ == b_.Param.EfterlevendePerson))
        f_.Saet(SkatFelt("7473"), f_.Aegtefaelle()(SkatFelt("0473")));
      VirksomhedsSummer(foerste);
      // With no known scheme the business sums are not computed again, and the spouse's field 0431 is
      // moved into capital income once only.
      if (foerste || KendtOrdning()) Felt431FraAegtefaelle();
      if (foerste) {
        BidragsGrundlag();
        Bidrag();
      }
      // Comes after Bidrag, which has written the whole-year 5473 as whole-year 7473 less a
      // part-year contribution.
      if (k_ == 2) customer_data::OmregnFelt5473(p_);
    }

    // From here on the steps run once, on the business sums of the last pass. Felt629OverLoft must
    // precede PersonligIndkomst, and both income steps must precede FradragOgSkattepligtig.
    const int dage = customer_data::PeriodeDageVedOmregning(p_, b_.Stamdata);
    Felt629OverLoft(dage);
    PersonligIndkomst(dage);
    KapitalIndkomst();
    FradragOgSkattepligtig();
    Kopier();
  }

 private:
  // Relies on the three scheme numbers being consecutive. With another value in 0184 the scheme
  // result is 0 and VirksomhedsSummer writes nothing.
  bool KendtOrdning() const { return ordning_ >= Virksomhedsordning && ordning_ <= PersonskatteLoven; }
  bool KapitalOrdning() const { return ordning_ == Kapitalafkastordning || ordning_ == PersonskatteLoven; }

  double C(bool am, bool pension, double grundlag) const {
    return BeregnBidragAfGrundlag(b_.Satsraekker, p_, IndkomstAar, am, grundlag, pension, 2, 3);
  }

  // Splits the signed 2001 into profit 0221 and loss 0435, both non-negative: 2001 = -500 gives
  // 0221 = 0 and 0435 = 500. This is the split before contribution; Bidrag overwrites both fields
  // for the second pass.
  void OverskudOgOrdning() {
    const double f2001 = f_(SkatFelt("2001"));
    f_.Saet(SkatFelt("0221"), std::max(f2001, 0.0));
    f_.Saet(SkatFelt("0435"), -std::min(f2001, 0.0));
    const auto s = [&](int n) { return f_.S(n); };
    double resultat = 0;
    switch (ordning_) {
      case Virksomhedsordning:
        resultat = s(Sum051) + s(Sum052) - s(Sum053) - s(Sum050) + s(Sum057) + s(Sum058) - s(Sum059) - s(Sum056);
        break;
      case Kapitalafkastordning:
        resultat = s(Sum051) - s(Sum054) - s(Sum049) + s(Sum057) - s(Sum060) - s(Sum055);
        break;
      case PersonskatteLoven: resultat = s(Sum051) + s(Sum057); break;
      default: break;
    }
    f_.SaetS(OrdningsResultat, resultat);
  }

  void VirksomhedsSummer(bool foerste) {
    // 7473 counts as profit only while the contribution is being found. Afterwards it reaches
    // personal income as 5473, so keeping it in the second pass would count it twice.
    const double f7473 = foerste ? f_(SkatFelt("7473")) : 0.0;
    const double overskud = f_(SkatFelt("0221")) - f_(SkatFelt("0435")) - f_(SkatFelt("0473")) + f7473;
    if (ordning_ == Virksomhedsordning) {
      // Clears the sums that only the other two schemes fill. The loop runs over group numbers, so
      // a group placed between these two would be cleared as well.
      for (int g = VirkResultat; g <= VirkKapitalUdgifter; ++g) f_.SaetS(g, 0);
      const double ordningsResultat = overskud + f_(SkatFelt("0237")) + f_(SkatFelt("0246")) +
                                      f_(SkatFelt("0213")) + f_(SkatFelt("0308")) - f_(SkatFelt("0488")) +
                                      f_(SkatFelt("0296")) + f_(SkatFelt("0297"));
      const double grundlag = ordningsResultat - f_(SkatFelt("0432")) - f_(SkatFelt("0440")) -
                              f_(SkatFelt("0434")) - f_(SkatFelt("0445")) - f_(SkatFelt("0424")) + b13_ -
                              f_(SkatFelt("0415")) - f_(SkatFelt("0291"));
      f_.SaetS(VirkOrdningResultat, ordningsResultat);
      f_.SaetS(VirkPersonligGrundlag, grundlag);
      // A negative base gives income 0 and no deficit here; the negative amount stays in
      // VirkPersonligGrundlag, where BidragsGrundlag picks it up.
      f_.SaetS(VirkPersonligIndkomst, std::max(grundlag, 0.0));
      f_.SaetS(VirkUnderskud, 0);
      f_.SaetS(VirkKapitalindkomst, fv_(SkatFelt("0432")) + fv_(SkatFelt("0440")) + fv_(SkatFelt("0415")));
      f_.SaetS(VirkKapitaludgift, 0);
    } else if (KapitalOrdning()) {
      const double resultat = overskud + f_(SkatFelt("0296"));
      const double kapitalPoster =
          f_(SkatFelt("0237")) + f_(SkatFelt("0246")) + f_(SkatFelt("0213")) + f_(SkatFelt("0308"));
      double personligResultat;
      double kapitalPosterIAlt;
      if (ordning_ == Kapitalafkastordning) {
        personligResultat = resultat - f_(SkatFelt("0432")) - f_(SkatFelt("0440")) - f_(SkatFelt("0434")) -
                            f_(SkatFelt("0445")) - f_(SkatFelt("0424")) - f_(SkatFelt("0418")) -
                            f_(SkatFelt("0289"));
        kapitalPosterIAlt =
            kapitalPoster + fv_(SkatFelt("0432")) + fv_(SkatFelt("0440")) + fv_(SkatFelt("0418"));
      } else {
        personligResultat = resultat - f_(SkatFelt("0424"));
        kapitalPosterIAlt = kapitalPoster;
      }
      const double kapitalUdgifter = f_(SkatFelt("0488")) - f_(SkatFelt("0297"));
      f_.SaetS(VirkResultat, resultat);
      f_.SaetS(VirkKapitalPoster, kapitalPoster);
      f_.SaetS(VirkPersonligResultat, personligResultat);
      f_.SaetS(VirkKapitalPosterIAlt, kapitalPosterIAlt);
      f_.SaetS(VirkKapitalUdgifter, kapitalUdgifter);
      f_.SaetS(VirkOrdningResultat, 0);
      f_.SaetS(VirkPersonligGrundlag, b13_);
      // Loss and the 13 fields are kept apart rather than netted: a result of -40 with b13_ = 25
      // gives income 25 and deficit 40. A negative b13_ does not lower a positive result; it is
      // left in VirkPersonligGrundlag.
      if (personligResultat > 0) {
        f_.SaetS(VirkUnderskud, 0);
        f_.SaetS(VirkPersonligIndkomst, b13_ >= 0 ? personligResultat + b13_ : personligResultat);
      } else {
        f_.SaetS(VirkPersonligIndkomst, std::max(b13_, 0.0));
        f_.SaetS(VirkUnderskud, -personligResultat);
      }
      f_.SaetS(VirkKapitalindkomst, kapitalPosterIAlt);
      f_.SaetS(VirkKapitaludgift, kapitalUdgifter);
    }
  }

  // Swaps the person's own 0431 for the spouse's: capital income 1,000, own 300 and spouse's 100
  // give 800. VirksomhedsSummer rewrites the capital sum for a known scheme, so the swap has to be
  // repeated after it.
  void Felt431FraAegtefaelle() {
    if (k_ == 1) fv_.SaetS(Felt431Aegtefaelle, fv_.Aegtefaelle()(SkatFelt("0431")));
    else customer_data::OmregnFelt431(p_);
    f_.SaetS(VirkKapitalindkomst,
             f_.S(VirkKapitalindkomst) - fv_(SkatFelt("0431")) + fv_.S(Felt431Aegtefaelle));
  }

  void BidragsGrundlag() {
    const double a = std::max(f_(SkatFelt("0874")), 0.0) + (KapitalOrdning() ? std::max(f_(SkatFelt("0331")), 0.0) : 0.0);
    const double u = KapitalOrdning() ? b_.Underskud.ModregnetUnderskudVirk[p_] : 0.0;
    const double g = f_(SkatFelt("0467"));
    // Can be negative, as income and deficit may both be set; the floors come further down.
    const double personlig = f_.S(VirkPersonligIndkomst) - f_.S(VirkUnderskud);

    double grundlag7473 = std::max(f_(SkatFelt("7473")), 0.0);
    double virk = personlig - a - u;

    // A negative business base is shared between the two other bases in proportion to them.
    const double n = -std::min(f_.S(VirkPersonligGrundlag), 0.0);
    const double l = std::max(f_(SkatFelt("0280")) + f_(SkatFelt("0292")), 0.0);
    const double h = ordning_ == Virksomhedsordning ? std::max(f_(SkatFelt("0232")), 0.0) : 0.0;
    // The test on l + h also guards the division. With n = 100, l = 300 and h = 100 the shares are
    // 75 and 25, leaving bases of 225 and 75.
    const bool del = n > 0 && l + h > 0;
    const double nl = del ? n * l / (l + h) : 0.0;
    const double nh = del ? n * h / (l + h) : 0.0;
    double grundlag280 = Afrund(std::max(std::min(l - std::max(nl, 0.0), l), 0.0));
    double grundlag232 =
        ordning_ == Virksomhedsordning ? Afrund(std::max(std::min(h - std::max(nh, 0.0), h), 0.0)) : 0.0;

    // Field 0467 is set against the three bases in turn.
    const double t1 = std::max(std::min(g, std::max(virk, 0.0)), 0.0);
    const double t2 = std::max(std::min(g - t1, grundlag280), 0.0);
    const double t3 = std::max(std::min(g - t1 - t2, grundlag232), 0.0);
    f_.SaetS(Fordelt467, t1 + t2 + t3);
    f_.SaetS(Rest467, g - (t1 + t2 + t3));
    virk -= t1;
    grundlag280 -= t2;
    grundlag232 -= t3;

    // The same business base without the deduction a: personlig = 1,000, a = 200 and no other
    // deductions give virk = 800, virk2 = 1,000 and a difference of 200.
    double virk2 = std::max(personlig - t1 - u, 0.0);
    f_.SaetS(VirkAMDifference, virk2 - std::max(virk, 0.0));
    // Limited to what is left of the business base, so that taking it out cannot turn virk or
    // virk2 negative.
    grundlag7473 = std::min(grundlag7473, std::max(virk, 0.0));
    virk -= grundlag7473;
    virk2 -= grundlag7473;

    f_.SaetS(VirkAMGrundlag, virk);
    f_.SaetS(VirkAMGrundlag2, virk2);
    f_.SaetS(AMGrundlag7473, grundlag7473);
    f_.SaetS(AMGrundlag280, grundlag280);
    f_.SaetS(AMGrundlag232, grundlag232);
  }

  // The contribution is always worked out on the part-year bases.
  void Bidrag() {
    // In a whole-year run these are the bases stored by the part-year run, not those
    // BidragsGrundlag has just written.
    const Celler d = f_.IKolonne(1);
    const double g7473 = d.S(AMGrundlag7473), g280 = d.S(AMGrundlag280), g232 = d.S(AMGrundlag232);
    const double x = d.S(VirkAMGrundlag) + g7473 + g280 + g232;
    const auto del = [&](bool am, bool pension) {
      // The business share is the contribution on the whole base less those on the three parts, so
      // the four add up exactly to the whole and any rounding difference falls here. A negative
      // business base can make it negative.
      return C(am, pension, x) - C(am, pension, g7473) - C(am, pension, g280) - C(am, pension, g232);
    };
    const auto begge = [&](double grundlag) { return C(true, false, grundlag) + C(false, true, grundlag); };
    const double t = del(true, false) + del(false, true);

    f_.SaetS(AMBidrag280, begge(g280));
    f_.SaetS(AMBidrag232, begge(g232));
    // The part falling on the 13 business fields, at most the contribution on their sum; what
    // remains falls on the profit. With t = 80 and a cap of 50, bidrag is 50 and rest 30.
    const double bidrag = std::max(std::min(t, C(true, true, d.S(AMGrundlag))), 0.0);
    const double rest = Afrund(t - bidrag);
    f_.SaetS(AMBidrag, bidrag);
    f_.SaetS(AMBidragRest, rest);

    const double bidrag7473 = begge(g7473);
    f_.Saet(SkatFelt("6473"), bidrag7473);
    f_.Saet(SkatFelt("5473"), f_(SkatFelt("7473")) - bidrag7473);

    const double f2001 = f_(SkatFelt("2001"));
    f_.SaetS(VirkOverskudEfterAM, std::max(f2001 - rest, 0.0));
    f_.SaetS(VirkUnderskudEfterAM, -std::min(f2001 - rest, 0.0));
    // The second pass reads these two. With 2001 = 1,000 and t = 80, 0221 becomes 920; with 2001 =
    // 50, 0221 is 0 and 0435 is 30.
    f_.Saet(SkatFelt("0221"), std::max(f2001 - t, 0.0));
    f_.Saet(SkatFelt("0435"), -std::min(f2001 - t, 0.0));
    f_.Saet(SkatFelt("2020"), t);
    // Reads back the 0221 just reduced, so it must come after it.
    f_.Saet(SkatFelt("1221"), f_(SkatFelt("0221")) + t);
  }

  void Felt629OverLoft(int dage) {
    const Celler d = f_.IKolonne(1);
    const double loft = b_.Aarstabeller.RatepensionLoft.IAar(IndkomstAar);
    const double f0629 = d(SkatFelt("0629"));
    // The excess over the shared ceiling, but never more than 0629 itself: a ceiling of 50,000
    // with 0444 = 40,000 and 0629 = 15,000 gives 5,000, while 0444 = 70,000 gives 15,000.
    const double over = std::min(std::max(d(SkatFelt("0444")) + f0629 - loft, 0.0), std::max(f0629, 0.0));
    // The sum:: prefix is needed because the method of the same name hides the group. Both columns
    // are set from the part-year amounts, whichever column is being run.
    d.SaetS(sum::Felt629OverLoft, over);
    f_.IKolonne(2).SaetS(sum::Felt629OverLoft, HeltAar(over, dage));
  }

  void PersonligIndkomst(int dage) {
    const Celler d = f_.IKolonne(1);
    // SamlevendeFradrag comes from BeregnSamlevendeFradrag, which must have run before for the
    // deduction to count.
    double personlig = f_(SkatFelt("5202")) - f_.S(SamlevendeFradrag) + f_.Sum(kPersonligPlus) +
                       f_.S(VirkPersonligIndkomst) + f_.Sum(kPersonligVirk) - f_.Sum(kPersonligMinus) +
                       f_(SkatFelt("1208")) - f_.S(VirkUnderskud) + f_.S(sum::Felt629OverLoft);
    const double bidrag = d.S(AMBidrag280) + d.S(AMBidrag232);
    // Bidrag stores part-year contributions in both columns, so the whole-year column converts
    // them here: 1,000 over 73 days becomes 5,000.
    personlig -= k_ == 1 ? bidrag : HeltAar(d.S(AMBidrag280), dage) + HeltAar(d.S(AMBidrag232), dage);
    const double personligDel = personlig + f_.Sum(kPersonligDel) - f_.S(Sum097);
    f_.SaetS(PersonligIndkomstDel, personligDel);
    f_.SaetS(PersonligIndkomstIAlt, personligDel + f_.Sum(kPersonligRest) - f_.S(Sum096));
  }

  void KapitalIndkomst() {
    const double kapital =
        f_.Sum(kKapitalPlus) - f_.Sum(kKapitalMinus) + f_(SkatFelt("0298")) + f_(SkatFelt("0285"));
    f_.Saet(FeltEfter0121, kapital);
    // Counterpart of the personal income lists: 0835 is deducted there and added here, while 0280
    // and 0292 are added there and deducted here. A change to one side must be matched on the
    // other.
    const double iAlt = kapital + f_(SkatFelt("0835")) + f_.S(VirkKapitalindkomst) - f_.S(VirkKapitaludgift) -
                         fv_(SkatFelt("0280")) - fv_(SkatFelt("0292"));
    f_.SaetS(Kapitalindkomst, iAlt);
    f_.SaetS(KapitalindkomstUden285, iAlt - f_(SkatFelt("0285")));
    f_.SaetS(Sum006, 0);
  }

  void FradragOgSkattepligtig() {
    const double uden413 = f_.Sum(kFradrag) + f_.Sum(kFradragUden413);
    const double fradrag = uden413 + f_(SkatFelt("0413"));
    f_.SaetS(LigningsmaessigeFradragUden413, uden413);
    f_.SaetS(LigningsmaessigeFradrag, fradrag);

    const double rest454 = f_.S(Felt454Rest);
    const double skattepligtig = f_.S(PersonligIndkomstIAlt) + f_.S(Kapitalindkomst) - fradrag;
    // The narrower sum leaves out 0285, 0413, kPersonligRest and Sum096. Neither taxable income is
    // floored at 0, so a loss stays visible as a negative amount.
    const double del = f_.S(PersonligIndkomstDel) + f_.S(KapitalindkomstUden285) - uden413;
    f_.SaetS(SkattepligtigIndkomst, skattepligtig);
    f_.SaetS(SkattepligtigIndkomstEfter454, skattepligtig - rest454);
    f_.SaetS(SkattepligtigIndkomstDel, del);
    f_.SaetS(SkattepligtigIndkomstDelEfter454, del - rest454);
  }

  void Kopier() {
    for (const Kopi& k : kKopier) f_.SaetS(k.gruppe, f_(k.felt));
    f_.SaetS(Kopi0434, f_(SkatFelt("0434")) + f_(SkatFelt("0291")));
    f_.SaetS(Kopi0445, f_(SkatFelt("0445")) + f_(SkatFelt("0289")));
    f_.SaetS(Kopi0289, f_(SkatFelt("0289")));
    f_.SaetS(Kopi0291, f_(SkatFelt("0291")));

    f_.Saet(SkatFelt("0570"), f_(SkatFelt("2458")));
    // Reads 0570 back, so the capped 2458 must have been written to it first.
    f_.SaetS(Felt570, f_(SkatFelt("0570")));
    f_.SaetS(Felt5202og5304, f_(SkatFelt("5202")) + f_(SkatFelt("5304")));

    const double f0258 = f_(SkatFelt("0258"));
    // Worked out on 0258 in the column being run, unlike Bidrag, which uses the part-year bases in
    // both.
    const double bidrag258 = BeregnBidragAfGrundlag(b_, p_, IndkomstAar, true, f0258, true, 1, 3);
    const double netto258 = f_(SkatFelt("7260")) + f0258 - bidrag258;
    f_.SaetS(AMBidrag258, bidrag258);
    f_.SaetS(Felt258Netto, netto258);
    f_.SaetS(Fradrag2546Til0258, f_(SkatFelt("2546")) + f_(SkatFelt("2547")) + f_(SkatFelt("2416")) +
                                     f_(SkatFelt("0436")) + f_(SkatFelt("0444")) + f_(SkatFelt("0628")) +
                                     f0258 - bidrag258);

    double udligning = 0;
    // Rounds amount by amount before adding, which can give another total than rounding the sum
    // once.
    for (const Blok felt : kPensionsUdligning) udligning += Afrund(f_(felt));
    f_.SaetS(PensionsUdligningGrundlag, udligning - Afrund(f_.S(Sum237)) + Afrund(netto258));
  }

  Beregning& b_;
  Celler f_;   // the person's cells of the column
  // Differs from f_ only for the deceased person of an undivided estate in a whole-year run, where
  // it reads part-year cells.
  Celler fv_;  // the column the business capital amounts are read in
  int p_;
  int k_;
  int ordning_;
  double b13_;
};

}  // namespace

// Call for column 1 before column 2 for the same person, and after the capped fields are written,
// as BeregnFradragsLofter does by calling it last.
void BeregnIndkomstSummer(Beregning& b, int person, int kolonne) { IndkomstSummer(b, person, kolonne).Beregn(); }

}  // namespace quarel::tax_calc
