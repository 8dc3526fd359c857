// The accounting module's settings: the defaults of a fresh user, the change handlers, the migration from last year,
// and the settings standard exported by one user and imported by another.

#include "accounting/shell/pr_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/file_faults.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

// Runs the settings container on isolated folders and compares the three places a setting lives:
// the container, the registry and the structures for defaults and flags. Registration binds the
// three, so a change through the container must show in the other two. Migration copies from the
// registry key of kSidste to that of kNu, while export and import go through one shared standard
// file. The tests write to the registry before they register, since registration reads the stored
// values.
const std::string kNu = "Software\\Quarel Dataform\\Quarel:Zori 2014 Regnskabsmodul\\";
const std::string kSidste = "Software\\Quarel Dataform\\Quarel:Zori 2013 Regnskabsmodul\\";

class PRIndstillinger : public ::testing::Test {
 protected:
  // Stands for a program start: the container is new and the structures are cleared, so what they
  // hold afterwards comes from the registry or from the built-in defaults. References taken from
  // the former container are dead after this call.
  void Registrer() {
    container_ = std::make_unique<TPRSettingContainer>();
    defaults_ = {};
    flag_ = {};
    RegistrerPRSettings(*container_, defaults_, flag_);
  }
  // The keys of a section of the standard, in file order.
  std::vector<std::string> Noegler(const std::string& sektion) {
    std::istringstream in(quarel::testing::readFileBytes(StandardFil()));
    std::vector<std::string> ud;
    std::string linje, aktuel;
    while (std::getline(in, linje)) {
      // getline splits at the line feed only. A carriage return left behind would make
      // "[Settings]\r" differ from the section sought, and the result would be empty.
      if (!linje.empty() && linje.back() == '\r') linje.pop_back();
      // Keys above the first header belong to no section, as aktuel is still empty there. A
      // repeated key is returned twice, so the size checks in the tests also catch duplicates.
      if (linje.rfind('[', 0) == 0) aktuel = linje;
      else if (aktuel == "[" + sektion + "]" && linje.find('=') != std::string::npos)
        ud.push_back(linje.substr(0, linje.find('=')));
    }
    return ud;
  }

  // Declared first, so the isolated folders are in place before the other members and are removed
  // after them.
  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  std::unique_ptr<TPRSettingContainer> container_;
  TAcctDefaults defaults_;
  TPRModulFlag flag_;
};

TEST_F(PRIndstillinger, AFreshUserGetsTheDefaultsAndChangesReachTheDefaults) {
  // Stored with a decimal comma, "22,5", and expected as 22.5. The percentage without a stored
  // value gets its default, 53.
  base::WriteStrToRegDB(0, kNu + "VurderingsPrincip", "UdsSkatPctExAar", "22,5");
  Registrer();
  // The count and the two names at the ends pin the order of registration. The export test relies
  // on the same number.
  ASSERT_EQ(container_->Settings.size(), 85u);
  EXPECT_EQ(container_->Settings.front()->Name, "VisLastYearColumns");
  EXPECT_EQ(container_->Settings.back()->Name, "UdskOverTypo");
  EXPECT_EQ(defaults_.PrioKursInput, 2);
  EXPECT_EQ(defaults_.VirkInput, 1);
  EXPECT_EQ(defaults_.PrioVurd, 2);
  EXPECT_EQ(defaults_.UdsSkatPctNuAar, 53);
  EXPECT_EQ(defaults_.UdsSkatPctExAar, 22.5);
  EXPECT_EQ(defaults_.MellemKontoVurd, 2);
  EXPECT_TRUE(flag_.AutoEnter);
  EXPECT_FALSE(flag_.AlwaysMax);
  ASSERT_NE(flag_.VisHintIndstilling, nullptr);
  EXPECT_EQ(container_->Get<TStringSetting>("RtfLocation").GetValue(), platform::programFolder());
  EXPECT_EQ(container_->Get<TStringSetting>("SpecStr").GetValue(), "9");
  EXPECT_FALSE(container_->Get<TBooleanSetting>("Grafik").GetValue());

  // The setting stores an index from 0, while the defaults count from 1: index 0 gives OblInput 1,
  // and the registry keeps 0. The fallback -1 tells a missing value from a stored 0.
  container_->Get<TIntegerSetting>("OblInput").SetValue(0);
  EXPECT_EQ(defaults_.OblInput, 1);
  EXPECT_EQ(base::ReadIntFromRegDB(0, kNu + "InputPrincip", "OblInput", -1), 0);
  // Text that is no number counts as 0 in the defaults, but the setting keeps the text as entered.
  container_->Get<TStringSetting>("UdsSkatPctNuAar").SetValue("ikke et tal");
  EXPECT_EQ(defaults_.UdsSkatPctNuAar, 0);
  EXPECT_EQ(container_->Get<TStringSetting>("UdsSkatPctNuAar").GetValue(), "ikke et tal");
}

