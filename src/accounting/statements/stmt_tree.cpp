/*
 * Loads, saves, compares and prints the tree of statement rows. Print runs in two modes on the
 * same code: a trial, where nothing is emitted and the result says whether a row would appear, and
 * a real print, which writes sections. A node first runs trials on its children, then decides on
 * heading, child rows and sum, and shares its last printing child with them while they print.
 * SetLineDefs and SetParent should have linked the tree before printing, because rows read
 * settings through Root and sums through Parent. Note numbers pass between nodes and lines through
 * the note list, keyed by default text.
 */
#include "accounting/statements/stmt_tree.h"

#include <cmath>

#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/stmt_spec.h"
#include "base/numbers.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

// Sums are floating-point, so a tiny remainder counts as zero: 0.0004 is zero, 1 is not.
bool isZero(double v) { return std::fabs(v) < 0.001; }

// Strips control characters as well as spaces, since each byte up to ' ' counts as blank. The cast
// to unsigned keeps Danish letters above 127 from comparing as negative and being cut. Text of
// blanks alone gives an empty string.
std::string trimmed(const std::string& t) {
  std::size_t b = 0, e = t.size();
  while (b < e && static_cast<unsigned char>(t[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(t[e - 1]) <= ' ') --e;
  return t.substr(b, e - b);
}

// Lists read from a stream hold only the classes their owner expects.
template <class T>
void requireItems(const base::TObjList& list, std::uint16_t regId) {
  // A null entry fails the cast and throws as well. Code that later uses static_cast on the items,
  // such as GetChild, depends on this check.
  for (std::int32_t i = 0; i < list.Count(); ++i)
    if (dynamic_cast<const T*>(list.GetItem(i)) == nullptr)
      throw base::ESDIdWrong("Uventet objekt i udskriftdefinitionen", regId);
}

// Restores a value when the scope ends, also by an exception.
template <class T>
class Restore {
 public:
  // The value is copied here and written back in the destructor, so the referenced variable must
  // outlive this object.
  explicit Restore(T& ref) : ref_(ref), saved_(ref) {}
  ~Restore() { ref_ = saved_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& ref_;
  T saved_;
};

}  // namespace

std::int32_t PRDefVersionOf(const base::TStrmDskObj& s) {
  // The version is known from the stream's class alone; a stream of another class is read in the
  // current layout.
  const auto* pr = dynamic_cast<const TRootNodeObjLoad*>(&s);
  return pr != nullptr ? pr->Version : kPRDefVersion;
}

std::string StmtBeloebTekst(double amount) { return base::FormatReal(0, 0, true, amount); }

// With the base NORMTYPE, two year columns give NORMTYPE_YES and one gives NORMTYPE_NO. Both
// variants must exist among the print styles for a row to print in either layout.
std::string StyleWithEnding(const std::string& base, bool twoYears) { return base + (twoYears ? "_YES" : "_NO"); }

// ---- TLineDefObj

TLineDefObj::TLineDefObj() : names_(std::make_unique<base::TObjStringList>()) {}

TLineDefObj::TLineDefObj(base::TStrmDskObj& s) : base::TObjStrmBase(s) {
  names_ = s.ReadNextIDAs<base::TObjStringList>(base::TObjStringList::kRegId);
}

std::string TLineDefObj::Name(std::int32_t pos) const {
  if (pos < 0 || pos >= names_->Count()) return {};
  return names_->GetString(static_cast<std::uint16_t>(pos));
}

void TLineDefObj::SetNames(std::initializer_list<const char*> names) {
  // Clearing first makes this a replacement, not an addition. The order matters: position 0 is the
  // normal or heading style, and the last name is a node's sum style.
  names_->Clear();
  for (const char* n : names) names_->Add(n);
}

std::int32_t TLineDefObj::FindUndefinedStyle(print::THiPrintNT& writer, bool twoYears) const {
  const TfPRPrnDf& styles = PRPrnDf();
  for (std::int32_t i = 0; i < names_->Count(); ++i)
    if (!styles.EnsureStyle(Name(i), writer, twoYears)) return i + 1;
  return 0;
}

void TLineDefObj::CopyTo(base::TObjBase& dest) const {
  base::TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TLineDefObj>(dest);
  // Copying onto itself would otherwise use one list as both source and target.
  if (&d == this) return;
  names_->CopyTo(*d.names_);
}

bool TLineDefObj::IsEqual(const base::TObjBase* other) const {
  if (!base::TObjStrmBase::IsEqual(other)) return false;
  // The static_cast relies on the base comparison having already turned away null and objects of
  // another class.
  if (names_->IsEqual(static_cast<const TLineDefObj*>(other)->names_.get())) return true;
  NotEqualFound();
  return false;
}

void TLineDefObj::Save(base::TStrmDskObj& s) const {
  base::TObjStrmBase::Save(s);
  names_->Save(s);
}

// ---- TLeafObj

TLeafObj::TLeafObj() : LineDef(std::make_unique<TLineDefObj>()) { LineDef->SetNames({"NORMTYPE", "BUNDTYPE"}); }

// Fields must be read in exactly the order Save writes them, as the stream carries no field names.
// Amounts, Root and Parent keep their defaults.
TLeafObj::TLeafObj(base::TStrmDskObj& s) : base::TObjStrmBase(s) {
  Kind = s.ReadU8();
  TextSource = s.ReadI32();
  s.ReadNextListInto(Texts);
  requireItems<base::TObjString>(Texts, kRegId);
  LineDef = s.ReadNextIDAs<TLineDefObj>(TLineDefObj::kRegId);
  SpecLimit = s.ReadI32();
  PrintRule = s.ReadI32();
  if (PRDefVersionOf(s) <= 110) {
    // Stored as a number: 1 after the heading, 2 after the sum, 3 both.
    const std::int32_t v = s.ReadI32();
    BlankLines = 0;
    // The old number is turned into the bit set: 1 becomes 1, 2 becomes 4 and 3 becomes 5. The bit
    // for a blank line before the sum has no old counterpart and stays off.
    if (v == 1 || v == 3) BlankLines |= kBlankAfterHeading;
    if (v == 2 || v == 3) BlankLines |= kBlankAfterSum;
  } else {
    BlankLines = s.ReadU8();
  }
  IndentYear = s.ReadI32();
  SumPlacement = s.ReadI32();
  Expanded = s.ReadU8();
}

// The index is 1-based; another index reads as 0 here and is ignored by SetBeloeb, with no error.
double TLeafObj::GetBeloeb(int index) const { return index == 1 || index == 2 ? Beloeb[index - 1] : 0.0; }

void TLeafObj::SetBeloeb(int index, double value) {
  if (index == 1 || index == 2) Beloeb[index - 1] = std::round(value);
}

void TLeafObj::AddText(const std::string& text) { Texts.Add(std::make_unique<base::TObjString>(text)); }

// Reading can grow the list: asking for column 2 of an empty list adds three empty texts. OwnText
// is the variant that leaves the list as it is.
std::string TLeafObj::GetUserText(std::int32_t column) {
  if (column < 0) return {};
  while (Texts.Count() <= column) AddText("");
  return Texts.ItemAs<base::TObjString>(column).GetValue();
}

void TLeafObj::SetUserText(std::int32_t column, const std::string& text) {
  if (column < 0) return;
  while (Texts.Count() <= column) AddText("");
  Texts.ItemAs<base::TObjString>(column).SetValue(text);
}

std::string TLeafObj::ApplyCodes(const std::string& text) const {
  // Text without a percent sign is returned before the codes are walked, so a line without a root
  // or codes also keeps its raw text.
  if (Root == nullptr || Root->Codes == nullptr || text.find('%') == std::string::npos) return text;
  // Code values are data: they reach the cell escaped, the definition's own text keeps its codes.
  std::string t = text;
  const print::TKodeList& codes = Root->Codes->Codes;
  for (std::int32_t i = 0; i < codes.Count(); ++i) {
    const print::TCustomKode& k = codes.GetKode(i);
    // A cheap test that skips codes whose first character does not occur in the text. An empty
    // code text is replaced by a control character, which avoids taking a first character from
    // nothing and normally skips the code.
    if (t.find(k.GetCodeText().empty() ? std::string("\x01") : k.GetCodeText().substr(0, 1)) == std::string::npos)
      continue;
    // Codes are applied one after another to the same string. Without the escaping, a value
    // holding a percent sign could be taken for a code by a later round.
    print::TCustomKode escaped(k.GetName(), k.GetCodeText(), print::EscapeCodes(k.GetValue()));
    escaped.ReplaceIn(t);
  }
  return t;
}

// Loading assigns Kind directly and so keeps the stored SumPlacement and PrintRule; calling this
// for a group overwrites both.
void TLeafObj::SetKind(std::uint8_t kind) {
  Kind = kind;
  if (kind == kKindGroup) {
    SumPlacement = 1;
    PrintRule = 1;
  }
}

// Root and Parent are plain pointers without ownership. CopyTo leaves them out, so a copied tree
// has to be linked again.
void TLeafObj::SetLineDefs(TRootNodeObj* root) { Root = root; }
void TLeafObj::SetParent(TBaseNodeObj* parent) { Parent = parent; }

void TLeafObj::AddToDefOutline(TOutlineTarget& outline, std::int32_t) {
  // The parent's entry must already exist, otherwise FindEntry gives 0 and the line lands at the
  // top level.
  outline.AddChild(Parent != nullptr ? outline.FindEntry(Parent) : 0, "", this);
}

void TLeafObj::ExpandInOutline(TOutlineTarget& outline) {
  const std::int32_t entry = outline.FindEntry(this);
  if (entry > 0) outline.SetExpanded(entry, Expanded != 0);
}

// Runs Print against a throwaway writer and note list. It is not free of effects on a node: Print
// may change PrintRule or OnlySumLimit in a trial too.
bool TLeafObj::WouldPrint() {
  print::THiPrintNT scratch;
  TNoteListObj notes;
  return Print(scratch, notes, false);
}

std::string TLeafObj::OwnText(std::int32_t column) const {
  if (column < 0 || column >= Texts.Count()) return {};
  return ApplyCodes(Texts.ItemAs<base::TObjString>(column).GetValue());
}

// Without a root the row is laid out with both years.
bool TLeafObj::TwoYears() const { return Root == nullptr || Root->ExYear != 0; }

std::vector<std::string> TLeafObj::Cells(const std::string& t, const std::string& n, const std::string& a,
                                         const std::string& b, const std::string& c) const {
  // Columns are text, note number, inset amount, this year and last year. The one-year layout
  // drops the last, so the count has to agree with the style ending chosen from the same TwoYears.
  if (TwoYears()) return {t, n, a, b, c};
  return {t, n, a, b};
}

void TLeafObj::AddBlankLine(print::THiPrintNT& writer) const {
  writer.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, StyleWithEnding("BLANKLINIE", TwoYears()), {" "});
}

bool TLeafObj::CheckStyles(print::THiPrintNT& writer, const std::string& rowText) const {
  const std::int32_t missing = LineDef->FindUndefinedStyle(writer, TwoYears());
  if (missing == 0) return true;
  StmtFejl(rowText + " : Liniedefinitionen \"" + LineDef->Name(missing - 1) + "\" er ikke defineret");
  return false;
}

// Joins the line's own text with its parent's according to TextSource. With parent text "Lager"
// and own text "primo", source 1 gives "Lager, primo", 2 gives "Lager", 3 gives "primo" or "Lager"
// if the own text is blank, and other values give "primo". Parent text is escaped because it is
// data, while own text has its codes applied.
std::string TLeafObj::GetText(std::int32_t column) {
  const std::string parentText =
      Parent != nullptr && TextSource != 0 ? print::EscapeCodes(Parent->GetDefaultText(column)) : std::string();
  switch (TextSource) {
    case 1: {
      std::string t = parentText;
      if (!trimmed(OwnText(0)).empty()) t += ", " + OwnText(column);
      return t;
    }
    case 2: return parentText;
    case 3: {
      std::string own = OwnText(column);
      return trimmed(own).empty() ? parentText : own;
    }
    default: return OwnText(column);
  }
}

// Decides whether the line appears, places the amounts in columns, finds note number and style,
// and writes the row in a real print. A trial passes the same suppression tests but skips the
// style check, so it shows no error box.
bool TLeafObj::Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) {
  if (PrintRule < 0) return false;
  if (real && !CheckStyles(writer, GetText(0))) return false;
  const bool two = TwoYears();
  const std::string t = GetText(0);
  std::string a, b = StmtBeloebTekst(Beloeb[0]), c = StmtBeloebTekst(Beloeb[1]);
  // In a one-year layout last year's amount does not keep the line alive, since it would not be
  // visible.
  if (Root != nullptr && Root->NoZero != 0 && isZero(Beloeb[0]) && (isZero(Beloeb[1]) || !two)) return false;
  if (Root != nullptr && Root->BlankZero != 0) {
    if (isZero(Beloeb[0])) b.clear();
    if (isZero(Beloeb[1])) c.clear();
  }
  const bool indented = IndentYear == 1 || IndentYear == 2;
  // The line's amount moves to the inset column, leaving the this-year column free for a sum. An
  // only child with IndentYear 1 moves back, as there is nothing to add up; IndentYear 2 stays
  // inset.
  if (indented) {
    a = b;
    b.clear();
    if (Parent != nullptr) {
      if (IndentYear == 1 && Parent->ChildCount() == 1) {
        b = a;
        a.clear();
      } else if (real && Parent->SumPlacement == 1 && Parent->LastPrintingChild() == this) {
        b = StmtBeloebTekst(Parent->Beloeb[0]);
      }
    }
  }
  std::string n;
  // SpecLimit 0 marks a line that shows its parent's note number. The parent's Print sets it on
  // its children once it has a number, and the lookup here does not create a note.
  if (real && Root != nullptr && Root->Spec != 0 && SpecLimit == 0 && Parent != nullptr) {
    const std::int32_t nr = notes.FindSpecNumber(Parent->GetDefaultText(0));
    if (nr >= 1) n = std::to_string(nr);
  }
  std::string style = LineDef->Name(0);
  // The last inset line takes the second style name, by default BUNDTYPE, to close the column.
  if (real && indented && Parent != nullptr && Parent->LastPrintingChild() == this) style = LineDef->Name(1);
  if (real) {
    writer.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, StyleWithEnding(style, two),
                               Cells(t, n, a, b, c));
    if ((BlankLines & kBlankAfterHeading) != 0) AddBlankLine(writer);
  }
  return true;
}

