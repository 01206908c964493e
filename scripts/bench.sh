#!/usr/bin/env bash
# Builds TOLVAR in release mode (in <repo>/build-bench) and measures it on
# this machine: each big operation at 32,767 participants and 20 games
# beside its floor (the least work the same result needs, done in the same
# run), with the peak memory of each; then the start-up time and the bytes
# and write calls the real program sends to the terminal.
#
# Usage: scripts/bench.sh [repetitions]   (default 5; BUILD_JOBS sets the build's parallel jobs,
# BENCH_BUILD the build folder)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$repo/build-bench}"
repetitions="${1:-5}"
"$repo/scripts/setup.sh"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$repo" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DTOLVAR_BUILD_BENCHMARKS=ON \
  -DTOLVAR_BUILD_TESTS=ON >/dev/null
# The build's output only when it fails.
if ! log=$(cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}" --target tolvar tolvar_bench 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi

echo "load before: $(uptime)"
# Each benchmark in a process of its own, so that its peak memory is its own.
benchmarks=(BM_CreateGameDay BM_CreateGameDayFloor BM_ModifyBlank BM_ModifyBlankFloor
            BM_WeeklyCalculation BM_WeeklyCalculationFloor)
for name in "${benchmarks[@]}"; do
  "$build/tolvar_bench" --benchmark_filter="^$name/32767/" --benchmark_repetitions="$repetitions" \
    --benchmark_format=json --benchmark_out="$build/$name.json" --benchmark_out_format=json >/dev/null 2>&1
done
python3 - "$build" "${benchmarks[@]}" <<'PY'
import json, os, sys
medians = {}
for name in sys.argv[2:]:
    runs = json.load(open(os.path.join(sys.argv[1], name + ".json")))["benchmarks"]
    for r in runs:
        if "error_message" in r:
            sys.exit(f"bench: {name}: {r['error_message']}")
    medians[name] = next(r for r in runs if r.get("aggregate_name") == "median")
def ms(r):
    return r["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6, "s": 1e3}[r["time_unit"]]
print(f"{'operation':<22}{'median':>10}{'floor':>10}{'ratio':>8}{'peak':>10}{'floor peak':>12}")
for name, bench in (("day creation", "BM_CreateGameDay"), ("blank modification", "BM_ModifyBlank"),
                    ("weekly calculation", "BM_WeeklyCalculation")):
    op, floor = medians[bench], medians[bench + "Floor"]
    print(f"{name:<22}{ms(op):8.1f}ms{ms(floor):8.1f}ms{ms(op) / ms(floor):7.2f}x"
          f"{op['peak_KiB'] / 1024:7.1f} MB{floor['peak_KiB'] / 1024:9.1f} MB")
PY
python3 "$repo/bench/terminal_figures.py" "$build/tolvar"
echo "load after: $(uptime)"
