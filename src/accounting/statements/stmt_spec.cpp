/*
 * Builds the numbered note pages of a statement document and prints the headings that go with
 * them. AddSpec on the note list has the installed page factory make a page, fills it from a tree
 * node and keeps it only if it has something to show; PrintAll later copies the kept pages, in
 * number order, into the document's writer. Heading nodes check their styles first, then either
 * write sections or rewrite the heading values held on the writer. The factory pointer behind
 * SpecPages is the state shared by all this, and it must be set before AddSpec is called.
 */
#include "accounting/statements/stmt_spec.h"

#include "accounting/statements/print_codes.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "base/exceptions.h"
#include "base/str_routines.h"

namespace quarel::accounting {
namespace {

// The cast to unsigned char matters: where char is signed, bytes above 127, such as Danish letters
// in an 8-bit code page, would be negative and be stripped as blanks. A text of blanks alone gives
// an empty string.
std::string withoutLeadingBlanks(const std::string& t) {
  std::size_t b = 0;
  while (b < t.size() && static_cast<unsigned char>(t[b]) <= ' ') ++b;
  return t.substr(b);
}

bool isBlank(const std::string& t) { return withoutLeadingBlanks(t).empty(); }

// The search resumes after the inserted text, so a replacement that itself contains the code is
// not expanded again. The code to look for must not be empty.
void replaceAll(std::string& t, const std::string& what, const std::string& with) {
  for (std::size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + with.size()))
    t.replace(p, what.size(), with);
}

// FindUndefinedStyle answers 0 when every style is known, otherwise a position counted from 1, so
// an answer of 2 reports Name(1). The user gets the message here, and callers just stop printing.
bool checkNodeStyles(TBaseNodeObj& node, print::THiPrintNT& writer, bool twoYears) {
  const std::int32_t missing = node.LineDef->FindUndefinedStyle(writer, twoYears);
  if (missing == 0) return true;
  StmtFejl(node.GetDefaultText(0) + " : Liniedefinitionen \"" + node.LineDef->Name(missing - 1) +
           "\" er ikke defineret");
  return false;
}

// A node outside any tree counts as a two-year node.
bool rootTwoYears(const TLeafObj& node) { return node.Root == nullptr || node.Root->ExYear != 0; }

// The whole text must be a number: "12" gives 12, while "12pt" stops after two of four characters
// and gives the default. Empty or out-of-range text makes stoi throw and ends at the default too.
std::int32_t sizeOr(const std::string& text, std::int32_t dflt) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(text, &used);
    return used == text.size() ? v : dflt;
  } catch (const std::exception&) {
    return dflt;
  }
}

// The page heading's values, rewritten from the heading texts (codes applied).
void rewriteHeadingValues(print::THiPrintNT& writer, const std::array<std::string, 5>& t) {
  // A value that is blank on the writer stays blank, whatever the heading text says. With the text
  // "Note *SPECNR*" and the value "3" the result is "Note 3"; a second run on the same writer
  // would give "Note Note 3", so the raw values must be set again before each heading.
  if (!isBlank(writer.SpecNrText)) {
    std::string v = t[0];
    replaceAll(v, "*SPECNR*", writer.SpecNrText);
    writer.SpecNrText = v;
  }
  if (!isBlank(writer.SpecTextText)) {
    std::string v = t[1];
    replaceAll(v, "*SPECTEKST*", writer.SpecTextText);
    writer.SpecTextText = v;
  }
  // The year texts carry no code for the old value; they replace it outright.
  if (!isBlank(writer.ThisYearText)) writer.ThisYearText = t[3];
  if (!isBlank(writer.LastYearText)) writer.LastYearText = t[4];
}

}  // namespace

double SpecFirstColumnWidth() { return StmtEnv().Holmkant ? 1.5 : 1.0; }

// Returned by reference so that the notes can install their factory by assignment. The pointer
// does not own the factory.
TSpecPages*& SpecPages() {
  static TSpecPages* pages = nullptr;
  return pages;
}

// ---- TBaseSpecObj

TBaseSpecObj::TBaseSpecObj(bool twoYears) : TwoYears(twoYears) {}

std::string TBaseSpecObj::GetSectionName(std::uint8_t rowKind) const {
  return rowKind == 0 ? "SpecOverskrift" : std::string();
}

