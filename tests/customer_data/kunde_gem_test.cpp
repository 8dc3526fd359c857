/*
 * Follows a customer file through opening, upgrade, save, backup and recovery. Tests write files
 * with the fixture's helpers, open them in the order choose, lock, load and back up, and then
 * compare the flat record, the messages shown and the bytes on disk. The program state is shared:
 * the work areas, the chosen and locked customer in KundeTilstand, and the two settings that
 * register the backup. Byte comparisons tell which steps must leave the file alone, and block
 * reads tell what a save wrote.
 */
#include "customer_data/kunde_gem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/dates.h"
#include "base/settings.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/program_environment.h"
#include "customer_data/prvd_header.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/underskud.h"
#include "customer_data/work_areas.h"
#include "kunde_miljoe.h"
#include "platform/file.h"
#include "prvd_test_util.h"
#include "skat_test_util.h"
#include "support/dansk_locale.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;
using testutil::KundeMiljoe;

const std::string kFil = "1234567.4D1";

SkatRecType& Rec() { return Omraader().skatRec; }

// Reads one value of the "Kundeliste" settings. The tests take an empty answer to mean that no
// backup is registered.
std::string Indstilling(const std::string& navn) {
  std::string v;
  base::ReadStrSetting(0, "", 0, "Kundeliste", navn, "", "", "", false, "", v);
  return v;
}

class KundeGem : public KundeMiljoe {
 protected:
  // Opens the customer as the main window does: chosen, locked, loaded, backed up.
  void Aabn(const std::string& navn = kFil) {
    Vaelg(navn);
    // If the lock is not obtained, Aabn ends here, so nothing is loaded or backed up without it.
    ASSERT_TRUE(VaelgOgLaasKunde(true));
    AabnAktuelKunde(true);
    // Last, so the backup holds the file as this opening left it; a failed save later goes back to
    // exactly that.
    LavKundefilBackup(Sti(navn));
  }
  // Keeps the first half of the bytes. The file is still there but cannot be read as a customer
  // file, which is what sends the program to the backup.
  void Beskadig(const std::string& navn) {
    const std::string bytes = readFileBytes(Sti(navn));
    writeFileBytes(Sti(navn), bytes.substr(0, bytes.size() / 2));
  }
};

TEST_F(KundeGem, OpeningACurrentFileLeavesItByteForByteAndLoadsItsAmounts) {
  SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) {
    SaetBeloeb(b, "0200", 1, 350000);
    SaetBeloeb(b, "0347", 1, -5);  // entered by the user: a current file keeps it
    SaetBeloeb(b, "0200", 2, 125000.5);
  });
  const std::string foer = readFileBytes(Sti(kFil));
  Aabn();
  EXPECT_EQ(readFileBytes(Sti(kFil)), foer);
  EXPECT_EQ(Rec().Beloeb("0200", 1, 1), 350000);
  EXPECT_EQ(Rec().Beloeb("0200", 2, 1), 125000.5);
  EXPECT_EQ(Rec().Beloeb("0347", 1, 1), -5);
  EXPECT_EQ(Omraader().stamdata.Navn(1), "Søren Ærø & Co");
  // No reset call for person 2 here, unlike the single customer below: with civil status 1 both
  // persons' amounts stay.
  EXPECT_EQ(kald, std::vector<std::string>{"SaetBeregningsParametre"});
  EXPECT_TRUE(ui.shown.empty());
}

// The work areas outlive a customer, so the 350000 of the first one would still lie in the record
// when a file without a tax block opens. It must be gone both in memory and in the block the next
// save adds.
TEST_F(KundeGem, AFileWithoutTaxDataOpensEmptyAndIsNotSavedWithTheCustomerBefore) {
  SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 350000); });
  Aabn();
  ASSERT_EQ(Rec().Beloeb("0200", 1, 1), 350000);

  const std::string uden = "7654321.4D1";
  // Only the master data are written, so the new file has no tax block at all.
  TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(1);
  ASSERT_TRUE(GemStamdata(Sti(uden), stamdata));
  Aabn(uden);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(Rec().Beloeb("0200", p, 1), 0);
    // A reset person is not all zeros: some choices have a starting value of their own.
    EXPECT_EQ(Rec().Toggle("0184", p), 3) << "business scheme of a reset person";
    EXPECT_EQ(Rec().Toggle("2902", p), 1) << "country of a reset person";
    EXPECT_EQ(Rec().Tal("0340", p), 0);
  }
  GemKundeData(false);
  const auto skat = LaesSkatKundeBlok(Sti(uden));
  ASSERT_NE(skat, nullptr);
  EXPECT_EQ(Beloeb(*skat, "0200", 1), 0);
}

