/*
 * Keeps the customer's reserves and their deferred tax, and mirrors amounts from the business
 * module as reserves. OverfoerHenlaeggelserFraVirk finds each mirrored reserve by its unique
 * number, updates or creates it and removes those no longer backed by an amount; a unique number
 * of 0 marks a reserve outside this mirroring. BeregnHenlaeggelser then derives the dependent
 * figures that the sums read. Reserve indexes start at 0, while summary rows start at 1.
 */
#include "accounting/calc/reserves.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "accounting/calc/business_data.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

using business::KonjType;
using business::OpOvType;
using business::OverDispType;
using P = business::Persontype;

using enum THenlaeggelseObj::Tal;
// The values compared with UseVOiAar and UseVOExAar, a person's scheme this year and last year.
constexpr int kVSO = 1, kKAO = 2, kIngenOrdning = 3;

// A unique number's person-1 and person-2 number, kind, rate and amount field; this year's and last year's amount
// exist where the flags say so.
struct HenlagNr {
  int nr1, nr2;
  bool opsparet;  // retained profit (VSO), else cycle equalisation (KAO)
  double sats;
  business::DoubleFelt felt;
  bool nuAar, sidsteAar;
};
// Transfers walk the rows in this order. Rows with both flags false are still recognised by FindNr
// but never yield an amount, so the field they name is not read.
constexpr HenlagNr kNumre[] = {
    {1, 9, true, 50, OpOvType::OpOv50, true, true},     {2, 10, true, 38, OpOvType::OpOv38, true, true},
    {3, 11, true, 34, OpOvType::OpOv34, true, true},    {4, 12, true, 32, OpOvType::OpOv32, true, true},
    {5, 13, true, 30, OpOvType::OpOv30, true, true},    {17, 19, true, 28, OpOvType::OpOv28, true, true},
    {21, 23, true, 25, OpOvType::OpOv25, true, true},   {25, 27, true, 24.5, OpOvType::OpOv245, true, false},
    {6, 14, false, 34, KonjType::Konj30, false, false}, {7, 15, false, 32, KonjType::Konj30, false, false},
    {8, 16, false, 30, KonjType::Konj30, true, true},   {18, 20, false, 28, KonjType::Konj28, true, true},
    {22, 24, false, 25, KonjType::Konj25, true, true},  {26, 28, false, 24.5, KonjType::Konj245, true, false},
};

bool ErUdgaaet(int unikNr) { return unikNr == 6 || unikNr == 7 || unikNr == 14 || unikNr == 15; }

const HenlagNr* FindNr(int unikNr, int& person) {
  for (const HenlagNr& h : kNumre) {
    // The comma sets person before the row's address is returned. An unknown number gives person 0
    // and null.
    if (h.nr1 == unikNr) return person = 1, &h;
    if (h.nr2 == unikNr) return person = 2, &h;
  }
  person = 0;
  return nullptr;
}

THenlaeggelseObj* Henlaeggelse(const TAcctContext& k, int index) {
  return LinjeAt<THenlaeggelseObj>(k.Kunde.HenlagtListe.get(), index);
}

}  // namespace

void BeregnHenlaeggelser(TAcctContext& k) {
  for (int q = 0; q < AntalLinjer(k.Kunde.HenlagtListe.get()); ++q) {
    THenlaeggelseObj* r = Henlaeggelse(k, q);
    if (r == nullptr) continue;
    // Done before the tax, which is calculated from the closing reserve. Principle 1 turns opening
    // 800 and addition 200 into 1000; principle 2 turns 800 and 1000 into the addition 200.
    if (r->PrincipInHen == 1) r->SetTal(1, kHenlag, r->GetTal(2, kHenlag) + r->GetTal(1, kTilAfg));
    else if (r->PrincipInHen == 2) r->SetTal(1, kTilAfg, r->GetTal(1, kHenlag) - r->GetTal(2, kHenlag));
    for (int y = 1; y <= 2; ++y) {
      const double henlag = r->GetTal(y, kHenlag);
      // At 25 % a reserve of 1000 with 50 paid on account leaves 200 in deferred tax; principle 2
      // goes back from 50 and 200 to 25 %. A reserve of 0 keeps its stored percentage, since there
      // is nothing to divide by.
      if (r->PrincipInSkat == 1)
        r->SetTal(y, kUdsSkat, r->GetTal(y, kUdsSkatPct) * henlag / 100 - r->GetTal(y, kAContoSkat));
      else if (r->PrincipInSkat == 2 && henlag != 0)
        r->SetTal(y, kUdsSkatPct, (r->GetTal(y, kAContoSkat) + r->GetTal(y, kUdsSkat)) / henlag * 100);
      // Rounding comes last, so a percentage found just above rests on the tax before it was
      // rounded.
      if (r->PrincipVuSkat == 4 || r->PrincipVuSkat == 5)
        r->SetTal(y, kUdsSkat, base::RoundByMode(1, r->GetTal(y, kUdsSkat) / 1000) * 1000);
    }
  }
}

