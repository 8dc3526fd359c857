// The bytes a peer sends over the message channel: decoded frame by frame as the reader takes them, each
// complete frame encoded again, and the same bytes sent to a listening program, which answers the
// requests it can read and closes on a bad frame. A decoded frame must encode to the bytes it came from,
// and the program must answer every request before a bad frame.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "platform/message_channel.h"

namespace {

using namespace quarel;
namespace p = quarel::platform;

// A listening program in a channel folder of the process, answering every request with its own code.
struct Lytter {
  std::unique_ptr<p::ChannelServer> server;
  int besvaret = 0;
  Lytter() {
    ::setenv("XDG_RUNTIME_DIR", (fuzz::WorkFolder() + "/run").c_str(), 1);
    p::ensurePrivateFolder(fuzz::WorkFolder() + "/run");
    server = std::make_unique<p::ChannelServer>(p::channelFolder() + "/Fuzz.1.sock", [this](const p::ChannelMessage& m) {
      ++besvaret;
      p::ChannelMessage svar = p::channelMessage(m.kind, m.code);
      svar.requestId = m.requestId;
      return std::optional<p::ChannelMessage>(svar);
    });
  }
};

int Forbind(const std::string& sti) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un adr{};
  adr.sun_family = AF_UNIX;
  sti.copy(adr.sun_path, sizeof adr.sun_path - 1);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&adr), sizeof adr) != 0) fuzz::Finding("no connection");
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Lytter lytter;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The reader: frame after frame until the bytes run out or one is bad.
  std::size_t at = 0, hele = 0;
  for (;;) {
    p::ChannelMessage m;
    std::size_t brugt = 0;
    const p::FrameStatus s = p::decodeChannelFrame(bytes.substr(at), m, brugt);
    if (s != p::FrameStatus::Complete) break;
    if (brugt == 0 || brugt > size - at) fuzz::Finding("a frame took more than it was given");
    if (p::encodeChannelFrame(m) != bytes.substr(at, brugt)) fuzz::Finding("a frame did not encode back to its bytes");
    at += brugt;
    ++hele;
  }

  // The listening program, given the same bytes at once; the connection is closed after them.
  lytter.besvaret = 0;
  const int fd = Forbind(lytter.server->socketPath());
  std::size_t sendt = 0;
  while (sendt < size) {
    const ssize_t n = ::send(fd, data + sendt, size - sendt, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n <= 0) break;  // the program closed on a bad frame, or its buffer is full: it reads what it got
    sendt += static_cast<std::size_t>(n);
    lytter.server->poll();
  }
  ::shutdown(fd, SHUT_WR);
  const auto slut = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (lytter.server->openConnections() > 0 && std::chrono::steady_clock::now() < slut) lytter.server->poll();
  if (lytter.server->openConnections() > 0) fuzz::Finding("a connection that sent everything stays open");
  ::close(fd);
  if (sendt == size && lytter.besvaret < static_cast<int>(hele))
    fuzz::Finding("a request read by the reader went unanswered");
  return 0;
}
