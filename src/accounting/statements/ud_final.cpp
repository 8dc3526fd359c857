/*
 * Collects statements, business printouts and RTF texts into one HiPrintNT document and sends it
 * to the printer, a preview or an RTF file. Build adds documents and may run several times, since
 * each run appends; Output then adjusts columns, sets margins and title, and writes the result.
 * Between them they share the document count, the names for the title, the styles in use and the
 * person selection. Header and footer cells are filled later, through callbacks that the
 * constructor installs and that read the person selection at that time.
 */
#include "accounting/statements/ud_final.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "accounting/statements/rtf_files.h"
#include "accounting/statements/tekster.h"
#include "accounting/statements/word_control.h"
#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/temp_files.h"
#include "platform/user_interaction.h"
#include "print/prt_glo.h"

namespace quarel::accounting {

namespace {

// The names are keys that document lists must match exactly, and the table's order is the printing
// order when no list is given. Person 0 is the common statement.
const TOpgNavn kOpgoerelser[] = {
    {TOpgArt::Indkomst, 1, "Indkomstopgørelse - Person 1"}, {TOpgArt::Indkomst, 2, "Indkomstopgørelse - Person 2"},
    {TOpgArt::Formue, 0, "Formueopgørelse - Fælles"},       {TOpgArt::Formue, 1, "Formueopgørelse - Person 1"},
    {TOpgArt::Formue, 2, "Formueopgørelse - Person 2"},     {TOpgArt::Kapital, 0, "Kapitalforklaring - Fælles"},
    {TOpgArt::Kapital, 1, "Kapitalforklaring - Person 1"},  {TOpgArt::Kapital, 2, "Kapitalforklaring - Person 2"},
};

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. from must not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         base::UpperStr(text.substr(text.size() - suffix.size())) == base::UpperStr(suffix);
}

// Drops everything but the digits: "12-34" gives "1234".
std::string Digits(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

// The text between the first "#C" and the first "#c", or the text.
std::string ExtractCellCode(const std::string& text) {
  // In "x#CHEADER1#cy" the marks stand at 1 and 10, so 7 characters from position 3 are taken:
  // "HEADER1". A missing mark, or an end before the start, returns the whole text.
  const std::size_t a = text.find("#C");
  const std::size_t b = text.find("#c");
  if (a == std::string::npos || b == std::string::npos || b < a) return text;
  return text.substr(a + 2, b - a - 2);
}

// 1 to 9 for "HEADER1" to "HEADER9" (hoved) or the footer codes, else 0.
int HeaderFooterCellNumber(const std::string& code, bool& hoved) {
  // The length is tested before the seventh character is read. "HEADER3" gives 3, while "HEADER0"
  // and "HEADER12" give 0. hoved is written only on success, so callers must look at the number
  // first.
  if (code.size() != 7 || code[6] < '1' || code[6] > '9') return 0;
  const std::string stem = code.substr(0, 6);
  if (stem != "HEADER" && stem != "FOOTER") return 0;
  hoved = stem == "HEADER";
  return code[6] - '0';
}

// The person of a business printout from its name's suffix.
int PersonOfSuffix(const std::string& navn) {
  // Compared without regard to case; a name with neither ending belongs to person 0.
  if (EndsWithNoCase(navn, "Person 1")) return 1;
  if (EndsWithNoCase(navn, "Person 2")) return 2;
  return 0;
}

// The line styles whose first two columns change places with "Specifikationer i første kolonne".
const char* const kSpecPosStile[] = {"OverskriftType1",
                                     "OverskriftType2",
                                     "OverskriftType3",
                                     "OverskriftType4",
                                     "OverskriftType5",
                                     "OverskriftType6",
                                     "OverskriftType7",
                                     "NormType",
                                     "NormType-Fed",
                                     "BundType",
                                     "SumType",
                                     "SumType2",
                                     "SumType-Fed",
                                     "SumType-Fed tekst",
                                     "SumType1-Fed tekst",
                                     "SumType1-FT-DU",
                                     "TotalType1",
                                     "TotalType1-Fed",
                                     "TotalType1-Fed tekst",
                                     "TotalType1-FT-DU",
                                     "TotalType2",
                                     "TotalType2-Fed",
                                     "TotalType3-Fed tekst",
                                     "TotalType3-FT-DU",
                                     "BLANKLINIE"};

// Definitions carry the style name plus "_YES" or "_NO", so "NormType_NO" matches while plain
// "NormType" does not.
bool ErSpecPosStil(const std::string& navn) {
  const std::string n = base::UpperStr(navn);
  for (const char* s : kSpecPosStile)
    for (const char* suffix : {"_YES", "_NO"})
      if (n == base::UpperStr(std::string(s) + suffix)) return true;
  return false;
}

// A statement of the choice is still to print.
bool NogenValgt(const TOpgValg& v) {
  // PrintStatement clears each choice once it is printed, so false here means that the last
  // statement is out.
  for (const auto* art : {&v.Kapital, &v.Formue, &v.Indkomst})
    for (bool b : *art)
      if (b) return true;
  return false;
}

// Works for vectors of any element type: {3, 5, 7} becomes {5, 3, 7}. With fewer than two elements
// nothing changes.
template <class V>
void SwapFirst(V& v) {
  if (v.size() < 2) return;
  // By value: the reference of a vector<bool> is a proxy.
  auto first = v[0];
  v[0] = v[1];
  v[1] = first;
}

}  // namespace

// Returns a reference so that PrintStatement can clear a choice through it. The index is the
// person, with 0 for the common statement.
std::array<bool, 3>& TOpgValg::Af(TOpgArt art) {
  return art == TOpgArt::Indkomst ? Indkomst : art == TOpgArt::Formue ? Formue : Kapital;
}
// Casts const away only to share the selection above; the result is const again, so the caller
// cannot change the choice.
const std::array<bool, 3>& TOpgValg::Af(TOpgArt art) const { return const_cast<TOpgValg*>(this)->Af(art); }

std::span<const TOpgNavn> OpgoerelsesNavne() { return kOpgoerelser; }

// Null tells that the name is not a statement, which is how IsLastStatement passes over texts and
// business printouts. The pointer goes into the static table and stays valid.
const TOpgNavn* FindOpgoerelse(const std::string& navn) {
  for (const TOpgNavn& o : kOpgoerelser)
    if (navn == o.Navn) return &o;
  return nullptr;
}

// The persons are gathered across all kinds: Kapital for person 1 with Formue for person 2 gives
// 0, as does any common statement. With nothing chosen the result is 1.
int PersonMode(const TOpgValg& v) {
  const bool faelles = v.Kapital[0] || v.Formue[0] || v.Indkomst[0];
  const bool p1 = v.Kapital[1] || v.Formue[1] || v.Indkomst[1];
  const bool p2 = v.Kapital[2] || v.Formue[2] || v.Indkomst[2];
  if (faelles || (p1 && p2)) return 0;
  return p2 ? 2 : 1;
}

int CodePersonOf(int valg) { return valg == 1 || valg == 2 ? valg : 0; }

// Goes by the list alone, not by what is chosen. Later texts and repetitions of the same name do
// not matter, but another statement further down makes the result false, as does a name not in the
// list.
bool IsLastStatement(const std::string& navn, const std::vector<std::string>& liste) {
  const auto it = std::find(liste.begin(), liste.end(), navn);
  if (it == liste.end()) return false;
  for (auto later = it + 1; later != liste.end(); ++later)
    if (*later != navn && FindOpgoerelse(*later) != nullptr) return false;
  return true;
}

// Backslash and braces are escaped before RTFHexHighChars runs; in the opposite order, backslashes
// that it puts in would be doubled. "a{b" becomes "a\{b". Running the function twice on a value
// would escape it twice.
std::string RTFEscapeValue(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return print::RTFHexHighChars(out);
}

// Takes the values from koder_ when it is set, otherwise from the customer data, and registers
// each as a code. The two combined codes are recomputed here for the chosen person.
void TPRKodeParser::DefineCodes() {
  const std::vector<customer_data::UdskriftKode> koder = koder_ ? koder_() : customer_data::UdskriftKodeVaerdier();
  const auto vaerdi = [&koder](const char* navn) {
    for (const auto& k : koder)
      if (k.Navn == navn) return k.Vaerdi;
    return std::string();
  };
  // Fetched before the loop, since the combined codes need these values wherever they stand in the
  // list. A missing code gives an empty string.
  const std::string cpr1 = Digits(vaerdi("Cpr-nummer person 1")), cpr2 = Digits(vaerdi("Cpr-nummer person 2"));
  const std::string navn1 = vaerdi("Kundenavn 1"), navn2 = vaerdi("Kundenavn 2");
  for (const auto& k : koder) {
    // In RTF the date and the time stay fields, as the page codes do.
    if (rtf_ && (k.Navn == "Dato" || k.Navn == "Klokken")) continue;
    std::string v = k.Vaerdi;
    if (k.Navn == "Cpr-numre") {
      // For both persons, two ten-digit numbers and " - " make 10 + 3 + 10 = 23 characters, just
      // within the cut.
      v = personValg_ == 1 ? cpr1 : personValg_ == 2 ? cpr2 : (cpr1 + " - " + cpr2).substr(0, 23);
    } else if (k.Navn == "Kundenavne") {
      // The second name is cut before joining and the whole after it: two names of 100 bytes make
      // 100 + 4 + 84 = 188, which is then cut to 164.
      v = personValg_ == 1 ? navn1 : personValg_ == 2 ? navn2 : (navn1 + " og " + navn2.substr(0, 84)).substr(0, 164);
    }
    AddCode(k.Navn, print::EscapeCodes(v));
  }
}

// The callbacks capture this, so the object must stay at its address while they are installed.
// kilde is held by reference and must outlive it.
TfUdFinal::TfUdFinal(TUdskriftKilde& kilde, TUdFinalOpsaetning opsaetning, bool printSpecs)
    : PrintSpecs(printSpecs), kilde_(kilde), o_(std::move(opsaetning)) {
  if (o_.Visning) visning_ = o_.Visning();
  ProgPrint1.SetFontName("Times New Roman");
  ProgPrint1.SetTable(&TablePrint1);
  if (visning_) ProgPrint1.SetViewer(visning_.get());
  HiPrintNT.ProgPrint = &ProgPrint1;
  ProgPrint1.OnGetHeader = [this](print::TProgPrint&, bool form) {
    form ? HiPrintNT.PrintFirstPageHeader() : HiPrintNT.PrintPageHeader();
  };
  ProgPrint1.OnGetFooter = [this](print::TProgPrint&, bool form) {
    form ? HiPrintNT.PrintFirstPageFooter() : HiPrintNT.PrintPageFooter();
  };
  ProgPrint1.OnCreatePrint = [this](print::TProgPrint&) { HiPrintNT.PrintBody(); };
  // Called with the page number and page total, which are known only when the pages are made.
  // Codes other than the header and footer cells are left as they came.
  ProgPrint1.OnGetUserCode2 = [this](print::TProgPrint&, std::uint8_t, std::uint16_t side, std::uint16_t sider,
                                     std::string& kode) {
    bool hoved = false;
    if (const int n = HeaderFooterCellNumber(kode, hoved); n > 0)
      kode = HovedFodTekst(hoved, side <= 1, n, side, sider, false);
  };
  // RTF has separate callbacks for the first page and the rest, so the choice is bound here
  // instead of being taken from a page number. The pages are passed as 0 because HovedFodTekst
  // does not use them for RTF.
  const auto rtfCelle = [this](bool foerste) {
    return [this, foerste](print::THiPrintNT&, std::uint8_t, std::string& tekst) {
      tekst = ExtractCellCode(tekst);
      bool hoved = false;
      if (const int n = HeaderFooterCellNumber(tekst, hoved); n > 0)
        tekst = HovedFodTekst(hoved, foerste, n, 0, 0, true);
    };
  };
  HiPrintNT.OnRTFFirstPageHeader = rtfCelle(true);
  HiPrintNT.OnRTFPageHeader = rtfCelle(false);
  HiPrintNT.OnRTFFirstPageFooter = rtfCelle(true);
  HiPrintNT.OnRTFPageFooter = rtfCelle(false);
}

TfUdFinal::~TfUdFinal() {
  // The viewer is detached first, so ProgPrint1 holds no pointer to it while the members are
  // destroyed.
  ProgPrint1.SetViewer(nullptr);
  if (!privatMappe_.empty()) {
    // The error code variant is used because an exception must not leave a destructor; a folder
    // that cannot be removed is left behind.
    std::error_code ec;
    std::filesystem::remove_all(privatMappe_, ec);
  }
}

// Made at the first call and reused after that. The member is set only on success, so after a
// failure the destructor has nothing to remove and a later call tries again.
const std::string& TfUdFinal::PrivatMappe() {
  if (privatMappe_.empty()) {
    // mkdtemp replaces the six X characters in place, so the path must be a writable string and is
    // right only after the call.
    std::string skabelon = platform::joinPath(platform::runTempFolder(), "udskrift-XXXXXX");
    if (::mkdtemp(skabelon.data()) == nullptr)
      throw base::Exception("Der kan ikke oprettes en midlertidig mappe til udskriften.");
    privatMappe_ = skabelon;
  }
  return privatMappe_;
}

// A setting whose lookup throws gives the default, as do absent settings altogether, so printing
// does not depend on a complete set.
bool TfUdFinal::Bool(const char* navn, bool standard) const {
  if (o_.Indstillinger == nullptr) return standard;
  try {
    return o_.Indstillinger->Get<TBooleanSetting>(navn).GetValue();
  } catch (const std::exception&) {
    return standard;
  }
}

std::int32_t TfUdFinal::Int(const char* navn, std::int32_t standard) const {
  if (o_.Indstillinger == nullptr) return standard;
  try {
    return o_.Indstillinger->Get<TIntegerSetting>(navn).GetValue();
  } catch (const std::exception&) {
    return standard;
  }
}

// valg is taken by value: choices are cleared as their statements print, and the caller's copy
// stays as it was.
bool TfUdFinal::BuildDocuments(const std::vector<std::string>* documents, bool useDefinitions, TOpgValg valg) {
  return Build(documents, useDefinitions, valg, false);
}

bool TfUdFinal::BuildDocumentsRTF(const std::vector<std::string>* documents, TOpgValg valg) {
  return Build(documents, true, valg, true);
}

// True only if this call added a document, whatever earlier calls did. A source that declines to
// build ends it without a message, while exceptions are shown to the user and also give false.
bool TfUdFinal::Build(const std::vector<std::string>* documents, bool useDefinitions, TOpgValg valg, bool rtf) {
  // Both person values must be taken now, as the choices behind them are cleared during printing.
  // PersonSelection is kept for the notes and for the header and footer cells.
  const int kodePerson = CodePersonOf(PersonMode(valg));
  PersonSelection = PersonMode(valg);
  const int foer = DocumentCount;
  try {
    if (!kilde_.ByggOpgoerelser(valg, useDefinitions)) return false;
    // Style names compare without regard to case, as the writer looks them up.
    UsedStyles.clear();
    for (const std::string& stil : kilde_.BrugteStile(valg)) UsedStyles.push_back(base::UpperStr(stil));
    UsedStyles.push_back("BLANKLINIE");
    // ThirdCellUsed searches this list with binary_search, so it must be sorted, and in upper case
    // like the names looked up.
    std::sort(UsedStyles.begin(), UsedStyles.end());
    UsedStyles.erase(std::unique(UsedStyles.begin(), UsedStyles.end()), UsedStyles.end());
    // Without a list, the chosen statements follow in table order and neither business printouts
    // nor texts are printed.
    if (documents == nullptr) {
      for (const TOpgNavn& o : kOpgoerelser)
        if (valg.Af(o.Art)[static_cast<std::size_t>(o.Person)]) PrintStatement(o, valg, nullptr, rtf);
      return DocumentCount > foer;
    }
    const std::vector<std::string> virk = kilde_.VirkUdskriftNavne();
    // The list decides the order. Each name is tried as a business printout, a statement and a
    // text, and one that matches nothing is passed over. A chosen statement missing from the list
    // is not printed, and one named twice prints once, since its choice is then cleared.
    for (const std::string& navn : *documents) {
      if (std::find(virk.begin(), virk.end(), navn) != virk.end()) {
        if (DocumentCount > 0) StartNextDocumentPage(rtf);
        kilde_.PrintVirkUdskrift(navn, PersonOfSuffix(navn), HiPrintNT);
        ++DocumentCount;
        dokumentNavne_.push_back(navn);
      }
      for (const TOpgNavn& o : kOpgoerelser)
        if (valg.Af(o.Art)[static_cast<std::size_t>(o.Person)] && navn == o.Navn)
          PrintStatement(o, valg, documents, rtf);
      // Also called for names just printed as something else; it returns without effect when no
      // text has that name.
      PrintText(navn, kodePerson, rtf);
    }
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                            std::string("Udskriften kunne ikke dannes:\r") + e.what());
    return false;
  }
  return DocumentCount > foer;
}

