// One game blank modification (scores of a game copied into every sheet)
// over the largest day, 32,767 sheets of 20 games, beside a plain copy of
// the same bytes into a new file that replaces the old one, with the peak
// memory of each run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "gamedays/blank_modification.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "screen/keys.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using bench::PeakMemoryKiB;
using bench::ResetPeakMemory;
using bench::WriteBigDay;


void BM_ModifyBlank(benchmark::State& state) {
  test::TestProgram t;
  WriteBigDay(t, state.range(0), false);
  const auto size = std::filesystem::file_size(t.Dir / "WEEK1.FB");
  ResetPeakMemory();
  int score = 0;
  for (auto _ : state) {
    t.Keys.Clear();
    t.Keys.Line("WEEK1").Scan(scan::F5).Char('Y').Line(std::to_string(++score % 60)).Line("17").Char('Y')
        .Char('N').Scan(scan::F10);
    ModifyBlank(t.Run);
  }
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
  if (t.Keys.Remaining() != 0 || std::filesystem::file_size(t.Dir / "WEEK1.FB") != size)
    state.SkipWithError("the modification did not run through");
  GameSheetRecord last{};
  std::ifstream in(t.Dir / "WEEK1.FB", std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size - sizeof last));
  in.read(reinterpret_cast<char*>(&last), sizeof last);
  if (last.Game(1).Team1Score.ToDouble() != score % 60 || !last.Game(1).ScoreEntered)
    state.SkipWithError("the last sheet did not get the scores");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ModifyBlank)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the day file copied in large blocks into a new file in the
// same folder, synced and renamed over the old one, as the modification
// replaces the day file.
void BM_PlainDayCopy(benchmark::State& state) {
  test::TestProgram t;
  WriteBigDay(t, state.range(0), false);
  const auto size = std::filesystem::file_size(t.Dir / "WEEK1.FB");
  std::vector<char> buffer(1 << 16);
  ResetPeakMemory();
  for (auto _ : state) {
    std::FILE* in = std::fopen((t.Dir / "WEEK1.FB").c_str(), "rb");
    std::FILE* out = std::fopen((t.Dir / "WEEK1.new").c_str(), "wb");
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
      std::fwrite(buffer.data(), 1, n, out);
    std::fclose(in);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
    std::filesystem::rename(t.Dir / "WEEK1.new", t.Dir / "WEEK1.FB");
  }
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_PlainDayCopy)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolvar
