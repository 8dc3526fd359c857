// The relief of one component per income kind: the Danish tax elements that fall on the foreign amount,
// the credit step, the half relief of component 2 and the withholding relief of treaty components.

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_lempelse.h"
#include "tax_calc/foreign/udland_record.h"

namespace quarel::tax_calc {

using customer_data::ConstUdlandBlok;
namespace land = customer_data::land;
namespace udl = customer_data::udland;

double ForholdsmaessigSkat(double skat, double beloeb, double grundlag, std::string* tekst) {
  // The negated form also sends a NaN tax or amount to 0.
  if (!(skat > 0 && beloeb > 0 && grundlag != 0)) {
    if (tekst != nullptr) tekst->clear();
    return 0;
  }
  if (tekst != nullptr) {
    const auto tal = [](double x) { return base::TrimBlanks(base::FormatReal(10, 0, true, x)); };
    *tekst = platform::utf8Truncate(tal(skat) + " * " + tal(beloeb) + " / " + tal(grundlag), 40);
  }
  // A tax of 1000 on 300 out of 1200 gives 250. An amount of 1500 would give 1250 and is held at
  // 1000.
  return base::RoundByMode(1, std::min(skat * beloeb / grundlag, skat));
}

namespace {

// The Danish-tax elements that the pension and total steps treat alike.
constexpr std::array<int, 8> kDanskeElementer{0, 1, 2, 3, 4, 5, 6, 10};

// Wider than the local flag kapital in Elementer, which covers only kinds 3 and 10. Kinds 5 and 6
// thus use the capital kinds' top tax and its base, but not their extra limits.
bool ErKapitalArt(int art) { return art == 3 || art == 5 || art == 6 || art == 10; }

// The relief of a kind for the persons, before it is added anywhere.
struct ArtResultat {
  PersonPar<double> Dansk;  // the Danish tax on the foreign income, after credit and half relief
  PersonPar<double> Aktie;  // the share-income taxes of kinds 23 to 25
  // The business-scheme share of Dansk, kept apart so that it can be summed per component.
  PersonPar<double> Element6;
};

// A base rescaled when the two snapshots of its tax (before and after the couple's steps) differ:
// min(raa × efter / foer, grundlag), at least 0.
double Skaleret(double grundlag, double foer, double efter, double raa) {
  // Both snapshots are compared at two decimals, so smaller noise does not trigger the rescaling.
  // With 1000 before, 800 after, raa 50000 and grundlag 45000 the result is 40000; without a
  // difference it is 45000. The test on f also keeps the division away from 0.
  const double f = base::RoundDecimals(2, foer), e = base::RoundDecimals(2, efter);
  if (f != e && f > 0) return std::max(std::min(raa * efter / foer, grundlag), 0.0);
  return grundlag;
}

// Works out one income kind of one component and leaves the elements in blok_. For each marked
// person the order is fixed: elements, printout of the elements, credit, halving, printout of the
// result. Without medSpec the printout is not touched, which the withholding step uses because its
// three kinds share one slot.
class ArtBeregning {
 public:
  ArtBeregning(UdlandLempelsesPass& pass, int j, int art, int slot, LempelsesBlok& blok, bool medSpec)
      : pass_(pass), j_(j), art_(art), slot_(slot), blok_(blok), spec_(medSpec ? &pass.spec : nullptr),
        f_(pass.rec.Blok(j)) {}

