#pragma once
// The XML export of a customer's business data, which the tax module's export and the batch converter
// append to their own: one line per element ("<name>value</name>"), groups as opening and closing lines,
// no declaration and no indentation. Every stored field is one element named like the field, in record
// order, with the exceptions the readers of the export expect (VSO and KAO groups moved to the first
// business of a person who specifies them per business, the suffixed withdrawal triple, the aliases of
// the business form, and property entries without amounts left out). Unnamed bytes are never written.
//
// Values are trimmed and escaped; numbers are written in the fixed Danish form ("1234,5"), dates as
// dd-mm-yyyy, booleans as true/false. The file is Windows-1252; a character it cannot hold is written as
// a character reference.

#include <string>
#include <vector>

#include "business/virk_blok.h"

namespace quarel::business {

// Replaces the lines of liste by the export of the work area.
void SkrivVirkXml(std::vector<std::string>& liste, const VirkData& data);
// Writes the lines into the result file, each ending in CR LF: a new file holds them alone; an existing
// one keeps its content and gets them, and one more line end, after it. A failed write raises
// base::EInOutError naming the file.
void GemXmlListe(const std::string& filNavn, const std::vector<std::string>& liste);

}  // namespace quarel::business
