// A business block cut short in the customer file: its reader reports the damage by name and reads nothing beyond
// what the file holds.

#include <gtest/gtest.h>

#include "business/virk_blok.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::business {
namespace {

using customer_data::testutil::ContainerFile;
using customer_data::testutil::DataBlockRecord;
using customer_data::testutil::LE16;
using customer_data::testutil::NewHeaderText;
using customer_data::testutil::StoredBlock;

TEST(VirkBlokKort, AShortRecordIsADamagedBlockNamingTheFile) {
  testing::TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  const std::string kunde(12780, '\0'), virk(5157, '\0');
  // The customer record cut, then a business record cut after the list's count of one.
  for (const std::string& payload : {LE16(10020) + kunde.substr(0, 100),
                                     LE16(10020) + kunde + LE16(105) + LE16(1) + LE16(10010) + virk.substr(0, 9)}) {
    testing::writeFileBytes(
        fil,
        ContainerFile(NewHeaderText(), {StoredBlock{"VIRKKUNDE", DataBlockRecord(10030, "VIRKKUNDE", 0, payload)}}));
    try {
      LaesVirkKunde(fil);
      ADD_FAILURE() << "read";
    } catch (const EVirkDataBeskadiget& e) {
      EXPECT_NE(std::string(e.what()).find(fil), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace quarel::business
