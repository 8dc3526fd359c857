/*
 * Manages RTF documents in two places: standard ones as files in folders, and a customer's own as
 * objects in a string list. ListStandardTexts reads the folders into a snapshot that the model
 * keeps, and the selections are positions in that snapshot or in the customer's list. Operations
 * that add or remove standard files therefore end by reading the folders again. Editing goes
 * through a callback on a file and blocks until it returns; a customer's text is written to a
 * private file for this and read back afterwards.
 */
#include "accounting/statements/tekster.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "accounting/statements/print_codes.h"
#include "accounting/statements/rtf_files.h"
#include "accounting/statements/ud_final.h"
#include "base/texts.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {

namespace fs = std::filesystem;

namespace {

// Filled by position, so the order must follow the fields of TDokumentTekster. The strings with %s
// are meant for Med, which puts a document's name there.
const TDokumentTekster kTekster{"Tekster",
                                "Standardtekster",
                                "Kundetekster",
                                " Tekster ",
                                " Tekster ",
                                "Brug <Shift>+<Pil ned/Pil op> for at markere flere tekster",
                                "Indtast et navn til den nye tekst",
                                "%s er skrivebeskyttet. Ønskes teksten slettet?",
                                "%s findes allerede på kunden. Ønskes teksten overskrevet?",
                                "%s kunne ikke åbnes. Teksten er allerede åben i et andet vindue",
                                10900,
                                10902,
                                10903,
                                10904};
const TDokumentTekster kArbejdsplaner{"Arbejdsplan",
                                      "Standard",
                                      "Kunde",
                                      " Arbejdsplan standard",
                                      " Arbejdsplan kunde",
                                      "Brug <Shift>+<Pil ned/Pil op> for at markere flere arbejdsplaner",
                                      "Indtast et navn til den nye arbejdsplan",
                                      "%s er skrivebeskyttet. Ønskes arbejdsplanen slettet?",
                                      "%s findes allerede på kunden. Ønskes arbejdsplanen overskrevet?",
                                      "%s kunne ikke åbnes. Arbejdsplanen er allerede åben i et andet vindue",
                                      10901,
                                      10907,
                                      10908,
                                      10909};

// Plain replacement of the first "%s", not printf, so a percent sign in the name does no harm: "%s
// findes" with "Brev" gives "Brev findes". A format without "%s" comes back unchanged.
std::string Med(const char* format, const std::string& navn) {
  std::string text = format;
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, navn);
  return text;
}

// Callers go on only when the result is Yes; every other answer counts as a refusal.
platform::Answer Spoerg(const std::string& text) {
  return platform::userInteraction().ask(platform::MessageKind::Warning, "", text,
                                         platform::Buttons::Yes | platform::Buttons::No, platform::Answer::No);
}

void Fortael(platform::MessageKind kind, const std::string& text) {
  platform::userInteraction().showMessage(kind, "", text);
}

// The cast gives null for a missing object or one of another type, and both read as an empty text.
std::string TekstAf(const base::TObjStringList& liste, std::int32_t i) {
  const auto* tekst = dynamic_cast<const base::TObjString*>(liste.GetObject(i));
  return tekst != nullptr ? tekst->GetValue() : std::string();
}

void SaetTekst(base::TObjStringList& liste, std::int32_t i, std::string tekst) {
  liste.SetObject(i, std::make_unique<base::TObjString>(std::move(tekst)));
}

}  // namespace

const TDokumentTekster& DokumentTekster(TDokumentArt art) {
  return art == TDokumentArt::Tekst ? kTekster : kArbejdsplaner;
}

