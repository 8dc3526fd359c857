/*
 * Fills and prints one securities note per call, for the person of the output, from one of the
 * customer's four security lists. Each Fill goes through one shared template, which an Art record
 * and a pair of functions adapt to the kind of security: one function tests an item for returns,
 * the other builds its return row. The template writes headings, a holdings table and, when some
 * item has a return, a return table, each closed by its own total. Row writers define a section
 * before adding to it, so callers needn't define one first. The Har functions at the end run the
 * same item test without writing anything.
 */
#include "accounting/statements/spec_vpapir.h"

#include <algorithm>

#include "accounting/calc/certificates.h"
#include "accounting/calc/shared.h"
#include "accounting/securities.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "base/exceptions.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

// Width of one amount column. The group heads of kind 5 use multiples of it, so a change here must
// be carried over to the widths written out there.
constexpr double kKolonne = 1.7;

// These three tests sort the row kinds for layout. Kind 6 heads the holdings table but is laid out
// like the return heads 9, 40 and 43, so it belongs here; kind 5 has six cells instead of ten and
// is handled apart.
bool isReturnHeader(std::uint8_t k) { return k == 6 || k == 9 || k == 40 || k == 43; }
bool isLine(std::uint8_t k) { return k == 7 || k == 10 || k == 41 || k == 44; }
bool isTotal(std::uint8_t k) { return k == 8 || k == 11 || k == 42 || k == 45; }

// The comparison is exact: 0.004 counts as an amount, so such an item can get a row whose whole
// kroner all read 0.
bool anyNonZero(std::initializer_list<double> values) {
  return std::any_of(values.begin(), values.end(), [](double v) { return v != 0; });
}

// What differs between the four kinds.
struct Art {
  // Picks the kind's list from the open customer; the pointer is borrowed, and harNogen accepts
  // null as an empty list.
  base::TObjList* (*list)(const TAcctContext&);
  std::uint8_t line;  // of the wealth statement's assets group
  // Selects the quantity caption of the holdings table, nominal value or number of units.
  bool nominal;
  // Row kinds of the return table. They must fit the number of amounts: 40 to 42 for six, 43 to 45
  // for five, 9 to 11 for eight.
  std::uint8_t head, row, total;
  // Return column heads in the same order as the amounts from the kind's ReturnRow; unused columns
  // stay empty at the end.
  std::array<const char*, 8> captions;
};

// Must cover the amounts its ReturnRow prints. An amount missing from the test would leave an item
// with just that return out of the return table.
template <class T>
using ReturnSet = bool (*)(const T&);  // some return amount not 0
// The index is the item's position in its list, which the certificate row needs to find its sums.
template <class T>
using ReturnRow = TVPapirBeloeb (*)(const TAcctContext&, const T&, int person, int index);

// Tests additions and disposals separately, not their net. An item bought and sold for 100 within
// the year nets to 0 in the quantity column but still gets its row. The rate is not tested, so a
// rate alone brings no row.
bool holdingsSet(const TVPapirObj& p) {
  return anyNonZero({p.GetNominel(2), p.GetKursValue(2), p.GetTilNominel(1), p.GetAfgNominel(1), p.GetTilKursValue(1),
                     p.GetAfgKursValue(1), p.GetKursRegAfgang(1), p.GetKursRegBehold(1), p.GetNominel(1),
                     p.GetKursValue(1)});
}

bool obliReturn(const TObligationObj& p) {
  return anyNonZero({p.GetRenteInd(1), p.GetHandelsRente(1), p.GetSKKursAvance(1), p.GetRealiseret(1),
                     p.GetKursRegAfgang(1), p.GetKursRegBehold(1)});
}
bool pantReturn(const TPanteBrevObj& p) {
  return anyNonZero(
      {p.GetRenteInd(1), p.GetSKKursAvance(1), p.GetRealiseret(1), p.GetKursRegAfgang(1), p.GetKursRegBehold(1)});
}
bool aktieReturn(const TAktieObj& p) {
  return anyNonZero({p.GetUdbytteMed(1), p.GetUdbytteUden(1), p.GetAktIndGev(1), p.GetAktIndTab(1), p.GetRealiseret(1),
                     p.GetKursRegAfgang(1), p.GetKursRegBehold(1)});
}
bool invBevReturn(const TInvesteringObj& p) {
  return anyNonZero({p.GetAktIndUdlod(1), p.GetAktIndUdlodEjUSkat(1), p.GetKapIndUdlod(1), p.GetEjSKUdlod(1),
                     p.GetKapIndUdlodEjUSkat(1), p.GetEjSkUdlodEjUSkat(1), p.GetAktIndGev(1), p.GetAktIndTab(1),
                     p.GetKapIndGev(1), p.GetKapIndTab(1), p.GetRealiseret(1), p.GetKursRegAfgang(1),
                     p.GetKursRegBehold(1)});
}

