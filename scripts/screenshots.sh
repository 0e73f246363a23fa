#!/usr/bin/env bash
# Takes the pictures of the table window in docs/screenshots under Xvfb, and
# the same pictures in German in docs/screenshots/de and in French in
# docs/screenshots/fr.
#   scripts/screenshots.sh [en|de|fr]     (all three when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
shoot() {  # shoot LANG FOLDER
    mkdir -p "$2"
    for tool in trumbello-shots trumbello-lobby-shots; do
        xvfb-run -a -s "-screen 0 1920x1200x24" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
            LANG="$1" QT_QPA_PLATFORM=xcb "build/tools/shots/$tool" "$2"
    done
    ls "$2"
}
case "${1:-}" in
    en) shoot C.UTF-8 docs/screenshots ;;
    de) shoot de_DE.UTF-8 docs/screenshots/de ;;
    fr) shoot fr_FR.UTF-8 docs/screenshots/fr ;;
    *)
        shoot C.UTF-8 docs/screenshots
        shoot de_DE.UTF-8 docs/screenshots/de
        shoot fr_FR.UTF-8 docs/screenshots/fr
        ;;
esac
