// The per-user message channel: the frame, requests answered on their connection, the private folder,
// and the refusal of anything that is not a complete frame of a program of the same user.

#include "platform/message_channel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/folders.h"
#include "platform/single_instance.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

using namespace std::chrono_literals;

// A server polled on a thread of its own while the test talks to it.
class ServerTraad {
 public:
  // The socket is opened here on the caller's thread, before the polling thread starts, so a test
  // may connect as soon as the object exists. From then on the handler runs on the polling thread.
  ServerTraad(const std::string& sti, ChannelServer::Handler h) : server_(sti, std::move(h)) {
    traad_ = std::thread([this] {
      while (!stop_) {
        server_.poll();
        std::this_thread::sleep_for(2ms);
      }
    });
  }
  ~ServerTraad() {
    // The flag has to be set before the join, which would otherwise wait on a loop that never
    // ends. The server is destroyed only after the thread is gone.
    stop_ = true;
    traad_.join();
  }
  ChannelServer& server() { return server_; }

 private:
  ChannelServer server_;
  std::atomic<bool> stop_{false};
  std::thread traad_;
};

// A raw connection that sends bytes as a peer would and tells whether the server hung up.
int RaaForbindelse(const std::string& sti) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, sti.c_str(), sizeof a.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  // Three seconds without data end a later read, so a server that keeps the connection open fails
  // the test instead of hanging it.
  timeval tv{3, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  return fd;
}

bool LukketAfServer(int fd) {
  char c;
  const ssize_t n = ::recv(fd, &c, 1, 0);
  // A server that hangs up on bytes it never read resets the connection instead of ending it.
  return n == 0 || (n < 0 && errno == ECONNRESET);
}

// Sender and pid are fixed: the 12 characters of the name and pid 4242, or 0x1092, reappear in the
// expected bytes of the frame test.
ChannelMessage Besked(std::uint16_t kind, std::uint32_t code, std::uint32_t id) {
  return {kind, code, id, "QuarelPR2014", 4242};
}

TEST(ChannelFrame, IsLittleEndianWithLengthKindCodeIdSenderAndPid) {
  const std::string bytes = encodeChannelFrame(Besked(0x0102, 0x03040506, 0x0708090A));
  // The length field does not count itself: 2 for kind, 4 for code, 4 for id, 2 for the name
  // length, 12 for the name and 4 for the pid make 28, or 0x1C. Pieces that contain zero bytes
  // need an explicit size, since a plain literal would end at the first one.
  const std::string forventet = std::string("\x1C\x00\x00\x00", 4) + "\x02\x01" + "\x06\x05\x04\x03" +
                                "\x0A\x09\x08\x07" + std::string("\x0C\x00", 2) + "QuarelPR2014" +
                                std::string("\x92\x10\x00\x00", 4);
  EXPECT_EQ(bytes, forventet);

  ChannelMessage m;
  std::size_t brugt = 0;
  ASSERT_EQ(decodeChannelFrame(bytes + "rest", m, brugt), FrameStatus::Complete);
  EXPECT_EQ(m, Besked(0x0102, 0x03040506, 0x0708090A));
  EXPECT_EQ(brugt, bytes.size());
  // A frame cut at any point, from nothing to one byte short, is a reason to wait and not an
  // error.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_EQ(decodeChannelFrame(bytes.substr(0, n), m, brugt), FrameStatus::Incomplete) << n;
}

TEST(ChannelFrame, RefusesLengthsOutsideTheLimitsAndNamesThatDoNotFit) {
  const auto medLaengde = [](std::uint32_t n) {
    std::string b = encodeChannelFrame(Besked(1, 0, 1));
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    return b;
  };
  std::string forLangtNavn = encodeChannelFrame(Besked(1, 0, 1));
  // Offset 14 is the low byte of the name length, after 4 bytes of length, 2 of kind, 4 of code
  // and 4 of id.
  forLangtNavn[14] = 13;  // one more than the frame holds
  const struct {
    const char* navn;
    std::string bytes;
  } tilfaelde[] = {{"too short", medLaengde(kChannelFixedBytes - 1)},
                   {"too long", medLaengde(kMaxChannelFrame + 1)},
                   {"huge", medLaengde(0xFFFFFFFF)},
                   {"name does not fit", forLangtNavn}};
  for (const auto& t : tilfaelde) {
    ChannelMessage m;
    std::size_t brugt = 0;
    // The two lengths above the limit announce more than the bytes given, yet the answer is not
    // Incomplete: the limits are checked before waiting for the body.
    EXPECT_EQ(decodeChannelFrame(t.bytes, m, brugt), FrameStatus::Malformed) << t.navn;
  }
  EXPECT_THROW(encodeChannelFrame({1, 0, 1, std::string(kMaxChannelSender + 1, 'x'), 1}), std::invalid_argument);
}

