/*
 * Drives the export of a customer file to an XML result file and checks what it writes, what it
 * answers and what it leaves on disk. A test writes a customer file into a temporary folder, lets
 * the export read it back from there, and compares the result as raw Windows-1252 bytes or as
 * trimmed UTF-8 lines. The fixture replaces the calculation's callbacks with fixed answers, so the
 * expected figures can be told from the test alone. Much of the state lies outside the fixture
 * (company record, work areas, program parameters, postal links, file hook), so it has to be set
 * before the export runs. Later tests put shell scripts in the place of the sibling programs and
 * look at the log and the disk calls.
 */
#include "customer_data/kunde_xml.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "base/dates.h"
#include "base/postal_data.h"
#include "base/texts.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/ejendom.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_felter.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/udland_rec.h"
#include "customer_data/virk_regnsk.h"
#include "customer_data/work_areas.h"
#include "kunde_miljoe.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;
using testutil::KundeMiljoe;

const std::string kXmlKundeFil = "1234567.4D1";

// The lines of a document, each without its indentation.
std::vector<std::string> Linjer(const std::string& tekst) {
  // The document ends its lines with CR LF and getline stops at LF, so the CR is taken off here.
  // The trimming lets a test compare a line without knowing how deep it is nested.
  std::vector<std::string> ud;
  std::istringstream in(tekst);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    ud.push_back(base::TrimBlanks(l));
  }
  return ud;
}

// Compares whole lines, not parts of them: a field with another value, another person or an extra
// type attribute does not match. An EXPECT_FALSE on this therefore rules out that exact line, not
// the field as such.
bool Har(const std::vector<std::string>& linjer, const std::string& linje) {
  return std::find(linjer.begin(), linjer.end(), linje) != linjer.end();
}

// Every section that opens with the line, from that line to the one that closes it, in order.
std::vector<std::vector<std::string>> Sektioner(const std::vector<std::string>& linjer, const std::string& aabning) {
  std::vector<std::vector<std::string>> ud;
  // The search goes on from the line after the opening found, not after the section's end, so a
  // section nested in one with the same opening line is answered as well.
  for (auto start = linjer.begin(); (start = std::find(start, linjer.end(), aabning)) != linjer.end(); ++start) {
    std::vector<std::string> sektion;
    // The opening line itself counts as depth 1. An opening, an inner opening and two closing
    // lines give 1, 2, 1, 0, so the outer section is kept with all four lines. A section that is
    // never closed runs to the end of the document.
    int dybde = 0;
    for (auto it = start; it != linjer.end(); ++it) {
      sektion.push_back(*it);
      if (it->rfind("<Section", 0) == 0) ++dybde;
      if (*it == "</Section>") --dybde;
      if (dybde == 0) break;
    }
    ud.push_back(sektion);
  }
  return ud;
}

// Answers the first match, or an empty vector when there is none; the tests use that emptiness to
// show that a section was not written.
std::vector<std::string> Sektion(const std::vector<std::string>& linjer, const std::string& aabning) {
  const auto alle = Sektioner(linjer, aabning);
  return alle.empty() ? std::vector<std::string>{} : alle.front();
}

// The value goes in as it stands, so the caller writes it already escaped: Felt("9003", 2, "A
// &amp; B") expects the ampersand as the document holds it.
std::string Felt(const std::string& id, int p, const std::string& v) {
  return "<Felt id=\"" + id + "\" person=\"" + std::to_string(p) + "\">" + v + "</Felt>";
}
// Amounts carry type="P" and the pairs do not. Since lines are compared whole, using Felt for an
// amount, or this one for a pair, never matches.
std::string BeloebFelt(const std::string& id, int p, const std::string& v) {
  return "<Felt id=\"" + id + "\" person=\"" + std::to_string(p) + "\" type=\"P\">" + v + "</Felt>";
}
// For fields that belong to the customer, a property or a business, and so have no person
// attribute.
std::string Enkelt(const std::string& id, const std::string& v) { return "<Felt id=\"" + id + "\">" + v + "</Felt>"; }

// Gives each test a fresh result path and known callbacks on top of the customer environment it
// derives from. Amounts, properties and flags are put in by the tests themselves, through the
// function given to SkrivKundefil.
class KundeXml : public KundeMiljoe {
 protected:
  // Indexed by person number minus 1. The callback reads it when it is called, so a test may set
  // it after SetUp, as long as it does so before the export.
  std::array<bool, 2> listeBeloeb{};
  std::string resultat;

