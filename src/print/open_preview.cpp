/*
 * Decides what the preview pane of a file dialog shows, and supplies the language texts and file
 * filters that go with it. UpdatePreview takes the current FileName, sorts it by extension and
 * returns a description of the pane: text, a picture file, a sound file or a "no preview" message.
 * Texts are chosen by language id, falling back to the primary language and then to a default. The
 * customer-file functions share one program name and income year, which InitialiserQVPreview must
 * set before QVBuildFilter is called.
 */
#include "print/open_preview.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::print {
namespace {

// Changes the letters A to Z only, so the bytes of multi-byte characters stay intact and the
// result does not depend on the locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool Contains(const std::vector<std::string>& list, const std::string& ext) {
  // Lowers the list's entries but not ext, so the caller must pass ext in lower case.
  return std::any_of(list.begin(), list.end(), [&](const std::string& e) { return Lower(e) == ext; });
}

std::string Hex4(unsigned value) {
  char buf[8];
  // The mask limits the value to 16 bits, so there are exactly four digits and the buffer is large
  // enough; 0x406 gives "0406".
  std::snprintf(buf, sizeof buf, "%04X", value & 0xFFFFu);
  return buf;
}

// The first bytes of a file (at most max); false when it cannot be read.
bool ReadHead(const std::string& path, std::size_t max, std::string& bytes) {
  // Binary mode keeps the bytes as they are in the file, without translation of line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.resize(max);
  in.read(bytes.data(), static_cast<std::streamsize>(max));
  // A file shorter than max sets the end and fail flags but not bad, so it still counts as read.
  // The string is then cut to the bytes that came in; an empty file gives true and no bytes.
  if (in.bad()) return false;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

// Keys are language ids of four hex digits. Each language is listed under its primary id (0007)
// and one full id (0407); a variant such as 0807 has no entry and finds its text through 0007.
const TLanguageTexts kNoPreviewTexts = {{"Default", "No preview"},       {"0006", "Ingen visning"},
                                        {"0406", "Ingen visning"},       {"0007", "Keine Vorschau"},
                                        {"0407", "Keine Vorschau"},      {"0009", "No preview"},
                                        {"0409", "No preview"},          {"000C", "Rien de montrer"},
                                        {"040C", "Rien de montrer"},     {"0013", "Geen voorbeeld"},
                                        {"0413", "Geen voorbeeld"}};
const TLanguageTexts kPreviewCaptions = {{"Default", "Preview:"}, {"0006", "Prøvevisning:"}, {"0406", "Prøvevisning:"},
                                         {"0007", "Vorschau:"},   {"0407", "Vorschau:"},     {"0009", "Preview:"},
                                         {"0409", "Preview:"},    {"000C", "Épreuve:"},      {"040C", "Épreuve:"},
                                         {"0013", "Voorbeeld:"},  {"0413", "Voorbeeld:"}};
const TLanguageTexts kScaleHints = {{"Default", "Scale to fit"},   {"0006", "Komprimér størrelse"},
                                    {"0406", "Komprimér størrelse"}, {"0007", "Größe anpassen"},
                                    {"0407", "Größe anpassen"},    {"0009", "Scale to fit"},
                                    {"0409", "Scale to fit"},      {"000C", "Compression"},
                                    {"040C", "Compression"},       {"0013", "Opschalen"},
                                    {"0413", "Opschalen"}};
const TLanguageTexts kWordWrapHints = {{"Default", "Word-wrap"},        {"0006", "Liniedeling"},
                                       {"0406", "Liniedeling"},         {"0007", "Zeilenumbruch"},
                                       {"0407", "Zeilenumbruch"},       {"0009", "Word-wrap"},
                                       {"0409", "Word-wrap"},           {"000C", "Division de lignes"},
                                       {"040C", "Division de lignes"},  {"0013", "Regels afbreken"},
                                       {"0413", "Regels afbreken"}};
const TLanguageTexts kShowPreviewHints = {{"Default", "Show Preview"},      {"0006", "Vis prøve"},
                                          {"0406", "Vis prøve"},           {"0007", "Vorschau"},
                                          {"0407", "Vorschau"},            {"0009", "Show Preview"},
                                          {"0409", "Show Preview"},        {"000C", "Montrer l'epreuve"},
                                          {"040C", "Montrer l'epreuve"},   {"0013", "Toon Voorbeeld"},
                                          {"0413", "Toon Voorbeeld"}};

// These are previewed whatever picture types are set. An extension added here also needs a branch
// in UpdatePreview, or its files end at the "no preview" text; for plain text an entry in
// kTextExtensions is enough.
const char* const kFixedExtensions[] = {"txt", "ini", "inf", "bat", "log", "pas", "dpr", "dpk", "rtf", "wav"};
const char* const kTextExtensions[] = {"txt", "rtf", "ini", "inf", "bat", "log", "pas", "dpr", "dpk"};

struct TQVState {
  bool Initialized = false;
  std::string ProgramName;
  std::int32_t IncomeYear = 0;
};

TQVState& QVState() {
  // Made at the first call and kept for the rest of the program, so the functions below see the
  // same values.
  static TQVState state;
  return state;
}

}  // namespace

