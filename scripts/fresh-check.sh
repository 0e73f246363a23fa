#!/usr/bin/env bash
# Runs a command on a fresh clone in a freshly made Debian 12 root, as a
# newcomer would on a new machine: the README's test command by default.
# Catches a package the project uses but its scripts do not install.
#   sudo scripts/fresh-check.sh [COMMAND]
# e.g. 'scripts/setup.sh && xvfb-run -a scripts/run.sh --help'.
# Root only (debootstrap, chroot, mounts); not part of CI. The root is made
# with debootstrap's minimal variant from this machine's own package mirror
# and is removed at the end unless FRESH_KEEP=1; FRESH_ROOT names its folder.
# Prints the exit status, the wall time, the packages scripts/setup.sh
# installed there and the last lines of the command's output (the whole of
# it stays in fresh-check.log in the folder the script was started from).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
command="${1:-scripts/test.sh}"
log="$PWD/fresh-check.log"
[ "$(id -u)" -eq 0 ] || { echo "fresh-check: run it as root (sudo)" >&2; exit 2; }

suite=bookworm
mirror="$(grep -hoE '^(URIs:|deb) +[^ ]+' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list \
    2>/dev/null | grep -v security | head -1 | awk '{print $2}' || true)"
mirror="${mirror:-http://deb.debian.org/debian}"
command -v debootstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}

root="${FRESH_ROOT:-$(mktemp -d /var/tmp/trumbello-fresh.XXXXXX)}"
mkdir -p "$root"
chmod 755 "$root"  # the root folder of a machine: every user enters it
# The programs still running inside the root (a server a failed test left).
stop_inside() {
    local proc
    for proc in /proc/[0-9]*; do
        [[ "$(readlink "$proc/root" 2>/dev/null)" == "$root"* ]] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    sleep 1
}
cleanup() {
    # Everything mounted below the root goes with it, the namespaces tests
    # made included; the root is removed only once nothing is mounted there.
    stop_inside
    umount -R "$root" 2>/dev/null || true
    if grep -q " $root[/ ]" /proc/mounts; then
        echo "fresh-check: something is still mounted in $root; left as it is" >&2
    elif [ "${FRESH_KEEP:-0}" = 1 ]; then
        echo "fresh-check: the root stays in $root"
    else
        rm -rf "$root"
    fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT

start=$(date +%s)
echo "fresh-check: debootstrap $suite from $mirror into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$log" 2>&1 || {
    tail -20 "$log" >&2
    exit 1
}
# The machine's own package sources and apt settings, so the root reaches the
# same mirror the way this machine does.
cp -a /etc/apt/sources.list.d /etc/apt/apt.conf.d "$root/etc/apt/"
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/"
rm -f "$root"/etc/apt/sources.list.d/*.disabled* 2>/dev/null || true
cp /etc/resolv.conf /etc/hosts "$root/etc/"
# The root is a mount of its own, as a machine's is: `ip netns exec` makes
# the mounts below / its own, which a plain folder cannot be.
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount --bind /sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs shm "$root/dev/shm"

# A folder every user may enter, as a contributor's checkout is: some tests
# run a program as an ordinary user.
git clone -q "$top" "$root/srv/trumbello"
chroot "$root" dpkg-query -W -f='${Package}\n' | sort >"$root/root/before.txt"

status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /srv/trumbello && $command" >>"$log" 2>&1 </dev/null || status=$?
chroot "$root" dpkg-query -W -f='${Package}\n' | sort >"$root/root/after.txt"

echo "fresh-check: setup installed:"
grep -h "^Installing: " "$log" | sed 's/^Installing: /  /' || echo "  (nothing)"
echo "fresh-check: $(comm -13 "$root/root/before.txt" "$root/root/after.txt" | wc -l) packages" \
    "in all, dependencies included"
echo "fresh-check: last lines of the output:"
tail -15 "$log" | sed 's/^/  /'
echo "fresh-check: '$command' exited $status after $(($(date +%s) - start)) s"
exit "$status"
