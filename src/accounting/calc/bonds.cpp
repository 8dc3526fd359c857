/*
 * Works out holding, acquisition sum, realised gain, ultimo price and price adjustments for
 * securities, and fills the sum rows for bonds and mortgage deeds. BeregnVPapirPost stores its
 * results in the item, and the BeregnSum functions read them afterwards, so the recalculation has
 * to come first. In holdings and market values column 1 is this year's ultimo and column 2 its
 * primo. This year's price adjustments are worked out anew for each person, not split from the
 * item's stored amount.
 */
#include "accounting/calc/bonds.h"

#include "accounting/calc/shared.h"
#include "accounting/securities.h"

namespace quarel::accounting {
namespace {

// The person part of an amount of the item: whole kroner, and two decimals for quantities.
struct Del {
  // Person 0 is the one used for the item's own stored adjustments; andel is the item's Andel1.
  int i;
  double andel;
  double FB(double a) const { return FordelBeloeb(i, a, andel); }
  double FB2(double a) const { return FordelBeloebDec(i, 2, a, andel); }
};

// The average market value per unit of the person's primo holding and additions; false when they are nothing at two
// decimals, so that the adjustment is 0 as for an empty holding.
bool Gennemsnit(const TVPapirObj& p, int i, int y, double& a) {
  // A holding of 100 worth 10,000 and additions of 50 for 6,500 give 16,500 / 150 = 110 per unit.
  // When the answer is false, a is left unset and must not be used.
  const Del d{i, static_cast<double>(p.Andel1)};
  if (d.FB2(p.GetNominel(2) * 100) + d.FB2(p.GetTilNominel(y) * 100) == 0) return false;
  const double antal = d.FB2(p.GetTilNominel(y)) + d.FB2(p.GetNominel(2));
  if (antal == 0) return false;
  a = (d.FB(p.GetTilKursValue(y)) + d.FB(p.GetKursValue(2))) / antal;
  return true;
}

// Princip 1 derives the market value from the price, Princip 2 the price from the typed value.
// Needs the ultimo holding in place, and must come before the adjustment on the holding, which
// reads the value set here.
void UltimoKurs(TVPapirObj& p, VPapirArt art) {
  const double n = p.GetNominel(1);
  if (art == VPapirArt::Obligation) {
    if (p.Princip == 1) {
      // A bond's price is the product of two: 98 and 110 give 107.8, and a nominal 50,000 is then
      // worth 53,900.
      p.SetKurs(3, p.GetKurs(1) * p.GetKurs(2) / 100);
      p.SetKursValue(1, p.GetKurs(3) * n / 100);
    } else if (p.Princip == 2) {
      // Without a holding there is nothing to divide by, so the price falls back to 100 and the
      // value to 0.
      if (n != 0) {
        p.SetKurs(3, p.GetKursValue(1) / n * 100);
      } else {
        p.SetKurs(3, 100);
        p.SetKursValue(1, 0);
      }
      p.SetKurs(1, 100);
      p.SetKurs(2, 100);
    }
    return;
  }
  // Deeds are priced per 100 nominal, other kinds per unit: a deed of 200,000 at 95 is worth
  // 190,000, and 40 shares at 250 are worth 10,000.
  const double enhed = art == VPapirArt::Pantebrev ? 100.0 : 1.0;
  if (p.Princip == 1) {
    p.SetKursValue(1, p.GetKurs(1) * n / enhed);
  } else if (p.Princip == 2) {
    if (n != 0) {
      p.SetKurs(1, p.GetKursValue(1) / n * enhed);
    } else {
      p.SetKurs(1, 100);
      p.SetKursValue(1, 0);
    }
  }
}

// One body serves both kinds. The trade interest and columns 9 and 10, which split the gain by
// bond type, are compiled in for bonds only.
template <bool Obligation>
void UdfyldRaekke(const TAcctContext& k, TSumObligationObj& list, int q, int y) {
  const VPapirArt art = Obligation ? VPapirArt::Obligation : VPapirArt::Pantebrev;
  const auto* p = ItemAt<std::conditional_t<Obligation, TObligationObj, TPanteBrevObj>>(VPapirListe(k, art), q);
  if (p == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const Del d{i, static_cast<double>(p->Andel1)};
    double handelsRente = 0;
    if constexpr (Obligation) handelsRente = d.FB(p->GetHandelsRente(y));
    const double rente = d.FB(p->GetRenteInd(y)) + handelsRente;
    const double avance = d.FB(p->GetSKKursAvance(y));
    list.SetBeloeb4(i, q, rente);
    list.SetBeloeb5(i, q, avance);
    // Last year's column takes the stored adjustment, because Gennemsnit starts from holding
    // column 2, which is the primo of this year and not of last year.
    list.SetBeloeb6(i, q, y == 1 ? BeregnKursRegAfgang(k, art, q, i, 1) : d.FB(p->GetKursRegAfgang(2)));
    list.SetBeloeb7(i, q, y == 1 ? BeregnKursRegBehold(k, art, q, i, 1) : d.FB(p->GetKursRegBehold(2)));
    list.SetBeloeb8(i, q, d.FB(p->GetAfgKursValue(y)) - d.FB(p->GetTilKursValue(y)) + rente);
    if constexpr (Obligation) {
      list.SetBeloeb9(i, q, p->FType == 2 ? avance : 0);
      list.SetBeloeb10(i, q, p->FType == 3 ? avance : 0);
    }
  }
}

}  // namespace

bool ErVPapirUroert(const TAcctContext& k, const TVPapirObj& item) {
  return k.KundeHarVaerdipapir && item.FraQVAnl != 0;
}

void BeregnVPapirPost(TAcctContext& k, VPapirArt art, int q) {
  TVPapirObj* p = VPapirPost(k, art, q);
  if (p == nullptr) return;
  // With a trade breakdown the figures come from BeregnHandler; otherwise they are derived here
  // from the typed totals.
  if (p->TilAfgSpecBool != 0) {
    BeregnHandler(k, art, q);
    if (p->GetNominel(2) == 0) p->SetKursValue(2, 0);
  } else {
    // A value left on an empty primo holding would raise the average price and show up as wealth
    // primo.
    if (p->GetNominel(2) == 0) p->SetKursValue(2, 0);
    p->SetNominel(1, p->GetTilNominel(1) + p->GetNominel(2) - p->GetAfgNominel(1));
    p->SetAnskafSum(1, 0);
    const double tilgang = p->GetTilNominel(1) + p->GetNominel(2);
    // The acquisition sum follows the share still held: primo 100 bought for 10,000, additions 50
    // for 6,500 and disposals 60 leave 90, so 16,500 * 90 / 150 = 9,900. An empty or negative
    // holding keeps 0.
    if (tilgang != 0 && p->GetNominel(1) > 0)
      p->SetAnskafSum(1, (p->GetTilKursValue(1) + p->GetAnskafSum(2)) * p->GetNominel(1) / tilgang);
    p->SetRealiseret(1, 0);
    // Selling those 60 for 7,200 realises 7,200 - 10,000 - 6,500 + 9,900 = 600.
    if (p->GetAfgNominel(1) > 0)
      p->SetRealiseret(1, p->GetAfgKursValue(1) - p->GetAnskafSum(2) - p->GetTilKursValue(1) + p->GetAnskafSum(1));
  }
  // Type 1 means tax-free for bonds only, hence the cast; other kinds use the same codes
  // differently.
  if (auto* o = dynamic_cast<TObligationObj*>(p); o != nullptr && o->FType == 1) o->SetSKKursAvance(1, 0);
  UltimoKurs(*p, art);
  p->SetKursRegAfgang(1, BeregnKursRegAfgang(k, art, q, 0, 1));
  p->SetKursRegBehold(1, BeregnKursRegBehold(k, art, q, 0, 1));
}

double BeregnKursRegAfgang(const TAcctContext& k, VPapirArt art, int q, int i, int y) {
  const TVPapirObj* p = VPapirPost(k, art, q);
  double a = 0;
  if (p == nullptr || !Gennemsnit(*p, i, y, a)) return 0;
  const Del d{i, static_cast<double>(p->Andel1)};
  // Proceeds less the average value of what was sold: 7,200 - 110 * 60 = 600.
  return d.FB(p->GetAfgKursValue(y)) - a * d.FB2(p->GetAfgNominel(y));
}

double BeregnKursRegBehold(const TAcctContext& k, VPapirArt art, int q, int i, int y) {
  const TVPapirObj* p = VPapirPost(k, art, q);
  double a = 0;
  if (p == nullptr || !Gennemsnit(*p, i, y, a)) return 0;
  const Del d{i, static_cast<double>(p->Andel1)};
  // The same average applied to what is left: 90 units worth 10,350 give 10,350 - 9,900 = 450.
  return d.FB(p->GetKursValue(1)) - a * d.FB2(p->GetNominel(1));
}

void BeregnObligationer(TAcctContext& k) {
  for (int q = 1; q <= AntalPoster(k.Kunde.ObligationsListe.get()); ++q) {
    const TVPapirObj* p = VPapirPost(k, VPapirArt::Obligation, q);
    // Bonds taken over from the securities program keep their figures; deeds have no such
    // exception below.
    if (p != nullptr && !ErVPapirUroert(k, *p)) BeregnVPapirPost(k, VPapirArt::Obligation, q);
  }
}

void BeregnPantebreve(TAcctContext& k) {
  for (int q = 1; q <= AntalPoster(k.Kunde.PantebrevListe.get()); ++q) BeregnVPapirPost(k, VPapirArt::Pantebrev, q);
}

void UdfyldObligationSumRaekke(const TAcctContext& k, TSumObligationObj& list, int q, int y) {
  UdfyldRaekke<true>(k, list, q, y);
}
void UdfyldPantebrevSumRaekke(const TAcctContext& k, TSumPantebrevObj& list, int q, int y) {
  UdfyldRaekke<false>(k, list, q, y);
}

void BeregnSumObligation(TAcctContext& k, bool medSidsteAar) {
  BeregnVPapirSum(k, VPapirArt::Obligation, k.Sum.SumObligation, k.Sum.SumObligationSidsteAar, medSidsteAar,
                  [&k](TSumObligationObj& t, int q, int y) { UdfyldRaekke<true>(k, t, q, y); });
}
void BeregnSumPantebrev(TAcctContext& k, bool medSidsteAar) {
  BeregnVPapirSum(k, VPapirArt::Pantebrev, k.Sum.SumPantebrev, k.Sum.SumPantebrevSidsteAar, medSidsteAar,
                  [&k](TSumPantebrevObj& t, int q, int y) { UdfyldRaekke<false>(k, t, q, y); });
}

bool ErObligationTilAfgSpec(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Obligation, q, [](const TVPapirObj& p) { return p.TilAfgSpecBool != 0; });
}
bool ErPantebrevTilAfgSpec(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Pantebrev, q, [](const TVPapirObj& p) { return p.TilAfgSpecBool != 0; });
}
bool ErObligationKursvaerdiIndtastet(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Obligation, q, [](const TVPapirObj& p) { return p.Princip == 2; });
}
bool ErPantebrevKursvaerdiIndtastet(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Pantebrev, q, [](const TVPapirObj& p) { return p.Princip == 2; });
}
bool ErObligationSkattefri(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Obligation, q, [](const TVPapirObj& p) { return p.FType == 1; });
}
// The contracts live in the deed list as type 3; a bond of type 3 is something else.
bool ErFinansielKontrakt(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Pantebrev, q, [](const TVPapirObj& p) { return p.FType == 3; });
}
bool ErObligationUdenPrimo(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Obligation, q, [](const TVPapirObj& p) { return p.GetNominel(2) == 0; });
}
bool ErPantebrevUdenPrimo(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Pantebrev, q, [](const TVPapirObj& p) { return p.GetNominel(2) == 0; });
}

}  // namespace quarel::accounting
