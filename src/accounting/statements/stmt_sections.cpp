/*
 * Prints the statement tops, adapts old records while they load and builds the default trees.
 * TStatementTop prints title and column heads and then passes the same writer, notes and mode to
 * its children; the capital explanation and its tax section adjust flags first and then hand over
 * to the inherited print. The loading constructors branch on the definition version and must
 * consume exactly the bytes that were saved. The default builders nest sections through the
 * references the add helpers return.
 */
#include "accounting/statements/stmt_sections.h"

#include "accounting/statements/print_codes.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "base/exceptions.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

std::string withoutLeadingBlanks(const std::string& t) {
  // Control characters count as blanks as well. The unsigned cast below protects letters outside
  // ASCII, whose bytes would be negative as signed chars and be cut off too. A text of blanks
  // alone becomes empty.
  std::size_t b = 0;
  while (b < t.size() && static_cast<unsigned char>(t[b]) <= ' ') ++b;
  return t.substr(b);
}

template <class T>
T& addSection(TBaseNodeObj& parent, std::uint8_t kind = kKindSection) {
  auto node = std::make_unique<T>();
  node->SetKind(kind);
  T& ref = *node;
  parent.Children.Add(std::move(node));
  return ref;
}

template <class T>
void addGroups(TBaseNodeObj& parent, std::initializer_list<std::uint8_t> numbers) {
  for (std::uint8_t nr : numbers) addGroup<T>(parent, nr);
}

}  // namespace

TBaseNodeObj& FindNodeOf(TBaseNodeObj& section, std::uint8_t nr, bool (*isFamily)(const TLeafObj&),
                         std::uint8_t (*lineNo)(const TLeafObj&)) {
  for (std::int32_t i = 0; i < section.ChildCount(); ++i) {
    TLeafObj* child = section.GetChild(i);
    // The family test must come first, because lineNo casts the child without checking. Siblings
    // of another family may therefore carry the same number.
    if (isFamily(*child) && lineNo(*child) == nr) return static_cast<TBaseNodeObj&>(*child);
  }
  throw base::Exception(section.ClassNameStr() + ": Node \"" + std::to_string(nr) + "\" not found");
}

// ---- statement tops

TStatementTop::TStatementTop() {
  Kind = kKindTop;
  LineDef->SetNames({"OVERSKRIFTTYPE1"});
}

TStatementTop::TStatementTop(base::TStrmDskObj& s) : TBaseNodeObj(s) { Person = s.ReadI32(); }

std::string TStatementTop::GetDefaultText(std::int32_t column) {
  return HentSpecOverskrift(Part(), column == 0 ? 1 : column, Person);
}

// With real false nothing is written at this level, but the children are still asked, so the
// result tells whether the statement would print. A negative PrintRule suppresses heading and
// children alike.
bool TStatementTop::Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) {
  if (PrintRule < 0) return false;
  const bool two = TwoYears();
  if (real) {
    // The styles are taken by position below: 0 the column heads, 1 the page heading, 2 the title.
    // That holds when the definition has exactly one name at this point, as the constructor sets
    // it.
    LineDef->Names().Add("PAGEHEADER");
    LineDef->Names().Add(HeadingStyleName());
    // The result counts from 1, and 0 means that all styles exist. A missing style stops the
    // statement before any output.
    const std::int32_t missing = LineDef->FindUndefinedStyle(writer, two);
    if (missing != 0) {
      StmtFejl(GetDefaultText(1) + " : Liniedefinitionen \"" + LineDef->Name(missing - 1) + "\" er ikke defineret");
      return false;
    }
  }
  // The user's own texts count from 0, the default captions from 1, hence k + 1. Title, "Spec."
  // and the two years end up in t[0], t[1], t[3] and t[4]. Default captions are escaped, whereas
  // own texts go on unescaped.
  std::array<std::string, 5> t;
  for (std::int32_t k = 0; k < 5; ++k)
    t[static_cast<std::size_t>(k)] =
        UserTexts != 0 ? withoutLeadingBlanks(OwnText(k)) : print::EscapeCodes(GetDefaultText(k + 1));
  if (real) {
    const std::string colHead = StyleWithEnding(LineDef->Name(0), two);
    const std::string pageHead = StyleWithEnding(LineDef->Name(1), two);
    const std::string title = StyleWithEnding(LineDef->Name(2), two);
    using print::kOutputBoth;
    using print::kOutputPrinter;
    using print::kPlaceBody;
    // Each of the three layouts issues its heading twice, as body sections for the printer and as
    // table start sections for both outputs, so a change must be made in both places. The column
    // heads have four cells, or five with two years. In this layout "Spec." comes first and the
    // title stands in the page heading.
    if (StmtEnv().Holmkant) {
      std::vector<std::string> heads{t[1], "", t[2], t[3]};
      if (two) heads.push_back(t[4]);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, pageHead, {"", t[0], ""});
      writer.AddBlankSectionForOutput(kOutputPrinter, kPlaceBody, 1.2);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, colHead, heads);
      writer.AddBlankSectionForOutput(kOutputPrinter, kPlaceBody, 0.6);
      writer.AddTableStartSection(kOutputBoth, 1, pageHead, {"", t[0], ""});
      writer.AddTableStartBlankSection(kOutputBoth, 2, 1.2);
      writer.AddTableStartSection(kOutputBoth, 2, colHead, heads);
      writer.AddTableStartBlankSection(kOutputBoth, 3, 0.6);
    } else if (StmtBool("OverEgenLinie", true)) {
      // The title has a line of its own here, so the first column head stays empty; in the last
      // layout the title takes that cell instead.
      std::vector<std::string> heads{"", t[1], t[2], t[3]};
      if (two) heads.push_back(t[4]);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, title, {t[0]});
      writer.AddBlankSectionForOutput(kOutputPrinter, kPlaceBody, 2.0);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, colHead, heads);
      writer.AddTableStartSection(kOutputBoth, 1, title, {t[0]});
      writer.AddTableStartBlankSection(kOutputBoth, 2, 2.0);
      writer.AddTableStartSection(kOutputBoth, 3, colHead, heads);
    } else {
      std::vector<std::string> heads{t[0], t[1], t[2], t[3]};
      if (two) heads.push_back(t[4]);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, colHead, heads);
      writer.AddTableStartSection(kOutputBoth, 0, colHead, heads);
    }
  }
  // The loop goes on after the first child that prints, because printing is the work itself and
  // not just a test.
  bool anyChild = false;
  for (std::int32_t k = 0; k < ChildCount(); ++k)
    if (GetChild(k)->Print(writer, notes, real)) anyChild = true;
  // Outside the Holmkant layout the heading alone counts as printed, even when no child had
  // anything.
  return StmtEnv().Holmkant ? anyChild : true;
}

