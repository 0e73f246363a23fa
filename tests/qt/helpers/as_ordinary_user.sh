#!/bin/sh
# Runs a program as an ordinary user: directly, or as "nobody" when started by root.
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
fi
exec "$@"
