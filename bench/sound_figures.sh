#!/usr/bin/env bash
# The desktop's sound as the device gets it (SDL's disk driver), over
# scripted moments: every sound whole (tunes.txt), a lost game with a long
# crab contact (lost.txt) and a won game ended by the quit question
# (won.txt). Prints the largest step between neighbouring samples at each
# hand-over and the strongest partial between 11 and 20 kHz; with two
# players, the crab contact's spectrogram before and after as a PNG.
#
#   bench/sound_figures.sh [PLAYER [PLAYER_BEFORE]] [-o PNG] [-k DIR]
#
# A PLAYER is a build's bench/zelpha-play-sounds (default: build's own;
# `cmake --build build --target zelpha-play-sounds`); keep a copy of one
# built before a change to compare, with the assets of its time in assets/
# beside it (otherwise the build's are played). Plays in real time, about a minute a
# player; -k keeps the recordings in DIR. Needs Debian's python3-numpy and
# python3-matplotlib.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
png=
keep=
players=()
while [ $# -gt 0 ]; do
    case "$1" in
    -o) png=$2; shift 2 ;;
    -k) keep=$2; shift 2 ;;
    *) players+=("$1"); shift ;;
    esac
done
[ ${#players[@]} -gt 0 ] || players=("$build/bench/zelpha-play-sounds")
if [ -n "$keep" ]; then
    work=$keep
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

# The runner's request list as the player's lines, then the end.
requests() {
    (awk '$1 == "contact" { for (i = 0; i < $2; i++) printf "set DiverX 100\nset DiverY 100\nset DiverSpeedX 0\nset DiverSpeedY 0\nset ObjX[18] 100\nset ObjY[18] 108\ntick\n"; next } { print }' \
        "$here/sound_figures/$1.txt"; echo sounds; echo state) | "$build/zelpha-replay" | /usr/bin/python3 -c '
import json, sys
lines = sys.stdin.read().splitlines()
sounds, state = json.loads(lines[-2]), json.loads(lines[-1])
for s in sounds: print(s["tick"], s["mode"], s["name"])
# A game that ended closes the device at once; one that goes on is heard a second more.
print(state["ticks"] + (0 if state["ended"] else 50), "end")'
}
requests lost > "$work/lost.req"
requests won > "$work/won.req"
grep -v '^#' "$here/sound_figures/tunes.txt" > "$work/tunes.req"

n=0
for p in "${players[@]}"; do
    n=$((n + 1))
    assets=$(dirname "$p")/assets
    [ -d "$assets" ] || assets=$build/assets
    for m in tunes lost won; do
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$n-$m.raw" "$p" "$assets" < "$work/$m.req" \
            > "$work/$n-$m.times" 2> "$work/$n-$m.log" || { cat "$work/$n-$m.log" >&2; exit 1; }
    done
done
/usr/bin/python3 "$here/sound_figures/analyse.py" "$work" "$n" "${png:-}"
