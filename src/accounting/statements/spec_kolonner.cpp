/*
 * Fills the notes that list a customer's bank accounts, loans, deferred tax, assets and properties
 * in amount columns. Fill hands over to an Udfyld function, which reads the year's sums, walks a
 * customer list from the account context, keeps the rows in which the note's person has a share
 * and writes them through WriteTextLine and WriteAmountLine. Those two ask for the row kind's
 * section on the writer before they add a row, so its look is settled the first time the kind is
 * used. The sums live in the shared context and must be calculated before they are read. Each
 * Udfyld function answers whether the note holds any sections.
 */
#include "accounting/statements/spec_kolonner.h"

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/bank.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/property.h"
#include "accounting/calc/reserves.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/year_figures.h"
#include "base/exceptions.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

// The spec objects keep a reference to their layout, so these constants must outlive them. The
// head and total kinds must also be listed in HentTypografiNavn, which throws for a kind it does
// not know. The cell count covers the indent, the text and the columns: 1 + 1 + 1 account text + 4
// amounts = 7 for the bank.
const TKolonneLayout kBank{12, 13, 14, "BankHeader1", "BankLine", "BankTotal", 7, {10, 3, 2.5}};
const TKolonneLayout kPrio{15, 16, 17, "PrioHeader1", "PrioLine", "PrioTotal", 7, {10, 2.5}};
const TKolonneLayout kUdskudt{18, 19, 20, "UdskudtHeader1", "UdskudtLine", "UdskudtTotal", 7, {10, 2.2}};
const TKolonneLayout kBil{21, 22, 23, "BilHeader1", "BilLine", "BilTotal", 8, {10, 2.2}};
const TKolonneLayout kEjdLej{24, 25, 26, "EjdLejHeader1", "EjdLejLine", "EjdLejTotal", 8, {10, 2.2}};
const TKolonneLayout kEjd{27, 28, 29, "EjdHeader1", "EjdLine", "EjdTotal", 8, {10, 2.2}};

// The caption lookups below pass through here, except the letting's, so a note without a root or a
// wealth statement throws instead of following a null pointer.
TForOpgObj& wealth(const TBaseSpecObj& spec) {
  if (spec.Root == nullptr || !spec.Root->WealthStatement) throw base::Exception("TForOpgObj: Node \"0\" not found");
  return *spec.Root->WealthStatement;
}
// Node 0 of the wealth statement is the asset side; the callers ask for 10 for bank deposits, 1
// for the car note and 0 for property.
TBaseNodeObj& assetLine(const TBaseSpecObj& spec, std::uint8_t nr) {
  return FindNodeIn<TForAktivLeafObj>(wealth(spec).FindNode(0), nr);
}
// The debts lie one level deeper than the assets: node 1, then its child 1, then the line, where 0
// is the mortgages and 2 the bank debt.
TBaseNodeObj& debtLine(const TBaseSpecObj& spec, std::uint8_t nr) {
  return FindNodeIn<TForGaldLeafObj>(FindNodeIn<TForPassivLeafObj>(wealth(spec).FindNode(1), 1), nr);
}
TBaseNodeObj& provisionLine(const TBaseSpecObj& spec) {
  return FindNodeIn<TForHensatLeafObj>(FindNodeIn<TForPassivLeafObj>(wealth(spec).FindNode(1), 2), 0);
}
// The letting note takes its captions from the income statement, so it needs that statement on the
// root and not the wealth statement.
TBaseNodeObj& lettingLine(const TBaseSpecObj& spec) {
  if (spec.Root == nullptr || !spec.Root->IncomeStatement) throw base::Exception("TIndOpgObj: Node \"1\" not found");
  return FindNodeIn<TIndKaIEjdLeafObj>(FindNodeIn<TIndKaILeafObj>(spec.Root->IncomeStatement->FindNode(1), 1), 1);
}

// A layout holds the widths after the indent only; the indent's width comes from
// SpecFirstColumnWidth and must stand first, or each width would move one cell to the left.
std::vector<double> widthsOf(const TKolonneLayout& l) {
  std::vector<double> w{SpecFirstColumnWidth()};
  w.insert(w.end(), l.Widths.begin(), l.Widths.end());
  return w;
}

