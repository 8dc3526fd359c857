/*
 * Calculates the customer's shareholdings and fills the rows of their sum tables. BeregnAktier
 * works through the list item by item, and BeregnSumAktie then builds this year's and optionally
 * last year's table with UdfyldAktieSumRaekke as row filler. The rest binds the general security
 * functions to the share kind. Year 1 is this year and 2 last year throughout.
 */
#include "accounting/calc/shares.h"

#include "accounting/calc/bonds.h"

namespace quarel::accounting {
void BeregnAktier(TAcctContext& k) {
  for (int q = 1; q <= AntalPoster(k.Kunde.AktieListe.get()); ++q) {
    auto* a = ItemAt<TAktieObj>(k.Kunde.AktieListe.get(), q);
    if (a == nullptr) continue;
    for (int y = 1; y <= 2; ++y) {
      // Reset before the ErVPapirUroert test, so items that skip the calculation also end with
      // zero here.
      a->SetKapIndGev(y, 0);
      a->SetKapIndTab(y, 0);
    }
    if (!ErVPapirUroert(k, *a)) BeregnVPapirPost(k, VPapirArt::Aktie, q);
  }
}

void UdfyldAktieSumRaekke(const TAcctContext& k, TSumAktieObj& t, int q, int y) {
  const auto* a = ItemAt<TAktieObj>(k.Kunde.AktieListe.get(), q);
  if (a == nullptr) return;
  const bool noteret = a->FType == 1 || a->FType == 3;
  for (int i = 0; i <= 2; ++i) {
    const auto fb = [&](double v) { return FordelBeloeb(i, v, a->Andel1); };
    const double med = fb(a->GetUdbytteMed(y));
    const double uden = fb(a->GetUdbytteUden(y));
    const double netto = fb(a->GetAktIndGev(y)) - fb(a->GetAktIndTab(y));
    // With gain 100, loss 30 and 20 from GetUdbytteUden, netto is 70 and aktieInd 90. Types 1 and
    // 3 show 70 and 20 in columns 20 and 22; other types show 90 in column 21.
    const double aktieInd = netto + uden;
    t.SetBeloeb5(i, q, med);
    // Types 1 to 4 repeat the amount in columns 16 to 19; other types appear in column 5 alone.
    if (a->FType >= 1 && a->FType <= 4) t.Set(15 + a->FType, i, q, med);
    t.SetBeloeb4(i, q, aktieInd);
    if (noteret) {
      t.SetBeloeb20(i, q, netto);
      t.SetBeloeb22(i, q, uden);
    } else {
      t.SetBeloeb21(i, q, aktieInd);
    }
    t.SetBeloeb6(i, q, netto);
    // This year's adjustments are calculated for share i directly, while last year's are stored
    // amounts that still have to be split by Andel1.
    const double afgang = y == 1 ? BeregnKursRegAfgangAktie(k, q, i, 1) : fb(a->GetKursRegAfgang(2));
    const double behold = y == 1 ? BeregnKursRegBeholdAktie(k, q, i, 1) : fb(a->GetKursRegBehold(2));
    t.SetBeloeb9(i, q, afgang);
    t.SetBeloeb12(i, q, behold);
    t.SetBeloeb15(i, q, fb(a->GetAfgKursValue(y)) - fb(a->GetTilKursValue(y)) + med + uden);
    if (a->VurdPrincip == 1 || a->VurdPrincip == 2) {
      // Principle 1 fills columns 7, 10 and 13, principle 2 columns 8, 11 and 14, repeating
      // columns 6, 9 and 12.
      const int off = a->VurdPrincip - 1;  // principle 2 one column further
      t.Set(7 + off, i, q, netto);
      t.Set(10 + off, i, q, afgang);
      t.Set(13 + off, i, q, behold);
    }
  }
}

void BeregnSumAktie(TAcctContext& k, bool medSidsteAar) {
  BeregnVPapirSum(k, VPapirArt::Aktie, k.Sum.SumAktie, k.Sum.SumAktieSidsteAar, medSidsteAar,
                  [&k](TSumAktieObj& t, int q, int y) { UdfyldAktieSumRaekke(k, t, q, y); });
}

double BeregnKursRegAfgangAktie(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegAfgang(k, VPapirArt::Aktie, q, i, y);
}
double BeregnKursRegBeholdAktie(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegBehold(k, VPapirArt::Aktie, q, i, y);
}

bool ErAktieTilAfgSpec(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Aktie, q, [](const TVPapirObj& p) { return p.TilAfgSpecBool != 0; });
}
// Tests Princip, a different field from the VurdPrincip that picks columns in
// UdfyldAktieSumRaekke.
bool ErAktieKursvaerdiIndtastet(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Aktie, q, [](const TVPapirObj& p) { return p.Princip == 2; });
}
bool ErAktieUdenPrimo(const TAcctContext& k, int q) {
  return OmVPapir(k, VPapirArt::Aktie, q, [](const TVPapirObj& p) { return p.GetNominel(2) == 0; });
}

}  // namespace quarel::accounting
