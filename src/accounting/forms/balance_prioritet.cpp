/*
 * Builds the tables for the mortgage list and for the four windows that each edit one part of
 * every loan. All five work on the same loan list, where entry 0 is the total and the loans start
 * at 1. A part is an object owned by its loan, created when first touched, with a flag on the loan
 * telling whether it counts. A part window sets the flag on every loan when it opens and settles
 * it from the part's content when it closes. What differs between the windows is gathered in a
 * DelMedlem, which LavDel turns into a full table.
 */
#include "accounting/forms/balance_prioritet.h"

#include <cmath>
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
  // Codes and texts are paired by position, so code 2 shows "Pantebreve i depot"; both lists must
  // keep the same length and order.
  k.kodeTekster = {"Realkredit", "Pantebreve i depot", "Pantebreve ej i depot"};
  k.vaelgerTitel = "Vælg type";
  k.vaelgerHjaelp = 8300;
  k.hint = "Vælg fra listen";
  return k;
}

// Shared by the choice check and the line check, so both turn down the same values, such as 0 and
// 4.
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
  // Columns 3 to 8 are the six amounts, from this year's debt to last year's other capital income.
  for (std::size_t c = 3; c <= 8; ++c) t.kolonner[c].bredde = 86;
  t.foersteInput = 0;
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<L&>(i).Andel1 = 100; };
  // The derived figures of every loan from its parts, before the locks and the save.
  t.normaliser = [](TAcctContext& k, int) { OpdaterPrioriteter(k); };
  t.laase = [](TAcctContext& k, int, int r) {
    // One entry per column of kolonner, thirteen in all; a new column needs a longer vector, and
    // one placed early also moves the indexes below.
    std::vector<bool> l(13, false);
    const bool kurs = ErPrioritetKursSpec(k, r);
    // The debt at the end of the year is closed when the market value supplies it or the loan is
    // redeemed.
    l[3] = kurs || ErPrioritetIndfriet(k, r);
    // The debt at the start is closed in the same way, but by the raising of the loan instead of
    // its redemption.
    l[4] = kurs || ErPrioritetOptaget(k, r);
    return l;
  };
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanPrioritetSlettes(k, r); };
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) { return TypeUgyldig(i); };
  t.kontrol = [](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
    // The 2 is the place of the type column in kolonner, counted from 0, and ties the error to
    // that cell.
    if (TypeUgyldig(k.Kunde.PrioritetsListe->ItemAs<L>(r))) return LinjeFejl{"Ugyldig type", 2};
    return std::nullopt;
  };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumPrioritet(k, false);
    const TSumPrioritetObj& s = k.Sum.SumPrioritet;
    const base::TObjList& liste = *k.Kunde.PrioritetsListe;
    std::vector<SumRaekke> raekker;
    // The amounts are not in numeric order: 3 comes before 2, and the fifth cell is amount 4 less
    // amount 5. With 900 and 250 it shows 650.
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
  // The names are matched as text in knapAktiv and PrioritetKnapDel. A name changed only here
  // would make the button open the market value window.
  t.knapper = {{Undervindue::Eget, "KreditBtn", "R&ealkredit...", "", false, false},
               {Undervindue::Eget, "KursBtn", "&Kursværdi...", "", false, false},
               {Undervindue::Eget, "IndfriBtn", "I&ndfri lån...", "", false, false},
               {Undervindue::Eget, "OptagBtn", "&Optag lån...", "", false, false}};
  // The mortgage-credit figures belong to loans of type 1 only.
  t.knapAktiv = [](TAcctContext& k, const std::string& navn) { return navn != "KreditBtn" || !HarIngenRealkredit(k); };
  return t;
}

// ---- the four windows over one part of every loan

