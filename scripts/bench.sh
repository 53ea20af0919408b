#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build-bench"
BUILD_DIR="$build" BUILD_JOBS="${BUILD_JOBS:-4}" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DKR_BUILD_BENCH=ON -DKR_BUILD_TESTS=OFF >/dev/null
# The window bench draws into a window.
. "$root/scripts/virtual_display.sh"
start_virtual_display
trap '[ -n "$virtual_display_pid" ] && kill "$virtual_display_pid" 2>/dev/null' EXIT
for b in "$build"/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
