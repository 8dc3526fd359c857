/*
 * Builds the tables that describe the list windows for income, deductions, consumption and untaxed
 * items: the columns, and callbacks that find the list, make a new line, lock cells, check a line
 * and add up the sums. The callbacks get the context when they are called, so a table holds no
 * customer's data and one copy serves the whole program. Column numbers in the lock vectors,
 * checks and share settings are positions in kolonner, so a column put in or taken out moves them
 * all. The sum callbacks first let a calculation fill k.Sum and then read their rows from it. The
 * liste callbacks create a missing list, while several others read the list directly and need it
 * to exist.
 */
#include "accounting/forms/indkomst_former.h"

#include "accounting/calc/cash.h"
#include "accounting/calc/deductions.h"
#include "accounting/calc/income.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/slips.h"
#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"

namespace quarel::accounting::forms {

// The upper limit is set apart from the 3 and 37 given to TalKolonne: 65535 is the largest
// unsigned 16-bit number, so a larger stored voucher number than three digits is still within the
// column's range.
ListeKolonne BilagKolonne() {
  ListeKolonne k = TalKolonne(&TBasisObj::BilagNr, 3, 37, Skjul::Bilag);
  k.max = 65535;
  return k;
}

ListeKolonne NoteKolonne() {
  // No field is bound here, unlike the number, text and amount columns; the cell kind alone marks
  // it as the note cell.
  ListeKolonne k;
  k.kind = ui::CellKind::SubSpecBox;
  k.bredde = 31;
  k.skjul = Skjul::Note;
  return k;
}

// The codes follow from the order of the texts: three texts give the codes 1, 2 and 3. Moving a
// text therefore changes which code it stands for. The column is taken by value, so the caller's
// own copy stays as it was, and the codes are added after any it already holds.
ListeKolonne KodeKolonne(ListeKolonne k, const std::string& titel, int hjaelp, const std::vector<std::string>& tekster,
                         Vaelger vaelger) {
  k.vaelger = vaelger;
  k.vaelgerTitel = titel;
  k.vaelgerHjaelp = hjaelp;
  k.kodeTekster = tekster;
  for (std::size_t i = 1; i <= tekster.size(); ++i) k.koder.push_back(static_cast<std::uint8_t>(i));
  return k;
}

namespace {

// The member pointer picks which of the person's lists is meant. A list that does not exist yet is
// created empty and stored with the person, so the reference returned stays owned by the person,
// and the callbacks that read the list directly afterwards find it.
template <class Item>
base::TObjList& PersonListe(TAcctContext& k, int person, std::unique_ptr<base::TObjList> TPersonObj::*liste) {
  auto& l = k.Person(person).*liste;
  if (!l) l = std::make_unique<base::TObjList>();
  return *l;
}

// A column of the layout that never shows nor opens.
ListeKolonne Altid(ListeKolonne k) {
  // The column is hidden and locked but keeps its place, so the columns after it keep the
  // positions that the lock vectors and checks count by.
  k.skjul = Skjul::Altid;
  k.laast = true;
  return k;
}

// Per SK number: number, text, this year's income, A-tax and AM contribution.
std::vector<SumRaekke> LonSummer(const TSumLonIndkObj& s) {
  std::vector<SumRaekke> raekker;
  // Entry 0 is left out: a count of 3 gives the rows 1 and 2. The third amount is read before the
  // second, which puts the A-tax ahead of the AM contribution as in the input grid.
  for (int r = 1; r < s.Count(); ++r)
    raekker.push_back({{false, std::to_string(s.GetSkNr(r))},
                       {false, s.GetTekst(r)},
                       {true, {}, s.GetBeloeb1(r)},
                       {true, {}, s.GetBeloeb3(r)},
                       {true, {}, s.GetBeloeb2(r)}});
  return raekker;
}

// Fifteen columns, 0 to 14, and the lock vector below has the same size. The two income years
// follow each other as blocks of four, 4 to 7 for year 1 and 8 to 11 for year 2.
ListeFormTabel LavSoIndk() {
  using I = TSoIndkObj;
  ListeFormTabel t;
  t.type = skaerm::IndSo;
  t.slags = FormSlags::Person;
  t.sumBoks = " Sum SK-numre ";
  t.faerdigMaerke = true;
  t.sortering = SortListe::So;
  t.liste = [](TAcctContext& k, int p) -> base::TObjList& { return PersonListe<I>(k, p, &TPersonObj::SoIndkList); };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne skNr = TalKolonne(&I::SkNr, 4, 62);
  skNr.vaelger = Vaelger::SkNr;
  ListeKolonne dage = TalKolonne(&I::Dage, 3, 37);
  // The limit is kept twice, here for the column and again in kontrol for the stored line, and
  // both must change together with the message. 365 passes, 366 is refused.
  dage.max = 365;
  dage.overMax = "Antal dage skal være mellem 0 og 365";
  t.kolonner = {TekstKolonne(&I::Tekst, 86),
                skNr,
                dage,
                Altid(BeloebKolonne(&I::IndkomstTilFradrag, 1)),
                BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::ASkat, 1),
                BeloebKolonne(&I::AMBidrag, 1),
                Altid(BeloebKolonne(&I::SPBidrag, 1)),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::ASkat, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::AMBidrag, 2, Skjul::SidsteAar),
                Altid(BeloebKolonne(&I::SPBidrag, 2)),
                TalKolonne(&I::SENr, 8, 68, Skjul::Id),
                BilagKolonne(),
                NoteKolonne()};
  t.laase = [](TAcctContext& k, int p, int r) {
    std::vector<bool> l(15, false);
    // Only the number of days is locked alone. The other locks come in pairs four columns apart,
    // one for each year, so 5 and 9 are the A-tax and 6 and 10 the AM contribution.
    l[2] = ErSoDageLaast(k, p, r);
    l[5] = l[9] = ErSoASkatLaast(k, p, r);
    l[6] = l[10] = ErSoAMBidragLaast(k, p, r);
    // Asked before it is combined with l[6], so the predicate is called even when the AM
    // contribution is already locked. A lock on the AM contribution also locks the SP
    // contribution, but not the other way round.
    const bool sp = ErSoSPBidragLaast(k, p, r);
    l[7] = l[11] = sp || l[6];
    return l;
  };
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumSoIndk(k, p);
    return LonSummer(k.Sum.SumSoIndk);
  };
  // Five widths for the five cells that LonSummer puts in a row; cell 1 is the text.
  t.sumBredder = {49, 340, 86, 86, 86};
  t.sumTekstKolonne = 1;
  // True means that the choice is invalid. The column number is not used, since the SK number is
  // the only column here with a chooser.
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) {
    return !SKNrIGruppe(skaerm::IndSo, dynamic_cast<const I&>(i).SkNr);
  };
  // Gives the first fault only, with the column it belongs to. A line with an invalid SK number
  // and 400 days is reported on column 1; once the number is right, the days are reported on
  // column 2. An empty result means the line passed.
  t.kontrol = [](TAcctContext& k, int p, int r) -> std::optional<LinjeFejl> {
    const auto& l = k.Person(p).SoIndkList->ItemAs<I>(r);
    if (!SKNrIGruppe(skaerm::IndSo, l.SkNr)) return LinjeFejl{"Ugyldigt SK-nr.", 1};
    if (l.Dage > 365) return LinjeFejl{"Antal dage skal være mellem 0 og 365", 2};
    return std::nullopt;
  };
  return t;
}