template <class DelT>
DelT& DelAf(TBasisObj& linje, std::unique_ptr<DelT> L::*del) {
  // Creates a missing part, so even showing a line can add an empty part to the loan. That is why
  // the reading functions below cast away const. The reference holds until the part is replaced,
  // as nulstil does.
  auto& p = dynamic_cast<L&>(linje).*del;
  if (!p) p = std::make_unique<DelT>();
  return *p;
}

// An amount of the loan's part.
template <class DelT, class A>
ListeKolonne DelBeloeb(std::unique_ptr<DelT> L::*del, A DelT::*felt, int aar, int bredde, Skjul skjul) {
  ListeKolonne k;
  k.bredde = bredde;
  k.skjul = skjul;
  k.sidsteAar = aar == 2;
  // Only the member pointers and the year are captured, never a loan, so the same column works for
  // whichever line is passed in.
  k.tal = [del, felt, aar](const TBasisObj& i) { return (DelAf(const_cast<TBasisObj&>(i), del).*felt)[aar]; };
  k.saetTal = [del, felt, aar](TBasisObj& i, double v) { (DelAf(i, del).*felt)[aar] = v; };
  return k;
}

// A quotation with four decimals, 0 to 99,999.9999.
ListeKolonne KursKolonne(int aar) {
  ListeKolonne k;
  k.kind = ui::CellKind::Text;
  // Eleven characters are just enough for the largest value with both separators, 99,999.9999.
  k.maxLength = 11;
  k.decimaler = 4;
  k.max = 99'999.9999;
  k.bredde = 86;
  k.sidsteAar = aar == 2;
  k.tal = [aar](const TBasisObj& i) { return DelAf(const_cast<TBasisObj&>(i), &L::KursObj).Kurs[aar]; };
  k.saetTal = [aar](TBasisObj& i, double v) { DelAf(i, &L::KursObj).Kurs[aar] = v; };
  return k;
}

template <class DelT>
ListeKolonne DelBilag(std::unique_ptr<DelT> L::*del) {
  ListeKolonne k = BilagKolonne();
  k.tal = [del](const TBasisObj& i) { return static_cast<double>(DelAf(const_cast<TBasisObj&>(i), del).BilagNr); };
  // The voucher number is held in 16 bits: a fraction is cut off, and the value must lie within 0
  // to 65,535.
  k.saetTal = [del](TBasisObj& i, double v) { DelAf(i, del).BilagNr = static_cast<std::uint16_t>(v); };
  return k;
}
template <class DelT>
ListeKolonne DelNote(std::unique_ptr<DelT> L::*del) {
  ListeKolonne k = NoteKolonne();
  // Reads the part's own note mark, not the loan's; LavDel passes the same part to the form as
  // noteDel.
  k.tal = [del](const TBasisObj& i) { return static_cast<double>(DelAf(const_cast<TBasisObj&>(i), del).NoteBool); };
  return k;
}

template <class DelT>
ListeKolonne DelKode(std::uint8_t DelT::*felt, std::unique_ptr<DelT> L::*del, std::vector<std::string> tekster,
                     std::string titel, int hjaelp) {
  ListeKolonne k;
  k.kind = ui::CellKind::Masked;
  k.maske = "9";
  k.bredde = 43;
  // The cell takes one digit up to 9 although only codes 1 and 2 exist; a typed 5 gets in here and
  // is refused by GyldigtPrincip.
  k.max = 9;
  k.tal = [del, felt](const TBasisObj& i) { return static_cast<double>(DelAf(const_cast<TBasisObj&>(i), del).*felt); };
  k.saetTal = [del, felt](TBasisObj& i, double v) { DelAf(i, del).*felt = static_cast<std::uint8_t>(v); };
  k.vaelger = Vaelger::Princip;
  k.koder = {1, 2};
  k.kodeTekster = std::move(tekster);
  k.vaelgerTitel = std::move(titel);
  k.vaelgerHjaelp = hjaelp;
  return k;
}

bool GyldigtPrincip(std::uint8_t p) { return p == 1 || p == 2; }