void TfUdFinal::StartNextDocumentPage(bool rtf) {
  if (!rtf) HiPrintNT.AddBlankSection(print::kPlaceTableStart, 0.1);
  HiPrintNT.NewPage();
}

// Prints one statement, clears its choice in valg and, after the last one, adds the notes.
// Clearing must come before the test for the last, since NogenValgt would otherwise find this very
// statement still waiting.
void TfUdFinal::PrintStatement(const TOpgNavn& o, TOpgValg& valg, const std::vector<std::string>* documents, bool rtf) {
  if (DocumentCount > 0) StartNextDocumentPage(rtf);
  // With Formue for person 1 listed before the common one, person 1 prints without notes. In the
  // opposite order the common choice is already cleared, and person 1 follows the setting.
  bool medNoter = Bool("Spec", true);
  // A person's statement printed while the common one of its kind waits leaves the notes to that one.
  if (o.Person != 0 && o.Art != TOpgArt::Indkomst && valg.Af(o.Art)[0]) medNoter = false;
  kilde_.PrintOpgoerelse(o.Art, o.Person, medNoter, HiPrintNT);
  ++DocumentCount;
  dokumentNavne_.push_back(o.Navn);
  valg.Af(o.Art)[static_cast<std::size_t>(o.Person)] = false;
  // The notes follow the last statement; without a list that is the last one chosen, so that every reference a
  // statement prints has its page.
  const bool sidste = documents != nullptr ? IsLastStatement(o.Navn, *documents) : !NogenValgt(valg);
  if (!sidste) return;
  // Without notes, only a blank section meant for the printer closes the statements.
  if (!PrintSpecs || !kilde_.HarNoter()) {
    HiPrintNT.AddBlankSectionForOutput(print::kOutputPrinter, print::kPlaceBody, 0.1);
    return;
  }
  // A head of its own (opened and closed here): the notes' heading then defines the next one, never inside it.
  HiPrintNT.AddTableStartBlankSection(print::kOutputPrinter, 0, 0.1);
  HiPrintNT.NewPage();
  // Uses the person selection of the whole build, not of this statement, because the notes serve
  // all the statements before them.
  kilde_.PrintNoter(PersonSelection, HiPrintNT);
}