// Built like the SoIndk table but without the days and the hidden amount ahead of the income, so
// the amounts stand two places further left: A-tax at 3 and 7, AM contribution at 4 and 8.
// Thirteen columns in all, matched by the lock vector.
ListeFormTabel LavLonIndk() {
  using I = TLonIndkObj;
  ListeFormTabel t;
  t.type = skaerm::IndLon;
  t.slags = FormSlags::Person;
  t.faerdigMaerke = true;
  t.sortering = SortListe::Lon;
  t.liste = [](TAcctContext& k, int p) -> base::TObjList& { return PersonListe<I>(k, p, &TPersonObj::LonIndkList); };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne skNr = TalKolonne(&I::SkNr, 4, 62);
  skNr.vaelger = Vaelger::SkNr;
  ListeKolonne tekst = TekstKolonne(&I::Tekst, 86);
  t.kolonner = {tekst,
                skNr,
                BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::ASkat, 1),
                BeloebKolonne(&I::AMBidrag, 1),
                Altid(BeloebKolonne(&I::SPBidrag, 1)),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::ASkat, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::AMBidrag, 2, Skjul::SidsteAar),
                Altid(BeloebKolonne(&I::SPBidrag, 2)),
                TalKolonne(&I::SENr, 8, 68, Skjul::Id),
                BilagKolonne(),
                NoteKolonne()};
  // Columns 2 to 9 are the eight amounts of both years, the hidden ones included; they get the
  // same width as the amounts in the sum grid.
  for (int c = 2; c <= 9; ++c) t.kolonner[static_cast<std::size_t>(c)].bredde = 86;
  // The checks clear what they refuse, with their short messages.
  t.normaliser = [](TAcctContext& k, int p) {
    KontrollerNegativLonIndkomst(k, p, false);
    KontrollerLonSkNr(k, p, false);
  };
  // The lock predicates zero the amounts they lock.
  t.laase = [](TAcctContext& k, int p, int r) {
    std::vector<bool> l(13, false);
    l[3] = l[7] = ErLonASkatLaast(k, p, r);
    l[4] = l[8] = ErLonAMBidragLaast(k, p, r);
    // The predicate stands to the left of the || on purpose: it zeroes what it locks, and with
    // l[4] first it would be skipped whenever the AM contribution is locked. Both years get the
    // combined result.
    l[5] = l[9] = ErLonSPBidragLaast(k, p, r) || l[4];
    return l;
  };
  t.oplysningsseddel = [](TAcctContext& k, int p, int r) -> std::optional<int> {
    // A line that does not come from a slip gives no value, so the caller can tell it from a line
    // with a slip number, whatever that number is.
    if (!ErLonFraOplSed(k, p, r)) return std::nullopt;
    return k.Person(p).LonIndkList->ItemAs<I>(r).OplSedNr;
  };
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumLonIndk(k, p);
    return LonSummer(k.Sum.SumLonIndk);
  };
  t.sumBredder = {49, 340, 86, 86, 86};
  t.sumTekstKolonne = 1;
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) {
    return !SKNrIGruppe(skaerm::IndLon, dynamic_cast<const I&>(i).SkNr);
  };
  t.kontrol = [](TAcctContext& k, int p, int r) -> std::optional<LinjeFejl> {
    if (!SKNrIGruppe(skaerm::IndLon, k.Person(p).LonIndkList->ItemAs<I>(r).SkNr))
      return LinjeFejl{"Ugyldigt SK-nr.", 1};
    return std::nullopt;
  };
  // A negative income only on SK 317.
  t.medFortegn = [](const TBasisObj& i, int kolonne) {
    // Columns 2 and 6 are the income of the two years. On SK 317 column 2 may be negative, but the
    // A-tax in column 3 may not, and on another SK number neither may.
    return (kolonne == 2 || kolonne == 6) && dynamic_cast<const I&>(i).SkNr == 317;
  };
  // From the left; the benefits' button at the right edge with the slip's to its left.
  t.knapper = {
      {Undervindue::Jubilaeum, "EngangBtn", "&Jubilæum mv...", "Jubilæum, fratrædelse, afløsning pens.tilsagn"},
      {Undervindue::Afskrivning, "AfskrivBtn", "&Genvundne afskr...",
       "Genvundne afskrivninger der er personlig indkomst"},
      {Undervindue::Forskudt, "ForskudtBtn", "&Bagudforskudt år...", "Forskudt regnskabsår", true},
      {Undervindue::OplSeddel, "OplSeddelBtn", "&Opl. seddel...", "Oplysningsseddel"},
      {Undervindue::PersGoder, "GoderBtn", "P&ers. goder...", "Heraf personalegoder (medregnet i felt 202)"},
  };
  return t;
}

