#include "accounting/forms/balance_prioritet.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "accounting/calc/mortgages.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/loan_items.h"

namespace quarel::accounting::forms {

namespace {

using L = TPrioritetObj;

ListeKolonne TypeKolonne() {
  ListeKolonne k = TalKolonne(&L::FType, 1, 43);
  k.vaelger = Vaelger::Type;
  k.koder = {1, 2, 3};
  k.kodeTekster = {"Realkredit", "Pantebreve i depot", "Pantebreve ej i depot"};
  k.vaelgerTitel = "Vælg type";
  k.vaelgerHjaelp = 8300;
  k.hint = "Vælg fra listen";
  return k;
}

bool TypeUgyldig(const TBasisObj& i) {
  const auto t = dynamic_cast<const L&>(i).FType;
  return t < 1 || t > 3;
}

ListeFormTabel LavPrioritet() {
  ListeFormTabel t;
  t.type = skaerm::Prioritet;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.graaTotal = true;
  t.sortering = SortListe::Prioritet;
  t.liste = [](TAcctContext& k, int) -> base::TObjList& {
    if (!k.Kunde.PrioritetsListe) k.Kunde.PrioritetsListe = std::make_unique<base::TObjList>();
    return *k.Kunde.PrioritetsListe;
  };
  // The default share of new items, type 1.
  t.nyPost = [] { return std::make_unique<L>(); };
  ListeKolonne konto = TekstKolonne(&L::KontoNr, 117);
  konto.maxLength = 15;
  konto.skjul = Skjul::Id;
  // Last year's other capital income stays open on a line taken over.
  ListeKolonne andenKap2 = MedFortegn(BeloebKolonne(&L::AndenKap, 2, Skjul::SidsteAar));
  andenKap2.sidsteAar = false;
  t.kolonner = {TekstKolonne(&L::Tekst, 135),
                AndelKolonne(&L::Andel1),
                TypeKolonne(),
                BeloebKolonne(&L::Formue, 1),
                BeloebKolonne(&L::Formue, 2),
                MedFortegn(BeloebKolonne(&L::Rente, 1)),
                MedFortegn(BeloebKolonne(&L::Rente, 2, Skjul::SidsteAar)),
                MedFortegn(BeloebKolonne(&L::AndenKap, 1)),
                andenKap2,
                TalKolonne(&L::RegNr, 8, 68, Skjul::Id),
                konto,
                BilagKolonne(),
                NoteKolonne()};
  for (std::size_t c = 3; c <= 8; ++c) t.kolonner[c].bredde = 86;
  t.foersteInput = 0;
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<L&>(i).Andel1 = 100; };
  // The derived figures of every loan from its parts, before the locks and the save.
  t.normaliser = [](TAcctContext& k, int) { OpdaterPrioriteter(k); };
  t.laase = [](TAcctContext& k, int, int r) {
    std::vector<bool> l(13, false);
    const bool kurs = ErPrioritetKursSpec(k, r);
    l[3] = kurs || ErPrioritetIndfriet(k, r);
    l[4] = kurs || ErPrioritetOptaget(k, r);
    return l;
  };
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanPrioritetSlettes(k, r); };
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) { return TypeUgyldig(i); };
  t.kontrol = [](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
    if (TypeUgyldig(k.Kunde.PrioritetsListe->ItemAs<L>(r))) return LinjeFejl{"Ugyldig type", 2};
    return std::nullopt;
  };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumPrioritet(k, false);
    const TSumPrioritetObj& s = k.Sum.SumPrioritet;
    const base::TObjList& liste = *k.Kunde.PrioritetsListe;
    std::vector<SumRaekke> raekker;
    for (int r = 0; r < liste.Count(); ++r)
      raekker.push_back({{false, r == 0 ? "I alt" : liste.ItemAs<L>(r).Tekst},
                         {true, {}, s.GetBeloeb1(visning, r)},
                         {true, {}, s.GetBeloeb3(visning, r)},
                         {true, {}, s.GetBeloeb2(visning, r)},
                         {true, {}, s.GetBeloeb4(visning, r) - s.GetBeloeb5(visning, r)},
                         {true, {}, s.GetBeloeb6(visning, r)},
                         {true, {}, s.GetBeloeb7(visning, r)}});
    return raekker;
  };
  t.sumBredder = {86, 86, 86, 86, 86, 86, 86};
  t.knapper = {{Undervindue::Eget, "KreditBtn", "R&ealkredit...", "", false, false},
               {Undervindue::Eget, "KursBtn", "&Kursværdi...", "", false, false},
               {Undervindue::Eget, "IndfriBtn", "I&ndfri lån...", "", false, false},
               {Undervindue::Eget, "OptagBtn", "&Optag lån...", "", false, false}};
  // The mortgage-credit figures belong to loans of type 1 only.
  t.knapAktiv = [](TAcctContext& k, const std::string& navn) { return navn != "KreditBtn" || !HarIngenRealkredit(k); };
  return t;
}

}  // namespace

const ListeFormTabel& PrioritetTabel() {
  static const ListeFormTabel t = LavPrioritet();
  return t;
}

}  // namespace quarel::accounting::forms