void BeregnSumHenlagPost(const TAcctContext& k, TSumHenlagObj& sum, int row, int y) {
  // Rows count from 1 and the list from 0. The opening figures come from column y + 1, so last
  // year's row needs column 3.
  const THenlaeggelseObj* r = Henlaeggelse(k, row - 1);
  if (r == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](int kind, int col) { return FordelBeloeb(i, r->GetTal(col, kind), r->Andel1); };
    SaetHenlagSkatKolonner(sum, i, row, r->PrincipVuHen == 2, P(kHenlag, y + 1), P(kHenlag, y), r->PrincipVuSkat,
                           P(kUdsSkat, y + 1), P(kUdsSkat, y), 6, 7);
  }
}

void BeregnSumHenlag(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(AntalLinjer(k.Kunde.HenlagtListe.get()), k.Sum.SumHenlag, k.Sum.SumHenlagSidsteAar, medSidsteAar,
                   [&](TSumHenlagObj& s, int row, int y) { BeregnSumHenlagPost(k, s, row, y); });
}

bool HentVirkHenlaeggelse(const TAcctContext& k, int unikNr, BeloebPar& a) {
  // Cleared at once, so the caller gets zeros also when the number is unknown or the customer has
  // no business data.
  a = {0, 0};
  int p = 0;
  const HenlagNr* h = FindNr(unikNr, p);
  if (h == nullptr || !HarVirkData(k)) return false;
  const auto pp = VirkPerson(k, p);
  const int ordning = h->opsparet ? kVSO : kKAO;
  const auto od = pp[P::OverDisp];
  // An amount counts only if the person used the scheme that the number belongs to in that year.
  if (h->nuAar && pp[P::UseVOiAar] == ordning)
    a[0] = h->opsparet ? od[OverDispType::OPOvUltFor][h->felt] + od[OverDispType::OPOvUltAfs][h->felt]
                       : od[OverDispType::KonjUlt][h->felt];
  if (h->sidsteAar && pp[P::UseVOExAar] == ordning && !k.Kunde.HasKonvVersion())
    a[1] = h->opsparet ? pp[P::OpOvPri][h->felt] + pp[P::OpOvPriAfs][h->felt] : pp[P::KonjPri][h->felt];
  return a[0] > 0 || a[1] > 0;
}

void OpdaterHenlaeggelseFraVirk(const TAcctContext& k, THenlaeggelseObj& r, int person, BeloebPar a, double rate) {
  int p = 0;
  const HenlagNr* h = FindNr(r.UnikNr, p);
  const bool opsparet = h == nullptr || h->opsparet;
  // Retained profit arrives after tax and is grossed up: 750 at 25 % becomes 1000, and the tax on
  // account below becomes 250. Cycle equalisation is used as it comes.
  if (opsparet)
    for (double& x : a) x = x * 100 / (100 - rate);
  r.Tekst = std::string(opsparet ? "Opsparet overskud" : "Konjunkturudligningshenlæggelse") +
            base::FormatReal(6, 2, false, rate) + " %";
  int first = 0, last = 0;
  HentPersonInterval(k, 0, first, last);
  if (first != last) r.Tekst = TilfoejPersonNavn(k, person, r.Tekst);
  // The closing amount is given, so principle 2 lets BeregnHenlaeggelser derive the year's
  // addition.
  r.PrincipInHen = 2;
  r.PrincipVuHen = 1;
  r.Andel1 = person == 1 ? 100 : 0;
  r.SetTal(1, kHenlag, a[0]);
  r.SetTal(1, kAContoSkat, rate * a[0] / 100);
  // Last year's columns are left untouched for a customer with a converted version.
  if (!k.Kunde.HasKonvVersion()) {
    r.SetTal(2, kHenlag, a[1]);
    r.SetTal(2, kAContoSkat, rate * a[1] / 100);
  }
}

void NulstilHenlaeggelse(THenlaeggelseObj& r) {
  r.SetTal(1, kHenlag, 0);
  r.SetTal(1, kAContoSkat, 0);
}

THenlaeggelseObj* FindHenlaeggelse(const TAcctContext& k, int unikNr) {
  for (int q = 0; q < AntalLinjer(k.Kunde.HenlagtListe.get()); ++q)
    if (THenlaeggelseObj* r = Henlaeggelse(k, q); r != nullptr && r->UnikNr == unikNr) return r;
  return nullptr;
}

THenlaeggelseObj& OpretHenlaeggelse(TAcctContext& k, int unikNr) {
  auto ny = std::make_unique<THenlaeggelseObj>();
  ny->UnikNr = static_cast<std::uint16_t>(unikNr);
  // The reference is taken before the move empties ny. The list owns the reserve from then on, so
  // the reference ends when the reserve is deleted. HenlagtListe must exist.
  THenlaeggelseObj& r = *ny;
  k.Kunde.HenlagtListe->Add(std::move(ny));
  return r;
}

