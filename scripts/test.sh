#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the full build with
# warnings as errors, everything again (window tests included, offscreen)
# under the address and undefined-behaviour sanitizers, a self-play smoke run
# whose log must repeat byte for byte, and a short run of each fuzz target.
# Every CTest test has a time limit of its own; the smoke run gets one here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset sanitize "${launcher[@]}" >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"

timeout 600 scripts/sim-smoke.sh build/tools/sim/trumbello-sim

# Every fuzz target builds and runs a short while; long runs: scripts/fuzz.sh SECONDS.
scripts/fuzz.sh 15