  void SetUp() override {
    // Must come first: the result path below is built from the folders of the base environment.
    KundeMiljoe::SetUp();
    resultat = folders.root() + "/Ud/kunde.xml";
    // The company record is shared by the whole program, so it is reset here; one test gives it a
    // name.
    Firma = FirmaRecord{};
    auto& k = Beregningskobling();
    // Looks up person 1 at index 0 and person 2 at index 1; at() throws for any other person
    // number instead of reading past the array.
    k.PersonHarBeloebIListe = [this](int p) { return listeBeloeb.at(static_cast<std::size_t>(p - 1)); };
    k.PersonHarBeloebIListe4 = [](int) { return false; };
    k.PersonHarBeloebIListe5 = [](int) { return false; };
    // One known country is enough to tell a looked-up code from a missing one, which is two
    // blanks.
    k.LandKode = [](int nr) { return nr == 12 ? std::string("SE") : std::string("  "); };
    // Four doubles, 8 bytes apart, the two persons' figures side by side: the couple's test finds
    // 100.5 and 7 as field 936 for persons 1 and 2, and -12.25 as field 937 for person 1.
    k.UdfyldResultatOversigt = [](ResultatOversigtBytes& o) {
      o.Clear();
      o.Set<double>(1312, 100.5);
      o.Set<double>(1320, 7);
      o.Set<double>(1328, -12.25);
      o.Set<double>(1336, 0);
    };
  }

  void TearDown() override {
    // The municipality test loads postal links that do not belong to the fixture. An empty set is
    // installed so that the next test does not find municipalities it never asked for.
    base::InstallPostByKomLinks({});
    KundeMiljoe::TearDown();
  }

  // Exports the customer file; answers the result file's bytes.
  std::string Eksport(int& kode, bool medModulData = false, const std::string& fil = kXmlKundeFil) {
    // The answer and the code must agree: true exactly when the code is 0. Which code it is
    // remains for the caller to check, so the tests of failing exports can use this too.
    const bool ok = EksporterKundeTilXml(Sti(fil), resultat, 0, medModulData, kode, "Quarel:Rada2014", "2.0.3.0");
    EXPECT_EQ(ok, kode == 0);
    return readFileBytes(resultat);
  }
  std::vector<std::string> EksportLinjer() {
    // Starts at -1, which is not one of the expected codes, so a code the export forgot to set
    // would show.
    int kode = -1;
    const std::string bytes = Eksport(kode);
    EXPECT_EQ(kode, 0);
    // The bytes are converted to UTF-8 before they are split, because the expected texts in this
    // source are UTF-8 literals.
    return Linjer(platform::cp1252ToUtf8(bytes));
  }
};

TEST_F(KundeXml, ASingleCustomerWithDanishLettersAndAnAmpersand) {
  // With 2 as the second argument the pairs come out for person 1 alone; the tests that pass 1
  // find them for both persons.
  SkrivKundefil(kXmlKundeFil, 2, [](TPrvdSkatKundeObj& b) {
    b.KundeObj().Kommentar().SetValue("Ærø & Co");
    SaetBeloeb(b, "0200", 1, 2.5);
    SaetBeloeb(b, "0200", 2, 3.5);
    SaetBeloeb(b, "0201", 1, -2.5);
  });
  int kode = -1;
  const std::string bytes = Eksport(kode);
  EXPECT_EQ(kode, 0);
  // Windows-1252 bytes, as the declaration says.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"?>\r\n<Data>\r\n", 0), 0u);
  // The text was given as UTF-8 and must come out as one byte per letter: Æ as C6 and ø as F8,
  // with the ampersand escaped.
  EXPECT_NE(bytes.find(">\xC6r\xF8 &amp; Co</Felt>"), std::string::npos);
  EXPECT_NE(bytes.find(">S\xF8ren \xC6r\xF8 &amp;</Felt>"), std::string::npos);
  // C3 is the first byte of both Æ and ø in UTF-8, so one letter left unconverted would be found
  // here.
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "no UTF-8 left in the file";
  // Nine bytes: the seven of the closing tag and its CR LF.
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "</Data>\r\n");

  const auto l = Linjer(platform::cp1252ToUtf8(bytes));
  EXPECT_EQ(l.at(2).rfind("<Meta ProgramName=\"Quarel:Rada2014\" Version=\"2.0.3.0\" Created=\"", 0), 0u);
  EXPECT_TRUE(Har(l, "<Section id=\"Loebenr\">"));
  EXPECT_TRUE(Har(l, Enkelt("Kommentar", "Ærø &amp; Co")));
  // All three amounts lie on a half and go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to
  // -2.
  EXPECT_TRUE(Har(l, BeloebFelt("0200", 1, "2")));
  EXPECT_TRUE(Har(l, BeloebFelt("0200", 2, "4"))) << "amounts of person 2 are written for a single customer too";
  EXPECT_TRUE(Har(l, BeloebFelt("0201", 1, "-2")));
  EXPECT_TRUE(Har(l, Felt("T201", 1, "true")));
  EXPECT_FALSE(Har(l, Felt("T201", 2, "true"))) << "but no pairs";
  EXPECT_TRUE(Har(l, Enkelt("PrActive", "false")));
  // These two codes are written for both persons even at 0, unlike 0202 below, which nobody has
  // set either.
  for (const char* id : {"0948", "0960"})
    for (int p = 1; p <= 2; ++p) EXPECT_TRUE(Har(l, BeloebFelt(id, p, "0"))) << id << " " << p;
  EXPECT_FALSE(Har(l, BeloebFelt("0202", 1, "0"))) << "other zero amounts are left out";
}