// Per SK number of a TSumFradrObj: number, text, this year's deduction.
std::vector<SumRaekke> FradragSummer(const TSumFradrObj& s) {
  std::vector<SumRaekke> raekker;
  // Starts at 1 as in LonSummer, so entry 0 gives no row.
  for (int r = 1; r < s.Count(); ++r)
    raekker.push_back({{false, std::to_string(s.GetSkNr(r))}, {false, s.GetTekst(r)}, {true, {}, s.GetBeloeb1(r)}});
  return raekker;
}

ListeKolonne SkNrKolonne(std::uint16_t TFradrObj::*felt) {
  ListeKolonne k = TalKolonne(felt, 4, 62);
  k.vaelger = Vaelger::SkNr;
  return k;
}

// One builder for both deduction windows. They share columns 0 to 3; the LignFradr table then gets
// the valuation principle as column 4, which pushes the rest one place on. That gives nine columns
// against eight, and the two lock vectors differ in size accordingly.
ListeFormTabel LavFradrag(bool lign) {
  using I = TFradrObj;
  ListeFormTabel t;
  t.type = lign ? skaerm::FraLign : skaerm::FraPers;
  t.slags = FormSlags::Person;
  t.sumBoks = " Sum SK-numre ";
  t.faerdigMaerke = true;
  t.sortering = lign ? SortListe::LignFradr : SortListe::Fradr;
  // The list is chosen while the table is built, so neither callback has to carry the flag.
  if (lign)
    t.liste = [](TAcctContext& k, int p) -> base::TObjList& {
      return PersonListe<I>(k, p, &TPersonObj::LignFradrList);
    };
  else
    t.liste = [](TAcctContext& k, int p) -> base::TObjList& {
      return PersonListe<I>(k, p, &TPersonObj::PersFradrList);
    };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne konto = TekstKolonne(&I::KontoNr, lign ? 111 : 117);
  konto.maxLength = 15;
  konto.skjul = Skjul::Id;
  t.kolonner = {TekstKolonne(&I::Tekst, 273), SkNrKolonne(&I::SkNr), BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar)};
  for (int c : {2, 3}) t.kolonner[static_cast<std::size_t>(c)].bredde = 86;
  // Has to be added before the SE number: kontrol reports a bad principle on column 4.
  if (lign) {
    ListeKolonne princip = TalKolonne(&I::VurdPrin, 1, 43);
    princip.vaelger = Vaelger::Princip;
    princip.koder = {1, 2, 3};
    princip.kodeTekster = {"Privatforbrug/kapitalforklaring", "Kapitalregulering/kapitalforklaring",
                           "Neutral i kapitalforklaring"};
    princip.vaelgerTitel = "Vælg vurderingsprincip";
    princip.vaelgerHjaelp = 3304;
    t.kolonner.push_back(princip);
  }
  t.kolonner.push_back(TalKolonne(&I::SENr, 8, 68, Skjul::Id));
  t.kolonner.push_back(konto);
  t.kolonner.push_back(BilagKolonne());
  t.kolonner.push_back(NoteKolonne());
  // Copied out of the table so that the callbacks below can hold it by value. A reference to t
  // would dangle once the builder has returned.
  const PRSkaermType type = t.type;
  if (lign) {
    t.normaliser = [](TAcctContext& k, int p) { KontrollerLignFradragSkNr(k, p); };
    t.laase = [](TAcctContext& k, int p, int r) {
      std::vector<bool> l(9, false);
      // Here last year's amount is what can be locked; in the PersFradr table below it is this
      // year's, column 2.
      l[3] = ErLignFradragSidsteAarLaast(k, p, r);
      return l;
    };
    t.summer = [](TAcctContext& k, int p) {
      BeregnSumLignFradrag(k, p);
      return FradragSummer(k.Sum.SumLignFradrag);
    };
  } else {
    t.normaliser = [](TAcctContext& k, int p) { KontrollerPersFradragSkNr(k, p); };
    t.laase = [](TAcctContext& k, int p, int r) {
      std::vector<bool> l(8, false);
      l[2] = ErPersFradragLaast(k, p, r);
      return l;
    };
    t.summer = [](TAcctContext& k, int p) {
      BeregnSumPersFradrag(k, p);
      return FradragSummer(k.Sum.SumPersFradrag);
    };
  }
  // Number, text and one amount, as FradragSummer builds its rows.
  t.sumBredder = {49, 602, 86};
  t.sumTekstKolonne = 1;
  t.ugyldigtValg = [type](TAcctContext&, const TBasisObj& i, int kolonne) {
    // Column 1 is the SK number, and any other column is taken as the valuation principle. For
    // example, a principle of 0 in column 4 is invalid, and 1 to 3 are valid.
    const auto& l = dynamic_cast<const I&>(i);
    if (kolonne == 1) return !SKNrIGruppe(type, l.SkNr);
    return l.VurdPrin < 1 || l.VurdPrin > 3;
  };
  t.kontrol = [type, lign](TAcctContext& k, int p, int r) -> std::optional<LinjeFejl> {
    const TPersonObj& person = k.Person(p);
    // Both branches name a list pointer of the person, so the expression refers to the one chosen
    // and ownership does not move.
    const auto& l = (lign ? person.LignFradrList : person.PersFradrList)->ItemAs<I>(r);
    if (!SKNrIGruppe(type, l.SkNr)) return LinjeFejl{"Ugyldigt SK-nr.", 1};
    // The flag is tested first because the PersFradr window has no principle column; a line there
    // passes whatever VurdPrin holds.
    if (lign && (l.VurdPrin < 1 || l.VurdPrin > 3)) return LinjeFejl{"Ugyldigt vurderingsprincip", 4};
    return std::nullopt;
  };
  return t;
}

