// Writing and reading back a stream file of 100,000 small objects, with and without the stream's buffer.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/obj_values.h"
#include "base/strm_dsk.h"

namespace {

using quarel::base::TObjInteger;
using quarel::base::TObjShortString;
using quarel::base::TStrmDskObj;

constexpr int kObjects = 100000;

// The process id keeps two runs started at once from sharing a file. Both benchmarks in one
// process use the same name, and each removes the file when it is done.
std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("stream_bench_" + std::to_string(::getpid()) + ".dat")).string();
}

void WriteObjects(const std::string& path, std::uint16_t bufferSize) {
  TStrmDskObj s;
  s.SetBufferSize(bufferSize);
  s.OpenWriteStrm(path);
  s.WriteHeaderStr("BENCHMARK");
  s.AddBookMark(0, "START");
  const TObjShortString text("Hovedgaden 12, 8000 Aarhus C");
  for (int i = 0; i < kObjects; ++i) {
    // Even numbers give an integer object and odd ones the fixed text, so the file holds 50,000 of
    // each, interleaved.
    if (i % 2 == 0)
      TObjInteger(i).Save(s);
    else
      text.Save(s);
  }
  s.CloseStrm();
}

void BM_WriteStream(benchmark::State& state) {
  const std::string path = BenchFile();
  // The argument is narrowed to 16 bits, so a buffer size above 65,535 would wrap.
  for (auto _ : state) WriteObjects(path, static_cast<std::uint16_t>(state.range(0)));
  state.SetItemsProcessed(state.iterations() * kObjects);
  // The size is taken from the closed file, so it must be read before the file is removed.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}

void BM_ReadStream(benchmark::State& state) {
  const std::string path = BenchFile();
  // Written once, outside the timed loop and with a fixed buffer, so the argument changes only the
  // reading side.
  WriteObjects(path, 4096);
  for (auto _ : state) {
    TStrmDskObj s;
    s.SetBufferSize(static_cast<std::uint16_t>(state.range(0)));
    s.OpenRead(path);
    // The header was written before the objects and has to be consumed before the first ReadNext.
    s.ReadHeaderStr();
    for (int i = 0; i < kObjects; ++i) benchmark::DoNotOptimize(s.ReadNext());
    s.CloseStrm();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}

BENCHMARK(BM_WriteStream)->Arg(4096)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStream)->Arg(4096)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