TEST_F(PRIndstillinger, LastYearsChoicesMigrateAndTheOldProgramFolderBecomesThisYears) {
  base::WriteBoolToRegDB(0, kSidste + "Settings", "AlwaysMax", true);
  base::WriteStrToRegDB(0, "Software\\Quarel Dataform\\Quarel:Zori 2013 Skattemodul\\ProgramInfo", "InstalledIn",
                        "/opt/quarel2013");
  // The same path as last year's InstalledIn, which is why the migration puts this year's program
  // folder in its place.
  base::WriteStrToRegDB(0, kSidste + "Bruger", "RtfLocation", "/opt/quarel2013");
  Registrer();
  // Registration alone does not look at last year's values; only MigrateAll brings them in.
  EXPECT_FALSE(flag_.AlwaysMax);
  container_->MigrateAll();
  EXPECT_TRUE(flag_.AlwaysMax);
  EXPECT_EQ(container_->Get<TStringSetting>("RtfLocation").GetValue(), platform::programFolder());

  // This year's own choice holds at the next start.
  container_->Get<TBooleanSetting>("AlwaysMax").SetValue(false);
  Registrer();
  EXPECT_FALSE(flag_.AlwaysMax);

  // Another folder than last year's program folder stays.
  base::WriteStrToRegDB(0, kSidste + "Bruger", "RtfLocation", "/home/bruger/tekster");
  // A second MigrateAll takes the changed value, so an earlier migration does not hold it back.
  // Running it once only is up to the caller.
  container_->MigrateAll();
  EXPECT_EQ(container_->Get<TStringSetting>("RtfLocation").GetValue(), "/home/bruger/tekster");
}

TEST_F(PRIndstillinger, TheStandardGoesFromOneUserToAnother) {
  Registrer();
  container_->Get<TIntegerSetting>("PrioKursInput").SetValue(0);
  container_->Get<TStringSetting>("DefaultIndName").SetValue(std::string(150, 'x'));
  ASSERT_TRUE(KanEksportereStandard());
  EXPECT_FALSE(KanImportereStandard());
  ASSERT_TRUE(EksporterIndstillinger(*container_));
  const std::vector<std::string> noegler = Noegler("Settings");
  // The 85 registered settings plus Version. Holmkant is no registered setting and is left out as
  // long as the registry does not hold it.
  ASSERT_EQ(noegler.size(), 86u);
  EXPECT_EQ(noegler.back(), "Version");
  EXPECT_EQ(std::count(noegler.begin(), noegler.end(), "Holmkant"), 0);
  EXPECT_FALSE(ErAutomatiskImport());
  // The mark is kept in the standard file itself, so the next export wipes it out and it must be
  // set again.
  SaetAutomatiskImport();
  EXPECT_TRUE(ErAutomatiskImport());

  base::WriteBoolToRegDB(0, kNu + "ProgramInfo", "Holmkant", true);
  ASSERT_TRUE(EksporterIndstillinger(*container_));
  EXPECT_EQ(base::IniReadStr(StandardFil(), "Settings", "Holmkant", ""), "1");
  EXPECT_FALSE(ErAutomatiskImport()) << "each export replaces the file";
  SaetAutomatiskImport();
  // The import must now meet a standard without Holmkant, to show that a missing key clears both
  // the flag and the registry value of the receiving user.
  base::IniDeleteKey(StandardFil(), "Settings", "Holmkant");

  // Another user of the installation.
  quarel::testing::TempDir andenBruger;
  // Moves the registry to an empty user folder while the standard file stays where it is.
  // PrioKursInput is therefore back at its default 2 until the import brings index 0, which gives
  // 1.
  const quarel::testing::ScopedEnv config("XDG_CONFIG_HOME", andenBruger.path());
  base::WriteBoolToRegDB(0, kNu + "ProgramInfo", "Holmkant", true);
  Registrer();
  EXPECT_EQ(defaults_.PrioKursInput, 2);
  ASSERT_TRUE(ErAutomatiskImport());
  // Set by hand so that the later check for false shows the import's work and not merely a cleared
  // structure.
  flag_.Holmkant = true;
  ASSERT_TRUE(ImporterIndstillinger(*container_, flag_));
  EXPECT_EQ(defaults_.PrioKursInput, 1);
  EXPECT_EQ(base::ReadIntFromRegDB(0, kNu + "InputPrincip", "PrioKursInput", -1), 0);
  EXPECT_EQ(container_->Get<TStringSetting>("DefaultIndName").GetValue(), std::string(150, 'x'));
  EXPECT_FALSE(flag_.Holmkant);
  EXPECT_FALSE(base::RegDBValueExists(0, kNu + "ProgramInfo", "Holmkant"));
  EXPECT_EQ(ui_.waitingTexts.back(), "Importerer indstillinger - vent venligst...");
}

