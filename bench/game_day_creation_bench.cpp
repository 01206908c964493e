// Creating a day of 20 games for the largest participant file, beside a
// plain copy of a file of the same size, with the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_support.hpp"
#include "gamedays/game_day_creation.hpp"
#include "gamedays/team_selection.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "pool/team_list.hpp"
#include "screen/keys.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using bench::PeakMemoryKiB;
using bench::ResetPeakMemory;

// Written record by record, so that the benchmark itself holds no copy of
// the file and the peak memory is the run's.
void WriteParticipants(test::TestProgram& t, long count) {
  InitParticipantRecord(t.Run);
  t.Run.RecordBuffer.LastName = "PARTICIPANT";
  t.Run.RecordBuffer.FirstName = "FIRST";
  std::FILE* out = std::fopen((t.Dir / "players.fb").c_str(), "wb");
  for (long i = 0; i < count; ++i) std::fwrite(&t.Run.RecordBuffer, sizeof(ParticipantRecord), 1, out);
  std::fclose(out);
}

void ScriptDay(test::ScriptedBackend& keys) {
  keys.Clear();
  keys.Scan(scan::F1).Line("WEEK1").Char(' ');
  keys.Char('Y').Char('Y');  // replace the day of the previous pass; all participants entered
  for (int g = 1; g <= kMaxGames; ++g) {
    keys.Char('P').Line("CH").Line("1").Line("NEW").Line("2").Line("1").Line("3.5").Char('Y');
    if (g < kMaxGames) keys.Char('Y');
  }
}

void BM_CreateGameDay(benchmark::State& state) {
  test::TestProgram source;
  WriteParticipants(source, state.range(0));
  std::uintmax_t size = 0;
  ResetPeakMemory();
  for (auto _ : state) {
    // A fresh run each pass (its key script keeps every screen it showed),
    // over a data directory holding the participants and an old day.
    state.PauseTiming();
    auto t = std::make_unique<test::TestProgram>();
    InitTeamNameTable(t->Run);
    std::filesystem::copy_file(source.Dir / "players.fb", t->Dir / "players.fb");
    t->WriteFile("WEEK1.FB", "");
    ScriptDay(t->Keys);
    state.ResumeTiming();
    GameDayCreation(t->Run);
    state.PauseTiming();
    size = std::filesystem::file_size(t->Dir / "WEEK1.FB");
    t.reset();
    state.ResumeTiming();
  }
  if (size != static_cast<std::uintmax_t>(state.range(0) + 1) * sizeof(GameSheetRecord))
    state.SkipWithError("the day file has the wrong size");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
}
BENCHMARK(BM_CreateGameDay)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain buffered copy of a file of the size of the largest day.
void BM_PlainCopy(benchmark::State& state) {
  test::TestProgram t;
  const std::size_t size = static_cast<std::size_t>(state.range(0) + 1) * sizeof(GameSheetRecord);
  t.WriteFile("source", std::string(size, 'x'));
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    std::FILE* in = std::fopen((t.Dir / "source").c_str(), "rb");
    std::FILE* out = std::fopen((t.Dir / "copy").c_str(), "wb");
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) std::fwrite(buffer.data(), 1, n, out);
    std::fclose(in);
    if (state.range(1) != 0) std::fflush(out), fsync(fileno(out));
    std::fclose(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
// Without and with the sync to disk that a day file gets before it replaces the old one.
BENCHMARK(BM_PlainCopy)->Args({32767, 0})->Args({32767, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
