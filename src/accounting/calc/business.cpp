#include "accounting/calc/business.h"

#include <cmath>

#include "accounting/calc/business_data.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

using business::HovedTalType;
using business::InputType;
using business::S569Type;
using business::VirkRecType;
using business::VSOOplType;
using P = business::Persontype;
using V = VirkRecType;

using enum TVirkTalObj::Tal;

TVirkTalObj* Linje(const TAcctContext& k, int index) { return LinjeAt<TVirkTalObj>(k.Kunde.VirkTalListe.get(), index); }

// The owner's person part; an owner byte other than 1 or 2 reads person 1's.
business::KonstVisning<P> Ejer(const TAcctContext& k, const VirkRecType& b) { return VirkPerson(k, b[V::Driftleder]); }

// The owner does not use the business scheme this year, or has more than one business without per-business figures:
// the private shares and movements come from the business's capital postings.
bool FraKapitalposter(const TAcctContext& k, const VirkRecType& b) {
  // Owners of a single business never need per-business figures, as the person's own figures are
  // then those of the business.
  const auto pp = Ejer(k, b);
  return pp[P::UseVOiAar] != 1 || (!pp[P::Input][InputType::SpecVirk] && pp[P::AntalVirk] > 1);
}

bool KapitalposterNul(const VirkRecType& b) {
  const auto s = b[V::S569];
  // Amounts are tested one by one, so 100 and -100 do not cancel out; anything within 0.001 counts
  // as zero.
  for (int n : {1, 3, 4, 5, 6, 7, 8})
    if (std::fabs(s[S569Type::KapitalPost(n)]) > 0.001) return false;
  return true;
}

// Text that is not a number gives 0 and not an error.
std::int32_t SENrTal(const std::string& text) {
  bool ok = false;
  const std::int32_t nr = base::StrToLong(text, ok);
  return ok ? nr : 0;
}

VirkKodeEntry KodeEntry(const VirkRecType& b) {
  VirkKodeEntry e;
  e.SENr = b[V::SENr];
  e.VirkAdr = {b[V::VirkAdr1], b[V::VirkAdr2], b[V::VirkAdr3]};
  e.ReviAdr = {b[V::ReviAdr1], b[V::ReviAdr2], b[V::ReviAdr3]};
  e.Ejer = b[V::Driftleder];
  // The other spouse: 3 - 1 = 2 and 3 - 2 = 1.
  e.Faelle = 3 - e.Ejer;
  return e;
}

}  // namespace

void BeregnVirksomheder(TAcctContext& k) {
  for (int q = 0; q < AntalLinjer(k.Kunde.VirkTalListe.get()); ++q) {
    TVirkTalObj* v = Linje(k, q);
    if (v == nullptr) continue;
    double r = 0;
    // The valuation principle picks the result that drives the wealth; a line with any other
    // principle is left untouched.
    if (v->GetVurdPrin(1) == 1) r = v->GetTal(1, kResultat);
    else if (v->GetVurdPrin(1) == 2) r = v->GetTal(1, kResultatDrift);
    else continue;
    const double bev = v->GetTal(1, kIndskud) - v->GetTal(1, kKontHaevet) - v->GetTal(1, kPrivatAnd);
    // Princip 1 adds up the wealth, Princip 2 finds the movement as the balance. Wealth 500,000,
    // result 200,000, deposits 10,000, withdrawals 120,000, private share 15,000 and movement
    // 5,000 give 580,000; starting from 580,000 the second branch gets the 5,000 back.
    if (v->Princip == 1) v->SetTal(1, kFormue, v->GetTal(2, kFormue) + r + bev + v->GetTal(1, kFormueBev));
    else if (v->Princip == 2) v->SetTal(1, kFormueBev, v->GetTal(1, kFormue) - v->GetTal(2, kFormue) - r - bev);
  }
}

