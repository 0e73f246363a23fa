#!/usr/bin/env bash
# Hosting from home, on a real network of namespaces: a home machine behind a
# NAT router (nftables masquerade and, by case, a real miniupnpd answering
# UPnP IGD and NAT-PMP), and an "internet" with a real ngircd lobby and the
# copy of the program that joins.
#
#   home      h-lan 192.168.77.10/24, default route via the router
#   router    r-lan 192.168.77.1/24, r-wan 203.0.113.1/24 (outside, masquerade)
#   internet  n-wan 203.0.113.50/24 (STUN responder, ngircd, the joiner)
#
#   home_router_test.sh PROGRAM STUN_RESPONDER MAPPING_LIFETIME CASE
#     upnp    the host lists the router's outside address in the lobby, a copy
#             outside joins there and a whole game ends; the forwarding is
#             gone after the host ends (by itself or by SIGTERM); a host with a short lease renews it
#             before it runs out, and its forwarding lapses once it is
#             killed; a host window here (MAPPING_LIFETIME) sees it go at
#             Exit Host Mode and move to the new port of its next table
#     natpmp  a router with NAT-PMP only forwards the port; a game outside
#     none    a router with neither: the host says the port is not open, the
#             lobby lists the address the IRC server sees, a join from
#             outside fails within the connect wait with a clear message
#     figures (not a test) the time from starting a host to the router's
#             forwarding, ten times, and the packets the host sends to the
#             router while a game runs and while its lease is renewed
#
# Needs root (namespaces, nftables); exits 77 (skipped) without it. The
# namespaces get names of their own per run, and go at the end however it ends.
set -u
export LC_ALL=C
program=$1 stun=$2 mapping_lifetime=$3 case=$4

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "needs root to make network namespaces"
for tool in ip nft /usr/sbin/miniupnpd /usr/sbin/ngircd; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh)"
done

HOME_IP=192.168.77.10 LAN_GW=192.168.77.1 WAN_IP=203.0.113.1 NET_IP=203.0.113.50
PORT=7020
run_id="$$$RANDOM"
NS_H=tbh$run_id NS_R=tbr$run_id NS_N=tbn$run_id
dir=$(mktemp -d)
chmod 755 "$dir"
T0=${EPOCHREALTIME/./}
pids=()
failures=0

log() {
    local t=$(( ${EPOCHREALTIME/./} - T0 ))
    printf '[%3d.%02ds] %s\n' $((t / 1000000)) $((t % 1000000 / 10000)) "$*"
}
fail() { log "FAIL: $*"; failures=$((failures + 1)); }
pass() { log "ok: $*"; }
inns() { local ns=$1; shift; ip netns exec "$ns" "$@"; }

cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    for ns in $NS_H $NS_R $NS_N; do ip netns del "$ns" 2>/dev/null; done
    rm -rf "$dir"
}
trap cleanup EXIT