// Sets neither locks nor a check of the lines, so this table has no callback that refuses or
// closes a cell. The sum is a single row.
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
  // Counts the cells of the sum row: 0 is the text, 1 is Beloeb1 and 2 is Beloeb2.
  t.sumSidsteAar = {2};
  return t;
}

// Eleven columns: the text, the type, three amounts for year 1 at 2 to 4, the same three for year
// 2 at 5 to 7, and the SE number, voucher and note last.
ListeFormTabel LavJubi() {
  using I = TJubiIndkObj;
  ListeFormTabel t;
  t.type = skaerm::IndJubi;
  t.slags = FormSlags::Modal;
  t.sortering = SortListe::JubiIndk;
  t.liste = [](TAcctContext& k, int p) -> base::TObjList& { return PersonListe<I>(k, p, &TPersonObj::JubiIndkListe); };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne type = TalKolonne(&I::FType, 1, 43);
  type.vaelger = Vaelger::Type;
  // The codes, their texts and the range in typeUgyldig belong together; a fourth type needs all
  // three changed, and the loop over the sum rows as well.
  type.koder = {1, 2, 3};
  type.kodeTekster = {"Gamle regler", "Nye regler", "Forskerordning"};
  type.vaelgerTitel = "Vælg type";
  type.vaelgerHjaelp = 8300;
  t.kolonner = {TekstKolonne(&I::Tekst, 86),
                type,
                BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::Pension, 1),
                BeloebKolonne(&I::Ting, 1),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::Pension, 2, Skjul::SidsteAar),
                BeloebKolonne(&I::Ting, 2, Skjul::SidsteAar),
                TalKolonne(&I::SEnr, 8, 68, Skjul::Id),
                BilagKolonne(),
                NoteKolonne()};
  // Column 1 is the type, the same column that kontrol reports as invalid.
  t.oplSedAabne = {1};
  t.oplysningsseddel = [](TAcctContext& k, int p, int r) -> std::optional<int> {
    if (!ErJubiFraOplSed(k, p, r)) return std::nullopt;
    return k.Person(p).JubiIndkListe->ItemAs<I>(r).OplSedNr;
  };
  t.normaliser = [](TAcctContext& k, int p) { KontrollerJubiType3(k, p); };
  t.laase = [](TAcctContext& k, int p, int r) {
    std::vector<bool> l(11, false);
    // Ting stands in column 4 for year 1 and column 7 for year 2, and one answer locks both.
    l[4] = l[7] = ErJubiTingLaast(k, p, r);
    return l;
  };
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumJubiIndk(k, p);
    std::vector<SumRaekke> raekker;
    const auto& s = k.Sum.SumJubiIndk;
    // Four rows, from type 0 to 3, although only 1 to 3 can be chosen. The amounts 0, 1 and 2 of a
    // type fill the three cells after the text.
    for (int jubiType = 0; jubiType <= 3; ++jubiType)
      raekker.push_back({{false, s.GetTekst(jubiType)},
                         {true, {}, s.GetBeloeb(jubiType, 0)},
                         {true, {}, s.GetBeloeb(jubiType, 1)},
                         {true, {}, s.GetBeloeb(jubiType, 2)}});
    return raekker;
  };
  t.sumBredder = {377, 86, 86, 86};
  // Shared by the chooser and the line check so that both use the same range: 0 and 4 are invalid,
  // 1 to 3 valid. Each callback keeps its own copy, because this local is gone when they run.
  const auto typeUgyldig = [](const TBasisObj& i) {
    const auto& l = dynamic_cast<const I&>(i);
    return l.FType < 1 || l.FType > 3;
  };
  t.ugyldigtValg = [typeUgyldig](TAcctContext&, const TBasisObj& i, int) { return typeUgyldig(i); };
  t.kontrol = [typeUgyldig](TAcctContext& k, int p, int r) -> std::optional<LinjeFejl> {
    if (typeUgyldig(k.Person(p).JubiIndkListe->ItemAs<I>(r))) return LinjeFejl{"Ugyldig type", 1};
    return std::nullopt;
  };
  return t;
}

