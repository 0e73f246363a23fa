# Sourced by the bench scripts, with their arguments: $program is the program
# to measure (the first argument, build/src/app/trumbello by default), $work a
# temporary folder, $children the pids the script starts; the children are
# stopped and the folder removed when the script ends.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$here/build/src/app/trumbello}")"
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }

work="$(mktemp -d)"
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
