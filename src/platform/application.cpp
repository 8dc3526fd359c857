/*
 * Holds the program's title and decides whether a screen can be opened by connecting to the
 * display that the environment names. screenForUser turns away platforms without visible windows
 * and leaves the rest to screenToOpen, which tries X11 before Wayland. The X11 attempts for one
 * display share a single deadline and need a byte of the server's answer, while for Wayland an
 * accepted connection is enough.
 */
#include "platform/application.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/folders.h"

namespace quarel::platform {
namespace {

std::string g_title;

std::string variable(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}

// Owns a descriptor so that every return path closes it. A negative one, from a failed socket(),
// may be held and is not closed. Two copies would close the same number twice, hence no copying.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // A deadline already passed must give 0, because poll takes a negative timeout as waiting for
  // ever.
  return left > 0 ? static_cast<int>(left) : 0;
}

// Connects without blocking beyond the deadline; the socket is left non-blocking.
bool connectBy(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  if (::connect(fd, address, length) == 0) return true;
  if (errno != EINPROGRESS && errno != EAGAIN) return false;
  pollfd p{fd, POLLOUT, 0};
  if (::poll(&p, 1, remainingMs(deadline)) != 1) return false;
  int error = 0;
  socklen_t size = sizeof error;
  // Writability only says that the attempt has ended, and a refused connection wakes poll too;
  // SO_ERROR tells which it was.
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// Sends the opening of an X11 connection (little-endian, protocol 11.0, no authorisation) and waits for
// the first byte of the server's answer: failed, success or authenticate, all an answer.
bool x11Answers(int fd, Clock::time_point deadline) {
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::size_t sent = 0;
  while (sent < sizeof setup) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, remainingMs(deadline)) != 1) return false;
    // MSG_NOSIGNAL turns a connection closed by the server into an error here; otherwise SIGPIPE
    // could end the program. A short send advances sent, and the loop sends the rest.
    const ssize_t n = ::send(fd, setup + sent, sizeof setup - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, remainingMs(deadline)) != 1) return false;
    unsigned char answer = 0;
    const ssize_t n = ::recv(fd, &answer, 1, 0);
    if (n == 1) return answer <= 2;
    // End of stream is tested before errno, which recv does not set when it returns 0.
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) return false;
  }
}

bool unixConnect(const std::string& path, bool abstract, Clock::time_point deadline, bool speakX11) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  // One byte stays free for the terminating zero of a file path; for an abstract name the offset
  // already counts its leading zero byte.
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  // The kernel takes an abstract name by its length, so a counted trailing zero would make it
  // another name. For "/tmp/.X11-unix/X0", 17 characters, both forms add 18 bytes to the offset of
  // sun_path: a leading zero or a trailing one.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  const Socket s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (s.get() < 0 || !connectBy(s.get(), reinterpret_cast<const sockaddr*>(&address), length, deadline)) return false;
  return !speakX11 || x11Answers(s.get(), deadline);
}

bool tcpX11(const std::string& host, int display, Clock::time_point deadline) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // Display n listens on port 6000 + n, so display 10 gives 6010. The stream hint keeps the same
  // address from coming back once per socket type.
  if (::getaddrinfo(host.c_str(), std::to_string(6000 + display).c_str(), &hints, &found) != 0) return false;
  bool answered = false;
  for (const addrinfo* a = found; a != nullptr && !answered && remainingMs(deadline) > 0; a = a->ai_next) {
    const Socket s(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
    answered = s.get() >= 0 && connectBy(s.get(), a->ai_addr, a->ai_addrlen, deadline) && x11Answers(s.get(), deadline);
  }
  ::freeaddrinfo(found);
  return answered;
}

// A QT_QPA_PLATFORM value names the platform, with its options after a colon.
bool isPlatform(const std::string& value, const char* name) {
  // The colon keeps longer names apart: "minimal:x" is "minimal", but "minimalegl" is not.
  return value == name || value.rfind(std::string(name) + ":", 0) == 0;
}

}  // namespace

