/*
 * Brings the customer's lists of shares, bonds and investment certificates in line with the
 * holdings in the securities block. A holding and an item belong together when fund code, share,
 * registration number and account number agree, and items taken over carry the mark FraQVAnl. A
 * run updates matching items, inserts new ones and then removes marked items whose holding is
 * gone, while unmarked items stay. The first item of a list is outside the removal.
 */
#include "accounting/shell/overtag_vaerdipapirer.h"

#include <cmath>
#include <vector>

#include "base/exceptions.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

// A holding's share in whole percent; a share outside 0 to 100 (the securities program's -1 for none) takes the
// default share, so that it never wraps into a byte.
std::uint8_t HelAndel(double andel, std::uint8_t defaultAndel) {
  // Written as a negation so that NaN also takes the default. Decimals are cut off: 33.9 becomes
  // 33, -1 becomes the default.
  if (!(andel >= 0 && andel <= 100)) return defaultAndel;
  return static_cast<std::uint8_t>(std::trunc(andel));
}

// Text that is not a number counts as 0, so two unreadable numbers compare as equal.
std::int32_t RegNrAf(const std::string& tekst) {
  bool ok = false;
  const std::int32_t v = base::StrToLong(tekst, ok);
  return ok ? v : 0;
}

// The key of a holding uses the same conversions as the values stored in the item, otherwise the
// next run would not find it. The default share is part of the key: if it changes from 50 to 40, a
// holding without a share no longer matches its old item, which is replaced by a new one.
template <class H>
VaerdipapirNoegle NoegleAf(const H& h, std::uint8_t defaultAndel) {
  return {h.GetFondsKode(), HelAndel(h.Andel, defaultAndel), RegNrAf(h.GetRegNr()), h.GetKontoNr()};
}

VaerdipapirNoegle NoegleAf(const TVPapirObj& p) { return {p.FondsKode, p.Andel1, p.RegNr, p.KontoNr}; }

bool Samme(const VaerdipapirNoegle& a, const VaerdipapirNoegle& b) {
  return a.FondsKode == b.FondsKode && a.Andel == b.Andel && a.RegNr == b.RegNr && a.KontoNr == b.KontoNr;
}

// One amount of the item from two of the holding: [1] this year's A<nu>, [2] last year's A<sidste>.
template <class T>
struct Par {
  Amounts<2> T::*Felt;
  int Nu, Sidste;
};

// Amount numbers count from 1 while Tal counts from 0: the pair {Nominel, 2, 1} puts Tal[1] into
// [1] and Tal[0] into [2]. A number beyond the end of Tal raises through at().
template <class T, class H, std::size_t N>
void Beloeb(T& item, const H& h, const Par<T> (&par)[N]) {
  const auto A = [&h](int n) { return h.Tal.at(static_cast<std::size_t>(n - 1)); };
  for (const Par<T>& p : par) {
    (item.*p.Felt)[1] = A(p.Nu);
    (item.*p.Felt)[2] = A(p.Sidste);
  }
}

// Sets both years to 0 in amounts that are not filled from the holding, so no older figure remains
// there.
template <class T>
void Nul(T& item, std::initializer_list<Amounts<2> T::*> felter) {
  for (auto felt : felter) (item.*felt)[1] = (item.*felt)[2] = 0;
}

void Fyld(TAktieObj& a, const TAPAktieObj& h) {
  // A type outside 1 to 3 leaves the item's own type. Type 2 with the extra flag becomes 4; on a
  // repeated run the type is first set back to 2 and then raised again.
  if (h.FType >= 1 && h.FType <= 3) a.FType = h.FType;
  if (a.FType == 2 && h.EkstraFlag == 1) a.FType = 4;
  static const Par<TAktieObj> kPar[] = {
      {&TAktieObj::Nominel, 2, 1},         {&TAktieObj::KursValue, 5, 4},      {&TAktieObj::AnskafSum, 7, 6},
      {&TAktieObj::UdbytteUden, 9, 8},     {&TAktieObj::UdbytteMed, 11, 10},   {&TAktieObj::AktIndGev, 13, 12},
      {&TAktieObj::AktIndTab, 15, 14},     {&TAktieObj::Realiseret, 21, 20},   {&TAktieObj::TilNominel, 23, 22},
      {&TAktieObj::TilKursValue, 25, 24},  {&TAktieObj::AfgNominel, 27, 26},   {&TAktieObj::AfgKursValue, 29, 28},
      {&TAktieObj::KursRegAfgang, 31, 30}, {&TAktieObj::KursRegBehold, 33, 32}};
  Beloeb(a, h, kPar);
  // Amount 3, which the pairs above pass over; it has no counterpart for last year.
  a.Kurs[1] = h.Tal[2];
  Nul(a, {&TAktieObj::UdbytteMed25});
}

