/*
 * Keeps a tree of keys and named values in one text file per root. Readers go through load, which
 * parses the whole file into a flat list of keys; a parent is implied by the paths below it and
 * need not have a block of its own. Writers hand update a function that changes the list while the
 * file is locked, and the file is written again as a whole when that function reports a change. A
 * store that does not parse takes the same path from both sides: it is moved aside under the lock
 * and the root goes on empty. No parsed store is kept between calls, so a reader sees what other
 * programs have written since.
 */
#include "platform/registry.h"

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string_view>

#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/damaged_file.h"
#include "platform/file_info.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::platform {
namespace {

// One block of the file. path is the full path from the root with single backslashes between its
// parts, and an empty path holds the root's own values. The values keep their order in the file.
struct Key {
  std::string path;
  std::vector<std::pair<std::string, RegistryValue>> values;
};

using Store = std::vector<Key>;

// It starts with a semicolon so that parse skips it, and ends in a newline so that the first key
// block stands on a line of its own.
constexpr std::string_view kHeader =
    "; Quarel registry store (UTF-8): [key] blocks with values name=dword:n, name=sz:text, name=hex:bytes\n";

const char* hexDigits = "0123456789abcdef";

// Makes text fit on one line of the store: control characters, the percent sign and the characters
// of alsoEscaped become a percent sign and two hex digits. With "=" in alsoEscaped, "a=b" becomes
// "a%3db". Bytes from 128 up stay as they are, so UTF-8 text remains readable in the file.
std::string escape(std::string_view text, std::string_view alsoEscaped) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Without the cast a byte above 127 could be negative, and would pass the test for control
    // characters and index hexDigits out of its range.
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127 || c == '%' || alsoEscaped.find(c) != std::string_view::npos) {
      out += '%';
      out += hexDigits[b >> 4];
      out += hexDigits[b & 15];
    } else {
      out += c;
    }
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The reverse of escape; hex digits of either case are taken. On false, out holds only what came
// before the bad sequence, so callers must not use it.
bool unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two digits must follow the percent sign: "%4" has size 2 and fails at i = 0, while "%41" has
    // size 3 and gives "A".
    if (i + 2 >= text.size()) return false;
    const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Takes decimal digits with an optional minus, no plus and no spaces. value is left untouched when
// the text is refused.
bool parseInt32(std::string_view text, std::int32_t& value) {
  if (text.empty()) return false;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) i = 1;
  if (i == text.size()) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Checked after each digit, so v cannot overflow its 64 bits however long the text is.
    // 2147483648 itself has to pass here because -2147483648 is a valid value; without the minus
    // it is refused below.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// Only the first colon divides kind from data, so "sz:a:b" is the string "a:b". An unknown kind
// gives false, which parse treats as damage to the whole store. value may already have been
// changed when false is returned.
bool parseValue(std::string_view text, RegistryValue& value) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = text.substr(0, colon), data = text.substr(colon + 1);
  if (kind == "dword") {
    value = RegistryValue::ofInteger(0);
    return parseInt32(data, value.integer);
  }
  if (kind == "sz") {
    value = RegistryValue::ofString({});
    return unescape(data, value.data);
  }
  if (kind == "hex") {
    // Two digits make a byte, so an odd count cannot be right, and the loop below may read i + 1
    // without a further check. No digits at all is a valid empty value.
    if (data.size() % 2 != 0) return false;
    std::string bytes;
    for (std::size_t i = 0; i < data.size(); i += 2) {
      const int hi = hexValue(data[i]), lo = hexValue(data[i + 1]);
      if (hi < 0 || lo < 0) return false;
      bytes += static_cast<char>(hi * 16 + lo);
    }
    value = RegistryValue::ofBinary(std::move(bytes));
    return true;
  }
  return false;
}

// Writes what parseValue reads back to the same value. The bytes 0x0a and 0xff become "hex:0aff".
std::string formatValue(const RegistryValue& value) {
  switch (value.kind) {
    case RegistryValue::Kind::Integer: return "dword:" + std::to_string(value.integer);
    case RegistryValue::Kind::String: return "sz:" + escape(value.data, "");
    case RegistryValue::Kind::Binary: {
      std::string out = "hex:";
      for (const char c : value.data) {
        const auto b = static_cast<unsigned char>(c);
        out += hexDigits[b >> 4];
        out += hexDigits[b & 15];
      }
      return out;
    }
  }
  return {};
}

