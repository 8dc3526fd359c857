/*
 * Runs the installation check KontrollerProgrammiljoe and its helpers against folders built for
 * the test. The fixture lays out an installation that is complete for 2014; the tests then remove
 * or change pieces of it, run the check and compare the recorded message boxes, both text and
 * order. The check also leaves results in program-wide variables such as PathSettingIdent and
 * BrugerMappe, so a test can affect those after it unless the ident is put back. The remaining
 * tests cover help file copying, text lines, temporary customer files and version texts.
 */
#include "customer_data/program_environment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::IsolatedFolders;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// The box that ends a failed check, after those naming the missing pieces. The message about an
// incomplete settings file carries its own ending and is not followed by this one.
const std::string kClosing = "Programinstallationen er ikke komplet. Programmet afbrydes.";

TEST(ProgramEnvironment, PostalFilesByIncomeYear) {
  struct Case {
    std::uint16_t year;
    const char* own;
    const char* previous;
  };
  // A second file is asked for only in the first year of a new one: 2011 starts pbk2011.xml, so
  // the file of 2010, pbk2007.xml, is needed too. In 2012 both years share one file and the second
  // name is empty.
  const Case cases[] = {{2006, "pbkdata.xml", ""},       {2007, "pbk2007.xml", "pbkdata.xml"},
                        {2008, "pbk2007.xml", ""},       {2010, "pbk2007.xml", ""},
                        {2011, "pbk2011.xml", "pbk2007.xml"}, {2012, "pbk2011.xml", ""},
                        {2013, "pbk2011.xml", ""},       {2014, "pbk2014.xml", "pbk2011.xml"},
                        {2015, "pbk2014.xml", ""}};
  for (const auto& c : cases) {
    const auto files = KraevedePostDataFiler(c.year);
    EXPECT_EQ(files.aarets, c.own) << c.year;
    EXPECT_EQ(files.forrige, c.previous) << c.year;
  }
}

class InstallationCheck : public ::testing::Test {
 protected:
  // The order of these members matters: system is built from folders, and scope refers to ui, so
  // it must be made after ui and destroyed before it.
  IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::string system = folders.root() + "/System";

  void SetUp() override {
    platform::ensureFolder(system);
    // This entry is what leads the check to the folder with the postal files; without it the tests
    // below would meet the settings file error instead.
    writeFileBytes(folders.settings() + "/Quarel.ini", "[PathSetting]\r\nSystem=" + system + "\r\n");
    writeFileBytes(system + "/pbk2014.xml", "<x/>");
    writeFileBytes(system + "/pbk2011.xml", "<x/>");
    writeFileBytes(folders.program() + "/QuarelRada2014.chm", "hjælp");
  }
  // The check sets the program-wide ident by the year; later tests of this program expect the one of 2014.
  void TearDown() override { SetPathSettingIdent("System"); }

  // Leaves ui.shown as it is, so a test that runs the check twice must clear the list if the first
  // run showed boxes. The kind is checked with EXPECT, so a wrong one fails the test but the texts
  // are still compared.
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& s : ui.shown) {
      EXPECT_EQ(s.kind, platform::MessageKind::Error);
      texts.push_back(s.text);
    }
    return texts;
  }
};

TEST_F(InstallationCheck, ACompleteInstallationPasses) {
  EXPECT_TRUE(KontrollerProgrammiljoe(2014));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(PathSettingIdent, "System");
  EXPECT_EQ(BrugerMappe, folders.home() + "/.quarel");
  // The check does more than look: it has also copied the help file to the user's folder.
  EXPECT_EQ(readFileBytes(folders.home() + "/.quarel/help/QuarelRada2014.chm"), "hjælp");
}

TEST_F(InstallationCheck, AMissingPreviousYearsFileIsNamedWithTheSystemFolder) {
  ::unlink((system + "/pbk2011.xml").c_str());
  EXPECT_FALSE(KontrollerProgrammiljoe(2014));
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"pbk2011.xml ikke fundet i " + system, kClosing}));
}

