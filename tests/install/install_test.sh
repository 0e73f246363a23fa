#!/bin/sh
# Installs the build into a fresh prefix and checks what a desktop expects:
# the program runs from any folder and finds its data beside itself, the
# desktop entry and the AppStream metadata validate, the icon comes in its
# sizes, and the manual page is there.
# install_test.sh BUILD_FOLDER
set -u
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED: cmake --install"; exit 1; }

id=org.trumbello.Trumbello
for file in bin/trumbello share/trumbello/sounds/WAKEUP.WAV share/trumbello/help/contents.html \
    share/trumbello/lobby/ngircd.conf \
    share/trumbello/news.html share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/trumbello.6; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(file -b "$png" 2>/dev/null | grep -o "$size x $size")" = "$size x $size" ] ||
        fail "the ${size}x$size icon is missing or of another size"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the AppStream metadata"
man -l "$prefix/share/man/man6/trumbello.6" >/dev/null 2>&1 || fail "the manual page"

# The installed program starts from another folder.
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/trumbello" --version) |
    grep -q "^Trumbello" || fail "the installed program does not start"
exit "$failures"
