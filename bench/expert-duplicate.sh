#!/usr/bin/env bash
# The solving Expert against the Expert that searches by rollouts, in
# duplicate games: each deal is played twice, the second time with every hand
# moved one seat on, so each pair holds both sides' cards. Seats 1 and 2 (Blue)
# solve, seats 3 and 4 (Red) roll out.
#
#   bench/expert-duplicate.sh [SIM] [DEALS] [PROCESSES] [-- SIM OPTIONS...]
#
# Plays DEALS deals (400 by default; twice as many games) split over PROCESSES
# copies of SIM (build/tools/sim/trumbello-sim; 6 copies), each at nice 10
# with its own seed, and reports the games each pair won, the solving pair's
# share of the games decided with its 95% confidence interval (Wilson), each
# Expert's median decision time and, with --play-loss in the options, the
# tricks each lost against best play. The copies' own summaries stay in
# TRUMBELLO_BENCH_OUT (a temporary folder by default).
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${1:-build/tools/sim/trumbello-sim}"
deals="${2:-400}"
processes="${3:-6}"
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift
out="${TRUMBELLO_BENCH_OUT:-$(mktemp -d)}"
mkdir -p "$out"
per=$(((deals + processes - 1) / processes))
pids=()
for copy in $(seq 1 "$processes"); do
    nice -n 10 "$sim" --games "$per" --seed "$((1000 + copy))" --duplicate \
        --computer 1=expert --computer 2=expert --computer 3=expert --computer 4=expert \
        --expert-search 1=solver --expert-search 2=solver "$@" >"$out/copy-$copy.txt" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
cat "$out"/copy-*.txt | awk '
    /^games / { games += $2; blue += $9; red += $11; tie += $13; stopped += $NF }
    /^expert card decisions/ { print "rollout expert, one copy: " $0 }
    /^solver expert card decisions/ { print "solver expert, one copy: " $0 }
    /^play loss/ { print }
    END {
        decided = blue + red
        p = decided > 0 ? blue / decided : 0
        z = 1.96
        centre = (p + z * z / (2 * decided)) / (1 + z * z / decided)
        half = z * sqrt(p * (1 - p) / decided + z * z / (4 * decided * decided)) / (1 + z * z / decided)
        printf "games %d: solver pair won %d, rollout pair %d, tied %d, stopped %d\n", games, blue, red, tie, stopped
        printf "solver pair share of decided games %.1f%% (95%% CI %.1f%% .. %.1f%%)\n", 100 * p, 100 * (centre - half), 100 * (centre + half)
    }'
echo "copies' summaries in $out"