// The customer's own text goes before a standard one of the same name. Even an empty customer text
// ends the search, so the standard one is then not used and nothing is printed.
std::string TfUdFinal::FindText(const std::string& navn) const {
  if (o_.KundeTekster != nullptr) {
    const std::int32_t i = o_.KundeTekster->IndexOf(navn);
    if (i >= 0) {
      const auto* t = dynamic_cast<const base::TObjString*>(o_.KundeTekster->GetObject(i));
      return t != nullptr ? t->GetValue() : std::string();
    }
  }
  // Looked up among the folder's files: a name from the data never becomes a path.
  for (const TTekst& t : ListStandardTexts(o_.StandardTekster))
    if (t.Navn == navn) return ReadRTFFile(t.Fil);
  return {};
}

void TfUdFinal::PrintText(const std::string& entry, int kodePerson, bool rtf) {
  // rfind from position 0 tests the prefix alone: "STD-Brev" is looked up as "Brev", which is also
  // the name shown in the title.
  const std::string navn = entry.rfind("STD-", 0) == 0 ? entry.substr(4) : entry;
  std::string tekst = FindText(navn);
  if (tekst.empty()) return;
  // The parser is filled at the first text and reused. The escaping belongs inside this block:
  // done for each text, it would escape the stored values again every time.
  if (!textParser_) {
    textParser_ = std::make_unique<print::TKodeParser>();
    kilde_.FyldTekstKoder(kodePerson, *textParser_);
    // The values go into RTF in every route.
    for (std::int32_t i = 0; i < textParser_->Codes.Count(); ++i) {
      print::TCustomKode& k = textParser_->Codes.GetKode(i);
      k.SetValue(RTFEscapeValue(k.GetValue()));
    }
  }
  textParser_->ReplaceCodes(tekst);
  dokumentNavne_.push_back(navn);
  if (rtf) {
    if (DocumentCount > 0) HiPrintNT.NewPage();
    // The text goes in at a bookmark from a file of the private folder; the name is the writer's rule only.
    HiPrintNT.AddRTFFileSection(tekst, "tekst.rtf");
    ++DocumentCount;
    return;
  }
  // Outside RTF the text is converted to sections, and AppendDocument does the counting and the
  // page break that the RTF branch does itself.
  RTFTextToDocument(tekst, [this](print::THiPrintNT& w) { AppendDocument(w); });
}