// The name comes from the virtual GetSectionName, so a page class that names its own row kinds
// gets them checked here as well.
bool TBaseSpecObj::IsDefined(std::uint8_t rowKind) const {
  return Writer->FindSectionDef(GetSectionName(rowKind)) != nullptr;
}

bool TBaseSpecObj::DefineSections(std::uint8_t rowKind) {
  if (rowKind != 0) return false;
  // An existing definition ends the work before "HeaderTypo" is read, so a bad setting raises the
  // exception only when the section has yet to be defined.
  if (IsDefined(0)) return true;
  const std::string typo = StmtStr("HeaderTypo", "Type-2");
  if (typo != "Type-1" && typo != "Type-2") throw base::Exception("Ugyldig liniedefinition");
  // Row kind 0 ends at the header font in SetFont, even though the general font is asked for.
  print::THiFont font = SetFont(true, 0, SpecType);
  if (typo == "Type-2") font.Style |= print::kFontBold;
  const std::int32_t g = GetGrafik() ? 1 : 0;
  Writer->DefineSection("SpecOverskrift", 2, 0.6, {SpecFirstColumnWidth(), 4.0},
                        {static_cast<std::uint8_t>(GetSpecMaksimerTekst() ? 0 : 1), 0}, {font}, {false, true}, {g}, {g},
                        {g}, {g});
  return true;
}

// The base page has nothing to show, so AddSpec would drop it again.
bool TBaseSpecObj::Fill(TLeafObj&) { return false; }

// On a name clash the target's own definition wins. The definitions are copied, not moved, so the
// page stays intact and can be printed again.
void TBaseSpecObj::CopyToHiPrint(print::THiPrintNT& target) const {
  for (const auto& def : Writer->SectionDefs)
    if (target.FindSectionDef(def->Name) == nullptr)
      target.SectionDefs.push_back(std::make_unique<print::TSectionDef>(*def));
  target.AppendSectionsFrom(print::kPlaceBody, *Writer);
}

// Rules further down override those above, so the row kind beats both the general flag and the
// note type. For row kind 2 and type 5, SpecFont in size 9 is picked first and then replaced by
// ColHeaderFont in size 11.
print::THiFont TBaseSpecObj::SetFont(bool general, std::uint8_t rowKind, std::uint8_t specType) {
  auto fontOf = [](const char* name, const char* size, std::int32_t dflt) {
    print::THiFont f;
    f.Name = StmtStr(name, "Times New Roman");
    // The empty default makes a missing size setting fail to parse, which leads to the size given
    // by the caller.
    f.Size = sizeOr(StmtStr(size, ""), dflt);
    f.Style = 0;
    return f;
  };
  print::THiFont f;
  if (general) {
    f = fontOf("GenerelFont", "GenerelStr", 11);
  } else if ((specType >= 1 && specType <= 4) || specType == 10 || specType == 11) {
    const bool colHead =
        rowKind == 12 || rowKind == 15 || rowKind == 18 || rowKind == 21 || rowKind == 24 || rowKind == 27;
    f = colHead ? fontOf("BilColHeaderFont", "BilColHeaderStr", 11) : fontOf("BilFont", "BilStr", 11);
  } else if (specType >= 5 && specType <= 9) {
    f = fontOf("SpecFont", "SpecStr", 9);
  } else {
    f = fontOf("SpecGenFont", "SpecGenStr", 11);
  }
  if (rowKind == 0 || rowKind == 46) f = fontOf("HeaderFont", "HeaderStr", 11);
  if (rowKind == 2 || rowKind == 34 || rowKind == 47 || rowKind == 48) f = fontOf("ColHeaderFont", "ColHeaderStr", 11);
  return f;
}

// ---- TNoteListObj

std::int32_t TNoteListObj::FindSpecNumber(const std::string& name) const {
  TSpecPages* pages = SpecPages();
  const std::uint8_t type = pages == nullptr ? 0 : pages->HentSpecType(name);
  if (type == 0) return -2;
  // One page per type: "Renteindtægter obligationer" takes the number of "Obligationer".
  for (std::size_t i = 0; i < specs_.size(); ++i) {
    // Either a matching name or a matching type is enough. A per-person page must also belong to
    // the current Person: with one type held by page 1 for person 1 and page 2 for person 2,
    // Person 2 gets the answer 2.
    if (specs_[i].name != name && specs_[i].page->SpecType != type) continue;
    if (specs_[i].page->PerPerson() && specs_[i].page->Person != Person) continue;
    return static_cast<std::int32_t>(i) + 1;
  }
  return -1;
}

