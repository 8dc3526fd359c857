/*
 * Follows the online links from file to menu and browser. Link files are compared by version,
 * copied or downloaded into a working copy, and read into a tree for one module. Addresses are
 * filtered by scheme before they may open, search terms are turned into a portal query, and help
 * menu items come from the registry or else from defaults. Refusals show up as false, an empty
 * result or no value, not as exceptions.
 */
#include "ui/core/online_links.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/application.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::ui {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

std::string Links(const std::string& version, const std::string& indhold) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><links version=\"" + version + "\">" + indhold + "</links>";
}

// Parts are compared as numbers, so 1.10 is newer than 1.2, where a text comparison would say the
// opposite. With an equal start the longer version is newer, and equal versions are not. A part
// that is no number, as in 2.x, does not stop 2 from beating 1.
TEST(OnlineLinks, VersionsOfLinksFiles) {
  struct Tilfaelde {
    const char* ny;
    const char* gammel;
    bool nyere;
  };
  for (const Tilfaelde& t : {Tilfaelde{"1.10", "1.2", true},
                             {"1.2", "1.10", false},
                             {"1.2.1", "1.2", true},
                             {"1.2", "1.2.1", false},
                             {"1.2", "1.2", false},
                             {"2.x", "1.9", true}})
    EXPECT_EQ(LinksFileIsNewer(t.ny, t.gammel), t.nyere) << t.ny << " / " << t.gammel;
}

// The module name must match in case, so the entry under Skattemodul is left out, while a program
// element nested in another element is still found. Unknown elements are passed over, an empty
// group is kept, and XML that breaks off gives an empty list. Within one element the entries keep
// their order.
TEST(OnlineLinks, OnlyTheTaxModulesProgramElementBuildsAndGroupsNest) {
  const std::string xml = Links(
      "1.0",
      "<program navn=\"skattemodul\"><link tekst=\"Ligningsvejledningen\" url=\"https://a.test/lv\"/>"
      "<gruppe tekst=\"Satser\"><link tekst=\"2014\" url=\"https://a.test/s14\"/><gruppe tekst=\"Ældre\"/></gruppe>"
      "<andet tekst=\"x\"/></program>"
      "<program navn=\"Skattemodul\"><link tekst=\"Forkert\" url=\"https://a.test/f\"/></program>"
      "<sektion><program navn=\"skattemodul\"><link tekst=\"Senere\" url=\"https://a.test/s\"/></program></sektion>"
      "<program navn=\"virksomhedsmodul\"><link tekst=\"Virk\" url=\"https://a.test/v\"/></program>");
  const std::vector<LinkPost> poster = LaesLinks(xml, "skattemodul");
  ASSERT_EQ(poster.size(), 3u);
  // A later element's entries stand before an earlier one's.
  EXPECT_EQ(poster[0].tekst, "Senere");
  EXPECT_EQ(poster[1].tekst, "Ligningsvejledningen");
  EXPECT_EQ(poster[1].url, "https://a.test/lv");
  EXPECT_TRUE(poster[2].gruppe);
  ASSERT_EQ(poster[2].boern.size(), 2u);
  EXPECT_EQ(poster[2].boern[0].url, "https://a.test/s14");
  EXPECT_TRUE(poster[2].boern[1].gruppe);
  EXPECT_TRUE(LaesLinks("<links version=", "skattemodul").empty());
}

TEST(OnlineLinks, WorkingCopyRefreshedOnlyByNewerXml) {
  quarel::testing::TempDir dir;
  const std::string leveret = dir.file("Indstillinger/onlinelinks.xml");
  const std::string arbejde = dir.file("bruger/links/onlinelinks.xml");
  // Nothing shipped: nothing copied.
  EXPECT_FALSE(OpdaterLokaleLinks(leveret, arbejde));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("bruger/links")));
  std::filesystem::create_directories(dir.file("Indstillinger"));
  writeFileBytes(leveret, Links("1.2", ""));
  EXPECT_TRUE(OpdaterLokaleLinks(leveret, arbejde));
  EXPECT_EQ(readFileBytes(arbejde), Links("1.2", ""));
  // The working copy now has the same version, so a second run copies nothing.
  EXPECT_FALSE(OpdaterLokaleLinks(leveret, arbejde));

  // Downloads: not XML changes nothing, an equal or older version neither, a newer one is written.
  EXPECT_FALSE(GemHentedeLinks("<html><body>Fejl 500", arbejde));
  EXPECT_FALSE(GemHentedeLinks("", arbejde));
  // Same version but other content, so the unchanged bytes below prove that nothing was written.
  EXPECT_FALSE(GemHentedeLinks(Links("1.2", "<program navn=\"skattemodul\"/>"), arbejde));
  EXPECT_EQ(readFileBytes(arbejde), Links("1.2", ""));
  EXPECT_TRUE(GemHentedeLinks(Links("1.10", ""), arbejde));
  EXPECT_EQ(readFileBytes(arbejde), Links("1.10", ""));
  // The shipped 1.2 is older than the downloaded 1.10.
  EXPECT_FALSE(OpdaterLokaleLinks(leveret, arbejde));
}

