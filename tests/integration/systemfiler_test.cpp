// Test runs over damaged system files: the run tests its customer all the same, and what it could not
// use is named once on standard error.

#include <gtest/gtest.h>

#include <filesystem>

#include "integration/testkoersel_miljoe.h"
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

}  // namespace
}  // namespace quarel::integration
