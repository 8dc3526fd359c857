/*
 * Exercises the control calculation that compares 34 figures for each of two persons with a
 * reference file beside the customer file. TestberegnKunde writes the reference; Testberegning
 * calculates again, compares or only lists, and appends a block to the log. Koersel supplies a
 * folder, a set of figures and a calculation that can be made to fail, so the usual course is to
 * write the reference, change a figure and run again. The exit codes seen are 0 for agreement or a
 * written reference, 1 for a deviation, 2 for a failed calculation or damaged reference and 3 for
 * a missing reference left unwritten.
 */
#include "tax_exchange/test_beregning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/exceptions.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"
#include "tax_calc/core/person_records.h"
#include "tax_calc/core/result_record.h"

namespace quarel::tax_exchange {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

const char* const kTitel = "Quarel Rådgiver 2014";

// Figure i of person p is 1000 * p + i, so that every line differs.
TestTal Fixtur() {
  // Figure 2 of person 1 is 1002 and figure 33 of person 2 is 2033; the tests below look for these
  // numbers in the file.
  TestTal t{};
  for (int i = 0; i < kAntalTestTal; ++i)
    for (int p = 1; p <= 2; ++p) t[static_cast<std::size_t>(i)][p] = 1000.0 * p + i;
  return t;
}

// The dialogs are silenced for the life of the object; a test that wants answers puts its own
// scope on top. stille has to stand before scope, which refers to it.
struct Koersel {
  TempDir dir;
  TestTal tal = Fixtur();
  bool beregnet = true;
  platform::SilentUserInteraction stille;
  platform::ScopedUserInteraction scope{stille};

