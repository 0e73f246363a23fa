#!/bin/sh
# The program answers its command line on a machine without a display:
# help and version print and succeed, a wrong option is named, and a game
# that cannot be shown ends with a message instead of an abort.
program="$1"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
failures=0

expect() {  # expect CODE PATTERN ARGS...: exit code and a line of the output
    code="$1" pattern="$2"
    shift 2
    output=$("$program" "$@" 2>&1)
    status=$?
    if [ "$status" -ne "$code" ] || ! printf '%s\n' "$output" | grep -q -- "$pattern"; then
        echo "FAILED: trumbello $* gave $status, wanted $code and '$pattern':"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    fi
}

expect 0 "--auto-play" --help
expect 0 "^Trumbello 1" --version
expect 2 "Unknown option 'bogus'" --bogus
expect 2 "--port wants a port number" --port 70000
expect 1 "no display" --nickname Ann
exit "$failures"
