/*
 * Describes five fixed-row tables as data plus callbacks: four tax and contribution accounts and
 * the back-shifted income year. Context, person, row and column arrive with each call, so a table
 * holds no customer's figures and one static instance serves everyone. Rows count from 1 and are
 * turned into a field or a kind of amount through the arrays here. Reading, writing and locking
 * are settled in the callbacks, while beregn and summer lean on the calculation functions, the
 * sums being read from the context's Sum afterwards.
 */
#include "accounting/forms/skatte_konti.h"

#include <array>

#include "accounting/calc/income.h"
#include "accounting/calc/tax_payments.h"
#include "accounting/income_items.h"
#include "accounting/tax_accounts.h"

namespace quarel::accounting::forms {

namespace {

using Praedikat = bool (*)(const TAcctContext&, int person, int column);
using Overfoert = bool (*)(const TAcctContext&, int person);

// Last year's column stays as it was taken over until the year is unlocked.
bool SidsteAarLaast(const TAcctContext& k, bool overfoert, int c) {
  return c == 2 && overfoert && k.Kunde.UnlockExYear == 0;
}

std::vector<SumRaekke> IAlt(const T4KolonneObj& s) {
  return {{{false, s.Tekst, 0}, {true, {}, s.Beloeb1}, {true, {}, s.Beloeb2}, {true, {}, s.Beloeb3}}};
}

// What the four accounts have in common: their two year columns, the strip, the person button.
FastRaekkeTabel Konto(PRSkaermType type, int raekker) {
  // The common part must come first: ATabel reads the row count set here, and the callers then add
  // their own callbacks.
  FastRaekkeTabel t;
  t.type = type;
  t.raekker = raekker;
  t.kolonner = 2;
  // One width more than kolonner, because the row text stands before the two year columns.
  t.bredder = {383, 70, 70};
  // Matches the four cells IAlt puts in its row: a text and three amounts.
  t.sumBredder = {70, 70, 70, 70};
  t.personKnap = true;
  t.enterLangsRaekken = true;
  return t;
}

// ---- tax and contribution of earlier years

constexpr std::array<Amounts<2> TSkatAmbiObj::*, 9> kSkatFelter = {&TSkatAmbiObj::Primo,
                                                                   &TSkatAmbiObj::Tilgode,
                                                                   &TSkatAmbiObj::Skyldig,
                                                                   &TSkatAmbiObj::TilgodeKapSkat,
                                                                   &TSkatAmbiObj::SkyldigKapSkat,
                                                                   &TSkatAmbiObj::Betalt,
                                                                   &TSkatAmbiObj::Udbetalt,
                                                                   nullptr,
                                                                   &TSkatAmbiObj::BerTilgodeSkyldig};

// Row r of an account of earlier years; row 8, the residual tax, only the tax account has.
Amounts<2>& Felt(TSkatAmbiObj& a, int r) {
  // The cast needs an object that really is a TSkatObj, so row 8 may be asked for only on the
  // nine-row table; the contribution table stops at row 7. The test must also come before the
  // array is read, as kSkatFelter holds a null member pointer in that place.
  if (r == 8) return static_cast<TSkatObj&>(a).RestSkat;
  return a.*kSkatFelter[static_cast<std::size_t>(r - 1)];
}

// Rows 2 and 4 are the receivable, 3 and 5 the debt: the sign of the year's primo rules one pair out.
bool PrimoLaast(const TAcctContext& k, int p, int r, int c, Praedikat negativ, Praedikat positiv) {
  // Tested per column, so this year and last year can have different pairs locked. When neither
  // predicate holds, all four rows stay open.
  if (r == 2 || r == 4) return negativ(k, p, c);
  if (r == 3 || r == 5) return positiv(k, p, c);
  return false;
}

// Fills in the callbacks for an account of earlier years. The account is given as a member pointer
// and looked up anew in each call, so the callbacks hold no pointer to a person's object. The row
// count must already be set, since only a table of nine rows has row 8 among those without a sign.
template <class Konto>
void ATabel(FastRaekkeTabel& t, std::unique_ptr<Konto> TPersonObj::*konto, Overfoert overfoert, Praedikat negativ,
            Praedikat positiv) {
  t.udenFortegn = t.raekker == 9 ? std::vector<int>{6, 7, 8} : std::vector<int>{6, 7};
  t.hent = [konto](TAcctContext& k, int p, int r, int c) { return Felt(*(k.Person(p).*konto), r)[c]; };
  t.saet = [konto](TAcctContext& k, int p, int r, int c, double v) { Felt(*(k.Person(p).*konto), r)[c] = v; };
  // The locks add up. With an account taken over and UnlockExYear at 1, last year's row 1 opens,
  // but this year's row 1 stays locked, because that test does not look at the unlocking.
  t.laast = [overfoert, negativ, positiv](TAcctContext& k, int p, int r, int c) {
    const bool o = overfoert(k, p);
    // Row 9 is computed from last year.
    return SidsteAarLaast(k, o, c) || (r == 1 && c == 1 && o) || (r == 9 && c == 1) ||
           PrimoLaast(k, p, r, c, negativ, positiv);
  };
  // Hands out a plain pointer; the person keeps ownership of the account.
  t.post = [konto](TAcctContext& k, int p) -> TBasisObj* { return (k.Person(p).*konto).get(); };
}

FastRaekkeTabel LavSkat() {
  FastRaekkeTabel t = Konto(skaerm::SkASkat, 9);
  ATabel(t, &TPersonObj::SkatObj, &ErSkatKontoOverfoert, &ErSkatKontoPrimoNegativ, &ErSkatKontoPrimoPositiv);
  t.beregn = &BeregnSkatKonto;
  t.summer = [](TAcctContext& k, int p) {
    // Has to run before k.Sum.SumSkatKonto is read on the next line, or the row would show the
    // previous sums.
    BeregnSumSkatKonto(k, p);
    return IAlt(k.Sum.SumSkatKonto);
  };
  return t;
}

FastRaekkeTabel LavAMBidrag() {
  FastRaekkeTabel t = Konto(skaerm::SkABidr, 7);
  // The contribution account is a tax account without the residual tax; the rows it shows are the first seven.
  ATabel(t, &TPersonObj::SkatAmbiObj, &ErAMBidragKontoOverfoert, &ErAMBidragKontoPrimoNegativ,
         &ErAMBidragKontoPrimoPositiv);
  t.beregn = &BeregnAMBidragKonto;
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumAMBidragKonto(k, p);
    return IAlt(k.Sum.SumAMBidragKonto);
  };
  return t;
}

// ---- B-tax and contribution on B-income

// The kinds of TBSkatAmbiObj by row; -1 and -2 are B-tax's voluntary payment and its repayment.
constexpr std::array<int, 5> kBSkatArter = {0, 1, 4, -1, -2};
// Rows 3 and 4 swap the order of the kinds: row 3 reads kind 3 and row 4 reads kind 2.
constexpr std::array<int, 5> kBBidragArter = {0, 1, 3, 2, 4};

// Serves both B accounts; the arter array alone decides which amount a row shows. On B-tax, row 3
// gives index 2 and so kind 4, while row 4 gives -1 and goes to GetIndbetalt instead of GetTal.
template <class Konto>
void BTabel(FastRaekkeTabel& t, std::unique_ptr<Konto> TPersonObj::*konto, const std::array<int, 5>& arter,
            Overfoert overfoert) {
  t.udenFortegn = {2, 3, 4, 5};
  t.hent = [konto, arter](TAcctContext& k, int p, int r, int c) {
    Konto& a = *(k.Person(p).*konto);
    const int art = arter[static_cast<std::size_t>(r - 1)];
    // Decided at compile time, so the contribution account need not have the payment methods; its
    // kinds are all 0 or above.
    if constexpr (std::is_same_v<Konto, TBSkatObj>)
      if (art < 0) return art == -1 ? a.GetIndbetalt(c) : a.GetTilbagebetalt(c);
    return a.GetTal(c, art);
  };
  t.saet = [konto, arter](TAcctContext& k, int p, int r, int c, double v) {
    Konto& a = *(k.Person(p).*konto);
    const int art = arter[static_cast<std::size_t>(r - 1)];
    if constexpr (std::is_same_v<Konto, TBSkatObj>)
      if (art < 0) {
        if (art == -1) a.SetIndbetalt(c, v);
        else a.SetTilbagebetalt(c, v);
        // Keeps -1 and -2, which are no kinds of the account, from reaching SetTal.
        return;
      }
    a.SetTal(c, art, v);
  };
  t.laast = [overfoert](TAcctContext& k, int p, int r, int c) {
    const bool o = overfoert(k, p);
    return SidsteAarLaast(k, o, c) || (r == 1 && c == 1 && o);
  };
  t.post = [konto](TAcctContext& k, int p) -> TBasisObj* { return (k.Person(p).*konto).get(); };
}

FastRaekkeTabel LavBSkat() {
  FastRaekkeTabel t = Konto(skaerm::SkBSkat, 5);
  BTabel(t, &TPersonObj::BSkatObj, kBSkatArter, &ErSkatKontoOverfoertBSkat);
  t.beregn = &BeregnBSkatKonto;
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumBSkatKonto(k, p);
    return IAlt(k.Sum.SumBSkatKonto);
  };
  return t;
}