TEST_F(KundeXml, ANewCustomersTogglesAndSmallNumbersAreWrittenWithTheirResetValues) {
  // Business scheme 3 and country 1, as the reset of the flat record gives them; the small numbers 0.
  SkrivKundefil(kXmlKundeFil, 1);
  const auto l = EksportLinjer();
  // The customer was saved without any changes, so what is found here are the values a new record
  // starts with.
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(Har(l, Felt("0184", p, "3")));
    EXPECT_TRUE(Har(l, Felt("2902", p, "1")));
    EXPECT_TRUE(Har(l, Felt("1184", p, "false")));
    EXPECT_TRUE(Har(l, Felt("2184", p, "false")));
    for (const char* id : {"0340", "1948", "2948", "1960"})
      for (const char* v : {"252", "254", "255"}) EXPECT_FALSE(Har(l, Felt(id, p, v))) << id;
  }
}

TEST_F(KundeXml, TaxAmountsAreRoundedHalfToEven) {
  // The halves are chosen on both sides of an even number: 2.5 goes down to 2 and 3.5 up to 4, and
  // 1234567.5 goes up to 1234568. 0.5 rounds to 0 and is then left out as a zero amount, so the
  // zero test has to see the rounded value; 0.51 becomes 1 and is written.
  const struct {
    const char* kode;
    double beloeb;
    const char* tekst;  // nullptr: not written
  } tilfaelde[] = {{"0200", 2.5, "2"},        {"0201", 3.5, "4"},   {"1201", -2.5, "-2"},
                   {"2201", -3.5, "-4"},      {"3201", 0.5, nullptr}, {"4201", 1.4999, "1"},
                   {"5201", 1234567.5, "1234568"}, {"7201", 0.51, "1"}};
  SkrivKundefil(kXmlKundeFil, 1, [&](TPrvdSkatKundeObj& b) {
    for (const auto& t : tilfaelde) SaetBeloeb(b, t.kode, 1, t.beloeb);
  });
  const auto l = EksportLinjer();
  for (const auto& t : tilfaelde) {
    // Searches by the start of the element, without type or value, so that an amount which should
    // be left out is caught whatever figure it was written with.
    const bool skrevet = std::any_of(l.begin(), l.end(), [&](const std::string& x) {
      return x.rfind("<Felt id=\"" + std::string(t.kode) + "\" person=\"1\"", 0) == 0;
    });
    if (t.tekst)
      EXPECT_TRUE(Har(l, BeloebFelt(t.kode, 1, t.tekst))) << t.beloeb;
    else
      EXPECT_FALSE(skrevet) << t.beloeb;
  }
}

TEST_F(KundeXml, ACoupleGetsBothPersonsPairsAndTheCalculationsFigures) {
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) {
    // An amount of 2014 in field 1023 comes out in two places: as the pair 1023, true for person 1
    // and false for person 2, and as the figure in 0134, which is written for person 1 only.
    SaetBeloeb(b, "1023", 1, 2014);
    b.KundeObj().IndObj().FindFeltAs<TSStrengFeltObj>("9003")->SetValue(2, "Åse Ørum & Søn");
    b.PRActive = 1;
    // Person 1 owns half of a house whose data agree with the registration, and nothing else.
    auto hus = std::make_unique<TSSpcEjdObj>();
    hus->Record().Set<std::uint8_t>(ejd::EjdType.offset, 2);
    hus->Record().Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, 1);
    hus->Record().Set<double>(ejd::Andel.Nr(1), 50);
    b.GetEjendomme().Add(std::move(hus));
  });
  // Set after the file is written but before the export, which is when the callback asks. Person 1
  // answers true and so gets fields 0129 and 0130.
  listeBeloeb = {true, false};
  // The sums are laid straight into the work area, so no calculation has to run. Person 2's 0490
  // lies 24 bytes after person 1's; 1500.5 becomes 1500 and 7.5 becomes 8.
  auto& summer = Omraader().summer;
  summer.Set<double>(6624, 1500.5);  // 0490: whole numbers, half to even
  summer.Set<double>(6648, -20);
  summer.Set<double>(11520, 7.5);  // 1459
  int kode = -1;
  const std::string bytes = Eksport(kode);
  EXPECT_EQ(kode, 0);
  EXPECT_NE(bytes.find("person=\"2\">\xC5se \xD8rum &amp; S\xF8n</Felt>"), std::string::npos)
      << "person 2's text pair, in Windows-1252 and escaped";
  const auto l = Linjer(platform::cp1252ToUtf8(bytes));
  EXPECT_TRUE(Har(l, Felt("9003", 2, "Åse Ørum &amp; Søn")));
  EXPECT_TRUE(Har(l, Enkelt("PrActive", "true")));
  EXPECT_TRUE(Har(l, Felt("T201", 1, "true")));
  EXPECT_TRUE(Har(l, Felt("T201", 2, "true")));
  EXPECT_TRUE(Har(l, Felt("1023", 1, "true")));
  EXPECT_TRUE(Har(l, Felt("1023", 2, "false")));
  EXPECT_TRUE(Har(l, Felt("0134", 1, "2014")));
  EXPECT_FALSE(Har(l, Felt("0134", 2, "0")));
  EXPECT_TRUE(Har(l, Felt("Skift", 1, "true")));
  EXPECT_TRUE(Har(l, Felt("Skift", 2, "false")));
  EXPECT_TRUE(Har(l, Felt("0490", 1, "1500")));
  EXPECT_TRUE(Har(l, Felt("0490", 2, "-20")));
  EXPECT_TRUE(Har(l, Felt("1459", 1, "8")));
  // The overview's figures keep their decimals, with a comma and no trailing zeros: 100.5 is
  // written as 100,5 and 7 as 7. The sums above are rounded to whole numbers instead.
  EXPECT_TRUE(Har(l, Felt("936", 1, "100,5")));
  EXPECT_TRUE(Har(l, Felt("936", 2, "7")));
  EXPECT_TRUE(Har(l, Felt("937", 1, "-12,25")));
  // Only the person with amounts in the calculation's lists, and only when owning a property.
  EXPECT_TRUE(Har(l, Felt("0129", 1, "true")));
  EXPECT_TRUE(Har(l, Felt("0130", 1, "false")));
  EXPECT_FALSE(Har(l, Felt("0129", 2, "true")));
  for (int p = 1; p <= 2; ++p) EXPECT_TRUE(Har(l, "<Jubilaeum person=\"" + std::to_string(p) + "\">"));
}