// Reads the whole store or raises RegistryError at the first line it cannot take; no partly read
// store is returned. Empty bytes give an empty store. Comment lines are dropped, so one added by
// hand is gone after the next commit.
Store parse(const std::string& bytes, const std::string& file) {
  Store store;
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos < bytes.size()) {
    auto end = bytes.find('\n', pos);
    // A last line without its newline is read too; pos then passes the end and the loop stops.
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Allows files saved with CRLF line ends. No data is lost by it, since escape writes a
    // carriage return inside a name or text as "%0d".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    const auto damaged = [&] {
      return RegistryError("Indstillingsfilen " + file + " er beskadiget i linje " + std::to_string(lineNo) + ".");
    };
    if (line.front() == '[') {
      // "[]" is the shortest block line and stands for the root itself, with an empty path.
      if (line.size() < 2 || line.back() != ']') throw damaged();
      Key key;
      if (!unescape(line.substr(1, line.size() - 2), key.path)) throw damaged();
      store.push_back(std::move(key));
      continue;
    }
    const auto eq = line.find('=');
    // The first plain "=" ends the name, because serialise escapes that character in names; the
    // value may contain more of them. A value before the first block belongs to no key and counts
    // as damage.
    if (store.empty() || eq == std::string_view::npos) throw damaged();
    std::string name;
    RegistryValue value;
    if (!unescape(line.substr(0, eq), name) || !parseValue(line.substr(eq + 1), value)) throw damaged();
    store.back().values.emplace_back(std::move(name), std::move(value));
  }
  return store;
}

// Names have "[" and ";" escaped as well as "=", or a name beginning with one of them would be
// read back as a key block or a comment.
std::string serialise(const Store& store) {
  std::string out(kHeader);
  for (const auto& key : store) {
    out += '[';
    out += escape(key.path, "[]");
    out += "]\n";
    for (const auto& [name, value] : key.values) out += escape(name, "=[;") + "=" + formatValue(value) + "\n";
  }
  return out;
}

