#include "customer_data/system_opsaetning.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/exceptions.h"
#include "base/settings.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/program_environment.h"
#include "customer_data/start_options.h"
#include "kunde_miljoe.h"
#include "platform/folders.h"
#include "platform/windows_path.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;
using testutil::KundeMiljoe;

std::string Indstilling(const std::string& sektion, const std::string& navn) {
  return base::ReadStrFromRegDB(0, base::CommonSettingsRegKey(sektion), navn, "<ingen>");
}

void SkrivIndstilling(const std::string& sektion, const std::string& navn, const std::string& v) {
  base::WriteStrToRegDB(0, base::CommonSettingsRegKey(sektion), navn, v);
}

class SystemOpsaetning : public KundeMiljoe {
 protected:
  std::string system;

  void SetUp() override {
    KundeMiljoe::SetUp();
    system = folders.root() + "/System";
    platform::ensureFolder(system);
    SkrivFaellesIni("[PathSetting]\r\nSystem=" + system + "\r\nDefaultDataSti=" + folders.root() +
                    "/Standard\r\nDefaultArkivSti=" + folders.root() + "/Arkiv\r\n");
    Stier = StiRecord{};
    Firma = FirmaRecord{};
    Stidialoger() = StiDialoger{};
  }
  void TearDown() override {
    Stidialoger() = StiDialoger{};
    KundeMiljoe::TearDown();
  }
  void SkrivFaellesIni(const std::string& tekst) { writeFileBytes(folders.settings() + "/Quarel.ini", tekst); }
  void SkrivKwData(const std::string& tekst) {
    platform::ensureFolder(folders.windows());
    writeFileBytes(folders.windows() + "/KWDATA.INI", tekst);
  }
};

TEST_F(SystemOpsaetning, WithoutOlderSettingsTheDataPathsComeFromTheSharedFileAndAreRemembered) {
  HentDataPlaceringer("2014", Stier, folders.settings(), "Quarel.ini");
  EXPECT_EQ(Stier.SystemSti, system);
  EXPECT_EQ(Stier.DataSti, folders.root() + "/Standard");
  EXPECT_EQ(Stier.ArkivSti, folders.root() + "/Arkiv");
  EXPECT_EQ(Stier.AarsMappe, folders.root() + "/Standard/2014");
  EXPECT_EQ(Stier.ArkivAarsMappe, folders.root() + "/Arkiv/2014");
  EXPECT_EQ(Stier.ProgramMappe, folders.program());
  EXPECT_EQ(Indstilling("DataPlaceringer", "DataSti"), folders.root() + "/Standard");
  EXPECT_EQ(Indstilling("DataPlaceringer", "ArkivSti"), folders.root() + "/Arkiv");
  EXPECT_EQ(Indstilling("DataPlaceringer", "SystemSti"), system);
}

TEST_F(SystemOpsaetning, TheRegistryComesBeforeTheOlderIniAndDrivePathsAreMapped) {
  SkrivKwData("[KWPath]\r\nKWSti=K:\\KUNDER\r\nKWArkivSti=\r\n");
  SkrivIndstilling("DataPlaceringer", "ArkivSti", "/srv/arkiv");
  HentDataPlaceringer("2014", Stier, folders.settings(), "Quarel.ini");
  EXPECT_EQ(Stier.DataSti, platform::mapWindowsPath("K:\\KUNDER"));
  EXPECT_EQ(Stier.ArkivSti, "/srv/arkiv");
  EXPECT_EQ(Stier.ArkivAarsMappe, "/srv/arkiv/2014");
}

TEST_F(SystemOpsaetning, WithoutTheCustomerListTheLastFolderUsedIsFoundAgain) {
  base::WriteBoolToRegDB(0, base::CommonSettingsRegKey("Kundeliste"), "BrugKundeliste", false);
  const std::string over = folders.root() + "/Sidst";
  platform::ensureFolder(over);
  SkrivIndstilling("Kundeliste", "DataSti", over + "/slettet");
  HentDataPlaceringer("2014", Stier, folders.settings(), "Quarel.ini");
  EXPECT_EQ(Stier.AarsMappe, over) << "a deleted folder whose parent exists";
  EXPECT_EQ(Indstilling("Kundeliste", "DataSti"), over);

  platform::ensureFolder(folders.root() + "/Standard");
  SkrivIndstilling("Kundeliste", "DataSti", folders.root() + "/borte/helt");
  HentDataPlaceringer("2014", Stier, folders.settings(), "Quarel.ini");
  EXPECT_EQ(Stier.AarsMappe, folders.root() + "/Standard") << "else the data folder";
  EXPECT_TRUE(ui.shown.empty());

  std::filesystem::remove(folders.root() + "/Standard");
  SkrivIndstilling("Kundeliste", "DataSti", folders.root() + "/borte/helt");
  HentDataPlaceringer("2014", Stier, folders.settings(), "Quarel.ini");
  EXPECT_EQ(Viste(), std::vector<std::string>{"Programmet kan ikke finde den seneste placering af kundefiler.\n\r"
                                              "Sæt den ved at gemme kundefilen umiddelbart."});
}

TEST_F(SystemOpsaetning, AMissingSystemFolderEndsTheProgram) {
  std::filesystem::remove(system);
  try {
    IndlaesSystemOpsaetning();
    FAIL() << "no exception";
  } catch (const base::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Systemdatadrev \"" + base::UpperStr(system) + "\" angivet i " +
                                         platform::settingsFolder() + "/Quarel.ini er ikke fundet. Programmet afbrydes.");
  }
}

TEST_F(SystemOpsaetning, FirmDetailsAndTheOpenCustomersStartingState) {
  writeFileBytes(system + "/QVSYS.INI",
                 "[System]\r\nFirmaNavn=Revisionsfirmaet \xC6r\xF8 & S\xF8n ApS, afdeling for personskat\r\n"
                 "FirmaTlf=12345678901\r\nFirmaEMail=post@firma.dk\r\n");
  SkrivIndstilling("Firmaoplysninger", "FirmaAdr1", "Strandvejen 1");
  RTParam.ZVaerdi = 32;
  IndlaesSystemOpsaetning();
  EXPECT_EQ(Firma.FirmaNavn, "Revisionsfirmaet Ærø & Søn ApS, afdeling");
  EXPECT_EQ(Firma.FirmaAdr1, "Strandvejen 1");
  EXPECT_EQ(Firma.FirmaTlf, "12345678");
  EXPECT_EQ(Firma.FirmaEMail, "post@firma.dk");
  EXPECT_EQ(Firma.FirmaFax, "");
  EXPECT_TRUE(Koersel.TestBeregningKoersel);
  EXPECT_TRUE(Koersel.TestMedVariant32);
  const auto& t = KundeTilstand;
  EXPECT_EQ(t.DataOmraade, 1);
  EXPECT_EQ(t.LaasModus, 2);
  EXPECT_TRUE(t.KommuneSatserEndelige);
  EXPECT_TRUE(t.ValgtNavn.empty());
  EXPECT_EQ(t.DataMappe, Stier.AarsMappe);
  EXPECT_EQ(t.BackupSuffiks, "2014");
}

TEST_F(SystemOpsaetning, RunModesFromZ) {
  const struct {
    std::uint8_t z;
    KoerselsFlag f;
  } tilfaelde[] = {{0, {}},
                   {30, {true, false, false, false, false}},
                   {31, {false, false, false, true, false}},
                   {32, {true, true, false, false, false}},
                   {33, {false, false, false, false, true}},
                   {34, {true, false, true, false, false}}};
  for (const auto& t : tilfaelde) {
    const KoerselsFlag f = KoerselsFlagFraZ(t.z);
    EXPECT_EQ(f.TestBeregningKoersel, t.f.TestBeregningKoersel) << int(t.z);
    EXPECT_EQ(f.TestMedVariant32, t.f.TestMedVariant32) << int(t.z);
    EXPECT_EQ(f.TestMedVariant34, t.f.TestMedVariant34) << int(t.z);
    EXPECT_EQ(f.TestEnKundeKoersel, t.f.TestEnKundeKoersel) << int(t.z);
    EXPECT_EQ(f.OverfoerselKoersel, t.f.OverfoerselKoersel) << int(t.z);
  }
}