TEST_F(KundeXml, AnAmountWithLinesIsWrittenWithItsSumEvenWhenItIsZero) {
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) {
    auto linje = std::make_unique<TSSpcLineObj>();
    linje->SetTekst("Løn & bonus");
    // The line's amount stands at person 2's index, and the line is added to person 2's part of
    // the field.
    linje->Beloeb[2] = 1200;
    b.KundeObj().IndObj().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(2, 1).AddLine(std::move(linje));
    // Comes after the line is added, so the total is 0 whatever adding the line did to it. An
    // amount of 0 without lines would be left out.
    SaetBeloeb(b, "0200", 2, 0);
  });
  const auto l = EksportLinjer();
  // With lines the field is no longer a single line: the opening tag stands alone, and the sum and
  // the lines follow as elements of their own.
  const auto felt = std::find(l.begin(), l.end(), "<Felt id=\"0200\" person=\"2\" type=\"P\">");
  // Has to stop the test when the field is missing, because the next checks read the lines after
  // it.
  ASSERT_NE(felt, l.end());
  EXPECT_EQ(*(felt + 1), "<Sum>0</Sum>");
  EXPECT_EQ(*(felt + 2), "<Spec navn=\"Løn &amp; bonus\">");
}

TEST_F(KundeXml, PropertiesAreWrittenByTheirKind) {
  // Builds a property with just the three values that decide how it is written. The caller may
  // fill in more before handing the ownership over to the customer's list.
  const auto ejendom = [](std::uint8_t type, bool dansk, const std::string& nr) {
    auto e = std::make_unique<TSSpcEjdObj>();
    EjdRecType& r = e->Record();
    r.Set<std::uint8_t>(ejd::EjdType.offset, type);
    r.Set<std::uint8_t>(ejd::Dansk.offset, dansk ? 1 : 0);
    r.SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), nr);
    return e;
  };
  SkrivKundefil(kXmlKundeFil, 1, [&](TPrvdSkatKundeObj& b) {
    b.GetEjendomme().Add(ejendom(1, true, "111"));
    auto udland = ejendom(2, false, "12345678");
    EjdRecType& r = udland->Record();
    // The address parts set here, numbers 2 and 4, come out joined by a comma and a blank as
    // "Storgatan 1, Malmö".
    r.SetShortString(ejd::Adresse.Nr(2), ejd::Adresse.MaxTegn(), "Storgatan 1");
    r.SetShortString(ejd::Adresse.Nr(4), ejd::Adresse.MaxTegn(), "Malmö");
    // 12 is the country that the fixture's callback knows, and so becomes SE in LandeKode.
    r.Set<std::int32_t>(ejd::Landid.offset, 12);
    r.Set<std::uint8_t>(ejd::Lempelse.offset, 4);
    b.GetEjendomme().Add(std::move(udland));
    b.GetEjendomme().Add(ejendom(3, true, "4711"));
  });
  // The sections stand in the order the properties were added, so with kind 1 left out index 0 is
  // the foreign property and index 1 the Danish one.
  const auto ejendomme = Sektioner(EksportLinjer(), "<Section id=\"Ejendom\">");
  ASSERT_EQ(ejendomme.size(), 2u) << "a property of kind 1 is left out";
  const auto& udland = ejendomme[0];
  EXPECT_TRUE(Har(udland, Enkelt("EjdType", "2")));
  EXPECT_TRUE(Har(udland, Enkelt("17896", "1")));
  EXPECT_TRUE(Har(udland, Enkelt("Dansk", "false")));
  EXPECT_TRUE(Har(udland, Enkelt("AuthorityCode", "999")));
  // A foreign property gets authority code 999 followed by its number, of which six digits are
  // kept: 12345678 gives 999123456.
  EXPECT_TRUE(Har(udland, Enkelt("17804", "999123456")));
  EXPECT_TRUE(Har(udland, Enkelt("17807", "Storgatan 1, Malmö")));
  EXPECT_TRUE(Har(udland, Enkelt("LandeKode", "SE")));
  EXPECT_TRUE(Har(udland, Enkelt("LempelsesPrincipForFormue", "Credit")));
  EXPECT_TRUE(Har(udland, Felt("Andel", 1, "0"))) << "the shares are forced";
  EXPECT_TRUE(Har(udland, Felt("Andel", 2, "0")));

  const auto& dansk = ejendomme[1];
  EXPECT_TRUE(Har(dansk, Enkelt("AuthorityCode", "104"))) << "municipality 0";
  // The authority code is put in front of the property number: 104 and 4711 give 1044711.
  EXPECT_TRUE(Har(dansk, Enkelt("17804", "1044711")));
  EXPECT_FALSE(Har(dansk, Enkelt("17896", "0")));
}

