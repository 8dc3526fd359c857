#pragma once
// The text builders of the accounting data's XML: one value becomes one element line, an object's start
// tag is built from its tag, name, number and extra attributes, and lists are written item by item through
// the item class's writer. Lines are UTF-8 and not indented; the file writer turns them into Windows-1252.
// Values are trimmed and escaped; amounts and dates follow the Danish settings ("1234,5", "31-12-2014").

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "base/obj_list.h"
#include "base/obj_values.h"

namespace quarel::accounting::xml {

using Linjer = std::vector<std::string>;

// The text trimmed of codes up to 32 at both ends, then escaped.
std::string XmlTekst(std::string_view value);

// "<name>value</name>", the value trimmed and escaped; the name as it stands.
std::string XmlElement(std::string_view value, std::string_view name);
// Up to 15 significant digits, fixed notation from 0.0001 up.
std::string XmlElementFloat(std::string_view name, double x);
// A day number from 1 January 1900; 65535 (no date) is 30-12-1899.
std::string XmlElementWordDate(std::string_view name, base::DayNo dayNo);
// A serial from 1 January 1600; -1 (no date) is 30-12-1899. Any other value that is no date up to the year
// 9999 raises base::EConvertError.
std::string XmlElementDate(std::string_view name, std::int32_t serial);
std::string XmlElementBool(std::string_view name, std::uint8_t b);
std::string XmlElementInt(std::string_view name, std::int64_t n);

// "<Tag name="Name" >", with listname instead of name when extra is not empty, the number unless it is
// -1, then extra: `<TEjendomObj name="Ejendom"  nummer="1" >`.
std::string XmlAttributes(std::string_view tag, std::string_view name, std::int32_t nummer, std::string_view extra);

// The strings, each after LF CR.
std::string XmlListeTekst(const base::TObjStringList& list);
// "<TObjStringList<name>>...</...>" on one line.
void XmlWriteObjStringList(Linjer& lines, std::string_view name, const base::TObjStringList& list);

// Writes one item: (lines, name, item, position).
using ItemSkriver = std::function<void(Linjer&, const std::string&, const base::TObjBase&, std::int32_t)>;
// `<TObjList name="L">`, the items from position first, each named itemName (the list's name when
// empty), then "</TObjList>".
void XmlWriteObjList(Linjer& lines, const std::string& listName, const base::TObjList& list, std::int32_t first,
                     const std::string& itemName, const ItemSkriver& writer);

// The start and end tag of one object element.
struct TXMLHelper {
  TXMLHelper(std::string_view tag, std::string_view extra, std::int32_t nummer, std::string_view name);
  std::string Tag;
  std::string StartTag;
  std::string EndTag;
};

// What the export carries from element to element: the owner person of the next business and the unique
// number of the business being written.
struct TState {
  std::int32_t Person = 1;
  std::int32_t UnikNr = -1;
  void SetPerson(std::int32_t p) { Person = p; }
  void SetUnikNr(std::int32_t n) { UnikNr = n; }
  bool ErUnikNrNul() const { return UnikNr == 0; }
};

}  // namespace quarel::accounting::xml
