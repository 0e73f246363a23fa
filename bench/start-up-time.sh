#!/usr/bin/env bash
# Start-up time and memory of the table program.
#
#   bench/start-up-time.sh [PROGRAM] [RUNS]
#
# Start-up: starts PROGRAM (build/src/app/trumbello by default) RUNS times (11)
# as a player would, without options and with fresh settings, and reports the
# median, fastest and slowest time from the start of the process until the
# table window has been painted (the program prints that moment when
# TRUMBELLO_START_MARK is set). Each copy is ended once it has said so.
#
# Memory: a hosted table with one joined copy, both played by --auto-play;
# the host's resident memory (VmRSS) is sampled while the game runs and its
# peak (VmHWM) read at the end.
#
# TRUMBELLO_BENCH=start-up or memory runs one of the two.
#
# Under Xvfb when it is installed (a real X connection, as on a desktop), else
# with Qt's offscreen platform; TRUMBELLO_BENCH_PLATFORM=offscreen forces the
# latter.
set -euo pipefail
# shellcheck source=bench/program-run.sh
source "$(dirname "$0")/program-run.sh"
runs="${2:-11}"

start_display() {
    if [ "${TRUMBELLO_BENCH_PLATFORM:-}" != offscreen ] && command -v Xvfb >/dev/null; then
        for number in $(seq 90 120); do
            [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
            Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -ac >/dev/null 2>&1 &
            children+=("$!")
            for _ in $(seq 100); do
                [ -e "/tmp/.X11-unix/X$number" ] && break
                sleep 0.05
            done
            export DISPLAY=":$number"
            unset QT_QPA_PLATFORM
            echo "platform: Xvfb $DISPLAY"
            return
        done
    fi
    export QT_QPA_PLATFORM=offscreen
    echo "platform: offscreen"
}

# A settings folder of its own for each copy.
fresh_home() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    echo "$home"
}

# Milliseconds from the process start to the table's first paint, and the
# processor time the program had used by then.
one_start() {
    local home log began shown
    home="$(fresh_home)"
    log="$home/log"
    HOME="$home" XDG_CONFIG_HOME="$home" TRUMBELLO_START_MARK=1 \
        sh -c 'date +%s%N >"$1"; exec "$2" 2>"$3"' sh "$home/began" "$program" "$log" &
    local pid=$!
    for _ in $(seq 400); do
        grep -q "table shown at" "$log" 2>/dev/null && break
        sleep 0.025
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    shown="$(sed -n 's/.*table shown at \([0-9]*\)\.\([0-9]*\).*/\1\2/p' "$log")"
    processor="$(sed -n 's/.*(processor time \([0-9]*\) ms).*/\1/p' "$log")"
    began="$(cat "$home/began")"
    [ -n "$shown" ] || { echo "the table was not shown within 10 s" >&2; exit 1; }
    echo "$(((shown - began) / 1000000)) $processor"
}

# "NAME: median M ms of N (fastest F, slowest S)" of the numbers on standard input.
summary() {
    sort -n | awk -v name="$1" '{ v[NR] = $1 } END {
        printf "%s: median %d ms of %d runs (fastest %d, slowest %d)\n",
               name, v[int((NR + 1) / 2)], NR, v[1], v[NR] }'
}

kilobytes() {
    awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status" 2>/dev/null || true
}

memory_with_game() {
    local port=$((20000 + RANDOM % 20000)) host client peak=0 rss hwm home
    home="$(fresh_home)"
    HOME="$home" XDG_CONFIG_HOME="$home" "$program" --host --port "$port" --auto-play \
        --start-when 1 >/dev/null 2>&1 &
    host=$!
    children+=("$host")
    sleep 1
    home="$(fresh_home)"
    HOME="$home" XDG_CONFIG_HOME="$home" "$program" --connect "127.0.0.1:$port" --auto-play \
        --nickname joiner >/dev/null 2>&1 &
    client=$!
    children+=("$client")
    hwm=0
    for _ in $(seq 40); do
        sleep 0.5
        rss="$(kilobytes VmRSS "$host")"
        [ -n "$rss" ] || break
        hwm="$(kilobytes VmHWM "$host")"
        [ "$rss" -gt "$peak" ] && peak="$rss"
    done
    kill "$host" "$client" 2>/dev/null || true
    echo "memory: host with a game running: VmRSS up to $((peak / 1024)) MB, VmHWM $((hwm / 1024)) MB"
}

start_display
what="${TRUMBELLO_BENCH:-all}"
if [ "$what" != memory ]; then
    for _ in $(seq "$runs"); do one_start; done >"$work/starts"
    cut -d' ' -f1 "$work/starts" | summary "start-up: table shown after"
    cut -d' ' -f2 "$work/starts" | summary "start-up: processor time by then"
fi
[ "$what" = start-up ] || memory_with_game
