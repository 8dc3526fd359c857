#pragma once
// Reading an XML document from the bytes of a file: the encoding is taken from the byte order mark or
// the XML declaration, the Western single-byte code pages through the suite's codec. No document type
// is processed and nothing is fetched.

#include <cstddef>
#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace quarel::base {

// Why the bytes gave no document.
struct XmlLaesefejl {
  std::string kodning;      // the declared encoding the suite does not read; empty for a syntax error
  std::ptrdiff_t byte = 0;  // where the parser stopped
  std::string beskrivelse;  // the parser's reason
};

// Parses the bytes: UTF-8 (the XML default), UTF-16 and UTF-32 by the parser itself, Windows-1252 and
// ISO-8859-1 through the codec. Without a declaration the bytes are UTF-8, or, with udefra, the mix of
// UTF-8 and Windows-1252 that a file from outside the suite may hold.
std::optional<XmlLaesefejl> LaesXmlDokument(pugi::xml_document& dokument, std::string bytes, bool udefra = false);

}  // namespace quarel::base
