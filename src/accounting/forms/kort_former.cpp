/*
 * Builds the tables that describe four item cards: the columns of the header, the amount rows, the
 * locks, the recalculation, the sums and the rules for deletion. A table is a set of callbacks
 * that take the customer's context and a list index, so it holds no customer data itself. The
 * templates at the top make the accessors, the sum rows and the code checks, and each Lav function
 * combines them for one item class. The public functions build their table at the first call and
 * hand out the same constant object from then on. The card of the partnership shares also has a
 * movement row, whose lines are edited through RedigerAnpartBevaegelse.
 */
#include "accounting/forms/kort_former.h"

#include <algorithm>

#include "accounting/asset_items.h"
#include "accounting/calc/business.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/reserves.h"
#include "accounting/calc/shared.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/opdelings_linjer.h"
#include "accounting/year_figures.h"

namespace quarel::accounting::forms {

namespace {

// A code is the text's place in the list counted from 1, so the number of texts must follow the
// highest code given to Koder: 2 for this list and 5 for kVurdSkat.
const std::vector<std::string> kVurdHen = {"Medtages ikke", "Medtages"};
const std::vector<std::string> kVurdSkat = {"Medtages ikke", "Kapitalregulering/kapitalforklaring",
                                            "Personlige skatter/kapitalforklaring",
                                            "Kapitalregulering/kapitalforklaring afrundet til tusind kr.",
                                            "Personlige skatter/kapitalforklaring afrundet til tusind kr."};

// Creates the list at its first use, so the tables can hand out a reference for a customer who has
// none yet. The customer's unique_ptr keeps the ownership.
base::TObjList& Sikr(std::unique_ptr<base::TObjList>& liste) {
  if (!liste) liste = std::make_unique<base::TObjList>();
  return *liste;
}

template <class Item>
ListeKolonne Andel() {
  return AndelKolonne(&Item::Andel1);
}

template <class Item>
ListeKolonne Tekst() {
  ListeKolonne k = TekstKolonne(&Item::Tekst, 86);
  return k;
}

// An amount row of an item class by its kind.
template <class Item>
KortRaekke Raekke(int kind, double min = -99'999'999) {
  KortRaekke r;
  // The row keeps the kind by value and looks the amount up at each call. The reference cast
  // throws std::bad_cast when the item is of another class, so a row belongs only in the table of
  // its own Item.
  r.tal = [kind](const TBasisObj& i, int aar) { return dynamic_cast<const Item&>(i).GetTal(aar, kind); };
  r.saetTal = [kind](TBasisObj& i, int aar, double v) { dynamic_cast<Item&>(i).SetTal(aar, kind, v); };
  r.min = min;
  return r;
}

template <class Item>
KortRaekke Procent(int kind) {
  // The lower limit 0 goes through Raekke's min, and together with the maximum below the row takes
  // 0 to 100.
  KortRaekke r = Raekke<Item>(kind, 0);
  r.procent = true;
  r.max = 100;
  return r;
}

// The sum rows: "I alt", then the items with their texts; per row the amounts of the columns given. Sum row 1
// is list element foerste (1 where element 0 is a placeholder).
template <class Item, class Sum>
std::vector<SumRaekke> SumRaekker(const base::TObjList* liste, const Sum& sum,
                                  const std::function<double(const Sum&, int raekke, int kolonne)>& beloeb,
                                  int kolonner, int foerste = 0) {
  std::vector<SumRaekke> raekker;
  // The number of items below the total. With 3 elements and foerste 1, n is 2: row 1 takes
  // element 1 and row 2 takes element 2. A missing list, or one holding just the placeholder,
  // gives 0 and leaves the total row alone.
  const int n = liste ? std::max(liste->Count() - foerste, 0) : 0;
  for (int r = 0; r <= n; ++r) {
    // Row 0 does not touch the list, which is why a null list can be passed. The first cell is a
    // text; the amounts that follow are marked as such by the leading true.
    SumRaekke raekke{{false, r == 0 ? std::string("I alt") : liste->ItemAs<Item>(r - 1 + foerste).Tekst}};
    // Amount columns are counted from 1, since column 0 holds the text. The callbacks of the
    // tables translate this number to the sum object's own column.
    for (int c = 1; c <= kolonner; ++c) raekke.push_back({true, {}, beloeb(sum, r, c)});
    raekker.push_back(std::move(raekke));
  }
  return raekker;
}

// The sum object's column of a card's sum column: primo, the regulation (ultimo less primo), ultimo, then the
// object's own order.
int FormueOrden(int kolonne) { return kolonne == 2 ? 3 : kolonne == 3 ? 2 : kolonne; }

// The checks of the codes before closing: the first code outside its range, with its message.
struct KodeKontrol {
  // The index in the table's header, counted from 0, so it must be moved along when a column is
  // put in before it.
  int kolonne;
  // The highest code allowed. The lowest is 1 in both checks of Koder, so a code still at 0 counts
  // as invalid.
  int maks;
  // A plain pointer that is copied into callbacks living as long as the table, so it must point at
  // a text that lives that long, such as a literal.
  const char* tekst;
};

// The chooser opened for a code kept outside its range, and the check before closing; the list of the table
// must be set.
template <class Item>
void Koder(KortFormTabel& t, std::function<int(const Item&, int kolonne)> kode, std::vector<KodeKontrol> kontroller) {
  // Both callbacks hold copies of kode and kontroller, as they outlive this call. Columns without
  // an entry in kontroller are never reported as invalid here.
  t.ugyldigtValg = [kode, kontroller](const TBasisObj& i, int c) {
    for (const KodeKontrol& k : kontroller)
      if (k.kolonne == c) {
        const int v = kode(dynamic_cast<const Item&>(i), c);
        return v < 1 || v > k.maks;
      }
    return false;
  };
  // The list callback is copied because t is a local object of the function that builds the table.
  // The copy is taken now, so a t.liste assigned after Koder would not be seen by the check.
  t.kontrol = [kode, kontroller, liste = t.liste](TAcctContext& k, int e) -> std::optional<LinjeFejl> {
    const Item& i = liste(k).template ItemAs<Item>(e);
    for (const KodeKontrol& kk : kontroller) {
      const int v = kode(i, kk.kolonne);
      // The entries are tried in their order and the first failure ends the check, so with errors
      // in columns 2 and 5 the user is told about column 2 first.
      if (v < 1 || v > kk.maks) return LinjeFejl{kk.tekst, kk.kolonne};
    }
    return std::nullopt;
  };
}

// ---- reserves

KortFormTabel LavHenlag() {
  using I = THenlaeggelseObj;
  KortFormTabel t;
  t.type = skaerm::Henlag;
  t.liste = [](TAcctContext& k) -> base::TObjList& { return Sikr(k.Kunde.HenlagtListe); };
  t.nyPost = [] { return std::make_unique<I>(); };
  const std::vector<std::string> input = {"Ultimo beregnes", "Ultimo indtastes"};
  // The positions here are the column numbers used by headerLaas and Koder below: 2 and 3 are the
  // input principles, 4 and 5 the valuation principles. A column inserted before them shifts both.
  t.header = {Tekst<I>(),
              Andel<I>(),
              KodeKolonne(TalKolonne(&I::PrincipInHen, 1, 43), "Vælg inputprincip", 9101, input),
              KodeKolonne(TalKolonne(&I::PrincipInSkat, 1, 43), "Vælg inputprincip", 9102, input),
              KodeKolonne(TalKolonne(&I::PrincipVuHen, 1, 43), "Vælg vurderingsprincip", 3300, kVurdHen),
              KodeKolonne(TalKolonne(&I::PrincipVuSkat, 1, 43), "Vælg vurderingsprincip", 3300, kVurdSkat),
              BilagKolonne(),
              NoteKolonne()};
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  // The order of the rows is the row number, counted from 1, in inputLaas: 1 is kHenlag, 3 the
  // percentage and 5 kUdsSkat. The sum rows count differently, with one row for each reserve.
  t.raekker = {Raekke<I>(I::kHenlag), Raekke<I>(I::kTilAfg), Procent<I>(I::kUdsSkatPct), Raekke<I>(I::kAContoSkat),
               Raekke<I>(I::kUdsSkat)};
  t.headerLaas = [](TAcctContext& k, int e) {
    std::vector<bool> l(8, false);
    // A reserve that comes from the business has its own two principles locked, while the two for
    // the tax in columns 3 and 5 stay open.
    l[2] = l[4] = ErHenlaeggelseFraVirk(k, e);
    return l;
  };
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    // Year 1 is this year and 2 the year before. For these reserves all of last year's cells are
    // locked before the rows are looked at.
    if (aar == 2 && ErHenlaegUnikNr25Til28(k, e)) return true;
    const bool koblet = ErHenlaeggelseFraVirk(k, e);
    const bool beregnetSkat = ErHenlaegSkatUltimoBeregnet(k, e);
    // Rows 3 and 5 are opposites: where the tax is calculated the percentage is open and the tax
    // amount locked, otherwise the other way round. A row added to the table without a case here
    // falls to the default and is locked.
    switch (r) {
      case 1: return aar == 1 ? ErHenlaegUltimoLaast(k, e) : koblet;
      case 2: return aar == 1 && ErHenlaegTilAfgLaast(k, e);
      case 3: return !beregnetSkat;
      case 4: return koblet;
      case 5: return beregnetSkat;
      default: return true;
    }
  };
  t.beregn = [](TAcctContext& k) { BeregnHenlaeggelser(k); };
  t.summer = [](TAcctContext& k, int visning) {
    // The sums are calculated anew before the rows below read them from k.Sum, so the order of the
    // two statements matters.
    BeregnSumHenlag(k, false);
    // The sum object counts its columns from 0 where SumRaekker counts from 1, hence c - 1: the
    // six amount columns read 0 to 5.
    return SumRaekker<I, TSumHenlagObj>(
        k.Kunde.HenlagtListe.get(), k.Sum.SumHenlag,
        [visning](const TSumHenlagObj& s, int r, int c) { return s.GetBeloeb(visning, r, c - 1); }, 6);
  };
  // One width for the text column and one for each of the 6 amount columns asked for above, so the
  // two numbers change together.
  t.sumBredder = std::vector<int>(7, 86);
  t.sletNavn = "henlæggelsen";
  t.kanSlettes = [](TAcctContext& k, int e) { return KanHenlaeggelseSlettes(k, e); };
  t.sletSpaerret = [](TAcctContext& k, int e) {
    // The business module's retired reserves (7 and 15) may go.
    const int nr = k.Kunde.HenlagtListe->ItemAs<I>(e).UnikNr;
    return ErHenlaeggelseFraVirk(k, e) && nr != 7 && nr != 15;
  };
  // Comes after t.liste is set, since Koder copies it. The codes are read by header column, and
  // the default branch stands for column 5, the last one in the list of checks.
  Koder<I>(t,
           [](const I& i, int c) -> int {
             switch (c) {
               case 2: return i.PrincipInHen;
               case 3: return i.PrincipInSkat;
               case 4: return i.PrincipVuHen;
               default: return i.PrincipVuSkat;
             }
           },
           {{2, 2, "Ugyldigt inputprincip"},
            {3, 2, "Ugyldigt inputprincip"},
            {4, 2, "Ugyldigt vurderingsprincip"},
            {5, 5, "Ugyldigt vurderingsprincip"}});
  return t;
}

// ---- businesses

KortFormTabel LavVirk() {
  using I = TVirkTalObj;
  KortFormTabel t;
  t.type = skaerm::Virk;
  t.liste = [](TAcctContext& k) -> base::TObjList& { return Sikr(k.Kunde.VirkTalListe); };
  t.nyPost = [] { return std::make_unique<I>(); };
  // Princip only gives this column its shape. Both accessors are replaced below, for an edit
  // through the original setter would change the input principle of column 2.
  ListeKolonne vurd = TalKolonne(&I::Princip, 1, 43);
  // This year's valuation principle; last year's is not shown.
  vurd.tal = [](const TBasisObj& i) { return static_cast<double>(dynamic_cast<const I&>(i).VurdPrin[1]); };
  vurd.saetTal = [](TBasisObj& i, double v) { dynamic_cast<I&>(i).VurdPrin[1] = static_cast<std::uint8_t>(v); };
  ListeKolonne seNr = TalKolonne(&I::SENr, 8, 68, Skjul::Id);
  t.header = {Tekst<I>(),
              Andel<I>(),
              KodeKolonne(TalKolonne(&I::Princip, 1, 43), "Vælg inputprincip", 8600,
                          {"Formue ultimo beregnes", "Formue ultimo indtastes"}),
              KodeKolonne(vurd, "Vælg vurderingsprincip", 3301,
                          {"Skattemæssigt resultat i Indkomst/kapitalforklaring",
                           "Driftsøkonomisk resultat i Indkomst/kapitalforklaring"}),
              seNr,
              BilagKolonne(),
              NoteKolonne()};
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  // This card sets its own layout: four input columns with this year in 2 and last year in 3.
  // Column 1, which carries the box on the card of the shares, is hidden because no row here has
  // one.
  t.inputKolonner = 4;
  t.kolonneDetteAar = 2;
  t.kolonneSidsteAar = 3;
  t.skjultInput = {1};
  t.raekker = {Raekke<I>(I::kFormue),    Raekke<I>(I::kResultat),   Raekke<I>(I::kResultatDrift),
               Raekke<I>(I::kPrivatAnd), Raekke<I>(I::kKontHaevet), Raekke<I>(I::kIndskud),
               Raekke<I>(I::kFormueBev)};
  t.headerLaas = [](TAcctContext& k, int e) {
    std::vector<bool> l(7, false);
    // Two separate links to the business module: the first locks the text and the share, the
    // second the text and the input principle. The text is therefore locked by either of them.
    const bool koblet = ErVirkTalKoblet(k, e), skema2 = ErKobletVirkSkema2(k, e);
    l[0] = koblet || skema2;
    l[1] = koblet;
    l[2] = skema2;
    return l;
  };
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    // Last year's figures stay open in every row, as the links to the business module are tested
    // for this year alone.
    if (aar != 1) return false;
    switch (r) {
      case 1: return ErVirkFormueUltimoLaast(k, e);
      case 2: return ErVirkTalKoblet(k, e);
      case 3: return ErKobletVirkSkema2(k, e);
      case 4:
      case 5:
      case 6: return ErVirkHaevningerFraVirk(k, e);
      case 7: return ErVirkFormueBevLaast(k, e);
      default: return true;
    }
  };
  t.beregn = [](TAcctContext& k) { BeregnVirksomheder(k); };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumVirkTal(k, false);
    // The card shows primo, regulation, ultimo, while the sum object has the regulation last.
    // FormueOrden makes columns 1, 2 and 3 read the object's 1, 3 and 2.
    return SumRaekker<I, TSumVirkTalObj>(
        k.Kunde.VirkTalListe.get(), k.Sum.SumVirkTal,
        [visning](const TSumVirkTalObj& s, int r, int c) { return s.Get(FormueOrden(c), visning, r); }, 3);
  };
  t.sumBredder = std::vector<int>(4, 86);
  t.sletNavn = "virksomheden";
  t.sletSpaerret = [](TAcctContext& k, int e) { return ErVirkTalKoblet(k, e); };
  Koder<I>(t, [](const I& i, int c) -> int { return c == 2 ? i.Princip : i.VurdPrin[1]; },
           {{2, 2, "Ugyldigt princip"}, {3, 2, "Ugyldigt princip"}});
  return t;
}

