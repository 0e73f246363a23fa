#!/usr/bin/env bash
# Plays games with random rules and random bids twice with one seed and checks
# that the two logs are identical.
set -euo pipefail
sim="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for run in 1 2; do
    "$sim" --games 200 --random-rules --bid-policy random --max-hands 100 --seed 7 \
        --log "$dir/run$run.jsonl"
done
cmp "$dir/run1.jsonl" "$dir/run2.jsonl"
echo "smoke: 1 passed, 0 failed"
