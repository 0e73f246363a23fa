#!/usr/bin/env bash
# Whole network games between separate copies of the program on 127.0.0.1,
# as people would play them; not part of CI (a game takes up to many minutes).
#   SOAK_JOBS=N scripts/soak.sh [GAMES [PROGRAM]]
# Each game: a host (--auto-play, its cards animated as a player sees them),
# one to three players, sometimes spectators; random house rules from the
# House Rules dialog's values (drawn again until computer players end games
# under them quickly); now and then a player who leaves mid-game;
# spectators who chat at a person's pace and one who chats fast. A game passes
# when every copy that stayed ends by itself with "Game over" and the same
# score history as the host's. SOAK_JOBS games run at once (4 by default; the
# copies mostly wait). Prints a line a game, then the games, hands, chat lines
# and longest game, and "N passed, M failed"; the rules and every copy's
# output of a failed game stay in soak-logs/GAME/.
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-20}"
program="${2:-build/src/app/trumbello}"
[ -x "$program" ] || { scripts/setup.sh && scripts/build.sh; }
program="$(realpath "$program")"
sim="${SOAK_SIM:-build/tools/sim/trumbello-sim}"
[ -x "$sim" ] || TRUMBELLO_TARGET=trumbello-sim scripts/build.sh
logs="$PWD/soak-logs"
mkdir -p "$logs"
game_seconds=2400

pick() { local values=("$@"); echo "${values[RANDOM % ${#values[@]}]}"; }

random_rules() {
    local flag
    for flag in PlayWithPartners AllowBlindNil AllowBlind6 AllowBlind5 AllowBlindMoon \
        AllowShootMoon AllowTenFor200 AllowOneBids AllowZeroBids HighBidderLeads UseJokers \
        CountBagsWonByNil SandbaggingOn MinimumTeamBidOn PassingOn; do
        echo "--rule $flag=$((RANDOM % 2))"
    done
    echo "--rule BagLimit=$((RANDOM % 20 + 1))"
    echo "--rule BagPenaltyPoints=$(pick 10 50 100 125 150 175 200 225 250 275 300)"
    echo "--rule MinimumTeamBid=$((RANDOM % 8 + 1))"
    echo "--rule OvertrickValue=$(pick 1 3 5 7 10)"
    echo "--rule TargetScore=$(pick 100 100 200 300)"
    echo "--rule PassCount=$((RANDOM % 6 + 1))"
}

# Rules under which games end: some draws (heavy bag penalties without
# partners, where no score is too low to go on) give games that never reach
# the target, or sink below it for good in some games only. A draw is kept
# when computer players end twenty games under it within 60 hands each.
playable_rules() {
    local rules
    while :; do
        rules="$(random_rules | tr '\n' ' ')"
        # shellcheck disable=SC2086
        "$sim" --games 20 --max-hands 60 $rules 2>/dev/null | grep -q "stopped 0$" && break
    done
    echo "$rules"
}

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# A copy with a settings folder of its own; `animation` 1 slides, 3 jumps; at
# the normal game speed, as a player sees the game.
start_copy() {
    local dir="$1" animation="$2"
    shift 2
    mkdir -p "$dir/trumbello"
    printf '[grovane]\noptions\\animation=%s\n' "$animation" >"$dir/trumbello/trumbello.ini"
    HOME="$dir" XDG_CONFIG_HOME="$dir" QT_QPA_PLATFORM=offscreen \
        timeout "$game_seconds" "$program" --no-port-mapping --speed Normal "$@" >"$dir/out.txt" 2>"$dir/err.txt" &
}

# Chat lines on standard input, one every `pause` seconds, counted in `tally`.
chatter() {
    local name="$1" pause="$2" tally="$3" line=0
    while sleep "$pause"; do
        line=$((line + 1))
        echo "$name says $line" || break
        echo "$line" >"$tally"
    done
}

# The whole history printed after "Game over" (each hand's line comes before it too).
history_of() { sed -n '/^Game over$/,$p' "$1/out.txt" | tail -n +2; }