  ArtResultat Beregn() {
    ArtResultat r;
    for (int i = 1; i <= 2; ++i) {
      if (pass_.rec.Markering(j_, i) == 0) continue;
      // Elementer sets elements 6 and 10 only for some kinds and AktieElementer sets only 7 to 9,
      // so the rest must be zeroed here.
      for (auto& e : blok_.Element) e[i] = 0;
      if (art_ <= ua::AntalIndkomstArter)
        Elementer(i);
      else
        AktieElementer(i);
      double dansk = 0, aktie = blok_[7][i] + blok_[8][i] + blok_[9][i];
      for (int e : kDanskeElementer) dansk += blok_[e][i];
      double e6 = blok_[6][i];
      // A kind whose elements are all 0 is kept off the printout. This is decided before the
      // credit, so a kind that the credit brings down to 0 is still shown.
      const bool vises = art_ <= ua::AntalIndkomstArter
                             ? std::any_of(kDanskeElementer.begin(), kDanskeElementer.end(),
                                           [&](int e) { return blok_[e][i] != 0; })
                             : blok_[7][i] != 0 || blok_[8][i] != 0 || blok_[9][i] != 0;
      if (spec_ != nullptr && vises) {
        Spec().ArtVises[Art()][J()][i] = 1;
        for (int e = 0; e < LempelsesBlok::AntalElementer; ++e)
          Spec().ArtBeloeb[Art()][J()][static_cast<std::size_t>(e)][i] = blok_[e][i];
      }
      // A reference, so that Credit changes the sum belonging to the kind: share taxes for 23 to
      // 25, the other elements for the rest.
      double& skat = art_ >= 23 ? aktie : dansk;
      if (MedCredit()) Credit(i, skat, e6);
      if (spec_ != nullptr && vises) Spec().ArtSum2[Art()][J()][i] = skat;
      // Component 2 gives half relief: 600 becomes 300, and the elements are halved too so that
      // they still add up to it. The share sum needs no halving, as AktieElementer sets nothing
      // outside the country components.
      if (j_ == 2) {
        const double halv = dansk / 2;
        dansk = halv;
        for (int e : kDanskeElementer) blok_[e][i] /= 2;
        if (spec_ != nullptr && vises) Spec().ArtSum4[Art()][J()][i] = halv;
      }
      if (spec_ != nullptr && vises) Spec().ArtSum5[Art()][J()][i] = art_ >= 23 ? aktie : dansk;
      r.Dansk[i] = dansk;
      r.Aktie[i] = aktie;
      r.Element6[i] = e6;
    }
    // Slot 3 leaves its unused foreign tax for slot 4, and every other slot clears it. Slot 4 must
    // therefore run directly after slot 3.
    if (slot_ != 3) pass_.tabel.UbrugtVirkSkat = {};
    return r;
  }

 private:
  // The printout is indexed by slot, not by income kind.
  std::size_t Art() const { return static_cast<std::size_t>(slot_); }
  std::size_t J() const { return static_cast<std::size_t>(j_); }
  UdlandBeregningRec& Spec() const { return *spec_; }
  double W(int post, int i) const { return pass_.arb(j_, post)(i, 1); }
  double G(int n, int i) const { return pass_.g[n](i, 1); }
  double F(std::size_t felt, int i) const { return f_.Beloeb(felt, i, 1); }
  bool ErLand() const { return udl::ErLandKomponent(j_); }
  // Gives 0 outside the country components. A test such as lempelse != 4 is true for that 0, so it
  // has to be combined with ErLand().
  std::uint8_t Lempelse() const { return ErLand() ? f_.Byte(land::kIndkLempelse) : 0; }

  void Element(int e, int i, double skat, double beloeb, double grundlag) {
    std::string* tekst = spec_ != nullptr ? &Spec().ArtTekst[Art()][J()][static_cast<std::size_t>(e)][i] : nullptr;
    blok_[e][i] = ForholdsmaessigSkat(skat, beloeb, grundlag, tekst);
  }

  double Udenlandsk(int i) const {
    switch (art_) {
      case 1: return W(ua::NettoPersonlig, i);
      case 3: return W(ua::Kapitalindkomst, i);
      case 5: return W(ua::Udbytter, i);
      case 6: return W(ua::Renter, i);
      case 7: return W(ua::Royalty, i);
      // The return on capital is split by sign between kinds 8 and 10. With a net of 100, a return
      // of -30 gives 70 and 0, while a return of 30 gives 100 and 30.
      case 8: return W(ua::VirkNetto, i) + std::min(W(ua::Kapitalafkast, i), 0.0);
      case 10: return std::max(W(ua::Kapitalafkast, i), 0.0);
      default: return W(ua::PensionMetode1 + art_ - 13, i);  // 13..17
    }
  }

