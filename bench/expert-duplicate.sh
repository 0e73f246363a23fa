#!/usr/bin/env bash
# The solving Expert against the Expert that searches by rollouts, in
# duplicate games: each deal is played twice, the second time with every hand
# moved one seat on, so each pair holds both sides' cards. Seats 1 and 2 (Blue)
# solve, seats 3 and 4 (Red) roll out, unless the options given after "--"
# seat others (a later --computer or --expert-search overrides these).
#
#   bench/expert-duplicate.sh [SIM] [DEALS] [PROCESSES] [-- SIM OPTIONS...]
#   TRUMBELLO_BENCH_OUT=FOLDER bench/expert-duplicate.sh --tally
#
# Plays DEALS deals (400 by default; twice as many games) split over PROCESSES
# copies of SIM (build/tools/sim/trumbello-sim; 6 copies), each at nice 10,
# in runs of TRUMBELLO_BENCH_CHUNK deals (all of a copy's by default), each run
# with its own seed (TRUMBELLO_BENCH_SEED, 0 by default, plus 1000 times the
# copy's number plus the deals before it), log and summary in
# TRUMBELLO_BENCH_OUT (a temporary folder by default); then tallies. The tally counts the deals whose two games
# both ended (so --tally on the folder of a run still going counts what is
# done): the games each pair won, and Blue's share of the games won with its
# 95% confidence interval (Wilson, as if the games were independent); by deal,
# how often Blue won both games, one or neither, and Blue's share with an
# interval from the spread of the deals' scores (the two games of a deal are
# not independent: the cards decide much); and over the runs that have finished, the
# tricks each computer player lost against best play per seat and hand (with
# --play-loss) and each run's median decision times.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${TRUMBELLO_BENCH_OUT:-$(mktemp -d)}"

tally() {
    cat "$out"/copy-*.jsonl 2>/dev/null | awk '
        /"event":"game"/ { match($0, /"game":[0-9]+/); game = substr($0, RSTART + 7, RLENGTH - 7) + 0 }
        /"event":"end"/ {
            match($0, /"result":[0-9]/); result = substr($0, RSTART + 9, 1) + 0
            if (game % 2 == 1) { first = result; have = 1; next }
            if (!have) next
            have = 0; deals++
            won[first]++; won[result]++
            if ((first == 1 || first == 2) && (result == 1 || result == 2)) {  # both decided
                score = (first == 1) + (result == 1)
                swept[score]++
                sum += score / 2; squares += score * score / 4; scored++
            }
        }
        END {
            blue = won[1]; red = won[2]; decided = blue + red
            printf "deals %d (games %d): blue won %d, red %d, tied %d, stopped %d\n",
                   deals, 2 * deals, blue, red, won[3], won[0]
            if (decided == 0) exit
            p = blue / decided; z = 1.96; n = decided
            centre = (p + z * z / (2 * n)) / (1 + z * z / n)
            half = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
            printf "blue share of games won %.1f%% (95%% CI %.1f%% .. %.1f%%)\n",
                   100 * p, 100 * (centre - half), 100 * (centre + half)
            if (scored < 2) exit
            mean = sum / scored; spread = sqrt((squares / scored - mean * mean) * scored / (scored - 1))
            printf "by deal: blue won both games %d, one each %d, red both %d; blue share %.1f%% (95%% CI %.1f%% .. %.1f%%, from the deals'"'"' spread)\n",
                   swept[2], swept[1], swept[0], 100 * mean, 100 * (mean - z * spread / sqrt(scored)),
                   100 * (mean + z * spread / sqrt(scored))
        }'
    cat "$out"/copy-*.txt 2>/dev/null | awk '
        /^play loss/ {
            line = $0; sub(/^[^:]*: /, "", line)
            while (match(line, /[a-z ]+ [0-9.]+ tricks\/hand \([0-9]+ cards, [0-9]+ lost, [0-9]+ seat-hands\)/)) {
                item = substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH)
                name = item; sub(/ [0-9.]+ tricks.*/, "", name); sub(/^ +/, "", name)
                split(substr(item, index(item, "(") + 1), f, /[ ,]+/)
                cards[name] += f[1]; lost[name] += f[3]; hands[name] += f[5]
            }
        }
        END {
            for (name in cards)
                printf "play loss: %s %.3f tricks per seat and hand (%d cards judged, %d tricks lost, %d seat-hands)\n",
                       name, lost[name] / hands[name], cards[name], lost[name], hands[name]
        }'
    for summary in "$out"/copy-*.txt; do
        [ -s "$summary" ] && grep "card decisions" "$summary" | sed "s|^|$(basename "$summary" .txt): |"
    done
    return 0
}

# One copy's deals, run after run.
play_copy() {
    local copy="$1" deals="$2" chunk="$3"
    shift 3
    local done=0
    while [ "$done" -lt "$deals" ]; do
        local games=$((deals - done < chunk ? deals - done : chunk))
        nice -n 10 "$sim" --games "$games" --seed "$((seed + 1000 * copy + done))" --duplicate \
            --computer 1=expert --computer 2=expert --computer 3=expert --computer 4=expert \
            --expert-search 1=solver --expert-search 2=solver \
            --log "$out/copy-$copy-$done.jsonl" "$@" >"$out/copy-$copy-$done.txt"
        done=$((done + games))
    done
}

if [ "${1:-}" = "--tally" ]; then
    tally
    exit 0
fi
sim="${1:-build/tools/sim/trumbello-sim}"
deals="${2:-400}"
processes="${3:-6}"
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift
mkdir -p "$out"
per=$(((deals + processes - 1) / processes))
chunk="${TRUMBELLO_BENCH_CHUNK:-$per}"
seed="${TRUMBELLO_BENCH_SEED:-0}"
pids=()
for copy in $(seq 1 "$processes"); do
    play_copy "$copy" "$per" "$chunk" "$@" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
tally
echo "logs and summaries in $out"
