#!/usr/bin/env bash
# trumbello-solve as a program: answers on standard output one line a
# position, a malformed line named on standard error and exit status 2.
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

deal="AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432"
printf '%s\n%s --leader 4 --cards\n' "$deal" "$deal" >"$work/good"
out="$("$tool" --broken "$work/good")" || fail "good positions: exit status $?"
expected="13 0
13 0 S2=0 H5=0 H4=0 H3=0 H2=0 D5=0 D4=0 D3=0 D2=0 C5=0 C4=0 C3=0 C2=0"
[ "$out" = "$expected" ] || fail "answers: $out"

printf '%s\n\nA... K...\n%s --bench\n' "$deal" "$deal" >"$work/mixed"
set +e
"$tool" "$work/mixed" >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "a bad line: exit status $status"
grep -q '^trumbello-solve: line 3: expected four hands, found 2$' "$work/err" || fail "message: $(cat "$work/err")"
[ "$(wc -l <"$work/out")" -eq 2 ] || fail "good lines still answered: $(cat "$work/out")"
grep -Eq '^13 0 [0-9]+$' "$work/out" || fail "bench time: $(cat "$work/out")"

set +e
"$tool" --leader 9 </dev/null 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "not a seat" "$work/err" || fail "a bad option: status $status"
echo "ok"