void TLeafObj::AddToSpec(TBaseSpecObj& spec) {
  // Lines write themselves on a TStdSpecPage; on another kind of spec object the call does
  // nothing.
  auto* page = dynamic_cast<TStdSpecPage*>(&spec);
  if (page == nullptr) return;
  if (StmtBool("NoZero", true) && Beloeb[0] == 0 && (!spec.TwoYears || Beloeb[1] == 0)) return;
  page->WriteAmountLine(3, GetText(0), Beloeb[0], Beloeb[1]);
}

void TLeafObj::CopyTo(base::TObjBase& dest) const {
  base::TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TLeafObj>(dest);
  if (&d == this) return;
  d.Kind = Kind;
  d.TextSource = TextSource;
  Texts.CopyTo(d.Texts);
  // The style list is replaced by a clone, so later changes to one line's styles do not reach the
  // other.
  d.LineDef = base::CloneAs(*LineDef);
  d.SpecLimit = SpecLimit;
  d.PrintRule = PrintRule;
  d.BlankLines = BlankLines;
  d.IndentYear = IndentYear;
  d.SumPlacement = SumPlacement;
  d.Expanded = Expanded;
  d.Beloeb = Beloeb;
  d.Obsolete = Obsolete;
}

bool TLeafObj::IsEqual(const base::TObjBase* other) const {
  if (!base::TObjStrmBase::IsEqual(other)) return false;
  const auto& o = *static_cast<const TLeafObj*>(other);
  // Amounts count in the comparison although Save leaves them out, so a filled line differs from
  // the same line freshly loaded. Expanded and Obsolete are not compared.
  const bool same = Kind == o.Kind && Beloeb == o.Beloeb && TextSource == o.TextSource && Texts.IsEqual(&o.Texts) &&
                    LineDef->IsEqual(o.LineDef.get()) && SpecLimit == o.SpecLimit && PrintRule == o.PrintRule &&
                    BlankLines == o.BlankLines && IndentYear == o.IndentYear && SumPlacement == o.SumPlacement;
  if (!same) NotEqualFound();
  return same;
}

