#include "customer_data/prvd_stamdata.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::ContainerFile;
using testutil::DataBlockRecord;
using testutil::LE16;
using testutil::LE32;
using testutil::NewHeaderText;

// Day numbers: 01.01.2013 41273, 01.03.2013 41332, 01.01.2014 41638, 31.12.2014 42002.
constexpr std::uint16_t k01012013 = 41273, k01032013 = 41332, k01012014 = 41638, k31122014 = 42002;

// A master data block file whose record (in its file form) is rec.
std::unique_ptr<TPrvdStamdataObj> Load(const std::string& rec) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"STAMDATA", DataBlockRecord(8030, "STAMDATA", 0, rec)}}));
  return LaesStamdata(file);
}

TEST(PrvdStamdata, MunicipalityNumbersNeverSetComeFromTheIndexesBeforeTheExchange) {
  std::string rec(1715, '\0');
  rec.replace(207, 2, LE16(273));  // SkatKom[1]: index 273 is municipality 751
  rec.replace(209, 2, LE16(125));  // SkatKom[2]: index 125 is municipality 101
  rec.replace(1636, 4, LE16(999) + LE16(998));
  rec.replace(1690, 25, std::string(25, '\xFF'));  // the spare bytes
  const auto sd = Load(rec);
  ASSERT_TRUE(sd);
  // The numbers set in the file form at 1629 are, after the exchange, the numbers at KommuneNr.
  EXPECT_EQ(sd->Rec.KommuneNr(1), 751);
  EXPECT_EQ(sd->Rec.KommuneNr(2), 101);
  EXPECT_EQ(sd->Rec.SkatKomNr(1), 999);
  EXPECT_EQ(sd->Rec.SkatKomNr(2), 998);
  EXPECT_TRUE(sd->Rec.ErSkatKomNrSat());
  for (std::size_t i = 1690; i < 1715; ++i) EXPECT_EQ(sd->Rec.Bytes()[i], 0) << i;

  // Numbers already set are left alone, and so are the spare bytes.
  rec[1633] = 1;
  rec.replace(1629, 4, LE16(330) + LE16(0));
  const auto set = Load(rec);
  EXPECT_EQ(set->Rec.KommuneNr(1), 330);
  EXPECT_EQ(set->Rec.Bytes()[1700], 0xFF);
}

TEST(PrvdStamdata, AnAccountingPeriodThatIsNoDateIsRepaired) {
  const struct {
    const char* what;
    std::uint32_t fra, til;
    std::uint16_t skplStart, skplSlut;
    std::uint32_t wantFra, wantTil;
  } cases[] = {
      {"valid dates stay", k01032013, k31122014, 65535, 65535, k01032013, k31122014},
      {"from the liability year", 0x10000, 65535, k01032013, k01032013, k01012013, 41638 - 1},
      {"from the defaults", 65535, 0xFFFFFFFF, 65535, 65535, k01012014, k31122014},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string rec(1715, '\0');
    rec[1633] = 1;
    rec.replace(1233, 2, LE16(c.skplStart));
    rec.replace(1237, 2, LE16(c.skplSlut));
    rec.replace(1241, 4, LE32(c.fra));
    rec.replace(1245, 4, LE32(c.til));
    const auto sd = Load(rec);
    ASSERT_TRUE(sd);
    EXPECT_EQ(sd->Rec.RegnskPerFra(), c.wantFra);
    EXPECT_EQ(sd->Rec.RegnskPerTil(), c.wantTil);
  }
}

TEST(PrvdStamdata, NewBlockCopyAndDump) {
  TPrvdStamdataObj sd;
  EXPECT_EQ(sd.GetBookMarkStr(), "STAMDATA");
  EXPECT_TRUE(sd.Rec == StamdataRecType());
  sd.Rec.SetNavn(1, "Anne Marie Hansen");
  const auto copy = base::CloneAs(sd);
  EXPECT_EQ(copy->Rec.Navn(1), "Anne Marie Hansen");
  EXPECT_EQ(TPrvdStamdataObj::Fornavn(copy->Rec.Navn(1)), "Anne Marie ");
  EXPECT_EQ(TPrvdStamdataObj::Efternavn(copy->Rec.Navn(1)), " Hansen");
  copy->Nulstil();
  EXPECT_EQ(copy->Rec.Navn(1), "");

  std::ostringstream dump;
  sd.WriteTxt(dump, 0);
  EXPECT_EQ(dump.str(),
            "<TPrvdStamdataObj:8030>\n"
            "   DescStr     =\n"
            "   BookMarkStr =STAMDATA\n"
            "   Version     =0\n"
            "   STAMDATA-REC:\n");
}

}  // namespace
}  // namespace quarel::customer_data
