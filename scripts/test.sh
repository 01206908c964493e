#!/usr/bin/env bash
# Sets up, builds from scratch in a fresh folder, and runs every test:
# the unit and screen tests and the end-to-end tests in tmux. Then the same
# suite once more, built from scratch with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails its test), the end-to-end
# tests running the sanitized binary, and every fuzz target run once over
# its seed corpus.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/setup.sh"
build="$repo/build-test"
# Build and test jobs: every core unless TOLVAR_JOBS says fewer (a shared machine).
jobs="${TOLVAR_JOBS:-$(nproc)}"
rm -rf "$build"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$repo" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVAR_BUILD_BENCHMARKS=ON
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 300 </dev/null)

sanitized="$repo/build-asan"
rm -rf "$sanitized"
cmake -S "$repo" -B "$sanitized" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLVAR_BUILD_FUZZERS=ON
cmake --build "$sanitized" --parallel "$jobs"
(cd "$sanitized" && ctest --output-on-failure --parallel "$jobs" --timeout 300 </dev/null)
