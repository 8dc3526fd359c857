/*
 * Passes small framed messages between the running programs of one user over Unix stream sockets,
 * one socket file for each listener. The listener has no thread of its own: its owner calls poll,
 * which accepts, reads, runs the handler, sends answers and closes connections whose time is up. A
 * sender finds listeners by the file names in channelFolder, connects and writes a frame; for a
 * request it then reads until an answer with the same request id arrives. Both ends share one
 * encoder and decoder and check the user id of the process at the other end. Deadlines run on the
 * steady clock, so setting the system time does not move them.
 */
#include "platform/message_channel.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/folders.h"

namespace quarel::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Numbers go low byte first whatever the machine's own order: 0x1234 becomes 34 12.
void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must know that two bytes are there, as b[at] is not checked. The casts keep bytes
// above 127 from turning negative.
std::uint16_t get16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Starts with the highest byte, so 01 02 00 00 gives 0x0201 = 513.
std::uint32_t get32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Reads errno, so it must be called before another system call can change it.
std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Sole owner of a descriptor, closed on every way out of a scope, throws included. Copying is
// ruled out because two owners would close the same number twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor over: from here on the caller has to close it.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool socketAddress(const std::string& path, sockaddr_un& addr) {
  addr = sockaddr_un{};
  addr.sun_family = AF_UNIX;
  // The terminating zero must fit too: with the 108 bytes Linux gives sun_path, a path of 107
  // bytes passes and one of 108 is refused.
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// The peer of a connected socket runs as this user.
bool peerIsSameUser(int fd) {
  // The kernel supplies these credentials; the senderPid in a frame is only what the sender wrote
  // there.
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
  return cred.uid == ::geteuid();
}

int remainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // The time left is worked out anew each round, so signals do not lengthen the wait. A hang-up
    // or socket error also makes poll return above zero; the send or recv that follows then
    // reports it.
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, remainingMs(deadline));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

bool writeAll(int fd, std::string_view bytes, Clock::time_point deadline) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A stream socket may take only part of the bytes, hence done. MSG_NOSIGNAL turns a peer that
    // has hung up into an error return instead of a SIGPIPE, which by default ends the process.
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline)) continue;
    return false;
  }
  return true;
}

// A connected socket to a peer of this user, or -1.
int connectTo(const std::string& socketPath, Clock::time_point deadline) {
  sockaddr_un addr;
  if (!socketAddress(socketPath, addr)) return -1;
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return -1;
  while (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    if (errno == EINTR) continue;
    // A listener whose queue is full refuses at once; try again until the deadline.
    if (errno != EAGAIN || remainingMs(deadline) == 0) return -1;
    ::poll(nullptr, 0, 10);
  }
  // Checked before the descriptor is handed out, so no frame is written to a listener of another
  // user.
  if (!peerIsSameUser(fd.get())) return -1;
  return fd.release();
}

std::atomic<std::uint32_t>& requestCounter() {
  // Starting from the process id spreads the ids of different programs: pid 1000 starts at 4096000
  // and first gives 4096001, while pid 1001 starts 4096 higher.
  static std::atomic<std::uint32_t> counter{static_cast<std::uint32_t>(::getpid()) << 12};
  return counter;
}

std::string& programNameOverride() {
  static std::string name;
  return name;
}

}  // namespace

// Layout: length (4 bytes), kind (2), code (4), request id (4), name length (2), name, pid (4).
// The length counts what follows it. A sender of three letters makes a frame of 23 bytes.
std::string encodeChannelFrame(const ChannelMessage& m) {
  if (m.sender.size() > kMaxChannelSender) throw std::invalid_argument("channel sender name too long");
  std::string out;
  out.reserve(4 + kChannelFixedBytes + m.sender.size());
  put32(out, static_cast<std::uint32_t>(kChannelFixedBytes + m.sender.size()));
  put16(out, m.kind);
  put32(out, m.code);
  put32(out, m.requestId);
  put16(out, static_cast<std::uint16_t>(m.sender.size()));
  out += m.sender;
  put32(out, m.senderPid);
  return out;
}

