/*
 * Checks TPostByKomLink, which reads post codes, municipalities, tax rates and municipality
 * changes from an XML file, and the program-wide links and look-up functions built on it. One
 * group of tests runs on the shipped settings and expects exact figures from them; the others use
 * small XML texts written to a temporary folder or a file from the test data folder. A link gets
 * its file first and is then activated, at once or at its first look-up. Tests that load or
 * install the shared links run under SharedLinks, whose teardown clears them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/postal_data.h"
#include "platform/codec.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testing::TempDir;
using testing::writeFileBytes;

// Must be a folder that holds pbk2014.xml, since a test below appends that name to it.
const std::string kShipped = QUAREL_SHIPPED_SETTINGS;

// Without QUAREL_TEST_DATA the path is relative, so the tests must then run from the directory
// that contains tests/data.
std::string TestData(const std::string& name) {
  const char* root = std::getenv("QUAREL_TEST_DATA");
  return std::string(root ? root : "tests/data") + "/postal/" + name;
}

// A link loaded from a file.
std::unique_ptr<TPostByKomLink> LinkOf(const std::string& file, std::uint16_t appYear,
                                       TXMLParseType parseType = xmlptAll) {
  // The parse type has to be in place before ActivateLink: it chooses the parts that are read, and
  // a second activation does not read the file again. The year can still be moved on a loaded
  // link.
  auto link = std::make_unique<TPostByKomLink>();
  link->SetXMLFile(file);
  link->SetAppYear(appYear);
  link->XMLParseType = parseType;
  link->ActivateLink();
  return link;
}

// A link loaded from the text of a data file, written as UTF-8 or as another encoding's bytes.
struct Fixture {
  // Lives as long as the fixture, so the file is still there after Load for tests that delete it
  // or write it anew.
  TempDir dir;
  // Each call overwrites the same data.xml. The returned link has already read it, so it no longer
  // needs the file.
  std::unique_ptr<TPostByKomLink> Load(const std::string& bytes, std::uint16_t appYear = 2014,
                                       TXMLParseType parseType = xmlptAll) {
    writeFileBytes(dir.file("data.xml"), bytes);
    return LinkOf(dir.file("data.xml"), appYear, parseType);
  }
};

// Returns the message of the exception so that tests can compare it whole. The fixed text for no
// exception makes such a comparison fail instead of pass.
std::string ExceptionText(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

// The shared instances are program-wide: every test that installs them removes them again.
class SharedLinks : public ::testing::Test {
 protected:
  // An empty set of links leaves the shared pointers null, which the test for HentKommuneSatser
  // without loaded data depends on.
  void TearDown() override { InstallPostByKomLinks({}); }
};

// Keeps the order of the list, so comparing the result also checks that the numbers are sorted.
std::vector<std::uint16_t> KomNumre(const TPostNrByNavnObj& entry) {
  std::vector<std::uint16_t> numbers;
  for (int i = 0; i < entry.KomNumre.Count(); ++i) {
    numbers.push_back(static_cast<const TKomNrObj*>(entry.KomNumre.GetItem(i))->KomNr);
  }
  return numbers;
}

// Searches with a probe that carries only the sort key and the number. The result points into the
// link's own list and must not outlive the link; it is null when the post code is missing.
const TPostNrByNavnObj* PostEntry(const TPostByKomLink& link, std::uint16_t postNr) {
  const TPostNrByNavnObj probe(lstPost, postNr);
  const int index = link.PostNrList().IndexOfObj(probe);
  return index < 0 ? nullptr : static_cast<const TPostNrByNavnObj*>(link.PostNrList().GetItem(index));
}

// ---- The shipped data files ----

TEST_F(SharedLinks, ShippedFilesOfTheIncomeYear2014) {
  LoadPostByKomData(kShipped, 2014);
  // An assertion that ends the test, because the lines below dereference the pointers.
  ASSERT_TRUE(AktuelPostByKom && AktuelPostByKom2 && ForrigePostByKom);
  const TPostByKomLink& aktuel = *AktuelPostByKom;
  EXPECT_EQ(aktuel.DataVersion, "2014.1");
  EXPECT_EQ(aktuel.AppYear(), 2014);
  EXPECT_FALSE(aktuel.KomLinkToPostBy());

  EXPECT_EQ(aktuel.GetByNavn(8000), "Aarhus C");
  EXPECT_EQ(aktuel.GetByNavn(2100), "København Ø");
  const TPostNrByNavnObj* oesterbro = PostEntry(aktuel, 2100);
  ASSERT_NE(oesterbro, nullptr);
  EXPECT_EQ(KomNumre(*oesterbro), std::vector<std::uint16_t>{101});
  EXPECT_EQ(aktuel.GetKomNavn(101), "København");
  // Post codes are plain numbers: 800 is the code written as 0800.
  EXPECT_EQ(aktuel.GetByNavn(800), "Høje Taastrup");
  // Post codes that came after 2014 are not in the file of 2014.
  EXPECT_EQ(aktuel.GetByNavn(960), "");
  EXPECT_EQ(aktuel.PostNrList().Count(), 1095);
  EXPECT_EQ(aktuel.KomNrList().Count(), 98);

  // Town and municipality names in any case.
  EXPECT_EQ(aktuel.GetPostNr("aarhus c"), 8000);
  // Case folding has to cover Danish letters too, not just ASCII: Ø in the request must match ø in
  // the stored name.
  EXPECT_EQ(aktuel.GetKomNr("KØBENHAVN"), 101);
  EXPECT_EQ(aktuel.GetKomNr("Aarhus"), 751);

  const TSatserObj* aarhus = aktuel.GetSatser(751, 2014);
  ASSERT_NE(aarhus, nullptr);
  EXPECT_EQ(aarhus->Aar, 2014);
  EXPECT_DOUBLE_EQ(aarhus->KomPct, 24.4);
  EXPECT_DOUBLE_EQ(aarhus->GrundskyldPr, 24.58);
  EXPECT_FALSE(aarhus->KirkePctKendt);

  // A later year has the rates of 2014.
  const TSatserObj* later = aktuel.GetSatser(751, 2016);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->Aar, 2014);

  // The year before comes from the file of 2011, which ends with the rates of 2013.
  EXPECT_EQ(ForrigePostByKom->DataVersion, "2011.1");
  EXPECT_EQ(ForrigePostByKom->AppYear(), 2013);
  const TSatserObj* before = ForrigePostByKom->GetSatser(751, 2014);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->Aar, 2013);
  EXPECT_EQ(AktuelPostByKom2->GetByNavn(8000), "Aarhus C");
}

// Where the sources give a church rate it is read; a year without one is unknown, even when the
// year before has one.
TEST(PostByKomShipped, ChurchRateOnlyWhereTheSourcesGiveIt) {
  const auto link = LinkOf(kShipped + "/pbk2014.xml", 2014);
  struct Case {
    std::uint16_t komNr, year;
    bool known;
    double kirkePct;
  };
  // Municipality 210 has a church rate in 2012 but none in 2013. The second row still expects the
  // rates of 2013, with the church rate marked unknown, so falling back to an earlier year
  // concerns the whole set of rates and never the church rate alone.
  const Case cases[] = {
      {210, 2012, true, 0.66}, {210, 2013, false, 0}, {157, 2013, true, 0.42},
      {741, 2013, true, 1.48}, {741, 2014, false, 0}, {751, 2014, false, 0},
  };
  for (const auto& c : cases) {
    const TSatserObj* rates = link->GetSatser(c.komNr, c.year);
    ASSERT_NE(rates, nullptr) << c.komNr << " " << c.year;
    EXPECT_EQ(rates->Aar, c.year);
    EXPECT_EQ(rates->KirkePctKendt, c.known) << c.komNr << " " << c.year;
    EXPECT_DOUBLE_EQ(rates->KirkePct, c.kirkePct) << c.komNr << " " << c.year;
  }
}

// The answers of HentKommuneSatser; NytKomNr starts as 4711 to show whether it is set.
struct Satser {
  std::uint16_t nytKomNr = 4711;
  std::string komNavn;
  // No expected rate is negative, so a percentage that HentKommuneSatser leaves unset cannot pass
  // a comparison.
  double komPct = -1, kirkePct = -1, amtPct = -1;
  bool kirkeKendt = false;
};

// The three percentages are all doubles, so the compiler would accept them in any order; they must
// stay as municipality, church, county to match the fields compared below.
Satser Hent(bool average, std::uint16_t komNr) {
  Satser s;
  HentKommuneSatser(average, komNr, s.nytKomNr, s.komNavn, s.komPct, s.kirkePct, s.amtPct, s.kirkeKendt);
  return s;
}

TEST_F(SharedLinks, HentKommuneSatserForTheAverageAndARealMunicipality) {
  LoadPostByKomData(kShipped, 2014);
  // With average set, the number 751 has no influence: the name and the rates are those of the
  // average municipality, 24.58 and not the 24.4 of Aarhus.
  const Satser average = Hent(true, 751);
  EXPECT_EQ(average.komNavn, "Gennemsnitskommune");
  EXPECT_DOUBLE_EQ(average.komPct, 24.58);
  EXPECT_DOUBLE_EQ(average.kirkePct, 0.74);
  EXPECT_DOUBLE_EQ(average.amtPct, 0);
  EXPECT_TRUE(average.kirkeKendt);
  // The average leaves the output number untouched, so the start value survives.
  EXPECT_EQ(average.nytKomNr, 4711);

  const Satser aarhus = Hent(false, 751);
  EXPECT_EQ(aarhus.komNavn, "Aarhus");
  EXPECT_EQ(aarhus.nytKomNr, 751);
  EXPECT_DOUBLE_EQ(aarhus.komPct, 24.4);
  EXPECT_DOUBLE_EQ(aarhus.amtPct, 0);
  // No church rate for Aarhus in 2014: not 0 %, but unknown.
  EXPECT_FALSE(aarhus.kirkeKendt);

  // An unknown number keeps the average rates, with an empty name.
  const Satser unknown = Hent(false, 999);
  EXPECT_EQ(unknown.komNavn, "");
  // Unlike the average, an unknown number does overwrite the start value. This and the empty name
  // tell the two cases apart, since the rates are equal.
  EXPECT_EQ(unknown.nytKomNr, kUkendtNr);
  EXPECT_DOUBLE_EQ(unknown.komPct, 24.58);
  EXPECT_DOUBLE_EQ(unknown.kirkePct, 0.74);
  EXPECT_TRUE(unknown.kirkeKendt);
}

TEST_F(SharedLinks, HentKommuneSatserWithAKnownChurchRate) {
  LoadPostByKomData(kShipped, 2013);  // the file of 2011 for the income year 2013
  const Satser gentofte = Hent(false, 157);
  EXPECT_EQ(gentofte.komNavn, "Gentofte");
  EXPECT_DOUBLE_EQ(gentofte.komPct, 22.8);
  EXPECT_DOUBLE_EQ(gentofte.kirkePct, 0.42);
  EXPECT_TRUE(gentofte.kirkeKendt);
}

// Relies on no shared links being installed, so it must not load anything itself.
TEST_F(SharedLinks, HentKommuneSatserWithoutLoadedDataFails) {
  EXPECT_THROW(Hent(false, 751), Exception);
}

// The shared links read at their first look-up give the rates of the links read at once.
TEST_F(SharedLinks, LinksReadAtTheirFirstLookUpAnswerAsLinksReadAtOnce) {
  LoadPostByKomData(kShipped, 2014, PostByKomLoad::OnFirstUse);
  ASSERT_TRUE(AktuelPostByKom && AktuelPostByKom2 && ForrigePostByKom);
  // Has to come before the first call of Hent, because that look-up reads the file and ends the
  // pending state.
  EXPECT_TRUE(AktuelPostByKom->LoadPending());
  const auto deferred = Hent(false, 751);
  EXPECT_EQ(AktuelPostByKom2->GetKomNavn(751), AktuelPostByKom->GetKomNavn(751));
  EXPECT_EQ(ForrigePostByKom->GetByNavn(8000), "Aarhus C");
  // Installs new links over the deferred ones; the answers in deferred were copied out before.
  LoadPostByKomData(kShipped, 2014);
  const auto atOnce = Hent(false, 751);
  // Comparing with the literal name keeps two equally empty answers from passing as equal.
  EXPECT_EQ(deferred.komNavn, "Aarhus");
  EXPECT_EQ(deferred.komNavn, atOnce.komNavn);
  EXPECT_EQ(deferred.nytKomNr, atOnce.nytKomNr);
  EXPECT_DOUBLE_EQ(deferred.komPct, atOnce.komPct);
  EXPECT_DOUBLE_EQ(deferred.kirkePct, atOnce.kirkePct);
}

TEST_F(SharedLinks, LoadingFailsForMissingFilesAndYearsBefore2007) {
  TempDir empty;
  // The folder exists but is empty, so the message names the file that was looked for in it.
  EXPECT_EQ(ExceptionText([&] { LoadPostByKomData(empty.path(), 2014); }),
            "TPostByKomLink.SetXMLFile: XML file not found. Filename = '" + empty.file("pbk2014.xml") + "'.");
  // No data file is chosen for 2006, so the file name is empty and the failure comes from
  // ActivateLink instead of SetXMLFile.
  EXPECT_EQ(ExceptionText([&] { LoadPostByKomData(kShipped, 2006); }),
            "TPostByKomLink.ActivateLink: XML file not found. Filename = ''.");
  // A failed load must not leave some of the links installed.
  EXPECT_FALSE(AktuelPostByKom);
  EXPECT_FALSE(ForrigePostByKom);
}

// Four digits is the least width, not a limit: 800 gets one zero in front, while 65535, the
// largest 16-bit number, keeps its five digits.
TEST(PostNrToStr, PadsToFourDigits) {
  EXPECT_EQ(PostNrToStr(800), "0800");
  EXPECT_EQ(PostNrToStr(0), "0000");
  EXPECT_EQ(PostNrToStr(8000), "8000");
  EXPECT_EQ(PostNrToStr(65535), "65535");
}

// ---- Municipality changes (fixture file) ----

struct ChangeEntry {
  // A first year of 0 stands for a municipality that maps to itself without a change.
  std::uint16_t komNr, nytNr, foersteAar;
  bool operator==(const ChangeEntry&) const = default;
};

// Copies the values out of the pointers so that lists compare by content. The order is kept and is
// therefore part of the comparison.
std::vector<ChangeEntry> Entries(const std::vector<const TKomSkiftObj*>& list) {
  std::vector<ChangeEntry> entries;
  for (const auto* e : list) entries.push_back({e->KomNr, e->NytNr, e->FoersteAar});
  return entries;
}

TEST(PostByKomChanges, ChangedMunicipalitiesAreKnownOnlyByTheirChanges) {
  const auto link = LinkOf(TestData("kommuneskift.xml"), 2012);
  EXPECT_EQ(link->DataVersion, "test-1");

  EXPECT_EQ(Entries(link->KomSkiftFra(1)), (std::vector<ChangeEntry>{{1, 3, 2012}}));
  // A split answers one entry per successor, in number order.
  EXPECT_EQ(Entries(link->KomSkiftFra(2)), (std::vector<ChangeEntry>{{2, 3, 2012}, {2, 4, 2012}}));
  // Municipality 3 is reached from three numbers: 1 and 2, which became part of it in 2012, and
  // itself with year 0.
  EXPECT_EQ(Entries(link->KomSkiftTil(3)),
            (std::vector<ChangeEntry>{{1, 3, 2012}, {2, 3, 2012}, {3, 3, 0}}));
  // An unchanged municipality maps to itself.
  EXPECT_EQ(Entries(link->KomSkiftFra(4)), (std::vector<ChangeEntry>{{4, 4, 0}}));
  // Municipality 5 has no successor, so it maps to itself; 2013 is the first year without it.
  EXPECT_EQ(Entries(link->KomSkiftFra(5)), (std::vector<ChangeEntry>{{5, 5, 2013}}));
  EXPECT_TRUE(link->KomSkiftFra(6).empty());

  // Of the numbers 1 to 5 only 3, 4 and 5 exist in 2012, since 1 and 2 were replaced from that
  // year.
  EXPECT_EQ(link->KomNrList().Count(), 3);
  EXPECT_EQ(link->GetKomNavn(1), "");
  EXPECT_EQ(link->GetKomNr("Gammelby"), kUkendtNr);
  EXPECT_EQ(link->GetKomNavn(2), "");
  EXPECT_EQ(link->GetKomNavn(4), "Nørre Nyby");
  EXPECT_EQ(link->GetKomNr("NØRRE NYBY"), 4);
  // The link's year decides which municipalities exist, not the year asked for: 1 is gone in 2012,
  // so even its rates of 2011 are not found.
  EXPECT_EQ(link->GetSatser(1, 2011), nullptr);
}

// A municipality with a last year but no successor disappears from that year on.
TEST(PostByKomChanges, EndedMunicipalityFromItsFirstYearWithoutIt) {
  const auto link = LinkOf(TestData("kommuneskift.xml"), 2012);
  EXPECT_EQ(link->GetKomNavn(5), "Udgået");
  EXPECT_EQ(link->GetKomNr("udgået"), 5);
  const TSatserObj* rates = link->GetSatser(5, 2012);
  ASSERT_NE(rates, nullptr);
  EXPECT_DOUBLE_EQ(rates->KomPct, 26.0);

  // Changing the year on a loaded link changes which municipalities it knows, with no new
  // activation.
  link->SetAppYear(2013);
  EXPECT_EQ(link->GetKomNavn(5), "");
  EXPECT_EQ(link->GetKomNr("Udgået"), kUkendtNr);
  // A municipality that is gone gives null. The exception is kept for one that exists but has no
  // rates for the year or before.
  EXPECT_EQ(link->GetSatser(5, 2013), nullptr);
}

TEST_F(SharedLinks, HentKommuneSatserTellsAnUnknownChurchRateApart) {
  PostByKomLinks links;
  // Only the current link is filled; HentKommuneSatser manages without the other two.
  links.aktuel = LinkOf(TestData("kommuneskift.xml"), 2012);
  InstallPostByKomLinks(std::move(links));

  const Satser nyby = Hent(false, 3);
  EXPECT_EQ(nyby.komNavn, "Nyby");
  EXPECT_DOUBLE_EQ(nyby.komPct, 24.8);
  EXPECT_DOUBLE_EQ(nyby.kirkePct, 0.85);
  EXPECT_TRUE(nyby.kirkeKendt);

  const Satser noerreNyby = Hent(false, 4);
  EXPECT_EQ(noerreNyby.komNavn, "Nørre Nyby");
  EXPECT_EQ(noerreNyby.nytKomNr, 4);
  EXPECT_DOUBLE_EQ(noerreNyby.komPct, 25.3);
  EXPECT_FALSE(noerreNyby.kirkeKendt);

  // A municipality whose rates all lie after the income year.
  AktuelPostByKom->SetAppYear(2011);
  EXPECT_EQ(ExceptionText([] { Hent(false, 3); }),
            "Der eksisterer ingen skattesatser for kommunenr. 3 for år 2000");
}

// ---- Rates by year ----

const char* const kRates2012And2014 = R"(<?xml version="1.0"?>
<Data>
  <Kommune komnr="7" startAar="2007">
    <KommuneNavn>Syvby</KommuneNavn>
    <KomPct aarstal="2014" amtPct="0.5" kommunePct="25.5" kirkePct="0.8" grundskyldPr="27.25" amtGrundskyldPr="1.5"/>
    <KomPct aarstal="2012" kommunePct="25.0" kirkePct="0.9" grundskyldPr="26"/>
  </Kommune>
</Data>
)";

TEST(PostByKomRates, FallBackToTheLatestEarlierYear) {
  Fixture f;
  const auto link = f.Load(kRates2012And2014);
  struct Case {
    std::uint16_t asked, found;
    double komPct;
  };
  // 2013 has no rates of its own and gets the 25.0 of 2012; 2020 gets the 25.5 of 2014. The file
  // lists 2014 before 2012, so the answer cannot rest on the order in the file.
  const Case cases[] = {{2012, 2012, 25.0}, {2013, 2012, 25.0}, {2014, 2014, 25.5}, {2020, 2014, 25.5}};
  for (const auto& c : cases) {
    const TSatserObj* rates = link->GetSatser(7, c.asked);
    ASSERT_NE(rates, nullptr) << c.asked;
    EXPECT_EQ(rates->Aar, c.found) << c.asked;
    EXPECT_DOUBLE_EQ(rates->KomPct, c.komPct) << c.asked;
  }
  const TSatserObj* rates = link->GetSatser(7, 2014);
  EXPECT_DOUBLE_EQ(rates->AmtPct, 0.5);
  EXPECT_DOUBLE_EQ(rates->KirkePct, 0.8);
  EXPECT_DOUBLE_EQ(rates->GrundskyldPr, 27.25);
  EXPECT_DOUBLE_EQ(rates->AmtGrundskyldPr, 1.5);
  // An unknown municipality has no rates, but is no failure.
  EXPECT_EQ(link->GetSatser(8, 2014), nullptr);
}

TEST(PostByKomRates, NoRatesForTheYearOrBefore) {
  Fixture f;
  const auto link = f.Load(kRates2012And2014);
  // The message ends in 2000 whether 2011 or 2000 was asked for, while 1999 is named as it is. The
  // whole text is compared, so a change of wording shows up here.
  EXPECT_EQ(ExceptionText([&] { link->GetSatser(7, 2011); }),
            "Der eksisterer ingen skattesatser for kommunenr. 7 for år 2000");
  EXPECT_EQ(ExceptionText([&] { link->GetSatser(7, 2000); }),
            "Der eksisterer ingen skattesatser for kommunenr. 7 for år 2000");
  // The year is checked before the municipality.
  EXPECT_EQ(ExceptionText([&] { link->GetSatser(8, 1999); }),
            "Der eksisterer ingen skattesatser for kommunenr. 8 for år 1999");
  EXPECT_THROW(link->GetSatser(7, 2011), EIngenSkattesatser);
}

// ---- Reading a data file ----

TEST(PostByKomReading, FirstEntryWinsAndNamesCompareWithoutCase) {
  Fixture f;
  const auto link = f.Load(R"(<?xml version="1.0"?>
<Data>
  <Postnummer postnr="4000"><ByNavn>  Roskilde </ByNavn><KommuneNr komnr="265"/></Postnummer>
  <Postnummer postnr="4000"><ByNavn>Andet Navn</ByNavn></Postnummer>
  <Postnummer postnr="7000"><ByNavn>Fredericia</ByNavn><KommuneNr komnr="607"/></Postnummer>
  <Postnummer postnr="7007"><ByNavn>FREDERICIA</ByNavn><KommuneNr komnr="607"/></Postnummer>
  <Postnummer postnr="3760">
    <ByNavn>Gudhjem</ByNavn>
    <Omraade><KommuneNr komnr="411"/></Omraade>
    <KommuneNr komnr="400"/>
  </Postnummer>
</Data>
)");
  // The spaces around the name in the file are trimmed, and the second entry for 4000 does not
  // replace the first.
  EXPECT_EQ(link->GetByNavn(4000), "Roskilde");
  // Five elements, but 4000 occurs twice, which leaves four post codes.
  EXPECT_EQ(link->PostNrList().Count(), 4);
  EXPECT_EQ(link->ByNavnList().Count(), 4);  // Roskilde, Andet Navn, Fredericia, Gudhjem
  // Both 7000 and 7007 carry this name; the entry read first answers.
  EXPECT_EQ(link->GetPostNr("fredericia"), 7000);
  // The post code keeps its own spelling although the name list holds only the first one.
  EXPECT_EQ(link->GetByNavn(7007), "FREDERICIA");
  EXPECT_EQ(link->GetPostNr("Ukendt"), kUkendtNr);
  EXPECT_EQ(link->GetByNavn(1234), "");
  // Municipality numbers anywhere below the post code, in ascending order.
  EXPECT_EQ(KomNumre(*PostEntry(*link, 3760)), (std::vector<std::uint16_t>{400, 411}));
  EXPECT_EQ(link->DataVersion, "");
}

TEST(PostByKomReading, ValueRules) {
  Fixture f;
  // A post code must fit in 16 bits, so 70000 is beyond the largest value, 65535.
  const auto link = f.Load(R"(<?xml version="1.0"?>
<Data>
  <Postnummer postnr="12a"><ByNavn>Malformed</ByNavn></Postnummer>
  <Postnummer postnr="70000"><ByNavn>Too large</ByNavn></Postnummer>
  <Postnummer postnr=" 9990 "></Postnummer>
  <Kommune komnr="9" startAar="2007">
    <KomPct aarstal="2014" kommunePct="24,5" kirkePct="" grundskyldPr="abc"/>
  </Kommune>
</Data>
)");
  // The malformed and the too large post code both read as 0; the first of them is kept.
  EXPECT_EQ(link->GetByNavn(0), "Malformed");
  EXPECT_EQ(link->GetByNavn(9990), "");
  // GetByNavn answers an empty text both for a missing post code and for one without a name, so
  // the entry itself is looked up. The spaces around 9990 do not hinder reading the number.
  EXPECT_NE(PostEntry(*link, 9990), nullptr);
  EXPECT_EQ(link->GetKomNavn(9), "");
  const TSatserObj* rates = link->GetSatser(9, 2014);
  ASSERT_NE(rates, nullptr);
  // A decimal comma makes the number malformed: 24,5 reads as 0, not as 24 or 24.5, and raises no
  // error.
  EXPECT_DOUBLE_EQ(rates->KomPct, 0);
  EXPECT_DOUBLE_EQ(rates->GrundskyldPr, 0);
  // An empty attribute counts as no church rate, the same as a missing one.
  EXPECT_FALSE(rates->KirkePctKendt);
}

TEST(PostByKomReading, ParseTypeChoosesThePartsRead) {
  Fixture f;
  const std::string data = R"(<Data><Version versno="v"/>
  <Postnummer postnr="8000"><ByNavn>Aarhus C</ByNavn><KommuneNr komnr="751"/></Postnummer>
  <Kommune komnr="751" startAar="2007"><KommuneNavn>Aarhus</KommuneNavn></Kommune></Data>)";
  const auto post = f.Load(data, 2014, xmlptPostCity);
  EXPECT_EQ(post->GetByNavn(8000), "Aarhus C");
  EXPECT_EQ(post->KomNrList().Count(), 0);
  EXPECT_EQ(post->KomSkiftList().Count(), 0);
  const auto kommune = f.Load(data, 2014, xmlptMunicipality);
  EXPECT_EQ(kommune->PostNrList().Count(), 0);
  EXPECT_EQ(kommune->GetKomNavn(751), "Aarhus");
  EXPECT_EQ(kommune->DataVersion, "v");
}

// UTF-16 little-endian with its byte order mark.
std::string Utf16le(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (std::size_t pos = 0; pos < text.size();) {
    // Moves pos past the character it decodes, which is why the loop has no step of its own.
    const char32_t cp = platform::utf8Next(text, pos);
    bytes += static_cast<char>(cp & 0xFF);
    // Low byte first, one 16-bit unit for each character: Å, U+00C5, becomes C5 00. Characters
    // above U+FFFF would need two units, so the text must not contain them.
    bytes += static_cast<char>(cp >> 8);
  }
  return bytes;
}

// The byte order mark or the declaration decides how the bytes are read.
TEST(PostByKomReading, EncodingDeclarationIsHonoured) {
  // The Å is what tells the encodings apart: two bytes in UTF-8, one in windows-1252 and
  // ISO-8859-1. The rest is ASCII.
  const std::string body = "<Data><Postnummer postnr=\"8000\"><ByNavn>Århus C</ByNavn></Postnummer></Data>";
  const std::string cases[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body,
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + body,
      body,
      "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + platform::utf8ToCp1252(body),
      "<?xml version='1.0' encoding='ISO-8859-1'?>" + platform::utf8ToCp1252(body),
      Utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body),
  };
  for (const auto& bytes : cases) {
    Fixture f;
    EXPECT_EQ(f.Load(bytes)->GetByNavn(8000), "Århus C") << bytes;
  }
  Fixture f;
  // An encoding that is not supported fails the load; it is not read as if it were another one.
  EXPECT_THROW(f.Load("<?xml version=\"1.0\" encoding=\"KOI8-R\"?>" + body), EPostByKomError);
}

TEST(PostByKomReading, DamagedFileLeavesTheLinkEmptyAndPending) {
  Fixture f;
  // The name is complete but the outer elements are never closed, so the error comes after usable
  // data has gone by. None of it may stay in the lists.
  writeFileBytes(f.dir.file("data.xml"), "<Data><Postnummer postnr=\"8000\"><ByNavn>Aarhus C</ByNavn>");
  TPostByKomLink link;
  link.SetXMLFile(f.dir.file("data.xml"));
  EXPECT_THROW(link.ActivateLink(), EPostByKomError);
  EXPECT_TRUE(link.LoadPending());
  EXPECT_EQ(link.PostNrList().Count(), 0);
  // After a failed ActivateLink a look-up answers empty. A link activated for its first use throws
  // instead, as a later test shows.
  EXPECT_EQ(link.GetByNavn(8000), "");
}

// ---- The link's settings ----

TEST(PostByKomLink, DefaultsAndSettings) {
  TPostByKomLink link;
  EXPECT_TRUE(link.LoadPending());
  EXPECT_TRUE(link.KomLinkToPostBy());
  EXPECT_EQ(link.XMLParseType, xmlptAll);
  EXPECT_EQ(link.Date, "2005");
  EXPECT_EQ(link.Version, "1.00");
  ASSERT_FALSE(link.Description.empty());

  link.SetAppYear(2010);
  // 2000 is ignored and the 2010 set before stays, while 2001 is accepted.
  link.SetAppYear(2000);
  EXPECT_EQ(link.AppYear(), 2010);
  link.SetAppYear(2001);
  EXPECT_EQ(link.AppYear(), 2001);

  TempDir dir;
  // The spaces around the name are removed before the file is looked for, so the message shows the
  // trimmed path. A refused file leaves XMLFile empty.
  EXPECT_EQ(ExceptionText([&] { link.SetXMLFile(" " + dir.file("mangler.xml") + " "); }),
            "TPostByKomLink.SetXMLFile: XML file not found. Filename = '" + dir.file("mangler.xml") + "'.");
  EXPECT_EQ(link.XMLFile(), "");
  writeFileBytes(dir.file("pbk.xml"), "<Data/>");
  link.SetXMLFile(" " + dir.file("pbk.xml") + " ");
  EXPECT_EQ(link.XMLFile(), dir.file("pbk.xml"));
}

// The file is read once: a second activation does not look at it again.
TEST(PostByKomLink, ActivateLinkReadsTheFileOnce) {
  Fixture f;
  const auto link = f.Load("<Data><Postnummer postnr=\"8000\"><ByNavn>Aarhus C</ByNavn></Postnummer></Data>");
  // With the file gone, a second read would throw.
  std::remove(f.dir.file("data.xml").c_str());
  EXPECT_NO_THROW(link->ActivateLink());
  EXPECT_EQ(link->GetByNavn(8000), "Aarhus C");
}

// A run that looks nothing up never reads the data; the first look-up of any kind reads them, and a damaged
// file is told at every look-up.
TEST(PostByKomLink, ALinkForItsFirstUseReadsTheFileAtItsFirstLookUp) {
  const std::string aarhus = "<Data><Postnummer postnr=\"8000\"><ByNavn>Aarhus C</ByNavn></Postnummer></Data>";
  const std::function<std::string(const TPostByKomLink&)> lookUps[] = {
      [](const TPostByKomLink& l) { return l.GetByNavn(8000); },
      [](const TPostByKomLink& l) { return std::to_string(l.GetPostNr("aarhus c")); },
      [](const TPostByKomLink& l) { return std::to_string(l.PostNrList().Count()); },
  };
  const std::string expected[] = {"Aarhus C", "8000", "1"};
  for (std::size_t i = 0; i < std::size(lookUps); ++i) {
    SCOPED_TRACE(i);
    TempDir dir;
    // The file must exist when the link is prepared, so a valid but empty one stands in until the
    // look-up.
    writeFileBytes(dir.file("data.xml"), "<Data/>");
    TPostByKomLink link;
    link.SetXMLFile(dir.file("data.xml"));
    link.ActivateLinkOnFirstUse();
    EXPECT_TRUE(link.LoadPending());
    // What the file holds at the first look-up is what is read.
    writeFileBytes(dir.file("data.xml"), aarhus);
    TPostByKomLink copy;
    // Made while the link is still pending, so the copy takes over the wait for a first look-up
    // and not the data.
    copy.AssignFrom(link);
    EXPECT_EQ(lookUps[i](link), expected[i]);
    EXPECT_FALSE(link.LoadPending());
    std::remove(dir.file("data.xml").c_str());
    // Answers from memory, as the file was just deleted.
    EXPECT_EQ(lookUps[i](link), expected[i]);
    // A copy made before the first look-up reads the file at its own; it is gone now.
    EXPECT_THROW(lookUps[i](copy), EPostByKomError);
  }

  TempDir dir;
  TPostByKomLink missing;
  writeFileBytes(dir.file("data.xml"), "<Data/>");
  missing.SetXMLFile(dir.file("data.xml"));
  std::remove(dir.file("data.xml").c_str());
  // That the file exists is checked at once, even though reading it is put off.
  EXPECT_THROW(missing.ActivateLinkOnFirstUse(), EPostByKomError);

  writeFileBytes(dir.file("data.xml"), "<Data><Postnummer postnr=\"8000\"><ByNavn>Aarhus C</ByNavn>");
  TPostByKomLink damaged;
  damaged.SetXMLFile(dir.file("data.xml"));
  // Damage is not noticed here, because nothing is read before the first look-up.
  EXPECT_NO_THROW(damaged.ActivateLinkOnFirstUse());
  EXPECT_THROW(damaged.GetByNavn(8000), EPostByKomError);
  // The second look-up throws as well: a failed read leaves the link pending, so it never passes
  // for an empty one.
  EXPECT_THROW(damaged.GetKomNavn(751), EPostByKomError);
  EXPECT_TRUE(damaged.LoadPending());
}

TEST(PostByKomLink, AssignFromTakesDeepCopies) {
  auto source = LinkOf(TestData("kommuneskift.xml"), 2012);
  TPostByKomLink copy;
  copy.AssignFrom(*source);
  // Destroying the source first means that the look-ups below can only succeed on objects the copy
  // owns.
  source.reset();
  EXPECT_FALSE(copy.LoadPending());
  EXPECT_EQ(copy.AppYear(), 2012);
  EXPECT_EQ(copy.DataVersion, "test-1");
  EXPECT_EQ(copy.GetKomNavn(3), "Nyby");
  ASSERT_NE(copy.GetSatser(3, 2012), nullptr);
  EXPECT_DOUBLE_EQ(copy.GetSatser(3, 2012)->KirkePct, 0.85);
  EXPECT_EQ(Entries(copy.KomSkiftFra(2)), (std::vector<ChangeEntry>{{2, 3, 2012}, {2, 4, 2012}}));
}

TEST(PostByKomObjects, WrongSortKeyIsRefused) {
  EXPECT_EQ(ExceptionText([] { TPostNrByNavnObj(lstName, 8000); }),
            "TPostNrByNavnObj.Create: Value of \"SortBy\" is invalid. \"SortBy\" = lstName.");
  EXPECT_EQ(ExceptionText([] { TKomObj(751, lstPost); }),
            "TKomObj.AssignFields: Value of \"SortBy\" is invalid. \"SortBy\" = lstPost.");
  TKomObj a(751, lstNo);
  const TKomObj b(751, lstNo);
  // SortBy can be changed after construction, so the check in the constructor is not enough and
  // Less has to make its own.
  a.SortBy = lstCity;
  EXPECT_EQ(ExceptionText([&] { a.Less(b); }),
            "TKomObj.Less: Value of \"SortBy\" is invalid. \"SortBy\" = lstCity.");
}

}  // namespace
}  // namespace quarel::base