// ---- income equalisation

KortFormTabel LavIndkUdl() {
  using I = TIndkomstUdligningObj;
  KortFormTabel t;
  t.type = skaerm::IndkUdl;
  t.liste = [](TAcctContext& k) -> base::TObjList& { return Sikr(k.Kunde.IndkUdlignList); };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne konto = TekstKolonne(&I::KontoNr, 117);
  konto.maxLength = 255;
  konto.skjul = Skjul::Id;
  t.header = {Tekst<I>(),
              Andel<I>(),
              KodeKolonne(TalKolonne(&I::FType, 1, 43), "Vælg type", 8300, {"Honorarmodtagere", "Erhvervsdrivende"}),
              KodeKolonne(TalKolonne(&I::TypeSkat, 1, 43), "Vælg beskatning", 8300,
                          {"Aconto skat 30 %, henlagt 2003 - 2004", "Aconto skat 28 %, henlagt 2005 - 2006",
                           "Aconto skat 25 %, henlagt 2007 - 2013", "Aconto skat 24,5 %, henlagt 2014"}),
              KodeKolonne(TalKolonne(&I::PrincipVuHen, 1, 43), "Vælg vurderingsprincip", 3300, kVurdHen),
              KodeKolonne(TalKolonne(&I::PrincipVuSkat, 1, 43), "Vælg vurderingsprincip", 3300, kVurdSkat),
              TalKolonne(&I::SENr, 8, 68, Skjul::Id),
              konto,
              BilagKolonne(),
              NoteKolonne()};
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  // The lower limit is 0 in every row, unlike the reserves, where an amount may be negative.
  t.raekker = {Raekke<I>(I::kHenlag, 0),   Raekke<I>(I::kTilgang, 0),    Raekke<I>(I::kAfgang, 0),
               Procent<I>(I::kUdsSkatPct), Raekke<I>(I::kAContoSkat, 0), Raekke<I>(I::kUdsSkat, 0)};
  t.headerLaas = [](TAcctContext& k, int e) {
    std::vector<bool> l(10, false);
    l[2] = l[3] = ErUdligningOverfoertLaast(k, e);
    return l;
  };
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    // This year's deposit of 2014 leaves last year's column to the accounts of earlier years.
    const bool aar2014 = ErUdligningType4I2014(k, e);
    // In last year's column the two tax amounts are always locked, and the first four rows are
    // locked only for a deposit of 2014.
    if (aar == 2) return aar2014 || r == 5 || r == 6;
    // This year the opening row and, through the default, the two tax amounts in rows 5 and 6 are
    // locked. The percentage in row 4 is always open.
    switch (r) {
      case 1: return true;
      case 2: return HarUdligningFastSats(k, e);
      case 3: return aar2014;
      case 4: return false;
      default: return true;
    }
  };
  t.beregn = [](TAcctContext& k) { BeregnIndkomstUdligning(k); };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumUdlign(k, false);
    return SumRaekker<I, TSumUdlignObj>(
        k.Kunde.IndkUdlignList.get(), k.Sum.SumUdlign,
        [visning](const TSumUdlignObj& s, int r, int c) { return s.GetBeloeb(visning, r, c - 1); }, 6);
  };
  t.sumBredder = std::vector<int>(7, 86);
  t.sletNavn = "indkomstudligningen";
  t.kanSlettes = [](TAcctContext& k, int e) { return KanIndkomstUdligningSlettes(k, e); };
  Koder<I>(t,
           [](const I& i, int c) -> int {
             switch (c) {
               case 2: return i.FType;
               case 3: return i.TypeSkat;
               case 4: return i.PrincipVuHen;
               default: return i.PrincipVuSkat;
             }
           },
           {{2, 2, "Ugyldigt inputprincip"},
            {3, 4, "Ugyldigt inputprincip"},
            {4, 2, "Ugyldigt vurderingsprincip"},
            {5, 5, "Ugyldigt vurderingsprincip"}});
  return t;
}