TEST_F(KundeGem, ASingleCustomersPersonTwoIsClearedOnOpening) {
  SkrivKundefil(kFil, 2, [](TPrvdSkatKundeObj& b) {
    SaetBeloeb(b, "0200", 1, 1000);
    SaetBeloeb(b, "0200", 2, 2000);
  });
  Aabn();
  // Civil status 2 gives a reset of person 2 after loading. The 2000 read from the file must not
  // stay in the record, while person 1 keeps 1000.
  EXPECT_EQ(kald, (std::vector<std::string>{"SaetBeregningsParametre", "NulstilKundeData 2 0"}));
  EXPECT_EQ(Rec().Beloeb("0200", 1, 1), 1000);
  EXPECT_EQ(Rec().Beloeb("0200", 2, 1), 0);
}

TEST_F(KundeGem, OlderDataAreUpgradedInMemoryAndReachTheFileWithTheNextSave) {
  // The version decides which amounts were never meant to be negative.
  const struct {
    // The flags tell which fields an upgrade from that version sets to 0. Version 103 is current,
    // so nothing is repaired and a negative amount counts as entered.
    const char* version;
    bool felt0464, felt1164, felt0347;
  } tilfaelde[] = {{"101", false, true, true}, {"102", false, true, true}, {"103", false, false, false}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.version);
    SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) {
      for (const char* kode : {"0464", "1164", "0347"}) SaetBeloeb(b, kode, 1, -5);
      SaetBeloeb(b, "0200", 1, -7);  // not a field of the repairs
    });
    // Changes the stored version while the amounts stay, so the same data pass for those of an
    // older program. It comes before the bytes are read for comparison.
    testutil::SaetSkatKundeVersion(Sti(kFil), t.version);
    const std::string foer = readFileBytes(Sti(kFil));
    const auto udfald = LaesSkatKundeOgOpgrader(data, kFil, Rec());
    // The 0347 flag also serves as the expected outcome: it is true for 101 and 102, which are
    // upgraded, and false for 103, which is not.
    EXPECT_EQ(udfald == SkatKundeIndlaesning::Opgraderet, t.felt0347);
    EXPECT_EQ(readFileBytes(Sti(kFil)), foer) << "an open never writes";
    EXPECT_EQ(Rec().Beloeb("0464", 1, 1), t.felt0464 ? 0 : -5);
    EXPECT_EQ(Rec().Beloeb("1164", 1, 1), t.felt1164 ? 0 : -5);
    EXPECT_EQ(Rec().Beloeb("0347", 1, 1), t.felt0347 ? 0 : -5);
    EXPECT_EQ(Rec().Beloeb("0200", 1, 1), -7);
  }
}