// Moves a converted text into the common document: clashing definition names are changed, then the
// definitions are added, then the rows that refer to them by name.
void TfUdFinal::AppendDocument(print::THiPrintNT& writer) {
  // Counted first, so the number is this document's own in the new names, and a count above 1
  // means that something stands before it.
  ++DocumentCount;
  // Each text names its definitions "Def0", "Def1"...: a name already taken gets the document's number.
  for (const auto& def : writer.SectionDefs) {
    // If "Def0" is taken when the second document arrives, its definition becomes "D2_Def0". The
    // rows must follow, or they would print with the other document's layout.
    if (HiPrintNT.FindSectionDef(def->Name) == nullptr) continue;
    // A copy is needed, since the name is overwritten before the rows are compared with the old
    // one.
    const std::string gammel = def->Name;
    def->Name = "D" + std::to_string(DocumentCount) + "_" + gammel;
    for (const auto& s : writer.BodySections)
      if (auto* row = dynamic_cast<print::TSection*>(s.get()); row != nullptr && row->DefName == gammel)
        row->DefName = def->Name;
  }
  HiPrintNT.AppendSectionDefsFrom(writer);
  HiPrintNT.ClearPageHeaderSections();
  if (DocumentCount > 1) {
    HiPrintNT.AddBlankSection(print::kPlaceTableStart, 0.1);
    HiPrintNT.NewPage();
  }
  HiPrintNT.AppendSectionsFrom(print::kPlaceBody, writer);
}

