/*
 * Checks how data and archive folders are validated, stored, browsed and repaired, using real
 * directories below an isolated home folder. The tests build a tree with Mappe, call the function
 * and compare its result, the message shown and the tree left behind. Steps within a test build on
 * directories made or removed by earlier ones, so their order matters.
 */
#include "tax_shell/dataplacering.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings.h"
#include "base/sys_regi.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::tax_shell {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;

class Dataplacering : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::string Sti(const std::string& del) const { return folders.home() + "/" + del; }
  // Makes missing parents as well and accepts folders that exist, so a test can extend a tree step
  // by step.
  void Mappe(const std::string& del) const { fs::create_directories(Sti(del)); }
};

TEST_F(Dataplacering, FolderNamesAndStructureThatAreRefused) {
  Mappe("Data");
  // The last part of the path decides: "2014" is refused with or without a trailing slash, and the
  // two digits of "07" are numeric enough for the archive. The accepted row stands last and makes
  // Data/2014, which the later steps use.
  const struct {
    std::string data, arkiv;
    std::string besked;  // empty: accepted
  } tilfaelde[] = {
      {Sti("Data/2014"), "", "Datastien må ikke slutte med en mappe med et numerisk navn"},
      {Sti("Data/2014/"), "", "Datastien må ikke slutte med en mappe med et numerisk navn"},
      {Sti("Data"), Sti("Arkiv/07"), "Arkivstien må ikke slutte med en mappe med et numerisk navn"},
      {Sti("Data"), "", ""},
  };
  for (const auto& t : tilfaelde) {
    // Messages of the row before would otherwise be counted in this one.
    ui.shown.clear();
    EXPECT_EQ(DataPlaceringOk(t.data, t.arkiv, "2014", "QV:Zori"), t.besked.empty()) << t.data;
    if (!t.besked.empty()) {
      ASSERT_EQ(ui.shown.size(), 1u);
      EXPECT_EQ(ui.shown[0].text, t.besked);
    }
  }
  // The accepted placement made its year folder; no archive, no archive year folder.
  EXPECT_TRUE(fs::is_directory(Sti("Data/2014")));

  // A subfolder in the current year's own folder gives the message that names this folder alone.
  Mappe("Data/2014/Gamle");
  ui.shown.clear();
  EXPECT_FALSE(DataPlaceringOk(Sti("Data"), "", "2014", "QV:Zori"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "QV:Zori 2014 kundefiler læses i mappen " + Sti("Data/2014") + ".\n\r\n\r" +
                                  "Denne mappe må kun indeholde filer. Mappen indeholder i øjeblikket også undermapper."
                                  "\n\rKontrollér derfor indholdet af din datasti.");
  // The current year's folder must be free of subfolders again, so that the 2012 folder alone
  // causes the next refusal and its longer text about other years.
  fs::remove(Sti("Data/2014/Gamle"));
  Mappe("Data/2012/x");
  ui.shown.clear();
  EXPECT_FALSE(DataPlaceringOk(Sti("Data/"), "", "2014", "QV:Zori"));
  ASSERT_EQ(ui.shown.size(), 1u);
  // With "Data/" as input the year folder is still joined with a single slash, while the data path
  // is quoted with the slash it was given.
  EXPECT_EQ(ui.shown[0].text, "QV:Zori 2014 kundefiler læses i mappen " + Sti("Data/2014") + ".\n\r" +
                                  "Andre årganges kundefiler læses i tilsvarende årstalsmappper under " + Sti("Data/") +
                                  ".\n\r\n\rDisse mapper må kun indeholde filer. Mappen indeholder i øjeblikket også "
                                  "undermapper.\n\rKontrollér derfor indholdet af din datasti.");
  // Clears the data side, so that the refusal below can come only from the subfolder in the
  // archive's 2013 folder.
  fs::remove_all(Sti("Data/2012"));
  Mappe("Arkiv/2013/y");
  ui.shown.clear();
  EXPECT_FALSE(DataPlaceringOk(Sti("Data"), Sti("Arkiv"), "2014", "QV:Zori"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Mapperne under arkivstien må kun indeholde filer.\n\rMindst en af mapperne indeholder "
                              "i øjeblikket også undermapper.\n\rKontrollér derfor indholdet af din arkivsti.");
}

TEST_F(Dataplacering, OkNeedsUsableAndDifferentFolders) {
  Mappe("Data");
  // An empty archive is allowed but an empty data folder is not. The two paths are compared after
  // blanks, a trailing slash and letter case are levelled out, so " Data/ " and "data/" both equal
  // "Data".
  const struct {
    std::string data, arkiv;
    bool ok;
  } tilfaelde[] = {
      {Sti("Data"), "", true},
      {Sti("Data"), Sti("Arkiv"), true},  // made when confirmed
      {Sti("Data"), Sti("data/"), false},  // one folder, by case and a trailing "/"
      {Sti("Data"), " " + Sti("Data") + "/ ", false},
      {"", "", false},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(DataPlaceringGyldig(t.data, t.arkiv, "2014"), t.ok) << t.data << "|" << t.arkiv;
}

TEST_F(Dataplacering, StoredFoldersWithoutAnArchive) {
  cd::StiRecord stier;
  // The blanks and the trailing slash go before the year is added, so " Data/ " gives Data and
  // Data/2014.
  GemStier(stier, " " + Sti("Data") + "/ ", "", "2014", false);
  EXPECT_EQ(stier.DataSti, Sti("Data"));
  EXPECT_EQ(stier.AarsMappe, Sti("Data/2014"));
  EXPECT_EQ(stier.ArkivSti, "");
  // Without an archive the year folder stays empty too, instead of becoming a bare "/2014".
  EXPECT_EQ(stier.ArkivAarsMappe, "");
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::CommonSettingsRegKey("DataPlaceringer"), "DataSti", "x"), Sti("Data"));
  // The default "x" would come back if the value were missing, so this proves that an empty
  // archive is written.
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::CommonSettingsRegKey("DataPlaceringer"), "ArkivSti", "x"), "");
  // The last argument of GemStier was false, and then the older versions' file is not created.
  EXPECT_FALSE(fs::exists(folders.windows() + "/KWDATA.INI"));
}

