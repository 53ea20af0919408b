#!/usr/bin/env bash
# Builds, starts the devserver over HTTPS with its content server in the background (the battle length
# of the served options under --fast, else a 60 s battle in real time; --battle-seconds N sets it;
# every tutorial done, players of level 2 with 30,000 silver and 50 gold), runs the client's autopilot against it with the devserver's CA and signing
# key, at graphics level 2, through its shopping in the hangar (vehicle 2 with its armour, camouflage and decal, and
# a repair-kit pack) and one battle and back to the hangar (with --hangar-only: up to the
# hangar), stops the devserver and returns the client's exit code. With --new-player the player is
# brand-new instead (no tutorial done, nothing seeded, the licence still to accept) and the
# autopilot goes through the tutorial battle and the hangar tutorials with their three battles. With --players N (1 to 10) it also starts the relay
# and N clients, each with its own data folder and device; the later ones hold their battle in the
# hangar until the first is in its room, so matchmaking puts them all in one room; it prints each client's summary lines and
# the relay's figures and exits 0 only if every client came back to the hangar. With --title NAME
# the clients play that title and the devserver serves its options (content/options/<name>.json,
# Ugrastan's is options.json). With --platoon (and --players 2) the devserver makes its new players
# accepted friends of each other; the second client goes to the map selection first and waits for
# the first one's platoon, which the first creates once it sees its friend, and both play the
# platoon's battle in its room. With --window the client draws into a window (a virtual display
# when DISPLAY is unset) and its autopilot leaves captures of the hangar, the first battle and its
# final table in build/run/screens/ (each player's own screens/ folder with --players). Other
# arguments go to the client (to every client).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" || exit 1
BUILD_DIR="$build" "$root/scripts/build.sh" >/dev/null || exit 1

battles=1
battle_seconds=""
fast=0
new_player=0
players=0
platoon=0
window=0
title=""
args=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --hangar-only) battles=0 ;;
        --new-player) new_player=1 ;;
        --platoon) platoon=1 ;;
        --battle-seconds)
            battle_seconds="${2:-}"
            if ! [[ "$battle_seconds" =~ ^[0-9]+$ ]] || ((battle_seconds < 1)); then
                echo "run.sh: --battle-seconds needs a whole number of seconds above 0" >&2
                exit 2
            fi
            shift ;;
        --fast) fast=1; args+=("$1") ;;
        --window) window=1; args+=("$1") ;;
        --players)
            players="${2:-}"
            if ! [[ "$players" =~ ^[0-9]+$ ]] || ((players < 1 || players > 10)); then
                echo "run.sh: --players needs a number from 1 to 10" >&2
                exit 2
            fi
            shift ;;
        --title)
            title="${2:-}"
            if [[ -z "$title" ]]; then
                echo "run.sh: --title needs a title's name" >&2
                exit 2
            fi
            args+=(--title "$title")
            shift ;;
        *) args+=("$1") ;;
    esac
    shift
done

if ((platoon && players != 2)); then
    echo "run.sh: --platoon needs --players 2" >&2
    exit 2
fi

options="$root/content/options/options.json"
if [[ -n "$title" && "$title" != "Ugrastan" ]]; then
    options="$root/content/options/${title,,}.json"
    # The client names the titles it knows when this one is none of them.
    [[ -f "$options" ]] || options="$root/content/options/options.json"
fi

# One store per title: a vehicle bought in one title is not in another's tables.
run="$build/run${title:+/${title,,}}"
port="${KR_DEVSERVER_PORT:-8781}"
mkdir -p "$run"
log="$run/devserver.log"
# Players start at level 2, so each goes through the map selection (where the later ones see the
# room counts of the rooms already open) and the consumables page, with money to shop there.
devserver_args=(--tutorials-done --start-experience 500 --start-gold 50 --start-silver 30000)
if ((new_player)); then
    # The lesson battle, then the battles the name, module and camouflage tutorials end with; a
    # fresh store, so the player is new. Its purse pays the module's delivery rather than waiting
    # half an hour for it, and the camouflage right after.
    devserver_args=(--eula-required --start-gold 5 --start-silver 10000)
    ((battles > 0)) && battles=4
    rm -rf "$run/devserver" "$run/client"
fi
((platoon)) && devserver_args+=(--befriend-new-players)
# In game time the battle lasts as long as the served options say; in real time it is cut short
# unless asked for, and the script says so.
if [[ -z "$battle_seconds" ]] && ((!fast)); then
    battle_seconds=60
    echo "run.sh: a real-time battle lasts 60 s here (--battle-seconds N for another length; --fast plays the served options' length)"
