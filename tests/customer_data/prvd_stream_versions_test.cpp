/*
 * Checks that the ten stream versions are read from the header text of a container file, that a
 * failed read leaves the caller's array as it was, and that telephone texts are cut to 40
 * characters.
 */
#include "customer_data/prvd_stream_versions.h"

#include <gtest/gtest.h>

#include "customer_data/prvd_stamdata.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

TEST(ReadPrvdStreamVersions, VersionsOfTheHeader) {
  TempDir dir;
  const std::string file = dir.file("KUNDE.4D1");
  writeFileBytes(file, testutil::ContainerFile(testutil::Fields({"PRVD STREAM", "101", "NORM", "100", "100", "102",
                                                                 "103", "100", "195", "102", "100", "100", "tekst"}),
                                               {}));
  std::array<std::int16_t, 10> versions{};
  // The first version stands before NORM and the other nine after it; the text at the end is not a
  // version.
  ASSERT_TRUE(ReadPrvdStreamVersions(file, versions));
  EXPECT_EQ(versions, (std::array<std::int16_t, 10>{101, 100, 100, 102, 103, 100, 195, 102, 100, 100}));

  // A header of an older program with fewer kinds: the missing ones are 100.
  writeFileBytes(file, testutil::ContainerFile(testutil::Fields({"PRVD STREAM", "100", "NORM", "100", "100", "d"}), {}));
  ASSERT_TRUE(ReadPrvdStreamVersions(file, versions));
  // This header has three versions, so index 6 must fall back to 100 and not keep the 195 of the
  // read before.
  EXPECT_EQ(versions[6], 100);
}

TEST(ReadPrvdStreamVersions, FalseLeavesTheVersions) {
  TempDir dir;
  std::array<std::int16_t, 10> versions;
  versions.fill(7);
  const auto untouched = versions;
  EXPECT_FALSE(ReadPrvdStreamVersions(dir.file("mangler.4D1"), versions));
  // A well-formed container whose header text is empty, as against the missing file above and the
  // plain text below.
  writeFileBytes(dir.file("tom.4D1"), testutil::ContainerFile("", {}));
  EXPECT_FALSE(ReadPrvdStreamVersions(dir.file("tom.4D1"), versions));
  writeFileBytes(dir.file("tekst.txt"), "ingen strømfil");
  EXPECT_FALSE(ReadPrvdStreamVersions(dir.file("tekst.txt"), versions));
  EXPECT_EQ(versions, untouched);
}

TEST(Stamdata, TelephoneTextsOfBothPersons) {
  TPrvdStamdataObj sd;
  sd.Rec.SetTlf(1, "12 34 56 78");
  sd.Rec.SetTlf(2, std::string(45, '9'));
  std::string s;
  sd.GetTekst40(1, s);
  EXPECT_EQ(s, "12 34 56 78");
  sd.GetTekst40(2, s);
  // Exactly 40 nines: the new text replaces the number from the call before.
  EXPECT_EQ(s, std::string(40, '9'));
  EXPECT_THROW(sd.GetTekst40(3, s), base::Exception);
}

}  // namespace
}  // namespace quarel::customer_data