void TStatementTop::CopyTo(base::TObjBase& dest) const {
  TBaseNodeObj::CopyTo(dest);
  CastDest<TStatementTop>(dest).Person = Person;
}

bool TStatementTop::IsEqual(const base::TObjBase* other) const {
  if (!TBaseNodeObj::IsEqual(other)) return false;
  if (static_cast<const TStatementTop*>(other)->Person == Person) return true;
  NotEqualFound();
  return false;
}

void TStatementTop::Save(base::TStrmDskObj& s) const {
  TBaseNodeObj::Save(s);
  s.WriteI32(Person);
}

// ---- load fix-ups of older definition versions

TIndPerIndLeafObj::TIndPerIndLeafObj(base::TStrmDskObj& s) : TStmtClass(s) {
  if (PRDefVersionOf(s) < 130) {
    if (LineNo == 4) Obsolete = 1;
    else if (LineNo > 4) --LineNo;
  }
}

TIndLigLeafObj::TIndLigLeafObj(base::TStrmDskObj& s) : TStmtClass(s) {
  const std::int32_t v = PRDefVersionOf(s);
  auto drop = [this](std::uint8_t nr) {
    if (LineNo == nr) Obsolete = 1;
    else if (LineNo > nr) --LineNo;
  };
  if (v < 145) drop(8);
  if (v < 185 && Obsolete == 0) drop(9);
}

TForHensatNodeObj::TForHensatNodeObj(base::TStrmDskObj& s) : TStmtClass(s) {
  // These records have no second number byte; reading one would take the first byte of whatever
  // follows.
  if (PRDefVersionOf(s) <= 120) {
    // The section had no lines then: it gets one that never prints a row of its own.
    LineNo = 2;
    SetKind(kKindSection);
    Children.Clear();
    auto line = std::make_unique<TForHensatLeafObj>();
    line->SetKind(kKindGroup);
    line->SpecLimit = SpecLimit;
    line->PrintRule = -1;
    Children.Add(std::move(line));
    Expanded = 1;
  } else {
    // The second copy replaces the one the base class has just read.
    LineNo = s.ReadU8();
  }
}

void TForHensatNodeObj::Save(base::TStrmDskObj& s) const {
  TStmtClass::Save(s);
  // The inherited Save has already written the number once; this is the second byte the loading
  // constructor expects.
  s.WriteU8(LineNo);
}

// The debt section also stores its number twice, but here the second byte is read for every
// version.
TForGaldNodeObj::TForGaldNodeObj(base::TStrmDskObj& s) : TStmtClass(s) { LineNo = s.ReadU8(); }

void TForGaldNodeObj::Save(base::TStrmDskObj& s) const {
  TStmtClass::Save(s);
  s.WriteU8(LineNo);
}

TKapForLeafObj::TKapForLeafObj(base::TStrmDskObj& s) : TStmtClass(s) {
  if (PRDefVersionOf(s) <= 135 && LineNo == 4) {
    SetKind(kKindGroup);
    OnlySumLimit = 0;
  }
}

// ---- the capital explanation's prints