TEST_F(SystemOpsaetning, AFileWhoseLastSaveFailedIsRestoredAtStart) {
  SkrivKundefil("1234567.4D1", 1);
  const std::string fil = Sti("1234567.4D1");
  LavKundefilBackup(fil);
  const std::string god = readFileBytes(fil);

  GendanKundefilVedStart();
  EXPECT_TRUE(ui.shown.empty()) << "both read: nothing to do";

  writeFileBytes(fil, god.substr(0, 300));
  GendanKundefilVedStart();
  EXPECT_EQ(readFileBytes(fil), god);
  // What the file held is kept beside it.
  EXPECT_EQ(readFileBytes(fil + ".beskadiget"), god.substr(0, 300));
  EXPECT_EQ(Viste(), std::vector<std::string>{"Filen: 1234567.4D1\n\rblev ikke gemt korrekt ved sidste kørsel\n\r"
                                              "og overskrives med en backup.\n\r\n\rDen beskadigede fil er gemt som " +
                                              fil + ".beskadiget."});
}

// The restore at start at every file call going wrong: the file is the damaged one or the whole backup,
// never anything between, and the backup stays.
TEST_F(SystemOpsaetning, TheRestoreAtStartAtEveryFileCallLeavesTheDamagedFileOrTheWholeBackup) {
  const std::string fil = Sti("1234567.4D1");
  std::string god, beskadiget;
  const int kaldIAlt = quarel::testing::RunAtEveryFileCall(
      [&] {
        std::filesystem::remove(fil);
        // The copy of the damaged file that a run before kept.
        std::vector<std::filesystem::path> kopier;
        for (const auto& f : std::filesystem::directory_iterator(data))
          if (f.path().string().rfind(fil + ".beskadiget", 0) == 0) kopier.push_back(f.path());
        for (const auto& k : kopier) std::filesystem::remove(k);
        SkrivKundefil("1234567.4D1", 1);
        LavKundefilBackup(fil);
        god = readFileBytes(fil);
        beskadiget = god.substr(0, 300);
        writeFileBytes(fil, beskadiget);
      },
      [&] {
        GendanKundefilVedStart();
        return readFileBytes(fil) == god;
      },
      [&](const quarel::testing::FaultRun& r) {
        const std::string nu = readFileBytes(fil);
        EXPECT_TRUE(nu == beskadiget || nu == god) << r.call;
        EXPECT_TRUE(readFileBytes(BackupMappe() + "/1234567.4D1") == god) << r.call;
      },
      ENOSPC, true);
  EXPECT_GT(kaldIAlt, 0);
}

// A file whose tax data a newer program wrote is whole for that program: it is not damaged, and the
// older backup is not put over it.
TEST_F(SystemOpsaetning, AFileOfANewerProgramIsNeverRestoredAtStart) {
  SkrivKundefil("1234567.4D1", 1);
  const std::string fil = Sti("1234567.4D1");
  LavKundefilBackup(fil);
  testutil::SaetSkatKundeVersion(fil, "121");
  const std::string nyere = readFileBytes(fil);
  GendanKundefilVedStart();
  EXPECT_EQ(readFileBytes(fil), nyere);
  EXPECT_TRUE(ui.shown.empty()) << Viste().front();
}