// The key as a list of its parts, without empty parts.
std::vector<std::string> splitKey(const std::string& key) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos <= key.size()) {
    auto end = key.find('\\', pos);
    if (end == std::string::npos) end = key.size();
    if (end > pos) parts.push_back(key.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

// Joins the first count parts with backslashes; count must not exceed the number of parts.
std::string joinKey(const std::vector<std::string>& parts, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += (i ? "\\" : "") + parts[i];
  return out;
}

// The key without empty parts (doubled, leading and trailing backslashes).
std::string normalKey(const std::string& key) {
  const auto parts = splitKey(key);
  return joinKey(parts, parts.size());
}

// Compares full paths without regard to case and gives the first match, or null. The pointer is
// good only until the store gains or loses a key. path must be in normalKey form, since a doubled
// backslash would match nothing.
Key* findKey(Store& store, const std::string& path) {
  for (auto& k : store)
    if (sameNameIgnoringCase(k.path, path)) return &k;
  return nullptr;
}

// True when path is the key or lies below it.
bool isAtOrBelow(const std::string& path, const std::string& key) {
  // Everything lies below the root.
  if (key.empty()) return true;
  if (path.size() < key.size() || !sameNameIgnoringCase(std::string_view(path).substr(0, key.size()), key))
    return false;
  // The prefix has to end at a part's border: "A\BC" is not below "A\B", though its first three
  // characters match.
  return path.size() == key.size() || path[key.size()] == '\\';
}

// The iterator is the end of key.values when no value has that name, and does not survive a change
// to the list.
auto findValue(Key& key, const std::string& name) {
  auto it = key.values.begin();
  while (it != key.values.end() && !sameNameIgnoringCase(it->first, name)) ++it;
  return it;
}

std::string rootFolder(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? settingsFolder() : windowsFolder();
}

// A damaged store is set aside under the lock, unless a writer has replaced it by a whole one meanwhile;
// the user is told once, and the root starts again from no settings. A store that cannot be set aside
// reads as no settings and refuses every write, so that nothing of it is lost.
struct Setaside {
  Store store;
  bool usable = false;  // the name is free for a new store, or a whole one stands there now
};

// Looks at the file again under the lock, because another program may have replaced it since the
// caller met the damage. damage supplies the first sentence of the user's message.
Setaside setDamagedStoreAside(const std::string& file, const RegistryError& damage) {
  Setaside result;
  std::string aside;
  try {
    LockedFileUpdate upd(file);
    try {
      result.store = parse(upd.contents(), file);
      result.usable = true;
      return result;
    } catch (const RegistryError&) {
    }
    // Any IoError up to here leaves aside empty, and an empty aside is what marks the root as not
    // usable below.
    aside = moveDamagedFileAside(file);
  } catch (const IoError&) {
  }
  result.usable = !aside.empty();
  const std::string text = std::string(damage.what()) + " Den kan ikke bruges, og ";
  if (result.usable) {
    // Set aside, it is met no more: each damage is told once by itself.
    userInteraction().showMessage(
        MessageKind::Warning, applicationTitle(),
        text + "den er gemt som " + aside + ".\r\n\r\nProgrammet starter med standardindstillingerne; de "
               "indstillinger, der ændres fra nu af, gemmes i en ny " + file.substr(file.rfind('/') + 1) + ".");
  } else {
    // The file stays under its name and is met again by later reads and writes, hence the message
    // that is given once per file.
    tellOncePerFile(file, MessageKind::Warning,
                    text + "den kan ikke flyttes til side.\r\n\r\nProgrammet starter med standardindstillingerne, "
                           "men ændrede indstillinger kan ikke gemmes, før filen er flyttet eller slettet.");
  }
  return result;
}

// A missing file is simply an empty store. A link raises RegistryError even for a plain read,
// whereas an unreadable file gives a warning and an empty store.
Store load(RegistryRoot root) {
  const std::string file = registryFile(root);
  std::string bytes;
  try {
    // A link would have the settings read from, and written over, whatever it leads to.
    if (!readWholeFileNotLink(file, bytes)) return {};
  } catch (const IoError& e) {
    if (e.code() == oserror::kLinkRefused)
      throw RegistryError("Indstillingsfilen " + file + " er en henvisning (et link) til en anden fil og bruges ikke. "
                          "Fjern henvisningen, så opretter programmet filen igen.");
    // A folder or a file the user may not read in its place: the root holds no settings, and its writes
    // are refused as they meet the same name, so that nothing of what stands there is lost.
    const std::string grund = unreadableFileReason(file);
    tellOncePerFile(file, MessageKind::Warning,
                    "Indstillingsfilen " + file + " " + (grund.empty() ? "kan ikke læses" : grund) +
                        ", så den kan ikke bruges.\r\n\r\nProgrammet starter med standardindstillingerne, men "
                        "ændrede indstillinger kan ikke gemmes, før det, der står under navnet, er flyttet eller "
                        "slettet, eller din bruger har fået adgang til filen.");
    return {};
  }
  try {
    return parse(bytes, file);
  } catch (const RegistryError& e) {
    return setDamagedStoreAside(file, e).store;
  }
}

// The errors that mean the root cannot be written, which update answers with false. Other IoErrors
// leave update as RegistryError with their code.
bool refusal(const IoError& e) {
  return e.code() == oserror::kAccessDenied || e.code() == oserror::kWriteProtect ||
         e.code() == oserror::kPathNotFound;
}

// One locked change of a root's store. change answers whether it changed anything; answers false when the
// root cannot be written.
bool update(RegistryRoot root, const std::function<bool(Store&)>& change) {
  const std::string folder = rootFolder(root);
  // The user's own settings folder is checked as itself, never through a link; the installation's may
  // lie elsewhere.
  if (!(root == RegistryRoot::CurrentUser ? ensureOwnFolder(folder) : ensureFolder(folder))) return false;
  const std::string file = registryFile(root);
  // A store another program damages again at once is not chased for ever.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Carries the parse error out of the block that holds the lock, so that it can be dealt with
    // after the lock is gone.
    std::optional<RegistryError> damage;
    try {
      LockedFileUpdate upd(file);
      Store store;
      try {
        // Parsed afresh under the lock, so change works on the file's present state and not on
        // what an earlier load saw.
        store = parse(upd.contents(), file);
      } catch (const RegistryError& e) {
        damage = e;
      }
      if (!damage) {
        // Opening a key for writing needs the right to write, whether or not anything changes.
        if (!upd.writable()) return false;
        // True is returned also when change did nothing; callers that must know the difference
        // keep a flag of their own.
        if (change(store)) upd.commit(serialise(store));
        return true;
      }
    } catch (const IoError& e) {
      if (refusal(e)) return false;
      throw RegistryError(e.what(), e.code());
    }
    // Told outside the lock: the message may wait for the user while other programs use the store.
    if (!setDamagedStoreAside(file, *damage).usable) return false;
  }
  return false;
}

// Adds the key and its parents; parts that exist keep their spelling.
Key& createKey(Store& store, const std::string& key) {
  const auto parts = splitKey(key);
  if (parts.empty()) {  // the root's own values
    if (Key* k = findKey(store, "")) return *k;
    store.push_back(Key{});
    return store.back();
  }
  std::string spelled;
  Key* result = nullptr;
  for (std::size_t n = 1; n <= parts.size(); ++n) {
    const std::string wanted = spelled.empty() ? parts[n - 1] : spelled + "\\" + parts[n - 1];
    result = findKey(store, wanted);
    if (!result) {
      store.push_back(Key{wanted, {}});
      result = &store.back();
    }
    // Going on from the stored spelling keeps one spelling per parent: with "Software" in the
    // store, "software\X" is added as "Software\X". The text is copied, as the next push_back may
    // move the keys.
    spelled = result->path;
  }
  return *result;
}

}  // namespace

