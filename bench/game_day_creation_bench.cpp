// Creating a day of 20 games for the largest participant file, beside its
// floor: players.fb read, and a new file of the day's size written, synced
// and renamed over the old day.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench_support.hpp"
#include "gamedays/game_day_creation.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_record.hpp"
#include "pool/team_list.hpp"
#include "screen/keys.hpp"
#include "support/big_pool.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using bench::PeakMemoryKiB;
using bench::ResetPeakMemory;

void ScriptDay(test::ScriptedBackend& keys) {
  keys.Clear();
  keys.Scan(scan::F1).Line("WEEK1").Char(' ');
  keys.Char('Y').Char('Y');  // replace the day of the previous pass; all participants entered
  for (int g = 1; g <= kMaxGames; ++g) {
    keys.Char('P').Line("CH").Line("1").Line("NEW").Line("2").Line("1").Line("3.5").Char('Y');
    if (g < kMaxGames) keys.Char('Y');
  }
}

// The size of the day the participants give: the blank and one sheet per
// active participant.
std::uintmax_t DaySize(test::TestProgram& t) {
  const std::string players = t.FileBytes(kParticipantFileName);
  std::uintmax_t sheets = 1;
  for (std::size_t at = 0; at + sizeof(ParticipantRecord) <= players.size(); at += sizeof(ParticipantRecord))
    if (players[at] != 0) ++sheets;
  return sheets * sizeof(GameSheetRecord);
}

void BM_CreateGameDay(benchmark::State& state) {
  test::TestProgram source;
  test::WriteBigParticipants(source, state.range(0));
  const std::uintmax_t expected = DaySize(source);
  std::uintmax_t size = 0;
  ResetPeakMemory();
  for (auto _ : state) {
    // A fresh run each pass (its key script keeps every screen it showed),
    // over a data directory holding the participants and an old day.
    state.PauseTiming();
    auto t = std::make_unique<test::TestProgram>();
    InitTeamNameTable(t->Run);
    std::filesystem::copy_file(source.Dir / kParticipantFileName, t->Dir / kParticipantFileName);
    test::WriteBigDay(*t, "WEEK1.FB", test::BigDayBlank(*t, false), 0);  // an old day, its blank alone
    ScriptDay(t->Keys);
    state.ResumeTiming();
    GameDayCreation(t->Run);
    state.PauseTiming();
    size = std::filesystem::file_size(t->Dir / "WEEK1.FB");
    t.reset();
    state.ResumeTiming();
  }
  if (size != expected) state.SkipWithError("the day file has the wrong size");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
}
BENCHMARK(BM_CreateGameDay)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: players.fb read, a file of the day's size written, synced and
// renamed over an old day, all in 64 KiB blocks.
void BM_CreateGameDayFloor(benchmark::State& state) {
  test::TestProgram t;
  test::WriteBigParticipants(t, state.range(0));
  const std::uintmax_t size = DaySize(t);
  std::vector<char> block(bench::kBlockBytes, 'x');
  ResetPeakMemory();
  for (auto _ : state) {
    state.PauseTiming();
    test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, false), 0);
    state.ResumeTiming();
    bench::ReadInBlocks(t.Dir / kParticipantFileName, block);
    bench::ReplaceFile(t.Dir / "WEEK1.FB", [&](int fd) { bench::WriteInBlocks(fd, block, size); });
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
}
BENCHMARK(BM_CreateGameDayFloor)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