// Read-only means that owner, group and others all lack the write bit: 0444 is, 0644 is not. A
// file that cannot be examined counts as writable.
bool TTekst::IsReadOnly() const {
  struct stat st {};
  return ::stat(Fil.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

// Const because it changes the file and not the record. Protecting clears all three write bits,
// while lifting the protection gives back the owner's alone: 0664 becomes 0444 and then 0644.
void TTekst::SetReadOnly(bool readOnly) const {
  struct stat st {};
  if (::stat(Fil.c_str(), &st) != 0) return;
  // The mask 07777 drops the file type that st_mode also carries and keeps the permission bits.
  const mode_t mode = readOnly ? (st.st_mode & 07777 & ~mode_t{0222}) : ((st.st_mode & 07777) | 0200);
  ::chmod(Fil.c_str(), mode);
}

namespace {

// Must run for the user's folder before the delivered one, since delivered names are checked
// against what the list already holds. An empty path or a folder that cannot be opened adds
// nothing.
void TilfoejFiler(const std::string& mappe, bool leveret, std::vector<TTekst>& list) {
  if (mappe.empty()) return;
  // The count on entry limits the comparison below to the user's entries, so delivered files are
  // not compared with each other.
  const std::size_t egne = list.size();
  std::error_code ec;
  for (fs::directory_iterator it(mappe, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() < 4 || base::UpperStr(name.substr(name.size() - 4)) != ".RTF") continue;
    // "Brev.rtf" is listed as "Brev", but "Brev.RTF" keeps its whole file name, because this
    // search is case-sensitive while the filter above is not.
    const std::size_t dot = name.find(".rtf");
    TTekst t{dot == std::string::npos ? name : name.substr(0, dot), it->path().string(), leveret};
    const auto sammeNavn = [&t](const TTekst& e) { return base::UpperStr(e.Navn) == base::UpperStr(t.Navn); };
    if (leveret && std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(egne), sammeNavn)) continue;
    list.push_back(std::move(t));
  }
}

}  // namespace

std::vector<TTekst> ListStandardTexts(const TStandardMapper& mapper) {
  std::vector<TTekst> list;
  TilfoejFiler(mapper.Egen, false, list);
  // With the same path in both fields the folder is read once, as the user's own; otherwise its
  // files would be handled as delivered too.
  if (mapper.Leveret != mapper.Egen) TilfoejFiler(mapper.Leveret, true, list);
  std::sort(list.begin(), list.end(),
            [](const TTekst& a, const TTekst& b) { return base::CompareTextDanish(a.Navn, b.Navn) < 0; });
  return list;
}

// The values are escaped inside the parser before the replacement, so a brace or backslash in
// customer data cannot break the RTF around it. Escaping the finished text instead would destroy
// its own markup.
std::string UdfyldKoderRTF(const std::string& tekst, int person) {
  print::TKodeParser parser;
  FyldKodeTabel(person, parser);
  for (std::int32_t i = 0; i < parser.Codes.Count(); ++i) {
    print::TCustomKode& k = parser.Codes.GetKode(i);
    k.SetValue(RTFEscapeValue(k.GetValue()));
  }
  std::string ud = tekst;
  parser.ReplaceCodes(ud);
  return ud;
}

bool ErGyldigtDokumentnavn(const std::string& navn) {
  if (navn.empty() || navn == "." || navn == "..") return false;
  // The cast to unsigned keeps bytes above 127, such as those of Danish letters, from comparing as
  // negative and being refused as control characters.
  return std::none_of(navn.begin(), navn.end(),
                      [](char c) { return c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 32) || c == 127; });
}

// Repairs a name where ErGyldigtDokumentnavn refuses it: "A/B" gives "A_B.rtf" and an empty name
// "_.rtf". Different names can give the same file, so the result does not identify the document.
std::string PrivatFilnavn(const std::string& navn) {
  std::string out = navn;
  for (char& c : out)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
  if (out.empty() || out == "." || out == "..") out = "_" + out;
  return out + ".rtf";
}

// The customer's list is held by reference and must outlive the model. No folder is read here;
// Standard() is empty until FyldStandard has run.
TTeksterModel::TTeksterModel(TDokumentArt art, TStandardMapper standardMapper, base::TObjStringList& kunde,
                             std::string privatMappe, TRedigerFil rediger, TUdfyldKoder koder)
    : art_(art),
      mapper_(std::move(standardMapper)),
      kunde_(kunde),
      privatMappe_(std::move(privatMappe)),
      rediger_(std::move(rediger)),
      koder_(std::move(koder)) {}

// Old positions mean nothing after a new reading, so the selection falls back to the first
// document, or to none when the list is empty.
void TTeksterModel::FyldStandard() {
  standard_ = ListStandardTexts(mapper_);
  ValgteStandard.clear();
  if (!standard_.empty()) ValgteStandard.push_back(0);
}

// Returns copies, so a caller can delete files while going through them. Positions outside the
// list are skipped.
std::vector<TTekst> TTeksterModel::Valgte() const {
  std::vector<TTekst> valgte;
  for (int i : ValgteStandard)
    if (i >= 0 && static_cast<std::size_t>(i) < standard_.size())
      valgte.push_back(standard_[static_cast<std::size_t>(i)]);
  return valgte;
}

