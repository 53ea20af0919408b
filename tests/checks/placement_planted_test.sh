#!/usr/bin/env bash
# The placement check on a small planted tree: a registered type that nothing places fails it, and
# so does an exempt entry without a reason; placed in content, made by code or exempt, it passes.
set -euo pipefail
checker="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src" "$tree/app" "$tree/content" "$tree/tests/checks"
printf 'KR_COMPONENT(Placed);\nKR_DERIVED_COMPONENT(Made, Placed);\nKR_COMPONENT(Lonely);\n' > "$tree/src/a.cpp"
printf '{"objects": [{"components": [{"type": "Placed"}]}]}\n' > "$tree/content/scene.json"
printf 'void Make(GameObject& o) { o.AddComponent<::Made>(); }\n' > "$tree/app/make.cpp"
exempt="$tree/tests/checks/unplaced_components.txt"
: > "$exempt"
if out="$(python3 "$checker" --root "$tree")"; then echo "an unplaced type passed"; exit 1; fi
grep -q "^Lonely:" <<<"$out" || { echo "the unplaced type was not named: $out"; exit 1; }
if grep -q "Placed\|Made" <<<"$out"; then echo "a placed or made type was reported: $out"; exit 1; fi
echo "Lonely" > "$exempt"
if out="$(python3 "$checker" --root "$tree")"; then echo "an exempt entry without a reason passed"; exit 1; fi
echo "Lon*: kept for a later title" > "$exempt"
python3 "$checker" --root "$tree"
