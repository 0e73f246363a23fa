#!/usr/bin/env bash
# Takes the pictures of the table window in docs/screenshots under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
    build/tools/shots/trumbello-shots docs/screenshots
xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
    build/tools/shots/trumbello-lobby-shots docs/screenshots
ls docs/screenshots
