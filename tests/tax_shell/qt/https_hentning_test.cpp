/*
 * Runs the version check and the downloader beneath it against a local HTTPS server with canned
 * answers, over real TLS connections. A test registers its paths with Serve and lets
 * TVersionKontrol fetch them through hentning; the outcome is read from the Check result, the
 * exception's text or the server's list of requests. The extra trusted certificate is static state
 * of HttpsHenter, so the fixture sets it before a test and clears it afterwards.
 */
#include "tax_shell/qt/https_hentning.h"

#include <gtest/gtest.h>

#include "https_testserver.h"
#include "platform/application.h"
#include "support/isolated_folders.h"
#include "tax_shell/versionskontrol.h"

namespace quarel::tax_shell {
namespace {

QByteArray Versionsfil(const char* version) {
  return QByteArray("<?xml version=\"1.0\"?><Versioner><Program Id=\"QuarelRada2014\" Version=\"") + version +
         "\"/></Versioner>";
}

class OnlineHentning : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  quarel::testing::HttpsTestServer server;
  HttpsHentning hentning;
  void SetUp() override {
    platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
    HttpsHenter::SaetEkstraCertifikater(quarel::testing::HttpsTestServer::Certificate());
  }
  void TearDown() override {
    HttpsHenter::SaetEkstraCertifikater({});
    platform::setApplicationTitle("");
  }
  // The failure's text of a check, or "" when it succeeded.
  std::string Fejl(const std::string& koerende, const std::string& sti) {
    // A check that completes gives "" whether the running version is the newest or not. Only
    // VersionControlException is turned into text; an exception of an unrelated type reaches the
    // test.
    TVersionKontrol kontrol(hentning, kProgramId, koerende);
    try {
      kontrol.Check(true, server.Url(sti));
    } catch (const VersionControlException& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(OnlineHentning, VersionCheckAgainstTheServer) {
  server.Serve("/VersionXml.xml", {200, {}, Versionsfil("2.04")});
  server.Serve("/ny/VersionXml.xml", {200, {}, Versionsfil("2.10")});
  TVersionKontrol kontrol(hentning, kProgramId, "2.03");
  EXPECT_FALSE(kontrol.Check(true, server.Url("/VersionXml.xml")));
  EXPECT_EQ(kontrol.Nyeste(), "2.04");
  TVersionKontrol samme(hentning, kProgramId, "2.04");
  EXPECT_TRUE(samme.Check(true, server.Url("/VersionXml.xml")));
  // Compared as text, 2.9 would rank above 2.10. Compared by number, 9 is below 10, so the
  // server's version is the newer one and the check answers false.
  TVersionKontrol numerisk(hentning, kProgramId, "2.9");
  EXPECT_FALSE(numerisk.Check(true, server.Url("/ny/VersionXml.xml")));
}

TEST_F(OnlineHentning, FailuresCarryTheirReason) {
  server.Serve("/andet.xml", {200, {}, "<Versioner><Program Id=\"QuarelVirk2014\" Version=\"2.04\"/></Versioner>"});
  // The redirect's body is a usable version file for this program: were it read, Fejl would return
  // an empty text instead of the missing Program Id.
  server.Serve("/flyttet", {302, "Location: /andet.xml\r\n", Versionsfil("2.04")});
  EXPECT_EQ(Fejl("2.03", "/andet.xml"), "Program Id 'QuarelRada2014' eksisterer ikke");
  EXPECT_EQ(Fejl("2.03", "/findes-ikke.xml"), "HTTP server returned error 404");
  // A redirect to https is followed; the 302's own body is never the document.
  EXPECT_EQ(Fejl("2.03", "/flyttet"), "Program Id 'QuarelRada2014' eksisterer ikke");
  ASSERT_GE(server.requests.size(), 2u);
  EXPECT_EQ(server.requests.back(), "/andet.xml");
}

TEST_F(OnlineHentning, OnlyHttpsWithACheckedCertificate) {
  server.Serve("/usikker", {302, "Location: http://127.0.0.1:1/VersionXml.xml\r\n", Versionsfil("2.04")});
  EXPECT_EQ(Fejl("2.03", "/usikker"), "Omdirigering til en adresse uden https afvist: http://127.0.0.1:1/VersionXml.xml");
  EXPECT_THROW(hentning.Hent("http://127.0.0.1:1/VersionXml.xml"), base::Exception);
  // Without the test certificate among the trusted ones the server is refused.
  server.Serve("/VersionXml.xml", {200, {}, Versionsfil("2.04")});
  HttpsHenter::SaetEkstraCertifikater({});
  const std::string fejl = Fejl("2.03", "/VersionXml.xml");
  // rfind from position 0 tests only the beginning of the text; the reason after the address is
  // not compared.
  EXPECT_EQ(fejl.rfind("Cannot open URL " + server.Url("/VersionXml.xml"), 0), 0u) << fejl;
}

}  // namespace
}  // namespace quarel::tax_shell
