// The start page's list of last used customers as the registry keeps it, its filters, and the recent
// files of the file menu that read the same list.

#include "tax_shell/startside.h"

#include <gtest/gtest.h>

#include "base/sys_regi.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"
#include "tax_shell/fil_historik.h"

namespace quarel::tax_shell {
namespace {

// The fixture gives each test its own folders, message recorder and application title. The title
// set in SetUp is also a part of noegle, so the two texts must stay equal, or Stored would look
// under another key than the one the models write to. TearDown clears the title because it is kept
// outside the fixture.
class Startside : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  const std::string noegle = "Software\\Quarel Dataform\\Quarel:Zori 2014 Skattemodul\\AppStartDialog";

  void SetUp() override { platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul"); }
  void TearDown() override { platform::setApplicationTitle(""); }

  // Creates a real one-byte file below Data and returns its full path. The part of navn before the
  // slash becomes a folder, which has to exist before the file can be written.
  std::string Fil(const std::string& navn) {
    const std::string sti = folders.root() + "/Data/" + navn;
    platform::ensureFolder(sti.substr(0, sti.rfind('/')));
    quarel::testing::writeFileBytes(sti, "x");
    return sti;
  }
  std::string Stored(int n) { return base::ReadStrFromRegDB(0, noegle, "FileName" + std::to_string(n), "<none>"); }
};

// The year filter works when a file is added, not when the list is shown: Count is 1 after three
// calls. The 2013 file and the name without an extension are both turned away.
TEST_F(Startside, TheYearKeepsThisYearsFilesOnly) {
  TAppStartDialogModel d;
  d.Year = "2014";
  d.LastUsedObj().SetFileCount(5);
  const std::string i2014 = Fil("2014/12345.4D1"), i2013 = Fil("2013/12345.3D1"), uden = Fil("2014/12345");
  d.TilfoejSenestBrugt(i2014);
  d.TilfoejSenestBrugt(i2013);
  d.TilfoejSenestBrugt(uden);
  ASSERT_EQ(d.LastUsedObj().Count(), 1);
  const std::vector<SenestBrugtLinje> linjer = d.SenestBrugteLinjer();
  ASSERT_EQ(linjer.size(), 1u);
  EXPECT_EQ(linjer[0].tekst, "12345.4D1");
  EXPECT_EQ(linjer[0].hint, i2014);
  EXPECT_EQ(linjer[0].dato.size(), 10u);
}

// Newest comes first, so adding a, b, c saves c, b, a. Adding a again takes it out of third place
// and puts it in front, giving a, c, b.
TEST_F(Startside, AFileAddedAgainMovesFirstAndIsSavedFirst) {
  TAppStartDialogModel d;
  d.LastUsedObj().SetFileCount(5);
  const std::string a = Fil("2014/1.4D1"), b = Fil("2014/2.4D1"), c = Fil("2014/3.4D1");
  for (const auto& f : {a, b, c}) d.TilfoejSenestBrugt(f);
  EXPECT_EQ(Stored(1), c);
  EXPECT_EQ(Stored(3), a);
  d.TilfoejSenestBrugt(a);  // third in the list
  EXPECT_EQ(Stored(1), a);
  EXPECT_EQ(Stored(2), c);
  EXPECT_EQ(Stored(3), b);
  EXPECT_EQ(d.LastUsedObj().Count(), 3) << "no second entry of a";
}

TEST_F(Startside, FiveAreReadBackOfSevenSaved) {
  std::vector<std::string> filer;
  {
    // The inner block ends this model's life before igen is built, so igen can know the files only
    // from the registry.
    TAppStartDialogModel d;
    d.LastUsedObj().SetFileCount(5);
    for (int i = 1; i <= 7; ++i) {
      filer.push_back(Fil("2014/" + std::to_string(i) + ".4D1"));
      d.TilfoejSenestBrugt(filer.back());
    }
    EXPECT_EQ(d.LastUsedObj().Count(), 7);
    // FileCount limits what is shown and what a later model reads back, not what is held or saved:
    // seven stay in the list while five lines come out.
    EXPECT_EQ(d.SenestBrugteLinjer().size(), 5u);
  }
  EXPECT_EQ(base::ReadIntFromRegDB(0, noegle, "FileCount", -1), 5);
  // With the newest at number 1, the first file added has been pushed down to number 7.
  EXPECT_EQ(Stored(7), filer[0]);
  TAppStartDialogModel igen;
  EXPECT_EQ(igen.LastUsedObj().FileCount(), 5);
  ASSERT_EQ(igen.LastUsedObj().Count(), 5);
  EXPECT_EQ(igen.LastUsedObj().Filer()[0].FileName, filer[6]);

  // A FileCount outside 0..5 is refused with a message.
  igen.LastUsedObj().SetFileCount(6);
  EXPECT_EQ(igen.LastUsedObj().FileCount(), 5);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "\"FileCount\" must be a value between 0 and 5.");
}

// The filter is the folder of one year, and files in a sibling year folder pass it as well. The
// file in Arkiv stays in the list but is not shown.
TEST_F(Startside, TheFolderFilterShowsTheOtherYearsBesideTheDataFolder) {
  TAppStartDialogModel d;
  d.LastUsedObj().SetFileCount(5);
  const std::string arkiv = Fil("Arkiv/1.4D1"), y2013 = Fil("2013/2.4D1"), y2014 = Fil("2014/3.4D1");
  for (const auto& f : {arkiv, y2013, y2014}) d.TilfoejSenestBrugt(f);
  d.SaetFilter(folders.root() + "/Data/2014");
  std::vector<std::string> vist;
  for (const auto& l : d.SenestBrugteLinjer()) vist.push_back(l.hint);
  EXPECT_EQ(vist, (std::vector<std::string>{y2014, y2013}));

  // The file menu reads the same list, numbers what it shows from 1 and reports list positions.
  TFileHistory h;
  h.HistoryCount = 5;
  h.SavePath = true;
  // The text from this callback is put in lower case after the number: "Kundenr. 3.4D1" ends as
  // "&1  kundenr. 3.4d1".
  h.OnGetMenuText = [](const std::string& f) { return "Kundenr. " + f.substr(f.rfind('/') + 1); };
  h.SetIniSectionName("AppStartDialog");
  h.SaetFilter(folders.root() + "/Data/2014");
  const std::vector<TFileHistory::Punkt> punkter = h.Punkter();
  ASSERT_EQ(punkter.size(), 2u);
  EXPECT_EQ(punkter[0].caption, "&1  kundenr. 3.4d1");
  EXPECT_EQ(punkter[0].position, 1);
  EXPECT_EQ(punkter[1].caption, "&2  kundenr. 2.4d1");
  EXPECT_EQ(punkter[1].position, 2);
  EXPECT_EQ(h.HentFil(2), arkiv);
}

TEST_F(Startside, AListOfItsOwnKeepsTheNewestFirstWithoutDoubles) {
  const std::string a = Fil("1.4D1"), b = Fil("2.4D1"), c = Fil("3.4D1"), d = Fil("4.4D1"), e = Fil("5.4D1");
  TFileHistory h;
  h.SetIniSectionName("Filer");
  // HistoryCount is left at its default here. Five files go in and four remain, so a, the oldest,
  // drops out.
  for (const auto& f : {a, b, c, d, e}) h.TilfoejFil(f);
  EXPECT_EQ(h.Filer(), (std::vector<std::string>{e, d, c, b}));
  h.Punkter();
  const std::string egen = "Software\\Quarel Dataform\\Quarel:Zori 2014 Skattemodul\\MainForm\\Filer";
  EXPECT_EQ(base::ReadStrFromRegDB(0, egen, "File1", ""), e);
  // A file already in the list is moved, not added, so b keeps its place at the end instead of
  // being pushed out.
  h.TilfoejFil(c);
  EXPECT_EQ(h.Filer(), (std::vector<std::string>{c, e, d, b}));
  EXPECT_EQ(h.Fjern(e), 1);
  EXPECT_EQ(base::ReadStrFromRegDB(0, egen, "File4", "<none>"), "") << "the value past the list is emptied";
}

// The height is seven tenths of the area with whole-number division first, held between 524 and
// 1000. For 600 the product is 420 and is raised to 524; for 2160 it is 1512 and is cut to 1000.
// The placing uses the full width and cuts the wanted height to the area, so 537 becomes 400 in an
// area of 400.
TEST(StartsidePlacering, HangsOverTheTopOfTheAreaAndFillsItWhenMaximised) {
  EXPECT_EQ(StartsideHoejde(768), 532) << "768 div 10 x 7";
  EXPECT_EQ(StartsideHoejde(600), 524);
  EXPECT_EQ(StartsideHoejde(2160), 1000);
  EXPECT_EQ(StartsidePlacering(1200, 800, 537, false), (Rektangel{0, 0, 1200, 537}));
  EXPECT_EQ(StartsidePlacering(1200, 400, 537, false), (Rektangel{0, 0, 1200, 400}));
  EXPECT_EQ(StartsidePlacering(1200, 900, 537, true), (Rektangel{0, 0, 1200, 900}));
}

}  // namespace
}  // namespace quarel::tax_shell
