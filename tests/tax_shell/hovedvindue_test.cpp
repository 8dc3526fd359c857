// The main window's customer: loading by name, a file of a newer program, a customer found only in an
// earlier year, read-only files, long paths and locks held by another program, and the questions of
// saving and closing with the working copy that "Nej" puts back.

#include "tax_shell/hovedvindue.h"
#include "tax_shell/indstillinger.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/program_environment.h"
#include "customer_data/kunde_miljoe.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/temp_files.h"
#include "shell_miljoe.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
using testutil::ShellMiljoe;
using quarel::testing::readFileBytes;

using Hovedvindue = ShellMiljoe;

// A second program's hold of a customer's lock file.
class FremmedLaas {
 public:
  // OpenAlways creates the lock file when it is missing, so the hold works whether or not a
  // customer was open there. The hold lasts as long as the object, which is why the tests below
  // use scope to release it.
  explicit FremmedLaas(const std::string& laasfil) {
    EXPECT_EQ(f_.open(laasfil, platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                      platform::FileDisposition::OpenAlways),
              platform::oserror::kOk);
  }

 private:
  platform::File f_;
};

TEST(HovedvindueTitel, NamesTheFileOfAnOpenCustomerOnly) {
  const std::string t = "Quarel:Zori 2014 Skattemodul";
  // The star comes from the fifth argument and the name in parentheses from the last; an empty
  // name drops the parentheses as well, as the next case shows.
  EXPECT_EQ(HovedvindueTitel(t, "12345.4D1", true, false, true, "Jens Ærø"),
            "Quarel:Zori 2014 Skattemodul    Fil: 12345.4D1* (Jens Ærø)");
  EXPECT_EQ(HovedvindueTitel(t, "12345.4D1", true, false, false, ""), "Quarel:Zori 2014 Skattemodul    Fil: 12345.4D1");
  // For an unsaved customer the temporary file's name, the star and the person's name are all left
  // out, although the customer is changed.
  EXPECT_EQ(HovedvindueTitel(t, "KW1A2B.tmp", true, true, true, "Jens Ærø"),
            "Quarel:Zori 2014 Skattemodul    Fil: Ikke gemt");
  // An empty file name wins over the unsaved flag: both are given here, and the caption says that
  // none is chosen.
  EXPECT_EQ(HovedvindueTitel(t, "", true, true, false, ""), "Quarel:Zori 2014 Skattemodul    Fil: Ingen valgt");
}

TEST_F(Hovedvindue, LoadsThisYearsFileForAnEarlierYearsNameAndShowsItInTheCaption) {
  Start();
  SkrivKundefil(Data() + "/12345.4D1", Enlig());
  // The name asked for ends in 3D2 but the file on disk ends in 4D1, so the lookup goes by the
  // customer number, and ValgtNavn holds the name found, not the one asked for.
  EXPECT_EQ(model->IndlaesKunde("12345.3D2"), 0);
  EXPECT_TRUE(model->FKundeAaben);
  EXPECT_FALSE(model->FIkkeGemt);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
  EXPECT_TRUE(cd::HolderKundeLaas(Data() + "/12345.LCK"));
  // The working copy must exist from the opening on, since it is what "Nej" at the close puts
  // back.
  EXPECT_FALSE(cd::ArbejdskopiNavn().empty());
  EXPECT_EQ(visning.titel, "Quarel:Zori 2014 Skattemodul    Fil: 12345.4D1 (Jens Ærø)");
  // SetModified refreshes the caption and the menu state at once, with no further call needed.
  model->SetModified(true);
  EXPECT_EQ(visning.titel, "Quarel:Zori 2014 Skattemodul    Fil: 12345.4D1* (Jens Ærø)");
  EXPECT_TRUE(visning.menu.aktiv.at("actSave"));
  EXPECT_TRUE(Viste().empty()) << Viste().front();
}

TEST_F(Hovedvindue, RefusesAFileOfANewerProgramWithOneMessageAndLeavesItAlone) {
  Start();
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  customer_data::testutil::SaetSkatKundeVersion(fil, "104");
  const std::string bytes = readFileBytes(fil);

  // The return value is 0 here as well as after a successful load, so it does not tell whether a
  // customer was opened; FKundeAaben does.
  EXPECT_EQ(model->IndlaesKunde("12345.4D1"), 0);
  ASSERT_EQ(ui.shown.size(), 1u) << "one message, never a second";
  EXPECT_EQ(ui.shown[0].text,
            "(2) Dette program benytter fil-versionsnummer 103\r\nKundedata har tidligere været indlæst med et "
            "program\r\nder benytter større fil-versionsnummer: 1.04\r\n\r\nData for denne kunde kan derfor ikke "
            "indlæses.");
  EXPECT_FALSE(model->FKundeAaben);
  EXPECT_TRUE(cd::KundeTilstand.ValgtNavn.empty());
  // The refusal must leave no lock file behind, or the customer would look taken to others.
  EXPECT_FALSE(fs::exists(Data() + "/12345.LCK"));
  EXPECT_EQ(readFileBytes(fil), bytes);
}

