#pragma once
// Small helpers shared by the tax data objects: the lines of their text dumps, their text members
// stored as complete TObjShortString records, and the "Felt" elements they write into the XML export
// (each one asked of the mapper first; the transformer leaves out values that are empty or "0" after
// trimming).

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "base/xml_transformer.h"

namespace quarel::customer_data {

// A line of an object's text dump: the indentation, three blanks, the text.
inline void TxtLinje(std::ostream& f, std::uint8_t indent, std::string_view text) {
  f << std::string(indent + 3u, ' ') << text << '\n';
}

class XmlFelter {
 public:
  XmlFelter(base::TXmlTransformer& xml, const base::TXmlMapper& mapper) : xml_(xml), mapper_(mapper) {}

  void Str(const std::string& id, const std::string& s) {
    if (mapper_.AcceptField(id)) xml_.AddStrField(id, s);
  }
  void Int(const std::string& id, std::int32_t n) {
    if (mapper_.AcceptField(id)) xml_.AddIntField(id, n, false);
  }
  void Float(const std::string& id, double x) {
    if (mapper_.AcceptField(id)) xml_.AddFloatField(id, x);
  }
  void Bool(const std::string& id, bool b) {
    if (mapper_.AcceptField(id)) xml_.AddBoolField(id, b);
  }
  void Date(const std::string& id, base::DayNo day) {
    if (mapper_.AcceptField(id)) xml_.AddDateField(id, day);
  }
  void StrPerson(const std::string& id, const std::string& s1, const std::string& s2) {
    if (mapper_.AcceptField(id)) xml_.AddStrPersonFields(id, s1, s2);
  }

 private:
  base::TXmlTransformer& xml_;
  const base::TXmlMapper& mapper_;
};

// A text member stored as its complete TObjShortString record.
inline void LaesTekst(base::TStrmDskObj& s, base::TObjShortString& into) {
  into.SetValue(s.ReadNextIDAs<base::TObjShortString>(base::TObjShortString::kRegId)->GetValue());
}

}  // namespace quarel::customer_data