  Testkunde Kunde(int personer = 2) {
    Testkunde k;
    k.dataMappe = dir.path();
    k.kundeFil = "KUNDE.4D1";
    k.titel = kTitel;
    k.antalPersoner = personer;
    // Both callbacks hold this and read the members when they are called, so a figure changed
    // between two runs counts in the next one. The Testkunde must not outlive its Koersel.
    k.beregn = [this] { return beregnet; };
    k.testTal = [this] { return tal; };
    return k;
  }
  std::string Reference() const { return dir.file("KUNDE.4T1"); }
  std::string Log() const { return readFileBytes(dir.file("QuarelRada2014.PRN")); }
};

std::size_t Antal(const std::string& s, const std::string& del) {
  std::size_t n = 0;
  for (std::size_t at = s.find(del); at != std::string::npos; at = s.find(del, at + 1)) ++n;
  return n;
}

TEST(TekstKoe, FilledThenReadAndWrongModeIsARunError) {
  TekstKoe k;
  k.Init();
  k.Tilfoej("A");
  k.Tilfoej("B");
  // The queue is either being filled or being read, and StartLaes is the only step between the two
  // here; the wrong call throws in either state.
  EXPECT_THROW(k.Naeste(), base::Exception);
  k.StartLaes();
  EXPECT_THROW(k.Tilfoej("C"), base::Exception);
  EXPECT_EQ(k.Naeste(), "A");
  EXPECT_FALSE(k.Slut());
  EXPECT_EQ(k.Naeste(), "B");
  EXPECT_TRUE(k.Slut());
  // Reading past the end gives an empty string and does not throw, so Slut is what tells an end
  // from an empty line.
  EXPECT_EQ(k.Naeste(), "");
  k.Ryd();
  EXPECT_EQ(k.Tilstand(), 'O');
}

TEST(TalLager, ReadsNamesIgnoringCaseAndBlanksAndTheFirstLineCounts) {
  TempDir dir;
  // The lines cover blanks round name and value, a name given twice, a value with a letter, a line
  // without an equals sign, and numbers around the 32 and 64 bit limits. The last value is one
  // more than the largest signed 64-bit number.
  writeFileBytes(dir.file("r.txt"), "  indkomstskat_1 =  1234 \r\nINDKOMSTSKAT_1=99\r\nbundskat_1=12a\nANDET\n"
                                    "HELINDKOMSTSKT_1=4999999999\nTOPSKAT_2=-99999999999\nTOPSKAT_1=9223372036854775808\n");
  ASSERT_TRUE(TalLagerLaes(dir.file("r.txt")));
  EXPECT_EQ(TalLagerHentHeltal("IndkomstSkat_1", 0), 1234);
  // The second argument is the default, returned alike for an unreadable, too large or absent
  // value.
  EXPECT_EQ(TalLagerHentHeltal("BundSkat_1", -5), -5) << "not a whole number";
  // The figures of the largest amounts are whole numbers beyond 32 bits; beyond 64 they are none.
  EXPECT_EQ(TalLagerHentHeltal("HelIndkomstSkt_1", 0), 4'999'999'999LL);
  EXPECT_EQ(TalLagerHentHeltal("TopSkat_2", 0), -99'999'999'999LL);
  EXPECT_EQ(TalLagerHentHeltal("TopSkat_1", 7), 7);
  EXPECT_EQ(TalLagerHentHeltal("UdlignSkat_1", 7), 7) << "absent";
  TalLagerSaetHeltal("IndkomstSkat_1", 5);
  const int spand = TalLagerSpand("INDKOMSTSKAT_1");
  // ('I' 73 + '1' 49) mod 8
  EXPECT_EQ(spand, 2);
  const std::vector<std::string>& linjer = TalLagerSpandLinjer(spand);
  EXPECT_EQ(std::count(linjer.begin(), linjer.end(), "INDKOMSTSKAT_1=5"), 1);
  // The later duplicate stays in the bucket, but a lookup stops at the first line and never
  // reaches it.
  EXPECT_EQ(std::count(linjer.begin(), linjer.end(), "INDKOMSTSKAT_1=99"), 1) << "only the first is replaced";
  EXPECT_FALSE(TalLagerLaes(dir.file("mangler.txt")));
  // The store is shared by the whole process, so it is emptied here lest its lines reach the next
  // test.
  TalLagerFrigiv();
}

TEST(Testberegning, ReferenceWrittenInBucketOrderThenAgreement) {
  Koersel k;
  k.tal[0][1] = 1234.5;  // halves to the even number
  ASSERT_EQ(Afslutningskode(TestberegnKunde(k.Kunde())), 0);
  const std::string ref = readFileBytes(k.Reference());
  // 34 figures for two persons make 68 lines.
  EXPECT_EQ(Antal(ref, "\r\n"), 68u);
  EXPECT_NE(ref.find("INDKOMSTSKAT_1=1234\r\n"), std::string::npos);
  EXPECT_NE(ref.find("SK_SKATTILOPKR_2=2033\r\n"), std::string::npos);
  // Lines follow the buckets of (first + last character) mod 8, in table order within a bucket.
  std::vector<std::string> forventet;
  for (int spand = 0; spand < 8; ++spand)
    for (int i = 0; i < kAntalTestTal; ++i)
      for (int p = 1; p <= 2; ++p) {
        std::string navn = std::string(TestNoegler()[static_cast<std::size_t>(i)]) + "_" + std::to_string(p);
        std::transform(navn.begin(), navn.end(), navn.begin(), ::toupper);
        // TOPSKAT_1 gives 84 + 49 = 133 and bucket 5, TOPSKAT_2 bucket 6: the person's digit comes
        // last, so the two lines of one figure land in different buckets.
        if ((navn.front() + navn.back()) % 8 == spand) forventet.push_back(navn + "=");
      }
  std::size_t at = 0;
  for (const std::string& n : forventet) {
    // Each search starts where the last name was found, so a name that stands only before it is
    // not found and the test stops.
    at = ref.find(n, at);
    ASSERT_NE(at, std::string::npos) << n;
  }

  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), 0);
  const std::string log = k.Log();
  // Searching backwards from position 0 can match only there, so this asks whether the log begins
  // with the text. The title is UTF-8 in the source, but the log holds å as the single byte E5;
  // the literal is split because the d after it would be read as a hex digit.
  EXPECT_EQ(log.rfind("Quarel R\xE5" "dgiver 2014 - Kunde nr. KUNDE.4D1 -  - beregning OK\r\n  Dato : ", 0), 0u);
  EXPECT_NE(log.find("  -  Klokken : "), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 4), "\r\n\r\n");

  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), 0);
  EXPECT_EQ(Antal(k.Log(), " - beregning OK\r\n"), 2u) << "two runs, two whole blocks";
}