void TLeafObj::Save(base::TStrmDskObj& s) const {
  base::TObjStrmBase::Save(s);
  s.WriteU8(Kind);
  s.WriteI32(TextSource);
  Texts.Save(s);
  LineDef->Save(s);
  s.WriteI32(SpecLimit);
  s.WriteI32(PrintRule);
  // BlankLines is written as one byte in the bit form, whatever version the line was loaded from.
  s.WriteU8(BlankLines);
  s.WriteI32(IndentYear);
  s.WriteI32(SumPlacement);
  s.WriteU8(Expanded);
}

// ---- TBaseNodeObj

TBaseNodeObj::TBaseNodeObj() : LineTemplate(std::make_unique<TLeafObj>()) {
  Kind = kKindSection;
  // Print takes the first name for the heading row and the last for the sum row, so this order
  // must be kept.
  LineDef->SetNames({"OVERSKRIFTTYPE2", "SUMTYPE"});
}

// Reads the node's own fields after the leaf part, in the order of Save. Children come back
// without Root and Parent until SetLineDefs and SetParent run on the tree.
TBaseNodeObj::TBaseNodeObj(base::TStrmDskObj& s) : TLeafObj(s) {
  s.ReadNextListInto(Children);
  requireItems<TLeafObj>(Children, kRegId);
  s.ReadNextIDAs<base::TObjWordList>(base::TObjWordList::kRegId)->CopyTo(ReservedWords);
  UserTexts = s.ReadU8();
  NoHeading = s.ReadI32();
  LineTemplate = s.ReadNextIDAs<TLeafObj>(TLeafObj::kRegId);
  OnlySumLimit = s.ReadI32();
  // Lines the current layout no longer has go now.
  for (std::int32_t i = Children.Count() - 1; i >= 0; --i)
    if (static_cast<TLeafObj*>(Children.GetItem(i))->Obsolete != 0) Children.Delete(i);
}