TEST_F(KundeGem, AVersion100BlockLosesItsNegativeRetirementAmountsAndTheSaveWritesTheCurrentVersion) {
  // A "SKATKUNDE" block as version 100 wrote it: without the reasons.
  TPrvdSkatKundeObj skat;
  SaetBeloeb(skat, "0464", 1, -5);
  SaetBeloeb(skat, "0465", 2, -1);
  SaetBeloeb(skat, "0200", 1, 480000);
  std::string post = testutil::GemPost(skat);
  // An empty reasons object is stored alone to get its bytes, which are then cut out of the stored
  // tax block. That leaves the shorter layout of version 100.
  const std::string begrundelser = testutil::GemPost(TSBegrundObj());
  const auto pos = post.find(begrundelser);
  // Without this check a failed search would go on to erase at a position outside the string.
  ASSERT_NE(pos, std::string::npos);
  post.erase(pos, begrundelser.size());
  TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(1);
  // The header is put together by hand, because a file stored by the current code would carry the
  // current versions.
  const std::string header = testutil::Fields(
      {"PRVD STREAM", "100", "NORM", "100", "100", "102", "100", "100", "220", "102", "100", "100", ""});
  writeFileBytes(Sti(kFil), testutil::ContainerFile(header, {{"STAMDATA", testutil::GemPost(stamdata)},
                                                             {"SKATKUNDE", post}}));
  // A leftover from an earlier customer: the repair must clear the word kept beside the amount,
  // not only the amount.
  Rec().SetOrd(SkatRecType::BeloebBlokAf("0464"), 1, 1, 77);

  Aabn();
  EXPECT_EQ(Rec().Beloeb("0464", 1, 1), 0);
  EXPECT_EQ(Rec().Ord(SkatRecType::BeloebBlokAf("0464"), 1, 1), 0u) << "the cell with its word";
  EXPECT_EQ(Rec().Beloeb("0465", 2, 1), 0);
  EXPECT_EQ(Rec().Beloeb("0200", 1, 1), 480000);

  GemKundeData(false);
  const auto gemt = LaesSkatKundeBlok(Sti(kFil));
  ASSERT_NE(gemt, nullptr);
  // Pins the version the repairs above are written for. If it is raised, the tables of versions in
  // these tests need to be gone through.
  EXPECT_EQ(SkatKundeBlokVersion, 103);
  EXPECT_EQ(Beloeb(*gemt, "0464", 1), 0);
  EXPECT_EQ(Beloeb(*gemt, "0200", 1), 480000);
}

TEST_F(KundeGem, TheUpgradeRepairsSmallNumbersAndMovesTheTaxCardDateIntoTheYear) {
  SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) {
    // Held forms: a small number as 255 minus the value.
    auto* tal = b.KundeObj().IndObj().FindFeltAs<TSByteFeltObj>("1948");
    // Person 1 holds 255 - 3 = 252, which reads as 3 and is reset to 0. Person 2 holds 253, which
    // reads as 2 and is kept.
    tal->SetValue(1, 255 - 3);
    tal->SetValue(2, 255 - 2);
    auto* dato = b.KundeObj().IndObj().FindFeltAs<TSDateFeltObj>("0366");
    // The date moves to the same day in 2014. That year has no 29 February, so the day falls back
    // to the 28th; person 2's date is already in 2014 and stays.
    dato->SetValue(1, base::DMYToDayNo(29, 2, 2012));
    dato->SetValue(2, base::DMYToDayNo(15, 3, 2014));
  });
  testutil::SaetSkatKundeVersion(Sti(kFil), "102");
  ASSERT_EQ(LaesSkatKundeOgOpgrader(data, kFil, Rec()), SkatKundeIndlaesning::Opgraderet);
  EXPECT_EQ(Rec().Tal("1948", 1), 0);
  EXPECT_EQ(Rec().Tal("1948", 2), 2);
  EXPECT_EQ(Rec().Dato("0366", 1), base::DMYToDayNo(28, 2, 2014));
  EXPECT_EQ(Rec().Dato("0366", 2), base::DMYToDayNo(15, 3, 2014));
}

TEST_F(KundeGem, DataOfANewerProgramAreRefusedAndNeverWritten) {
  // The version is told with a point on a Danish desktop too, whose C library writes a decimal comma.
  const quarel::testing::ScopedDanishCNumbers danskeTal;
  const struct {
    const char* version;
    const char* vist;
  } tilfaelde[] = {{"104", "1.04"}, {"121", "1.21"}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.version);
    ui.shown.clear();
    // Written anew in each round, so the version set below starts from a current file.
    SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 1000); });
    testutil::SaetSkatKundeVersion(Sti(kFil), t.version);
    const std::string foer = readFileBytes(Sti(kFil));
    // With self-defined rates the opening would normally go on to ask about replacing them. The
    // exact list of messages shows that the refusal comes first.
    Omraader().stamdata.SetSelvDef(1, true);  // a question that would save is not asked either
    Vaelg(kFil);
    ASSERT_TRUE(VaelgOgLaasKunde(true));
    AabnAktuelKunde(false);
    EXPECT_EQ(Viste(), std::vector<std::string>{std::string("(2) Dette program benytter fil-versionsnummer 103\r\n") +
                                                "Kundedata har tidligere været indlæst med et program\r\n" +
                                                "der benytter større fil-versionsnummer: " + t.vist + "\r\n\r\n" +
                                                "Data for denne kunde kan derfor ikke indlæses."});
    // After a refusal nothing of the customer may be left: no choice, no lock file, and a current
    // file name that is a temporary one, so no save can hit the newer file.
    EXPECT_FALSE(ErKundeValgt());
    EXPECT_FALSE(std::filesystem::exists(Sti("1234567.LCK")));
    EXPECT_EQ(KundeTilstand.AktuelFilnavn, "KW1234.tmp") << "a later save goes to a new customer's file";
    EXPECT_EQ(readFileBytes(Sti(kFil)), foer);
  }
}

