/*
 * Reads and changes ini files by parsing the whole text into lines, working on those lines and
 * writing the whole text back. The readers load a new document at each call, so nothing is kept
 * between calls; changes to single entries go through update, which commits only when the change
 * reports one. Reading, setting and deleting all find their line through find and findIdent, so
 * they agree on which of several equal names counts. Text is UTF-8 in memory and is converted
 * where it meets the file.
 */
#include "platform/ini_file.h"

#include <functional>

#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/windows_path.h"

namespace quarel::platform {
namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  // For a blank line first is npos, and substr from there would throw.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isSectionHeader(std::string_view line) { return trim(line).starts_with('['); }

// Only for lines that isSectionHeader accepts: on a blank line substr(1) would throw. "[ Farver ]
// x" gives "Farver"; without a "]" the rest of the line is the name.
std::string_view sectionName(std::string_view line) {
  std::string_view t = trim(line).substr(1);
  return trim(t.substr(0, t.find(']')));
}

// The ident and value of a key line; false for blank, comment and other lines.
bool splitKeyLine(std::string_view line, std::string_view& ident, std::string_view& value) {
  const std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '[') return false;
  // The first "=" divides the line, so "a=b=c" is ident "a" with value "b=c".
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  ident = trim(t.substr(0, eq));
  value = trim(t.substr(eq + 1));
  // The length test keeps a lone quote from counting as both ends of a pair. Trimming came first,
  // so blanks inside the quotes survive.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return true;
}

std::string oneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// "C:x.ini" is not bare although it has no slash, because its second character is a colon.
bool isBareName(const std::string& name) {
  return name.find_first_of("/\\") == std::string::npos && !(name.size() >= 2 && name[1] == ':');
}

// The end-of-file byte that DOS editors and copies put after the last line.
constexpr char kDosFileEnd = '\x1A';

std::string_view withoutDosFileEnd(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == kDosFileEnd) bytes.remove_suffix(1);
  return bytes;
}

std::optional<IniDocument> loadDocument(const std::string& path) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) return std::nullopt;
  return IniDocument(cp1252ToUtf8(withoutDosFileEnd(bytes)));
}

// One locked change of the file; change answers whether it changed anything.
void update(const std::string& path, const std::function<bool(IniDocument&)>& change) {
  // The document is parsed from what the update object holds, not from an earlier load, so change
  // decides on the text it will replace.
  LockedFileUpdate upd(path);
  IniDocument doc(cp1252ToUtf8(withoutDosFileEnd(upd.contents())));
  if (change(doc)) upd.commit(utf8ToCp1252(doc.text()));
}

}  // namespace

// A last line without a line end is kept, and a final line feed adds no empty line: "a\nb" and
// "a\nb\n" both give two lines, which text() writes alike.
IniDocument::IniDocument(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    pos = end + 1;
  }
}

std::string IniDocument::text() const {
  std::string out;
  for (const auto& l : lines_) out += l + "\r\n";
  return out;
}

// The range runs from the header up to the next header of whatever name. With the lines "[A]",
// "x=1", "[B]", looking for "a" gives {0, 2}. A later section of the same name is not reached.
std::optional<IniDocument::Range> IniDocument::find(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!isSectionHeader(lines_[i]) || !sameNameIgnoringCase(sectionName(lines_[i]), trim(section))) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !isSectionHeader(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

// The result is an index into lines_, not into the range, and holds only until lines are inserted
// or erased.
std::optional<std::size_t> IniDocument::findIdent(const Range& r, std::string_view ident) const {
  for (std::size_t i = r.header + 1; i < r.end; ++i) {
    std::string_view id, v;
    if (splitKeyLine(lines_[i], id, v) && sameNameIgnoringCase(id, trim(ident))) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view ident) const {
  const auto r = find(section);
  if (!r) return std::nullopt;
  const auto i = findIdent(*r, ident);
  if (!i) return std::nullopt;
  std::string_view id, v;
  splitKeyLine(lines_[*i], id, v);
  return std::string(v);
}

bool IniDocument::hasSection(std::string_view section) const { return find(section).has_value(); }

// An ident that stands twice in the section is listed twice, though value answers with the first.
std::vector<std::string> IniDocument::idents(std::string_view section) const {
  std::vector<std::string> out;
  if (const auto r = find(section))
    for (std::size_t i = r->header + 1; i < r->end; ++i) {
      std::string_view id, v;
      if (splitKeyLine(lines_[i], id, v)) out.emplace_back(id);
    }
  return out;
}

void IniDocument::setValue(std::string_view section, std::string_view ident, std::string_view value) {
  // Line breaks are replaced before the look-up, so the names searched for are the ones that would
  // be written.
  const std::string sec = oneLine(trim(section)), id = oneLine(trim(ident)), val = oneLine(value);
  const auto r = find(sec);
  if (!r) {
    lines_.push_back("[" + sec + "]");
    lines_.push_back(id + "=" + val);
    return;
  }
  if (const auto i = findIdent(*r, id)) {
    std::string_view oldId, oldValue;
    splitKeyLine(lines_[*i], oldId, oldValue);
    // The ident keeps its spelling on disk: setting "FARVE" to 2 over "Farve=1" gives "Farve=2".
    // oldId points into this very line, so it is copied before the line is replaced.
    lines_[*i] = std::string(oldId) + "=" + val;
    return;
  }
  // Blank lines that part this section from the next stay behind the new key. In "[A]", "x=1", "",
  // "[B]" the end is 3, at steps back to 2, and the key goes in above the blank line.
  std::size_t at = r->end;
  while (at > r->header + 1 && trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), id + "=" + val);
}

bool IniDocument::deleteKey(std::string_view section, std::string_view ident, bool eraseEmptySection) {
  const auto r = find(section);
  if (!r) return false;
  const auto i = findIdent(*r, ident);
  if (!i) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*i));
  // A section counts as empty when no key line is left, so its comments go with it. The range in r
  // is stale after the erase; eraseSection looks the section up again.
  if (eraseEmptySection && idents(section).empty()) eraseSection(section);
  return true;
}