// Gives the person's part of an amount by the item's own share, so two items in one table can be
// divided differently.
double split(int person, double amount, const TVPapirObj& p) { return FordelBeloeb(person, amount, p.Andel1); }

TVPapirBeloeb obliRow(const TAcctContext&, const TObligationObj& p, int P, int) {
  return {split(P, p.GetRenteInd(1), p),
          split(P, p.GetHandelsRente(1), p),
          split(P, p.GetSKKursAvance(1), p),
          split(P, p.GetRealiseret(1), p),
          split(P, p.GetKursRegAfgang(1), p),
          split(P, p.GetKursRegBehold(1), p),
          0,
          0};
}
TVPapirBeloeb pantRow(const TAcctContext&, const TPanteBrevObj& p, int P, int) {
  return {split(P, p.GetRenteInd(1), p),
          split(P, p.GetSKKursAvance(1), p),
          split(P, p.GetRealiseret(1), p),
          split(P, p.GetKursRegAfgang(1), p),
          split(P, p.GetKursRegBehold(1), p),
          0,
          0,
          0};
}
// Gain and loss share one column: gain 0 and loss 500 give -500. The test in aktieReturn looks at
// them one by one, so a gain and a loss of 500 still give a row, showing 0.
TVPapirBeloeb aktieRow(const TAcctContext&, const TAktieObj& p, int P, int) {
  return {split(P, p.GetUdbytteMed(1), p),
          split(P, p.GetUdbytteUden(1), p),
          split(P, p.GetAktIndGev(1), p) - split(P, p.GetAktIndTab(1), p),
          split(P, p.GetRealiseret(1), p),
          split(P, p.GetKursRegAfgang(1), p),
          split(P, p.GetKursRegBehold(1), p),
          0,
          0};
}
// The certificate sums are the person's part already.
TVPapirBeloeb invBevRow(const TAcctContext& k, const TInvesteringObj& p, int P, int i) {
  // Reads sums that udfyld has calculated beforehand, by person and list position. Only the last
  // three amounts come from the item and need the split; splitting the sums too would divide them
  // twice.
  const TSumInvesteringObj& s = k.Sum.SumInvestering;
  return {s.GetBeloeb8(P, i) + s.GetBeloeb14(P, i),
          s.GetBeloeb6(P, i) + s.GetBeloeb10(P, i),
          s.GetBeloeb7(P, i) + s.GetBeloeb9(P, i),
          s.GetBeloeb4(P, i),
          s.GetBeloeb5(P, i),
          split(P, p.GetRealiseret(1), p),
          split(P, p.GetKursRegAfgang(1), p),
          split(P, p.GetKursRegBehold(1), p)};
}

// Bonds have six return amounts, hence kinds 40 to 42 and two empty captions.
const Art kObli{[](const TAcctContext& k) { return k.Kunde.ObligationsListe.get(); },
                3,
                true,
                40,
                41,
                42,
                {"Renter", "Handels-_renter", "Kursava._kap.ind.", "Realiser._gev/tab", "Kursreg_afgang",
                 "Kursreg_behold", "", ""}};
// Five return amounts, hence kinds 43 to 45 and three empty captions.
const Art kPant{[](const TAcctContext& k) { return k.Kunde.PantebrevListe.get(); },
                4,
                true,
                43,
                44,
                45,
                {"Renter", "Kursava._kap.ind.", "Realiser._gev/tab", "Kursreg_afgang", "Kursreg_behold", "", "", ""}};