TEST_F(Hovedvindue, ACustomerFoundOnlyIn2013BecomesA2014FileNamingIt) {
  Start();
  cd::StamdataRecType sd = Enlig();
  // Values that must change on the way to 2014: municipality 207 comes out as 190, and the
  // accounting period moves from 1 January 2013 to 1 January 2014.
  sd.SetSkatKomNr(1, 207);
  sd.SetSkplStart(1, base::DMYToDayNo(1, 1, 2013));
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2013));
  sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2013));
  const std::string fil2013 = DataRod() + "/2013/12345.3D1";
  SkrivKundefil(fil2013, sd);
  const std::string bytes2013 = readFileBytes(fil2013);

  EXPECT_EQ(model->IndlaesKunde("12345.4D1"), 0);
  ASSERT_TRUE(model->FKundeAaben) << (Viste().empty() ? "" : Viste().front());
  const std::string fil2014 = Data() + "/12345.4D1";
  ASSERT_TRUE(fs::exists(fil2014));
  // Read back from disk rather than from the work areas, so the checks cover what was really
  // written into the new file.
  const auto stamdata = cd::LaesStamdata(fil2014);
  ASSERT_TRUE(stamdata);
  EXPECT_EQ(stamdata->Rec.Navn(1), "Jens Ærø");
  EXPECT_EQ(stamdata->Rec.SkatKomNr(1), 190);
  EXPECT_EQ(stamdata->Rec.RegnskPerFra(), base::DMYToDayNo(1, 1, 2014));
  const auto overfoersel = cd::LaesOverfoersel(fil2014);
  ASSERT_TRUE(overfoersel);
  // The new file points back to its source: both last-year fields hold the full path of the 2013
  // file, while ForrigeAar stays empty.
  EXPECT_EQ(overfoersel->SidsteAar.GetValue(), fil2013);
  EXPECT_EQ(overfoersel->SidsteSkat.GetValue(), fil2013);
  EXPECT_EQ(overfoersel->ForrigeAar.GetValue(), "");
  EXPECT_EQ(readFileBytes(fil2013), bytes2013) << "the earlier year's file is only read";
  // The fetch is announced as a waiting text and not as a message the user has to answer.
  EXPECT_EQ(AntalViste("Henter stamdata"), 0);
  EXPECT_EQ(ui.waitingTexts, std::vector<std::string>{"Henter stamdata fra andet indkomstår..."});
}

TEST_F(Hovedvindue, AReadOnlyFileIsCopiedIntoTheUserFolderAndOpenedChangedAndUnsaved) {
  StartUdenKundeliste();
  const std::string mappe = folders.root() + "/Kunder";
  const std::string fil = mappe + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  ::chmod(fil.c_str(), 0444);
  const std::string bytes = readFileBytes(fil);

  // The open moves the customer: the data folder becomes the user folder and the original keeps
  // its bytes.
  model->AabnKundefil(fil, false);
  EXPECT_TRUE(model->FKundeAaben);
  // The copy counts as both unsaved and changed, although nothing was typed, so closing asks
  // before it is dropped and the caption shows no file name.
  EXPECT_TRUE(model->FIkkeGemt);
  EXPECT_TRUE(model->IsModified());
  const std::string kopi = Hoved.Brugermappe + "/12345.4D1";
  EXPECT_EQ(cd::KundeTilstand.DataMappe, Hoved.Brugermappe);
  EXPECT_TRUE(fs::exists(kopi));
  EXPECT_EQ(visning.titel, "Quarel:Zori 2014 Skattemodul    Fil: Ikke gemt");
  EXPECT_EQ(readFileBytes(fil), bytes);
}