// Swaps the first two columns in both places that describe them: the definitions' column
// properties and the rows' texts. A per-column property left out would stay behind with the wrong
// text. Two runs cancel each other, so a document needs exactly one.
void TfUdFinal::MoveSpecColumnFirst() {
  const bool grafik = Bool("Grafik", false);
  for (const auto& d : HiPrintNT.SectionDefs) {
    if (!ErSpecPosStil(d->Name) || d->CellCount < 2) continue;
    SwapFirst(d->Widths);
    SwapFirst(d->CellJusts);
    SwapFirst(d->Fonts);
    SwapFirst(d->AutoWidth);
    SwapFirst(d->TopLines);
    SwapFirst(d->BotLines);
    SwapFirst(d->LeftLines);
    SwapFirst(d->RightLines);
    SwapFirst(d->CellWraps);
    SwapFirst(d->Clips);
    SwapFirst(d->ShadeColors);
    SwapFirst(d->LeftMargins);
    SwapFirst(d->RightMargins);
    SwapFirst(d->Leaders);
    SwapFirst(d->LeaderChars);
    SwapFirst(d->LeaderSpaces);
    SwapFirst(d->Frames);
    SwapFirst(d->Hidden);
    // Set after the swap, when index 0 is the column that was second. Its lines above and below
    // then depend on the setting "Grafik" alone and not on what was moved along.
    if (base::UpperStr(d->Name).find("SUMTYPE2") != std::string::npos) {
      d->TopLines[0] = grafik ? 1 : 0;
      d->BotLines[0] = grafik ? 1 : 0;
    }
  }
  for (const auto& s : HiPrintNT.BodySections)
    if (auto* row = dynamic_cast<print::TSection*>(s.get()); row != nullptr && ErSpecPosStil(row->DefName))
      SwapFirst(row->Texts);
}