// In this kind of run the refusal is told by the return value alone; no message is shown, but the
// customer is still deselected.
TEST_F(KundeGem, TheTestCalculationRunRefusesANewerFileWithoutAMessage) {
  SkrivKundefil(kFil, 1);
  testutil::SaetSkatKundeVersion(Sti(kFil), "104");
  Koersel.TestBeregningKoersel = true;
  Vaelg(kFil);
  ASSERT_TRUE(VaelgOgLaasKunde(true));
  EXPECT_EQ(LaesSkatKundeOgOpgrader(data, kFil, Rec()), SkatKundeIndlaesning::Afvist);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_FALSE(ErKundeValgt());
}

TEST_F(KundeGem, AFailedSaveRestoresTheFileFromTheBackup) {
  SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 1000); });
  Aabn();
  const std::string backup = BackupMappe() + "/" + kFil;
  // Opening registers both paths, the customer file and its backup. The two belong together and
  // are removed together further down.
  EXPECT_EQ(Indstilling("Kundefil2014"), Sti(kFil));
  EXPECT_EQ(Indstilling("Backup2014"), backup);
  const std::string god = readFileBytes(Sti(kFil));
  EXPECT_EQ(readFileBytes(backup), god);

  // The file is damaged behind the program's back; the save cannot write into it.
  Beskadig(kFil);
  Rec().SetBeloeb("0200", 1, 1, 2000);
  // The save throws, and by then the file has been put back from the backup. It holds the 1000 of
  // the opening, not the 2000 that could not be saved.
  EXPECT_ANY_THROW(GemKundeData(true));
  EXPECT_EQ(readFileBytes(Sti(kFil)), god);

  SletKundefilBackup();
  EXPECT_FALSE(std::filesystem::exists(backup));
  EXPECT_EQ(Indstilling("Kundefil2014"), "");
  EXPECT_EQ(Indstilling("Backup2014"), "");
}

// A newer program wrote the file while it was open here (its master data or its tax data): the save is
// refused, and the backup of the opening is never put over the newer data.
TEST_F(KundeGem, ARefusedWriteIsReportedAndTheNewerFileKept) {
  for (const int type : {kBlokTypeSkat, kBlokTypeStamdata}) {
    SCOPED_TRACE(type);
    ui.shown.clear();
    // Removes the file with the newer version from the round before, so the opening below meets a
    // current one.
    std::filesystem::remove(Sti(kFil));
    SkrivKundefil(kFil, 1);
    Aabn();
    testutil::SaetBlokTypeVersion(Sti(kFil), type, "121");
    const std::string foer = readFileBytes(Sti(kFil));
    // Unlike the damaged file above, this refusal does not throw: the user gets a message and the
    // file keeps its newer bytes.
    GemKundeData(true);
    EXPECT_EQ(Viste(), std::vector<std::string>{"Skrivning af kundefil lykkedes ikke. Genstart programmet."});
    EXPECT_EQ(ui.shown.at(0).kind, platform::MessageKind::Error);
    EXPECT_EQ(readFileBytes(Sti(kFil)), foer);
    // Ends the round with no customer chosen, so the next one can choose and lock the same file
    // again.
    KundeTilstand.ValgtNavn.clear();
    VaelgOgLaasKunde(false);
  }
}

