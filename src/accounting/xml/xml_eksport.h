#pragma once
// The accounting data as XML, for the batch converter and the tax module's export, which embed it in the
// customer's own document: one element or tag per line, no declaration, no indentation, Windows-1252.
// Every item is an element of its class (start tag, its fields, the common tail of voucher number, marks
// and note lines, then its nested objects and lists); the customer's root holds its fields, the two
// persons, the area lists and the yearly tax figures.

#include <cstdint>
#include <string>

#include "accounting/customer.h"
#include "accounting/xml/xml_bygger.h"

namespace quarel::accounting::xml {

// Appends the whole document of kunde to lines.
void SkrivKundeSomXml(Linjer& lines, const TRKundeObj& kunde);

// Appends the element of one accounting item (any class of the area and person lists, or a nested
// object) named name at position nummer (-1 for a single object); an item of a class the export does not
// know raises base::Exception.
void XmlWriteItem(Linjer& lines, const std::string& name, const base::TObjBase& item, std::int32_t nummer,
                  TState& state);

// Writes lines to fileName, each followed by CR LF, as Windows-1252: a missing file is created holding
// them alone (after the declaration when withDeclaration), an empty one gets them from its first byte, one
// with content keeps it and gets them and one more CR LF after it. False with the reason when not all of it
// was written; a failed append leaves the file as it was.
bool SkrivXmlFil(const std::string& fileName, const Linjer& lines, bool withDeclaration, std::string* aarsag);

// Writes the customer's accounts as XML to maal (created, or appended after existing content); false with the reason
// when the whole document was not written.
bool EksporterXml(const TRKundeObj& kunde, const std::string& maal, std::string* aarsag);

}  // namespace quarel::accounting::xml