TEST_F(KundeXml, ADanishPropertysMunicipalityComesFromThePostalData) {
  // Loads the municipalities for 2014 from the settings that ship with the program. They stay in
  // use until TearDown replaces them, so they serve both halves of this test.
  base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
  // An unknown number and a foreign property give the same answer, number 0 and a name of one
  // blank, even though 751 is a number the postal data know.
  const struct {
    bool dansk;
    std::uint16_t nr;
    std::uint16_t komNr;
    const char* navn;
  } tilfaelde[] = {{true, 751, 751, "Aarhus"}, {true, 101, 101, "København"}, {true, 9999, 0, " "},
                   {false, 751, 0, " "}};
  for (const auto& t : tilfaelde) {
    EjdRecType r;
    r.Set<std::uint8_t>(ejd::Dansk.offset, t.dansk ? 1 : 0);
    r.Set<std::uint16_t>(ejd::KommuneNr.offset, t.nr);
    // Starts at 1 so that an answer of 0 shows it was really set.
    std::uint16_t komNr = 1;
    std::string navn;
    HentEjendomKommune(r, komNr, navn);
    EXPECT_EQ(komNr, t.komNr) << t.nr;
    EXPECT_EQ(navn, t.navn) << t.nr;
  }

  // The same lookup seen through the export: number 101 gives both the name and the authority
  // code, where municipality 0 in the test above gave 104.
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) {
    auto e = std::make_unique<TSSpcEjdObj>();
    e->Record().Set<std::uint8_t>(ejd::EjdType.offset, 2);
    e->Record().Set<std::uint8_t>(ejd::Dansk.offset, 1);
    e->Record().Set<std::uint16_t>(ejd::KommuneNr.offset, 101);
    b.GetEjendomme().Add(std::move(e));
  });
  const auto ejendom = Sektion(EksportLinjer(), "<Section id=\"Ejendom\">");
  EXPECT_TRUE(Har(ejendom, Enkelt("KomNavn", "København")));
  EXPECT_TRUE(Har(ejendom, Enkelt("AuthorityCode", "101")));
}

