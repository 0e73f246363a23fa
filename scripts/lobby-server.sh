#!/usr/bin/env bash
# Runs a Trumbello lobby (an ngircd IRC server) in the foreground until Ctrl+C.
#   scripts/lobby-server.sh [PORT [TLS_PORT]]     (default 6667 and 6697)
# Plain IRC on PORT, IRC over TLS on TLS_PORT. The TLS certificate is made on
# the first start (a self-signed one, kept in LOBBY_DIR, by default
# ~/.local/state/trumbello-lobby) and its SHA-256 fingerprint is printed: give
# it to the players, who compare it with the one their program shows.
# Settings, all optional, from the environment:
#   LOBBY_CONFIG         the configuration (share/lobby/ngircd.conf)
#   LOBBY_LISTEN         the addresses to listen on (as the configuration says)
#   LOBBY_PASSWORD       the players' password (as the configuration says); set
#                        and empty, none: the program sends no password to an
#                        alternate server, so a server used as one has none
#   LOBBY_DIR            where the made certificate is kept
#   LOBBY_HOSTNAME       the name in the made certificate (this machine's name)
#   LOBBY_CERT, LOBBY_KEY  a certificate and key of your own instead (PEM)
# A second server linked to this one (see share/lobby/ngircd.conf):
#   LOBBY_NAME           this server's name (as the configuration says)
#   LOBBY_PEER           the other server's name
#   LOBBY_PEER_ADDRESS   HOST:TLS_PORT of the other server, on the side that
#                        connects; the link is made over TLS and checked
#   LOBBY_PEER_CERT      against the other server's certificate file (PEM)
#   LOBBY_LINK_PASSWORD  the link's password, the same on both sides
# Needs Debian's ngircd and openssl (scripts/setup.sh installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
config="${LOBBY_CONFIG:-$here/share/lobby/ngircd.conf}"
port="${1:-6667}"
tls_port="${2:-6697}"
fail() { echo "lobby-server: $*" >&2; exit 2; }
for p in "$port" "$tls_port"; do
    case "$p" in '' | *[!0-9]*) fail "a port must be a number" ;; esac
done
if ! command -v ngircd >/dev/null && [ ! -x /usr/sbin/ngircd ]; then
    echo "lobby-server: ngircd is not installed (apt-get install ngircd)" >&2
    exit 1
fi
ngircd="$(command -v ngircd || echo /usr/sbin/ngircd)"
command -v openssl >/dev/null || fail "openssl is not installed (apt-get install openssl)"

# The certificate: the one given, else the one made on the first start.
if [ -n "${LOBBY_CERT:-}" ] || [ -n "${LOBBY_KEY:-}" ]; then
    cert="${LOBBY_CERT:?LOBBY_KEY wants LOBBY_CERT}"
    key="${LOBBY_KEY:?LOBBY_CERT wants LOBBY_KEY}"
else
    store="${LOBBY_DIR:-${XDG_STATE_HOME:-$HOME/.local/state}/trumbello-lobby}"
    cert="$store/cert.pem"
    key="$store/key.pem"
    if [ ! -s "$cert" ] || [ ! -s "$key" ]; then
        mkdir -p "$store"
        chmod 700 "$store"
        name="${LOBBY_HOSTNAME:-$(hostname -f 2>/dev/null || hostname)}"
        (umask 077 && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
            -nodes -days 3650 -subj "/CN=$name" \
            -addext "subjectAltName=DNS:$name,DNS:localhost,IP:127.0.0.1" \
            -keyout "$key" -out "$cert" 2>/dev/null) || fail "could not make a certificate"
        echo "lobby-server: made a certificate for $name in $store" >&2
    fi
fi
[ -r "$cert" ] && [ -r "$key" ] || fail "cannot read the certificate $cert or its key $key"
fingerprint="$(openssl x509 -in "$cert" -noout -fingerprint -sha256)" ||
    fail "$cert is no certificate"

link=()
if [ -n "${LOBBY_PEER:-}" ]; then
    [ -n "${LOBBY_LINK_PASSWORD:-}" ] || fail "LOBBY_PEER wants LOBBY_LINK_PASSWORD"
    link=("Name = $LOBBY_PEER" "MyPassword = $LOBBY_LINK_PASSWORD"
          "PeerPassword = $LOBBY_LINK_PASSWORD")
    if [ -n "${LOBBY_PEER_ADDRESS:-}" ]; then
        [ -r "${LOBBY_PEER_CERT:-}" ] || fail "LOBBY_PEER_ADDRESS wants LOBBY_PEER_CERT"
        link+=("Host = ${LOBBY_PEER_ADDRESS%:*}" "Port = ${LOBBY_PEER_ADDRESS##*:}"
               "SSLConnect = yes" "SSLVerify = yes")
    fi
fi

# A copy with the chosen ports, addresses, names and files. Started as root,
# ngircd switches to the user "nobody", who must be able to read the copy.
dir="$(mktemp -d)"
chmod 755 "$dir"
awk -v port="$port" -v tls="$tls_port" -v listen="${LOBBY_LISTEN:-}" \
    -v name="${LOBBY_NAME:-}" -v cert="$cert" -v key="$key" \
    -v password="${LOBBY_PASSWORD-(kept)}" \
    -v ca="${LOBBY_PEER_CERT:-}" -v link="$(printf '%s\n' "${link[@]}")" '
    function set(value) { gsub(/&/, "\\\\&", value); sub(/=.*/, "= " value) }
    /^[[:space:]]*\[/ {
        section = tolower($0)
        gsub(/[[:space:]]/, "", section)
        if (section == "[ssl]") ssl = 1
    }
    section == "[global]" && /^[[:space:]]*Ports[[:space:]]*=/ { set(port) }
    section == "[global]" && listen != "" && /^[[:space:]]*Listen[[:space:]]*=/ { set(listen) }
    section == "[global]" && name != "" && /^[[:space:]]*Name[[:space:]]*=/ { set(name) }
    section == "[global]" && /^[[:space:]]*Password[[:space:]]*=/ {
        if (password == "") next
        if (password != "(kept)") set(password)
    }
    section == "[ssl]" && /^[[:space:]]*Ports[[:space:]]*=/ { set(tls) }
    section == "[ssl]" && /^[[:space:]]*CertFile[[:space:]]*=/ { set(cert) }
    section == "[ssl]" && /^[[:space:]]*KeyFile[[:space:]]*=/ {
        set(key)
        if (ca != "") print "\tCAFile = " ca
    }
    { print }
    END {
        # A configuration without an [SSL] section, the shipped one too, gets one.
        if (!ssl) {
            print "\n[SSL]\n\tCertFile = " cert "\n\tKeyFile = " key "\n\tPorts = " tls
            if (ca != "") print "\tCAFile = " ca
        }
        if (link == "") exit
        print "\n[Server]"
        n = split(link, lines, "\n")
        for (i = 1; i <= n; i++) if (lines[i] != "") print "\t" lines[i]
    }' "$config" >"$dir/ngircd.conf"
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
echo "lobby-server: listening on port $port, and with TLS on port $tls_port (Ctrl+C stops it)" >&2
echo "lobby-server: certificate SHA-256 fingerprint ${fingerprint#*=}" >&2
wait "$server"