// ---- language texts

std::string LocalText(const TLanguageTexts& list, const std::string& languageId, const std::string& primaryId) {
  // Must come first, since front() further down needs at least one entry.
  if (list.empty()) return {};
  // The keys form the outer loop, so an exact id wins over the primary id wherever the two stand
  // in the list. If not even "Default" is there, the first entry is used.
  for (const std::string& key : {languageId, primaryId, std::string("Default")})
    for (const auto& [id, text] : list)
      if (base::UpperStr(id) == base::UpperStr(key)) return text;
  return list.front().second;
}

std::string PrimaryLanguageId(const std::string& languageId) {
  unsigned value = 0;
  std::sscanf(languageId.c_str(), "%x", &value);
  // The low 10 bits of a language id are the primary language: 0407 gives 0007. Text that is not
  // hex leaves value at 0 and gives "0000", which the built-in lists answer with their default
  // text.
  return Hex4(value & 0x3FFu);
}

std::string LanguageIdOf(const std::string& language, const std::string& country) {
  struct TLanguage {
    const char* Code;
    unsigned Primary;
  };
  static const TLanguage languages[] = {{"da", 0x06}, {"de", 0x07}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B},
                                        {"fr", 0x0C}, {"is", 0x0F}, {"it", 0x10}, {"nl", 0x13}, {"nb", 0x14},
                                        {"no", 0x14}, {"nn", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"sv", 0x1D}};
  // The sub-languages other than the first that the dialogs' lists can tell apart.
  struct TVariant {
    const char* Code;
    const char* Country;
    unsigned Sub;
  };
  // A country without a row here keeps sub-language 1, so an unlisted country is treated like the
  // language's main one.
  static const TVariant variants[] = {{"en", "GB", 2}, {"de", "CH", 2}, {"de", "AT", 3}, {"fr", "BE", 2},
                                      {"fr", "CA", 3}, {"fr", "CH", 4}, {"nl", "BE", 2}, {"nn", "NO", 2},
                                      {"sv", "FI", 2}};
  const std::string lang = Lower(language);
  for (const TLanguage& l : languages) {
    if (lang != l.Code) continue;
    unsigned sub = 1;
    for (const TVariant& v : variants)
      if (lang == v.Code && base::UpperStr(country) == v.Country) sub = v.Sub;
    // The sub-language sits above the 10 bits of the primary language: Danish is 1 and 0x06, which
    // gives 0406; German in Austria is 3 and 0x07, which gives 0C07. An unknown language ends in
    // 0409, English.
    return Hex4((sub << 10) | l.Primary);
  }
  return "0409";
}

// ---- rich text

