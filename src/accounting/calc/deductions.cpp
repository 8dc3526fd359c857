/*
 * Checks a person's deduction lines against the tax status, adds them up by SK number and turns
 * the totals into the tables shown. Personal and assessment deductions share the same helpers and
 * differ in list, in group number (11 or 12) and in warnings. The Kontroller functions and the two
 * lock tests write to the customer's lines by zeroing amounts, so sums made before them can be out
 * of date.
 */
#include "accounting/calc/deductions.h"

#include <string>
#include <vector>

#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"

namespace quarel::accounting {
namespace {

// Clears this year's amount of each line of the SK number that offends, with its message when it has an amount.
void Kontroller(const base::TObjList* list, int skNr, bool offends, const std::string& message) {
  // The caller decides offends once for the whole list, from the person's or customer's status and
  // not from the line.
  if (!offends) return;
  for (int i = 1; i <= AntalPoster(list); ++i) {
    auto* l = ItemAt<TFradrObj>(list, i);
    if (l == nullptr || l->SkNr != skNr) continue;
    // The amount must be tested before it is cleared. Each line with an amount gives its own
    // message, and a second run is silent because the amounts are then 0.
    if (l->GetIndkomst(1) != 0) VisBesked(message);
    l->SetIndkomst(1, 0);
  }
}

std::string Advarsel(const std::string& heading, int found, const std::string& replacement) {
  return Linjer({heading, "", "Der er fundet fradrag med SK-nr. " + std::to_string(found) + ".",
                 "Dette SK-nr. skal erstattes med " + replacement + ",",
                 "før der kan foretages en korrekt skatteberegning."});
}

template <std::size_t N>
void Summer(const base::TObjList* list, int group, int column, std::array<FradragSkNrSum, N>& t, bool pers) {
  // Keeps column - 1 at 0 or 1 as an index into Beloeb; any other column returns the table all
  // zero.
  if (column < 1 || column > 2) return;
  for (int i = 1; i <= AntalPoster(list); ++i) {
    const auto* l = ItemAt<TFradrObj>(list, i);
    if (l == nullptr) continue;
    // The warning depends on the number alone, so it also comes for a line without an amount, and
    // once for each such line. The line is still looked up below.
    if (pers && l->SkNr == 344) VisAdvarsel(Advarsel("Fradrag personlig indkomst:", 344, "numrene 546 og 547"));
    if (!pers && l->SkNr == 1439) VisAdvarsel(Advarsel("Ligningsmæssige fradrag:", 1439, "nummer 458"));
    if (!pers && l->SkNr == 3439) VisAdvarsel(Advarsel("Ligningsmæssige fradrag:", 3439, "nummer 439"));
    const int pos = FindSKNrIndex(group, l->SkNr);
    // Positions count from 1, and a number without a place in the table is left out of the sums.
    if (pos < 1 || pos > static_cast<int>(N)) continue;
    FradragSkNrSum& e = t[static_cast<std::size_t>(pos - 1)];
    e.SkNr = l->SkNr;
    // Lines with the same number share an entry: 1000 and 500 become 1500.
    e.Beloeb[static_cast<std::size_t>(column - 1)] += l->GetIndkomst(column);
  }
}

template <std::size_t N>
void FyldSummer(TSumFradrObj& sum, const std::array<FradragSkNrSum, N>& t) {
  const TSkemaS10Obj schema;
  sum.Nulstil();
  for (std::size_t i = 0; i < N; ++i) {
    const int row = static_cast<int>(i) + 1;
    sum.SetTekst(row, schema.HentTekst(t[i].SkNr, true));
    sum.SetSkNr(row, t[i].SkNr);
    // Only the first amount is used, so callers must have summed column 1.
    sum.SetBeloeb1(row, t[i].Beloeb[0]);
  }
  // Runs from the bottom up, since deleting a row moves those below it. A number whose lines
  // cancel out, such as 500 and -500, loses its row too.
  for (int row = sum.Count() - 1; row >= 1; --row)
    if (sum.GetBeloeb1(row) == 0) sum.Slet(row);
}

}  // namespace

void KontrollerPersFradragSkNr(TAcctContext& k, int person) {
  const base::TObjList* list = k.Person(person).PersFradrList.get();
  const bool begr = k.Stamdata.FBegrSkpl();
  Kontroller(list, 426, begr, "SK-nr. 426 må ikke bruges ved begrænset skattepligt.");
  Kontroller(list, 459, !begr, "SK-nr. 459 må kun bruges ved begrænset skattepligt.");
  // Limited tax liability is asked for the customer as a whole, but this condition is asked for
  // the person.
  Kontroller(list, 463, !k.Stamdata.Pgf48E(person), "SK-nr. 463 må kun bruges ved forskerordningen.");
}

void KontrollerLignFradragSkNr(TAcctContext& k, int person) {
  const base::TObjList* list = k.Person(person).LignFradrList.get();
  const bool begr = k.Stamdata.FBegrSkpl();
  Kontroller(list, 419, begr, Linjer({"SK-nr. 419 må ikke bruges ved begrænset skattepligt.", "Benyt 9419 i stedet."}));
  Kontroller(list, 464, begr, "SK-nr. 464 må ikke bruges ved begrænset skattepligt.");
  // Mirrors the test of 419: whichever way the status stands, one of the two numbers is cleared.
  Kontroller(list, 9419, !begr,
             Linjer({"SK-nr. 9419 må kun bruges ved begrænset skattepligt.", "Benyt 419 i stedet."}));
}

PersFradragTabel SummerPersFradragPrSkNr(const TAcctContext& k, int person, int column) {
  PersFradragTabel t{};
  Summer(k.Person(person).PersFradrList.get(), 11, column, t, true);
  return t;
}

LignFradragTabel SummerLignFradragPrSkNr(const TAcctContext& k, int person, int column) {
  LignFradragTabel t{};
  Summer(k.Person(person).LignFradrList.get(), 12, column, t, false);
  return t;
}

void BeregnSumPersFradrag(TAcctContext& k, int person) {
  FyldSummer(k.Sum.SumPersFradrag, SummerPersFradragPrSkNr(k, person, 1));
}

void BeregnSumLignFradrag(TAcctContext& k, int person) {
  FyldSummer(k.Sum.SumLignFradrag, SummerLignFradragPrSkNr(k, person, 1));
}

bool ErPersFradragLaast(TAcctContext& k, int person, int line) {
  auto* l = ItemAt<TFradrObj>(k.Person(person).PersFradrList.get(), line);
  if (l == nullptr || (l->SkNr != 433 && l->SkNr != 519)) return false;
  // Asking whether the line is locked also clears this year's amount, which is why the context is
  // not const.
  l->SetIndkomst(1, 0);
  return true;
}

bool ErLignFradragSidsteAarLaast(TAcctContext& k, int person, int line) {
  auto* l = ItemAt<TFradrObj>(k.Person(person).LignFradrList.get(), line);
  if (l == nullptr || std::string(kAarTekst) != "2014" || (l->SkNr != 464 && l->SkNr != 497)) return false;
  // Here it is last year's amount, column 2, that is cleared, and only while kAarTekst is "2014".
  l->SetIndkomst(2, 0);
  return true;
}

}  // namespace quarel::accounting
