// The comma files taken in when a customer is loaded.

#include "tax_exchange/auto_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/sys_ini.h"
#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "kunde_navn.h"
#include "support/temp_dir.h"
#include "tax_exchange/komma_import.h"

namespace quarel::tax_exchange {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
using quarel::testing::writeFileBytes;

using test::kKunde;
const std::string kNaegtet =
    "Indlæsningen af data fra den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.";

// Each test starts with a customer file written and opened and with both import switches on. The
// business library is replaced by a function that notes what it is given, so a test sees which
// files would have reached it.
class AutoImport : public integration::ProgramMiljoe {
 protected:
  AutoImportMiljoe miljoe;
  std::vector<std::string> virkFiler;  // the business files the stand-in library was given
  bool virkLink = true;
  // Filled in by the call under test and not reset between calls, so a later call has to write it
  // again itself.
  bool importeret = false;

  void SetUp() override {
    ProgramMiljoe::SetUp();
    SkrivKundefil(kKunde, Enlig());
    // The file must be on disk before this call can open it.
    Aabn(kKunde);
    miljoe.iniFil = folders.root() + "/Quarel.ini";
    miljoe.brugermappe = folders.root();
    // Keeps only the file name, since the folder differs from run to run. The answer true stands
    // for a successful import.
    miljoe.importerVirkData = [this](const std::string&, const std::string& fil, const std::string& kunde) {
      EXPECT_EQ(kunde, Sti(kKunde));
      virkFiler.push_back(fs::path(fil).filename().string());
      return true;
    };
    base::IniWriteBool(miljoe.iniFil, "AutoImport", "ImportSkat", true);
    base::IniWriteBool(miljoe.iniFil, "AutoImport", "ImportVirk", true);
  }
  void Importer(bool regnskabsLink) {
    ImporterKommaFil(b(), miljoe, data, regnskabsLink, virkLink, false, kKunde, importeret);
  }
  static double Beloeb307() { return cd::Omraader().skatRec.Beloeb(cd::FeltKode("0307"), 1, 1); }
};

TEST_F(AutoImport, TheCustomersCommaFileIsImportedAndDeleted) {
  EXPECT_EQ(KommaImportFilNavn(kKunde), "1234567.cs1");
  writeFileBytes(Sti("1234567.cs1"), "PERSON,1\r\n0307,1000\r\n");
  Importer(false);
  EXPECT_TRUE(importeret);
  EXPECT_DOUBLE_EQ(Beloeb307(), 1000);
  EXPECT_FALSE(fs::exists(Sti("1234567.cs1")));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(AutoImport, TheAccountingLinkRefusesTheCommaFileButNotTheMasterData) {
  writeFileBytes(Sti("1234567.cs1"), "PERSON,1\r\n0307,1000\r\n");
  writeFileBytes(Sti("1234567.4s1"), "PERSON,1\r\nNAVN,Anne Ny\r\n");
  Importer(true);
  EXPECT_FALSE(importeret);
  ASSERT_EQ(ui.shown.size(), 1u);
  // The whole text is compared, with the CR LF inside it.
  EXPECT_EQ(ui.shown[0].text, kNaegtet);
  // A refused file stays on disk and its amount is not stored, unlike the imported one, which is
  // deleted.
  EXPECT_TRUE(fs::exists(Sti("1234567.cs1")));
  EXPECT_DOUBLE_EQ(Beloeb307(), 0);

  // With "/Z=IMPORTERSTAMDATA" the master-data file is taken in all the same, and kept.
  miljoe.importerStamdata = true;
  // Both files already lay there in the first call, which left importeret false, so the switch
  // alone makes the difference.
  Importer(true);
  EXPECT_TRUE(importeret);
  EXPECT_EQ(cd::Omraader().stamdata.Navn(1), "Anne Ny");
  EXPECT_TRUE(fs::exists(Sti("1234567.4s1")));
}

TEST_F(AutoImport, OnlyTheFirstBusinessFileOfTheCustomerReachesTheLibrary) {
  // a.FRR names another customer and d.txt has the wrong extension. b.frr matches although its
  // extension is in lower case, and c.FRR must not follow it to the library.
  writeFileBytes(Sti("a.FRR"), "1000,\"Firma\"\r\n1010,\"7654321\"\r\n");
  writeFileBytes(Sti("b.frr"), "1010,\"1234567\"\r\n");
  writeFileBytes(Sti("c.FRR"), "1010,\"1234567\",x\r\n");
  writeFileBytes(Sti("d.txt"), "1010,\"1234567\"\r\n");
  AutoImporterFRRFiler(miljoe, "AB", data, true, kKunde, importeret);
  EXPECT_TRUE(importeret);
  EXPECT_EQ(virkFiler, std::vector<std::string>{"b.frr"});

  virkFiler.clear();
  // Without the link no file is handed over, and importeret goes from true back to false.
  AutoImporterFRRFiler(miljoe, "AB", data, false, kKunde, importeret);
  EXPECT_FALSE(importeret);
  EXPECT_TRUE(virkFiler.empty());
}

TEST_F(AutoImport, TheCustomerNumberMustStandBetweenTextIndicators) {
  struct Tilfaelde {
    std::string linjer;
    bool kunde;
  };
  // Blanks around the quoted number are accepted and the line may stand further down the file. A
  // missing quote, another separator or a key that is not 1010 gives false.
  const Tilfaelde tabel[] = {
      {"1010,\"1234567\"\r\n", true},   {"1010,1234567\r\n", false},       {"1010;\"1234567\"\r\n", false},
      {"1010, \"1234567\" \r\n", true}, {"x,\"1234567\"\r\n", false},      {"1010\r\n", false},
      {"1010,\"ab12\"\r\n", false},     {"2,3\r\n1010,\"1234567\"", true},
  };
  for (const Tilfaelde& t : tabel) {
    // The same file is overwritten for each row, so no earlier row can affect the answer.
    writeFileBytes(Sti("x.FRR"), t.linjer);
    EXPECT_EQ(FRRTilhoererKunde("1234567", Sti("x.FRR"), ",", "\""), t.kunde) << t.linjer;
  }
  // A file that does not exist answers false instead of throwing.
  EXPECT_FALSE(FRRTilhoererKunde("1234567", Sti("mangler.FRR"), ",", "\""));
}

}  // namespace
}  // namespace quarel::tax_exchange
