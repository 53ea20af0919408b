#!/usr/bin/env bash
# The link check on a small planted tree: a link asked for that only a test installs fails it, so
# does a hook of an installed "*Services" interface that the installed class leaves at its default,
# an exemption without a reason and an exemption of what is connected; installed, overridden or
# exempt with a reason, it passes.
set -euo pipefail
checker="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/low" "$tree/src/high" "$tree/app" "$tree/tests" "$tree/docs"
cat > "$tree/src/low/lower.h" <<'CODE'
class Maps {
public:
    virtual bool IsMap(int id) const { return true; }
};
class PageServices {
public:
    virtual ~PageServices() = default;
    virtual void Invite() {}
    virtual bool LoggedIn() const { return false; }
};
inline bool Ask(int id) { UpwardLink<PageServices>::Get().Invite(); return UpwardLink<Maps>::Get().IsMap(id); }
CODE
cat > "$tree/src/high/link.cpp" <<'CODE'
class PageServicesLink : public PageServices {
public:
    void Invite() override;
};
PageServicesLink g_pages;
void Install() { UpwardLink<PageServices>::Install(&g_pages); }
CODE
printf 'void Fake() { UpwardLink<Maps>::Install(&fake); }\n' > "$tree/tests/fake_test.cpp"
decisions="$tree/docs/DECISIONS.md"
: > "$decisions"
expect_fault() {
    local what="$1" pattern="$2"
    if out="$(python3 "$checker" --root "$tree")"; then echo "$what passed"; exit 1; fi
    grep -q "$pattern" <<<"$out" || { echo "$what was not named: $out"; exit 1; }
}
expect_fault "a link only a test installs" "^Maps: asked for in src/low/lower.h"
expect_fault "a hook left at its default" "^PageServices::LoggedIn: not overridden by the installed PageServicesLink"
if grep -q "PageServices::Invite" <<<"$out"; then echo "a connected hook was reported: $out"; exit 1; fi
printf 'void Install2() { UpwardLink<Maps>::Install(nullptr); }\n' > "$tree/app/remove.cpp"
expect_fault "a link whose only program install is a removal" "^Maps: asked for"
printf -- '- Unconnected link `Maps`:\n- Unconnected hook `PageServices::LoggedIn`: nobody logs in here\n' > "$decisions"
expect_fault "an exemption without a reason" "DECISIONS.md:1: Maps has no reason"
printf -- '- Unconnected link `Maps`: no map table yet\n- Unconnected hook `PageServices::LoggedIn`: nobody logs in here\n' > "$decisions"
python3 "$checker" --root "$tree"
printf -- '- Unconnected hook `PageServices::Invite`: stale\n' >> "$decisions"
expect_fault "an exemption of a connected hook" "DECISIONS.md:3: PageServices::Invite is connected; the exemption is stale"
