/*
 * Checks how settings are read and written across three stores: the program's own ini file, the
 * registry and the shared ini file. A test plants values directly in the stores, or leaves them
 * empty, calls the routines under test, and then looks at the stores to see where a save went. The
 * application title and the settings folder are global, so the fixture sets both before each test
 * and clears them afterwards.
 */
#include "tax_shell/indstillinger.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class Indstillinger : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  // Bound to ui, so it has to be declared after it: members are built in this order and destroyed
  // in reverse.
  platform::ScopedUserInteraction scope{ui};
  void SetUp() override {
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    Indstillingsmappe = folders.settings();
  }
  void TearDown() override {
    platform::setApplicationTitle("");
    Indstillingsmappe.clear();
  }
  static std::string ProgramKey(const std::string& section) {
    return base::GetAppRegKey(section);
  }
  // Joined without a separator, so one of the two parts has to supply it.
  static std::string ProgIni() { return base::GetWindowsDir() + base::GetProgIniName(); }
};

TEST_F(Indstillinger, DefaultsIniFallbackAndRegistryOnlyWrites) {
  SystemIndstillinger s = SystemIndstillinger::Laes();
  EXPECT_TRUE(s.AlwaysValid && s.TastNummer && s.LbNrList && s.ToolbarStandard && s.BrugKundeliste && s.KundelisteValgbar);
  EXPECT_FALSE(s.AlwaysMax || s.AutoEnter || s.Slutskat);

  base::IniWriteBool(ProgIni(), "DefaultSetting", "AutoEnter", true);
  base::IniWriteStr(ProgIni(), "DefaultSetting", "Toolbar", "ALLE");
  s = SystemIndstillinger::Laes();
  EXPECT_TRUE(s.AutoEnter);
  EXPECT_FALSE(s.ToolbarStandard);

  // All six values are the opposite of what Laes has returned so far, so a value that Gem dropped
  // would show up below.
  s.AutoEnter = false;
  s.AlwaysMax = true;
  s.Slutskat = true;
  s.ToolbarStandard = true;
  s.TastNummer = false;
  s.BrugKundeliste = false;
  s.Gem();
  // The ini file still says AutoEnter true and Toolbar ALLE, so reading the saved values back
  // shows that the registry goes before the ini file.
  const SystemIndstillinger igen = SystemIndstillinger::Laes();
  EXPECT_FALSE(igen.AutoEnter);
  EXPECT_TRUE(igen.AlwaysMax && igen.Slutskat && igen.ToolbarStandard);
  EXPECT_FALSE(igen.TastNummer || igen.BrugKundeliste);
  // The ini file keeps what it had.
  EXPECT_TRUE(base::IniReadBool(ProgIni(), "DefaultSetting", "AutoEnter", false));
  EXPECT_EQ(base::ReadStrFromRegDB(0, ProgramKey("DefaultSetting"), "Toolbar", ""), "STANDARD");
  // The customer list choice lies under the common key, not the program's. The default true makes
  // a value that was never written fail here.
  EXPECT_FALSE(base::ReadBoolFromRegDB(0, base::CommonSettingsRegKey("Kundeliste"), "BrugKundeliste", true));
}

TEST_F(Indstillinger, ToolbarIsStandardOnlyWhenSpelledSo) {
  // The comparison is exact: lower case or a trailing blank already makes the toolbar
  // non-standard.
  for (const auto& [tekst, standard] : std::vector<std::pair<std::string, bool>>{
           {"STANDARD", true}, {"standard", false}, {"Standard ", false}, {"ALLE", false}}) {
    base::WriteStrToRegDB(0, ProgramKey("DefaultSetting"), "Toolbar", tekst);
    EXPECT_EQ(LaesToolbarStandard(), standard) << tekst;
  }
  GemToolbar(false);
  EXPECT_EQ(base::ReadStrFromRegDB(0, ProgramKey("DefaultSetting"), "Toolbar", ""), "ALLE");
}

TEST_F(Indstillinger, CustomerListChoiceLockedByTheSharedIni) {
  // The registry says yes and the shared ini says no. With the choice locked, the ini's no must
  // win over the user's own value.
  base::WriteBoolToRegDB(0, base::CommonSettingsRegKey("Kundeliste"), "BrugKundeliste", true);
  base::IniWriteBool(Faellesinifil(), "Kundeliste", "VaelgBrugKundeliste", false);
  base::IniWriteBool(Faellesinifil(), "Kundeliste", "BrugKundeliste", false);
  const SystemIndstillinger s = SystemIndstillinger::Laes();
  EXPECT_FALSE(s.KundelisteValgbar);
  EXPECT_FALSE(s.BrugKundeliste);
}

TEST_F(Indstillinger, SeNumbers) {
  // Blanks are ignored wherever they stand; what is left must be nothing at all or eight digits,
  // and eight zeros will do.
  for (const char* godt : {"", "  ", "00000000", "1234 5678", " 12345678 ", "12 34 56 78"})
    EXPECT_EQ(SEnummerFejl(godt), std::nullopt) << godt;
  // "1234 567" is eight characters long but has only seven digits, so counting characters would
  // wrongly accept it.
  for (const char* fejl : {"123456", "1234 567", "0000000"})
    EXPECT_EQ(SEnummerFejl(fejl), std::optional<std::string>("CVR/SE-nr. skal være på 8 cifre.")) << fejl;
}

TEST_F(Indstillinger, FirmDetailsReachRegistryRecordAndOldIniOnlyWithOlderVersions) {
  cd::Stier.SystemSti = folders.program();
  const std::string qvsys = folders.program() + "/QVSYS.INI";
  // The values go by position, so a field added to the record in front of them would shift them.
  // The sixth is the FirmaSEnummer checked below.
  cd::FirmaRecord felter{"Revisorhuset ApS", " Torvet 1 ", "8000 Aarhus C", "12345678", "", "1234 5678",
                         "post@revisorhuset.dk"};
  cd::FirmaRecord firma;
  GemFirmaOplysninger(felter, false, firma);
  EXPECT_EQ(firma.FirmaAdr1, "Torvet 1");
  // Its blank would otherwise cost the last digit in the eight-character field.
  EXPECT_EQ(firma.FirmaSEnummer, "12345678");
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::CommonSettingsRegKey("Firmaoplysninger"), "FirmaAdr1", "?"), "Torvet 1");
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::CommonSettingsRegKey("Firmaoplysninger"), "FirmaSEnummer", "?"),
            "12345678");
  // The default comes back, so nothing was written to the old ini file when the flag was false.
  EXPECT_EQ(base::IniReadStr(qvsys, "System", "FirmaAdr1", "-"), "-");

  GemFirmaOplysninger(felter, true, firma);
  EXPECT_EQ(base::IniReadStr(qvsys, "System", "FirmaAdr1", "-"), "Torvet 1");
  EXPECT_EQ(base::IniReadStr(qvsys, "System", "FirmaEMail", "-"), "post@revisorhuset.dk");
  // This global is not reset by the fixture, so the test puts it back itself.
  cd::Stier = {};
}

}  // namespace
}  // namespace quarel::tax_shell
