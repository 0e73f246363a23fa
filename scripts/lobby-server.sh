#!/usr/bin/env bash
# Runs a Trumbello lobby (an ngircd IRC server) in the foreground until Ctrl+C.
#   scripts/lobby-server.sh [PORT]        (default 6667)
# The configuration is share/lobby/ngircd.conf, or the file named by
# LOBBY_CONFIG. Needs Debian's ngircd (scripts/setup.sh installs it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
config="${LOBBY_CONFIG:-$here/share/lobby/ngircd.conf}"
port="${1:-6667}"
case "$port" in
    '' | *[!0-9]*) echo "lobby-server: the port must be a number" >&2; exit 2 ;;
esac
if ! command -v ngircd >/dev/null && [ ! -x /usr/sbin/ngircd ]; then
    echo "lobby-server: ngircd is not installed (apt-get install ngircd)" >&2
    exit 1
fi
ngircd="$(command -v ngircd || echo /usr/sbin/ngircd)"

# A copy with the chosen port. Started as root, ngircd switches to the user
# "nobody", who must be able to read the copy.
dir="$(mktemp -d)"
chmod 755 "$dir"
sed -E "s/^([[:space:]]*Ports[[:space:]]*=).*/\1 $port/" "$config" >"$dir/ngircd.conf"
chmod 644 "$dir/ngircd.conf"

"$ngircd" --nodaemon --config "$dir/ngircd.conf" &
server=$!
stop() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 0' INT TERM
echo "lobby-server: listening on port $port (Ctrl+C stops it)" >&2
wait "$server"
