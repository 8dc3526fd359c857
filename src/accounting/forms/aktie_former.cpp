/*
 * Builds the two input-card tables for securities, one for shares and one for investment
 * certificates. LavAktie and LavInvest each fill an AktieKort with code columns, amount rows,
 * computed rows and calculation functions; LavKort turns it into a KortFormTabel and adds the
 * price and lock rules both cards share. AktieTabel and InvestTabel build their table on the first
 * call and hand out the same object afterwards. Rows are known by their position in raekker,
 * counted from 1, so inserting or moving a row means renumbering beregnet, foersteHandel,
 * sidsteHandel and the literals 1, 2 and 3 in LavKort.
 */
#include "accounting/forms/aktie_former.h"

#include <algorithm>
#include <initializer_list>

#include "accounting/calc/bonds.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/shares.h"
#include "accounting/customer.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/vpapir_kort.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_hoved.h"

namespace quarel::accounting::forms {

namespace {

constexpr double kPositivMaks = 999'999'999;
// Passed only for the realised amount and the two regulation rows, which may be negative; the
// other rows keep the minimum 0.
constexpr double kNegativMin = -99'999'999;

// An amount row of the holding's year columns by its accessors; a number of shares or certificates has two
// decimals.
template <class Item>
KortRaekke Raekke(double (Item::*hent)(int) const, void (Item::*saet)(int, double), double min = 0) {
  KortRaekke r;
  // The accessor pointers are captured by value, since the lambdas live on in the table. The cast
  // is to a reference, so a holding of another class throws std::bad_cast instead of giving a null
  // pointer.
  r.tal = [hent](const TBasisObj& i, int aar) { return (dynamic_cast<const Item&>(i).*hent)(aar); };
  r.saetTal = [saet](TBasisObj& i, int aar, double v) { (dynamic_cast<Item&>(i).*saet)(aar, v); };
  r.min = min;
  r.max = kPositivMaks;
  return r;
}

// Takes no minimum, so a count can't go below 0.
template <class Item>
KortRaekke Antal(double (Item::*hent)(int) const, void (Item::*saet)(int, double)) {
  KortRaekke r = Raekke<Item>(hent, saet);
  r.decimaler = 2;
  return r;
}

bool Blandt(int r, std::initializer_list<int> raekker) {
  return std::find(raekker.begin(), raekker.end(), r) != raekker.end();
}

// What the shares' and the certificates' cards have apart beyond the securities' card.
struct AktieKort : VPapirKort {
  // Element 0 is row 1 to the lock rules.
  std::vector<KortRaekke> raekker;
  // This year's rows the recalculation computes; the trade rows of this year when the trades are lines.
  std::vector<int> beregnet;
  // Both ends belong to the range.
  int foersteHandel, sidsteHandel;
  // When true, the trades are lines: this year's trade rows are locked, and so are last year's
  // rows 1 and 3.
  bool (*tilAfgSpec)(const TAcctContext&, int);
  // Decides which of two inputs is open this year: true opens the value on row 2 and locks the
  // price, false does the reverse.
  bool (*kursvaerdiIndtastet)(const TAcctContext&, int);
  // When true, last year's value on row 2 is locked.
  bool (*udenPrimo)(const TAcctContext&, int);
  void (*beregn)(TAcctContext&);
  // The tax module's screen "&Aktieindk." asks for; 0 for a card without the button.
  std::uint32_t aktieSkaerm = 0;
  // Header columns a holding under the securities lock keeps open.
  std::vector<int> laasFri;
  int hjaelpOverskrift = 30;
};

KortFormTabel LavKort(const AktieKort& v) {
  // Must come first: it assigns the whole table, and the lines below then set what these two cards
  // have differently.
  KortFormTabel t = LavVPapirKort(v);
  t.inputKolonner = 4;
  t.kolonneDetteAar = 2;
  t.kolonneSidsteAar = 3;
  t.inputBredder = {86, 98, 98};
  t.raekker = v.raekker;
  // "Ultimo kurs" of one share or certificate, on the value's row; computed when the value is entered.
  t.prisRaekke = 2;
  // Both accessors are fixed to column 1, so the price read and set is this year's.
  t.priser = {KortPris{1, [](const TBasisObj& i) { return dynamic_cast<const TVPapirObj&>(i).GetKurs(1); },
                       [](TBasisObj& i, double kurs) { dynamic_cast<TVPapirObj&>(i).SetKurs(1, kurs); }}};
  // Copies the function pointer out of v, which is a local of the calling builder and gone when
  // the table is used.
  t.prisLaas = [f = v.kursvaerdiIndtastet](TAcctContext& k, int e, int) { return f(k, e); };
  t.laasFriHeader = v.laasFri;
  t.hjaelpOverskrift = v.hjaelpOverskrift;
  // Captures a copy of the whole v for the same reason. The tests run in order: row 2 is settled
  // first and never reaches the others, then come this year's computed rows, then the locks that
  // apply only when the trades are lines.
  t.inputLaas = [v](TAcctContext& k, int e, int r, int aar) {
    if (r == 2) return aar == 1 ? !v.kursvaerdiIndtastet(k, e) : v.udenPrimo(k, e);
    if (aar == 1 && std::find(v.beregnet.begin(), v.beregnet.end(), r) != v.beregnet.end()) return true;
    if (!v.tilAfgSpec(k, e)) return false;
    // On the share card with trades as lines, row 10 is locked this year because 9 <= 10 <= 12,
    // while last year it stays open, as only rows 1 and 3 are locked there.
    return aar == 2 ? Blandt(r, {1, 3}) : r >= v.foersteHandel && r <= v.sidsteHandel;
  };
  t.beregn = v.beregn;
  t.aktieSkaerm = v.aktieSkaerm;
  return t;
}

const std::vector<std::string> kInputPrincip = {"Kursværdi beregnes", "Kursværdi indtastes"};

KortFormTabel LavAktie() {
  using I = TAktieObj;
  using P = TVPapirObj;
  AktieKort v;
  v.type = skaerm::VAktie;
  v.art = VPapirArt::Aktie;
  // The valuation principle is the accounts' own choice, whatever the securities program says.
  v.laasFri = {4};
  v.liste = &TRKundeObj::AktieListe;
  v.nyPost = [] { return std::make_unique<I>(); };
  v.koder = {KodeKolonne(TalKolonne(&P::FType, 1, 43), "Vælg type", 8300,
                         {"Aktier, noterede i dansk depot", "Aktier, unoterede, ej indberettet til SKAT",
                          "Aktier, noterede ej i dansk depot", "Aktier, unoterede, indberettet til SKAT"},
                         Vaelger::Type),
             KodeKolonne(TalKolonne(&P::Princip, 1, 43), "Vælg inputprincip", 8500, kInputPrincip),
             KodeKolonne(TalKolonne(&P::VurdPrincip, 1, 43), "Vælg vurderingsprincip", 3303,
                         {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"})};
  // Header column 2 is the first entry of koder, so the order here, in koder and in kodeFejl must
  // agree; the 4 in laasFri means VurdPrincip by the same count.
  v.kode = [](const P& p, int c) -> int { return c == 2 ? p.FType : c == 3 ? p.Princip : p.VurdPrincip; };
  v.kodeFejl = {{2, "Ugyldig type"}, {3, "Ugyldigt princip"}, {4, "Ugyldigt vurderingsprincip"}};
  v.raekker = {Antal<P>(&P::GetNominel, &P::SetNominel),
               Raekke<P>(&P::GetKursValue, &P::SetKursValue),
               Raekke<P>(&P::GetAnskafSum, &P::SetAnskafSum),
               Raekke<I>(&I::GetUdbytteMed, &I::SetUdbytteMed),
               Raekke<I>(&I::GetUdbytteUden, &I::SetUdbytteUden),
               Raekke<I>(&I::GetAktIndGev, &I::SetAktIndGev),
               Raekke<I>(&I::GetAktIndTab, &I::SetAktIndTab),
               Raekke<P>(&P::GetRealiseret, &P::SetRealiseret, kNegativMin),
               Antal<P>(&P::GetTilNominel, &P::SetTilNominel),
               Raekke<P>(&P::GetTilKursValue, &P::SetTilKursValue),
               Antal<P>(&P::GetAfgNominel, &P::SetAfgNominel),
               Raekke<P>(&P::GetAfgKursValue, &P::SetAfgKursValue),
               Raekke<P>(&P::GetKursRegAfgang, &P::SetKursRegAfgang, kNegativMin),
               Raekke<P>(&P::GetKursRegBehold, &P::SetKursRegBehold, kNegativMin)};
  // Counted in the list above: nominal, acquisition sum, realised and the two regulations.
  v.beregnet = {1, 3, 8, 13, 14};
  v.foersteHandel = 9;
  v.sidsteHandel = 12;
  v.tilAfgSpec = &ErAktieTilAfgSpec;
  v.kursvaerdiIndtastet = &ErAktieKursvaerdiIndtastet;
  v.udenPrimo = &ErAktieUdenPrimo;
  v.beregn = &BeregnAktier;
  v.beregnSum = &BeregnSumAktie;
  // The order of the values is the order of the sum columns, not that of the accessor numbers;
  // sorting them would put ultimo before the regulation.
  v.sum = [](TAcctContext& k, int p, int q) -> std::vector<double> {
    const TSumAktieObj& s = k.Sum.SumAktie;
    // Primo, the regulation, ultimo, the dividends with tax withheld, the share income.
    return {s.GetBeloeb1(p, q), s.GetBeloeb3(p, q), s.GetBeloeb2(p, q), s.GetBeloeb5(p, q), s.GetBeloeb4(p, q)};
  };
  v.sletNavn = "aktien";
  return LavKort(v);
}

KortFormTabel LavInvest() {
  using I = TInvesteringObj;
  using P = TVPapirObj;
  AktieKort v;
  v.type = skaerm::VInvest;
  v.art = VPapirArt::Investering;
  v.hjaelpOverskrift = 50;
  v.liste = &TRKundeObj::InvesteringsListe;
  v.nyPost = [] { return std::make_unique<I>(); };
  v.koder = {KodeKolonne(TalKolonne(&P::FType, 1, 43), "Vælg type", 8300,
                         {"Investeringsbeviser, noterede, indberettet til SKAT",
                          "Investeringsbeviser, noterede, ej indberettet til SKAT",
                          "Investeringsbeviser, unoterede, indberettet til SKAT",
                          "Investeringsbeviser, unoterede, ej indberettet til SKAT"},
                         Vaelger::Type),
             KodeKolonne(TalKolonne(&P::PapirType, 1, 43), "Vælg papirtype", 8300,
                         {"Aktiebaseret", "Obligationsbaseret", "Investeringsselskab"}, Vaelger::Type),
             KodeKolonne(TalKolonne(&P::Princip, 1, 43), "Vælg inputprincip", 8500, kInputPrincip)};
  // Princip is column 4 here but column 3 on the share card, so the column numbers can't be
  // carried over from one card to the other.
  v.kode = [](const P& p, int c) -> int { return c == 2 ? p.FType : c == 3 ? p.PapirType : p.Princip; };
  v.kodeFejl = {{2, "Ugyldig type"}, {3, "Ugyldig type akt/obl"}, {4, "Ugyldigt princip"}};
  v.raekker = {Antal<P>(&P::GetNominel, &P::SetNominel),
               Raekke<P>(&P::GetKursValue, &P::SetKursValue),
               Raekke<P>(&P::GetAnskafSum, &P::SetAnskafSum),
               Raekke<I>(&I::GetAktIndUdlod, &I::SetAktIndUdlod),
               Raekke<I>(&I::GetAktIndUdlodEjUSkat, &I::SetAktIndUdlodEjUSkat),
               Raekke<I>(&I::GetKapIndUdlod, &I::SetKapIndUdlod),
               Raekke<I>(&I::GetEjSKUdlod, &I::SetEjSKUdlod),
               Raekke<I>(&I::GetKapIndUdlodEjUSkat, &I::SetKapIndUdlodEjUSkat),
               Raekke<I>(&I::GetEjSkUdlodEjUSkat, &I::SetEjSkUdlodEjUSkat),
               Raekke<I>(&I::GetAktIndGev, &I::SetAktIndGev),
               Raekke<I>(&I::GetAktIndTab, &I::SetAktIndTab),
               Raekke<I>(&I::GetKapIndGev, &I::SetKapIndGev),
               Raekke<I>(&I::GetKapIndTab, &I::SetKapIndTab),
               Raekke<P>(&P::GetRealiseret, &P::SetRealiseret, kNegativMin),
               Antal<P>(&P::GetTilNominel, &P::SetTilNominel),
               Raekke<P>(&P::GetTilKursValue, &P::SetTilKursValue),
               Antal<P>(&P::GetAfgNominel, &P::SetAfgNominel),
               Raekke<P>(&P::GetAfgKursValue, &P::SetAfgKursValue),
               Raekke<P>(&P::GetKursRegAfgang, &P::SetKursRegAfgang, kNegativMin),
               Raekke<P>(&P::GetKursRegBehold, &P::SetKursRegBehold, kNegativMin)};
  // Six more distribution and gain rows come before the realised amount than on the share card, so
  // each number after 3 is 6 higher: 8 becomes 14, 13 becomes 19, and the trades 9 to 12 become 15
  // to 18.
  v.beregnet = {1, 3, 14, 19, 20};
  v.foersteHandel = 15;
  v.sidsteHandel = 18;
  v.tilAfgSpec = &ErInvesteringTilAfgSpec;
  v.kursvaerdiIndtastet = &ErInvesteringKursvaerdiIndtastet;
  v.udenPrimo = &ErInvesteringUdenPrimo;
  v.beregn = &BeregnInvesteringsbeviser;
  v.beregnSum = &BeregnSumInvestering;
  // Gives five values like the share card, the last two each added up from three amounts; Beloeb8
  // enters neither.
  v.sum = [](TAcctContext& k, int p, int q) -> std::vector<double> {
    const TSumInvesteringObj& s = k.Sum.SumInvestering;
    // Primo, the regulation, ultimo, share income and capital income; the tax-free distributions nowhere.
    return {s.GetBeloeb1(p, q), s.GetBeloeb3(p, q), s.GetBeloeb2(p, q),
            s.GetBeloeb4(p, q) + s.GetBeloeb6(p, q) + s.GetBeloeb10(p, q),
            s.GetBeloeb5(p, q) + s.GetBeloeb7(p, q) + s.GetBeloeb9(p, q)};
  };
  v.sletNavn = "investeringsbeviset";
  v.aktieSkaerm = kSkaermInvest;
  return LavKort(v);
}

}  // namespace

// The static local is initialised once, even with several threads calling, and the reference stays
// valid until the program ends. LavAktie reads kInputPrincip, so the first call must come after
// this file's static initialisation.
const KortFormTabel& AktieTabel() {
  static const KortFormTabel t = LavAktie();
  return t;
}

// The same lifetime and first-call rule as AktieTabel.
const KortFormTabel& InvestTabel() {
  static const KortFormTabel t = LavInvest();
  return t;
}

}  // namespace quarel::accounting::forms
