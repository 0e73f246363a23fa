#!/usr/bin/env bash
# Installs what is missing, builds (without treating warnings as errors), and
# starts Trumbello.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
TRUMBELLO_BUILD_DIR=build-run TRUMBELLO_WERROR=OFF TRUMBELLO_TARGET=trumbello scripts/build.sh
exec build-run/src/app/trumbello "$@"
