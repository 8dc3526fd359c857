// Runs without a user over damaged system files and over folders that cannot be written: a test run tests
// its customer all the same, and what could not be used or written is named once on standard error with
// its cause.

#include <gtest/gtest.h>

#include <filesystem>

#include "integration/testkoersel_miljoe.h"
#include "support/egen_mount.h"
#include "support/temp_dir.h"

namespace quarel::integration {
namespace {

namespace fs = std::filesystem;
using quarel::testing::writeFileBytes;

TEST_F(Testkoersel, AnEmptyCustomerListOrAFolderInItsPlaceDoesNotStopATestRun) {
  // Empty: an empty list, which the run's customer enters.
  writeFileBytes(Kundeliste(), "");
  const auto tom = Koer("31", kundefil);
  EXPECT_EQ(tom.kode, 0) << tom.fejltekst;
  EXPECT_EQ(tom.fejltekst.find("IO-error"), std::string::npos) << tom.fejltekst;
  customer_data::TPrvdKundeListObj liste;
  ASSERT_TRUE(liste.LoadAllFromFile(Kundeliste()));
  EXPECT_EQ(liste.Count(), 1);

  // A folder: the run goes on without the list and names it once.
  fs::remove(Kundeliste());
  fs::create_directories(Kundeliste());
  const auto mappe = Koer("30", kundefil);
  EXPECT_EQ(mappe.kode, 0) << mappe.fejltekst;
  const std::size_t naevnt = mappe.fejltekst.find(Kundeliste());
  EXPECT_TRUE(naevnt != std::string::npos && naevnt == mappe.fejltekst.rfind(Kundeliste())) << mappe.fejltekst;
  EXPECT_EQ(mappe.fejltekst.find("File in use"), std::string::npos) << mappe.fejltekst;
  EXPECT_TRUE(fs::is_directory(Kundeliste()));
}

TEST_F(Testkoersel, ATestRunInAFolderThatCannotBeWrittenSaysSoAndNotThatTheCustomerIsBusy) {
  const std::string foer = quarel::testing::readFileBytes(kundefil);
  std::string grund;
  const auto k = quarel::testing::KoerMedMappe(quarel::testing::MappeTilstand::KunLaesning, kunder, program,
                                               {"/K=" + kundefil, "/Z=30"}, {}, 120, grund);
  if (!k) GTEST_SKIP() << grund;
  EXPECT_EQ(k->code, 2) << k->err;
  EXPECT_NE(k->err.find("kan ikke låses"), std::string::npos) << k->err;
  EXPECT_NE(k->err.find("Mappen " + kunder + " ligger på et drev, der kun kan læses"), std::string::npos) << k->err;
  EXPECT_EQ(k->err.find("optaget"), std::string::npos) << k->err;
  EXPECT_TRUE(quarel::testing::readFileBytes(kundefil) == foer);
}

TEST_F(Testkoersel, TheBatchConverterSaysWhyItCannotWriteTheResultFile) {
  const fs::path konverter = fs::path(folders.program()) / fs::path(QUAREL_KONVERTER_PROGRAM).filename();
  fs::remove(konverter);
  fs::copy_file(QUAREL_KONVERTER_PROGRAM, konverter);
  const std::string ud = folders.home() + "/Ud";
  struct Tilfaelde {
    quarel::testing::MappeTilstand tilstand;
    std::string aarsag;
  };
  for (const Tilfaelde& t :
       {Tilfaelde{quarel::testing::MappeTilstand::Fuld, "Der er ikke mere plads på disken med mappen " + ud},
        Tilfaelde{quarel::testing::MappeTilstand::KunLaesning, "Mappen " + ud + " ligger på et drev, der kun kan læses"}}) {
    SCOPED_TRACE(t.aarsag);
    fs::create_directories(ud);
    std::string grund;
    const auto k = quarel::testing::KoerMedMappe(t.tilstand, ud, konverter.string(),
                                                 {"/Q=" + ud + "/r.xml", "/K=" + kundefil}, {}, 120, grund);
    if (!k) GTEST_SKIP() << grund;
    EXPECT_EQ(k->code, 1) << k->err;
    EXPECT_NE(k->err.find("Kan ikke oprette " + ud + "/r.xml. " + t.aarsag), std::string::npos) << k->err;
    EXPECT_FALSE(fs::exists(ud + "/r.xml"));
  }
}

}  // namespace
}  // namespace quarel::integration