// Tells whether a row in a used style with this suffix has something in its third cell. Cells of
// spaces count as empty, and rows with fewer than three cells are skipped.
bool TfUdFinal::ThirdCellUsed(const std::string& suffix) const {
  for (const auto& s : HiPrintNT.BodySections) {
    const auto* row = dynamic_cast<const print::TSection*>(s.get());
    if (row == nullptr || row->Texts.size() < 3 || !EndsWithNoCase(row->DefName, suffix)) continue;
    // "NormType_YES" with the suffix "_YES" is looked up as "NORMTYPE", the form in which
    // UsedStyles holds it.
    const std::string stil = base::UpperStr(row->DefName.substr(0, row->DefName.size() - suffix.size()));
    if (!std::binary_search(UsedStyles.begin(), UsedStyles.end(), stil)) continue;
    if (row->Texts[2].find_first_not_of(' ') != std::string::npos) return true;
  }
  return false;
}

// Builds the parser anew for each cell from the header or footer file, with the current person
// selection. Part 0 of the definition serves the first page and part 1 the others.
std::string TfUdFinal::HovedFodTekst(bool hoved, bool foersteSide, int celle, int side, int sider, bool rtf) const {
  std::unique_ptr<print::TPrintDlg> definition;
  if (hoved) definition = std::make_unique<print::TPrintHeaderDlg>();
  else definition = std::make_unique<print::TPrintFooterDlg>();
  definition->FileName = hoved ? o_.HovedFil : o_.FodFil;
  auto parser = print::TPrtTextParser::Make<TPRKodeParser>(*definition, PersonSelection, rtf, o_.StandardKoder);
  std::string tekst;
  parser->GetCellText(foersteSide ? 0 : 1, celle, tekst);
  // In RTF the page codes stay in the text, since the page numbers are not known here. The order
  // of the two replacements is free: "%Side%" does not occur within "%Sider ialt%".
  if (!rtf) {
    ReplaceAll(tekst, "%Side%", std::to_string(side));
    ReplaceAll(tekst, "%Sider ialt%", std::to_string(sider));
  }
  return tekst;
}

