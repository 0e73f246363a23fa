#!/bin/sh
# The program speaks the system's language, or the one chosen in Options,
# from its first words on: the command line's help and its errors.
program="$1"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
mkdir -p "$XDG_CONFIG_HOME/trumbello"
failures=0

choose() {  # choose CODE: the language stored in Options ("" stores none)
    if [ -n "$1" ]; then
        printf '[grovane]\noptions\\language=%s\n' "$1" >"$XDG_CONFIG_HOME/trumbello/trumbello.ini"
    else
        rm -f "$XDG_CONFIG_HOME/trumbello/trumbello.ini"
    fi
}

expect() {  # expect LANG STORED PATTERN ARGS...: a line of the output
    system="$1" stored="$2" pattern="$3"
    shift 3
    choose "$stored"
    output=$(LANG="$system" "$program" "$@" 2>&1)
    if ! printf '%s\n' "$output" | grep -q -- "$pattern"; then
        echo "FAILED: LANG=$system, stored '$stored': trumbello $* wanted '$pattern':"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    fi
}

expect de_DE.UTF-8 "" "Beim Start einen Tisch eröffnen." --help
expect fr_FR.UTF-8 "" "Ouvrir une table au démarrage." --help
expect fr_CA.UTF-8 "System" "Ouvrir une table au démarrage." --help
expect en_GB.UTF-8 "" "Open host mode at start." --help
expect de_DE.UTF-8 "en" "Open host mode at start." --help
expect C.UTF-8 "fr" "Ouvrir une table au démarrage." --help
expect de_DE.UTF-8 "fr" "Ouvrir une table au démarrage." --help
expect de_DE.UTF-8 "Klingon" "Beim Start einen Tisch eröffnen." --help
expect de_DE.UTF-8 "" "--port erwartet eine Portnummer" --port 70000
expect fr_FR.UTF-8 "" "aucun écran" --nickname Ann
expect de_DE.UTF-8 "" "Hausregel UseJokers kann nicht '2' sein" --rule UseJokers=2
expect fr_FR.UTF-8 "" "aucune règle maison ne s'appelle 'Jokers'" --rule Jokers=1
# Qt's own texts of the help come translated too.
expect de_DE.UTF-8 "" "Optionen:" --help
exit "$failures"