TEST(Testberegning, ToleranceOfTenKronerIncludesItsLimits) {
  struct Tilfaelde {
    double beregnet;
    std::int32_t reference;
    int kode;
  };
  // The figure is rounded before it is compared: 1234.4 becomes 1234, 10 from 1224 and still
  // agreed, though the raw difference is 10.4. 1235 is 11 away and deviates, and -5 against 5 is
  // exactly 10.
  for (const Tilfaelde& t : {Tilfaelde{1234.4, 1224, 0}, Tilfaelde{1235, 1224, 1}, Tilfaelde{1000, 1010, 0},
                             Tilfaelde{1000, 1011, 1}, Tilfaelde{-5, 5, 0}, Tilfaelde{1214, 1224, 0}}) {
    Koersel k;
    ASSERT_EQ(Afslutningskode(TestberegnKunde(k.Kunde())), 0);
    std::string ref = readFileBytes(k.Reference());
    // The fixture's value 1002 belongs to figure 2 of person 1 alone, so the replacement hits the
    // line whose calculated figure is set below.
    const std::string linje = "TOPSKAT_1=1002";
    ref.replace(ref.find(linje), linje.size(), "TOPSKAT_1=" + std::to_string(t.reference));
    writeFileBytes(k.Reference(), ref);
    k.tal[2][1] = t.beregnet;
    EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), t.kode) << t.beregnet << " " << t.reference;
  }
}

TEST(Testberegning, DeviationListsEveryFigureAndEndsWithAPageBreak) {
  Koersel k;
  ASSERT_EQ(Afslutningskode(TestberegnKunde(k.Kunde())), 0);
  // 2001 + 11 = 2012, just outside the tolerance. One deviating figure is enough to list all 68.
  k.tal[1][2] += 11;  // BundSkat_2
  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), 1);
  const std::string log = k.Log();
  EXPECT_NE(log.find(" -  - beregning afviger\r\n"), std::string::npos);
  EXPECT_EQ(Antal(log, "  Forventet / Beregnet "), 68u);
  EXPECT_NE(log.find("  Forventet / Beregnet BundSkat_2       :      2.001 :      2.012\r\n"), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 4), "\r\n\r\f");
}

TEST(Testberegning, SinglePersonDeviationOfPersonTwoStillListsItsLines) {
  Koersel k;
  ASSERT_EQ(Afslutningskode(TestberegnKunde(k.Kunde(1))), 0);
  // The customer has one person, yet person 2's figures are compared too and can cause a
  // deviation.
  k.tal[0][2] += 50;
  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(1), false)), 1);
  EXPECT_EQ(Antal(k.Log(), "  Forventet / Beregnet "), 68u);

  // Agreement for a single person compares, but its listing shows person 1 only.
  k.tal = Fixtur();
  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(1), true)), 0);
  const std::string log = k.Log();
  EXPECT_NE(log.find(" -  - fil skrevet\r\n"), std::string::npos) << "headed so although nothing was written";
  // The two blanks before the word keep out the lines of the earlier deviation block, where a
  // slash and one blank stand before it.
  EXPECT_EQ(Antal(log, "  Beregnet "), 34u);
  EXPECT_EQ(Antal(log, " - beregning OK"), 0u) << "list only writes no agreement block";
}

TEST(Testberegning, MissingReferenceAsksAndWithoutAUserWritesNothing) {
  Koersel k;
  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), 3);
  EXPECT_FALSE(std::filesystem::exists(k.Reference()));
  EXPECT_EQ(k.Log(), "") << "the log is created, empty";

  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  // The answer stays in the queue through the run without a user and is used by the run after it.
  ui.queueAnswer(platform::Answer::Yes);
  // A run without a user asks nothing, also where an answer would come.
  Testkunde udenBruger = k.Kunde();
  udenBruger.udenBruger = true;
  EXPECT_EQ(Afslutningskode(Testberegning(udenBruger, false)), 3);
  EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
  EXPECT_FALSE(std::filesystem::exists(k.Reference()));

  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), 0);
  EXPECT_TRUE(std::filesystem::exists(k.Reference()));
  // The question and the confirmation. Answering yes turns the outcome from 3 into 0.
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Fil med referencetal ikke fundet.\r\n\r\nSkal fil med beregnede skatter skrives?");
  EXPECT_EQ(ui.shown[1].text, "Filen er skrevet");
  EXPECT_EQ(Antal(k.Log(), "  Beregnet "), 68u);
}