// Returns null outside the range, unlike ChildNode, which passes the index straight to the list.
TLeafObj* TBaseNodeObj::GetChild(std::int32_t index) const {
  if (index < 0 || index >= Children.Count()) return nullptr;
  return static_cast<TLeafObj*>(Children.GetItem(index));
}

TBaseNodeObj& TBaseNodeObj::ChildNode(std::int32_t index) const {
  return base::ObjAs<TBaseNodeObj>(*Children.GetItem(index));
}

// Searches backwards with a trial print per child, unless a real print of this node is running and
// has stored the answer.
TLeafObj* TBaseNodeObj::LastPrintingChild() {
  if (lastPrintingKnown_) return lastPrinting_;
  for (std::int32_t i = Children.Count() - 1; i >= 0; --i)
    if (GetChild(i)->WouldPrint()) return GetChild(i);
  return nullptr;
}

std::string TBaseNodeObj::GetDefaultText(std::int32_t) { return ClassNameStr(); }

void TBaseNodeObj::ClearAmounts() {
  Beloeb = {0, 0};
  // Lines of a group are generated from data, so they are deleted and must be added again. Other
  // nodes keep their lines and have the amounts zeroed, down through the tree.
  if (Kind == kKindGroup) {
    Children.Clear();
    return;
  }
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    if (auto* node = dynamic_cast<TBaseNodeObj*>(GetChild(i))) node->ClearAmounts();
    else GetChild(i)->Beloeb = {0, 0};
  }
}

