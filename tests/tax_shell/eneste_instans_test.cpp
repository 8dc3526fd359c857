// A second start of the tax module while one runs, and the menu entry the first start offers.

#include "tax_shell/eneste_instans.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "customer_data/start_options.h"
#include "platform/message_channel.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tax_shell/genvej.h"

namespace quarel::tax_shell {
namespace {

using namespace std::chrono_literals;

// The running copy: it holds the lock and listens under its program name, counting the notices that
// bring it forward.
class KoerendeKopi {
 public:
  // Members are built in the order of their declaration, so the lock is held before the server
  // opens. The thread starts in the body, after server_ and stop_ exist, because it uses both at
  // once.
  explicit KoerendeKopi(const std::string& runtime)
      : laas_(std::make_unique<platform::SingleInstanceLock>("QUARELRADA2014")),
        server_(platform::channelFolder() + "/QuarelRada2014.77.sock", [this](const platform::ChannelMessage& m) {
          // Runs on the polling thread while the test reads the counter, hence the atomic. Other
          // kinds of message are ignored, and the empty optional means there is no reply.
          if (m.kind == platform::channel_kind::kBringForward) ++forrest;
          return std::optional<platform::ChannelMessage>();
        }) {
    // The socket's place comes from channelFolder(), so the parameter is not needed.
    static_cast<void>(runtime);
    traad_ = std::thread([this] {
      while (!stop_) {
        server_.poll();
        // The pause keeps the loop from spinning and bounds how long the destructor waits for it.
        std::this_thread::sleep_for(2ms);
      }
    });
  }
  ~KoerendeKopi() {
    // The flag must be set before the join or the loop never ends, and the join must come before
    // the members go: the thread uses server_, and destroying a joinable std::thread terminates
    // the process.
    stop_ = true;
    traad_.join();
  }
  std::atomic<int> forrest{0};

 private:
  std::unique_ptr<platform::SingleInstanceLock> laas_;
  platform::ChannelServer server_;
  std::atomic<bool> stop_{false};
  std::thread traad_;
};

class AndenInstans : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  // Takes its value from folders, which must therefore be declared before it.
  quarel::testing::ScopedEnv runtime{"XDG_RUNTIME_DIR", folders.root()};
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::unique_ptr<platform::SingleInstanceLock> laas;

  // The start options are global, so they are reset to keep one test from starting with another's.
  void TearDown() override { customer_data::RTParam = customer_data::RTParamRec{}; }

  int Forrest(KoerendeKopi& k) {
    // Waits at most 200 * 5 ms = 1 s for the notice. On a timeout it returns 0, so the caller's
    // check fails instead of hanging.
    for (int i = 0; i < 200 && k.forrest == 0; ++i) std::this_thread::sleep_for(5ms);
    return k.forrest;
  }
};

TEST_F(AndenInstans, TheFirstCopyRunsAlone) {
  // The first call leaves the lock in laas, which holds it for the rest of the test. The second
  // call, with a pointer of its own, must find it taken even within the same process.
  EXPECT_FALSE(ErAndenInstansAktiv({"QuarelRada2014"}, laas, "QuarelRada2014"));
  ASSERT_TRUE(laas->acquired());
  std::unique_ptr<platform::SingleInstanceLock> anden;
  EXPECT_TRUE(ErAndenInstansAktiv({"QuarelRada2014"}, anden, "QuarelRada2014"));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(AndenInstans, WithACustomerFileItOffersToBringTheRunningCopyForward) {
  KoerendeKopi koerende(folders.root());
  // The file does not exist yet; named with "/K=" it counts as a customer file all the same.
  const std::string fil = folders.root() + "/Data/12345.4D1";
  ui.queueAnswer(platform::Answer::Ok);
  EXPECT_TRUE(ErAndenInstansAktiv({"QuarelRada2014", "/K=" + fil}, laas, "QuarelRada2014"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].question);
  EXPECT_EQ(ui.shown[0].text, "Du har åbnet en Quarel:Zori 2014 kundefil.\n\r\"" + fil +
                                  "\"\n\r\n\rFør denne kan åbnes skal du lukke QV:Zori 2014.\n\rVælg OK for at få "
                                  "QV:Zori 2014 forrest.");
  EXPECT_EQ(Forrest(koerende), 1);

  // Cancel leaves the running copy as it is; the second copy ends either way. A lone argument names a
  // customer file only when the file is there.
  std::filesystem::create_directories(folders.root() + "/Data");
  quarel::testing::writeFileBytes(fil, "x");
  ui.shown.clear();
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_TRUE(ErAndenInstansAktiv({"QuarelRada2014", fil}, laas, "QuarelRada2014"));
  EXPECT_EQ(ui.shown.size(), 1u);
  // Gives the polling thread, which looks about every 2 ms, time to count a notice sent by
  // mistake. The 1 is left from the OK above.
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(koerende.forrest, 1);
}

TEST_F(AndenInstans, WithoutArgumentsItEndsSilently) {
  KoerendeKopi koerende(folders.root());
  EXPECT_TRUE(ErAndenInstansAktiv({"QuarelRada2014"}, laas, "QuarelRada2014"));
  EXPECT_TRUE(ui.shown.empty());
  // Without this wait a 0 would prove nothing, as a notice might still be on its way.
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(koerende.forrest, 0);
}

TEST(Genvej, TheExecLineQuotesTheProgramAsOneArgument) {
  // The escaping has two layers: in the quoted argument $ becomes \$, and the entry's string value
  // then doubles the backslash, giving \\$ in the file. By the same steps one backslash ends as
  // four, while a per cent sign is merely doubled.
  EXPECT_EQ(ExecArgument("/opt/quarel/QuarelRada2014"), "\"/opt/quarel/QuarelRada2014\"");
  // A blank, a double quote, a dollar, a back quote, a backslash and a field code's per cent.
  EXPECT_EQ(ExecArgument("/a b/\"x\"$HOME`id`\\%f"), "\"/a b/\\\\\"x\\\\\"\\\\$HOME\\\\`id\\\\`\\\\\\\\%%f\"");
  const std::string tekst = GenvejTekst("/a b/Quarel", "/a b");
  // The line breaks on both sides tie the key to the start of a line and make the value exact.
  // Path is written without quotes, unlike Exec.
  EXPECT_NE(tekst.find("\nName=Quarel Zori 2014\n"), std::string::npos);
  EXPECT_NE(tekst.find("\nExec=\"/a b/Quarel\"\n"), std::string::npos);
  EXPECT_NE(tekst.find("\nPath=/a b\n"), std::string::npos);
  EXPECT_EQ(tekst.find("\n\n"), std::string::npos);
}

TEST(Genvej, IsWrittenForTheUserAndOfferedOnce) {
  quarel::testing::IsolatedFolders folders;
  // The isolated home has no entry and no stored refusal, so the question is due.
  EXPECT_FALSE(GenvejFindes());
  EXPECT_TRUE(SpoergOmGenvej());
  ASSERT_TRUE(OpretGenvej("/opt/quarel/QuarelRada2014", "/opt/quarel"));
  EXPECT_EQ(GenvejFil(), folders.home() + "/.local/share/applications/Quarel Zori 2014.desktop");
  EXPECT_TRUE(GenvejFindes());
  SpoergIkkeOmGenvej();
  EXPECT_FALSE(SpoergOmGenvej());
}

}  // namespace
}  // namespace quarel::tax_shell
