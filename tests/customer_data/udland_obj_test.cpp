/*
 * Checks how TSUdlandObj is stored, read back, cloned and exported to XML. The storage tests build
 * the expected byte stream by hand from LinjePost and TomSpcListe, save the object with GemPost
 * and compare the two, then read the stream back through PostLaeser. The XML tests share a fixture
 * that owns the object, a tax record and a settings folder; each fills the raw record, calls Xml
 * and searches the returned text. The record holds amounts and flags, while the 180 lists hold
 * specification lines, so a test that needs both must fill both.
 */
#include "customer_data/udland_obj.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/exceptions.h"
#include "base/log.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

// The amount goes into index 2 of the line's amounts, the third of nine. LinjePost has to place it
// at the same position, otherwise the byte comparison fails.
std::unique_ptr<TSSpcLineObj> Linje(const std::string& tekst, double beloeb) {
  auto l = std::make_unique<TSSpcLineObj>();
  l->SetTekst(tekst);
  l->Beloeb[2] = beloeb;
  return l;
}

// Builds the stored form of one line by hand: type id 9030, the text record, a 16-bit zero and
// nine doubles. The loop counts from 1, so k == 3 is the cell that Linje fills through Beloeb[2].
std::string LinjePost(const std::string& tekst, double beloeb) {
  std::string post = LE16(9030) + TekstPost(tekst) + LE16(0);
  for (int k = 1; k <= 9; ++k) post += Dbl(k == 3 ? beloeb : 0.0);
  return post;
}

// An empty list still takes up bytes in the stream: its own type id and an empty collection. That
// is why untouched lists appear in the expected output.
std::string TomSpcListe() { return LE16(9049) + TomListe(); }

std::string RecordBytes(const UdlandRecType& rec) { return {rec.Bytes().begin(), rec.Bytes().end()}; }

// The list number is ten times the component's rank, plus five for person 2, plus the field.
// Components 3 and 20 have no lists, so component 19 has rank 17 and its person 2, field 4 gives
// 170 + 5 + 4 = 179, the last list.
TEST(TSUdlandObj, StoresTheRecordAsItIsAndThe180ListsInComponentPersonFieldOrder) {
  auto obj = std::make_unique<TSUdlandObj>();
  obj->Record().SetMarkering(5, 1, 1);
  obj->Record().Blok(5).SetBeloeb(land::kLnBdrPlFr, 1, 1, 350000);
  obj->Record().Set<std::uint8_t>(kUdlandRecBytes - 1, 0x5A);  // the reserved tail is kept too
  obj->Liste(1, 2, 0)->AddLine(Linje("Dagpenge", 120));
  obj->Liste(19, 2, 4)->AddLine(Linje("Tog", 45.5));

  // List 5 is component 1, person 2, field 0; list 179 is component 19, person 2, field 4.
  std::string forventet = LE16(9100) + RecordBytes(obj->Record());
  // The lists follow the record without a count of their own, so their order is the file format.
  // In a filled list, 105 opens the collection and is followed by the number of lines, here 1.
  for (int i = 0; i < TSUdlandObj::kAntalLister; ++i) {
    if (i == 5)
      forventet += LE16(9049) + LE16(105) + LE16(1) + LinjePost("Dagpenge", 120);
    else if (i == 179)
      forventet += LE16(9049) + LE16(105) + LE16(1) + LinjePost("Tog", 45.5);
    else
      forventet += TomSpcListe();
  }
  const std::string post = GemPost(*obj);
  EXPECT_EQ(post, forventet);

  PostLaeser laeser(post);
  const auto laest = laeser.NextAs<TSUdlandObj>();
  // Nothing may be left over: a reader that stopped a list too early could still return a
  // plausible object.
  EXPECT_EQ(laeser.stream().Remaining(), 0);
  EXPECT_TRUE(laest->Record() == obj->Record());
  // Saving the object that was read must give the same bytes, which covers the lists not looked at
  // one by one below.
  EXPECT_EQ(GemPost(*laest), post);
  ASSERT_EQ(laest->Liste(19, 2, 4)->Count(), 1);
  EXPECT_EQ(laest->Liste(19, 2, 4)->GetLineAs<TSSpcLineObj>(0)->GetTekst(), "Tog");
  // The same component and field for person 1 stays empty, so the line was not read into the other
  // person's list.
  EXPECT_EQ(laest->Liste(19, 1, 4)->Count(), 0);
}

