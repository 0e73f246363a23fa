#!/usr/bin/env bash
# Configures and builds (RelWithDebInfo). By default into build/ with warnings
# as errors, as development and CI want; scripts/run.sh builds its own folder
# without them, so a newer compiler cannot keep a player from the game.
#   TRUMBELLO_BUILD_DIR=folder TRUMBELLO_WERROR=ON|OFF TRUMBELLO_TARGET=name scripts/build.sh
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${TRUMBELLO_BUILD_DIR:-build}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release -B "$folder" -DTRUMBELLO_WERROR="${TRUMBELLO_WERROR:-ON}" \
    "${launcher[@]}" >/dev/null
target=()
[ -n "${TRUMBELLO_TARGET:-}" ] && target=(--target "$TRUMBELLO_TARGET")
cmake --build "$folder" "${target[@]}"