// What tells one part from another: the loan's object and flag, the columns and their locks, the sums.
struct DelMedlem {
  PRSkaermType type;
  SortListe sortering;
  std::uint8_t L::*flag;
  // Finds the part inside a loan and creates it if it is missing, while nyDel below throws the old
  // part away and puts an empty one in its place.
  std::function<TBasisObj&(TBasisObj&)> del;
  std::function<void(L&)> nyDel;
  int tekstBredde;
  std::vector<ListeKolonne> kolonner;
  // Gives one lock per column, with the loan's text as column 0, so the part's own columns start
  // at 1.
  std::function<std::vector<bool>(TAcctContext&, int r)> laase;
  // Gives the amounts of one sum row. Row 0 must be asked for first, because that call does the
  // calculation the later rows read.
  std::function<std::vector<double>(TAcctContext&, int r)> summer;
  std::vector<int> sumBredder;
};

template <class DelT>
DelMedlem Medlem(PRSkaermType type, SortListe sortering, std::uint8_t L::*flag, std::unique_ptr<DelT> L::*del) {
  // Fills in what follows from the part's type alone; the callers add the text width, columns,
  // locks and sums.
  DelMedlem m;
  m.type = type;
  m.sortering = sortering;
  m.flag = flag;
  // Stored as a function on TBasisObj so that the four part types fit the same field.
  m.del = [del](TBasisObj& i) -> TBasisObj& { return DelAf(i, del); };
  m.nyDel = [del](L& l) { l.*del = std::make_unique<DelT>(); };
  return m;
}

// The raising and the redemption windows: this year's and last year's two amounts.
template <class DelT>
DelMedlem OptagIndfri(PRSkaermType type, SortListe sortering, std::uint8_t L::*flag, std::unique_ptr<DelT> L::*del,
                      Amounts<2> DelT::*a, Amounts<2> DelT::*b, bool (*sidsteAar)(const TAcctContext&, int),
                      void (*beregn)(TAcctContext&), TSumPriOptIndObj TSumTabeller::*sum) {
  DelMedlem m = Medlem(type, sortering, flag, del);
  m.tekstBredde = 289;
  m.kolonner = {DelBeloeb(del, a, 1, 98, Skjul::Aldrig),
                DelBeloeb(del, a, 2, 98, Skjul::SidsteAar),
                DelBeloeb(del, b, 1, 98, Skjul::Aldrig),
                DelBeloeb(del, b, 2, 98, Skjul::SidsteAar),
                DelBilag(del),
                DelNote(del)};
  // A loan is raised (redeemed) once: last year's amounts lock this year's.
  m.laase = [sidsteAar](TAcctContext& k, int r) {
    std::vector<bool> l(7, false);
    // Columns 1 and 3 are this year's two amounts; last year's, 2 and 4, stay open so that the
    // amounts causing the lock can still be corrected.
    l[1] = l[3] = sidsteAar(k, r);
    return l;
  };
  m.summer = [beregn, sum](TAcctContext& k, int r) {
    // Refers to the record inside the context, so it shows the new figures although it is taken
    // before the calculation.
    const TSumPriOptIndObj& s = k.Sum.*sum;
    if (r == 0) beregn(k);
    return std::vector<double>{s.GetBeloeb1(r), s.GetBeloeb2(r)};
  };
  m.sumBredder = {542, 98, 98};
  return m;
}