TEST_F(KundeGem, TheBackupIsUsedOnlyWhenTheFileIsUnreadableAndTheBackupIsNot) {
  SkrivKundefil(kFil, 1);
  // Another civil status gives this file different bytes, so the tests can tell whose content
  // ended up under the first name.
  SkrivKundefil("7654321.4D1", 3);
  LavKundefilBackup(Sti(kFil));
  const std::string backup = BackupMappe() + "/" + kFil;
  const std::string andet = readFileBytes(Sti("7654321.4D1"));

  // A readable file is never replaced.
  writeFileBytes(backup, andet);
  // A readable file wins even though the backup is readable too and differs from it.
  GendanKundefilFraBackup();
  EXPECT_NE(readFileBytes(Sti(kFil)), andet);

  // Nor is an unreadable one by an unreadable backup.
  Beskadig(kFil);
  const std::string beskadiget = readFileBytes(Sti(kFil));
  writeFileBytes(backup, "ikke en kundefil");
  GendanKundefilFraBackup();
  EXPECT_EQ(readFileBytes(Sti(kFil)), beskadiget);

  writeFileBytes(backup, andet);
  // Now the file is damaged and the backup reads, so the backup is copied over it. Being readable
  // is the only thing asked of the backup; here it holds another file's content.
  GendanKundefilFraBackup();
  EXPECT_EQ(readFileBytes(Sti(kFil)), andet);
  EXPECT_TRUE(ui.shown.empty());
}

// The backup is a whole copy of the file as it is now, or there is none: a copy that cannot be made (a
// full settings folder) leaves no older one registered. And it stays while its file does not read.
TEST_F(KundeGem, TheBackupIsAWholeCopyOrNoneAndStaysUntilTheFileReadsAgain) {
  SkrivKundefil(kFil, 1);
  const std::string backup = BackupMappe() + "/" + kFil;
  ASSERT_TRUE(LavKundefilBackup(Sti(kFil)));
  const std::string foer = readFileBytes(Sti(kFil));
  SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 5); });
  // Lets writes fail as on a full disk, but only for paths that start with the backup folder.
  // Returning 0 lets other calls through, so the customer file itself can still be used.
  platform::setFileCallHook([&](platform::FileCall filkald, const std::string& sti) {
    return filkald == platform::FileCall::Write && sti.rfind(BackupMappe() + "/", 0) == 0 ? ENOSPC : 0;
  });
  const bool lavet = LavKundefilBackup(Sti(kFil));
  // Taken off before the checks, since the backups made further down have to succeed.
  platform::setFileCallHook({});
  EXPECT_FALSE(lavet);
  EXPECT_FALSE(std::filesystem::exists(backup)) << "the older backup stays as the file's";
  // The registration goes with the old copy; otherwise a later restore could bring back a state
  // older than the file.
  EXPECT_EQ(Indstilling("Backup2014"), "");

  ASSERT_TRUE(LavKundefilBackup(Sti(kFil)));
  const std::string nu = readFileBytes(Sti(kFil));
  Beskadig(kFil);
  // The file is damaged at this point, so the request to delete the backup is not carried out.
  // After the restore the same call removes it.
  SletKundefilBackup();
  EXPECT_EQ(readFileBytes(backup), nu) << "the only whole copy went";
  GendanKundefilFraBackup();
  EXPECT_EQ(readFileBytes(Sti(kFil)), nu);
  SletKundefilBackup();
  EXPECT_FALSE(std::filesystem::exists(backup));
  // Confirms that the second write really changed the file, so the restored content cannot be the
  // first version.
  EXPECT_NE(foer, nu);
}

TEST_F(KundeGem, ANewCustomerGetsItsFileFromANewTaxBlock) {
  // The customer before leaves a property that must not follow into the new file.
  SkrivKundefil("7654321.4D1", 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 99); });
  Aabn("7654321.4D1");
  Vaelg(kFil);
  // There is no file under this name yet; choosing and locking it works all the same.
  ASSERT_TRUE(VaelgOgLaasKunde(true));
  // Set before the opening, because the opening itself writes the new file and stamps it with
  // these initials.
  RTParam.Initialer = "ABC";
  AabnAktuelKunde(false);
  // The first argument is 0 here, where the reset of a single customer's second person passes 2.
  EXPECT_EQ(kald.back(), "NulstilKundeData 0 0");
  const auto blok = LaesSkatKundeBlok(Sti(kFil));
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(Beloeb(*blok, "0200", 1), 0);
  EXPECT_EQ(Rec().Titel(), "Quarel:Rada2014 kundedata-fil");
  EXPECT_EQ(Rec().GemtAf(), "ABC");
  EXPECT_EQ(Rec().GemtDato(), base::TodayDayNo());
}

