/*
 * Builds an XML document as one growing UTF-8 string and recodes it to Windows-1252 at the end.
 * The typed field writers turn numbers, dates and booleans into text and hand it to AddField or
 * its person variants, which lead down to one line writer that escapes id and value. Opening an
 * element pushes its name and deepens the indentation; closing pops the latest name, so elements
 * close in reverse order. BeginDocument comes first, then the content, then EndDocument, with
 * DocumentBytes last.
 */
#include "base/xml_transformer.h"

#include <ctime>

#include "base/exceptions.h"
#include "base/float_text.h"
#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::base {
namespace {

const std::string kCrLf = "\r\n";
const std::string kStep = "  ";

bool allowedInXml(char32_t cp) {
  if (cp < 0x20) return cp == 0x09 || cp == 0x0A || cp == 0x0D;
  if (cp >= 0xD800 && cp <= 0xDFFF) return false;
  return cp != 0xFFFE && cp != 0xFFFF && cp <= 0x10FFFF;
}

// Decides between the character itself and a numeric reference. The euro sign U+20AC has a place
// in Windows-1252 and stays; the Greek alpha U+03B1 has none, so XmlEscape writes &#945; for it.
bool keptAsIs(char32_t cp) {
  if (cp < 0x80) return true;
  if (cp <= 0x9F) return false;  // C1 controls: the bytes 80-9F are other characters in Windows-1252
  return platform::codePointToCp1252(cp) >= 0;
}

// Holds for 0 to 99, since the tens must fit one digit: 7 gives "07".
std::string twoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

// The local time as "dd-mm-yyyy hh:nn:ss".
std::string nowText() {
  const std::time_t t = std::time(nullptr);
  std::tm tm {};
  ::localtime_r(&t, &tm);
  // tm_mon counts from 0 and tm_year from 1900, so 0 and 114 become "01" and "2014".
  return twoDigits(tm.tm_mday) + "-" + twoDigits(tm.tm_mon + 1) + "-" + std::to_string(tm.tm_year + 1900) + " " +
         twoDigits(tm.tm_hour) + ":" + twoDigits(tm.tm_min) + ":" + twoDigits(tm.tm_sec);
}

// Compares text, not a number: "0" is left out by the callers, while "00" or "0.0" counts as a
// value and is written.
bool zeroOrEmpty(std::string_view s) { return s.empty() || s == "0"; }

// The text without the blanks and control characters at its ends, as TrimBlanks cuts it, without a copy.
std::string_view trimmed(std::string_view s) {
  // The cast matters where char is signed: the bytes of a UTF-8 letter such as "å" would otherwise
  // be negative, count as blanks and be cut off.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// XmlEscape(text) appended to out; a text of plain printable ASCII goes as it stands.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80 || c == '&' || c == '"' || c == '<' || c == '>' || c == '\'') {
      // Nothing has been appended yet at this point, so the whole text is escaped from its start
      // and no part is written twice.
      out += XmlEscape(text);
      return;
    }
  }
  out.append(text);
}

// "<name" and each attribute, without the closing ">".
void appendTagStart(std::string& out, std::string_view name) {
  out += '<';
  out.append(name);
}

void appendAttr(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out.append(name);
  out += "=\"";
  appendEscaped(out, value);
  out += '"';
}

void appendCloseTag(std::string& out, std::string_view name) {
  out += "</";
  out.append(name);
  out += '>';
}

// One line '<name id="id" person="person">value</name>' (no person attribute for person 0), escaped.
void appendIdLine(std::string& out, const std::string& indent, std::string_view name, std::string_view id, int person,
                  std::string_view value) {
  out.append(indent);
  appendTagStart(out, name);
  appendAttr(out, "id", id);
  if (person >= 1 && person <= 9) {
    // The view points at this local character, which works because appendAttr copies it into out
    // before returning. Persons 1 to 9 thus need no temporary string.
    const char nr = static_cast<char>('0' + person);
    appendAttr(out, "person", std::string_view(&nr, 1));
  } else if (person != 0) {
    appendAttr(out, "person", std::to_string(person));
  }
  out += '>';
  appendEscaped(out, value);
  appendCloseTag(out, name);
  out.append(kCrLf);
}

}  // namespace

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // utf8Next moves pos past the character it reads, which is what brings the loop to its end.
    // Each continue below therefore goes straight on to the next character.
    const char32_t cp = platform::utf8Next(text, pos);
    switch (cp) {
      case '&': out += "&amp;"; continue;
      case '"': out += "&quot;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '\'': out += "&apos;"; continue;
      default: break;
    }
    if (!allowedInXml(cp)) continue;
    if (keptAsIs(cp))
      platform::utf8Append(out, cp);
    else
      out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
  }
  return out;
}

TXmlTransformer::TXmlTransformer(std::int32_t tag, const std::string& programName, const std::string& version,
                                 bool writeStart)
    : Tag(tag) {
  // A virtual call from a constructor runs this class's own BeginDocument, not an override. A
  // derived class with its own version has to pass writeStart as false and call it once it is
  // constructed.
  if (writeStart) BeginDocument(programName, version);
}