std::string RtfToPlainText(const std::string& rtf) {
  std::string out;
  // Per group: whether its text is skipped (font tables, pictures, destinations marked "\*").
  std::vector<bool> skip{false};
  std::size_t pendingSkipChars = 0;
  std::int32_t unicodeSkip = 1;
  std::size_t i = 0;
  auto emit = [&](char32_t cp) {
    if (pendingSkipChars > 0) {
      --pendingSkipChars;
      return;
    }
    if (!skip.back()) platform::utf8Append(out, cp);
  };
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      // A group inside a skipped group is skipped too, hence the copy of the outer state.
      skip.push_back(skip.back());
      ++i;
      continue;
    }
    if (c == '}') {
      // The outermost entry stays even when there are too many closing braces, because skip.back()
      // needs one.
      if (skip.size() > 1) skip.pop_back();
      ++i;
      continue;
    }
    // Line ends in the RTF source are mere layout; breaks in the text come from control words such
    // as "\par".
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      std::size_t next = i;
      emit(platform::utf8Next(rtf, next));
      i = next;
      continue;
    }
    // A control symbol or word.
    ++i;
    // A backslash as the very last byte has nothing to escape; this can happen when only the head
    // of a file was read.
    if (i >= rtf.size()) break;
    const char s = rtf[i];
    if (s == '\\' || s == '{' || s == '}') {
      emit(static_cast<unsigned char>(s));
      ++i;
      continue;
    }
    if (s == '*') {
      // Marks the group that is open now, so its remaining text and the groups within it are left
      // out until its closing brace.
      skip.back() = true;
      ++i;
      continue;
    }
    if (s == '\'') {
      // A byte of code page 1252 written as two hex digits: "\'e6" is 0xE6 and gives æ.
      unsigned value = 0;
      if (i + 2 < rtf.size() + 1 && std::sscanf(rtf.substr(i + 1, 2).c_str(), "%2x", &value) == 1)
        emit(platform::cp1252ToCodePoint(static_cast<unsigned char>(value)));
      i += 3;
      continue;
    }
    if (s == '~') {
      emit(U'\u00A0');
      ++i;
      continue;
    }
    if (!((s >= 'a' && s <= 'z') || (s >= 'A' && s <= 'Z'))) {
      ++i;  // other control symbols ("\-", "\_") print nothing here
      continue;
    }
    std::size_t end = i;
    while (end < rtf.size() && ((rtf[end] >= 'a' && rtf[end] <= 'z') || (rtf[end] >= 'A' && rtf[end] <= 'Z'))) ++end;
    // The whole run of letters is taken before comparing, so "\pard" is not mistaken for "\par".
    const std::string word = rtf.substr(i, end - i);
    bool hasParam = false;
    long param = 0;
    std::size_t p = end;
    if (p < rtf.size() && (rtf[p] == '-' || (rtf[p] >= '0' && rtf[p] <= '9'))) {
      const std::size_t start = p;
      ++p;
      while (p < rtf.size() && rtf[p] >= '0' && rtf[p] <= '9') ++p;
      param = std::strtol(rtf.substr(start, p - start).c_str(), nullptr, 10);
      hasParam = true;
    }
    // One space after a control word ends the word and is not text; a second space would be kept.
    if (p < rtf.size() && rtf[p] == ' ') ++p;
    i = p;
    // Table rows become lines and cells become tabs, so two cells a and b in a row give a, tab, b,
    // tab, line feed.
    if (word == "par" || word == "line" || word == "row") {
      if (!skip.back()) out += '\n';
    } else if (word == "tab" || word == "cell") {
      if (!skip.back()) out += '\t';
    } else if (word == "uc" && hasParam) {
      // A negative count would become a huge number when converted to std::size_t below and
      // swallow the rest of the text.
      unicodeSkip = static_cast<std::int32_t>(std::max(0L, param));
    } else if (word == "u" && hasParam) {
      // The parameter is a signed 16-bit number, so values from 32768 up are written as negative
      // ones: -4051 stands for 61485.
      emit(static_cast<char32_t>(param < 0 ? param + 65536 : param));
      pendingSkipChars = static_cast<std::size_t>(unicodeSkip);
    } else if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
               word == "header" || word == "footer" || word == "listtable" || word == "listoverridetable" ||
               word == "object" || word == "themedata" || word == "datastore" || word == "xmlnstbl") {
      // These words open groups that hold tables, pictures or other data rather than body text.
      // The text counts again once the group closes.
      skip.back() = true;
    }
  }
  return out;
}

