// The automatic comma export of a calculation.

#include "tax_exchange/komma_eksport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/dates.h"
#include "base/sys_ini.h"
#include "integration/program_miljoe.h"
#include "platform/file.h"
#include "tax_calc/sums/beregn_summer.h"
#include "support/temp_dir.h"

namespace quarel::tax_exchange {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;

// The export keeps the name and changes the extension, so this customer gives 1234567.4r1.
const std::string kKunde = "1234567.4D1";

// Runs the export on calculation results set by hand. SetUp switches the export on in a settings
// file of its own and starts from an unmarried customer. A test then changes the data or the
// settings, exports, and reads the file back as raw bytes.
class KommaEksport : public integration::ProgramMiljoe {
 protected:
  std::string ini;

  void SetUp() override {
    ProgramMiljoe::SetUp();
    ini = folders.root() + "/Quarel.ini";
    base::IniWriteBool(ini, "AutoExport", "ExportSkat", true);
    b().Stamdata = Enlig();
  }
  // Marriage is held both in the master data and in the calculation parameters, and the two are
  // set together so that they agree.
  void Gift() {
    b().Stamdata.SetCivilSt(1);
    b().Stamdata.SetNavn(2, "Karen Ærø");
    b().Param.Gift = 1;
  }
  // A new export object is made for each call, so a setting changed between two calls takes effect
  // in the second.
  void Eksporter(bool regnskabsLink = false) {
    eksportDataClass(ini, data, regnskabsLink, false, false, kKunde).Eksporter(b());
  }
  std::string Fil() const { return readFileBytes(Sti("1234567.4r1")); }
  // Asks for a line end on both sides, so "Skat; 568" cannot be found inside a longer key or
  // value. The first line of the file has no line end before it and can't be found this way, which
  // is why the tests compare the start of the file separately.
  static bool Har(const std::string& fil, const std::string& linje) {
    return fil.find("\r\n" + linje + "\r\n") != std::string::npos;
  }
};

TEST_F(KommaEksport, WritesKeysAndValuesInTheFixedFormsBesideTheCustomerFile) {
  Gift();
  base::IniWriteStr(ini, "AutoExport", "SeparatorTegn", ";");
  b().Stamdata.SetPct1(1, 24.8);
  b().Stamdata.SetPct2(1, 0.87);
  // Amounts are written as whole numbers: 567.89 becomes 568, and -1234.5 becomes -1235, so a half
  // is rounded away from zero. Percentages keep two decimals and a point.
  b().R3[1].SamletSkat = 567.89;
  b().R3[1].BundSkat = 1000000;
  b().R3[1].RestOverSkat = -1234.5;
  b().R3[2].VirkSkat1 = 250;
  // One value feeds two lines of the file, SkatVrdStatBundEgetR and SkatVrdStatSundEgetR.
  b().R3[1].SkatteVaerdiBund1 = 7;
  // The same field is exported from both result sets: ParPerInd comes from R1 and ParPerIndPer
  // from R3.
  b().R1[1].PersIndk = 300000;
  b().R3[1].PersIndk = 150000;
  // The sum is placed directly, as the summing step is not run in this test. It comes out as
  // BeskaeftFradrag.
  b().Summer.Saet(136, 1, 1, 12345);
  Eksporter();
  const std::string fil = Fil();
  EXPECT_EQ(EksportFilNavn(kKunde), "1234567.4r1");
  // Searching backwards from position 0 can only match at the very start, so this fixes the first
  // four lines and their order.
  EXPECT_EQ(fil.rfind("CivilSt; 1\r\nFSamlevAegte; false\r\nFNyGift; false\r\nDodPerson; 1\r\n", 0), 0u);
  EXPECT_EQ(fil.find('\n'), fil.find("\r\n") + 1) << "CR LF line ends";
  // The blank in "Forskerskat " belongs to the key and must be kept for the line to match.
  for (const char* linje : {"RegnskPerFra; 01.01.2014", "RegnskPerTil; 31.12.2014", "FBegrSkpl; false",
                            "CprNr1; 1505601234", "KommunePct1; 24.80", "KirkePct1; 0.87", "Medlem1; false",
                            "SkplSlut1; 31.12.2014", "Skat; 568", "Bundskat; 1000000", "Netto; -1235",
                            "BeskaeftFradrag; 12345", "ParPerInd; 300000", "ParPerIndPer; 150000",
                            "SkatVrdStatBundEgetR; 7", "SkatVrdStatSundEgetR; 7", "Forskerskat ; 0",
                            "VsoSkat; 250", "Person; 2"})
    EXPECT_TRUE(Har(fil, linje)) << linje;
  EXPECT_TRUE(Har(fil, "Navn1; \"Jens \xC6r\xF8\"")) << "the name in quotes, in Windows-1252";
  // Person 1's master data, then its results, then person 2's.
  EXPECT_LT(fil.find("\r\n\r\nCprNr1"), fil.find("\r\n\r\nPerson; 1\r\nBeskaeftFradrag"));
  EXPECT_LT(fil.find("Person; 1"), fil.find("CprNr2"));
  EXPECT_LT(fil.find("CprNr2"), fil.find("Person; 2"));
  EXPECT_TRUE(fil.ends_with("\r\nAktSkatFremf; 0\r\n"));
  EXPECT_TRUE(ui.shown.empty());
}

// The business schemes' incomes and withdrawals of the tax data, the withdrawals summed over their rates.
TEST_F(KommaEksport, TheBusinessSchemesIncomesAndWithdrawalsFromTheTaxData) {
  // Puts an amount into the tax data of person 1, the input that the summing step works from.
  const auto felt = [this](const char* kode, double beloeb) {
    b().SkatRec.SetBeloeb(customer_data::FeltKode(kode), 1, 1, beloeb);
  };
  felt("0434", 100000);  // saved surplus of the business scheme
  felt("0445", 40000);   // cyclical equalisation of the capital-return scheme
  felt("0424", 8000);    // income equalisation, self-employed
  felt("0422", 9000);    // income equalisation, fees
  // Withdrawn saved surplus at 25, 28, 30, 32, 34, 38 and 50 %.
  const char* opsparet[] = {"0236", "0257", "0269", "0270", "0276", "0277", "0278"};
  // Gives 1000, 2000 and so on up to 7000, which add up to the 28000 expected in ParHaevVSO.
  for (int i = 0; i < 7; ++i) felt(opsparet[i], 1000 * (i + 1));
  // The three amounts of each group are in the ratio 1, 2, 4, so a rate left out or counted twice
  // always changes the sum: 100 + 200 + 400 = 700.
  felt("0205", 100);  // withdrawn cyclical equalisation at 25, 28 and 30 %
  felt("0226", 200);
  felt("0227", 400);
  felt("0209", 10);  // transfers from the income-equalisation account, self-employed, 25, 28 and 30 %
  felt("0211", 20);
  felt("0220", 40);
  felt("0203", 1);  // and of fees
  felt("0206", 2);
  felt("0208", 4);
  // Must come after the amounts are set and before the export, which writes the withdrawals as
  // sums.
  tax_calc::BeregnSummer(b());
  Eksporter();
  const std::string fil = Fil();
  for (const char* linje : {"ParVirkIndkVSO, 100000", "ParVirkIndkKAO, 40000", "ParHaevVSO, 28000", "ParHaevKAO, 700",
                            "ParHaevUOE, 70", "ParHaevUOH, 7", "ParVirkIndkUOE, 8000", "ParVirkIndkUOH, 9000"})
    EXPECT_TRUE(Har(fil, linje)) << linje;
  // In the order of the export, after the deductions.
  EXPECT_LT(fil.find("ParLignFradPer"), fil.find("ParVirkIndkVSO"));
  EXPECT_LT(fil.find("ParHaevUOH"), fil.find("ParVirkIndkUOE"));
  EXPECT_LT(fil.find("ParVirkIndkUOH"), fil.find("Bundskat"));
}

TEST_F(KommaEksport, AnUnmarriedCustomerHasOnePersonBlockAndTheCommaIsTheDefaultSeparator) {
  // The settings file holds no separator here, so the default is used.
  Eksporter();
  const std::string fil = Fil();
  EXPECT_EQ(fil.rfind("CivilSt, 2\r\n", 0), 0u);
  EXPECT_TRUE(Har(fil, "Person, 1"));
  EXPECT_EQ(fil.find("Person, 2"), std::string::npos);
  EXPECT_EQ(fil.find("CprNr2"), std::string::npos);
}

TEST_F(KommaEksport, DeathLinesFollowTheDeathCodeAndTheEstate) {
  // The first three members are the input. The others tell which lines the file must then contain.
  struct Tilfaelde {
    int dod, skifte, boArt;
    bool dato1, dato2, skaering, samliv;
  };
  // Code 2 gives the first person's date of death and code 3 the second's. Code 4 gives both and
  // the cut-off date as well. DodSamliv appears for codes 2 to 4 but not for 1.
  for (const Tilfaelde t : {Tilfaelde{1, 0, 0, false, false, false, false}, {2, 2, 0, true, false, false, true},
                            {3, 2, 0, false, true, false, true}, {4, 1, 1, true, true, true, true},
                            {3, 1, 2, false, true, false, true}}) {
    Gift();
    b().Stamdata.SetDodPerson(static_cast<std::uint8_t>(t.dod));
    b().Stamdata.SetDodSkifte(static_cast<std::uint8_t>(t.skifte));
    b().Stamdata.SetSkiftetBoArt(static_cast<std::uint8_t>(t.boArt));
    // Set in every round, even for codes 1 and 2, so it is the code that decides whether the date
    // is written, not the date being there.
    b().Stamdata.SetDoedDato(2, base::DMYToDayNo(3, 6, 2014));
    Eksporter();
    const std::string fil = Fil();
    SCOPED_TRACE("DodPerson " + std::to_string(t.dod));
    EXPECT_EQ(fil.find("DoedDato1") != std::string::npos, t.dato1);
    EXPECT_EQ(fil.find("DoedDato2") != std::string::npos, t.dato2);
    if (t.dato2) {
      EXPECT_TRUE(Har(fil, "DoedDato2, 03.06.2014"));
    }
    EXPECT_EQ(fil.find("SkaeringsDato") != std::string::npos, t.skaering);
    EXPECT_EQ(fil.find("DodSamliv") != std::string::npos, t.samliv);
    // SkiftetBoArt depends on the estate value alone: it appears for 1, under death codes 4 and 3
    // alike, and not for 0 or 2.
    EXPECT_EQ(fil.find("SkiftetBoArt") != std::string::npos, t.skifte == 1);
  }
}

TEST_F(KommaEksport, OffWritesNothingAndTheAccountingLinkRefuses) {
  base::IniWriteBool(ini, "AutoExport", "ExportSkat", false);
  // With the export off not even the accounting link gives a message, so the switch is tested
  // before the link.
  Eksporter(true);
  Eksporter(false);
  EXPECT_FALSE(fs::exists(Sti("1234567.4r1")));
  EXPECT_TRUE(ui.shown.empty());

  base::IniWriteBool(ini, "AutoExport", "ExportSkat", true);
  Eksporter(true);
  EXPECT_FALSE(fs::exists(Sti("1234567.4r1")));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Eksport af data til den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.");
}

TEST_F(KommaEksport, AWriteThatFailsLeavesThePreviousFileWhole) {
  Eksporter();
  // Kept for the comparison at the end. The hook set below makes each write fail with EIO and lets
  // other file calls through.
  const std::string foer = Fil();
  // The disk fails while the new file is written.
  const platform::FileCallHook tidligere = platform::setFileCallHook(
      [](platform::FileCall call, const std::string&) { return call == platform::FileCall::Write ? EIO : 0; });
  // Makes the new contents differ from the old, so that equal bytes at the end can only mean that
  // the old file was kept.
  b().R3[1].SamletSkat = 999;
  EXPECT_THROW(Eksporter(), platform::IoError);
  // The hook is global, so the earlier one is put back before later tests use files.
  platform::setFileCallHook(tidligere);
  EXPECT_EQ(Fil(), foer);
}

}  // namespace
}  // namespace quarel::tax_exchange
