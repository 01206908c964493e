// The weekly calculation over the largest day (32,767 sheets of 20 games)
// beside its floor: the day file read and the report's bytes written, with
// the process's peak memory. The program's main is in the game day
// creation benchmark of this folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "pool/game_sheet_record.hpp"
#include "results/weekly_calculation.hpp"
#include "screen/printer.hpp"
#include "support/big_pool.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using bench::PeakMemoryKiB;
using bench::ResetPeakMemory;

void FreshPrinter(test::TestProgram& t) {
  t.Run.Printer.Close();
  std::filesystem::remove(t.Dir / kPrinterFileName);
  t.Run.Printer.Open(t.Dir / kPrinterFileName);
}

void RunWeekly(test::TestProgram& t) {
  t.Keys.Clear();
  t.Keys.Char('W').Line("WEEK1").Enter();
  CalculateResults(t.Run);
}

void BM_WeeklyCalculation(benchmark::State& state) {
  test::TestProgram t;
  test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, true), state.range(0));
  std::uintmax_t reportSize = 0;
  ResetPeakMemory();
  for (auto _ : state) {
    state.PauseTiming();
    FreshPrinter(t);
    state.ResumeTiming();
    RunWeekly(t);
    state.PauseTiming();
    reportSize = std::filesystem::file_size(t.Dir / kPrinterFileName);
    if (t.Keys.Remaining() != 0 || reportSize == 0) state.SkipWithError("the summary was not printed");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(t.Dir / "WEEK1.FB")));
  state.counters["report_bytes"] = static_cast<double>(reportSize);
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
}
BENCHMARK(BM_WeeklyCalculation)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the day file read in 64 KiB blocks and the report's bytes
// written to a new file in 64 KiB blocks.
void BM_WeeklyCalculationFloor(benchmark::State& state) {
  test::TestProgram t;
  test::WriteBigDay(t, "WEEK1.FB", test::BigDayBlank(t, true), state.range(0));
  // The report of this day: measured once, outside the timing.
  RunWeekly(t);
  const std::uintmax_t reportSize = std::filesystem::file_size(t.Dir / kPrinterFileName);
  std::vector<char> block(bench::kBlockBytes, 'x');
  ResetPeakMemory();
  for (auto _ : state) {
    bench::ReadInBlocks(t.Dir / "WEEK1.FB", block);
    const int out = ::open((t.Dir / "report").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bench::WriteInBlocks(out, block, reportSize);
    ::close(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(t.Dir / "WEEK1.FB")));
  state.counters["report_bytes"] = static_cast<double>(reportSize);
  state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
}
BENCHMARK(BM_WeeklyCalculationFloor)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolvar
