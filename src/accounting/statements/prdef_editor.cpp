#include "accounting/statements/prdef_editor.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "accounting/statements/print_codes.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "platform/windows_path.h"

namespace quarel::accounting {

const std::array<const char*, 7> kReservedStyleNames = {"UDSKRIFTOVER1VENSTRE",
                                                        "UDSKRIFTOVER1CENTER",
                                                        "UDSKRIFTOVER2VENSTRE",
                                                        "UDSKRIFTOVER2CENTER",
                                                        "UDSKRIFTOVER3VENSTRE",
                                                        "PAGEHEADER",
                                                        "BLANKLINIE"};

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitel = "Rediger udskriftstandard";

// The definition's nodes as outline items.
class OutlineMaal : public TOutlineTarget {
 public:
  explicit OutlineMaal(TCustOutLine& o) : o_(o) {}
  std::int32_t AddChild(std::int32_t under, const std::string& text, TLeafObj* node) override {
    return o_.AddChildObject(under < 0 ? 0 : under, text, node);
  }
  std::int32_t FindEntry(const TLeafObj* node) const override { return o_.GetDataItem(node); }
  void SetExpanded(std::int32_t entry, bool expanded) override {
    expanded ? o_.Items(entry).Expand() : o_.Items(entry).Collapse();
  }