// Rules g before cell from, width from it on, over cells; zero from cell stop on when stop > 0.
std::vector<std::int32_t> rules(std::int32_t cells, std::int32_t from, std::int32_t g, std::int32_t width,
                                std::int32_t stop = 0) {
  std::vector<std::int32_t> r;
  // Cells count from 1, and stop is tested before from. With g 0, 7 cells, from 3 and width 1 the
  // list is 0 0 1 1 1 1 1; with stop 4 as well it is 0 0 1 0 0 0 0.
  for (std::int32_t c = 1; c <= cells; ++c) r.push_back(stop > 0 && c >= stop ? 0 : c < from ? g : width);
  return r;
}

double part(int person, double amount, double share) { return FordelBeloeb(person, amount, share); }

// One printed row, gathered before anything is written so that a note without rows gets no
// heading. The amounts must follow the order of the column heads, and the text has already been
// through EscapeCodes.
struct Item {
  std::string text;
  std::vector<double> amounts;
};

// Heading, heads, rows, the Holmkant spacer and the total.
void writeSimple(TKolonneSpecObj& spec, const TKolonneLayout& l, TBaseNodeObj& line,
                 const std::vector<std::string>& heads, const std::vector<Item>& items) {
  // Text 0 of the statement line is the note's heading and text 1, used further down, the caption
  // of its total.
  spec.SkrivOverskrift(std::to_string(spec.Number), line.GetText(0));
  spec.WriteTextLine(l.Header, heads);
  // The number of heads decides the number of totals, so heads and amounts must be of equal length
  // for each column to get its sum.
  std::vector<double> total(heads.size(), 0.0);
  for (const Item& it : items) {
    spec.WriteAmountLine(l.Line, it.text, it.amounts);
    // The unrounded amounts are added, as SpecBeloeb rounds only for print: two rows of 10.4 print
    // as 10 and 10 above a total of 21.
    for (std::size_t c = 0; c < total.size() && c < it.amounts.size(); ++c) total[c] += it.amounts[c];
  }
  if (StmtEnv().Holmkant) spec.SkrivOverskrift(" ", " ");
  spec.WriteAmountLine(l.Total, line.GetText(1), total);
}

}  // namespace

std::string RegKontoTekst(std::int32_t regNr, const std::string& kontoNr) {
  return regNr != 0 ? std::to_string(regNr) + "-" + kontoNr : kontoNr;
}

// The tests fall through only on an exact zero. With both balances 0, interest of 20 in and 50 out
// is net -30 and a debt, while 50 in and 50 out is net 0 but has income and is a deposit. An
// account with four zeros counts as a debt.
bool ErBankIndestaaende(double primo, double ultimo, double renteInd, double renteUd) {
  if (ultimo > 0) return true;
  if (ultimo != 0) return false;
  if (primo > 0) return true;
  if (primo != 0) return false;
  const double netto = renteInd - renteUd;
  return netto > 0 || (netto == 0 && renteInd > 0);
}

// ---- TKolonneSpecObj

std::string TKolonneSpecObj::GetSectionName(std::uint8_t kind) const {
  // The row kinds are compared with the layout instead of fixed numbers, which lets one class
  // serve all six notes. An empty answer means that the class lacks the kind, and DefineSections
  // then answers false.
  if (kind == 0) return TBaseSpecObj::GetSectionName(0);
  if (kind == layout_.Header) return layout_.HeaderName;
  if (kind == layout_.Line) return layout_.LineName;
  if (kind == layout_.Total) return layout_.TotalName;
  return ExtraName(kind);
}