// Does not look for an existing page; a caller that wants to reuse one asks FindSpecNumber first.
std::int32_t TNoteListObj::AddSpec(const std::string& name, TLeafObj& node, bool twoYears) {
  TSpecPages* pages = SpecPages();
  if (pages == nullptr) throw base::Exception("Fejl : Spectype ikke defineret");
  std::shared_ptr<TBaseSpecObj> page = pages->OpretSpecObj(name, twoYears);
  page->Root = node.Root;
  // A page shared by both persons records the mode of the whole document instead of the person now
  // printing.
  page->Person = page->PerPerson() ? Person : PersonMode;
  // The entry goes in before Fill so that the page knows its number while it writes its rows. If
  // Fill throws or finds nothing, the entry is taken out and the number is free again: after two
  // pages, an empty third returns -1 and the next page becomes 3. Fill must leave no later entry
  // behind, since pop_back removes the last one.
  specs_.push_back({name, page});
  page->Number = static_cast<std::uint16_t>(specs_.size());
  bool filled = false;
  try {
    filled = page->Fill(node);
  } catch (...) {
    specs_.pop_back();
    throw;
  }
  if (filled) return page->Number;
  specs_.pop_back();
  return -1;
}

void TNoteListObj::PrintAll(print::THiPrintNT& writer) const {
  for (std::size_t i = 0; i < specs_.size(); ++i) {
    writer.StartBlockProtect();
    writer.AddBlankSectionForOutput(print::kOutputPrinter, print::kPlaceBody, 0.1);
    specs_[i].page->CopyToHiPrint(writer);
    writer.StopBlockProtect();
    // The gap lies outside the protected block, so it is not held together with the page. It is
    // 0.9 between pages and 0.1 after the last.
    writer.AddBlankSectionForOutput(print::kOutputPrinter, print::kPlaceBody, i + 1 < specs_.size() ? 0.9 : 0.1);
  }
}

void TNoteListObj::CopyTo(base::TObjBase& dest) const {
  base::TObjBase::CopyTo(dest);
  auto& d = CastDest<TNoteListObj>(dest);
  if (&d == this) return;
  // The copy shares the page objects with the source, so a change to a page shows in both lists.
  d.specs_ = specs_;
  d.PersonMode = PersonMode;
  d.Person = Person;
}

bool TNoteListObj::IsEqual(const base::TObjBase* other) const {
  if (!base::TObjBase::IsEqual(other)) return false;
  const auto& o = *static_cast<const TNoteListObj*>(other);
  bool same = PersonMode == o.PersonMode && Person == o.Person && specs_.size() == o.specs_.size();
  // Pages are compared by identity: a copied list is equal to its source, but two lists filled
  // separately from the same data are not.
  for (std::size_t i = 0; same && i < specs_.size(); ++i)
    same = specs_[i].name == o.specs_[i].name && specs_[i].page == o.specs_[i].page;
  if (!same) NotEqualFound();
  return same;
}

// ---- heading nodes

std::array<std::string, 5> HeadingTexts(TBaseNodeObj& node) {
  std::array<std::string, 5> t;
  // The choice covers all five texts at once. With user texts on, an empty one stays empty and
  // does not fall back to the standard text.
  for (std::int32_t i = 1; i <= 5; ++i)
    t[static_cast<std::size_t>(i - 1)] =
        node.UserTexts != 0 ? withoutLeadingBlanks(node.GetText(i - 1)) : node.GetDefaultText(i);
  return t;
}

TSpecObj::TSpecObj() = default;
// Reads in the order Save writes: the base node's data, then Person.
TSpecObj::TSpecObj(base::TStrmDskObj& s) : TBaseNodeObj(s) { Person = s.ReadI32(); }

std::string TSpecObj::GetDefaultText(std::int32_t column) {
  // Column 0 is answered with column 1, the title, which also gives the style error message its
  // text.
  return HentSpecOverskrift(3, column == 0 ? 1 : column, Person);
}