ListeFormTabel LavAfskrivning() {
  using I = TAfskrivningObj;
  ListeFormTabel t;
  t.type = skaerm::IndAfsk;
  t.slags = FormSlags::Modal;
  t.sortering = SortListe::Afskrivning;
  t.liste = [](TAcctContext& k, int p) -> base::TObjList& {
    return PersonListe<I>(k, p, &TPersonObj::AfskrivningList);
  };
  t.nyPost = [] { return std::make_unique<I>(); };
  t.kolonner = {TekstKolonne(&I::Tekst, 86),
                BeloebKolonne(&I::Indkomst, 1),
                BeloebKolonne(&I::Indkomst, 2, Skjul::SidsteAar),
                TalKolonne(&I::SENr, 8, 68, Skjul::Id),
                BilagKolonne(),
                NoteKolonne()};
  // The calculation has to run first; s refers to the result in the context and is read only
  // afterwards.
  t.summer = [](TAcctContext& k, int p) {
    BeregnSumAfskrivning(k, p);
    const auto& s = k.Sum.SumAfskrivning;
    return std::vector<SumRaekke>{{{false, s.Tekst}, {true, {}, s.Beloeb1}, {true, {}, s.Beloeb2}}};
  };
  t.sumBredder = {436, 86, 86};
  return t;
}