// Shares the six-amount kinds 40 to 42 with the bonds, because the layout depends on the number of
// columns and not on the security.
const Art kAktie{[](const TAcctContext& k) { return k.Kunde.AktieListe.get(); },
                 5,
                 false,
                 40,
                 41,
                 42,
                 {"Dansk_udbytte", "Udbytte_u.u.skat", "Kursava._akt.ind.", "Realiser._gev/tab", "Kursreg_afgang",
                  "Kursreg_behold", "", ""}};
// The one kind with eight return amounts; its row kind 10 is also what makes udfyld calculate the
// certificate sums.
const Art kInvBev{[](const TAcctContext& k) { return k.Kunde.InvesteringsListe.get(); },
                  6,
                  false,
                  9,
                  10,
                  11,
                  {"Udlodn._skattefri", "Udlodn._akt.ind.", "Udlodn._kap.ind.", "Kursava._akt.ind.",
                   "Kursava._kap.ind.", "Realiser._gev/tab", "Kursreg_afgang", "Kursreg_behold"}};

// With noZero off, a non-empty item passes even if its amounts are all 0. The share rule still
// applies: with a share of 100 the item shows for persons 0 and 1, but not for 2.
template <class T>
bool qualifies(const T* p, int person, bool noZero, bool someNonZero) {
  return p != nullptr && !p->IsEmpty() && (!noZero || someNonZero) && HarPersonAndel(person, p->Andel1);
}

template <class T>
bool harNogen(const TAcctContext& k, const Art& art, int person, bool noZero, ReturnSet<T> ret, bool withHoldings) {
  const base::TObjList* list = art.list(k);
  // Starts at index 1, as the loops in udfyld do, so entry 0 is never considered. The starts must
  // stay alike, or the test and the printed rows would disagree.
  for (int i = 1; list != nullptr && i < list->Count(); ++i) {
    const T* p = ItemAt<T>(list, i);
    // The null check must come first, because the amounts are read through p before qualifies is
    // entered.
    if (p != nullptr && qualifies(p, person, noZero, (withHoldings && holdingsSet(*p)) || ret(*p))) return true;
  }
  return false;
}

// Finds the line of the wealth statement whose texts the note borrows: text 0 for the heading,
// text 1 for the totals. It throws when the output has no wealth statement.
TBaseNodeObj& wealthLine(const TBaseSpecObj& spec, std::uint8_t line) {
  if (spec.Root == nullptr || !spec.Root->WealthStatement) throw base::Exception("TForOpgObj: Node \"0\" not found");
  return FindNodeIn<TForAktivLeafObj>(spec.Root->WealthStatement->FindNode(0), line);
}