// Adds one level only, replacing the node's old amounts. Nested nodes must have their own sums
// ready first, so totals are built from the bottom up.
void TBaseNodeObj::SumChildren() {
  Beloeb = {0, 0};
  for (std::int32_t i = 0; i < Children.Count(); ++i) {
    Beloeb[0] += GetChild(i)->Beloeb[0];
    Beloeb[1] += GetChild(i)->Beloeb[1];
  }
}

std::int32_t TBaseNodeObj::AddLeaf(const std::string& text, double thisYear, double lastYear) {
  auto leaf = base::CloneAs(*LineTemplate);
  // AddText appends, so the text becomes column 0 only when the template has no texts of its own.
  leaf->AddText(print::EscapeCodes(text));
  leaf->SetBeloeb(1, thisYear);
  leaf->SetBeloeb(2, lastYear);
  leaf->Root = Root;
  leaf->Parent = this;
  return Children.Add(std::move(leaf));
}

void TBaseNodeObj::SetLineDefs(TRootNodeObj* root) {
  TLeafObj::SetLineDefs(root);
  // The template gets the root as well, although it is not among the children.
  LineTemplate->SetLineDefs(root);
  for (std::int32_t i = 0; i < Children.Count(); ++i) GetChild(i)->SetLineDefs(root);
}

void TBaseNodeObj::SetParent(TBaseNodeObj* parent) {
  TLeafObj::SetParent(parent);
  // Children get this node as parent, not the argument, which applies to the node itself.
  for (std::int32_t i = 0; i < Children.Count(); ++i) GetChild(i)->SetParent(this);
}

void TBaseNodeObj::AddToDefOutline(TOutlineTarget& outline, std::int32_t level) {
  // The node's own entry comes first because each child looks it up to find its place.
  outline.AddChild(Parent != nullptr ? outline.FindEntry(Parent) : 0, GetDefaultText(0), this);
  for (std::int32_t i = 0; i < Children.Count(); ++i) GetChild(i)->AddToDefOutline(outline, level + 1);
}

void TBaseNodeObj::ExpandInOutline(TOutlineTarget& outline) {
  TLeafObj::ExpandInOutline(outline);
  // Below a collapsed node nothing is touched.
  if (Expanded == 0) return;
  for (std::int32_t i = 0; i < Children.Count(); ++i) GetChild(i)->ExpandInOutline(outline);
}

std::string TBaseNodeObj::GetText(std::int32_t column) {
  // A node chooses between user text and default text by UserTexts; TextSource, which steers plain
  // lines, plays no part here.
  if (UserTexts == 0) return print::EscapeCodes(GetDefaultText(column));
  return OwnText(column);
}