// Surrounding spaces are trimmed but the scheme keeps its case, and a scheme with no host after it
// is refused. For help items the flag decides which kind is accepted: a mail item takes only a
// mail address, and a mail address is refused for an item not marked as mail.
TEST(OnlineLinks, OnlyWebAndMailAddressesOpen) {
  EXPECT_EQ(WebAdresse("https://a.test/lv"), "https://a.test/lv");
  EXPECT_EQ(WebAdresse(" HTTP://a.test/ "), "HTTP://a.test/");
  for (const char* url :
       {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "mailto:x@a.test", "https://", ""})
    EXPECT_EQ(WebAdresse(url), std::nullopt) << url;
  EXPECT_EQ(HjaelpAdresse("mailto:support@a.test", true), "mailto:support@a.test");
  EXPECT_EQ(HjaelpAdresse("https://a.test", true), std::nullopt);
  EXPECT_EQ(HjaelpAdresse("mailto:support@a.test", false), std::nullopt);
}

TEST(OnlineLinks, PortalSearchQuery) {
  Soegning s;
  s.soegeord = "moms & fradrag";
  s.perspektiv = TPerspective::perspectiveMoms;
  // The query states the opposite of this flag: excluding external sources gives extSource=False.
  s.ekskluderEksterne = true;
  EXPECT_EQ(SoegeQuery(s, "6.1"),
            "&searchvalue=moms%20%26%20fradrag&searchfilter=perspective02&extSource=False&programId=1&aargang=2010"
            "&ver=1.00&mami=6.1");
  // No word, all sources, every perspective but "Søg i alt" filters; "Generel jura" is 05.
  s.soegeord = kIndtastSoegeord;
  s.perspektiv = TPerspective::perspectiveJura;
  s.ekskluderEksterne = false;
  EXPECT_EQ(SoegeQuery(s, "6.1"),
            "&searchfilter=perspective05&extSource=True&programId=1&aargang=2010&ver=1.00&mami=6.1");
  s.perspektiv = TPerspective::perspectiveAlt;
  s.soegeord = "skat på aktier";
  // The 41 characters end just inside extSource, which shows that no searchfilter stands between
  // it and the word. The å is escaped as its two UTF-8 bytes, C3 and A5.
  EXPECT_EQ(SoegeQuery(s, "6.1").substr(0, 41), "&searchvalue=skat%20p%C3%A5%20aktier&extS");
}

// A missing portal and a plain http one both give an empty address. The setting is read on each
// call, so the new value counts at once, and its trailing slash is not doubled before the page
// name.
TEST(OnlineLinks, SearchAddressNeedsAnHttpsPortal) {
  quarel::testing::IsolatedFolders folders;
  Soegning s;
  EXPECT_EQ(SoegeAdresse(s), "");
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Online", "Portal", "http://portal.test");
  EXPECT_EQ(SoegeAdresse(s), "");
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Online", "Portal", "https://portal.test/");
  EXPECT_EQ(
      SoegeAdresse(s).rfind("https://portal.test/contentredirect.aspx?action=search&extSource=True&programId=1", 0),
      0u);
}

TEST(OnlineLinks, HelpItemsFromTheRegistryOverTheDefaults) {
  quarel::testing::IsolatedFolders folders;
  const std::string liste = "Software\\Quarel Dataform\\Quarel:Zori 2014 Skattemodul\\Online";
  const std::vector<HjaelpPunkt> standard = {{"&Kontakt support", "mailto:support@quarel.test", true},
                                             {"&Hjemmeside", "https://quarel.test", false}};
  // No list: the defaults.
  EXPECT_EQ(HjaelpPunkter("Quarel:Zori 2014 Skattemodul", standard)[1].tekst, "&Hjemmeside");
  // The items follow the value names, a before b, though b is written first. A dash gives an item
  // with empty text, and any other value here names a key under the shared settings that holds the
  // item's text and address.
  base::WriteStrToRegDB(0, liste, "b", "Nyheder");
  base::WriteStrToRegDB(0, liste, "a", "-");
  const std::string punkt = "Software\\Quarel Dataform\\Fælles indstillinger\\Online\\Nyheder";
  base::WriteStrToRegDB(0, punkt, "Text", "&Nyheder");
  base::WriteStrToRegDB(0, punkt, "URL", "https://quarel.test/nyt");
  const std::vector<HjaelpPunkt> punkter = HjaelpPunkter("Quarel:Zori 2014 Skattemodul", standard);
  // The defaults also number two, so it is the texts below that show the registry list replaced
  // them.
  ASSERT_EQ(punkter.size(), 2u);
  EXPECT_EQ(punkter[0].tekst, "");
  EXPECT_EQ(punkter[1].tekst, "&Nyheder");
  EXPECT_EQ(punkter[1].url, "https://quarel.test/nyt");
  EXPECT_FALSE(punkter[1].mail);
}

}  // namespace
}  // namespace quarel::ui