void Fyld(TObligationObj& o, const TAPObligationObj& h) {
  if (h.FType >= 1 && h.FType <= 3) o.FType = h.FType;
  static const Par<TObligationObj> kPar[] = {
      {&TObligationObj::Nominel, 2, 1},        {&TObligationObj::KursValue, 7, 6},
      {&TObligationObj::AnskafSum, 9, 8},      {&TObligationObj::RenteInd, 11, 10},
      {&TObligationObj::HandelsRente, 13, 12}, {&TObligationObj::SKKursAvance, 15, 14},
      {&TObligationObj::Realiseret, 17, 16},   {&TObligationObj::TilNominel, 19, 18},
      {&TObligationObj::TilKursValue, 21, 20}, {&TObligationObj::AfgNominel, 23, 22},
      {&TObligationObj::AfgKursValue, 25, 24}, {&TObligationObj::KursRegAfgang, 27, 26},
      {&TObligationObj::KursRegBehold, 29, 28}};
  Beloeb(o, h, kPar);
  // Bonds have three rates, amounts 3 to 5, which is why their value pairs start at 6.
  for (int c = 1; c <= 3; ++c) o.Kurs[c] = h.Tal[static_cast<std::size_t>(c + 1)];
}

void Fyld(TInvesteringObj& i, const TAPInvBevisObj& h) {
  // Unlike shares and bonds, an unknown type here becomes 2 and does not keep the item's earlier
  // type.
  i.FType = h.FType >= 1 && h.FType <= 4 ? h.FType : 2;
  if (h.PapirType >= 1 && h.PapirType <= 3) i.PapirType = h.PapirType;
  using I = TInvesteringObj;
  static const Par<I> kPar[] = {{&I::Nominel, 2, 1},
                                {&I::KursValue, 5, 4},
                                {&I::AnskafSum, 7, 6},
                                {&I::AktIndUdlod, 9, 8},
                                {&I::AktIndUdlodEjUSkat, 11, 10},
                                {&I::KapIndUdlod, 13, 12},
                                {&I::EjSKUdlod, 15, 14},
                                {&I::KapIndUdlodEjUSkat, 17, 16},
                                {&I::EjSkUdlodEjUSkat, 19, 18},
                                {&I::AktIndGev, 21, 20},
                                {&I::AktIndTab, 23, 22},
                                {&I::KapIndGev, 25, 24},
                                {&I::KapIndTab, 27, 26},
                                {&I::Realiseret, 29, 28},
                                {&I::TilNominel, 31, 30},
                                {&I::TilKursValue, 33, 32},
                                {&I::AfgNominel, 35, 34},
                                {&I::AfgKursValue, 37, 36},
                                {&I::KursRegAfgang, 39, 38},
                                {&I::KursRegBehold, 41, 40}};
  Beloeb(i, h, kPar);
  i.Kurs[1] = h.Tal[2];
  Nul(i, {&I::AktIndUdlod25, &I::KapIndUdlod25, &I::EjSkUdlod25});
}

// Declared without a general body, so a holding type lacking its own version below cannot be
// linked.
template <class H>
const base::TObjList& Beholdninger(const TAPData2PrObj& blok);
template <>
const base::TObjList& Beholdninger<TAPAktieObj>(const TAPData2PrObj& blok) {
  return *blok.AktieList;
}
template <>
const base::TObjList& Beholdninger<TAPObligationObj>(const TAPData2PrObj& blok) {
  return *blok.ObligationList;
}
template <>
const base::TObjList& Beholdninger<TAPInvBevisObj>(const TAPData2PrObj& blok) {
  return *blok.InvBevisList;
}

// Objects of another class in the list are skipped. The result is a position from 0, so a miss has
// to be -1.
template <class H>
int FindPos(const VaerdipapirNoegle& noegle, const base::TObjList& liste, std::uint8_t defaultAndel) {
  for (std::int32_t i = 0; i < liste.Count(); ++i)
    if (const auto* h = dynamic_cast<const H*>(liste.GetItem(i));
        h != nullptr && Samme(NoegleAf(*h, defaultAndel), noegle))
      return i;
  return -1;
}

