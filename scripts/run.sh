#!/usr/bin/env bash
# Builds, starts the devserver over HTTPS with its content server in the background (a 60 s battle,
# every tutorial done), runs the client's autopilot against it with the devserver's CA and signing
# key through one battle and back to the hangar (with --hangar-only: up to the hangar), stops the
# devserver and returns the client's exit code. Other arguments go to the client.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" || exit 1
BUILD_DIR="$build" "$root/scripts/build.sh" >/dev/null || exit 1

battles=1
args=()
for arg in "$@"; do
    if [[ "$arg" == "--hangar-only" ]]; then battles=0; else args+=("$arg"); fi
done

run="$build/run"
port="${KR_DEVSERVER_PORT:-8781}"
mkdir -p "$run"
log="$run/devserver.log"
"$build/tools/devserver/devserver" --https --port "$port" --data-dir "$run/devserver" --content "$root/content" \
    --bundles "$build/bundles" --battle-duration 60 --tutorials-done 2>"$log" &
devserver=$!
stop() { kill "$devserver" 2>/dev/null; wait "$devserver" 2>/dev/null; }
trap stop EXIT

for _ in $(seq 1 100); do
    grep -q "^devserver: key file" "$log" && break
    kill -0 "$devserver" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.05
done
ca="$(sed -n 's/^devserver: CA file "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$log")"
key="$(sed -n 's/^devserver: key file "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$log")"
if [[ -z "$ca" || -z "$key" ]]; then
    echo "run.sh: the devserver did not start:" >&2
    cat "$log" >&2
    exit 1
fi

# Both regions of the title point at the devserver, so the client's server window is offered.
servers="$run/servers.json"
cat >"$servers" <<JSON
[{"title": "Ugrastan", "interface": 8, "servers": [
  {"region": "Europe", "protocol": "https", "domain": "localhost:$port", "netPostfix": "e"},
  {"region": "Asia", "protocol": "https", "domain": "localhost:$port", "netPostfix": "a"}]}]
JSON

"$build/app/client/client" --data-dir "$run/client" --servers "$servers" --key-file "$key" --ca-file "$ca" \
    --content-host "https://localhost:$port" --autopilot --battles "$battles" "${args[@]}"
code=$?
exit "$code"