// ---- partnership shares

template <class Item>
KortRaekke Beloeb(Amounts<2> Item::*felt, double min) {
  KortRaekke r;
  // Reads the share's field directly through a member pointer, where Raekke goes through GetTal
  // and SetTal. The year number is itself the index, 1 for this year and 2 for last year.
  r.tal = [felt](const TBasisObj& i, int aar) { return (dynamic_cast<const Item&>(i).*felt)[aar]; };
  r.saetTal = [felt](TBasisObj& i, int aar, double v) { (dynamic_cast<Item&>(i).*felt)[aar] = v; };
  r.min = min;
  return r;
}

KortFormTabel LavAnpart() {
  using I = TAnpartObj;
  KortFormTabel t;
  t.type = skaerm::Anpart;
  // Element 0 of this list is a placeholder and the shares begin at 1. The sums must agree with
  // that, which is why foerste is 1 in t.summer.
  t.pladsholder = true;
  t.hjaelpOverskrift.reset();
  t.liste = [](TAcctContext& k) -> base::TObjList& { return Sikr(k.Kunde.AnpartsListe); };
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne anpartNr = TekstKolonne(&I::AnpartNr, 86);
  anpartNr.maxLength = 15;
  anpartNr.skjul = Skjul::Id;
  t.header = {Tekst<I>(),
              Andel<I>(),
              KodeKolonne(TalKolonne(&I::FType, 1, 43), "Vælg type", 8300,
                          {"Skibsvirksomhed som er bierhverv", "Visse anpartsvirksomheder efter 11.maj 1989"}),
              KodeKolonne(TalKolonne(&I::Princip, 1, 43), "Vælg inputprincip", 8600,
                          {"Formue ultimo beregnes", "Formue ultimo indtastes"}),
              TalKolonne(&I::SENr, 8, 68, Skjul::Id),
              anpartNr,
              BilagKolonne(),
              NoteKolonne()};
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  t.inputKolonner = 4;
  t.kolonneDetteAar = 2;
  t.kolonneSidsteAar = 3;
  t.raekker = {Beloeb(&I::Formue, -99'999'999),   Beloeb(&I::Underskud, 0), Beloeb(&I::Resultat, -99'999'999),
               Beloeb(&I::Udlodning, 0),          Beloeb(&I::Indskud, 0),   Beloeb(&I::Bevaegelse, -99'999'999),
               Beloeb(&I::ResOphoer, -99'999'999)};
  // Last year's wealth and loss are the opening figures: no calculator amount goes there.
  t.raekker[0].dropSidsteAar = t.raekker[1].dropSidsteAar = false;
  // The rows that are not named here are open in both years. The loss in row 2 is locked this year
  // for any share, and last year only for a shipping business.
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    switch (r) {
      case 1: return aar == 1 && ErAnpartFormueBeregnet(k, e);
      case 2: return aar == 1 || ErAnpartSkibsvirksomhed(k, e);
      case 6: return aar == 1 ? ErAnpartBevLaast(k, e) : ErAnpartBevSpec(k, e);
      default: return false;
    }
  };
  t.beregn = [](TAcctContext& k) { BeregnAnparter(k); };
  t.summer = [](TAcctContext& k, int visning) {
    BeregnSumAnpart(k, false);
    // FormueOrden swaps only columns 2 and 3, so the six columns read the sum object's 1, 3, 2, 4,
    // 5 and 6.
    return SumRaekker<I, TSumAnpartObj>(
        k.Kunde.AnpartsListe.get(), k.Sum.SumAnpart,
        [visning](const TSumAnpartObj& s, int r, int c) { return s.Get(FormueOrden(c), visning, r); }, 6, 1);
  };
  t.sumBredder = std::vector<int>(7, 86);
  t.sletNavn = "anparten";
  Koder<I>(t, [](const I& i, int c) -> int { return c == 2 ? i.FType : i.Princip; },
           {{2, 2, "Ugyldig type"}, {3, 2, "Ugyldigt princip"}});
  t.boksKolonne = 1;
  // The vector counts from 0 and inputLaas from 1, so this is the row that has case 6 there. The
  // reference is valid because no row is added to the vector after it is taken.
  KortRaekke& bevaegelse = t.raekker[5];
  bevaegelse.boks = [](const TBasisObj& i) { return dynamic_cast<const I&>(i).BevSpecBool != 0; };
  bevaegelse.undervindue = RedigerAnpartBevaegelse;
  return t;
}

}  // namespace