// A save of a customer's file names the file to the run's trace before it makes its work file beside it: a run
// killed in the middle of the save leaves that work file where the next start looks.
TEST_F(KundeGem, ASaveNamesTheCustomerFileToTheRunsTraceBeforeItsWorkFileIsMade) {
  std::vector<std::string> sporet;
  // Keeps a copy of the trace as it stood at its latest change, which the file hook then looks
  // into.
  SaetKoerselsfilLytter([&] { sporet = KoerselsKundefiler(); });
  int arbejdsfiler = 0, foerst = 0;
  platform::setFileCallHook([&](platform::FileCall filkald, const std::string& sti) {
    // Only the creation of a work file beside this customer file is of interest. The hook returns
    // 0 in any case, so it watches and never disturbs the save.
    if (filkald != platform::FileCall::Create || sti.find(kFil + ".~new.") == std::string::npos) return 0;
    ++arbejdsfiler;
    for (const std::string& f : sporet) foerst += f.ends_with("/" + kFil) ? 1 : 0;
    return 0;
  });
  // A new customer's file, written by its opening; nothing locked.
  Vaelg(kFil);
  AabnAktuelKunde(false);
  // Hook and listener hold references to local variables, so both are removed before the test can
  // end.
  platform::setFileCallHook({});
  SaetKoerselsfilLytter(nullptr);
  ASSERT_TRUE(std::filesystem::exists(Sti(kFil)));
  // Without at least one work file the comparison below would hold as 0 equals 0 and prove
  // nothing.
  EXPECT_GT(arbejdsfiler, 0);
  EXPECT_EQ(foerst, arbejdsfiler) << "a work file was made before the trace named its customer file";
}

TEST_F(KundeGem, SelfDefinedRatesAreReplacedWhenTheUserSaysYes) {
  const struct {
    // Persons at separate addresses are asked about one by one. With a shared address or civil
    // status 2 one question covers both, and its text names no person.
    std::uint8_t civilSt;
    bool sammeAdresse;
    const char* tekst;  // the first line of the question
    bool person2Ogsaa;
  } tilfaelde[] = {{1, false, "For person 1 er der valgt selvdefinerede kommuneskatteprocenter.", false},
                   {1, true, "Der er valgt selvdefinerede kommuneskatteprocenter.", true},
                   {2, false, "Der er valgt selvdefinerede kommuneskatteprocenter.", true}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.tekst);
    ui.shown.clear();
    SkrivKundefil(kFil, t.civilSt);
    StamdataRecType sd;
    sd.SetCivilSt(t.civilSt);
    sd.SetSammeAdrSom1(t.sammeAdresse);
    sd.SetSelvDef(1, true);
    sd.SetSelvDef(2, true);
    TPrvdStamdataObj stamdata;
    stamdata.Rec = sd;
    ASSERT_TRUE(GemStamdata(Sti(kFil), stamdata));
    // Answers are used in the order they are queued: yes for person 1, then no for person 2 where
    // that question comes.
    ui.queueAnswer(platform::Answer::Yes);
    if (!t.person2Ogsaa) ui.queueAnswer(platform::Answer::No);  // person 2 is asked on its own
    RTParam.Initialer = "KW";
    Vaelg(kFil);
    // The lock name is set directly instead of going through the lock call, so the opening treats
    // the customer as held by this run.
    KundeTilstand.LaastNavn = kFil;
    AabnAktuelKunde(true);
    ASSERT_EQ(ui.shown.size(), t.person2Ogsaa ? 1u : 2u);
    EXPECT_EQ(ui.shown[0].text, std::string(t.tekst) + "\r\n\r\n" +
                                    "Ønsker du at erstatte disse med de nu foreliggende skatteprocenter,\r\n" +
                                    "og gemme dem i kundefilen?");
    const auto gemt = LaesStamdata(Sti(kFil));
    ASSERT_NE(gemt, nullptr);
    EXPECT_FALSE(gemt->Rec.SelvDef(1));
    EXPECT_TRUE(gemt->Rec.EndeligPct(1));
    // Person 2 keeps the self-defined rates only in the first case, where the separate question
    // was answered with no.
    EXPECT_EQ(gemt->Rec.SelvDef(2), !t.person2Ogsaa);
    // Accepting the question writes the master data to the file, and the initials of the user go
    // with them.
    EXPECT_EQ(gemt->Rec.RetOpr(), "KW");
  }
}