TEST_F(InstallationCheck, EveryMissingPieceHasItsOwnBox) {
  ::unlink((system + "/pbk2011.xml").c_str());
  ::unlink((system + "/pbk2014.xml").c_str());
  ::unlink((folders.program() + "/QuarelRada2014.chm").c_str());
  EXPECT_FALSE(KontrollerProgrammiljoe(2014));
  // The year's own postal file comes first, then the previous one, then the help files, and the
  // closing text once at the end.
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{
                              "pbk2014.xml ikke fundet i " + system,
                              "pbk2011.xml ikke fundet i " + system,
                              "Hjælpefiler eksisterer ikke i : " + folders.home() + "/.quarel\r\nKontakt systemadministratoren.",
                              kClosing}));
}

TEST_F(InstallationCheck, AMissingSettingsFileStopsThePostalTests) {
  ::unlink((folders.settings() + "/Quarel.ini").c_str());
  ::unlink((system + "/pbk2014.xml").c_str());
  EXPECT_FALSE(KontrollerProgrammiljoe(2014));
  // The missing pbk2014.xml gets no box, since without the settings file there is no folder to
  // look in.
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Quarel.ini ikke fundet i " + folders.settings(), kClosing}));
}

// The files it would look for in the program folder are not what is wrong: the settings file is.
TEST_F(InstallationCheck, WithoutASystemEntryTheSettingsFileIsToldAsIncomplete) {
  // Written under another case and with the usual name removed, so the settings file must be found
  // without regard to case.
  writeFileBytes(folders.settings() + "/quarel.INI", "[PathSetting]\r\nDefaultDataSti=~\\Quarel\\Data\r\n");
  ::unlink((folders.settings() + "/Quarel.ini").c_str());
  EXPECT_FALSE(KontrollerProgrammiljoe(2014));
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{
                              "Indstillingsfilen Quarel.ini i " + folders.settings() +
                              " er ufuldstændig: afsnittet [PathSetting] mangler System=, der angiver mappen med "
                              "programmets systemdata. Programinstallationen er ikke komplet: installér programmet "
                              "igen, eller læg en hel Quarel.ini fra en sikkerhedskopi i mappen. Programmet afbrydes."}));
  // An entry without a folder is no damage: the files are looked for in the program folder.
  writeFileBytes(folders.settings() + "/quarel.INI", "[PathSetting]\r\nSystem=\r\n");
  // Without this the box from the first run would stand in front of the three expected now.
  ui.shown.clear();
  EXPECT_FALSE(KontrollerProgrammiljoe(2014));
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"pbk2014.xml ikke fundet i " + folders.program(),
                                                    "pbk2011.xml ikke fundet i " + folders.program(), kClosing}));
}

TEST_F(InstallationCheck, WindowsStyleAndRelativeSystemFoldersAreMapped) {
  const std::string mapped = folders.home() + "/Quarel/C/Quarel/System";
  platform::ensureFolder(mapped);
  // The check asks for pbk2014.xml, so the capitals show that the lookup inside a mapped folder
  // ignores case.
  writeFileBytes(mapped + "/PBK2014.XML", "<x/>");
  writeFileBytes(mapped + "/pbk2011.xml", "<x/>");
  writeFileBytes(folders.settings() + "/Quarel.ini", "[PathSetting]\r\nSystem=C:\\Quarel\\System\r\n");
  EXPECT_TRUE(KontrollerProgrammiljoe(2014));

  writeFileBytes(folders.settings() + "/pbk2014.xml", "<x/>");
  writeFileBytes(folders.settings() + "/pbk2011.xml", "<x/>");
  // A relative entry, which must lead to the settings folder where the two files have just been
  // placed.
  writeFileBytes(folders.settings() + "/Quarel.ini", "[PathSetting]\r\nSystem=Indstillinger\r\n");
  EXPECT_TRUE(KontrollerProgrammiljoe(2014));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(InstallationCheck, YearsBefore2010UseTheOldSettingsFile) {
  writeFileBytes(folders.settings() + "/QV.INI", "[PathSetting]\r\nKWSystem=" + system + "\r\n");
  writeFileBytes(system + "/pbk2007.xml", "<x/>");
  EXPECT_TRUE(KontrollerProgrammiljoe(2009));
  EXPECT_EQ(PathSettingIdent, "KWSystem");
  // The second run reads the same QV.INI. The first one showed no box, so the list needs no
  // clearing, and the 2014 help file satisfies both years.
  EXPECT_FALSE(KontrollerProgrammiljoe(2007));  // needs "pbkdata.xml" too
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"pbkdata.xml ikke fundet i " + system, kClosing}));
}