// The lines belong to the customer and not to a person, so liste ignores its second argument and
// gives the same list for both persons. What tells the persons apart is the share in column 1.
ListeFormTabel LavForbrug() {
  using I = TKontantObj;
  ListeFormTabel t;
  t.type = skaerm::Forbrug;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.sortering = SortListe::Forbrug;
  t.liste = [](TAcctContext& k, int) -> base::TObjList& {
    if (!k.Kunde.ForbrugListe) k.Kunde.ForbrugListe = std::make_unique<base::TObjList>();
    return *k.Kunde.ForbrugListe;
  };
  t.nyPost = [] {
    // A new line starts with the full share, the same 100 that fuldAndel puts back later.
    auto i = std::make_unique<I>();
    i->Andel1 = 100;
    return i;
  };
  t.kolonner = {TekstKolonne(&I::Tekst, 86),
                AndelKolonne(&I::Andel1),
                MedFortegn(BeloebKolonne(&I::Tal, 1)),
                MedFortegn(BeloebKolonne(&I::Tal, 2, Skjul::SidsteAar)),
                BilagKolonne(),
                NoteKolonne()};
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  // The second argument picks which total of the same sum is shown; it does not pick another list,
  // as the person does in the income tables.
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumForbrug(k, false);
    return std::vector<SumRaekke>{{{false, "I alt"}, {true, {}, k.Sum.SumForbrug.GetBeloeb1(visning, 0)}}};
  };
  t.sumBredder = {436, 86};
  return t;
}