DelMedlem Kurs() {
  using K = TKursObj;
  DelMedlem m = Medlem(skaerm::PriKurs, SortListe::PriKurs, &L::KursSpecBool, &L::KursObj);
  m.tekstBredde = 164;
  m.kolonner = {
      DelKode(&K::Princip, &L::KursObj, {"Kursværdi beregnes", "Kursværdi indtastes"}, "Vælg inputprincip", 8600),
      DelKode(&K::VurdPrin, &L::KursObj, {"Restgæld", "Kursværdi"}, "Vælg vurderingsprincip", 3300),
      DelBeloeb(&L::KursObj, &K::RestGaeld, 1, 86, Skjul::Aldrig),
      KursKolonne(1),
      DelBeloeb(&L::KursObj, &K::KursValue, 1, 86, Skjul::Aldrig),
      DelBeloeb(&L::KursObj, &K::RestGaeld, 2, 86, Skjul::Aldrig),
      KursKolonne(2),
      DelBeloeb(&L::KursObj, &K::KursValue, 2, 86, Skjul::Aldrig),
      DelBilag(&L::KursObj),
      DelNote(&L::KursObj)};
  // The figure computed by the principle is locked; a loan redeemed this year has no debt at the end, one
  // raised this year none at the start. Asked in the cycle: the checks clear what they lock.
  m.laase = [](TAcctContext& k, int r) {
    std::vector<bool> l(11, false);
    // True when the market value is typed in: the quotation is then locked and the value open.
    // When false it is the other way round.
    const bool indtastes = ErPrioritetKursvaerdiPrincip(k, r);
    const bool indfriet = ErPrioritetIndfriet(k, r);
    const bool optaget = ErPrioritetOptaget(k, r);
    l[3] = indfriet;
    // Columns 3 to 5 are this year's debt, quotation and value, and 6 to 8 the same for last year.
    // For a loan raised this year with a typed value, 4, 6, 7 and 8 are locked, while this year's
    // debt and value stay open.
    l[4] = indtastes || indfriet;
    l[5] = !indtastes || indfriet;
    l[6] = optaget;
    l[7] = indtastes || optaget;
    l[8] = !indtastes || optaget;
    return l;
  };
  m.summer = [](TAcctContext& k, int r) {
    if (r == 0) BeregnSumPriKurs(k);
    return std::vector<double>{k.Sum.SumPriKurs.GetBeloeb1(r), k.Sum.SumPriKurs.GetBeloeb2(r)};
  };
  m.sumBredder = {476, 86, 86};
  return m;
}

DelMedlem Kredit() {
  using K = TPriKreditObj;
  DelMedlem m = Medlem(skaerm::PriKredit, SortListe::PriKredit, &L::KreditSpecBool, &L::KreditObj);
  m.tekstBredde = 164;
  m.kolonner = {DelBeloeb(&L::KreditObj, &K::Fradrag, 1, 86, Skjul::Aldrig),
                DelBeloeb(&L::KreditObj, &K::Skattepligt, 1, 86, Skjul::Aldrig),
                DelBeloeb(&L::KreditObj, &K::EjSkattepligt, 1, 86, Skjul::Aldrig),
                DelBeloeb(&L::KreditObj, &K::Fradrag, 2, 86, Skjul::SidsteAar),
                DelBeloeb(&L::KreditObj, &K::Skattepligt, 2, 86, Skjul::SidsteAar),
                DelBeloeb(&L::KreditObj, &K::EjSkattepligt, 2, 86, Skjul::SidsteAar),
                DelBilag(&L::KreditObj),
                DelNote(&L::KreditObj)};
  // Mortgage-credit figures belong to loans of type 1 only.
  m.laase = [](TAcctContext& k, int r) { return std::vector<bool>(9, ErIkkeRealkredit(k, r)); };
  m.summer = [](TAcctContext& k, int r) {
    if (r == 0) BeregnSumPriKredit(k);
    const TSumPriKreditObj& s = k.Sum.SumPriKredit;
    return std::vector<double>{s.GetBeloeb1(r), s.GetBeloeb2(r), s.GetBeloeb3(r)};
  };
  m.sumBredder = {476, 86, 86, 86};
  return m;
}

