#!/usr/bin/env bash
# Plays every configuration of the pinned-log table and compares the sha256 of
# its game log with the one the table holds: any change of behaviour (a deal,
# a bid, a card, a score line) changes a log and fails here.
#   pinned_logs.sh SIM TABLE          check
#   pinned_logs.sh SIM TABLE --print  print the table with the logs' current sums
set -euo pipefail
sim="$1"
table="$2"
mode="${3:-check}"
failed=0
passed=0
while IFS= read -r line; do
    case "$line" in '#'* | '') [ "$mode" = --print ] && echo "$line"; continue ;; esac
    pinned="${line%% *}"
    options="${line#* }"
    options="${options#"${options%%[! ]*}"}"
    # shellcheck disable=SC2086  # the options are words on purpose
    actual="$("$sim" $options --log - --quiet | sha256sum | cut -d' ' -f1)"
    if [ "$mode" = --print ]; then
        echo "$actual  $options"
    elif [ "$actual" = "$pinned" ]; then
        passed=$((passed + 1))
    else
        echo "changed log: $options"
        echo "  pinned $pinned"
        echo "  now    $actual"
        failed=$((failed + 1))
    fi
done <"$table"
[ "$mode" = --print ] && exit 0
echo "pinned logs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
