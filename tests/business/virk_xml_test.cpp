// The XML export of the business data, as the tax module's export and the batch converter take it in.

#include "business/virk_xml.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_dir.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;
using testutil::NyVirk;
using testutil::SaetCivilstand;
using V = VirkRecType;
using P = Persontype;
using XmlLinjer = std::vector<std::string>;

// The index of the first line equal to linje at or after fra; the size when there is none.
std::size_t find(const XmlLinjer& l, const std::string& linje, std::size_t fra = 0) {
  // Whole lines are compared, so blanks and attributes must match to the letter. fra may be at
  // most l.size(), and a search that starts at the end simply finds nothing.
  return static_cast<std::size_t>(std::find(l.begin() + static_cast<std::ptrdiff_t>(fra), l.end(), linje) - l.begin());
}
bool har(const XmlLinjer& l, const std::string& linje) { return find(l, linje) < l.size(); }
// The lines from the first line equal to start up to and including the next equal to slut.
XmlLinjer blok(const XmlLinjer& l, const std::string& start, const std::string& slut, std::size_t fra = 0) {
  // If start is not found, the second search begins at the end and finds nothing either, so an
  // absent start and an absent end both give an empty list. The block stops at the first slut
  // after start, so it must not be used on a tag nested inside one of its own kind.
  const std::size_t a = find(l, start, fra);
  const std::size_t b = find(l, slut, a);
  if (b >= l.size()) return {};
  return XmlLinjer(l.begin() + static_cast<std::ptrdiff_t>(a), l.begin() + static_cast<std::ptrdiff_t>(b) + 1);
}

class VirkXmlTest : public ::testing::Test {
 protected:
  VirkModul m;
  void SetUp() override {
    SaetCivilstand(m, 1, true);
    // The operator is in place before the customer record is initialised, and the export shows it
    // as OprOpr. The name carries outer blanks and the characters & < >, so that trimming and
    // escaping are both put to use.
    m.Operatoer = "AB";
    InitKundeRecord(m, true, "  Jens & Hanne <Hansen>  ");
  }
  // Every call exports the data as they are now into a new list, so a test may change a field and
  // compare two exports.
  XmlLinjer skriv() {
    XmlLinjer l;
    SkrivVirkXml(l, m.Data);
    return l;
  }
};

TEST_F(VirkXmlTest, ACustomerWithoutBusinesses) {
  m.Data.KundeRec[VKundeType::OprDato] = 42002;
  m.Data.KundeRec[VKundeType::Version] = 100;
  const XmlLinjer l = skriv();
  ASSERT_GE(l.size(), 10u);
  // The order of the lines is part of the format, so the opening is compared by position and not
  // just by content.
  EXPECT_EQ(XmlLinjer(l.begin(), l.begin() + 5),
            (XmlLinjer{"<customer>", "<VKundeType>", "<SpecVirkGlobal>false</SpecVirkGlobal>",
                    "<SpecVSOKAO>false</SpecVSOKAO>", "<Version>100</Version>"}));
  EXPECT_EQ(l[5], "<KundeNavn>Jens &amp; Hanne &lt;Hansen&gt;</KundeNavn>");
  // The day number 42002 is written as a date, day first.
  EXPECT_EQ(l[6], "<OprDato>31-12-2014</OprDato>");
  EXPECT_EQ(l[7], "<OprOpr>AB</OprOpr>");
  // Without businesses the list element is still written, with its opening and closing tags next
  // to each other.
  EXPECT_EQ(XmlLinjer(l.end() - 4, l.end()), (XmlLinjer{"</VKundeType>", "<VirkRecTypes>", "</VirkRecTypes>", "</customer>"}));
  EXPECT_TRUE(har(l, "<Persontype name=\"person\"  person=\"1\" >"));
  EXPECT_TRUE(har(l, "<Persontype name=\"person\"  person=\"2\" >"));
  EXPECT_TRUE(har(l, "<PrintBest110>false</PrintBest110>"));
  EXPECT_TRUE(har(l, "<PrintVirk20>2</PrintVirk20>"));
  // The persons' main figures are never exported.
  EXPECT_FALSE(har(l, "<HovedTalType name=\"HovedTal\">"));

  // A shorter new name shows nothing of the old one.
  InitKundeRecord(m, false, "Jens");
  EXPECT_EQ(skriv()[5], "<KundeNavn>Jens</KundeNavn>");
}