bool TSpecObj::Print(print::THiPrintNT& writer, TNoteListObj&, bool real) {
  const bool two = rootTwoYears(*this);
  if (!checkNodeStyles(*this, writer, two)) return false;
  std::array<std::string, 5> t = HeadingTexts(*this);
  // Done before the test of real, so a trial pass also hands the user's year captions to the
  // writer. Empty captions leave the writer's own in place.
  if (UserTexts != 0) {
    if (!t[3].empty()) writer.ThisYearColText = t[3];
    if (!t[4].empty()) writer.LastYearColText = t[4];
  }
  if (!real) return false;
  // On a line of its own the heading shows the title alone; the other texts are left out.
  if (StmtBool("OverEgenLinie", true)) {
    const std::string title = StyleWithEnding(HeadingStyleName(), two);
    PRPrnDf().EnsureStyle(HeadingStyleName(), writer, two);
    writer.AddSectionForOutput(print::kOutputPrinter, print::kPlaceBody, title, {t[0]});
    writer.AddBlankSectionForOutput(print::kOutputPrinter, print::kPlaceBody, 2.0);
    writer.AddTableStartSection(print::kOutputBoth, 1, title, {t[0]});
    writer.AddTableStartBlankSection(print::kOutputBoth, 3, 2.0);
    return false;
  }
  std::vector<std::string> cells{t[0], t[1], t[2], t[3]};
  // The same flag picks the style ending and the number of cells, five for two years and four for
  // one, so the row fits its style.
  if (two) cells.push_back(t[4]);
  const std::string style = StyleWithEnding(LineDef->Name(0), two);
  writer.AddSectionForOutput(print::kOutputPrinter, print::kPlaceBody, style, cells);
  writer.AddSectionForOutput(print::kOutputBoth, print::kPlaceTableStart, style, cells);
  return false;
}

void TSpecObj::CopyTo(base::TObjBase& dest) const {
  TBaseNodeObj::CopyTo(dest);
  CastDest<TSpecObj>(dest).Person = Person;
}
bool TSpecObj::IsEqual(const base::TObjBase* other) const {
  return TBaseNodeObj::IsEqual(other) && static_cast<const TSpecObj*>(other)->Person == Person;
}
void TSpecObj::Save(base::TStrmDskObj& s) const {
  TBaseNodeObj::Save(s);
  s.WriteI32(Person);
}

TSpecObj2::TSpecObj2() = default;
TSpecObj2::TSpecObj2(base::TStrmDskObj& s) : TBaseNodeObj(s) { Person = s.ReadI32(); }

std::string TSpecObj2::GetDefaultText(std::int32_t column) { return HentSpecOverskrift(4, column, Person); }

bool TSpecObj2::Print(print::THiPrintNT& writer, TNoteListObj&, bool) {
  if (!checkNodeStyles(*this, writer, rootTwoYears(*this))) return false;
  std::array<std::string, 5> t = HeadingTexts(*this);
  // Codes are applied before the note number and caption are put in, so whatever a caption
  // contains is not itself read as a code.
  for (auto& x : t) x = ApplyCodes(x);
  rewriteHeadingValues(writer, t);
  return false;
}

void TSpecObj2::CopyTo(base::TObjBase& dest) const {
  TBaseNodeObj::CopyTo(dest);
  CastDest<TSpecObj2>(dest).Person = Person;
}
bool TSpecObj2::IsEqual(const base::TObjBase* other) const {
  return TBaseNodeObj::IsEqual(other) && static_cast<const TSpecObj2*>(other)->Person == Person;
}
void TSpecObj2::Save(base::TStrmDskObj& s) const {
  TBaseNodeObj::Save(s);
  s.WriteI32(Person);
}

TSpecObj3::TSpecObj3() = default;

std::string TSpecObj3::GetDefaultText(std::int32_t column) { return HentSpecOverskrift(5, column, 0); }

bool TSpecObj3::Print(print::THiPrintNT& writer, TNoteListObj&, bool) {
  if (!checkNodeStyles(*this, writer, rootTwoYears(*this))) return false;
  std::array<std::string, 5> t = HeadingTexts(*this);
  if (UserTexts != 0 && Linked != nullptr) {
    // Only the first three texts come from the linked heading; the year texts remain this node's
    // own. Without a link all five are its own.
    for (std::int32_t i = 0; i < 3; ++i) t[static_cast<std::size_t>(i)] = withoutLeadingBlanks(Linked->GetText(i));
  }
  for (auto& x : t) x = ApplyCodes(x);
  rewriteHeadingValues(writer, t);
  return false;
}

// ---- TSpecifikationVirkObj

TSpecifikationVirkObj::TSpecifikationVirkObj() = default;