TEST(Testberegning, AReferenceFileBeyondTheBoundIsDamagedAndNeverReadWhole) {
  Koersel k;
  ASSERT_EQ(Afslutningskode(TestberegnKunde(k.Kunde())), 0);
  const std::string hel = readFileBytes(k.Reference());
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  // At the bound a file is read; one byte more, or a gigabyte that takes no room on the disk, is damaged.
  for (const std::uintmax_t stoerrelse : {std::uintmax_t(kMaksReferenceBytes), std::uintmax_t(kMaksReferenceBytes) + 1,
                                          std::uintmax_t{1} << 30}) {
    SCOPED_TRACE(stoerrelse);
    writeFileBytes(k.Reference(), hel);
    // Growing the file fills it with zeros. The content is written anew each round, so only the
    // size differs.
    std::filesystem::resize_file(k.Reference(), stoerrelse);
    ui.shown.clear();
    const Testudfald u = Testberegning(k.Kunde(), false);
    if (stoerrelse == std::uintmax_t(kMaksReferenceBytes)) {
      EXPECT_EQ(u, Testudfald::Enighed) << "the zeros after the lines name no figure";
      continue;
    }
    EXPECT_EQ(u, Testudfald::ReferenceBeskadiget);
    EXPECT_EQ(Afslutningskode(u), 2);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Filen med referencetal " + k.Reference() +
                                    " er beskadiget: den er større end 64 KB, og en fil med referencetal fylder få KB.");
  }
  // The file still has the size of the last round, a gigabyte. Called directly, the reader throws;
  // Testberegning turns the same case into a message and an outcome.
  EXPECT_THROW(TalLagerLaes(k.Reference()), EReferenceForStor);
  TalLagerFrigiv();
}

TEST(Testberegning, FailedCalculationIsNoTest) {
  Koersel k;
  k.beregnet = false;
  EXPECT_EQ(Afslutningskode(Testberegning(k.Kunde(), false)), 2);
  EXPECT_EQ(Afslutningskode(TestberegnKunde(k.Kunde())), 2);
  EXPECT_FALSE(std::filesystem::exists(k.Reference()));
}

TEST(Testberegning, ReferencePathKeepsTheLastCharacterOfTheExtension) {
  // Only the D becomes a T; the digit after it is kept, so customer files that differ in that
  // digit have separate references. A folder may come with or without its final slash.
  EXPECT_EQ(ReferenceFil("/d/", "K12.4D9"), "/d/K12.4T9");
  EXPECT_EQ(TestLogFil("/d"), "/d/QuarelRada2014.PRN");
}

TEST(UdfyldTestTal, WholeYearRecordLossesAndEstate) {
  tax_calc::ResultatRec hel, res;
  tax_calc::UnderskudRec u;
  res[1].IndkomstSkat = 1;
  hel[1].IndkomstSkat = 2;
  res[2].BSkatRate = 3;
  u.ModregnetUnderskudOevrig[1] = 10;
  u.ModregnetUnderskudKapital[1] = 20;
  u.ModregnetUnderskudVirk[2] = 30;
  u.ModregnetUnderskudIAlt[2] = 40;
  BoTestResultater bo{};
  bo[1].SkatTilOpkr = 9;
  TestTal t{};
  // The whole-year record comes before the ordinary one and both have the same type, so swapped
  // arguments would still compile. The values 1 and 2 for the same tax make a swap show at figures
  // 0 and 9.
  UdfyldTestTal(t, hel, res, u, bo);
  EXPECT_EQ(t[0][1], 1);
  EXPECT_EQ(t[9][1], 2);
  EXPECT_EQ(t[28][2], 3);
  // Losses are added into one figure: 10 + 20 = 30 for person 1 at index 21 and 30 + 40 = 70 for
  // person 2 at index 22.
  EXPECT_EQ(t[21][1], 30);
  EXPECT_EQ(t[22][2], 70);
  EXPECT_EQ(t[33][2], 9);
}

}  // namespace
}  // namespace quarel::tax_exchange