// Writes both tables for one kind. rateIndex picks the rate printed in the holdings table: 3 for
// bonds, 1 for the others.
template <class T>
bool udfyld(TVPapirSpecObj& spec, const Art& art, ReturnSet<T> retSet, ReturnRow<T> retRow, int rateIndex) {
  const bool noZero = StmtBool("NoZero", true);
  const int P = spec.Person;
  TAcctContext& k = spec.Kontekst();
  // Row kind 10 occurs only in kInvBev, so it identifies the certificates.
  const bool certificates = art.row == 10;
  // The certificate returns come from this year's sums.
  if (certificates) BeregnSumInvestering(k, false);
  // Leaves before the wealth line is looked up, so a person without items needs no wealth
  // statement and gets no empty heading.
  if (!harNogen<T>(k, art, P, noZero, retSet, true)) return spec.SectionCount() > 0;
  const base::TObjList* list = art.list(k);
  TBaseNodeObj& line = wealthLine(spec, art.line);
  spec.SkrivOverskrift(std::to_string(spec.Number), line.GetText(0));
  SkrivVPapirKolonneOverskrift(art.nominal, spec);

  // Collects the unformatted parts of the rows as they are written, so the total covers exactly
  // the items shown.
  TVPapirBeloeb total{};
  auto add = [&total](const TVPapirBeloeb& a) {
    for (std::size_t c = 0; c < a.size(); ++c) total[c] += a[c];
  };
  for (int i = 1; i < list->Count(); ++i) {
    const T* p = ItemAt<T>(list, i);
    if (p == nullptr || !qualifies(p, P, noZero, holdingsSet(*p) || retSet(*p))) continue;
    auto dec = [&](double a) { return FordelBeloebDec(P, 2, a, p->Andel1); };
    // Order follows the heads of kind 6: quantity and value at the start, net quantity and net
    // price of additions less disposals, value adjustment, then quantity, rate and value at the
    // end. The adjustment adds both parts: 200 on disposals and -50 on what is still held give
    // 150.
    const TVPapirBeloeb a{dec(p->GetNominel(2)),
                          split(P, p->GetKursValue(2), *p),
                          dec(p->GetTilNominel(1)) - dec(p->GetAfgNominel(1)),
                          split(P, p->GetTilKursValue(1), *p) - split(P, p->GetAfgKursValue(1), *p),
                          split(P, p->GetKursRegAfgang(1), *p) + split(P, p->GetKursRegBehold(1), *p),
                          dec(p->GetNominel(1)),
                          p->GetKurs(rateIndex),
                          split(P, p->GetKursValue(1), *p)};
    // The rates are summed as well, which means nothing, but WriteAmountLine leaves that cell
    // blank in the total row.
    add(a);
    spec.WriteAmountLine(7, print::EscapeCodes(p->GetTekst()), a);
  }
  if (StmtEnv().Holmkant) spec.SkrivOverskrift(" ", " ");
  spec.WriteAmountLine(8, line.GetText(1), total);

  // Now asks for returns alone. With noZero on, a security that was merely held gives a holdings
  // table and no return table; with it off, both tables are written.
  if (harNogen<T>(k, art, P, noZero, retSet, false)) {
    // Without this reset the return total would start from the sums of the holdings.
    total = {};
    spec.SkrivOverskrift(" ", " ");
    spec.WriteTextLine(art.head, std::vector<std::string>(art.captions.begin(), art.captions.end()));
    for (int i = 1; i < list->Count(); ++i) {
      const T* p = ItemAt<T>(list, i);
      // Holdings no longer count here, so with noZero on this table can have fewer rows than the
      // one above.
      if (p == nullptr || !qualifies(p, P, noZero, retSet(*p))) continue;
      const TVPapirBeloeb a = retRow(k, *p, P, i);
      add(a);
      spec.WriteAmountLine(art.row, print::EscapeCodes(p->GetTekst()), a);
    }
    if (StmtEnv().Holmkant) spec.SkrivOverskrift(" ", " ");
    spec.WriteAmountLine(art.total, line.GetText(1), total);
  }
  return spec.SectionCount() > 0;
}

}  // namespace

// Throws for a kind it doesn't know; DefineSections therefore checks the kind before asking for
// the name.
std::string TVPapirSpecObj::GetSectionName(std::uint8_t kind) const {
  if (kind == 0) return TBaseSpecObj::GetSectionName(0);
  switch (kind) {
    case 5: return "VPapirHeader1";
    case 6: return "VPapirHeader2";
    case 7: return "VPapirLine";
    case 8: return "VPapirTotal";
    case 9: return "VAfkastHeader2";
    case 10: return "VAfkastLine";
    case 11: return "VAfkastTotal";
    case 31: return "VPapirOverskrift";
    case 40: return "VAfkastHeader6Tal";
    case 41: return "VAfkastLine6Tal";
    case 42: return "VAfkastTotal6Tal";
    case 43: return "VAfkastHeader5Tal";
    case 44: return "VAfkastLine5Tal";
    case 45: return "VAfkastTotal5Tal";
    default: throw base::Exception("Fejl : Sektionstype ikke fundet");
  }
}