void SorterHenlaeggelser(TAcctContext& k) { SorterEfterUnikNr<THenlaeggelseObj>(k.Kunde.HenlagtListe.get()); }

void OverfoerHenlaeggelserFraVirk(TAcctContext& k) {
  if (!HarVirkData(k) || k.Kunde.HenlagtListe == nullptr) return;
  std::set<int> haandteret;
  int first = 0, last = 0;
  HentPersonInterval(k, 0, first, last);
  // Per person the retained profit by falling rate, then the cycle equalisation.
  for (int p = first; p <= last; ++p) {
    const auto pp = VirkPerson(k, p);
    for (const HenlagNr& h : kNumre) {
      const int n = p == 1 ? h.nr1 : h.nr2;
      THenlaeggelseObj* r = FindHenlaeggelse(k, n);
      // This year's figures are cleared first, so a reserve that gets no amount but is kept does
      // not retain old ones.
      if (r != nullptr) NulstilHenlaeggelse(*r);
      const int ordning = h.opsparet ? kVSO : kKAO;
      BeloebPar a{};
      // A reserve is created only when one of the amounts is positive; a zero amount never adds an
      // empty line.
      if ((pp[P::UseVOiAar] == ordning || pp[P::UseVOExAar] == ordning) && HentVirkHenlaeggelse(k, n, a)) {
        if (r == nullptr) r = &OpretHenlaeggelse(k, n);
        OpdaterHenlaeggelseFraVirk(k, *r, p, a, h.sats);
        haandteret.insert(n);
      }
    }
  }
  base::TObjList& list = *k.Kunde.HenlagtListe;
  // Runs backwards because a deletion moves the later reserves down one place.
  for (int q = list.Count() - 1; q >= 0; --q) {
    const THenlaeggelseObj* r = Henlaeggelse(k, q);
    if (r == nullptr || r->UnikNr == 0) continue;
    // A carried-over reserve survives without an amount, but the retired numbers are removed in
    // either case.
    if ((haandteret.count(r->UnikNr) == 0 && r->Transfered == 0) || ErUdgaaet(r->UnikNr)) list.Delete(q);
  }
  SorterHenlaeggelser(k);

  // Every person handled who has left KAO for no scheme, with a cycle-equalisation reserve of last year of their own.
  bool besked = false;
  for (int p = first; p <= last && !besked; ++p) {
    const auto pp = VirkPerson(k, p);
    if (pp[P::UseVOiAar] != kIngenOrdning || pp[P::UseVOExAar] != kKAO) continue;
    // Looks at the list after the removals, so only reserves that were kept can raise the message.
    for (const HenlagNr& h : kNumre)
      if (!h.opsparet)
        if (const THenlaeggelseObj* r = FindHenlaeggelse(k, p == 1 ? h.nr1 : h.nr2);
            r != nullptr && r->GetTal(2, kHenlag) != 0)
          besked = true;
  }
  if (besked) VisKonjunkturHenlaeggelseBesked();
}

bool ErHenlaeggelseFraVirk(const TAcctContext& k, int index) {
  const THenlaeggelseObj* r = Henlaeggelse(k, index);
  return r != nullptr && k.KundeHarVirk && r->UnikNr != 0;
}

bool ErHenlaegUltimoLaast(const TAcctContext& k, int index) {
  const THenlaeggelseObj* r = Henlaeggelse(k, index);
  // A mirrored reserve is locked here and in ErHenlaegTilAfgLaast; for others the principle
  // decides which of the two figures is calculated and thus locked.
  return r != nullptr && (ErHenlaeggelseFraVirk(k, index) || r->PrincipInHen == 1);
}

bool ErHenlaegTilAfgLaast(const TAcctContext& k, int index) {
  const THenlaeggelseObj* r = Henlaeggelse(k, index);
  return r != nullptr && (ErHenlaeggelseFraVirk(k, index) || r->PrincipInHen == 2);
}

bool ErHenlaegUnikNr25Til28(const TAcctContext& k, int index) {
  const THenlaeggelseObj* r = Henlaeggelse(k, index);
  // These four numbers are the 24.5 % rows of kNumre.
  return r != nullptr && std::string_view(kAarTekst) == "2014" && r->UnikNr >= 25 && r->UnikNr <= 28;
}

bool ErHenlaegSkatUltimoBeregnet(const TAcctContext& k, int index) {
  const THenlaeggelseObj* r = Henlaeggelse(k, index);
  return r != nullptr && r->PrincipInSkat == 1;
}

bool KanHenlaeggelseSlettes(const TAcctContext& k, int index) {
  const THenlaeggelseObj* r = Henlaeggelse(k, index);
  if (r == nullptr) return false;
  // Column 3 supplies last year's opening figures in the sums, so a reserve or tax there prevents
  // deletion.
  if (r->GetTal(3, kHenlag) != 0 || r->GetTal(3, kUdsSkat) != 0) {
    VisLinieKanIkkeSlettes(r->Tekst);
    return false;
  }
  return true;
}

}  // namespace quarel::accounting
