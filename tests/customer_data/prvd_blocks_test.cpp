/*
 * Checks how a stored block becomes an object again: its RegId is looked up through a list of
 * loaders, and the answer depends on their order. Two small classes share one id so that the order
 * shows. The second test follows the header fields of a data block through saving, loading,
 * copying and the text dump, and ends with a read as the wrong class.
 */
#include "customer_data/prvd_blocks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::ContainerFile;
using testutil::DataBlockRecord;
using testutil::LE32;
using testutil::NewHeaderText;

// Two programs' classes that happen to use one RegId.
constexpr std::uint16_t kSharedId = 12500;
// Adds no fields, so its stored record has the same layout as that of TBlokB. Only the class of
// the loaded object tells which loader made it.
class TBlokA : public TPrvdDataBlockObj {
 public:
  TBlokA() = default;
  explicit TBlokA(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {}
};
class TBlokB : public TPrvdDataBlockObj {
 public:
  TBlokB() = default;
  explicit TBlokB(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {}
};
class TLoadA : public TPrvdObjLoad {
 public:
  TLoadA() { Loaders.Register<TBlokA>(kSharedId); }
};
class TLoadB : public TPrvdObjLoad {
 public:
  TLoadB() { Loaders.Register<TBlokB>(kSharedId); }
};

TEST(PrvdBlocks, TheFirstLoaderThatKnowsAnIdCreatesTheObject) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"X", DataBlockRecord(kSharedId, "X", 0, "")},
                                                       {"STAMDATA", DataBlockRecord(8030, "STAMDATA", 0,
                                                                                    std::string(1715, '\0'))}}));
  TPrvdLoadListObj ab;
  ab.Add(std::make_unique<TLoadA>());
  ab.Add(std::make_unique<TLoadB>());
  TPrvdLoadListObj ba;
  ba.Add(std::make_unique<TLoadB>());
  ba.Add(std::make_unique<TLoadA>());
  EXPECT_EQ(ab.Count(), 2);
  // The list holds loaders 0 and 1; an index past the end gives null.
  EXPECT_EQ(ab.GetLoader(2), nullptr);

  // The loaded object lives until the end of the full expression, long enough for its class to be
  // compared.
  EXPECT_TRUE(base::IsSameClass<TBlokA>(TPrivDataObj(&ab).LoadBlock(file, "X").get()));
  EXPECT_TRUE(base::IsSameClass<TBlokB>(TPrivDataObj(&ba).LoadBlock(file, "X").get()));
  // Without loaders the id is unknown and the read fails; the container's own classes need none.
  EXPECT_THROW(TPrivDataObj().LoadBlock(file, "X"), base::ESDIdNotFound);
  EXPECT_TRUE(base::IsSameClass<TPrvdStamdataObj>(TPrivDataObj().LoadBlock(file, "STAMDATA").get()));
}

TEST(PrvdBlocks, DataBlockHeaderFieldsRoundTripAndDump) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  TPrvdDataBlockObj block;
  block.SetBookMarkStr("SKATTILPR");
  block.SetDescStr("Beskrivelse");
  block.SetVersion(-2);
  ASSERT_TRUE(GemPrvdBlok(file, block));
  // The record is the RegId 8020 (0x1F54, low byte first), the description with its length 11, the
  // name with its length 9, and the version as four bytes. The literal is split after \x0B because
  // the B that follows would be read as a hex digit.
  EXPECT_EQ(readFileBytes(file),
            ContainerFile(NewHeaderText(), {{"SKATTILPR", "\x54\x1F\x0B" "Beskrivelse\x09SKATTILPR" + LE32(-2)}}));

  const auto back = LaesPrvdBlok<TPrvdDataBlockObj>(file, "SKATTILPR");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetDescStr(), "Beskrivelse");
  EXPECT_EQ(back->GetVersion(), -2);
  const auto copy = base::CloneAs(*back);
  EXPECT_EQ(copy->GetBookMarkStr(), "SKATTILPR");

  std::ostringstream dump;
  back->WriteTxt(dump, 1);
  // The indent of 1 puts one space before the class line.
  EXPECT_EQ(dump.str(),
            " <TPrvdDataBlockObj:8020>\n"
            "    DescStr     =Beskrivelse\n"
            "    BookMarkStr =SKATTILPR\n"
            "    Version     =-2\n");
  // A master data block is not a data block of the root class.
  EXPECT_THROW(LaesPrvdBlok<TPrvdStamdataObj>(file, "SKATTILPR"), base::EInvalidCast);
}

}  // namespace
}  // namespace quarel::customer_data
