#!/usr/bin/env bash
# The placement check on a small planted tree: a registered type that nothing places fails it, and
# so does an exempt entry without a reason, a pattern, and a stale entry (a type placed in content,
# made by code or registered by nothing); placed in content, made by code or exempt, it passes.
set -euo pipefail
checker="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src" "$tree/app" "$tree/content" "$tree/tests/checks"
printf 'KR_COMPONENT(Placed);\nKR_DERIVED_COMPONENT(Made, Placed);\nKR_COMPONENT(Lonely);\n' > "$tree/src/a.cpp"
printf '{"objects": [{"components": [{"type": "Placed"}]}]}\n' > "$tree/content/scene.json"
printf 'void Make(GameObject& o) { o.AddComponent<::Made>(); }\n' > "$tree/app/make.cpp"
exempt="$tree/tests/checks/unplaced_components.txt"
expect_fault() {
    local what="$1" pattern="$2"
    if out="$(python3 "$checker" --root "$tree")"; then echo "$what passed"; exit 1; fi
    grep -q "$pattern" <<<"$out" || { echo "$what was not named: $out"; exit 1; }
}
: > "$exempt"
expect_fault "an unplaced type" "^Lonely:"
if grep -q "Placed\|Made" <<<"$out"; then echo "a placed or made type was reported: $out"; exit 1; fi
echo "Lonely" > "$exempt"
expect_fault "an exempt entry without a reason" "Lonely has no reason"
echo "Lon*: kept for a later title" > "$exempt"
expect_fault "a pattern" "Lon\* is no type name"
printf 'Lonely: kept for a later title\nPlaced: not placed, it says\n' > "$exempt"
expect_fault "an exemption of a placed type" "Placed is placed in content/; the exemption is stale"
printf 'Lonely: kept for a later title\nMade: not made, it says\n' > "$exempt"
expect_fault "an exemption of a made type" "Made is made by code; the exemption is stale"
printf 'Lonely: kept for a later title\nGone: a type that was removed\n' > "$exempt"
expect_fault "an exemption of a type nothing registers" "Gone is registered by nothing in src/"
echo "Lonely: kept for a later title" > "$exempt"
python3 "$checker" --root "$tree"
