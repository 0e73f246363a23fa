#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each (or
# the ones named) for SECONDS (60 by default), starting from its seed corpus in
# fuzz/corpus/. New inputs the fuzzer finds go to build-fuzz/corpus/ (named
# first, so the committed seeds stay as they are); a crash input is written to
# build-fuzz/crashes/ and stops the run with a failure.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
# Targets: packet_parser stream listing irc settings host client solve_line.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(packet_parser stream listing irc settings host client solve_line)
scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz
mkdir -p build-fuzz/crashes build-fuzz/logs
# Each allocation keeps a short call stack: Qt's frames carry no frame
# pointers, so long stacks through them come out different every time, and
# the sanitizer's store of them would grow and slow a long run to a crawl.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=4}"
for target in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$target"
    log="build-fuzz/logs/$target.log"
    mkdir -p "$corpus"
    echo "== ${target}_fuzz for ${seconds} s"
    status=0
    QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/${target}_fuzz" "$corpus" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/${target}-" >"$log" 2>&1 || status=$?
    grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" "$log" || true
    if [ "$status" -ne 0 ]; then
        grep -E "ERROR|SUMMARY|^    #[0-9]" "$log" | head -30 >&2
        echo "${target}_fuzz failed (exit status $status); inputs in build-fuzz/crashes/" >&2
        exit 1
    fi
done