// Notes are found by default text, so nodes with equal default texts share a number. With create
// off, a missing note gives an empty string.
std::string TBaseNodeObj::SpecNote(TNoteListObj& notes, bool create) {
  const std::string name = GetDefaultText(0);
  std::int32_t nr = notes.FindSpecNumber(name);
  if (nr == -1 && create) nr = notes.AddSpec(name, *this, TwoYears());
  return nr >= 1 ? std::to_string(nr) : std::string();
}

// Prints a node in order: heading, children, sum. Here i is the number of children that would
// print and j the same number for the parent, including this node. The result is true if a
// heading, child or sum would appear.
bool TBaseNodeObj::Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) {
  // Which children would print; a trial print of this node reuses it instead of printing them again.
  std::vector<char> wouldPrint(static_cast<std::size_t>(Children.Count()));
  std::int32_t i = 0;
  for (std::int32_t k = 0; k < Children.Count(); ++k)
    if ((wouldPrint[static_cast<std::size_t>(k)] = GetChild(k)->WouldPrint() ? 1 : 0) != 0) ++i;
  // The parent counted its printing children just before it printed them.
  std::int32_t j = 0;
  // During the parent's real print its stored count is used, which spares a trial of every
  // sibling. In a trial j stays 0, which does no harm as it affects only the emitted row.
  if (real && Parent != nullptr && Parent->lastPrintingKnown_) {
    j = Parent->printingCount_;
  } else if (real && Parent != nullptr) {
    for (std::int32_t k = 0; k < Parent->Children.Count(); ++k)
      if (Parent->GetChild(k)->WouldPrint()) ++j;
  }
  const bool two = TwoYears();

  if (StmtEnv().Holmkant && Root != nullptr) {
    auto sameAs = [&](const TBaseNodeObj* other) {
      return other != nullptr && Beloeb[0] == other->Beloeb[0] && (!two || Beloeb[1] == other->Beloeb[1]);
    };
    // A line that would repeat the amounts of the line it is compared with is switched off.
    // PrintRule stays at -1 on the node afterwards.
    if ((this == Root->TaxableIncomeLine && sameAs(Root->TotalIncomeLine)) ||
        (this == Root->SubtotalLine && sameAs(Root->OpeningEquityLine)))
      PrintRule = -1;
  }

  const bool hidden = IsHiddenProvisionLine();
  const bool provisions = IsProvisionSection();
  // Rule 0 passes, rule 1 needs a printing child, and negative rules stop here. The two provision
  // cases are let through: the hidden line to obtain its note number, the section to reach its sum
  // handling.
  if (!(PrintRule == 0 || (PrintRule == 1 && i > 0) || hidden || (PrintRule == 1 && provisions))) return false;
  // Zero suppression that left out every line of a section leaves out its heading and its sum too when the sum is
  // zero in every printed column: they would frame nothing. A section without lines is a total and stays, and so
  // do the main sections of a statement, which carry its totals.
  if (PrintRule == 0 && i == 0 && Children.Count() > 0 && Parent != nullptr && Parent->Kind != kKindTop &&
      Root != nullptr && Root->NoZero != 0 && isZero(Beloeb[0]) && (isZero(Beloeb[1]) || !two))
    return false;
  if (real) {
    if (!CheckStyles(writer, GetDefaultText(0))) return false;
    // Opened after the last early return. StopBlockProtect at the end is its partner, so a new
    // return in between would leave the block open.
    if (Kind == kKindGroup) writer.StartBlockProtect();
  }
  bool result = false;

  const std::int32_t count = ChildCount();
  // OnlySumLimit -1 means no limit. With limit 3, a group of three children prints just its sum,
  // while one of four gets heading and lines. All children count here, not just the printing ones.
  const bool headingSkipped =
      hidden || NoHeading != 0 || count == 0 ||
      (Kind != kKindSection && (OnlySumLimit == 0 || (OnlySumLimit > 0 && count <= OnlySumLimit)));
  if (!headingSkipped) {
    if (real) {
      writer.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, StyleWithEnding(LineDef->Name(0), two),
                                 Cells(GetText(0), "", "", "", ""));
      if ((BlankLines & kBlankAfterHeading) != 0) AddBlankLine(writer);
    }
    result = true;
  }

  // With more printing lines than SpecLimit the group shrinks to its sum row, as the lines belong
  // in the note: limit 5 and six lines gives a sum. The change stays on the node, also after a
  // trial.
  if (SpecLimit > 0 && i > SpecLimit) OnlySumLimit = 0;

  // SpecLimit 0 sends a group with at least one printing line to a note, a positive limit needs
  // more lines than that, and -1 keeps it out.
  const bool specGroup = Kind == kKindGroup && ((SpecLimit == 0 && i > 0) || (SpecLimit > 0 && i > SpecLimit));
  const bool specOn = real && Root != nullptr && Root->Spec != 0 && specGroup;
  std::string n;
  if (specOn) n = SpecNote(notes, true);
  // Kept on the root because the hidden line prints no row; the section's sum, printed after its
  // children, picks the number up.
  if (real && hidden && Root != nullptr) Root->ProvisionSpecNo = n;

  const bool children =
      !(real && hidden) && (Kind == kKindSection || OnlySumLimit == -1 || (OnlySumLimit > 0 && count > OnlySumLimit));
  if (children) {
    // The last printing child is asked by every child; within one real print it stays the same.
    struct Forget {
      // Null in a trial. A child may run a trial of this node while its real print is under way,
      // and that trial must not clear the stored answer.
      bool* known;
      ~Forget() {
        if (known != nullptr) *known = false;
      }
    } forget{real ? &lastPrintingKnown_ : nullptr};
    if (real) {
      // Must be found before the flag is set, since LastPrintingChild returns the stored pointer
      // once the flag is on.
      lastPrinting_ = LastPrintingChild();
      printingCount_ = i;
      lastPrintingKnown_ = true;
    }
    for (std::int32_t k = 0; k < count; ++k) {
      // A trial uses the results gathered at the top, so the children are not printed again.
      if (!real) {
        if (wouldPrint[static_cast<std::size_t>(k)] != 0) result = true;
        continue;
      }
      TLeafObj* child = GetChild(k);
      // A single printing line needs no inset column, so its indent is removed for this print and
      // then restored. SpecLimit below is not restored.
      Restore<std::int32_t> indent(child->IndentYear);
      if (i == 1 && child->IndentYear != 2) child->IndentYear = 0;
      if (!n.empty()) child->SpecLimit = 0;
      if (child->Print(writer, notes, real)) result = true;
    }
  }

  if (!hidden) {
    // The sum gets a row of its own with placement 0 or 2. With placement 1 it normally stands on
    // the last child's row, so a separate row is needed just when no child row is there to carry
    // it.
    const bool sumThrough = SumPlacement == 0 || SumPlacement == 2 || (SumPlacement == 1 && count == 0) ||
                            (SumPlacement == 1 && Kind == kKindGroup && i == 0) || OnlySumLimit == 0 ||
                            (OnlySumLimit > 0 && count <= OnlySumLimit);
    if (sumThrough) {
      // A provision section with zero in both years writes no sum row, yet the node still counts
      // as printing.
      const bool shown = !(provisions && PrintRule == 1 && Beloeb[0] == 0 && Beloeb[1] == 0);
      if (real && shown && (BlankLines & kBlankBeforeSum) != 0) AddBlankLine(writer);
      const std::string t = GetText(1);
      std::string a, b = StmtBeloebTekst(Beloeb[0]);
      const std::string c = StmtBeloebTekst(Beloeb[1]);
      const bool lastOfSummingParent =
          real && Parent != nullptr && Parent->SumPlacement == 1 && Parent->LastPrintingChild() == this;
      // Placement 2 puts this sum inset. As last child of a parent with placement 1 it also shows
      // the parent's sum: 200 inset with 500 beside it. If it is the only printing child and both
      // texts agree, the inset copy is dropped.
      if (SumPlacement == 2) {
        a = b;
        b.clear();
        if (lastOfSummingParent) b = StmtBeloebTekst(Parent->Beloeb[0]);
        if (j == 1 && a == b) a.clear();
      }
      std::string style = LineDef->LastName();
      // A row that closes the parent's sum takes the parent's sum style, provided there are
      // several printing siblings and the two columns differ.
      if (j != 1 && a != b && lastOfSummingParent && Parent->WouldPrint()) style = Parent->LineDef->LastName();
      std::string sumNote;
      // The note was created before the children printed, so it is only looked up here.
      if (specOn) sumNote = SpecNote(notes, false);
      if (provisions && SumCarriesProvisionNote() && Root != nullptr) sumNote = Root->ProvisionSpecNo;
      if (real && shown) {
        writer.AddSectionForOutput(print::kOutputBoth, print::kPlaceBody, StyleWithEnding(style, two),
                                   Cells(t, sumNote, a, b, c));
        if ((BlankLines & kBlankAfterSum) != 0) AddBlankLine(writer);
      }
      result = true;
    }
  }
  if (real && Kind == kKindGroup) writer.StopBlockProtect();
  return result;
}