// Asks the file system at each call. With three selected, no protected file gives Ingen, one or
// two give Nogle, and three give Alle.
TTeksterModel::TBeskyttelse TTeksterModel::Skrivebeskyttelse() const {
  const std::vector<TTekst> valgte = Valgte();
  if (valgte.empty()) return TBeskyttelse::IntetValgt;
  const auto beskyttede = std::count_if(valgte.begin(), valgte.end(), [](const TTekst& t) { return t.IsReadOnly(); });
  if (beskyttede == 0) return TBeskyttelse::Ingen;
  return static_cast<std::size_t>(beskyttede) == valgte.size() ? TBeskyttelse::Alle : TBeskyttelse::Nogle;
}

bool TTeksterModel::GoerTilEgen(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= standard_.size()) return false;
  // Changed in place: the name stays the same, so the sort order and the selected positions remain
  // valid without a new reading.
  TTekst& t = standard_[static_cast<std::size_t>(i)];
  if (!t.Leveret) return true;
  const std::string kopi = platform::joinPath(mapper_.Egen, fs::path(t.Fil).filename().string());
  std::error_code ec;
  // The copy keeps the delivered file's write protection.
  if (!platform::ensureFolder(mapper_.Egen, 0700) || !fs::copy_file(t.Fil, kopi, fs::copy_options::none, ec)) {
    // ec is set only when the copying itself failed; if the folder could not be made, the message
    // goes without a reason.
    Fortael(platform::MessageKind::Error, t.Navn + " kunne ikke kopieres til " + mapper_.Egen + "." +
                                              (ec ? "\r\r" + ec.message() : std::string()));
    return false;
  }
  t.Fil = kopi;
  t.Leveret = false;
  return true;
}

void TTeksterModel::SkiftSkrivebeskyttelse() {
  // Decided once before the loop, so the whole selection gets the same state. Asked again inside
  // it, the first changed file would alter the answer for the next.
  const TBeskyttelse nu = Skrivebeskyttelse();
  if (nu == TBeskyttelse::IntetValgt) return;
  for (int i : ValgteStandard)
    if (GoerTilEgen(i)) standard_[static_cast<std::size_t>(i)].SetReadOnly(nu == TBeskyttelse::Ingen);
}

void TTeksterModel::StdVis() {
  // KanStdVis comes first because front() needs a selection. A delivered document is copied before
  // editing begins, whether or not the user then changes it.
  if (!KanStdVis() || !GoerTilEgen(ValgteStandard.front())) return;
  rediger_(standard_[static_cast<std::size_t>(ValgteStandard.front())].Fil);
  if (art_ == TDokumentArt::Arbejdsplan) FyldStandard();
}

bool TTeksterModel::StdOpret(const std::string& navn) {
  if (navn.empty()) return false;
  if (!ErGyldigtDokumentnavn(navn)) {
    Fortael(platform::MessageKind::Error, "\"" + navn + "\" kan ikke være en del af et filnavn.");
    return false;
  }
  // Reads the folders afresh instead of using standard_, so a file that has appeared since the
  // last listing also blocks the name.
  for (const TTekst& t : ListStandardTexts(mapper_))
    if (base::UpperStr(t.Navn) == base::UpperStr(navn)) return false;
  const std::string fil = platform::joinPath(mapper_.Egen, navn + ".rtf");
  try {
    if (!platform::ensureFolder(mapper_.Egen, 0700))
      throw std::runtime_error("Mappen " + mapper_.Egen + " kan ikke oprettes.");
    CreateRTFFile(fil, "", true);
  } catch (const std::exception& e) {
    Fortael(platform::MessageKind::Error, e.what());
    return false;
  }
  // The file already exists, so the creation counts as done whatever the editor call returns. The
  // list is read after editing, and the selection then moves to its first document.
  rediger_(fil);
  FyldStandard();
  return true;
}

void TTeksterModel::StdSlet() {
  if (!KanStdSlet() || Spoerg("Ønskes de(n) valgte fil(er) slettet?") != platform::Answer::Yes) return;
  // A refusal for one protected file skips that file and the others go on. The protection is
  // lifted before the deletion is tried.
  for (const TTekst& t : Valgte()) {
    if (t.IsReadOnly()) {
      if (Spoerg(Med(Tekster().SletBeskyttet, t.Navn)) != platform::Answer::Yes) continue;
      t.SetReadOnly(false);
    }
    if (!DeleteRTFFile(t.Fil)) Fortael(platform::MessageKind::Error, t.Navn + " kunne ikke slettes.");
  }
  // If the user's copy of a delivered document was deleted, the delivered one shows up again in
  // this reading.
  FyldStandard();
}