FastRaekkeTabel LavBAMBidrag() {
  FastRaekkeTabel t = Konto(skaerm::SkBBidr, 5);
  BTabel(t, &TPersonObj::BSkatAmbiObj, kBBidragArter, &ErAMBidragKontoOverfoertB);
  // The two shares of the assessed contribution are kept but not shown.
  const auto laast = t.laast;
  // Wraps the test BTabel made. The copy taken above is needed, as a lambda calling t.laast itself
  // would call itself without end.
  t.laast = [laast](TAcctContext& k, int p, int r, int c) { return r == 3 || r == 4 || laast(k, p, r, c); };
  // Hidden instead of removed, so the numbering holds and row 5 still reads kind 4.
  t.raekkeSkjult = [](TAcctContext&, int r) { return r == 3 || r == 4; };
  t.beregn = &BeregnBAMBidragKonto;
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumBAMBidragKonto(k, p);
    return IAlt(k.Sum.SumBAMBidragKonto);
  };
  return t;
}

// ---- the back-shifted income year

constexpr std::array<double TForskudtIndkObj::*, 7> kForskudtFelter = {
    &TForskudtIndkObj::Indkomst,   &TForskudtIndkObj::AMBidrag,   &TForskudtIndkObj::SPBidrag,
    &TForskudtIndkObj::Jubi,       &TForskudtIndkObj::JubiGammel, &TForskudtIndkObj::ForskerLoen,
    &TForskudtIndkObj::ForskerJubi};

