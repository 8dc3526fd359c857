// The accounting module's calculation request as the tax module serves it: a couple's customer file
// reloaded, calculated and its results block written, with the answer back over the message channel;
// and the channel alone, with a notice that needs no work.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "customer_data/work_areas.h"
#include "platform/message_channel.h"
#include "shell_miljoe.h"

namespace {

namespace cd = quarel::customer_data;
namespace p = quarel::platform;
namespace kind = p::channel_kind;

// The tests' set-up of the tax module (folders, settings, a scripted user), without a test around it.
class Miljoe : public quarel::tax_shell::testutil::ShellMiljoe {
 public:
  void TestBody() override {}
  void Op() {
    SetUp();
    std::filesystem::create_directories(folders.root() + "/run");
    Start();
    cd::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Hanne Ærø");
    sd.SetCprNr(2, sd.CprNr(1) + 1);
    SkrivKundefil(Data() + "/12345.4D1", sd);
    model->IndlaesKunde("12345.4D1");
    for (int person = 1; person <= 2; ++person) cd::Omraader().skatRec.SetBeloeb("0200", person, 1, 300'000.0 * person);
    model->GemKunde();
  }
  void Ned() { TearDown(); }
  quarel::tax_shell::TMainFormModel& Model() { return *model; }
};

p::ChannelMessage FraAndet(std::uint16_t art, std::uint32_t kode) {
  p::ChannelMessage m = p::channelMessage(art, kode);
  m.senderPid = 1;
  return m;
}

void BM_BeregningPaaAnmodning(benchmark::State& state) {
  Miljoe m;
  m.Op();
  p::ChannelServer kanal([&](const p::ChannelMessage& b) { return m.Model().HaandterKanalBesked(b); });
  for (auto _ : state) {
    std::optional<p::ChannelMessage> svar;
    bool faerdig = false;
    std::thread peer([&] {
      svar = p::channelRequest(kanal.socketPath(), FraAndet(kind::kBeregning, 144), 10'000);
      faerdig = true;
    });
    while (!faerdig) kanal.poll();
    peer.join();
    if (!svar || svar->code != 361) state.SkipWithError("no answer 361");
  }
  m.Ned();
}
BENCHMARK(BM_BeregningPaaAnmodning)->Unit(benchmark::kMillisecond);

void BM_KanalAlene(benchmark::State& state) {
  Miljoe m;
  m.Op();
  int haandteret = 0;
  p::ChannelServer kanal([&](const p::ChannelMessage& b) {
    ++haandteret;
    return m.Model().HaandterKanalBesked(b);
  });
  for (auto _ : state) {
    const int foer = haandteret;
    p::channelNotify(kanal.socketPath(), FraAndet(kind::kBeregning, 131), 2000);
    while (haandteret == foer) kanal.poll();
  }
  m.Ned();
}
BENCHMARK(BM_KanalAlene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
