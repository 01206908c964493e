#!/usr/bin/env bash
# A long fuzz session of one reader:
#   scripts/fuzz.sh READER [SECONDS] [libFuzzer flags...]
# READER is a folder name of fuzz/corpus/ (day_file, team_list, ...). Builds
# the fuzz targets with clang and the sanitizers in build-fuzz, then runs the
# target for SECONDS (default 600). What it finds goes to a working corpus,
# build-fuzz/corpus/READER, seeded from fuzz/corpus/READER (which it leaves
# as it is); an input that fails is written to build-fuzz/ and named in the
# last lines. Runs again on the same working corpus pick up where they ended.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
reader="${1:-}"
if [[ -z $reader || ! -d $repo/fuzz/corpus/$reader ]]; then
  echo "usage: scripts/fuzz.sh READER [SECONDS] [libFuzzer flags...]; READER one of:" \
    $(ls "$repo/fuzz/corpus") >&2
  exit 2
fi
seconds="${2:-600}"
shift $(($# < 2 ? $# : 2))
"$repo/scripts/setup.sh"
build="$repo/build-fuzz"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$repo" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLVAR_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --parallel "${TOLVAR_JOBS:-$(nproc)}" --target "${reader}_fuzzer"
work="$build/corpus/$reader"
mkdir -p "$work"
# The targets that read files make a folder per input: in memory when it can.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
exec "$build/fuzz/${reader}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/" \
  "$@" "$work" "$repo/fuzz/corpus/$reader"
