#!/usr/bin/env bash
# Sets up, builds, and starts TOLVAR in the current directory: the folder
# that holds the pool's files (players.fb, the day files, LPT1).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/setup.sh"
"$repo/scripts/build.sh" "$repo/build" >&2
exec "$repo/build/tolvar"