bool TKolonneSpecObj::DefineSections(std::uint8_t kind) {
  if (TBaseSpecObj::DefineSections(kind)) return true;
  const std::string name = GetSectionName(kind);
  if (name.empty()) return false;
  // The names carry no note number, so a second note of the same class on this writer reuses the
  // first one's section, fonts and rules included.
  if (Writer->FindSectionDef(name) != nullptr) return true;
  // g is the rule used wherever a style sets none of its own: 1 with the graphic grid, 0 without
  // it.
  const std::int32_t g = GetGrafik() ? 1 : 0;
  const std::int32_t n = layout_.Cells;
  const print::THiFont plain = SetFont(false, kind, SpecType);
  print::THiFont bold = plain;
  bold.Style |= print::kFontBold;
  const std::vector<print::THiFont> boldText{bold, bold, plain};
  const std::vector<std::int32_t> gs{g};
  // These defaults are the whole style of an ordinary item row, which matches none of the branches
  // below.
  std::vector<print::THiFont> fonts{plain};
  std::vector<std::int32_t> top = gs, bot = gs, sides = gs;
  std::vector<double> frames;
  const bool header = kind == layout_.Header;
  if (header) {
    const std::string typo = HentTypografiNavn(kind);
    // With the grid on, g is 1 and this list is 1 in every cell, so Type-1 and Type-3 stand out by
    // their rule only when g is 0.
    if (typo == "Type-1" || typo == "Type-3") bot = rules(n, 3, g, 1);
    if (typo == "Type-2" || typo == "Type-3") fonts = {bold};
    // An unknown type name for the heads ends here with nothing defined, while the total and
    // sub-total kinds throw for one.
    if (typo != "Type-1" && typo != "Type-2" && typo != "Type-3") return false;
  } else if (kind == layout_.Total) {
    // The total shares its styles with the standard notes. TotalRuleFrom moves the start of the
    // rule from cell 3 to cell 4 for the bank, whose cell 3 holds the account number and no
    // amount.
    TSumStil st = SumStil(HentTypografiNavn(kind), n, TotalRuleFrom(), g, plain);
    fonts = st.Fonts;
    top = st.Top;
    bot = st.Bot;
    frames = st.Frames;
  } else if (kind == 30) {
    const std::string typo = HentTypografiNavn(kind);
    // Kind 30 is the bank's sub-total, so the rule starts at cell 4, after the account number.
    top = bot = rules(n, 4, g, 1);
    // Type-1 keeps the plain font and the rules set above; the empty branch is there so that the
    // name is not taken for an invalid one.
    if (typo == "Type-1") {
    } else if (typo == "Type-2") {
      fonts = {bold};
      top = bot = gs;
    } else if (typo == "Type-3") {
      fonts = boldText;
    } else {
      throw base::Exception("Ugyldig liniedefinition");
    }
  } else if (kind == 32) {
    // A single-amount row fills cells 1 to 3 only, so everything from cell 4 on loses its rules,
    // even with the grid. No typography is looked up, as HentTypografiNavn throws for kind 32.
    top = bot = sides = rules(n, 1, g, g, 4);
  } else if (kind == 33) {
    const std::string typo = HentTypografiNavn(kind);
    sides = rules(n, 1, g, g, 4);
    top = bot = rules(n, 3, g, 1, 4);
    if (typo == "Type-1") {
    } else if (typo == "Type-2") {
      top = bot = rules(n, 2, g, 1, 4);
    } else if (typo == "Type-3") {
      fonts = {bold};
      // Takes the rules away from the amount but keeps the grid: sides is g in cells 1 to 3 and 0
      // after them.
      top = bot = sides;
    } else if (typo == "Type-4" || typo == "Type-5") {
      fonts = boldText;
      if (typo == "Type-4") frames = {0, 0, 0.04, 0};
    } else {
      throw base::Exception("Ugyldig liniedefinition");
    }
  }
  // The section must exist before the calls below, which find it by its name.
  Writer->DefineSection(name, static_cast<std::uint8_t>(n), header ? 0.6 : 0.5, widthsOf(layout_), {1, 0, 2}, fonts,
                        {false, true, false}, top, bot, sides, sides);
  Writer->SetSectionCellFormats(name, header ? std::vector<bool>{true} : std::vector<bool>{false, true, false}, {true},
                                {kSpecHvid}, {0.1}, {0.1}, frames);
  if (LeaderWanted()) SetLeader(name);
  if (!header && GetSpecMaksimerTekst()) Writer->SetSectionCellFlag(name, 1, true);
  return true;
}

