/*
 * Checks, sums and locks the income lines of one person. The Summer functions walk a list and
 * return totals, the BeregnSum functions put those totals into the tables under k.Sum, and the
 * back-shifted year is built from the same totals. The checks report lines that do not fit the
 * customer's tax status, and some of them also clear the amounts. Several Er...Laast predicates
 * write as well: asking whether a cell is locked sets its amount to zero, so they are not free of
 * side effects.
 */
#include "accounting/calc/income.h"

#include "accounting/asset_items.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"

namespace quarel::accounting {
namespace {

constexpr std::array<const char*, 4> kJubiTekster = {"I alt", "Gamle regler", "Nye regler", "Forskerordning"};

// Looks at this year's column only; a line that has figures for last year alone counts as empty in
// the SK number check.
bool HarAarsbeloeb(const TLonIndkObj& l) {
  return l.GetIndkomst(1) != 0 || l.GetASkat(1) != 0 || l.GetAMBidrag(1) != 0 || l.GetSPBidrag(1) != 0;
}

void NulstilAarsbeloeb(TLonIndkObj& l) {
  l.SetIndkomst(1, 0);
  l.SetASkat(1, 0);
  l.SetAMBidrag(1, 0);
  l.SetSPBidrag(1, 0);
}

// Sums the lines of the list whose SK number stands in group into table.
template <class Line, std::size_t N>
void SummerPrSkNr(const base::TObjList* list, int group, std::array<SkNrSum, N>& table, bool soWarning) {
  for (int i = 1; i <= AntalPoster(list); ++i) {
    const auto* line = ItemAt<Line>(list, i);
    if (line == nullptr) continue;
    // The warning appears once for each line with 274, and it does not stop the line from being
    // summed if its number is in the group.
    if (soWarning && line->SkNr == 274)
      VisAdvarsel(Linjer({"Sømandsindkomst:", "", "Der er fundet indkomst med SK-nr. 274.",
                          "Dette SK-nr. skal erstattes med numrene 506, 507 og 508,",
                          "før der kan foretages en korrekt skatteberegning."}));
    // The position in the group, counted from 1, decides the table entry, so lines with the same
    // SK number add up in one entry. A number outside the group or beyond the table is left out of
    // the sums.
    const int pos = FindSKNrIndex(group, line->SkNr);
    if (pos < 1 || pos > static_cast<int>(N)) continue;
    SkNrSum& e = table[static_cast<std::size_t>(pos - 1)];
    // Entries that no line reaches keep SK number 0 and zero amounts.
    e.SkNr = line->SkNr;
    e.Indkomst += line->GetIndkomst(1);
    e.ASkat += line->GetASkat(1);
    e.AMBidrag += line->GetAMBidrag(1);
  }
}

template <std::size_t N>
void FyldLonSummer(TSumLonIndkObj& sum, const std::array<SkNrSum, N>& table) {
  // Rows are first written for the whole table and the empty ones removed afterwards. The amounts
  // do not go in the order of the fields: income is amount 1, AM contribution amount 2 and A tax
  // amount 3.
  const TSkemaS10Obj schema;
  sum.Nulstil();
  for (std::size_t i = 0; i < N; ++i) {
    const int row = static_cast<int>(i) + 1;
    sum.SetTekst(row, schema.HentTekst(table[i].SkNr, true));
    sum.SetSkNr(row, table[i].SkNr);
    sum.SetBeloeb1(row, table[i].Indkomst);
    sum.SetBeloeb3(row, table[i].ASkat);
    sum.SetBeloeb2(row, table[i].AMBidrag);
  }
  // Runs from the bottom up because a deletion moves the rows below it; going forward would skip
  // the row after each deleted one. A row whose amounts cancel out to zero disappears too.
  for (int row = sum.Count() - 1; row >= 1; --row)
    if (sum.GetBeloeb1(row) == 0 && sum.GetBeloeb2(row) == 0 && sum.GetBeloeb3(row) == 0) sum.Slet(row);
}

// Takes the table of SummerLonIndkPrSkNr, whose positions follow group 1. A number outside that
// group gives 0.
double Indkomst(const LonSkNrTabel& t, int skNr) {
  const int pos = FindSKNrIndex(1, skNr);
  return pos == 0 ? 0 : t[static_cast<std::size_t>(pos - 1)].Indkomst;
}

}  // namespace

// Only reports, once per offending line, and leaves the amounts as they are. A negative amount in
// either this year's or last year's column is enough.
void KontrollerNegativLonIndkomst(TAcctContext& k, int person, bool import) {
  const base::TObjList* list = k.Person(person).LonIndkList.get();
  for (int i = 1; i <= AntalPoster(list); ++i) {
    const auto* l = ItemAt<TLonIndkObj>(list, i);
    if (l == nullptr || l->SkNr == 317 || (l->GetIndkomst(1) >= 0 && l->GetIndkomst(2) >= 0)) continue;
    VisBesked(import ? Linjer({"Negative tal er kun tilladt ved SK-nr. 317", "i skærmbilledet personlig indkomst."})
                     : "Negative tal er kun tilladt ved SK-nr. 317.");
  }
}

void KontrollerLonSkNr(TAcctContext& k, int person, bool import) {
  const base::TObjList* list = k.Person(person).LonIndkList.get();
  for (int i = 1; i <= AntalPoster(list); ++i) {
    auto* l = ItemAt<TLonIndkObj>(list, i);
    // Lines without amounts this year pass silently, whatever their number. This also keeps a line
    // quiet on the next run once its amounts have been cleared below.
    if (l == nullptr || !HarAarsbeloeb(*l)) continue;
    const std::string nr = "SK-nr. " + std::to_string(l->SkNr);
    std::string first, second;
    if ((l->SkNr == 334 || l->SkNr == 335) && !k.Stamdata.Pgf48E(person)) {
      first = nr + " må kun bruges ved forskerordningen.";
      second = "Vælg forskerordning i kundestamdata i Skattemodulet";
    } else if ((l->SkNr == 475 || l->SkNr == 1025) && !k.Stamdata.FBegrSkpl()) {
      first = nr + " må kun bruges ved begrænset skattepligt.";
      second = "Vælg begrænset skattepligt i kundestamdata i Skattemodulet";
    } else {
      continue;
    }
    // After an import the user gets the full explanation and the line keeps its amounts. Otherwise
    // only the first sentence is shown and this year's amounts are cleared at once; last year's
    // stay.
    if (import) {
      VisBesked(Linjer({first, second, "eller fjern linjen i skærmbilledet personlig indkomst."}));
    } else {
      VisBesked(first);
      NulstilAarsbeloeb(*l);
    }
  }
}

void KontrollerJubiType3(TAcctContext& k, int person) {
  const base::TObjList* list = k.Person(person).JubiIndkListe.get();
  for (int i = 1; i <= AntalPoster(list); ++i) {
    auto* l = ItemAt<TJubiIndkObj>(list, i);
    if (l == nullptr || l->FType != 3 || k.Stamdata.Pgf48E(person)) continue;
    // The message needs an amount to complain about, but the clearing below happens in either
    // case. The goods part is not touched here; ErJubiTingLaast clears it for type 3.
    if (l->GetIndkomst(1) != 0 || l->GetPension(1) != 0) VisBesked("Type 3 må kun bruges ved forskerordningen.");
    l->SetIndkomst(1, 0);
    l->SetPension(1, 0);
  }
}

LonSkNrTabel SummerLonIndkPrSkNr(const TAcctContext& k, int person) {
  LonSkNrTabel t{};
  SummerPrSkNr<TLonIndkObj>(k.Person(person).LonIndkList.get(), 1, t, false);
  return t;
}

SoSkNrTabel SummerSoIndkPrSkNr(const TAcctContext& k, int person) {
  SoSkNrTabel t{};
  SummerPrSkNr<TSoIndkObj>(k.Person(person).SoIndkList.get(), 10, t, true);
  return t;
}

std::array<double, 2> SummerPersGoder(const TAcctContext& k, int person) {
  std::array<double, 2> sum{};
  const base::TObjList* list = k.Person(person).PersGoderList.get();
  for (int i = 1; i <= AntalPoster(list); ++i)
    if (const auto* l = ItemAt<TPersGoderObj>(list, i)) {
      sum[0] += l->GetIndkomst(1);
      sum[1] += l->GetIndkomst(2);
    }
  return sum;
}

// The three totals are taken in one pass. Type 0 switches the filter off, so it also includes
// lines whose FType is none of 1 to 3.
std::array<double, 3> SummerJubiIndkomst(const TAcctContext& k, int type, int person, int column) {
  std::array<double, 3> sum{};
  const base::TObjList* list = k.Person(person).JubiIndkListe.get();
  for (int i = 1; i <= AntalPoster(list); ++i) {
    const auto* l = ItemAt<TJubiIndkObj>(list, i);
    if (l == nullptr || (type != 0 && l->FType != type)) continue;
    sum[0] += l->GetIndkomst(column);
    sum[1] += l->GetPension(column);
    sum[2] += l->GetTing(column);
  }
  return sum;
}

std::array<double, 2> SummerGenvundneAfskrivninger(const TAcctContext& k, int person, int column) {
  constexpr double kSats = 1.0;  // the taxable share of both years
  double total = 0;
  const base::TObjList* list = k.Person(person).AfskrivningList.get();
  for (int i = 1; i <= AntalPoster(list); ++i)
    if (const auto* l = ItemAt<TAfskrivningObj>(list, i)) total += l->GetIndkomst(column);
  return {total, total * kSats};
}

void BeregnSumLonIndk(TAcctContext& k, int person) { FyldLonSummer(k.Sum.SumLonIndk, SummerLonIndkPrSkNr(k, person)); }

void BeregnSumSoIndk(TAcctContext& k, int person) { FyldLonSummer(k.Sum.SumSoIndk, SummerSoIndkPrSkNr(k, person)); }

void BeregnSumPersGoder(TAcctContext& k, int person) {
  const auto sum = SummerPersGoder(k, person);
  k.Sum.SumPersGoder = {"I alt", sum[0], sum[1]};
}

void BeregnSumJubiIndk(TAcctContext& k, int person) {
  // Each type is a separate pass over the list, with row 0 as the total. That total is summed from
  // the lines and not from rows 1 to 3.
  for (int type = 0; type <= 3; ++type) {
    const auto sum = SummerJubiIndkomst(k, type, person, 1);
    k.Sum.SumJubiIndk.SetTekst(type, kJubiTekster[static_cast<std::size_t>(type)]);
    for (int kind = 0; kind <= 2; ++kind) k.Sum.SumJubiIndk.SetBeloeb(type, kind, sum[static_cast<std::size_t>(kind)]);
  }
}

void BeregnSumAfskrivning(TAcctContext& k, int person) {
  const auto sum = SummerGenvundneAfskrivninger(k, person, 1);
  k.Sum.SumAfskrivning = {"I alt", sum[0], sum[1]};
}

// Builds both work tables anew from the lists, so it does not depend on BeregnSumLonIndk or
// BeregnSumSoIndk having run. Summing the seafarers' income can bring up the warning about SK
// number 274.
void SummerLoenForskudtAar(const TAcctContext& k, int person, double& loen, double& forskerLoen) {
  const LonSkNrTabel lon = SummerLonIndkPrSkNr(k, person);
  const SoSkNrTabel so = SummerSoIndkPrSkNr(k, person);
  loen = Indkomst(lon, 202) + Indkomst(lon, 311) + so[static_cast<std::size_t>(FindSKNrIndex(10, 272) - 1)].Indkomst;
  forskerLoen = Indkomst(lon, 334);
}

// Overwrites Beloeb and Rest in rec but takes Forskudt as input, so the caller must have filled it
// in beforehand.
void BeregnForskudtIndkomst(const TAcctContext& k, int person, ForskudtIndkRec& rec) {
  double loen = 0, forskerLoen = 0;
  SummerLoenForskudtAar(k, person, loen, forskerLoen);
  rec[0].Beloeb = loen;
  rec[5].Beloeb = forskerLoen;
  rec[1].Beloeb = 0;
  rec[2].Beloeb = 0;
  // Entries 3 and 4 hold the bonuses in reverse order of type: type 2 comes first, then type 1.
  rec[3].Beloeb = SummerJubiIndkomst(k, 2, person, 1)[0];
  rec[4].Beloeb = SummerJubiIndkomst(k, 1, person, 1)[0];
  rec[6].Beloeb = SummerJubiIndkomst(k, 3, person, 1)[0];
  for (ForskudtIndkEntry& e : rec) {
    // The shifted part is held to the amount, so Rest does not go below zero. With an amount of
    // 300 and 500 shifted, Forskudt becomes 300 and Rest 0; with 200 shifted, Rest is 100.
    if (e.Forskudt > e.Beloeb) e.Forskudt = e.Beloeb;
    e.Rest = e.Beloeb - e.Forskudt;
  }
}

void BeregnSumForskudtIndk(TAcctContext& k, int person) {
  constexpr std::array<std::uint16_t, 5> kSkNr = {261, 266, 7266, 338, 339};
  const TSkemaS10Obj schema;
  auto& rows = k.Sum.SumForskudtIndk;
  // Numbers and texts are set before the test of the year, so in other years the table still has
  // its rows, with zero amounts.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {kSkNr[i], schema.HentTekst(kSkNr[i], true), 0};
  ForskudtIndkRec rec{};
  BeregnForskudtIndkomst(k, person, rec);
  if (!ErBagudforskudtAar(k)) return;
  const TForskudtIndkObj& f = *k.Person(person).ForskudtIndkObj;
  rows[0].Beloeb = rec[0].Beloeb - f.Indkomst;
  // Rows 1 and 2 swap the record's order: the type 1 bonus in entry 4 is set against JubiGammel,
  // the type 2 bonus in entry 3 against Jubi. Only Beloeb is used here, so the limit on Forskudt
  // has no effect on these rows.
  rows[1].Beloeb = rec[4].Beloeb - f.JubiGammel;
  rows[2].Beloeb = rec[3].Beloeb - f.Jubi;
  rows[3].Beloeb = rec[5].Beloeb - f.ForskerLoen;
  rows[4].Beloeb = rec[6].Beloeb - f.ForskerJubi;
}

namespace {

// The member pointer picks which of the person's lists to look in. The line comes back writable
// even though the context is const, which the locking predicates need in order to clear amounts.
template <class Line>
Line* Linje(const TAcctContext& k, int person, std::unique_ptr<base::TObjList> TPersonObj::*list, int line) {
  return ItemAt<Line>((k.Person(person).*list).get(), line);
}

// Clears this year and last year through a setter of the salary line. Seafarer lines can be passed
// as well, since they derive from that type.
void NulstilBegge(TLonIndkObj& l, void (TLonIndkObj::*set)(int, double)) {
  (l.*set)(1, 0);
  (l.*set)(2, 0);
}

}  // namespace

// For type 3 the goods part is cleared in both years before the cell is reported as locked.
bool ErJubiTingLaast(TAcctContext& k, int person, int line) {
  auto* l = Linje<TJubiIndkObj>(k, person, &TPersonObj::JubiIndkListe, line);
  if (l == nullptr || l->FType != 3) return false;
  l->SetTing(1, 0);
  l->SetTing(2, 0);
  return true;
}

bool ErLonASkatLaast(TAcctContext& k, int person, int line) {
  auto* l = Linje<TLonIndkObj>(k, person, &TPersonObj::LonIndkList, line);
  if (l == nullptr || (l->SkNr != 475 && !SKNrIGruppe(200, l->SkNr))) return false;
  NulstilBegge(*l, &TLonIndkObj::SetASkat);
  return true;
}

bool ErLonAMBidragLaast(TAcctContext& k, int person, int line) {
  auto* l = Linje<TLonIndkObj>(k, person, &TPersonObj::LonIndkList, line);
  if (l == nullptr || (!SKNrIGruppe(200, l->SkNr) && !SKNrIGruppe(201, l->SkNr))) return false;
  NulstilBegge(*l, &TLonIndkObj::SetAMBidrag);
  NulstilBegge(*l, &TLonIndkObj::SetSPBidrag);
  return true;
}

// The cell is locked for every line, even a missing one. Only this year's contribution is cleared,
// so last year's figure is preserved.
bool ErLonSPBidragLaast(TAcctContext& k, int person, int line) {
  if (auto* l = Linje<TLonIndkObj>(k, person, &TPersonObj::LonIndkList, line)) l->SetSPBidrag(1, 0);
  return true;
}

// Changes nothing. 317 is the number that KontrollerNegativLonIndkomst exempts from its ban on
// negative amounts.
bool ErLonSkNr317(const TAcctContext& k, int person, int line) {
  const auto* l = Linje<TLonIndkObj>(k, person, &TPersonObj::LonIndkList, line);
  return l != nullptr && l->SkNr == 317;
}

bool ErSoASkatLaast(TAcctContext& k, int person, int line) {
  auto* l = Linje<TSoIndkObj>(k, person, &TPersonObj::SoIndkList, line);
  if (l == nullptr || !SKNrIGruppe(203, l->SkNr)) return false;
  NulstilBegge(*l, &TLonIndkObj::SetASkat);
  return true;
}

bool ErSoAMBidragLaast(TAcctContext& k, int person, int line) {
  auto* l = Linje<TSoIndkObj>(k, person, &TPersonObj::SoIndkList, line);
  if (l == nullptr || !SKNrIGruppe(202, l->SkNr)) return false;
  NulstilBegge(*l, &TLonIndkObj::SetAMBidrag);
  NulstilBegge(*l, &TLonIndkObj::SetSPBidrag);
  return true;
}

bool ErSoSPBidragLaast(TAcctContext& k, int person, int line) {
  if (auto* l = Linje<TSoIndkObj>(k, person, &TPersonObj::SoIndkList, line)) l->SetSPBidrag(1, 0);
  return true;
}

// The number of days has no year column, so a single field is cleared.
bool ErSoDageLaast(TAcctContext& k, int person, int line) {
  auto* l = Linje<TSoIndkObj>(k, person, &TPersonObj::SoIndkList, line);
  if (l == nullptr || !SKNrIGruppe(209, l->SkNr)) return false;
  l->Dage = 0;
  return true;
}

}  // namespace quarel::accounting
