/*
 * Recalculates the investment certificates and spreads each line's gains, distributions and price
 * adjustments over the columns of the sum table. The work common to securities is left to shared
 * functions called with VPapirArt::Investering; BeregnSumInvestering gives one of them
 * UdfyldInvesteringSumRaekke as the row filler.
 */
#include "accounting/calc/certificates.h"

#include "accounting/calc/bonds.h"

namespace quarel::accounting {

void BeregnInvesteringsbeviser(TAcctContext& k) {
  for (int q = 1; q <= AntalPoster(k.Kunde.InvesteringsListe.get()); ++q) {
    const TVPapirObj* p = VPapirPost(k, VPapirArt::Investering, q);
    // Lines that ErVPapirUroert reports are passed over, so this loop does not recalculate their
    // stored figures.
    if (p != nullptr && !ErVPapirUroert(k, *p)) BeregnVPapirPost(k, VPapirArt::Investering, q);
  }
}

void UdfyldInvesteringSumRaekke(const TAcctContext& k, TSumInvesteringObj& t, int q, int y) {
  const auto* v = ItemAt<TInvesteringObj>(k.Kunde.InvesteringsListe.get(), q);
  if (v == nullptr) return;
  // Types 1 and 2 use columns 20, 21 and 31; every other type uses 22, 23 and 32.
  const bool noteret = v->FType == 1 || v->FType == 2;
  const int kind = v->PapirType;
  for (int i = 0; i <= 2; ++i) {
    const auto fb = [&](double a) { return FordelBeloeb(i, a, v->Andel1); };
    const double aktGev = fb(v->GetAktIndGev(y)), aktTab = fb(v->GetAktIndTab(y));
    const double c4 = aktGev - aktTab;
    const double c5 = fb(v->GetKapIndGev(y)) - fb(v->GetKapIndTab(y));
    const double c6 = fb(v->GetAktIndUdlod(y));
    const double c7 = fb(v->GetKapIndUdlod(y));
    const double c8 = fb(v->GetEjSKUdlod(y));
    const double c9 = fb(v->GetKapIndUdlodEjUSkat(y));
    const double c10 = fb(v->GetAktIndUdlodEjUSkat(y));
    const double c14 = fb(v->GetEjSkUdlodEjUSkat(y));
    t.SetBeloeb4(i, q, c4);
    t.Set(noteret ? 20 : 22, i, q, aktGev);
    // The loss is stored negative so that the two columns add up to column 4: a gain of 80 and a
    // loss of 30 give 80, -30 and 50.
    t.Set(noteret ? 21 : 23, i, q, -aktTab);
    t.SetBeloeb5(i, q, c5);
    // Kinds 1 to 3 land in columns 24 to 26. Without the test kind 0 would write to 23, a loss
    // column, and kind 4 to 27, which belongs to type 1 below.
    if (kind >= 1 && kind <= 3) t.Set(23 + kind, i, q, c5);
    t.SetBeloeb6(i, q, c6);
    if (v->FType >= 1 && v->FType <= 4) t.Set(26 + v->FType, i, q, c6);
    // This split is separate from columns 27 to 30: type 3 goes to both 29 and 19, and a type
    // outside 1 to 4 still reaches 19.
    t.Set(v->FType == 1 ? 18 : 19, i, q, c6);
    t.SetBeloeb10(i, q, c10);
    t.Set(noteret ? 31 : 32, i, q, c10);
    t.SetBeloeb7(i, q, c7);
    t.SetBeloeb8(i, q, c8);
    t.SetBeloeb9(i, q, c9);
    // Column 11 kind 1, 12 kind 3, 13 kind 2.
    if (kind == 1) t.SetBeloeb11(i, q, c9);
    if (kind == 2) t.SetBeloeb13(i, q, c9);
    if (kind == 3) t.SetBeloeb12(i, q, c9);
    t.SetBeloeb14(i, q, c14);
    // This year's adjustment is calculated and takes the share i as an argument; last year's is
    // the stored figure, divided by fb.
    t.SetBeloeb15(i, q, y == 1 ? BeregnKursRegAfgangInvestering(k, q, i, 1) : fb(v->GetKursRegAfgang(2)));
    t.SetBeloeb16(i, q, y == 1 ? BeregnKursRegBeholdInvestering(k, q, i, 1) : fb(v->GetKursRegBehold(2)));
    // Disposals less acquisitions plus all six distribution amounts: 500 sold, 300 bought and 20
    // distributed give 220. The gains in columns 4 and 5 are not added.
    t.SetBeloeb17(i, q, fb(v->GetAfgKursValue(y)) - fb(v->GetTilKursValue(y)) + c6 + c10 + c7 + c8 + c9 + c14);
  }
}

void BeregnSumInvestering(TAcctContext& k, bool medSidsteAar) {
  BeregnVPapirSum(k, VPapirArt::Investering, k.Sum.SumInvestering, k.Sum.SumInvesteringSidsteAar, medSidsteAar,
                  [&k](TSumInvesteringObj& t, int q, int y) { UdfyldInvesteringSumRaekke(k, t, q, y); });
}

double BeregnKursRegAfgangInvestering(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegAfgang(k, VPapirArt::Investering, q, i, y);
}
double BeregnKursRegBeholdInvestering(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegBehold(k, VPapirArt::Investering, q, i, y);
}

bool ErInvesteringTilAfgSpec(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Investering, q, [](const TVPapirObj& p) { return p.TilAfgSpecBool != 0; });
}
bool ErInvesteringKursvaerdiIndtastet(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Investering, q, [](const TVPapirObj& p) { return p.Princip == 2; });
}
bool ErInvesteringUdenPrimo(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Investering, q, [](const TVPapirObj& p) { return p.GetNominel(2) == 0; });
}

}  // namespace quarel::accounting