TEST(TSUdlandObj, AShortStreamIsAReadErrorNotACrash) {
  auto obj = std::make_unique<TSUdlandObj>();
  const std::string post = GemPost(*obj);
  // The first length ends inside the record. The second passes the 2-byte type id, the 64842-byte
  // record and 50 empty lists of 6 bytes, and ends 3 bytes into the next list, so both reading
  // stages meet the end of the stream.
  for (std::size_t laengde : {std::size_t{2 + 1000}, std::size_t{2 + 64842 + 6 * 50 + 3}}) {
    PostLaeser laeser(post.substr(0, laengde));
    EXPECT_THROW(laeser.Next(), base::Exception) << laengde;
  }
}

TEST(TSUdlandObj, ListsAreAddressedByComponentPersonAndField) {
  TSUdlandObj obj;
  // An address outside the valid ranges gives a null pointer, not an exception, so callers with
  // unchecked numbers must test the result. Component 3 lies inside the range 1 to 20 but has no
  // lists either.
  EXPECT_EQ(obj.Liste(3, 1, 0), nullptr);
  EXPECT_EQ(obj.Liste(20, 1, 0), nullptr);
  EXPECT_EQ(obj.Liste(4, 3, 0), nullptr);
  EXPECT_EQ(obj.Liste(4, 1, 5), nullptr);
  EXPECT_NE(obj.Liste(4, 1, 0), obj.Liste(4, 2, 0));
  // The field number depends on the component's kind as well as the field: field 4 is 16081 for
  // wage component 1 but 16071 for country component 19. A component without lists gives 0.
  EXPECT_EQ(TSUdlandObj::ListeFeltNr(2, 0), 16006);
  EXPECT_EQ(TSUdlandObj::ListeFeltNr(1, 4), 16081);
  EXPECT_EQ(TSUdlandObj::ListeFeltNr(4, 3), 16095);
  EXPECT_EQ(TSUdlandObj::ListeFeltNr(19, 4), 16071);
  EXPECT_EQ(TSUdlandObj::ListeFeltNr(3, 0), 0);
}

TEST(TSUdlandObj, CloneIsIndependentOfTheOriginal) {
  auto obj = std::make_unique<TSUdlandObj>();
  obj->Record().SetMarkering(2, 2, 1);
  obj->Liste(2, 2, 1)->AddLine(Linje("Kontingent", 300));
  const auto kopi = base::CloneAs(*obj);
  // The original is changed after the copy is made, in both the record and a list. A clone that
  // shared its list objects would lose its line when Clear runs.
  obj->Record().SetMarkering(2, 2, 0);
  obj->Liste(2, 2, 1)->Clear();
  EXPECT_EQ(kopi->Record().Markering(2, 2), 1);
  EXPECT_EQ(kopi->Liste(2, 2, 1)->Count(), 1);
}

TEST(TSUdlandObj, TextDumpHasTwoLines) {
  TSUdlandObj obj;
  std::ostringstream f;
  obj.WriteTxt(f, 2);
  const std::string tekst = f.str();
  const auto skilt = tekst.find('\n');
  ASSERT_NE(skilt, std::string::npos);
  // The first line is left unchecked apart from its existence; the second is fixed text, indented
  // five spaces at level 2.
  EXPECT_EQ(tekst.substr(skilt + 1), "     UdlandType-udskrift ikke implementeret\n");
}

class TSUdlandObjXml : public ::testing::Test {
 protected:
  // dir_ is a member and therefore exists before this body runs. The export writes to log.txt in
  // this folder, which the first XML test reads.
  TSUdlandObjXml() { base::SaetBrugerIndstillingsMappe(dir_.path()); }
  // The setting is global to the process. It is reset here, before dir_ is destroyed, so that
  // later tests do not point at this fixture's folder.
  ~TSUdlandObjXml() override { base::SaetBrugerIndstillingsMappe(""); }