// Defines a section once, on first use. The base class is asked first, and a kind known to neither
// gives false without an exception.
bool TVPapirSpecObj::DefineSections(std::uint8_t kind) {
  if (TBaseSpecObj::DefineSections(kind)) return true;
  const bool known = kind == 5 || kind == 31 || isReturnHeader(kind) || isLine(kind) || isTotal(kind);
  if (!known) return false;
  if (IsDefined(kind)) return true;
  // With graphics every cell side gets a border of 1, otherwise 0; gs passes that one value for
  // all cells.
  const std::int32_t g = GetGrafik() ? 1 : 0;
  const std::string name = GetSectionName(kind);
  const print::THiFont plain = SetFont(false, kind, SpecType);
  print::THiFont bold = plain;
  bold.Style |= print::kFontBold;
  const std::vector<std::int32_t> gs{g};
  const std::vector<double> widths{SpecFirstColumnWidth(), 4.0, kKolonne};
  const std::vector<bool> autoWidth{false, true, false};
  bool defined = true;
  if (kind == 5) {
    const std::string typo = HentTypografiNavn(kind);
    // Rules stand under the three group texts and not under the blank cells: without graphics this
    // is 0, 0, 1, 1, 0, 1. Type-2 drops them.
    std::vector<std::int32_t> under{g, g, 1, 1, g, 1};
    print::THiFont font = typo == "Type-1" ? plain : bold;
    if (typo == "Type-2") under = gs;
    defined = typo == "Type-1" || typo == "Type-2" || typo == "Type-3";
    // The last four widths span the eight amount columns below: 3.4 is two columns of 1.7, then
    // 3.4 again, 1.7 for the adjustment column, and 5.1 for three.
    if (defined)
      Writer->DefineSection(name, 6, 0.6, {SpecFirstColumnWidth(), 4.0, 3.4, 3.4, 1.7, 5.1}, {1}, {font}, autoWidth, gs,
                            under, gs, gs);
  } else if (isReturnHeader(kind)) {
    const std::string typo = HentTypografiNavn(kind);
    // Rules begin at cell 3, the first amount. The top rule is then replaced by the plain border,
    // and for Type-2 the bottom rule too.
    TSpecRules r = SpecRulesFrom(10, 3, g, 1);
    r.Top = gs;
    if (typo == "Type-2") r.Bot = gs;
    defined = typo == "Type-1" || typo == "Type-2" || typo == "Type-3";
    if (defined) {
      Writer->DefineSection(name, 10, 0.6, widths, {2}, {typo == "Type-1" ? plain : bold}, autoWidth, r.Top, r.Bot, gs,
                            gs);
      Writer->SetSectionCellFormats(name, {true}, {true}, {kSpecHvid}, {0.1}, {0.1}, {});
    }
  } else if (isLine(kind)) {
    Writer->DefineSection(name, 10, 0.5, widths, {0, 0, 2}, {plain}, autoWidth, gs, gs, gs, gs);
    Writer->SetSectionCellFormats(name, {false, true, false}, {true}, {kSpecHvid}, {0.1}, {0.1}, {});
  } else if (isTotal(kind)) {
    const TSumStil st = SumStil(HentTypografiNavn(kind), 10, 3, g, plain);
    Writer->DefineSection(name, 10, 0.5, widths, {0, 0, 2}, st.Fonts, autoWidth, st.Top, st.Bot, gs, gs);
    Writer->SetSectionCellFormats(name, {false, true, false}, {true}, {kSpecHvid}, {0.1}, {0.1}, st.Frames);
  } else {
    Writer->DefineSection(name, 2, 0.6, {SpecFirstColumnWidth(), 4.0}, {1, 0}, {plain}, autoWidth, gs, gs, gs, gs);
  }
  if (defined && kind != 31 && LeaderWanted()) SetLeader(name);
  if (defined && GetSpecMaksimerTekst() && (isLine(kind) || isTotal(kind))) Writer->SetSectionCellFlag(name, 1, true);
  // Cells count from 1 here. Six amounts fill cells 3 to 8 and leave 9 and 10 over; five fill 3 to
  // 7 and leave 8 to 10.
  if (kind >= 40 && kind <= 42)
    for (std::int32_t c : {9, 10}) Writer->SetSectionCellFlag(name, c, true);
  if (kind >= 43 && kind <= 45)
    for (std::int32_t c : {8, 9, 10}) Writer->SetSectionCellFlag(name, c, true);
  return kind != 31;
}

