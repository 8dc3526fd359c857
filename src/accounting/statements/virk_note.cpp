/*
 * Builds the note on business income from the sub-lines found under seven nodes of the income
 * statement. Fill first prints the heading nodes into the note's own writer, then UdfyldVirkSpec
 * looks up the nodes by line number and writes one block after another: personal income, capital
 * income, deductions, business taxation and the scheme used. Each row passes through WriteTextLine
 * or WriteAmountLine, which define the section for their kind before adding to it. The layouts
 * come from DefinerVirkSektion, under section names that belong to this note.
 */
#include "accounting/statements/virk_note.h"

#include "accounting/calc/business_data.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/stmt_sections.h"
#include "accounting/statements/virk_layout.h"
#include "base/exceptions.h"

namespace quarel::accounting {
namespace {

// The child section of node with the line number; the tree's node-not-found error otherwise.
TBaseNodeObj& del(TBaseNodeObj& node, std::int32_t nr) {
  // The number sought is the line number, not the position among the children. Children that are
  // not nodes are passed over, and the first match wins.
  for (std::int32_t i = 0; i < node.ChildCount(); ++i)
    if (auto* c = dynamic_cast<TBaseNodeObj*>(node.GetChild(i)); c != nullptr && c->LineNumber() == nr) return *c;
  throw base::Exception(node.ClassNameStr() + ": Node \"" + std::to_string(nr) + "\" not found");
}

// Borrowed pointers into the statement tree, valid as long as the tree is. None is null, since del
// returns a node or throws.
struct Kilder {
  TBaseNodeObj *personlig, *kapitalafkast, *rentekorrektion, *kapitalIndtaegt, *kapitalUdgift, *fradrag, *virk;
};

// Needs root.IncomeStatement to be set; UdfyldVirkSpec tests it first, the Har functions leave
// that to their caller. All seven paths are looked up each time, so one missing node raises the
// exception even when another one was wanted.
Kilder kilder(TRootNodeObj& root) {
  TBaseNodeObj& ind = *root.IncomeStatement;
  TBaseNodeObj& kap = del(ind, 1);
  return {&del(del(del(ind, 0), 0), 0), &del(kap, 0),          &del(kap, 7), &del(del(kap, 3), 0),
          &del(del(kap, 8), 0),         &del(del(ind, 2), 10), &del(ind, 4)};
}

// Columns count from 1, and the amount is compared unrounded: 0.3 is enough, although it would
// print as 0.
bool harBeloeb(TBaseNodeObj& node, int n) {
  for (std::int32_t i = 0; i < node.ChildCount(); ++i)
    for (int c = 1; c <= n; ++c)
      if (node.GetChild(i)->GetBeloeb(c) != 0.0) return true;
  return false;
}

}  // namespace

// Counts sub-lines, not amounts: a sub-line with only zeros is enough to give true.
bool HarVirkLinjer(TRootNodeObj& root) {
  const Kilder k = kilder(root);
  for (TBaseNodeObj* n :
       {k.personlig, k.kapitalafkast, k.rentekorrektion, k.kapitalIndtaegt, k.kapitalUdgift, k.fradrag, k.virk})
    if (n->ChildCount() > 0) return true;
  return false;
}

bool HarFradragVirkBeloeb(TRootNodeObj& root, int n) { return harBeloeb(*kilder(root).fradrag, n); }
bool HarVirkBeloeb(TRootNodeObj& root, int n) { return harBeloeb(*kilder(root).virk, n); }

// ---- TVirkSpecObj

TVirkSpecObj::TVirkSpecObj(bool twoYears) : TBaseSpecObj(twoYears) { SpecType = kVirkSpecType; }

// The names must be the same as those in DefineSections, because WriteAmountLine adds its rows
// under the name found here.
std::string TVirkSpecObj::GetSectionName(std::uint8_t rowKind) const {
  std::string navn = TBaseSpecObj::GetSectionName(rowKind);
  if (!navn.empty()) return navn;
  switch (rowKind) {
    case 34: return "VirkHeader";
    case 35: return "VirkLineTekst";
    case 37: return "VirkLine2Tal";
    case 39: return "VirkTotal";
    default: return {};
  }
}

// The base class gets the first try, then the note's kinds borrow the layouts of kinds 47, 49 and
// 51. The number of years decides how many amounts are shown; kind 35 shows none.
bool TVirkSpecObj::DefineSections(std::uint8_t rowKind) {
  if (TBaseSpecObj::DefineSections(rowKind)) return true;
  const int beloeb = TwoYears ? 2 : 1;
  switch (rowKind) {
    case 34: DefinerVirkSektion(*Writer, "VirkHeader", 47, beloeb, false); return true;
    case 35: DefinerVirkSektion(*Writer, "VirkLineTekst", 49, 0, true); return true;
    case 37: DefinerVirkSektion(*Writer, "VirkLine2Tal", 49, beloeb, true); return true;
    case 39: DefinerVirkSektion(*Writer, "VirkTotal", 51, beloeb, true); return true;
    default: return false;
  }
}

// Handles kinds 0 and 34; for another kind the section is defined but no row is added. Writer must
// be set, as it is used without a test.
void TVirkSpecObj::WriteTextLine(std::uint8_t kind, const std::string& text1, const std::string& text2) {
  DefineSections(kind);
  print::THiPrintNT& w = *Writer;
  TNoteListObj ingen;
  if (kind == 0) {
    w.SpecNrText = text1;
    w.SpecTextText = text2;
    if (Root != nullptr && Root->SpecHeading) Root->SpecHeading->Print(w, ingen, true);
    if (GetSpecMaksimerTekst()) w.SetSectionCellFlag("SpecOverskrift", 1, true);
    w.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, "SpecOverskrift", {w.SpecNrText, w.SpecTextText});
  } else if (kind == 34) {
    // Set before the heading node prints and read back after it, as with the number and title
    // above.
    w.ThisYearText = text1;
    w.LastYearText = text2;
    if (Root != nullptr && Root->SpecHeading) Root->SpecHeading->Print(w, ingen, true);
    w.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, "VirkHeader",
                          {"", "", w.ThisYearText, w.LastYearText});
  }
}

