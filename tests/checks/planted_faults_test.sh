#!/usr/bin/env bash
# The layer checks on a small planted tree: a header that needs an include it lacks and an include
# of a library that is not linked must each be reported; the same tree mended passes.
set -euo pipefail
checker="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/low" "$tree/src/high" "$tree/build"
printf '#pragma once\n#include "src/high/high.h"\n' > "$tree/src/low/low.h"
# A header with no source of its own, so only the headers check compiles it alone.
printf '#pragma once\ninline std::size_t Count() { return 0; }\n' > "$tree/src/low/count.h"
printf '#include "src/low/low.h"\n' > "$tree/src/low/low.cpp"
printf '#pragma once\n#include <cstddef>\n' > "$tree/src/high/high.h"
printf '#include "src/high/high.h"\n' > "$tree/src/high/high.cpp"
cat > "$tree/build/layers.json" <<J
{"root": "$tree", "targets": [
  {"name": "low", "type": "STATIC_LIBRARY", "dir": "$tree/src/low", "links": [], "sources": ["$tree/src/low/low.cpp"]},
  {"name": "high", "type": "STATIC_LIBRARY", "dir": "$tree/src/high", "links": ["low"], "sources": ["$tree/src/high/high.cpp"]}
]}
J
cat > "$tree/build/compile_commands.json" <<J
[{"directory": "$tree/build", "command": "c++ -std=c++20 -I$tree -c $tree/src/low/low.cpp -o low.o", "file": "$tree/src/low/low.cpp"},
 {"directory": "$tree/build", "command": "c++ -std=c++20 -I$tree -c $tree/src/high/high.cpp -o high.o", "file": "$tree/src/high/high.cpp"}]
J
expect_fault() {
  if out="$("$checker" "$1" --build "$tree/build" -j2)"; then
    echo "check $1 passed a planted fault:"; echo "$out"; exit 1
  fi
  grep -q "$2" <<<"$out" || { echo "check $1 did not name $2:"; echo "$out"; exit 1; }
}
# low includes high, which low does not link (high links low).
expect_fault includes 'src/low/low.h (low): includes "src/high/high.h" of high'
# count.h uses std::size_t without including what gives it.
expect_fault headers 'src/low/count.h: does not compile on its own'
# Mended: low includes nothing of the layer above, count.h includes what it uses.
printf '#pragma once\n' > "$tree/src/low/low.h"
printf '#pragma once\n#include <cstddef>\ninline std::size_t Count() { return 0; }\n' > "$tree/src/low/count.h"
"$checker" includes --build "$tree/build" >/dev/null
"$checker" headers --build "$tree/build" -j2 >/dev/null
echo "planted faults reported, mended tree passes"