void TXmlTransformer::BeginDocument(const std::string& programName, const std::string& version) {
  // A customer's document is some 10 KB: reserved once, the text is not moved while it grows.
  Output.reserve(16384);
  Output = "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"?>" + kCrLf + "<Data>" + kCrLf;
  if (!programName.empty())
    Output += kStep + "<Meta ProgramName=\"" + XmlEscape(programName) + "\" Version=\"" + XmlEscape(version) +
              "\" Created=\"" + nowText() + "\" DateFormat=\"dd-mm-yyyy\"/>" + kCrLf;
  // Elements inside "Data" start one step in; EndDocument takes this step back.
  IncIndent();
}

// Does not look at the name stack: elements still open get no closing tag here, so the caller
// closes them first.
void TXmlTransformer::EndDocument() {
  DecIndent();
  Output += "</Data>" + kCrLf;
}

void TXmlTransformer::Finish() { EndDocument(); }

// Escaped text converts without loss, because XmlEscape has already turned characters outside
// Windows-1252 into references. Element names and AddLine text do not pass through that step.
std::string TXmlTransformer::DocumentBytes() const { return platform::utf8ToCp1252(Output); }

std::string TXmlTransformer::openTag(const std::string& name, const TXmlAttrPairs& attrs) {
  std::string tag;
  appendTagStart(tag, name);
  for (const auto& [n, v] : attrs) appendAttr(tag, n, v);
  return tag + ">";
}

// The text goes out unescaped, so markup in it stays markup; a caller with plain data runs it
// through XmlEscape first.
void TXmlTransformer::AddLine(const std::string& s) { Output.append(Indent).append(s).append(kCrLf); }

void TXmlTransformer::OpenElement(const std::string& name) { OpenElementAttrs(name, {}, true); }

void TXmlTransformer::BeginSection(const std::string& name) { OpenElement(name); }

void TXmlTransformer::OpenElementId(const std::string& name, const std::string& id) {
  OpenElementAttrs(name, {{"id", id}}, true);
}

void TXmlTransformer::BeginSectionId(const std::string& id) { OpenElementId("Section", id); }

// With lineBreak false the content follows right behind the tag, and CloseInline is the matching
// close. The name and the indentation step are recorded either way, so each open needs one close.
void TXmlTransformer::OpenElementAttrs(const std::string& name, const TXmlAttrPairs& pairs, bool lineBreak) {
  Output.append(Indent);
  appendTagStart(Output, name);
  for (const auto& [n, v] : pairs) appendAttr(Output, n, v);
  Output += '>';
  if (lineBreak) Output.append(kCrLf);
  PushName(name);
  IncIndent();
}

void TXmlTransformer::BeginSectionAttrs(const std::string& name, const TXmlAttrPairs& pairs) {
  OpenElementAttrs(name, pairs, true);
}

void TXmlTransformer::CloseElement(bool inlineClose) {
  // Popped before anything is written: with no open element the exception leaves both Output and
  // Indent as they were.
  const std::string name = PopName();
  // Stepping back before the indentation is written puts the closing tag in the same column as its
  // opening tag.
  DecIndent();
  if (!inlineClose) Output.append(Indent);
  appendCloseTag(Output, name);
  Output.append(kCrLf);
}

void TXmlTransformer::EndSection() { CloseElement(false); }

void TXmlTransformer::EndSectionId() { CloseElement(false); }

void TXmlTransformer::CloseInline() { CloseElement(true); }

void TXmlTransformer::AddSimpleElement(const std::string& name, const std::string& value) {
  Output.append(Indent);
  appendTagStart(Output, name);
  Output += '>';
  appendEscaped(Output, value);
  appendCloseTag(Output, name);
  Output.append(kCrLf);
}

void TXmlTransformer::AddIdElement(const std::string& name, const std::string& id, const std::string& value,
                                   bool force) {
  // The trimmed text is both tested and written, so " 0 " is dropped unless forced. A forced empty
  // value gives an element with no content.
  const std::string_view v = trimmed(value);
  if (force || !zeroOrEmpty(v)) appendIdLine(Output, Indent, name, id, 0, v);
}

void TXmlTransformer::AddIdElementNonZero(const std::string& name, const std::string& id, const std::string& value) {
  // Here " 0" passes the test and is written with its blank, unlike in AddIdElement.
  if (!zeroOrEmpty(value)) appendIdLine(Output, Indent, name, id, 0, value);
}

void TXmlTransformer::AddIdPersonElement(const std::string& name, const std::string& id, const std::string& value,
                                         int person) {
  // A "0" is written here, and PersonFilter is not consulted; both tests belong to
  // AddPersonPairElements.
  const std::string_view v = trimmed(value);
  if (!v.empty()) appendIdLine(Output, Indent, name, id, person, v);
}

