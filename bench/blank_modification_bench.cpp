// One game blank modification (scores of a game copied into every sheet)
// over the largest day, 32,767 sheets of 20 games, beside its floor: the
// day file read and a new one of its size written, synced and renamed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "gamedays/blank_modification.hpp"
#include "pool/game_sheet_record.hpp"
#include "screen/keys.hpp"
#include "support/big_pool.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using bench::PeakMemoryKiB;
using bench::ResetPeakMemory;

void BM_ModifyBlank(benchmark::State& state) {
  test::TestProgram t;
  test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, false), state.range(0));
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

// The floor: the day file read and written into a new file in 64 KiB
// blocks, synced and renamed over the old one.
void BM_ModifyBlankFloor(benchmark::State& state) {
  test::TestProgram t;
  test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, false), state.range(0));
  const auto size = std::filesystem::file_size(t.Dir / "WEEK1.FB");
  std::vector<char> block(bench::kBlockBytes);
  ResetPeakMemory();
  for (auto _ : state) {
    const int in = ::open((t.Dir / "WEEK1.FB").c_str(), O_RDONLY);
    bench::ReplaceFile(t.Dir / "WEEK1.FB", [&](int out) {
      for (ssize_t n; (n = ::read(in, block.data(), block.size())) > 0;)
        if (::write(out, block.data(), static_cast<std::size_t>(n)) != n) throw std::runtime_error("write failed");
    });
    ::close(in);
  }
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
  if (std::filesystem::file_size(t.Dir / "WEEK1.FB") != size) state.SkipWithError("the copy lost bytes");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ModifyBlankFloor)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolvar
