/*
 * Checks the writer that builds an XML document line by line in its Output text. The constructor
 * can write the declaration and the opening Data tag, the Add, Begin and Open methods append below
 * it, and Finish adds the closing tag. Open elements are kept on NameStack, which supplies the
 * names for the closing tags, and Indent follows the depth by two blanks a level. Output is held
 * as UTF-8; DocumentBytes gives the Windows-1252 bytes that the declaration promises.
 */
#include "base/xml_transformer.h"

#include <gtest/gtest.h>

#include <regex>

#include "base/exceptions.h"

namespace quarel::base {
namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"?>\r\n";

// The lines written between the document's start and end.
std::string body(TXmlTransformer& x) {
  // The document must have been started, because substr throws when Output is shorter than this
  // frame. The closing tag is part of the result only if Finish was called first.
  const std::string start = kDecl + "<Data>\r\n";
  EXPECT_EQ(x.Output.substr(0, start.size()), start);
  return x.Output.substr(start.size());
}

TEST(XmlTransformer, AnEmptyDocumentIsTheFrameOnly) {
  // With neither program name nor version, the Meta line is left out.
  TXmlTransformer x(7, "", "", true);
  x.Finish();
  EXPECT_EQ(x.Output, kDecl + "<Data>\r\n</Data>\r\n");
  EXPECT_EQ(x.Tag, 7);
  EXPECT_EQ(x.Indent, "");

  // With false as the last argument the constructor writes nothing, not even the declaration.
  TXmlTransformer notStarted(0, "QuarelRada2014", "2.03", false);
  EXPECT_EQ(notStarted.Output, "");
}

TEST(XmlTransformer, TheMetaLineNamesProgramVersionTimeAndDateFormat) {
  TXmlTransformer x(0, "QuarelRada2014", "2.03", true);
  x.Finish();
  // The time of creation differs from run to run, so only its form is matched. regex_match must
  // cover the whole of Output, which also rules out extra lines.
  const std::regex frame(
      "<\\?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"\\?>\r\n<Data>\r\n"
      "  <Meta ProgramName=\"QuarelRada2014\" Version=\"2.03\" "
      "Created=\"[0-3][0-9]-[01][0-9]-20[0-9][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\" DateFormat=\"dd-mm-yyyy\"/>\r\n"
      "</Data>\r\n");
  EXPECT_TRUE(std::regex_match(x.Output, frame)) << x.Output;
}

TEST(XmlTransformer, ASectionWithOnePersonsField) {
  TXmlTransformer x(0, "", "", true);
  x.BeginSection("Indkomst");
  // The second person's "0" is left out, so the pair gives a single element.
  x.AddPersonFields("PrActive", "1", "0", false);
  x.EndSection();
  EXPECT_EQ(body(x), "  <Indkomst>\r\n    <Felt id=\"PrActive\" person=\"1\">1</Felt>\r\n  </Indkomst>\r\n");
}

TEST(XmlTransformer, FieldsOfZeroOrBlankAreLeftOutUnlessForced) {
  TXmlTransformer x(0, "", "", true);
  // AddField trims before it judges, so " 0 " counts as zero and is written as "0" when forced.
  x.AddField("0200", " 0 ", false);
  x.AddField("0201", "   ", false);
  x.AddField("0202", " 0 ", true);
  x.AddField("0203", "", true);
  x.AddField("0204", " 12 ", false);
  // AddIdElementNonZero compares the text as it stands: " 0" is not "0" and is written with its
  // blank.
  x.AddIdElementNonZero("Felt", "0205", " 0");
  x.AddIdElementNonZero("Felt", "0206", "0");
  // false is a value in its own right and is written, unlike the zeros of the number fields.
  x.AddBoolField("Gift", false);
  x.AddIntField("Antal", 0, false);
  x.AddFloatField("Sats", 0);
  // Forcing does not help an empty person value, whereas the forced AddField above wrote an empty
  // element.
  x.AddPersonFields("Tom", "", "", true);
  EXPECT_EQ(body(x),
            "  <Felt id=\"0202\">0</Felt>\r\n"
            "  <Felt id=\"0203\"></Felt>\r\n"
            "  <Felt id=\"0204\">12</Felt>\r\n"
            "  <Felt id=\"0205\"> 0</Felt>\r\n"
            "  <Felt id=\"Gift\">false</Felt>\r\n");
}

TEST(XmlTransformer, PersonFilterLimitsThePairWritersUnlessForced) {
  TXmlTransformer x(0, "", "", true);
  x.PersonFilter = 1;
  x.AddPersonFields("A", "5", "6", false);
  x.AddPersonFields("B", "5", "6", true);
  // The person is named outright here, so the filter for person 1 does not hold it back.
  x.AddPersonField("C", 2, "7");
  x.PersonFilter = 2;
  x.AddIntPersonFields("D", 5, 6);
  EXPECT_EQ(body(x),
            "  <Felt id=\"A\" person=\"1\">5</Felt>\r\n"
            "  <Felt id=\"B\" person=\"1\">5</Felt>\r\n"
            "  <Felt id=\"B\" person=\"2\">6</Felt>\r\n"
            "  <Felt id=\"C\" person=\"2\">7</Felt>\r\n"
            "  <Felt id=\"D\" person=\"2\">6</Felt>\r\n");
}

TEST(XmlTransformer, TextsAreEscaped) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Characters that Windows-1252 lacks become decimal references, e.g. Ł, U+0141, gives &#321;.
  // Tabs and line breaks pass unchanged, while control characters that XML 1.0 forbids are
  // dropped.
  const Case cases[] = {
      {"Hansen & Søn", "Hansen &amp; Søn"},
      {"<a href=\"x\">'b'</a>", "&lt;a href=&quot;x&quot;&gt;&apos;b&apos;&lt;/a&gt;"},
      {"tab\tlinje\r\nslut", "tab\tlinje\r\nslut"},
      {std::string("nul\0bell\x07 esc\x1b", 14), "nulbell esc"},  // not allowed in XML 1.0
      {"€ 100 – «ok»", "€ 100 – «ok»"},                           // all in Windows-1252
      {"Łódź 日本", "&#321;ód&#378; &#26085;&#26412;"},  // ó is in Windows-1252, the others are not
      {"\xc2\x81", "&#129;"},                                       // a C1 control
  };
  for (const auto& c : cases) EXPECT_EQ(XmlEscape(c.text), c.expected) << c.text;