TEST_F(Hovedvindue, ACustomerFileThatCannotBeReadIsNamedForWhatItIs) {
  StartUdenKundeliste();
  const std::string mappe = folders.root() + "/Kunder";
  fs::create_directories(mappe + "/mappe.4D1");
  // Opening a named pipe for reading normally blocks until somebody writes to it, so the kind of
  // file must be found out before the open, or this case would hang.
  ASSERT_EQ(::mkfifo((mappe + "/pipe.4D1").c_str(), 0666), 0);
  quarel::testing::writeFileBytes(mappe + "/laases.4D1", "x");
  ::chmod((mappe + "/laases.4D1").c_str(), 0);
  struct Tilfaelde {
    std::string navn, grund;
  };
  std::vector<Tilfaelde> tilfaelde = {{"mangler.4D1", "eksisterer ikke"},
                                      {"mappe.4D1", "er en mappe, ikke en fil"},
                                      {"pipe.4D1", "er ikke en almindelig fil (men fx en navngivet pipe)"}};
  // The administrator reads every file.
  if (::access((mappe + "/laases.4D1").c_str(), R_OK) != 0)
    tilfaelde.push_back({"laases.4D1", "kan ikke læses (ingen adgang)"});
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    // Cleared for each case, because the check below wants exactly one message per file.
    ui.shown.clear();
    model->AabnKundefil(mappe + "/" + t.navn, false);
    EXPECT_FALSE(model->FKundeAaben);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Kundefilen \"" + mappe + "/" + t.navn + "\" " + t.grund + ".");
  }
}

TEST_F(Hovedvindue, ALongPathIsWarnedAboutAndLoadsAndLongPathsGetLocksOfTheirOwn) {
  StartUdenKundeliste();
  // Two folders whose paths share their first 80 characters and more.
  const std::string rod = folders.root() + "/" + std::string(90 - folders.root().size(), 'x');
  // The shared part is root + "/" + the filler, 91 characters in all: a root of 30 gets 60 x's.
  // The paths therefore first differ beyond the 80 characters the warning speaks of. The root must
  // not be longer than 90, since the subtraction is unsigned.
  const std::string a = rod + "/a", b = rod + "/b";
  SkrivKundefil(a + "/12345.4D1", Enlig());
  SkrivKundefil(b + "/12345.4D1", Enlig());

  model->AabnKundefil(a + "/12345.4D1", false);
  EXPECT_TRUE(model->FKundeAaben);
  // The long path gives a warning and not a refusal: both messages are shown once and the customer
  // is still opened.
  EXPECT_EQ(AntalViste("Samlet længde af sti+filnavn er for lang. Programmet håndterer max. 80 tegn."), 1);
  EXPECT_EQ(AntalViste("Programmet forsøger at indlæse kundefilen, men du risikerer tab af data."), 1);
  EXPECT_TRUE(cd::HolderKundeLaas(a + "/12345.LCK"));
  // Closing gives up the lock on a, which the exclusive hold in the loop below needs.
  model->miCloseFileClick();

  // Another program holds each lock: each is refused on its own.
  for (const std::string& mappe : {a, b}) {
    // Declared inside the loop so that the hold ends with each pass; otherwise a would still be
    // taken when it is opened after the loop.
    FremmedLaas laas(mappe + "/12345.LCK");
    ui.shown.clear();
    model->AabnKundefil(mappe + "/12345.4D1", false);
    EXPECT_FALSE(model->FKundeAaben) << mappe;
    EXPECT_EQ(AntalViste("Kunde nr. 12345.4D1 er optaget"), 1) << mappe;
  }
  // With b's lock held, a still opens: the locks are named from the whole paths.
  FremmedLaas laasB(b + "/12345.LCK");
  model->AabnKundefil(a + "/12345.4D1", false);
  EXPECT_TRUE(model->FKundeAaben);
}

TEST_F(Hovedvindue, ACustomerHeldByAnotherProgramIsRefusedBeforeAnythingIsWritten) {
  Start();
  const std::string fil = Data() + "/12345.4D1";
  // Without a municipality the load would write the master data back.
  cd::StamdataRecType sd = Enlig();
  // Both persons are cleared, because a municipality left on either could keep the load from
  // reaching the write-back this test depends on.
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkatKomNr(p, 0);
    sd.SetKommuneNr(p, 0);
    sd.SetSKommune(p, "");
  }
  SkrivKundefil(fil, sd);
  const std::string bytes = readFileBytes(fil);
  FremmedLaas laas(Data() + "/12345.LCK");
  model->IndlaesKunde("12345.4D1");
  EXPECT_FALSE(model->FKundeAaben);
  // The whole list is compared, so the refusal must be the one and only message.
  EXPECT_EQ(Viste(), std::vector<std::string>{"Kunde nr. 12345.4D1 er optaget. Vælg en anden kunde, eller vent til "
                                              "kunden er ledig"});
  // Unchanged bytes show the order of steps: the lock is tried before the master data is written
  // back. The other way round, the file would differ although the customer was refused.
  EXPECT_EQ(readFileBytes(fil), bytes);
}