TEST_F(KundeXml, BusinessAccountsNameTheBusinessByItsNumberOrThePersonsCpr) {
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) {
    b.GetVirkRegnskListe().Add(std::make_unique<TSSpcVirkRegnskOplObj>());
    auto& virk = b.GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(0);
    // The hyphens are dropped on the way out: 0602 holds 12345678.
    virk.GetNummer(1).SetValue("12-34-56-78");
    for (const char* kode : {"0603", "1604", "1676", "3676"})
      dynamic_cast<TSBoolFeltObj&>(*virk.FindFelt(kode)).SetValue(1, 1);
    dynamic_cast<TSDoubFeltObj&>(*virk.FindFelt("0641")).GetSpcFelt(1, 1).SetTotal(150.75);
    auto anden = std::make_unique<TSSpcVirkRegnskOplObj>();
    // A number of zeros counts as no number, and the business is then named by the person's CPR
    // number.
    anden->GetNummer(1).SetValue("00000000");
    dynamic_cast<TSDoubFeltObj&>(*anden->FindFelt("0689")).GetSpcFelt(1, 1).SetTotal(-3);
    b.GetVirkRegnskListe().Add(std::move(anden));
  });
  // The persons' CPR numbers as the master data pack them.
  auto stamdata = LaesStamdata(Sti(kXmlKundeFil));
  // The birth date's day number fills the upper 16 bits and the last four digits the lower 16. 1
  // January 1965 with 1234 is written as 0101651234.
  stamdata->Rec.SetCprNr(1, (static_cast<std::uint32_t>(base::DMYToDayNo(1, 1, 1965)) << 16) | 1234);
  // The export reads the master data from the file, so the changed number must be saved before the
  // export runs.
  ASSERT_TRUE(GemStamdata(Sti(kXmlKundeFil), *stamdata));

  const auto l = EksportLinjer();
  const std::string aabning = "<Section id=\"VirksomhedsRegnskabsoplysninger\" person=\"1\">";
  const auto virksomheder = Sektioner(l, aabning);
  ASSERT_EQ(virksomheder.size(), 2u);
  EXPECT_TRUE(Sektion(l, "<Section id=\"VirksomhedsRegnskabsoplysninger\" person=\"2\">").empty())
      << "person 2 has nothing in the accounts";
  const auto& foerste = virksomheder[0];
  // The whole section is compared, so order and completeness count as well as values. The set
  // choices also come back as digits: 1604 alone gives 1 in 0604, while 1676 and 3676 together
  // give 13 in 0677.
  const std::vector<std::string> forventet = {
      aabning,
      Enkelt("0602", "12345678"),
      Enkelt("0603", "true"),
      Enkelt("0603Nej", "false"),
      Enkelt("1604", "true"),
      Enkelt("2604", "false"),
      Enkelt("3604", "false"),
      Enkelt("0604", "1"),
      Enkelt("1607", "Ikke oplyst"),
      Enkelt("1608", "false"),
      Enkelt("2608", "false"),
      Enkelt("3608", "false"),
      Enkelt("4608", "false"),
      Enkelt("1609", "false"),
      Enkelt("2609", "false"),
      Enkelt("3609", "3"),
      Enkelt("9609", "true"),
      Enkelt("0697", "0"),
      Enkelt("1697", "Ikke oplyst"),
      Enkelt("1612", "false"),
      Enkelt("2612", "false"),
      Enkelt("3612", "false"),
      Enkelt("0641", "150,75"),
      Enkelt("1676", "true"),
      Enkelt("2676", "false"),
      Enkelt("3676", "true"),
      Enkelt("4676", "false"),
      Enkelt("0677", "13"),
      "</Section>"};
  EXPECT_EQ(foerste, forventet);
  const auto& anden = virksomheder[1];
  // Index 0 is the section's opening line and index 1 its first field, so there must be at least
  // two lines before the second is read.
  ASSERT_GE(anden.size(), 2u);
  EXPECT_EQ(anden[1], Enkelt("0602", "0101651234"));
}

TEST_F(KundeXml, ForeignIncomeIsWrittenWhileItIsInUse) {
  const auto medUdland = [](std::uint8_t aktiv) {
    return [aktiv](TPrvdSkatKundeObj& b) {
      // Both runs fill the record in the same way while it is active, and the wanted state is set
      // last. The two files thus differ by that last call alone.
      b.SetUdlandActive(1);
      UdlandRecType& udl = b.GetUdlandObj()->Record();
      udl.SetMarkering(1, 1, 1);
      udl.Blok(1).SetBeloeb(loen::kBruttLn, 1, 1, 250000.5);
      b.SetUdlandActive(aktiv);
    };
  };
  SkrivKundefil(kXmlKundeFil, 1, medUdland(1));
  auto l = EksportLinjer();
  const auto udland = Sektion(l, "<Section id=\"Udland\" person=\"1\" landId=\"1\">");
  // The amount 250000.5 lies on a half and goes to the even 250000, as the other tax amounts do.
  EXPECT_TRUE(Har(udland, "<Felt id=\"BruttLn\" type=\"P\">250000</Felt>"));

  SkrivKundefil(kXmlKundeFil, 1, medUdland(0));
  l = EksportLinjer();
  EXPECT_TRUE(Sektion(l, "<Section id=\"Udland\" person=\"1\" landId=\"1\">").empty());
}

TEST_F(KundeXml, ResultCodesTellWhichBlockIsMissing) {
  TPrvdSkatKundeObj skat;
  // Saves the tax data alone, so the file has no master data; the export answers 2 for that.
  ASSERT_TRUE(GemSkatKundeBlok(Sti("0000001.4D1"), skat));
  // Takes the result folder away, so the check below cannot meet a file from an earlier export.
  std::filesystem::remove_all(folders.root() + "/Ud");
  int kode = -1;
  Eksport(kode, false, "0000001.4D1");
  EXPECT_EQ(kode, 2);
  EXPECT_FALSE(std::filesystem::exists(resultat)) << "no master data: no result file";

  // Master data without tax data: no half a document either, and an earlier result goes too.
  TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(1);
  ASSERT_TRUE(GemStamdata(Sti("0000002.4D1"), stamdata));
  std::filesystem::create_directories(folders.root() + "/Ud");
  // Lays out an earlier result, so that its absence afterwards shows the failed export removed it
  // rather than just never writing one.
  writeFileBytes(resultat, "<Data/>");
  Eksport(kode, false, "0000002.4D1");
  EXPECT_EQ(kode, 1);
  EXPECT_FALSE(std::filesystem::exists(resultat));

  // A file with both blocks answers 0. The code still holds 1 from the call before, so this also
  // shows that success sets it.
  SkrivKundefil(kXmlKundeFil, 1);
  Eksport(kode);
  EXPECT_EQ(kode, 0);
}

