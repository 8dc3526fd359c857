/*
 * Exercises PostByKomLoader, which is given a settings folder and an income year by Start and
 * reports the outcome through Wait. After a successful Wait the shared links are installed; after
 * a failed one they are not, and the user gets one error message. The scripted user interaction
 * records messages in shown, where the tests count them. Teardown clears the shared links.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/postal_loader.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

class PostByKomLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { InstallPostByKomLinks({}); }
  platform::ScriptedUserInteraction ui;
};

TEST_F(PostByKomLoaderTest, InstallsTheSharedLinksOnTheMainThread) {
  PostByKomLoader loader;
  loader.Start(QUAREL_SHIPPED_SETTINGS, 2014);
  ASSERT_TRUE(loader.Wait(ui));
  EXPECT_TRUE(loader.Succeeded());
  EXPECT_TRUE(loader.Poll());
  ASSERT_TRUE(AktuelPostByKom && AktuelPostByKom2 && ForrigePostByKom);
  EXPECT_EQ(AktuelPostByKom->GetByNavn(8000), "Aarhus C");
  EXPECT_TRUE(ui.shown.empty());
  // Waiting again answers at once.
  EXPECT_TRUE(loader.Wait(ui));
}

// A failed load reaches the main thread: the wait ends, the user is told once, nothing is installed.
TEST_F(PostByKomLoaderTest, FailureIsReportedAndWaitingEnds) {
  testing::TempDir empty;
  PostByKomLoader loader;
  loader.Start(empty.path(), 2014);
  EXPECT_FALSE(loader.Wait(ui));
  EXPECT_FALSE(loader.Succeeded());
  EXPECT_NE(loader.Error().find("XML file not found"), std::string::npos);
  EXPECT_FALSE(AktuelPostByKom);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  // Named by its file, with what to do.
  EXPECT_NE(ui.shown[0].text.find("filen " + empty.path() + "/pbk2014.xml eksisterer ikke"), std::string::npos)
      << ui.shown[0].text;
  EXPECT_NE(ui.shown[0].text.find("Installér programmet igen"), std::string::npos) << ui.shown[0].text;

  // The outcome is remembered: waiting again still answers false, but the message is not shown
  // twice.
  EXPECT_FALSE(loader.Wait(ui));
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(PostByKomLoaderTest, WaitingForALoadNeverStartedEndsAtOnce) {
  PostByKomLoader loader;
  EXPECT_FALSE(loader.Poll());
  EXPECT_FALSE(loader.Wait(ui));
  // Without Start there is nothing to wait for, and that too is told to the user.
  EXPECT_EQ(ui.shown.size(), 1u);
}

}  // namespace
}  // namespace quarel::base