// Finishes the collected document and sends it to one target. The column changes come first
// because they work on the complete set of sections; an unknown target leaves the document
// prepared and returns true.
bool TfUdFinal::Output(int target) {
  ProgPrint1.FormFooterOnFirstPage = true;
  if (Bool("SpecPos", false)) MoveSpecColumnFirst();
  if (Bool("MaksimerTekst", true)) {
    // Only the definitions with the suffix in use are looked at. If none of their rows fills the
    // third column, the flag of cell 3 is set for each used style that has a definition.
    const std::string suffix = Bool("ExYear", true) ? "_YES" : "_NO";
    if (!ThirdCellUsed(suffix))
      for (const std::string& stil : UsedStyles)
        if (HiPrintNT.FindSectionDef(stil + suffix) != nullptr) HiPrintNT.SetSectionCellFlag(stil + suffix, 3, true);
  }
  kilde_.OpsaetSidehovedFod(HiPrintNT);
  HiPrintNT.AddBlankSectionForOutput(print::kOutputPrinter, print::kPlaceBody, 0.1);
  ProgPrint1.ZoomInOnPreview = true;
  ProgPrint1.SetPrintOrient(print::TPrinterOrientation::poPortrait);
  // The settings hold tenths: 20 gives 2.0. Dividing by 10.0 and not 10 keeps the decimal, so 25
  // gives 2.5.
  ProgPrint1.SetLeftMargin(Int("LeftMargin", 20) / 10.0);
  ProgPrint1.SetRightMargin(Int("RightMargin", 10) / 10.0);
  ProgPrint1.SetTopMargin(Int("TopMargin", 0) / 10.0);
  ProgPrint1.SetBotMargin(Int("BottomMargin", 0) / 10.0);
  headerDistance_ = Int("HeaderFromEdge", 10) / 10.0;
  footerDistance_ = Int("FooterFromEdge", 10) / 10.0;
  // The title becomes the printed names in order, such as "A, B". With no names the title already
  // set is kept.
  if (!dokumentNavne_.empty()) {
    ProgPrint1.Title.clear();
    for (const std::string& navn : dokumentNavne_) ProgPrint1.Title += (ProgPrint1.Title.empty() ? "" : ", ") + navn;
  }
  // A print that fails is told; the caller's window goes on.
  if (target == kPrinter) return ProgPrint1.PrintTelling(o_.PrinterKlar);
  if (target == kPreview) {
    // The preview counts as successful once it returns, whether or not anything was printed from
    // it.
    ProgPrint1.PreviewAndPrint(o_.PrinterKlar);
    return true;
  }
  if (target != kRTF) return true;
  std::string tekst;
  {
    // The section texts are placed as files in this folder and marked by bookmarks in the RTF, so
    // the folder must exist before BeginRTF and last until the bookmarks are filled.
    HiPrintNT.TempFolder = PrivatMappe();
    // The switch is global to the print code, so the old value is put back both on success and
    // before an exception goes on; otherwise later prints would use bookmarks too.
    const bool foer = print::RTFFilesAsBookmarks;
    print::RTFFilesAsBookmarks = true;
    try {
      HiPrintNT.BeginRTF(false, 29.7, 21.0, ProgPrint1.GetLeftMargin(), ProgPrint1.GetRightMargin(),
                         ProgPrint1.GetTopMargin(), ProgPrint1.GetBotMargin(), headerDistance_, footerDistance_);
      tekst = HiPrintNT.GetRTFText();
      HiPrintNT.EndRTF();
    } catch (...) {
      print::RTFFilesAsBookmarks = foer;
      throw;
    }
    print::RTFFilesAsBookmarks = foer;
  }
  // The texts merged into the one file, and their files gone.
  FillRTFBookmarks(tekst, PrivatMappe(), true);
  try {
    std::error_code ec;
    const std::filesystem::path mappe = std::filesystem::path(OutputFile).parent_path();
    // A bare file name has an empty parent and is refused like a missing folder. The exception
    // thrown here gives the same message as a failed writing, and ec keeps the folder test from
    // throwing its own.
    if (OutputFile.empty() || mappe.empty() || !std::filesystem::is_directory(mappe, ec))
      throw base::Exception("mappen findes ikke");
    platform::replaceWholeFile(OutputFile, tekst + "\r\n");
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                            "RTF-filen " + OutputFile + " kunne ikke skrives:\r" + e.what());
    return false;
  }
  return true;
}

}  // namespace quarel::accounting
