#include "customer_data/skattekort_noter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

// Returns the section one object writes with a fresh transformer. Filter 0 lets both persons
// through, while 1 or 2 keeps the elements of that person.
template <class T>
std::string Xml(const T& obj, std::uint8_t personFilter = 0) {
  base::TXmlTransformer xml(0, "", "", false);
  xml.PersonFilter = personFilter;
  obj.SaveToXml(xml, {});
  return xml.Output;
}

// For each person and line the remark is stored first and the employer line right after it. That
// makes 2 * 4 * 2 = 16 text records, written even when empty; at 3 bytes each, plus the 2-byte id,
// an empty object takes 50 bytes.
TEST(SkattekortNoter, TheNotesStoreRemarkAndEmployerLinesInterleaved) {
  TSBemObj tom;
  EXPECT_EQ(
      GemPost(tom), LE16(9080) + [] {
        std::string s;
        for (int i = 0; i < 16; ++i) s += TekstPost("");
        return s;
      }());
  EXPECT_EQ(GemPost(tom).size(), 50u);

  TSBemObj bem;
  bem.GetBemLinje(1, 1).SetValue("a");
  bem.GetArbgLinje(1, 1).SetValue("b");
  bem.GetBemLinje(2, 4).SetValue("c");
  bem.GetArbgLinje(2, 4).SetValue("Ø");
  const std::string post = GemPost(bem);
  EXPECT_EQ(post.substr(0, 10), LE16(9080) + TekstPost("a") + TekstPost("b"));
  EXPECT_EQ(post.substr(post.size() - 8), TekstPost("c") + TekstPost("\xD8"));

  const auto loaded = Rundtur(bem);
  EXPECT_EQ(loaded->GetArbgLinje(2, 4).GetValue(), "Ø");
  EXPECT_EQ(GemPost(*loaded), post);
}

TEST(SkattekortNoter, ReasonsAndRepresentativeStoreTheirTextsInOrder) {
  // Marks only the first and the last of the eight texts, which fixes both ends of the order and
  // the number of empty records between them.
  TSBegrundObj begrund;
  begrund.GetLinje(1, 1).SetValue("1");
  begrund.GetLinje(2, 4).SetValue("8");
  const std::string post = GemPost(begrund);
  EXPECT_EQ(post, LE16(9081) + TekstPost("1") + TekstPost("") + TekstPost("") + TekstPost("") + TekstPost("") +
                      TekstPost("") + TekstPost("") + TekstPost("8"));
  EXPECT_EQ(GemPost(*Rundtur(begrund)), post);

  TSReprObj repr;
  repr.Navn.SetValue("Revisor A/S");
  repr.Tlf.SetValue("12345678");
  EXPECT_EQ(GemPost(repr),
            LE16(9090) + TekstPost("Revisor A/S") + TekstPost("") + TekstPost("") + TekstPost("12345678"));
  EXPECT_EQ(Rundtur(repr)->Tlf.GetValue(), "12345678");

  // The second text has id 112 where a short text, 107, must stand. Loading checks the id of each
  // contained record and throws instead of taking whatever comes.
  PostLaeser forkert(LE16(9090) + TekstPost("a") + LE16(112) + LE32(0));
  EXPECT_THROW(forkert.Next(), base::ESDIdWrong);
}

