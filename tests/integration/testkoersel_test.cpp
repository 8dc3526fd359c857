// The test runs of the tax module started as a script starts them: "/K=<file> /Z=<mode>", no display.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <vector>

#include "../batch_converter/konverter_miljoe.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_liste.h"
#include "integration/testkoersel_miljoe.h"
#include "platform/single_instance.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::integration {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

std::size_t Antal(const std::string& s, const std::string& del) {
  std::size_t n = 0;
  for (std::size_t at = s.find(del); at != std::string::npos; at = s.find(del, at + 1)) ++n;
  return n;
}

TEST_F(Testkoersel, ReferenceWrittenThenAgreementThenDeviation) {
  // Nobody answers a test run: without a reference file it asks nothing and writes nothing, and standard
  // error holds the one line of its outcome.
  for (const std::string z : {"30", "34"}) {
    const auto ingen = Koer(z, kundefil);
    EXPECT_EQ(ingen.kode, 3) << "/Z=" << z << ": " << ingen.fejltekst;
    EXPECT_EQ(ingen.fejltekst, "QuarelRada2014: der er ingen fil med referencetal (" + Reference() +
                                   "); /Z=31 skriver den\n")
        << "/Z=" << z;
    EXPECT_FALSE(fs::exists(Reference())) << "/Z=" << z << ": nobody answers, so nothing is written";
  }

  const auto skrevet = Koer("31", kundefil);
  ASSERT_EQ(skrevet.kode, 0) << skrevet.fejltekst;
  const std::string ref = readFileBytes(Reference());
  EXPECT_EQ(Antal(ref, "\r\n"), 68u);

  const auto ok = Koer("30", kundefil);
  EXPECT_EQ(ok.kode, 0) << ok.fejltekst;
  EXPECT_EQ(Antal(Log(), " - Kunde nr. 1234567.4D1 -  - beregning OK\r\n"), 1u);

  // The reference of a tax that the customer's wage gives is raised beyond the tolerance.
  std::string afvigende = ref;
  const std::size_t at = afvigende.find("ARBEJDSMBIDR_1=");
  ASSERT_NE(at, std::string::npos);
  afvigende.insert(at + 15, "9");
  writeFileBytes(Reference(), afvigende);
  const auto afviger = Koer("30", kundefil);
  EXPECT_EQ(afviger.kode, 1) << afviger.fejltekst;
  EXPECT_EQ(Antal(Log(), "  Forventet / Beregnet "), 34u) << "a single person's lines";
}