void TVPapirSpecObj::WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts) {
  if (kind == 0) {
    SkrivOverskrift(texts.empty() ? std::string() : texts[0], texts.size() < 2 ? std::string() : texts[1]);
    return;
  }
  DefineSections(kind);
  // Missing texts become blanks, so a short list still fills the row.
  auto at = [&texts](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  if (kind == 5) {
    // The fifth cell stays blank because the adjustment column belongs to no group.
    AddRow(kind, {"", "", at(0), at(1), "", at(2)});
  } else if (isReturnHeader(kind)) {
    std::vector<std::string> cells{"", ""};
    for (std::size_t i = 0; i < 8; ++i) cells.push_back(at(i));
    AddRow(kind, cells);
  } else if (kind == 31) {
    AddRow(kind, texts);
  }
}

// Kinds below 7 are not amount rows; for them the section is defined and nothing is written.
void TVPapirSpecObj::WriteAmountLine(std::uint8_t kind, const std::string& text, const TVPapirBeloeb& a) {
  DefineSections(kind);
  if (kind < 7) return;
  std::vector<std::string> cells{"", text};
  for (std::size_t c = 0; c < a.size(); ++c) cells.push_back(SpecBeloeb(a[c]));
  // Cell 8 holds the seventh amount, after the blank and the text cell. A holdings line shows it
  // as a rate with decimals from the setting, kept within 0 to 4, so 6 gives 4. Return rows keep
  // it as an amount.
  if (kind == 7 || kind == 8)
    cells[8] = kind == 7 ? SpecDecimal(a[6], std::clamp(StmtInt("VPapirSpecDec", 2), 0, 4)) : std::string();
  AddRow(kind, cells);
}

// The eight heads must stay in the order of the amounts built in udfyld. The quantity caption
// stands three times: start, net change and end.
void SkrivVPapirKolonneOverskrift(bool nominal, TVPapirSpecObj& spec) {
  const char* q = nominal ? "Nominel_værdi" : "Antal";
  spec.WriteTextLine(5, {"Beholdning primo", "Til- og afgang", "Beholdning ultimo"});
  spec.WriteTextLine(0, {" ", " "});
  spec.WriteTextLine(6, {q, "Kurs-_værdi", q, "Købs- og_salgspris", "Kurs-_reguler.", q, "Kurs", "Kurs-_værdi"});
}

bool UdfyldObliSpec(TVObliSpecObj& s) { return udfyld<TObligationObj>(s, kObli, obliReturn, obliRow, 3); }
bool UdfyldPantSpec(TVPantSpecObj& s) { return udfyld<TPanteBrevObj>(s, kPant, pantReturn, pantRow, 1); }
bool UdfyldAktieSpec(TVAktieSpecObj& s) { return udfyld<TAktieObj>(s, kAktie, aktieReturn, aktieRow, 1); }
bool UdfyldInvBevSpec(TVInvBevSpecObj& s) { return udfyld<TInvesteringObj>(s, kInvBev, invBevReturn, invBevRow, 1); }

// The leaf is not used; the rows come from the customer's lists and the output's person.
bool TVObliSpecObj::Fill(TLeafObj&) { return UdfyldObliSpec(*this); }
bool TVPantSpecObj::Fill(TLeafObj&) { return UdfyldPantSpec(*this); }
bool TVAktieSpecObj::Fill(TLeafObj&) { return UdfyldAktieSpec(*this); }
bool TVInvBevSpecObj::Fill(TLeafObj&) { return UdfyldInvBevSpec(*this); }

// The caller passes noZero here, while the filler reads the "NoZero" setting itself. The answer
// matches the printed note only when both have the same value.
bool HarObligationer(const TAcctContext& k, int p, bool nz) { return harNogen(k, kObli, p, nz, obliReturn, true); }
bool HarObligationAfkast(const TAcctContext& k, int p, bool nz) { return harNogen(k, kObli, p, nz, obliReturn, false); }
bool HarPantebreve(const TAcctContext& k, int p, bool nz) { return harNogen(k, kPant, p, nz, pantReturn, true); }
bool HarPantebrevAfkast(const TAcctContext& k, int p, bool nz) { return harNogen(k, kPant, p, nz, pantReturn, false); }
bool HarAktier(const TAcctContext& k, int p, bool nz) { return harNogen(k, kAktie, p, nz, aktieReturn, true); }
bool HarAktieAfkast(const TAcctContext& k, int p, bool nz) { return harNogen(k, kAktie, p, nz, aktieReturn, false); }
bool HarInvBeviser(const TAcctContext& k, int p, bool nz) { return harNogen(k, kInvBev, p, nz, invBevReturn, true); }
bool HarInvBevAfkast(const TAcctContext& k, int p, bool nz) { return harNogen(k, kInvBev, p, nz, invBevReturn, false); }

}  // namespace quarel::accounting