# wait_for TENTHS CMD...: polls CMD every tenth of a second until it succeeds.
wait_for() {
    local n=$1 i
    shift
    for ((i = 0; i < n; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# start NAME NS CMD...: CMD in the background in NS (ip netns exec execs it,
# so $! is its own pid), its output in $dir/NAME.out and .err.
start() {
    local name=$1 ns=$2
    shift 2
    ip netns exec "$ns" "$@" >"$dir/$name.out" 2>"$dir/$name.err" </dev/null &
    pids+=($!)
    last_pid=$!
}

# ---------------------------------------------------------------- the network
router_ruleset() {
    cat <<'EOF'
table inet filter {
    chain input {
        type filter hook input priority 0; policy accept;
        iifname "r-lan" ip saddr 192.168.77.10 counter name "from_home"
        iifname "r-wan" ct state established,related accept
        iifname "r-wan" drop
    }
    counter from_home {
    }
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "r-lan" oifname "r-wan" accept
        iifname "r-wan" ct status dnat jump miniupnpd
    }
    chain miniupnpd {
    }
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        jump postrouting_miniupnpd
        oifname "r-wan" ip saddr 192.168.77.0/24 masquerade
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
EOF
}

miniupnpd_config() {
    local upnp=$1
    cat <<EOF
ext_ifname=r-wan
listening_ip=r-lan
http_port=5000
enable_upnp=$upnp
enable_natpmp=yes
secure_mode=yes
ipv6_disable=yes
system_uptime=yes
ext_perform_stun=yes
ext_stun_host=$NET_IP
ext_stun_port=3478
upnp_table_name=filter
upnp_nat_table_name=filter
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
lease_file=$dir/upnp.leases
minissdpdsocket=$dir/minissdpd.sock
uuid=5e1f2a3b-77aa-4b0c-9d11-$(printf '%012d' $((run_id % 1000000000000)))
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
EOF
}

network_up() {
    ip netns add $NS_H && ip netns add $NS_R && ip netns add $NS_N || return 1
    ip link add h-lan netns $NS_H type veth peer name r-lan netns $NS_R || return 1
    ip link add r-wan netns $NS_R type veth peer name n-wan netns $NS_N || return 1
    for ns in $NS_H $NS_R $NS_N; do
        inns $ns sysctl -qw net.ipv6.conf.all.disable_ipv6=1 net.ipv6.conf.default.disable_ipv6=1
        ip -n $ns link set lo up
    done
    ip -n $NS_H addr add $HOME_IP/24 dev h-lan && ip -n $NS_H link set h-lan up
    ip -n $NS_H route add default via $LAN_GW
    ip -n $NS_R addr add $LAN_GW/24 dev r-lan && ip -n $NS_R link set r-lan up
    ip -n $NS_R addr add $WAN_IP/24 dev r-wan && ip -n $NS_R link set r-wan up
    ip -n $NS_R route add default via $NET_IP
    inns $NS_R sysctl -qw net.ipv4.ip_forward=1
    ip -n $NS_N addr add $NET_IP/24 dev n-wan && ip -n $NS_N link set n-wan up
    router_ruleset >"$dir/router.nft"
    inns $NS_R nft -f "$dir/router.nft" || return 1
    wait_for 30 inns $NS_H ping -c1 -W1 $NET_IP
}

listening() { # listening NS PROTO PORT
    inns "$1" ss -Hln"$2" "sport = :$3" | grep -q .
}

router_up() { # router_up UPNP(yes|no)
    start stun $NS_N "$stun" $NET_IP 3478
    wait_for 50 listening $NS_N u 3478 || return 1
    miniupnpd_config "$1" >"$dir/miniupnpd.conf"
    start miniupnpd $NS_R /usr/sbin/miniupnpd -d -f "$dir/miniupnpd.conf" -P "$dir/miniupnpd.pid"
    wait_for 100 grep -q "Port forwarding is now enabled" "$dir/miniupnpd.err" "$dir/miniupnpd.out"
}

# The lobby as the program finds it by default: its server password, its
# room and the room's key.
lobby_up() {
    mkdir -p "$dir/ircd" && chmod 777 "$dir/ircd"
    cat >"$dir/ngircd.conf" <<EOF
[Global]
    Name = lobby.home-router.test
    Info = the lobby of the router test
    Password = letmedealz
    Listen = $NET_IP
    Ports = 6667
    MotdPhrase = "lobby"
    PidFile = $dir/ircd/ngircd.pid
[Limits]
    MaxPenaltyTime = 0
[Options]
    PAM = no
    DNS = no
    Ident = no
[Channel]
    Name = #trumbello
    Modes = +tnk QZX4821
EOF
    chmod 644 "$dir/ngircd.conf"
    start ngircd $NS_N /usr/sbin/ngircd --nodaemon --config "$dir/ngircd.conf"
    wait_for 100 listening $NS_N t 6667
}

# ---------------------------------------------------------------- observations
forwarded() { # the router's DNAT rule for the table port is there
    inns $NS_R nft list chain inet filter prerouting_miniupnpd | grep -q "dport $PORT dnat"
}

# The address of the first table the lobby lists, as a player in the
# internet sees it; "" when none within 30 s (a table is advertised every 20 s).
listed_address() {
    inns $NS_N timeout 30 bash -c '
        exec 3<>/dev/tcp/$0/6667 || exit 1
        printf "PASS letmedealz\r\nNICK watcher\r\nUSER watcher 0 * :w\r\nJOIN #trumbello QZX4821\r\n" >&3
        while IFS= read -r line <&3; do
            if [[ $line =~ \&!NEWGAME!\&~([^~]+)~ ]]; then
                echo "${BASH_REMATCH[1]}"
                printf "QUIT\r\n" >&3
                exit 0
            fi
        done' $NET_IP
}

program_env() { # program_env NAME: the settings folder of one copy
    local home="$dir/$1"
    mkdir -p "$home/trumbello"
    printf '[grovane]\noptions\\animation=3\n%s\n' "${2:-}" >"$home/trumbello/trumbello.ini"
    echo "HOME=$home XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=offscreen"
}

# Quick games: partners, no blind bids, first to 100.
RULES=(--rule TargetScore=100)

start_host() { # start_host NAME SETTINGS ARGS...
    local name=$1 settings=$2
    shift 2
    start "$name" $NS_H env $(program_env "$name" "$settings") "$program" --host \
        --port $PORT --nickname host --auto-play --start-when 1 "${RULES[@]}" "$@"
    host_pid=$last_pid
}

start_joiner() { # start_joiner NAME ADDRESS
    start "$1" $NS_N env $(program_env "$1") "$program" --connect "$2" --auto-play \
        --nickname "$1" --no-port-mapping
    joiner_pid=$last_pid
}

ended() { ! kill -0 "$1" 2>/dev/null; }
exit_code() { wait "$1"; echo $?; }

show() { # the program's own lines of a copy's standard error
    grep '^trumbello: ' "$dir/$1.err" | grep -v 'table shown at' | sed "s/^/    $1| /"
}

# A whole game between the host at home and a copy outside that joins at the
# address the host gives; then the host ends and the mapping goes with it.
game_through_router() {
    local address=$1 code
    start_joiner outside "$address"
    if ! wait_for 1200 ended "$host_pid"; then fail "the game did not end within 120 s"; return; fi
    code=$(exit_code "$host_pid")
    [ "$code" = 0 ] && grep -q "^Game over" "$dir/host.out" &&
        pass "the host's game ended (exit 0)" || fail "the host ended with $code"
    wait_for 300 ended "$joiner_pid"
    code=$(exit_code "$joiner_pid")
    [ "$code" = 0 ] && grep -q "^Game over" "$dir/outside.out" &&
        pass "the copy outside played the game to its end" || { fail "the joiner ended with $code"; show outside; }
    show host
    if wait_for 50 bash -c "! ip netns exec $NS_R nft list chain inet filter prerouting_miniupnpd | grep -q 'dport $PORT dnat'"; then
        pass "the forwarding is gone after the host ended"
    else
        fail "the forwarding outlived the host"
    fi
}

lease_end() { # when the router's lease of the table port ends (seconds since 1970)
    sed -n "s/^TCP:$PORT:[^:]*:[0-9]*:\([0-9]*\):.*/\1/p" "$dir/upnp.leases"
}

mapping_made() { # mapping_made PROTOCOL: the host reports it and the router has it
    if wait_for 150 forwarded; then
        log "router: $(inns $NS_R nft list chain inet filter prerouting_miniupnpd | grep dnat | sed 's/^[[:space:]]*//')"
        pass "the router forwards port $PORT to the home machine"
    else
        fail "no forwarding rule on the router"; return 1
    fi
    wait_for 50 grep -q "($1, lease" "$dir/host.err" && pass "the host reports the mapping by $1" ||
        fail "the host did not report a mapping by $1"
    wait_for 50 grep -q "Players on the internet can join at $WAN_IP:$PORT (the port is open on your router)." "$dir/host.err" &&
        pass "the host is told players on the internet can join at $WAN_IP:$PORT" ||
        fail "the host was not told the port is open"
}

case_upnp() {
    router_up yes || { fail "the router did not start"; return; }
    lobby_up || { fail "ngircd did not start"; return; }
    start_host host "" --lobby $NET_IP
    mapping_made UPnP || return
    local address
    address=$(listed_address)
    log "lobby lists the table at: ${address:-nothing}"
    [ "$address" = "$WAN_IP:$PORT" ] && pass "the listing carries the router's outside address" ||
        { fail "the listing carries '$address', not $WAN_IP:$PORT"; return; }
    game_through_router "$address"

    log "a host ended by SIGTERM (a session that ends) removes its forwarding"
    start_host ended ""
    wait_for 150 forwarded || { fail "no forwarding"; return; }
    kill -TERM "$host_pid"
    wait_for 100 ended "$host_pid" && [ "$(exit_code "$host_pid")" = 0 ] &&
        pass "the host ended (exit 0)" || fail "the host did not end on SIGTERM"
    if wait_for 50 bash -c "! ip netns exec $NS_R nft list chain inet filter prerouting_miniupnpd | grep -q 'dport $PORT dnat'"; then
        pass "the forwarding is gone after SIGTERM"
    else
        fail "the forwarding outlived SIGTERM"
    fi

    log "a host with a lease of 10 s renews it; killed, its mapping lapses"
    start_host killed 'internet\portmappinglease=10'
    wait_for 150 forwarded || { fail "no forwarding for the short lease"; return; }
    local first
    first=$(lease_end)
    log "router: the lease ends at $first (now $(date +%s))"
    if wait_for 150 bash -c "[ \"\$(sed -n 's/^TCP:$PORT:[^:]*:[0-9]*:\([0-9]*\):.*/\1/p' $dir/upnp.leases)\" -gt $first ]"; then
        pass "the host renewed the lease before it ran out (now to $(lease_end))"
    else
        fail "no renewal within 15 s"
    fi
    wait_for 150 bash -c "[ \$(date +%s) -gt $((first + 1)) ]"
    forwarded && pass "the forwarding outlived its first lease" || fail "the forwarding lapsed though renewed"
    kill -KILL "$host_pid"
    wait "$host_pid" 2>/dev/null
    log "host killed; the forwarding is still there: $(forwarded && echo yes || echo no)"
    if wait_for 250 bash -c "! ip netns exec $NS_R nft list chain inet filter prerouting_miniupnpd | grep -q 'dport $PORT dnat'"; then
        pass "the killed host's forwarding lapsed"
    else
        fail "the killed host's forwarding is still there after 25 s"
    fi

    log "a host window: Exit Host Mode, then a table on another port"
    if inns $NS_H env $(program_env lifetime) "$mapping_lifetime" $NS_R $WAN_IP \
        >"$dir/lifetime.out" 2>"$dir/lifetime.err"; then
        pass "the forwarding follows the hosted table and goes at Exit Host Mode"
    else
        fail "the host window's forwarding"
    fi
    grep -E '^(ok|FAILED):' "$dir/lifetime.err" | sed 's/^/    window| /'
}

case_natpmp() {
    router_up no || { fail "the router did not start"; return; }
    start_host host ""
    mapping_made NAT-PMP || return
    game_through_router "$WAN_IP:$PORT"
}

case_none() {
    lobby_up || { fail "ngircd did not start"; return; }
    start_host host "" --lobby $NET_IP
    wait_for 100 listening $NS_H t $PORT || { fail "the host did not listen"; return; }
    if wait_for 100 grep -q "Your router did not open the port. Players outside your network can join only if you forward TCP port $PORT to $HOME_IP on your router." "$dir/host.err"; then
        pass "the host is told the router did not open the port"
    else
        fail "no notice that the port is not open"
    fi
    local address
    address=$(listed_address)
    log "lobby lists the table at: ${address:-nothing}"
    [ "$address" = "$WAN_IP:$PORT" ] && pass "the listing carries the address the IRC server sees" ||
        { fail "the listing carries '$address', not $WAN_IP:$PORT"; return; }
    start_joiner outside "$address"
    if wait_for 300 ended "$joiner_pid"; then
        local code
        code=$(exit_code "$joiner_pid")
        [ "$code" = 3 ] && pass "the join from outside failed (exit 3)" || fail "the joiner ended with $code"
        grep -q "^trumbello: Could not connect to HOST at $address" "$dir/outside.err" &&
            pass "the joiner says it could not connect to $address" ||
            { fail "no clear message from the joiner"; show outside; }
    else
        fail "the join from outside hangs"
    fi
    kill -0 "$host_pid" 2>/dev/null && pass "the host still runs" || fail "the host ended"
    show host
}

home_packets() { # packets from the home machine to the router itself since the last reset
    inns $NS_R nft list counter inet filter from_home | awk '/packets/ {print $2}'
}
reset_home_packets() { inns $NS_R nft reset counter inet filter from_home >/dev/null; }

figures() {
    router_up yes || { fail "the router did not start"; return; }
    local i start now shown took times=() hosted=()
    for i in $(seq 0 9); do
        PORT=$((7030 + i))
        start=${EPOCHREALTIME/./}
        start "time$i" $NS_H env $(program_env "time$i") TRUMBELLO_START_MARK=1 "$program" \
            --host --port $PORT --nickname t$i
        wait_for 150 forwarded || { fail "no forwarding for port $PORT"; return; }
        now=${EPOCHREALTIME/./}
        # The table opens right after the window is first shown.
        shown=$(sed -n 's/^trumbello: table shown at \([0-9]*\)\.\([0-9]\{6\}\).*/\1\2/p' "$dir/time$i.err")
        took=$(( (now - start) / 1000 ))
        times+=("$took")
        hosted+=("$(( (now - ${shown:-$start}) / 1000 ))")
        log "port $PORT forwarded $took ms after the host's start, ${hosted[-1]} ms after its table opened"
        kill -KILL "$last_pid"
    done
    median() { printf '%s\n' "$@" | sort -n | sed -n '5p;6p' | awk '{s += $1} END {print s / 2}'; }
    log "median of ten: $(median "${times[@]}") ms from the start, $(median "${hosted[@]}") ms from the table's opening"

    PORT=7020
    start_host host ""
    wait_for 150 forwarded || { fail "no forwarding"; return; }
    sleep 1 # the exchange that made the mapping is over before the count starts
    reset_home_packets
    start_joiner outside "$WAN_IP:$PORT"
    local game_start=${EPOCHREALTIME/./}
    wait_for 1200 ended "$host_pid"
    log "a game of $(( (${EPOCHREALTIME/./} - game_start) / 1000000 )) s with the hour's lease: $(home_packets) packets to the router (the removal at the end included)"

    start_host renewing 'internet\portmappinglease=20'
    wait_for 150 forwarded || { fail "no forwarding"; return; }
    sleep 1 # as above
    reset_home_packets
    sleep 60 # the minute the renewals are counted over
    log "60 s with a lease of 20 s (a renewal every 10 s, 6 renewals): $(home_packets) packets to the router"
}

# The end of a program's error output; a sanitizer's report from its start,
# where the fault and its stack are.
shown_end() {
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$1"; then
        sed -nE '/ERROR: (Address|Leak)Sanitizer|runtime error:/,$p' "$1" | head -60
    else
        grep -v "^qt\.\|PulseAudio\|XDG_RUNTIME" "$1" | tail -20
    fi
}

log "case $case: namespaces $NS_H $NS_R $NS_N"
network_up || { fail "the network did not come up"; exit 1; }
case "$case" in
    upnp) case_upnp ;;
    natpmp) case_natpmp ;;
    none) case_none ;;
    figures) figures ;;
    *) echo "unknown case $case"; exit 2 ;;
esac
if [ "$failures" -gt 0 ]; then
    log "$failures check(s) failed"
    for f in "$dir"/*.err "$dir"/ngircd.out; do echo "--- $(basename "$f")"; shown_end "$f"; done
    exit 1
fi
log "case $case: every check passed"