  // The amount for element 3 alone; kinds without a pension amount give 0 and so get no relief of
  // that tax. For kinds 13 to 17 the contribution is deducted first, and both sets of posts must
  // lie in the same order as the kinds.
  double Pension(int i) const {
    if (art_ >= 13 && art_ <= 17) return W(ua::PensionMetode1 + art_ - 13, i) - W(ua::PensionBidragMetode1 + art_ - 13, i);
    if (j_ == 20 && art_ == 1) return W(ua::PersonligIndkomst, i);
    return 0;
  }

  // Finds the amount and the base for each element and leaves the apportioning to Element.
  // Elements 1, 4 and 5 share the foreign amount h and base 14, while 0 and 2 have their own
  // amounts, l and d, which are limited by the person's own bases.
  void Elementer(int i) {
    const bool kapital = art_ == 3 || art_ == 10;
    const double n = W(ua::KapitalDel(art_), i);
    const double personlig = W(ua::PersonligDel(art_), i);
    const double y = personlig + (art_ == 1 ? W(ua::ArbAdmKPension, i) : 0);
    const double g11 = G(11, i);
    double d = std::max(std::min(G(10, i), y), 0.0);
    if (g11 != 0) {
      const double diff = g11 - G(8, i);
      // Comes down to the smaller of base 8 and its share n / g11. With g11 1000, base 8 600 and n
      // 500, diff is 400 and fk is min(600, 500 - 200) = 300.
      const double fk = std::min(g11 - diff, n - diff * n / g11);
      d += std::max(std::min(g11, fk), 0.0);
    }
    double gk = 0;
    // The kind's share of base 12, at most all of it: 200 × 500 / 1000 = 100.
    if (kapital && g11 != 0) gk = std::min(G(12, i) * n / g11, G(12, i));
    // d is limited by what is left of g11 only when the parameter is set; l below has that limit
    // whenever gk is not 0.
    if (kapital && pass_.b.Param.UskiftetBo != 0 && gk != 0) d = std::min(std::max(g11 - gk, 0.0), d);
    // The personal part has no floor at 0, so a negative personal amount lowers l.
    double l = std::max(std::min(g11, n), 0.0) + std::min(G(9, i), personlig);
    if (kapital) {
      if (gk != 0) l = std::min(std::max(g11 - gk, 0.0), l);
      l = std::min(std::max(G(18, i), 0.0), l);
    }
    const bool kapitalSats = ErKapitalArt(art_);
    const double b17 = Skaleret(G(17, i), G(37, i), G(40, i), G(17, i));
    // Rescales base 19 but returns at most base 20 or 21, and returns that base unchanged when the
    // snapshots agree.
    const double b19 = Skaleret(G(kapitalSats ? 21 : 20, i), G(38, i), G(41, i), G(19, i));
    const double b22 = Skaleret(G(22, i), G(39, i), G(42, i), G(22, i));
    const double h = Udenlandsk(i);
    Element(0, i, G(26, i), l, b17);
    Element(1, i, G(27, i), h, G(14, i));
    Element(2, i, G(kapitalSats ? 30 : 29, i), d, b19);
    Element(3, i, G(31, i), Pension(i), b22);
    Element(4, i, G(33, i), h, G(14, i));
    Element(5, i, G(35, i), h, G(14, i));
    const std::uint8_t lempelse = Lempelse();
    if (art_ == 8 && ErLand() && (lempelse == 1 || lempelse == 2) && G(36, i) > 0)
      Element(6, i, G(36, i), W(ua::VirkOrdningIndkomst, i), G(23, i));
    // Element 10 is not apportioned like the others but taken as it stands in the work area.
    // Relief code 4 leaves it out for country components.
    if (art_ == 1 && (udl::ErLoenKomponent(j_) || (ErLand() && lempelse != 4)))
      blok_[10][i] = W(ua::AMBidrag, i);
    else if (art_ == 8 && ErLand() && lempelse != 4)
      blok_[10][i] = W(ua::VirkAMBidrag, i);
  }