// Person 1 has self-defined rates, which would bring up the question, but while the municipal
// rates are not final there is nothing to replace them with.
TEST_F(KundeGem, NoQuestionAboutRatesBeforeTheYearsRatesAreFinal) {
  SkrivKundefil(kFil, 1);
  TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(1);
  stamdata.Rec.SetSelvDef(1, true);
  ASSERT_TRUE(GemStamdata(Sti(kFil), stamdata));
  KundeTilstand.KommuneSatserEndelige = false;
  Aabn();
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KundeGem, LossesAreSavedIntoTheirRecordButNotForAnUnsavedCustomer) {
  SkrivKundefil(kFil, 1);
  double beloeb[6][2][2] = {};
  beloeb[0][0][0] = 1.5;
  beloeb[5][1][1] = -2.25;
  beloeb[2][1][0] = 300;

  // The temporary name marks a customer that was never saved. The user is told so, and no file is
  // made under that name.
  GemUnderskud(data, "KW1234.tmp", "TEKST", 7, beloeb);
  EXPECT_EQ(Viste(),
            std::vector<std::string>{"Data er ikke gemt. Du skal gemme kunden inden underskudsdata kan gemmes"});
  EXPECT_FALSE(std::filesystem::exists(Sti("KW1234.tmp")));

  // 513 is 0x0201, so its two bytes differ and a swapped byte order would be seen.
  GemUnderskud(data, kFil, "UNDERSKUD1", 513, beloeb);
  const auto blok = LaesUnderskudNext(Sti(kFil));
  ASSERT_NE(blok, nullptr);
  const std::string rec(blok->Rec.begin(), blok->Rec.end());
  // The name is held as a length byte and at most eight characters, so "UNDERSKUD1" loses its last
  // two.
  EXPECT_EQ(rec.substr(0, 9), std::string("\x08UNDERSKU"));
  EXPECT_EQ(rec.substr(9, 2), testutil::LE16(513));
  EXPECT_EQ(rec.substr(11, 8), testutil::Dbl(1.5));
  // The doubles start at 11, after 9 bytes of name and 2 of number. The first index steps by 32
  // bytes, the second by 16 and the third by 8, so [5][1][1] lies at 11 + 160 + 16 + 8 = 195.
  EXPECT_EQ(rec.substr(11 + 32 * 5 + 16 + 8, 8), testutil::Dbl(-2.25));
  EXPECT_EQ(rec.substr(11 + 32 * 2 + 16, 8), testutil::Dbl(300));
  // The 24 amounts end at 11 + 6 * 32 = 203; from there to the record's end at 651 the bytes are
  // zero.
  EXPECT_EQ(rec.substr(203), std::string(651 - 203, '\0'));
}

TEST_F(KundeGem, TheDiskSpaceTestAsksTheFileSystemOfThePath) {
  // This folder is not made anywhere in the test, so the question must also be answered for a path
  // that does not exist yet.
  EXPECT_TRUE(DiskPladsNok(data + "/ny/mappe", 1000));
  EXPECT_FALSE(DiskPladsNok(data, UINT64_MAX));
  EXPECT_FALSE(DiskPladsNok("", 1));
  // Each refusal has its own message: too little space for the huge amount, and an invalid path
  // for the empty one.
  EXPECT_EQ(Viste(), (std::vector<std::string>{"Der er ikke tilstrækkelig plads på disken",
                                               "Ikke korrekt drevbetegnelse: "}));
}

}  // namespace
}  // namespace quarel::customer_data