# The host's history as a joined table keeps it: without partners a seat's
# bag penalty line stays on the host's sheet (no packet carries it).
host_history_as_joined() {
    if grep -q "PlayWithPartners=0" "$1/rules.txt"; then
        history_of "$1/host" | grep -v ' bags)$' || true
    else
        history_of "$1/host"
    fi
}

# What went wrong in a finished game, empty when nothing did.
game_faults() {
    local dir="$1" status="$2" leaver="$3" copy failures=""
    [ "$status" -eq 0 ] || failures+="host exited $status; "
    grep -q "^Game over$" "$dir/host/out.txt" || failures+="host: no game over; "
    for copy in "$dir"/player* "$dir"/watcher*; do
        [ -d "$copy" ] || continue
        [ "$copy" = "$dir/player$leaver" ] && continue
        if ! grep -q "^Game over$" "$copy/out.txt"; then
            failures+="$(basename "$copy"): no game over; "
        elif [ "$(history_of "$copy")" != "$(host_history_as_joined "$dir")" ]; then
            failures+="$(basename "$copy"): another score history; "
        fi
    done
    echo "$failures"
}

# Plays one game; its figures go to $results/GAME: passed (1 or 0), hands,
# chat lines, seconds.
play_game() {
    local game="$1" dir port players spectators leaver joiner started pids=()
    dir="$(mktemp -d)"
    port="$(free_port)"
    players=$((RANDOM % 3 + 1))
    spectators=$((RANDOM % 3))
    leaver=$((RANDOM % 4 == 0 ? RANDOM % players + 1 : 0))
    playable_rules >"$dir/rules.txt"
    started=$(date +%s)
    # shellcheck disable=SC2046
    start_copy "$dir/host" 1 --host --port "$port" --auto-play --start-when "$players" \
        --nickname host $(cat "$dir/rules.txt")
    local host_pid=$!
    for _ in $(seq 100); do ss -ltn | grep -q ":$port " && break; sleep 0.1; done
    for joiner in $(seq "$players"); do
        start_copy "$dir/player$joiner" 3 --connect "127.0.0.1:$port" --auto-play \
            --nickname "player$joiner"
        pids+=("$!")
        sleep 0.3
    done
    sleep 3
    for joiner in $(seq "$spectators"); do
        chatter "watcher$joiner" "$(pick 2 0.3 0.01)" "$dir/chat$joiner" | {
            start_copy "$dir/watcher$joiner" 3 --connect "127.0.0.1:$port" --auto-play \
                --nickname "watcher$joiner" --chat-input
            wait $!
        } &
        pids+=("$!")
    done
    if [ "$leaver" -gt 0 ]; then
        sleep $((RANDOM % 20 + 5))
        kill "${pids[leaver - 1]}" 2>/dev/null || true
    fi
    local status=0 failures hands chats
    wait "$host_pid" || status=$?
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    failures="$(game_faults "$dir" "$status" "$leaver")"
    hands=$(history_of "$dir/host" | grep -c . || true)
    chats=$( (cat "$dir"/chat* 2>/dev/null || true) | awk '{n += $1} END {print n + 0}')
    echo "$([ -z "$failures" ] && echo 1 || echo 0) $hands $chats $(($(date +%s) - started))" \
        >"$results/$game"
    if [ -z "$failures" ]; then
        echo "game $game: passed ($players players, $spectators spectators, $hands history" \
            "lines, $chats chat lines)"
        rm -rf "$dir"
        return
    fi
    echo "game $game: FAILED: $failures"
    rm -rf "${logs:?}/$game"
    mv "$dir" "$logs/$game"
}

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
for game in $(seq "$games"); do
    while [ "$(jobs -rp | wc -l)" -ge "${SOAK_JOBS:-4}" ]; do wait -n || true; done
    play_game "$game" &
done
wait
cat "$results"/* | awk '{passed += $1; hands += $2; chats += $3; if ($4 > longest) longest = $4}
    END {printf "%d games, %d history lines, %d chat lines typed, longest game %d s\n",
         NR, hands, chats, longest
         printf "%d passed, %d failed\n", passed, NR - passed
         exit NR == passed ? 0 : 1}'