TEST(SkattekortNoter, CopiesAreIndependentAndPersonsClearSeparately) {
  TSBemObj bem;
  for (int p = 1; p <= 2; ++p)
    for (int l = 1; l <= 4; ++l) {
      bem.GetBemLinje(p, l).SetValue("b" + std::to_string(p) + std::to_string(l));
      bem.GetArbgLinje(p, l).SetValue("a" + std::to_string(p) + std::to_string(l));
    }
  auto kopi = base::CloneAs(bem);
  EXPECT_EQ(GemPost(*kopi), GemPost(bem));
  // Clearing a person empties both the remarks and the employer lines of that person. The other
  // person and the object copied from keep theirs, which shows that the copy holds its own texts.
  kopi->NulstilPerson(1);
  EXPECT_EQ(kopi->GetBemLinje(1, 3).GetValue(), "");
  EXPECT_EQ(kopi->GetArbgLinje(1, 4).GetValue(), "");
  EXPECT_EQ(kopi->GetBemLinje(2, 3).GetValue(), "b23");
  EXPECT_EQ(bem.GetBemLinje(1, 3).GetValue(), "b13");
  // A person outside 1 to 2 throws the standard library's out_of_range, not the project's own
  // exception.
  EXPECT_THROW(bem.GetBemLinje(3, 1), std::out_of_range);

  TSBegrundObj begrund;
  begrund.GetLinje(1, 2).SetValue("x");
  begrund.GetLinje(2, 2).SetValue("y");
  auto begrundKopi = base::CloneAs(begrund);
  begrundKopi->NulstilPerson(2);
  EXPECT_EQ(begrundKopi->GetLinje(1, 2).GetValue(), "x");
  EXPECT_EQ(begrundKopi->GetLinje(2, 2).GetValue(), "");
  EXPECT_EQ(begrund.GetLinje(2, 2).GetValue(), "y");

  TSReprObj repr;
  repr.Adr2.SetValue("z");
  auto reprKopi = base::CloneAs(repr);
  EXPECT_EQ(reprKopi->Adr2.GetValue(), "z");
  // The representative is not kept per person, so there is a single clearing call for all its
  // texts.
  reprKopi->Nulstil();
  EXPECT_EQ(reprKopi->Adr2.GetValue(), "");
  EXPECT_EQ(repr.Adr2.GetValue(), "z");
}

TEST(SkattekortNoter, TheNotesSectionJoinsTheRemarksAndNumbersTheEmployerLinesFive) {
  TSBemObj bem;
  // One filled line gives two elements: the joined remark and the line under its own number. The
  // empty lines around it leave no blanks in the joined text, and empty fields are not written at
  // all.
  bem.GetBemLinje(2, 3).SetValue("Frikort");
  EXPECT_EQ(Xml(bem),
            "<Section id=\"SkattekortOplysningerNote\">\r\n"
            "  <Felt id=\"Bemaerkning\" person=\"2\">Frikort</Felt>\r\n"
            "  <Felt id=\"Bemaerkning3\" person=\"2\">Frikort</Felt>\r\n"
            "</Section>\r\n");

  for (int l = 1; l <= 4; ++l) {
    bem.GetArbgLinje(1, l).SetValue("A" + std::to_string(l));
    bem.GetArbgLinje(2, l).SetValue("B" + std::to_string(l));
  }
  // The blanks are there for the joining rule. The four lines are joined with one blank between
  // neighbours, empty ones included, so the blank after "Første" and three separators leave four
  // blanks before "sidste", while the leading blank is trimmed away.
  bem.GetBemLinje(1, 1).SetValue(" Første ");
  bem.GetBemLinje(1, 4).SetValue("sidste");
  EXPECT_EQ(FeltIds(Xml(bem)),
            (std::vector<std::string>{"Bemaerkning p1", "Bemaerkning p2", "Bemaerkning1 p1", "Bemaerkning3 p2",
                                      "Bemaerkning4 p1", "ArbejdsgiverNavnCVRSE5 p1", "ArbejdsgiverNavnCVRSE5 p2",
                                      "ArbejdsgiverAdr5 p1", "ArbejdsgiverAdr5 p2", "ArbejdsgiverPnrBy5 p1",
                                      "ArbejdsgiverPnrBy5 p2", "ArbejdsgiverLoennr5 p1", "ArbejdsgiverLoennr5 p2"}));
  // The joined remark is trimmed at its ends only.
  EXPECT_NE(Xml(bem).find("<Felt id=\"Bemaerkning\" person=\"1\">Første    sidste</Felt>"), std::string::npos);
  // The transformer's person filter applies.
  EXPECT_EQ(FeltIds(Xml(bem, 2)),
            (std::vector<std::string>{"Bemaerkning p2", "Bemaerkning3 p2", "ArbejdsgiverNavnCVRSE5 p2",
                                      "ArbejdsgiverAdr5 p2", "ArbejdsgiverPnrBy5 p2", "ArbejdsgiverLoennr5 p2"}));
}

