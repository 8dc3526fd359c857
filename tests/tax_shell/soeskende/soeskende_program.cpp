// Stands in for a sibling module (the business or the accounting module) in the tax module's tests.
// Driven by its environment:
//   QUAREL_SOESKENDE_ARGS   a file that receives the arguments, one a line
//   QUAREL_SOESKENDE_BEREGN the channel name of the tax module: ask it to calculate (144) and write the
//                           answer's code into QUAREL_SOESKENDE_SVAR
//   QUAREL_SOESKENDE_LYT    listen as the accounting module until a screen answer arrives (at most 20
//                           s) and write its code and request id into QUAREL_SOESKENDE_SVAR
//   QUAREL_SOESKENDE_ANMOD  a channel socket: send it a calculation request (144), as the user of the id
//                           in QUAREL_SOESKENDE_BRUGER when that is set, and end with 11 when it answered
//   QUAREL_SOESKENDE_KODE   the exit code (default 0)

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/message_channel.h"

namespace p = quarel::platform;

namespace {

void Skriv(const char* fil, const std::string& tekst) {
  if (fil == nullptr) return;
  std::ofstream(fil) << tekst;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* fil = std::getenv("QUAREL_SOESKENDE_ARGS")) {
    std::ofstream ud(fil);
    for (int i = 1; i < argc; ++i) ud << argv[i] << '\n';
  }
  const char* svarFil = std::getenv("QUAREL_SOESKENDE_SVAR");
  p::setChannelProgramName("QuarelPR2014");
  if (const char* sokkel = std::getenv("QUAREL_SOESKENDE_ANMOD")) {
    if (const char* bruger = std::getenv("QUAREL_SOESKENDE_BRUGER")) {
      const auto id = static_cast<unsigned>(std::atoi(bruger));
      if (::setgid(id) != 0 || ::setuid(id) != 0) return 10;
    }
    return p::channelRequest(sokkel, p::channelMessage(p::channel_kind::kBeregning, 144), 20000) ? 11 : 0;
  }
  if (const char* skattemodul = std::getenv("QUAREL_SOESKENDE_BEREGN")) {
    std::string svar = "intet";
    for (const p::ChannelPeer& peer : p::channelPeers(skattemodul)) {
      const p::ChannelMessage anmodning = p::channelMessage(p::channel_kind::kBeregning, 144);
      if (const auto a = p::channelRequest(peer.socketPath, anmodning, 20000))
        svar = std::to_string(a->code) + (a->requestId == anmodning.requestId ? "" : " forkert id");
    }
    Skriv(svarFil, svar);
  }
  if (std::getenv("QUAREL_SOESKENDE_LYT") != nullptr) {
    bool faaet = false;
    p::ChannelServer server([&](const p::ChannelMessage& m) -> std::optional<p::ChannelMessage> {
      if (m.kind == p::channel_kind::kVisSkaerm) {
        Skriv(svarFil, std::to_string(m.code) + " " + std::to_string(m.requestId));
        faaet = true;
      }
      return std::nullopt;
    });
    const auto slut = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!faaet && std::chrono::steady_clock::now() < slut) {
      server.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  const char* kode = std::getenv("QUAREL_SOESKENDE_KODE");
  return kode != nullptr ? std::atoi(kode) : 0;
}
