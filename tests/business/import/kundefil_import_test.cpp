// The import straight into a customer file, as the year-conversion library runs it.

#include "business/import/kundefil_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/dates.h"
#include "business/import/data_ind.h"
#include "customer_data/prvd_stamdata.h"
#include "import_fixture.h"
#include "support/temp_dir.h"

namespace quarel::business {
namespace {

using V = VirkRecType;

// Runs UdfoerImportVirkData against a customer file on disk and judges it by its answer, the
// messages collected in ui and the file afterwards. KundeFil writes the customer file, Fil puts an
// import file named after the same business number beside it, and Dialog builds the callback that
// stands for the user's answer. The callback runs after the data are read and before they are
// written, so a test can also step in there.
class KundefilImport : public testutil::ImportTest {
 protected:
  // The customer file with master data and a business block of n businesses "12345678".
  void KundeFil(int n) {
    customer_data::TPrvdStamdataObj stamdata;
    stamdata.Rec = m.Stamdata;
    ASSERT_TRUE(customer_data::GemStamdata(m.KundeFil, stamdata));
    VirkData data;
    for (int i = 0; i < n; ++i) {
      VirkRecType& v = data.TilfoejVirk();
      v[V::SENr] = "12345678";
      v[V::VirkNavn] = "Tømrer";
    }
    ASSERT_TRUE(GemVirkArbejdsomraade(m.KundeFil, data, "X"));
  }
  // The dialog confirmed with its defaults, or cancelled.
  static std::function<bool(VirkModul&)> Dialog(bool ok) {
    // The value ok is captured by copy because the returned function outlives this call. With ok
    // false the && stops at once, so LukMedOk is not run and the import gets false back.
    return [ok](VirkModul& mm) {
      TfDataInd d(mm);
      return ok && d.LukMedOk() && d.Importeret();
    };
  }
};

TEST_F(KundefilImport, AnAcceptedImportIsWrittenBackStamped) {
  KundeFil(1);
  Fil("12345678.frr", "5020,\"Vej 1\"\n");
  ASSERT_TRUE(UdfoerImportVirkData(m.KundeFil, "ABCD", Dialog(true)));
  VirkData data;
  ASSERT_TRUE(HentVirkDataFraKundefil(m.KundeFil, data));
  ASSERT_EQ(data.Antal(), 1);
  EXPECT_EQ(data.Virk(1)[V::VirkAdr2], "Vej 1");
  EXPECT_EQ(data.Virk(1)[V::Versionnr], 100);
  EXPECT_EQ(data.KundeRec[VKundeType::Version], 100);
  // The call passes "ABCD", of which the record keeps three characters.
  EXPECT_EQ(data.KundeRec[VKundeType::RetOpr], "ABC");
  EXPECT_EQ(data.KundeRec[VKundeType::RetDato], base::TodayDayNo());
}

TEST_F(KundefilImport, NoBusinessOrACancelLeavesTheFileAsItWas) {
  // With n = 0 the import must stop before the dialog, so vist stays false; with n = 1 the dialog
  // runs and is cancelled. Both leave the bytes untouched.
  for (int n : {0, 1}) {
    KundeFil(n);
    Fil("12345678.frr", "5020,\"Vej 1\"\n");
    const std::string foer = quarel::testing::readFileBytes(m.KundeFil);
    bool vist = false;
    EXPECT_FALSE(UdfoerImportVirkData(m.KundeFil, "AB", [&](VirkModul& mm) {
      vist = true;
      return Dialog(false)(mm);
    }));
    EXPECT_EQ(vist, n > 0);
    EXPECT_EQ(quarel::testing::readFileBytes(m.KundeFil), foer);
  }
}

TEST_F(KundefilImport, DamagedBusinessDataAreToldAndTheFileIsLeftAsItWas) {
  KundeFil(1);
  Fil("12345678.frr", "5020,\"Vej 1\"\n");
  // The block's business object gets a type id that no loader knows.
  std::string bytes = quarel::testing::readFileBytes(m.KundeFil);
  const std::size_t navn = bytes.find("VIRKKUNDE");
  ASSERT_NE(navn, std::string::npos);
  // "VIRKKUNDE" is nine characters long, so navn + 9 is the first byte after the name. The bytes
  // are overwritten in place, which keeps the file's length and all later positions.
  bytes[navn + 9 + 4] = '\xFF';
  bytes[navn + 9 + 5] = '\xFF';
  quarel::testing::writeFileBytes(m.KundeFil, bytes);
  bool vist = false;
  EXPECT_FALSE(UdfoerImportVirkData(m.KundeFil, "AB", [&](VirkModul& mm) {
    vist = true;
    return Dialog(true)(mm);
  }));
  EXPECT_FALSE(vist) << "nothing is imported into data that could not be read";
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text.rfind("Der er opstået fejl ved læsning af virksomhedsdata\n\n", 0), 0u) << ui.shown[0].text;
  EXPECT_EQ(quarel::testing::readFileBytes(m.KundeFil), bytes);
}

TEST_F(KundefilImport, AnImportThatCannotBeWrittenAnswersFalse) {
  KundeFil(1);
  Fil("12345678.frr", "5020,\"Vej 1\"\n");
  EXPECT_FALSE(UdfoerImportVirkData(m.KundeFil, "AB", [&](VirkModul& mm) {
    const bool ok = Dialog(true)(mm);
    // Something else now stands where the file is written.
    std::filesystem::remove(m.KundeFil);
    // A directory takes over the file's name after the business data have been read, so reading
    // succeeds and the writing fails.
    std::filesystem::create_directory(m.KundeFil);
    return ok;
  }));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text.rfind("Der er opstået fejl ved skrivning af virksomhedsdata (SkrivPoster)\n\n", 0), 0u)
      << ui.shown.back().text;
  std::filesystem::remove(m.KundeFil);
}

TEST_F(KundefilImport, AFileWithoutMasterDataIsRefused) {
  EXPECT_FALSE(UdfoerImportVirkData(Mappe() + "/missing.dat", "AB", Dialog(true)));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Fejl ved læsning af stamdata ");
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Information);
}

}  // namespace
}  // namespace quarel::business