  std::string Xml(const TSUdlandObj& obj) {
    base::TXmlTransformer xml(0, "", "", false);
    // The filter is set to person 1, yet sections for person 2 are expected in the output.
    // SaveToXml must also leave the filter as it found it, which the check after the call
    // verifies.
    xml.PersonFilter = 1;
    obj.SaveToXml(xml, base::TXmlMapper(), *skat_);
    EXPECT_EQ(xml.PersonFilter, 1);
    return xml.Output;
  }
  static std::size_t Antal(const std::string& tekst, const std::string& del) {
    std::size_t n = 0;
    for (auto i = tekst.find(del); i != std::string::npos; i = tekst.find(del, i + 1)) ++n;
    return n;
  }

  quarel::testing::TempDir dir_;
  std::unique_ptr<SkatRecType> skat_ = std::make_unique<SkatRecType>();
  std::unique_ptr<TSUdlandObj> obj_ = std::make_unique<TSUdlandObj>();
};

TEST_F(TSUdlandObjXml, OnlyIncomeOfPerson2InComponent7GivesOneSection) {
  UdlandRecType& rec = obj_->Record();
  rec.SetMarkering(7, 2, 1);
  rec.SetMarkering(8, 1, 1);  // marked without income: no section
  const UdlandBlok b = rec.Blok(7);
  // The two halves show how amounts are rounded: 1500.5 becomes 1500 and 1501.5 becomes 1502, so
  // halves go to the even number. Rounding halves up would give 1501 for the first. The 0.4 below
  // rounds to 0 and gives no element.
  b.SetBeloeb(land::kLnBdrPlFr, 2, 1, 1500.5);
  b.SetBeloeb(land::kPIRlty, 2, 1, 1501.5);
  b.SetBeloeb(land::kKIUdbtt, 2, 1, 0.4);
  b.SetBeloeb(land::kPIAndnEjBdrPl, 2, 2, 999);  // only the part-year value is written
  const std::string xml = Xml(*obj_);
  EXPECT_EQ(Antal(xml, "<Section "), 1u);
  EXPECT_NE(xml.find("<Section id=\"Udland\" person=\"2\" landId=\"7\">"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"LnBdrPlFr\" type=\"P\">1500</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"PIRlty\" type=\"P\">1502</Felt>"), std::string::npos);
  EXPECT_EQ(xml.find("\"KIUdbtt\""), std::string::npos);
  EXPECT_EQ(xml.find("\"PIAndnEjBdrPl\""), std::string::npos);
  EXPECT_NE(quarel::testing::readFileBytes(dir_.file("log.txt")).find("pds14  TSUdlandObj.SaveToXml"),
            std::string::npos);
}

// The relief form is written per kind of income, and one component can carry several: component 9
// gives Dansk for dividends, Credit for interest and Exemption for wages.
TEST_F(TSUdlandObjXml, ReliefFormsFollowComponentKindAndDanishCondition) {
  UdlandRecType& rec = obj_->Record();
  rec.SetMarkering(4, 1, 1);
  rec.Blok(4).SetByte(land::kIndkLempelse, 3);
  rec.Blok(4).SetBeloeb(land::kPIRlty, 1, 1, 100);
  rec.SetMarkering(9, 1, 1);
  rec.Blok(9).SetByte(land::kIndkLempelse, 1);
  rec.Blok(9).SetHeltal(land::kMxRntIndtgtr, 10);
  rec.Blok(9).SetBeloeb(land::kKIUdbtt, 1, 1, 200);
  // This differs from the amount elements, where a value in the whole-year column alone writes
  // nothing.
  rec.Blok(9).SetBeloeb(land::kKIRntInd, 1, 2, 50);  // a whole-year value alone is enough
  rec.Blok(9).SetBeloeb(land::kLnBdrPlFr, 1, 1, 1000);
  rec.Blok(9).SetBeloeb(land::kPIPensionSocial, 1, 1, -5);  // not positive: no element
  const std::string xml = Xml(*obj_);
  EXPECT_NE(xml.find("<Felt id=\"LempelsesformRoyaltyLand\">LL33</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"LempelsesformUdbytterKILand\">Dansk</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"LempelsesformRenterLand\">Credit</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"LempelsesformLoenLand\">Exemption</Felt>"), std::string::npos);
  EXPECT_EQ(xml.find("LempelsesformSocPensionLand"), std::string::npos);
}

