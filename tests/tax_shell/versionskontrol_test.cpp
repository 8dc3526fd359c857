/*
 * Tests the check for a newer program version, from comparing version numbers and reading the
 * version document to deciding whether a check is due today. FastHentning takes the place of the
 * download, so a test chooses the document or the error and can count the requests. The schedule
 * and the day of the last run are kept in the registry, where the tests write them to move the
 * last run back in time and read them to see what a check has stamped. Check answers true when the
 * running version is current.
 */
#include "tax_shell/versionskontrol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/application.h"
#include "support/isolated_folders.h"

namespace quarel::tax_shell {
namespace {

// Serves one document, or fails with a reason, and counts the downloads.
class FastHentning : public Hentning {
 public:
  std::string svar;
  std::string fejl;
  int antal = 0;
  std::string adresse;
  std::string Hent(const std::string& a) override {
    // The count and the address are set before the error is thrown, so a failed download is
    // counted too. A reason in fejl wins over a document in svar and must be cleared before a
    // later success.
    ++antal;
    adresse = a;
    if (!fejl.empty()) throw base::Exception(fejl);
    return svar;
  }
};

// Another program with version 9.99 stands first, so taking the first entry or the highest version
// would give a wrong answer.
std::string Versionsfil(const std::string& version) {
  return "<?xml version=\"1.0\"?><Versioner><Gruppe><Program Id=\"QuarelVirk2014\" Version=\"9.99\"/>"
         "<Program Id=\"QuarelRada2014\" Version=\"" + version + "\"/></Gruppe></Versioner>";
}

// Today as whole days since 30 December 1899, in local time.
std::int32_t DagsDato() {
  const std::time_t nu = std::time(nullptr);
  std::tm lokal{};
  localtime_r(&nu, &lokal);
  using namespace std::chrono;
  // The fields of tm need shifting: years are counted from 1900 and months from 0.
  const sys_days idag = year{lokal.tm_year + 1900} / month{static_cast<unsigned>(lokal.tm_mon + 1)} /
                        day{static_cast<unsigned>(lokal.tm_mday)};
  return static_cast<std::int32_t>((idag - sys_days{year{1899} / December / 30}).count());
}

// As noegle contains the application title, SetUp must set exactly that title for the test and the
// code to meet at the same key.
class Versionskontrol : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  FastHentning hentning;
  const std::string noegle = "Software\\Quarel Dataform\\Quarel:Zori 2014 Skattemodul\\VersionKontrol";
  void SetUp() override { platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul"); }
  void TearDown() override { platform::setApplicationTitle(""); }
};

TEST(Versioner, CompareAsNumbersPartByPart) {
  struct Tilfaelde {
    const char* a;
    const char* b;
    int fortegn;
  };
  // Parts are compared as numbers, so 2.10 is newer than 2.9, although text order says the
  // opposite. A missing part counts as 0, which makes 1.2 equal to 1.2.0.
  for (const Tilfaelde& t : {Tilfaelde{"2.04", "2.03", 1}, {"2.03", "2.03", 0}, {"2.10", "2.9", 1}, {"2.9", "2.10", -1},
                             {"1.2.1", "1.2", 1}, {"1.2", "1.2.0", 0}, {"3", "2.99", 1}}) {
    const int r = SammenlignVersioner(t.a, t.b);
    // Reduces the result to -1, 0 or 1, so the function may return any positive or negative
    // number.
    EXPECT_EQ((r > 0) - (r < 0), t.fortegn) << t.a << " / " << t.b;
  }
}

TEST(Versioner, VersionFile) {
  EXPECT_EQ(NyesteVersion(Versionsfil("2.04"), "QuarelRada2014"), "2.04");
  // A try block is used because the text is checked as well as the type; ADD_FAILURE reports the
  // case where nothing is thrown. The Id differs only in case and must not match.
  try {
    NyesteVersion("<Versioner><Program Id=\"quarelrada2014\" Version=\"2.04\"/></Versioner>", "QuarelRada2014");
    ADD_FAILURE();
  } catch (const UnknownIdException& e) {
    EXPECT_STREQ(e.what(), "Program Id 'QuarelRada2014' eksisterer ikke");
  }
  EXPECT_THROW(NyesteVersion("<html><body>Not found", "QuarelRada2014"), base::Exception);
  EXPECT_EQ(PlanTekst(3), "Hver 14. dag");
  try {
    PlanTekst(6);
    ADD_FAILURE();
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "Unknown schedule");
  }
}

TEST_F(Versionskontrol, NewerCurrentAndNumericVersions) {
  struct Tilfaelde {
    const char* koerende;
    const char* server;
    bool aktuel;
  };
  for (const Tilfaelde& t : {Tilfaelde{"2.03", "2.04", false}, {"2.03", "2.03", true}, {"2.9", "2.10", false}}) {
    hentning.svar = Versionsfil(t.server);
    TVersionKontrol kontrol(hentning, kProgramId, t.koerende);
    EXPECT_EQ(kontrol.Check(true, "https://versioner.test/VersionXml.xml"), t.aktuel) << t.koerende << " / " << t.server;
    EXPECT_EQ(kontrol.Nyeste(), t.server);
  }
  EXPECT_EQ(hentning.adresse, "https://versioner.test/VersionXml.xml");
}

TEST_F(Versionskontrol, FirstCheckRunsUnforcedAndStampsTodayAlsoWhenItFails) {
  hentning.fejl = "HTTP server returned error 404";
  TVersionKontrol kontrol(hentning, kProgramId, "2.03");
  // A precondition: the rule for the very first check depends on the settings key not being there.
  ASSERT_FALSE(base::RegDBKeyExists(0, noegle));
  try {
    kontrol.Check(false, "https://versioner.test/VersionXml.xml");
    ADD_FAILURE();
  } catch (const VersionControlException& e) {
    EXPECT_STREQ(e.what(), "HTTP server returned error 404");
  }
  EXPECT_EQ(hentning.antal, 1);
  EXPECT_EQ(base::ReadIntFromRegDB(0, noegle, "Runtime", -1), DagsDato());

  // With settings a failure leaves the day alone.
  base::WriteIntToRegDB(0, noegle, "Runtime", DagsDato() - 3);
  // The key exists by now, so the failed check still throws but keeps the older day. Only the
  // successful one below moves it to today.
  EXPECT_THROW(kontrol.Check(false, "https://versioner.test/VersionXml.xml"), VersionControlException);
  EXPECT_EQ(base::ReadIntFromRegDB(0, noegle, "Runtime", -1), DagsDato() - 3);

  hentning.fejl.clear();
  hentning.svar = Versionsfil("2.03");
  EXPECT_TRUE(kontrol.Check(false, "https://versioner.test/VersionXml.xml"));
  EXPECT_EQ(base::ReadIntFromRegDB(0, noegle, "Runtime", -1), DagsDato());
}

TEST_F(Versionskontrol, Schedules) {
  hentning.svar = Versionsfil("2.04");
  TVersionKontrol kontrol(hentning, kProgramId, "2.03");
  // Writes a plan and a last run some days back, then asks whether an unforced check is due.
  const auto koerer = [&](int plan, int dageSiden) {
    base::WriteIntToRegDB(0, noegle, "Schedule", plan);
    base::WriteIntToRegDB(0, noegle, "Runtime", DagsDato() - dageSiden);
    return kontrol.SkalKoere(false);
  };
  // Plan 0 is due even on the same day, plan 1 after one day, plan 2 after seven: 6 days are too
  // few. Plan 5 is not due even after 1000 days, and the unknown plan 9 is treated as due.
  EXPECT_TRUE(koerer(0, 0));
  EXPECT_TRUE(koerer(1, 1));
  EXPECT_FALSE(koerer(1, 0));
  EXPECT_FALSE(koerer(2, 6));
  EXPECT_TRUE(koerer(2, 7));
  EXPECT_TRUE(koerer(4, 30));
  EXPECT_FALSE(koerer(5, 1000));
  EXPECT_TRUE(koerer(9, 0));
  // No automatic check: the unforced call answers current without asking, a forced one asks.
  koerer(5, 1000);
  EXPECT_TRUE(kontrol.Check(false, "https://versioner.test/VersionXml.xml"));
  EXPECT_EQ(hentning.antal, 0);
  EXPECT_FALSE(kontrol.Check(true, "https://versioner.test/VersionXml.xml"));
  EXPECT_EQ(hentning.antal, 1);
}

TEST_F(Versionskontrol, AnEmptyServerAddressTurnsTheCheckOff) {
  EXPECT_EQ(VersionsfilAdresse(), "");
  // The spaces around the address are removed and the file name is joined to the final slash. The
  // first expectation has to come before this write.
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Online", "VersionServer", " https://versioner.test/ ");
  EXPECT_EQ(VersionsfilAdresse(), "https://versioner.test/VersionXml.xml");
}

}  // namespace
}  // namespace quarel::tax_shell