void TKolonneSpecObj::WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts) {
  if (kind == 0) {
    SkrivOverskrift(texts.empty() ? std::string() : texts[0], texts.size() < 2 ? std::string() : texts[1]);
    return;
  }
  // Other kinds are dropped without a word; rows with amounts go through WriteAmountLine.
  if (kind != layout_.Header) return;
  DefineSections(kind);
  // The two empty cells stand for the indent and the text, so the first head lands in cell 3. The
  // bank passes five heads, the first for its account number, which fills its 7 cells.
  std::vector<std::string> cells{"", ""};
  cells.insert(cells.end(), texts.begin(), texts.end());
  AddRow(kind, cells);
}

void TKolonneSpecObj::WriteAmountLine(std::uint8_t kind, const std::string& text, const std::vector<double>& amounts,
                                      const std::string& regKonto) {
  DefineSections(kind);
  std::vector<std::string> cells{"", text};
  // The single-amount kinds print the first amount only, and an empty list prints as 0.
  if (kind == 32 || kind == 33) {
    cells.push_back(SpecBeloeb(amounts.empty() ? 0.0 : amounts[0]));
    cells.insert(cells.end(), 3, "");
  } else {
    // The bank's rows get the account cell even when regKonto is empty, as on its totals; without
    // it their amounts would slip one column to the left.
    if (SpecType == 1) cells.push_back(regKonto);
    for (std::size_t c = 0; c < amounts.size(); ++c) {
      // The deferred tax's second amount is its percentage, left out of the total.
      if (SpecType == 3 && c == 1) cells.push_back(kind == layout_.Total ? std::string() : SpecDecimal(amounts[c], 2));
      else cells.push_back(SpecBeloeb(amounts[c]));
    }
  }
  AddRow(kind, cells);
}

// ---- bank

TBankSpecObj::TBankSpecObj(bool lastYear, TAcctContext* k) : TKolonneSpecObj(1, lastYear, k, kBank) {}

// Turns the base's empty answer into an exception, so DefineSections never answers false for a
// kind the bank lacks but throws.
std::string TBankSpecObj::GetSectionName(std::uint8_t kind) const {
  const std::string name = TKolonneSpecObj::GetSectionName(kind);
  if (name.empty()) throw base::Exception("Fejl : Sektionstype ikke fundet");
  return name;
}

bool TBankSpecObj::Fill(TLeafObj&) { return UdfyldBankSpec(*this); }

