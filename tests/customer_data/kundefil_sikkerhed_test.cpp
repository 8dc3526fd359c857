// The open customer's save as one step: whichever file call fails, or wherever the program is killed,
// the customer file is afterwards the old one or the new one; links planted beside it or in its place
// do not lead the save to another file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_container.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "kunde_miljoe.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "prvd_test_util.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;
using testutil::FilesIn;

const std::string kFil = "1234567.4D1";
const std::string kLaas = "1234567.LCK";
const std::string kFejl = "Skrivning af kundefil lykkedes ikke. Genstart programmet.";

bool ErFil(const std::string& sti) {
  struct stat st {};
  return ::lstat(sti.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

class KundefilSikkerhed : public testutil::KundeMiljoe {
 protected:
  // Opens the customer as the main window does: chosen, locked, loaded, backed up.
  void Aabn() {
    Vaelg(kFil);
    if (KundeTilstand.LaastNavn != kFil) {
      ASSERT_TRUE(VaelgOgLaasKunde(true));
    }
    AabnAktuelKunde(true);
    LavKundefilBackup(Sti(kFil));
  }
  // What the user changed since the customer was opened.
  static void Aendr() {
    Omraader().skatRec.SetBeloeb("0200", 1, 1, 123456);
    Omraader().stamdata.SetNavn(1, "Ny Navnesen");
  }
  // The save; false when it reported a failure (a message, or an error passed on).
  bool Gem(bool medStamdata) {
    ui.shown.clear();
    GemKundeData(medStamdata);
    return ui.shown.empty();
  }
  std::string AndenMappe() {
    const std::string mappe = folders.root() + "/andet";
    platform::ensureFolder(mappe);
    return mappe;
  }
};

TEST_F(KundefilSikkerhed, ASaveThatFailsOrIsKilledAtAnyFileCallLeavesTheOldFileOrTheNew) {
  for (const bool medStamdata : {false, true}) {
    SCOPED_TRACE(medStamdata ? "tax data and master data" : "tax data alone");
    SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 1000); });
    Aabn();
    const std::string gammel = readFileBytes(Sti(kFil));
    Aendr();
    ASSERT_TRUE(Gem(medStamdata));
    const std::string ny = readFileBytes(Sti(kFil));
    ASSERT_NE(ny, gammel);

    const auto forbered = [&] {
      writeFileBytes(Sti(kFil), gammel);
      Aendr();
    };
    const auto kontroller = [&](const quarel::testing::FaultRun& run) {
      // Once the new file is renamed into place the save is done, whether or not its folder then syncs.
      if (!quarel::testing::EndsTheProcess(run.mode) && run.call != "Sync " + data) {
        EXPECT_TRUE(run.reported) << "a failed call is a failed save";
      }
      const std::string foer = readFileBytes(Sti(kFil));
      EXPECT_TRUE(foer == gammel || foer == ny) << "before the restore";
      ui.shown.clear();
      GendanKundefilVedStart();
      EXPECT_TRUE(ui.shown.empty()) << "nothing to restore";
      const std::string efter = readFileBytes(Sti(kFil));
      EXPECT_TRUE(efter == gammel || efter == ny);
      const auto stamdata = LaesStamdata(Sti(kFil));
      ASSERT_NE(stamdata, nullptr);
      ASSERT_NE(LaesSkatKundeBlok(Sti(kFil)), nullptr);
      // The whole customer is new or old: master data and tax data alike.
      if (medStamdata) {
        EXPECT_EQ(stamdata->Rec.Navn(1) == "Ny Navnesen", efter == ny);
      }
      // What the save left beside the file is gone once the customer is opened again.
      AabnAktuelKunde(false);
      EXPECT_EQ(FilesIn(data), (std::vector<std::string>{kFil, kLaas}));
    };
    EXPECT_GT(quarel::testing::RunAtEveryFileCall(forbered, [&] { return Gem(medStamdata); }, kontroller), 0);
  }
}

TEST_F(KundefilSikkerhed, TaxDataAndMasterDataAreWrittenTogetherOrNotAtAll) {
  SkrivKundefil(kFil, 1);
  Aabn();
  // Tax data of a newer program are not written over, so the master data are not written either.
  testutil::SaetSkatKundeVersion(Sti(kFil), "121");
  const std::string foer = readFileBytes(Sti(kFil));
  Aendr();
  EXPECT_FALSE(Gem(true));
  EXPECT_EQ(Viste(), std::vector<std::string>{kFejl});
  EXPECT_TRUE(readFileBytes(Sti(kFil)) == foer);
}

