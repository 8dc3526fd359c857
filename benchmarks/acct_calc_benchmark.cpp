// The accounting calculations of the income side and the securities for a large customer: the windows and the
// statements run them after every change. A customer of 4,000 items (for each person 500 salary lines, 100 of each
// other income kind and 200 deductions; 300 bonds, 200 mortgage deeds, 300 shares and 200 certificates, every tenth
// security specified by four trades) recalculated and summed with last year; and the trade derivation of one share of
// 5,000 trades. The balance side likewise: a customer of 3,400 items (500 loans with market-value part and raising,
// 500 bank accounts, 200 of each cash, receivable, other debt, untaxed income and consumption line, 300 let properties
// of three letting lines, 300 assets, 200 partnership shares and 200 equalisation accounts) recalculated and summed
// with last year. And the business areas of a couple: a business block of 20 businesses with retained profit and
// cycle equalisation at every rate for both persons, 300 business lines (20 of them linked) and 300 reserves, linked
// to the business module, recalculated and summed with last year, as every opening does. And the work before every
// tax-calculation request and every close: the SK value table of a customer of 7,400 items and its transfer into the
// customer file's tax data.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/bank.h"
#include "accounting/calc/bonds.h"
#include "accounting/calc/business.h"
#include "accounting/calc/business_data.h"
#include "accounting/calc/cash.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/deductions.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/income.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/property.h"
#include "accounting/calc/reserves.h"
#include "accounting/calc/shares.h"
#include "accounting/calc/tax_payments.h"
#include "accounting/calc/trades.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/shell/overfoersel.h"
#include "accounting/year_figures.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/user_interaction.h"