DelMedlem MedlemAf(PrioritetDel del) {
  switch (del) {
    case PrioritetDel::Optag:
      return OptagIndfri(skaerm::PriOptag, SortListe::PriOptag, &L::OptagSpecBool, &L::OptagObj,
                         &TPriOptagObj::NomBelob, &TPriOptagObj::Provenu, &ErPrioritetOptagetSidsteAar,
                         &BeregnSumPriOptag, &TSumTabeller::SumPriOptag);
    case PrioritetDel::Indfri:
      return OptagIndfri(skaerm::PriIndfri, SortListe::PriIndfri, &L::IndfriSpecBool, &L::IndfriObj,
                         &TPriIndfriObj::RestGaeld, &TPriIndfriObj::Indfriet, &ErPrioritetIndfrietSidsteAar,
                         &BeregnSumPriIndfri, &TSumTabeller::SumPriIndfri);
    case PrioritetDel::Kurs: return Kurs();
    case PrioritetDel::Kredit: return Kredit();
  }
  // Reached only by a value outside the four enumerators.
  return Kurs();
}

ListeFormTabel LavDel(PrioritetDel hvilken) {
  // The parts of m are copied into locals further down for the lambdas to capture. The table
  // outlives this call, so a reference to m would be left dangling.
  const DelMedlem m = MedlemAf(hvilken);
  const bool kurs = hvilken == PrioritetDel::Kurs;
  ListeFormTabel t;
  t.type = m.type;
  t.slags = FormSlags::KundeModal;
  t.sortering = m.sortering;
  // The list is the main window's own, so an edit here changes the loans directly and not a copy.
  t.liste = PrioritetTabel().liste;
  t.nyPost = PrioritetTabel().nyPost;
  t.linieKnapper = false;
  t.graaTotal = true;
  t.foersteInput = 1;
  // The loan's text is shown, never edited here.
  ListeKolonne tekst = TekstKolonne(&L::Tekst, m.tekstBredde);
  tekst.laast = true;
  tekst.saetTekst = nullptr;
  t.kolonner = {tekst};
  // The text column goes in first; this is what makes the column numbers in the locks, in ugyldig
  // and in LinjeFejl count from 1 for the part.
  t.kolonner.insert(t.kolonner.end(), m.kolonner.begin(), m.kolonner.end());
  t.noteDel = m.del;
  const auto laase = m.laase;
  t.laase = [laase](TAcctContext& k, int, int r) { return laase(k, r); };
  if (kurs) {
    // The computed quotation or value and the loan's debt follow every change.
    t.normaliser = [](TAcctContext& k, int) { OpdaterPrioriteter(k); };
    const auto ugyldig = [](const TBasisObj& i, int kolonne) {
      const TKursObj& ko = *dynamic_cast<const L&>(i).KursObj;
      // Columns 1 and 2 hold the two principles; for other columns the answer is false.
      return kolonne == 1 ? !GyldigtPrincip(ko.Princip) : kolonne == 2 && !GyldigtPrincip(ko.VurdPrin);
    };
    t.ugyldigtValg = [ugyldig](TAcctContext&, const TBasisObj& i, int kolonne) { return ugyldig(i, kolonne); };
    t.kontrol = [](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
      const TKursObj& ko = *k.Kunde.PrioritetsListe->ItemAs<L>(r).KursObj;
      // Tested first, so that a loan without market value data passes without a principle having
      // been chosen.
      if (ko.IsEmpty()) return std::nullopt;
      if (!GyldigtPrincip(ko.Princip)) return LinjeFejl{"Ugyldigt inputprincip", 1};
      if (!GyldigtPrincip(ko.VurdPrin)) return LinjeFejl{"Ugyldigt vurderingsprincip", 2};
      return std::nullopt;
    };
    t.kanNulstilles = [](TAcctContext& k, int, int r) { return KanPrioritetKursNulstilles(k, r); };
    t.tipVedAabning = true;
  }
  const auto nyDel = m.nyDel;
  // Replaces the whole part, so references taken to the old one are no longer valid after a reset.
  t.nulstil = [nyDel](TAcctContext& k, int, int r) { nyDel(k.Kunde.PrioritetsListe->ItemAs<L>(r)); };
  const auto flag = m.flag;
  // Every loan's part counts while the window is open.
  t.vedAabning = [flag, kurs](TAcctContext& k, int) {
    base::TObjList& liste = *k.Kunde.PrioritetsListe;
    for (int r = 1; r < liste.Count(); ++r) {
      // Runs before the flag is set, so it still meets the flag as it was before the opening.
      if (kurs) OverfoerSidsteAarKursPrioritet(k, r);
      liste.ItemAs<L>(r).*flag = 1;
    }
  };
  const auto del = m.del;
  // At closing the flag tells again whether the part holds data; a loan whose market value is left empty
  // gets back its own debt of the opening, wherever a sort has put it.
  t.vedLukningPrPost = [flag, del, kurs](TAcctContext& k, int, const auto& somVedAabning) {
    base::TObjList& liste = *k.Kunde.PrioritetsListe;
    for (int r = 1; r < liste.Count(); ++r) {
      L& l = liste.ItemAs<L>(r);
      // With no debt in either year both quotations go back to 100. This comes before the
      // emptiness test, which therefore sees 100 and not an earlier quotation.
      if (kurs && l.KursObj->RestGaeld[1] == 0 && l.KursObj->RestGaeld[2] == 0)
        l.KursObj->Kurs[1] = l.KursObj->Kurs[2] = 100;
      l.*flag = del(l).IsEmpty() ? 0 : 1;
      // The other three windows are done here, and so is a loan with market value data, which
      // keeps its present debt.
      if (!kurs || l.*flag != 0) continue;
      // If there is no loan from the opening to compare with, the debt is left alone. A loan that
      // had 500,000 and 520,000 at the opening and ends with an empty part gets exactly those two
      // amounts back.
      if (const auto* foer = dynamic_cast<const L*>(somVedAabning(l))) {
        l.Formue[1] = foer->Formue[1];
        l.Formue[2] = foer->Formue[2];
      }
    }
  };
  const auto summer = m.summer;
  t.summer = [summer](TAcctContext& k, int) {
    const base::TObjList& liste = *k.Kunde.PrioritetsListe;
    std::vector<SumRaekke> raekker;
    // Must run upwards from 0, as row 0 sets off the calculation; the view number is not used, so
    // the sums are the same in each view.
    for (int r = 0; r < liste.Count(); ++r) {
      SumRaekke raekke{{false, r == 0 ? "I alt" : liste.ItemAs<L>(r).Tekst}};
      for (double v : summer(k, r)) raekke.push_back({true, {}, v});
      raekker.push_back(std::move(raekke));
    }
    return raekker;
  };
  t.sumBredder = m.sumBredder;
  return t;
}

}  // namespace

const ListeFormTabel& PrioritetDelTabel(PrioritetDel del) {
  // The order must be that of the PrioritetDel enumerators, since the value is the index: Kurs is
  // 2 and gives the third table. All four are built at the first call, whichever one is asked for.
  static const ListeFormTabel t[] = {LavDel(PrioritetDel::Optag), LavDel(PrioritetDel::Indfri),
                                     LavDel(PrioritetDel::Kurs), LavDel(PrioritetDel::Kredit)};
  return t[static_cast<int>(del)];
}

PrioritetDel PrioritetKnapDel(const std::string& navn) {
  if (navn == "OptagBtn") return PrioritetDel::Optag;
  if (navn == "IndfriBtn") return PrioritetDel::Indfri;
  if (navn == "KreditBtn") return PrioritetDel::Kredit;
  // Takes KursBtn, and also any name not matched above.
  return PrioritetDel::Kurs;
}

const ListeFormTabel& PrioritetTabel() {
  // Built on the first call and kept until the program ends. LavDel copies functions from it, so
  // it must not depend on the part tables in turn.
  static const ListeFormTabel t = LavPrioritet();
  return t;
}

}  // namespace quarel::accounting::forms