bool UdfyldBankSpec(TBankSpecObj& spec) {
  const bool noZero = StmtBool("NoZero", true);
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  // Must run before the amounts are read; s refers to the result inside the context and is no copy
  // made here.
  BeregnSumBankMlm(k, false);
  const TSumBankMlmObj& s = k.Sum.SumBankMlm;
  const base::TObjList* list = k.Kunde.BankMlmListe.get();
  const int n = list == nullptr ? 0 : list->Count();
  auto amounts = [&](int i) {
    return std::array<double, 4>{s.GetBeloeb1(P, i), s.GetBeloeb2(P, i), s.GetBeloeb4(P, i), s.GetBeloeb5(P, i)};
  };
  auto allZero = [](const std::array<double, 4>& a) { return a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0; };
  // A first pass finds out whether there is anything to print and which of the two blocks are
  // needed, because the heading and the kind of total depend on both and are written before or
  // between the rows.
  bool any = false, deposits = false, debts = false;
  // Entry 0 of the list is passed over, and the index of an account is also its row in the sums.
  for (int i = 1; i < n; ++i) {
    const TBankMlmObj* b = ItemAt<TBankMlmObj>(list, i);
    if (b == nullptr || !HarPersonAndel(P, b->Andel1)) continue;
    const auto a = amounts(i);
    if (!b->IsEmpty() && (!noZero || !allZero(a))) any = true;
    (ErBankIndestaaende(a[0], a[1], a[2], a[3]) ? deposits : debts) = true;
  }
  if (!any) return spec.SectionCount() > 0;
  const bool both = deposits && debts;
  // Both lines are fetched before the first output, so a missing wealth statement throws before a
  // heading has been written.
  TBaseNodeObj& depositLine = assetLine(spec, 10);
  TBaseNodeObj& debtLine_ = debtLine(spec, 2);
  spec.SkrivOverskrift(std::to_string(spec.Number), both       ? "Bankmellemværender"
                                                    : deposits ? depositLine.GetText(0)
                                                               : debtLine_.GetText(0));
  auto block = [&](bool deposit) {
    TBaseNodeObj& line = deposit ? depositLine : debtLine_;
    spec.WriteTextLine(12, {"Reg.nr._Kontonr.", deposit ? "Indestående primo" : "Gæld primo",
                            deposit ? "Indestående ultimo" : "Gæld ultimo", "Renteindtægt", "Renteudgift"});
    std::vector<double> total(4, 0.0);
    for (int i = 1; i < n; ++i) {
      const TBankMlmObj* b = ItemAt<TBankMlmObj>(list, i);
      if (b == nullptr) continue;
      const auto a = amounts(i);
      if (noZero && allZero(a)) continue;
      if (!HarPersonAndel(P, b->Andel1) || ErBankIndestaaende(a[0], a[1], a[2], a[3]) != deposit) continue;
      // Debts are stored as negative balances and printed as positive ones. A closing balance of
      // -2500 with 120 in interest expense becomes 2500 and -120: the sign turns the balances
      // only, and the expense is negative in both blocks.
      const double sign = deposit ? 1 : -1;
      const std::vector<double> row{sign * a[0], sign * a[1], a[2], -a[3]};
      for (std::size_t c = 0; c < 4; ++c) total[c] += row[c];
      spec.WriteAmountLine(13, print::EscapeCodes(b->GetTekst()), row,
                           print::EscapeCodes(RegKontoTekst(b->RegNr, b->GetKontoNr())));
    }
    // With two blocks each ends in a sub-total and the final total follows after them; a single
    // block's total is the note's total and is written here.
    if (both) {
      spec.WriteAmountLine(30, line.GetText(1), total);
    } else {
      if (StmtEnv().Holmkant) spec.SkrivOverskrift(" ", " ");
      spec.WriteAmountLine(14, line.GetText(1), total);
    }
  };
  if (deposits) block(true);
  if (debts) {
    if (deposits) spec.SkrivOverskrift(" ", " ");
    block(false);
  }
  if (both) {
    spec.SkrivOverskrift(" ", " ");
    // Row 0 of the sums is read instead of adding the blocks, since the debts had their signs
    // turned there: block totals of 10000 and 4000 would add up to 14000 where the net is 6000.
    spec.WriteAmountLine(14, "Bankmellemværender",
                         {s.GetBeloeb1(P, 0), s.GetBeloeb2(P, 0), s.GetBeloeb4(P, 0), -s.GetBeloeb5(P, 0)});
  }
  return spec.SectionCount() > 0;
}

// ---- mortgages

TPrioSpecObj::TPrioSpecObj(bool lastYear, TAcctContext* k) : TKolonneSpecObj(2, lastYear, k, kPrio) {}
bool TPrioSpecObj::Fill(TLeafObj&) { return UdfyldPrioSpec(*this); }