TEST_F(VirkXmlTest, APersonPartInRecordOrder) {
  Visning<Persontype> p1 = m.Person(1);
  // Written with a decimal comma and no thousands separator, as 1234,5.
  p1[P::OpOvPri][OpOvType::OpOv245] = 1234.5;
  p1[P::OverDisp][OverDispType::VForhTal] = "12/12";
  p1[P::OverDisp][OverDispType::SikkerhedGraense] = 2;
  p1[P::Input][InputType::KAOMdiAar] = 12;
  const XmlLinjer l = skriv();
  const XmlLinjer opOv = blok(l, "<OpOvType name=\"OpOvPri\">", "</OpOvType>");
  ASSERT_EQ(opOv.size(), 11u);  // eight classes and the total, no unnamed bytes
  EXPECT_EQ(opOv[8], "<OpOv245>1234,5</OpOv245>");
  // The total is exported as stored. It was not computed here, so it stays 0 although OpOv245
  // holds an amount.
  EXPECT_EQ(opOv[9], "<OpOvSum>0</OpOvSum>");
  const XmlLinjer person = blok(l, "<Persontype name=\"person\"  person=\"1\" >", "</Persontype>");
  EXPECT_EQ(person[1], "<UseVOiAar>1</UseVOiAar>");
  EXPECT_EQ(person[3], "<UseVO5ExAar>false</UseVO5ExAar>");
  // Counted from the end, where the last line is the closing tag of the person.
  EXPECT_EQ(person.end()[-3], "<KapIndkEjVirk>0</KapIndkEjVirk>");
  EXPECT_TRUE(har(person, "<VForhTal>12/12</VForhTal>"));
  EXPECT_TRUE(har(person, "<SikkerhedGraense>2</SikkerhedGraense>"));
  EXPECT_TRUE(har(person, "<KAOMdiAar>12</KAOMdiAar>"));
  // Without any businesses specified per business the VSO and KAO groups stand in the person part.
  EXPECT_LT(find(person, "<VSOOplType name=\"VSOOpl\">"), find(person, "<KAOType name=\"KAOOpl\">"));
  EXPECT_LT(find(person, "<KAOType name=\"KAOOpl\">"), find(person, "<SpecVirk>false</SpecVirk>"));
}

TEST_F(VirkXmlTest, MainFiguresOrBusinessFormByTheBusinessesScheme) {
  VirkRecType& a = NyVirk(m, 1, " Smedien ");
  // The figure goes into a main-figure field of both businesses. The first keeps the default
  // scheme and exports its main figures, while the second, with Skema569 = 2, exports the business
  // form instead.
  a[V::HovedTal][HovedTalType::Overskud10Juni] = 5;
  VirkRecType& b = NyVirk(m, 2, "Bageriet");
  b[V::Skema569] = 2;
  b[V::HovedTal][HovedTalType::Overskud10Juni] = 77;
  b[V::S569][S569Type::SkatResultat10] = 10;
  b[V::S569][S569Type::GaverKultur] = 20;
  b[V::S569ExAar][S569Type::GaverKultur] = 21;
  const XmlLinjer l = skriv();

  const XmlLinjer va = blok(l, "<!--This is instance [1] of VirkRecType-->", "</VirkRecType>");
  ASSERT_FALSE(va.empty());
  EXPECT_EQ(va[1], "<VirkRecType person=\"1\">");
  EXPECT_EQ(va[2], "<Multnr>1</Multnr>");
  EXPECT_EQ(va[4], "<VirkNavn>Smedien</VirkNavn>");
  EXPECT_EQ(va[6], "<SidsteUnikNr>0</SidsteUnikNr>");
  EXPECT_TRUE(har(va, "<OldFormName>1</OldFormName>"));
  // An empty number is padded with zeros to eight digits.
  EXPECT_TRUE(har(va, "<SENr>00000000</SENr>"));
  EXPECT_TRUE(har(va, "<HovedTalType name=\"HovedTal\">"));
  EXPECT_TRUE(har(va, "<HovedTalType name=\"HovedTalExAar\">"));
  EXPECT_EQ(std::count(va.begin(), va.end(), "<!--data.Skema569Virksomhed, exiting-->"), 2);
  EXPECT_FALSE(har(va, "<S569Type name=\"S569\">"));

  const XmlLinjer vb = blok(l, "<!--This is instance [2] of VirkRecType-->", "</VirkRecType>");
  EXPECT_FALSE(har(vb, "<HovedTalType name=\"HovedTal\">"));
  EXPECT_FALSE(har(vb, "<HovedTalType name=\"HovedTalExAar\">"));
  const std::size_t s569 = find(vb, "<S569Type name=\"S569\">");
  ASSERT_LT(s569, vb.size());
  EXPECT_EQ(vb[s569 - 1], "<!--skema569 = 2, WriteS569Type-->");
  const XmlLinjer s = blok(vb, "<S569Type name=\"S569\">", "</S569Type>");
  // Some amounts are written twice, under their own name and then under a tax name on the line
  // below: 10 as SkatKontingent and 20 as SkatGaver.
  EXPECT_EQ(s[find(s, "<SkatResultat10>10</SkatResultat10>") + 1], "<SkatKontingent>10</SkatKontingent>");
  EXPECT_EQ(s[find(s, "<GaverKultur>20</GaverKultur>") + 1], "<SkatGaver>20</SkatGaver>");
  // The one main figure that follows into the form group, taken from HovedTal and placed last.
  EXPECT_EQ(s.end()[-2], "<Overskud10Juni>77</Overskud10Juni>");
  const XmlLinjer sx = blok(vb, "<S569Type name=\"S569ExAar\">", "</S569Type>");
  EXPECT_EQ(sx[find(sx, "<GaverKultur>21</GaverKultur>") + 1], "<SkatGaver>21</SkatGaver>");
  // Last year's group has its own figures, 21 for the gifts, and 0 here because the 77 was entered
  // for this year only.
  EXPECT_EQ(sx.end()[-2], "<Overskud10Juni>0</Overskud10Juni>");
}

TEST_F(VirkXmlTest, PropertyEntriesWithoutAmountsAreLeftOut) {
  VirkRecType& v = NyVirk(m, 1, "Gården");
  // A name alone does not make an entry. The second property is written because of its single
  // amount, and a negative one counts too. It gets number 1, so the numbering follows the entries
  // written and not their places in the record.
  v.Ejendom(1)[EjdType::VEjdNavn] = "Kun navn";
  v.Ejendom(2)[EjdType::VEjdNavn] = "Mark";
  v.Ejendom(2)[EjdType::VEjd11] = -3;
  const XmlLinjer l = skriv();
  const XmlLinjer e = blok(l, "<EjdTypes nummer=\"1\">", "</EjdTypes>");
  EXPECT_EQ(e, (XmlLinjer{"<EjdTypes nummer=\"1\">", "<EjdType name=\"EjdType\">",
                       "<CurrentVirksomhedNavn>Gården</CurrentVirksomhedNavn>", "<VEjdNavn>Mark</VEjdNavn>",
                       "<VEjd1>0</VEjd1>", "<VEjd2>0</VEjd2>", "<VEjd3>0</VEjd3>", "<VEjd4>0</VEjd4>",
                       "<VEjd5>0</VEjd5>", "<VEjd6>0</VEjd6>", "<VEjd7>0</VEjd7>", "<VEjd8>0</VEjd8>",
                       "<VEjd9>0</VEjd9>", "<VEjd10>0</VEjd10>", "<VEjd11>-3</VEjd11>", "<VPrincip1>1</VPrincip1>",
                       "<VPrincip2>1</VPrincip2>", "</EjdType>", "</EjdTypes>"}));
}

TEST_F(VirkXmlTest, WithoutSpecificationPerBusinessTheFirstBusinessCarriesTheCapitalPostings) {
  NyVirk(m, 1, "A");
  VirkRecType& b = NyVirk(m, 2, "B");
  b[V::Skema569] = 2;
  NyVirk(m, 1, "C");
  // The counts are set by hand, since the call that groups the businesses by person is not made in
  // this test.
  for (int p = 1; p <= 2; ++p) m.Person(p)[P::AntalVirk] = 1;
  m.Person(2)[P::Input][InputType::VSOOpl][VSOOplType::VHaevn] = 600;
  const XmlLinjer l = skriv();
  // The person part's VSO group has the triple, suffixed by the first business's scheme.
  const XmlLinjer p2 = blok(l, "<Persontype name=\"person\"  person=\"2\" >", "</Persontype>");
  // Person 2's first business has Skema569 = 2, which gives the suffix Skema. The plain name must
  // then be gone, or the amount would stand there twice.
  EXPECT_TRUE(har(p2, "<VHaevnSkema>600</VHaevnSkema>"));
  EXPECT_FALSE(har(p2, "<VHaevn>600</VHaevn>"));

  // The block on the business repeats the person's amounts, here the 600, with the suffix of that
  // business's own scheme.
  const XmlLinjer kapital = {"<KapitalPosteringer name=\"KapitalPosteringer\">", "<VIndskudSkema>0</VIndskudSkema>",
                          "<VHaevnSkema>600</VHaevnSkema>", "<VPrvAndelSkema>0</VPrvAndelSkema>",
                          "</KapitalPosteringer>"};
  const XmlLinjer vb = blok(l, "<!--This is instance [2] of VirkRecType-->", "</VirkRecType>");
  EXPECT_EQ(blok(vb, kapital.front(), kapital.back()), kapital);
  const XmlLinjer va = blok(l, "<!--This is instance [1] of VirkRecType-->", "</VirkRecType>");
  // The first business uses main figures, so the same posting is called VHaevnHovedtal, and person
  // 1 has entered nothing.
  EXPECT_TRUE(har(va, "<VHaevnHovedtal>0</VHaevnHovedtal>"));
  const XmlLinjer vc = blok(l, "<!--This is instance [3] of VirkRecType-->", "</VirkRecType>");
  // C is person 1's second business. The postings belong to the person and are written on the
  // first one alone.
  EXPECT_FALSE(har(vc, kapital.front()));
}

