#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests; arguments go to ctest
# (scripts/test.sh -R Relay, scripts/test.sh -L unit).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "${BUILD_DIR:-$root/build}"
ctest -j"$(nproc)" --output-on-failure "$@"