// The same four lines appear three times over: all joined, then in pairs as 12 and 34, then
// singly. Person 2 has no text and therefore no elements.
TEST(SkattekortNoter, TheReasonsSectionJoinsAllFourAndThePairs) {
  TSBegrundObj begrund;
  const char* ord[] = {"Salg", "af", "bolig", "2014"};
  // Lines count from 1 and the array from 0, hence l - 1.
  for (int l = 1; l <= 4; ++l) begrund.GetLinje(1, l).SetValue(ord[l - 1]);
  EXPECT_EQ(Xml(begrund),
            "<Section id=\"Begrundelse\">\r\n"
            "  <Felt id=\"Begrundelse\" person=\"1\">Salg af bolig 2014</Felt>\r\n"
            "  <Felt id=\"Begrundelse12\" person=\"1\">Salg af</Felt>\r\n"
            "  <Felt id=\"Begrundelse34\" person=\"1\">bolig 2014</Felt>\r\n"
            "  <Felt id=\"Begrundelse1\" person=\"1\">Salg</Felt>\r\n"
            "  <Felt id=\"Begrundelse2\" person=\"1\">af</Felt>\r\n"
            "  <Felt id=\"Begrundelse3\" person=\"1\">bolig</Felt>\r\n"
            "  <Felt id=\"Begrundelse4\" person=\"1\">2014</Felt>\r\n"
            "</Section>\r\n");
}

TEST(SkattekortNoter, TheRepresentativeSectionWritesEachTextOnce) {
  // Elements here carry no person attribute, and the ampersand is escaped on output. Neither the
  // empty Adr2 nor the "0" set as telephone produces an element, so a text of "0" does not appear
  // in this section.
  TSReprObj repr;
  repr.Navn.SetValue("Hansen & Co");
  repr.Adr1.SetValue("Torvet 1");
  repr.Tlf.SetValue("0");
  EXPECT_EQ(Xml(repr),
            "<Section id=\"RepraesentantIDkBegraensetskplOevrigeopl\">\r\n"
            "  <Felt id=\"Navn\">Hansen &amp; Co</Felt>\r\n"
            "  <Felt id=\"Adr1\">Torvet 1</Felt>\r\n"
            "</Section>\r\n");
}

TEST(SkattekortNoter, TextDumps) {
  TSBegrundObj begrund;
  begrund.GetLinje(2, 1).SetValue("grund");
  TSReprObj repr;
  repr.Navn.SetValue("N");
  // Both dumps go to one stream and are parted at the second object's opening tag. The reasons are
  // listed as name=value with person and line, empty ones too, whereas each text of the
  // representative is dumped as a nested object, its value indented one step further.
  std::ostringstream out;
  begrund.WriteTxt(out, 0);
  repr.WriteTxt(out, 0);
  const std::string dump = out.str();
  EXPECT_EQ(dump.substr(0, dump.find("<TSReprObj")),
            "<TSBegrundObj:9081>\n"
            "   Begrund(1,1)       =\n"
            "   Begrund(1,2)       =\n"
            "   Begrund(1,3)       =\n"
            "   Begrund(1,4)       =\n"
            "   Begrund(2,1)       =grund\n"
            "   Begrund(2,2)       =\n"
            "   Begrund(2,3)       =\n"
            "   Begrund(2,4)       =\n");
  EXPECT_NE(dump.find("<TSReprObj:9090>\n"
                      "   ReprName\n"
                      "   <TObjShortString:N>\n"
                      "      Value=N\n"
                      "   ReprAdr1\n"),
            std::string::npos);
}

}  // namespace
}  // namespace quarel::customer_data
