#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   test.sh                   in build/ (or $BUILD_DIR): every test binary run whole, shuffled with
#                             one seed it prints ($KR_TEST_SEED to choose it), and under ctest, a
#                             process per test, the checks, client_tests and every binary listed in
#                             tests/whole_pending.txt (run whole too and reported, but not failing
#                             the run yet)
#   test.sh -R Relay          only ctest, with these arguments (-L unit, -L integration, -L check)
#   test.sh --sanitize ...    in build-asan/, everything built with AddressSanitizer and
#                             UndefinedBehaviorSanitizer; the first report fails its test
# $KR_TEST_JOBS test processes at once (the number of cores by default).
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
jobs="${KR_TEST_JOBS:-$(nproc)}"
# The window tests draw into a window: without a display, a virtual one lives as long as the run.
. "$root/scripts/virtual_display.sh"
start_virtual_display
trap '[ -n "$virtual_display_pid" ] && kill "$virtual_display_pid" 2>/dev/null' EXIT
if [ $# -gt 0 ]; then
  ctest -j"$jobs" --output-on-failure "$@"
  exit $?
fi

start=$SECONDS
status=0
pending=" $(awk '!/^#/ {print $1}' "$root/tests/whole_pending.txt" | tr '\n' ' ') "
# A binary that passes whole runs only whole below; the others, the checks and client_tests (whose
# tests start client processes) run a process per test, folder by folder.
folders=(tests/checks tests/client)
for name in $pending; do
  binary="$(find tests -name "$name" -type f -perm -u+x | head -n 1)"
  [ -n "$binary" ] && folders+=("$(dirname "$binary")")
done
for folder in "${folders[@]}"; do
  ctest --test-dir "$folder" -j"$jobs" --output-on-failure || status=1
done

# A process keeps what one test leaves behind for the next, as the client keeps it from one scene to
# the next. A binary still running after 15 minutes hangs (exit 124).
seed="${KR_TEST_SEED:-$((RANDOM % 99999 + 1))}"
mkdir -p whole
echo "Whole test binaries, shuffled with seed $seed:"
find tests -name '*_tests' -type f -perm -u+x ! -name client_tests | sort |
  xargs -P"$jobs" -I{} bash -c '
    binary="$1"; seed="$2"; pending="$3"; name="$(basename "$binary")"; log="whole/$name.log"; began=$SECONDS
    code=0
    timeout 900 "$binary" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1 || code=$?
    if [ "$code" -eq 0 ]; then
      echo "  passed $binary ($((SECONDS - began)) s)"
      exit 0
    fi
    if [[ "$pending" == *" $name "* ]]; then
      echo "  pending $binary: fails whole with seed $seed (exit $code), listed in tests/whole_pending.txt; log $PWD/$log"
      exit 0
    fi
    echo "  FAILED $binary with seed $seed (exit $code), log $PWD/$log; again: $binary --gtest_shuffle --gtest_random_seed=$seed"
    grep -E "^\[  FAILED  \] [^0-9]" "$log" | sed -E "s/ \([0-9]+ ms\)$//" | sort -u | sed "s/^/    /" || true
    tail -n 5 "$log" | sed "s/^/    | /"
    exit 1' _ {} "$seed" "$pending" || status=1
if [ "$status" -eq 0 ]; then
  echo "All tests passed (seed $seed) in $((SECONDS - start)) s."
else
  echo "Tests FAILED (whole binaries shuffled with seed $seed) after $((SECONDS - start)) s."
fi
exit "$status"
