#!/usr/bin/env bash
# Installs what building and testing TOLVAR needs on Debian (and Ubuntu):
# the compiler, CMake, ncursesw, GoogleTest, Google Benchmark, and tmux and
# python3 for the end-to-end tests, strace for the one that counts the
# writes to the terminal, groff for the manual page check, and clang with
# its sanitizer and libFuzzer runtimes (and llvm-symbolizer for readable
# reports) for the sanitized build and the fuzz targets. Installs only
# what is missing; as root it runs apt-get itself, otherwise it prints the
# line to run.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libbenchmark-dev tmux python3 strace
          ncurses-base ncurses-term locales groff-base clang libclang-rt-14-dev llvm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "tolvar setup: please install: ${missing[*]} (Debian package names)" >&2
  exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "tolvar setup: these packages are missing: ${missing[*]}" >&2
  echo "run:  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "tolvar setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q </dev/null
apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
