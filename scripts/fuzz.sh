#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 16 (in build-fuzz/) and runs each for a given time, from
# its seeds in fuzz/corpus/<target>, keeping what it finds in build-fuzz/corpus/<target>. The tests
# replay the seeds; the fuzzing itself is never part of the tests or CI.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]   (default: every target)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
"$root/scripts/setup.sh" --fuzz
build="$root/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  "${launcher[@]}" -DKR_BUILD_FUZZ=ON -DKR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j"${KR_JOBS:-4}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
# A sanitizer's report ends the run like a crash (undefined behaviour would only be printed), and an
# input that takes ten seconds is a finding too.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target (${seconds} s)"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$build/$target-" \
       "$corpus" "$root/fuzz/corpus/$target"; then
    echo "!! $target found a failure; its input is in $build/$target-*"
    status=1
  fi
done
exit $status