// Sets m and consumed only when it answers Complete; the caller then removes consumed bytes from
// the front of its buffer, where the next frame may already begin.
FrameStatus decodeChannelFrame(std::string_view b, ChannelMessage& m, std::size_t& consumed) {
  if (b.size() < 4) return FrameStatus::Incomplete;
  const std::uint32_t length = get32(b, 0);
  // The length is bounded before anything waits for it, so a wrong number is refused at once
  // instead of being collected for.
  if (length < kChannelFixedBytes || length > kMaxChannelFrame) return FrameStatus::Malformed;
  // The name's length is known before the rest arrives.
  if (b.size() >= 4 + 12) {
    // Both lengths must agree, because the pid is read behind the name, at 16 + nameLength, and
    // would otherwise lie outside the frame.
    const std::size_t nameLength = get16(b, 4 + 10);
    if (kChannelFixedBytes + nameLength != length) return FrameStatus::Malformed;
  }
  if (b.size() < 4 + static_cast<std::size_t>(length)) return FrameStatus::Incomplete;
  const std::size_t nameLength = get16(b, 4 + 10);
  m.kind = get16(b, 4);
  m.code = get32(b, 6);
  m.requestId = get32(b, 10);
  m.sender.assign(b.substr(16, nameLength));
  m.senderPid = get32(b, 16 + nameLength);
  consumed = 4 + static_cast<std::size_t>(length);
  return FrameStatus::Complete;
}

void ensurePrivateFolder(const std::string& path) {
  const int fejl = makePrivateFolder(path);
  if (fejl == 0) return;
  // errnoText reads errno, which the close inside makePrivateFolder may have changed since the
  // failure.
  errno = fejl;
  if (fejl == ENOTDIR)
    throw ChannelError(errnoText("Mappen til beskeder mellem programmerne er ikke en mappe: " + path));
  if (fejl == EPERM) throw ChannelError("Mappen til beskeder mellem programmerne tilhører en anden bruger: " + path);
  throw ChannelError(
      errnoText("Mappen til beskeder mellem programmerne kan ikke oprettes eller gøres privat: " + path));
}

namespace {

// Holds the explanation that belongs to the latest channelFolder call that returned a folder;
// empty when there is nothing to tell.
std::string& channelNotice() {
  static std::string notice;
  return notice;
}

// Makes the folder when missing; empty when it is a folder of this user with mode 0700, else what is
// wrong with it. Nothing is changed on a folder that was there already: others may have used it.
std::string sharedFolderProblem(const std::string& path) {
  const bool made = ::mkdir(path.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) return errnoText("kan ikke oprettes");
  // The checks and the fchmod below work on this one open folder, so they cannot concern different
  // folders if the name is changed in between.
  Fd dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.get() < 0) return "er en henvisning eller ikke en mappe";
  struct stat st {};
  if (::fstat(dir.get(), &st) != 0) return errnoText("kan ikke undersøges");
  if (st.st_uid != ::geteuid()) return "tilhører en anden bruger";
  // The umask may have taken bits off the mode given to mkdir, so a folder made here is set to
  // exactly 0700.
  if (made && (st.st_mode & 07777) != 0700) ::fchmod(dir.get(), 0700);
  else if ((st.st_mode & 07777) != 0700) return "er ikke privat (den har ikke rettighederne 0700)";
  return {};
}

}  // namespace