// The customer gets a copy of the content, and later changes to the standard file do not reach it.
// Missing files and those that read as empty are passed over without a message.
void TTeksterModel::StdTilKunde() {
  for (const TTekst& t : Valgte()) {
    std::error_code ec;
    if (!fs::is_regular_file(t.Fil, ec)) continue;
    std::string tekst = ReadRTFFile(t.Fil);
    if (tekst.empty()) continue;
    const std::int32_t i = kunde_.IndexOf(t.Navn);
    if (i < 0) {
      kunde_.AddObject(t.Navn, std::make_unique<base::TObjString>(std::move(tekst)));
    } else if (Spoerg(Med(Tekster().Overskriv, t.Navn)) == platform::Answer::Yes) {
      SaetTekst(kunde_, i, std::move(tekst));
    }
  }
}

// The order is that of the customer's list, so a position here can be used directly in
// ValgteKunde.
std::vector<std::string> TTeksterModel::KundeNavne() const {
  std::vector<std::string> navne;
  for (std::uint16_t i = 0; i < kunde_.Count(); ++i) navne.push_back(kunde_.GetString(i));
  return navne;
}

// tekst is both input and result, and is assigned only at the very end. The file is read before it
// is deleted, and an empty reading counts as a failure so that the earlier text is not lost.
bool TTeksterModel::RedigerKundetekst(const std::string& navn, std::string& tekst) {
  const std::string fil = platform::joinPath(privatMappe_, PrivatFilnavn(navn));
  try {
    CreateRTFFile(fil, tekst, true);
  } catch (const std::exception&) {
    Fortael(platform::MessageKind::Error, Med(Tekster().Aaben, navn));
    return false;
  }
  rediger_(fil);
  std::string laest = ReadRTFFile(fil);
  DeleteRTFFile(fil);
  if (laest.empty()) {
    Fortael(platform::MessageKind::Warning,
            navn + " kunne ikke læses efter redigeringen. Den tidligere udgave er bevaret.");
    return false;
  }
  tekst = std::move(laest);
  return true;
}

void TTeksterModel::KundeVis() {
  if (!KanKundeVis()) return;
  const int i = ValgteKunde.front();
  if (i < 0 || i >= kunde_.Count()) return;
  // A copy: if editing fails, the list keeps its text with the codes still in it.
  std::string tekst = TekstAf(kunde_, i);
  // A work plan is shown and kept with the customer's values in place of its codes.
  if (art_ == TDokumentArt::Arbejdsplan && koder_) tekst = koder_(tekst);
  if (RedigerKundetekst(kunde_.GetString(static_cast<std::uint16_t>(i)), tekst)) SaetTekst(kunde_, i, std::move(tekst));
}

// The name is not held to the file name rules, since it is a list key and PrivatFilnavn adapts it
// for editing. The entry is added only after a successful edit.
bool TTeksterModel::KundeOpret(const std::string& navn) {
  if (navn.empty() || kunde_.IndexOf(navn) >= 0) return false;
  std::string tekst;
  if (!RedigerKundetekst(navn, tekst)) return false;
  kunde_.AddObject(navn, std::make_unique<base::TObjString>(std::move(tekst)));
  return true;
}

void TTeksterModel::KundeSlet() {
  if (!KanKundeSlet() || Spoerg("Ønskes de(n) valgte fil(er) slettet?") != platform::Answer::Yes) return;
  // Names are gathered first because each deletion shifts the positions after it: with A, B, C and
  // positions 1 and 2 selected, deleting B moves C to 1, and position 2 would then miss it.
  std::vector<std::string> navne;
  for (int i : ValgteKunde)
    if (i >= 0 && i < kunde_.Count()) navne.push_back(kunde_.GetString(static_cast<std::uint16_t>(i)));
  for (const std::string& navn : navne) {
    const std::int32_t i = kunde_.IndexOf(navn);
    if (i >= 0) kunde_.Delete(i);
  }
  ValgteKunde.clear();
}

}  // namespace quarel::accounting