std::string registryFile(RegistryRoot root) { return joinPath(rootFolder(root), "registry.txt"); }

// True when something other than a link stands under the store's name and cannot be read. A
// missing file gives false, and so does a link, which lstat shows as itself; load raises for that
// one.
bool registryStoreUnreadable(RegistryRoot root) {
  const std::string file = registryFile(root);
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && !unreadableFileReason(file).empty();
}

// A key also exists when only something below it has a block: "A\B" alone makes "A" exist. The
// root is there without a look at the file.
bool registryKeyExists(RegistryRoot root, const std::string& key) {
  const std::string path = normalKey(key);
  if (path.empty()) return true;
  for (const auto& k : load(root))
    if (isAtOrBelow(k.path, path)) return true;
  return false;
}

std::optional<RegistryValue> registryReadValue(RegistryRoot root, const std::string& key, const std::string& name) {
  Store store = load(root);
  Key* k = findKey(store, normalKey(key));
  if (!k) return std::nullopt;
  const auto it = findValue(*k, name);
  if (it == k->values.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> registryValueNames(RegistryRoot root, const std::string& key) {
  Store store = load(root);
  std::vector<std::string> names;
  if (Key* k = findKey(store, normalKey(key)))
    for (const auto& v : k->values) names.push_back(v.first);
  return names;
}

std::vector<std::string> registrySubKeyNames(RegistryRoot root, const std::string& key) {
  const std::string path = normalKey(key);
  std::vector<std::string> names;
  for (const auto& k : load(root)) {
    if (k.path.size() <= path.size() || !isAtOrBelow(k.path, path)) continue;
    const std::size_t start = path.empty() ? 0 : path.size() + 1;
    // With path "A" and the stored key "A\B\C", start is 2 and the next backslash is at 3, which
    // gives "B". When no backslash follows, the length is larger than the rest and substr stops at
    // the end of the path.
    const std::string name = k.path.substr(start, k.path.find('\\', start) - start);
    bool known = false;
    for (const auto& n : names) known = known || sameNameIgnoringCase(n, name);
    if (!known) names.push_back(name);
  }
  return names;
}

// True means that the key is there afterwards, whether it was new or not; false means that the
// root cannot be written.
bool registryCreateKey(RegistryRoot root, const std::string& key) {
  const std::string path = normalKey(key);
  return update(root, [&](Store& store) {
    if (findKey(store, path) || path.empty()) return false;
    createKey(store, path);
    return true;
  });
}

void registryWriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                        const RegistryValue& value) {
  if (!registryWriteValues(root, {{key, name, value}}))
    throw RegistryError("The registry file " + registryFile(root) + " cannot be written.");
}

// All the writes go into one commit, so other programs see either none or all of them. When a
// value is named twice, the later write stands.
bool registryWriteValues(RegistryRoot root, const std::vector<RegistryWrite>& writes) {
  return update(root, [&](Store& store) {
    bool changed = false;
    for (const RegistryWrite& w : writes) {
      const std::string path = normalKey(w.key);
      // A value that stands as it is written costs no replacement of the file.
      if (Key* found = findKey(store, path)) {
        const auto it = findValue(*found, w.name);
        if (it != found->values.end() && it->second == w.value) continue;
      }
      Key& k = createKey(store, path);
      const auto it = findValue(k, w.name);
      if (it == k.values.end())
        k.values.emplace_back(w.name, w.value);
      else
        it->second = w.value;
      changed = true;
    }
    return changed;
  });
}

bool registryDeleteValue(RegistryRoot root, const std::string& key, const std::string& name) {
  // Looked up first so that a missing value costs no lock and no settings folder is made for it.
  // The lookup is repeated under the lock, as the value may have gone in between.
  if (!registryReadValue(root, key, name)) return false;
  const std::string path = normalKey(key);
  bool deleted = false;
  const bool written = update(root, [&](Store& store) {
    Key* k = findKey(store, path);
    if (!k) return false;
    const auto it = findValue(*k, name);
    if (it == k->values.end()) return false;
    k->values.erase(it);
    return deleted = true;
  });
  return written && deleted;
}

bool registryDeleteKey(RegistryRoot root, const std::string& key) {
  const std::string path = normalKey(key);
  // The root itself cannot be deleted: an empty path would match every key in the store.
  if (path.empty() || !registryKeyExists(root, path)) return false;
  bool deleted = false;
  const bool written = update(root, [&](Store& store) {
    const auto before = store.size();
    // Takes the key together with all keys below it, also when the key has no block of its own.
    std::erase_if(store, [&](const Key& k) { return isAtOrBelow(k.path, path); });
    return deleted = store.size() != before;
  });
  return written && deleted;
}

}  // namespace quarel::platform
