#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs each for a given time, keeping
# its corpus in build-fuzz/corpus/<target>. Never part of the tests or CI.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]   (default: every target)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
"$root/scripts/setup.sh" --fuzz
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKR_BUILD_FUZZ=ON -DKR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j6
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
# Seeds: the documents the client really reads.
seed_for() {
  case "$1" in
    json_text_fuzz|options_document_fuzz) echo "$root/content/options/options.json" ;;
  esac
}
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seed="$(seed_for "$target")"
  [ -n "$seed" ] && [ -z "$(ls -A "$corpus")" ] && cp "$seed" "$corpus/"
  echo "== $target (${seconds} s)"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/$target-" \
       "$corpus"; then
    echo "!! $target found a failure; its input is in $build/$target-*"
    status=1
  fi
done
exit $status