void TXmlTransformer::AddPersonPairElements(const std::string& name, const std::string& id, const std::string& value1,
                                            const std::string& value2, bool force) {
  for (int person = 1; person <= 2; ++person) {
    const std::string& value = person == 1 ? value1 : value2;
    const bool admitted = PersonFilter == 0 || PersonFilter == person;
    // With PersonFilter 1 and the values "5" and "7", only person 1 gets a line; force writes
    // both. Force overrides the filter and the zero test, but an empty value still gives no line,
    // because AddIdPersonElement drops it.
    if (force || (admitted && !zeroOrEmpty(trimmed(value)))) AddIdPersonElement(name, id, value, person);
  }
}

void TXmlTransformer::AddAttrsFloatElement(const std::string& name, const TXmlAttrPairs& pairs, bool force,
                                           double x) {
  // The number itself is tested, not its text as in AddFloatField, so a value that is not exactly
  // 0 is written whatever text it gets.
  if (!force && x == 0) return;
  Output.append(Indent);
  appendTagStart(Output, name);
  for (const auto& [n, v] : pairs) appendAttr(Output, n, v);
  Output += '>';
  appendEscaped(Output, FloatText(x));
  appendCloseTag(Output, name);
  Output.append(kCrLf);
}

// Virtual, and the single-value typed writers below pass through it, so an override changes how
// float, integer, boolean, date and string fields are all written.
void TXmlTransformer::AddField(const std::string& id, const std::string& value, bool force) {
  AddIdElement("Felt", id, value, force);
}

void TXmlTransformer::AddPersonFields(const std::string& id, const std::string& value1, const std::string& value2,
                                      bool force) {
  AddPersonPairElements("Felt", id, value1, value2, force);
}

void TXmlTransformer::AddPersonField(const std::string& id, int person, const std::string& value) {
  AddIdPersonElement("Felt", id, value, person);
}

void TXmlTransformer::AddFloatField(const std::string& id, double x) { AddField(id, FloatText(x), false); }

void TXmlTransformer::AddFloatPersonFields(const std::string& id, double x1, double x2, bool force) {
  AddPersonFields(id, FloatText(x1), FloatText(x2), force);
}

// Without force the number 0 becomes "0" and leaves no element.
void TXmlTransformer::AddIntField(const std::string& id, std::int32_t number, bool force) {
  AddField(id, std::to_string(number), force);
}

void TXmlTransformer::AddIntPersonFields(const std::string& id, std::int32_t number1, std::int32_t number2) {
  AddPersonFields(id, std::to_string(number1), std::to_string(number2), false);
}

// False is written too: its text is "false", which the test for empty or "0" lets through.
void TXmlTransformer::AddBoolField(const std::string& id, bool b) { AddField(id, BoolText(b), false); }

void TXmlTransformer::AddBoolPersonFields(const std::string& id, bool b1, bool b2) {
  AddPersonFields(id, BoolText(b1), BoolText(b2), false);
}

void TXmlTransformer::AddBoolForPerson(const std::string& id, bool b, int person) {
  AddPersonField(id, person, BoolText(b));
}

void TXmlTransformer::AddDateField(const std::string& id, DayNo day) { AddField(id, DateText(day), false); }

void TXmlTransformer::AddDatePersonFields(const std::string& id, DayNo day1, DayNo day2) {
  AddPersonFields(id, DateText(day1), DateText(day2), false);
}

void TXmlTransformer::AddStrField(const std::string& id, const std::string& s) { AddField(id, s, false); }

void TXmlTransformer::AddStrPersonFields(const std::string& id, const std::string& s1, const std::string& s2) {
  AddPersonFields(id, s1, s2, false);
}

void TXmlTransformer::AddAttrsFloat(const std::string& name, const TXmlAttrPairs& pairs, bool force, double x) {
  AddAttrsFloatElement(name, pairs, force, x);
}

void TXmlTransformer::AddSimpleFloat(const std::string& name, double x) { AddSimpleElement(name, FloatText(x)); }

void TXmlTransformer::AddIdFloatNonZero(const std::string& name, const std::string& id, double x) {
  AddIdElementNonZero(name, id, FloatText(x));
}

void TXmlTransformer::PushName(const std::string& name) { NameStack.push_back(name); }

std::string TXmlTransformer::PopName() {
  if (NameStack.empty()) throw Exception("TXmlTransformer.PopName: no open element");
  // The name is moved out before pop_back destroys the entry it came from.
  std::string name = std::move(NameStack.back());
  NameStack.pop_back();
  return name;
}

void TXmlTransformer::IncIndent() { Indent += kStep; }

void TXmlTransformer::DecIndent() {
  // An indentation shorter than one step is left alone, since the subtraction would wrap around to
  // a huge size.
  if (Indent.size() >= kStep.size()) Indent.resize(Indent.size() - kStep.size());
}

std::string TXmlTransformer::BoolText(bool b) { return b ? "true" : "false"; }

std::string TXmlTransformer::FloatText(double x) { return FloatToStr(x); }

std::string TXmlTransformer::DateText(DayNo day) { return DayNoToStr(day, "-", true); }

bool TXmlMapper::AcceptField(const std::string&) const { return true; }

}  // namespace quarel::base
