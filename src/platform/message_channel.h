#pragma once
// Messages between the running programs of one user: the stand-in for the broadcast and registered
// window messages by which the programs of the suite reach each other.
//
// Every program that takes messages listens on a Unix domain socket of its own,
// "<program>.<process id>.sock", in the user's private channel folder (channelFolder()). A sender finds
// the programs it wants by that name, connects, and sends framed messages; an answer comes back on the
// same connection with the request's id. Both ends check the other's user id (SO_PEERCRED) before they
// read or send anything, so only programs of the same user talk to each other. A frame that is too
// large or malformed closes the connection; a connection that sends nothing complete in time is closed.
//
// A frame, little-endian:
//   u32 length of what follows (at most kMaxChannelFrame)
//   u16 kind       what the message is (channel_kind)
//   u32 code       the request or answer code of that kind
//   u32 request id an answer carries the id of its request
//   u16 n, then n bytes: the sender's program name (UTF-8, at most kMaxChannelSender bytes)
//   u32 the sender's process id

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::platform {

// The kinds of messages. A kind is given here once; its codes are the business of the programs that
// speak it.
namespace channel_kind {
// The running tax module is to show its main window (restored and raised); code 0, no answer.
inline constexpr std::uint16_t kBringForward = 1;
// The tax module and the accounting module: the calculation request ("Skatte beregninger 2014") and its
// fixed twin (4022), codes 144 calculate, 678 beep, answers 361 done and 344 not done; the screen request
// ("Vis QV:Zori skærmbilleder"), codes 144 x 65536 + 3526 ... 3528, answered by a broadcast of
// 361 x 65536 + 3526, 3527 or 3529; the reopen request (3031), code 361.
inline constexpr std::uint16_t kBeregning = 2;
inline constexpr std::uint16_t kBeregningFast = 3;
inline constexpr std::uint16_t kVisSkaerm = 4;
inline constexpr std::uint16_t kGenaabn = 5;
}  // namespace channel_kind

struct ChannelMessage {
  std::uint16_t kind = 0;
  std::uint32_t code = 0;
  std::uint32_t requestId = 0;
  std::string sender;           // the sending program's name
  std::uint32_t senderPid = 0;  // and its process id
  bool operator==(const ChannelMessage&) const = default;
};

inline constexpr std::size_t kMaxChannelSender = 255;
inline constexpr std::size_t kChannelFixedBytes = 2 + 4 + 4 + 2 + 4;
inline constexpr std::uint32_t kMaxChannelFrame = kChannelFixedBytes + kMaxChannelSender;

// The channel cannot be used: its folder is not private, a socket cannot be made, ...
class ChannelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The frame of a message; a sender name longer than kMaxChannelSender raises std::invalid_argument.
std::string encodeChannelFrame(const ChannelMessage& message);

enum class FrameStatus { Incomplete, Complete, Malformed };
// Reads the frame at the start of bytes. Complete: message filled and consumed set to the frame's size.
// Malformed: a length outside the limits, or a name length that does not fit the frame's length.
FrameStatus decodeChannelFrame(std::string_view bytes, ChannelMessage& message, std::size_t& consumed);

// The user's private channel folder, made when missing: "quarel" in $XDG_RUNTIME_DIR, or, when that
// variable is unset or names no folder of this user, "quarel-<uid>" in the temporary folder. The temporary folder is
// shared: when that name is taken by something that is not a folder of this user with mode 0700 (a link, another user's
// folder, a folder others may write), the folder ".quarel/run" in the user's profile folder is used
// instead, so that the lock and the channel are never shared with someone else. Raises ChannelError when
// no private folder can be had.
std::string channelFolder();
// Empty, or, after channelFolder() had to pass the shared folder by, the Danish note of why and of the
// folder used instead (for the log).
std::string channelFolderNotice();
// Makes path a folder of mode 0700 owned by this user. Raises ChannelError when something else is there
// (a link, a file, a folder of another user).
void ensurePrivateFolder(const std::string& path);

// A new request id (never 0) and a message from this program.
std::uint32_t newChannelRequestId();
ChannelMessage channelMessage(std::uint16_t kind, std::uint32_t code);
// The name under which this program sends and listens; the executable's file name unless set.
std::string channelProgramName();
void setChannelProgramName(const std::string& name);

// The listening end of a program. Single-threaded: poll() runs the handler on the calling thread.
class ChannelServer {
 public:
  // The answer to a request, or nothing (the sender waits in vain or does not wait).
  using Handler = std::function<std::optional<ChannelMessage>(const ChannelMessage& request)>;

  // Listens as channelProgramName() of this process in channelFolder().
  explicit ChannelServer(Handler handler);
  // Listens on socketPath (its folder must exist). Raises ChannelError.
  ChannelServer(const std::string& socketPath, Handler handler);
  // Stops listening and removes the socket.
  ~ChannelServer();
  ChannelServer(const ChannelServer&) = delete;
  ChannelServer& operator=(const ChannelServer&) = delete;

  // Readable whenever poll() has something to do; for an event loop to watch.
  int pollFd() const { return epoll_; }
  // Accepts, reads, answers and expires without waiting. A call from inside the handler does nothing.
  void poll();
  // Milliseconds until the oldest unfinished connection times out; -1 when none is open.
  int msUntilNextTimeout() const;
  // How long a connection may take to send a complete frame (default 2000 ms).
  void setTimeoutMs(int ms) { timeoutMs_ = ms; }
  // Told the user id of every peer that is refused because it runs as another user.
  void setRefusedPeerHandler(std::function<void(unsigned uid)> handler) { refused_ = std::move(handler); }

  const std::string& socketPath() const { return path_; }
  std::size_t openConnections() const { return connections_.size(); }

 private:
  struct Connection;
  void accept();
  void readFrom(Connection& c);
  void closeConnection(int fd);

  std::string path_;
  Handler handler_;
  int listen_ = -1;
  int epoll_ = -1;
  int timeoutMs_ = 2000;
  bool inHandler_ = false;
  std::function<void(unsigned)> refused_;
  std::vector<std::unique_ptr<Connection>> connections_;
};

// A program that listens in the channel folder.
struct ChannelPeer {
  std::string program;
  std::uint32_t pid = 0;
  std::string socketPath;
};
// The listening programs of that name other than this process, or of every name when program is empty;
// sockets nobody listens on any more are removed on the way.
std::vector<ChannelPeer> channelPeers(const std::string& program);

// Sends the request and waits up to timeoutMs for the answer with its id. Nothing when the peer is not
// there, is another user, times out, or answers with a bad frame.
std::optional<ChannelMessage> channelRequest(const std::string& socketPath, const ChannelMessage& request,
                                             int timeoutMs);
// The same, for a caller whose own events must go on meanwhile (a window's event loop, its own channel
// server): whileWaiting runs about every sliceMs until the answer comes or timeoutMs has passed.
std::optional<ChannelMessage> channelRequest(const std::string& socketPath, const ChannelMessage& request,
                                             int timeoutMs, const std::function<void()>& whileWaiting,
                                             int sliceMs = 20);
// Sends a message that is not answered; true when it was handed to the peer.
bool channelNotify(const std::string& socketPath, const ChannelMessage& notice, int timeoutMs);
// Sends the notice to every other listening program of this user; the number that took it.
int channelBroadcast(const ChannelMessage& notice, int timeoutMs);

}  // namespace quarel::platform