// A clone is needed because Print adds style names to the line definition, and the source node
// must not get them.
void TSpecifikationVirkObj::CopyLineDefFrom(const TLeafObj& node) { LineDef = base::CloneAs(*node.LineDef); }

std::string TSpecifikationVirkObj::GetDefaultText(std::int32_t column) {
  // With standard texts this fills only the title, T1, and leaves T2 to T5 empty.
  if (column != 0 && column != 1) return {};
  TSpecPages* pages = SpecPages();
  return pages != nullptr ? pages->VirksomhedsTitel(SpecName, Person) : std::string();
}

bool TSpecifikationVirkObj::Print(print::THiPrintNT& writer, TNoteListObj&, bool real) {
  if (PrintRule < 0 || !real) return false;
  const bool two = rootTwoYears(*this);
  // Both names must be added before the style check so that it covers them. The lookups below
  // expect one name on entry: the column style is then Name(0), the page header Name(1) and the
  // heading style Name(2).
  LineDef->Names().Add("PAGEHEADER");
  LineDef->Names().Add(HeadingStyleName());
  if (!checkNodeStyles(*this, writer, two)) return false;
  const std::array<std::string, 5> t = HeadingTexts(*this);
  using print::kOutputBoth;
  using print::kOutputPrinter;
  using print::kPlaceBody;
  bool result = false;
  if (StmtEnv().Holmkant) {
    std::vector<std::string> heads{t[1], "", t[2], t[3]};
    if (two) heads.push_back(t[4]);
    const std::string pageHead = StyleWithEnding(LineDef->Name(1), two);
    const std::string colHead = StyleWithEnding(LineDef->Name(0), two);
    writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, pageHead, {"", t[0], ""});
    writer.AddBlankSectionForOutput(kOutputPrinter, kPlaceBody, 1.2);
    writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, colHead, heads);
    writer.AddBlankSectionForOutput(kOutputPrinter, kPlaceBody, 0.6);
    writer.AddTableStartSection(kOutputBoth, 1, pageHead, {"", t[0], ""});
    writer.AddTableStartBlankSection(kOutputBoth, 2, 1.2);
    writer.AddTableStartSection(kOutputBoth, 2, colHead, heads);
    writer.AddTableStartBlankSection(kOutputBoth, 3, 0.6);
  } else {
    if (StmtBool("OverEgenLinie", true)) {
      const std::string title = StyleWithEnding(LineDef->Name(2), two);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, title, {t[0]});
      writer.AddBlankSectionForOutput(kOutputPrinter, kPlaceBody, 2.0);
      writer.AddTableStartSection(kOutputBoth, 1, title, {t[0]});
      writer.AddTableStartBlankSection(kOutputBoth, 3, 2.0);
    } else {
      std::vector<std::string> cells{t[0], t[1], t[2], t[3]};
      if (two) cells.push_back(t[4]);
      const std::string style = StyleWithEnding(LineDef->Name(0), two);
      writer.AddSectionForOutput(kOutputPrinter, kPlaceBody, style, cells);
      writer.AddSectionForOutput(kOutputBoth, print::kPlaceTableStart, style, cells);
    }
    result = true;
  }
  // The page writes its rows into the same writer, so this must follow the heading. The page
  // object is temporary, and the heading stays even if Fill finds nothing.
  if (TSpecPages* pages = SpecPages()) {
    std::unique_ptr<TBaseSpecObj> page = pages->OpretSpecVirkObj(SpecName, two, writer);
    page->Root = Root;
    // Person is -1 when unset and would become 255 in the page's unsigned byte, so negative values
    // turn into 0.
    page->Person = static_cast<std::uint8_t>(Person < 0 ? 0 : Person);
    page->Fill(*this);
  }
  return result;
}

void TSpecifikationVirkObj::CopyTo(base::TObjBase& dest) const {
  TBaseNodeObj::CopyTo(dest);
  auto& d = CastDest<TSpecifikationVirkObj>(dest);
  d.Person = Person;
  d.SpecName = SpecName;
}
bool TSpecifikationVirkObj::IsEqual(const base::TObjBase* other) const {
  return TBaseNodeObj::IsEqual(other) && static_cast<const TSpecifikationVirkObj*>(other)->Person == Person;
}
void TSpecifikationVirkObj::Save(base::TStrmDskObj& s) const {
  TBaseNodeObj::Save(s);
  s.WriteI32(Person);
}

}  // namespace quarel::accounting