// ---- the pane

TPBOpenPreview::TPBOpenPreview()
    : NoPreviewTexts(kNoPreviewTexts),
      PreviewCaptions(kPreviewCaptions),
      ScaleHints(kScaleHints),
      WordWrapHints(kWordWrapHints),
      ShowPreviewButtonHints(kShowPreviewHints),
      Titles({{"Default", ""}}) {
  // Fills the list of previewable extensions with the fixed ones, so text and sound files work
  // before a caller has named picture types.
  SetPictureExtensions({});
}

void TPBOpenPreview::SetLanguageId(const std::string& languageId) {
  languageId_ = base::UpperStr(languageId);
  // Derived here so that the two ids change together; the text lookup needs both.
  primaryId_ = PrimaryLanguageId(languageId_);
}

void TPBOpenPreview::SetPictureExtensions(const std::vector<std::string>& extensions) {
  pictureExtensions_.clear();
  for (const std::string& e : extensions) pictureExtensions_.push_back(Lower(e));
  // Built anew from the pictures and the fixed extensions, so a second call replaces the earlier
  // picture types instead of adding to them.
  previewExtensions_ = pictureExtensions_;
  for (const char* e : kFixedExtensions) previewExtensions_.emplace_back(e);
}

std::string TPBOpenPreview::CentredMessage(const std::string& text, std::int32_t height, std::int32_t fontHeight) {
  std::string lines;
  if (fontHeight > 0) {
    // Half the lines that fit, less one, go above the text: height 104 and font height 10 give n =
    // 5 and so 4 line feeds. A pane too low for that gets the bare text, as does a font height of
    // 0 or less, which must not reach the division.
    const std::int32_t n = (height - 4) / fontHeight / 2;
    for (std::int32_t k = 1; k < n; ++k) lines += '\n';
  }
  return lines + text;
}

// The order of the cases matters: the caller's own extensions come before the built-in ones, so
// OnPreview can take over "txt" as well. A case that delivers something sets made; whatever leaves
// it false ends in the "no preview" text.
TPanePreview TPBOpenPreview::UpdatePreview() {
  TPanePreview pane;
  bool made = false;
  const std::filesystem::path path(FileName);
  std::string ext = path.extension().string();
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  ext = Lower(ext);
  std::error_code ec;
  // The overload with an error code reports false for an unreadable path instead of throwing.
  const bool exists = !FileName.empty() && std::filesystem::is_regular_file(path, ec);
  if (exists && ShowPreview) {
    if (Contains(CustomPreviewExtensions, ext) && OnPreview) {
      // Cleared first, so that a handler which sets nothing does not show the text or background
      // of an earlier file.
      previewText_.clear();
      previewBackground_.reset();
      try {
        OnPreview(*this, ext);
        pane.Kind = TPanePreview::TKind::Text;
        pane.Text = previewText_;
        pane.TextBackground = previewBackground_;
        made = true;
      } catch (const std::exception&) {
        // A failing handler costs only the preview, not the dialog; an exception not derived from
        // std::exception still passes out.
        made = false;
      }
    } else if (!Contains(previewExtensions_, ext)) {
      // For a type without a preview the name of the file type is shown. Without a FileTypeName
      // function, or when it gives only blanks, the "no preview" text takes its place.
      const std::string name = FileTypeName ? base::TrimBlanks(FileTypeName(FileName)) : std::string();
      if (!name.empty()) {
        pane.Text = name;
        made = true;
      }
    } else if (Contains(pictureExtensions_, ext)) {
      pane.Kind = TPanePreview::TKind::Picture;
      pane.PictureFile = FileName;
      made = true;
    } else if (std::find(std::begin(kTextExtensions), std::end(kTextExtensions), ext) != std::end(kTextExtensions)) {
      std::string bytes;
      // Reads no more than kMaxPreviewBytes, so a large log does not hold up the dialog; the text
      // may therefore stop in the middle.
      if (ReadHead(FileName, kMaxPreviewBytes, bytes)) {
        pane.Kind = TPanePreview::TKind::Text;
        pane.Text = ext == "rtf" ? RtfToPlainText(bytes) : platform::externalTextToUtf8(bytes);
        made = true;
      }
    } else if (ext == "wav") {
      pane.Text = FileTypeName ? base::TrimBlanks(FileTypeName(FileName)) : std::string();
      pane.SoundFile = FileName;
      // Counts as made even when the type name is empty, because the sound file can still be
      // played.
      made = true;
    }
  }
  if (!made) {
    // Starts from a fresh pane, so nothing that a failed case had already filled in is left beside
    // the message.
    pane = TPanePreview{};
    pane.Text = Local(NoPreviewTexts);
  }
  return pane;
}

