// The test runs of the tax module started as a script starts them: "/K=<file> /Z=<mode>", no display.

#include <gtest/gtest.h>

#include <filesystem>

#include "../batch_converter/konverter_miljoe.h"
#include "integration/testkoersel_miljoe.h"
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
  const auto ingen = Koer("30", kundefil);
  EXPECT_EQ(ingen.kode, 3) << ingen.fejltekst;
  EXPECT_FALSE(fs::exists(Reference())) << "nobody answers, so nothing is written";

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

}  // namespace
}  // namespace quarel::integration