TEST_F(KundeXml, AnEarlierLongerResultFileIsReplacedWhole) {
  // The result file is written over, not emptied first: nothing of a longer earlier file may be left.
  const std::string frem(200'000, '\x01');  // a byte that no document holds
  std::filesystem::create_directories(folders.root() + "/Ud");
  SkrivKundefil(kXmlKundeFil, 1);
  writeFileBytes(resultat, frem);
  int kode = -1;
  const std::string bytes = Eksport(kode);
  EXPECT_EQ(kode, 0);
  EXPECT_EQ(bytes.find('\x01'), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "</Data>\r\n");

  // The same long file, now with an export that fails: it must be removed whole, not left as it
  // was.
  TPrvdSkatKundeObj skat;
  ASSERT_TRUE(GemSkatKundeBlok(Sti("0000001.4D1"), skat));
  writeFileBytes(resultat, frem);
  Eksport(kode, false, "0000001.4D1");
  EXPECT_EQ(kode, 2);
  EXPECT_FALSE(std::filesystem::exists(resultat)) << "no master data: no result file";
}

// Tax data of a newer program are not exported as this program reads them, whether this program could
// read the block (1.04) or not at all (1.21): the windows' reason is raised, and no result file is left.
TEST_F(KundeXml, ANewerProgramsFileIsRefusedWithItsVersionAndLeavesNoResultFile) {
  // The version as the file stores it, and as the message shows it with a point.
  for (const auto& [version, vist] : {std::pair{"104", "1.04"}, std::pair{"121", "1.21"}}) {
    SCOPED_TRACE(version);
    SkrivKundefil(kXmlKundeFil, 1);
    // Comes after the save, because saving writes this program's own version. Only the stored
    // number is changed; the data are still this program's own.
    testutil::SaetSkatKundeVersion(Sti(kXmlKundeFil), version);
    std::filesystem::create_directories(folders.root() + "/Ud");
    writeFileBytes(resultat, "<Data/>");
    int kode = -1;
    // The reason is raised as an exception and not answered as a code, so the line after the call
    // is reached only when the refusal did not happen.
    try {
      EksporterKundeTilXml(Sti(kXmlKundeFil), resultat, 0, false, kode, "Quarel:Rada2014", "2.0.3.0");
      ADD_FAILURE() << "exported";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "Kundefilen " + Sti(kXmlKundeFil) +
                    " kan ikke indlæses: (2) Dette program benytter fil-versionsnummer 103, men kundedata har tidligere "
                    "været indlæst med et program, der benytter større fil-versionsnummer: " + vist +
                    ". Data for denne kunde kan derfor ikke indlæses.");
    }
    EXPECT_FALSE(std::filesystem::exists(resultat));
  }
}

TEST_F(KundeXml, TheBusinessModulesDataAreAppendedFromItsExportRunWithLocalInitials) {
  // A stand-in for the business module's export run: its arguments as elements, and one Windows-1252 line.
  const std::string program = folders.program() + "/" + kVirkKonverter;
  // The script finds its output path in the argument that starts with /Q=, writes each argument
  // there as an element and then appends the name line. Octal 306 is C6, the Windows-1252 byte for
  // Æ.
  writeFileBytes(program,
                 "#!/bin/sh\n"
                 "for a in \"$@\"; do case \"$a\" in /Q=*) ud=\"${a#/Q=}\";; esac; done\n"
                 "for a in \"$@\"; do printf '<Arg>%s</Arg>\\r\\n' \"$a\"; done > \"$ud\"\n"
                 "printf '<Navn>\\306blegaard</Navn>\\r\\n' >> \"$ud\"\n");
  ::chmod(program.c_str(), 0755);
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) { b.KundeObj().VirkActive = 1; });
  // The name is passed with underscores for its blanks, so it arrives as one argument:
  // Revision_&_Co.
  Firma.FirmaNavn = "Revision & Co";
  RTParam.Initialer = "";

  int kode = -1;
  const auto l = Linjer(platform::cp1252ToUtf8(Eksport(kode, true)));
  EXPECT_EQ(kode, 0);
  EXPECT_EQ(RTParam.Initialer, "") << "the program's own initials are not changed";
  auto virk = Sektion(l, "<Section id=\"VIRKDATA\">");
  // Nine lines come before the version: the opening line and eight arguments. It is checked by its
  // start only and then taken out, so the rest can be compared as fixed texts.
  ASSERT_GT(virk.size(), 9u);
  EXPECT_EQ(virk[9].rfind("<Arg>/V=", 0), 0u);  // the program's own version
  virk.erase(virk.begin() + 9);
  // The module's lines stand as the script wrote them, with the ampersand not escaped, and in the
  // order the arguments were passed. /Q= names the result path itself: the module's part is
  // written there first and later replaced by the finished document.
  const std::vector<std::string> forventet = {"<Section id=\"VIRKDATA\">",
                                              "<Arg>/0</Arg>",
                                              "<Arg>/O=ABC</Arg>",
                                              "<Arg>/K=" + data + "/" + kXmlKundeFil + "</Arg>",
                                              "<Arg>/I</Arg>",
                                              "<Arg>/W=4</Arg>",
                                              "<Arg>/T=Revision_&_Co</Arg>",
                                              "<Arg>/M=2.00</Arg>",
                                              "<Arg>/X=2.09</Arg>",
                                              "<Arg>/Q=" + resultat + "</Arg>",
                                              "<Navn>Æblegaard</Navn>",
                                              "</Section>"};
  EXPECT_EQ(virk, forventet);
  EXPECT_TRUE(Sektion(l, "<Section id=\"PRDATA\">").empty()) << "the accounting module keeps no data";

  // The log is written in Windows-1252 too and is converted before it is compared.
  const auto log = Linjer(platform::cp1252ToUtf8(readFileBytes(folders.home() + "/.quarel/log.txt")));
  EXPECT_TRUE(Har(log, "INFO KundeDataObj.KundeObj.VirkActive: Ja"));
  EXPECT_TRUE(Har(log, "INFO CallBackEnd OK, Virk konvertering? Ja"));
  EXPECT_TRUE(Har(log, "INFO KundeDataObj.PRActive: Nej"));
}