TEST_F(Dataplacering, TheChooserStartsAtTheNearestFolderAndCreatesAndDeletesOnlyWhatItMay) {
  Mappe("Kunder/2014");
  // Neither Slettet nor Mere exists, so the search climbs two levels to Kunder/2014.
  EXPECT_EQ(StartMappe(Sti("Kunder/2014/Slettet/Mere")), Sti("Kunder/2014"));
  // Trailing blanks are cut before the folder is looked up.
  EXPECT_EQ(StartMappe(Sti("Kunder") + "   "), Sti("Kunder"));
  EXPECT_EQ(StartMappe(""), folders.home());

  std::string ny;
  // On success ny receives the full path of the new folder.
  EXPECT_TRUE(OpretMappe(Sti("Kunder"), "Ny", ny));
  EXPECT_EQ(ny, Sti("Kunder/Ny"));
  EXPECT_TRUE(fs::is_directory(ny));
  // A folder that already exists counts as a failure, not as one created.
  EXPECT_FALSE(OpretMappe(Sti("Kunder"), "2014", ny));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Kan ikke oprette bibliotek:\n\r    " + Sti("Kunder/2014"));

  // A folder with content must survive: the subfolder makes the deletion fail and nothing below it
  // is removed.
  fs::create_directories(Sti("Kunder/2014/sub"));
  EXPECT_FALSE(SletMappe(Sti("Kunder/2014")));
  EXPECT_TRUE(fs::is_directory(Sti("Kunder/2014/sub")));
  EXPECT_EQ(ui.shown.back().text, "Kan ikke slette bibliotek:\n\r\n\r" + Sti("Kunder/2014"));
  // An empty folder goes, also when its path ends in a slash.
  EXPECT_TRUE(SletMappe(Sti("Kunder/Ny/")));
  EXPECT_FALSE(fs::exists(Sti("Kunder/Ny")));
}

TEST_F(Dataplacering, ThePathRepairChoices) {
  cd::StiDialoger::Stihenvisninger g;
  g.gammelData = "/gammel/data";
  g.programData = Sti("Data/");
  g.gammelArkiv = "/gammel/arkiv";
  g.programArkiv = "";
  using H = RetHandling;
  // BrugGamle copies the old paths over the program's. BrugAktuelle goes the other way and drops
  // the trailing slash, so "Data/" becomes "Data" in the old field while the program's own text
  // keeps it; an empty program archive empties the old one. With skrivbar false BrugAktuelle
  // changes nothing. ForetagIntet and Ret return the four texts as they came.
  const struct {
    H handling;
    bool skrivbar;
    std::string data04, data05, arkiv04, arkiv05;
  } tilfaelde[] = {
      {H::ForetagIntet, true, "/gammel/data", Sti("Data/"), "/gammel/arkiv", ""},
      {H::BrugGamle, true, "/gammel/data", "/gammel/data", "/gammel/arkiv", "/gammel/arkiv"},
      {H::BrugAktuelle, true, Sti("Data"), Sti("Data/"), "", ""},
      {H::BrugAktuelle, false, "/gammel/data", Sti("Data/"), "/gammel/arkiv", ""},
      {H::Ret, true, "/gammel/data", Sti("Data/"), "/gammel/arkiv", ""},
  };
  for (const auto& t : tilfaelde) {
    // Every row starts from the same g, so no choice builds on the result of another.
    const auto r = RetStierTekster(g, t.handling, t.skrivbar);
    EXPECT_EQ(r.gammelData, t.data04) << static_cast<int>(t.handling);
    EXPECT_EQ(r.programData, t.data05) << static_cast<int>(t.handling);
    EXPECT_EQ(r.gammelArkiv, t.arkiv04) << static_cast<int>(t.handling);
    EXPECT_EQ(r.programArkiv, t.arkiv05) << static_cast<int>(t.handling);
  }
  // The test of the older versions' file leaves it as it was.
  fs::create_directories(folders.windows());
  const std::string kwData = folders.windows() + "/KWDATA.INI";
  quarel::testing::writeFileBytes(kwData, "[KWPath]\r\nKWSti=C:\\KW\r\n");
  EXPECT_FALSE(KwDataSkrivebeskyttet());
  // The raw bytes are searched, so a key left behind in any section would be found.
  EXPECT_EQ(quarel::testing::readFileBytes(kwData).find("KWReadOnly"), std::string::npos);
  EXPECT_NE(quarel::testing::readFileBytes(kwData).find("KWSti=C:\\KW"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_shell
