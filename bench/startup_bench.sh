#!/usr/bin/env bash
# Process start to the hangar scene, with the bundles already cached and the devserver on loopback:
# five autopilot runs of the client after one warm-up run, wall time of each, then the median.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
work="$(mktemp -d)"
port="${KR_DEVSERVER_PORT:-8782}"
"$build/tools/devserver/devserver" --https --port "$port" --data-dir "$work/devserver" --content "$root/content" \
    --bundles "$build/bundles" 2>"$work/devserver.log" &
devserver=$!
trap 'kill $devserver 2>/dev/null; wait $devserver 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do grep -q "^devserver: key file" "$work/devserver.log" && break; sleep 0.05; done
cat >"$work/servers.json" <<JSON
[{"title": "Ugrastan", "interface": 8, "servers": [
  {"region": "Europe", "protocol": "https", "domain": "localhost:$port", "netPostfix": "e"}]}]
JSON
run() {
    "$build/app/client/client" --data-dir "$work/client" --servers "$work/servers.json" \
        --key-file "$work/devserver/auth-key" --ca-file "$work/devserver/devserver-ca.pem" \
        --content-host "https://localhost:$port" --autopilot >/dev/null 2>&1
}
run || { echo "startup_bench: the warm-up run did not reach the hangar" >&2; exit 1; }
times=()
for _ in 1 2 3 4 5; do
    start=$(date +%s.%N)
    run || { echo "startup_bench: a run did not reach the hangar" >&2; exit 1; }
    times+=("$(echo "$(date +%s.%N) - $start" | bc)")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR]=$1} END {printf "startup to hangar: median %.3f s of 5 runs (%s .. %s)\n", t[3], t[1], t[5]}'
