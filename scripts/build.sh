#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Extra arguments go to cmake's configure step.
# A configured folder is configured again only when given arguments: the build itself re-runs
# cmake when a build file changed, and a configure of its own costs every run two seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
if [[ $# -gt 0 || ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi
cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}"