// Writes the node's note page: page heading, head rows, one contribution per child and the total.
// The writer's texts are filled before the heading prints through that same writer.
void TBaseNodeObj::AddToSpec(TBaseSpecObj& spec) {
  auto* page = dynamic_cast<TStdSpecPage*>(&spec);
  if (page == nullptr) return;
  print::THiPrintNT& w = *spec.Writer;
  w.SpecNrText = std::to_string(spec.Number);
  w.SpecTextText = GetText(0);
  w.ThisYearText = kAarTekst;
  // std::stoi throws if the year text does not start with a number.
  w.LastYearText = std::to_string(std::stoi(kAarTekst) - 1);
  if (Root != nullptr) {
    TBaseNodeObj* heading = page->IsWealthPage() ? static_cast<TBaseNodeObj*>(Root->WealthSpecHeading.get())
                                                 : static_cast<TBaseNodeObj*>(Root->SpecHeading.get());
    if (heading != nullptr) {
      // The heading gets its own note list, so printing it cannot add to the statement's notes.
      TNoteListObj scratch;
      heading->Print(w, scratch, true);
    }
  }
  const std::vector<std::string> headRow{w.SpecNrText, w.SpecTextText};
  const std::vector<std::string> years{w.ThisYearText, w.LastYearText};
  // The setting swaps the two head rows and is on by default, which puts the years above the note
  // number and title.
  if (StmtBool("SpecFlytOverskrift", true)) {
    page->WriteTextLine(2, years);
    page->WriteTextLine(0, headRow);
  } else {
    page->WriteTextLine(0, headRow);
    page->WriteTextLine(2, years);
  }
  for (std::int32_t k = 0; k < Children.Count(); ++k) GetChild(k)->AddToSpec(spec);
  if (StmtEnv().Holmkant) page->WriteAmountLine(1, "", Beloeb[0], Beloeb[1]);
  page->WriteAmountLine(4, GetText(1), Beloeb[0], Beloeb[1]);
}

