/*
 * Builds the surroundings of a statement test and turns its results into plain strings and bytes
 * that can be compared. The constructor points the global print environment at the fixture's
 * settings, Kunde adds a customer to it, and BoundRoot gives a tree ready for printing. After
 * printing, BodyRows and CellsOf read the writer's sections back as text. DefinitionFile goes the
 * other way: it puts a header before the records that NodeRecord builds recursively, with the
 * fields that the given file version had.
 */
#include "accounting/statements/stmt_fixture.h"

#include <sstream>

#include "base/dates.h"
#include "base/strm_dsk.h"
#include "support/isolated_folders.h"

#include "base/strm_test_util.h"

namespace quarel::accounting::testutil {

using base::testutil::LE16;
using base::testutil::LE32;

// StmtEnv and the style instance are global, so each test replaces whatever an earlier one left
// there. The settings are registered with their defaults before the environment points at them.
StmtTest::StmtTest() {
  settings_ = std::make_unique<TPRSettingContainer>();
  RegistrerPRSettings(*settings_, defaults_, flag_);
  StmtEnv() = TStmtEnv{};
  StmtEnv().Indstillinger = settings_.get();
  PRPrnDfInstance().reset();
}

// The environment holds plain pointers to settings_ and kontekst_. It is cleared here, in the
// destructor body, because the members are destroyed right after it.
StmtTest::~StmtTest() {
  StmtEnv() = TStmtEnv{};
  PRPrnDfInstance().reset();
}

// May be called again in one test. The new context replaces and frees the earlier one, so
// references from the first call are dead afterwards; kunde_ itself is kept. The environment is
// pointed at the new context at the end.
TAcctContext& StmtTest::Kunde(bool couple) {
  kontekst_ = std::make_unique<TAcctContext>(kunde_);
  auto& sd = kontekst_->Stamdata;
  sd.SetCivilSt(couple ? 1 : 2);
  sd.SetNavn(1, "Anne Hansen");
  sd.SetCprNr(1, base::StrToCprLong("0101601234"));
  sd.SetAdresse1(1, "Vestergade 1");
  sd.SetPostNr(1, 8000);
  sd.SetPostBy(1, "Aarhus C");
  sd.SetSKommune(1, "Aarhus");
  sd.SetTlf(1, "86 12 34 56");
  if (couple) {
    sd.SetNavn(2, "Bo Hansen");
    sd.SetCprNr(2, base::StrToCprLong("2002595678"));
    sd.SetAdresse1(2, "Østergade 2");
    sd.SetPostNr(2, 5000);
    sd.SetPostBy(2, "Odense C");
    sd.SetSKommune(2, "Odense");
    sd.SetTlf(2, "66 12 34 56");
  }
  StmtEnv().Kontekst = kontekst_.get();
  return *kontekst_;
}

// Each call builds a separate tree that the caller owns, so a test that has changed rules or lines
// can start again from the defaults.
std::unique_ptr<TRootNodeObj> StmtTest::BoundRoot() {
  auto root = std::make_unique<TRootNodeObj>();
  root->SetLineDefs();
  root->SetParents();
  root->ReadSettings();
  return root;
}

// Picks the errors in the order shown; warnings and questions stay out.
std::vector<std::string> StmtTest::Errors() const {
  std::vector<std::string> out;
  for (const auto& s : ui_.shown)
    if (s.kind == platform::MessageKind::Error) out.push_back(s.text);
  return out;
}

namespace {

// Keeps the low byte, so a flag stored as -1 is written as 255.
std::string u8(int v) { return std::string(1, static_cast<char>(v & 0xFF)); }

std::string record(const base::TObjStrmBase& obj) { return base::testutil::SaveRecord(obj); }

bool isStatementTop(const TLeafObj& n) { return dynamic_cast<const TStatementTop*>(&n) != nullptr; }

}  // namespace

// Writes the fields from the base class outwards: those every node has, then those of nodes with
// children, then the node's own. The order and width of each field are the file format, so nothing
// may be moved. Children and the line template are complete records written by the same function
// with the same version.
std::string NodeRecord(const TLeafObj& n, int version) {
  // TLeafObj: id, Kind, TextSource, Texts, LineDef, SpecLimit, PrintRule, BlankLines, IndentYear, SumPlacement,
  // Expanded; BlankLines a number 0-3 up to version 110.
  std::string b = LE16(n.GetRegId()) + u8(n.Kind) + LE32(n.TextSource) + record(n.Texts);
  b += LE16(12001) + record(n.LineDef->Names());
  b += LE32(n.SpecLimit) + LE32(n.PrintRule);
  if (version <= 110) {
    // The bit set is turned into the old number: 1 gives 1, 4 gives 2 and 5 (both bits) gives 3.
    // It also takes four bytes here against one byte in later versions.
    const bool after = (n.BlankLines & 1) != 0, sum = (n.BlankLines & 4) != 0;
    b += LE32(after && sum ? 3 : after ? 1 : sum ? 2 : 0);
  } else {
    b += u8(n.BlankLines);
  }
  b += LE32(n.IndentYear) + LE32(n.SumPlacement) + u8(n.Expanded);
  const auto* node = dynamic_cast<const TBaseNodeObj*>(&n);
  // A plain line has no children and no fields of its own, so its record ends here.
  if (node == nullptr) return b;
  // TBaseNodeObj: Children (list 105, count, records), ReservedWords, UserTexts, NoHeading, LineTemplate,
  // OnlySumLimit.
  b += LE16(105) + LE16(node->ChildCount());
  for (std::int32_t i = 0; i < node->ChildCount(); ++i) b += NodeRecord(*node->GetChild(i), version);
  b += record(node->ReservedWords) + u8(node->UserTexts) + LE32(node->NoHeading);
  b += NodeRecord(*node->LineTemplate, version) + LE32(node->OnlySumLimit);
  // Own fields: the person of the tops and the two heading nodes, else the line number (twice for debt and, from
  // version 121, provisions).
  if (isStatementTop(n)) return b + LE32(static_cast<const TStatementTop&>(n).Person);
  if (auto* s = dynamic_cast<const TSpecObj*>(&n)) return b + LE32(s->Person);
  if (auto* s = dynamic_cast<const TSpecObj2*>(&n)) return b + LE32(s->Person);
  // A negative line number means that the node has none, and nothing is written for it. For
  // provisions, version 120 gives one byte and version 121 gives two; debt has two in both.
  if (node->LineNumber() >= 0) {
    b += u8(node->LineNumber());
    if (dynamic_cast<const TForGaldNodeObj*>(&n) != nullptr ||
        (dynamic_cast<const TForHensatNodeObj*>(&n) != nullptr && version > 120))
      b += u8(node->LineNumber());
  }
  return b;
}

// Sections were added at the end over time: version 140 stops after the capital explanation, 150
// adds SpecList, 155 SpecHeading and 160 WealthSpecHeading. A given header text replaces the
// header alone; the body still follows the version number.
std::string DefinitionFile(const TRootNodeObj& r, int version, const std::string& headerText) {
  std::string body = LE16(12500) + u8(r.WriteProtected) + NodeRecord(*r.IncomeStatement, version) + u8(r.IncomeHidden) +
                     NodeRecord(*r.WealthStatement, version) + u8(r.WealthHidden) +
                     NodeRecord(*r.CapitalExplanation, version) + u8(r.CapitalHidden);
  if (version >= 150) body += NodeRecord(*r.SpecList, version);
  if (version >= 155) body += NodeRecord(*r.SpecHeading, version);
  if (version >= 160) body += NodeRecord(*r.WealthSpecHeading, version);
  // The zero character is added as a counted string, since a "\0" literal would be read as an
  // empty text and lost.
  const std::string text = headerText.empty() ? std::to_string(version) + std::string(1, '\0') : headerText;
  return base::testutil::HeaderBytes(text) + body;
}

// A child that is not a TBaseNodeObj has no line number and is listed with -1.
std::vector<std::pair<int, int>> ChildIds(const TBaseNodeObj& node) {
  std::vector<std::pair<int, int>> out;
  for (std::int32_t i = 0; i < node.ChildCount(); ++i) {
    const TLeafObj* c = node.GetChild(i);
    const auto* n = dynamic_cast<const TBaseNodeObj*>(c);
    out.emplace_back(c->GetRegId(), n != nullptr ? n->LineNumber() : -1);
  }
  return out;
}

// Has the signature RemoveChildren wants for its match. Plain lines never match, whatever number
// is asked for.
bool HasLineNo(const TLeafObj& c, int nr) {
  const auto* n = dynamic_cast<const TBaseNodeObj*>(&c);
  return n != nullptr && n->LineNumber() == nr;
}

// Runs from the last child to the first, because a deletion moves the later children down and a
// forward loop would skip one.
void RemoveChildren(TBaseNodeObj& node, bool (*match)(const TLeafObj&, int), int arg) {
  for (std::int32_t i = node.ChildCount() - 1; i >= 0; --i)
    if (match(*node.GetChild(i), arg)) node.Children.Delete(i);
}

// `nth--` comes last in the condition, so it counts down only on sections of the wanted style.
std::vector<std::string> CellsOf(const print::THiPrintNT& writer, const std::string& style, int nth) {
  for (const auto& s : writer.BodySections)
    if (auto* t = dynamic_cast<const print::TSection*>(s.get()); t != nullptr && t->DefName == style && nth-- == 0)
      return t->Texts;
  return {};
}

// Each cell gets a bar in front, so an empty cell shows as two bars in a row and the cell
// positions can be read from the line.
std::vector<std::string> BodyRows(const print::THiPrintNT& writer) {
  std::vector<std::string> out;
  for (const auto& s : writer.BodySections) {
    if (auto* t = dynamic_cast<const print::TSection*>(s.get())) {
      std::string line = t->DefName;
      for (const auto& c : t->Texts) line += "|" + c;
      out.push_back(line);
    } else if (auto* b = dynamic_cast<const print::TBlankSection*>(s.get())) {
      // The writer's own spacer before a kept-together block on an empty body.
      if (b->Height < 0.05) continue;
      std::ostringstream o;
      o << "blank " << b->Height;
      out.push_back(o.str());
    }
  }
  return out;
}

}  // namespace quarel::accounting::testutil