bool UdfyldPrioSpec(TPrioSpecObj& spec) {
  const bool noZero = StmtBool("NoZero", true);
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  BeregnSumPrioritet(k, false);
  const TSumPrioritetObj& s = k.Sum.SumPrioritet;
  const base::TObjList* list = k.Kunde.PrioritetsListe.get();
  std::vector<Item> items;
  for (int i = 1; list != nullptr && i < list->Count(); ++i) {
    const TPrioritetObj* p = ItemAt<TPrioritetObj>(list, i);
    if (p == nullptr || p->IsEmpty() || !HarPersonAndel(P, p->Andel1)) continue;
    const TKursObj* kurs = p->KursObj.get();
    // A loan without a KursObj counts as having no remaining debt and no rate value, so the zero
    // test below can use the same three variables for it. Index 2 goes to the opening column and
    // index 1 to the closing one.
    const double rest2 = kurs ? kurs->GetRestGaeld(2) : 0, rest1 = kurs ? kurs->GetRestGaeld(1) : 0;
    const double kv1 = kurs ? kurs->GetKursValue(1) : 0;
    const double a4 = s.GetBeloeb4(P, i), a5 = s.GetBeloeb5(P, i), a6 = s.GetBeloeb6(P, i);
    // A loan is left out only when every figure is 0, including those of the method it does not
    // use.
    if (noZero && rest2 == 0 && rest1 == 0 && kv1 == 0 && p->GetFormue(2) == 0 && p->GetFormue(1) == 0 && a4 == 0 &&
        a5 == 0 && a6 == 0)
      continue;
    // This flag picks the source of the two balance columns: the remaining debt of the KursObj, or
    // GetFormue. In the second case the rate value prints as 0.
    const bool rate = p->KursSpecBool != 0;
    // The loan's own figures are for the whole loan and are divided by part; a4, a5 and a6 were
    // read for person P and must not be divided again.
    items.push_back(
        {print::EscapeCodes(p->GetTekst()),
         {part(P, rate ? rest2 : p->GetFormue(2), p->Andel1), part(P, rate ? rest1 : p->GetFormue(1), p->Andel1),
          rate ? part(P, kv1, p->Andel1) : 0.0, a5 - a4, -a6}});
  }
  if (items.empty()) return spec.SectionCount() > 0;
  writeSimple(spec, kPrio, debtLine(spec, 0),
              {"Nominel_primo", "Nominel_ultimo", "Kurs-_værdi", "Rente-_udgift", "Kurstabs-_fradrag"}, items);
  return spec.SectionCount() > 0;
}

// ---- deferred tax

TUdskudtSpecObj::TUdskudtSpecObj(bool lastYear, TAcctContext* k) : TKolonneSpecObj(3, lastYear, k, kUdskudt) {}
bool TUdskudtSpecObj::Fill(TLeafObj& node) { return UdfyldUdskudtSpec(*this, node); }

bool UdfyldUdskudtSpec(TUdskudtSpecObj& spec, TLeafObj& node) {
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  // Principles 2 to 5 count, both ends included. The lambda is generic because reserves and
  // equalisation accounts are different classes with the same members.
  auto qualifies = [P](const auto* x) {
    return x != nullptr && !x->IsEmpty() && HarPersonAndel(P, x->Andel1) && x->PrincipVuSkat >= 2 &&
           x->PrincipVuSkat <= 5;
  };
  const base::TObjList* reserves = k.Kunde.HenlagtListe.get();
  const base::TObjList* accounts = k.Kunde.IndkUdlignList.get();
  bool hasReserve = false, hasAccount = false;
  for (int i = 0; i < AntalLinjer(reserves); ++i)
    hasReserve = hasReserve || qualifies(LinjeAt<THenlaeggelseObj>(reserves, i));
  for (int i = 0; i < AntalLinjer(accounts); ++i)
    hasAccount = hasAccount || qualifies(LinjeAt<TIndkomstUdligningObj>(accounts, i));
  if (!hasReserve && !hasAccount) return spec.SectionCount() > 0;

  std::vector<Item> items;
  // Basis and paid on account are divided by the person's share, but the percentage is the same
  // whatever the share and goes in as it is. The two tax amounts come from the sums per person,
  // closing (5) before opening (3).
  auto row = [&](const auto& x, const auto& sums, int sumRow, double henlag, double pct, double aconto) {
    items.push_back({print::EscapeCodes(x.GetTekst()),
                     {part(P, henlag, x.Andel1), pct, -part(P, aconto, x.Andel1), sums.GetBeloeb(P, sumRow, 5),
                      sums.GetBeloeb(P, sumRow, 3)}});
  };
  // Each list's sums are calculated only when it has a row to show. LinjeAt counts from 0 and the
  // sums from 1, hence i + 1.
  if (hasReserve) {
    BeregnSumHenlag(k, false);
    for (int i = 0; i < AntalLinjer(reserves); ++i)
      if (const auto* r = LinjeAt<THenlaeggelseObj>(reserves, i); qualifies(r))
        row(*r, k.Sum.SumHenlag, i + 1, r->GetTal(1, THenlaeggelseObj::kHenlag),
            r->GetTal(1, THenlaeggelseObj::kUdsSkatPct), r->GetTal(1, THenlaeggelseObj::kAContoSkat));
  }
  if (hasAccount) {
    BeregnSumUdlign(k, false);
    for (int i = 0; i < AntalLinjer(accounts); ++i)
      if (const auto* a = LinjeAt<TIndkomstUdligningObj>(accounts, i); qualifies(a))
        row(*a, k.Sum.SumUdlign, i + 1, a->GetTal(1, TIndkomstUdligningObj::kHenlag),
            a->GetTal(1, TIndkomstUdligningObj::kUdsSkatPct), a->GetTal(1, TIndkomstUdligningObj::kAContoSkat));
  }
  // Kept apart from the totals in writeSimple because the closing tax, total[3], is needed again
  // below. total[1] adds up percentages and is not used.
  std::vector<double> total(5, 0.0);
  for (const Item& it : items)
    for (std::size_t c = 0; c < 5; ++c) total[c] += it.amounts[c];
  writeSimple(
      spec, kUdskudt, provisionLine(spec),
      {"Beregnings-_grundlag", "Udskudt_skat %", "Acontoskat_modregnes", "Udskudt skat_ultimo", "Udskudt skat_primo"},
      items);

  // On the closing equity the note ends in the taxed equity; the standard caption decides, not a user text.
  auto* section = dynamic_cast<TBaseNodeObj*>(&node);
  if (section != nullptr && spec.Root != nullptr && spec.Root->CapitalExplanation &&
      section->GetDefaultText(0) == HentKapForTekst(4)) {
    // The closing tax is subtracted from the equity: with an equity of 800000 and a total of 50000
    // the rows read 800000, -50000 and 750000.
    const double equity = spec.Root->CapitalExplanation->FindNode(4).GetBeloeb(1);
    spec.SkrivOverskrift(" ", " ");
    spec.WriteAmountLine(32, "Egenkapital ifølge kapitalforklaring", {equity});
    spec.WriteAmountLine(32, "Udskudt skat", {-total[3]});
    if (StmtEnv().Holmkant) spec.SkrivOverskrift(" ", " ");
    spec.WriteAmountLine(33, "Beskattet egenkapital", {equity - total[3]});
  }
  return spec.SectionCount() > 0;
}