// T and H are the item and holding classes of one kind, and art must be the number of that same
// kind, as the removal searches by art.
template <class T, class H>
void Overtag(base::TObjList& liste, const TAPData2PrObj& blok, int art, std::uint8_t defaultAndel) {
  const base::TObjList& beholdninger = Beholdninger<H>(blok);
  // New items go in at position 1, so an empty list first needs an item at position 0.
  if (beholdninger.Count() > 0 && liste.Count() == 0) liste.Add(std::make_unique<T>());
  // Running backwards keeps the holdings' order: with A, B and C new, C is inserted first, then B
  // and A before it, giving first item, A, B, C. When two holdings have the same key, the second
  // finds the item of the first and overwrites it, so the one earlier in the block wins.
  for (std::int32_t b = beholdninger.Count() - 1; b >= 0; --b) {
    const auto* h = dynamic_cast<const H*>(beholdninger.GetItem(b));
    if (h == nullptr) continue;
    const VaerdipapirNoegle noegle = NoegleAf(*h, defaultAndel);
    auto* item = dynamic_cast<T*>(FindOvertagetVaerdipapir(noegle, liste));
    if (item == nullptr) {
      auto ny = std::make_unique<T>();
      item = ny.get();
      // The list takes ownership; item still points to the same object and is filled below.
      liste.Insert(1, std::move(ny));
    }
    item->FraQVAnl = 1;
    item->Tekst = h->GetTekst();
    item->Andel1 = noegle.Andel;
    item->RegNr = noegle.RegNr;
    item->KontoNr = noegle.KontoNr;
    item->FondsKode = noegle.FondsKode;
    Fyld(*item, *h);
  }
  // Backwards, so that a deletion does not shift positions still to be visited. Stopping at 1
  // spares the first item even when it is marked and its holding is gone.
  for (std::int32_t i = liste.Count() - 1; i >= 1; --i) {
    const auto* p = dynamic_cast<const TVPapirObj*>(liste.GetItem(i));
    if (p != nullptr && p->FraQVAnl != 0 && FindAnlaegVaerdipapirPos(NoegleAf(*p), art, blok, defaultAndel) < 0)
      liste.Delete(i);
  }
}

}  // namespace

// The list keeps ownership of the result, which ends when the item is deleted. An unmarked item
// with the same key is passed over, so a takeover does not overwrite it.
TVPapirObj* FindOvertagetVaerdipapir(const VaerdipapirNoegle& noegle, const base::TObjList& liste) {
  for (std::int32_t i = 0; i < liste.Count(); ++i)
    if (auto* p = dynamic_cast<TVPapirObj*>(liste.GetItem(i));
        p != nullptr && p->FraQVAnl != 0 && Samme(NoegleAf(*p), noegle))
      return p;
  return nullptr;
}

int FindAnlaegVaerdipapirPos(const VaerdipapirNoegle& noegle, int art, const TAPData2PrObj& blok,
                             std::uint8_t defaultAndel) {
  // Kinds are 0 shares, 1 bonds and 2 investment certificates, the numbers OvertagVaerdipapirer
  // passes.
  switch (art) {
    case 0: return FindPos<TAPAktieObj>(noegle, *blok.AktieList, defaultAndel);
    case 1: return FindPos<TAPObligationObj>(noegle, *blok.ObligationList, defaultAndel);
    case 2: return FindPos<TAPInvBevisObj>(noegle, *blok.InvBevisList, defaultAndel);
    default: throw base::Exception("FindAnlaegVaerdipapirPos: Værdipapirtypen er ikke håndteret");
  }
}

// A block with an empty holding list still has an effect: items taken over earlier are removed
// from position 1 on.
void OvertagVaerdipapirer(TRKundeObj& kunde, const TAPData2PrObj& blok, std::uint8_t defaultAndel) {
  Overtag<TAktieObj, TAPAktieObj>(*kunde.AktieListe, blok, 0, defaultAndel);
  Overtag<TObligationObj, TAPObligationObj>(*kunde.ObligationsListe, blok, 1, defaultAndel);
  Overtag<TInvesteringObj, TAPInvBevisObj>(*kunde.InvesteringsListe, blok, 2, defaultAndel);
}

void OvertagVaerdipapirData(TAcctContext& k) {
  const TAPData2PrValidatorObj validator;
  const std::unique_ptr<TAPData2PrObj> blok = LaesAnlaeg2PR(k.Globals.KundeFilNavn, validator);
  // Without a block the customer's lists stay untouched, unlike with a block that holds nothing.
  if (!blok) return;
  OvertagVaerdipapirer(k.Kunde, *blok, k.Defaults.DefaultAndel);
}

}  // namespace quarel::accounting