void BeregnSumVirkTalPost(const TAcctContext& k, TSumVirkTalObj& sum, int row, int y) {
  const TVirkTalObj* v = Linje(k, row - 1);
  if (v == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](int kind) { return FordelBeloeb(i, v->GetTal(y, kind), v->Andel1); };
    sum.SetBeloeb4(i, row, P(kFormueBev));
    // Net withdrawals: the column is negative when more was deposited than withdrawn.
    sum.SetBeloeb5(i, row, P(kKontHaevet) - P(kIndskud));
    sum.SetBeloeb6(i, row, P(kPrivatAnd));
    // The two results are shown only for lines valued by the operating result, where they can
    // differ.
    if (v->GetVurdPrin(y) == 2) {
      sum.SetBeloeb7(i, row, P(kResultat));
      sum.SetBeloeb8(i, row, P(kResultatDrift));
    }
  }
}

void BeregnSumVirkTal(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(AntalLinjer(k.Kunde.VirkTalListe.get()), k.Sum.SumVirkTal, k.Sum.SumVirkTalSidsteAar, medSidsteAar,
                   [&](TSumVirkTalObj& s, int row, int y) {
                     const TVirkTalObj* v = Linje(k, row - 1);
                     // BeregnSumVirkTalPost does not write the wealth columns, so they are set
                     // here, and for this year only.
                     if (y == 1 && v != nullptr)
                       for (int i = 0; i <= 2; ++i) {
                         s.SetBeloeb1(i, row, FordelBeloeb(i, v->GetTal(2, kFormue), v->Andel1));
                         s.SetBeloeb2(i, row, FordelBeloeb(i, v->GetTal(1, kFormue), v->Andel1));
                         s.SetBeloeb3(i, row, s.GetBeloeb2(i, row) - s.GetBeloeb1(i, row));
                       }
                     BeregnSumVirkTalPost(k, s, row, y);
                   });
}

void OpdaterVirkTalFraVirk(TAcctContext& k, TVirkTalObj& line, const VirkRecType& b) {
  line.Tekst = b[V::VirkNavn];
  // The whole line belongs to the owner: 100 per cent to person 1, or 0 so that everything falls
  // to person 2.
  line.Andel1 = b[V::Driftleder] == 1 ? 100 : 0;
  line.SENr = SENrTal(b[V::SENr]);
  line.UnikNr = b[V::UnikNr];
  const auto h = b[V::HovedTal];
  line.SetTal(1, kResultat,
              h[HovedTalType::VResTotal1] + h[HovedTalType::AndKapIndk] + h[HovedTalType::AndKapIndkEjdAvanceMv] +
                  h[HovedTalType::UdlodInvFor]);
  // This form supplies both operating result and wealth, so Princip becomes 2 and the movement is
  // the balance. With other forms the line keeps its own wealth and principle.
  if (b[V::Skema569] == 2) {
    line.SetTal(1, kResultatDrift, b[V::S569][S569Type::Sum1]);
    line.SetTal(1, kFormue, b[V::S569][S569Type::Sum3]);
    line.Princip = 2;
  }
  const auto pp = Ejer(k, b);
  const auto fra = [&](business::KonstVisning<VSOOplType> vso) {
    line.SetTal(1, kPrivatAnd, vso[VSOOplType::VPrvAndel]);
    line.SetTal(1, kIndskud, vso[VSOOplType::VIndskud]);
    line.SetTal(1, kKontHaevet, vso[VSOOplType::VHaevn]);
  };
  if (FraKapitalposter(k, b)) {
    // Empty postings say nothing about withdrawals, so the amounts on the line are kept and not
    // replaced by zeros.
    if (KapitalposterNul(b)) return;
    const auto s = b[V::S569];
    line.SetTal(1, kPrivatAnd, s[S569Type::KapitalPost6]);
    line.SetTal(1, kIndskud, s[S569Type::KapitalPost3] + s[S569Type::KapitalPost4]);
    line.SetTal(1, kKontHaevet, s[S569Type::KapitalPost5]);
  } else if (pp[P::AntalVirk] > 1) {
    fra(b[V::VSOOpl]);
  } else {
    fra(pp[P::Input][InputType::VSOOpl]);
  }
}