// The export at any file call that goes wrong: the standard is the old one or the whole new one, never a
// part of the new one after the old one was gone.
TEST_F(PRIndstillinger, AnExportFailingAtAnyFileCallLeavesTheOldStandardOrTheWholeNewOne) {
  Registrer();
  container_->Get<TIntegerSetting>("PrioKursInput").SetValue(0);
  ASSERT_TRUE(EksporterIndstillinger(*container_));
  const std::string gammel = quarel::testing::readFileBytes(StandardFil());
  const int kald = quarel::testing::RunAtEveryFileCall(
      [&] {
        // Before each run the old file is put back and the setting is made 1, where the old file
        // holds 0, so the two standards can be told apart.
        quarel::testing::writeFileBytes(StandardFil(), gammel);
        container_->Get<TIntegerSetting>("PrioKursInput").SetValue(1);
      },
      [&] { return EksporterIndstillinger(*container_); },
      [&](const quarel::testing::FaultRun& r) {
        // The old bytes are accepted whatever the call returned. Any other content must be the
        // whole new standard: 86 keys, the value 1 and no failure reported.
        if (quarel::testing::readFileBytes(StandardFil()) == gammel) return;
        EXPECT_FALSE(r.reported) << r.call;
        EXPECT_EQ(Noegler("Settings").size(), 86u) << r.call;
        EXPECT_EQ(base::IniReadStr(StandardFil(), "Settings", "PrioKursInput", ""), "1") << r.call;
      });
  // Without this check a run that met no file call at all would pass.
  EXPECT_GT(kald, 0);
}

TEST_F(PRIndstillinger, TheExportQuestionsAndAReadOnlyStandard) {
  Registrer();
  // The answers are used up in the order of the questions, so three are queued for the three
  // expected messages.
  ui_.queueAnswer(platform::Answer::Yes);
  ui_.queueAnswer(platform::Answer::Yes);
  ui_.queueAnswer(platform::Answer::Yes);
  EksporterStandardKommando(*container_);
  ASSERT_EQ(ui_.shown.size(), 3u);
  EXPECT_EQ(ui_.shown[0].text,
            "Skal programmets indstillinger eksporteres\r\ntil indstillingsstandard QuarelPR2014.ini?");
  EXPECT_EQ(ui_.shown[1].text.rfind("Skal indstillingsstandard QuarelPR2014.ini automatisk\r\n", 0), 0u);
  EXPECT_NE(ui_.shown[2].text.find("Fjerne skrivebeskyttelsen på QuarelPR2014.ini"), std::string::npos);
  EXPECT_TRUE(ErAutomatiskImport());
  // After the third Yes the file can no longer be exported to, but an import only reads it and
  // stays possible.
  EXPECT_FALSE(KanEksportereStandard());
  EXPECT_TRUE(KanImportereStandard());

  // No to the import question changes nothing.
  container_->Get<TIntegerSetting>("AnpInput").SetValue(0);
  ui_.queueAnswer(platform::Answer::No);
  ImporterStandardKommando(*container_);
  EXPECT_EQ(defaults_.AnpInput, 1);
  EXPECT_EQ(ui_.shown.back().text,
            "Skal indstillingsstandard importeres?\r\n\r\nBemærk PC'ens indstillinger overskrives med "
            "indstillingsstandard!");
  std::filesystem::permissions(StandardFil(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace quarel::accounting