bool TBaseNodeObj::IsHiddenProvisionLine() const {
  return dynamic_cast<const TForHensatLeafObj*>(this) != nullptr && PrintRule == -1 && SpecLimit == 0;
}

bool TBaseNodeObj::IsProvisionSection() const { return dynamic_cast<const TForHensatNodeObj*>(this) != nullptr; }

bool TBaseNodeObj::SumCarriesProvisionNote() const {
  for (std::int32_t k = 0; k < Children.Count(); ++k) {
    auto* line = dynamic_cast<const TForHensatLeafObj*>(Children.GetItem(k));
    // The first provision line with number 0 decides; later children are not examined.
    if (line != nullptr && line->LineNo == 0) return line->IsHiddenProvisionLine();
  }
  return false;
}

void TBaseNodeObj::CopyTo(base::TObjBase& dest) const {
  TLeafObj::CopyTo(dest);
  auto& d = CastDest<TBaseNodeObj>(dest);
  if (&d == this) return;
  Children.CopyTo(d.Children);
  ReservedWords.CopyTo(d.ReservedWords);
  d.UserTexts = UserTexts;
  d.NoHeading = NoHeading;
  // The template is cloned like the style list, so both nodes can change theirs separately. The
  // stored last printing child is not copied, as it would point into the source tree.
  d.LineTemplate = base::CloneAs(*LineTemplate);
  d.OnlySumLimit = OnlySumLimit;
}

bool TBaseNodeObj::IsEqual(const base::TObjBase* other) const {
  if (!TLeafObj::IsEqual(other)) return false;
  const auto& o = *static_cast<const TBaseNodeObj*>(other);
  const bool same = Children.IsEqual(&o.Children) && ReservedWords.IsEqual(&o.ReservedWords) &&
                    UserTexts == o.UserTexts && NoHeading == o.NoHeading &&
                    LineTemplate->IsEqual(o.LineTemplate.get()) && OnlySumLimit == o.OnlySumLimit;
  if (!same) NotEqualFound();
  return same;
}

void TBaseNodeObj::Save(base::TStrmDskObj& s) const {
  // The leaf part goes first because the load constructor runs the leaf constructor before reading
  // the children.
  TLeafObj::Save(s);
  Children.Save(s);
  ReservedWords.Save(s);
  s.WriteU8(UserTexts);
  s.WriteI32(NoHeading);
  LineTemplate->Save(s);
  s.WriteI32(OnlySumLimit);
}

}  // namespace quarel::accounting