std::string applicationTitle() {
  if (!g_title.empty()) return g_title;
  const std::string exe = programPath();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. Only the
  // last extension goes below: "a.b.exe" becomes "a.b".
  const std::string name = exe.substr(exe.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

void setApplicationTitle(const std::string& title) { g_title = title; }

bool x11DisplayAnswers(const std::string& display, std::chrono::milliseconds wait) {
  // [host]:number[.screen], the host "unix" or none meaning this machine's socket.
  const auto colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  std::string number = display.substr(colon + 1);
  if (const auto dot = number.find('.'); dot != std::string::npos) number.resize(dot);
  // At most six digits keeps both atoi and the later 6000 + n within int. For ":0.1" the screen
  // part is already cut off, leaving "0".
  if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const int n = std::atoi(number.c_str());
  const Clock::time_point deadline = Clock::now() + wait;
  if (host.empty() || host == "unix") {
    const std::string socket = "/tmp/.X11-unix/X" + number;
    // The abstract socket is tried first, then the one in the file system. TCP to this machine
    // follows only when no host was given, and each later attempt has just the time that is left.
    return unixConnect(socket, true, deadline, true) || unixConnect(socket, false, deadline, true) ||
           (host.empty() && tcpX11("localhost", n, deadline));
  }
  return tcpX11(host, n, deadline);
}

bool waylandDisplayAnswers(const std::string& display) {
  // A relative name such as "wayland-0" is looked up in XDG_RUNTIME_DIR; without that folder the
  // path stays empty and the answer is false.
  const std::string path = !display.empty() && display.front() == '/' ? display
                           : variable("XDG_RUNTIME_DIR").empty() ? std::string()
                                                                  : joinPath(variable("XDG_RUNTIME_DIR"), display);
  return !path.empty() && unixConnect(path, false, Clock::now() + std::chrono::seconds(2), false);
}

ScreenCheck screenForUser(std::chrono::milliseconds wait) {
  const std::string qpa = variable("QT_QPA_PLATFORM");
  for (const char* blind : {"offscreen", "minimal", "minimalegl"})
    if (isPlatform(qpa, blind))
      return {false, "QT_QPA_PLATFORM=" + qpa + " viser ingen vinduer for en bruger"};
  return screenToOpen(wait);
}

ScreenCheck screenToOpen(std::chrono::milliseconds wait) {
  const std::string qpa = variable("QT_QPA_PLATFORM");
  const std::string x11 = variable("DISPLAY"), wayland = variable("WAYLAND_DISPLAY");
  // The bare prefix also accepts variants such as "wayland-egl", which isPlatform would refuse.
  const bool wantsX11 = isPlatform(qpa, "xcb"), wantsWayland = qpa.rfind("wayland", 0) == 0;
  const bool other = !qpa.empty() && !wantsX11 && !wantsWayland;
  // A platform of its own (offscreen, a framebuffer, VNC) is Qt's to open.
  if (other) return {true, {}};
  if (!wantsWayland && !x11.empty() && x11DisplayAnswers(x11, wait)) return {true, {}};
  if (!wantsX11 && !wayland.empty() && waylandDisplayAnswers(wayland)) return {true, {}};
  // True when each window system is ruled out, by QT_QPA_PLATFORM or by an unset variable, so
  // nothing was tried. Past this point at least one display was tried without an answer, and the
  // text names those: "DISPLAY=:0 og WAYLAND_DISPLAY=wayland-0" when both were.
  if ((wantsWayland || x11.empty()) && (wantsX11 || wayland.empty()))
    return {false, wantsX11 ? "der er ingen skærm (DISPLAY er ikke sat)"
                   : wantsWayland ? "der er ingen skærm (WAYLAND_DISPLAY er ikke sat)"
                                  : "der er ingen skærm (hverken DISPLAY eller WAYLAND_DISPLAY er sat)"};
  std::string which;
  if (!wantsWayland && !x11.empty()) which = "DISPLAY=" + x11;
  if (!wantsX11 && !wayland.empty()) which += (which.empty() ? "" : " og ") + ("WAYLAND_DISPLAY=" + wayland);
  return {false, "skærmen " + which + " svarer ikke"};
}

}  // namespace quarel::platform
