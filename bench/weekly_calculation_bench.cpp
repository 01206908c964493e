// The weekly calculation over the largest day (32,767 sheets of 20 games)
// beside a plain read of the same day file plus a write of the report's
// size, with the process's peak memory. The program's main is in the
// other benchmark file of this folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "pool/day_file.hpp"
#include "pool/game_sheet_record.hpp"
#include "results/weekly_calculation.hpp"
#include "support/test_program.hpp"

namespace tolvar {
namespace {

using bench::PeakMemoryKiB;
using bench::ResetPeakMemory;
using bench::WriteBigDay;


void FreshPrinter(test::TestProgram& t) {
  t.Run.Printer.Close();
  std::filesystem::remove(t.Dir / kPrinterFileName);
  t.Run.Printer.Open(t.Dir / kPrinterFileName);
}

void BM_WeeklyCalculation(benchmark::State& state) {
  test::TestProgram t;
  WriteBigDay(t, state.range(0), true);
  std::uintmax_t reportSize = 0;
  ResetPeakMemory();
  for (auto _ : state) {
    state.PauseTiming();
    FreshPrinter(t);
    t.Keys.Clear();
    t.Keys.Char('W').Line("WEEK1").Enter();
    state.ResumeTiming();
    CalculateResults(t.Run);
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

// The floor: the day file read in large blocks and a file of the report's
// size written and flushed, as the printer channel does.
void BM_PlainReadAndReportWrite(benchmark::State& state) {
  test::TestProgram t;
  WriteBigDay(t, state.range(0), true);
  // The report of this day: measured once, outside the timing.
  t.Keys.Char('W').Line("WEEK1").Enter();
  CalculateResults(t.Run);
  const std::string report(std::filesystem::file_size(t.Dir / kPrinterFileName), 'x');
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    std::FILE* in = std::fopen((t.Dir / "WEEK1.FB").c_str(), "rb");
    std::size_t total = 0;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) total += n;
    std::fclose(in);
    benchmark::DoNotOptimize(total);
    std::FILE* out = std::fopen((t.Dir / "report").c_str(), "wb");
    std::fwrite(report.data(), 1, report.size(), out);
    std::fflush(out);
    std::fclose(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(t.Dir / "WEEK1.FB")));
}
BENCHMARK(BM_PlainReadAndReportWrite)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tolvar