TEST_F(TSUdlandObjXml, WageComponentWithSpecificationLines) {
  UdlandRecType& rec = obj_->Record();
  rec.SetMarkering(2, 1, 1);
  const UdlandBlok b = rec.Blok(2);
  b.SetBeloeb(loen::kStdFrdr, 1, 1, 2500);
  b.SetPersonByte(loen::kHjemmeHoerende, 1, 1);
  b.SetPersonHeltal(loen::kAndrFrdPos, 1, 3);
  obj_->Liste(2, 1, 1)->AddLine(Linje("Faglitteratur", 800));
  const std::string xml = Xml(*obj_);
  const std::vector<std::string> ids = FeltIds(xml);
  // Both order and repeats matter, hence a vector: AndrFrdPos is expected twice, once among the
  // leading values and once at the end. The StdFrdr amount of 2500 has no id of its own here.
  const std::vector<std::string> forventet = {
      "PerioFra", "PerioTil", "SocBidrag", "AndrFrdPos", "TastetBdrPlLnFr", "LL33AJa", "LL33ANej", "DKSocSikretJa", "DKSocSikretNej",
      "DKArbejdsgiver", "UdlArbejdsgiver", "PrivatArbejdsgiver", "OffentligArbejdsgiver", "HjemmeHoerende",
      "FastDriftssted", "HverkenHjemmeHoerendeEllerFastDriftssted", "ArbejdsudlejetJa", "ArbejdsudlejetNej",
      "LempelsesformLoenLand", "AndrFrdPos"};
  EXPECT_EQ(ids, forventet);
  // Yes/no questions are written as pairs of elements, so an unset flag shows up as true in the
  // Nej element. The "neither" element is false because HjemmeHoerende was set.
  EXPECT_NE(xml.find("<Felt id=\"LL33ANej\">true</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"HverkenHjemmeHoerendeEllerFastDriftssted\">false</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Felt id=\"LempelsesformLoenLand\">LL33A3</Felt>"), std::string::npos);
  EXPECT_NE(xml.find("<Spec navn=\"Faglitteratur\">"), std::string::npos);
}

TEST_F(TSUdlandObjXml, SchemeAmountsAreNamedByTheBusinessScheme) {
  UdlandRecType& rec = obj_->Record();
  rec.SetMarkering(6, 1, 1);
  rec.SetMarkering(6, 2, 1);
  for (int p = 1; p <= 2; ++p) {
    rec.Blok(6).SetBeloeb(land::kVOKptlAfkst, p, 1, 10);
    rec.Blok(6).SetBeloeb(land::kVORntKrrktn, p, 1, 20);
  }
  // Toggle 0184 is set to 1 for person 1 and 2 for person 2. The same record fields then get the
  // suffix VSO for the first and KAO for the second.
  skat_->SetToggle("0184", 1, 1);
  skat_->SetToggle("0184", 2, 2);
  const std::string xml = Xml(*obj_);
  EXPECT_EQ(Antal(xml, "<Section "), 2u);
  EXPECT_EQ(Antal(xml, "\"VOKptlAfkstVSO\""), 1u);
  EXPECT_EQ(Antal(xml, "\"VORntKrrktnVSO\""), 1u);
  EXPECT_EQ(Antal(xml, "\"VOKptlAfkstKAO\""), 1u);
  // A count of one does not tell whose element it is. Its position before person 2's section ties
  // the VSO name to person 1.
  EXPECT_LT(xml.find("VOKptlAfkstVSO"), xml.find("person=\"2\""));
}

}  // namespace
}  // namespace quarel::customer_data
