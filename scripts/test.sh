#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests; other arguments go to ctest.
#   test.sh                   in build/ (or $BUILD_DIR)
#   test.sh -R Relay          only the tests matching Relay (-L unit, -L integration, -L check)
#   test.sh --sanitize ...    in build-asan/, everything built with AddressSanitizer and
#                             UndefinedBehaviorSanitizer; the first report fails its test
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
  "$root/scripts/build.sh" -DKR_SANITIZE=ON
else
  "$root/scripts/build.sh"
fi
cd "${BUILD_DIR:-$root/build}"
ctest -j"$(nproc)" --output-on-failure "$@"