TEST_F(VirkXmlTest, APersonSpecifyingPerBusinessMovesTheGroupsToItsFirstBusiness) {
  NyVirk(m, 2, "A");
  VirkRecType& b = NyVirk(m, 1, "B");
  b[V::Skema569] = 2;
  b[V::VSOOpl][VSOOplType::VIndskud] = 11;
  NyVirk(m, 1, "C");
  m.Person(1)[P::AntalVirk] = 2;
  m.Person(2)[P::AntalVirk] = 1;
  // Only person 1 specifies per business, yet the global mark becomes true and the two groups
  // leave the person part for both persons.
  m.Person(1)[P::Input][InputType::SpecVirk] = true;
  m.Person(1)[P::Input][InputType::KAOGrP1] = 5;
  const XmlLinjer l = skriv();
  EXPECT_TRUE(har(l, "<SpecVirkGlobal>true</SpecVirkGlobal>"));
  const XmlLinjer personer = blok(l, "<Persontypes>", "</Persontypes>");
  EXPECT_FALSE(har(personer, "<VSOOplType name=\"VSOOpl\">"));
  EXPECT_FALSE(har(personer, "<KAOType name=\"KAOOpl\">"));

  // Person 1's first business: person 1's KAO lines, then its own VSO group with the suffixed triple.
  const XmlLinjer vb = blok(l, "<!--This is instance [2] of VirkRecType-->", "</VirkRecType>");
  const std::size_t kao = find(vb, "<KAOType name=\"KAOOpl\">");
  ASSERT_LT(kao, vb.size());
  // The KAO amounts are still entered on the person, and only their place in the export moves to
  // the business.
  EXPECT_EQ(vb[kao + 1], "<KAOGrP1>5</KAOGrP1>");
  const std::size_t vso = find(vb, "<VSOOplType name=\"VSOOpl\">");
  EXPECT_LT(kao, vso);
  // The 11 comes from the business's own VSO group, unlike in the test above, where the amounts
  // were the person's.
  EXPECT_TRUE(har(blok(vb, "<VSOOplType name=\"VSOOpl\">", "</VSOOplType>"), "<VIndskudSkema>11</VIndskudSkema>"));
  // Its later business has its own VSO group but not the KAO lines again.
  const XmlLinjer vc = blok(l, "<!--This is instance [3] of VirkRecType-->", "</VirkRecType>");
  EXPECT_TRUE(har(vc, "<VSOOplType name=\"VSOOpl\">"));
  EXPECT_FALSE(har(vc, "<KAOType name=\"KAOOpl\">"));
  // The suffix follows each business and not the person: C has the default scheme and gets
  // Hovedtal, while B gets Skema.
  EXPECT_TRUE(har(vc, "<VIndskudHovedtal>0</VIndskudHovedtal>"));
  // Person 2, not specifying, gets both of its side groups on its first business.
  const XmlLinjer va = blok(l, "<!--This is instance [1] of VirkRecType-->", "</VirkRecType>");
  EXPECT_LT(find(va, "<KAOType name=\"KAOOpl\">"), find(va, "<VSOOplType name=\"VSOOpl\">"));
  EXPECT_LT(find(va, "<VSOOplType name=\"VSOOpl\">"), va.size());
}

TEST(GemXmlListe, WritesWindows1252AndAppendsToAnExistingFile) {
  TempDir d;
  const std::string fil = d.file("ud.xml");
  GemXmlListe(fil, {"<a>æ</a>", "<b/>"});
  // The letter æ takes two bytes in UTF-8 and becomes the single byte E6 here. Each line ends in
  // CR LF, the last one included.
  EXPECT_EQ(readFileBytes(fil), "<a>\xE6</a>\r\n<b/>\r\n");
  GemXmlListe(fil, {"<c/>"});
  // The earlier content is kept. Writing to an existing file adds one more line break after the
  // new lines, so the file now closes with an empty line, which the first write did not leave.
  EXPECT_EQ(readFileBytes(fil), "<a>\xE6</a>\r\n<b/>\r\n<c/>\r\n\r\n");
}

TEST(GemXmlListe, AFailedWriteNamesTheFile) {
  TempDir d;
  // The subfolder is not created by the test, so the file cannot be opened for writing.
  const std::string fil = d.file("mappe/ud.xml");
  try {
    GemXmlListe(fil, {"<a/>"});
    // Reached only if no exception was thrown. Without it the test would pass silently when the
    // write succeeds.
    ADD_FAILURE() << "written";
  } catch (const base::EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), "Resultatfilen " + fil + " kan ikke skrives.");
  }
}

}  // namespace
}  // namespace quarel::business
