/*
 * Builds estate blocks byte by byte for the stored versions 100, 101 and 102, wraps them in a
 * container file and checks what TPrvdDoedsboObj reads from them. The load test runs from a
 * hand-built payload through a temporary file to Laes, while the save test writes with GemPrvdBlok
 * and compares the bytes after reading back. Amounts have positions 1 to 72 with a gap at 60,
 * where the payload holds the two scheme bytes instead.
 */
#include "customer_data/doedsbo.h"

#include <gtest/gtest.h>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// The literal is split because a hex escape takes in the hex digits that follow it: in one piece,
// the D of DSBO would be read as part of \xD8.
const std::string kDoedsboBytes =
    "D\xD8"
    "DSBO";  // the block name in Windows-1252

// The stored amount of a position: person 1 the position, person 2 the position and a half.
std::string BeloebPost(int position) {
  return LE16(9065) + TekstPost("") + SpcFeltPost(position) + SpcFeltPost(position + 0.5);
}

// A block as a program that writes the given version stores it.
std::string DoedsboPost(std::int32_t version) {
  // The order of the appends is the stored order. Later versions only add amounts at the end, so
  // version 100 stops after position 61, version 101 after 71 and version 102 after 72.
  std::string payload;
  for (int position = 1; position <= 59; ++position) payload += BeloebPost(position);
  payload += "\x02\x01";  // person 1 KAO, person 2 VSO
  payload += BeloebPost(61);
  if (version >= 101)
    for (int position = 62; position <= 71; ++position) payload += BeloebPost(position);
  if (version >= 102) payload += BeloebPost(72);
  return DataBlockRecord(9150, kDoedsboBytes, version, payload);
}

std::string HeaderMedDoedsboVersion(int version) {
  // The block's version is the tenth header field. The load test passes the same number here and
  // to DoedsboPost, so header and block record agree.
  return Fields({"PRVD STREAM", "100", "NORM", "100", "100", "102", "103", "100", "220", std::to_string(version), "100",
                 "100", ""});
}

std::unique_ptr<TPrvdDoedsboObj> Laes(const std::string& fil) {
  return LaesPrvdBlok<TPrvdDoedsboObj>(fil, std::string(kBlokDoedsbo), &SkatLoaders());
}

TEST(Doedsbo, EachStoredVersionLoadsCompletelyWithTheLaterAmountsEmpty) {
  for (int version : {100, 101, 102}) {
    SCOPED_TRACE(version);
    TempDir dir;
    const std::string fil = dir.file("kunde.4D1");
    writeFileBytes(fil, ContainerFile(HeaderMedDoedsboVersion(version), {{kDoedsboBytes, DoedsboPost(version)}}));
    const auto bo = Laes(fil);
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->GetBookMarkStr(), "DØDSBO");
    EXPECT_EQ(bo->GetVirksomhedsordning(1), TPrvdDoedsboObj::kKAO);
    EXPECT_EQ(bo->GetVirksomhedsordning(2), TPrvdDoedsboObj::kVSO);
    for (int position = 1; position <= 72; ++position) {
      if (position == 60) continue;
      // Position 70 in a version 100 block gives false and must read as 0.0; in version 101 it
      // gives true and must read 70 and 70.5. The last term only decides position 72.
      const bool gemt = position <= 61 || (position <= 71 && version >= 101) || version >= 102;
      EXPECT_EQ(bo->Beloeb(position).GetSpcFelt(1).GetTotal(), gemt ? position : 0.0) << position;
      EXPECT_EQ(bo->Beloeb(position).GetSpcFelt(2).GetTotal(), gemt ? position + 0.5 : 0.0) << position;
    }
  }
}

TEST(Doedsbo, ANewBlockStoresEveryAmountAndReadsBackUnchanged) {
  TPrvdDoedsboObj ny;
  EXPECT_EQ(ny.GetVirksomhedsordning(1), TPrvdDoedsboObj::kVSO);
  EXPECT_FALSE(ny.HarLinjer(1));
  EXPECT_FALSE(ny.HarLinjer(2));
  // The sum is 14 bytes up to and including the version, 2,343 for the amounts and 2 for the
  // schemes: 2,359.
  const std::string post = GemPost(ny);
  // RegId, empty description, the name, the version, 71 amounts of 33 bytes and the two scheme bytes.
  EXPECT_EQ(post.size(), 2 + 1 + 7 + 4 + 71 * 33 + 2u);
  EXPECT_EQ(post.substr(0, 10), LE16(9150) + Short("") + Short(kDoedsboBytes));

  // The positions include both ends of the range and both neighbours of the gap at 60.
  for (int position : {1, 36, 57, 58, 59, 61, 72}) {
    ny.Beloeb(position).GetSpcFelt(2).SetTotal(position * 100.0);
    ny.Beloeb(position).GetSpcFelt(2).AddLine(std::make_unique<TSSpcLineObj>());
  }
  ny.SetVirksomhedsordning(2, TPrvdDoedsboObj::kKAO);
  EXPECT_TRUE(ny.HarLinjer(2));
  EXPECT_FALSE(ny.HarLinjer(1));

  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  ASSERT_TRUE(GemPrvdBlok(fil, ny, &SkatLoaders()));
  const auto bo = Laes(fil);
  ASSERT_NE(bo, nullptr);
  // Comparing the stored form covers every saved value at once, also the positions the loop left
  // untouched.
  EXPECT_EQ(GemPost(*bo), GemPost(ny));
  EXPECT_EQ(bo->Beloeb(59).GetSpcFelt(2).Count(), 1);
  EXPECT_EQ(bo->GetVirksomhedsordning(2), TPrvdDoedsboObj::kKAO);
}

TEST(Doedsbo, ClearingAPersonAndCopying) {
  TPrvdDoedsboObj bo;
  for (int p = 1; p <= 2; ++p) {
    bo.SetVirksomhedsordning(p, TPrvdDoedsboObj::kKAO);
    bo.Beloeb(72).GetSpcFelt(p).SetTotal(9.0);
    bo.Beloeb(72).GetSpcFelt(p).AddLine(std::make_unique<TSSpcLineObj>());
  }
  auto kopi = base::CloneAs(bo);
  EXPECT_EQ(GemPost(*kopi), GemPost(bo));

  // The reset must reach the copy's person 2 only: person 1 keeps the line, and the original keeps
  // its 9.0, which a copy sharing its amounts would lose.
  kopi->NulstilPerson(2);
  EXPECT_EQ(kopi->GetVirksomhedsordning(2), TPrvdDoedsboObj::kVSO);
  EXPECT_EQ(kopi->Beloeb(72).GetSpcFelt(2).GetTotal(), 0.0);
  EXPECT_FALSE(kopi->HarLinjer(2));
  EXPECT_TRUE(kopi->HarLinjer(1));
  EXPECT_EQ(bo.Beloeb(72).GetSpcFelt(2).GetTotal(), 9.0);
  EXPECT_THROW(bo.Beloeb(60), std::out_of_range);
  EXPECT_THROW(bo.Beloeb(73), std::out_of_range);
}

TEST(Doedsbo, ACutOffBlockIsAnError) {
  const BlokVersion version(102);
  const std::string post = DoedsboPost(102);
  // The version 102 payload ends with position 72, so the missing ten bytes cut into that amount.
  PostLaeser laeser(post.substr(0, post.size() - 10));
  EXPECT_THROW(laeser.Next(), base::ESDReadError);
}

}  // namespace
}  // namespace quarel::customer_data
