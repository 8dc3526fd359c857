#pragma once
// The XML of a customer's data is written as text, element by element: the transformer keeps the text,
// the current indentation and the names of the open elements; every data object writes its own part
// through these operations. Lines end in CR LF. The document declares Windows-1252: DocumentBytes gives
// the bytes to store.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/dates.h"

namespace quarel::base {

// Attribute names and values, in the order they are written.
using TXmlAttrPairs = std::vector<std::pair<std::string, std::string>>;

// Text for element content and attribute values: "&", the double quote, "<", ">" and "'" written as
// entities; characters that XML 1.0 does not allow left out; characters that Windows-1252 cannot hold
// (and the C1 controls) written as numeric character references.
std::string XmlEscape(std::string_view text);

class TXmlTransformer {
 public:
  // With writeStart the document begins at once (BeginDocument).
  TXmlTransformer(std::int32_t tag, const std::string& programName, const std::string& version, bool writeStart);
  virtual ~TXmlTransformer() = default;

  std::int32_t Tag;
  // Which person's values the pair writers emit: 0 both, 1 person 1 only, 2 person 2 only.
  std::uint8_t PersonFilter = 0;
  std::string Output;
  std::string Indent;
  std::vector<std::string> NameStack;

  // The declaration and "<Data>"; with a program name the Meta line (program, version, the time of
  // creation and the date format). "Data" is not on the name stack.
  virtual void BeginDocument(const std::string& programName, const std::string& version);
  // The "Felt" element of the tax data.
  virtual void AddField(const std::string& id, const std::string& value, bool force);
  virtual void AddPersonFields(const std::string& id, const std::string& value1, const std::string& value2, bool force);
  virtual void AddPersonField(const std::string& id, int person, const std::string& value);
  // "</Data>".
  virtual void EndDocument();
  void Finish();
  // Output as the Windows-1252 bytes that the declaration announces.
  std::string DocumentBytes() const;

  void AddLine(const std::string& s);
  void OpenElement(const std::string& name);
  void BeginSection(const std::string& name);
  void OpenElementId(const std::string& name, const std::string& id);
  void BeginSectionId(const std::string& id);
  void OpenElementAttrs(const std::string& name, const TXmlAttrPairs& pairs, bool lineBreak);
  void BeginSectionAttrs(const std::string& name, const TXmlAttrPairs& pairs);
  // Closing with no open element raises Exception.
  void CloseElement(bool inlineClose);
  void EndSection();
  void EndSectionId();
  // The closing tag right behind the content; the indentation steps back as for every close.
  void CloseInline();

  void AddSimpleElement(const std::string& name, const std::string& value);
  // Written when forced or when the trimmed value is neither empty nor "0".
  void AddIdElement(const std::string& name, const std::string& id, const std::string& value, bool force);
  // Written when the value (untrimmed) is neither empty nor "0".
  void AddIdElementNonZero(const std::string& name, const std::string& id, const std::string& value);
  // Written when the trimmed value is not empty.
  void AddIdPersonElement(const std::string& name, const std::string& id, const std::string& value, int person);
  // Each person's element when forced, or when PersonFilter admits the person and the trimmed value is
  // neither empty nor "0".
  void AddPersonPairElements(const std::string& name, const std::string& id, const std::string& value1,
                             const std::string& value2, bool force);
  // Written on one line when forced or when x is not 0.
  void AddAttrsFloatElement(const std::string& name, const TXmlAttrPairs& pairs, bool force, double x);

  void AddFloatField(const std::string& id, double x);
  void AddFloatPersonFields(const std::string& id, double x1, double x2, bool force);
  void AddIntField(const std::string& id, std::int32_t number, bool force);
  void AddIntPersonFields(const std::string& id, std::int32_t number1, std::int32_t number2);
  void AddBoolField(const std::string& id, bool b);
  void AddBoolPersonFields(const std::string& id, bool b1, bool b2);
  void AddBoolForPerson(const std::string& id, bool b, int person);
  void AddDateField(const std::string& id, DayNo day);
  void AddDatePersonFields(const std::string& id, DayNo day1, DayNo day2);
  void AddStrField(const std::string& id, const std::string& s);
  void AddStrPersonFields(const std::string& id, const std::string& s1, const std::string& s2);
  void AddAttrsFloat(const std::string& name, const TXmlAttrPairs& pairs, bool force, double x);
  void AddSimpleFloat(const std::string& name, double x);
  void AddIdFloatNonZero(const std::string& name, const std::string& id, double x);

  void PushName(const std::string& name);
  std::string PopName();
  void IncIndent();
  void DecIndent();

  // Value texts.
  static std::string BoolText(bool b);
  static std::string FloatText(double x);
  static std::string DateText(DayNo day);

 private:
  static std::string openTag(const std::string& name, const TXmlAttrPairs& attrs);
};

// Asked by the writers before each field whether it is to be written.
class TXmlMapper {
 public:
  bool AcceptField(const std::string& fieldName) const;
};

}  // namespace quarel::base