TEST(ProgramEnvironment, TheBuildTreeIsACompleteInstallation) {
  IsolatedFolders f;  // the user's folders of the test
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  platform::setProgramFolderOverride(QUAREL_RUNTIME_DIR);
  EXPECT_TRUE(KontrollerProgrammiljoe(2014));
  // Reports the text of any box, so that a failure tells which piece the build tree lacks.
  for (const auto& s : ui.shown) ADD_FAILURE() << s.text;
  EXPECT_FALSE(LaesVersionsInfo(std::string(QUAREL_RUNTIME_DIR) + "/Indstillinger/Quarel.ini").empty());
}

// An ASSERT needs a void function and leaves only this helper, not the calling test. Microseconds
// are set to zero so that two files given the same second compare as equal.
void setModificationTime(const std::string& path, std::int64_t seconds) {
  const timeval times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

TEST_F(InstallationCheck, HelpFilesAreCopiedOnlyWhenMissingOrOlder) {
  const std::string source = folders.program() + "/QuarelRada2014.chm";
  const std::string copy = folders.home() + "/.quarel/help/QuarelRada2014.chm";
  setModificationTime(source, 1400000000);
  ASSERT_TRUE(CopyHelpFiles());
  EXPECT_EQ(readFileBytes(copy), "hjælp");

  writeFileBytes(copy, "egen udgave");
  // Must follow the write, which itself gives the file a new time.
  setModificationTime(copy, 1400000000);
  ASSERT_TRUE(CopyHelpFiles());
  EXPECT_EQ(readFileBytes(copy), "egen udgave");  // same date and time: left alone

  setModificationTime(copy, 1400000000 - 3600);
  ASSERT_TRUE(CopyHelpFiles());
  EXPECT_EQ(readFileBytes(copy), "hjælp");  // older: replaced

  // Help files already in place count even when the program folder has none.
  ::unlink(source.c_str());
  EXPECT_TRUE(CopyHelpFiles());
}

TEST(ProgramEnvironment, TextLinesAreAppendedInWindows1252) {
  IsolatedFolders f;
  const std::string log = f.root() + "/import.log";
  SkrivTekstLinje(log, "Første linje", false);
  SkrivTekstLinje(log, "Æbler", false);
  // The literal is split because a hex escape takes all hex digits that follow, and the b of
  // "bler" is one.
  EXPECT_EQ(readFileBytes(log), "F\xf8rste linje\r\n\xc6" "bler\r\n");
  // With true the two earlier lines are replaced, not added to.
  SkrivTekstLinje(log, "Ny", true);
  EXPECT_EQ(readFileBytes(log), "Ny\r\n");
  EXPECT_THROW(SkrivTekstLinje(f.root() + "/mangler/import.log", "x", false), platform::IoError);
}

TEST(ProgramEnvironment, ATemporaryCustomerFileIsMadeInTheRunsPrivateTemporaryFolder) {
  IsolatedFolders f;
  const std::string name = NyTempKundefil();
  EXPECT_EQ(name.substr(0, 2), "KW");
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(platform::folderOfPath(TempMappe), f.root() + "/tmp");
  struct stat mappe {};
  // lstat does not follow a symbolic link, so the mode tested is that of TempMappe itself. The
  // mask 07777 takes in the set-id and sticky bits, which must be off as well.
  ASSERT_EQ(::lstat(TempMappe.c_str(), &mappe), 0);
  EXPECT_EQ(mappe.st_mode & 07777, 0700u);
  struct stat st {};
  ASSERT_EQ(::stat((TempMappe + "/" + name).c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
  // The first file still exists, so a second call has to find another name.
  EXPECT_NE(NyTempKundefil(), name);
}

TEST(ProgramEnvironment, VersionTextOfASettingsFile) {
  IsolatedFolders f;
  // The blanks around the equals sign and after the value are not part of the version text.
  writeFileBytes(f.root() + "/a.ini", "[version]\r\nVER = 2014.1 \r\n");
  EXPECT_EQ(LaesVersionsInfo(f.root() + "/a.ini"), "2014.1");
  EXPECT_EQ(LaesVersionsInfo(f.root() + "/mangler.ini"), "");
}

}  // namespace
}  // namespace quarel::customer_data
