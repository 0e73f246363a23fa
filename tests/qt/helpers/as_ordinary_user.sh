#!/bin/sh
# Runs a program as an ordinary user: directly, or as "nobody" when started by
# root. The program is copied to a folder every user may enter, since the build
# tree may lie below one that only root can read.
if [ "$(id -u)" -eq 0 ]; then
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    chmod 755 "$dir"
    cp "$1" "$dir/"
    program="$dir/$(basename "$1")"
    shift
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$program" "$@"
    exit $?
fi
exec "$@"
