/*
 * Pins down the exact text of the export's building blocks: value elements, start tags, string
 * lists and object lists. Each check compares whole strings, since spaces, decimal commas and line
 * breaks are part of the format. The list tests pass a callback in place of a real item writer, so
 * they show only which entries are visited and under what name.
 */
#include "accounting/xml/xml_bygger.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"

namespace quarel::accounting::xml {
namespace {

TEST(XmlBygger, TextsAreTrimmedAndEscaped) {
  EXPECT_EQ(XmlElement("  A & <B>  ", "Tekst"), "<Tekst>A &amp; &lt;B&gt;</Tekst>");
  EXPECT_EQ(XmlElement("", "Tekst"), "<Tekst></Tekst>");
  EXPECT_EQ(XmlElement("\"x'y\"", "T"), "<T>&quot;x&apos;y&quot;</T>");
  // Control characters inside are dropped (tab, LF, CR kept); what Windows-1252 lacks becomes a reference.
  EXPECT_EQ(XmlElement("a\x01"
                       "b\tc",
                       "T"),
            "<T>ab\tc</T>");
  // Æ and ø exist in Windows-1252 and stay as they are. Ω does not, and is written with its
  // decimal code point, 937.
  EXPECT_EQ(XmlElement("Ærø Ω", "T"), "<T>Ærø &#937;</T>");
}

// Numbers keep at most 15 significant digits, so 0.1 + 0.2 becomes 0,3. Sixteen digits before the
// comma switch to an exponent, as do values as small as 0.00001.
TEST(XmlBygger, Amounts) {
  const struct {
    double x;
    const char* tekst;
  } kCases[] = {{0, "0"},
                {1234.5, "1234,5"},
                {-1234.5, "-1234,5"},
                {0.0001, "0,0001"},
                {0.00001, "1E-5"},
                {1E20, "1E20"},
                {0.1 + 0.2, "0,3"},
                {2000000.5, "2000000,5"},
                {123456789012345.0, "123456789012345"},
                {1234567890123456.0, "1,23456789012346E15"}};
  for (const auto& c : kCases) EXPECT_EQ(XmlElementFloat("X", c.x), std::string("<X>") + c.tekst + "</X>") << c.x;
}

// The first count starts in 1900 with 65535 for no date, the second in 1600 with -1 for none; both
// write no date as 30-12-1899. Day 59 of the second is 29 February, since January takes days 0 to
// 30 and 1600 is a leap year. Values below -1 or past 31-12-9999 throw.
TEST(XmlBygger, DatesOfBothDayCounts) {
  EXPECT_EQ(XmlElementWordDate("D", 0), "<D>01-01-1900</D>");
  EXPECT_EQ(XmlElementWordDate("D", 65535), "<D>30-12-1899</D>");
  EXPECT_EQ(XmlElementWordDate("D", base::DMYToDayNo(31, 12, 2014)), "<D>31-12-2014</D>");
  EXPECT_EQ(XmlElementDate("D", 0), "<D>01-01-1600</D>");
  EXPECT_EQ(XmlElementDate("D", -1), "<D>30-12-1899</D>");
  EXPECT_EQ(XmlElementDate("D", 151575), "<D>31-12-2014</D>");
  EXPECT_EQ(XmlElementDate("D", 59), "<D>29-02-1600</D>");
  EXPECT_EQ(XmlElementDate("D", 3068036), "<D>31-12-9999</D>");
  EXPECT_THROW(XmlElementDate("D", -2), base::EConvertError);
  EXPECT_THROW(XmlElementDate("D", 3068037), base::EConvertError);
}

TEST(XmlBygger, FlagsAndNumbers) {
  EXPECT_EQ(XmlElementBool("B", 2), "<B>true</B>");
  EXPECT_EQ(XmlElementBool("B", 0), "<B>false</B>");
  EXPECT_EQ(XmlElementInt("W", 65535), "<W>65535</W>");
  EXPECT_EQ(XmlElementInt("I", -5), "<I>-5</I>");
}

// Number -1 leaves out nummer. The extra text goes in after one blank, just before the closing
// bracket, so " " gives two blanks there. When it is not empty, the attribute is called listname
// instead of name.
TEST(XmlBygger, StartTagsByteForByte) {
  EXPECT_EQ(XmlAttributes("TRKundeObj", "TRKundeObj", -1, ""), "<TRKundeObj name=\"TRKundeObj\" >");
  EXPECT_EQ(XmlAttributes("TEjendomObj", "Ejendom", 1, ""), "<TEjendomObj name=\"Ejendom\"  nummer=\"1\" >");
  EXPECT_EQ(XmlAttributes("TFradrObj", "LignFradrList", 0, "name=\"120\""),
            "<TFradrObj listname=\"LignFradrList\"  nummer=\"0\" name=\"120\">");
  EXPECT_EQ(XmlAttributes("Aktie", "AktieListe", 1, " "), "<Aktie listname=\"AktieListe\"  nummer=\"1\"  >");
  const TXMLHelper h("TKursObj", "", -1, "KursObj");
  EXPECT_EQ(h.StartTag, "<TKursObj name=\"KursObj\" >");
  EXPECT_EQ(h.EndTag, "</TKursObj>");
}

TEST(XmlBygger, StringListsAndObjectLists) {
  base::TObjStringList noter;
  noter.Add("a");
  noter.Add("");
  noter.Add("b");
  Linjer l;
  XmlWriteObjStringList(l, "NoteObj", noter);
  ASSERT_EQ(l.size(), 1u);
  // The strings are joined by LF CR, in that order, and the empty one still gets its separators.
  // The result is a single entry in l although it contains breaks.
  EXPECT_EQ(l[0], "<TObjStringListNoteObj>a\n\r\n\rb</TObjStringListNoteObj>");
  EXPECT_EQ(XmlListeTekst(base::TObjStringList()), "");

  base::TObjList liste;
  liste.Add(std::make_unique<base::TObjString>("pladsholder"));
  Linjer fraEn;
  int kald = 0;
  // Starting at index 1 passes over the placeholder, so a list holding nothing else gives just its
  // two tags and no callback.
  XmlWriteObjList(fraEn, "EjendomsListe", liste, 1, "Ejendom",
                  [&](Linjer&, const std::string&, const base::TObjBase&, std::int32_t) { ++kald; });
  EXPECT_EQ(fraEn, (Linjer{"<TObjList name=\"EjendomsListe\">", "</TObjList>"}));
  EXPECT_EQ(kald, 0);

  liste.Add(std::make_unique<base::TObjString>("x"));
  std::vector<std::pair<std::string, std::int32_t>> set;
  Linjer fraNul;
  XmlWriteObjList(
      fraNul, "IndkUdlignList", liste, 0, "",
      [&](Linjer&, const std::string& n, const base::TObjBase&, std::int32_t i) { set.emplace_back(n, i); });
  // With an empty element name the callback gets the name of the list.
  EXPECT_EQ(set, (std::vector<std::pair<std::string, std::int32_t>>{{"IndkUdlignList", 0}, {"IndkUdlignList", 1}}));
}

}  // namespace
}  // namespace quarel::accounting::xml
