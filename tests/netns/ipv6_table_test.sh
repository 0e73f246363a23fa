#!/bin/bash
# A table hosted on a network with IPv6 only is listed and joined at its
# global IPv6 address. Two network namespaces joined by a veth pair that
# carries only global IPv6 addresses (the documentation prefix 2001:db8::/32):
#
#   host side  v6h 2001:db8::5/64, default route via 2001:db8::6; beside it a
#              bridge-like pair listed first (172.17.0.1/16, 2001:db8:ffff::1/64)
#              that must not be advertised
#   join side  v6j 2001:db8::6/64, the lobby's IRC server (ngircd) and the
#              joining copy of the program
#
# The host lists its table in the lobby; the listing must give
# "[2001:db8::5]:7020", and a copy started with --connect at that address
# must take a seat (the host's listing then names it).
#
# ipv6_table_test.sh PROGRAM LOBBY_CONFIG
# Needs root (namespaces); exits 77 (skipped) without it.
set -u
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

# The IRC side of the test, run inside the join namespace: waits for a table
# listing that contains TEXT and prints its address field.
if [ "${1:-}" = "--watch" ]; then
    server="$2" text="$3" seconds="$4"
    exec 3<>"/dev/tcp/$server/6667" || exit 2
    printf 'PASS letmedealz\r\nUSER watch 0 * :watch\r\nNICK w%s\r\nJOIN #trumbello QZX4821\r\n' \
        "$RANDOM" >&3
    end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
        IFS= read -r -t 2 line <&3 || continue
        line="${line%$'\r'}"
        case "$line" in
            PING*) printf 'PONG %s\r\n' "${line#PING }" >&3 ;;
            *'&!NEWGAME!&~'*"$text"*)
                rest="${line#*&!NEWGAME!&~}"
                echo "${rest%%~*}"
                exit 0
                ;;
        esac
    done
    exit 1
fi

program="$1"
lobby_config="$2"
[ "$(id -u)" = 0 ] || skip "creating network namespaces needs root"
command -v ip >/dev/null || skip "the ip command (iproute2) is missing"
ngircd="$(command -v ngircd || echo /usr/sbin/ngircd)"
[ -x "$ngircd" ] || skip "ngircd is missing"

tag="$$-$RANDOM"
hostns="t6h-$tag"
joinns="t6j-$tag"
dir=$(mktemp -d)
chmod 755 "$dir"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    ip netns del "$hostns" 2>/dev/null
    ip netns del "$joinns" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
in_host() { ip netns exec "$hostns" "$@"; }
in_join() { ip netns exec "$joinns" "$@"; }

ip netns add "$hostns" || skip "cannot create a network namespace here"
ip netns add "$joinns" || fail "a second namespace"
in_host ip link set lo up
in_join ip link set lo up
# The bridge-like pair first, so that a program taking the first address
# listed would take its addresses.
in_host ip link add br-a type veth peer name br-b || fail "the bridge-like pair"
in_host ip addr add 172.17.0.1/16 dev br-a
in_host ip -6 addr add 2001:db8:ffff::1/64 dev br-a nodad
in_host ip link set br-a up
in_host ip link set br-b up
ip link add v6h netns "$hostns" type veth peer name v6j netns "$joinns" || fail "the veth pair"
in_host ip -6 addr add 2001:db8::5/64 dev v6h nodad
in_join ip -6 addr add 2001:db8::6/64 dev v6j nodad
in_host ip link set v6h up
in_join ip link set v6j up
in_host ip -6 route add default via 2001:db8::6 dev v6h || fail "the host's default route"

# The lobby on the join side, plain IRC only (without the [SSL] section).
# Started as root, ngircd runs as "nobody".
awk '/^\[/ { ssl = ($0 == "[SSL]") } !ssl' "$lobby_config" |
    sed -E -e 's/^([[:space:]]*Listen[[:space:]]*=).*/\1 2001:db8::6/' \
        -e 's/^([[:space:]]*Ports[[:space:]]*=).*/\1 6667/' \
        -e "s|^\[Global\]|[Global]\n\tPidFile = $dir/ngircd.pid|" >"$dir/ngircd.conf"
chmod 644 "$dir/ngircd.conf"
# `ip netns exec` itself, not through in_join: it execs ngircd, so $! is the
# server that cleanup stops.
ip netns exec "$joinns" "$ngircd" --nodaemon --config "$dir/ngircd.conf" >"$dir/ngircd.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    in_join bash -c 'exec 3<>/dev/tcp/2001:db8::6/6667' 2>/dev/null && break
    sleep 0.1
done

# One copy of the program in a namespace, with a home of its own.
start_copy() {
    local ns="$1" name="$2"
    shift 2
    mkdir -m 700 -p "$dir/$name"
    ip netns exec "$ns" env HOME="$dir/$name" XDG_CONFIG_HOME="$dir/$name" \
        XDG_RUNTIME_DIR="$dir/$name" QT_QPA_PLATFORM=offscreen \
        "$program" --nickname "$name" --no-port-mapping "$@" \
        >"$dir/$name.out" 2>"$dir/$name.err" </dev/null &
    pids+=($!)
}
watch_listing() {
    in_join bash "$0" --watch 2001:db8::6 "$1" "$2"
}
show_logs() {
    for log in "$dir"/*.err "$dir"/ngircd.log; do
        echo "--- $log"
        tail -20 "$log"
    done
}

start_copy "$hostns" ann --host --port 7020 --lobby '[2001:db8::6]:6667'
listed=$(watch_listing "ann's Table" 60) || { show_logs; fail "the table was not listed"; }
[ "$listed" = "[2001:db8::5]:7020" ] ||
    { show_logs; fail "the table was listed at '$listed', not at [2001:db8::5]:7020"; }
echo "listed at $listed"

start_copy "$joinns" bob --connect "$listed"
# The host renews its listing every 20 seconds; the new one names bob once
# bob's program has taken its seat and given its name.
joined=$(watch_listing "ann's Table (bob)" 60) ||
    { show_logs; fail "bob did not take a seat at the table listed at $listed"; }
echo "bob is seated at $joined"
exit 0