  void AktieElementer(int i) {
    if (!ErLand()) return;
    const double q1 = F(land::kAKUdbytteDKDepot, i), q2 = F(land::kAKUdbytteNot, i), q3 = F(land::kAKUdbytteUNot, i);
    const double s = G(49, i) + G(50, i);
    double beloeb;
    if (art_ == 25) {
      // Differs from q3 only when the other two kinds are negative together: -20 and 100 give 80.
      beloeb = std::min(q3, q1 + q2 + q3);
    } else {
      const double q = art_ == 23 ? q1 : q2;
      // Splits base 49 by the two dividend amounts. With q1 300, q2 100 and base 49 at 200, kind
      // 23 gets 150 and kind 24 gets 50. A sum of 0 or less skips the division and uses the amount
      // itself.
      const double v = q1 + q2 > 0 ? q / (q1 + q2) * G(49, i) : q;
      beloeb = std::min(q, v);
    }
    Element(7, i, G(43, i), beloeb, s);
    Element(8, i, G(44, i), beloeb, s);
    Element(9, i, G(45, i), beloeb, s);
  }

  // Slots 1 to 4 use credit in a country component only under relief code 3, while 7, 8 and 10 to
  // 12 use it there whatever the code. Slots 5, 6 and 9 keep the full Danish tax, and slot 13 is
  // limited by its caller instead.
  bool MedCredit() const {
    switch (slot_) {
      case 1:
      case 2:
      case 3:
      case 4: return j_ == 20 || (ErLand() && Lempelse() == 3);
      case 7:
      case 8:
      case 10:
      case 11:
      case 12: return j_ == 20 || ErLand();
      default: return false;
    }
  }

  double BetaltUdenlandsk(int i) {
    using namespace land;
    // Component 20 has a paid tax for kind 1 only. Its other kinds that reach this point get 0,
    // which leaves them no credit.
    if (j_ == 20) return art_ == 1 ? pass_.rec.Blok(20).Beloeb(customer_data::komp20::kKomp20Felt1026, i, 1) : 0;
    switch (slot_) {
      case 1: return F(kSKBtltIndkSkt, i);
      case 2: return F(kSKBtltIndkSktKap, i) + F(kSKBtltSkatFraEjd, i);
      case 3: return F(kSKBtltIndkSktVrk, i);
      // The foreign business tax that slot 3 could not use for the same person.
      case 4: return pass_.tabel.UbrugtVirkSkat[i];
      case 7: return F(kSKBtltSkatPension, i);
      case 8: return F(kSKBtltSkatPensionSo, i);
      default: break;
    }
    // Share dividends: the tax at the treaty rate and the tax withheld, by the person's method.
    const double m = f_.Heltal(kMxUdbtt);
    const double noteret = F(kAKUdbytteNot, i), uNot = F(kAKUdbytteUNot, i), indeholdt = F(kAKIndeholdt, i);
    // The withheld tax is split over listed and unlisted dividends; a negative amount can make their
    // sum 0, and then nothing is split.
    const double iAlt = noteret + uNot;
    // With 270 withheld on 600 listed and 300 unlisted, the parts are 180 and 90.
    const auto andel = [&](double udbytte) { return udbytte > 0 && iAlt != 0 ? indeholdt * udbytte / iAlt : 0.0; };
    double a = 0, w = 0;
    switch (slot_) {
      case 10:
        a = m * F(kAKUdbytteDKDepot, i) / 100;
        w = F(kAKIndeholdtDKDepot, i);
        break;
      case 11:
        a = m * noteret / 100;
        w = andel(noteret);
        break;
      default:
        a = m * uNot / 100;
        w = andel(uNot);
        break;
    }
    // Component 4 always uses the tax withheld.
    if (j_ == 4) pass_.rec.Blok(4).SetPersonByte(kAKMetode, i, 3);
    switch (f_.PersonByte(kAKMetode, i)) {
      case 2: return a;
      case 3: return w;
      default: return std::min(w, a);
    }
  }

