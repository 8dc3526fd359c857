/*
 * Builds the XML lines from single values, attributes and lists. The typed element functions turn
 * their value into text and pass it to XmlElement, which trims and escapes it through XmlTekst.
 * Tag and attribute names are inserted exactly as given, so callers must supply names that are
 * valid in XML.
 */
#include "accounting/xml/xml_bygger.h"

#include "accounting/acct_dates.h"

#include <cstdio>
#include "base/exceptions.h"
#include "base/float_text.h"
#include "base/texts.h"
#include "base/xml_transformer.h"

namespace quarel::accounting::xml {
namespace {

// The no-date value of both day counts is shown as the zero date of the platform's date type.
constexpr const char* kIngenDato = "30-12-1899";

// dd-mm-yyyy over the whole range of the 1600 day count.
std::string DatoTekst(int day, int month, int year) {
  char t[16];
  std::snprintf(t, sizeof t, "%02d-%02d-%04d", day, month, year);
  return t;
}

}  // namespace

std::string XmlTekst(std::string_view value) { return base::XmlEscape(base::TrimBlanks(value)); }

std::string XmlElement(std::string_view value, std::string_view name) {
  std::string l;
  // The 5 counts the angle brackets and the slash; escaping can still make the line longer than
  // reserved.
  l.reserve(2 * name.size() + value.size() + 5);
  l += '<';
  l += name;
  l += '>';
  l += XmlTekst(value);
  l += "</";
  l += name;
  l += '>';
  return l;
}

std::string XmlElementFloat(std::string_view name, double x) { return XmlElement(base::FloatToStr(x, 0.0001), name); }

std::string XmlElementWordDate(std::string_view name, base::DayNo dayNo) {
  if (dayNo == base::kNoDayNo) return XmlElement(kIngenDato, name);
  return XmlElement(base::DayNoToStr(dayNo, "-", true), name);
}

std::string XmlElementDate(std::string_view name, std::int32_t serial) {
  if (serial == -1) return XmlElement(kIngenDato, name);
  int d = 0, m = 0, y = 0;
  // Only -1 stands for no date; another serial that cannot be converted stops the export with the
  // element's name in the message.
  if (!SerialTilDato(serial, d, m, y))
    throw base::EConvertError("Ugyldig dato i " + std::string(name) + ": " + std::to_string(serial));
  return XmlElement(DatoTekst(d, m, y), name);
}

std::string XmlElementBool(std::string_view name, std::uint8_t b) {
  return XmlElement(b != 0 ? "true" : "false", name);
}

std::string XmlElementInt(std::string_view name, std::int64_t n) { return XmlElement(std::to_string(n), name); }

std::string XmlAttributes(std::string_view tag, std::string_view name, std::int32_t nummer, std::string_view extra) {
  std::string s = "<";
  s += tag;
  // A non-empty extra may bring its own name attribute, so the given name moves to listname:
  // LonIndkList, number 0 and extra name="12" give listname="LonIndkList" nummer="0" name="12".
  s += extra.empty() ? " name=\"" : " listname=\"";
  s += name;
  s += "\" ";
  if (nummer != -1) {
    s += " nummer=\"";
    s += std::to_string(nummer);
    s += "\" ";
  }
  s += extra;
  s += '>';
  return s;
}

std::string XmlListeTekst(const base::TObjStringList& list) {
  std::string s;
  for (std::uint16_t i = 0; i < list.Count(); ++i) {
    s += "\n\r";
    s += list.GetString(i);
  }
  return s;
}

void XmlWriteObjStringList(Linjer& lines, std::string_view name, const base::TObjStringList& list) {
  // XmlElement trims the joined text, so the LF CR before the first string disappears: "a" and "b"
  // become a, LF CR, b. Empty strings at either end vanish too.
  lines.push_back(XmlElement(XmlListeTekst(list), "TObjStringList" + std::string(name)));
}

void XmlWriteObjList(Linjer& lines, const std::string& listName, const base::TObjList& list, std::int32_t first,
                     const std::string& itemName, const ItemSkriver& writer) {
  lines.push_back("<TObjList name=\"" + listName + "\">");
  const std::string& navn = itemName.empty() ? listName : itemName;
  // The writer gets the real list position, so with first = 1 the numbering begins at 1. A first
  // at or past the count leaves an empty list element.
  for (std::int32_t i = first; i < list.Count(); ++i) writer(lines, navn, *list.GetItem(i), i);
  lines.push_back("</TObjList>");
}

TXMLHelper::TXMLHelper(std::string_view tag, std::string_view extra, std::int32_t nummer, std::string_view name)
    : Tag(tag), StartTag(XmlAttributes(tag, name, nummer, extra)), EndTag("</" + std::string(tag) + ">") {}

}  // namespace quarel::accounting::xml
