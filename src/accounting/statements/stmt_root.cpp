/*
 * Builds, loads, upgrades, copies, compares and saves a print definition. Loading parses the
 * version from the file header into the stream first, because the constructors of the root and its
 * nodes branch on it; the root then reads its parts in the order Save writes them and adds the
 * lines an old file lacks. Whenever the trees are made or replaced, RememberLines must run
 * afterwards, since the remembered lines are plain pointers into them. Saving goes through a work
 * file that replaces the old definition as the last step.
 */
#include "accounting/statements/stmt_root.h"

#include <filesystem>
#include <system_error>

#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_env.h"
#include "base/exceptions.h"
#include "platform/atomic_file.h"
#include "platform/file.h"

namespace quarel::accounting {
namespace {

// Puts a node at a given position, moving the later siblings up one index. The reference is taken
// before the move, because node is null afterwards while the object itself stays at its address.
template <class T>
T& insertGroup(TBaseNodeObj& parent, std::int32_t pos, std::unique_ptr<T> node) {
  node->SetKind(kKindGroup);
  T& ref = *node;
  parent.Children.Insert(pos, std::move(node));
  return ref;
}

// The lines that older versions lack.
void upgrade(std::int32_t version, TIndOpgObj& income, TForOpgObj& wealth) {
  // Looked up for every version, so a wealth statement without section 1 ends the load with
  // FindNodeOf's exception.
  auto& passiv = wealth.FindNode(1);
  // The lambdas put off each lookup until a step needs it; a section that is missing raises an
  // error just for versions that have something to add there.
  auto debt = [&passiv]() -> TBaseNodeObj& { return FindNodeIn<TForPassivLeafObj>(passiv, 1); };
  auto deductions = [&income]() -> TBaseNodeObj& { return income.FindNode(2); };
  auto personalDeductions = [&income]() -> TBaseNodeObj& { return FindNodeIn<TIndPerLeafObj>(income.FindNode(0), 1); };
  // The first three steps form a ladder in which v climbs from one to the next. Version 100
  // becomes 110, then 120, and so passes all three; version 115 enters at the second, 125 at the
  // third, and 135 skips them all.
  std::int32_t v = version;
  if (v == 100) {
    auto& equity = FindNodeIn<TForPassivLeafObj>(passiv, 0);
    addGroup<TForEgenkapLeafObj>(equity, 0);
    addGroup<TForEgenkapLeafObj>(equity, 1);
    insertGroup(passiv, 1, std::make_unique<TForHensatNodeObj>());
    insertGroup(debt(), 0, std::make_unique<TForGaldLeafObj>(4));
    v = 110;
  }
  if (v == 110 || v == 115) {
    insertGroup(debt(), 1, std::make_unique<TForGaldLeafObj>(5));
    v = 120;
  }
  // The number is in the current numbering. Stored deduction lines were already renumbered by
  // their loading constructor, which a line created here does not go through.
  if (v == 120 || v == 125 || v == 130) addGroup<TIndLigLeafObj>(deductions(), 12);

  // From here on each step tests the file's own version, independent of v. A file of version 172,
  // for example, gets personal deduction 6 and deduction 16 and everything below, but not
  // deductions 13 to 15. The order of the steps decides the order of the added lines.
  if (version < 165) addGroup<TIndPerFraLeafObj>(personalDeductions(), 4);
  if (version < 170) {
    addGroup<TIndPerFraLeafObj>(personalDeductions(), 5);
    for (std::uint8_t nr : {13, 14, 15}) addGroup<TIndLigLeafObj>(deductions(), nr);
  }
  if (version < 175) {
    addGroup<TIndPerFraLeafObj>(personalDeductions(), 6);
    addGroup<TIndLigLeafObj>(deductions(), 16);
  }
  if (version < 180) addGroup<TIndLigLeafObj>(deductions(), 17);
  if (version < 190) {
    addGroup<TIndPerFraLeafObj>(personalDeductions(), 7);
    addGroup<TIndKaILeafObj>(income.FindNode(1), 10);
  }
  if (version < 195) addGroup<TIndPerFraLeafObj>(personalDeductions(), 8);
  if (version < 200) addGroup<TIndLigLeafObj>(deductions(), 18);
  if (version < 205) addGroup<TIndLigLeafObj>(deductions(), 19);
}

std::unique_ptr<TSpecObj> newSpecList() {
  auto n = std::make_unique<TSpecObj>();
  n->Kind = kKindTop;
  n->LineDef->SetNames({"OVERSKRIFTTYPE1"});
  return n;
}

// The page heading prints no row of its own, and every read empties its line definition: the default has it empty
// too, so that a definition reads back equal to what was saved.
std::unique_ptr<TSpecObj2> newSpecHeading() {
  auto n = std::make_unique<TSpecObj2>();
  n->Kind = kKindTop;
  n->LineDef->Names().Clear();
  return n;
}

std::unique_ptr<TSpecObj3> newWealthSpecHeading() {
  auto n = std::make_unique<TSpecObj3>();
  n->Kind = kKindTop;
  n->LineDef->Names().Clear();
  return n;
}

std::unique_ptr<TSpecifikationVirkObj> newBusinessSpec() {
  auto n = std::make_unique<TSpecifikationVirkObj>();
  n->Kind = kKindTop;
  n->LineDef->SetNames({"OVERSKRIFTTYPE1"});
  return n;
}

// Compares two nodes by content. Two absent nodes are equal, an absent and a present one are not.
template <class T>
bool sameNode(const T* a, const T* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->IsEqual(b);
}

}  // namespace

TRootNodeObj::TRootNodeObj() {
  FillCodes(1);
  IncomeStatement = DefaultIncomeStatement();
  WealthStatement = DefaultWealthStatement();
  CapitalExplanation = DefaultCapitalExplanation();
  SpecList = newSpecList();
  SpecHeading = newSpecHeading();
  WealthSpecHeading = newWealthSpecHeading();
  BusinessSpec = newBusinessSpec();
  // Has to come last: it takes addresses inside the statement trees and links the two note
  // headings.
  RememberLines();
}

// Must mirror Save field by field, because the stream carries no field names. A new field needs
// the same place in both and a version test here. BusinessSpec and Notes are not stored, nor are
// the five print flags, which keep their initial values until ReadSettings runs.
TRootNodeObj::TRootNodeObj(base::TStrmDskObj& s) : base::TObjStrmBase(s) {
  const std::int32_t v = PRDefVersionOf(s);
  FillCodes(0);
  WriteProtected = s.ReadU8();
  IncomeStatement = s.ReadNextIDAs<TIndOpgObj>(TIndOpgObj::kRegId);
  // RememberLines reaches back to the fourth child from the end, so a shorter statement is refused
  // here instead of leaving that line null.
  if (IncomeStatement->ChildCount() < 4)
    throw base::ESDIdWrong("Indkomstopgørelsen har for få afsnit", TIndOpgObj::kRegId);
  IncomeHidden = s.ReadU8();
  WealthStatement = s.ReadNextIDAs<TForOpgObj>(TForOpgObj::kRegId);
  WealthHidden = s.ReadU8();
  // Both trees it changes have been read by now, and their leaves have fixed their own numbers.
  upgrade(v, *IncomeStatement, *WealthStatement);
  CapitalExplanation = s.ReadNextIDAs<TKapForObj>(TKapForObj::kRegId);
  // The subtotal is remembered as the third child, hence the minimum of three.
  if (CapitalExplanation->ChildCount() < 3)
    throw base::ESDIdWrong("Kapitalforklaringen har for få afsnit", TKapForObj::kRegId);
  CapitalHidden = s.ReadU8();
  // The note headings entered the format one at a time. A file of version 155 holds the first two,
  // and the third is made as in a default definition; reading it anyway would run past the end of
  // the root's record.
  SpecList = v >= 150 ? s.ReadNextIDAs<TSpecObj>(TSpecObj::kRegId) : newSpecList();
  SpecHeading = v >= 155 ? s.ReadNextIDAs<TSpecObj2>(TSpecObj2::kRegId) : newSpecHeading();
  SpecHeading->LineDef->Names().Clear();
  WealthSpecHeading = v >= 160 ? s.ReadNextIDAs<TSpecObj3>(TSpecObj3::kRegId) : newWealthSpecHeading();
  WealthSpecHeading->LineDef->Names().Clear();
  BusinessSpec = newBusinessSpec();
  RememberLines();
}

TRootNodeObj::~TRootNodeObj() = default;

// Finds the remembered lines by position, not by number. The pointers own nothing and dangle once
// their tree is replaced, so this must be called again after each exchange of a tree.
void TRootNodeObj::RememberLines() {
  const std::int32_t n = IncomeStatement->ChildCount();
  // Counted from the end: the default income statement has seven children, so this is index 3, the
  // line numbered 3, and the total below is index 6, the line numbered 6.
  TaxableIncomeLine = n >= 4 ? &IncomeStatement->ChildNode(n - 4) : nullptr;
  TotalIncomeLine = n >= 1 ? &IncomeStatement->ChildNode(n - 1) : nullptr;
  OpeningEquityLine = CapitalExplanation->ChildCount() >= 1 ? &CapitalExplanation->ChildNode(0) : nullptr;
  SubtotalLine = CapitalExplanation->ChildCount() >= 3 ? &CapitalExplanation->ChildNode(2) : nullptr;
  // The link is a plain pointer too and must follow when SpecHeading is replaced.
  if (WealthSpecHeading != nullptr) WealthSpecHeading->Linked = SpecHeading.get();
}

void TRootNodeObj::FillCodes(int person) { FyldKodeTabel(person, *Codes); }

void TRootNodeObj::SetLineDefs() {
  for (TBaseNodeObj* n : std::initializer_list<TBaseNodeObj*>{
           IncomeStatement.get(), WealthStatement.get(), CapitalExplanation.get(), BusinessSpec.get(), SpecList.get(),
           SpecHeading.get(), WealthSpecHeading.get()})
    n->SetLineDefs(this);
}

// The seven trees are tops of their own, so none gets a parent. Notes takes no part in this walk
// or in that of SetLineDefs.
void TRootNodeObj::SetParents() {
  for (TBaseNodeObj* n : std::initializer_list<TBaseNodeObj*>{
           IncomeStatement.get(), WealthStatement.get(), CapitalExplanation.get(), BusinessSpec.get(), SpecList.get(),
           SpecHeading.get(), WealthSpecHeading.get()})
    n->SetParent(nullptr);
}

// The defaults repeat the members' initial values, so a definition prints the same whether a
// setting is missing or the settings were not read at all.
void TRootNodeObj::ReadSettings() {
  ExYear = StmtBool("ExYear", true) ? 1 : 0;
  NoZero = StmtBool("NoZero", true) ? 1 : 0;
  BlankZero = StmtBool("BlankZero", false) ? 1 : 0;
  Udpunkt = StmtBool("Udpunkt", false) ? 1 : 0;
  Spec = StmtBool("Spec", true) ? 1 : 0;
}

// Hidden statements are left out, while the three note headings have no hidden flag and are added
// in every case.
void TRootNodeObj::AddToDefOutline(TOutlineTarget& outline) {
  if (IncomeHidden == 0) IncomeStatement->AddToDefOutline(outline, 0);
  if (WealthHidden == 0) WealthStatement->AddToDefOutline(outline, 0);
  if (CapitalHidden == 0) CapitalExplanation->AddToDefOutline(outline, 0);
  SpecList->AddToDefOutline(outline, 0);
  SpecHeading->AddToDefOutline(outline, 0);
  WealthSpecHeading->AddToDefOutline(outline, 0);
}

// Tests the same hidden flags as AddToDefOutline, since a hidden statement has no entry there to
// expand.
void TRootNodeObj::ExpandInOutline(TOutlineTarget& outline) {
  if (IncomeHidden == 0) IncomeStatement->ExpandInOutline(outline);
  if (WealthHidden == 0) WealthStatement->ExpandInOutline(outline);
  if (CapitalHidden == 0) CapitalExplanation->ExpandInOutline(outline);
}

void TRootNodeObj::CopyTo(base::TObjBase& dest) const {
  base::TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TRootNodeObj>(dest);
  // Copying onto itself ends here, before the trees are replaced by clones of themselves.
  if (&d == this) return;
  d.ExYear = ExYear;
  d.NoZero = NoZero;
  d.BlankZero = BlankZero;
  d.Udpunkt = Udpunkt;
  d.Spec = Spec;
  d.WriteProtected = WriteProtected;
  d.IncomeHidden = IncomeHidden;
  d.WealthHidden = WealthHidden;
  d.CapitalHidden = CapitalHidden;
  // Each tree is cloned deeply, so the two definitions share no nodes. Codes and ProvisionSpecNo
  // are not copied; the destination keeps its own.
  d.IncomeStatement = base::CloneAs(*IncomeStatement);
  d.WealthStatement = base::CloneAs(*WealthStatement);
  d.CapitalExplanation = base::CloneAs(*CapitalExplanation);
  d.Notes = base::CloneAs(*Notes);
  d.BusinessSpec = base::CloneAs(*BusinessSpec);
  d.SpecList = base::CloneAs(*SpecList);
  d.SpecHeading = base::CloneAs(*SpecHeading);
  d.WealthSpecHeading = base::CloneAs(*WealthSpecHeading);
  // The destination's old trees are gone, and the source's pointers would lead into the wrong
  // definition, so the lines are looked up afresh in the clones.
  d.RememberLines();
}

bool TRootNodeObj::IsEqual(const base::TObjBase* other) const {
  if (!base::TObjStrmBase::IsEqual(other)) return false;
  // The cast counts on the base comparison having turned down null and objects of another class.
  const auto& o = *static_cast<const TRootNodeObj*>(other);
  const bool same =
      ExYear == o.ExYear && NoZero == o.NoZero && BlankZero == o.BlankZero && Udpunkt == o.Udpunkt && Spec == o.Spec &&
      WriteProtected == o.WriteProtected && IncomeHidden == o.IncomeHidden && WealthHidden == o.WealthHidden &&
      CapitalHidden == o.CapitalHidden && sameNode(IncomeStatement.get(), o.IncomeStatement.get()) &&
      sameNode(WealthStatement.get(), o.WealthStatement.get()) &&
      sameNode(CapitalExplanation.get(), o.CapitalExplanation.get()) && sameNode(Notes.get(), o.Notes.get()) &&
      sameNode(BusinessSpec.get(), o.BusinessSpec.get()) && sameNode(SpecList.get(), o.SpecList.get()) &&
      sameNode(SpecHeading.get(), o.SpecHeading.get()) && sameNode(WealthSpecHeading.get(), o.WealthSpecHeading.get());
  if (!same) NotEqualFound();
  return same;
}

void TRootNodeObj::Save(base::TStrmDskObj& s) const {
  base::TObjStrmBase::Save(s);
  s.WriteU8(WriteProtected);
  IncomeStatement->Save(s);
  s.WriteU8(IncomeHidden);
  WealthStatement->Save(s);
  s.WriteU8(WealthHidden);
  CapitalExplanation->Save(s);
  s.WriteU8(CapitalHidden);
  // These three come last in the record, in the order in which the format gained them; the version
  // tests in the loading constructor depend on that.
  SpecList->Save(s);
  SpecHeading->Save(s);
  WealthSpecHeading->Save(s);
}

// ---- the loader set and the files

const base::TObjLoaderRegistry& PRDefLoaders() {
  // Built once, at the first call, and shared by every stream afterwards. A class that a saved
  // tree can contain must be registered here to be readable again. TSpecifikationVirkObj has no
  // entry, in keeping with Save, which does not write BusinessSpec.
  static const base::TObjLoaderRegistry loaders = [] {
    base::TObjLoaderRegistry r;
    r.Register<TLineDefObj>();
    r.Register<TLeafObj>();
    r.Register<TBaseNodeObj>();
    r.Register<TIndOpgObj>();
    r.Register<TIndOpgNodeObj>();
    r.Register<TIndOpgLeafObj>();
    r.Register<TIndPerNodeObj>();
    r.Register<TIndPerLeafObj>();
    r.Register<TIndLigNodeObj>();
    r.Register<TIndLigLeafObj>();
    r.Register<TIndKaINodeObj>();
    r.Register<TIndKaILeafObj>();
    r.Register<TIndKaIEjdNodeObj>();
    r.Register<TIndKaIEjdLeafObj>();
    r.Register<TIndKaIRenteINodeObj>();
    r.Register<TIndKaIRenteILeafObj>();
    r.Register<TIndKaIRenteUNodeObj>();
    r.Register<TIndKaIRenteULeafObj>();
    r.Register<TIndKaIAnpNodeObj>();
    r.Register<TIndKaIAnpLeafObj>();
    r.Register<TIndPerIndNodeObj>();
    r.Register<TIndPerIndLeafObj>();
    r.Register<TIndPerFraNodeObj>();
    r.Register<TIndPerFraLeafObj>();
    r.Register<TIndVirNodeObj>();
    r.Register<TIndAktNodeObj>();
    r.Register<TIndAktLeafObj>();
    r.Register<TForOpgObj>();
    r.Register<TForOpgNodeObj>();
    r.Register<TForLeafObj>();
    r.Register<TForAktivNodeObj>();
    r.Register<TForAktivLeafObj>();
    r.Register<TForPassivNodeObj>();
    r.Register<TForPassivLeafObj>();
    r.Register<TForGaldNodeObj>();
    r.Register<TForGaldLeafObj>();
    r.Register<TForEgenkapNodeObj>();
    r.Register<TForEgenkapLeafObj>();
    r.Register<TForHensatNodeObj>();
    r.Register<TForHensatLeafObj>();
    r.Register<TKapForObj>();
    r.Register<TKapForNodeObj>();
    r.Register<TKapForLeafObj>();
    r.Register<TKapIndNodeObj>();
    r.Register<TKapIndLeafObj>();
    r.Register<TKapIndSkatNodeObj>();
    r.Register<TKapIndSkatLeafObj>();
    r.Register<TKapIndForbrugNodeObj>();
    r.Register<TKapIndForbrugLeafObj>();
    r.Register<TSpecObj>();
    r.Register<TSpecObj2>();
    r.Register<TSpecObj3>();
    r.Register<TRootNodeObj>();
    return r;
  }();
  return loaders;
}

TRootNodeObjLoad::TRootNodeObjLoad() : base::TStrmDskObj(PRDefLoaders()) {}

bool LaesUdskriftDefinition(const std::string& fileName, std::unique_ptr<TRootNodeObj>& root) {
  // The caller's former definition is dropped before the file is opened, so it is gone even when
  // opening raises.
  root.reset();
  TRootNodeObjLoad s;
  s.SetBufferSize(1024);
  s.OpenReadStrm(fileName);
  bool ok = false;
  try {
    std::string text;
    try {
      text = s.ReadHeaderStr();
    } catch (const base::ESDInvalidHeader&) {
      // Read as the oldest version, the root right after the header.
      text.clear();
    }
    // The header text ends in a character 0, which is cut off here: "205" and the 0 give "205".
    const std::string number = text.substr(0, text.find('\0'));
    std::int32_t version = 100;
    // Just plain digits count, and at most nine of them, so that stoi can neither throw nor
    // overflow 32 bits. An empty text or one like "20x" leaves the version at 100.
    if (!number.empty() && number.size() <= 9 && number.find_first_not_of("0123456789") == std::string::npos)
      version = std::stoi(number);
    // Must be set before the root is read, because the constructors ask the stream for its version
    // while they run.
    s.Version = version;
    root = s.ReadNextIDAs<TRootNodeObj>(TRootNodeObj::kRegId);
    ok = true;
  } catch (const std::exception&) {
    root.reset();
  }
  // An error on closing changes nothing about the result: a root that was read completely is still
  // returned.
  try {
    s.CloseStrm();
  } catch (const std::exception&) {}
  return ok;
}

bool GemUdskriftDefinition(const std::string& fileName, const TRootNodeObj& root) {
  static const char* kFejl = "Fejl under skrivning af Udskriftdefinition til disk !";
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error code keeps the query from throwing. A file that does not exist, or whose status
  // cannot be read, goes on to the write attempt, where a real obstacle shows itself. Refusal
  // takes an existing file with all three write bits off; one that just its group may write
  // passes.
  const fs::file_status st = fs::status(fileName, ec);
  // A write-protected definition is never written over, whoever runs the program.
  if (!ec && fs::exists(st) &&
      (st.permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
          fs::perms::none) {
    StmtFejl(kFejl);
    return false;
  }
  // The new definition goes into a work file of its own beside the old one, reaches the disk and only then
  // takes its place.
  try {
    platform::ReplacementFile work(fileName, ".~new", std::nullopt);
    base::TStrmDskObj s;
    s.SetBufferSize(32768);
    // The stream gets a duplicate of the handle, so that closing it leaves the work file's own
    // handle for the commit.
    s.OpenWriteStrmOn(work.file().duplicate());
    try {
      // The 0 is appended separately because a literal converted to a string stops at its first 0.
      // The number must rise with each change of the format, together with a step in upgrade.
      s.WriteHeaderStr(std::string("205") + '\0');
      root.Save(s);
      // Closed inside the try, so that an error in writing the last buffered bytes counts as a
      // failed save and stops the commit.
      s.CloseStrm();
    } catch (...) {
      // A second error while closing is swallowed so that the first one travels on. Without a
      // commit the old file stays in place.
      try {
        s.CloseStrm();
      } catch (...) {}
      throw;
    }
    work.commit();
  } catch (const std::exception&) {
    StmtFejl(kFejl);
    return false;
  }
  return true;
}

}  // namespace quarel::accounting