TEST_F(SystemOpsaetning, AMissingDataFolderEndsTheProgramUnlessNewPathsAreSet) {
  Stier.DataSti = folders.root() + "/findes-ikke";
  Stier.AarsMappe = Stier.DataSti + "/2014";
  const std::string spoergsmaal = "Der er opstået en fejl!\r\n\r\nStien til dine data (" + Stier.DataSti +
                                  ") ikke fundet. Ønsker du at indtaste en ny sti?";
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(KontrollerDataSti(true));
  EXPECT_EQ(Viste(), (std::vector<std::string>{spoergsmaal, "Programmet afbrydes. Kontakt evt. den systemansvarlige."}));

  ui.shown.clear();
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_FALSE(KontrollerDataSti(true)) << "the dialog was not confirmed";

  ui.shown.clear();
  const std::string ny = folders.root() + "/Ny";
  Stidialoger().DataPlacering = [&](StiRecord& s, const std::string& aar, const std::string& label) {
    EXPECT_EQ(aar, "2014");
    EXPECT_EQ(label, "QV:Zori");
    s.DataSti = ny;
    s.AarsMappe = ny + "/2014";
    return true;
  };
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(KontrollerDataSti(true));
  EXPECT_EQ(Stier.DataSti, ny);
  EXPECT_EQ(KundeTilstand.AktuelFilnavn, KundeTilstand.TempKundefil);
  EXPECT_TRUE(std::filesystem::exists(TempMappe + "/" + KundeTilstand.TempKundefil));

  ui.shown.clear();
  EXPECT_TRUE(KontrollerDataSti(false)) << "without the customer list nothing is checked";
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SystemOpsaetning, TheChosenCustomerIsOpenedAndItsSumsComputed) {
  Stier.DataSti = folders.root() + "/Data";
  Stier.AarsMappe = data;
  SkrivKundefil("1234567.4D1", 1);
  KundeTilstand.ValgtNavn = "1234567.4D1";
  EXPECT_TRUE(KontrollerDataSti(true));
  EXPECT_EQ(KundeFilSti(), Sti("1234567.4D1"));
  EXPECT_EQ(kald, (std::vector<std::string>{"SaetBeregningsParametre", "SaetBeregningsParametre", "BeregnSummer"}));
}

TEST_F(SystemOpsaetning, FoldersCompare) {
  const std::string a = folders.root() + "/a";
  platform::ensureFolder(a);
  std::filesystem::create_directory_symlink(a, folders.root() + "/link");
  const struct {
    std::string x, y;
    bool forskellige;
  } tilfaelde[] = {
      {"", "", false},
      {"", a, true},
      {a, folders.root() + "/link", false},  // one folder reached through a link
      {a, a + "/", false},
      {"/ingen/x/Kunder", "/ingen/y/Kunder", true},
      {"/ingen/x/Kunder", "/ingen/x/KUNDER", false},
      {"/ingen/x/Kunder", "/ingen/x/Arkiv", true},
      {a, folders.root() + "/b", true},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(MapperForskellige(t.x, t.y), t.forskellige) << t.x << " | " << t.y;
}

TEST_F(SystemOpsaetning, OlderPathSettingsThatDifferAreOfferedForRepair) {
  Stier.DataSti = folders.root() + "/Data";
  Stier.ArkivSti = folders.root() + "/Arkiv";
  SkrivKwData("[KWPath]\r\nKWSti=D:\\GAMLE\r\nKWArkivSti=" + Stier.ArkivSti + "\r\n");
  StiDialoger::Stihenvisninger vist;
  Stidialoger().RetStihenvisninger = [&](StiDialoger::Stihenvisninger& s) {
    vist = s;
    s.spoergIgen = false;
    s.gammelData = folders.root() + "/Rettet";
    s.programData = folders.root() + "/Rettet";
    return true;
  };
  KontrollerStihenvisninger();
  EXPECT_EQ(vist.gammelData, platform::mapWindowsPath("D:\\GAMLE"));
  EXPECT_EQ(vist.programData, folders.root() + "/Data");
  EXPECT_EQ(vist.gammelArkiv, Stier.ArkivSti);
  EXPECT_EQ(Stier.DataSti, folders.root() + "/Rettet");
  EXPECT_EQ(Indstilling("DataPlaceringer", "DataSti"), folders.root() + "/Rettet");
  EXPECT_EQ(Indstilling("DataPlaceringer", "ArkivSti"), "<ingen>") << "the archive did not differ";
  EXPECT_FALSE(base::ReadBoolFromRegDB(0, base::CommonSettingsRegKey("DataPlaceringer"), "CheckStier", true));
  EXPECT_NE(readFileBytes(folders.windows() + "/KWDATA.INI").find("KWSti=" + folders.root() + "/Rettet"),
            std::string::npos);

  // Not asked again.
  vist = {};
  KontrollerStihenvisninger();
  EXPECT_TRUE(vist.programData.empty());
}

}  // namespace
}  // namespace quarel::customer_data