// ---- car and other assets

TBilSpecObj::TBilSpecObj(bool lastYear, TAcctContext* k) : TKolonneSpecObj(4, lastYear, k, kBil) {}
bool TBilSpecObj::Fill(TLeafObj&) { return UdfyldBilSpec(*this); }

bool UdfyldBilSpec(TBilSpecObj& spec) {
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  BeregnSumAktiv(k, false);
  const TSumAktivObj& s = k.Sum.SumAktiv;
  const base::TObjList* list = k.Kunde.AktivListe.get();
  std::vector<Item> items;
  // Unlike the bank and the mortgages, this note has no NoZero test, so an asset with a name and
  // only zeros is still listed.
  for (int i = 1; list != nullptr && i < list->Count(); ++i) {
    const TAktivObj* a = ItemAt<TAktivObj>(list, i);
    if (a == nullptr || a->IsEmpty() || !HarPersonAndel(P, a->Andel1)) continue;
    auto f = [&](double x) { return part(P, x, a->Andel1); };
    // The second column is net of sales: 100000 in additions and 40000 in sales print as 60000.
    // The opening and closing values come from the sums for this person and do not go through f.
    items.push_back({print::EscapeCodes(a->GetTekst()),
                     {s.GetBeloeb1(P, i), f(a->GetTilAfgang(1)) - f(a->GetTotalSalg(1)),
                      f(a->GetSKGevTab(1)) + f(a->GetEjSKGevTab(1)), -f(a->GetAfskrivning(1)), f(a->GetKapBevaeg(1)),
                      s.GetBeloeb2(P, i)}});
  }
  if (items.empty()) return spec.SectionCount() > 0;
  writeSimple(spec, kBil, assetLine(spec, 1),
              {"Primo", "Til- og_afgang", "Avance/_tab", "Afskrivning", "Kapital-_bevægelser", "Ultimo"}, items);
  return spec.SectionCount() > 0;
}

