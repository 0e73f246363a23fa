#!/usr/bin/env bash
# The host's resident memory over a whole game, with and without peers that
# try to wear it down.
#
#   bench/host-memory.sh [PROGRAM] [TARGET_SCORE]
#
# Each run hosts a table (PROGRAM, build/src/app/trumbello by default, offscreen,
# --auto-play) that one joined copy plays to TARGET_SCORE (300); the host's
# VmRSS is sampled every half second and its peak (VmHWM) read as the game
# ends.
#   quiet:   the host and the joined copy alone.
#   hostile: two spectators join once the game runs: one names itself and then
#            never reads again, the other floods the table chat as fast as its
#            socket takes it.
#   typed:   as hostile, and the host itself types a long chat line 20,000
#            times (about 3 MB for each person at the table), which the reader
#            that stopped cannot take: it passes the send cap and is dropped.
# TRUMBELLO_BENCH_RUNS names the games to play ("quiet hostile typed").
# Bash's /dev/tcp speaks the table packets for the spectators.
set -euo pipefail
# shellcheck source=bench/program-run.sh
source "$(dirname "$0")/program-run.sh"
target="${2:-300}"
export QT_QPA_PLATFORM=offscreen

kilobytes() {
    awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status" 2>/dev/null || true
}

# Starts a copy of the program with a settings folder of its own, reading
# $input (/dev/null unless set); its pid in $copy.
start_copy() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    HOME="$home" XDG_CONFIG_HOME="$home" "$program" "$@" <"${input:-/dev/null}" >/dev/null 2>&1 &
    copy=$!
    children+=("$copy")
}

# A spectator on file descriptor $2 to port $1, named $3: it reads "TELLME"
# and answers with "MYSTATUS"; its seat and connection in $seat and $connection.
greet() {
    local line fields
    eval "exec $2<>/dev/tcp/127.0.0.1/$1"
    IFS= read -r -d '^' -u "$2" line
    IFS='~' read -r -a fields <<<"$line"
    connection="${fields[5]}"
    seat="${fields[6]}"
    printf '29841~1~~MYSTATUS~~127.0.0.1~%s~%s~%s%s~%s~^96' "$3" "$connection" \
        "$(printf '~%.0s' $(seq 13))" "$seat" "$connection" >&"$2"
}

one_game() {
    local kind="$1" port=$((20000 + RANDOM % 20000)) host player peak=0 rss hwm=0
    mkfifo "$work/typed.$port"
    input="$work/typed.$port" start_copy --host --port "$port" --auto-play --start-when 1 \
        --nickname host --rule "TargetScore=$target" --chat-input
    host=$copy
    exec 5>"$work/typed.$port"
    sleep 1
    start_copy --connect "127.0.0.1:$port" --auto-play --nickname player
    player=$copy
    if [ "$kind" != quiet ]; then
        sleep 3  # the game runs: the spectators get spectator seats
        greet "$port" 6 stopped  # and never reads again
        greet "$port" 7 flooder
        cat <&7 >/dev/null &
        children+=("$!")
        local flood_seat=$seat flood_connection=$connection
        (while printf '29841~1~~PCHAT~<flooder>%s~%s~%s~^96' "$(printf 'f%.0s' $(seq 100))" \
            "$flood_seat" "$flood_connection"; do :; done >&7 2>/dev/null) &
        children+=("$!")
    fi
    if [ "$kind" = typed ]; then
        (for _ in $(seq 20000); do printf '%0140d\n' 0; done >&5) &
        children+=("$!")
    fi
    local began=$SECONDS connections=0
    while rss="$(kilobytes VmRSS "$host")" && [ -n "$rss" ]; do
        hwm="$(kilobytes VmHWM "$host")"
        [ "$rss" -gt "$peak" ] && peak="$rss"
        connections="$(ss -Htn state established "( sport = :$port )" | wc -l)"
        sleep 0.5
    done
    exec 5>&- 6>&- 7>&- 2>/dev/null || true
    echo "$kind: game of $((SECONDS - began)) s, host VmRSS up to $((peak / 1024)) MB," \
        "VmHWM $((hwm / 1024)) MB ($hwm kB); $connections connection(s) at the host at the end"
}

for run in ${TRUMBELLO_BENCH_RUNS:-quiet hostile typed}; do one_game "$run"; done
