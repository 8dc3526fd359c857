#include "accounting/forms/indkomst_former.h"

#include "accounting/calc/income.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/slips.h"
#include "accounting/income_items.h"

namespace quarel::accounting::forms {

ListeKolonne BilagKolonne() {
  ListeKolonne k = TalKolonne(&TBasisObj::BilagNr, 3, 37, Skjul::Bilag);
  k.max = 65535;
  return k;
}

ListeKolonne NoteKolonne() {
  ListeKolonne k;
  k.kind = ui::CellKind::SubSpecBox;
  k.bredde = 31;
  k.skjul = Skjul::Note;
  return k;
}

namespace {

template <class Item>
base::TObjList& PersonListe(TAcctContext& k, int person, std::unique_ptr<base::TObjList> TPersonObj::*liste) {
  auto& l = k.Person(person).*liste;
  if (!l) l = std::make_unique<base::TObjList>();
  return *l;
}

ListeFormTabel LavSoIndk() {
  using I = TSoIndkObj;
  ListeFormTabel t;
  t.type = skaerm::IndSo;
  t.slags = FormSlags::Person;
  t.faerdigMaerke = true;
  t.sortering = SortListe::So;
  t.liste = [](TAcctContext& k, int p) -> base::TObjList& { return PersonListe<I>(k, p, &TPersonObj::SoIndkList); };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne skNr = TalKolonne(&I::SkNr, 4, 62);
  skNr.vaelger = Vaelger::SkNr;
  ListeKolonne dage = TalKolonne(&I::Dage, 3, 37);
  dage.max = 365;
  dage.overMax = "Antal dage skal være mellem 0 og 365";
  auto altid = [](ListeKolonne k) {
    k.skjul = Skjul::Altid;
    k.laast = true;
    return k;
  };
  t.kolonner = {TekstKolonne(&I::Tekst, 86),
                skNr,
                dage,
                altid(BeloebKolonne(&I::IndkomstTilFradrag, 1)),
                BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::ASkat, 1),
                BeloebKolonne(&I::AMBidrag, 1),
                altid(BeloebKolonne(&I::SPBidrag, 1)),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::ASkat, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::AMBidrag, 2, Skjul::SidsteAar),
                altid(BeloebKolonne(&I::SPBidrag, 2)),
                TalKolonne(&I::SENr, 8, 68, Skjul::Id),
                BilagKolonne(),
                NoteKolonne()};
  t.laase = [](TAcctContext& k, int p, int r) {
    std::vector<bool> l(15, false);
    l[2] = ErSoDageLaast(k, p, r);
    l[5] = l[9] = ErSoASkatLaast(k, p, r);
    l[6] = l[10] = ErSoAMBidragLaast(k, p, r);
    const bool sp = ErSoSPBidragLaast(k, p, r);
    l[7] = l[11] = sp || l[6];
    return l;
  };
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumSoIndk(k, p);
    std::vector<SumRaekke> raekker;
    const auto& s = k.Sum.SumSoIndk;
    for (int r = 1; r < s.Count(); ++r)
      raekker.push_back({{false, std::to_string(s.GetSkNr(r))},
                         {false, s.GetTekst(r)},
                         {true, {}, s.GetBeloeb1(r)},
                         {true, {}, s.GetBeloeb3(r)},
                         {true, {}, s.GetBeloeb2(r)}});
    return raekker;
  };
  t.sumBredder = {49, 340, 86, 86, 86};
  t.sumTekstKolonne = 1;
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) {
    return !SKNrIGruppe(skaerm::IndSo, dynamic_cast<const I&>(i).SkNr);
  };
  t.kontrol = [](TAcctContext& k, int p, int r) -> std::optional<LinjeFejl> {
    const auto& l = k.Person(p).SoIndkList->ItemAs<I>(r);
    if (!SKNrIGruppe(skaerm::IndSo, l.SkNr)) return LinjeFejl{"Ugyldigt SK-nr.", 1};
    if (l.Dage > 365) return LinjeFejl{"Antal dage skal være mellem 0 og 365", 2};
    return std::nullopt;
  };
  return t;
}

ListeFormTabel LavPersGoder() {
  using I = TPersGoderObj;
  ListeFormTabel t;
  t.type = skaerm::IndPers;
  t.slags = FormSlags::Modal;
  t.sortering = SortListe::PersGoder;
  t.liste = [](TAcctContext& k, int p) -> base::TObjList& { return PersonListe<I>(k, p, &TPersonObj::PersGoderList); };
  t.nyPost = [] { return std::make_unique<I>(); };
  t.kolonner = {TekstKolonne(&I::Tekst, 448),
                BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar),
                TalKolonne(&I::SEnr, 8, 68, Skjul::Id),
                BilagKolonne(),
                NoteKolonne()};
  t.kolonner[1].bredde = t.kolonner[2].bredde = 86;
  t.oplysningsseddel = [](TAcctContext& k, int p, int r) -> std::optional<int> {
    if (!ErPersGoderFraOplSed(k, p, r)) return std::nullopt;
    return k.Person(p).PersGoderList->ItemAs<I>(r).OplSedNr;
  };
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumPersGoder(k, p);
    const auto& s = k.Sum.SumPersGoder;
    return std::vector<SumRaekke>{{{false, s.Tekst}, {true, {}, s.Beloeb1}, {true, {}, s.Beloeb2}}};
  };
  t.sumBredder = {543, 86, 86};
  t.sumSidsteAar = {2};
  return t;
}

}  // namespace

const ListeFormTabel& SoIndkTabel() {
  static const ListeFormTabel t = LavSoIndk();
  return t;
}

const ListeFormTabel& PersGoderTabel() {
  static const ListeFormTabel t = LavPersGoder();
  return t;
}

}  // namespace quarel::accounting::forms