// The totals of this year's lines with the stored shares, each capped at its total.
ForskudtIndkRec ForskudtRec(const TAcctContext& k, int p) {
  // Works on a copy: the stored shares go in first, because the calculation caps them against the
  // totals, and the person's object is left as it was.
  ForskudtIndkRec rec{};
  const TForskudtIndkObj& f = *k.Person(p).ForskudtIndkObj;
  for (std::size_t i = 0; i < rec.size(); ++i) rec[i].Forskudt = f.*kForskudtFelter[i];
  BeregnForskudtIndkomst(k, p, rec);
  return rec;
}

// The columns are not years here: 1 is the total, 2 the stored share and 3 the rest. That is why
// neither Konto nor SidsteAarLaast is used, and column 2 is the one open for entry.
FastRaekkeTabel LavForskudt() {
  FastRaekkeTabel t;
  t.type = skaerm::IndFors;
  t.raekker = 7;
  t.kolonner = 3;
  t.bredder = {469, 98, 98, 98};
  t.min = 0;
  t.raekkeTekster = {"Lønindkomst",
                     "AM-bidrag",
                     "SP-bidrag",
                     "Jubilæumsgratialer, nye regler",
                     "Jubilæumsgratialer, gamle regler",
                     "Forskerløn mv.",
                     "Forskerjubilæumsgratiale, omfattet af § 7U"};
  t.hent = [](TAcctContext& k, int p, int r, int c) {
    const auto i = static_cast<std::size_t>(r - 1);
    // Shows the share as stored, not as capped; the two agree once beregn has run. The other
    // columns compute the whole record afresh for each cell.
    if (c == 2) return k.Person(p).ForskudtIndkObj.get()->*kForskudtFelter[i];
    const ForskudtIndkEntry e = ForskudtRec(k, p)[i];
    return c == 1 ? e.Beloeb : e.Rest;
  };
  t.saet = [](TAcctContext& k, int p, int r, int c, double v) {
    // Totals and rests are derived, so a value for those columns is dropped.
    if (c == 2) k.Person(p).ForskudtIndkObj.get()->*kForskudtFelter[static_cast<std::size_t>(r - 1)] = v;
  };
  t.laast = [](TAcctContext&, int, int r, int c) { return c != 2 || r == 2 || r == 3; };
  t.raekkeSkjult = [](TAcctContext&, int r) { return r == 2 || r == 3; };
  // A share above its total is capped, and stored so.
  t.beregn = [](TAcctContext& k, int p) {
    // With a total of 100 and a share of 130 entered, the record comes back with 100, and the loop
    // stores that over the 130.
    const ForskudtIndkRec rec = ForskudtRec(k, p);
    TForskudtIndkObj& f = *k.Person(p).ForskudtIndkObj;
    for (std::size_t i = 0; i < rec.size(); ++i) f.*kForskudtFelter[i] = rec[i].Forskudt;
  };
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumForskudtIndk(k, p);
    std::vector<SumRaekke> raekker;
    for (const ForskudtSumRow& s : k.Sum.SumForskudtIndk)
      raekker.push_back({{false, std::to_string(s.SkNr), 0}, {false, s.Tekst, 0}, {true, {}, s.Beloeb}});
    return raekker;
  };
  // Widths of the three cells summer makes: number, text and amount. The text is cell 1, counted
  // from 0.
  t.sumBredder = {43, 400, 98};
  t.sumTekstKolonne = 1;
  t.post = [](TAcctContext& k, int p) -> TBasisObj* { return k.Person(p).ForskudtIndkObj.get(); };
  t.stribeEfterIndstillinger = true;
  t.enterLangsRaekken = true;
  t.dropKolonne = 2;
  t.hjaelpPrRaekke = false;
  t.modal = true;
  return t;
}

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference; the four functions below work the same way.
const FastRaekkeTabel& SkatKontoTabel() {
  static const FastRaekkeTabel t = LavSkat();
  return t;
}

const FastRaekkeTabel& AMBidragKontoTabel() {
  static const FastRaekkeTabel t = LavAMBidrag();
  return t;
}

const FastRaekkeTabel& BSkatKontoTabel() {
  static const FastRaekkeTabel t = LavBSkat();
  return t;
}

const FastRaekkeTabel& BAMBidragKontoTabel() {
  static const FastRaekkeTabel t = LavBAMBidrag();
  return t;
}

const FastRaekkeTabel& ForskudtIndkTabel() {
  static const FastRaekkeTabel t = LavForskudt();
  return t;
}

}  // namespace quarel::accounting::forms