bool IniDocument::eraseSection(std::string_view section) {
  const auto r = find(section);
  if (!r) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(r->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(r->end));
  return true;
}

std::string iniFilePath(const std::string& name) {
  if (isBareName(name)) return resolvePathCase(joinPath(windowsFolder(), name));
  return mapWindowsPath(name);
}

bool iniBytesDamaged(std::string_view bytes) {
  for (const char c : withoutDosFileEnd(bytes)) {
    // Without the cast, letters above 127 would be negative where char is signed, and would count
    // as control characters.
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 && b != '\t' && b != '\r' && b != '\n') return true;
  }
  return false;
}

bool iniFileDamaged(const std::string& name) {
  std::string bytes;
  return !name.empty() && readWholeFile(iniFilePath(name), bytes) && iniBytesDamaged(bytes);
}

std::optional<std::string> iniReadString(const std::string& name, std::string_view section, std::string_view ident) {
  if (name.empty()) return std::nullopt;
  const auto doc = loadDocument(iniFilePath(name));
  return doc ? doc->value(section, ident) : std::nullopt;
}

std::vector<std::string> iniReadSection(const std::string& name, std::string_view section) {
  if (name.empty()) return {};
  const auto doc = loadDocument(iniFilePath(name));
  return doc ? doc->idents(section) : std::vector<std::string>{};
}

void iniWriteString(const std::string& name, std::string_view section, std::string_view ident,
                    std::string_view value) {
  if (name.empty()) throw IoError("write: no ini file named", oserror::kFileNotFound);
  // The Windows folder always exists on Windows; here it may still have to be made.
  if (isBareName(name)) ensureOwnFolder(windowsFolder());
  update(iniFilePath(name), [&](IniDocument& doc) {
    // A value that already reads as written costs no replacement of the file.
    if (doc.value(section, ident) == value) return false;
    // A missing ident differs even from an empty value in the test above, so writing an empty
    // value still adds "ident=".
    doc.setValue(section, ident, value);
    return true;
  });
}

void iniReplaceFile(const std::string& name, const IniDocument& doc) {
  if (name.empty()) throw IoError("write: no ini file named", oserror::kFileNotFound);
  if (isBareName(name)) ensureFolder(windowsFolder());
  // The old contents are not looked at, so this also replaces a file whose bytes iniBytesDamaged
  // rejects.
  LockedFileUpdate upd(iniFilePath(name));
  upd.commit(utf8ToCp1252(doc.text()));
}

bool iniDeleteKey(const std::string& name, std::string_view section, std::string_view ident, bool eraseEmptySection) {
  if (name.empty()) return false;
  const std::string path = iniFilePath(name);
  // This first look keeps the update from being opened when there is nothing to delete. The file
  // may change before the update holds it, so the answer comes from the change itself.
  const auto doc = loadDocument(path);
  if (!doc || !doc->value(section, ident)) return false;
  bool deleted = false;
  update(path, [&](IniDocument& d) { return deleted = d.deleteKey(section, ident, eraseEmptySection); });
  return deleted;
}

bool iniEraseSection(const std::string& name, std::string_view section) {
  if (name.empty()) return false;
  const std::string path = iniFilePath(name);
  const auto doc = loadDocument(path);
  if (!doc || !doc->hasSection(section)) return false;
  bool erased = false;
  // The assignment serves twice: it tells update whether to commit and keeps the answer for the
  // caller.
  update(path, [&](IniDocument& d) { return erased = d.eraseSection(section); });
  return erased;
}

}  // namespace quarel::platform
