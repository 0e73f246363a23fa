#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the full build with
# warnings as errors, the core again under address and undefined-behaviour
# sanitizers, and a self-play smoke run whose log must repeat byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRUMBELLO_WERROR=ON \
    -DTRUMBELLO_SANITIZE=ON -DTRUMBELLO_WITH_UI=OFF >/dev/null
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

scripts/sim-smoke.sh build/tools/sim/trumbello-sim