  // Lowers the Danish tax to the foreign tax paid and scales the elements along with it. A tax of
  // 500 with 300 paid gives a factor of 0.6 and a relief of 300. With 700 paid the relief is 500,
  // the elements stay as they are, and in slot 3 the remaining 200 passes on to slot 4.
  void Credit(int i, double& skat, double& e6) {
    const double betalt = BetaltUdenlandsk(i);
    if (spec_ != nullptr) Spec().ArtSum1[Art()][J()][i] = betalt;
    const double credit = std::min(betalt, skat);
    if (skat > 0 && skat > betalt) {
      const double faktor = betalt / skat;
      for (auto& e : blok_.Element) e[i] *= faktor;
      e6 *= faktor;
    }
    if (betalt >= skat) e6 = 0;
    skat = credit;
    if (slot_ == 3) pass_.tabel.UbrugtVirkSkat[i] = std::max(betalt - credit, 0.0);
  }

  UdlandLempelsesPass& pass_;
  int j_, art_, slot_;
  LempelsesBlok& blok_;
  UdlandBeregningRec* spec_;
  customer_data::UdlandBlok f_;
};

// One row per kind taxed at source: where its method, treaty rate and paid tax lie in the country
// block, its post in the work area, and the printout tables for its limit and Danish tax.
struct Kildeskat {
  int art;
  std::size_t metode, sats, betalt;
  int post;
  UdlandBeregningRec::KompTabel loft, dansk;
};

constexpr Kildeskat kKildeskatter[] = {
    {5, land::kUdbytteMetode, land::kMxUdbtt, land::kSKBtltIndkSktUdb, ua::Udbytter,
     UdlandBeregningRec::KildeskatLoftUdbytte, UdlandBeregningRec::KildeskatDanskUdbytte},
    {6, land::kRenteMetode, land::kMxRntIndtgtr, land::kSKBtltIndkSktRnt, ua::Renter,
     UdlandBeregningRec::KildeskatLoftRenter, UdlandBeregningRec::KildeskatDanskRenter},
    {7, land::kRoyaltyMetode, land::kMxRlty, land::kSKBtltIndkSktRlt, ua::Royalty,
     UdlandBeregningRec::KildeskatLoftRoyalty, UdlandBeregningRec::KildeskatDanskRoyalty},
};

// The relief of a kind taxed at source, limited by the treaty rate and the tax paid by the person's
// method.
void BeregnKildeskatLempelse(UdlandLempelsesPass& pass, int j, const Kildeskat& k) {
  constexpr int kSlot = 13;
  // A local block, because Beregn zeroes the block it is given. Working directly in the table's
  // slot 13 would erase the kinds already added there.
  LempelsesBlok blok;
  const ArtResultat r = ArtBeregning(pass, j, k.art, kSlot, blok, false).Beregn();
  const ConstUdlandBlok f = pass.rec.Blok(j);
  for (int i = 1; i <= 2; ++i) {
    if (!pass.med[i] || pass.rec.Markering(j, i) == 0) continue;
    const double m = f.Heltal(k.sats);
    const double beloeb = pass.arb(j, k.post)(i, 1);
    const double betalt = f.Beloeb(k.betalt, i, 1);
    double loft = 0;
    // With a rate of 15, an amount of 1000 and 200 paid, methods 0, 1, 2 and 4 give 150 and method
    // 3 gives 200. With 100 paid, methods 0, 1 and 3 give 100, but 2 and 4 still 150. An unknown
    // method leaves the limit at 0 and so gives no relief.
    switch (f.PersonByte(k.metode, i)) {
      case 0:
      case 1: loft = std::max(std::min(betalt, m * beloeb / 100), 0.0); break;
      case 2:
      case 4: loft = m * beloeb / 100; break;
      case 3: loft = std::max(betalt, 0.0); break;
      default: break;
    }
    const double dansk = r.Dansk[i];
    const double lempelse = std::min(loft, dansk);
    // Brings the elements down to the limit before they are added, so that they match lempelse:
    // 400 of Danish tax against 150 gives a factor of 0.375.
    if (dansk > 0 && dansk > loft)
      for (int e : kDanskeElementer) blok[e][i] *= loft / dansk;
    for (int e : kDanskeElementer) pass.tabel(kSlot, j)[e][i] += blok[e][i];
    pass.tabel.LempelseTotal[static_cast<std::size_t>(j)][i] += lempelse;
    pass.spec.KompPar[k.loft][static_cast<std::size_t>(j)][i] = loft;
    pass.spec.KompPar[k.dansk][static_cast<std::size_t>(j)][i] = dansk;
  }
}

}  // namespace

// The slot's block is overwritten but the component totals are added to, so running the same slot
// twice in a pass would count its relief twice.
void BeregnArtLempelse(UdlandLempelsesPass& pass, int komponent, int art, int slot) {
  const ArtResultat r = ArtBeregning(pass, komponent, art, slot, pass.tabel(slot, komponent), true).Beregn();
  const auto j = static_cast<std::size_t>(komponent);
  for (int i = 1; i <= 2; ++i) {
    pass.tabel.LempelseTotal[j][i] += r.Dansk[i];
    pass.tabel.AktieLempelse[j][i] += r.Aktie[i];
    pass.tabel.Element6Del[j][i] += r.Element6[i];
  }
}

void BeregnKomponentLempelse(UdlandLempelsesPass& pass, int komponent) {
  // The position decides the slot number, and the credit rules test slots rather than kinds.
  // Reordering the list would pair kinds with the wrong paid tax.
  static constexpr int kArter[] = {1, 3, 8, 10, 13, 14, 15, 16, 17, 23, 24, 25};
  for (int slot = 1; slot <= 12; ++slot) BeregnArtLempelse(pass, komponent, kArter[slot - 1], slot);
  const auto j = static_cast<std::size_t>(komponent);
  UdlandBeregningRec& spec = pass.spec;
  if (komponent >= 5 && komponent <= 19) {
    OpdaterPensionsKoder(pass.rec.Blok(komponent));
    for (const Kildeskat& k : kKildeskatter) BeregnKildeskatLempelse(pass, komponent, k);
    // Taken after the withholding step, so it includes the relief of dividends, interest and
    // royalty.
    for (int i = 1; i <= 2; ++i) spec.ArtSum3[0][j][i] = pass.tabel.LempelseTotal[j][i];
  }
  for (int i = 1; i <= 2; ++i) {
    if (pass.ordning[i] == 1 || pass.ordning[i] == 2)
      spec.KompPar[UdlandBeregningRec::Element6Del][j][i] = pass.tabel.Element6Del[j][i];
    spec.KompPar[UdlandBeregningRec::AktieLempelse][j][i] = pass.tabel.AktieLempelse[j][i];
    // Row 0 collects the slots of the component. It relies on the specification being cleared in
    // the first pass and on each component belonging to only one pass.
    for (std::size_t s = 1; s <= 13; ++s) {
      spec.ArtSum1[0][j][i] += spec.ArtSum1[s][j][i];
      spec.ArtSum2[0][j][i] += spec.ArtSum2[s][j][i];
      spec.ArtSum4[0][j][i] += spec.ArtSum4[s][j][i];
      spec.ArtSum5[0][j][i] += spec.ArtSum5[s][j][i];
    }
  }
}

}  // namespace quarel::tax_calc