class Kanal : public ::testing::Test {
 protected:
  quarel::testing::TempDir dir;
  // Needs dir to be built first, so the order of these two members matters.
  std::string sti = dir.file("QuarelRada2014.1.sock");
  std::atomic<int> modtaget{0};

  // Plays the receiving program: kind 2 is a notice and gets no answer, other kinds get their code
  // plus 217, so 144 comes back as 361. The id is left at 0 for the server to fill in from the
  // request.
  ChannelServer::Handler Svarer() {
    return [this](const ChannelMessage& r) -> std::optional<ChannelMessage> {
      ++modtaget;
      if (r.kind == 2) return std::nullopt;
      ChannelMessage svar = Besked(r.kind, r.code + 217, 0);
      return svar;
    };
  }
};

TEST_F(Kanal, AnswersARequestOnItsConnectionWithItsId) {
  ServerTraad s(sti, Svarer());
  const std::optional<ChannelMessage> svar = channelRequest(sti, Besked(7, 144, 99), 3000);
  ASSERT_TRUE(svar);
  EXPECT_EQ(svar->requestId, 99u);
  EXPECT_EQ(svar->code, 361u);
  // A notice is delivered and not answered.
  EXPECT_TRUE(channelNotify(sti, Besked(2, 0, 100), 3000));
  // Delivered does not mean handled: the notice may still wait for the server's next poll, so up
  // to 200 pauses of 5 ms are allowed.
  for (int i = 0; i < 200 && modtaget < 2; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(modtaget, 2);
  // A request nobody answers times out.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(channelRequest(sti, Besked(2, 0, 101), 200));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// A request whose answer needs the caller's own loop: the server lives on the caller's thread and is
// only served by the work done while waiting.
TEST_F(Kanal, ARequestThatKeepsTheCallersWorkGoingGetsTheAnswerItsOwnLoopGives) {
  ChannelServer server(sti, Svarer());
  int runder = 0;
  // The last argument runs again and again while the request waits; without its poll the server on
  // this thread would never see the message.
  const auto svar = channelRequest(sti, Besked(7, 144, 77), 5000, [&] {
    ++runder;
    server.poll();
  });
  ASSERT_TRUE(svar);
  EXPECT_EQ(svar->requestId, 77u);
  EXPECT_EQ(svar->code, 361u);
  EXPECT_GE(runder, 1);

  // Nobody answers: the work goes on throughout, and the wait ends at its time.
  ChannelServer stum(sti + "2", [](const ChannelMessage&) { return std::optional<ChannelMessage>(); });
  runder = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(channelRequest(stum.socketPath(), Besked(2, 144, 78), 300, [&] {
    ++runder;
    stum.poll();
  }));
  const auto varighed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(varighed, 290ms);
  EXPECT_LT(varighed, 2s);
  EXPECT_GE(runder, 5);
}

TEST_F(Kanal, ClosesOnAnOversizedOrMalformedFrameBeforeTheHandlerSeesIt) {
  ServerTraad s(sti, Svarer());
  std::string stor = encodeChannelFrame(Besked(1, 0, 1));
  // The third length byte weighs 65,536, which is added to the 28 already there.
  stor[2] = 1;  // 65,564 bytes announced
  std::string skaev = encodeChannelFrame(Besked(1, 0, 1));
  // Claims a name of 3 bytes where 12 follow, so the parts no longer add up to the announced
  // length.
  skaev[14] = 3;
  for (const std::string& bytes : {stor, skaev}) {
    const int fd = RaaForbindelse(sti);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    EXPECT_TRUE(LukketAfServer(fd));
    ::close(fd);
  }
  EXPECT_EQ(modtaget, 0);
}

TEST_F(Kanal, ClosesAConnectionThatSendsNothingCompleteInTime) {
  // Polled by hand and not from a thread, so the test decides when the server gets to look at the
  // clock.
  ChannelServer server(sti, Svarer());
  server.setTimeoutMs(50);
  const int fd = RaaForbindelse(sti);
  ASSERT_GE(fd, 0);
  ::send(fd, "\x1C\x00", 2, MSG_NOSIGNAL);
  server.poll();
  EXPECT_EQ(server.openConnections(), 1u);
  EXPECT_GE(server.msUntilNextTimeout(), 0);
  std::this_thread::sleep_for(80ms);
  // The limit of 50 ms has passed, but the connection is closed only when the server is polled
  // again.
  server.poll();
  EXPECT_EQ(server.openConnections(), 0u);
  EXPECT_TRUE(LukketAfServer(fd));
  ::close(fd);
}

// The peer check: tests run as root, so a child can become another user.
TEST_F(Kanal, APeerOfAnotherUserIsNeitherReadNorAnswered) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ::chmod(dir.path().c_str(), 0777);
  {
    // Folder and socket are opened to everyone, so the connect succeeds and the refusal has to
    // come from the server's look at its peer.
    ServerTraad s(sti, Svarer());
    ::chmod(sti.c_str(), 0777);
    // The child has no polling thread, since fork copies only the calling one, and it leaves
    // through _exit so that the server's destructor is not run there.
    const pid_t barn = ::fork();
    if (barn == 0) {
      // The group goes first, because after giving up the root user id the process may no longer
      // change it. Each exit code tells which step failed.
      if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) ::_exit(3);
      const int fd = RaaForbindelse(sti);
      if (fd < 0) ::_exit(4);
      const std::string b = encodeChannelFrame(Besked(7, 144, 5));
      ::send(fd, b.data(), b.size(), MSG_NOSIGNAL);
      ::_exit(LukketAfServer(fd) ? 0 : 5);
    }
    int status = 0;
    ::waitpid(barn, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(modtaget, 0);
  }

  // And the other way round: a listener of another user gets nothing sent.
  const std::string fremmed = dir.file("Fremmed.2.sock");
  int ror[2];
  ASSERT_EQ(::pipe(ror), 0);
  const pid_t barn = ::fork();
  if (barn == 0) {
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) ::_exit(3);
    // Whatever goes wrong ends the child here: a fork that went on into the tests would leave this
    // process waiting on the pipe for ever.
    try {
      int antal = 0;
      ChannelServer server(fremmed, [&](const ChannelMessage&) {
        ++antal;
        return std::optional<ChannelMessage>(Besked(1, 1, 0));
      });
      ::chmod(fremmed.c_str(), 0777);
      ::write(ror[1], "k", 1);
      // 300 rounds of at least 2 ms keep the listener alive for 600 ms, past the 300 ms that the
      // request may take. The count of messages then becomes the exit status, so 0 means that
      // nothing came in.
      for (int i = 0; i < 300; ++i) {
        server.poll();
        ::usleep(2000);
      }
      ::_exit(antal);
    } catch (...) {
      ::_exit(100);
    }
  }
  ::close(ror[1]);
  char k;
  // The parent's own write end is closed by now, so a child that dies early gives an end of file
  // here and not an endless wait.
  const bool lytter = ::read(ror[0], &k, 1) == 1;
  if (lytter) {
    EXPECT_FALSE(channelRequest(fremmed, Besked(7, 144, 6), 300));
  }
  int status = 0;
  ::waitpid(barn, &status, 0);
  ::close(ror[0]);
  ASSERT_TRUE(lytter) << "the foreign listener did not start";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the foreign listener received a frame";
}