// Both years' movement is remembered before vis runs, since work done while the lines are open may
// replace it. With 5,000 and 3,000 and no filled line afterwards, the flag goes back to 0 and both
// amounts are written back; with a filled line the flag stays and the amounts are left as they
// then stand.
void RedigerAnpartBevaegelse(TAcctContext& k, int indeks, const std::function<void()>& vis) {
  auto* a = ItemAt<TAnpartObj>(k.Kunde.AnpartsListe.get(), indeks);
  if (a == nullptr) return;
  const double nu = a->GetBevaegelse(1), sidste = a->GetBevaegelse(2);
  // Set before the lines are shown, so that whatever runs meanwhile sees the share as specified.
  // The value is provisional and is decided again from the lines below.
  a->BevSpecBool = 1;
  if (vis) vis();
  // The lines' window saved the customer: the share is looked up again.
  a = ItemAt<TAnpartObj>(k.Kunde.AnpartsListe.get(), indeks);
  // The share may be gone after vis. Then there is nothing to restore, and the old pointer must
  // not be used.
  if (a == nullptr) return;
  const bool linjer = HarUdfyldteLinjer(a->BevList.get());
  a->BevSpecBool = linjer ? 1 : 0;
  if (!linjer) {
    a->SetBevaegelse(1, nu);
    a->SetBevaegelse(2, sidste);
  }
}

// The table is built once, at the first call, and the reference is valid for the rest of the
// program. The language guarantees that concurrent first calls build it only once. The three
// functions below work the same way.
const KortFormTabel& AnpartTabel() {
  static const KortFormTabel t = LavAnpart();
  return t;
}

const KortFormTabel& HenlagTabel() {
  static const KortFormTabel t = LavHenlag();
  return t;
}

const KortFormTabel& VirkTabel() {
  static const KortFormTabel t = LavVirk();
  return t;
}

const KortFormTabel& IndkUdlTabel() {
  static const KortFormTabel t = LavIndkUdl();
  return t;
}

}  // namespace quarel::accounting::forms