// Tries "quarel" in $XDG_RUNTIME_DIR, then "quarel-<uid>" in the temporary folder, then
// ~/.quarel/run. The choice is made anew at each call and depends on the environment, so programs
// that end up with different folders do not find each other.
std::string channelFolder() {
  std::string passed;  // the runtime folder that could not be used, and why
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    const std::string folder = joinPath(runtime, "quarel");
    try {
      ensurePrivateFolder(folder);
      channelNotice().clear();
      return folder;
    } catch (const ChannelError& e) {
      passed = std::string(e.what()) + ". ";
    }
  }
  const std::string shared = joinPath(tempFolder(), "quarel-" + std::to_string(::geteuid()));
  const std::string problem = sharedFolderProblem(shared);
  if (problem.empty()) {
    // Without a runtime folder in the environment this place is the ordinary one, and no notice is
    // left.
    channelNotice() = passed.empty() ? std::string()
                                     : passed + "Programmets lås og beskederne mellem programmerne bruger i stedet " +
                                           "mappen " + shared + ".";
    return shared;
  }
  const std::string user = joinPath(userProfileFolder(), ".quarel");
  if (::mkdir(user.c_str(), 0700) != 0 && errno != EEXIST)
    throw ChannelError(errnoText("Mappen til beskeder mellem programmerne kan ikke oprettes: " + user));
  struct stat st {};
  // Here only type and owner are checked, and the mode of ~/.quarel is left alone; the folder
  // "run" inside it is the one made private.
  if (::lstat(user.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    throw ChannelError("Mappen " + shared + " " + problem + ", og " + user + " er ikke en mappe af denne bruger.");
  const std::string own = joinPath(user, "run");
  ensurePrivateFolder(own);
  channelNotice() = passed + "Mappen " + shared + " " + problem + ". Programmets lås og beskederne mellem " +
                    "programmerne bruger i stedet den private mappe " + own + ".";
  return own;
}

std::string channelFolderNotice() { return channelNotice(); }

std::uint32_t newChannelRequestId() {
  std::uint32_t id = ++requestCounter();
  // Zero is skipped when the counter wraps round: after 0xFFFFFFFF comes 1.
  if (id == 0) id = ++requestCounter();
  return id;
}

std::string channelProgramName() {
  if (!programNameOverride().empty()) return programNameOverride();
  const std::string path = programPath();
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Counts for messages and servers made afterwards; a server that exists keeps its socket path. An
// empty name brings back that of the executable.
void setChannelProgramName(const std::string& name) { programNameOverride() = name; }

ChannelMessage channelMessage(std::uint16_t kind, std::uint32_t code) {
  ChannelMessage m;
  m.kind = kind;
  m.code = code;
  m.requestId = newChannelRequestId();
  // Cut to the limit that encodeChannelFrame enforces by throwing.
  m.sender = channelProgramName().substr(0, kMaxChannelSender);
  m.senderPid = static_cast<std::uint32_t>(::getpid());
  return m;
}

// ---- the listening end

struct ChannelServer::Connection {
  Fd fd;
  // Bytes received but not yet decoded, since a frame may arrive in pieces.
  std::string buffer;
  // When poll closes the connection; time_point::min() marks a peer that has hung up.
  Clock::time_point deadline;
  explicit Connection(int f) : fd(f) {}
};

// The socket is named "<program>.<pid>.sock", the form that channelPeers takes apart again.
ChannelServer::ChannelServer(Handler handler)
    : ChannelServer(joinPath(channelFolder(), channelProgramName() + "." + std::to_string(::getpid()) + ".sock"),
                    std::move(handler)) {}

ChannelServer::ChannelServer(const std::string& socketPath, Handler handler)
    : path_(socketPath), handler_(std::move(handler)) {
  sockaddr_un addr;
  if (!socketAddress(path_, addr)) throw ChannelError("Stien til beskedsoklen er for lang: " + path_);
  Fd listenFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (listenFd.get() < 0) throw ChannelError(errnoText("Beskedsoklen kan ikke oprettes"));
  // A socket of this name is one that an ended process of the same id left behind.
  struct stat st {};
  // bind fails on a name that exists, so the old socket must go first. Anything other than a
  // socket is left in place, and bind then reports it.
  if (::lstat(path_.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(path_.c_str());
  if (::bind(listenFd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
    throw ChannelError(errnoText("Beskedsoklen kan ikke oprettes: " + path_));
  ::chmod(path_.c_str(), 0600);
  // Up to about 16 connections can wait between two calls of poll; beyond that connectTo gets
  // EAGAIN and tries again.
  if (::listen(listenFd.get(), 16) != 0) {
    ::unlink(path_.c_str());
    throw ChannelError(errnoText("Beskedsoklen kan ikke lytte: " + path_));
  }
  Fd ep(::epoll_create1(EPOLL_CLOEXEC));
  epoll_event ev{};
  // Level-triggered: input left unread is reported again at the next epoll_wait, which readFrom
  // relies on when it stops early.
  ev.events = EPOLLIN;
  ev.data.fd = listenFd.get();
  if (ep.get() < 0 || ::epoll_ctl(ep.get(), EPOLL_CTL_ADD, listenFd.get(), &ev) != 0) {
    ::unlink(path_.c_str());
    throw ChannelError(errnoText("Beskedsoklen kan ikke overvåges"));
  }
  // The destructor does not run when a constructor throws, so the members take over the
  // descriptors only after the last step that can fail.
  listen_ = listenFd.release();
  epoll_ = ep.release();
}

ChannelServer::~ChannelServer() {
  connections_.clear();
  if (epoll_ >= 0) ::close(epoll_);
  if (listen_ >= 0) ::close(listen_);
  ::unlink(path_.c_str());
}

// Takes connections until none is waiting. Other errors end the loop as well, and the next poll
// tries again.
void ChannelServer::accept() {
  for (;;) {
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Another user's program gets nothing read and nothing said.
    if (!peerIsSameUser(fd)) {
      ucred cred{};
      socklen_t len = sizeof cred;
      const bool known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0;
      ::close(fd);
      // Reports the other user's id to the callback, if one is set, or the highest unsigned value
      // when it could not be read.
      if (refused_) refused_(known ? static_cast<unsigned>(cred.uid) : static_cast<unsigned>(-1));
      continue;
    }
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = fd;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0) {
      ::close(fd);
      continue;
    }
    auto c = std::make_unique<Connection>(fd);
    // The time runs from the accept, so a peer that connects and stays silent is closed too.
    c->deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    connections_.push_back(std::move(c));
  }
}

// Erasing the entry destroys the Connection and closes its descriptor, so a caller must not touch
// its reference afterwards. The descriptor leaves the epoll set first, while it is still open.
void ChannelServer::closeConnection(int fd) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  for (auto it = connections_.begin(); it != connections_.end(); ++it)
    if ((*it)->fd.get() == fd) {
      connections_.erase(it);
      return;
    }
}

void ChannelServer::readFrom(Connection& c) {
  // Kept apart from c, which is gone once closeConnection has run.
  const int fd = c.fd.get();
  char chunk[512];
  for (;;) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      c.buffer.append(chunk, static_cast<std::size_t>(n));
      // Bounds what one peer can pile up in a single call; the frames gathered so far are handled
      // first, and the rest waits in the socket.
      if (c.buffer.size() > 4 * (4 + kMaxChannelFrame)) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // The peer hung up (or the socket failed): what it sent completely is still answered below.
    c.deadline = Clock::time_point::min();
    break;
  }
  // One read may bring several frames; they are answered in the order they came, and an unfinished
  // one stays in the buffer.
  for (;;) {
    ChannelMessage request;
    std::size_t used = 0;
    const FrameStatus status = decodeChannelFrame(c.buffer, request, used);
    if (status == FrameStatus::Malformed) {
      closeConnection(fd);
      return;
    }
    if (status == FrameStatus::Incomplete) break;
    c.buffer.erase(0, used);
    std::optional<ChannelMessage> answer;
    // While this is set poll returns at once, so a handler that calls it cannot change
    // connections_ under the reference c.
    inHandler_ = true;
    try {
      answer = handler_(request);
    } catch (...) {
      // Must be reset before the exception leaves, or each later poll would return without doing
      // anything.
      inHandler_ = false;
      closeConnection(fd);
      throw;
    }
    inHandler_ = false;
    if (answer) {
      // channelRequest passes over answers with another id, so the handler need not set it.
      answer->requestId = request.requestId;
      const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
      if (!writeAll(fd, encodeChannelFrame(*answer), deadline)) {
        closeConnection(fd);
        return;
      }
    }
    // Only a complete frame earns more time; a peer that sends single bytes still runs out of it.
    // The mark of a hung-up peer must stay, as the test below the loop needs it.
    if (c.deadline != Clock::time_point::min()) c.deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
  }
  if (c.deadline == Clock::time_point::min()) closeConnection(fd);
}

void ChannelServer::poll() {
  if (inHandler_) return;
  epoll_event events[16];
  for (;;) {
    // A timeout of 0 makes this a look without waiting; the owner does the waiting, for which
    // msUntilNextTimeout gives the limit.
    const int n = ::epoll_wait(epoll_, events, 16, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (int i = 0; i < n; ++i) {
      const int fd = events[i].data.fd;
      if (fd == listen_) {
        accept();
        continue;
      }
      for (auto& c : connections_)
        if (c->fd.get() == fd) {
          readFrom(*c);
          // The loop must end here, because readFrom may have erased the entry and made the loop's
          // iterators invalid.
          break;
        }
    }
  }
  const auto now = Clock::now();
  // Runs from the back, so that erasing one entry does not shift those still to be looked at.
  for (std::size_t i = connections_.size(); i-- > 0;)
    if (i < connections_.size() && connections_[i]->deadline <= now) closeConnection(connections_[i]->fd.get());
}

int ChannelServer::msUntilNextTimeout() const {
  // -1 is what poll and epoll_wait take as no time limit. Otherwise the nearest deadline counts:
  // 300 and 120 ms ahead give 120.
  if (connections_.empty()) return -1;
  Clock::time_point first = Clock::time_point::max();
  for (const auto& c : connections_) first = std::min(first, c->deadline);
  return remainingMs(first);
}

// ---- the sending end

std::vector<ChannelPeer> channelPeers(const std::string& program) {
  std::vector<ChannelPeer> peers;
  std::string folder;
  try {
    folder = channelFolder();
  } catch (const ChannelError&) {
    // Without a usable folder there are no peers to find; the caller gets an empty list, not an
    // error.
    return peers;
  }
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return peers;
  const std::string suffix = ".sock";
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    // The last dot divides name and pid, so a program name may hold dots itself: "a.b.77.sock"
    // gives "a.b" and 77.
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0) continue;
    const std::string navn = stem.substr(0, dot);
    if (!program.empty() && navn != program) continue;
    const std::string pidText = stem.substr(dot + 1);
    // Nine digits at most keep stoul from throwing and the number within both uint32_t and pid_t.
    if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos || pidText.size() > 9) continue;
    const auto pid = static_cast<std::uint32_t>(std::stoul(pidText));
    // The program itself is no peer, so a broadcast does not come back to its sender.
    if (pid == static_cast<std::uint32_t>(::getpid())) continue;
    const std::string path = joinPath(folder, name);
    // A socket that nobody listens on is what an ended program left.
    const int fd = connectTo(path, Clock::now() + std::chrono::milliseconds(200));
    if (fd < 0) {
      // Signal 0 is not delivered; it only tells whether the process exists. The socket file is
      // removed only when it does not, so a program that is merely busy keeps its file and is just
      // left out of this list.
      if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlink(path.c_str());
      continue;
    }
    ::close(fd);
    peers.push_back({navn, pid, path});
  }
  ::closedir(dir);
  return peers;
}

std::optional<ChannelMessage> channelRequest(const std::string& socketPath, const ChannelMessage& request,
                                             int timeoutMs) {
  return channelRequest(socketPath, request, timeoutMs, nullptr);
}

std::optional<ChannelMessage> channelRequest(const std::string& socketPath, const ChannelMessage& request,
                                             int timeoutMs, const std::function<void()>& whileWaiting, int sliceMs) {
  // One deadline covers connecting, writing and waiting for the answer together.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  Fd fd(connectTo(socketPath, deadline));
  if (fd.get() < 0) return std::nullopt;
  if (!writeAll(fd.get(), encodeChannelFrame(request), deadline)) return std::nullopt;
  std::string buffer;
  char chunk[512];
  for (;;) {
    ChannelMessage answer;
    std::size_t used = 0;
    // Decoding comes before waiting, because bytes left behind a skipped answer may already hold
    // the right one.
    const FrameStatus status = decodeChannelFrame(buffer, answer, used);
    if (status == FrameStatus::Malformed) return std::nullopt;
    if (status == FrameStatus::Complete) {
      buffer.erase(0, used);
      if (answer.requestId == request.requestId) return answer;
      continue;
    }
    if (whileWaiting) {
      // A short wait at a time, the caller's own work done between them, until the deadline.
      const auto slice = std::min(deadline, Clock::now() + std::chrono::milliseconds(sliceMs < 1 ? 1 : sliceMs));
      if (!waitFor(fd.get(), POLLIN, slice)) {
        if (remainingMs(deadline) == 0) return std::nullopt;
        // Time spent here counts against the deadline. A caller that polls its own server here
        // lets two programs ask each other at once without both waiting in vain.
        whileWaiting();
        continue;
      }
    } else if (!waitFor(fd.get(), POLLIN, deadline)) {
      return std::nullopt;
    }
    const ssize_t n = ::recv(fd.get(), chunk, sizeof chunk, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Zero means the peer closed the connection before a matching answer was complete.
    if (n <= 0) return std::nullopt;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

bool channelNotify(const std::string& socketPath, const ChannelMessage& notice, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  Fd fd(connectTo(socketPath, deadline));
  // True says that the whole frame was handed to the socket, not that the listener has handled it.
  return fd.get() >= 0 && writeAll(fd.get(), encodeChannelFrame(notice), deadline);
}

int channelBroadcast(const ChannelMessage& notice, int timeoutMs) {
  int sendt = 0;
  // The empty name takes in peers of every program. They are served one after another, each with
  // its own timeoutMs, so the limits add up.
  for (const ChannelPeer& peer : channelPeers(""))
    if (channelNotify(peer.socketPath, notice, timeoutMs)) ++sendt;
  return sendt;
}

}  // namespace quarel::platform