bool TKapForObj::Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) {
  // Without a root there is no flag to exchange, and the statement prints directly.
  if (Root == nullptr) return TStatementTop::Print(writer, notes, real);
  // Everything below prints with the capital explanation's own year columns; the root's flag comes back also when
  // the print raises.
  struct RestoreExYear {
    std::uint8_t& flag;
    std::uint8_t saved;
    ~RestoreExYear() { flag = saved; }
  } restore{Root->ExYear, Root->ExYear};
  // The guard above already holds the old value; setting the flag before it is built would make
  // the restore pointless.
  Root->ExYear = StmtBool("ExYearKap", true) ? 1 : 0;
  return TStatementTop::Print(writer, notes, real);
}

bool TKapIndSkatNodeObj::Print(print::THiPrintNT& writer, TNoteListObj& notes, bool real) {
  // Without two person groups it is a plain section.
  if (real && ChildCount() >= 2) {
    TLeafObj* first = GetChild(0);
    TLeafObj* second = GetChild(1);
    // Both persons are asked before either flag changes.
    const bool firstPrints = first->WouldPrint();
    const bool secondPrints = second->WouldPrint();
    auto* firstNode = dynamic_cast<TBaseNodeObj*>(first);
    auto* secondNode = dynamic_cast<TBaseNodeObj*>(second);
    // The flag goes on the person who does print: when the second has nothing, the first loses the
    // heading. A child that is no TBaseNodeObj is passed over.
    if (!secondPrints && firstNode != nullptr) firstNode->NoHeading = -1;
    if (!firstPrints && secondNode != nullptr) secondNode->NoHeading = -1;
  }
  return TStmtClass::Print(writer, notes, real);
}

// ---- default shapes

std::unique_ptr<TIndOpgObj> DefaultIncomeStatement() {
  auto top = std::make_unique<TIndOpgObj>();
  auto& per = addSection<TIndPerNodeObj>(*top);
  addGroups<TIndPerIndLeafObj>(addSection<TIndPerIndNodeObj>(per), {0, 1, 2, 3, 4, 5});
  addGroups<TIndPerFraLeafObj>(addSection<TIndPerFraNodeObj>(per), {0, 1, 2, 3, 4, 5, 6, 7, 8});
  auto& kai = addSection<TIndKaINodeObj>(*top);
  addGroups<TIndKaIEjdLeafObj>(addSection<TIndKaIEjdNodeObj>(kai), {0, 1});
  addGroups<TIndKaILeafObj>(kai, {0, 2, 4, 7, 6, 9, 10});
  addGroups<TIndKaIAnpLeafObj>(addSection<TIndKaIAnpNodeObj>(kai), {0, 1});
  addGroups<TIndKaIRenteILeafObj>(addSection<TIndKaIRenteINodeObj>(kai), {0, 1, 2, 3});
  addGroups<TIndKaIRenteULeafObj>(addSection<TIndKaIRenteUNodeObj>(kai), {0, 1, 2, 3, 4, 5});
  addGroups<TIndLigLeafObj>(addSection<TIndLigNodeObj>(*top),
                            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  top->Children.Add(std::make_unique<TIndOpgLeafObj>(3));
  addSection<TIndVirNodeObj>(*top, kKindGroup);
  addGroups<TIndAktLeafObj>(addSection<TIndAktNodeObj>(*top), {0, 1, 2});
  top->Children.Add(std::make_unique<TIndOpgLeafObj>(6));
  return top;
}

std::unique_ptr<TForOpgObj> DefaultWealthStatement() {
  auto top = std::make_unique<TForOpgObj>();
  addGroups<TForAktivLeafObj>(addSection<TForAktivNodeObj>(*top), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  auto& passiv = addSection<TForPassivNodeObj>(*top);
  addGroups<TForEgenkapLeafObj>(addSection<TForEgenkapNodeObj>(passiv), {0, 1});
  addGroups<TForHensatLeafObj>(addSection<TForHensatNodeObj>(passiv), {0});
  addGroups<TForGaldLeafObj>(addSection<TForGaldNodeObj>(passiv), {4, 0, 5, 1, 2, 3});
  return top;
}

std::unique_ptr<TKapForObj> DefaultCapitalExplanation() {
  auto top = std::make_unique<TKapForObj>();
  addGroup<TKapForLeafObj>(*top, 0);
  addGroup<TKapForLeafObj>(*top, 1);
  // The root remembers this line as the subtotal by its index 2, so nothing may be added before
  // it.
  top->Children.Add(std::make_unique<TKapForLeafObj>(2));
  auto& ind = addSection<TKapIndNodeObj>(*top);
  addGroup<TKapIndLeafObj>(ind, 0);
  addGroups<TKapIndSkatLeafObj>(addSection<TKapIndSkatNodeObj>(ind), {0, 1});
  ind.Children.Add(std::make_unique<TKapIndLeafObj>(2));
  addGroups<TKapIndForbrugLeafObj>(addSection<TKapIndForbrugNodeObj>(ind), {0, 1});
  addGroup<TKapForLeafObj>(*top, 4);
  return top;
}

}  // namespace quarel::accounting