// The customer's list again, with a share per line as in the consumption table, and with a
// valuation principle and a levy for each year besides.
ListeFormTabel LavUbeskattet() {
  using I = TUbeskattetObj;
  ListeFormTabel t;
  t.type = skaerm::Ubeskat;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.sortering = SortListe::Ubeskattet;
  t.liste = [](TAcctContext& k, int) -> base::TObjList& {
    if (!k.Kunde.UbeskattetListe) k.Kunde.UbeskattetListe = std::make_unique<base::TObjList>();
    return *k.Kunde.UbeskattetListe;
  };
  t.nyPost = [] {
    auto i = std::make_unique<I>();
    i->Andel1 = 100;
    return i;
  };
  ListeKolonne princip = TalKolonne(&I::VurdPrin, 1, 43);
  princip.vaelger = Vaelger::Princip;
  // These codes are not those of the LignFradr window: the text for code 1 here is the text for
  // code 2 there, and 3 is not valid here. Codes and texts must therefore not be shared or copied
  // between the two tables.
  princip.koder = {1, 2};
  princip.kodeTekster = {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"};
  princip.vaelgerTitel = "Vælg vurderingsprincip";
  princip.vaelgerHjaelp = 3302;
  t.kolonner = {TekstKolonne(&I::Tekst, 86),
                AndelKolonne(&I::Andel1),
                princip,
                MedFortegn(BeloebKolonne(&I::Tal, 1)),
                BeloebKolonne(&I::Afgift, 1),
                MedFortegn(BeloebKolonne(&I::Tal, 2, Skjul::SidsteAar)),
                BeloebKolonne(&I::Afgift, 2, Skjul::SidsteAar),
                BilagKolonne(),
                NoteKolonne()};
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  t.oplSedAabne = {2};
  t.oplysningsseddel = [](TAcctContext& k, int, int r) -> std::optional<int> {
    // Reads the customer's list without creating it, so the list must exist and r be a line in it.
    const auto& l = k.Kunde.UbeskattetListe->ItemAs<I>(r);
    if (!ErUbeskattetFraOplSed(&l)) return std::nullopt;
    return l.OplSedNr;
  };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumUbeskattet(k, false);
    const auto& s = k.Sum.SumUbeskattet;
    return std::vector<SumRaekke>{
        {{false, "I alt"}, {true, {}, s.GetBeloeb1(visning, 0)}, {true, {}, s.GetBeloeb2(visning, 0)}}};
  };
  t.sumBredder = {436, 86, 86};
  // One range for the chooser and the line check, copied into both callbacks. With two principles
  // 1 and 2 pass, while 0 and 3 are invalid.
  const auto ugyldig = [](const TBasisObj& i) {
    const auto& l = dynamic_cast<const I&>(i);
    return l.VurdPrin < 1 || l.VurdPrin > 2;
  };
  t.ugyldigtValg = [ugyldig](TAcctContext&, const TBasisObj& i, int) { return ugyldig(i); };
  t.kontrol = [ugyldig](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
    // Column 2 is the principle, after the text and the share.
    if (ugyldig(k.Kunde.UbeskattetListe->ItemAs<I>(r))) return LinjeFejl{"Ugyldigt vurderingsprincip", 2};
    return std::nullopt;
  };
  return t;
}

}  // namespace

// The table is built at the first call and then lives until the program ends, so a caller may keep
// the reference. The accessors below work the same way.
const ListeFormTabel& LonIndkTabel() {
  static const ListeFormTabel t = LavLonIndk();
  return t;
}

const ListeFormTabel& JubiIndkTabel() {
  static const ListeFormTabel t = LavJubi();
  return t;
}

const ListeFormTabel& AfskrivningTabel() {
  static const ListeFormTabel t = LavAfskrivning();
  return t;
}

const ListeFormTabel& ForbrugTabel() {
  static const ListeFormTabel t = LavForbrug();
  return t;
}

const ListeFormTabel& UbeskattetTabel() {
  static const ListeFormTabel t = LavUbeskattet();
  return t;
}

const ListeFormTabel& SoIndkTabel() {
  static const ListeFormTabel t = LavSoIndk();
  return t;
}

// This table and the LignFradr one come from the same builder but are kept as two separate
// statics, so the flag matters only the first time.
const ListeFormTabel& PersFradragTabel() {
  static const ListeFormTabel t = LavFradrag(false);
  return t;
}

const ListeFormTabel& LignFradragTabel() {
  static const ListeFormTabel t = LavFradrag(true);
  return t;
}

const ListeFormTabel& PersGoderTabel() {
  static const ListeFormTabel t = LavPersGoder();
  return t;
}

}  // namespace quarel::accounting::forms
