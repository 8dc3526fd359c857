/*
 * Builds the table behind the cash holdings window, a plain list form with one line per holding.
 * The form fetches the list through the table, edits its columns, asks KanKontantSlettes before a
 * line is deleted, and has the sums worked out afresh each time they are shown. Entry 0 of the
 * list is the total line.
 */
#include "accounting/forms/balance_kontant.h"

#include "accounting/calc/cash.h"
#include "accounting/capital_items.h"
#include "accounting/forms/indkomst_former.h"

namespace quarel::accounting::forms {

namespace {

ListeFormTabel LavKontant() {
  using I = TKontantObj;
  ListeFormTabel t;
  t.type = skaerm::Kontant;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.graaTotal = true;
  t.sortering = SortListe::Kontant;
  t.liste = [](TAcctContext& k, int) -> base::TObjList& {
    // The list is created when first asked for; summer below dereferences it directly and so needs
    // this to have run.
    if (!k.Kunde.KontantListe) k.Kunde.KontantListe = std::make_unique<base::TObjList>();
    return *k.Kunde.KontantListe;
  };
  t.nyPost = [] {
    auto i = std::make_unique<I>();
    // A new holding belongs wholly to person 1 until the share is changed.
    i->Andel1 = 100;
    return i;
  };
  // Last year's closing balance is locked on a line taken over, and never hidden.
  t.kolonner = {TekstKolonne(&I::Tekst, 459), AndelKolonne(&I::Andel1), BeloebKolonne(&I::Tal, 1),
                BeloebKolonne(&I::Tal, 2),    BilagKolonne(),           NoteKolonne()};
  // Columns 2 and 3 are the two closing balances, counted from 0; moving a column means changing
  // these numbers and andelKolonne.
  for (int c : {2, 3}) t.kolonner[static_cast<std::size_t>(c)].bredde = 86;
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanKontantSlettes(k, r); };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumKontant(k, false);
    const TSumLikvidMidlObj& s = k.Sum.SumKontant;
    const base::TObjList& liste = *k.Kunde.KontantListe;
    std::vector<SumRaekke> raekker;
    // Each row has a text and three amounts, matching the four widths in sumBredder.
    for (int r = 0; r < liste.Count(); ++r)
      raekker.push_back({{false, r == 0 ? "I alt" : liste.ItemAs<I>(r).Tekst},
                         {true, {}, s.GetBeloeb1(visning, r)},
                         {true, {}, s.GetBeloeb2(visning, r)},
                         {true, {}, s.GetBeloeb3(visning, r)}});
    return raekker;
  };
  t.sumBredder = {86, 86, 86, 86};
  return t;
}

}  // namespace

const ListeFormTabel& KontantTabel() {
  static const ListeFormTabel t = LavKontant();
  return t;
}

}  // namespace quarel::accounting::forms