TEST(ChannelFolder, IsPrivateAndRefusesWhatIsNotItsOwnFolder) {
  quarel::testing::TempDir dir;
  {
    quarel::testing::ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path());
    const std::string mappe = channelFolder();
    EXPECT_EQ(mappe, dir.file("quarel"));
    struct stat st {};
    ASSERT_EQ(::lstat(mappe.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    // A folder of ours that others could enter is made private again.
    ::chmod(mappe.c_str(), 0755);
    channelFolder();
    ::lstat(mappe.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  // A link where the folder should be is refused, whatever it points to.
  const std::string maal = dir.file("andet");
  std::filesystem::create_directory(maal);
  const std::string link = dir.file("link/quarel");
  std::filesystem::create_directory(dir.file("link"));
  std::filesystem::create_directory_symlink(maal, link);
  EXPECT_THROW(ensurePrivateFolder(link), ChannelError);
  quarel::testing::writeFileBytes(dir.file("en fil"), "x");
  EXPECT_THROW(ensurePrivateFolder(dir.file("en fil")), ChannelError);
  if (::geteuid() == 0) {
    const std::string fremmed = dir.file("fremmed");
    std::filesystem::create_directory(fremmed);
    ASSERT_EQ(::chown(fremmed.c_str(), 65534, 65534), 0);
    EXPECT_THROW(ensurePrivateFolder(fremmed), ChannelError);
  }
}

TEST(PrivateFolderTree, MissingPartsAreMadePrivateAndTheFolderItselfIsTightened) {
  quarel::testing::TempDir dir;
  // Gives 07777 when the entry cannot be read, a value that none of the checks below expects.
  const auto tilstand = [](const std::string& sti) {
    struct stat st {};
    return ::lstat(sti.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
  };
  EXPECT_TRUE(ensurePrivateFolderTree(dir.file("a/b")));
  EXPECT_EQ(tilstand(dir.file("a")), 0700u);
  EXPECT_EQ(tilstand(dir.file("a/b")), 0700u);
  // An existing parent keeps its rights; the folder itself does not.
  ::chmod(dir.file("a").c_str(), 0755);
  ::chmod(dir.file("a/b").c_str(), 0775);
  EXPECT_TRUE(ensurePrivateFolderTree(dir.file("a/b")));
  EXPECT_EQ(tilstand(dir.file("a")), 0755u);
  EXPECT_EQ(tilstand(dir.file("a/b")), 0700u);
  std::filesystem::create_directory_symlink(dir.file("a"), dir.file("link"));
  EXPECT_FALSE(ensurePrivateFolderTree(dir.file("link")));
  EXPECT_EQ(tilstand(dir.file("a")), 0755u) << "what the link points to is left alone";
}

TEST(ChannelFolder, FindsTheListeningPeersAndForgetsDeadOnes) {
  quarel::testing::TempDir dir;
  quarel::testing::ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path());
  const std::string mappe = channelFolder();
  ChannelServer levende(mappe + "/Prog.424242.sock", [](const ChannelMessage&) { return std::nullopt; });
  // What a program of a process that no longer exists left behind.
  {
    // Gone at the end of this block, so nothing listens under the name when the peers are looked
    // up.
    ChannelServer doed(mappe + "/Prog.999999999.sock", [](const ChannelMessage&) { return std::nullopt; });
  }
  ::close(::open((mappe + "/Prog.999999998.sock").c_str(), O_CREAT | O_WRONLY, 0600));
  // The pid matches the number in the file name, and looking for peers also removes the leftover
  // file that nobody listens on.
  const std::vector<ChannelPeer> peers = channelPeers("Prog");
  ASSERT_EQ(peers.size(), 1u);
  EXPECT_EQ(peers[0].pid, 424242u);
  EXPECT_EQ(peers[0].socketPath, mappe + "/Prog.424242.sock");
  EXPECT_FALSE(std::filesystem::exists(mappe + "/Prog.999999998.sock"));
  EXPECT_TRUE(channelPeers("Andet").empty());
}

TEST(ChannelFolder, ABroadcastReachesEveryOtherProgramOnce) {
  quarel::testing::TempDir dir;
  quarel::testing::ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path());
  const std::string mappe = channelFolder();
  std::vector<std::uint32_t> faaet;
  auto modtag = [&](const ChannelMessage& m) -> std::optional<ChannelMessage> {
    faaet.push_back(m.code);
    return std::nullopt;
  };
  ChannelServer prog(mappe + "/Prog.424242.sock", modtag);
  ChannelServer andet(mappe + "/QuarelPR2014.434343.sock", modtag);
  // Carries the real pid of this process, which is what sets it apart from the other two.
  ChannelServer egen(mappe + "/Egen." + std::to_string(::getpid()) + ".sock", modtag);
  // An empty name matches every program, and of the three servers the own one is left out.
  EXPECT_EQ(channelPeers("").size(), 2u);
  EXPECT_EQ(channelBroadcast(channelMessage(4, 7), 1000), 2);
  for (int i = 0; i < 50 && faaet.size() < 2; ++i) {
    for (ChannelServer* s : {&prog, &andet, &egen}) s->poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(faaet, (std::vector<std::uint32_t>{7, 7})) << "not to this program itself";
}

TEST(SingleInstance, TheSecondHolderIsRefusedUntilTheFirstLetsGo) {
  quarel::testing::TempDir dir;
  // Held through a pointer so that reset can let go of the lock in the middle of the test.
  auto foerste = std::make_unique<SingleInstanceLock>("QUARELRADA2014", dir.path());
  EXPECT_TRUE(foerste->acquired());
  EXPECT_EQ(foerste->path(), dir.file("QUARELRADA2014"));
  EXPECT_FALSE(SingleInstanceLock("QUARELRADA2014", dir.path()).acquired());
  foerste.reset();
  EXPECT_TRUE(SingleInstanceLock("QUARELRADA2014", dir.path()).acquired());
}

}  // namespace
}  // namespace quarel::platform