// ---- the customer-file dialog

void InitialiserQVPreview(const std::string& programName, std::int32_t incomeYear) {
  QVState() = {true, programName, incomeYear};
}

bool QVPreviewInitialized() { return QVState().Initialized; }

void CheckQVPreviewInitialized() {
  if (!QVState().Initialized) throw EQVPreviewNotInitialized();
}

std::vector<std::string> QVCustomerExtensions() {
  std::vector<std::string> list;
  // Ten first digits with nine last digits give 90 extensions, from "0D1" to "9D9". The first
  // digit matches the last digit of the year, as in the patterns of QVBuildFilter.
  for (char first = '0'; first <= '9'; ++first)
    for (char last = '1'; last <= '9'; ++last) list.push_back(std::string{first, 'D', last});
  return list;
}

std::string QVBuildFilter(std::uint8_t yearIndex, const std::set<std::uint8_t>& yearSet) {
  CheckQVPreviewInitialized();
  const TQVState& s = QVState();
  // Index 2 is the income year itself, 1 the year before and 3 the year after. The last digit goes
  // into the pattern, so a year ending in 3 gives "*.3D*".
  const std::string year = std::to_string(s.IncomeYear + yearIndex - 2);
  const std::string y = year.substr(year.size() - 1);
  std::string filter = s.ProgramName + " " + year + " kundefil " + "(*." + y + "D*)|*." + y + "D*|";
  // The entry for customer files of every year is left out when yearSet holds this year alone.
  if (!(yearSet.size() == 1 && yearSet.count(yearIndex) == 1))
    filter += s.ProgramName + " kundefil (*.*D*)|*.*D*|";
  return filter + "Alle filer (*.*)|*.*";
}

std::vector<std::string> QtNameFilters(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Running up to and including the size lets a bar at the very end give a last, empty part.
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<std::string> out;
  // Parts are taken in pairs of description and patterns; a single part left over, such as the
  // empty one after a closing bar, is dropped.
  for (std::size_t k = 0; k + 1 < parts.size(); k += 2) {
    std::string patterns = parts[k + 1];
    // Qt separates the patterns of a filter by spaces, not semicolons.
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    const std::string& description = parts[k];
    const std::string tail = "(" + patterns + ")";
    // A description that already ends in its patterns is kept, so "Alle filer (*.*)" does not get
    // them twice, while "Text" with "*.txt;*.ini" becomes "Text (*.txt *.ini)". The size test
    // comes first because the subtraction would wrap round for a shorter description.
    if (description.size() >= tail.size() && description.compare(description.size() - tail.size(), tail.size(), tail) == 0)
      out.push_back(description);
    else
      out.push_back(description + " " + tail);
  }
  return out;
}

}  // namespace quarel::print