namespace {

using namespace quarel::accounting;
namespace base = quarel::base;
namespace customer_data = quarel::customer_data;
namespace platform = quarel::platform;

// Both number tables are indexed with i % 8, so they must keep eight entries or the index must
// change with them.
constexpr std::uint16_t kLonSkNr[] = {202, 311, 207, 210, 304, 317, 253, 256};
constexpr std::uint16_t kFradragSkNr[] = {458, 439, 417, 449, 411, 412, 429, 460};

// The year is the calendar year 2014, 1 January to 31 December. The master data file written for
// the transfer benchmark takes it from here too, so context and file agree on the period.
customer_data::StamdataRecType Aaret() {
  customer_data::StamdataRecType sd;
  sd.SetCivilSt(1);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
  sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
  return sd;
}

// A customer to calculate on: its context over the year's master data, messages and questions answered silently.
struct Opsaetning {
  // ctx is built from the member kunde and not from the parameter k, which is empty after the
  // move. The year is set last, when the context exists.
  explicit Opsaetning(std::unique_ptr<TRKundeObj> k) : kunde(std::move(k)), ctx(*kunde) { ctx.SaetStamdata(Aaret()); }
  // The order of the members matters, since they are built from top to bottom and destroyed in
  // reverse. scope refers to silent and ctx to *kunde, so each must come after what it uses. The
  // silent answers are then in place before the context is built and until it is gone.
  platform::SilentUserInteraction silent;
  platform::ScopedUserInteraction scope{silent};
  std::unique_ptr<TRKundeObj> kunde;
  TAcctContext ctx;
};

// The list takes over the item, and the caller fills in the rest through the returned reference
// after the item has joined the list. The reference holds only as long as the item stays there.
template <class T>
T& Ny(base::TObjList& list, int i) {
  auto item = std::make_unique<T>();
  item->Tekst = "Linje " + std::to_string(i);
  return TilfoejPost(list, std::move(item));
}

// Gives p its own trades: one line left as its constructor made it, then n filled ones, so the
// call adds n + 1 lines.
template <class Line>
void Handler(TVPapirObj& p, int n, int seed) {
  p.TilAfgSpecBool = 1;
  p.TilAfgListe->Add(std::make_unique<Line>());
  for (int t = 0; t < n; ++t) {
    auto l = std::make_unique<Line>();
    // The step of 37 days, wrapped at 365, puts the trades out of date order: with seed 7 the
    // offsets start 7, 44, 81 and the eleventh is 12. As 37 and 365 have no common factor, 365
    // trades in a row get different dates. The 5,000 trades of the single share therefore fall 13
    // or 14 to a date.
    l->Dato = 151211 + (t * 37 + seed) % 365;
    // Two lines of 100 are followed by one of -40, so in list order the running nominal goes 100,
    // 200, 160, 260 and never falls below zero.
    l->Nominel = t % 3 == 2 ? -40.0 : 100.0;
    l->Kurs = 90 + (t + seed) % 30;
    l->Princip = 1;
    p.TilAfgListe->Add(std::move(l));
  }
}

// T is the security class and Line the trade class that belongs to it. Neither can be deduced from
// the arguments, so each call names both.
template <class T, class Line>
void Papirer(base::TObjList& list, int n) {
  for (int i = 1; i <= n; ++i) {
    T& p = Ny<T>(list, i);
    // Even items get 100 and odd ones 60, while FType on the next line runs through 1 to 3. As 2
    // and 3 have no common factor, every pairing of share and type turns up within six items.
    p.Andel1 = static_cast<std::uint8_t>(i % 2 == 0 ? 100 : 60);
    p.FType = static_cast<std::uint8_t>(1 + i % 3);
    p.SetNominel(2, 1000 + i);
    p.SetKursValue(2, 1010 + i);
    p.SetAnskafSum(2, 990 + i);
    p.SetTilNominel(1, 200);
    p.SetTilKursValue(1, 210);
    p.SetAfgNominel(1, 100);
    p.SetAfgKursValue(1, 104);
    p.SetKurs(1, 101);
    // The item number is also the seed, so the trade dates and rates differ from one security to
    // the next. Of 300 items, 30 get trades; the others keep only the totals set above.
    if (i % 10 == 0) Handler<Line>(p, 4, i);
  }
}

std::unique_ptr<TRKundeObj> StorKunde() {
  auto kunde = std::make_unique<TRKundeObj>();
  for (int person = 1; person <= 2; ++person) {
    TPersonObj& p = kunde->GetPerson(person);
    for (int i = 1; i <= 500; ++i) {
      auto& l = Ny<TLonIndkObj>(*p.LonIndkList, i);
      // Counting starts at 1, so the first line takes entry 1 of the table (311) and the eighth
      // takes entry 0 (202).
      l.SkNr = kLonSkNr[i % 8];
      l.SetIndkomst(1, 1000 * i);
      l.SetASkat(1, 300 * i);
      l.SetAMBidrag(1, 80 * i);
    }
    for (int i = 1; i <= 100; ++i) {
      Ny<TSoIndkObj>(*p.SoIndkList, i).SkNr = 272;
      Ny<TPersGoderObj>(*p.PersGoderList, i).SetIndkomst(1, 100 * i);
      auto& j = Ny<TJubiIndkObj>(*p.JubiIndkListe, i);
      j.FType = static_cast<std::uint8_t>(1 + i % 3);
      j.SetIndkomst(1, 500 * i);
      Ny<TAfskrivningObj>(*p.AfskrivningList, i).SetIndkomst(1, 10 * i);
    }
    for (int i = 1; i <= 200; ++i) {
      // Even lines go to LignFradrList and odd ones to PersFradrList, 100 to each for every
      // person.
      auto& f = Ny<TFradrObj>(i % 2 == 0 ? *p.LignFradrList : *p.PersFradrList, i);
      // Even lines take their number from the table, so i = 10 gives entry 2, which is 417. Odd
      // lines all get 416.
      f.SkNr = i % 2 == 0 ? kFradragSkNr[i % 8] : 416;
      f.SetIndkomst(1, 50 * i);
      f.SetIndkomst(2, 40 * i);
    }
  }
  Papirer<TObligationObj, TVObligationTilAfgObj>(*kunde->ObligationsListe, 300);
  Papirer<TPanteBrevObj, TVPantebrevTilAfgObj>(*kunde->PantebrevListe, 200);
  Papirer<TAktieObj, TVAktieTilAfgObj>(*kunde->AktieListe, 300);
  Papirer<TInvesteringObj, TVInvesteringTilAfgObj>(*kunde->InvesteringsListe, 200);
  return kunde;
}

void BM_SummerOmraaderMedSidsteAar(benchmark::State& state) {
  // The customer is built once, outside the timed loop. Each round then calculates on the objects
  // as the round before left them, as repeated recalculation in one open customer does.
  Opsaetning o(StorKunde());
  TAcctContext& k = o.ctx;
  for (auto _ : state) {
    // The security lines are recalculated before any sums are made. Keep that order, or the sums
    // would be taken from the lines as they stood before this round's recalculation.
    BeregnObligationer(k);
    BeregnPantebreve(k);
    BeregnAktier(k);
    BeregnInvesteringsbeviser(k);
    for (int p = 1; p <= 2; ++p) {
      BeregnSumLonIndk(k, p);
      BeregnSumSoIndk(k, p);
      BeregnSumPersGoder(k, p);
      BeregnSumJubiIndk(k, p);
      BeregnSumAfskrivning(k, p);
      BeregnSumPersFradrag(k, p);
      BeregnSumLignFradrag(k, p);
      BeregnSumSkatKonto(k, p);
      BeregnSumBSkatKonto(k, p);
    }
    // The argument true asks for last year as well; the sums for one person above take no such
    // choice.
    BeregnSumObligation(k, true);
    BeregnSumPantebrev(k, true);
    BeregnSumAktie(k, true);
    BeregnSumInvestering(k, true);
    // Using one result keeps the compiler from treating the calculation as unneeded.
    benchmark::DoNotOptimize(k.Sum.SumInvestering.GetBeloeb17(0, 0));
  }
}
BENCHMARK(BM_SummerOmraaderMedSidsteAar)->Unit(benchmark::kMillisecond);

// One share carries all the trades, so the time shows how the derivation grows with the length of
// a single trade list, which the short lists of four trades in StorKunde cannot show.
void BM_HandlerAfEnAktie(benchmark::State& state) {
  Opsaetning o(std::make_unique<TRKundeObj>());
  TAcctContext& k = o.ctx;
  TAktieObj& a = Ny<TAktieObj>(*o.kunde->AktieListe, 1);
  Handler<TVAktieTilAfgObj>(a, 5000, 7);
  for (auto _ : state) {
    BeregnAktieHandler(k, 1);
    benchmark::DoNotOptimize(a.GetRealiseret(1));
  }
}
BENCHMARK(BM_HandlerAfEnAktie)->Unit(benchmark::kMillisecond);

// Serves the classes that have Andel1 and a SetTal with one index. The amount at index 2 is nine
// tenths of the one at index 1: 1,000 and 900 for the first line, so the two years differ.
template <class T>
void Kontanter(base::TObjList& list, int n) {
  for (int i = 1; i <= n; ++i) {
    T& p = Ny<T>(list, i);
    p.Andel1 = static_cast<std::uint8_t>(i % 2 == 0 ? 100 : 40);
    p.SetTal(1, 1000 * i);
    p.SetTal(2, 900 * i);
  }
}

std::unique_ptr<TRKundeObj> StorBalanceKunde() {
  auto kunde = std::make_unique<TRKundeObj>();
  for (int i = 1; i <= 500; ++i) {
    auto& l = Ny<TPrioritetObj>(*kunde->PrioritetsListe, i);
    l.Andel1 = 50;
    l.FType = static_cast<std::uint8_t>(1 + i % 3);
    // The flag is set on odd loans only, but KursObj is filled on all of them. Even loans thus
    // hold these figures with the flag off, and both cases are calculated. RenteSpecBool and
    // BankRntObj below follow the same pattern.
    l.KursSpecBool = static_cast<std::uint8_t>(i % 2);
    l.KursObj->SetRestGaeld(1, 100000 + i);
    l.KursObj->SetRestGaeld(2, 110000 + i);
    l.KursObj->SetKurs(1, 98);
    l.SetFormue(2, 110000 + i);
    // Every fifth loan has negative interest, and every third bank account below has a negative
    // net figure, so the sums meet both signs.
    l.SetRente(1, i % 5 == 0 ? -200 : 4000);
    // Every seventh loan gets an amount here, which makes 71 of the 500.
    if (i % 7 == 0) l.OptagObj->SetTal(1, 0, 50000);
    auto& b = Ny<TBankMlmObj>(*kunde->BankMlmListe, i);
    b.Andel1 = 60;
    b.FType = static_cast<std::uint8_t>(1 + i % 5);
    b.RenteSpecBool = static_cast<std::uint8_t>(i % 2);
    b.BankRntObj->SetIndtaegt(1, 10 * i);
    b.SetFormue(1, 5000 + i);
    b.SetNettoRente(1, i % 3 == 0 ? -50 : 70);
  }
  Kontanter<TKontantObj>(*kunde->KontantListe, 200);
  Kontanter<TDivKapObj>(*kunde->TilgodeListe, 200);
  Kontanter<TDivKapObj>(*kunde->DivGaeldListe, 200);
  Kontanter<TUbeskattetObj>(*kunde->UbeskattetListe, 200);
  Kontanter<TKontantObj>(*kunde->ForbrugListe, 200);
  for (int i = 1; i <= 300; ++i) {
    auto& e = Ny<TEjendomObj>(*kunde->EjendomsListe, i);
    e.Andel1 = 50;
    // Both values come from i, so they are tied: types 1 and 3 go with principle 1, types 2 and 4
    // with principle 2. Four of the eight pairings occur, 75 properties in each.
    e.FType = static_cast<std::uint8_t>(1 + i % 4);
    e.Princip = static_cast<std::uint8_t>(1 + i % 2);
    e.UdlejBool = 1;
    e.SetVurdering(2, 1000000 + i);
    e.SetVurdering(1, 1100000 + i);
    e.AnskSalgObj->SpecBool = 1;
    e.AnskSalgObj->SetAnskafSum(2, 800000);
    // Each property gets three lines of 10,000, or 30,000 together. Over all the properties that
    // is 900 nested lines to be added up.
    for (int l = 0; l < 3; ++l) {
      auto ind = std::make_unique<TUdlejIndtaegtObj>();
      ind->SetTal(1, 10000);
      TilfoejPost(*e.UdlejObj->IndtaegtList, std::move(ind));
    }
    auto& a = Ny<TAktivObj>(*kunde->AktivListe, i);
    a.Andel1 = 100;
    a.SetFormue(2, 200000);
    a.SetAfskrivning(1, 20000);
    a.SetDriftUdg(1, 30000);
    // Half of the assets get an amount and half get zero. The next line gives every tenth asset a
    // sale total, 30 in all.
    a.SetErhvervDel(1, i % 2 == 0 ? 10000 : 0);
    if (i % 10 == 0) a.SetTotalSalg(1, 150000);
  }
  for (int i = 1; i <= 200; ++i) {
    auto& a = Ny<TAnpartObj>(*kunde->AnpartsListe, i);
    a.Andel1 = 100;
    a.FType = 2;
    a.Princip = static_cast<std::uint8_t>(1 + i % 2);
    a.SetUnderskud(2, 50000);
    a.SetResultat(1, 20000);
    auto u = std::make_unique<TIndkomstUdligningObj>();
    u->Andel1 = 100;
    // The two principles move in step, PrincipVuSkat one above TypeSkat: i = 1 gives 2 and 3, i =
    // 4 gives 1 and 2. Each of the four pairs occurs 50 times.
    u->TypeSkat = static_cast<std::uint8_t>(1 + i % 4);
    u->PrincipVuSkat = static_cast<std::uint8_t>(2 + i % 4);
    u->SetTal(2, 0, 100000);
    u->SetTal(1, 2, 10000);
    u->SetTal(1, 3, 40);
    kunde->IndkUdlignList->Add(std::move(u));
  }
  return kunde;
}

void BM_SummerBalanceOmraaderMedSidsteAar(benchmark::State& state) {
  Opsaetning o(StorBalanceKunde());
  TAcctContext& k = o.ctx;
  for (auto _ : state) {
    // As in the income benchmark, the lines are updated first and the sums taken afterwards. Lists
    // with no update call here, such as cash and receivables, are only summed.
    OpdaterPrioriteter(k);
    BeregnBankRenter(k);
    OpdaterEjendomme(k);
    OpdaterAktiver(k);
    BeregnAnparter(k);
    BeregnIndkomstUdligning(k);
    BeregnSumPrioritet(k, true);
    BeregnSumBankMlm(k, true);
    BeregnSumKontant(k, true);
    BeregnSumTilgode(k, true);
    BeregnSumAndenGaeld(k, true);
    BeregnSumUbeskattet(k, true);
    BeregnSumForbrug(k, true);
    BeregnSumEjendom(k, true);
    BeregnSumAktiv(k, true);
    BeregnSumAnpart(k, true);
    BeregnSumUdlign(k, true);
    benchmark::DoNotOptimize(k.Sum.SumUdlign.GetBeloeb(0, 0, 5));
  }
}
BENCHMARK(BM_SummerBalanceOmraaderMedSidsteAar)->Unit(benchmark::kMillisecond);

std::unique_ptr<TRKundeObj> StorVirkKunde() {
  auto kunde = std::make_unique<TRKundeObj>();
  // This loop counts from 0, unlike the ones above, so the first business line has share 100,
  // principle 1 and the text number 0.
  for (int i = 0; i < 300; ++i) {
    auto v = std::make_unique<TVirkTalObj>();
    v->Tekst = "Virksomhed " + std::to_string(i);
    v->Andel1 = static_cast<std::uint8_t>(i % 2 == 0 ? 100 : 0);
    v->Princip = static_cast<std::uint8_t>(1 + i % 2);
    v->SetVurdPrin(1, static_cast<std::uint8_t>(1 + i % 2));
    v->SetVurdPrin(2, 2);
    v->SetTal(2, 0, 100000 + i);
    v->SetTal(1, 1, 30000);
    v->SetTal(2, 1, 25000);
    v->SetTal(1, 3, 10000);
    kunde->VirkTalListe->Add(std::move(v));
    auto r = std::make_unique<THenlaeggelseObj>();
    r->Tekst = "Henlæggelse " + std::to_string(i);
    r->Andel1 = 50;
    r->PrincipInHen = static_cast<std::uint8_t>(1 + i % 2);
    r->PrincipInSkat = static_cast<std::uint8_t>(1 + i % 2);
    r->PrincipVuHen = 2;
    // Cycles through 1 to 5 while the two PrincipIn values alternate between 1 and 2. Since 2 and
    // 5 have no common factor, all ten pairings occur, 30 reserves in each.
    r->PrincipVuSkat = static_cast<std::uint8_t>(1 + i % 5);
    r->SetTal(2, 0, 50000);
    r->SetTal(1, 1, 5000);
    r->SetTal(1, 2, 22);
    r->SetTal(2, 2, 22);
    kunde->HenlagtListe->Add(std::move(r));
  }
  return kunde;
}

void BM_VirksomhederOgHenlaeggelserFraVirk(benchmark::State& state) {
  using namespace quarel::business;
  Opsaetning o(StorVirkKunde());
  TAcctContext& k = o.ctx;
  // The flag is set and the business data allocated before anything is written into k.VirkData
  // below.
  k.KundeHarVirk = true;
  AllokerVirkData(k);
  for (int i = 1; i <= kMaksVirk; ++i) {
    VirkRecType& v = k.VirkData.TilfoejVirk();
    v[VirkRecType::UnikNr] = static_cast<std::uint16_t>(i);
    v[VirkRecType::VirkNavn] = "Virk " + std::to_string(i);
    // The businesses alternate between the two persons, ten for each when there are 20. AntalVirk
    // below says 10 to match, so the two must be changed together.
    v[VirkRecType::Driftleder] = static_cast<std::uint8_t>(1 + i % 2);
    v[VirkRecType::SENr] = std::to_string(10000000 + i);
    v[VirkRecType::HovedTal][HovedTalType::VResTotal1] = 1000.0 * i;
  }
  for (int p = 1; p <= 2; ++p) {
    auto person = k.VirkData.KundeRec.Person(p);
    // Person 1 gets the value 1 and person 2 the value 2, so the two persons do not run with the
    // same choice.
    person[Persontype::UseVOiAar] = static_cast<std::uint8_t>(p);
    person[Persontype::UseVOExAar] = static_cast<std::uint8_t>(p);
    person[Persontype::AntalVirk] = 10;
    person[Persontype::Input][InputType::VSOOpl][VSOOplType::VAfkast2] = 5000.0;
    // Each rate has 1,000 in one record and 900 in the other, so every rate holds a non-zero
    // amount and the two sources can be told apart. Over eight rates that makes 8,000 against
    // 7,200 for each person. The four rates in the next loop do the same with 2,000 and 1,500.
    for (DoubleFelt f : {OpOvType::OpOv50, OpOvType::OpOv38, OpOvType::OpOv34, OpOvType::OpOv32, OpOvType::OpOv30,
                         OpOvType::OpOv28, OpOvType::OpOv25, OpOvType::OpOv245}) {
      person[Persontype::OverDisp][OverDispType::OPOvUltFor][f] = 1000.0;
      person[Persontype::OpOvPri][f] = 900.0;
    }
    for (DoubleFelt f : {KonjType::Konj30, KonjType::Konj28, KonjType::Konj25, KonjType::Konj245}) {
      person[Persontype::OverDisp][OverDispType::KonjUlt][f] = 2000.0;
      person[Persontype::KonjPri][f] = 1500.0;
    }
  }
  // Opsaetning has set the same year without names. The master data is set again with a name for
  // each person before the timed rounds begin.
  customer_data::StamdataRecType sd = Aaret();
  sd.SetNavn(1, "Jens");
  sd.SetNavn(2, "Eva");
  k.SaetStamdata(sd);
  for (auto _ : state) {
    // Each area is transferred from the business data first and then calculated, and the sums come
    // last. The transfer runs in every round, so from the second round on it meets lines that an
    // earlier transfer has been through.
    OverfoerVirksomhederFraVirk(k);
    OverfoerMellemregningskonto(k);
    BeregnVirksomheder(k);
    OverfoerHenlaeggelserFraVirk(k);
    BeregnHenlaeggelser(k);
    BeregnSumVirkTal(k, true);
    BeregnSumHenlag(k, true);
    benchmark::DoNotOptimize(k.Sum.SumHenlag.GetBeloeb(0, 0, 5));
  }
}
BENCHMARK(BM_VirksomhederOgHenlaeggelserFraVirk)->Unit(benchmark::kMillisecond);

// The two large customers above in one (7,400 items); the file written in one step as every transfer does.
void BM_BeregnSKVaerdierOgOverfoer(benchmark::State& state) {
  auto kunde = StorKunde();
  {
    // The inner block lets the balance customer go as soon as its lists have been taken over.
    // Moving a list hands over all its lines at once, without copying any.
    auto balance = StorBalanceKunde();
    kunde->PrioritetsListe = std::move(balance->PrioritetsListe);
    kunde->BankMlmListe = std::move(balance->BankMlmListe);
    kunde->TilgodeListe = std::move(balance->TilgodeListe);
    kunde->DivGaeldListe = std::move(balance->DivGaeldListe);
    kunde->EjendomsListe = std::move(balance->EjendomsListe);
    kunde->AktivListe = std::move(balance->AktivListe);
    kunde->AnpartsListe = std::move(balance->AnpartsListe);
    kunde->IndkUdlignList = std::move(balance->IndkUdlignList);
  }
  // The lists must be in place before this, since kunde is handed over here and is empty
  // afterwards.
  Opsaetning o(std::move(kunde));
  TAcctContext& k = o.ctx;
  // The benchmark has a directory of its own, named by process id, so that removing everything in
  // it at the end touches no other files.
  const std::filesystem::path mappe =
      std::filesystem::temp_directory_path() / ("acct-overfoer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(mappe);
  const std::string fil = (mappe / "12345.4D1").string();
  customer_data::TPrvdStamdataObj stamdata;
  stamdata.Rec = Aaret();
  customer_data::TPrvdSkatKundeObj skat;
  // The transfer writes into the tax data of an existing customer file, so both the master data
  // and a tax block must be there before the first round. If either cannot be written, the
  // benchmark stops before the timed loop.
  if (!customer_data::GemStamdata(fil, stamdata) || !customer_data::GemSkatKundeBlok(fil, skat)) {
    state.SkipWithError("the customer file could not be written");
    return;
  }
  for (auto _ : state) {
    // Both results start at zero in every round, so no value from the round before can slip into
    // the transfer.
    SKVaerdiRec sk{};
    std::array<double, 2> begrUdbytte{};
    BeregnSKVaerdier(k, sk, begrUdbytte);
    benchmark::DoNotOptimize(OverfoerTilSkatteberegning(k, sk, fil, begrUdbytte));
  }
  std::filesystem::remove_all(mappe);
}
BENCHMARK(BM_BeregnSKVaerdierOgOverfoer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