  TXmlTransformer x(0, "", "", true);
  x.AddSimpleElement("Navn", "A & B");
  x.OpenElementAttrs("Firma", {{"navn", "\"Q\" & Co"}, {"by", "Århus"}}, true);
  x.CloseElement(false);
  // AddStrField trims the text before escaping it, so the outer blanks disappear.
  x.AddStrField("Note", " <tom> ");
  EXPECT_EQ(body(x),
            "  <Navn>A &amp; B</Navn>\r\n"
            "  <Firma navn=\"&quot;Q&quot; &amp; Co\" by=\"Århus\">\r\n"
            "  </Firma>\r\n"
            "  <Felt id=\"Note\">&lt;tom&gt;</Felt>\r\n");
}

TEST(XmlTransformer, TheDocumentBytesAreWindows1252) {
  TXmlTransformer x(0, "", "", true);
  x.AddStrField("By", "Århus €");
  x.Finish();
  // "Å" and "€" become the single bytes C5 and 80 here, though they take two and three bytes in
  // Output.
  EXPECT_EQ(x.DocumentBytes(), kDecl + "<Data>\r\n  <Felt id=\"By\">\xc5rhus \x80</Felt>\r\n</Data>\r\n");
}

TEST(XmlTransformer, ValueTexts) {
  struct Case {
    double x;
    const char* expected;
  };
  // The decimal sign is a comma, and a negative zero loses its sign. Whole numbers stay plain up
  // to 15 digits: 1234567890123456 has 16, so it is rounded to 15 and written with an exponent. On
  // the small side 0.00001 is still plain, and 0.0000015 is not.
  const Case numbers[] = {
      {0, "0"},
      {-0.0, "0"},
      {1234.5, "1234,5"},
      {-1234567.25, "-1234567,25"},
      {0.1 + 0.2, "0,3"},  // 15 significant digits
      {1.0 / 3, "0,333333333333333"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1,23456789012346E15"},
      {1e20, "1E20"},
      {0.00001, "0,00001"},
      {0.0000015, "1,5E-6"},
      {-2.5e-7, "-2,5E-7"},
  };
  for (const auto& c : numbers) EXPECT_EQ(TXmlTransformer::FloatText(c.x), c.expected) << c.x;
  EXPECT_EQ(TXmlTransformer::BoolText(true), "true");
  EXPECT_EQ(TXmlTransformer::BoolText(false), "false");
  EXPECT_EQ(TXmlTransformer::DateText(DMYToDayNo(24, 12, 2014)), "24-12-2014");
  // Day number 0 is a real date, the first of the count; the absence of a date is kNoDayNo, shown
  // as ten asterisks, as wide as a date.
  EXPECT_EQ(TXmlTransformer::DateText(0), "01-01-1900");
  EXPECT_EQ(TXmlTransformer::DateText(kNoDayNo), "**********");
}

TEST(XmlTransformer, ElementsNestAndIndent) {
  TXmlTransformer x(0, "", "", true);
  x.BeginSectionId("Stamdata");
  x.OpenElementId("Person", "1");
  x.AddDateField("Foedt", DMYToDayNo(3, 5, 1961));
  x.AddAttrsFloat("Felt", {{"id", "0200"}, {"type", "P"}}, false, 1234.5);
  // Left out as zero, while the same call with true on the next line writes its zero.
  x.AddAttrsFloat("Felt", {{"id", "0201"}, {"type", "P"}}, false, 0);
  x.AddAttrsFloat("Felt", {{"id", "0202"}, {"type", "P"}}, true, 0);
  x.CloseElement(false);
  x.BeginSectionAttrs("Virk", {{"nr", "1"}});
  x.AddSimpleFloat("Sats", 24.5);
  x.AddIdFloatNonZero("Beloeb", "x", 0);
  // The same call closes <Virk> here and <Section> on the next line, since the name comes from the
  // innermost open element.
  x.EndSectionId();
  x.EndSectionId();
  x.Finish();
  EXPECT_EQ(body(x),
            "  <Section id=\"Stamdata\">\r\n"
            "    <Person id=\"1\">\r\n"
            "      <Felt id=\"Foedt\">03-05-1961</Felt>\r\n"
            "      <Felt id=\"0200\" type=\"P\">1234,5</Felt>\r\n"
            "      <Felt id=\"0202\" type=\"P\">0</Felt>\r\n"
            "    </Person>\r\n"
            "    <Virk nr=\"1\">\r\n"
            "      <Sats>24,5</Sats>\r\n"
            "    </Virk>\r\n"
            "  </Section>\r\n"
            "</Data>\r\n");
  EXPECT_TRUE(x.NameStack.empty());
}

TEST(XmlTransformer, AnInlineCloseStepsTheIndentationBack) {
  TXmlTransformer x(0, "", "", true);
  // With false the line is not ended after the start tag, so the text appended to Output lands
  // right behind it.
  x.OpenElementAttrs("Kort", {}, false);
  x.Output += "tekst";
  x.CloseInline();
  // Had CloseInline not stepped the indentation back, this line would be indented by four blanks
  // instead of two.
  x.AddLine("<Efter/>");
  EXPECT_EQ(body(x), "  <Kort>tekst</Kort>\r\n  <Efter/>\r\n");
}

TEST(XmlTransformer, ClosingWithNothingOpenRaises) {
  TXmlTransformer x(0, "", "", true);
  x.OpenElement("A");
  x.CloseElement(false);
  // The Data element is still open, but it belongs to the frame and cannot be closed this way.
  EXPECT_THROW(x.CloseElement(false), Exception);
  EXPECT_THROW(x.CloseInline(), Exception);
}

TEST(XmlMapper, AcceptsEveryField) {
  const TXmlMapper mapper;
  EXPECT_TRUE(mapper.AcceptField("Felt"));
  EXPECT_TRUE(mapper.AcceptField(""));
}

}  // namespace
}  // namespace quarel::base
