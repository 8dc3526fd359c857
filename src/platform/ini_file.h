#pragma once
// Ini files with the semantics of the Windows profile routines: sections and idents compare
// case-insensitively, the first of equal sections or idents counts, lines starting with ";" are comments,
// values are trimmed and lose one pair of enclosing quotes, and there are no escapes. A write keeps every
// other line of the file as it was. On disk the files are Windows-1252 with CR LF line ends; every change
// is one locked, atomic rewrite (platform/atomic_file.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::platform {

// An ini file's text in memory (UTF-8).
class IniDocument {
 public:
  IniDocument() = default;
  // Lines end in CR LF or LF.
  explicit IniDocument(std::string_view text);
  // The lines with CR LF behind each.
  std::string text() const;

  std::optional<std::string> value(std::string_view section, std::string_view ident) const;
  bool hasSection(std::string_view section) const;
  // The idents of the section, in file order.
  std::vector<std::string> idents(std::string_view section) const;

  // Replaces the ident's value, or adds the ident behind the section's last line, or adds the section at
  // the end. Line breaks in section, ident and value become blanks, so a value cannot make lines of its own.
  void setValue(std::string_view section, std::string_view ident, std::string_view value);
  // Removes the ident's line; with eraseEmptySection also the section when no ident is left in it.
  bool deleteKey(std::string_view section, std::string_view ident, bool eraseEmptySection);
  // Removes the section's header and every line up to the next section.
  bool eraseSection(std::string_view section);

 private:
  struct Range {
    std::size_t header;  // index of the "[section]" line
    std::size_t end;     // one past the section's last line
  };
  std::optional<Range> find(std::string_view section) const;
  std::optional<std::size_t> findIdent(const Range& r, std::string_view ident) const;

  std::vector<std::string> lines_;
};

// Where an ini file lies: a bare name is in the Windows folder, as the Windows profile routines take it;
// any other name goes through mapWindowsPath.
std::string iniFilePath(const std::string& name);

// True when the bytes are no ini text: they hold a control character other than tab and the line ends,
// as random bytes or a file a crash left half-written do, and no editor writes into an ini file. One DOS
// end-of-file byte (0x1A) at the very end is part of a text file, and is read as its end.
bool iniBytesDamaged(std::string_view bytes);
// The same for the file; false when it is missing. A file that cannot be read raises IoError.
bool iniFileDamaged(const std::string& name);

// Reading: a missing file, section or ident gives nothing. A file that cannot be read raises IoError.
std::optional<std::string> iniReadString(const std::string& name, std::string_view section, std::string_view ident);
std::vector<std::string> iniReadSection(const std::string& name, std::string_view section);

// Writing raises IoError when the file cannot be written (a read-only file, a missing folder); the file
// then stays as it was.
void iniWriteString(const std::string& name, std::string_view section, std::string_view ident,
                    std::string_view value);
// Replaces the whole file by the text in one step (locked, through a work file beside it); raises IoError,
// the old file intact.
void iniReplaceFile(const std::string& name, const IniDocument& doc);
// Both answer whether something was removed; a missing file is left missing.
bool iniDeleteKey(const std::string& name, std::string_view section, std::string_view ident, bool eraseEmptySection);
bool iniEraseSection(const std::string& name, std::string_view section);

}  // namespace quarel::platform