TVirkTalObj& OpretVirkTalFraVirk(TAcctContext& k, const VirkRecType& b) {
  auto ny = std::make_unique<TVirkTalObj>();
  // The reference is taken before the pointer moves into the list; the object itself stays where
  // it is.
  TVirkTalObj& line = *ny;
  k.Kunde.VirkTalListe->Add(std::move(ny));
  OpdaterVirkTalFraVirk(k, line, b);
  return line;
}

TVirkTalObj* FindVirkTal(const TAcctContext& k, int unikNr) {
  for (int q = 0; q < AntalLinjer(k.Kunde.VirkTalListe.get()); ++q)
    if (TVirkTalObj* v = Linje(k, q); v != nullptr && v->UnikNr == unikNr) return v;
  return nullptr;
}

void SorterVirkTal(TAcctContext& k) { SorterEfterUnikNr<TVirkTalObj>(k.Kunde.VirkTalListe.get()); }

void OverfoerVirksomhederFraVirk(TAcctContext& k) {
  if (!k.KundeHarVirk || k.Kunde.VirkTalListe == nullptr) return;
  // Emptied before the data error check, so codes from an earlier transfer do not survive a failed
  // read.
  k.VirkKodeData = {};
  if (k.VirkDataFejl) return;
  bool person1 = false, person2 = false;
  for (int i = 0; i < AntalVirk(k); ++i) {
    const VirkRecType& b = k.VirkData.Virk(i + 1);
    const int unikNr = b[V::UnikNr];
    // Number 0 marks a line without a business, so such an entry could never be matched and is
    // passed over.
    if (unikNr == 0) continue;
    k.VirkKodeData.Virk[static_cast<std::size_t>(i)] = KodeEntry(b);
    bool& fyldt = b[V::Driftleder] == 1 ? person1 : person2;
    // The first business found for each person supplies that person's code entry; later ones do
    // not replace it.
    if (!fyldt) {
      k.VirkKodeData.Person[b[V::Driftleder] == 1 ? 0 : 1] = KodeEntry(b);
      fyldt = true;
    }
    if (TVirkTalObj* v = FindVirkTal(k, unikNr)) OpdaterVirkTalFraVirk(k, *v, b);
    else OpretVirkTalFraVirk(k, b);
  }
  // A line whose business has disappeared is kept with its figures but loses the link, so its
  // fields can be edited again.
  for (int q = AntalLinjer(k.Kunde.VirkTalListe.get()) - 1; q >= 0; --q)
    if (TVirkTalObj* v = Linje(k, q); v != nullptr && v->UnikNr != 0 && FindVirk(k, v->UnikNr) == nullptr)
      v->UnikNr = 0;
  // Sorted last, since new lines were added at the end and unlinked ones have changed number.
  SorterVirkTal(k);
}

bool HentMellemregning(const TAcctContext& k, int person, BeloebPar& a) {
  // Zeroed first, so the caller never sees old amounts when the answer is false.
  a = {0, 0};
  if (!HarVirkData(k)) return false;
  const auto pp = VirkPerson(k, person);
  const auto vso = pp[P::Input][InputType::VSOOpl];
  if (pp[P::UseVOiAar] == 1) {
    a = {vso[VSOOplType::VAfkast2], vso[VSOOplType::IndsKtoP2]};
    return true;
  }
  // Someone who left the scheme still has last year's balance, with 0 for this year.
  if (pp[P::UseVOExAar] == 1) {
    a = {0, vso[VSOOplType::IndsKtoP2]};
    return true;
  }
  return false;
}