TEST_F(KundeXml, AMissingSiblingProgramIsLoggedAndTheRestIsWritten) {
  // Both modules are in use, but this test puts no program in the program folder. The export still
  // answers 0 and writes the tax data; only the modules' sections are left out.
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) {
    b.KundeObj().VirkActive = 1;
    b.PRActive = 1;
    SaetBeloeb(b, "0200", 1, 100);
  });
  int kode = -1;
  const auto l = Linjer(platform::cp1252ToUtf8(Eksport(kode, true)));
  EXPECT_EQ(kode, 0);
  EXPECT_TRUE(Har(l, BeloebFelt("0200", 1, "100")));
  EXPECT_TRUE(Sektion(l, "<Section id=\"VIRKDATA\">").empty());
  EXPECT_TRUE(Sektion(l, "<Section id=\"PRDATA\">").empty());
  EXPECT_EQ(l.back(), "</Data>");

  const auto log = Linjer(platform::cp1252ToUtf8(readFileBytes(folders.home() + "/.quarel/log.txt")));
  // Compares the start of the log line only, so what follows the message does not matter.
  const auto logget = [&](const std::string& start) {
    return std::any_of(log.begin(), log.end(), [&](const std::string& x) { return x.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(logget("INFO Virk konvertering mangler"));
  EXPECT_TRUE(logget("INFO PR konvertering mangler"));
  // A missing program is found before any call is made, so no call is logged.
  EXPECT_FALSE(logget("INFO Kald til"));
}

// The modules' parts are read back at once and the finished result replaces them: only the finished result
// is pushed to the disk, its file before its name is put in place and its folder after.
TEST_F(KundeXml, AnExportWithBothModulesPushesOnlyTheFinishedResultToTheDisk) {
  for (const char* navn : {kVirkKonverter, kPRKonverter}) {
    const std::string program = folders.program() + "/" + navn;
    writeFileBytes(program,
                   "#!/bin/sh\n"
                   "for a in \"$@\"; do case \"$a\" in /Q=*) ud=\"${a#/Q=}\";; esac; done\n"
                   "printf '<Standin/>\\r\\n' > \"$ud\"\n");
    ::chmod(program.c_str(), 0755);
  }
  SkrivKundefil(kXmlKundeFil, 1, [](TPrvdSkatKundeObj& b) {
    b.KundeObj().VirkActive = 1;
    b.PRActive = 1;
  });
  std::vector<std::string> synket;
  // Notes the path of each push to the disk, in order, and lets the others pass unnoted. It
  // answers 0, with which the export runs through as usual.
  platform::setFileCallHook([&](platform::FileCall filkald, const std::string& sti) {
    if (filkald == platform::FileCall::Sync) synket.push_back(sti);
    return 0;
  });
  int kode = -1;
  const auto l = Linjer(platform::cp1252ToUtf8(Eksport(kode, true)));
  // The hook holds a reference to a local list, so it is taken away as soon as the export is done
  // and before a failing check can leave the test.
  platform::setFileCallHook({});
  EXPECT_EQ(kode, 0);
  EXPECT_EQ(Sektion(l, "<Section id=\"PRDATA\">"),
            (std::vector<std::string>{"<Section id=\"PRDATA\">", "<Standin/>", "</Section>"}));
  // Exactly two pushes: a third would mean that a module's part was pushed as well. The test stops
  // here otherwise, since both entries are read below.
  ASSERT_EQ(synket.size(), 2u) << ::testing::PrintToString(synket);
  // The file is pushed under its work name, that is, before it takes over the result's name; the
  // folder comes second, when the new name is in place.
  EXPECT_TRUE(platform::isWorkFileOf(synket[0], resultat, ".new")) << synket[0];
  EXPECT_EQ(synket[1], folders.root() + "/Ud");
}

}  // namespace
}  // namespace quarel::customer_data