 private:
  TCustOutLine& o_;
};

std::string baseName(const std::string& name) {
  for (const char* ending : {"_YES", "_NO"}) {
    const std::string e(ending);
    if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
      return name.substr(0, name.size() - e.size());
  }
  return name;
}

bool reserved(const std::string& name) {
  return std::any_of(kReservedStyleNames.begin(), kReservedStyleNames.end(),
                     [&name](const char* r) { return name == r; });
}

bool offered(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string textOf(const TLeafObj& n, std::int32_t i) {
  return i < n.Texts.Count() ? n.Texts.ItemAs<base::TObjString>(i).GetValue() : std::string();
}

void setStyle(TLineDefObj& def, std::int32_t pos, const std::string& name) {
  // A box with nothing chosen keeps the node's style.
  if (name.empty()) return;
  while (def.Names().Count() <= pos) def.Names().Add("");
  def.Names().SetString(pos, name);
}

// 0 "Nej", 1 "Ja", 2 the number.
std::int32_t limitChoice(std::int32_t limit) { return limit < 0 ? 0 : limit == 0 ? 1 : 2; }

std::int32_t limitValue(std::int32_t choice, const std::string& number, std::int32_t old) {
  if (choice == 0) return -1;
  if (choice == 1) return 0;
  if (choice != 2) return old;
  std::int32_t n = 0;
  const char* end = number.data() + number.size();
  const auto r = std::from_chars(number.data(), end, n);
  // The "if" button always means a count of at least one.
  if (r.ec != std::errc() || r.ptr != end || n < 1) return 1;
  return n;
}

void copyLineDef(const TLeafObj& from, TLeafObj& to) {
  if (from.LineDef) to.LineDef = base::CloneAs(*from.LineDef);
}

platform::UserInteraction& ui() { return platform::userInteraction(); }

}  // namespace

void ByggTypografiark(const TfPRPrnDf& stile, print::THiPrintNT& ark) {
  const std::string yes = "_YES";
  for (const TfPRPrnDf::Style& st : stile.StyleList()) {
    if (st.Def == nullptr || st.Name.size() <= yes.size() ||
        st.Name.compare(st.Name.size() - yes.size(), yes.size(), yes) != 0)
      continue;
    if (ark.FindSectionDef(st.Name) == nullptr)
      ark.SectionDefs.push_back(std::make_unique<print::TSectionDef>(*st.Def));
    std::vector<std::string> celler;
    for (std::int32_t c = 0; c < st.Def->CellCount; ++c) {
      const auto i = static_cast<std::size_t>(c);
      const bool auto_ = i < st.Def->AutoWidth.size() && st.Def->AutoWidth[i];
      const std::uint8_t just = i < st.Def->CellJusts.size() ? st.Def->CellJusts[i] : 0;
      celler.push_back(auto_ ? baseName(st.Name) : just == 1 ? "C" : just == 2 ? "H" : "V");
    }
    ark.AddSection(print::kPlaceBody, st.Name, celler);
    ark.AddBlankSection(print::kPlaceBody, 0.5);
  }
}

TPRDefEditor::TPRDefEditor(const std::string& programMappe, TFilDialog aabnDialog, TFilDialog gemDialog)
    : aabnDialog_(std::move(aabnDialog)), gemDialog_(std::move(gemDialog)) {
  const std::string mappe = platform::resolvePathCase(platform::joinPath(programMappe, "PrintDef"));
  std::error_code ec;
  fs::create_directories(mappe, ec);
  // Without the folder the file dialogs start where they like.
  if (fs::is_directory(mappe, ec)) mappe_ = mappe;
  outline_.OnExpand = [](TCustOutLine& o, std::int32_t i) {
    if (auto* n = static_cast<TLeafObj*>(o.Items(i).Data)) n->Expanded = 1;
  };
  outline_.OnCollapse = [](TCustOutLine& o, std::int32_t i) {
    if (auto* n = static_cast<TLeafObj*>(o.Items(i).Data)) n->Expanded = 0;
  };
  RebuildPRPrnDf();
  SaetCaption("");
}

TPRDefEditor::~TPRDefEditor() = default;

void TPRDefEditor::SaetCaption(const std::string& navn) {
  caption_ = kTitel;
  if (!navn.empty()) caption_ += " Fil: " + navn;
  if (def_ && def_->WriteProtected != 0) caption_ += " (Skrivebeskyttet)";
}

std::string TPRDefEditor::NavnDel() const {
  return filNavn_.empty() ? std::string() : fs::path(filNavn_).filename().string();
}

void TPRDefEditor::Bind(TRootNodeObj& rod) const {
  rod.SetLineDefs();
  rod.SetParents();
  rod.ReadSettings();
}

void TPRDefEditor::Snapshot() { snapshot_ = def_ ? base::CloneAs(*def_) : nullptr; }

bool TPRDefEditor::Changed() const { return def_ && snapshot_ && !def_->IsEqual(snapshot_.get()); }

bool TPRDefEditor::Laes(const std::string& fil) {
  std::unique_ptr<TRootNodeObj> rod;
  bool ok = false;
  try {
    ok = LaesUdskriftDefinition(fil, rod) && rod;
  } catch (const std::exception&) {
    ok = false;
  }
  def_.reset();
  sideNode_ = nullptr;
  if (!ok) {
    snapshot_.reset();
    return false;
  }
  def_ = std::move(rod);
  Bind(*def_);
  Snapshot();
  filNavn_ = fil;
  return true;
}

void TPRDefEditor::SetNy() {
  sideNode_ = nullptr;
  def_ = std::make_unique<TRootNodeObj>();
  Bind(*def_);
  Snapshot();
  filNavn_.clear();
  SaetCaption("Ikke navngivet");
}

void TPRDefEditor::Start() {
  const std::string navn = fs::path(platform::mapWindowsPath(StmtStr("EditTemplate", ""))).filename().string();
  const std::string fil =
      navn.empty() || mappe_.empty() ? std::string() : platform::resolvePathCase(platform::joinPath(mappe_, navn));
  std::error_code ec;
  if (!fil.empty() && fs::is_regular_file(fil, ec)) {
    // A last definition that cannot be read opens nothing, quietly.
    SaetCaption(Laes(fil) ? navn : "");
  } else {
    SetNy();
  }
  RebuildOutline();
}

void TPRDefEditor::RebuildOutline() {
  TLeafObj* valgt = ValgtNode();
  outline_.Clear();
  if (def_) {
    OutlineMaal maal(outline_);
    outline_.BeginUpdate();
    def_->AddToDefOutline(maal);
    outline_.EndUpdate();
    def_->ExpandInOutline(maal);
  }
  if (outline_.ItemCount() == 0) return;
  const std::int32_t i = valgt != nullptr ? outline_.GetDataItem(valgt) : 0;
  outline_.SetSelectedItem(i > 0 ? i : 1);
}

TLeafObj* TPRDefEditor::ValgtNode() {
  if (!def_ || outline_.ItemCount() == 0) return nullptr;
  const std::int32_t i = outline_.SelectedItem();
  return i > 0 ? static_cast<TLeafObj*>(outline_.Items(i).Data) : nullptr;
}

TDefSide TPRDefEditor::ShowNodePage() {
  TDefSide s;
  TLeafObj* valgt = ValgtNode();
  sideNode_ = valgt;
  auto* n = dynamic_cast<TBaseNodeObj*>(valgt);
  if (n == nullptr || n->Kind > kKindGroup) return s;
  s.Art = n->Kind == kKindTop       ? TDefSideArt::Hoved
          : n->Kind == kKindSection ? TDefSideArt::Sektion
                                    : TDefSideArt::Gruppe;
  // Texts, as a click on the button would fill them, except a wealth-note heading's inner columns.
  VaelgTekster(s, n->UserTexts == 1);
  if (auto* h3 = dynamic_cast<TSpecObj3*>(n); h3 != nullptr && n->UserTexts == 1 && h3->Linked != nullptr)
    for (std::int32_t i = 0; i < 3; ++i) s.Tekster[static_cast<std::size_t>(i)] = textOf(*h3->Linked, i);

  for (const TfPRPrnDf::Style& st : PRPrnDf().StyleList()) {
    const std::string b = baseName(st.Name);
    if (!offered(s.AlleStile, b)) s.AlleStile.push_back(b);
    if (!reserved(b) && !offered(s.Stile, b)) s.Stile.push_back(b);
  }
  const auto pick = [](const std::vector<std::string>& names, const std::string& name) {
    return offered(names, name) ? name : std::string();
  };
  s.Stil0 = pick(s.Stile, n->LineDef->Name(0));
  if (s.Art != TDefSideArt::Hoved) s.Stil1 = pick(s.Stile, n->LineDef->Name(1));
  s.Udskrives = n->PrintRule + 1;
  s.BlankeLinier = n->BlankLines;
  if (s.Art != TDefSideArt::Hoved) {
    s.Overskrift = n->NoHeading == 0;
    s.Sum = n->SumPlacement >= 0;
    s.SumPlacering = n->SumPlacement >= 0 && n->SumPlacement <= 2 ? n->SumPlacement : -1;
  }
  if (s.Art == TDefSideArt::Gruppe) {
    s.KunSum = limitChoice(n->OnlySumLimit);
    if (n->OnlySumLimit >= 1) s.KunSumAntal = std::to_string(n->OnlySumLimit);
    s.Spec = limitChoice(n->SpecLimit);
    if (n->SpecLimit >= 1) s.SpecAntal = std::to_string(n->SpecLimit);
    if (n->LineTemplate) {
      s.Tekstkilde = n->LineTemplate->TextSource;
      s.IndrykAar = n->LineTemplate->IndentYear;
      s.LinieStil0 = pick(s.AlleStile, n->LineTemplate->LineDef->Name(0));
      s.LinieStil1 = pick(s.AlleStile, n->LineTemplate->LineDef->Name(1));
    }
  }
  return s;
}

void TPRDefEditor::VaelgTekster(TDefSide& s, bool bruger) {
  auto* n = dynamic_cast<TBaseNodeObj*>(sideNode_);
  if (n == nullptr) return;
  s.BrugerTekster = bruger;
  s.Tekster = {};
  s.TekstAktiv = {};
  const bool hoved = s.Art == TDefSideArt::Hoved;
  const std::int32_t antal = hoved ? 5 : 2;
  // A wealth-note heading takes its first three columns from the note heading.
  const std::int32_t foerste = hoved && dynamic_cast<TSpecObj3*>(n) != nullptr && bruger ? 3 : 0;
  for (std::int32_t i = foerste; i < antal; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.TekstAktiv[k] = bruger;
    s.Tekster[k] = bruger ? textOf(*n, i) : n->GetDefaultText(hoved ? i + 1 : i);
  }
}

void TPRDefEditor::StorePage(const TDefSide& s) {
  auto* n = dynamic_cast<TBaseNodeObj*>(sideNode_);
  if (n == nullptr || s.Art == TDefSideArt::Default) return;
  const bool hoved = s.Art == TDefSideArt::Hoved;
  n->UserTexts = s.BrugerTekster ? 1 : 0;
  if (s.BrugerTekster)
    for (std::int32_t i = 0; i < (hoved ? 5 : 2); ++i)
      if (s.TekstAktiv[static_cast<std::size_t>(i)]) n->SetUserText(i, s.Tekster[static_cast<std::size_t>(i)]);
  setStyle(*n->LineDef, 0, s.Stil0);
  if (!hoved) setStyle(*n->LineDef, 1, s.Stil1);
  if (s.Udskrives >= 0) n->PrintRule = s.Udskrives - 1;
  if (hoved) return;
  n->NoHeading = s.Overskrift ? 0 : -1;
  n->SumPlacement = !s.Sum ? -1 : s.SumPlacering >= 0 ? s.SumPlacering : 0;
  n->BlankLines = s.BlankeLinier;
  if (s.Art != TDefSideArt::Gruppe) return;
  n->OnlySumLimit = limitValue(s.KunSum, s.KunSumAntal, n->OnlySumLimit);
  n->SpecLimit = limitValue(s.Spec, s.SpecAntal, n->SpecLimit);
  if (n->LineTemplate) {
    if (s.Tekstkilde >= 0) n->LineTemplate->TextSource = s.Tekstkilde;
    if (s.IndrykAar >= 0) n->LineTemplate->IndentYear = s.IndrykAar;
    setStyle(*n->LineTemplate->LineDef, 0, s.LinieStil0);
    setStyle(*n->LineTemplate->LineDef, 1, s.LinieStil1);
  }
}

// ---- closing, opening, saving

void TPRDefEditor::HuskSkabelon() {
  if (filNavn_.empty() || StmtEnv().Indstillinger == nullptr) return;
  try {
    StmtEnv().Indstillinger->Get<TStringSetting>("EditTemplate").SetValue(NavnDel());
  } catch (const std::exception&) {}
}

bool TPRDefEditor::CloseDefinition() {
  if (!def_) return true;
  if (Changed()) {
    if (def_->WriteProtected == 0) {
      const platform::Answer a =
          ui().ask(platform::MessageKind::Information, "", "Udskriftstandarden er ikke gemt. Ønskes gemt?",
                   platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
      if (a == platform::Answer::Cancel) return false;
      if (a == platform::Answer::Yes) {
        Gem();
        // A save dialog cancelled, or a write that failed, keeps the edits and the window.
        if (Changed()) return false;
      }
    } else {
      const platform::Answer a =
          ui().ask(platform::MessageKind::Information, "",
                   "Udskriftstandarden er skrivebeskyttet og kan ikke gemmes. Ønskes redigeringen afsluttet?",
                   platform::Ok | platform::Cancel, platform::Answer::Ok);
      if (a == platform::Answer::Cancel) return false;
    }
  }
  HuskSkabelon();
  filNavn_.clear();
  sideNode_ = nullptr;
  def_.reset();
  snapshot_.reset();
  RebuildOutline();
  return true;
}

void TPRDefEditor::AabnFil(const std::string& fil) {
  if (Laes(fil)) {
    SaetCaption(NavnDel());
  } else {
    ui().showMessage(platform::MessageKind::Error, "", "Fejl : Kunne ikke åbne filen : " + fil);
    SaetCaption("");
  }
  RebuildOutline();
}

void TPRDefEditor::Aabn() {
  const std::string fil = aabnDialog_ ? aabnDialog_("Åbn udskriftstandard", mappe_, "") : std::string();
  if (fil.empty() || !CloseDefinition()) return;
  AabnFil(fil);
}

bool TPRDefEditor::Skriv(const std::string& fil, const TRootNodeObj& rod) {
  if (!GemUdskriftDefinition(fil, rod)) return false;
  if (&rod == def_.get()) Snapshot();
  return true;
}

void TPRDefEditor::Gem() {
  if (!def_ || def_->WriteProtected != 0) return;
  if (!filNavn_.empty()) {
    Skriv(filNavn_, *def_);
    return;
  }
  GemSom();
}

void TPRDefEditor::GemSom() {
  if (!def_ || def_->WriteProtected != 0 || !gemDialog_) return;
  const std::string fil = gemDialog_("Gem udskriftstandard", mappe_, NavnDel());
  if (fil.empty() || !Skriv(fil, *def_)) return;
  filNavn_ = fil;
  SaetCaption(NavnDel());
}

void TPRDefEditor::Opret() {
  if (!CloseDefinition()) return;
  SetNy();
  RebuildOutline();
}

void TPRDefEditor::Luk() {
  if (CloseDefinition()) SaetCaption("");
}

bool TPRDefEditor::KanLukkes() { return CloseDefinition(); }

void TPRDefEditor::WriteProtect() {
  if (!def_ || def_->WriteProtected != 0) return;
  const platform::Answer a = ui().ask(platform::MessageKind::Information, "",
                                      "Ønskes udskriftstandarden skrivebeskyttet?\nDet vil ikke være muligt at gemme "
                                      "yderligere ændringer til standarden.\nDet er dog muligt at oprette en kopi af "
                                      "en skrivebeskyttet standard",
                                      platform::Yes | platform::No, platform::Answer::No);
  if (a != platform::Answer::Yes) return;
  std::string fil = filNavn_;
  if (fil.empty() && gemDialog_) fil = gemDialog_("Gem udskriftstandard", mappe_, "");
  def_->WriteProtected = 1;
  // Only a definition written whole is protected: a cancelled dialog or a failed write leaves it as it was.
  if (fil.empty() || !Skriv(fil, *def_)) {
    def_->WriteProtected = 0;
    return;
  }
  // The file's write bits, so that the protection holds for every user.
  struct stat st {};
  if (::stat(fil.c_str(), &st) == 0)
    ::chmod(fil.c_str(), st.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH));
  filNavn_ = fil;
  SaetCaption(NavnDel());
}

void TPRDefEditor::MakeCopy() {
  if (!def_ || !gemDialog_) return;
  auto kopi = base::CloneAs(*def_);
  kopi->WriteProtected = 0;
  const std::string fil = gemDialog_("Gem udskriftstandard", mappe_, "");
  if (fil.empty() || !GemUdskriftDefinition(fil, *kopi)) return;
  const platform::Answer a = ui().ask(platform::MessageKind::Information, "", "Ønskes kopien åbnet nu?",
                                      platform::Yes | platform::No, platform::Answer::Yes);
  if (a == platform::Answer::Yes && CloseDefinition()) AabnFil(fil);
}

void TPRDefEditor::VisSektioner(bool indkomst, bool formue, bool kapital) {
  if (!def_) return;
  def_->IncomeHidden = indkomst ? 0 : 1;
  def_->WealthHidden = formue ? 0 : 1;
  def_->CapitalHidden = kapital ? 0 : 1;
  RebuildOutline();
}

void TPRDefEditor::VisAlle() {
  outline_.FullExpand();
  RebuildOutline();
}

void TPRDefEditor::SkjulAlle() {
  outline_.FullCollapse();
  RebuildOutline();
}

std::array<bool, 3> TPRDefEditor::VisteOpgoerelser() const {
  if (!def_) return {};
  return {def_->IncomeHidden == 0, def_->WealthHidden == 0, def_->CapitalHidden == 0};
}

// ---- copies to siblings

TBaseNodeObj* TPRDefEditor::ValgtForaelder() {
  TLeafObj* n = ValgtNode();
  return n != nullptr ? n->Parent : nullptr;
}

TPRDefEditor::TKopiMenu TPRDefEditor::KopiMenu() {
  TKopiMenu m;
  TLeafObj* n = ValgtNode();
  TBaseNodeObj* p = ValgtForaelder();
  if (n == nullptr || p == nullptr) return m;
  const std::string i = p->GetDefaultText(0);
  if (n->Kind == kKindSection) m.Sektion = "Kopier gruppedefinition til alle grupper i " + i;
  if (n->Kind == kKindGroup) {
    m.Gruppe = "Kopier gruppedefinition til alle grupper i " + i;
    m.Linier = "Kopier gruppeliniedefinition til alle grupper i " + i;
  }
  return m;
}

void TPRDefEditor::KopierSektion() { KopierTilSoeskende(false); }

void TPRDefEditor::KopierGruppe() { KopierTilSoeskende(true); }

void TPRDefEditor::KopierTilSoeskende(bool grupper) {
  auto* n = dynamic_cast<TBaseNodeObj*>(ValgtNode());
  TBaseNodeObj* p = ValgtForaelder();
  if (n == nullptr || p == nullptr) return;
  for (std::int32_t i = 0; i < p->ChildCount(); ++i) {
    auto* s = dynamic_cast<TBaseNodeObj*>(p->GetChild(i));
    if (s == nullptr || s == n || (grupper && s->Kind != kKindGroup)) continue;
    s->UserTexts = n->UserTexts;
    s->NoHeading = n->NoHeading;
    copyLineDef(*n, *s);
    s->SpecLimit = n->SpecLimit;
    s->PrintRule = n->PrintRule;
    s->BlankLines = n->BlankLines;
    s->IndentYear = n->IndentYear;
    s->SumPlacement = n->SumPlacement;
    if (grupper) s->OnlySumLimit = n->OnlySumLimit;
  }
}

void TPRDefEditor::KopierLinier() {
  auto* n = dynamic_cast<TBaseNodeObj*>(ValgtNode());
  TBaseNodeObj* p = ValgtForaelder();
  if (n == nullptr || p == nullptr || !n->LineTemplate) return;
  const TLeafObj& t = *n->LineTemplate;
  for (std::int32_t i = 0; i < p->ChildCount(); ++i) {
    auto* g = dynamic_cast<TBaseNodeObj*>(p->GetChild(i));
    if (g == nullptr || g == n || g->Kind != kKindGroup || !g->LineTemplate) continue;
    TLeafObj& l = *g->LineTemplate;
    copyLineDef(t, l);
    l.SpecLimit = t.SpecLimit;
    l.PrintRule = t.PrintRule;
    l.BlankLines = t.BlankLines;
    l.IndentYear = t.IndentYear;
    l.SumPlacement = t.SumPlacement;
    l.TextSource = t.TextSource;
  }
}

// ---- drag and drop

bool TPRDefEditor::KanTraekke(std::int32_t fra, std::int32_t til) {
  if (!def_ || fra < 1 || til < 1 || fra > outline_.ItemCount() || til > outline_.ItemCount()) return false;
  const auto* a = static_cast<const TLeafObj*>(outline_.Items(fra).Data);
  const auto* b = static_cast<const TLeafObj*>(outline_.Items(til).Data);
  return a != nullptr && b != nullptr && a->Parent != nullptr && a->Parent == b->Parent;
}

bool TPRDefEditor::Traek(std::int32_t fra, std::int32_t til) {
  if (fra == til || !KanTraekke(fra, til)) return false;
  auto* a = static_cast<TLeafObj*>(outline_.Items(fra).Data);
  auto* b = static_cast<TLeafObj*>(outline_.Items(til).Data);
  TBaseNodeObj& p = *a->Parent;
  p.Children.Move(p.Children.IndexOf(a), p.Children.IndexOf(b));
  RebuildOutline();
  outline_.SetSelectedItem(std::min(til, outline_.ItemCount()));
  return true;
}

std::vector<std::pair<std::string, std::string>> TPRDefEditor::Koder() const {
  print::TKodeParser p;
  FyldKodeTabel(1, p);
  std::vector<std::pair<std::string, std::string>> k;
  for (std::int32_t i = 0; i < p.Codes.Count(); ++i)
    k.emplace_back(p.Codes.GetKode(i).GetName(), p.Codes.GetKode(i).GetCodeText());
  return k;
}

}  // namespace quarel::accounting