// ---- property

TEjdSpecObj::TEjdSpecObj(bool lastYear, TAcctContext* k) : TKolonneSpecObj(11, lastYear, k, kEjd) {}
bool TEjdSpecObj::Fill(TLeafObj&) { return UdfyldEjdSpec(*this); }

bool UdfyldEjdSpec(TEjdSpecObj& spec) {
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  BeregnSumAnskSalg(k);
  const TSumAnskSalgObj& s = k.Sum.SumAnskSalg;
  const base::TObjList* list = k.Kunde.EjendomsListe.get();
  std::vector<Item> items;
  for (int i = 1; list != nullptr && i < list->Count(); ++i) {
    const TEjendomObj* e = ItemAt<TEjendomObj>(list, i);
    if (e == nullptr || e->IsEmpty() || !HarPersonAndel(P, e->Andel1)) continue;
    // A property without an AnskSalgObj has no sale and prints 0 in that column.
    const double salg = e->AnskSalgObj ? e->AnskSalgObj->GetSalgSum(1) : 0;
    // Valuations and sales price are divided by the share here; the three acquisition sums are
    // already read per person.
    items.push_back({print::EscapeCodes(e->GetTekst()),
                     {part(P, e->GetVurdering(2), e->Andel1), part(P, e->GetVurdering(1), e->Andel1),
                      s.GetBeloeb1(P, i), s.GetBeloeb2(P, i), part(P, salg, e->Andel1), s.GetBeloeb3(P, i)}});
  }
  if (items.empty()) return spec.SectionCount() > 0;
  writeSimple(
      spec, kEjd, assetLine(spec, 0),
      {"Ejd.værdi_primo", "Ejd.værdi_ultimo", "Anskaf.sum_primo", "Til- og_afgang", "Salgssum", "Anskaf.sum_ultimo"},
      items);
  return spec.SectionCount() > 0;
}

// ---- property letting

TEjdLejSpecObj::TEjdLejSpecObj(bool lastYear, TAcctContext* k) : TKolonneSpecObj(10, lastYear, k, kEjdLej) {}
bool TEjdLejSpecObj::Fill(TLeafObj&) { return UdfyldEjdLejSpec(*this); }

bool UdfyldEjdLejSpec(TEjdLejSpecObj& spec) {
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  const TSumUdlejObj& s = k.Sum.SumUdlej;
  const base::TObjList* list = k.Kunde.EjendomsListe.get();
  std::vector<Item> items;
  for (int i = 1; list != nullptr && i < list->Count(); ++i) {
    const TEjendomObj* e = ItemAt<TEjendomObj>(list, i);
    if (e == nullptr || e->IsEmpty() || e->UdlejBool == 0) continue;
    // Calculated for one property at a time, so it must run inside the loop before row i is read;
    // s refers to the context and sees each new result.
    BeregnSumUdlej(k, i, false);
    const double fradrag = e->GetSKEjdFradrag(1);
    bool amounts = fradrag != 0;
    // The zero test reads person 0, thus the property as a whole, and the person's own share is
    // tested only after it.
    for (int c = 1; c <= 5; ++c) amounts = amounts || s.Get(c, 0, i) != 0;
    if (!amounts || !HarPersonAndel(P, e->Andel1)) continue;
    // The order follows the heads and not the numbers of the sums: amount 4 is the result and
    // stands before amount 3, the deduction.
    items.push_back({print::EscapeCodes(e->GetTekst()),
                     {s.GetBeloeb1(P, i), -s.GetBeloeb2(P, i), s.GetBeloeb4(P, i), -s.GetBeloeb3(P, i),
                      s.GetBeloeb5(P, i), -part(P, fradrag, e->Andel1)}});
  }
  if (items.empty()) return spec.SectionCount() > 0;
  writeSimple(spec, kEjdLej, lettingLine(spec),
              {"Indtægter", "Udgifter", "Resultat", "Skattem._fradrag", "Skattepl._overskud", "Fradrag i_kap.indk."},
              items);
  return spec.SectionCount() > 0;
}

}  // namespace quarel::accounting