TDivKapObj* FindMellemregningskonto(const TAcctContext& k, int person, int& index) {
  const base::TObjList* list = k.Kunde.TilgodeListe.get();
  for (int q = 0; q < AntalLinjer(list); ++q)
    if (auto* t = LinjeAt<TDivKapObj>(list, q); t != nullptr && t->Id == person) {
      index = q;
      return t;
    }
  // -1 goes with a null result, so index may be used only when an account was found.
  index = -1;
  return nullptr;
}

void OverfoerMellemregningskonto(TAcctContext& k) {
  if (!HarVirkData(k) || k.Kunde.TilgodeListe == nullptr) return;
  base::TObjList& list = *k.Kunde.TilgodeListe;
  // Person 2 goes first because new accounts are inserted at position 1; person 1's then lands
  // ahead of it.
  for (int p = 2; p >= 1; --p) {
    int index = -1;
    TDivKapObj* konto = FindMellemregningskonto(k, p, index);
    BeloebPar a{};
    if (HentMellemregning(k, p, a)) {
      if (konto != nullptr) {
        konto->SetTal(1, a[0]);
        // On a carried-over account last year's figure is already settled and must not be
        // overwritten.
        if (konto->Transfered == 0) konto->SetTal(2, a[1]);
      } else if (a[0] != 0 || a[1] != 0) {
        // Position 1 requires an entry 0, so an empty list first gets a blank one.
        if (list.Count() == 0) list.Add(std::make_unique<TDivKapObj>());
        auto ny = std::make_unique<TDivKapObj>();
        ny->Id = static_cast<std::uint8_t>(p);
        ny->Princip = k.Defaults.MellemKontoVurd;
        ny->Tekst = TilfoejPersonNavn(k, p, "Mellemregningskonto");
        ny->Andel1 = p == 2 ? 0 : 100;
        ny->SetTal(1, a[0]);
        ny->SetTal(2, a[1]);
        list.Insert(1, std::move(ny));
      }
    } else if (konto != nullptr) {
      // A carried-over account stays because it still holds last year's figure; one without such
      // history is removed.
      if (konto->Transfered != 0) konto->SetTal(1, 0);
      else list.Delete(index);
    }
  }
}

bool ErVirkTalKoblet(const TAcctContext& k, int index) {
  const TVirkTalObj* v = Linje(k, index);
  return v != nullptr && k.KundeHarVirk && v->UnikNr != 0;
}

bool ErKobletVirkSkema2(const TAcctContext& k, int index) {
  if (!ErVirkTalKoblet(k, index)) return false;
  const VirkRecType* b = FindVirk(k, Linje(k, index)->UnikNr);
  return b != nullptr && (*b)[V::Skema569] == 2;
}

bool ErVirkFormueUltimoLaast(const TAcctContext& k, int index) {
  const TVirkTalObj* v = Linje(k, index);
  // Locked when the linked form delivers the figure or when BeregnVirksomheder computes it, since
  // typed input would be overwritten.
  return v != nullptr && (ErKobletVirkSkema2(k, index) || v->Princip == 1);
}

bool ErVirkFormueBevLaast(const TAcctContext& k, int index) {
  const TVirkTalObj* v = Linje(k, index);
  // The movement is the balance under Princip 2, which the linked form also sets.
  return v != nullptr && (ErKobletVirkSkema2(k, index) || v->Princip == 2);
}

bool ErVirkHaevningerFraVirk(const TAcctContext& k, int index) {
  if (!ErVirkTalKoblet(k, index)) return false;
  const VirkRecType* b = FindVirk(k, Linje(k, index)->UnikNr);
  // Mirrors the early return in OpdaterVirkTalFraVirk: with empty postings nothing was
  // transferred, so the line's own amounts apply.
  return b != nullptr && !(FraKapitalposter(k, *b) && KapitalposterNul(*b));
}

bool ErMellemregningskonto(const TAcctContext& k, int index) {
  const TDivKapObj* t = LinjeAt<TDivKapObj>(k.Kunde.TilgodeListe.get(), index);
  return t != nullptr && k.KundeHarVirk && t->Id != 0;
}

}  // namespace quarel::accounting