fi
[[ -n "$battle_seconds" ]] && devserver_args+=(--battle-duration "$battle_seconds")
"$build/tools/devserver/devserver" --https --port "$port" --data-dir "$run/devserver" --content "$root/content" \
    --options "$options" --bundles "$build/bundles" "${devserver_args[@]}" 2>"$log" &
devserver=$!
relay=""
xvfb=""
clients=()
stop() {
    for pid in "${clients[@]}"; do kill "$pid" 2>/dev/null; done
    [[ -n "$relay" ]] && kill "$relay" 2>/dev/null
    kill "$devserver" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap stop EXIT

if ((window)); then
    . "$root/scripts/virtual_display.sh"
    start_virtual_display
    xvfb="$virtual_display_pid"
fi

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

# Both regions of every title point at the devserver, so the client's server window is offered.
servers="$run/servers.json"
{
    echo "["
    for interface in $(seq 0 10); do
        ((interface > 0)) && echo ","
        echo "{\"interface\": $interface, \"servers\": ["
        echo "  {\"region\": \"Europe\", \"protocol\": \"https\", \"domain\": \"localhost:$port\", \"netPostfix\": \"e\"},"
        echo "  {\"region\": \"Asia\", \"protocol\": \"https\", \"domain\": \"localhost:$port\", \"netPostfix\": \"a\"}]}"
    done
    echo "]"
} >"$servers"

client_args=(--servers "$servers" --key-file "$key" --ca-file "$ca" --content-host "https://localhost:$port"
             --autopilot --battles "$battles" --graphics-level 2)
if ((players == 0)); then
    ((window)) && client_args+=(--screens "$run/screens")
    "$build/app/client/client" --data-dir "$run/client" "${client_args[@]}" "${args[@]}"
    exit $?
fi

# The relay prints its port on its first line and its figures when it is stopped.
"$build/tools/relay/relay" --port "${KR_RELAY_PORT:-0}" >"$run/relay.out" 2>"$run/relay.log" &
relay=$!
for _ in $(seq 1 100); do
    grep -q "^relay listening on " "$run/relay.out" && break
    kill -0 "$relay" 2>/dev/null || { cat "$run/relay.log" >&2; exit 1; }
    sleep 0.05
done
relay_address="$(sed -n 's/^relay listening on \(.*\)$/\1/p' "$run/relay.out")"
if [[ -z "$relay_address" ]]; then
    echo "run.sh: the relay did not start:" >&2
    cat "$run/relay.log" >&2
    exit 1
fi

# Fresh players each run.
rm -rf "$run/players"
order=$(seq 1 "$players")
# The platoon's friend is the devserver's first player, so its creator finds him a friend.
((platoon)) && order="2 1"
declare -A pids
# Without a platoon the later players come up at once and hold their battle on the consumables page until the
# first is in its room: then they all find that room, and their battle clocks start moments apart.
go="$run/players/go"
first=""
for i in $order; do
    folder="$run/players/$i"
    mkdir -p "$folder"
    extra_args=()
    ((platoon)) && extra_args=(--platoon "$([[ $i == 1 ]] && echo create || echo join)")
    ((!platoon)) && [[ -n "$first" ]] && extra_args=(--battle-after "$go")
    ((window)) && extra_args+=(--screens "$folder/screens")
    "$build/app/client/client" --data-dir "$folder/data" "${client_args[@]}" --relay "$relay_address" \
        "${extra_args[@]}" "${args[@]}" >"$folder/client.out" 2>"$folder/client.log" &
    clients+=($!)
    pids[$i]=$!
    [[ -z "$first" ]] && first="$folder"
    # The platoon's friend starts once the creator is on its way to the map selection.
    ((platoon)) || continue
    for _ in $(seq 1 600); do
        grep -q "\[Autopilot\] to battle" "$folder/client.log" && break
        kill -0 "${clients[-1]}" 2>/dev/null || break
        sleep 0.1
    done
done
if ((!platoon)); then
    for _ in $(seq 1 600); do
        grep -q "\[Autopilot\] in battle as player" "$first/client.log" && break
        kill -0 "${clients[0]}" 2>/dev/null || break
        sleep 0.1
    done
    touch "$go"
fi

code=0
for i in $(seq 1 "$players"); do
    wait "${pids[$i]}" || code=1
    sed "s/^/player $i: /" "$run/players/$i/client.out"
    ((platoon)) && grep -o "\[Autopilot\] platoon.*" "$run/players/$i/client.log" | sed "s/^/player $i: /"
done
clients=()
kill "$relay" 2>/dev/null
wait "$relay" 2>/dev/null
relay=""
grep "^relay: " "$run/relay.out"
exit "$code"