// The largest wage the field catalogue takes, ten digits: every figure is written as the whole number it
// is, beyond what 32 bits hold, and the comparison of the next run agrees with them.
TEST_F(Testkoersel, TheFiguresOfTheLargestAmountsAreWrittenWholeAndAgreeWithTheNextRun) {
  SkrivKundefil("1234567.4D1", Enlig(),
                [](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0200", 1, 9'999'999'999.0); });
  const auto skrevet = Koer("31", kundefil);
  ASSERT_EQ(skrevet.kode, 0) << skrevet.fejltekst;
  const std::string ref = readFileBytes(Reference());
  EXPECT_EQ(Antal(ref, "\r\n"), 68u);
  EXPECT_EQ(ref.find("-2147483648"), std::string::npos) << ref;
  const auto tal = [&](const std::string& navn) {
    const std::size_t at = ref.find("\n" + navn + "=");
    EXPECT_NE(at, std::string::npos) << navn;
    return at == std::string::npos ? 0LL : std::stoll(ref.substr(at + navn.size() + 2));
  };
  for (const char* navn : {"INDKOMSTSKAT_1", "HELINDKOMSTSKT_1", "KOMMSKAT_1", "HELKOMMUNESKAT_1"}) {
    EXPECT_GT(tal(navn), 2'147'483'647LL) << navn;
    EXPECT_LT(tal(navn), 9'999'999'999LL) << navn << ": more tax than income";
  }
  // The income tax is the sum of its parts, each rounded on its own.
  const long long dele = tal("HELBUNDSKAT_1") + tal("HELTOPSKAT_1") + tal("HELSUNDSKAT_1") + tal("HELKOMMUNESKAT_1") +
                         tal("HELKIRKESKAT_1") + tal("HELUDLIGNSKAT_1");
  EXPECT_LE(std::llabs(tal("HELINDKOMSTSKT_1") - dele), 3LL) << ref;
  const auto sammenlignet = Koer("30", kundefil);
  EXPECT_EQ(sammenlignet.kode, 0) << sammenlignet.fejltekst;
  EXPECT_EQ(Antal(Log(), " - beregning OK\r\n"), 1u) << Log();
}

// The text of a PDF file, as pdftotext reads it.
std::string PdfTekst(const std::string& pdf) {
  std::string tekst;
  if (FILE* p = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) tekst.append(buf, n);
    ::pclose(p);
  }
  return tekst;
}

TEST_F(Testkoersel, ATestPrintComparesThenPrintsWhatAppliesToTheCustomerIntoThePdfFile) {
  ASSERT_EQ(Koer("31", kundefil).kode, 0);
  const auto k = Koer("32", kundefil);
  EXPECT_EQ(k.kode, 0) << k.fejltekst;
  EXPECT_EQ(Antal(Log(), " - Kunde nr. 1234567.4D1 -  - beregning OK\r\n"), 1u);
  const std::string pdf = kunder + "/1234567.4T1.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << "the machine has no printer: the file printer writes beside the customer";
  const std::string tekst = PdfTekst(pdf);
  EXPECT_NE(tekst.find("Jens Ærø"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("42.800"), std::string::npos) << "the personal allowance of 2014";
  // A single person of final tax: the annual statement, both tax calculations and the rates, one file.
  for (const char* titel : {"Årsopgørelse 2014", "Koncentreret skatteberegning 2014", "Detaljeret skatteberegning 2014",
                            "Satser og grænsebeløb 2014"})
    EXPECT_NE(tekst.find(titel), std::string::npos) << titel;
  EXPECT_EQ(tekst.find("Forskudsopgørelse"), std::string::npos) << "no preliminary printouts for final tax";
  // Without a property no property details: every page holds more than the page header (its three lines
  // of the program, the page number, the date and the time).
  std::size_t fra = 0;
  for (int side = 1; fra < tekst.size(); ++side) {
    const std::size_t til = std::min(tekst.find('\f', fra), tekst.size());
    int linjer = 0;
    for (std::size_t at = fra; at < til;) {
      const std::size_t slut = std::min(tekst.find('\n', at), til);
      if (tekst.find_first_not_of(' ', at) < slut) ++linjer;
      at = slut + 1;
    }
    if (til > fra) {
      EXPECT_GT(linjer, 3) << "page " << side << " holds the header only:\n" << tekst.substr(fra, til - fra);
    }
    fra = til + 1;
  }

  // A second run replaces the file of the first: nobody is there to ask.
  const auto igen = Koer("32", kundefil);
  EXPECT_EQ(igen.kode, 0) << igen.fejltekst;
  EXPECT_EQ(igen.fejltekst.find("findes allerede"), std::string::npos) << igen.fejltekst;
  EXPECT_NE(PdfTekst(pdf).find("Jens Ærø"), std::string::npos);

  // A file that cannot be written ends the run with 4 and the reason.
  fs::remove(pdf);
  fs::create_directories(pdf + "/optaget");
  const auto fejl = Koer("32", kundefil);
  EXPECT_EQ(fejl.kode, 4);
  EXPECT_NE(fejl.fejltekst.find("QuarelRada2014: testudskriften mislykkedes"), std::string::npos) << fejl.fejltekst;
}

TEST_F(Testkoersel, BadOptionsAndMissingCustomer) {
  struct Tilfaelde {
    std::vector<std::string> argumenter;
    int kode;
  };
  for (const Tilfaelde& t : {Tilfaelde{{"/K=" + kundefil, "/Z=35"}, 4}, Tilfaelde{{"/Z=30"}, 4},
                             Tilfaelde{{"/K=" + kunder + "/7654321.4D1", "/Z=30"}, 2}}) {
    const auto k = quarel::testing::KoerProgram(program, t.argumenter, 120);
    EXPECT_EQ(k.kode, t.kode) << t.argumenter.back() << ": " << k.fejltekst;
  }
}

TEST_F(Testkoersel, TransferFromLastYearAnswersByBothCalls) {
  // Without the conversion library beside the program nothing is transferred.
  EXPECT_EQ(Koer("33", kundefil).kode, 1);

  // The stand-in library in its call-log mode: the whole record with master data, then every property,
  // from the customer's 2013 file of the same løbenummer.
  fs::copy_file(KONV_TESTLIB_202, folders.program() + "/libQuarelKonv2014.so");
  const std::string kald = folders.home() + "/kald.txt";
  quarel::testing::ScopedEnv log("KONV_KALD", kald);
  const auto ok = Koer("33", kundefil);
  EXPECT_EQ(ok.kode, 0) << ok.fejltekst;
  const std::string kilde = folders.home() + "/Quarel/Data/2013/1234567.3D1";
  EXPECT_EQ(readFileBytes(kald), "OverfoerSingleData " + kilde + " 0 0 1 1\nOverfoerEjendom " + kilde + " 0 1 1\n");

  // The tax data refused: the properties are still transferred, and the run answers 1.
  fs::remove(kald);
  quarel::testing::ScopedEnv nej("KONV_NEJ", "OverfoerSingleData");
  EXPECT_EQ(Koer("33", kundefil).kode, 1);
  EXPECT_EQ(readFileBytes(kald), "OverfoerSingleData " + kilde + " 0 0 1 1\nOverfoerEjendom " + kilde + " 0 1 1\n");
}

TEST_F(Testkoersel, AnEmptyCutOrDamagedCustomerFileEndsWithTwoAndTheReason) {
  const std::string hel = readFileBytes(kundefil);
  std::string skadet = hel;
  for (std::size_t i = skadet.size() / 3; i < skadet.size() * 2 / 3; ++i) skadet[i] = static_cast<char>(0xA5);
  struct Tilfaelde {
    const char* navn;
    std::string bytes;
  };
  for (const Tilfaelde& t : {Tilfaelde{"empty", ""}, Tilfaelde{"cut", hel.substr(0, hel.size() / 2)},
                             Tilfaelde{"damaged", skadet}}) {
    writeFileBytes(kundefil, t.bytes);
    const auto k = Koer("30", kundefil);
    EXPECT_EQ(k.kode, 2) << t.navn << ": " << k.fejltekst;
    EXPECT_NE(k.fejltekst.find("Kundedata kan ikke indlæses"), std::string::npos) << t.navn << ": " << k.fejltekst;
    EXPECT_NE(k.fejltekst.find("kunden kunne ikke åbnes"), std::string::npos) << t.navn << ": " << k.fejltekst;
    EXPECT_TRUE(readFileBytes(kundefil) == t.bytes) << t.navn << ": the file was written";
    EXPECT_EQ(Filer(), (std::vector<std::string>{"1234567.4D1"})) << t.navn;
  }
}

TEST_F(Testkoersel, AFreshUsersLoopOverAFolderTestsEveryCustomer) {
  // A user who never opened the program: no customer list, two customers in the data folder.
  fs::remove(Kundeliste());
  SkrivKundefil("7654321.4D2", Enlig());
  for (const char* z : {"31", "30"})
    for (const std::string& fil : {kundefil, kunder + "/7654321.4D2"}) {
      const auto k = Koer(z, fil);
      EXPECT_EQ(k.kode, 0) << "/Z=" << z << " " << fil << ": " << k.fejltekst;
    }
  EXPECT_EQ(Filer(), (std::vector<std::string>{"1234567.4D1", "1234567.4T1", "7654321.4D2", "7654321.4T2",
                                               "QuarelRada2014.PRN"}));
  EXPECT_EQ(Antal(Log(), " - beregning OK\r\n"), 2u);
  // Both are in the list now, as after a rebuild.
  customer_data::TPrvdKundeListObj liste;
  liste.LoadAllFromFile(Kundeliste());
  EXPECT_EQ(liste.Count(), 2);
}

TEST_F(Testkoersel, ATestRunChangesNothingAndTakesNoCommaFile) {
  // The automatic import is on and finds a comma file waiting for the customer, one that would import
  // and be deleted, and one whose errors would open the error list.
  std::string ini = readFileBytes(folders.program() + "/Indstillinger/Quarel.ini");
  ini += "[AutoImport]\r\nImportSkat=1\r\nSletEfterImport=1\r\n";
  writeFileBytes(folders.program() + "/Indstillinger/Quarel.ini", ini);
  const std::string kunde = readFileBytes(kundefil);
  const auto tid = fs::last_write_time(kundefil);
  for (const std::string& komma : {std::string("PERSON,1\r\n0307,1000\r\n"), std::string("PERSON,1\r\n9x9x,abc\r\n")}) {
    writeFileBytes(kunder + "/1234567.cs1", komma);
    const auto k = Koer("31", kundefil);
    EXPECT_EQ(k.kode, 0) << k.fejltekst;
    EXPECT_EQ(readFileBytes(kunder + "/1234567.cs1"), komma);
    EXPECT_TRUE(readFileBytes(kundefil) == kunde) << "the customer file was written";
    EXPECT_TRUE(fs::last_write_time(kundefil) == tid);
    EXPECT_EQ(Filer(), (std::vector<std::string>{"1234567.4D1", "1234567.4T1", "1234567.cs1"}));
    EXPECT_FALSE(fs::exists(folders.home() + "/.quarel/1234567.4D1")) << "the backup of the open customer stays";
  }
}

// A run that ended without closing left the backup of its open customer registered; a newer program
// wrote the customer since. A test run is no reason to take the newer data back to the backup.
TEST_F(Testkoersel, ATestRunNeverPutsTheBackupOverANewerProgramsFile) {
  customer_data::SaetBackupNoegleSuffiks("2014");
  ASSERT_TRUE(customer_data::LavKundefilBackup(kundefil));
  SomNyereProgram(kundefil, 121);
  const std::string bytes = readFileBytes(kundefil);
  const auto k = Koer("30", kundefil);
  EXPECT_EQ(k.kode, 2) << k.fejltekst;
  EXPECT_EQ(k.fejltekst.find("overskrives med en backup"), std::string::npos) << k.fejltekst;
  EXPECT_TRUE(readFileBytes(kundefil) == bytes) << "the newer data were written over";
}

TEST_F(Testkoersel, ASecondCopyEndsWithFourAndSaysWhy) {
  // The first copy holds the program's lock for as long as it runs.
  const platform::SingleInstanceLock foerste("QUARELRADA2014");
  ASSERT_TRUE(foerste.acquired());
  const auto k = Koer("30", kundefil);
  EXPECT_EQ(k.kode, 4);
  EXPECT_NE(k.fejltekst.find("kører allerede"), std::string::npos) << k.fejltekst;
  EXPECT_TRUE(Log().empty()) << "the run never reached its customer";
}

}  // namespace
}  // namespace quarel::integration
