/*
 * Turns the raw bytes of an XML file into a pugixml document, settling the encoding before the
 * parser sees them. A UTF-8 mark or signs of UTF-16 or UTF-32 decide first; without them the
 * encoding name in the declaration does. Single-byte text is recoded to UTF-8, and an encoding
 * name not listed here ends the load before parsing. An empty optional means success.
 */
#include "base/xml_dokument.h"

#include <pugixml.hpp>

#include <string_view>

#include "platform/codec.h"

namespace quarel::base {

namespace {

bool StartsWith(const std::string& bytes, std::string_view prefix) {
  return bytes.compare(0, prefix.size(), prefix) == 0;
}

// The encoding named in the XML declaration at the start of the bytes, lower case; empty when none.
std::string DeclaredEncoding(const std::string& bytes) {
  if (!StartsWith(bytes, "<?xml")) return {};
  const auto end = bytes.find("?>");
  const std::string declaration = bytes.substr(0, end);
  auto pos = declaration.find("encoding");
  if (pos == std::string::npos) return {};
  // The 8 is the length of "encoding"; blanks around the equals sign are skipped, so encoding =
  // 'UTF-8' gives utf-8.
  pos = declaration.find_first_not_of(" \t\r\n", pos + 8);
  if (pos == std::string::npos || declaration[pos] != '=') return {};
  pos = declaration.find_first_not_of(" \t\r\n", pos + 1);
  if (pos == std::string::npos || (declaration[pos] != '"' && declaration[pos] != '\'')) return {};
  const auto close = declaration.find(declaration[pos], pos + 1);
  if (close == std::string::npos) return {};
  std::string name = declaration.substr(pos + 1, close - pos - 1);
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

}  // namespace

std::optional<XmlLaesefejl> LaesXmlDokument(pugi::xml_document& dokument, std::string bytes, bool udefra) {
  pugi::xml_encoding encoding = pugi::encoding_utf8;
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    bytes.erase(0, 3);
  } else if (!bytes.empty() && (bytes[0] == '\0' || bytes[0] == '\xFE' || bytes[0] == '\xFF' ||
                                (bytes.size() > 1 && bytes[1] == '\0'))) {
    // A zero as first or second byte points to wide characters without a mark, such as 3C 00 for
    // "<" in little-endian UTF-16. The declaration cannot be searched byte by byte then, so
    // pugixml detects the encoding.
    encoding = pugi::encoding_auto;
  } else {
    const std::string declared = DeclaredEncoding(bytes);
    // ISO-8859-1 is read as its superset Windows-1252, as the files of the suite are written.
    if (declared == "windows-1252" || declared == "cp1252" || declared == "iso-8859-1" || declared == "latin1" ||
        declared == "iso_8859-1" || declared == "l1") {
      bytes = platform::cp1252ToUtf8(bytes);
    } else if (!declared.empty() && declared != "utf-8" && declared != "utf8" && declared != "us-ascii" &&
               declared != "ascii") {
      return XmlLaesefejl{declared, 0, "unsupported encoding"};
    } else if (declared.empty() && udefra) {
      bytes = platform::externalTextToUtf8(bytes);
    }
  }
  const pugi::xml_parse_result result = dokument.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, encoding);
  // The offset counts in the bytes given to the parser, so after a cut mark or a recoding it can
  // differ from the position in the file.
  if (!result) return XmlLaesefejl{{}, result.offset, result.description()};
  return std::nullopt;
}

}  // namespace quarel::base