void TVirkSpecObj::WriteAmountLine(std::uint8_t kind, const std::string& text, double amount1, double amount2) {
  DefineSections(kind);
  if (kind != 35 && kind != 37 && kind != 39) return;
  Writer->AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, GetSectionName(kind),
                              {"", text, VirkBeloeb(amount1), VirkBeloeb(amount2)});
}

bool TVirkSpecObj::Fill(TLeafObj&) {
  // Without a root no heading is printed, and UdfyldVirkSpec then returns false.
  if (Root != nullptr) {
    TNoteListObj ingen;
    // The heading nodes' line definitions into this note's writer.
    if (Root->SpecList) Root->SpecList->Print(*Writer, ingen, false);
    if (Root->SpecHeading) Root->SpecHeading->Print(*Writer, ingen, false);
  }
  return UdfyldVirkSpec(*this);
}

// The result says whether the note holds any section, which is also what an early return reports
// when there are no sub-lines to write.
bool UdfyldVirkSpec(TVirkSpecObj& o) {
  if (o.Root == nullptr || !o.Root->IncomeStatement) return false;
  TRootNodeObj& root = *o.Root;
  const int n = o.TwoYears ? 2 : 1;
  if (!HarVirkLinjer(root)) return o.SectionCount() > 0;
  const Kilder k = kilder(root);
  const bool holmkant = StmtEnv().Holmkant;
  auto blank = [&] { o.WriteTextLine(0, " ", " "); };
  // The Holmkant edition gets a blank heading row before each total.
  auto total = [&](const std::string& tekst, double a, double b) {
    if (holmkant) blank();
    o.WriteAmountLine(39, tekst, a, b);
  };
  auto linje = [&](TLeafObj& l) { o.WriteAmountLine(37, l.GetText(0), l.GetBeloeb(1), l.GetBeloeb(2)); };

  // One of the two tests holds, so the column headings appear once, above the title or below it.
  if (GetSpecFlytOverskrift()) o.WriteTextLine(34, "2014", "2013");
  o.WriteTextLine(0, std::to_string(o.Number), "Indkomst fra virksomhed");
  if (!GetSpecFlytOverskrift()) o.WriteTextLine(34, "2014", "2013");

  // Items are written here even when zero. The total is not added up: caption and amounts come
  // from the node itself, with text 1 as the total's caption and text 0 as an item's.
  for (std::int32_t i = 0; i < k.personlig->ChildCount(); ++i) linje(*k.personlig->GetChild(i));
  total(k.personlig->GetText(1), k.personlig->GetBeloeb(1), k.personlig->GetBeloeb(2));
  blank();

  // These items lie under four separate nodes, so the total is summed here. Signs are taken as
  // they are: 1000, -200, 300 and -400 give 700, and an expense lowers the total only if its
  // amount is negative.
  double sum1 = 0, sum2 = 0;
  for (TBaseNodeObj* kilde : {k.kapitalafkast, k.rentekorrektion, k.kapitalIndtaegt, k.kapitalUdgift})
    for (std::int32_t i = 0; i < kilde->ChildCount(); ++i) {
      TLeafObj& l = *kilde->GetChild(i);
      linje(l);
      sum1 += l.GetBeloeb(1);
      sum2 += l.GetBeloeb(2);
    }
  total("Kapitalindkomst virksomhed", sum1, sum2);

  // With nothing but zeros in the years shown, the whole block is left out, including its blank
  // line and total.
  if (HarFradragVirkBeloeb(root, n) && k.fradrag->ChildCount() > 0) {
    blank();
    double f1 = 0, f2 = 0;
    for (std::int32_t i = 0; i < k.fradrag->ChildCount(); ++i) {
      TLeafObj& l = *k.fradrag->GetChild(i);
      f1 += l.GetBeloeb(1);
      if (n == 2) f2 += l.GetBeloeb(2);
      // With two years either column will do: 0 and 500 gives a line. With one year n is 1, both
      // tests read column 1, and the same item is skipped. It still goes through the sums above.
      if (l.GetBeloeb(1) != 0.0 || l.GetBeloeb(n) != 0.0) linje(l);
    }
    total("Ligningsmæssige fradrag virksomhed", f1, f2);
  }

  if (HarVirkBeloeb(root, n) && k.virk->ChildCount() > 0) {
    blank();
    for (std::int32_t i = 0; i < k.virk->ChildCount(); ++i) {
      TLeafObj& l = *k.virk->GetChild(i);
      if (l.GetBeloeb(1) != 0.0 || l.GetBeloeb(n) != 0.0) linje(l);
    }
    // Unlike the deductions, this total is the node's own and not a sum of the lines written.
    total(k.virk->GetText(1), k.virk->GetBeloeb(1), k.virk->GetBeloeb(2));
  }

  const TAcctContext* kontekst = TSpecVirkObj::VirkKontekst();
  // The scheme belongs to a single person, so a note with another Person value, or without
  // business data, ends without this line.
  if (kontekst != nullptr && (o.Person == 1 || o.Person == 2)) {
    static const char* const kOrdninger[] = {"Virksomhedsordningen anvendes.", "Kapitalafkastordningen anvendes.",
                                             "Personskattelovens regler anvendes."};
    const std::uint8_t ordning = VirkPerson(*kontekst, o.Person)[business::Persontype::UseVOiAar];
    // Another value names no scheme: no line rather than a repeated caption.
    if (ordning >= 1 && ordning <= 3) {
      blank();
      // Values start at 1 and the table at 0: scheme 2 takes entry 1, "Kapitalafkastordningen
      // anvendes." The zeros fall in hidden cells.
      o.WriteAmountLine(35, kOrdninger[ordning - 1], 0, 0);
    }
  }
  return o.SectionCount() > 0;
}

}  // namespace quarel::accounting
