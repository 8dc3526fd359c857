// Whether a user can see the program's windows: the window system that the environment names must answer.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "support/program_run.h"
#include "support/scoped_env.h"

namespace quarel::platform {
namespace {

using namespace std::chrono_literals;
using quarel::testing::ScopedEnv;

// A display of the test's own on the loopback address: it takes connections and, with svar, answers
// the opening of each with that byte; without, it never answers.
class Skaerm {
 public:
  // An empty svar accepts connections without ever replying, which is not the same as svar 0: that
  // sends a zero byte.
  explicit Skaerm(std::optional<unsigned char> svar) : svar_(svar) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (int n = 4100; n < 4200 && display_.empty(); ++n) {
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (::bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0)
        display_ = "127.0.0.1:" + std::to_string(n) + ".0";
    }
    // Started in the body, when all members are initialised: the thread reads slut_ and writes
    // opening_, which are declared after traad_.
    traad_ = std::thread([this] {
      std::vector<int> forbindelser;
      while (!slut_) {
        pollfd p{fd_, POLLIN, 0};
        // Polling in steps of 20 ms lets the loop see slut_ soon after it is set; a blocking
        // accept would hold up the join in the destructor.
        if (::poll(&p, 1, 20) != 1) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        // Kept open until the thread ends, so that a client of the silent display meets silence
        // and not a closed connection.
        forbindelser.push_back(c);
        unsigned char opening[12];
        // The fixed part of an X11 opening is 12 bytes: 'l' for little-endian order, a pad byte,
        // then the major version with its low byte first. It is stored before the reply is sent,
        // so a client that has read the reply finds opening() already set.
        if (::recv(c, opening, sizeof opening, MSG_WAITALL) == 12) opening_ = opening[0] == 'l' && opening[2] == 11;
        if (svar_) ::send(c, &*svar_, 1, MSG_NOSIGNAL);
      }
      for (const int c : forbindelser) ::close(c);
    });
  }
  ~Skaerm() {
    // The flag must come before the join, and the join before the close, since the thread still
    // polls fd_ until it ends.
    slut_ = true;
    traad_.join();
    ::close(fd_);
  }
  const std::string& display() const { return display_; }
  bool opening() const { return opening_; }

 private:
  std::optional<unsigned char> svar_;
  int fd_ = -1;
  std::string display_;
  std::thread traad_;
  std::atomic<bool> slut_{false}, opening_{false};
};

TEST(Skaerm, ADisplayAnswersWhenItsServerAnswersTheOpeningWithinTheWait) {
  {
    Skaerm svarer(1);  // success
    ASSERT_FALSE(svarer.display().empty());
    EXPECT_TRUE(x11DisplayAnswers(svarer.display(), 2s));
    EXPECT_TRUE(svarer.opening()) << "the opening of an X11 connection, protocol 11";
  }
  {
    Skaerm afviser(0);  // its access control refuses this connection: the server still answers
    EXPECT_TRUE(x11DisplayAnswers(afviser.display(), 2s));
  }
  {
    Skaerm tavs(std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    // The connection itself succeeds here, so only the missing reply can make the answer false.
    EXPECT_FALSE(x11DisplayAnswers(tavs.display(), 300ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "the wait is kept";
  }
  const quarel::testing::DeadDisplay vaek;
  EXPECT_FALSE(x11DisplayAnswers(vaek.display(), 2s));
  // No name at all, a name without a colon, and three without a display number: each gives false.
  for (const char* forkert : {"", "ingen", ":", ":x", "127.0.0.1:"}) EXPECT_FALSE(x11DisplayAnswers(forkert, 1s)) << forkert;
}

TEST(Skaerm, APlatformThatShowsNobodyOrADisplayThatDoesNotAnswerIsNoScreen) {
  const quarel::testing::DeadDisplay vaek;
  Skaerm svarer(1);
  struct Tilfaelde {
    std::string display, wayland, platform;
    bool svarer;
    std::string grund;
  };
  // An empty platform leaves the choice to the display variables, while xcb and wayland each
  // require their own: with platform wayland a working DISPLAY does not help.
  const std::vector<Tilfaelde> tilfaelde = {
      {"", "", "", false, "der er ingen skærm (hverken DISPLAY eller WAYLAND_DISPLAY er sat)"},
      {svarer.display(), "", "offscreen", false, "QT_QPA_PLATFORM=offscreen viser ingen vinduer for en bruger"},
      {svarer.display(), "", "minimal", false, "QT_QPA_PLATFORM=minimal viser ingen vinduer for en bruger"},
      {vaek.display(), "", "", false, "skærmen DISPLAY=" + vaek.display() + " svarer ikke"},
      {vaek.display(), "", "xcb", false, "skærmen DISPLAY=" + vaek.display() + " svarer ikke"},
      {"", "", "xcb", false, "der er ingen skærm (DISPLAY er ikke sat)"},
      {svarer.display(), "", "wayland", false, "der er ingen skærm (WAYLAND_DISPLAY er ikke sat)"},
      {"", "wayland-ingen", "", false, "skærmen WAYLAND_DISPLAY=wayland-ingen svarer ikke"},
      {svarer.display(), "", "", true, ""},
      {svarer.display(), "", "xcb", true, ""},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.display + "|" + t.wayland + "|" + t.platform);
    // The runtime folder points nowhere, so a Wayland socket of the session that runs the test
    // cannot be found. The values are put back after each row.
    const ScopedEnv d("DISPLAY", t.display), w("WAYLAND_DISPLAY", t.wayland), p("QT_QPA_PLATFORM", t.platform),
        r("XDG_RUNTIME_DIR", "/nonexistent");
    const ScreenCheck s = screenForUser(2s);
    EXPECT_EQ(s.answers, t.svarer);
    EXPECT_EQ(s.reason, t.grund);
    // A program started to show its windows opens the platform it is told to: whoever set it drives them.
    const ScreenCheck aabnes = screenToOpen(2s);
    // The two blind platforms are where the checks part: screenForUser refuses them and
    // screenToOpen accepts them, so the row's reason holds for the first only.
    const bool blind = t.platform == "offscreen" || t.platform == "minimal";
    EXPECT_EQ(aabnes.answers, t.svarer || blind);
    if (!blind) {
      EXPECT_EQ(aabnes.reason, t.grund);
    }
  }
}

}  // namespace
}  // namespace quarel::platform