// The run's temporary folder full: every write into it fails as on a full disk, the rest of the disk not.
class FuldTempMappe {
 public:
  // The slash at the end keeps the prefix test from matching a neighbouring folder whose name
  // merely begins the same way.
  FuldTempMappe() : mappe_(platform::runTempFolder() + "/") {
    // The hook's return value is the error the file call is to fail with; 0 lets the call go
    // through.
    platform::setFileCallHook([this](platform::FileCall kald, const std::string& sti) {
      return kald == platform::FileCall::Write && sti.rfind(mappe_, 0) == 0 ? ENOSPC : 0;
    });
  }
  // The hook holds a pointer to this object, so it must be removed before the object is gone.
  // Setting an empty hook clears whichever one is installed, so two such objects cannot overlap.
  ~FuldTempMappe() { platform::setFileCallHook({}); }
  // A copy's destructor would remove the hook while the original still counted on it.
  FuldTempMappe(const FuldTempMappe&) = delete;
  FuldTempMappe& operator=(const FuldTempMappe&) = delete;

 private:
  std::string mappe_;
};

// Just a part of the message text; the tests count the messages shown that contain it.
const std::string kIkkeFortrydes = "kan det, der er tastet siden kunden blev åbnet eller sidst gemt, ikke fortrydes";

class Lukning : public ShellMiljoe {
 protected:
  std::string fil;
  std::string indlaest;

  void SetUp() override {
    ShellMiljoe::SetUp();
    Start();
    fil = Data() + "/12345.4D1";
    SkrivKundefil(fil, Enlig());
    model->IndlaesKunde("12345.4D1");
    ASSERT_TRUE(model->FKundeAaben);
    // Taken after the load and not after SkrivKundefil, because opening a customer may itself
    // write to the file. This is the state "Nej" has to bring back.
    indlaest = readFileBytes(fil);
  }