TEST_F(KundefilSikkerhed, ASaveWritesTheNewFileOnceAndSyncsAndRenamesOnce) {
  SkrivKundefil(kFil, 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 1000); });
  Aabn();
  Aendr();
  std::vector<std::string> sete;
  {
    quarel::testing::FileFaults taeller(quarel::testing::FaultMode::FailOnce, 1 << 30);
    ASSERT_TRUE(Gem(true));
    sete = taeller.Seen();
  }
  // The work file's name is made at random; here it stands under its stem.
  const std::string arbejdsfil = Sti(kFil) + ".~new";
  for (std::string& k : sete) {
    const std::size_t mellemrum = k.find(' ');
    if (platform::isWorkFileOf(k.substr(mellemrum + 1), Sti(kFil), ".~new"))
      k = k.substr(0, mellemrum + 1) + arbejdsfil;
  }
  const auto antal = [&](const std::string& hvad) { return std::count(sete.begin(), sete.end(), hvad); };
  EXPECT_EQ(antal("Write " + arbejdsfil), 1);
  EXPECT_EQ(antal("Sync " + arbejdsfil), 1);
  EXPECT_EQ(antal("Sync " + data), 1);
  EXPECT_EQ(antal("Rename " + Sti(kFil)), 1);
  // Nothing else is written, cut or synced on the way.
  for (const std::string& k : sete)
    EXPECT_TRUE(k.rfind("Create ", 0) == 0 || k.rfind("Chmod ", 0) == 0 || k == "Write " + arbejdsfil ||
                k == "Sync " + arbejdsfil || k == "Sync " + data || k == "Rename " + Sti(kFil))
        << k;
  EXPECT_EQ(LaesStamdata(Sti(kFil))->Rec.Navn(1), "Ny Navnesen");
}

TEST_F(KundefilSikkerhed, ALinkUnderAWorkFileNameDoesNotLeadTheSaveElsewhere) {
  SkrivKundefil(kFil, 1);
  Aabn();
  Aendr();
  const std::string offer = AndenMappe() + "/offer.txt";
  const std::string ingen = AndenMappe() + "/findes-ikke";
  writeFileBytes(offer, "uroert");
  // The names of every work file a save or a restore ever made beside a customer file.
  for (const char* endelse : {".~blk", ".~new", ".tmp", ".~upd"}) {
    for (const std::string& maal : {offer, ingen}) {
      SCOPED_TRACE(std::string(endelse) + " -> " + maal);
      const std::string link = Sti(kFil) + endelse;
      ASSERT_EQ(::symlink(maal.c_str(), link.c_str()), 0);
      Omraader().stamdata.SetNavn(1, std::string("Navn") + endelse);
      EXPECT_TRUE(Gem(true));
      EXPECT_EQ(readFileBytes(offer), "uroert");
      EXPECT_FALSE(std::filesystem::exists(ingen));
      EXPECT_TRUE(ErFil(Sti(kFil)));
      EXPECT_EQ(LaesStamdata(Sti(kFil))->Rec.Navn(1), std::string("Navn") + endelse);
      std::filesystem::remove(link);
    }
  }
}

TEST_F(KundefilSikkerhed, ACustomerFileLinkedIntoAnotherFolderIsNotSavedOver) {
  const std::string fremmed = AndenMappe() + "/" + kFil;
  TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(1);
  ASSERT_TRUE(GemStamdata(fremmed, stamdata));
  const std::string bytes = readFileBytes(fremmed);
  ASSERT_EQ(::symlink(fremmed.c_str(), Sti(kFil).c_str()), 0);
  Aabn();
  Aendr();
  EXPECT_THROW(GemKundeData(true), EPrvdFilHenvisning);
  EXPECT_EQ(readFileBytes(fremmed), bytes);
  EXPECT_TRUE(std::filesystem::is_symlink(Sti(kFil)));

  // A link to a file beside it leads the save into that file; the link stays.
  std::filesystem::remove(Sti(kFil));
  SkrivKundefil("7654321.4D1", 1);
  ASSERT_EQ(::symlink("7654321.4D1", Sti(kFil).c_str()), 0);
  Aendr();
  EXPECT_TRUE(Gem(true));
  EXPECT_TRUE(std::filesystem::is_symlink(Sti(kFil)));
  EXPECT_EQ(LaesStamdata(Sti("7654321.4D1"))->Rec.Navn(1), "Ny Navnesen");
  EXPECT_EQ(readFileBytes(fremmed), bytes);
}

TEST_F(KundefilSikkerhed, TheNewFileKeepsTheCustomerFilesPermissions) {
  SkrivKundefil(kFil, 1);
  for (const unsigned mode : {0640u, 0604u}) {
    ASSERT_EQ(::chmod(Sti(kFil).c_str(), mode), 0);
    Aabn();
    Aendr();
    EXPECT_TRUE(Gem(true));
    struct stat st {};
    ASSERT_EQ(::stat(Sti(kFil).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

TEST_F(KundefilSikkerhed, OnlyWorkFilesNoSaveHoldsAreRemoved) {
  SkrivKundefil(kFil, 1);
  const std::string arbejdsfil = Sti(kFil) + ".~new.Ab3dE6gH";
  writeFileBytes(arbejdsfil, "efterladt af en afbrudt gemning");
  platform::File holdt;
  ASSERT_EQ(holdt.open(Sti(kFil) + ".~upd.Zy9xW8vU", platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                       platform::FileDisposition::CreateNew),
            platform::oserror::kOk);
  RydKundefilensArbejdsfiler(Sti(kFil));
  EXPECT_EQ(FilesIn(data), (std::vector<std::string>{kFil, kFil + ".~upd.Zy9xW8vU"}));
  holdt.close();
  Aabn();
  EXPECT_EQ(FilesIn(data), (std::vector<std::string>{kFil, kLaas}));
}

}  // namespace
}  // namespace quarel::customer_data