  // A change that already reached the file, as an input window's write-back does.
  void AendrOgSkriv() {
    // Three steps in order: the figure in the work area, the write to the file, then the changed
    // mark that makes closing ask. The assertion in between ensures that there is something on
    // disk to undo; without it a restore that did nothing could pass.
    cd::Omraader().skatRec.SetBeloeb("0213", 1, 1, 12'345);
    cd::GemKundeData(false);
    ASSERT_NE(readFileBytes(fil), indlaest);
    model->SetModified(true);
  }
};

TEST_F(Lukning, CancelKeepsTheCustomerAndItsChanges) {
  AendrOgSkriv();
  // Answers are queued before the call that asks, and are used in the order they were queued.
  ui.queueAnswer(platform::Answer::Cancel);
  model->miCloseFileClick();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Kundedata er ændret, men ikke gemt. \r\n\r\nØnskes ændringerne gemt før kunden lukkes?");
  EXPECT_TRUE(model->IsModified());
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0213", 1, 1), 12'345);
  // The same question on leaving the program.
  ui.queueAnswer(platform::Answer::Cancel);
  // False means that the program stays open. Cancel must then leave the lock in place, since the
  // customer is still being worked on.
  EXPECT_FALSE(model->FormClose());
  EXPECT_TRUE(cd::HolderKundeLaas(Data() + "/12345.LCK"));
}

TEST_F(Lukning, NoPutsTheWorkingCopyBack) {
  AendrOgSkriv();
  ui.queueAnswer(platform::Answer::No);
  model->miCloseFileClick();
  // The change had already reached the disk, so clearing the work areas would not be enough: the
  // file itself must be written back from the working copy.
  EXPECT_EQ(readFileBytes(fil), indlaest);
  EXPECT_FALSE(model->IsModified());
  EXPECT_TRUE(cd::KundeTilstand.ValgtNavn.empty());
  EXPECT_FALSE(fs::exists(Data() + "/12345.LCK"));
  EXPECT_TRUE(model->FIkkeGemt) << "a fresh empty customer follows";
  EXPECT_TRUE(visning.startside);
}

// The working copy cannot be made at the opening: "Nej" has nothing to put back, and the file keeps what
// reached it, whole, never emptied; the user is told so at the opening.
TEST_F(Hovedvindue, AFullTemporaryFolderNeverEmptiesTheFileAndTellsThatNejCannotUndo) {
  Start();
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  // Held by pointer so that the full folder can be ended in the middle of the test, after the
  // close and before the file is read back.
  std::unique_ptr<FuldTempMappe> fuld = std::make_unique<FuldTempMappe>();
  model->IndlaesKunde("12345.4D1");
  ASSERT_TRUE(model->FKundeAaben);
  EXPECT_EQ(AntalViste(kIkkeFortrydes), 1) << ::testing::PrintToString(Viste());
  EXPECT_EQ(AntalViste("er ikke mere plads"), 1);
  cd::Omraader().skatRec.SetBeloeb("0213", 1, 1, 12'345);
  cd::GemKundeData(false);
  model->SetModified(true);
  // Even on "Nej" the close has no working copy to restore from, so it must leave the file alone:
  // 12345 stays in it.
  ui.queueAnswer(platform::Answer::No);
  model->miCloseFileClick();
  fuld.reset();
  cd::SkatRecType rec;
  cd::LaesSkatKundeTilSkattePost(fil, rec);
  EXPECT_EQ(rec.Beloeb("0213", 1, 1), 12'345) << "the file is whole, as the change left it";
  // Still one: the warning belongs to the opening and is not repeated at the close.
  EXPECT_EQ(AntalViste(kIkkeFortrydes), 1);
}

// The save works but the working copy's renewal after it does not: "Nej" afterwards never takes the file
// back to before the save.
TEST_F(Hovedvindue, AWorkingCopyThatCannotBeRenewedNeverUndoesTheSave) {
  Start();
  const std::string fil = Data() + "/12345.4D1";
  SkrivKundefil(fil, Enlig());
  model->IndlaesKunde("12345.4D1");
  ASSERT_TRUE(model->FKundeAaben);
  // The opening made a good working copy, from before the save. That copy is the danger in this
  // test: putting it back later would remove the saved 12345.
  ASSERT_EQ(AntalViste(kIkkeFortrydes), 0);
  cd::Omraader().skatRec.SetBeloeb("0213", 1, 1, 12'345);
  model->SetModified(true);
  {
    // The folder is full during the save alone. Gem still returns true, because the customer file
    // was written; what failed is reported by the warning counted below.
    FuldTempMappe fuld;
    ASSERT_TRUE(model->Gem());
  }
  EXPECT_EQ(AntalViste(kIkkeFortrydes), 1);
  // This second figure is set in the work area without a write-back, so the answer "Nej" concerns
  // it and must not touch the 12345 already saved.
  cd::Omraader().skatRec.SetBeloeb("0214", 1, 1, 77);
  model->SetModified(true);
  ui.queueAnswer(platform::Answer::No);
  model->miCloseFileClick();
  cd::SkatRecType rec;
  cd::LaesSkatKundeTilSkattePost(fil, rec);
  EXPECT_EQ(rec.Beloeb("0213", 1, 1), 12'345) << "the saved figure was taken back";
}

// A customer's day at every file call going wrong (an input/output error, a full disk, the program
// killed, a write torn): the opening, the save of a figure, and the close with "Nej" after another figure
// was typed (and written back into the file). The file is whole every time, never older than a save that
// has returned, and what was typed after it is either still there or undone, never anything else.
class EnDag : public ShellMiljoe {
 protected:
  // The marker is a file, so the fact that a save has returned is still known when the program's
  // memory is lost in a run where it is killed.
  std::string fil, gemtMaerke;

  // The program is not started here; Forbered does it before each run, so that every fault meets a
  // fresh start.
  void SetUp() override {
    ShellMiljoe::SetUp();
    fil = Data() + "/12345.4D1";
    gemtMaerke = folders.root() + "/gemt";
  }

  // The program started anew on the customer file as it was before the day; trin steps of the day
  // already taken.
  void Forbered(int trin) {
    // The model of the previous run is closed before it is destroyed and its files are removed. In
    // the first run there is none.
    if (model) model->FormClose();
    model.reset();
    // The error codes are ignored: a folder or marker that does not exist yet is no failure.
    std::error_code ec;
    fs::remove_all(Data(), ec);
    fs::remove(gemtMaerke, ec);
    Start();
    SkrivKundefil(fil, Enlig());
    ASSERT_TRUE(model->VentPaaPostdata(true));
    // The steps build on one another: 0 leaves just the file, 1 opens it, 2 also saves 111 in
    // "0213", and 3 also writes 222 to "0214". The marker thus exists from step 2 on.
    if (trin >= 1) model->IndlaesKunde("12345.4D1");
    if (trin >= 2) Gem();
    if (trin >= 3) Tast();
    // Messages from the preparation are dropped so that those of the step under test stand alone.
    ui.shown.clear();
  }
  bool Gem() {
    cd::Omraader().skatRec.SetBeloeb("0213", 1, 1, 111);
    model->SetModified(true);
    // A save counts as done when Gem returns true and the changed mark is gone. The marker is
    // written after both, so its presence proves a finished save, while its absence proves
    // nothing.
    if (!model->Gem() || model->IsModified()) return false;
    quarel::testing::writeFileBytes(gemtMaerke, "");
    return true;
  }
  bool Tast() {
    cd::Omraader().skatRec.SetBeloeb("0214", 1, 1, 222);
    model->SetModified(true);
    // Written straight to the file without Gem, so the customer stays marked as changed and
    // closing will ask.
    return cd::GemKundeData(false);
  }

  void Tjek(const quarel::testing::FaultRun& r) {
    // Both blocks must be readable before any amount is compared; figures taken from a damaged
    // block would say nothing about what was saved.
    ASSERT_EQ(cd::LaesBlokTilstand(fil, cd::kBlokStamdata), cd::BlokTilstand::Laest) << r.call;
    ASSERT_EQ(cd::LaesBlokTilstand(fil, cd::kBlokSkatKunde), cd::BlokTilstand::Laest) << r.call;
    cd::SkatRecType rec;
    cd::LaesSkatKundeTilSkattePost(fil, rec);
    const double gemt = rec.Beloeb("0213", 1, 1), tastet = rec.Beloeb("0214", 1, 1);
    // With the marker present 0 is no longer allowed: the save has returned, so the file must hold
    // 111.
    if (fs::exists(gemtMaerke)) {
      EXPECT_EQ(gemt, 111) << "the save was undone: " << r.call;
    }
    // Without the marker both the old and the new value are right. A fault after the file was
    // replaced, for example, can leave 111 in it although the save did not report success.
    EXPECT_TRUE(gemt == 0 || gemt == 111) << r.call;
    EXPECT_TRUE(tastet == 0 || tastet == 222) << r.call;
  }

  // A call fails once with an input/output error, or the disk is full from a call on.
  void HverFilkald(int trin, const std::function<bool()>& handling) {
    // The arguments are the preparation, the step whose file calls are made to fail, and the check
    // after each run. The step returns whether it succeeded.
    const int kald = quarel::testing::RunAtEveryFileCall(
        [&] { Forbered(trin); }, handling, [&](const quarel::testing::FaultRun& r) { Tjek(r); }, ENOSPC, true);
    // Guards against a step that makes no file calls, where there would have been nothing to test.
    EXPECT_GT(kald, 0);
  }
};

using EnDagAabning = EnDag;
using EnDagGem = EnDag;
using EnDagLuk = EnDag;

TEST_F(EnDagAabning, AtEveryFileCallTheFileIsLeftWhole) {
  // Step 0: the file exists but is not opened, so the faults fall on the opening itself.
  HverFilkald(0, [&] {
    model->IndlaesKunde("12345.4D1");
    return model->FKundeAaben;
  });
}

TEST_F(EnDagGem, AtEveryFileCallTheFileIsOldOrWholeNew) {
  // Step 1: the customer is already open, so the faults fall on the save alone.
  HverFilkald(1, [&] { return Gem(); });
}

TEST_F(EnDagLuk, WithNejAtEveryFileCallTheSaveIsNeverUndone) {
  // Step 3: 111 is saved and 222 has been written back, so "Nej" may take away 222 but not 111.
  // The marker from the preparation makes Tjek demand it.
  HverFilkald(3, [&] {
    // Queued inside the step, so that each run has an answer of its own.
    ui.queueAnswer(platform::Answer::No);
    model->miCloseFileClick();
    return !model->IsModified();
  });
}

TEST_F(Lukning, SystemChangesAskToCloseAndSequenceNumbersNeedASavedCustomer) {
  const std::string spoergsmaal = "Kunden skal lukkes før du kan ændre firmaoplysninger. Luk kunden nu?";
  ui.queueAnswer(platform::Answer::No);
  // False tells the caller not to go on with the system change, and the customer stays open.
  EXPECT_FALSE(model->SpoergLukKunde(spoergsmaal));
  EXPECT_EQ(ui.shown.back().text, spoergsmaal);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");

  // The sequence numbers open on the saved customer's file.
  std::string vist;
  // The callback's second argument is the customer's file name; noting it shows both that the
  // dialog was reached and for which customer.
  model->mLbNrClick([&vist](const std::string&, const std::string& f) {
    vist = f;
    return std::string();
  });
  EXPECT_EQ(vist, "12345.4D1");
  EXPECT_TRUE(model->FKundeAaben);

  AendrOgSkriv();
  // Emptied so that a callback wrongly called for the changed customer would show up below.
  vist.clear();
  model->mLbNrClick([&vist](const std::string&, const std::string& f) {
    vist = f;
    return std::string();
  });
  EXPECT_TRUE(vist.empty());
  EXPECT_EQ(ui.shown.back().text, "Kunden skal gemmes før du kan oprette nye løbenumre.");

  // Yes closes the customer (its changes not kept here).
  ui.queueAnswer(platform::Answer::Yes);
  ui.queueAnswer(platform::Answer::No);
  EXPECT_TRUE(model->SpoergLukKunde(spoergsmaal));
  EXPECT_TRUE(model->FIkkeGemt);
  EXPECT_TRUE(cd::KundeTilstand.ValgtNavn.empty());
  EXPECT_EQ(readFileBytes(fil), indlaest);
  // Nothing open: nothing to ask.
  const std::size_t antal = ui.shown.size();
  // With no customer open the answer is true without a message, so callers can go on directly.
  EXPECT_TRUE(model->SpoergLukKunde(spoergsmaal));
  EXPECT_EQ(ui.shown.size(), antal);
}

TEST_F(Lukning, ASaveWritesTaxAndMasterDataByOneRenameOfTheFile) {
  Hoved.OperatoerInitialer = "ABC";
  cd::Omraader().skatRec.SetBeloeb("0213", 1, 1, 12'345);
  model->SetModified(true);
  std::vector<std::string> omdoebt;
  // Returning 0 lets each call go through; the hook just notes which files are renamed into place.
  platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
    if (kald == platform::FileCall::Rename) omdoebt.push_back(sti);
    return 0;
  });
  const bool gemt = model->Gem();
  // Removed before the first assertion, because the hook refers to local variables and a failed
  // ASSERT leaves the test at once.
  platform::setFileCallHook({});
  ASSERT_TRUE(gemt);
  // Exactly one rename means that the tax figures and the master data change together. With two, a
  // stop in between would leave a file with new figures and old master data.
  EXPECT_EQ(std::count(omdoebt.begin(), omdoebt.end(), fil), 1);
  EXPECT_FALSE(model->IsModified());
  cd::SkatRecType rec;
  cd::LaesSkatKundeTilSkattePost(fil, rec);
  EXPECT_EQ(rec.Beloeb("0213", 1, 1), 12'345);
  const auto sd = cd::LaesStamdata(fil);
  ASSERT_TRUE(sd);
  // The operator's initials are stamped on the master data by the save, which shows that this
  // block was written too.
  EXPECT_EQ(sd->Rec.RetOpr(), "ABC");
}

TEST_F(Lukning, AFailedSaveKeepsTheCustomerChangedAndTheFileAsItWas) {
  cd::Omraader().skatRec.SetBeloeb("0213", 1, 1, 12'345);
  model->SetModified(true);
  platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
    // Just the rename onto the customer file fails; the writes before it succeed. The old file
    // must survive because the new contents have not replaced it yet.
    return kald == platform::FileCall::Rename && sti == fil ? EIO : 0;
  });
  const bool gemt = model->Gem();
  platform::setFileCallHook({});
  EXPECT_FALSE(gemt);
  EXPECT_EQ(AntalViste("Skrivning af kundefil lykkedes ikke. Genstart programmet."), 1) << ::testing::PrintToString(Viste());
  EXPECT_TRUE(readFileBytes(fil) == indlaest);
  // After the failure the changed mark, the name, the figure and the lock all remain, so the user
  // can try again without typing anything anew.
  EXPECT_TRUE(model->IsModified());
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0213", 1, 1), 12'345);
  EXPECT_TRUE(cd::HolderKundeLaas(Data() + "/12345.LCK"));
}

TEST_F(Lukning, LeavingTheProgramErasesOnlyItsOwnTemporaryFiles) {
  // Named like a temporary file and placed in the shared folder, so cleaning up by name pattern
  // would remove it as well.
  const std::string fremmed = platform::tempFolder() + "/KW9999.TMP";
  quarel::testing::writeFileBytes(fremmed, "another program's");
  const std::string arbejdskopi = cd::ArbejdskopiNavn();
  ASSERT_TRUE(fs::exists(arbejdskopi));
  const std::string egen = cd::TempMappe + "/" + cd::KundeTilstand.TempKundefil;
  ASSERT_TRUE(fs::exists(egen));
  // No answer is queued: the customer is unchanged, so leaving does not ask.
  EXPECT_TRUE(model->FormClose());
  EXPECT_TRUE(fs::exists(fremmed));
  EXPECT_FALSE(fs::exists(arbejdskopi));
  EXPECT_FALSE(fs::exists(egen));
  EXPECT_FALSE(fs::exists(Data() + "/12345.LCK"));
  EXPECT_EQ(readFileBytes(fil), indlaest);
}

TEST_F(Hovedvindue, SaveAsAddsTheExtensionAndAsksBeforeOverwriting) {
  StartUdenKundeliste();
  const std::string mappe = folders.root() + "/Kunder";
  SkrivKundefil(mappe + "/12345.4D1", Enlig());
  SkrivKundefil(mappe + "/777.4D1", Enlig());
  const std::string fremmed = readFileBytes(mappe + "/777.4D1");
  model->AabnKundefil(mappe + "/12345.4D1", false);
  ASSERT_TRUE(model->FKundeAaben);

  // Given without an extension; the question below names 777.4D1, so the extension is added before
  // the check for an existing file.
  visning.gemFiler.push_back(mappe + "/777");
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(model->GemSom());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Kataloget " + mappe + " indeholder allerede filen 777.4D1.\n\rØnsker du at overskrive filen?");
  EXPECT_EQ(readFileBytes(mappe + "/777.4D1"), fremmed);
  // After No the customer keeps its old name as well as leaving the other file untouched.
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");

  visning.gemFiler.push_back(mappe + "/54321");
  EXPECT_TRUE(model->GemSom());
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "54321.4D1");
  EXPECT_TRUE(fs::exists(mappe + "/54321.4D1"));
  // The lock follows the name: the new one is held and the old lock file is gone, which frees
  // 12345 for others.
  EXPECT_TRUE(cd::HolderKundeLaas(mappe + "/54321.LCK"));
  EXPECT_FALSE(fs::exists(mappe + "/12345.LCK"));
  EXPECT_EQ(visning.titel, "Quarel:Zori 2014 Skattemodul    Fil: 54321.4D1 (Jens Ærø)");
}

TEST_F(Hovedvindue, WithoutTheListWindowACustomerIsOpenedByItsNumber) {
  Start();
  SkrivKundefil(Data() + "/12345.4D1", Enlig());
  // The first number is refused because of the colon and the next is asked for. In the second the
  // dot is dropped, so 12.345 opens 12345.4D1.
  visning.kundenumre = {std::string("12:3"), std::string("12.345")};
  model->AabnKundeKommando();
  // Two numbers were used but the title is noted once, so the refused number does not start the
  // command over.
  EXPECT_EQ(visning.kundenummerTitler, std::vector<std::string>{"Åbn kunde"});
  EXPECT_EQ(AntalViste("Kundenummer må ikke indeholde følgende karakterer"), 1);
  EXPECT_TRUE(model->FKundeAaben);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
}

TEST_F(Hovedvindue, TheTypedCustomerNumberOpensItsFileAndCancelClosesTheCustomer) {
  Start();
  SkrivKundefil(Data() + "/AB12.4D1", Enlig());
  visning.tastedeNumre = {std::string("AB12.4D1")};
  model->AabnKundeKommando();
  EXPECT_EQ(visning.tastNrVist, 1);
  EXPECT_TRUE(visning.kundenummerTitler.empty());  // the list was not needed
  EXPECT_TRUE(model->FKundeAaben);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "AB12.4D1");

  // An empty optional stands for Cancel in the dialog. It closes the open customer and does not
  // fall back on the list.
  visning.tastedeNumre = {std::nullopt};
  model->AabnKundeKommando();
  // Closed: a fresh customer without a file of its own is left.
  EXPECT_TRUE(model->FIkkeGemt);
  EXPECT_TRUE(cd::KundeTilstand.ValgtNavn.empty());
  EXPECT_TRUE(visning.kundenummerTitler.empty());

  // With the setting off the list comes at once.
  SystemIndstillinger s = SystemIndstillinger::Laes();
  s.TastNummer = false;
  s.Gem();
  visning.kundenumre = {std::nullopt};
  model->AabnKundeKommando();
  // The count stays at 2, from the two earlier commands, so the dialog was skipped this time.
  EXPECT_EQ(visning.tastNrVist, 2);
  EXPECT_EQ(visning.kundenummerTitler, std::vector<std::string>{"Åbn kunde"});
}

}  // namespace
}  // namespace quarel::tax_shell
